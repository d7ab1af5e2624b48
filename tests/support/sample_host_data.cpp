// The sample host data file of the stand-in host.
#include "support/sample_host_data.h"

#include <cmath>

namespace support {

namespace {

DataSet SalesByRegion() {
    const char* quarters[] = {"Q1", "Q2", "Q3", "Q4"};
    const char* regions[] = {"North", "South", "West"};
    const double sales[4][3] = {{12.5, 8.0, 10.2}, {14.1, 9.3, 11.8}, {13.0, 11.7, 12.4}, {16.4, 12.9, 15.0}};
    DataSet d{1, {rec::DataSetTitle(SampleDataSetTitles()[0]), rec::ChartKind(2), rec::SeriesCount(3),
                  rec::RowCount(4), rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1("Quarterly sales"),
                  rec::Title2("by region"), rec::Foot1("Sample data"), rec::RowTitle("Quarter"),
                  rec::ColumnTitle("Region"), rec::YAxisTitle("Sales (millions)")}};
    for (int32_t s = 0; s < 3; ++s) {
        d.records.push_back(rec::ColumnLabel(s + 1, regions[s]));
        d.records.push_back(rec::SeriesDescriptor(s + 1, 1));
    }
    for (int32_t q = 0; q < 4; ++q) {
        d.records.push_back(rec::RowLabel(q + 1, quarters[q]));
        for (int32_t s = 0; s < 3; ++s) d.records.push_back(rec::Cell(q + 1, s + 1, sales[q][s]));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet MonthlyTemperatures() {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    DataSet d{2, {rec::DataSetTitle(SampleDataSetTitles()[1]), rec::ChartKind(3), rec::SeriesCount(2),
                  rec::RowCount(12), rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1("Mean temperature"),
                  rec::YAxisTitle("Degrees C"), rec::ColumnLabel(1, "Inland"), rec::ColumnLabel(2, "Coast"),
                  rec::SeriesDescriptor(1, 3), rec::SeriesDescriptor(2, 3)}};
    for (int32_t m = 0; m < 12; ++m) {
        double season = std::cos((m - 6.5) * 3.14159265358979 / 6.0);
        d.records.push_back(rec::RowLabel(m + 1, months[m]));
        d.records.push_back(rec::Cell(m + 1, 1, std::round((9.0 - 10.0 * season) * 10) / 10));
        d.records.push_back(rec::Cell(m + 1, 2, std::round((11.0 - 6.0 * season) * 10) / 10));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet HeightAndWeight() {
    const double people[][3] = {{1, 162, 55}, {1, 168, 61}, {1, 171, 64}, {1, 158, 52}, {1, 165, 60},
                                {2, 175, 72}, {2, 181, 80}, {2, 178, 77}, {2, 186, 88}, {2, 172, 70}};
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
    for (double s : scores) d.records.push_back(rec::Point(1, s, 0));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

}  // namespace

const std::vector<std::string>& SampleDataSetTitles() {
    static const std::vector<std::string> titles = {"Quarterly sales by region", "Monthly temperatures",
                                                    "Height and weight", "Exam scores"};
    return titles;
}

std::vector<DataSet> SampleDataSets() { return {SalesByRegion(), MonthlyTemperatures(), HeightAndWeight(), ExamScores()}; }

Bytes SampleHostDataFile() {
    HostDataFile file;
    for (const DataSet& d : SampleDataSets()) file.AddDataSet(d);
    return file.Build();
}

}  // namespace support
