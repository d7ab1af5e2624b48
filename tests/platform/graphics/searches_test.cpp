// Searches: patterns, nesting, contents by type and the open segments.
#include "segment_fixture.h"

namespace gfx::testing {
namespace {

using SearchTest = SegmentTreeTest;

// Runs a whole search and ends it before returning, so calls can follow one another in a test.
// Matches keep the order in which the search gives them.
std::vector<std::string> AllMatches(std::string_view pattern) {
    std::vector<std::string> out;
    BeginSegmentSearch(pattern);
    std::string path;
    while (FindSegmentMatch(&path)) out.push_back(path);
    EndSegmentSearch();
    return out;
}

TEST_F(SearchTest, PatternsFindChildrenDescendantsAndWildcards) {
    OpenSegment("/c");
    // Creates the missing parents as well, which is why Plot and Plot/BTF0 turn up as matches
    // below.
    CreateSegment("Plot/BTF0/markers");
    CreateSegment("Plot/BTF1");
    CreateSegment("Plot/markers");
    CreateSegment("Right/x/y/MARKERS");
    CreateSegment("markers");
    EXPECT_EQ(AllMatches("*"), (std::vector<std::string>{"/c/Plot", "/c/Right", "/c/markers"}));
    // The three dots stand for any number of levels, including none, as /c/markers shows. Letter
    // case is ignored in matching, but the path comes back as it was spelled at creation.
    EXPECT_EQ(AllMatches(".../markers"), (std::vector<std::string>{"/c/Plot/BTF0/markers", "/c/Plot/markers",
                                                                   "/c/Right/x/y/MARKERS", "/c/markers"}));
    EXPECT_EQ(AllMatches("plot/btf*"), (std::vector<std::string>{"/c/Plot/BTF0", "/c/Plot/BTF1"}));
    // A leading slash starts from the root instead of the open segment. Each star covers exactly
    // one level, so neither /c/Right/x nor the MARKERS below y is found.
    EXPECT_EQ(AllMatches("/c/Right/*/*"), (std::vector<std::string>{"/c/Right/x/y"}));
    EXPECT_TRUE(AllMatches("nothing/*").empty());
    CloseSegment();
}

TEST_F(SearchTest, SearchesNestAndSurviveChangesToTheTree) {
    OpenSegment("/n");
    CreateSegment("a/one");
    CreateSegment("a/two");
    CreateSegment("b/three");
    std::vector<std::string> visited;
    BeginSegmentSearch("*");
    std::string outer;
    while (FindSegmentMatch(&outer)) {
        // Opening the outer match makes the inner "*" relative to it: with /n/a open it finds one
        // and two.
        OpenSegment(outer);
        BeginSegmentSearch("*");
        std::string inner;
        while (FindSegmentMatch(&inner)) {
            visited.push_back(inner);
            DeleteSegment(inner);  // deleting what was found does not disturb either search
        }
        // Ends the inner search only; the next call in the outer loop then carries on with the
        // outer one.
        EndSegmentSearch();
        CloseSegment();
    }
    EndSegmentSearch();
    CloseSegment();
    EXPECT_EQ(visited, (std::vector<std::string>{"/n/a/one", "/n/a/two", "/n/b/three"}));
    // Only the leaves were deleted, so a and b remain, now empty.
    EXPECT_EQ(Dump("/n"), "segment \"n\"\n  segment \"a\"\n  segment \"b\"\n");
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
    std::string path;
    // Has to come after the check for zero errors, because asking for a match with no search
    // running records an error itself.
    EXPECT_FALSE(FindSegmentMatch(&path));
    EXPECT_EQ(FirstError(), "no segment search is running");
}

TEST_F(SearchTest, ContentsByTypeGiveKeysInOrder) {
    OpenSegment("/chart");
    Key marker = InsertMarker(1, 1, 0);
    Key text = InsertText(0, 0, 0, "T");
    Key line = InsertLine(0, 0, 0, 1, 1, 1);
    Key a = CreateSegment("");
    Key b = CreateSegment("named");
    Key include = IncludeSegment("/lib");
    std::vector<std::pair<std::string, Key>> found;
    // The dot means the open segment. Both words of the filter lead to the same two segments, each
    // listed once, and the include is not counted as one.
    BeginContentsSearch(".", "segment, subsegment");
    std::string type;
    Key key;
    while (FindContentsMatch(&type, &key)) found.emplace_back(type, key);
    EndContentsSearch();
    EXPECT_EQ(found, (std::vector<std::pair<std::string, Key>>{{"segment", a}, {"segment", b}}));
    found.clear();
    BeginContentsSearch("/chart", "markers, text, includes");
    // The count is known before the first match is fetched and uses none up: the loop after it
    // still gets all three. The filter accepts plurals, while the reported types are singular.
    EXPECT_EQ(ContentsSearchCount(), 3);
    while (FindContentsMatch(&type, &key)) found.emplace_back(type, key);
    EndContentsSearch();
    EXPECT_EQ(found, (std::vector<std::pair<std::string, Key>>{{"marker", marker}, {"text", text}, {"include", include}}));
    BeginContentsSearch(".", "everything");
    // All six items: marker, text, line, two segments and the include.
    EXPECT_EQ(ContentsSearchCount(), 6);
    EndContentsSearch();
    BeginContentsSearch(".", "geometry");
    // Marker, text and line; segments and includes are not geometry.
    EXPECT_EQ(ContentsSearchCount(), 3);
    EndContentsSearch();
    (void)line;
    CloseSegment();
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(SearchTest, TheMarkersOfAPartCanBeMovedWhileSearching) {
    // As the plot assembly keeps markers inside the data window: each marker
    // found is deleted and inserted again at its new place.
    OpenSegment("/part/markers");
    InsertMarker(-1, 5, 0);
    InsertMarker(3, 5, 0);
    BeginContentsSearch(".", "marker");
    std::string type;
    Key key;
    while (FindContentsMatch(&type, &key)) {
        Point p;
        // The position must be read before the delete, since the new marker takes over its y and
        // z.
        ASSERT_TRUE(ShowMarker(key, &p));
        if (p.x < 0) {
            DeleteByKey(key);
            // The new marker has a positive x, so it would be left alone even if the search came
            // to it, and the loop cannot go on replacing markers.
            InsertMarker(0.5, p.y, p.z);
        }
    }
    EndContentsSearch();
    CloseSegment();
    // The marker at -1 is gone and its replacement stands last, after the untouched one at 3.
    EXPECT_EQ(Dump("/part/markers"), "segment \"markers\"\n  marker (3 5 0)\n  marker (0.5 5 0)\n");
}

TEST_F(SearchTest, OpenSegmentsFromTheTop) {
    OpenSegment("/driver/image/w");
    OpenSegment("chart");
    OpenSegmentByKey(31337);  // a failed open is not listed
    BeginOpenSegmentSearch();
    std::vector<std::string> open;
    std::string path;
    while (FindOpenSegment(&path)) open.push_back(path);
    EndOpenSegmentSearch();
    // The innermost segment comes first. There is one entry for each successful open call, not for
    // each level of the path: /driver and /driver/image are not listed.
    EXPECT_EQ(open, (std::vector<std::string>{"/driver/image/w/chart", "/driver/image/w"}));
    // Three closes for three open calls: the failed one is paired with a close as well.
    CloseSegment();
    CloseSegment();
    CloseSegment();
}

}  // namespace
}  // namespace gfx::testing
