// The component table and the order and stopping rule of the four passes, over recording steps.
#include "render/component_passes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_fixture.h"
#include "render/chart_type.h"
#include "render/component_steps.h"
#include "render/family_record_hooks.h"

namespace render {
namespace {

using testing::ContextFixture;

std::vector<std::string> visits;
std::string failAt;        // the step that sets an error
int32_t* errorOf = nullptr;  // the header's error cell while a pass runs

void Visit(const std::string& name) {
    visits.push_back(name);
    if (name == failAt && errorOf) *errorOf = 77;
}

// Recording steps: category axes are told apart by their record.
const CategoryAxisRec* axis8 = nullptr;
const CategoryAxisRec* axis9 = nullptr;
std::string AxisName(const CategoryAxisRec& a) { return &a == axis8 ? "cat8" : &a == axis9 ? "cat9" : "cat"; }

ComponentSteps RecordingSteps() {
    ComponentSteps s;
    s.chartOptionsSetDefaults = [](ChartOptionsRec&) { Visit("options"); };
    s.textBlockInitDefaults = [](TextBlockRec&, ChartType) { Visit("text"); };
    s.categoryAxisRecSetDefaults = [](CategoryAxisRec& a) { Visit(AxisName(a)); };
    s.scaleAxisRecReset = [](ScaleAxisRec&) { Visit("scale"); };
    s.horizAxisRecReset = [](HorizAxisRec&) { Visit("horiz"); };
    s.legendRecSetDefaults = [](LegendRec&, ChartType) { Visit("legend"); };
    s.annotationsPrepareTexts = [](AnnotationsRec&, double, int32_t* status) {
        Visit("annotations");
        if (failAt == "annotations-status") *status = 4;
    };
    s.chartOptionsResetState = [](ChartOptionsRec&) { Visit("options"); };
    s.textBlockPrepare = [](TextBlockRec&) { Visit("text"); };
    s.scaleAxisPrepare = [](ChartContextRec&, int32_t* e) { Visit("scale"); if (failAt == "scale") *e = 9; return *e; };
    s.horizAxisPrepare = [](ChartContextRec&, ChartType, int32_t*) { Visit("horiz"); return 0; };
    s.layoutDrawFrame = [](ChartOptionsRec&, PlotLayoutRec&, ChartHeaderRec&) { Visit("options"); };
    s.textBlockDraw = [](TextBlockRec&, ChartType, int32_t, int32_t, PlotLayoutRec&, ChartOptionsRec&) { Visit("text"); };
    s.categoryAxisDraw = [](CategoryAxisRec& a, ChartHeaderRec&, PlotLayoutRec&, ChartTypeBlockRec*, int32_t*,
                            ChartOptionsRec&, AnnotationsRec*) { Visit(AxisName(a)); };
    s.scaleAxisDraw = [](ChartContextRec&) { Visit("scale"); };
    s.horizAxisDraw = [](HorizAxisRec&, ChartHeaderRec&, PlotLayoutRec&, ChartOptionsRec&, AnnotationsRec*) {
        Visit("horiz");
    };
    s.annotationsDraw = [](ChartContextRec&) { Visit("annotations"); };
    s.chartOptionsReleaseSegments = [](ChartOptionsRec&) { Visit("options"); };
    s.textBlockReleaseSegments = [](TextBlockRec&) { Visit("text"); };
    s.categoryAxisReleaseSegments = [](CategoryAxisRec& a) { Visit(AxisName(a)); };
    s.scaleAxisReleaseSegments = [](ScaleAxisFields&) { Visit("scale"); };
    s.horizAxisReleaseSegments = [](ScaleAxisFields&) { Visit("horiz"); };
    s.auxPartsReleaseSegments = [](AuxPartsRec&) { Visit("aux"); };
    s.legendRecReleaseSegments = [](LegendRec&) { Visit("legend"); };
    s.annotationsReleaseSegments = [](AnnotationsRec&) { Visit("annotations"); };
    return s;
}

FamilyRecordHooks RecordingFamilyHooks() {
    FamilyRecordHooks h;
    h.plot3dAxisSetDefaults = [](ScaleAxisRec&) { Visit("axis3d"); };
    h.plot3dAxisDraw = [](ScaleAxisRec&) { Visit("axis3d"); };
    return h;
}

class ComponentPasses : public ::testing::Test {
protected:
    void SetUp() override {
        SetComponentSteps(RecordingSteps());
        savedFamilyHooks = GetFamilyRecordHooks();
        SetFamilyRecordHooks(RecordingFamilyHooks());
        axis8 = &f.categoryAxis8;
        axis9 = &f.categoryAxis9;
        errorOf = &f.header.errorCode;
        visits.clear();
        failAt.clear();
    }
    void TearDown() override {
        SetComponentSteps(DefaultComponentSteps());
        SetFamilyRecordHooks(savedFamilyHooks);
        errorOf = nullptr;
    }
    FamilyRecordHooks savedFamilyHooks;
    ContextFixture f;
};

using Names = std::vector<std::string>;

TEST_F(ComponentPasses, ComputeAndDrawVisitTheTypesComponentsInOrder) {
    struct Case { render::ChartType type; Names names; };
    const Case cases[] = {
        {render::ChartType::Line, {"options", "text", "cat", "scale", "horiz", "legend", "annotations"}},
        {render::ChartType::PairedLines, {"options", "text", "cat", "scale", "legend", "annotations"}},
        {render::ChartType::Scatterplot, {"options", "text", "scale", "horiz", "legend", "annotations"}},
        {render::ChartType::Type19, {"options"}},
        {render::ChartType::Bars3d, {"options", "text", "cat8", "cat9", "axis3d"}},
        {render::ChartType::Type15, {}},
    };
    for (const Case& c : cases) {
        for (auto pass : {PassCompute, PassDraw}) {
            ContextFixture g;
            f.header = g.header;
            f.header.chartType = c.type;
            visits.clear();
            EXPECT_EQ(pass(f.context), 0);
            Names expected = c.names;
            if (pass == PassDraw) std::erase(expected, "legend");  // families draw their legends
            EXPECT_EQ(visits, expected) << "type " << c.type;
        }
    }
}

TEST_F(ComponentPasses, PassesSetTheHeaderStates) {
    f.header.chartType = render::ChartType::Type15;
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
    f.header.chartType = render::ChartType::Line;
    failAt = "scale";
    EXPECT_EQ(PassCompute(f.context), 77);
    EXPECT_EQ(visits, (Names{"options", "text", "cat", "scale"}));
    EXPECT_EQ(f.header.chartState, 0);  // the final state changes are not made

    visits.clear();
    f.header.errorCode = 0;
    failAt = "annotations-status";  // the step reports through the header's error cell
    EXPECT_EQ(PassCompute(f.context), 4);
    EXPECT_EQ(f.header.layoutFlag, 0);

    visits.clear();
    f.header.errorCode = 0;
    failAt = "cat";
    EXPECT_EQ(PassDraw(f.context), 77);
    EXPECT_EQ(visits, (Names{"options", "text", "cat"}));
    EXPECT_EQ(f.header.chartState, 0);

    visits.clear();
    f.header.errorCode = 0;
    failAt = "horiz";
    EXPECT_EQ(PassRelease(f.context), 77);
    EXPECT_EQ(visits, (Names{"options", "text", "cat", "scale", "horiz"}));
}

TEST_F(ComponentPasses, ReleaseVisitsEveryRecordWhateverTheType) {
    f.header.chartType = render::ChartType::Type15;
    EXPECT_EQ(PassRelease(f.context), 0);
    EXPECT_EQ(visits, (Names{"options", "text", "cat", "scale", "horiz", "aux", "legend", "annotations"}));
}

TEST_F(ComponentPasses, PrepareRunsItsStepsAndTurnsRecomputeIntoDraw) {
    f.header.chartType = render::ChartType::Scatterplot;
    f.header.chartState = 3;
    EXPECT_EQ(PassPrepare(f.context, &f.header.errorCode), 0);
    EXPECT_EQ(visits, (Names{"options", "text", "scale", "horiz"}));
    EXPECT_EQ(f.header.chartState, 1);

    f.header.chartState = 2;
    EXPECT_EQ(PassPrepare(f.context, &f.header.errorCode), 0);
    EXPECT_EQ(f.header.chartState, 2);

    visits.clear();
    f.header.chartState = 3;
    failAt = "scale";
    EXPECT_EQ(PassPrepare(f.context, &f.header.errorCode), 9);
    EXPECT_EQ(visits, (Names{"options", "text", "scale"}));
    EXPECT_EQ(f.header.chartState, 3);
}

}  // namespace
}  // namespace render
