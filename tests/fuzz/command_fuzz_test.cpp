// Damaged inputs through the commands a person runs, each in a process of its own with a time
// limit: chart files (the sample's charts of every drawable type saved and damaged, and the
// corpus of every version) and host data files (the sample's, and well-formed data sets of every
// kind, layout and count, as made and damaged) through `render`, the chart window
// (`view --screenshot`, headless) and, for host data, the carousel; settings files under all
// three; dialog scripts through `dialog`. A crash, a sanitizer report (a leak or an allocation
// over 1 GiB included), a hang past the limit, an exit other than 0 or 1, or an exit 0 without
// its picture fails the input. CE_FUZZ_DEEP=1 runs many more inputs, for CE_FUZZ_SECONDS (180)
// in each shard at most. CE_FUZZ_CASES bounds the inputs of each shard, CE_FUZZ_SEED moves every
// shard to other inputs (for runs split over processes) and CE_FUZZ_EVERY sets every how many-th
// input of a deep run also goes through the chart window and the carousel (4; 1 takes them all).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sys/wait.h>

#include "fuzz/chart_file_fields.h"
#include "fuzz/data_block_fields.h"
#include "fuzz/fuzz_corpus.h"
#include "fuzz/fuzz_seeds.h"
#include "fuzz/host_data_seeds.h"
#include "fuzz/text_damage.h"
#include "platform/graphics/png_reader_internal.h"
#include "render/chart_context.h"
#include "render/chart_type.h"
#include "support/app_run.h"
#include "support/data_set_generator.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

bool Deep() {
    const char* deep = std::getenv("CE_FUZZ_DEEP");
    return deep && *deep && *deep != '0';
}

// Inputs of one shard, and the time a deep shard may take.
int CasesPerShard() {
    if (const char* n = std::getenv("CE_FUZZ_CASES"); n && *n) return std::atoi(n);
    return Deep() ? 1000000 : 6;
}
double BudgetSeconds() {
    const char* s = std::getenv("CE_FUZZ_SECONDS");
    return s && *s ? std::atof(s) : 180;
}
unsigned SeedBase() {
    const char* s = std::getenv("CE_FUZZ_SEED");
    return s && *s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 0;
}
int WindowEvery() {
    if (const char* s = std::getenv("CE_FUZZ_EVERY"); s && std::atoi(s) > 0) return std::atoi(s);
    return Deep() ? 4 : 1;
}
constexpr int kShards = 4;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
// The longest one command of one input may take (the sanitizers slow every command).
int LimitSeconds() {
    if (const char* s = std::getenv("CE_FUZZ_LIMIT"); s && *s) return std::atoi(s);
    return kSanitized ? 60 : 20;
}

const fs::path kCorpus = fs::path(CE_SOURCE_DIR) / "tests/fuzz/corpus";
const std::string kProgram = std::string(CE_BINARY_DIR) + "/app/chartengine";
// What GTK and its text layer keep until the process ends, overlooked on a display.
const std::string kGtkLeaks = std::string(CE_SOURCE_DIR) + "/tests/support/lsan_gtk.supp";

// Where an input's command ran and what came of it.
struct Outcome {
    int status = -1;  // the exit status; 128 + the signal when killed (137 when past the limit)
    std::string out;
};

// The settings every command starts from: colours, and the graphics key already there.
const std::string kSoundSettings =
    "[Options 100]\r\n131=1\r\n130=Helvetica\r\n164=1.5\r\n[HOOPS]\r\nHOOPS_PICTURE=msw/vorn51\r\n"
    "[intl]\r\nsDecimal=.\r\n";

