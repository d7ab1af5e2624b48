// Pictures of pies with the options that only the plot object sets (label kinds, layouts,
// explosion, grouping), drawn to PNG and compared with their references under tests/golden/.
#include <cstdlib>
#include <filesystem>

#include "pie_fixture.h"
#include "platform/graphics/png_reader_internal.h"

namespace charts::pie::testing {
namespace {

constexpr int32_t kWidth = 1000, kHeight = 600;
constexpr const char* kDriver = "/driver/image/pie";

// Each test loads and computes its data, edits the options, redraws and only then calls
// ExpectPicture, which reads back the PNG that the bound driver writes.
class PiePicture : public PieChartTest {
public:
    void SetUp() override {
        // The file carries the name of the running test, so tests never read each other's picture.
        file_ = std::string(CE_BINARY_DIR) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                ".png";
        // Set before the base SetUp, so that everything done there already sees a chart path below
        // the image driver.
        chartPath_ = std::string(kDriver) + "/chart";
        PieChartTest::SetUp();
        ASSERT_TRUE(gfx::BindImageDriver(kDriver, file_, kWidth, kHeight));
        C().options->textSizeFactor = 0.734f;  // the text scale of a 1000 x 600 window
    }
    void Budget() {
        // The amounts add up to 100, so each value equals its percent and whole numbers lose
        // nothing: Housing is 35 and 35%.
        Load({35, 20, 14, 9, 8, 7, 4, 3},
             {"Housing", "Food", "Transport", "Health", "Leisure", "Savings", "Clothing", "Gifts"});
        Compute();
    }
    // Draws the picture and compares it with tests/golden/NAME.png; a picture that differs in
    // more than 0.5% of its pixels stays beside the build as NAME.actual.png.
    void ExpectPicture(const std::string& name) {
        ASSERT_EQ(H().errorCode, 0);
        // The display has to be updated before the file is read, or the comparison could see an
        // older state of the picture.
        ASSERT_TRUE(gfx::UpdateDisplay()) << gfx::FirstError();
        gfx::RgbImage actual, expected;
        ASSERT_TRUE(gfx::ReadPngFile(file_, actual));
        const std::string golden = std::string(CE_SOURCE_DIR) + "/tests/golden/" + name + ".png";
        // Without a reference the loop is skipped and the test fails, but the drawn picture is
        // still copied and can serve to make one.
        const bool have = gfx::ReadPngFile(golden, expected);
        int64_t different = 0;
        // Steps over whole RGB triples and stops at the shorter buffer, so pictures of unequal
        // size are never read past their end; the size check below then fails them.
        for (size_t i = 0; have && i + 2 < actual.rgb.size() && i + 2 < expected.rgb.size(); i += 3) {
            bool d = false;
            // A pixel counts once, as soon as one channel is off by more than 16: 100 against 116
            // passes, 100 against 117 does not.
            for (size_t k = 0; k < 3; ++k) d = d || std::abs(actual.rgb[i + k] - expected.rgb[i + k]) > 16;
            different += d;
        }
        // For 1000 x 600 pixels the limit is 600000 / 200 = 3000 differing pixels.
        const bool same = have && expected.width == actual.width && expected.height == actual.height &&
                          different <= actual.width * actual.height / 200;
        if (!same)
            std::filesystem::copy_file(file_, std::string(CE_BINARY_DIR) + "/" + name + ".actual.png",
                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(same) << golden;
    }
    std::string file_;
};

TEST_F(PiePicture, ValuesAndPercentsWithTheFrame) {
    Budget();
    SetOption([](PieTypeBlockRec& b) {
        b.labels_shown = 1;
        b.label_kind = kLabelValueAndPercent;
        b.label_decimals = 0;
        b.show_label_frame = 1;
    }, &PieTypeBlockRec::label_kind_state);
    Redraw();
    ExpectPicture("pie_values_percents_frame");
}

TEST_F(PiePicture, TwoSlicesExplodedAtStartHourThree) {
    Budget();
    SetOption([](PieTypeBlockRec& b) {
        b.start_hour = 3;
        // The flags go by slice index from 0, so Housing and Health are the two pulled out.
        b.explode_flags[0] = b.explode_flags[3] = 1;
    }, &PieTypeBlockRec::start_state);
    Redraw();
    ExpectPicture("pie_exploded_start_3");
}

TEST_F(PiePicture, ACombinedSlice) {
    // These values add up to 100 too, with a tail of small ones for group_small to combine.
    Load({40, 25, 18, 6, 3, 2.5, 2, 1.5, 1, 1},
         {"Coal", "Gas", "Nuclear", "Hydro", "Wind", "Solar", "Biomass", "Oil", "Waste", "Tidal"});
    Compute();
    SetOption([](PieTypeBlockRec& b) {
        b.group_small = 1;
        b.labels_shown = 1;
        b.label_kind = kLabelPercent;
    }, &PieTypeBlockRec::group_state);
    Redraw();
    ExpectPicture("pie_combined_slice");
}

TEST_F(PiePicture, LabelsInsideTheSlices) {
    Budget();
    SetOption([](PieTypeBlockRec& b) {
        b.label_layout = kLayoutInside;
        b.labels_shown = 1;
        b.label_kind = kLabelPercent;
        b.label_decimals = 0;
    }, &PieTypeBlockRec::layout_state);
    Redraw();
    ExpectPicture("pie_layout_inside");
}

TEST_F(PiePicture, LabelsOutsideTheSlices) {
    Budget();
    SetOption([](PieTypeBlockRec& b) {
        b.label_layout = kLayoutOutside;
        b.labels_shown = 1;
        b.label_kind = kLabelValue;
        b.label_decimals = 0;
    }, &PieTypeBlockRec::layout_state);
    Redraw();
    ExpectPicture("pie_layout_outside");
}

TEST_F(PiePicture, NamesOutsideAndValuesInside) {
    Budget();
    SetOption([](PieTypeBlockRec& b) {
        // The split layout separates the two texts: the names stand outside and the percents
        // inside their slices.
        b.label_layout = kLayoutSplit;
        b.labels_shown = 1;
        b.label_kind = kLabelPercent;
        b.label_decimals = 0;
    }, &PieTypeBlockRec::layout_state);
    Redraw();
    ExpectPicture("pie_layout_split");
}

}  // namespace
}  // namespace charts::pie::testing
