// The category legend: item lists and their order, swatches, line and marker samples, I-beams,
// entry texts, the title, the windows and the item map, through the graphics dump.
#include "render/legend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "golden_dump.h"
#include "graphics_fixture.h"
#include "model/current_matrix.h"
#include "render/legible_size.h"
#include "model/data_matrix.h"
#include "platform/graphics/segments.h"
#include "render/legend_record.h"
#include "render/segment_parts.h"
#include "util/memory.h"

namespace render {
namespace {

using testing::ExpectGolden;

char* PoolText(const char* text) {
    if (!text) return nullptr;
    char* copy = static_cast<char*>(util::MemAlloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

// One population as the legend reads it.
struct Pop {
    int32_t dtype;
    int32_t order;          // display order; negative: not listed
    int32_t interpolation;  // 8: no line
    int32_t markerType;
    int32_t markersOn;
    int32_t color;
};

// A category chart's populations, legend entries and layout, owned by the test.
class CategoryLegend : public testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        layout.winX0 = 0, layout.winX1 = 16666.67f, layout.winY0 = 0, layout.winY1 = 10000;
        layout.plotY0 = 1500;
        layout.rightColumnX = 13500;
        legend.shown = 1;
        legend.entryStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
        legend.titleStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 2, 1, 0, 10, 100, 3, -1, 175, 2});
    }
    void TearDown() override {
        LegendRecFree(legend);
        GraphicsTest::TearDown();
    }
    void Populations(const std::vector<Pop>& pops) {
        const size_t n = pops.size();
        table.assign(n, PopulationRec{});
        styles.assign(n, StyleItemRec{});
        lineSettings.assign(n, LineSpecRec{});
        orders.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const Pop& p = pops[i];
            PopulationRec& r = table[i];
            styles[i] = StyleItemRec{p.color, 0, 1, p.color, 1};
            lineSettings[i].interpolation = p.interpolation;
            orders[i] = p.order;
            r.dtype = p.dtype;
            r.dispt = &orders[i];
            r.lnsppt = &lineSettings[i];
            r.lnatpt = r.lnmapt = r.lnaapt = r.bratpt = r.brtapt = &styles[i];
            r.mrktyp = p.markerType;
            r.mrksize = 100;
            r.qlnmrkon = p.markersOn;
        }
        block.popCount = static_cast<int32_t>(n);
        block.popTable = table.data();
    }
    void Entries(const std::vector<std::pair<const char*, const char*>>& lines) {
        const int32_t n = static_cast<int32_t>(lines.size());
        legend.entryCount = n;
        legend.shownItems = n;
        legend.entries = static_cast<LegendEntryRec**>(util::MemAlloc(sizeof(LegendEntryRec*) * n));
        for (int32_t i = 0; i < n; ++i) {
            legend.entries[i] = static_cast<LegendEntryRec*>(util::MemAlloc(sizeof(LegendEntryRec)));
            legend.entries[i]->line1 = PoolText(lines[i].first);
            legend.entries[i]->line2 = PoolText(lines[i].second);
        }
    }
    void SetTitle(const char* text) {
        legend.titleText = PoolText(text);
        legend.titleLength = static_cast<int32_t>(std::strlen(text));
    }
    std::string Draw() {
        {
            gfx::SegmentScope chart("/chart/legend");
            LegendDrawCategory(legend, layout, block, options);
        }
        return Dump("/chart");
    }
    std::vector<int32_t> ItemMap() const {
        return std::vector<int32_t>(legend.itemMap, legend.itemMap + legend.itemMapCount);
    }

    PlotLayoutRec layout{};
    LegendRec legend{};
    CategoryTypeBlockRec block{};
    ChartOptionsRec options{};
    std::vector<PopulationRec> table;
    std::vector<StyleItemRec> styles;
    std::vector<LineSpecRec> lineSettings;
    std::vector<int32_t> orders;
};

TEST_F(CategoryLegend, BarsLinesAndMarkers) {
    Populations({{6, 0, 6, 30, 0, 2},    // a bar
                 {1, 1, 6, 3, 1, 3},     // a line with markers
                 {1, 2, 8, 5, 1, 4},     // markers without a line
                 {3, 3, 6, 30, 0, 5},    // an area
                 {1, -1, 6, 3, 1, 6}});  // not listed
    Entries({{"Bars", nullptr},
             {"Line series", "second line"},
             {"Markers only", nullptr},
             {"An area with a long name", nullptr}});
    SetTitle("A legend title longer than twenty-one");
    ExpectGolden(Draw(), "legend_bars_lines_markers.txt");
    // Bottom-up: the bar, the area, then the lines from the last; positions count from the top.
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_NE(table[0].lgasid, 0);
    EXPECT_NE(table[1].lglsid, 0);
    EXPECT_NE(table[1].lgmsid, 0);
    EXPECT_EQ(table[2].lglsid, 0);  // interpolation 8: no line sample
    EXPECT_NE(table[2].lgmsid, 0);
    EXPECT_NE(table[3].plglsid, 0);
    EXPECT_EQ(table[4].lglsid + table[4].lgmsid, 0);
    // The record keeps its own lines whole.
    EXPECT_STREQ(legend.entries[3]->line1, "An area with a long name");
}

