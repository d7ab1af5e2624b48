// `chartengine save` and `render` of a chart file: the sample's charts saved and drawn again
// from the file, the bytes of a saved bar chart, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "support/app_run.h"
#include "support/chart_file_fixture.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

int32_t LongAt(const std::string& b, size_t i) {
    const auto* p = reinterpret_cast<const uint8_t*>(b.data());
    return static_cast<int32_t>(p[i] | p[i + 1] << 8 | p[i + 2] << 16 | static_cast<uint32_t>(p[i + 3]) << 24);
}

// The tags of a chart file's records in file order (header, data block, section and font entries
// skipped).
std::vector<int32_t> RecordTags(const std::string& b) {
    std::vector<int32_t> tags;
    if (b.size() < 93 + 8) return tags;
    size_t at = 93 + static_cast<size_t>(LongAt(b, 93 + 4)) + 12;
    while (at + 8 <= b.size()) {
        const int32_t length = LongAt(b, at);
        if (length < 8) break;
        tags.push_back(LongAt(b, at + 4));
        // The font entries (76 bytes each) follow record 101 outside any frame.
        const size_t fonts = tags.back() == 101 && at + 8 + 172 <= b.size() ? LongAt(b, at + 8 + 168) : 0;
        at += static_cast<size_t>(length) + 76 * fonts;
    }
    return tags;
}

// Where the first record of the tag starts (the file's size when there is none).
size_t RecordOffset(const std::string& b, int32_t tag) {
    size_t at = 93 + static_cast<size_t>(LongAt(b, 93 + 4)) + 12;
    while (at + 8 <= b.size() && LongAt(b, at + 4) != tag) {
        const size_t fonts = LongAt(b, at + 4) == 101 ? LongAt(b, at + 8 + 168) : 0;
        at += static_cast<size_t>(LongAt(b, at)) + 76 * fonts;
    }
    return std::min(at, b.size());
}

bool Holds(const std::vector<int32_t>& tags, int32_t tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

class SaveCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(here_.File("work"));
        std::filesystem::create_directories(here_.File("settings"));
        const std::string colour = "[Options 100]\n131=1\n";
        support::WriteBytes(here_.File("settings/VOZAVER.INI"), support::Bytes(colour.begin(), colour.end()));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    }
    support::AppRun Run(const std::string& args, const std::string& env = "") {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir '" + here_.File("work") + "' --settings '" + here_.File("settings") + "' " + args,
                               "cd '" + here_.Path() + "' && " + env);
    }
    // The chart file draws the picture of `picture` without a warning and is saved as the bytes of
    // `saved`.
    void ExpectDrawsAndSavesAsNine(const std::string& file, const std::string& picture, const std::string& saved) {
        const support::AppRun drawn = Run("render " + file + " -o drawn.png");
        ASSERT_EQ(drawn.status, 0) << drawn.out;
        EXPECT_EQ(drawn.out.find("read stopped"), std::string::npos) << drawn.out;
        EXPECT_EQ(here_.Read("drawn.png"), here_.Read(picture));
        ASSERT_EQ(Run("save " + file + " -o again.cht").status, 0);
        EXPECT_EQ(here_.Read("again.cht"), here_.Read(saved));
    }
    support::ScratchFolder here_;
};

