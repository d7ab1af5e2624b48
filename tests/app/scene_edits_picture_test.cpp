// The sample's bar chart edited through the scene model's dialogs (scripted): the value axis
// from 0 to 20 by 5, a dashed reference line at 15, an annotation at Q4, the legend titled
// "Regions" and every second category label; drawn again and compared with its reference
// picture under tests/golden/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/chart_render.h"
#include "host/chart_view.h"
#include "support/picture_compare.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
#include "scene/dialog_runner.h"
#include "scene/legend.h"
#include "scene/ref_lines.h"
#include "scene/scale_axis.h"
#include "charts/category/category_chart.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {


// The scripted edits, each through its element's dialog.
void EditThroughDialogs(charts::category::CategoryChart& chart) {
    // The Script calls below only store an answer for each dialog. The callbacks run later, when
    // the Edit calls further down open the dialogs, and each casts the request to its own dialog's
    // type, so the dialog constant and the cast must agree.
    scene::ScriptedDialogRunner runner;
    scene::SetDialogRunner(&runner);
    runner.Script(scene::kScaleAxisDialog, 1, [](scene::DialogRequest& r) {
        auto& scale = static_cast<scene::ScaleAxisDialogRequest&>(r).scale;
        scale.scaleMin = 0;
        scale.scaleMax = 20;
        scale.majorIncrement = 5;
    });
    runner.Script(scene::kRefLineDialog, 1, [](scene::DialogRequest& r) {
        auto* line = new scene::RefLineStateRec;
        line->position = -1;
        line->value = 15;
        line->shown = 1;
        scene::RefLineStateIter it(static_cast<scene::RefLineDialogRequest&>(r).lines);
        // Moving to the last entry first makes InsertAfter append, so lines already in the list
        // keep their places.
        it.Last();
        it.InsertAfter(line);
    });
    runner.Script(scene::kAnnotationsDialog, 1, [](scene::DialogRequest& r) {
        auto* item = new scene::AnnotationDlgItemRec;
        item->index = -1;
        // strcpy checks no size: the text field must hold these 12 characters and the closing
        // null.
        std::strcpy(item->text, "Best quarter");
        item->justification = 2;  // centred
        // Categories count from 0, so Q1 is 0 and Q4 is 3.
        item->category = 3;      // Q4
        // In units of the value axis: 18.5 lies above the reference line at 15 and still inside
        // the 0 to 20 range set by the first dialog.
        item->y = 18.5f;
        scene::AnnotationDlgItemIter it(static_cast<scene::AnnotationsDialogRequest&>(r).items);
        it.Last();
        it.InsertAfter(item);
    });
    runner.Script(scene::kLegendDialog, 1, [](scene::DialogRequest& r) {
        std::strcpy(static_cast<scene::LegendDialogRequest&>(r).title, "Regions");
    });
    runner.Script(scene::kCategoryAxisDialog, 1, [](scene::DialogRequest& r) {
        static_cast<scene::CategoryAxisDialogRequest&>(r).labelInterval = 2;
    });
    chart.EditScaleAxes(0);
    chart.GetScaleAxis()->EditReferenceLines();
    // The dash is set on the line object itself, which exists only once the dialog's answer has
    // been applied. If the list does not hold exactly one line, this step is skipped without a
    // failure here.
    if (scene::RefLineList* lines = chart.GetScaleAxis()->GetRefLineList(); lines && lines->Count() == 1)
        lines->At(0)->GetLine()->SetLineStyle(1);  // dashed
    chart.EditAnnotations();
    chart.GetLegend()->EditLegend();
    chart.GetCategoryAxis()->EditAxis();
    chart.Redraw();
    // The runner is a local whose address was handed out, so it must be unset before this function
    // returns, or the pointer would dangle.
    scene::SetDialogRunner(nullptr);
    // A dialog left out, opened twice or opened out of order fails here, so this list has to
    // follow the order of the Edit calls above.
    EXPECT_EQ(runner.Asked(), (std::vector<int32_t>{scene::kScaleAxisDialog, scene::kRefLineDialog,
                                                    scene::kAnnotationsDialog, scene::kLegendDialog,
                                                    scene::kCategoryAxisDialog}));
}

TEST(SceneEditsPicture, TheEditedBarChartMatchesItsReferencePicture) {
    support::ScratchFolder work, settings, files;
    hostsvc::SetWorkDir(work.Path());
    hostsvc::SetSettingsFolder(settings.Path());
    settings.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
    support::WriteBytes(files.File("sample.hdf"), support::SampleHostDataFile());

    // Data set, width and height stay at the request's defaults. The reference picture depends on
    // them, since a different size counts as a mismatch.
    host::RenderRequest request;
    request.file = files.File("sample.hdf");
    request.output = files.File("scene_edits.png");
    // The edits are made on a chart that has already been drawn, which is why they end with a
    // Redraw.
    request.afterDraw = [](host::ChartView& view) {
        auto* chart = dynamic_cast<charts::category::CategoryChart*>(view.GetChart());
        if (!chart) return false;
        EditThroughDialogs(*chart);
        return true;
    };
    ASSERT_EQ(host::RenderDataSet(request, "test"), 0);
    hostsvc::SetSettingsFolder("");
    hostsvc::SetWorkDir("");

    gfx::RgbImage actual, expected;
    ASSERT_TRUE(gfx::ReadPngFile(request.output, actual));
    const std::string golden = std::string(CE_SOURCE_DIR) + "/tests/golden/scene_edits.png";
    std::string error;
    // The checks stop at the first that fails, so pixels are counted only for two pictures of
    // equal size. Up to one pixel in 200 may differ: a 1000 by 600 picture passes with 3000
    // differing pixels and fails with 3001.
    const bool same = gfx::ReadPngFile(golden, expected, &error) && expected.width == actual.width &&
                      expected.height == actual.height &&
                      support::CountDifferentPixels(actual, expected) <= actual.width * actual.height / 200;
    // The drawn picture is kept in the build folder for comparison by eye. Without
    // overwrite_existing, copy_file would throw when an earlier failure had left its copy there.
    if (!same)
        std::filesystem::copy_file(request.output, std::string(CE_BINARY_DIR) + "/scene_edits.actual.png",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(same) << golden << " " << error;
}

}  // namespace
