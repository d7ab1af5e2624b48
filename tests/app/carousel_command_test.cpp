// `chartengine carousel` without a display: production saves and pictures, the batch walk, the
// save-all, quitting, printing, and the strip's next arrow clicked in the screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/data_set_generator.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The next arrow of the strip, in the carousel's client area.
constexpr const char* kNextArrow = "290,15";

class CarouselCommand : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(here_.File("settings"));
        fs::create_directories(here_.File("work"));
        WriteSets("three.hdf", 0, 3);
    }
    // A host data file of the sample's data sets [first, first + n).
    void WriteSets(const std::string& name, size_t first, size_t n) {
        support::HostDataFile file;
        const std::vector<support::DataSet> sets = support::SampleDataSets();
        for (size_t i = first; i < first + n; ++i) file.AddDataSet(sets[i]);
        support::WriteBytes(here_.File(name), file.Build());
    }
    support::AppRun Run(const std::string& args) {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir work --settings settings " + args,
                               "cd '" + here_.Path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY ");
    }
    bool Exists(const std::string& name) { return fs::exists(here_.File(name)); }
    support::ScratchFolder here_;
};

int64_t CountDifferent(const gfx::RgbImage& a, const gfx::RgbImage& b, int top) {
    int64_t n = 0;
    for (int y = top; y < a.height && y < b.height; ++y)
        for (int x = 0; x < a.width && x < b.width; ++x) n += !(a.At(x, y) == b.At(x, y));
    return n;
}

TEST_F(CarouselCommand, ProductionSavesEveryChartWithItsPicturesAndLeavesNoTemporaryFile) {
    support::AppRun run = Run("carousel three.hdf --prod OUT --pictures");
    ASSERT_EQ(run.status, 0) << run.out;
    for (int n = 1; n <= 3; ++n) {
        const std::string base = "OUT" + std::to_string(n);
        EXPECT_TRUE(Exists(base + ".cht")) << base;
        EXPECT_NE(here_.Read(base + ".svg").find("<svg"), std::string::npos) << base;
        gfx::RgbImage png;
        EXPECT_TRUE(gfx::ReadPngFile(here_.File(base + ".png"), png)) << base;
    }
    EXPECT_FALSE(Exists("OUT4.cht"));
    EXPECT_TRUE(Exists("three.hdf"));  // the carousel had a copy
    EXPECT_TRUE(fs::is_empty(here_.File("work"))) << run.out;
    // The saved charts are charts.
    support::AppRun render = Run("render OUT2.cht -o two.png");
    EXPECT_EQ(render.status, 0) << render.out;
}

TEST_F(CarouselCommand, TheBatchWalkSavesEveryChartOfEveryFileUnderItsNumber) {
    fs::create_directories(here_.File("b"));
    WriteSets("two.hdf", 3, 2);
    support::AppRun run = Run("carousel three.hdf two.hdf --batch b");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string>& titles = support::SampleDataSetTitles();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NE(run.out.find(titles[k - 1] + " -> b/" + std::to_string(k) + ".cht"), std::string::npos) << run.out;
        EXPECT_TRUE(Exists("b/" + std::to_string(k) + ".cht"));
    }
    EXPECT_FALSE(Exists("b/6.cht"));
    EXPECT_TRUE(fs::is_empty(here_.File("work")));
}

TEST_F(CarouselCommand, SaveAllNamesTheFilesWithThePrefixLiterally) {
    fs::create_directories(here_.File("all"));
    support::AppRun run = Run("carousel three.hdf --save-all all --prefix %n");
    ASSERT_EQ(run.status, 0) << run.out;
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(Exists("all/%n" + std::to_string(n) + ".cht")) << run.out;
    EXPECT_NE(run.out.find("message 7170: 3 charts were saved."), std::string::npos) << run.out;
}

TEST_F(CarouselCommand, QuittingKeepsTheChartsUnderFreeNumbers) {
    support::WriteBytes(here_.File("chfil1.cht"), {'o', 'l', 'd'});
    support::AppRun run = Run("carousel three.hdf --quit");
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* name : {"chfil0.cht", "chfil2.cht", "chfil3.cht"}) {
        EXPECT_TRUE(Exists(name)) << name;
        EXPECT_NE(run.out.find(std::string("kept ") + here_.File(name)), std::string::npos) << run.out;
    }
    EXPECT_EQ(here_.Read("chfil1.cht"), "old");
}

TEST_F(CarouselCommand, PrintingPrintsEveryChart) {
    support::AppRun run = Run("carousel three.hdf --print all.pdf");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("printed all.pdf"), std::string::npos);
    const std::string pdf = here_.Read("all.pdf");
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1)) ++pages;
    for (size_t at = pdf.find("/Type /Page "); at != std::string::npos; at = pdf.find("/Type /Page ", at + 1)) ++pages;
    EXPECT_EQ(pages, 3u) << "pages counted in the PDF";
}

// The sample's first data set, then one whose chart cannot be drawn: bars without a cell, or a
// pie of both signs (which the pie refuses with 7181).
std::vector<support::DataSet> GoodThenUndrawable() {
    namespace rec = support::rec;
    support::DataSet empty{2, {rec::DataSetTitle("Empty bars"), rec::ChartKind(2), rec::SeriesCount(2),
                               rec::RowCount(3), rec::SystemMissing(-99), rec::XScaleSetting(0),
                               rec::SeriesDescriptor(1, 1), rec::SeriesDescriptor(2, 1), rec::EndOfDataSet()}};
    support::DataSet pie = support::GeneratedDataSet({1, support::DataSetLayout::Table, 1, 4, true, false});
    pie.id = 2;
    return {empty, pie};
}

