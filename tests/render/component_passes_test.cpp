// The four component passes over real records: which components each chart type visits, the
// order in which their parts are drawn, the stop at the first error, and what release clears.
#include "render/component_passes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "axis_fixture.h"
#include "platform/hostsvc/heap.h"
#include "render/category_axis_draw.h"
#include "render/chart_fonts.h"
#include "render/chart_text_items.h"
#include "render/chart_type.h"
#include "render/family_record_hooks.h"
#include "render/horiz_axis_draw.h"
#include "render/legend_record.h"
#include "render/scale_axis_draw.h"
#include "render/title_block.h"

namespace render {
namespace {

using Names = std::vector<std::string>;

// The 3-D value axis belongs to the families: a stand-in marks its defaults and draws one
// segment, so that its place among render's own parts shows.
bool axis3dDefaults = false;
gfx::Key axis3dKey = 0;

FamilyRecordHooks Axis3dStandIn() {
    FamilyRecordHooks h;
    h.plot3dAxisSetDefaults = [](ScaleAxisRec&) { axis3dDefaults = true; };
    h.plot3dAxisDraw = [](ScaleAxisRec&) { axis3dKey = gfx::CreateSegment("axis3d"); };
    return h;
}

class ComponentPasses : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        savedFamilyHooks = GetFamilyRecordHooks();
        SetFamilyRecordHooks(Axis3dStandIn());
        axis3dDefaults = false;
        axis3dKey = 0;
    }
    void TearDown() override {
        TextBlockFreeTexts(f.textBlock);
        for (CategoryAxisRec* a : {&f.categoryAxis, &f.categoryAxis8, &f.categoryAxis9}) CategoryAxisRecFree(*a);
        ScaleAxisRecFree(f.scaleAxis);
        HorizAxisRecFree(f.horizAxis);
        LegendRecFree(f.legend);
        AnnotationsFreeTexts(f.annotations);
        SetFamilyRecordHooks(savedFamilyHooks);
        AxisTest::TearDown();
    }
    // The records whose defaults the compute pass set, in the order compute visits them.
    Names WithDefaults() const {
        Names n;
        if (f.options.optionsTag == 16) n.push_back("options");
        if (f.textBlock.line[0].state == kStateToDraw) n.push_back("text");
        if (f.categoryAxis.qaxline == 1) n.push_back("cat");
        if (f.scaleAxis.derivstate == kStateToDraw) n.push_back("scale");
        if (f.horizAxis.hextra[0] == 1.0f) n.push_back("horiz");
        if (f.categoryAxis8.qaxline == 1) n.push_back("cat8");
        if (f.categoryAxis9.qaxline == 1) n.push_back("cat9");
        if (axis3dDefaults) n.push_back("axis3d");
        if (f.legend.shown == 1) n.push_back("legend");
        if (f.annotations.items) n.push_back("annotations");
        return n;
    }
    // Gives every drawable component something to draw: both frames, a title, the axis lines,
    // two categories and an annotation on the second.
    void Dress() {
        f.options.outerFrameShown = f.options.innerFrameShown = 1;
        f.textBlock.text[0] = testing::PoolText("Title");
        f.textBlock.line[0].length = 5;
        f.scaleAxis.qaxline = f.horizAxis.qaxline = 1;
        f.scaleAxis.smin = f.horizAxis.smin = 0;
        f.scaleAxis.smax = f.horizAxis.smax = 10;
        f.layout.dataX1 = f.layout.dataY1 = 10;
        AnnotationsRec& a = f.annotations;
        a.text[0] = testing::PoolText("note");
        a.textLength[0] = 4;
        a.shown[0] = 1;
        a.x[0] = a.y[0] = 5;
        a.category[0] = 1;
        f.categoryAxis.labtext = testing::PoolLabels({"a", "b"});
        f.categoryAxis.labcount = 2;
    }
    // The record that each segment key of a part belongs to.
    std::map<gfx::Key, std::string> Owners() const {
        std::map<gfx::Key, std::string> owner;
        auto put = [&owner](gfx::Key key, const char* name) {
            if (key) owner[key] = name;
        };
        auto axis = [&put](const auto& a, const char* name) {
            for (gfx::Key key : {a.ttlsid, a.axlsid, a.labsid, a.gridsid, a.ticksid, a.refsid}) put(key, name);
        };
        for (gfx::Key key : {f.options.outerFrameKey, f.options.innerFrameKey}) put(key, "options");
        for (const TextLineRec& line : f.textBlock.line) put(line.key, "text");
        axis(f.categoryAxis, "cat");
        axis(f.categoryAxis8, "cat8");
        axis(f.categoryAxis9, "cat9");
        axis(f.scaleAxis, "scale");
        axis(f.horizAxis, "horiz");
        put(axis3dKey, "axis3d");
        for (gfx::Key key : {f.legend.entriesKey, f.legend.titleKey}) put(key, "legend");
        for (const PartKeyState& part : f.auxParts.parts) put(part.key, "aux");
        if (f.annotations.items) {
            for (int i = 0; i < kAnnotationCount; ++i) {
                put(f.annotations.items[i].textKey, "annotations");
                put(f.annotations.items[i].frameKey, "annotations");
                put(f.annotations.boxKey[i], "annotations");
            }
        }
        return owner;
    }
    // The records that own the chart segment's sub-segments, in drawing order.
    Names DrawingOrder() const { return Surviving(Owners()); }
    // Of the parts that `owners` names, those whose segments are still in the chart segment.
    Names Surviving(const std::map<gfx::Key, std::string>& owners) const {
        Names n;
        gfx::BeginContentsSearch(ChartPath(), "subsegment");
        std::string type;
        gfx::Key key = 0;
        while (gfx::FindContentsMatch(&type, &key)) {
            const auto it = owners.find(key);
            if (it != owners.end() && (n.empty() || n.back() != it->second)) n.push_back(it->second);
        }
        gfx::EndContentsSearch();
        return n;
    }
    // A line chart computed, dressed and drawn, with a legend and an unused part that its
    // family would have drawn.
    void DrawLineChart() {
        f.header.chartType = ChartType::Line;
        ASSERT_EQ(PassCompute(f.context), 0);
        Dress();
        ASSERT_EQ(PassDraw(f.context), 0);
        f.legend.entriesKey = gfx::CreateSegment("legend");
        f.auxParts.parts[3].key = gfx::CreateSegment("aux");
    }

