// The demo's sample host data file.
#include "sample/sample_host_data.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace app {

namespace {

using hdf::DataSet;
using hdf::Record;
namespace rec = hdf::rec;

// A table of one value a cell: rows (categories) by series, each series a variable of its own.
// Its header records, then `texts` (titles, footnotes, axis titles), the series' labels and the
// rows with their cells.
DataSet Table(int32_t id, int32_t hostKind, const std::vector<Record>& texts, const std::vector<std::string>& rows,
              const std::vector<std::string>& series, const std::vector<std::vector<double>>& cells) {
    // The id counts from 1 and also picks the title at index id - 1, so it must lie within the
    // title list. `cells` needs an inner vector for each row, with a value for each series.
    const int32_t nSeries = static_cast<int32_t>(series.size());
    // Both counts come from the vectors, so they agree with the labels and rows written below. The
    // value -99 is declared as the missing marker, which lets a caller put it in a cell that has
    // no figure.
    DataSet d{id, {rec::DataSetTitle(SampleDataSetTitles()[size_t(id - 1)]), rec::ChartKind(hostKind),
                   rec::SeriesCount(nSeries), rec::RowCount(static_cast<int32_t>(rows.size())),
                   rec::SystemMissing(-99), rec::XScaleSetting(0)}};
    d.records.insert(d.records.end(), texts.begin(), texts.end());
    for (int32_t s = 0; s < nSeries; ++s) {
        // Series numbers in the file count from 1 while the vector counts from 0, hence s + 1
        // beside series[s].
        d.records.push_back(rec::ColumnLabel(s + 1, series[size_t(s)]));
        d.records.push_back(rec::SeriesDescriptor(s + 1, 1));
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        d.records.push_back(rec::RowLabel(static_cast<int32_t>(r + 1), rows[r]));
        // Cells follow their row's label, series by series. In the quarterly sales, cells[1][2] is
        // 11.8 and becomes Cell(2, 3, 11.8): second quarter, third region.
        for (int32_t s = 0; s < nSeries; ++s)
            d.records.push_back(rec::Cell(static_cast<int32_t>(r + 1), s + 1, cells[r][size_t(s)]));
    }
    // The closing record goes last, so the caller must hand over all titles in `texts`; the
    // returned set is complete.
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// The sales of three regions over four quarters, under the subtitle.
DataSet QuarterlySales(int32_t id, int32_t hostKind, std::string_view subtitle) {
    // Data sets 1 and 10 share these figures and differ in id, host kind and subtitle, so a change
    // to a number here shows in both.
    return Table(id, hostKind,
                 {rec::Title1("Quarterly sales"), rec::Title2(subtitle), rec::Foot1("Sample data"),
                  rec::RowTitle("Quarter"), rec::ColumnTitle("Region"), rec::YAxisTitle("Sales (millions)")},
                 {"Q1", "Q2", "Q3", "Q4"}, {"North", "South", "West"},
                 {{12.5, 8.0, 10.2}, {14.1, 9.3, 11.8}, {13.0, 11.7, 12.4}, {16.4, 12.9, 15.0}});
}

DataSet SalesByRegion() { return QuarterlySales(1, 2, "by region"); }

DataSet MonthlyTemperatures() {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The counts 2 and 12 are written by hand and must stay in step with the two column labels and
    // the twelve passes of the loop. The descriptors carry representation 3, where Table writes 1.
    DataSet d{2, {rec::DataSetTitle(SampleDataSetTitles()[1]), rec::ChartKind(3), rec::SeriesCount(2),
                  rec::RowCount(12), rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1("Mean temperature"),
                  rec::YAxisTitle("Degrees C"), rec::ColumnLabel(1, "Inland"), rec::ColumnLabel(2, "Coast"),
                  rec::SeriesDescriptor(1, 3), rec::SeriesDescriptor(2, 3)}};
    for (int32_t m = 0; m < 12; ++m) {
        // The twelve months span one full cosine period, 30 degrees a month.
        double season = std::cos((m - 6.5) * 3.14159265358979 / 6.0);
        d.records.push_back(rec::RowLabel(m + 1, months[m]));
        // Scaling by 10 before rounding and back afterwards keeps one decimal place. The inland
        // series swings by up to 10 degrees around 9, the coast by up to 6 around 11.
        d.records.push_back(rec::Cell(m + 1, 1, std::round((9.0 - 10.0 * season) * 10) / 10));
        d.records.push_back(rec::Cell(m + 1, 2, std::round((11.0 - 6.0 * season) * 10) / 10));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet HeightAndWeight() {
    // Each triple is group, height and weight. The group is stored as a double only to share the
    // array, and is cast back to the number that its column label uses: {1, 162, 55} becomes
    // Point(1, 162, 55).
    const double people[][3] = {{1, 162, 55}, {1, 168, 61}, {1, 171, 64}, {1, 158, 52}, {1, 165, 60},
                                {2, 175, 72}, {2, 181, 80}, {2, 178, 77}, {2, 186, 88}, {2, 172, 70}};
    // The cases are written as points rather than as rows of cells, so this set has no row count,
    // row labels or series descriptors.
    DataSet d{3, {rec::DataSetTitle(SampleDataSetTitles()[2]), rec::ChartKind(4), rec::XScaleSetting(1), rec::SystemMissing(-99),
                  rec::SeriesCount(2), rec::ItemType(1), rec::Title1("Height and weight"),
                  rec::RowTitle("Height (cm)"), rec::YAxisTitle("Weight (kg)"), rec::ColumnTitle("Group"),
                  rec::ColumnLabel(1, "Women"), rec::ColumnLabel(2, "Men")}};
    for (const auto& p : people) d.records.push_back(rec::Point(static_cast<int32_t>(p[0]), p[1], p[2]));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet ExamScores() {
    const double scores[] = {42, 55, 61, 48, 73, 66, 59, 81, 52, 64, 70, 57, 68, 45, 77, 62, 58, 90, 50, 63};
    DataSet d{4, {rec::DataSetTitle(SampleDataSetTitles()[3]), rec::ChartKind(5), rec::XScaleSetting(1), rec::SystemMissing(-99),
                  rec::Title1("Exam scores"), rec::RowTitle("Score"), rec::ItemType(8)}};
    // There is one variable, so the score goes in the x field, y is a constant 0 and all cases
    // share category 1.
    for (double s : scores) d.records.push_back(rec::Point(1, s, 0));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}


// A grouped data set: `groups` series of `members` values per category (record 570), the groups
// named by records 160 (and 161) and every member by record 560.
DataSet Grouped(int32_t id, const std::string& title, int32_t hostKind, const std::vector<std::string>& groups,
                const std::vector<std::string>& members, const std::vector<std::string>& categories,
                const std::vector<std::vector<std::vector<double>>>& values) {
    // `values` is indexed by group, then category, then member. Each innermost vector must follow
    // the order of `members`, because the labels and the values are matched by position alone.
    const int32_t nGroups = static_cast<int32_t>(groups.size());
    const int32_t nMembers = static_cast<int32_t>(members.size());
    DataSet d{id, {rec::DataSetTitle(title), rec::ChartKind(hostKind), rec::SeriesCount(nGroups),
                   rec::GroupedLayout(1), rec::ValuesPerSeries(nMembers),
                   rec::RowCount(static_cast<int32_t>(categories.size())), rec::SystemMissing(-99),
                   rec::XScaleSetting(0)}};
    // Kinds 8 and 12 take two legend texts a group: the first pair of members, then the rest.
    const bool paired = hostKind == 8 || hostKind == 12;
    for (int32_t g = 0; g < nGroups; ++g) {
        // With three members the first two are joined: the share price gets "Share low-high" here
        // and "Share close" as its second text. With two, as in the trade set, the texts are
        // "Trade exports" and "Trade imports". `members` must not be empty.
        const std::string first = nMembers > 2 ? members[0] + "-" + members[1] : members[0];
        d.records.push_back(rec::ColumnLabel(g + 1, paired ? groups[g] + " " + first : groups[g]));
        if (paired) d.records.push_back(rec::ColumnLabelSecond(g + 1, groups[g] + " " + members.back()));
        for (int32_t m = 0; m < nMembers; ++m)
            d.records.push_back(rec::MemberLabel(g + 1, m + 1, groups[g] + " " + members[m]));
    }
    for (size_t c = 0; c < categories.size(); ++c) {
        d.records.push_back(rec::RowLabel(static_cast<int32_t>(c + 1), categories[c]));
        // All members of a group go into one record, in contrast to the single-value cells of
        // Table. In the temperature ranges, Monday on the coast is Values(1, 2, {12, 16}).
        for (int32_t g = 0; g < nGroups; ++g) d.records.push_back(rec::Values(static_cast<int32_t>(c + 1), g + 1, values[g][c]));
    }
    // The set is returned open, without its closing record, so that callers can add weights,
    // outliers and titles. Each caller must append EndOfDataSet itself, as the last record.
    return d;
}

DataSet EnergyBySource() {
    // Each inner list is one year in the order of the series names: 2016 has 42 for coal, 30 for
    // gas and 12 for renewables.
    return Table(5, 13,
                 {rec::Title1("Energy use"), rec::Title2("by source"), rec::RowTitle("Year"), rec::ColumnTitle("Source"),
                  rec::YAxisTitle("Terawatt hours")},
                 {"2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023"}, {"Coal", "Gas", "Renewables"},
                 {{42, 30, 12}, {40, 31, 14}, {37, 33, 17}, {33, 34, 20},
                  {28, 33, 24}, {27, 34, 28}, {24, 33, 32}, {20, 32, 37}});
}

DataSet ExportsAndImports() {
    const std::vector<std::string> years = {"2014", "2015", "2016", "2017", "2018", "2019", "2020", "2021", "2022", "2023"};
    const std::vector<double> exports = {52, 55, 57, 56, 60, 63, 58, 61, 66, 70};
    const std::vector<double> imports = {58, 57, 55, 53, 54, 59, 63, 65, 63, 62};
    std::vector<std::vector<double>> rows;
    // Turns the two parallel lists into one pair a year, the first being {52, 58}. Both lists need
    // an entry for every year.
    for (size_t i = 0; i < years.size(); ++i) rows.push_back({exports[i], imports[i]});
    // The braces around `rows` add the outer group level, here with the single group "Trade". Kind
    // 12 makes Grouped write two legend texts for it.
    DataSet d = Grouped(6, SampleDataSetTitles()[5], 12, {"Trade"}, {"exports", "imports"}, years, {rows});
    // Grouped has already written the header and values, so the titles follow them; EndOfDataSet
    // has to stay at the end of this list.
    for (const Record& r : {rec::Title1("Exports and imports"), rec::RowTitle("Year"), rec::ColumnTitle("Flow"),
                            rec::YAxisTitle("Billions"), rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

DataSet DailyTemperatureRange() {
    const std::vector<std::string> days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const std::vector<std::vector<std::vector<double>>> values = {
        {{8, 17}, {9, 19}, {11, 21}, {10, 18}, {7, 15}, {6, 16}, {9, 20}},
        {{12, 16}, {13, 18}, {14, 19}, {13, 17}, {11, 15}, {11, 16}, {12, 18}}};
    // Kind 11 is not one of the paired kinds, so each station has one legend text, its plain name.
    DataSet d = Grouped(7, SampleDataSetTitles()[6], 11, {"Inland", "Coast"}, {"low", "high"}, days, values);
    for (const Record& r : {rec::Title1("Daily temperature range"), rec::RowTitle("Day"), rec::ColumnTitle("Station"),
                            rec::YAxisTitle("Degrees C"), rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

DataSet ScoresBySubject() {
    const std::vector<std::string> subjects = {"Maths", "Physics", "History", "Art", "Music"};
    const std::vector<std::vector<std::vector<double>>> values = {
        {{38, 92, 68}, {41, 88, 64}, {45, 95, 71}, {52, 90, 73}, {35, 85, 60}},
        {{44, 97, 72}, {36, 90, 61}, {50, 93, 75}, {47, 86, 66}, {40, 94, 69}}};
    // The member names match the order inside the triples: lowest, highest, mean, as in {38, 92,
    // 68}. Although there are three members, kind 15 gets no second legend text.
    DataSet d = Grouped(8, SampleDataSetTitles()[7], 15, {"Class A", "Class B"}, {"lowest", "highest", "mean"},
                        subjects, values);
    // Indexed by class and then subject, while the records go out subject by subject: the first
    // two are CellWeight(1, 1, 24) and CellWeight(1, 2, 21).
    const double counts[2][5] = {{24, 22, 25, 18, 20}, {21, 23, 19, 22, 17}};
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t g = 0; g < 2; ++g) d.records.push_back(rec::CellWeight(c + 1, g + 1, counts[g][c]));
    for (const Record& r : {rec::Title1("Scores by subject"), rec::Title2("lowest, highest and mean"),
                            rec::RowTitle("Subject"), rec::ColumnTitle("Class"), rec::YAxisTitle("Score"),
                            rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

DataSet SharePrice() {
    const std::vector<std::string> days = {"1 Mar", "2 Mar", "3 Mar", "6 Mar", "7 Mar", "8 Mar", "9 Mar", "10 Mar"};
    const std::vector<std::vector<double>> rows = {{101.2, 104.8, 103.5}, {102.9, 106.1, 105.7}, {104.0, 108.3, 104.6},
                                                   {99.8, 105.2, 100.9},  {98.5, 102.4, 101.8}, {100.6, 103.9, 103.2},
                                                   {102.7, 107.5, 106.9}, {105.1, 109.8, 108.4}};
    // Each triple is low, high and close. Kind 8 is paired and there are three members, so low and
    // high share the first legend text and close has the second.
    DataSet d = Grouped(9, SampleDataSetTitles()[8], 8, {"Share"}, {"low", "high", "close"}, days, {rows});
    for (const Record& r : {rec::Title1("Share price"), rec::Title2("daily low, high and close"), rec::RowTitle("Day"),
                            rec::ColumnTitle("Price"), rec::YAxisTitle("Price"), rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

// Id 10 selects the title at index 9, which sets this entry apart from set 1 although both have
// the same first chart title.
DataSet StackedSales() { return QuarterlySales(10, 10, "stacked by region"); }

DataSet MonthlyRainfall() {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The array runs by station and then month, the reverse of the order Cell takes, so rain[1][0]
    // = 112 becomes Cell(1, 2, 112).
    const double rain[2][12] = {{78, 61, 64, 52, 58, 55, 49, 63, 70, 88, 92, 85},
                                {112, 84, 79, 60, 55, 48, 41, 52, 75, 118, 131, 120}};
    // As with the temperatures, the counts are fixed by hand and must match the two labels, the
    // two descriptors and the loop bounds below.
    DataSet d{11, {rec::DataSetTitle(SampleDataSetTitles()[10]), rec::ChartKind(3), rec::SeriesCount(2),
                   rec::RowCount(12), rec::SystemMissing(-99), rec::XScaleSetting(0), rec::ItemType(5),
                   rec::Title1("Monthly rainfall"), rec::RowTitle("Month"), rec::ColumnTitle("Station"),
                   rec::YAxisTitle("Millimetres"), rec::ColumnLabel(1, "Inland"), rec::ColumnLabel(2, "Coast"),
                   rec::SeriesDescriptor(1, 3), rec::SeriesDescriptor(2, 3)}};
    for (int32_t m = 0; m < 12; ++m) {
        d.records.push_back(rec::RowLabel(m + 1, months[m]));
        for (int32_t s = 0; s < 2; ++s) d.records.push_back(rec::Cell(m + 1, s + 1, rain[s][m]));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// Boxes of two classes over four subjects: the whisker ends, the box edges and the median, with
// the outliers and extremes beyond the whiskers.
DataSet ScoresByClass() {
    const std::vector<std::string> subjects = {"Maths", "Physics", "History", "Art"};
    // The five numbers follow the member names below and are not in rising order: {31, 88, 52, 71,
    // 62} has whisker ends 31 and 88, box edges 52 and 71, and median 62.
    const std::vector<std::vector<std::vector<double>>> values = {
        {{31, 88, 52, 71, 62}, {35, 84, 50, 68, 59}, {42, 93, 58, 79, 70}, {28, 80, 47, 66, 55}},
        {{38, 95, 60, 80, 71}, {30, 86, 49, 70, 61}, {36, 90, 55, 76, 64}, {33, 91, 53, 77, 68}}};
    DataSet d = Grouped(12, SampleDataSetTitles()[11], 6, {"Class A", "Class B"},
                        {"lowest", "highest", "lower quartile", "upper quartile", "median"}, subjects, values);
    const double counts[2][4] = {{24, 22, 25, 18}, {21, 23, 19, 22}};  // the cases of each box
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t g = 0; g < 2; ++g) d.records.push_back(rec::CellWeight(c + 1, g + 1, counts[g][c]));
    // Each outlier has to lie beyond the whiskers of the box it names. The first, 97, belongs to
    // Maths in Class A, whose upper whisker ends at 88; the second, 12, lies below the 30 of
    // Physics in Class B.
    for (const Record& r : {rec::Outlier(1, 1, 1, 97, "Ann"), rec::Outlier(2, 2, 1, 12, "Ben"),
                            rec::Outlier(3, 1, 2, 14, "Cleo"), rec::Outlier(4, 2, 1, 99, "Dan"),
                            rec::Title1("Test scores by class"), rec::Foot1("Sample data"), rec::RowTitle("Subject"),
                            rec::ColumnTitle("Class"), rec::YAxisTitle("Score"), rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

// A small pseudo-random stream (the same numbers on every platform).
class SampleNoise {
public:
    // A linear congruential step; the unsigned arithmetic wraps modulo 2^32, which the language
    // defines, so the sequence is repeatable.
    double Next() {
        state_ = state_ * 1103515245u + 12345u;
        // Takes bits 8 to 23, as the lowest bits of such a generator repeat after short cycles.
        // Dividing by 65535 and shifting gives -0.5 to 0.5, both ends included.
        return ((state_ >> 8) & 0xffff) / 65535.0 - 0.5;
    }

private:
    // The fixed seed starts each generator at the same point. As each data set makes its own,
    // adding draws to one leaves the others' figures unchanged, but an extra draw inside a loop
    // alters the values after it.
    uint32_t state_ = 20240611u;
};

// Split mode with three subgroups and a regression line: fuel use by engine size and body type.
DataSet FuelUse() {
    DataSet d{13, {rec::DataSetTitle(SampleDataSetTitles()[12]), rec::ChartKind(4), rec::XScaleSetting(1),
                   rec::SystemMissing(-99), rec::SeriesCount(3), rec::ItemType(1), rec::ItemType(3),
                   rec::Title1("Fuel use by engine size"), rec::RowTitle("Engine size (litres)"),
                   rec::YAxisTitle("Fuel use (l/100 km)"), rec::ControlLabel("Body"), rec::ColumnLabel(1, "Saloon"),
                   rec::ColumnLabel(2, "Estate"), rec::ColumnLabel(3, "Van")}};
    SampleNoise noise;
    const double base[3] = {3.2, 3.9, 4.8};
    for (int32_t body = 0; body < 3; ++body)
        for (int32_t i = 0; i < 12; ++i) {
            // Before noise, sizes run from 1.0 for the first saloon to 1.0 + 2.2 + 0.6 = 3.8 for
            // the last van; noise moves them by up to 0.15, and one decimal is kept.
            const double size = std::round((1.0 + 0.2 * i + 0.3 * body + 0.3 * noise.Next()) * 10) / 10;
            // Built on the rounded size, so the written pair keeps the linear relation. A saloon
            // of 2.0 litres gets 3.2 + 4.2 = 7.4, give or take 0.6.
            const double use = std::round((base[body] + 2.1 * size + 1.2 * noise.Next()) * 10) / 10;
            d.records.push_back(rec::Point(body + 1, size, use));
        }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// Sunflowers: many cases on a coarse grid of values.
DataSet ShoeSizes() {
    DataSet d{14, {rec::DataSetTitle(SampleDataSetTitles()[13]), rec::ChartKind(4), rec::XScaleSetting(1),
                   rec::SystemMissing(-99), rec::SeriesCount(2), rec::ItemType(18),
                   rec::Title1("Shoe size and height"), rec::RowTitle("Height (cm)"),
                   rec::YAxisTitle("Shoe size (EU)")}};
    SampleNoise noise;
    for (int32_t i = 0; i < 400; ++i) {
        // Three draws add up to at most 1.5 either way, so heights stay within 132 to 212 and
        // gather near 172, as a sum of draws favours the middle.
        const double height = std::round(172 + 40 * (noise.Next() + noise.Next() + noise.Next()) / 1.5);
        // At 182 cm the centre is 42 + 1.8 = 43.8, with noise of up to 1.5 either way. Rounding
        // both values to whole numbers makes many of the 400 cases fall on the same point.
        const double shoe = std::round(42 + (height - 172) * 0.18 + 3 * noise.Next());
        d.records.push_back(rec::Point(1, height, shoe));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A pie of one series: the shares of a household's spending.
DataSet HouseholdBudget() {
    // With one series, each row holds a single cell. The shares add up to 100, which an edit
    // should preserve because the series is labelled in percent.
    return Table(15, 1,
                 {rec::Title1("Household budget"), rec::Title2("share of monthly spending"), rec::Foot1("Sample data"),
                  rec::RowTitle("Item"), rec::ColumnTitle("Percent")},
                 {"Housing", "Food", "Transport", "Health", "Leisure", "Savings", "Clothing", "Gifts"}, {"Percent"},
                 {{35}, {20}, {14}, {9}, {8}, {7}, {4}, {3}});
}

// A scatterplot matrix of four variables, the cases split by a control variable of three sites.
DataSet SiteMeasurements() {
    const char* variables[] = {"Age", "Height (cm)", "Weight (kg)", "Pressure"};
    const int32_t cases = 45;
    // The 4 values per series must equal the number of variable names, and the 3 series the number
    // of sites that the loop hands out.
    DataSet d{16, {rec::DataSetTitle(SampleDataSetTitles()[15]), rec::ChartKind(14), rec::XScaleSetting(1),
                   rec::SystemMissing(-99), rec::SeriesCount(3), rec::ItemType(1), rec::GroupedLayout(1),
                   rec::ValuesPerSeries(4), rec::RowCount(cases), rec::Title1("Measurements by site"),
                   rec::ControlLabel("Site"), rec::ColumnLabel(1, "North"), rec::ColumnLabel(2, "Centre"),
                   rec::ColumnLabel(3, "South")}};
    // The variable names are written under series 1 only; the three sites measure the same four
    // variables.
    for (int32_t k = 0; k < 4; ++k) d.records.push_back(rec::MemberLabel(1, k + 1, variables[k]));
    SampleNoise noise;
    for (int32_t i = 0; i < cases; ++i) {
        // Cases go to the sites in turn, 15 to each: case 1 to North, 2 to Centre, 3 to South, 4
        // to North again.
        const int32_t site = i % 3;
        // The noise is halved and centred on 0.5, so the factor runs from 0.25 to 0.75 and ages
        // from 31 to 54.
        const double age = std::round(20 + 45 * (0.5 + 0.5 * noise.Next()));
        const double height = std::round(160 + 4 * site + 12 * noise.Next());
        // Weight depends on height and age, and pressure on age and weight, so the order of these
        // lines matters and the variables correlate. At age 40 and height 166, weight centres on
        // 61 + 6 = 67 and pressure on 100 + 24 + 13.4 = 137.4.
        const double weight = std::round(height - 105 + 0.15 * age + 8 * noise.Next());
        const double pressure = std::round(100 + 0.6 * age + 0.2 * weight + 8 * noise.Next());
        d.records.push_back(rec::Values(i + 1, site + 1, {age, height, weight, pressure}));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A histogram of many cases with its normal curve.
DataSet ReactionTimes() {
    DataSet d{17, {rec::DataSetTitle(SampleDataSetTitles()[16]), rec::ChartKind(5), rec::XScaleSetting(1),
                   rec::SystemMissing(-99), rec::Title1("Reaction times"), rec::RowTitle("Time (ms)"),
                   rec::ItemType(8)}};
    SampleNoise noise;
    // The sum of three draws lies between -1.5 and 1.5, giving times from 240 to 360 ms that pile
    // up around 300, closer to a bell shape than one even draw would be.
    for (int32_t i = 0; i < 200; ++i)
        d.records.push_back(rec::Point(1, std::round(300 + 40 * (noise.Next() + noise.Next() + noise.Next())), 0));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A 3-D scatterplot: three measurements of 60 trees of three species, each tree named.
DataSet TreeMeasurements() {
    const char* species[] = {"Oak", "Birch", "Pine"};
    // The three member labels name the values in the order the loop writes them: girth, height,
    // crown.
    DataSet d{18, {rec::DataSetTitle(SampleDataSetTitles()[17]), rec::ChartKind(19), rec::XScaleSetting(1),
                   rec::GroupedLayout(1), rec::ValuesPerSeries(3), rec::SeriesCount(3), rec::SystemMissing(-99),
                   rec::ItemType(1), rec::ItemType(2), rec::Title1("Tree measurements"),
                   rec::Title2("three species"), rec::ControlLabel("Species"), rec::NameLabel("Tree"),
                   rec::MemberLabel(1, 1, "Girth (cm)"), rec::MemberLabel(1, 2, "Height (m)"),
                   rec::MemberLabel(1, 3, "Crown (m)")}};
    for (int32_t i = 0; i < 3; ++i) d.records.push_back(rec::ColumnLabel(i + 1, species[i]));
    SampleNoise noise;
    // Typical values by species, in the order of the `species` array.
    const double girth[3] = {150, 80, 110}, height[3] = {22, 17, 28}, crown[3] = {14, 6, 7};
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t s = i % 3;
        const double g = std::round(girth[s] + 40 * noise.Next());
        // Height and crown both lean on how far the girth is from its species' typical value. An
        // oak of girth 170 is 20 above, so its height centres on 22 + 1 = 23 and its crown on 14 +
        // 0.8 = 14.8.
        const double h = std::round((height[s] + 0.05 * (g - girth[s]) + 3 * noise.Next()) * 10) / 10;
        const double c = std::round((crown[s] + 0.04 * (g - girth[s]) + 2 * noise.Next()) * 10) / 10;
        d.records.push_back(rec::Values(i + 1, s + 1, {g, h, c}));
        // Integer division numbers the trees within their species: cases 1 to 3 are "Oak 1",
        // "Birch 1" and "Pine 1", case 4 is "Oak 2" and the last is "Pine 20". The row number ties
        // the name to the values just written.
        d.records.push_back(rec::TextValue(i + 1, std::string(species[s]) + " " + std::to_string(i / 3 + 1)));
    }
    d.records.push_back(rec::Variables(1, 2, 3));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A 3-D bar chart: the visitors of four parks over six months, one month of one park not counted.
DataSet ParkVisitors() {
    // The -99 in the third row is Riverbank in June. It equals the missing marker Table declares,
    // so the two must change together.
    return Table(19, 16,
                 {rec::Title1("Park visitors"), rec::Title2("thousands a month"), rec::Foot1("Sample data"),
                  rec::RowTitle("Month"), rec::ColumnTitle("Park")},
                 {"Apr", "May", "Jun", "Jul", "Aug", "Sep"}, {"Lakeside", "Hilltop", "Riverbank", "Old Town"},
                 {{12, 8, 5, 9}, {18, 11, 7, 10}, {25, 14, -99, 12}, {31, 17, 12, 15}, {28, 16, 10, 14}, {16, 10, 6, 11}});
}

}  // namespace

const std::vector<std::string>& SampleDataSetTitles() {
    // Position decides the match: the set with id n uses the title at index n - 1, so inserting a
    // title midway shifts all later sets. The list is built on the first call and lives until the
    // program ends, which keeps the returned reference valid.
    static const std::vector<std::string> titles = {"Quarterly sales by region", "Monthly temperatures",
                                                    "Height and weight", "Exam scores",
                                                    "Energy use by source", "Exports and imports",
                                                    "Daily temperature range", "Scores by subject",
                                                    "Share price", "Quarterly sales, stacked",
                                                    "Monthly rainfall", "Test scores by class",
                                                    "Fuel use by engine size", "Shoe size and height",
                                                    "Household budget",          "Measurements by site",
                                                    "Reaction times",            "Tree measurements",
                                                    "Park visitors"};
    return titles;
}

std::vector<hdf::DataSet> SampleDataSets() {
    // The sets stand in the order of their ids, 1 to 19, the same order as the titles. A new set
    // needs its next id, a title at the end of that list and an entry here; the trailer's count
    // follows from the vector's size.
    return {SalesByRegion(),      MonthlyTemperatures(),   HeightAndWeight(), ExamScores(), EnergyBySource(),
            ExportsAndImports(), DailyTemperatureRange(), ScoresBySubject(), SharePrice(), StackedSales(),
            MonthlyRainfall(),   ScoresByClass(),         FuelUse(),         ShoeSizes(),  HouseholdBudget(),
            SiteMeasurements(), ReactionTimes(), TreeMeasurements(), ParkVisitors()};
}

// Nothing is cached: each call builds all the sets and their bytes anew.
hdf::Bytes SampleHostDataFile() { return hdf::FileBytes(SampleDataSets()); }

}  // namespace app
