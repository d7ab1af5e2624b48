// A large chart drawn under a memory limit stepped from too little to enough, in PNG, SVG and PDF,
// from a data set and from its chart file, each run a child process with its address space
// limited: every run either writes a whole picture (a PNG that decodes, an SVG and a PDF that are
// whole documents) and ends with 0, or ends with 1 and the memory message and leaves the earlier
// picture of that name as it was; never a signal or an abort. The sanitizers reserve more address
// space than any limit allows, so their build skips it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/png_reader_internal.h"
#include "support/host_data_writer.h"
#include "support/large_data_sets.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr int32_t kPoints = 40000;
constexpr const char* kEarlier = "an earlier picture";

struct Ended {
    bool exited = false;
    int status = -1;  // the exit status, or the signal
    std::string said;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class MemoryLimit : public ::testing::Test {
protected:
    void SetUp() override {
        if (kSanitized) GTEST_SKIP() << "the sanitizers reserve more address space than the limits allow";
        for (const char* folder : {"work", "settings"}) fs::create_directories(here_.File(folder));
        ASSERT_TRUE(support::HostDataFile().AddDataSet(support::LargeScatter(kPoints)).Write(here_.File("points.hdf")));
        const Ended saved = Run(0, {"save", "points.hdf", "-o", "points.cht"});
        ASSERT_TRUE(saved.exited && saved.status == 0) << saved.said;
    }

    // The program with the arguments in the scratch folder, its address space limited to `kb`
    // kilobytes (0: no limit), its output gathered.
    Ended Run(int64_t kb, const std::vector<std::string>& args) {
        const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine";
        std::vector<std::string> all = {program, "--workdir", here_.File("work"), "--settings", here_.File("settings")};
        all.insert(all.end(), args.begin(), args.end());
        const std::string log = here_.File("said.txt");
        const pid_t child = ::fork();
        if (child == 0) {
            if (::chdir(here_.Path().c_str()) != 0) ::_exit(120);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0) ::_exit(121);
            ::dup2(out, 1);
            ::dup2(out, 2);
            if (kb > 0) {
                const rlimit limit{static_cast<rlim_t>(kb) * 1024, static_cast<rlim_t>(kb) * 1024};
                ::setrlimit(RLIMIT_AS, &limit);
            }
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(122);
        }
        int wait = 0;
        ::waitpid(child, &wait, 0);
        Ended e;
        e.exited = WIFEXITED(wait);
        e.status = e.exited ? WEXITSTATUS(wait) : WTERMSIG(wait);
        e.said = ReadText(log);
        return e;
    }

    // Whether the picture is whole: a PNG that decodes, an SVG and a PDF that end their document.
    bool Whole(const std::string& name) {
        const std::string path = here_.File(name);
        if (EndsWith(name, ".png")) {
            gfx::RgbImage image;
            return gfx::ReadPngFile(path, image) && image.width == 1000 && image.height == 600;
        }
        const std::string text = ReadText(path);
        if (EndsWith(name, ".svg")) return text.rfind("<?xml", 0) == 0 && EndsWith(text, "</svg>\n");
        return text.rfind("%PDF-", 0) == 0 && EndsWith(text, "%%EOF\n");
    }

    support::ScratchFolder here_;
};

TEST_F(MemoryLimit, EveryRunWritesAWholePictureOrFailsWithTheMemoryMessage) {
    // The least limit under which the program starts at all (below it the system cannot load it).
    int64_t base = 4096;
    while (base < 65536 && !Run(base, {"--help"}).exited) base += 1024;
    ASSERT_LT(base, 65536) << "the program does not start under 64 MB";
    int drawn = 0, refused = 0;
    for (const char* source : {"points.hdf", "points.cht"}) {
        for (const char* picture : {"out.png", "out.svg", "out.pdf"}) {
            int whole = 0;
            // From the least to enough, in growing steps, until two runs in a row drew.
            for (int64_t kb = base; kb <= base + 512 * 1024; kb += 2048 + (kb - base) / 3) {
                SCOPED_TRACE(std::string(source) + " -> " + picture + " under " + std::to_string(kb) + " KB");
                here_.Write(picture, kEarlier);
                const Ended e = Run(kb, {"render", source, "-o", picture});
                ASSERT_TRUE(e.exited) << "ended by signal " << e.status << "\n" << e.said;
                ASSERT_TRUE(e.status == 0 || e.status == 1) << e.said;
                if (e.status == 0) {
                    ++drawn;
                    EXPECT_TRUE(Whole(picture)) << e.said;
                    if (++whole == 2) break;
                    continue;
                }
                whole = 0;
                ++refused;
                EXPECT_NE(e.said.find("out of memory"), std::string::npos) << e.said;
                EXPECT_EQ(here_.Read(picture), kEarlier) << e.said;
                for (const auto& entry : fs::directory_iterator(here_.Path()))
                    EXPECT_EQ(entry.path().filename().string().rfind(std::string(picture) + ".", 0), std::string::npos)
                        << "a fragment was left: " << entry.path();
            }
            EXPECT_EQ(whole, 2) << source << " -> " << picture << " was not drawn under 512 MB more";
        }
    }
    std::printf("[ memory ] from %lld KB: %d runs drew, %d ran out of memory\n", static_cast<long long>(base), drawn,
                refused);
    EXPECT_GT(refused, 0);
}

}  // namespace