    testing::CategoryMatrix categories{2};
    FamilyRecordHooks savedFamilyHooks;
};

// A chart type with the records its compute pass sets and the records whose parts its draw
// pass draws, in drawing order.
struct TypeCase {
    ChartType type;
    Names computed, drawn;
};

std::ostream& operator<<(std::ostream& out, const TypeCase& c) { return out << c.type; }

class ComponentsOfType : public ComponentPasses, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ComponentsOfType, ComputeAndDrawVisitTheTypesComponentsInOrder) {
    const TypeCase& c = GetParam();
    f.header.chartType = c.type;
    ASSERT_EQ(PassCompute(f.context), 0);
    EXPECT_EQ(WithDefaults(), c.computed);
    Dress();
    EXPECT_EQ(PassDraw(f.context), 0);
    EXPECT_EQ(DrawingOrder(), c.drawn);
}

// Each family draws its legend in its chart body; the horizontal axis of a category chart draws
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, ComponentsOfType,
    ::testing::Values(
        TypeCase{ChartType::Line,
                 {"options", "text", "cat", "scale", "horiz", "legend", "annotations"},
                 {"options", "text", "cat", "scale", "annotations"}},
        TypeCase{ChartType::PairedLines,
                 {"options", "text", "cat", "scale", "legend", "annotations"},
                 {"options", "text", "cat", "scale", "annotations"}},
        TypeCase{ChartType::Scatterplot,
                 {"options", "text", "scale", "horiz", "legend", "annotations"},
                 {"options", "text", "scale", "horiz", "annotations"}},
        TypeCase{ChartType::Type19, {"options"}, {"options"}},
        TypeCase{ChartType::Bars3d,
                 {"options", "text", "cat8", "cat9", "axis3d"},
                 {"options", "text", "cat8", "cat9", "axis3d"}},
        TypeCase{ChartType::Type15, {}, {}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) {
        std::string name = ChartTypeName(info.param.type);
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(ComponentPasses, PassesSetTheHeaderStates) {
    f.header.chartType = ChartType::Type15;
    f.header.layoutFlag = 0;
    EXPECT_EQ(PassCompute(f.context), 0);
    EXPECT_EQ(f.header.chartState, 1);
    EXPECT_EQ(f.header.layoutState, 1);
    EXPECT_EQ(f.header.layoutFlag, 1);
    EXPECT_EQ(PassDraw(f.context), 0);
    EXPECT_EQ(f.header.chartState, 2);
    EXPECT_EQ(f.header.layoutState, 2);
    EXPECT_EQ(f.header.layoutFlag, 1);
}

TEST_F(ComponentPasses, AnErrorStopsThePass) {
    // Compute: the annotations' items cannot be had (the options' font table is there already,
    // so theirs is the first block asked for); the components before them keep their defaults.
    f.header.chartType = ChartType::Line;
    FontTableFindOrAddDefault(&f.options.fontTable);
    hostsvc::HeapSetAllocFailAfter(0);
    const int32_t computed = PassCompute(f.context);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(computed, 4);
    EXPECT_EQ(WithDefaults(), (Names{"options", "text", "cat", "scale", "horiz", "legend"}));
    EXPECT_EQ(f.header.chartState, 0);  // the final state changes are not made
    EXPECT_EQ(f.header.layoutState, 0);

    // Draw: the category axis cannot place more labels than a block holds, after its axis line.
    f.header.errorCode = 0;
    ASSERT_EQ(PassCompute(f.context), 0);
    Dress();
    f.categoryAxis.labcount = 100000;
    EXPECT_EQ(PassDraw(f.context), 9);
    EXPECT_EQ(DrawingOrder(), (Names{"options", "text", "cat"}));
    EXPECT_EQ(f.header.chartState, 1);
    f.categoryAxis.labcount = 2;

    // Release: a chart that failed releases its frames and stops.
    const std::map<gfx::Key, std::string> drawn = Owners();
    EXPECT_EQ(PassRelease(f.context), 9);
    EXPECT_EQ(Surviving(drawn), (Names{"text", "cat"}));
    EXPECT_EQ(f.options.outerFrameKey, 0);
}

TEST_F(ComponentPasses, ReleaseClearsEveryRecordWhateverTheType) {
    DrawLineChart();
    const std::map<gfx::Key, std::string> drawn = Owners();
    EXPECT_EQ(Surviving(drawn), (Names{"options", "text", "cat", "scale", "annotations", "legend", "aux"}));
    f.header.chartType = ChartType::Type15;  // a type without components
    EXPECT_EQ(PassRelease(f.context), 0);
    EXPECT_EQ(Surviving(drawn), Names{});
    EXPECT_EQ(f.annotations.items[0].textKey, 0);
    EXPECT_EQ(f.legend.entriesState, kStateRecompute);
}

TEST_F(ComponentPasses, PrepareRunsItsStepsAndTurnsRecomputeIntoDraw) {
    f.header.chartType = ChartType::Scatterplot;
    ASSERT_EQ(PassCompute(f.context), 0);
    auto recompute = [this](float increment) {
        for (ScaleAxisFields* a : {static_cast<ScaleAxisFields*>(&f.scaleAxis), static_cast<ScaleAxisFields*>(&f.horizAxis)}) {
            a->smin = 0, a->smax = 100, a->sinc = increment;
            a->labstate = kStateRecompute;
        }
        f.options.frameState = kStateRecompute;
        f.header.chartState = kStateRecompute;
    };
    recompute(20);
    EXPECT_EQ(PassPrepare(f.context, &f.header.errorCode), 0);
    EXPECT_EQ(f.options.frameState, kStateToDraw);
    EXPECT_EQ(f.scaleAxis.labstate, kStateToDraw);
    EXPECT_EQ(f.scaleAxis.labcount, 6);
    EXPECT_EQ(f.horizAxis.labstate, kStateToDraw);
    EXPECT_EQ(f.horizAxis.labcount, 6);
    EXPECT_EQ(f.header.chartState, kStateToDraw);

    f.header.chartState = kStateDrawn;
    EXPECT_EQ(PassPrepare(f.context, &f.header.errorCode), 0);
    EXPECT_EQ(f.header.chartState, kStateDrawn);

    // The scale axis cannot label 100000 ticks: the horizontal axis is not prepared.
    recompute(0.001f);
    EXPECT_EQ(PassPrepare(f.context, &f.header.errorCode), 9);
    EXPECT_EQ(f.options.frameState, kStateToDraw);
    EXPECT_EQ(f.horizAxis.labstate, kStateRecompute);
    EXPECT_EQ(f.header.chartState, kStateRecompute);
}

}  // namespace
}  // namespace render
