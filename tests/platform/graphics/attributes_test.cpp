// Attributes: set, shown back, inherited and unset, checked through the dump
// and the "net" calls.
#include "segment_fixture.h"

namespace gfx::testing {
namespace {

using AttributeTest = SegmentTreeTest;

// The values are set on "/chart" and read two levels below it, through "part", which sets nothing.
// The innermost segment first reads what it inherits, then overrides it, then unsets its own
// values and must read the inherited ones again.
TEST_F(AttributeTest, ChildrenInheritUntilTheySetTheirOwnAndUnsetRestoresIt) {
    OpenSegment("/chart");
    // The second entry narrows the first: markers end up off and the other five kinds on.
    SetVisibility("everything = on, markers = off");
    SetColorByIndex("edges,lines,text, markers", 2);
    SetMarkerSize(0.75);
    SetTextFont("name=(sans serif,brooktondale)");
    // Adds to the font set just before instead of replacing it: the name stays, and size and
    // tolerance join it.
    SetTextFont("size = 31.850628 pt, size tolerance = 100% ");
    OpenSegment("part");
    OpenSegment("markers");
    EXPECT_EQ(ShowNetVisibility(), "edges=on,faces=on,lines=on,markers=off,text=on,windows=on");
    EXPECT_DOUBLE_EQ(ShowNetMarkerSize(), 0.75);
    // -1 is no colour index, so a call that returned true without writing its result would fail
    // the next comparison.
    int32_t index = -1;
    EXPECT_TRUE(ShowNetColorIndex("markers", &index));
    EXPECT_EQ(index, 2);
    SetVisibility("markers=on");
    SetMarkerSize(0.5);
    SetColor("markers=black");
    EXPECT_EQ(ShowNetVisibility(), "edges=on,faces=on,lines=on,markers=on,text=on,windows=on");
    EXPECT_DOUBLE_EQ(ShowNetMarkerSize(), 0.5);
    EXPECT_TRUE(ShowNetColorIndex("markers", &index));
    EXPECT_EQ(index, 1);  // black is entry 1 of the default map
    EXPECT_EQ(ShowNetTextFont(), "name=(sans serif,brooktondale),size=31.850628 pt,size tolerance=100%");
    SetTextFont("size = 10 pt");
    // The net font is merged entry by entry: the size is the segment's own, the name and tolerance
    // are still inherited. ShowTextFont lists only the segment's own entry.
    EXPECT_EQ(ShowNetTextFont(), "name=(sans serif,brooktondale),size=10 pt,size tolerance=100%");
    EXPECT_EQ(ShowTextFont(), "size=10 pt");
    UnsetVisibility();
    UnsetMarkerSize();
    UnsetColor();
    UnsetTextFont();
    EXPECT_EQ(ShowNetVisibility(), "edges=on,faces=on,lines=on,markers=off,text=on,windows=on");
    EXPECT_DOUBLE_EQ(ShowNetMarkerSize(), 0.75);
    EXPECT_TRUE(ShowNetColorIndex("markers", &index));
    EXPECT_EQ(index, 2);
    // Unsetting removes the values instead of storing copies of the inherited ones, so nothing
    // local is left.
    EXPECT_TRUE(ShowLocalAttributes().empty());
    CloseSegment();
    CloseSegment();
    CloseSegment();
    // A refused call only raises the error count and the test runs on, so this is where an
    // unexpected refusal among the calls above would show, with its message.
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
    // The dump lists what each segment sets itself. The two inner segments therefore appear as
    // bare headings, although they inherit everything above them.
    EXPECT_EQ(Dump("/chart"),
              "segment \"chart\"\n"
              "  visibility: edges=on,faces=on,lines=on,markers=off,text=on,windows=on\n"
              "  color: edges=index 2,lines=index 2,markers=index 2,text=index 2\n"
              "  marker size: 0.75\n"
              "  text font: name=(sans serif,brooktondale),size=31.850628 pt,size tolerance=100%\n"
              "  segment \"part\"\n"
              "    segment \"markers\"\n");
}

// Sets many attributes on one segment, then reads some through their own calls and all of them
// through the dump. The dump has its own order: the face contrast is set before the windows colour
// but listed after it.
TEST_F(AttributeTest, StylesOfTheRenderingCoreReadBack) {
    OpenSegment("/s");
    SetColorByIndex("faces", 5);
    SetColor("face contrast=white");
    // This is a single backslash. The dump escapes it inside its quotes, which makes two there and
    // four in the expected literal.
    SetFacePattern("\\");
    SetVisibility("faces=on");
    SetEdgeWeight(3.0);
    SetLineWeight(3.0);
    SetEdgePattern("- - ");
    SetLinePattern("- - ");
    SetColorByIndex("windows", 0);
    SetWindowPattern("clear");
    SetColor("window contrast = black");
    SetWindow(-0.5, 0.5, -0.25, 0.75);
    SetWindowFrame("off");
    SetMarkerSymbol("(*)");
    SetUserOptions("omrksymbol=(*)");
    SetTextAlignment("<^");
    SetTextPath(0, -1, 0);
    SetTextSpacing(0.88);
    SetUserValue(12);
    SetHeuristics("Hidden surfaces=on");
    SetRenderingOptions("hsr algorithm=Z-sort only");
    SetSelectability("everything = v");
    SetHandedness("right");
    SetCameraByVolume("stretched", 0, 15000, 0, 10000);
    std::string text;
    EXPECT_TRUE(ShowFacePattern(&text));
    EXPECT_EQ(text, "\\");
    EXPECT_TRUE(ShowLinePattern(&text));
    EXPECT_EQ(text, "- - ");
    EXPECT_TRUE(ShowTextAlignment(&text));
    EXPECT_EQ(text, "<^");
    EXPECT_EQ(ShowUserOptions(), "omrksymbol=(*)");
    // The name of a user option is found in any case: it was set in small letters and is asked for
    // in capitals.
    EXPECT_TRUE(ShowOneUserOption("OMRKSYMBOL", &text));
    EXPECT_EQ(text, "(*)");
    int64_t value = 0;
    EXPECT_TRUE(ShowUserValue(&value));
    EXPECT_EQ(value, 12);
    double l, r, b, t;
    EXPECT_TRUE(ShowWindow(&l, &r, &b, &t));
    // -0.5 + 0.5 - 0.25 + 0.75 is 0.5, and all these values are exact in binary, so plain equality
    // holds. Which value belongs to which side is checked by the window line of the dump.
    EXPECT_EQ(l + r + b + t, 0.5);
    EXPECT_TRUE(IsSetLocally("windows"));
    EXPECT_FALSE(IsSetLocally("marker size"));
    std::string projection;
    double x0, x1, y0, y1;
    ShowNetCameraVolume(&projection, &x0, &x1, &y0, &y1);
    EXPECT_EQ(projection, "stretched");
    EXPECT_EQ(x1, 15000);
    EXPECT_EQ(y1, 10000);
    int32_t index = -1;
    EXPECT_TRUE(ShowNetColorIndex("windows", &index));
    EXPECT_EQ(index, 0);
    CloseSegment();
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
    // Numbers appear in their shortest form (3.0 as 3), and "everything = v" is spelled out as the
    // six kinds it covers.
    EXPECT_EQ(Dump("/s"),
              "segment \"s\"\n"
              "  visibility: faces=on\n"
              "  color: faces=index 5,windows=index 0,face contrast=white,window contrast=black\n"
              "  line pattern: \"- - \"\n"
              "  line weight: 3\n"
              "  edge pattern: \"- - \"\n"
              "  edge weight: 3\n"
              "  face pattern: \"\\\\\"\n"
              "  marker symbol: \"(*)\"\n"
              "  text alignment: \"<^\"\n"
              "  text path: (0 -1 0)\n"
              "  text spacing: 0.88\n"
              "  window: -0.5 0.5 -0.25 0.75\n"
              "  window frame: off\n"
              "  window pattern: \"clear\"\n"
              "  camera: volume stretched 0 15000 0 10000\n"
              "  handedness: right\n"
              "  heuristics: Hidden surfaces=on\n"
              "  rendering options: hsr algorithm=Z-sort only\n"
              "  selectability: edges=v,faces=v,lines=v,markers=v,text=v,windows=v\n"
              "  user options: omrksymbol=(*)\n"
              "  user value: 12\n");
}

// Each call must report exactly one error and leave the segment as it was.
TEST_F(AttributeTest, BadValuesAreRefusedAndChangeNothing) {
    OpenSegment("/bad");
    SetVisibility("markers=off");
    // The snapshot holds one real setting, so a refused call that cleared or overwrote it would be
    // noticed as well as one that added something.
    std::string before = Dump("/bad");
    // Some rows mix good and bad parts: in "markers=perhaps, faces=off" the second entry is valid
    // alone, yet must not take effect. Others are well formed but impossible, such as a window
    // whose left side (0.5) lies right of its right side (-0.5), or a camera whose first two
    // points coincide.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"visibility kind", [] { SetVisibility("marbles=on"); }},
        {"visibility value", [] { SetVisibility("markers=perhaps, faces=off"); }},
        {"colour", [] { SetColor("lines=chartreuse-ish"); }},
        {"colour kind", [] { SetColorByIndex("lines, sparkles", 3); }},
        {"colour index", [] { SetColorByIndex("lines", -1); }},
        {"dangling kind", [] { SetColor("lines, markers"); }},
        {"line pattern", [] { SetLinePattern("~~~~"); }},
        {"face pattern", [] { SetFacePattern("%%"); }},
        {"marker symbol", [] { SetMarkerSymbol("@"); }},
        {"alignment", [] { SetTextAlignment("<<"); }},
        {"text size", [] { SetTextFont("size = big"); }},
        {"window", [] { SetWindow(0.5, -0.5, -1, 1); }},
        {"window frame", [] { SetWindowFrame("maybe"); }},
        {"projection", [] { SetCameraByVolume("fisheye", 0, 1, 0, 1); }},
        {"camera", [] { SetCamera(CameraSpec{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 2, 2, "orthographic"}); }},
        {"weight", [] { SetLineWeight(0); }},
        {"parse", [] { SetHeuristics("name=(oops"); }},
        {"selectability", [] { SetSelectability("everything = sometimes"); }},
    };
    for (const auto& [what, call] : calls) {
        // The count is read anew for each row, so a row that reports too many or too few errors
        // doesn't fail the rows after it.
        int32_t errors = ErrorCount();
        call();
        EXPECT_EQ(ErrorCount(), errors + 1) << what;
        EXPECT_EQ(Dump("/bad"), before) << what;
    }
    CloseSegment();
}

// A point is a row vector multiplied from the left, so the matrix set first acts first. (1, 1, 0)
// is scaled to (2, 3, 0) and then moved to (12, 23, 0); the other order would give (22, 63, 0).
TEST_F(AttributeTest, ModellingMatricesComposeInRowVectorOrder) {
    OpenSegment("/m");
    ScaleObject(2, 3, 1);
    TranslateObject(10, 20, 0);
    Matrix4 m;
    ASSERT_TRUE(ShowModellingMatrix(&m));
    Vec3 p = TransformPoint(m, {1, 1, 0});
    EXPECT_DOUBLE_EQ(p.x, 12);  // scaled first, then moved
    EXPECT_DOUBLE_EQ(p.y, 23);
    OpenSegment("child");
    TranslateObject(1, 0, 0);
    // The origin is moved to (1, 0, 0) by the child, scaled to (2, 0, 0) by the parent and moved
    // to (12, 20, 0). With the inherited matrix acting first, x would be 11.
    Vec3 q = TransformPoint(ShowNetModellingMatrix(), {0, 0, 0});
    EXPECT_DOUBLE_EQ(q.x, 12);  // the child's own matrix acts before the inherited one
    EXPECT_DOUBLE_EQ(q.y, 20);
    CloseSegment();
    CloseSegment();
}

TEST_F(AttributeTest, ColourMapsAreInheritedAndReadBack) {
    std::vector<Rgb> map = {{1, 1, 1}, {0, 0, 0}, {1, 128 / 255.0, 0}};
    // The map is set by path, with no segment opened first; "plot" is opened below that path and
    // inherits it.
    SetColorMapOf("/driver/image/w/chart", map);
    OpenSegment("/driver/image/w/chart/plot");
    std::vector<Rgb> read;
    // "plot" has no map of its own, so this call returns false; the net call finds the inherited
    // one.
    EXPECT_FALSE(ShowColorMap(&read));
    read = ShowNetColorMap();
    // Stops the test on a wrong size, because entry 2 is read next.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_DOUBLE_EQ(read[2].g, 128 / 255.0);
    SetColorByIndex("lines", 2);
    Rgb lines;
    // An index is looked up in the map in force for the segment: entry 2 of the inherited map is
    // (1, 128/255, 0).
    EXPECT_TRUE(ShowNetColor("lines", &lines));
    EXPECT_DOUBLE_EQ(lines.r, 1);
    EXPECT_DOUBLE_EQ(lines.g, 128 / 255.0);
    CloseSegment();
    EXPECT_TRUE(ShowColorMapOf("/driver/image/w/chart", &read));
    EXPECT_EQ(read.size(), 3u);
}

TEST_F(AttributeTest, ColourNamesValuesAndPendingKinds) {
    OpenSegment("/c");
    // Kinds without a value wait for the next one, so edges and lines both become blue. The text
    // "R=1 G=0.5 B=0" is a single value in spite of its equals signs.
    SetColor("edges, lines = blue, faces=R=1 G=0.5 B=0, window contrast = white");
    EXPECT_EQ(ShowColor(), "edges=blue,faces=R=1 G=0.5 B=0,lines=blue,window contrast=white");
    // Clears the colours set above; otherwise the window contrast would still be listed after the
    // bare "red".
    UnsetColor();
    SetColor("red");  // a bare colour colours all geometry
    EXPECT_EQ(ShowColor(), "edges=red,faces=red,lines=red,markers=red,text=red");
    CloseSegment();
}

// The texts a chart sets over and over act each time as the first time: on another segment, over
// earlier settings, and a refused text refused again.
TEST_F(AttributeTest, TextsSetAgainActAsTheFirstTime) {
    // The third round returns to "/first", where the settings of the first round still stand, and
    // must end with the same result as the others.
    for (const char* path : {"/first", "/second", "/first"}) {
        SCOPED_TRACE(path);
        OpenSegment(path);
        SetVisibility("lines=off");
        // "no text" means text=off. The entry for lines from the call before is kept.
        SetVisibility("markers = off, no text");
        SetColor("edges, lines = blue, faces=red");
        SetColor("lines=green");
        SetTextFont("name=(serif), size = 10 pt");
        // When a text names an entry twice the last one wins: the size ends as 11 pt, not 12 pt.
        SetTextFont("size=12 pt, size tolerance = 50%, size = 11 pt");
        EXPECT_EQ(ShowVisibility(), "lines=off,markers=off,text=off");
        EXPECT_EQ(ShowColor(), "edges=blue,faces=red,lines=green");
        EXPECT_EQ(ShowTextFont(), "name=(serif),size=11 pt,size tolerance=50%");
        // Three bad texts are each given twice, which must make six errors: a text refused before
        // has to be reported again, not passed over in silence.
        const int32_t errors = ErrorCount();
        SetColor("lines=chartreuse-ish");
        SetColor("lines=chartreuse-ish");
        SetTextFont("size = big");
        SetTextFont("size = big");
        SetVisibility("marbles");
        SetVisibility("marbles");
        EXPECT_EQ(ErrorCount(), errors + 6);
        EXPECT_EQ(ShowColor(), "edges=blue,faces=red,lines=green");
        CloseSegment();
    }
}

// Past the number of texts kept, the memo of texts starts again: the texts set before, during and
// after act as they should.
TEST_F(AttributeTest, TextsPastTheKeptNumberStillAct) {
    OpenSegment("/many");
    // This text and the next are set before the loop and used again during or after it, so they
    // are met on both sides of a restart of the memo.
    SetColorByIndex("lines", 3);
    SetVisibility("lines=off");
    for (int i = 0; i < 300; ++i) {
        // Trailing blanks don't change the meaning but make each text a new one: 300 for
        // visibility and 300 for faces, besides the repeated "lines".
        const std::string blanks(static_cast<size_t>(i), ' ');
        SetVisibility((i % 2 == 0 ? "markers=off" : "markers=on") + blanks);
        SetColorByIndex("faces" + blanks, i % 16);
        SetColorByIndex("lines", 3);
    }
    // The last round has i = 299, which is odd, so markers end up on.
    EXPECT_EQ(ShowVisibility(), "lines=off,markers=on");
    SetVisibility("lines=on");
    SetColorByIndex("lines", 4);
    EXPECT_EQ(ShowVisibility(), "lines=on,markers=on");
    EXPECT_EQ(ShowColor(), "faces=index 11,lines=index 4");  // the last faces index: 299 % 16
    CloseSegment();
}

}  // namespace
}  // namespace gfx::testing