// A range chart: groups of three variables get a marker and a line beside the I-beam, a group of
// two the I-beam alone; each item shows two entries, the lower one below.
TEST_F(CategoryLegend, IBeamsWithMarkersAndLines) {
    model::DataMatrix* m = model::DataMatrix::Create(3, 6);
    model::DmSetCurrentMatrix(m);
    model::DmSetSeriesPerGroup(3);
    for (int32_t v : {0, 1, 2, 3, 4, model::kVarListGap}) model::DmAddGroupVariable(v);
    Populations({{10, 0, 6, 2, 1, 2}, {11, 1, 6, 2, 1, 3}});
    Entries({{"High", nullptr}, {"Low", "second"}, {"Upper one", "upper two"}, {nullptr, nullptr}});
    const std::string dump = Draw();
    model::DmSetCurrentMatrix(nullptr);
    model::DataMatrix::Destroy(m);
    ExpectGolden(dump, "legend_ibeams.txt");
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_NE(table[0].lgmsid, 0);
    EXPECT_NE(table[0].lglsid, 0);
    EXPECT_NE(table[1].lgasid, 0);
    EXPECT_EQ(table[1].lgmsid + table[1].lglsid, 0);  // the group of two variables
}

TEST_F(CategoryLegend, SwatchOrderFollowsTheLastBar) {
    Entries({{"a", nullptr}, {"b", nullptr}, {"c", nullptr}});
    // Side by side: the last bar lies at the top, the first at the bottom.
    Populations({{6, 0, 6, 0, 0, 1}, {6, 1, 6, 0, 0, 2}, {6, 2, 6, 0, 0, 3}});
    Draw();
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{0, 1, 2}));
    // Stacked: the layers top-down in population order.
    Populations({{7, 0, 6, 0, 0, 1}, {7, 1, 6, 0, 0, 2}, {7, 2, 6, 0, 0, 3}});
    Draw();
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(CategoryLegend, HiddenLegendDeletesSamplesAndKeepsTheMap) {
    Populations({{6, 0, 6, 0, 0, 1}, {1, 1, 6, 3, 1, 2}});
    Entries({{"a", nullptr}, {"b", nullptr}});
    SetTitle("Title");
    Draw();
    ASSERT_NE(table[1].lgmsid, 0);
    const int32_t oldMarker = table[1].lgmsid;
    legend.shown = 0;
    const std::string dump = Draw();
    EXPECT_EQ(dump, "segment \"chart\"\n  segment \"legend\"\n");
    EXPECT_EQ(gfx::OwnerOf(oldMarker), 0);
    EXPECT_EQ(table[1].lgmsid, 0);
    EXPECT_EQ(legend.entriesKey + legend.titleKey, 0);
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{1, 0}));

    legend.shownItems = 0;  // no items: nothing at all, not even the map
    legend.shown = 1;
    Draw();
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(legend.entriesKey, 0);
}

TEST_F(CategoryLegend, OrdersAndEntriesOutsideTheTablesAreSkipped) {
    // Display orders past the population table, and entries past the entry table.
    Populations({{6, 5, 6, 0, 0, 1}, {6, 1, 6, 0, 0, 2}, {10, 2, 6, 0, 0, 3}});
    Entries({{"a", nullptr}, {"b", nullptr}});
    Draw();
    EXPECT_EQ(table[0].lgasid, 0);
    EXPECT_EQ(ItemMap(), (std::vector<int32_t>{-1, 1}));  // the I-beam's entries 4 and 5 do not exist
    EXPECT_NE(table[2].lgasid, 0);                         // its sample is still drawn
}

TEST_F(CategoryLegend, EntryLinesAreAtLeast350High) {
    Entries({{"one", "two"}, {"only", nullptr}, {nullptr, nullptr}});
    legend.entryStyle.textSize = 2;
    gfx::SegmentScope chart("/chart/legend");
    SegCreateChild(&legend.entriesKey);
    float top = 0, middle = 0;
    LegendDrawEntryText(legend, 0, 1000, 14000, &top, layout, &middle, options);
    EXPECT_FLOAT_EQ(top, 1700);
    EXPECT_FLOAT_EQ(middle, 1350);  // the sample stands by line 1
    LegendDrawEntryText(legend, 1, 1000, 14000, &top, layout, &middle, options);
    EXPECT_FLOAT_EQ(top, 1350);
    EXPECT_FLOAT_EQ(middle, 1000);
    LegendDrawEntryText(legend, 2, 1000, 14000, &top, layout, &middle, options);
    EXPECT_FLOAT_EQ(top, 1000);
    LegendDrawEntryText(legend, 9, 1000, 14000, &top, layout, &middle, options);
    EXPECT_FLOAT_EQ(top, 1000);
}

