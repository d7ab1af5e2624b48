// A category chart drawn from a grouped host data set: groups of layers (paired lines, range bars,
// I-beams) written by the fixture writer and loaded as the current matrix.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "draw_fixture.h"

namespace charts::category::testing {

// One group of layers: its name and the values of each member (layer) per category, kMissing
// where there is none.
struct GroupSpec {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<std::vector<double>> members;
};

class GroupChartTest : public CategoryDrawTest {
protected:
    // Writes the groups as a grouped data set of the host chart kind (12 paired lines, 11 range
    // bars, 15 and 8 I-beams) over the categories and loads it.
    void LoadGroups(int32_t hostKind, const std::vector<GroupSpec>& groups, const std::vector<std::string>& categories) {
        namespace rec = support::rec;
        const int32_t nGroups = static_cast<int32_t>(groups.size());
        const int32_t per = nGroups == 0 ? 0 : static_cast<int32_t>(groups[0].members.size());
        const int32_t nCategories = static_cast<int32_t>(categories.size());
        std::vector<support::Record> r = {rec::ChartKind(hostKind), rec::SeriesCount(nGroups), rec::GroupedLayout(1),
                                          rec::ValuesPerSeries(per), rec::RowCount(nCategories),
                                          rec::SystemMissing(kSystemMissing), rec::XScaleSetting(0),
                                          rec::RowTitle("rows"), rec::ColumnTitle("Groups")};
        for (int32_t g = 0; g < nGroups; ++g) {
            r.push_back(rec::ColumnLabel(g + 1, groups[g].name));
            for (int32_t m = 0; m < per && m < static_cast<int32_t>(groups[g].memberNames.size()); ++m)
                r.push_back(rec::MemberLabel(g + 1, m + 1, groups[g].memberNames[m]));
        }
        for (int32_t c = 0; c < nCategories; ++c) {
            r.push_back(rec::RowLabel(c + 1, categories[c]));
            for (int32_t g = 0; g < nGroups; ++g) {
                std::vector<double> v;
                for (const std::vector<double>& member : groups[g].members) {
                    const double x = c < static_cast<int32_t>(member.size()) ? member[c] : kMissing;
                    v.push_back(std::isnan(x) ? kSystemMissing : x);
                }
                r.push_back(rec::Values(c + 1, g + 1, v));
            }
        }
        r.push_back(rec::EndOfDataSet());
        const std::string path = files_.File("groups.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, r}).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }
    // A group of two layers named "<name> low" and "<name> high".
    static GroupSpec TwoLayers(const std::string& name, std::vector<double> low, std::vector<double> high) {
        return {name, {name + " low", name + " high"}, {std::move(low), std::move(high)}};
    }
    static std::vector<std::string> Categories(int32_t n) {
        std::vector<std::string> out;
        for (int32_t c = 0; c < n; ++c) out.push_back("c" + std::to_string(c));
        return out;
    }

    support::ScratchFolder files_;  // the data sets the test writes
};

}  // namespace charts::category::testing