class CommandFuzz : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        for (const char* folder : {"work", "settings", "out"}) fs::create_directories(here_.File(folder));
        here_.Write("settings/VOZAVER.INI", kSoundSettings);
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
        random_.seed(20261228u + kShards * SeedBase() + static_cast<unsigned>(GetParam()));
        start_ = std::chrono::steady_clock::now();
    }
    bool TimeLeft() const {
        return !Deep() || std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() < BudgetSeconds();
    }
    // Runs the program without a display (on the test's display when `onDisplay` and there is
    // one), with a time limit and (under the sanitizers) a bound on one allocation. A report of
    // undefined behaviour aborts, as the others do, rather than ending with 1 as a refusal does.
    // On a display the sanitizers overlook what GTK keeps until the process ends, as in the
    // window tests.
    Outcome Command(const std::string& args, bool onDisplay = false) {
        fs::remove_all(here_.File("out"));
        fs::create_directories(here_.File("out"));
        const bool display = onDisplay && std::getenv("DISPLAY") && *std::getenv("DISPLAY");
        const std::string env = std::string(display ? "env -u WAYLAND_DISPLAY " : "env -u DISPLAY -u WAYLAND_DISPLAY ") +
                                (kSanitized ? "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:max_allocation_size_mb=1024:"
                                              "allocator_may_return_null=0 "
                                              "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1 "
                                            : "") +
                                (kSanitized && display ? "LSAN_OPTIONS=suppressions=" + kGtkLeaks + " " : "") +
                                "timeout -s KILL " + std::to_string(LimitSeconds()) + " ";
        const std::string limit = kSanitized ? "" : "ulimit -v 1600000; ";
        const support::AppRun r = support::RunApp(
            env + kProgram,
            "--workdir '" + here_.File("work") + "' --settings '" + here_.File("settings") + "' " + args,
            "cd '" + here_.Path() + "' && " + limit);
        ++commands_;
        return {r.status, r.out};
    }
    // The command ended by itself with 0 or 1, and 0 only with its picture (when it makes one),
    // a PNG one that decodes whole.
    void Expect(const std::string& what, const std::string& args, const std::string& picture = "", bool onDisplay = false) {
        const Outcome o = Command(args, onDisplay);
        ++(o.status == 0 ? drawn_ : refused_);
        EXPECT_TRUE(o.status == 0 || o.status == 1)
            << what << ": " << args << " ended with " << o.status << (o.status == 137 ? " (past the limit)" : "")
            << "\n" << o.out.substr(0, 4000);
        for (const char* report : {"runtime error:", "Sanitizer"})
            EXPECT_EQ(o.out.find(report), std::string::npos) << what << ": " << args << " reported\n" << o.out.substr(0, 4000);
        if (o.status == 0 && !picture.empty()) {
            EXPECT_TRUE(fs::is_regular_file(here_.File(picture)) && fs::file_size(here_.File(picture)) > 0)
                << what << ": " << args << " ended with 0 without its picture\n" << o.out.substr(0, 2000);
            gfx::RgbImage image;
            const bool png = picture.size() > 4 && picture.compare(picture.size() - 4, 4, ".png") == 0;
            if (png && fs::is_regular_file(here_.File(picture))) {
                EXPECT_TRUE(gfx::ReadPngFile(here_.File(picture), image))
                    << what << ": " << args << " ended with 0 with a picture that does not decode\n" << o.out.substr(0, 2000);
            }
        }
        if (::testing::Test::HasFailure()) Keep(what);
    }
    // A failing input is kept beside the build for a person to look at.
    void Keep(const std::string& what) {
        const fs::path kept = fs::path(CE_BINARY_DIR) / "fuzz-failures";
        fs::create_directories(kept);
        std::error_code ignored;
        for (const char* name : {"input.cht", "input.hdf", "settings/VOZAVER.INI", "script.txt"})
            if (fs::exists(here_.File(name)))
                fs::copy_file(here_.File(name), kept / (what + "-" + std::to_string(SeedBase()) + "." + std::to_string(GetParam()) + "-" +
                                                        std::to_string(inputs_) + "-" + fs::path(name).filename().string()),
                              fs::copy_options::overwrite_existing, ignored);
    }
    void WriteInput(const std::string& name, const fuzz::Bytes& b) { support::WriteBytes(here_.File(name), b); }
    // Every drawable chart of the sample saved as a chart file.
    std::vector<fuzz::Bytes> SavedCharts() {
        std::vector<fuzz::Bytes> saved;
        const size_t sets = support::SampleDataSets().size();
        for (size_t n = 1; n <= sets; ++n) {
            if (Command("save sample.hdf " + std::to_string(n) + " -o saved.cht").status == 0)
                saved.push_back(fuzz::ReadAll(here_.File("saved.cht")));
        }
        return saved;
    }
    void Report(const char* kind, int inputs) const {
        std::printf("[ fuzz ] %s shard %u.%d: %d inputs, %d commands, of the inputs' %d ended 0 and %d did not\n", kind,
                    SeedBase(), GetParam(), inputs, commands_, drawn_, refused_);
    }

    support::ScratchFolder here_;
    std::mt19937 random_;
    std::chrono::steady_clock::time_point start_;
    int commands_ = 0;
    int drawn_ = 0, refused_ = 0;  // the inputs' commands that ended 0, and the others
    int inputs_ = 0;  // the number of the input at hand, for the names of kept failures
};

// Whether a stored chart-type number names a type whose block has the category layout.
bool HasCategoryBlockNumber(int32_t number) {
    const std::optional<render::ChartType> type = render::ChartTypeFromInt(number);
    return type && render::HasCategoryBlock(*type);
}