// Every drawable chart of the sample: saved, drawn again from the file (the same picture: the
// line chart with markers, set 11, keeps them through the category block, the pie, the
// scatterplots, the histograms, the matrix and the 3-D bars their settings through their
// blocks), saved again from it.
TEST_F(SaveCommand, SampleChartsDrawTheSameFromTheirFiles) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) {
        SCOPED_TRACE(n);
        const std::string s = std::to_string(n);
        ASSERT_EQ(Run("render sample.hdf " + s + " -o a" + s + ".png").status, 0);
        const support::AppRun saved = Run("save sample.hdf " + s + " -o a" + s + ".cht");
        ASSERT_EQ(saved.status, 0) << saved.out;
        EXPECT_NE(saved.out.find("saved a" + s + ".cht"), std::string::npos) << saved.out;
        const support::AppRun drawn = Run("render a" + s + ".cht -o b" + s + ".png");
        ASSERT_EQ(drawn.status, 0) << drawn.out;
        EXPECT_EQ(here_.Read("a" + s + ".png"), here_.Read("b" + s + ".png"));
        ASSERT_EQ(Run("save a" + s + ".cht -o c" + s + ".cht").status, 0);
        EXPECT_EQ(here_.Read("a" + s + ".cht"), here_.Read("c" + s + ".cht"));
        // The pie and the scatterplots carry their blocks with their followers.
        const std::vector<int32_t> tags = RecordTags(here_.Read("a" + s + ".cht"));
        if (n == 15) {
            EXPECT_TRUE(Holds(tags, 117) && Holds(tags, 118));
        }
        if (n == 3 || n == 13 || n == 14) {
            EXPECT_TRUE(Holds(tags, 107) && Holds(tags, 115));
        }
        // The histograms, the matrix and the 3-D bars theirs.
        if (n == 4 || n == 17) {
            EXPECT_TRUE(Holds(tags, 106) && Holds(tags, 105));
        }
        if (n == 16) {
            EXPECT_TRUE(Holds(tags, 110) && Holds(tags, 107) && Holds(tags, 104));
        }
        if (n == 19) {
            EXPECT_TRUE(Holds(tags, 119) && Holds(tags, 120));
        }
        std::filesystem::create_directories(here_.File("d" + s));
        ASSERT_EQ(Run("load ../sample.hdf " + s, "cd d" + s + " && DATADMP=1 ").status, 0);
        const std::string original = here_.Read("d" + s + "/datamtrx.dmp");
        ASSERT_EQ(Run("render ../a" + s + ".cht -o x.png", "cd d" + s + " && DATADMP=1 ").status, 0);
        // The matrix saves the square selection it made of the variables with its data.
        if (n != 16) {
            EXPECT_EQ(here_.Read("d" + s + "/datamtrx.dmp"), original);
        }
        EXPECT_FALSE(original.empty());
    }
}

// A saved pie drawn with its first slice exploded by the file: the block is read before the draw.
TEST_F(SaveCommand, APiesFileSettingsChangeItsPicture) {
    ASSERT_EQ(Run("render sample.hdf 15 -o a.png").status, 0);
    ASSERT_EQ(Run("save sample.hdf 15 -o a.cht").status, 0);
    std::string b = here_.Read("a.cht");
    const size_t at = RecordOffset(b, 117);
    ASSERT_LT(at + 8, b.size());
    const size_t slice0 = at + static_cast<size_t>(LongAt(b, at));
    ASSERT_EQ(LongAt(b, slice0 + 4), 118);
    b[slice0 + 8 + 24] = 1;
    support::WriteBytes(here_.File("b.cht"), support::Bytes(b.begin(), b.end()));
    ASSERT_EQ(Run("render b.cht -o b.png").status, 0);
    EXPECT_NE(here_.Read("a.png"), here_.Read("b.png"));
}

TEST_F(SaveCommand, TheBytesOfASavedBarChart) {
    ASSERT_EQ(Run("save sample.hdf 1 -o bar.cht").status, 0);
    const std::string b = here_.Read("bar.cht");
    ASSERT_GT(b.size(), 200u);
    EXPECT_EQ(b.substr(0, 4), std::string("\x57\x04\x00\x00", 4));
    EXPECT_EQ(b.substr(4, 81), "VORN template file" + std::string(81 - 18, ' '));
    EXPECT_EQ(b.substr(85, 4), std::string("\x09\x00\x00\x00", 4));
    EXPECT_EQ(LongAt(b, 89), 6);
    EXPECT_EQ(LongAt(b, 93), 1111);
    EXPECT_EQ(LongAt(b, 101), 555);
    const size_t section = 93 + static_cast<size_t>(LongAt(b, 97));
    EXPECT_EQ(b.substr(section, 12), std::string("\xe8\x03\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00", 12));
    const size_t header = section + 12;
    EXPECT_EQ(LongAt(b, header), 1120);
    EXPECT_EQ(LongAt(b, header + 4), 100);
    const size_t options = header + 1120;
    EXPECT_EQ(LongAt(b, options), 268);
    EXPECT_EQ(LongAt(b, options + 4), 101);
    for (size_t key : {40, 80, 96, 164}) EXPECT_EQ(LongAt(b, options + 8 + key), 0) << key;
    const int32_t fonts = LongAt(b, options + 8 + 168);
    EXPECT_GE(fonts, 1);
    const size_t next = options + 268 + 76 * static_cast<size_t>(fonts);
    EXPECT_EQ(LongAt(b, next + 4), 102);
}

