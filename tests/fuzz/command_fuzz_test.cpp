// Damaged inputs through the commands a person runs, each in a process of its own with a time
// limit: chart files (the sample's charts of every drawable type saved and damaged, and the
// corpus of every version) and host data files through `render`, the chart window
// (`view --screenshot`, headless) and, for host data, the carousel; settings files under all
// three; dialog scripts through `dialog`. A crash, a sanitizer report (a leak or an allocation
// over 1 GiB included), a hang past the limit, an exit other than 0 or 1, or an exit 0 without
// its picture fails the input. CE_FUZZ_DEEP=1 runs many more inputs, for CE_FUZZ_SECONDS (180)
// in each shard at most.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/wait.h>

#include "fuzz/fuzz_corpus.h"
#include "fuzz/fuzz_seeds.h"
#include "fuzz/host_data_seeds.h"
#include "fuzz/text_damage.h"
#include "support/app_run.h"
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
        random_.seed(20261228u + static_cast<unsigned>(GetParam()));
        start_ = std::chrono::steady_clock::now();
    }
    bool TimeLeft() const {
        return !Deep() || std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() < BudgetSeconds();
    }
    // Runs the program without a display, with a time limit and (under the sanitizers) a bound on
    // one allocation.
    Outcome Command(const std::string& args) {
        fs::remove_all(here_.File("out"));
        fs::create_directories(here_.File("out"));
        const std::string env = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") +
                                (kSanitized ? "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:max_allocation_size_mb=1024:"
                                              "allocator_may_return_null=0 "
                                            : "") +
                                "timeout -s KILL " + std::to_string(LimitSeconds()) + " ";
        const std::string limit = kSanitized ? "" : "ulimit -v 1600000; ";
        const support::AppRun r = support::RunApp(
            env + kProgram,
            "--workdir '" + here_.File("work") + "' --settings '" + here_.File("settings") + "' " + args,
            "cd '" + here_.Path() + "' && " + limit);
        ++commands_;
        return {r.status, r.out};
    }
    // The command ended by itself with 0 or 1, and 0 only with its picture (when it makes one).
    void Expect(const std::string& what, const std::string& args, const std::string& picture = "") {
        const Outcome o = Command(args);
        EXPECT_TRUE(o.status == 0 || o.status == 1)
            << what << ": " << args << " ended with " << o.status << (o.status == 137 ? " (past the limit)" : "")
            << "\n" << o.out.substr(0, 4000);
        if (o.status == 0 && !picture.empty()) {
            EXPECT_TRUE(fs::is_regular_file(here_.File(picture)) && fs::file_size(here_.File(picture)) > 0)
                << what << ": " << args << " ended with 0 without its picture\n" << o.out.substr(0, 2000);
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
                fs::copy_file(here_.File(name), kept / (what + "-" + std::to_string(GetParam()) + "-" + fs::path(name).filename().string()),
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
        std::printf("[ fuzz ] %s shard %d: %d inputs, %d commands\n", kind, GetParam(), inputs, commands_);
    }

    support::ScratchFolder here_;
    std::mt19937 random_;
    std::chrono::steady_clock::time_point start_;
    int commands_ = 0;
};

TEST_P(CommandFuzz, DamagedChartFiles) {
    std::vector<fuzz::Bytes> seeds = SavedCharts();
    ASSERT_GE(seeds.size(), 15u);
    for (const fuzz::Seed& s : fuzz::ReadCorpus(kCorpus)) seeds.push_back(s.bytes);
    int n = 0;
    for (; n < CasesPerShard() && TimeLeft(); ++n) {
        WriteInput("input.cht", fuzz::Mutate(seeds[random_() % seeds.size()], seeds[random_() % seeds.size()], random_));
        Expect("chart", "render input.cht -o out/r.png", "out/r.png");
        if (!Deep() || n % 4 == 0) Expect("chart", "view input.cht --screenshot out/v.png", "out/v.png");
    }
    Report("chart files", n);
}

TEST_P(CommandFuzz, DamagedHostDataFiles) {
    const std::vector<fuzz::Seed> seeds = fuzz::HostDataSeeds();
    int n = 0;
    for (; n < CasesPerShard() && TimeLeft(); ++n) {
        WriteInput("input.hdf", fuzz::MutateHostData(seeds[random_() % seeds.size()].bytes, random_));
        const std::string set = std::to_string(1 + random_() % 3);
        Expect("hostdata", "render input.hdf " + set + " -o out/r.png", "out/r.png");
        if (!Deep() || n % 4 == 0) {
            Expect("hostdata", "view input.hdf " + set + " --screenshot out/v.png", "out/v.png");
            Expect("hostdata", "carousel input.hdf --batch out");
        }
    }
    Report("host data files", n);
}

TEST_P(CommandFuzz, DamagedSettingsFiles) {
    int n = 0;
    for (; n < CasesPerShard() && TimeLeft(); ++n) {
        here_.Write("settings/VOZAVER.INI", fuzz::DamageText(kSoundSettings, random_));
        Expect("settings", "render sample.hdf " + std::to_string(1 + random_() % 20) + " -o out/r.png", "out/r.png");
        if (!Deep() || n % 4 == 0) {
            Expect("settings", "view sample.hdf 1 --screenshot out/v.png", "out/v.png");
            Expect("settings", "carousel sample.hdf --batch out");
        }
    }
    Report("settings files", n);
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
    int n = 0;
    for (; n < CasesPerShard() && TimeLeft(); ++n) {
        const auto& [id, script] = kScripts[random_() % std::size(kScripts)];
        here_.Write("script.txt", fuzz::DamageText(script, random_));
        Expect("script", "dialog " + std::to_string(id) + " --script script.txt");
    }
    Report("dialog scripts", n);
}

INSTANTIATE_TEST_SUITE_P(Shards, CommandFuzz, ::testing::Range(0, kShards));

}  // namespace