// The seeds of the chart file loop: the sample's saved charts (version 9), one of them retyped to
// each chart type the sample does not give (a category chart to the other category types, any
// chart to the types without a block of their own), and the corpus of versions 1 to 9 with its
// line charts retyped to every category type.
std::vector<fuzz::Bytes> ChartSeeds(const std::vector<fuzz::Bytes>& saved) {
    std::vector<fuzz::Bytes> seeds = saved;
    std::set<int32_t> given;
    for (const fuzz::Bytes& b : saved) given.insert(fuzz::HeaderChartType(b));
    const fuzz::Bytes* category = nullptr;
    for (const fuzz::Bytes& b : saved)
        if (HasCategoryBlockNumber(fuzz::HeaderChartType(b))) category = &b;
    const auto ownBlock = [](int32_t type) {
        const render::ChartType t = *render::ChartTypeFromInt(type);
        return render::TraitsOf(t).typeBlockTag != 0 && !render::HasCategoryBlock(t);
    };
    for (int32_t type = 0; type < render::kChartTypeCount; ++type) {
        if (given.count(type) || ownBlock(type)) continue;
        if (!HasCategoryBlockNumber(type))
            seeds.push_back(fuzz::Retyped(saved.front(), type));
        else if (category)
            seeds.push_back(fuzz::Retyped(*category, type));
    }
    for (const fuzz::Seed& s : fuzz::ReadCorpus(kCorpus)) {
        seeds.push_back(s.bytes);
        if (s.name.find("-line") == std::string::npos) continue;
        for (int32_t type = 0; type < render::kChartTypeCount; ++type)
            if (type != fuzz::HeaderChartType(s.bytes) && HasCategoryBlockNumber(type)) seeds.push_back(fuzz::Retyped(s.bytes, type));
    }
    return seeds;
}

TEST_P(CommandFuzz, DamagedChartFiles) {
    const std::vector<fuzz::Bytes> saved = SavedCharts();
    ASSERT_GE(saved.size(), 15u);
    const std::vector<fuzz::Bytes> seeds = ChartSeeds(saved);
    std::set<std::pair<int32_t, int32_t>> typeVersions;
    for (const fuzz::Bytes& b : seeds) typeVersions.insert({fuzz::HeaderChartType(b), fuzz::HeaderVersion(b)});
    for (int32_t type = 0; type < render::kChartTypeCount; ++type)
        EXPECT_TRUE(typeVersions.count({type, 9})) << "no seed of chart type " << type;
    for (int32_t version = 1; version <= 9; ++version)
        for (render::ChartType type :
             {render::ChartType::Line, render::ChartType::Area, render::ChartType::PairedLines,
              render::ChartType::ProjectedLine, render::ChartType::Bars, render::ChartType::StackedBars,
              render::ChartType::RangeBars, render::ChartType::Boxplot, render::ChartType::Type24,
              render::ChartType::Type25, render::ChartType::Mixed, render::ChartType::Histogram,
              render::ChartType::Scatterplot, render::ChartType::ScatterMatrix, render::ChartType::Scatter3d})
            EXPECT_TRUE(typeVersions.count({render::ChartTypeToInt(type), version}))
                << "no seed of chart type " << type << " in version " << version;
    for (; inputs_ < CasesPerShard() && TimeLeft(); ++inputs_) {
        WriteInput("input.cht", fuzz::Mutate(seeds[random_() % seeds.size()], seeds[random_() % seeds.size()], random_));
        Expect("chart", "render input.cht -o out/r.png", "out/r.png");
        if (inputs_ % WindowEvery() == 0) Expect("chart", "view input.cht --screenshot out/v.png", "out/v.png");
    }
    Report("chart files", inputs_);
}

// Well-formed chart files of every type and version (the seeds of the loop above that draw as
// they are), each with one field of one record or of the data-matrix block set to an edge value
// (0, 1, the limits its count or length meets and beyond them), through `render` and
// `view --screenshot` (on the display when the run has one, as under tests/support/with_xvfb).
// A kept failure is named field-TAG+OFFSET=VALUE for a record's field and block-TAG+OFFSET=VALUE
// for the block's, and its message says which field of which item it was.
TEST_P(CommandFuzz, WellFormedChartFields) {
    const std::vector<fuzz::Bytes> saved = SavedCharts();
    std::vector<fuzz::Bytes> candidates = ChartSeeds(saved);
    // The saved charts with groups, given the block's list items they lack, so that every item
    // of the block is edited.
    for (const fuzz::Bytes& b : saved) {
        const std::vector<fuzz::BlockItem> items = fuzz::DataBlockItems(b);
        if (std::any_of(items.begin(), items.end(), [](const fuzz::BlockItem& i) { return i.tag == 4000; }))
            candidates.push_back(fuzz::WithEveryListItem(b));
    }
    std::vector<fuzz::Bytes> wellFormed;
    for (const fuzz::Bytes& b : candidates) {
        WriteInput("input.cht", b);
        if (Command("render input.cht -o out/r.png").status == 0) wellFormed.push_back(b);
    }
    ASSERT_GE(wellFormed.size(), 40u);
    for (; inputs_ < CasesPerShard() && TimeLeft(); ++inputs_) {
        fuzz::FieldEdit edit;
        WriteInput("input.cht", fuzz::WithFieldAtEdge(wellFormed[random_() % wellFormed.size()], random_, &edit));
        const std::string what = (edit.block ? "block-" : "field-") + std::to_string(edit.tag) + "+" +
                                 std::to_string(edit.offset) + "=" + edit.value;
        SCOPED_TRACE(edit.part + " set to " + edit.value);
        Expect(what, "render input.cht -o out/r.png", "out/r.png");
        if (inputs_ % WindowEvery() == 0) Expect(what, "view input.cht --screenshot out/v.png", "out/v.png", true);
    }
    Report("chart fields", inputs_);
}