// A file marked version 8 holds the same records as version 9 (its layouts are today's): it draws
// the same and is saved as version 9 again. A record that stops the read is reported, and the
// chart is drawn with what was read.
TEST_F(SaveCommand, OlderVersionsAndDamagedRecords) {
    ASSERT_EQ(Run("save sample.hdf 11 -o nine.cht").status, 0);
    ASSERT_EQ(Run("render nine.cht -o nine.png").status, 0);
    std::string eight = here_.Read("nine.cht");
    eight[85] = 8;
    here_.Write("eight.cht", eight);
    ExpectDrawsAndSavesAsNine("eight.cht", "nine.png", "nine.cht");

    std::string damaged = here_.Read("nine.cht");
    damaged += std::string("\xe9\xfd\x00\x00\x66\x00\x00\x00", 8);  // a record of 65001 bytes
    here_.Write("damaged.cht", damaged);
    const support::AppRun warned = Run("render damaged.cht -o damaged.png");
    EXPECT_EQ(warned.status, 0);
    EXPECT_NE(warned.out.find("chart file read stopped: status 9"), std::string::npos) << warned.out;
    EXPECT_EQ(here_.Read("damaged.png"), here_.Read("nine.png"));

    // Cut right after the section header: the reader read what there was with status 0, and the
    // warning gives that status.
    const std::string whole = here_.Read("nine.cht");
    const size_t section = whole.find(std::string("\xe8\x03\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00", 12));
    ASSERT_NE(section, std::string::npos);
    here_.Write("cut.cht", whole.substr(0, section + 12));
    const support::AppRun cut = Run("render cut.cht -o cut.png");
    EXPECT_NE(cut.out.find("chart file read stopped: status 0 (the file ends where a record is due)"), std::string::npos)
        << cut.out;
}

// Every older version reads: a fixture-written file of each with a title (the format's tables,
// not a file of an earlier release) reads to its end; holding no series (no category block), it
// ends with its nothing-to-draw error and no picture, and nothing is saved of it.
TEST_F(SaveCommand, EveryOlderVersionReadsAndAChartWithoutSeriesIsNotDrawn) {
    namespace cf = support::chartfile;
    for (int32_t v = 1; v <= 8; ++v) {
        SCOPED_TRACE(v);
        cf::ChartFile f;
        f.Header(0, v).Data(cf::MinimalDataBlock(4, 2)).Section();
        f.Add(cf::Record(100, v).Long("chartType", 0)).Add(cf::Record(102, v).Text("line1", "Old file", 8));
        const std::string name = "v" + std::to_string(v) + ".cht";
        ASSERT_TRUE(cf::WriteFile(here_.File(name), f.Build()));
        const support::AppRun drawn = Run("render " + name + " -o v.png");
        EXPECT_EQ(drawn.status, 1) << drawn.out;
        EXPECT_NE(drawn.out.find("message 7184"), std::string::npos) << drawn.out;
        EXPECT_EQ(drawn.out.find("read stopped"), std::string::npos) << drawn.out;
        EXPECT_FALSE(std::filesystem::exists(here_.File("v.png")));
        EXPECT_EQ(Run("save " + name + " -o nine.cht").status, 1);
        EXPECT_FALSE(std::filesystem::exists(here_.File("nine.cht")));
    }
}

// A saved histogram marked version 8, its block 106 in that version's layout (without the long
// at 248; the format's tables, not a file of an earlier release): it draws the same picture and
// is saved as the same version-9 file.
TEST_F(SaveCommand, AVersionEightHistogramBlockDrawsTheSame) {
    ASSERT_EQ(Run("save sample.hdf 4 -o nine.cht").status, 0);
    ASSERT_EQ(Run("render nine.cht -o nine.png").status, 0);
    std::string eight = here_.Read("nine.cht");
    eight[85] = 8;
    const size_t at = RecordOffset(eight, 106);
    ASSERT_LT(at + 8 + 252, eight.size());
    const int32_t length = LongAt(eight, at) - 4;
    eight.erase(at + 8 + 248, 4);
    for (int i = 0; i < 4; ++i) eight[at + i] = static_cast<char>(length >> (8 * i));
    here_.Write("eight.cht", eight);
    ExpectDrawsAndSavesAsNine("eight.cht", "nine.png", "nine.cht");
}

