// Shared fixture of the host data tests: a private working directory for the reader's files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/host_data_file.h"
#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"

namespace model::testing {

class HostDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        HdfResetStatus();
        HdfSetBlockSize(1024);
    }
    void TearDown() override {
        HdfCleanUp();
        EXPECT_TRUE(WorkFiles().empty()) << "temporary files left behind";
        hostsvc::SetWorkDir("");
    }

    // A host data file of these bytes, outside the working directory.
    std::string Write(const support::Bytes& bytes, const std::string& name = "input.hdf") {
        std::string path = files_.File(name);
        support::WriteBytes(path, bytes);
        return path;
    }
    // The names of the files now in the working directory, sorted.
    std::vector<std::string> WorkFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(work_.Path())) names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const std::string& WorkDir() const { return work_.Path(); }

    static int16_t Status() { return HdfState().status; }
    static int16_t Error() { return HdfState().errorCode; }

private:
    support::ScratchFolder work_;
    support::ScratchFolder files_;
};

}  // namespace model::testing
