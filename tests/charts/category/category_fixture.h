// A category chart over a data set loaded from a host data file that the fixture writer makes:
// a chart context, its population table and every text the passes give it, released afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/category/legend_entries_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/style_preservation_internal.h"
#include "model/current_matrix.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"
#include "util/memory.h"

namespace charts::category::testing {

// NaN marks a value that is not there. It never compares equal to itself, so code that looks for
// it must use std::isnan, as Load does.
inline const double kMissing = std::nan("");

// One series of a table data set: its name, display code (21 line, 22 area, 23 bar), axis code
// and one value per category (kMissing where there is none).
struct SeriesSpec {
    // The axis code comes last and has a default, so a table row can be written with name, code
    // and values only. Code 17 in place of 16 gives the series scale number 2 in the setup tests.
    std::string name;
    int16_t code = 23;
    std::vector<double> values;
    int16_t axis = 16;
};

// The variable title is written to the data file as the column title and shows up as the legend
// title. The case title is not written: Load only keeps it in matrixTitle_.
struct TableSpec {
    std::vector<SeriesSpec> series;
    std::vector<std::string> categories;
    std::string variableTitle = "Series";
    std::string caseTitle = "Categories";
};

// Declared in the data file as the system-missing number, so a table should not use -99 as an
// ordinary value. Missing cells are not written with it; they are left out.
constexpr double kSystemMissing = -99;

// SetUp prepares the folders and a context, Load makes a matrix current, a test then runs passes
// on the context, and TearDown undoes all of it. Load may be called again on the same context to
// see what survives a change of data.
class CategoryChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        model::HdfResetStatus();
        context_ = render::ChartContextAlloc(0);
        ASSERT_NE(context_, nullptr);
    }
    void TearDown() override {
        // The chart's records go first, then styles still saved from a pass, then the matrix.
        // These saved styles and the matrix are not members of the fixture, so leftovers could
        // reach the next test. The folder settings are reset while the scratch folders still
        // exist, since those are destroyed only after TearDown.
        ReleaseChart();
        PopStylesDiscard();
        model::DmReleaseCurrent();
        model::HdfCleanUp();
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }

    // Writes the table as a host data set, loads it and makes its matrix current.
    void Load(const TableSpec& t) {
        namespace rec = support::rec;
        const int32_t nSeries = static_cast<int32_t>(t.series.size());
        const int32_t nCategories = static_cast<int32_t>(t.categories.size());
        std::vector<support::Record> r = {rec::SeriesCount(nSeries), rec::RowCount(nCategories),
                                          rec::SystemMissing(kSystemMissing), rec::XScaleSetting(0),
                                          rec::RowTitle("rows"), rec::ColumnTitle(t.variableTitle)};
        // Series and category numbers in the records start at 1, hence the s + 1 and c + 1. The
        // calls made after loading count from 0.
        for (int32_t s = 0; s < nSeries; ++s) {
            const SeriesSpec& described = t.series[s];
            // The record only separates lines from the rest: areas and bars get the same number
            // here. The exact display code is set after the load.
            r.push_back(rec::SeriesDescriptor(s + 1, described.code == 21 ? 3 : 1));
            r.push_back(rec::ColumnLabel(s + 1, described.name));
            // A NaN, or a series shorter than the category list, produces no cell record. With two
            // categories and the values {1, NaN}, one cell is written.
            for (int32_t c = 0; c < nCategories && c < static_cast<int32_t>(described.values.size()); ++c)
                if (!std::isnan(described.values[c])) r.push_back(rec::Cell(c + 1, s + 1, described.values[c]));
        }
        for (int32_t c = 0; c < nCategories; ++c) r.push_back(rec::RowLabel(c + 1, t.categories[c]));
        r.push_back(rec::EndOfDataSet());
        std::string path = files_.File("chart.hdf");
        // A failed ASSERT here leaves Load but not the test that called it, so the test body would
        // go on without the new matrix.
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, r}).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
        // This must follow the load, because it changes the variables of the matrix that has just
        // become current.
        for (int32_t s = 0; s < nSeries; ++s) {
            model::DmSetVariableDisplayType(s, t.series[s].code);
            model::DmSetVariableAxisFlag(s, t.series[s].axis);
        }
        matrixTitle_ = t.caseTitle;
    }

    // A table of equal-length series with the given codes and values.
    static TableSpec Table(std::vector<SeriesSpec> series) {
        TableSpec t;
        // The first series alone sets the number of categories, named c0, c1 and so on. An empty
        // list gives no categories. The length is read before the vector is moved from.
        size_t n = series.empty() ? 0 : series[0].values.size();
        for (size_t c = 0; c < n; ++c) t.categories.push_back("c" + std::to_string(c));
        t.series = std::move(series);
        return t;
    }

    // These accessors follow context_ without a null check. After ReleaseChart a test must
    // allocate a new context before it uses any of them.
    render::ChartContextRec& C() { return *context_; }
    render::ChartHeaderRec& H() { return *context_->header; }
    render::CategoryTypeBlockRec& B() { return context_->typeBlock->category; }
    render::ScaleAxisRec& Scale() { return *context_->scaleAxis; }
    render::LegendRec& Legend() { return *context_->legend; }
    render::PopulationRec& Pop(int32_t i) { return B().popTable[i]; }

    // The dtype of every population in display order.
    std::vector<int32_t> DtypesInOrder() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < PopInUse(B()); ++i) {
            int32_t p = PopOrderAt(B(), i);
            // An order slot with no population is reported as -1, since a negative index must not
            // be used on the table.
            out.push_back(p < 0 ? -1 : Pop(p).dtype);
        }
        return out;
    }
    std::string EntryLine(int32_t i, int line) {
        const render::LegendEntryRec* e = Legend().entries[i];
        const char* text = line == 1 ? e->line1 : e->line2;
        // A null line becomes a visible word, so a test can tell a line that was never set from
        // one that holds text.
        return text ? text : "(none)";
    }

    // Releases what the passes gave the chart's records, the population table, then the context.
    void ReleaseChart() {
        // Lets the function be called twice, and lets TearDown run after a SetUp that failed
        // before it had a context.
        if (!context_) return;
        // The texts are freed separately, before the context that holds the pointers to them.
        // Setting the pointers to null afterwards keeps a later release from freeing them a second
        // time.
        auto freeScale = [](render::ScaleAxisFields& a) {
            util::MemFree(a.labtext);
            util::MemFree(a.ttltext);
            a.labtext = a.ttltext = nullptr;
        };
        freeScale(*context_->scaleAxis);
        freeScale(*context_->horizAxis);
        for (int i = 0; i < 3; ++i) freeScale(context_->axes3d[i]);
        render::CategoryAxisRec& axis = *context_->categoryAxis;
        util::MemFree(axis.labtext);
        util::MemFree(axis.ttltext);
        // Each full label is an allocation of its own, so the strings go before the array that
        // holds them. The pointer is tested in the loop condition because the array may not have
        // been made.
        for (int32_t i = 0; axis.labfull && i < axis.labfullcount; ++i) util::MemFree(axis.labfull[i]);
        util::MemFree(axis.labfull);
        axis.labtext = axis.ttltext = nullptr;
        axis.labfull = nullptr;
        render::LegendRec& legend = *context_->legend;
        // The entry count is passed along because the entries are an array of pointers, which does
        // not carry its own length.
        LegendEntriesFree(&legend.entries, legend.entryCount);
        util::MemFree(legend.titleText);
        legend.titleText = nullptr;
        // The population table hangs on the type block, which is reached through the context, so
        // it has to go before the context is freed.
        PopTableFree(&context_->typeBlock->category);
        render::ChartContextFree(context_);
        context_ = nullptr;
    }

    render::ChartContextRec* context_ = nullptr;
    std::string matrixTitle_;

private:
    support::ScratchFolder work_;
    support::ScratchFolder files_;
    support::ScratchFolder settings_;
};

}  // namespace charts::category::testing