// Values of a saved chart's records damaged past what the engine makes: the display order of the
// first population of a paired chart far past its legend's entries (used as a series number), a
// legend entry's text size of 16384 points, a title's of 20000. Each draws as a sound value of
// that kind does: an order naming no entry, the largest text size.
TEST_F(SaveCommand, DamagedSeriesNumbersAndTextSizesDrawBounded) {
    struct Case {
        int set;
        int32_t tag;
        size_t payload;
        int32_t damaged, sound;
    };
    const Case cases[] = {{8, 114, 116, INT32_MAX, 1000}, {9, 114, 116, INT32_MAX, 1000},
                          {5, 112, 120, 16384, 99},       {1, 102, 44, 20000, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_EQ(Run("save sample.hdf " + std::to_string(c.set) + " -o s.cht").status, 0);
        const std::string saved = here_.Read("s.cht");
        const size_t at = RecordOffset(saved, c.tag) + 8 + c.payload;
        ASSERT_LE(at + 4, saved.size());
        for (const auto& [name, value] : {std::pair{"damaged", c.damaged}, std::pair{"sound", c.sound}}) {
            std::string b = saved;
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
            here_.Write(std::string(name) + ".cht", b);
            const support::AppRun drawn = Run(std::string("render ") + name + ".cht -o " + name + ".png");
            EXPECT_EQ(drawn.status, 0) << drawn.out;
        }
        EXPECT_EQ(here_.Read("damaged.png"), here_.Read("sound.png"));
    }
}

TEST_F(SaveCommand, RefusalsAndFailures) {
    here_.Write("junk.bin", std::string(200, 'j'));
    const support::AppRun junk = Run("render junk.bin -o x.png");
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.out.find("'junk.bin' is not a host data file or a chart file (it looks like text); the host data "
                            "file format is described in "),
              std::string::npos)
        << junk.out;
    EXPECT_NE(junk.out.find(". It begins 6a 6a 6a 6a, where a host data file begins 30 75 00 00 and a chart file 57 04 "
                            "00 00 (reader error 121)"),
              std::string::npos)
        << junk.out;
    EXPECT_FALSE(std::filesystem::exists(here_.File("x.png")));
    const support::AppRun folder = Run("save sample.hdf 1 -o missing/x.cht");
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.out.find("cannot write 'missing/x.cht': No such file or directory"), std::string::npos) << folder.out;
    EXPECT_EQ(folder.out.find("saved"), std::string::npos) << folder.out;
    EXPECT_EQ(Run("save sample.hdf 1").status, 2);
    ASSERT_EQ(Run("save sample.hdf 1 -o one.cht").status, 0);
    EXPECT_EQ(Run("render one.cht 2 -o x.png").status, 1);
    const std::string whole = here_.Read("one.cht");
    here_.Write("cut.cht", whole.substr(0, 300));
    const support::AppRun cut = Run("render cut.cht -o cut.png");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.out.find("the data of the chart file 'cut.cht' cannot be read: its data block's length "),
              std::string::npos)
        << cut.out;
    EXPECT_NE(cut.out.find(" does not fit the 207 bytes behind the file's header"), std::string::npos) << cut.out;
}

}  // namespace

// --template: the chart takes over a chart file's styles, and with --template-texts its titles;
// a template that is no chart file is refused.
TEST_F(SaveCommand, TemplateFromAChartFile) {
    ASSERT_EQ(Run("save sample.hdf 2 -o lines.cht").status, 0);
    const auto title = [this](const std::string& file) {
        const std::string b = here_.Read(file);
        return std::string(b.find("Mean temperature") != std::string::npos ? "template" : "") +
               (b.find("Quarterly sales") != std::string::npos ? "own" : "");
    };
    ASSERT_EQ(Run("save sample.hdf 1 -o styles.cht --template lines.cht").status, 0);
    EXPECT_EQ(title("styles.cht"), "own");
    ASSERT_EQ(Run("save sample.hdf 1 -o texts.cht --template lines.cht --template-texts").status, 0);
    EXPECT_EQ(title("texts.cht"), "template");
    const support::AppRun drawn = Run("render sample.hdf 1 -o t.png --template lines.cht --template-texts");
    EXPECT_EQ(drawn.status, 0) << drawn.out;

    const support::AppRun dataSet = Run("render sample.hdf 1 -o t.png --template sample.hdf");
    EXPECT_EQ(dataSet.status, 1);
    EXPECT_NE(dataSet.out.find("the template 'sample.hdf' is not a chart file"), std::string::npos) << dataSet.out;
    EXPECT_EQ(Run("render sample.hdf 1 -o t.png --template missing.cht").status, 1);
    EXPECT_EQ(Run("render sample.hdf 1 -o t.png --template-texts").status, 2);
}