TEST_P(CommandFuzz, DamagedHostDataFiles) {
    const std::vector<fuzz::Seed> seeds = fuzz::HostDataSeeds();
    ASSERT_EQ(fuzz::HostDataSetCount(seeds.front().bytes), support::SampleDataSets().size());
    for (; inputs_ < CasesPerShard() && TimeLeft(); ++inputs_) {
        // A data set the seed has, so that the damage rather than the number decides.
        const fuzz::Bytes& seed = seeds[random_() % seeds.size()].bytes;
        WriteInput("input.hdf", fuzz::MutateHostData(seed, random_));
        const std::string set = std::to_string(1 + random_() % std::max<size_t>(1, fuzz::HostDataSetCount(seed)));
        Expect("hostdata", "render input.hdf " + set + " -o out/r.png", "out/r.png");
        if (inputs_ % WindowEvery() == 0) {
            Expect("hostdata", "view input.hdf " + set + " --screenshot out/v.png", "out/v.png");
            Expect("hostdata", "carousel input.hdf --batch out", "out/1.cht");
        }
    }
    Report("host data files", inputs_);
}

// Well-formed data sets of every host chart kind, layout and count (the kind sweep's generator),
// drawn as they are one time in four and damaged otherwise.
TEST_P(CommandFuzz, GeneratedDataSets) {
    const std::vector<support::DataSetShape> shapes = support::AllDataSetShapes();
    for (; inputs_ < CasesPerShard() && TimeLeft(); ++inputs_) {
        const fuzz::Bytes made = support::GeneratedHostDataFile(shapes[random_() % shapes.size()]);
        WriteInput("input.hdf", random_() % 4 == 0 ? made : fuzz::MutateHostData(made, random_));
        Expect("generated", "render input.hdf -o out/r.png", "out/r.png");
        if (inputs_ % WindowEvery() == 0) {
            Expect("generated", "view input.hdf --screenshot out/v.png", "out/v.png");
            Expect("generated", "carousel input.hdf --batch out", "out/1.cht");
        }
    }
    Report("generated data sets", inputs_);
}

TEST_P(CommandFuzz, DamagedSettingsFiles) {
    for (; inputs_ < CasesPerShard() && TimeLeft(); ++inputs_) {
        here_.Write("settings/VOZAVER.INI", fuzz::DamageText(kSoundSettings, random_));
        Expect("settings", "render sample.hdf " + std::to_string(1 + random_() % 20) + " -o out/r.png", "out/r.png");
        if (inputs_ % WindowEvery() == 0) {
            Expect("settings", "view sample.hdf 1 --screenshot out/v.png", "out/v.png");
            Expect("settings", "carousel sample.hdf --batch out", "out/1.cht");
        }
    }
    Report("settings files", inputs_);
}

// Scripts of dialogs of every kind: typed fields, lists, buttons, the system menu.
const std::pair<int, std::string> kScripts[] = {
    {7182, "DIALOG 7182\ntype 300 \"41\"\nclick 1\n"},
    {7114, "DIALOG 7114\nfocus 104\ntype 104 \"2.5\"\nclick 1\n"},
    {7132, "DIALOG 7132\nselect 120 2\ndblclick 120\nclick 2\n"},
    {7117, "DIALOG 7117\nmenu 901\nclose\n"},
    {7125, "# a comment\n\nDIALOG 7125\nclick 101\nclick 1\nDIALOG 7125\nclick 2\n"},
};

TEST_P(CommandFuzz, DamagedDialogScripts) {
    for (; inputs_ < CasesPerShard() && TimeLeft(); ++inputs_) {
        const auto& [id, script] = kScripts[random_() % std::size(kScripts)];
        here_.Write("script.txt", fuzz::DamageText(script, random_));
        Expect("script", "dialog " + std::to_string(id) + " --script script.txt");
    }
    Report("dialog scripts", inputs_);
}

INSTANTIATE_TEST_SUITE_P(Shards, CommandFuzz, ::testing::Range(0, kShards));

}  // namespace
