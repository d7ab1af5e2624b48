// The 3-D view of the fixture's box: camera, walls and placements for a view, the rotating
// state with its hidden parts and hollow markers, the handles and the highlight box.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "charts/plot3d/plot3d_highlight_internal.h"
#include "charts/plot3d/plot3d_walls.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/searches.h"
#include "platform/hostsvc/settings_folder.h"
#include "render/chart_type.h"
#include "render/family_record_hooks.h"
#include "scene/chart_window_hooks.h"
#include "support/scratch_folder.h"

namespace charts::plot3d {
namespace {

// Exercises the 3-D view code on the fixture's box, mostly by applying a rotation and reading the
// result back from the graphics tree: camera, visibility, markers, text paths and whole dumps.
// Some tests call the geometric helpers directly with a layout and a rotation, without drawing.
// The helpers here list what is visible, look for items of a type and strip attributes from dumps,
// so that two states can be compared. Tests of drawn parts build the box first, which leaves the
// plot segment open, and the rotation tests then follow the order begin, rotate, end.
class View : public testing::BoxTest {
protected:
    // The segments below the plot segment that show some of their own lines or texts.
    static std::vector<std::string> Shown() {
        std::vector<std::string> paths, shown;
        gfx::BeginSegmentSearch(std::string(testing::kPlotPath) + "/...");
        std::string path;
        while (gfx::FindSegmentMatch(&path)) paths.push_back(path);
        gfx::EndSegmentSearch();
        for (const std::string& p : paths) {
            // The net visibility is asked for because a segment can be hidden by a setting on one
            // of its ancestors as well as by its own.
            const std::string net = gfx::ShowNetVisibilityOf(p);
            for (const char* kind : {"line", "text"}) {
                const bool on = net.find(std::string(kind == std::string("line") ? "lines" : "text") + "=on") !=
                                std::string::npos;
                // A segment counts only if it holds items of the kind itself; a parent that merely
                // has visible children is not listed. An entry reads as the path, a space and the
                // kind.
                if (on && Has(p, kind)) shown.push_back(p + " " + kind);
            }
        }
        return shown;
    }
    static bool Has(const std::string& path, const std::string& type) {
        gfx::BeginContentsSearch(path, type);
        std::string t;
        gfx::Key k = 0;
        // One match is enough, but the search still has to be ended before the next one begins.
        const bool any = gfx::FindContentsMatch(&t, &k);
        gfx::EndContentsSearch();
        return any;
    }
    // The dump without the lines of the given attributes.
    static std::string Without(const std::string& dump, std::initializer_list<const char*> attributes) {
        std::string out;
        size_t at = 0;
        while (at < dump.size()) {
            size_t end = dump.find('\n', at);
            if (end == std::string::npos) end = dump.size();
            const std::string line = dump.substr(at, end - at);
            bool drop = false;
            // An attribute matches anywhere in the line, so a name that also occurs in other text
            // would drop that line too.
            for (const char* a : attributes) drop = drop || line.find(a) != std::string::npos;
            if (!drop) out += line + "\n";
            at = end + 1;
        }
        return out;
    }
};

TEST_F(View, CameraOfAFlatBoxStandsAtZeroWithTheDiagonalField) {
    // Gives the box no width, so that its half diagonal is that of the y-z face alone.
    layout().plotX1 = layout().plotX0;
    gfx::SegmentScope open(testing::kPlotPath);
    Plot3dViewSetCamera(context());
    gfx::CameraSpec camera;
    ASSERT_TRUE(gfx::ShowCamera(&camera));
    const Box3d b = BoxOf(layout());
    EXPECT_EQ(camera.position.z, 0);
    const double r = std::hypot(b.y1 - b.cy(), b.z0 - b.cz());
    EXPECT_NEAR(camera.width, 2 * r * 1.4, 1e-3);  // the scatterplot's axis titles have room across
    EXPECT_NEAR(camera.height, 2 * r, 1e-3);
    EXPECT_EQ(camera.projection, "orthographic");
    // The same box as a bar chart loses the factor 1.4 across, and the field becomes as wide as it
    // is high.
    context().header->chartType = render::ChartType::Bars3d;
    Plot3dViewSetCamera(context());
    ASSERT_TRUE(gfx::ShowCamera(&camera));
    EXPECT_NEAR(camera.width, 2 * r, 1e-3);
    std::string frame;
    ASSERT_TRUE(gfx::ShowWindowFrame(&frame));
    EXPECT_EQ(frame, "off");
}

// A view that brings a corner of the box to the top of the screen heightens the field by the
// room for the label there; the default view keeps the diameter.
TEST_F(View, TheScatterplotFieldMakesRoomAboveACornerTurnedToTheTop) {
    gfx::SegmentScope open(testing::kPlotPath);
    const Box3d b = BoxOf(layout());
    // Half the space diagonal: the radius of the sphere that the box stays within however it is
    // turned.
    const double r = std::sqrt((b.x1 - b.x0) * (b.x1 - b.x0) + (b.y1 - b.y0) * (b.y1 - b.y0) +
                               (b.z1 - b.z0) * (b.z1 - b.z0)) / 2;
    auto heightAt = [&](const gfx::Matrix4& m) {
        float rotation[16];
        for (int i = 0; i < 16; ++i) rotation[i] = static_cast<float>(m[static_cast<size_t>(i)]);
        Plot3dViewSetCamera(context(), rotation);
        gfx::CameraSpec camera;
        EXPECT_TRUE(gfx::ShowCamera(&camera));
        return camera.height;
    };
    const auto R = [](double x, double y, double z) { return gfx::ComputeRotationMatrix(x, y, z); };
    EXPECT_NEAR(heightAt(gfx::ComputeMatrixProduct(R(0, 135, 0), R(15, 0, 0))), 2 * r, 1e-3);
    // Turned nearly upright on a corner: the corner comes close to a whole radius above the
    // centre, and the field takes 15 % of the radius above it.
    const double tilt = std::atan(1 / std::sqrt(2.0)) * 180 / 3.14159265358979;
    const double h = heightAt(gfx::ComputeMatrixProduct(R(0, 45, 0), R(tilt, 0, 0)));
    // The tilt is about 35.26 degrees, at which the top corner of a cube appears some 0.94 r above
    // the centre. With 0.15 r of room that makes about 1.09 r, between the bounds of 1.05 r and
    // 1.15 r.
    EXPECT_GT(h, 2 * 1.05 * r);
    EXPECT_LE(h, 2 * 1.15 * r + 1e-3);
}

TEST_F(View, HollowSymbolsAndTheStoredOption) {
    struct Case {
        const char* symbol;
        const char* hollow;
    };
    // Only an asterisk between two enclosing characters is taken out, as in "<*|" to "<|". A bare
    // asterisk, a plus sign in brackets and symbols that are already hollow come back unchanged.
    for (const Case& c : {Case{"(*)", "()"}, {"[*]", "[]"}, {"<*>", "<>"}, {"<*|", "<|"}, {"x", "x"}, {"+", "+"},
                          {"*", "*"}, {"[]", "[]"}, {"(+)", "(+)"}}) {
        EXPECT_EQ(Plot3dHollowSymbol(c.symbol), c.hollow) << c.symbol;
        gfx::SegmentScope group("/group");
        // Stores the symbol through the graphics layer and parses what that layer reports, so any
        // quoting it adds is covered as well.
        gfx::SetUserOptions(std::string("omrksymbol=") + c.symbol);
        std::string stored;
        ASSERT_TRUE(Plot3dStoredMarkerSymbol(gfx::ShowUserOptions(), &stored)) << gfx::ShowUserOptions();
        EXPECT_EQ(stored, c.symbol);
    }
    std::string symbol;
    // In order: no text, a name without an equals sign, no value, a quote that never closes,
    // another option's name, a value that ends at once at the comma, and a closing quote that
    // comes too late.
    for (const char* broken : {"", "omrksymbol", "omrksymbol=", "omrksymbol=`(*)", "mrksymbol=(*)", "omrksymbol=,x",
                               "omrksymbol=`the quote closes beyond forty characters`"}) {
        EXPECT_FALSE(Plot3dStoredMarkerSymbol(broken, &symbol)) << broken;
    }
    EXPECT_TRUE(Plot3dStoredMarkerSymbol("omrksymbol=`<*>`", &symbol));
    EXPECT_EQ(symbol, "<*>");
    // An unquoted value ends at the comma, so the length of what follows does not matter.
    EXPECT_TRUE(Plot3dStoredMarkerSymbol("omrksymbol=[*], and more options than forty characters", &symbol));
    EXPECT_EQ(symbol, "[*]");
}

TEST_F(View, RotationHollowsMarkersUntilAGroupWithoutTheOption) {
    Build();
    render::ScatterSubgroupRec groups[4] = {};
    const char* symbols[4] = {"(*)", nullptr, "[*]", "x"};
    for (int i = 0; i < 4; ++i) {
        gfx::SegmentScope points(std::string(testing::kPlotPath) + "/group" + std::to_string(i));
        groups[i].markersKey = points.key();
        // Group 1 gets its key but neither a symbol nor the option, which makes it the gap at
        // which the loop ends.
        if (!symbols[i]) continue;
        gfx::SetMarkerSymbol(symbols[i]);
        gfx::SetUserOptions(std::string("omrksymbol=") + symbols[i]);  // as the marker code stores it
    }
    render::ChartTypeBlockRec block{};
    block.scatter.recordCount = 4;
    block.scatter.groups = groups;
    // The context keeps only a pointer to this local block, so the block has to outlive both
    // rotation calls below.
    context().typeBlock = &block;
    auto symbolOf = [&](int i) {
        gfx::SegmentScope open(groups[i].markersKey);
        std::string s;
        gfx::ShowMarkerSymbol(&s);
        return s;
    };
    // The groups are taken in order: group 0 turns hollow, group 1 has no stored symbol and ends
    // the loop, and groups 2 and 3 are never reached.
    Plot3dViewBeginRotation(context(), rotation(), 1);
    EXPECT_EQ(symbolOf(0), "()");
    EXPECT_EQ(symbolOf(2), "[*]") << "the group without the option stopped the loop";
    Plot3dViewEndRotation(context(), rotation());
    EXPECT_EQ(symbolOf(0), "(*)");
}

TEST_F(View, RotatingHidesEveryAxisPartUnlessSpinPartsStandIn) {
    Build();
    // Without this check the empty lists below would also pass for a box that had drawn nothing.
    EXPECT_FALSE(Shown().empty());
    Plot3dViewBeginRotation(context(), rotation(), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    testing::RotationOfAngles(40, 80, 0, rotation());
    Plot3dViewRotate(context(), rotation(), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{});

    // With this flag set, the next rotation step shows the spin parts in place of the hidden ones.
    context().options->axisUpdateFlag = 1;
    Plot3dViewRotate(context(), rotation(), 1);
    int spinTitles = 0, spinAxes = 0;
    for (const std::string& s : Shown()) {
        spinTitles += s.find("/Spin text") != std::string::npos;
        spinAxes += s.find(" line") != std::string::npos;
    }
    EXPECT_EQ(spinTitles, 3);
    EXPECT_EQ(spinAxes, 3);
    // Three titles and three axis lines make up the whole list, so no ordinary axis part may have
    // come back with them.
    EXPECT_EQ(static_cast<int>(Shown().size()), 6);
}

TEST_F(View, FlatXRecordHidesEveryPartAfterEachUpdate) {
    FillAxes();
    // Must stand between filling and drawing: filling resets the record and would undo it.
    // Clearing the flag on the x record alone hides the parts of all three axes.
    axis(0).qaxline2 = 0;
    DrawBox();
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    testing::RotationOfAngles(20, 300, 0, rotation());
    Plot3dViewUpdate(context(), rotation(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(View, QuadrantsOverASweepOfViews) {
    for (int i = 0; i < 72; ++i) {
        for (int j = 0; j < 72; ++j) {
            testing::RotationOfAngles(5 * i, 5 * j, 0, rotation());
            const Plot3dQuadrantsRec r = Plot3dViewQuadrants(layout(), rotation());
            // The corners are numbered 0 to 3 around the floor, and p is always a neighbour of q:
            // for q = 3 it is 0 or 2. The third value, n, is either p itself or the corner
            // opposite p.
            ASSERT_TRUE(r.p == (r.q + 1) % 4 || r.p == (r.q + 3) % 4) << 5 * i << " " << 5 * j;
            ASSERT_TRUE(r.n == r.p || r.n == (r.p + 2) % 4);
        }
    }
    // Straight at the front face: no floor corner lies inside a wall or the top; q is the
    // leftmost corner on the screen, the first of the two at x0.
    testing::RotationOfAngles(0, 0, 0, rotation());
    EXPECT_EQ(Plot3dViewQuadrants(layout(), rotation()).q, 0);
}

// The quadrants follow the view alone, not the size the box was laid out at: a box laid out in
// a window a little smaller or of another shape takes the same corners at every view of a sweep,
// the views that see the floor edge-on among them (no tilt, and the default view turned about
// the screen's y axis as the rotation palette turns it), where a floor corner lies on an edge.
TEST_F(View, QuadrantsDoNotDependOnTheLayoutsSize) {
    std::vector<gfx::Matrix4> views;
    for (int i = 0; i < 72; ++i)
        for (int j = 0; j < 72; ++j) {
            testing::RotationOfAngles(5 * i, 5 * j, 0, rotation());
            views.push_back(RotationOf(rotation()));
        }
    testing::RotationOfAngles(15, 135, 0, rotation());
    // Starts at 1 because k = 0 would repeat a view of the sweep above, the one with i = 3 and j =
    // 27.
    for (int k = 1; k < 72; ++k)
        views.push_back(gfx::ComputeMatrixProduct(RotationOf(rotation()), gfx::ComputeRotationMatrix(0, 5 * k, 0)));
    const auto quadrants = [&views] {
        std::vector<std::array<int32_t, 3>> all;
        float r[16];
        for (const gfx::Matrix4& m : views) {
            // The views are kept as matrices and narrowed to floats for each call, so every layout
            // is tested with exactly the same input.
            for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(m[size_t(i)]);
            const Plot3dQuadrantsRec q = Plot3dViewQuadrants(layout(), r);
            all.push_back({q.p, q.q, q.n});
        }
        return all;
    };
    LayOut(10000, 6000);
    const std::vector<std::array<int32_t, 3>> reference = quadrants();
    // The box side follows the window: 3050 for the reference, then 3470, 5300 and 2050. Both
    // smaller and larger boxes are therefore compared with it.
    for (const auto& [w, h] : {std::pair{9920.0f, 6420.0f}, {6000.0f, 9000.0f}, {14000.0f, 5000.0f}}) {
        LayOut(w, h);
        const std::vector<std::array<int32_t, 3>> other = quadrants();
        for (size_t v = 0; v < views.size(); ++v)
            ASSERT_EQ(other[v], reference[v]) << "view " << v << " in " << w << " x " << h << ": " << other[v][0] << other[v][1] << other[v][2] << " vs " << reference[v][0] << reference[v][1] << reference[v][2];
    }
}

TEST_F(View, EdgeThroughTheCentreIsAlignedTopLeft) {
    const Box3d b = BoxOf(layout());
    testing::RotationOfAngles(0, 0, 0, rotation());
    // An edge through the centre lies on no side of the box, so there is no outward direction to
    // choose and code 1 is the result.
    EXPECT_EQ(Plot3dLabelAlignment(layout(), {b.x0, b.cy(), b.cz()}, {b.x1, b.cy(), b.cz()}, rotation()), 1);
    testing::RotationOfAngles(0, 135, 0, rotation());  // the vertical axis through the centre stays put
    EXPECT_EQ(Plot3dLabelAlignment(layout(), {b.cx(), b.y0, b.cz()}, {b.cx(), b.y1, b.cz()}, rotation()), 1);
    EXPECT_NE(Plot3dLabelAlignment(layout(), {b.x0, b.y0, b.z0}, {b.x0, b.y1, b.z0}, rotation()), 1);
    // An edge of no length has no direction either and falls back to the same code, even away from
    // the centre.
    EXPECT_EQ(Plot3dLabelAlignment(layout(), {b.x0, b.y0, b.z0}, {b.x0, b.y0, b.z0}, rotation()), 1);
    EXPECT_EQ(Plot3dAlignmentOfCode(1), "<^");
}

TEST_F(View, TitlesNotCentredRunAlongTheirAxisNeverDownLeft) {
    FillAxes();
    // Changed on the x axis only; the y axis keeps its centred title for the last check of this
    // test.
    axis(0).ttlstyle.justification = 3;
    DrawBox();
    auto path = [&] {
        gfx::SegmentScope title(axis(0).ttlsid);
        gfx::Vec3 p;
        EXPECT_TRUE(gfx::ShowTextPath(&p));
        return p;
    };
    struct Case {
        double ax, az, x, y;
    };
    // Turned by 180 degrees the axis points left, yet the title still reads to the right. At 90
    // and at -90 degrees the path is the same, straight down, so the direction of the axis is
    // reversed where needed.
    for (const Case& c : {Case{0, 0, 1, 0}, Case{0, 90, 0, -1}, Case{0, -90, 0, -1}, Case{0, 180, 1, 0}}) {
        testing::RotationOfAngles(c.ax, 0, c.az, rotation());
        Plot3dViewUpdate(context(), rotation(), 0);
        const gfx::Vec3 p = path();
        EXPECT_NEAR(p.x, c.x, 1e-6) << c.az;
        EXPECT_NEAR(p.y, c.y, 1e-6) << c.az;
    }
    // No path is ever set on a centred title, so the query reports failure instead of a default
    // direction.
    gfx::Vec3 centred;
    gfx::SegmentScope title(axis(1).ttlsid);
    EXPECT_FALSE(gfx::ShowTextPath(&centred)) << "a centred title keeps its path";
}

TEST_F(View, PolygonNormalTruncatesAndClampsCoordinates) {
    // 10.9 is cut to 10, which leaves a square in the x-y plane. Its corners run counterclockwise,
    // so the right-hand rule gives a normal along +z.
    const float square[12] = {0, 0, 0, 10.9f, 0, 0, 10.9f, 10.9f, 0, 0, 10.9f, 0};
    gfx::Vec3 n = Plot3dPolygonNormal(4, square, "right");
    EXPECT_EQ(n.z, 1);
    // Beyond 16 bits the coordinates are clamped, never wrapped round to the other sign.
    const float wide[9] = {0, 0, 0, 40000, 0, 0, 40000, 1, 0};
    n = Plot3dPolygonNormal(3, wide, "right");
    EXPECT_EQ(n.z, 1);
    // Three points on one line span no area, so no normal can be derived from them.
    const float line[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    n = Plot3dPolygonNormal(3, line, "right");
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.z, 0);
}

TEST_F(View, NestedHandlesComeBackToTheirOwners) {
    gfx::Key part = gfx::CreateSegment("/part");
    const gfx::Key top = gfx::CreateSegment("/part/markers");
    const gfx::Key nested = gfx::CreateSegment("/part/a/markers");
    const gfx::Key deep = gfx::CreateSegment("/part/markers/markers");
    // Renames every segment called "markers" below the part, at any depth, including one that lies
    // inside another.
    Plot3dHideHandles(part);
    EXPECT_EQ(gfx::FullPathOf(top), "/part/mark");
    EXPECT_EQ(gfx::FullPathOf(nested), "/part/a/mark");
    // The key stays valid although both the segment and its parent were renamed, so handles can be
    // followed by key but not by an old path.
    EXPECT_EQ(gfx::FullPathOf(deep), "/part/mark/mark");
    EXPECT_EQ(gfx::ShowVisibilityOf("/part/a/mark"), "markers=off");
    Plot3dRestoreHandles(part);
    EXPECT_EQ(gfx::FullPathOf(top), "/part/markers");
    EXPECT_EQ(gfx::FullPathOf(nested), "/part/a/markers");
    EXPECT_EQ(gfx::FullPathOf(deep), "/part/markers/markers");
    EXPECT_EQ(gfx::ErrorCount(), 0) << gfx::FirstError();
}

TEST_F(View, BeginAndEndLeaveTheViewAsItWas) {
    Build();
    const std::string before = Dump(testing::kChartPath);
    Plot3dViewBeginRotation(context(), rotation(), 1);
    // Shows that beginning does alter the tree; otherwise the equality after the end would prove
    // nothing.
    EXPECT_NE(Dump(testing::kChartPath), before);
    Plot3dViewEndRotation(context(), rotation());
    EXPECT_EQ(Dump(testing::kChartPath), before);
}

TEST_F(View, RotationStepChangesOnlyMatricesAndVisibility) {
    Build();
    Plot3dViewBeginRotation(context(), rotation(), 1);
    const std::string before = Dump(testing::kChartPath);
    // The rotation changes between the two dumps, so a step that rebuilt or moved geometry would
    // show up in the comparison.
    testing::RotationOfAngles(50, 10, 0, rotation());
    Plot3dViewRotate(context(), rotation(), 1);
    const std::string after = Dump(testing::kChartPath);
    EXPECT_NE(after, before);
    // Both kinds of line are dropped from both dumps, and everything else has to match exactly,
    // including the order of the segments.
    EXPECT_EQ(Without(after, {"visibility:", "modelling matrix:"}), Without(before, {"visibility:", "modelling matrix:"}));
}

TEST_F(View, HighlightBoxAroundASelectedTitle) {
    Build();
    const std::string box = std::string(testing::kChartPath) + "/Plot/HighlightBox";
    const int32_t title = axis(1).ttlsid;
    Plot3dViewHighlight(&context(), title, 1);
    EXPECT_TRUE(Has(box, "polyline"));
    // The last argument selects the action: 1 draws the box around the element and 2 empties it.
    Plot3dViewHighlight(&context(), title, 2);
    EXPECT_FALSE(Has(box, "polyline"));
    Plot3dViewHighlight(&context(), title, 1);
    Plot3dViewUpdate(context(), rotation(), 0);
    EXPECT_FALSE(Has(box, "polyline")) << "an update empties the box";
    // Keys of 0 and -1 name no element and draw nothing. The box is already empty here, so any
    // line found would come from these two calls.
    Plot3dViewHighlight(&context(), 0, 1);
    Plot3dViewHighlight(&context(), -1, 1);
    EXPECT_FALSE(Has(box, "polyline"));
}

TEST_F(View, RotatingStateSettingsOfThePlotSegment) {
    support::ScratchFolder settings;
    hostsvc::SetSettingsFolder(settings.Path());
    gfx::SegmentScope plot(testing::kPlotPath);
    Plot3dViewEnterRotatingState();
    EXPECT_EQ(gfx::ShowVisibility(), "text=off");
    EXPECT_EQ(gfx::ShowRenderingOptions(), "hsr algorithm=Z-sort only");
    // Without the setting, leaving brings the texts back but keeps the sorting method of the
    // rotating state.
    Plot3dViewLeaveRotatingState();
    EXPECT_EQ(gfx::ShowVisibility(), "text=on");
    EXPECT_EQ(gfx::ShowRenderingOptions(), "hsr algorithm=Z-sort only");
    // Written after the first leave, so the second one passes only if the setting is read again on
    // each call.
    settings.Write(hostsvc::kApplicationIni, "[VOZAVER]\nPSZSLOW=1\n");
    Plot3dViewLeaveRotatingState();
    EXPECT_EQ(gfx::ShowRenderingOptions(), "hsr algorithm=hardware z-buffer");
    // The settings folder is shared by the whole process and would otherwise still point at this
    // test's scratch folder in later tests.
    hostsvc::SetSettingsFolder("");
}

TEST_F(View, HooksReachTheAxesAndTheHighlight) {
    // The hook table is shared by all tests of the process, so the old one is kept here and put
    // back at the end.
    const render::FamilyRecordHooks saved = render::GetFamilyRecordHooks();
    InstallThreedHooks();
    EXPECT_EQ(render::GetFamilyRecordHooks().plot3dAxisSetDefaults, &Plot3dAxisSetDefaults);
    EXPECT_NE(render::GetFamilyRecordHooks().plot3dAxisDraw, nullptr);
    Build();
    // Goes through the scene layer's entry point rather than the function of this namespace, so it
    // draws only if the hook was installed.
    scene::Plot3dViewHighlight(&context(), axis(0).ttlsid, 1);
    EXPECT_TRUE(Has(std::string(testing::kChartPath) + "/Plot/HighlightBox", "polyline"));
    render::SetFamilyRecordHooks(saved);
    scene::SetPlot3dViewHighlightHook(nullptr);
}

TEST_F(View, HighlightBoxOnlyForTheSixAlignments) {
    gfx::SegmentScope element(std::string(testing::kPlotPath) + "/element");
    for (const char* a : {"<^", "^<", ">v", "**", "*", "<v"}) {
        // Empties the box before each alignment, so that the lines of the previous one cannot make
        // this one pass.
        Plot3dClearHighlightBox();
        Plot3dDrawHighlightBox(layout(), 1000, 1000, 0, 500, 200, 1, 0, a, 0, rotation());
        EXPECT_TRUE(Has(std::string(testing::kChartPath) + "/Plot/HighlightBox", "polyline")) << a;
    }
    // These alignments are not among the six, and the call leaves the box empty without raising an
    // error, which the fixture would report at the end.
    for (const char* a : {"<*", "*v", "v", ""}) {
        Plot3dClearHighlightBox();
        Plot3dDrawHighlightBox(layout(), 1000, 1000, 0, 500, 200, 1, 0, a, 0, rotation());
        EXPECT_FALSE(Has(std::string(testing::kChartPath) + "/Plot/HighlightBox", "polyline")) << a;
    }
}

}  // namespace
}  // namespace charts::plot3d
