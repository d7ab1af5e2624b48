// The histogram, scatterplot and matrix classes over a host data set: one chart window whose
// driver segment holds the chart segment, the window's messages recorded, and a scripted dialog
// runner.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/window_hooks.h"
#include "scene/chart.h"
#include "scene/dialog_runner.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace charts::scatter::testing {

namespace rec = support::rec;

// The one window the hooks know; for another id the driver path is empty.
inline constexpr int32_t kClassWindow = 14;
inline constexpr const char* kClassDriver = "/driver/image/scatterclass";

// Message ids in the order they arrived, kept apart by the hook that delivered them.
struct ClassMessages {
    std::vector<int32_t> shown, pending;
};
// The record is a function's static because the hooks below capture nothing and still have to
// reach it. It outlives each test, which is why SetUp empties it.
inline ClassMessages& Shown() {
    static ClassMessages m;
    return m;
}

// SetUp builds the surroundings a chart needs, a Load method supplies the data, and Keep takes the
// chart made from it. A test therefore loads before it makes a chart.
class ClassTest : public ::testing::Test {
public:
    void SetUp() override {
        gfx::ResetSystem();
        hostsvc::SetWorkDir(work_.Path());
        // Settings come from a scratch folder, so the results do not depend on the settings of
        // whoever runs the tests.
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        model::HdfResetStatus();
        Shown() = {};
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) {
            return w == kClassWindow ? std::string(kClassDriver) : std::string();
        };
        hooks.showMessage = [](render::WindowId, int32_t id) { Shown().shown.push_back(id); };
        hooks.setPendingMessage = [](render::WindowId, int32_t id) { Shown().pending.push_back(id); };
        hooks.getScale = [](render::WindowId) { return 1.0f; };
        hooks.getChartAspectRatio = [] { return 1.6666666f; };
        render::SetWindowHooks(hooks);
        scene::SetDialogRunner(&dialogs_);
        // Opening and closing the segment leaves an empty driver segment behind, the one in which
        // the chart segment will stand and from which ChartDump reads.
        gfx::OpenSegment(kClassDriver);
        gfx::CloseSegment();
    }
    void TearDown() override {
        // The charts go first, while the dialog runner, the hooks, the data matrix and the
        // graphics system they were built on still exist.
        charts_.clear();
        scene::SetDialogRunner(nullptr);
        render::SetWindowHooks({});
        model::DmReleaseCurrent();
        model::HdfCleanUp();
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
        gfx::ResetSystem();
    }

    // Loads one data set (its records, closed here).
    void LoadDataSet(std::vector<support::Record> records) {
        // The end record is added here, so callers pass their records without one. The list is a
        // copy and the caller's own stays as it was.
        records.push_back(rec::EndOfDataSet());
        LoadWhole({1, records});
    }
    // Loads data set n of the sample file.
    void LoadSample(int n) {
        // n counts from 1: sample 17 is element 16. An n of 0 would index far outside the list.
        support::DataSet d = support::SampleDataSets()[static_cast<size_t>(n - 1)];
        // The file written from it holds this one data set, so its id becomes 1 whatever its place
        // among the samples.
        d.id = 1;
        LoadWhole(d);
    }
    // A matrix of the columns (values by case; -99 missing), the first an X and the second a Y
    // variable.
    void LoadColumns(const std::vector<std::vector<double>>& columns, const std::vector<std::string>& names) {
        model::DmReleaseCurrent();
        // The row count is taken from the first column, so the other columns must be at least as
        // long. At least two columns are needed, as the second becomes the Y variable. Two columns
        // of four values give a 4 x 2 matrix.
        const int32_t rows = static_cast<int32_t>(columns[0].size()), cols = static_cast<int32_t>(columns.size());
        model::DataMatrix* m = model::DataMatrix::Create(rows, cols);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(m, nullptr);
        m->systemMissing = -99;
        for (int32_t c = 0; c < cols; ++c) {
            for (int32_t r = 0; r < rows; ++r) {
                // SetValue takes an address, and the columns are const, hence the local copy.
                double v = columns[c][r];
                ASSERT_EQ(model::DataMatrix::SetValue(m, &v, model::kDataTypeNumeric, r, c), model::kStatusDone);
            }
            model::DataMatrix::SetColumnLabel(m, names[c].c_str(), c);
        }
        model::DataMatrix::AddXVariable(m, 0);
        model::DataMatrix::AddYVariable(m, 1);
        // From here on it is the current matrix, which the next load or TearDown releases.
        model::DmSetCurrentMatrix(m);
    }
    void LoadWhole(const support::DataSet& d) {
        // Every load gets a file name of its own, set1.hdf, set2.hdf and so on, so a second load
        // in one test does not write over the first file.
        const std::string path = files_.File("set" + std::to_string(++loads_) + ".hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet(d).Write(path));
        // The old matrix is released before the template and the new data are set up.
        model::DmReleaseCurrent();
        ASSERT_EQ(model::DtCreate(), model::kStatusDone);
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }

    // Keeps a chart until the test ends (the last kept is deleted first).
    template <class T>
    T* Keep(T* chart) {
        EXPECT_NE(chart, nullptr);
        // A null chart has already failed the expectation above and is not stored, but it is still
        // handed back to the caller.
        if (chart) charts_.emplace(charts_.begin(), chart);
        return chart;
    }
    // Forgets a kept chart without deleting it (another owner took it).
    void Release(scene::Chart* chart) {
        // release() leaves an empty pointer in the list, which the clearing in TearDown passes
        // over without calling the deleter.
        for (auto& c : charts_)
            if (c.get() == chart) c.release();
    }
    static std::string ChartDump() {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(std::string(kClassDriver) + "/chart", options);
    }
    static int32_t Count(const std::vector<int32_t>& v, int32_t id) {
        int32_t n = 0;
        for (int32_t x : v) n += x == id ? 1 : 0;
        return n;
    }

    // The runner is registered by address, so TearDown has to unregister it before this member
    // goes.
    scene::ScriptedDialogRunner dialogs_;

private:
    struct ChartDeleter {
        // Histogram, scatter and matrix charts are all deleted through the base class, which
        // relies on its destructor being virtual.
        void operator()(scene::Chart* c) const { delete c; }
    };
    std::vector<std::unique_ptr<scene::Chart, ChartDeleter>> charts_;
    support::ScratchFolder work_, settings_, files_;
    int loads_ = 0;
};

}  // namespace charts::scatter::testing
