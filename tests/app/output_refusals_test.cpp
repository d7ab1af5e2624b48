// Every command that writes a file, pointed at a file it cannot write: into a missing folder,
// into a folder that takes no files, and at a name that is a folder. Each fails with the file's
// name and the system's reason and says nothing of having written it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

class OutputRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(here_.File("work"));
        std::filesystem::create_directories(here_.File("settings"));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
        here_.Write("s.txt", "DIALOG 7182\nclick 1\n");
        // Permission bits stop no one running as root: a folder of the system's that refuses new
        // files to everyone stands in then.
        if (geteuid() != 0) {
            std::filesystem::create_directories(here_.File("locked"));
            chmod(here_.File("locked").c_str(), 0555);
            locked_ = here_.File("locked");
        } else {
            locked_ = "/sys";
        }
    }
    void TearDown() override { chmod(here_.File("locked").c_str(), 0755); }
    support::AppRun Run(const std::string& args) {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir work --settings settings " + args, "cd '" + here_.Path() + "' && ");
    }
    // The reason the system gives for a new file in the folder; empty when it takes one.
    static std::string ReasonOfFolder(const std::string& folder) {
        const std::string probe = folder + "/ce-probe-file";
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            close(fd);
            unlink(probe.c_str());
            return "";
        }
        return std::strerror(errno);
    }
    support::ScratchFolder here_;
    std::string locked_;
};

TEST_F(OutputRefusals, EveryWritingCommandFailsWithTheFileAndTheReason) {
    // Commands that write into a folder are given the missing or locked folder itself, and for
    // the third column a plain file (save-all) or a folder whose first file is a folder (batch:
    // that chart is refused, the others are saved).
    struct Case {
        const char* command;   // %s is the target
        const char* name;      // the target's last part
        const char* folderAt;  // what the third column makes a folder of (%s the name)
        bool intoFolder;       // the target is a folder the command writes files into
    } cases[] = {
        {"render sample.hdf 1 -o %s", "a.png", "%s", false},
        {"save sample.hdf 1 -o %s", "a.cht", "%s", false},
        {"print sample.hdf 1 -o %s", "a.pdf", "%s", false},
        {"copy sample.hdf 1 -o %s", "b", "%s.svg", false},
        {"carousel sample.hdf --print %s", "a.pdf", "%s", false},
        {"carousel sample.hdf --prod %s", "p", "%s1.cht", false},
        {"carousel sample.hdf --batch %s", "batch", "%s/1.cht", true},
        {"carousel sample.hdf --save-all %s", "all", "", true},
        {"view sample.hdf 1 --screenshot %s", "a.png", "%s", false},
        {"dialog 7182 --script s.txt --screenshot %s", "a.png", "%s", false},
        {"pick sample.hdf 1 10 10 -o %s", "a.png", "%s", false},
        {"change sample.hdf 1 1:0 -o %s", "a.png", "%s", false},
    };
    auto fill = [](const std::string& pattern, const std::string& target) {
        std::string s = pattern;
        for (size_t at = s.find("%s"); at != std::string::npos; at = s.find("%s", at + target.size()))
            s.replace(at, 2, target);
        return s;
    };
    const std::string lockedReason = ReasonOfFolder(locked_);
    for (const Case& c : cases) {
        const std::string taken = std::string("taken-") + c.name;
        const std::string madeFolder = fill(c.folderAt, taken);
        struct Column {
            std::string target, reason, refused;
        } columns[3] = {
            {std::string("nodir/") + c.name, std::strerror(ENOENT), ""},
            {c.intoFolder ? locked_ : locked_ + "/" + c.name, lockedReason, ""},
            {taken, std::strerror(EISDIR), madeFolder},
        };
        if (madeFolder.empty()) {
            here_.Write(taken, "not a folder");
            columns[2] = {taken, std::strerror(ENOTDIR), ""};
        } else {
            std::filesystem::create_directories(here_.File(madeFolder));
        }
        for (const Column& column : columns) {
            if (column.reason.empty()) continue;  // the system's folder took a file after all
            const std::string args = fill(c.command, column.target);
            SCOPED_TRACE(args);
            const support::AppRun r = Run(args);
            EXPECT_EQ(r.status, 1) << r.out;
            const std::string refused = column.refused.empty() ? column.target : column.refused;
            EXPECT_NE(r.out.find(refused), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(column.reason), std::string::npos) << r.out;
            // No line says that the refused file was written.
            std::istringstream lines(r.out);
            for (std::string line; std::getline(lines, line);) {
                if (line.find(refused) == std::string::npos) continue;
                for (const char* said : {"wrote ", "printed ", "saved ", "copied ", " -> "})
                    EXPECT_EQ(line.find(said), std::string::npos) << r.out;
            }
        }
    }
}

}  // namespace