// What the dump shows of a tall legend: its entry texts' bottoms, the entries' window top (in the
// caller's window, 1 = its top edge) and camera top, the text size they were drawn at, and the
// title's text bottom (0 when none).
struct StackShown {
    std::vector<std::string> names;
    std::vector<double> bottoms;
    double windowTop = 0, cameraTop = 0, titleBottom = 0;
    int32_t size = 0;
};

StackShown ReadStack(const std::string& dump) {
    StackShown out;
    std::istringstream in(dump);
    std::string line;
    bool entries = true;  // the entries segment comes before the samples and the title
    while (std::getline(in, line)) {
        char name[64];
        double x = 0, y = 0, z = 0, a = 0, b = 0, c = 0, d = 0;
        int size = 0;
        if (std::sscanf(line.c_str(), " window: %lf %lf %lf %lf", &a, &b, &c, &d) == 4 && out.windowTop == 0) {
            out.windowTop = d;
        } else if (std::sscanf(line.c_str(), " camera: volume stretched %lf %lf %lf %lf", &a, &b, &c, &d) == 4 &&
                   out.cameraTop == 0) {
            out.cameraTop = d;
        } else if (std::sscanf(line.c_str(), " user value: %d", &size) == 1 && out.size == 0) {
            out.size = size;
        } else if (std::sscanf(line.c_str(), " text \"%63[^\"]\" (%lf %lf %lf)", name, &x, &y, &z) == 4) {
            if (entries) {
                out.names.push_back(name);
                out.bottoms.push_back(y);
            } else {
                out.titleBottom = y;
            }
        } else if (line.find("polygon") != std::string::npos) {
            entries = false;
        }
    }
    return out;
}

// Twelve bars and a title stand taller than the room from the plot's bottom to the window's top
// (about 700 a bar at 8 points): the entries are stepped down in size and spacing until every item
// and the title fit, and the record keeps its own fitted size. Forty bars do not fit even at the
// legible floor: the last ones give way to an entry "… N more" rather than run beyond the window.
TEST_F(CategoryLegend, TallLegendIsSteppedDownToFitItsRoom) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int32_t i = 1; i <= 200; ++i) v.push_back("s" + std::to_string(i));
        return v;
    }();
    struct Case {
        int32_t bars;
        int32_t size;
        int32_t drawn;
        const char* bottom;  // the entry at the bottom of the legend, "" for "… N more"
    } cases[] = {{12, 6, 12, "s12"}, {200, 0, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        LegendRecFree(legend);
        gfx::DeleteSegment("/chart");  // the samples of the case before go with their populations
        legend.entriesKey = legend.titleKey = 0;
        std::vector<Pop> pops;
        std::vector<std::pair<const char*, const char*>> lines;
        for (int32_t i = 0; i < c.bars; ++i) {
            pops.push_back({6, i, 6, 0, 0, i % 15 + 1});
            lines.push_back({names[i].c_str(), nullptr});
        }
        Populations(pops);
        Entries(lines);
        SetTitle("Series");
        const StackShown shown = ReadStack(Draw());
        if (c.size > 0) {
            EXPECT_EQ(shown.size, c.size);
            ASSERT_EQ(static_cast<int32_t>(shown.names.size()), c.drawn);
        } else {
            // At the legible floor, the entries that fit and one for the rest.
            TextStyleRec entries = legend.entryStyle;
            entries.textSize = 8;
            gfx::SegmentScope chart("/chart/legend");
            EXPECT_EQ(shown.size, LegibleFloorSize(entries, options, layout));
            ASSERT_GT(shown.names.size(), 2u);
            EXPECT_EQ(shown.names.front(), "\x85 " + std::to_string(c.bars - shown.names.size() + 1) + " more");
        }
        // The first bar stands at the top; bars left out at the legible floor are the last ones,
        // named by the entry at the bottom.
        EXPECT_EQ(shown.names.back(), names[0]);
        if (*c.bottom) {
            EXPECT_EQ(shown.names.front(), c.bottom);
        }
        EXPECT_LE(shown.windowTop, 1.0);
        for (double y : shown.bottoms) EXPECT_LT(y, shown.cameraTop);
        EXPECT_GT(shown.titleBottom, shown.cameraTop);
        EXPECT_LE(shown.titleBottom, layout.winY1 - 100);
        EXPECT_EQ(legend.entryStyle.fittedSize, -1);
        EXPECT_EQ(static_cast<int32_t>(ItemMap().size()), c.bars);
    }
}

}  // namespace
}  // namespace render