// A chart that cannot be drawn gets an empty page and fails the print by name and message; the
// other charts are printed.
TEST_F(CarouselCommand, PrintingAChartThatCannotBeDrawnFails) {
    for (const support::DataSet& bad : GoodThenUndrawable()) {
        support::HostDataFile().AddDataSet(support::SampleDataSets()[0]).AddDataSet(bad).Write(here_.File("two.hdf"));
        std::filesystem::remove(here_.File("two.pdf"));
        support::AppRun run = Run("carousel two.hdf --print two.pdf");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("could not be drawn: chart error"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("its page of 'two.pdf' is empty"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("printed"), std::string::npos) << run.out;
        EXPECT_TRUE(std::filesystem::exists(here_.File("two.pdf")));
    }
}

// Production mode with pictures: the chart that cannot be drawn is named with its message and
// gets no picture; the other's pictures are written; the run ends with status 1.
TEST_F(CarouselCommand, ProductionPicturesOfAChartThatCannotBeDrawnAreNotWritten) {
    for (const support::DataSet& bad : GoodThenUndrawable()) {
        for (const char* name : {"P1.svg", "P1.png", "P2.svg", "P2.png", "P1.cht", "P2.cht"})
            std::filesystem::remove(here_.File(name));
        support::HostDataFile().AddDataSet(support::SampleDataSets()[0]).AddDataSet(bad).Write(here_.File("two.hdf"));
        support::AppRun run = Run("carousel two.hdf --prod P --pictures");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("wrote P1.svg and P1.png"), std::string::npos) << run.out;
        EXPECT_NE(here_.Read("P1.svg").find("</svg>"), std::string::npos);
        gfx::RgbImage png;
        EXPECT_TRUE(gfx::ReadPngFile(here_.File("P1.png"), png));
        EXPECT_EQ(run.out.find("wrote P2"), std::string::npos) << run.out;
        EXPECT_FALSE(Exists("P2.svg"));
        EXPECT_FALSE(Exists("P2.png"));
        EXPECT_NE(run.out.find("could not be drawn: chart error"), std::string::npos) << run.out;
    }
}

TEST_F(CarouselCommand, AClickOnTheNextArrowShowsTheSecondChart) {
    WriteSets("from-second.hdf", 1, 2);
    support::AppRun clicked = Run(std::string("carousel three.hdf --click ") + kNextArrow + " --screenshot c.png");
    ASSERT_EQ(clicked.status, 0) << clicked.out;
    support::AppRun second = Run("carousel from-second.hdf --screenshot s.png");
    ASSERT_EQ(second.status, 0) << second.out;
    support::AppRun first = Run("carousel three.hdf --screenshot f.png");
    ASSERT_EQ(first.status, 0) << first.out;
    gfx::RgbImage c, s, f;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("c.png"), c));
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("s.png"), s));
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("f.png"), f));
    // Below the strip the clicked carousel shows what a carousel that starts at the second chart
    // shows, and not the first chart.
    const int belowStrip = 40;
    EXPECT_EQ(CountDifferent(c, s, belowStrip), 0);
    EXPECT_GT(CountDifferent(c, f, belowStrip), 1000);
    // The strip is drawn: light grey around its controls.
    EXPECT_EQ(c.At(c.width - 2, 2), (gfx::RgbPixel{192, 192, 192}));
    // A click needs no screenshot; a click where no window lies says so.
    EXPECT_EQ(Run(std::string("carousel three.hdf --click ") + kNextArrow).status, 0);
    support::AppRun outside = Run("carousel three.hdf --click 3000,3000 --screenshot o.png");
    EXPECT_EQ(outside.status, 1);
    EXPECT_NE(outside.out.find("chartengine carousel: no window at 3000,3000 to click"), std::string::npos) << outside.out;
}

TEST_F(CarouselCommand, FilesThatAreNotThereOrHoldNoChart) {
    support::AppRun missing = Run("carousel nothing.hdf --prod OUT");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.out.find("'nothing.hdf' cannot be read"), std::string::npos) << missing.out;
    support::WriteBytes(here_.File("bad.hdf"), {'n', 'o', 't'});
    support::AppRun bad = Run("carousel bad.hdf --prod OUT");
    EXPECT_NE(bad.status, 0);
    // Named by the user's file, not the carousel's copy of it.
    EXPECT_NE(bad.out.find("message 7450"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("The file bad.hdf could not be read."), std::string::npos) << bad.out;
    EXPECT_FALSE(Exists("OUT1.cht"));
    EXPECT_TRUE(fs::is_empty(here_.File("work")));
    // A damaged file beside a good one: the good file's charts are saved, the run still fails.
    support::AppRun mixed = Run("carousel bad.hdf three.hdf --prod MIX");
    EXPECT_EQ(mixed.status, 1) << mixed.out;
    EXPECT_NE(mixed.out.find("no chart from 'bad.hdf'"), std::string::npos) << mixed.out;
    EXPECT_TRUE(Exists("MIX3.cht")) << mixed.out;
    EXPECT_EQ(Run("carousel").status, 2);
    EXPECT_EQ(Run("carousel three.hdf --pictures").status, 2);
}

}  // namespace
