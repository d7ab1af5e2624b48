// Charts drawn at many sizes and shapes, read back through the texts the driver would draw:
// every text stands whole inside the picture and its window, and no two texts overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/chart_render.h"
#include "host/chart_view.h"
#include "platform/graphics/view_queries.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/window_hooks.h"
#include "support/classic_data_sets.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"
#include "support/table_data_set.h"

namespace {

struct Size {
    int32_t w, h;
};

std::string Describe(const gfx::DrawnText& t) {
    return "\"" + t.text + "\" (" + std::to_string(t.left) + ", " + std::to_string(t.top) + ") - (" +
           std::to_string(t.right) + ", " + std::to_string(t.bottom) + ")";
}

// How far the ink boxes of two texts overlap (device units), 0 when apart: the least overlap of
// their shadows on the normals of their edges, so that two turned texts side by side stand apart
// however their bounds overlap.
double Overlap(const gfx::DrawnText& a, const gfx::DrawnText& b) {
    double least = 1e300;
    for (const gfx::DrawnText* t : {&a, &b})
        for (int k = 0; k < 4; ++k) {
            const double ex = t->quadX[(k + 1) % 4] - t->quadX[k], ey = t->quadY[(k + 1) % 4] - t->quadY[k];
            const double length = std::hypot(ex, ey);
            if (length <= 0) continue;
            const double nx = -ey / length, ny = ex / length;
            auto shadow = [&](const gfx::DrawnText& u, double* lo, double* hi) {
                *lo = 1e300, *hi = -1e300;
                for (int c = 0; c < 4; ++c) {
                    const double d = u.quadX[c] * nx + u.quadY[c] * ny;
                    *lo = std::min(*lo, d), *hi = std::max(*hi, d);
                }
            };
            double alo, ahi, blo, bhi;
            shadow(a, &alo, &ahi);
            shadow(b, &blo, &bhi);
            least = std::min(least, std::min(ahi, bhi) - std::max(alo, blo));
        }
    return least > 0 && least < 1e300 ? least : 0;
}

class PictureSweep : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        const std::vector<support::DataSet> sample = support::SampleDataSets();
        support::HostDataFile file;
        for (int n : {1, 12, 11, 10, 5, 3, 13, 14, 15, 4, 16, 17, 18, 19}) file.AddDataSet(Renumbered(sample[n - 1]));
        file.AddDataSet(Renumbered(support::TableDataSet("Twelve lines over a thousand days", 3, 12, 1000, 3)));
        file.AddDataSet(Renumbered(support::TableDataSet("Average yearly precipitation in US cities", 2, 3, 70, 1)));
        file.AddDataSet(Renumbered(LongTitles()));
        file.AddDataSet(Renumbered(SecondAxis(sample[1])));
        file.AddDataSet(Renumbered(SecondAxis(sample[0])));
        for (const support::DataSet& d : support::ClassicDataSets()) {
            const support::DataSet numbered = Renumbered(d);
            classic_.push_back(numbered.id);
            file.AddDataSet(numbered);
        }
        path_ = files_.File("sweep.hdf");
        ASSERT_TRUE(file.Write(path_));
    }
    void TearDown() override {
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }
    support::DataSet Renumbered(support::DataSet d) {
        d.id = ++count_;
        return d;
    }
    // A chart with a second value axis (degrees Fahrenheit beside Celsius), titled.
    static support::DataSet SecondAxis(support::DataSet d) {
        namespace rec = support::rec;
        d.records.insert(d.records.begin() + 2, {rec::DerivedTitle(1, "Degrees Fahrenheit"),
                                                 rec::DerivedUnits(1, 1, 1.8), rec::DerivedPoints(1, 0, 32)});
        return d;
    }
    // A line chart whose title lines take 80 characters and more.
    static support::DataSet LongTitles() {
        namespace rec = support::rec;
        support::DataSet d = support::TableDataSet("New York air quality, May to September 1973", 3, 2, 153, 3);
        d.records.insert(d.records.begin() + 2,
                         rec::Title2("Ozone and solar radiation measured every day at the same two stations, "
                                     "with gaps where an instrument failed"));
        d.records.insert(d.records.begin() + 2, rec::Foot1(std::string(80, 'W')));
        return d;
    }

    // Draws data set n at the size (a 3-D chart turned by `turn` degrees about x, y and z when
    // given) into a driver of the output's kind and checks its texts; answers them.
    std::vector<gfx::DrawnText> Check(int32_t n, Size size, const char* output, const int32_t* turn = nullptr) {
        host::RenderRequest r;
        r.file = path_;
        r.dataSet = n;
        r.turn = turn != nullptr;
        if (turn) std::copy(turn, turn + 3, r.turnBy);
        // With CE_KEEP_PICTURES set, each picture is written under its data set and size, so that
        // the folder's copies can be looked at.
        const bool keep = std::getenv("CE_KEEP_PICTURES") != nullptr;
        std::string name = output;
        if (keep) {
            std::string turned;
            for (int k = 0; turn && k < 3; ++k) turned += "," + std::to_string(turn[k]);
            name = std::to_string(n) + "-" + std::to_string(size.w) + "x" + std::to_string(size.h) + turned + "-" + output;
        }
        r.output = files_.File(name);
        r.width = size.w;
        r.height = size.h;
        std::vector<gfx::DrawnText> texts;
        r.writePicture = keep;
        r.afterDraw = [&texts](host::ChartView& view) {
            texts = gfx::ComputeDrawnTexts(view.DriverPath());
            return true;
        };
        EXPECT_EQ(host::RenderDataSetTo(r, "sweep", false), host::RenderOutcome::Written);
        EXPECT_EQ(std::filesystem::exists(r.output), keep);  // read back, written only to be kept
        EXPECT_FALSE(texts.empty());
        const double unit = std::string(output).ends_with(".png") ? 1.0 : 0.75;  // a pixel
        const double w = size.w * unit, h = size.h * unit, slack = unit;
        for (size_t i = 0; i < texts.size(); ++i) {
            const gfx::DrawnText& t = texts[i];
            EXPECT_TRUE(t.left >= -slack && t.top >= -slack && t.right <= w + slack && t.bottom <= h + slack)
                << "outside the picture: " << Describe(t);
            EXPECT_TRUE(t.left >= t.clipLeft - slack && t.top >= t.clipTop - slack && t.right <= t.clipRight + slack &&
                        t.bottom <= t.clipBottom + slack)
                << "cut by its window: " << Describe(t) << " in (" << t.clipLeft << ", " << t.clipTop << ") - ("
                << t.clipRight << ", " << t.clipBottom << ")";
            for (size_t j = 0; j < i; ++j)
                EXPECT_LE(Overlap(t, texts[j]), 2 * slack) << Describe(t) << " over " << Describe(texts[j]);
        }
        return texts;
    }

    support::ScratchFolder work_, settings_, files_;
    std::string path_;
    int32_t count_ = 0;
    std::vector<int32_t> classic_;  // the data sets of ClassicDataSets, in its order
};

