// Small helpers of the data-model tests: a current matrix released afterwards, and a
// scratch folder that is the working folder while a test writes dumps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "model/data_template.h"
#include "util/memory.h"
#include "support/scratch_folder.h"

namespace model_test {

// Makes a matrix current for one test and releases it (and the template) afterwards.
class CurrentMatrix {
public:
    explicit CurrentMatrix(model::DataMatrix* matrix) { model::DmSetCurrentMatrix(matrix); }
    ~CurrentMatrix() { model::DmReleaseCurrent(); }
    CurrentMatrix(const CurrentMatrix&) = delete;
    CurrentMatrix& operator=(const CurrentMatrix&) = delete;
};

// Runs the test inside its own scratch folder, so that dumps land there.
class InScratchFolder {
public:
    InScratchFolder() : old_(getcwd(nullptr, 0)) { EXPECT_EQ(chdir(folder_.Path().c_str()), 0); }
    ~InScratchFolder() {
        if (old_) {
            EXPECT_EQ(chdir(old_), 0);
        }
        free(old_);
    }
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

    std::string Read(const std::string& name) const { return folder_.Read(name); }

private:
    support::ScratchFolder folder_;
    char* old_;
};

// A text handed out by the data model, as a std::string ("<null>" for none), released.
inline std::string Take(char* text) {
    if (!text) return "<null>";
    std::string s(text);
    util::MemFree(text);
    return s;
}

inline void SetNumber(model::DataMatrix* m, int32_t row, int32_t column, double value) {
    ASSERT_EQ(model::DataMatrix::SetValue(m, &value, model::kDataTypeNumeric, row, column), model::kStatusDone);
}

}  // namespace model_test
