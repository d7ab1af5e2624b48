// Helpers of the chart file tests: a chart context to read into, fixture files opened through
// the reader, and a context saved and read back through the engine's own writer.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "files/chart_file.h"
#include "files/chart_template_save.h"
#include "files/chart_file_format.h"
#include "files/data_block.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/chart_context.h"
#include "render/family_record_hooks.h"
#include "render/ref_line_list.h"
#include "util/memory.h"
#include "support/chart_file_fixture.h"
#include "support/scratch_folder.h"

namespace filetest {

namespace cf = support::chartfile;

// A context that frees itself (the interval axis's texts and lines too, while the histogram
// family that frees them with the context is not built in).
struct Context {
    render::ChartContextRec* c = render::ChartContextAlloc(0);
    ~Context() {
        render::HistAxisRec* a = c->histAxis;
        if (a && !render::GetFamilyRecordHooks().histFreeAxisItems) {
            util::MemFree(a->titletext);
            util::MemFree(a->labtext);
            util::MemFree(a->axislabtext);
            render::RefLineItemList::Free(&a->refhead, &a->refcount);
        }
        render::ChartContextFree(c);
    }
    render::ChartContextRec* operator->() const { return c; }
    render::ChartContextRec& operator*() const { return *c; }
};

// A data matrix of rows x columns numbers made current for the test; the one before comes back.
class CurrentMatrix {
public:
    CurrentMatrix(int32_t rows, int32_t columns) : before_(model::DmGetCurrentMatrix()) {
        matrix_ = model::DataMatrix::Create(rows, columns);
        for (int32_t c = 0; c < columns; ++c)
            for (int32_t r = 0; r < rows; ++r) model::DataMatrix::SetNumericValue(matrix_, r + 10.0 * c, r, c);
        model::DmSetCurrentMatrix(matrix_);
    }
    ~CurrentMatrix() {
        model::DmSetCurrentMatrix(before_);
        DestroyIfNotCurrent(matrix_);
    }
    model::DataMatrix* get() const { return matrix_; }
    // A matrix that a reader made current is released when the test ends.
    static void DestroyIfNotCurrent(model::DataMatrix* m) {
        if (m && m != model::DmGetCurrentMatrix()) model::DataMatrix::Destroy(m);
    }

private:
    model::DataMatrix* before_;
    model::DataMatrix* matrix_;
};

// Reads a chart file as a chart window does: header, data block, then the records into the
// context. Answers the record status; the header status goes into *headerStatus when given.
inline int32_t ReadChartFile(const std::string& path, render::ChartContextRec& c, int32_t* headerStatus = nullptr) {
    render::ChartType type = render::ChartType::Line;
    int32_t status = files::kFileOk;
    int16_t fromFile = 0;
    FILE* f = files::ChartFileOpenRead(path.c_str(), &type, &fromFile, &status);
    if (headerStatus) *headerStatus = status;
    if (!f) return -1;
    if (status != files::kFileOk) {
        files::ChartFileCloseRead(f);
        return -2;
    }
    model::DataMatrix* before = model::DmGetCurrentMatrix();
    if (files::ChartDataBlockRead(f) != model::kStatusDone) {
        files::ChartFileCloseRead(f);
        return -3;
    }
    model::DataMatrix* read = model::DmGetCurrentMatrix();
    model::DmSetCurrentMatrix(before);
    model::DataMatrix::Destroy(read);
    files::ChartFileReadByVersion(f, c, &status);
    files::ChartFileCloseRead(f);
    return status;
}

// A version-9 file of the chart type with a small data block, the section header, the records.
inline cf::ChartFile FileWith(render::ChartType type, std::initializer_list<cf::Record> records, int32_t version = 9) {
    cf::ChartFile f;
    f.Header(render::ChartTypeToInt(type), version).Data(cf::MinimalDataBlock(2, 1)).Section();
    for (const cf::Record& r : records) f.Add(r);
    return f;
}

// Writes the records of the context with the engine's writer into the file (header and data
// block of the current matrix first); answers the status of the records.
inline int32_t WriteChartFile(const std::string& path, const render::ChartContextRec& c) {
    int32_t status = files::kFileOk;
    FILE* f = files::ChartFileCreate(path.c_str(), c.header->chartType, &status);
    if (!f) return -1;
    if (files::ChartDataBlockWrite(f) != model::kStatusDone) {
        std::fclose(f);
        return -2;
    }
    files::ChartFileWriteRecords(f, c, &status);
    std::fclose(f);
    return status;
}

// A chart of type 6 over a small current matrix, saved into a scratch folder.
class SaveTest : public ::testing::Test {
protected:
    CurrentMatrix matrix_{3, 2};
    Context chart_;
    support::ScratchFolder dir_;
    void SetUp() override { chart_->header->chartType = render::ChartType::Bars; }
    // Gives line 1 of the titles a text, so that two saves differ.
    void Title(const std::string& text) {
        util::MemFree(chart_->textBlock->text[0]);
        chart_->textBlock->text[0] = static_cast<char*>(util::MemAlloc(text.size() + 1));
        std::memcpy(chart_->textBlock->text[0], text.c_str(), text.size() + 1);
        chart_->textBlock->line[0].length = static_cast<int32_t>(text.size());
    }
    int32_t Save(const std::string& name) { return files::ChartTemplateSave(dir_.File(name).c_str(), *chart_); }
};

}  // namespace filetest