// A drawn text that begins with the prefix, or null.
const gfx::DrawnText* FindText(const std::vector<gfx::DrawnText>& texts, const std::string& prefix) {
    for (const gfx::DrawnText& t : texts)
        if (t.text.starts_with(prefix)) return &t;
    return nullptr;
}

constexpr Size kSizes[] = {{300, 200},   {400, 300},  {1000, 600},  {1600, 600}, {1920, 1080},
                           {600, 900},   {300, 900},  {900, 300},   {3000, 1000}, {1000, 3000},
                           {4000, 3000}, {2400, 800}};

TEST_F(PictureSweep, EveryTextStandsWholeAndApartAtEverySize) {
    for (int32_t n = 1; n <= count_; ++n)
        for (const Size& s : kSizes) {
            SCOPED_TRACE("data set " + std::to_string(n) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Check(n, s, "sweep.png");
        }
}

// The 3-D scatterplot turned: the floor axes' titles stand clear of the labels beside steep axes,
// the end labels of two axes clear of each other at their shared corner, and the vertical axis's
// labels apart when seen from high above.
TEST_F(PictureSweep, TurnedViewsKeepTheirTextsApart) {
    constexpr int32_t kTrees = 13;  // the sample's tree measurements
    const int32_t turns[][3] = {{20, 60, 0}, {0, 90, 0}, {-30, 30, 0}, {40, -50, 10}, {10, 150, 0}, {0, -120, 0},
                                {0, -105, 0}, {-40, 165, 0}, {60, 0, 0}};
    for (const auto& turn : turns)
        for (const Size& s : {Size{1000, 600}, Size{400, 300}, Size{1600, 600}, Size{600, 900}, Size{300, 800}}) {
            SCOPED_TRACE("turn " + std::to_string(turn[0]) + "," + std::to_string(turn[1]) + "," +
                         std::to_string(turn[2]) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Check(kTrees, s, "sweep.png", turn);
        }
}

TEST_F(PictureSweep, TheVectorOutputsShowTheSameLayout) {
    for (int32_t n = 1; n <= count_; ++n)
        for (const Size& s : {Size{1000, 600}, Size{1600, 600}, Size{600, 900}}) {
            SCOPED_TRACE("data set " + std::to_string(n) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Check(n, s, "sweep.svg");
            Check(n, s, "sweep.pdf");
        }
}

// The classic data sets read at a glance: the lines of a title block keep their order of size
// when the long first line is shrunk to its room.
TEST_F(PictureSweep, TheTitleBlockKeepsItsOrderOfSize) {
    const int32_t deaths = classic_[2];
    for (const Size& s : {Size{400, 300}, Size{1000, 600}, Size{1600, 600}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const std::vector<gfx::DrawnText> texts = Check(deaths, s, "sweep.png");
        const gfx::DrawnText* title = FindText(texts, "Death rates in Virginia");
        const gfx::DrawnText* subtitle = FindText(texts, "per 1000 population");
        ASSERT_TRUE(title && subtitle);
        EXPECT_LE(subtitle->bottom - subtitle->top, title->bottom - title->top + 1);
    }
}

// The paired lines stand over their band, which takes the upper line's area style: in the SVG the
// band's red fill comes before the red and the green line, so that neither is hidden under it.
TEST_F(PictureSweep, ThePairedLinesStandOverTheirBand) {
    host::RenderRequest r;
    r.file = path_;
    r.dataSet = classic_[6];  // male and female lung deaths
    r.output = files_.File("pairs.svg");
    ASSERT_EQ(host::RenderDataSetTo(r, "sweep", false), host::RenderOutcome::Written);
    const std::string svg = files_.Read("pairs.svg");
    const size_t band = svg.find("fill:rgb(100%,0%,0%)");
    const size_t male = svg.find("stroke:rgb(100%,0%,0%)"), female = svg.find("stroke:rgb(0%,100%,0%)");
    ASSERT_NE(band, std::string::npos);
    ASSERT_NE(male, std::string::npos);
    ASSERT_NE(female, std::string::npos);
    EXPECT_LT(band, male);
    EXPECT_LT(band, female);
}

// 70 city names under a bar chart at 1000x600: the slanted labels stand close, side by side, so
// that a dozen and more of them are drawn.
TEST_F(PictureSweep, SeventyCategoriesKeepADozenLabels) {
    const std::vector<gfx::DrawnText> texts = Check(classic_[1], {1000, 600}, "sweep.png");
    int32_t cities = 0;
    for (const gfx::DrawnText& t : texts) {
        const bool named = !t.text.empty() && std::isupper(static_cast<unsigned char>(t.text[0]));
        const bool chartText = t.text.starts_with("Average yearly") || t.text == "City" || t.text == "Inches";
        if (named && !chartText) ++cities;
    }
    EXPECT_GE(cities, 12);
    // The band under the labels is as tall as the drawn labels, a crowded row drawn a little
    // smaller with its band: the axis title follows the lowest.
    const gfx::DrawnText* title = FindText(texts, "City");
    ASSERT_NE(title, nullptr);
    double lowest = 0;
    for (const gfx::DrawnText& t : texts)
        if (&t != title && t.bottom < title->top + 1) lowest = std::max(lowest, t.bottom);
    EXPECT_LT(title->top - lowest, 0.04 * 600);
}

// The 3-D charts' titles stand as large as those of the flat charts at the same picture size.
TEST_F(PictureSweep, ThreeDimensionalChartsTitleAsTheFlatChartsDo) {
    for (const Size& s : {Size{400, 300}, Size{1000, 600}, Size{1600, 600}, Size{600, 900}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const gfx::DrawnText* flat = nullptr;
        const std::vector<gfx::DrawnText> bars = Check(classic_[1], s, "sweep.png");
        flat = FindText(bars, "70 US cities");
        const std::vector<gfx::DrawnText> phones = Check(classic_[4], s, "sweep.png");
        const gfx::DrawnText* threeD = FindText(phones, "thousands");
        ASSERT_TRUE(flat && threeD);
        EXPECT_NEAR(threeD->bottom - threeD->top, flat->bottom - flat->top, 0.1 * (flat->bottom - flat->top));
    }
}

// How far apart two drawn texts' bounds stand, 0 where they meet.
double Apart(const gfx::DrawnText& a, const gfx::DrawnText& b) {
    return std::max({0.0, a.left - b.right, b.left - a.right, a.top - b.bottom, b.top - a.bottom});
}

// A 3-D bar chart of 7 x 5 named cells turned four ways: every axis title and label whole and
// apart at the sizes a reader looks at, and each floor title beside the labels of its axis.
TEST_F(PictureSweep, TurnedThreeDimensionalBarsKeepTheirTextsApart) {
    const int32_t phones = classic_[4];
    const int32_t turns[][3] = {{0, 0, 0}, {30, -40, 0}, {20, 60, 0}, {-20, 30, 0}};
    const std::vector<std::string> years = {"1951", "1956", "1957", "1958", "1959", "1960", "1961"};
    const std::vector<std::string> regions = {"Europe", "Asia", "S.Amer", "Oceania", "Africa"};
    for (const auto& turn : turns)
        for (const Size& s : {Size{400, 300}, Size{1000, 600}, Size{1600, 600}, Size{600, 900}}) {
            SCOPED_TRACE("turn " + std::to_string(turn[0]) + "," + std::to_string(turn[1]) + "," +
                         std::to_string(turn[2]) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const std::vector<gfx::DrawnText> texts = Check(phones, s, "sweep.png", turn);
            for (const auto& [title, labels] : {std::pair{"Year", &years}, std::pair{"Population group", &regions}}) {
                const gfx::DrawnText* t = FindText(texts, title);
                ASSERT_NE(t, nullptr) << title;
                double nearest = 1e300;
                for (const gfx::DrawnText& l : texts)
                    if (std::find(labels->begin(), labels->end(), l.text) != labels->end())
                        nearest = std::min(nearest, Apart(*t, l));
                EXPECT_LT(nearest, 0.06 * std::min(s.w, s.h)) << title;
            }
        }
}


// The thickness of a drawn text across its line, in device units: the shorter side of its ink
// box (the longer for texts of one or two characters, which may stand taller than wide).
double Thickness(const gfx::DrawnText& t) {
    const double a = std::hypot(t.quadX[1] - t.quadX[0], t.quadY[1] - t.quadY[0]);
    const double b = std::hypot(t.quadX[2] - t.quadX[1], t.quadY[2] - t.quadY[1]);
    return t.text.size() <= 2 ? std::max(a, b) : std::min(a, b);
}

// Whether the text is turned (its box's sides not along the picture's axes).
bool Turned(const gfx::DrawnText& t) {
    const double ex = t.quadX[1] - t.quadX[0], ey = t.quadY[1] - t.quadY[0];
    return std::fabs(ex) > 0.5 && std::fabs(ey) > 0.5;
}

// The text grown by `by` device units on every side, for a test of the gap between two texts.
gfx::DrawnText Grown(gfx::DrawnText t, double by) {
    const gfx::DrawnText before = t;
    for (int c = 0; c < 4; ++c) {
        const int next = (c + 1) % 4, prev = (c + 3) % 4;
        // Each corner moves out along both sides that meet there.
        for (int other : {next, prev}) {
            const double ex = before.quadX[c] - before.quadX[other], ey = before.quadY[c] - before.quadY[other];
            const double length = std::hypot(ex, ey);
            if (length > 0) t.quadX[c] += by * ex / length, t.quadY[c] += by * ey / length;
        }
    }
    return t;
}

// The classic data sets and the real data sets that the pictures must carry at every size: a
// legend of 12 subgroups, a 6 x 6 matrix with a 16-character name, 300 and 1,860 categories,
// 3-D bars of 4 series, a pie of 60 slices, 72 months of paired lines and a histogram.
class RealDataSweep : public PictureSweep {
protected:
    void SetUp() override {
        PictureSweep::SetUp();
        support::HostDataFile file;
        count_ = 0;
        for (const support::DataSet& d : support::ClassicDataSets()) file.AddDataSet(Renumbered(d));
        for (const support::DataSet& d : support::MoreClassicDataSets()) file.AddDataSet(Renumbered(d));
        path_ = files_.File("real.hdf");
        ASSERT_TRUE(file.Write(path_));
    }
};

// The legible floor: no text is drawn thinner than this many pixels.
constexpr double kFloorPixels = 4;

// The texts each data set must show (its legend's title and entries, the 3-D bars' series
// names), in data-set order; a legend may end in an entry "… N more" in place of its last ones.
// The 3-D bars name their series where the legible floor leaves room: every other one of the
// telephones' five regions at every size and all five from 1000x600 on, the four groups of
// Virginia from 1000x600 on.
const std::vector<std::vector<std::string>>& ExpectedTexts() {
    static const std::vector<std::vector<std::string>> texts = {
        {},
        {},
        {"Population group", "Rural Male", "Rural Female", "Urban Male", "Urban Female"},
        {"Cylinders"},
        {"Europe", "S.Amer", "Africa"},
        {},
        {"Deaths", "Male deaths", "Female deaths"},
        {"Permeability", "6.3 mD", "17.1 mD", "58.6 mD", "82.4 mD", "100 mD", "119 mD", "142 mD", "580 mD",
         "740 mD", "890 mD", "950 mD", "1300 mD"},
        {"Fertility", "Agriculture", "Examination", "Education", "Catholic"},
        {},
        {"Index", "DAX", "SMI", "CAC", "FTSE"},
        {"Rural Male", "Rural Female", "Urban Male", "Urban Female"},  // from 1000x600 on
        {},
        {"Deaths", "Male deaths", "Female deaths"},
        {"N = 272"}};
    return texts;
}

TEST_F(RealDataSweep, EveryTextLegibleWholeAndApart) {
    for (int32_t n = 1; n <= count_; ++n)
        for (const Size& s : {Size{400, 300}, Size{1000, 600}, Size{1600, 900}, Size{4000, 3000}}) {
            SCOPED_TRACE("data set " + std::to_string(n) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const std::vector<gfx::DrawnText> texts = Check(n, s, "sweep.png");
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_GE(Thickness(texts[i]), kFloorPixels) << "below the floor: " << Describe(texts[i]);
                // Turned labels keep a gap between them, not only their ink apart.
                if (!Turned(texts[i])) continue;
                for (size_t j = 0; j < i; ++j) {
                    if (!Turned(texts[j])) continue;
                    EXPECT_EQ(Overlap(Grown(texts[i], 1), Grown(texts[j], 1)), 0)
                        << Describe(texts[i]) << " beside " << Describe(texts[j]);
                }
            }
            constexpr int32_t kTelephones3d = 5, kVirginia3d = 12;
            static const std::vector<std::string> allRegions = {"Europe", "Asia", "S.Amer", "Oceania", "Africa"};
            const bool roomy = s.w >= 1000;
            const std::vector<std::string>& expected = n == kVirginia3d && !roomy    ? ExpectedTexts()[0]
                                                       : n == kTelephones3d && roomy ? allRegions
                                                                                     : ExpectedTexts()[n - 1];
            const std::string ellipsis = "\x85";  // the engine's own single-byte "…"
            const bool more = FindText(texts, ellipsis + " ") != nullptr;  // "… N more"
            for (size_t k = 0; k < expected.size(); ++k) {
                // Whole, or wrapped in two lines, or cut with an ellipsis at the legible floor.
                const bool found = std::any_of(texts.begin(), texts.end(), [&](const gfx::DrawnText& t) {
                    const bool cut = t.text.size() > ellipsis.size() && t.text.ends_with(ellipsis) &&
                                     expected[k].starts_with(t.text.substr(0, t.text.size() - ellipsis.size()));
                    const bool head = t.text.size() > 2 && expected[k].starts_with(t.text) &&
                                      std::string(" .").find(expected[k][t.text.size()]) != std::string::npos;
                    return t.text == expected[k] || cut || head;
                });
                EXPECT_TRUE(found || (more && k > 0)) << "missing: " << expected[k];
            }
        }
}

// The same real data sets in the vector outputs: every text whole and apart there too.
TEST_F(RealDataSweep, TheVectorOutputsKeepTheirTextsApart) {
    for (int32_t n = 1; n <= count_; ++n) {
        SCOPED_TRACE("data set " + std::to_string(n));
        Check(n, {1000, 600}, "sweep.svg");
        Check(n, {1600, 900}, "sweep.pdf");
    }
}

// A scatterplot of `count` subgroups named "series 1".."series N", two points each.
support::DataSet Subgroups(int32_t count) {
    namespace rec = support::rec;
    support::DataSet d{1, {rec::DataSetTitle("Subgroups"), rec::ChartKind(4), rec::XScaleSetting(1),
                           rec::SystemMissing(-99), rec::SeriesCount(count), rec::ItemType(1), rec::RowTitle("x"),
                           rec::YAxisTitle("y"), rec::ControlLabel("Series")}};
    for (int32_t g = 1; g <= count; ++g) d.records.push_back(rec::ColumnLabel(g, "series " + std::to_string(g)));
    for (int32_t g = 1; g <= count; ++g)
        for (int32_t i = 0; i < 2; ++i) d.records.push_back(rec::Point(g, g + i, g * g % 37 + i));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A legend of many series (or subgroups) keeps its entries' own size while they fit, then shrinks
// them to the legible floor, flows into a second column beside the first, and ends with "… N more"
// only where two columns cannot hold them either; its title always stands whole in the picture.
TEST_F(PictureSweep, ALongLegendFlowsIntoASecondColumn) {
    support::HostDataFile file;
    count_ = 0;
    // Line charts of as many series and scatterplots of as many subgroups.
    const std::vector<int32_t> counts = {12, 25, 40, 80};
    std::vector<int32_t> entries;  // of each data set
    for (int32_t count : counts) {
        file.AddDataSet(Renumbered(support::TableDataSet("Lines", 3, count, 12, 1)));
        file.AddDataSet(Renumbered(Subgroups(count)));
        entries.insert(entries.end(), {count, count});
    }
    path_ = files_.File("legends.hdf");
    ASSERT_TRUE(file.Write(path_));
    const Size sizes[] = {{300, 200},  {400, 300}, {1000, 600}, {1600, 900},
                          {4000, 3000}, {600, 1000}, {2000, 500}};
    for (int32_t n = 1; n <= count_; ++n)
        for (const Size& s : sizes) {
            const int32_t count = entries[n - 1];
            SCOPED_TRACE("data set " + std::to_string(n) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const std::vector<gfx::DrawnText> texts = Check(n, s, "legend.png");
            auto entry = [&](int32_t k) {
                const std::string name = "series " + std::to_string(k);
                const auto t = std::find_if(texts.begin(), texts.end(), [&](const auto& u) { return u.text == name; });
                return t == texts.end() ? nullptr : &*t;
            };
            for (const gfx::DrawnText& t : texts)
                EXPECT_GE(Thickness(t), kFloorPixels) << "below the floor: " << Describe(t);
            const gfx::DrawnText* more = FindText(texts, "\x85 ");
            ASSERT_NE(FindText(texts, "Series"), nullptr);  // the legend's title
            // Every entry, or those first in reading order (series 1 up, or the last down) and
            // the "more" entry.
            EXPECT_TRUE(entry(1) != nullptr || entry(count) != nullptr);
            EXPECT_TRUE((entry(1) != nullptr && entry(count) != nullptr) || more != nullptr);
            if (s.w >= 1000 && count <= 40) {
                EXPECT_EQ(more, nullptr);
            }
            if (s.w != 400 || count != 40) continue;
            // Too many for one column: a second column right of the first, its top level with the
            // first's.
            std::vector<const gfx::DrawnText*> shown;
            for (int32_t k = 1; k <= count; ++k)
                if (entry(k)) shown.push_back(entry(k));
            const auto leftmost = *std::min_element(shown.begin(), shown.end(),
                                                    [](const auto* a, const auto* b) { return a->left < b->left; });
            double firstTop = 1e300, secondTop = 1e300;
            for (const gfx::DrawnText* t : shown) {
                double& top = t->left > leftmost->right ? secondTop : firstTop;
                top = std::min(top, t->top);
            }
            ASSERT_LT(secondTop, 1e300);
            EXPECT_LT(std::fabs(secondTop - firstTop), 1);
        }
}

}  // namespace
