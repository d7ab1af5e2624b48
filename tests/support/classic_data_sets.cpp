// Classic public data sets as host data sets.
#include "support/classic_data_sets.h"

#include <cstdio>
#include <string>

#include "support/classic_data_values.h"

namespace support {

namespace {

// Writes public data sets as lists of host records. Builders that start a set themselves give it
// id 1 and header records, then append labels and values, and put the end record last.
// Single-series tables go through OneSeries, while the others lay out their own records because
// they hold several series or several values a row. Cars and Cities are tables shared by two
// builders each, and the longer number columns come from classic_data_values.h. ClassicDataSets
// and MoreClassicDataSets call the builders and then replace the ids with consecutive ones.
struct Named {
    // Borrowed pointer: Named neither copies nor frees the text, so the text must stay alive for
    // as long as the row is read.
    const char* name;
    double value;
};

// A one-series table data set of the host kind over named categories.
DataSet OneSeries(const std::string& title, int32_t hostKind, const std::vector<Named>& rows,
                  const std::vector<Record>& extra) {
    // The row count is taken from the vector, so it agrees with the labels and cells written
    // below. The id 1 stays only when a set is used by itself; the collecting functions overwrite
    // it.
    DataSet d{1, {rec::DataSetTitle(title), rec::ChartKind(hostKind), rec::SeriesCount(1),
                  rec::RowCount(static_cast<int32_t>(rows.size())), rec::SystemMissing(-99), rec::XScaleSetting(0)}};
    // The caller's titles and column label go between the fixed header and the series descriptor,
    // so extra must not contain an end record.
    d.records.insert(d.records.end(), extra.begin(), extra.end());
    d.records.push_back(rec::SeriesDescriptor(1, 1));
    // Host rows count from 1 and the vector from 0, hence i + 1. For the islands, rows[0] becomes
    // row label 1 "Africa" and cell (1, 1) with 11506.
    for (size_t i = 0; i < rows.size(); ++i) {
        d.records.push_back(rec::RowLabel(static_cast<int32_t>(i + 1), rows[i].name));
        d.records.push_back(rec::Cell(static_cast<int32_t>(i + 1), 1, rows[i].value));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// The table in Cars fills these members by position, so their order must match the columns there.
// In the row for the Mazda RX4, 21.0 is mpg, 6 is cyl, 160.0 is disp, 110 is hp and 2.620 is wt.
struct Car {
    const char* name;
    // The weight is in thousands of pounds, so 2.620 means 2620 lbs. The cylinder count is a
    // double but holds only whole numbers, which lets CarMeasurements compare it exactly.
    double mpg, cyl, disp, hp, wt;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. CarMeasurements and CarsInThreeD both walk it from the start, so a row number means
// the same car in both.
const std::vector<Car>& Cars() {
    static const std::vector<Car> cars = {
        {"Mazda RX4", 21.0, 6, 160.0, 110, 2.620},         {"Mazda RX4 Wag", 21.0, 6, 160.0, 110, 2.875},
        {"Datsun 710", 22.8, 4, 108.0, 93, 2.320},         {"Hornet 4 Drive", 21.4, 6, 258.0, 110, 3.215},
        {"Hornet Sportabout", 18.7, 8, 360.0, 175, 3.440}, {"Valiant", 18.1, 6, 225.0, 105, 3.460},
        {"Duster 360", 14.3, 8, 360.0, 245, 3.570},        {"Merc 240D", 24.4, 4, 146.7, 62, 3.190},
        {"Merc 230", 22.8, 4, 140.8, 95, 3.150},           {"Merc 280", 19.2, 6, 167.6, 123, 3.440},
        {"Merc 280C", 17.8, 6, 167.6, 123, 3.440},         {"Merc 450SE", 16.4, 8, 275.8, 180, 4.070},
        {"Merc 450SL", 17.3, 8, 275.8, 180, 3.730},        {"Merc 450SLC", 15.2, 8, 275.8, 180, 3.780},
        {"Cadillac Fleetwood", 10.4, 8, 472.0, 205, 5.250}, {"Lincoln Continental", 10.4, 8, 460.0, 215, 5.424},
        {"Chrysler Imperial", 14.7, 8, 440.0, 230, 5.345}, {"Fiat 128", 32.4, 4, 78.7, 66, 2.200},
        {"Honda Civic", 30.4, 4, 75.7, 52, 1.615},         {"Toyota Corolla", 33.9, 4, 71.1, 65, 1.835},
        {"Toyota Corona", 21.5, 4, 120.1, 97, 2.465},      {"Dodge Challenger", 15.5, 8, 318.0, 150, 3.520},
        {"AMC Javelin", 15.2, 8, 304.0, 150, 3.435},       {"Camaro Z28", 13.3, 8, 350.0, 245, 3.840},
        {"Pontiac Firebird", 19.2, 8, 400.0, 175, 3.845},  {"Fiat X1-9", 27.3, 4, 79.0, 66, 1.935},
        {"Porsche 914-2", 26.0, 4, 120.3, 91, 2.140},      {"Lotus Europa", 30.4, 4, 95.1, 113, 1.513},
        {"Ford Pantera L", 15.8, 8, 351.0, 264, 3.170},    {"Ferrari Dino", 19.7, 6, 145.0, 175, 2.770},
        {"Maserati Bora", 15.0, 8, 301.0, 335, 3.570},     {"Volvo 142E", 21.4, 4, 121.0, 109, 2.780}};
    return cars;
}

}  // namespace

// The areas are in thousands of square miles, so Africa's 11506 stands for 11,506,000. The rows
// keep the alphabetical order of the list; nothing here sorts them by size.
DataSet IslandAreas() {
    const std::vector<Named> islands = {
        {"Africa", 11506},        {"Antarctica", 5500},    {"Asia", 16988},          {"Australia", 2968},
        {"Axel Heiberg", 16},     {"Baffin", 184},         {"Banks", 23},            {"Borneo", 280},
        {"Britain", 84},          {"Celebes", 73},         {"Celon", 25},            {"Cuba", 43},
        {"Devon", 21},            {"Ellesmere", 82},       {"Europe", 3745},         {"Greenland", 840},
        {"Hainan", 13},           {"Hispaniola", 30},      {"Hokkaido", 30},         {"Honshu", 89},
        {"Iceland", 40},          {"Ireland", 33},         {"Java", 49},             {"Kyushu", 14},
        {"Luzon", 42},            {"Madagascar", 227},     {"Melville", 16},         {"Mindanao", 36},
        {"Moluccas", 29},         {"New Britain", 15},     {"New Guinea", 306},      {"New Zealand (N)", 44},
        {"New Zealand (S)", 58},  {"Newfoundland", 43},    {"North America", 9390},  {"Novaya Zemlya", 32},
        {"Prince of Wales", 13},  {"Sakhalin", 29},        {"South America", 6795},  {"Southampton", 16},
        {"Spitsbergen", 15},      {"Sumatra", 183},        {"Taiwan", 14},           {"Tasmania", 26},
        {"Tierra del Fuego", 19}, {"Timor", 13},           {"Vancouver", 12},        {"Victoria", 82}};
    // The same text serves as data set title and as first title line. The column label has number
    // 1 because OneSeries writes its cells to series 1.
    return OneSeries("Areas of the world's major landmasses", 1, islands,
                     {rec::Title1("Areas of the world's major landmasses"), rec::Title2("thousands of square miles"),
                      rec::RowTitle("Landmass"), rec::ColumnTitle("Area"), rec::ColumnLabel(1, "Area")});
}

namespace {

// The order matters, not just the content: CityPrecipitationPie takes the first 60 entries, which
// end with Houston. Names are not unique, since Portland stands at rows 24 and 50 with different
// values, so a row is told apart by its number.
const std::vector<Named>& Cities() {
    static const std::vector<Named> cities = {
        {"Mobile", 67.0},        {"Juneau", 54.7},         {"Phoenix", 7.0},          {"Little Rock", 48.5},
        {"Los Angeles", 14.0},   {"Sacramento", 17.2},     {"San Francisco", 20.7},   {"Denver", 13.0},
        {"Hartford", 43.4},      {"Wilmington", 40.2},     {"Washington", 38.9},      {"Jacksonville", 54.5},
        {"Miami", 59.8},         {"Atlanta", 48.3},        {"Honolulu", 22.9},        {"Boise", 11.5},
        {"Chicago", 34.4},       {"Peoria", 35.1},         {"Indianapolis", 38.7},    {"Des Moines", 30.8},
        {"Wichita", 30.6},       {"Louisville", 43.1},     {"New Orleans", 56.8},     {"Portland", 40.8},
        {"Baltimore", 41.8},     {"Boston", 42.5},         {"Detroit", 31.0},         {"Sault Ste. Marie", 31.7},
        {"Duluth", 30.2},        {"Minneapolis/St Paul", 25.9}, {"Jackson", 49.2},    {"Kansas City", 37.0},
        {"St Louis", 35.9},      {"Great Falls", 15.0},    {"Omaha", 30.2},           {"Reno", 7.2},
        {"Concord", 36.2},       {"Atlantic City", 45.5},  {"Albuquerque", 7.8},      {"Albany", 33.4},
        {"Buffalo", 36.1},       {"New York", 40.2},       {"Charlotte", 42.7},       {"Raleigh", 42.5},
        {"Bismark", 16.2},       {"Cincinnati", 39.0},     {"Cleveland", 35.0},       {"Columbus", 37.0},
        {"Oklahoma City", 31.4}, {"Portland", 37.6},       {"Philadelphia", 39.9},    {"Pittsburg", 36.2},
        {"Providence", 42.8},    {"Columbia", 46.4},       {"Sioux Falls", 24.7},     {"Memphis", 49.1},
        {"Nashville", 46.0},     {"Dallas", 35.9},         {"El Paso", 7.8},          {"Houston", 48.2},
        {"Salt Lake City", 15.2}, {"Burlington", 32.5},    {"Norfolk", 44.7},         {"Richmond", 42.6},
        {"Seattle Tacoma", 38.8}, {"Spokane", 17.4},       {"Charleston", 40.8},      {"Milwaukee", 29.1},
        {"Cheyenne", 14.6},      {"San Juan", 59.2}};
    return cities;
}

}  // namespace

DataSet CityPrecipitation() {
    const std::vector<Named>& cities = Cities();
    // Host kind 2 draws bars, where the islands use kind 1 for a pie; apart from the titles, the
    // record layout from OneSeries is the same.
    return OneSeries("Average yearly precipitation in US cities", 2, cities,
                     {rec::Title1("Average yearly precipitation"), rec::Title2("70 US cities"),
                      rec::RowTitle("City"), rec::ColumnTitle("Precipitation"), rec::YAxisTitle("Inches"),
                      rec::ColumnLabel(1, "Precipitation")});
}

DataSet VirginiaDeaths() {
    const char* ages[] = {"50-54", "55-59", "60-64", "65-69", "70-74"};
    const char* groups[] = {"Rural Male", "Rural Female", "Urban Male", "Urban Female"};
    // The first index is the age group and the second the population group, in the order of the
    // two name arrays. rates[0][2] is 15.4, the rate for urban men of 50 to 54.
    const double rates[5][4] = {{11.7, 8.7, 15.4, 8.4},   {18.1, 11.7, 24.3, 13.6}, {26.9, 20.3, 37.0, 19.3},
                                {41.0, 30.9, 54.6, 35.1}, {66.0, 54.3, 71.1, 50.0}};
    // The chart kind has to stay the second record, because VirginiaDeaths3d replaces records[1]
    // to turn the bars into 3-D ones.
    DataSet d{1, {rec::DataSetTitle("Death rates in Virginia (1940)"), rec::ChartKind(2), rec::SeriesCount(4),
                  rec::RowCount(5), rec::SystemMissing(-99), rec::XScaleSetting(0),
                  rec::Title1("Death rates in Virginia (1940) by age group, for the rural and urban men and women of the state"),
                  rec::Title2("per 1000 population"), rec::RowTitle("Age group"),
                  rec::ColumnTitle("Population group"), rec::YAxisTitle("Deaths per 1000")}};
    // Each of the four series gets its label and its descriptor before the first row is written.
    // Representation 1 stands for bars.
    for (int32_t s = 0; s < 4; ++s) {
        d.records.push_back(rec::ColumnLabel(s + 1, groups[s]));
        d.records.push_back(rec::SeriesDescriptor(s + 1, 1));
    }
    // A row is one label followed by its four cells, so 20 cells in all. The last row begins with
    // label 5 "70-74", and its third cell is (5, 3) with 71.1.
    for (int32_t a = 0; a < 5; ++a) {
        d.records.push_back(rec::RowLabel(a + 1, ages[a]));
        for (int32_t s = 0; s < 4; ++s) d.records.push_back(rec::Cell(a + 1, s + 1, rates[a][s]));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// The three series are the cylinder groups and the four members are the plotted variables, so a
// car is one record of four values in one group.
DataSet CarMeasurements() {
    const char* variables[] = {"Miles per gallon", "Displacement", "Horsepower", "Weight (1000 lbs)"};
    // The counts here must agree with the code below: three series for the groups 1 to 3, four
    // values for the entries of variables, and the row count from the car table. The column labels
    // "4", "6" and "8" name the groups in the order in which the group number is chosen.
    DataSet d{1, {rec::DataSetTitle("Motor Trend cars"), rec::ChartKind(14), rec::XScaleSetting(1),
                  rec::SystemMissing(-99), rec::SeriesCount(3), rec::ItemType(1), rec::GroupedLayout(1),
                  rec::ValuesPerSeries(4), rec::RowCount(static_cast<int32_t>(Cars().size())),
                  rec::Title1("Motor Trend cars, 1974"), rec::ControlLabel("Cylinders"), rec::ColumnLabel(1, "4"),
                  rec::ColumnLabel(2, "6"), rec::ColumnLabel(3, "8")}};
    // The variable names are written for series 1 only, although there are three groups.
    for (int32_t k = 0; k < 4; ++k) d.records.push_back(rec::MemberLabel(1, k + 1, variables[k]));
    for (size_t i = 0; i < Cars().size(); ++i) {
        const Car& c = Cars()[i];
        // Four cylinders give group 1, six give group 2 and the rest group 3. The table has only
        // 4, 6 and 8, so group 3 holds just the eight-cylinder cars; a car with another count
        // would land there too.
        const int32_t group = c.cyl == 4 ? 1 : c.cyl == 6 ? 2 : 3;
        // The values must follow the order of variables. The cylinder count is left out because it
        // already picks the group: the Mazda RX4 becomes row 1, group 2, with 21.0, 160, 110 and
        // 2.62.
        d.records.push_back(rec::Values(static_cast<int32_t>(i + 1), group, {c.mpg, c.disp, c.hp, c.wt}));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet WorldTelephones() {
    // The years are plain row labels. The step from 1951 to 1956 takes one row like the yearly
    // steps after it, so the gap shows only in the text.
    const char* years[] = {"1951", "1956", "1957", "1958", "1959", "1960", "1961"};
    const char* regions[] = {"Europe", "Asia", "S.Amer", "Oceania", "Africa"};
    // One line is a year and one column a region, in thousands of telephones: phones[0][0] is
    // 21,574,000 for Europe in 1951.
    const double phones[7][5] = {{21574, 2876, 1815, 1646, 89},   {29990, 4708, 2568, 2366, 1411},
                                 {32510, 5230, 2695, 2526, 1546}, {35218, 6662, 2845, 2691, 1663},
                                 {37598, 6856, 3000, 2868, 1769}, {40341, 8220, 3145, 3054, 1905},
                                 {43173, 9053, 3338, 3224, 2005}};
    DataSet d{1, {rec::DataSetTitle("The world's telephones"), rec::ChartKind(16), rec::SeriesCount(5),
                  rec::RowCount(7), rec::SystemMissing(-99), rec::XScaleSetting(0),
                  rec::Title1("The world's telephones"), rec::Title2("thousands"), rec::RowTitle("Year"),
                  rec::ColumnTitle("Population group")}};
    for (int32_t s = 0; s < 5; ++s) {
        d.records.push_back(rec::ColumnLabel(s + 1, regions[s]));
        d.records.push_back(rec::SeriesDescriptor(s + 1, 1));
    }
    for (int32_t y = 0; y < 7; ++y) {
        d.records.push_back(rec::RowLabel(y + 1, years[y]));
        // Both indexes move from 0-based to 1-based, so phones[6][1], 9053 for Asia in 1961, is
        // written as cell (7, 2).
        for (int32_t s = 0; s < 5; ++s) d.records.push_back(rec::Cell(y + 1, s + 1, phones[y][s]));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet CarsInThreeD() {
    // Three values per series and one series: here a car is a single point with three measures,
    // and the cylinders play no part. The member labels fix the order weight, horsepower, miles
    // per gallon.
    DataSet d{1, {rec::DataSetTitle("Motor Trend cars in three measures"), rec::ChartKind(19), rec::XScaleSetting(1),
                  rec::GroupedLayout(1), rec::ValuesPerSeries(3), rec::SeriesCount(1), rec::SystemMissing(-99),
                  rec::ItemType(1), rec::ItemType(2), rec::Title1("Motor Trend cars, 1974"),
                  rec::ControlLabel("Cars"), rec::NameLabel("Car"), rec::MemberLabel(1, 1, "Weight (1000 lbs)"),
                  rec::MemberLabel(1, 2, "Horsepower"), rec::MemberLabel(1, 3, "Miles per gallon"),
                  rec::ColumnLabel(1, "All cars")}};
    for (size_t i = 0; i < Cars().size(); ++i) {
        const Car& c = Cars()[i];
        // The order differs from CarMeasurements and must match the member labels above. The Mazda
        // RX4 gives 2.62, 110 and 21.0.
        d.records.push_back(rec::Values(static_cast<int32_t>(i + 1), 1, {c.wt, c.hp, c.mpg}));
        // The name carries the same row number as the values just written, which is what ties a
        // car's name to its point.
        d.records.push_back(rec::TextValue(static_cast<int32_t>(i + 1), c.name));
    }
    // The numbers are those of the member labels, so weight, horsepower and miles per gallon are
    // all named here.
    d.records.push_back(rec::Variables(1, 2, 3));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet LungDeaths() {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Both arrays run month by month from January 1974, so the same index is the same month for
    // men and women. Index 12 is January 1975.
    const double male[24] = {2134, 1863, 1877, 1877, 1492, 1249, 1280, 1131, 1209, 1492, 1621, 1846,
                             2103, 2137, 2153, 1833, 1403, 1288, 1186, 1133, 1053, 1347, 1545, 2066};
    const double female[24] = {901, 689, 827, 677, 522, 406, 441, 393, 387, 582, 578, 666,
                               830, 752, 785, 664, 467, 438, 421, 412, 343, 440, 531, 771};
    // One series with two values per row: the man and woman counts of a month are a pair, not two
    // series. The second column label names the other half of that pair.
    DataSet d{1, {rec::DataSetTitle("Deaths from lung diseases"), rec::ChartKind(12), rec::SeriesCount(1),
                  rec::GroupedLayout(1), rec::ValuesPerSeries(2), rec::RowCount(24), rec::SystemMissing(-99),
                  rec::XScaleSetting(0), rec::ColumnLabel(1, "Male deaths"), rec::ColumnLabelSecond(1, "Female deaths"),
                  rec::MemberLabel(1, 1, "male"), rec::MemberLabel(1, 2, "female")}};
    for (int32_t m = 0; m < 24; ++m) {
        // The remainder picks the month and the comparison the year: m = 11 gives "Dec 74" and m =
        // 12 gives "Jan 75".
        d.records.push_back(rec::RowLabel(m + 1, std::string(months[m % 12]) + (m < 12 ? " 74" : " 75")));
        d.records.push_back(rec::Values(m + 1, 1, {male[m], female[m]}));
    }
    // Here the titles follow the values, unlike in the table sets above. The end record must stay
    // last in this list, since it closes the data set.
    for (const Record& r : {rec::Title1("Monthly deaths from lung diseases in the UK"), rec::Title2("1974 and 1975"),
                            rec::RowTitle("Month"), rec::ColumnTitle("Deaths"), rec::YAxisTitle("Deaths"),
                            rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

std::vector<DataSet> ClassicDataSets(int32_t firstId) {
    std::vector<DataSet> sets = {IslandAreas(),      CityPrecipitation(), VirginiaDeaths(), CarMeasurements(),
                                 WorldTelephones(), CarsInThreeD(),       LungDeaths()};
    // The builders number their sets 1, so without this loop the ids would collide. It needs a
    // reference to change the sets in place. Starting at 1, the seven sets get 1 to 7, and
    // MoreClassicDataSets can go on from 8.
    for (DataSet& d : sets) d.id = firstId++;
    return sets;
}

namespace {

template <size_t N>
constexpr int32_t CountOf(const double (&)[N]) {
    // The length is deduced from the array type, so row counts follow the value tables when they
    // change. A pointer does not match the parameter and fails to compile, which is why the column
    // pointers used below are never passed here.
    return static_cast<int32_t>(N);
}

// The trading days (Monday to Friday) from 1 July 1991 on, as "dd.mm.yyyy".
std::vector<std::string> TradingDays(int32_t count) {
    std::vector<std::string> days;
    // weekday runs from 0 for Monday to 6 for Sunday and has to agree with the start date;
    // changing one without the other would shift the weekends.
    int32_t day = 1, month = 7, year = 1991, weekday = 0;  // 1 July 1991 was a Monday
    auto length = [](int32_t m, int32_t y) {
        const int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Every fourth year counts as a leap year, which is exact from 1901 to 2099. February 1992
        // therefore has 29 days. Months count from 1, hence m - 1.
        return m == 2 && y % 4 == 0 ? 29 : lengths[m - 1];
    };
    // Only stored days count towards the total, so the result has exactly count entries, and none
    // when count is zero or less.
    while (static_cast<int32_t>(days.size()) < count) {
        // Saturday and Sunday move the calendar on without being stored: after 05.07.1991 the next
        // entry is 08.07.1991. Public holidays are not left out.
        if (weekday < 5) {
            char text[40];
            std::snprintf(text, sizeof text, "%02d.%02d.%04d", day, month, year);
            days.push_back(text);
        }
        weekday = (weekday + 1) % 7;
        // The day is checked against the old month before the month moves on, and the year is
        // raised only after that. From 31.12.1991, the month becomes 12 % 12 + 1 = 1, so the year
        // grows to 1992.
        if (++day > length(month, year)) day = 1, month = month % 12 + 1, year += month == 1;
    }
    return days;
}

}  // namespace

DataSet RockSubgroups() {
    namespace v = values;
    // The twelve levels are both the group names and the keys for sorting samples into groups.
    // They are compared exactly, so each must be written with the same value as in the
    // permeability table.
    const double perms[] = {6.3, 17.1, 58.6, 82.4, 100, 119, 142, 580, 740, 890, 950, 1300};
    DataSet d{1, {rec::DataSetTitle("Measurements on petroleum rock samples"), rec::ChartKind(4),
                  rec::XScaleSetting(1), rec::SystemMissing(-99), rec::SeriesCount(12), rec::ItemType(1),
                  rec::Title1("Measurements on petroleum rock samples"), rec::RowTitle("Area of pores (pixels)"),
                  rec::YAxisTitle("Perimeter (pixels)"), rec::ControlLabel("Permeability")}};
    for (int32_t g = 0; g < 12; ++g) {
        char name[16];
        // %g drops trailing zeros, so the labels read "6.3 mD" and "100 mD". The longest takes 7
        // characters and fits the buffer.
        std::snprintf(name, sizeof name, "%g mD", perms[g]);
        d.records.push_back(rec::ColumnLabel(g + 1, name));
    }
    for (int32_t i = 0; i < CountOf(v::kRockArea); ++i) {
        // The search stops at index 11 at the latest, so it cannot run past the levels; a
        // permeability matching none of the first eleven ends in group 12. A sample of 58.6 stops
        // at index 2 and goes to group 3.
        int32_t group = 0;
        while (group < 11 && perms[group] != v::kRockPermeability[i]) ++group;
        // The pore area is x and the perimeter y, as the axis titles say.
        d.records.push_back(rec::Point(group + 1, v::kRockArea[i], v::kRockPerimeter[i]));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet SwissProvinces() {
    namespace v = values;
    const char* variables[] = {"Fertility", "Agriculture", "Examination", "Education", "Catholic",
                               "Infant.Mortality"};
    // The pointers stand in the same order as variables; swapping one array alone would put a name
    // on the wrong numbers.
    const double* columns[] = {v::kSwissFertility, v::kSwissAgriculture, v::kSwissExamination,
                               v::kSwissEducation, v::kSwissCatholic,    v::kSwissInfantMortality};
    // The pointers above carry no length, so the fertility table sets the row count for all six.
    // The other columns must be at least as long.
    const int32_t rows = CountOf(v::kSwissFertility);
    DataSet d{1, {rec::DataSetTitle("Swiss fertility and socioeconomic indicators"), rec::ChartKind(14),
                  rec::XScaleSetting(1), rec::SystemMissing(-99), rec::SeriesCount(1), rec::ItemType(1),
                  rec::GroupedLayout(1), rec::ValuesPerSeries(6), rec::RowCount(rows),
                  rec::Title1("Swiss fertility and socioeconomic indicators (1888)"), rec::ControlLabel("Provinces"),
                  rec::ColumnLabel(1, "All provinces")}};
    for (int32_t k = 0; k < 6; ++k) d.records.push_back(rec::MemberLabel(1, k + 1, variables[k]));
    for (int32_t i = 0; i < rows; ++i) {
        std::vector<double> row;
        // Turns columns into a row: entry i of each of the six columns makes up one province,
        // which matches the six values per series declared above.
        for (const double* column : columns) row.push_back(column[i]);
        d.records.push_back(rec::Values(i + 1, 1, row));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet MonthlyCarbonDioxide() {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::vector<Named> rows;
    std::vector<std::string> names;  // the texts that rows point to, until the data set is written
    // The remainder gives the month and the quotient the year: m = 13 becomes "Feb 1960".
    for (int32_t m = 0; m < CountOf(values::kCo2); ++m)
        names.push_back(std::string(months[m % 12]) + " " + std::to_string(1959 + m / 12));
    // A second loop is needed because the pointers may be taken only when names has stopped
    // growing. Growth moves the strings, and a short text can be stored inside the string object
    // itself, so earlier pointers would dangle.
    for (int32_t m = 0; m < CountOf(values::kCo2); ++m) rows.push_back({names[m].c_str(), values::kCo2[m]});
    return OneSeries("Carbon dioxide at Mauna Loa", 2, rows,
                     {rec::Title1("Atmospheric carbon dioxide at Mauna Loa"), rec::Title2("monthly, 1959 to 1983"),
                      rec::RowTitle("Month"), rec::ColumnTitle("CO2"), rec::YAxisTitle("Parts per million"),
                      rec::ColumnLabel(1, "CO2")});
}

DataSet StockIndices() {
    namespace v = values;
    const char* indices[] = {"DAX", "SMI", "CAC", "FTSE"};
    // Indexed by series first and day second, the other way round from the tables of rates and
    // telephones. All four columns must cover the number of days taken from the DAX table.
    const double* closes[] = {v::kStockDAX, v::kStockSMI, v::kStockCAC, v::kStockFTSE};
    const int32_t days = CountOf(v::kStockDAX);
    DataSet d{1, {rec::DataSetTitle("European stock indices"), rec::ChartKind(3), rec::SeriesCount(4),
                  rec::RowCount(days), rec::SystemMissing(-99), rec::XScaleSetting(0),
                  rec::Title1("Daily closing prices of major European stock indices"), rec::Title2("1991 to 1998"),
                  rec::RowTitle("Trading day"), rec::ColumnTitle("Index"), rec::YAxisTitle("Closing price")}};
    for (int32_t s = 0; s < 4; ++s) {
        d.records.push_back(rec::ColumnLabel(s + 1, indices[s]));
        // Representation 3 draws the series as lines.
        d.records.push_back(rec::SeriesDescriptor(s + 1, 3));
    }
    // TradingDays returns one date per price row, so dates[t] is always in range. The dates are
    // counted from the calendar, not read from the price tables.
    const std::vector<std::string> dates = TradingDays(days);
    for (int32_t t = 0; t < days; ++t) {
        d.records.push_back(rec::RowLabel(t + 1, dates[t]));
        for (int32_t s = 0; s < 4; ++s) d.records.push_back(rec::Cell(t + 1, s + 1, closes[s][t]));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet VirginiaDeaths3d() {
    DataSet d = VirginiaDeaths();
    // Replaces the record at index 1, where VirginiaDeaths puts the chart kind. All other records
    // stay as they are, so both sets show the same numbers.
    d.records[1] = rec::ChartKind(16);
    return d;
}

DataSet CityPrecipitationPie() {
    // Takes the first 60 of the shared cities, which must not become fewer than that. Only the
    // pointers to the names are copied, and these refer to string literals.
    const std::vector<Named> cities(Cities().begin(), Cities().begin() + 60);
    return OneSeries("Average yearly precipitation in 60 US cities", 1, cities,
                     {rec::Title1("Average yearly precipitation"), rec::Title2("60 US cities, inches"),
                      rec::RowTitle("City"), rec::ColumnTitle("Precipitation"), rec::ColumnLabel(1, "Precipitation")});
}

DataSet LungDeathsSixYears() {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int32_t count = CountOf(values::kMaleDeaths);
    DataSet d{1, {rec::DataSetTitle("Deaths from lung diseases, six years"), rec::ChartKind(12), rec::SeriesCount(1),
                  rec::GroupedLayout(1), rec::ValuesPerSeries(2), rec::RowCount(count), rec::SystemMissing(-99),
                  rec::XScaleSetting(0), rec::ColumnLabel(1, "Male deaths"), rec::ColumnLabelSecond(1, "Female deaths"),
                  rec::MemberLabel(1, 1, "male"), rec::MemberLabel(1, 2, "female")}};
    for (int32_t m = 0; m < count; ++m) {
        // Years are two digits counted from 74: m = 0 gives "Jan 74" and m = 71 gives "Dec 79".
        d.records.push_back(rec::RowLabel(m + 1, std::string(months[m % 12]) + " " + std::to_string(74 + m / 12)));
        // The male table sets the number of months, so the female table must be at least as long.
        d.records.push_back(rec::Values(m + 1, 1, {values::kMaleDeaths[m], values::kFemaleDeaths[m]}));
    }
    for (const Record& r : {rec::Title1("Monthly deaths from lung diseases in the UK"), rec::Title2("1974 to 1979"),
                            rec::RowTitle("Month"), rec::ColumnTitle("Deaths"), rec::YAxisTitle("Deaths"),
                            rec::EndOfDataSet()})
        d.records.push_back(r);
    return d;
}

DataSet GeyserEruptions() {
    DataSet d{1, {rec::DataSetTitle("Old Faithful eruptions"), rec::ChartKind(5), rec::XScaleSetting(1),
                  rec::SystemMissing(-99), rec::Title1("Eruptions of the Old Faithful geyser"),
                  rec::RowTitle("Eruption time (minutes)"), rec::ItemType(8)}};
    // The eruption time is the x value. A histogram has no second variable, so y is 0 and all
    // points are in group 1; nothing is sorted into bins here.
    for (double minutes : values::kEruptions) d.records.push_back(rec::Point(1, minutes, 0));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

std::vector<DataSet> MoreClassicDataSets(int32_t firstId) {
    std::vector<DataSet> sets = {RockSubgroups(),        SwissProvinces(),     MonthlyCarbonDioxide(),
                                 StockIndices(),         VirginiaDeaths3d(),   CityPrecipitationPie(),
                                 LungDeathsSixYears(),   GeyserEruptions()};
    // Same renumbering as in ClassicDataSets: with firstId 8, the eight sets get 8 to 15.
    for (DataSet& d : sets) d.id = firstId++;
    return sets;
}

}  // namespace support
