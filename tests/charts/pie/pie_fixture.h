// A pie chart over one series of a host data set that the fixture writer makes: a chart context,
// the builder's passes run through PieBuild, the codes handed to the chart error reporter, and
// the dump of what the draw pass put into a fresh graphics tree.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/pie/pie_builder_internal.h"
#include "model/current_matrix.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "render/chart_fonts.h"
#include "render/style_apply.h"
#include "support/dump_lines.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"
#include "util/hooks.h"

namespace charts::pie::testing {

inline const double kNoValue = std::nan("");
constexpr double kSystemMissing = -99;

// The codes the chart error reporter received.
inline std::vector<int32_t>& ReportedCodes() {
    static std::vector<int32_t> codes;
    return codes;
}
inline int32_t RecordReport(int32_t code, int32_t, int32_t) {
    ReportedCodes().push_back(code);
    return code;
}

class PieChartTest : public ::testing::Test {
public:
    void SetUp() override {
        gfx::ResetSystem();
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        model::HdfResetStatus();
        ReportedCodes().clear();
        util::SetChartReportErrorHook(&RecordReport);
        context_ = render::ChartContextAlloc(0);
        ASSERT_NE(context_, nullptr);
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, context_->options->colorTable);
        render::FontTableFindOrAddDefault(&context_->options->fontTable);
        context_->options->textSizeFactor = 1;
        gfx::OpenSegment(chartPath_);
        gfx::SetCameraByVolume("stretched", 0, 16666.666f, 0, 10000);
        render::ColorMapWrite(chartPath_, context_->options->colorTable);
    }
    void TearDown() override {
        gfx::CloseSegment();
        ReleaseChart();
        util::SetChartReportErrorHook(nullptr);
        model::DmReleaseCurrent();
        model::HdfCleanUp();
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
        gfx::ResetSystem();
    }

    // One series of values over cases named `names` (or "c0", "c1", ...); kNoValue writes no cell.
    void Load(const std::vector<double>& values, std::vector<std::string> names = {}) {
        namespace rec = support::rec;
        const int32_t n = static_cast<int32_t>(values.size());
        std::vector<support::Record> r = {rec::ChartKind(1),  rec::SeriesCount(1), rec::RowCount(n),
                                          rec::SystemMissing(kSystemMissing), rec::XScaleSetting(0),
                                          rec::SeriesDescriptor(1, 1), rec::ColumnLabel(1, "Value")};
        for (int32_t c = 0; c < n; ++c) {
            r.push_back(rec::RowLabel(c + 1, c < static_cast<int32_t>(names.size()) ? names[c] : "c" + std::to_string(c)));
            if (!std::isnan(values[c])) r.push_back(rec::Cell(c + 1, 1, values[c]));
        }
        r.push_back(rec::EndOfDataSet());
        const std::string path = files_.File("pie.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, r}).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }

    void Pass(int32_t code) {
        H().passCode = code;
        PieBuild(C());
    }
    // Pass 5 as the chart class runs it: type 12 and colour word 16.
    void Compute() {
        H().chartType = render::ChartType::Pie;
        C().options->optionsTag = kPieColourMode;
        Pass(render::kPassCompute);
    }
    // Sets block options as the plot object does between passes 5 and 7: the change, then its
    // state word to 3.
    void SetOption(const std::function<void(PieTypeBlockRec&)>& change, int32_t PieTypeBlockRec::*state) {
        change(B());
        B().*state = render::kStateRecompute;
    }
    void SetOption(const std::function<void(PieTypeBlockRec&)>& change) { change(B()); }
    void Redraw() {
        Pass(render::kPassPrepare);
        if (H().errorCode == 0) Pass(render::kPassDraw);
    }
    void Draw() {
        Compute();
        Redraw();
    }

    // The dump of a key's segment without keys; "" for key 0.
    static std::string DumpOf(int32_t key) {
        if (key == 0) return "";
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(gfx::FullPathOf(key), options);
    }
    // The geometry lines of a dump that start with the kind ("polyline", "polygon", "marker", "line").
    static std::vector<std::string> Geometry(const std::string& dump, const std::string& kind) {
        return support::GeometryLines(dump, kind);
    }
    // The points of one geometry line as {x, y, z} triples.
    static std::vector<std::vector<double>> Points(const std::string& line) { return support::PointsOf(line); }
    // The polygon of the wedge of a slice index, as points; empty when it has none.
    std::vector<std::vector<double>> Wedge(int32_t slice) {
        const std::vector<std::string> p = Geometry(DumpOf(B().slice_keys[slice]), "polygon");
        return p.empty() ? std::vector<std::vector<double>>{} : Points(p[0]);
    }
    // The texts of a dump with their anchors and the alignment in effect where they stand.
    struct DrawnText {
        std::string text;
        double x, y;
        std::string alignment;
    };
    static std::vector<DrawnText> Texts(const std::string& dump) {
        std::vector<DrawnText> out;
        std::string alignment;
        size_t at = 0;
        while (at < dump.size()) {
            size_t end = dump.find('\n', at);
            if (end == std::string::npos) end = dump.size();
            const std::string line = dump.substr(at, end - at);
            const size_t first = line.find_first_not_of(' ');
            at = end + 1;
            if (first == std::string::npos) continue;
            if (line.compare(first, 17, "text alignment: \"") == 0) {
                alignment = line.substr(first + 17, line.size() - first - 18);
            } else if (line.compare(first, 6, "text \"") == 0) {
                const size_t close = line.find("\" (", first + 6);
                DrawnText t{line.substr(first + 6, close - first - 6), 0, 0, alignment};
                std::sscanf(line.c_str() + close + 3, "%lf %lf", &t.x, &t.y);
                out.push_back(t);
            }
        }
        return out;
    }
    int32_t Count(int32_t code) {
        int32_t n = 0;
        for (int32_t c : ReportedCodes()) n += c == code;
        return n;
    }
    std::string Name(int32_t slot) { return std::string(B().slice_names + 20 * slot, 20); }
    std::string ValueText(int32_t entry) { return std::string(B().value_texts + 20 * entry, 20); }
    std::vector<int32_t> Visible() {
        const render::PieDrawListRec& d = B().draw_list;
        return d.visible_slices ? std::vector<int32_t>(d.visible_slices, d.visible_slices + d.visible_count)
                                : std::vector<int32_t>{};
    }
    std::vector<float> Shares() {
        return B().slice_shares ? std::vector<float>(B().slice_shares, B().slice_shares + B().share_count)
                                : std::vector<float>{};
    }

    render::ChartContextRec& C() { return *context_; }
    render::ChartHeaderRec& H() { return *context_->header; }
    PieTypeBlockRec& B() { return context_->typeBlock->pie; }
    render::PlotLayoutRec& L() { return *context_->layout; }

    void ReleaseChart() {
        if (!context_) return;
        H().passCode = render::kPassRelease;
        PieBuild(C());
        PieFreeArrays(B(), 0, nullptr, 0, nullptr);
        render::ChartContextFree(context_);
        context_ = nullptr;
    }

    render::ChartContextRec* context_ = nullptr;
    std::string chartPath_ = "/chart";

private:
    support::ScratchFolder work_;
    support::ScratchFolder files_;
    support::ScratchFolder settings_;
};

}  // namespace charts::pie::testing
