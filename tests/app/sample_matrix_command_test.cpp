// `chartengine sample-matrix` writes both data dumps into the current folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/scratch_folder.h"

namespace {

// A file that cannot be opened yields an empty string, so a missing golden file surfaces as a
// failed comparison against a non-empty dump.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SampleMatrixCommand, WritesBothDumpsInTheCurrentFolder) {
    support::ScratchFolder folder;
    // The `cd` affects only the child shell, leaving the test's own working directory alone;
    // `2>&1` puts error messages into `out` for the failure report.
    std::string cmd = "cd '" + folder.Path() + "' && " + CE_BINARY_DIR + "/app/chartengine sample-matrix 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buffer[256];
    std::string out;
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    // Reading to end of file first keeps the child from blocking on a full pipe; `pclose` then
    // waits for its exit, so both dumps are finished before they are read.
    int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_EQ(folder.Read("datamtrx.dmp"), ReadFile(std::string(CE_SOURCE_DIR) + "/tests/model/golden/sample_datamtrx.dmp"));
    std::string templateDump = folder.Read("datatemp.dmp");
    // `rfind` from position 0 can match only at the start, making this a prefix check.
    EXPECT_EQ(templateDump.rfind("\n\n........Dump of the Data Template Structure........\n\n\tChart type=0\n", 0), 0u);
}

TEST(SampleMatrixCommand, RefusesUnknownArguments) {
    std::string cmd = std::string(CE_BINARY_DIR) + "/app/chartengine sample-matrix --bogus >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // `system` returns a wait status, not the exit code: exit 2 typically arrives as 512 (2 << 8).
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
