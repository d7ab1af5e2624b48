// Test helpers for the scaling tests: a private working folder with the dump
// switch set, and reading back what was written there.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace render_test {

// Moves the process into a fresh temporary folder and sets or clears
// SCALDMP for the lifetime of the object.
class ScaleDumpFolder {
public:
    explicit ScaleDumpFolder(bool dumpOn) {
        old_ = std::filesystem::current_path();
        char pattern[] = "/tmp/ce_scaldmp_XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::current_path(dir_);
        if (dumpOn) setenv("SCALDMP", "1", 1);
        else unsetenv("SCALDMP");
    }
    ~ScaleDumpFolder() {
        unsetenv("SCALDMP");
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    std::string Dump() const {
        std::ifstream in(dir_ / "scal.dmp", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool DumpExists() const { return std::filesystem::exists(dir_ / "scal.dmp"); }

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

}  // namespace render_test
