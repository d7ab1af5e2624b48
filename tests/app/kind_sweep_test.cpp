// Every host chart kind in every layout, with 0 to 5 series over 0, 1, 2 and many categories, of
// one sign and of both with missing cells: each data set draws its picture or is refused with the
// chart's message and no picture, and never ends in a signal. Each case runs in a child process
// of its own (forked from a started engine, several at a time), so that a crash names its case.
// CE_SWEEP_LOG=FILE writes each case's end to FILE.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "host/chart_render.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "support/data_set_generator.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChildrenAtOnce = 4;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class KindSweep : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        // One chart drawn here first, so that every child starts from an engine that has drawn.
        const support::DataSetShape bars{2, support::DataSetLayout::Table, 2, 4, false, false};
        ASSERT_TRUE(support::WriteBytes(files_.File("first.hdf"), support::GeneratedHostDataFile(bars)));
        host::RenderRequest r;
        r.file = files_.File("first.hdf");
        r.output = files_.File("first.png");
        ASSERT_EQ(host::RenderDataSet(r, "sweep"), 0);
        if (const char* log = std::getenv("CE_SWEEP_LOG"); log && *log) log_.open(log);
    }
    void TearDown() override {
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }

    // Draws the case in a child whose standard error goes to its own file; the child's pid.
    pid_t Start(const support::DataSetShape& shape) {
        const std::string stem = files_.File(support::ShapeFileName(shape));
        support::WriteBytes(stem + ".hdf", support::GeneratedHostDataFile(shape));
        const pid_t child = ::fork();
        if (child != 0) return child;
        const int err = ::open((stem + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, 2);
        host::RenderRequest r;
        r.file = stem + ".hdf";
        r.output = stem + ".png";
        ::_exit(host::RenderDataSet(r, "render"));
    }

    // The child's end: 0 with its picture, or 1 with a message and no picture.
    void Check(const support::DataSetShape& shape, int wait) {
        const std::string stem = files_.File(support::ShapeFileName(shape));
        const std::string said = ReadText(stem + ".err");
        const bool exited = WIFEXITED(wait);
        const int status = exited ? WEXITSTATUS(wait) : -1;
        const bool picture = fs::is_regular_file(stem + ".png") && fs::file_size(stem + ".png") > 0;
        std::string fault;
        if (!exited) fault = "ended by signal " + std::to_string(WTERMSIG(wait));
        else if (status != 0 && status != 1) fault = "ended with " + std::to_string(status);
        else if (status == 0 && !picture) fault = "said written without its picture";
        else if (status == 1 && fs::exists(stem + ".png")) fault = "was refused but left a picture";
        else if (status == 1 && said.empty()) fault = "was refused without a word";
        if (!fault.empty()) {
            ADD_FAILURE() << support::ShapeName(shape) << " " << fault << "\n" << said.substr(0, 2000);
            Keep(stem + ".hdf");
        }
        ++(status == 0 ? drawn_ : refused_);
        if (log_) log_ << support::ShapeName(shape) << ": " << status << " " << said.substr(0, said.find('\n')) << "\n";
        for (const char* end : {".hdf", ".png", ".err"}) fs::remove(stem + end);
    }

    // A failing case's data set is kept beside the build for a person to look at.
    static void Keep(const std::string& hdf) {
        const fs::path kept = fs::path(CE_BINARY_DIR) / "sweep-failures";
        fs::create_directories(kept);
        std::error_code ignored;
        fs::copy_file(hdf, kept / fs::path(hdf).filename(), fs::copy_options::overwrite_existing, ignored);
    }

    support::ScratchFolder work_, settings_, files_;
    int drawn_ = 0, refused_ = 0;
    std::ofstream log_;  // CE_SWEEP_LOG: each case's end, for a person comparing two builds
};

TEST_F(KindSweep, EveryKindLayoutAndCountDrawsOrIsRefused) {
    const std::vector<support::DataSetShape> shapes = support::AllDataSetShapes();
    std::map<pid_t, size_t> running;
    size_t next = 0;
    while (next < shapes.size() || !running.empty()) {
        while (next < shapes.size() && running.size() < kChildrenAtOnce) {
            const pid_t child = Start(shapes[next]);
            ASSERT_GT(child, 0) << "no child process";
            running[child] = next++;
        }
        int wait = 0;
        const pid_t done = ::waitpid(-1, &wait, 0);
        ASSERT_GT(done, 0);
        const auto it = running.find(done);
        if (it == running.end()) continue;
        Check(shapes[it->second], wait);
        running.erase(it);
    }
    std::printf("[ sweep ] %zu data sets: %d drawn, %d refused\n", shapes.size(), drawn_, refused_);
    EXPECT_GT(drawn_, 0);
}

}  // namespace
