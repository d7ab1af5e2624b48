// The text dump of a data matrix, "datamtrx.dmp".
#include <cfloat>
#include <cstdio>

#include "model/data_matrix.h"
#include "model/data_matrix_internal.h"
#include "model/model_memory_internal.h"
#include "util/file_io.h"
#include "util/memory.h"

namespace model {

namespace {

// An absent text prints as the C library prints a null string.
const char* Shown(const char* text) { return text ? text : "(null)"; }

// The %ld conversions need a true long, and int32_t need not be one. Passing it unconverted
// through the variable arguments would be undefined.
long L(int32_t v) { return static_cast<long>(v); }

void DumpHeader(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\n\n........Dump of the Data Matrix Structure........\n\n");
    std::fprintf(f, "\tNumber of rows: %ld  columns: %ld\n", L(m.rows), L(m.columns));
    std::fprintf(f, "\tSystem missing: %e\n", m.systemMissing);
    std::fprintf(f, "\tRow title: \"%s\"\n", Shown(m.rowTitle));
    std::fprintf(f, "\tColumn title: \"%s\"\n", Shown(m.columnTitle));
    std::fprintf(f, "\tTranspose status: %d\n", m.transposeStatus);
    std::fprintf(f, "\tCase weight status flag: %d\n", m.caseWeightStatus);
    std::fprintf(f, "\tCase weight label: \"%s\"\n", Shown(m.caseWeightLabel));
}

// The stored weights are shown whatever the transpose status.
void DumpCaseWeights(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\tCase weight values: ");
    if (!m.caseWeights) {
        std::fprintf(f, "<none>");
    } else {
        for (int32_t i = 0; i < m.rows; ++i) {
            if (i > 0) std::fprintf(f, ", ");
            // The break comes before every fifth weight, after its comma: rows 0 to 3 stand on the
            // first line, rows 4 to 8 on the next, then 9 to 13.
            if ((i + 1) % 5 == 0) std::fprintf(f, "\n\t");
            // The result of the read is not checked. Because w starts again at 1.0 for each row, a
            // read that leaves it alone prints 1.00 and not the weight of the row before.
            double w = 1.0;
            detail::ReadStoredCaseWeight(m, i, &w);
            std::fprintf(f, "%8.2f", w);
        }
    }
    std::fprintf(f, "\n");
}

void DumpOutliers(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\tOutliers: ");
    // The test is on the capacity, not on the entries: a matrix with outlier blocks but no entry
    // yet prints its two counts and then no entry lines.
    if (m.outlierCapacity == 0) {
        std::fprintf(f, "<none>\n");
        return;
    }
    std::fprintf(f, "# of outliers=%ld, # of extremes=%ld\n", L(m.outlierCount), L(m.extremeCount));
    for (int32_t i = 0; i < m.outlierEntryCount; ++i) {
        int32_t catnum = -1, grpnum = -1;
        int16_t outflg = -1;
        double value = 0.0;
        char label[kLabelBufferSize] = "";
        DataMatrix::GetOutlier(&m, i, &catnum, &grpnum, &outflg, &value, label);
        std::fprintf(f, "\t\tentry #%ld:  catnum=%ld, grpnum=%ld, outflg=%d, value=%f, label=\"%s\"\n", L(i),
                     L(catnum), L(grpnum), outflg, value, label);
    }
}

void DumpGroups(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\tGroup information: ");
    // A flag of 0 hides the whole section, even when a group table is present.
    if (m.groupFlag == 0) {
        std::fprintf(f, "<none>\n");
        return;
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "\t\tnumber of series per group: %d\n", m.seriesPerGroup);
    std::fprintf(f, "\t\tgroup labels: ");
    // A first entry with a negative group number means that the table was allocated but not
    // filled, and it is shown as no labels. The count is tested before entry 0 is read. Unset
    // entries further down are still listed, with grpnum=-1.
    if (!m.groupTable || m.groupCount < 1 || m.groupTable[0].grpnum < 0) {
        std::fprintf(f, "<none>\n");
        return;
    }
    std::fprintf(f, "\n");
    for (int32_t i = 0; i < m.groupCount; ++i)
        std::fprintf(f, "\t\t\t#%ld:  grpnum=%ld, label=\"%s\"\n", L(i), L(m.groupTable[i].grpnum),
                     Shown(m.groupTable[i].label));
}

// The getter comes in as a pointer so that the three lists share one layout. The values are
// printed raw, so a z list of 4, -2, 7 shows its gap as -2.
void DumpList(FILE* f, const char* caption, const DataMatrix& m, int32_t count,
              int32_t (*get)(const DataMatrix*, int32_t)) {
    std::fprintf(f, "%s", caption);
    if (count <= 0) std::fprintf(f, "<none>");
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) std::fprintf(f, ", ");
        std::fprintf(f, "%ld", L(get(&m, i)));
    }
    std::fprintf(f, "\n");
}

// The control variable has to stay the last part here, because the function returns early when
// none is in use or the category arrays are absent. Anything printed after it would be lost in
// those cases.
void DumpVariables(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\t......Current variables......\n");
    DumpList(f, "\t\tx variables (series)    : ", m, m.xCount, &DataMatrix::GetXVariable);
    DumpList(f, "\t\ty variables (categories): ", m, m.yCount, &DataMatrix::GetYVariable);
    DumpList(f, "\t\tz variables (groups)    : ", m, m.zCount, &DataMatrix::GetZVariable);
    std::fprintf(f, "\t\tname variable           : ");
    if (m.nameStatus == 2)
        std::fprintf(f, "%ld\n", L(m.nameVariable));
    else
        std::fprintf(f, "<none>\n");
    std::fprintf(f, "\t\tcontrol variable        : ");
    if (m.controlStatus != 2) {
        std::fprintf(f, "<none>\n");
        return;
    }
    std::fprintf(f, "%ld\n", L(m.controlVariable));
    std::fprintf(f, "\t\tmissing index: %ld\n", L(m.missingIndex));
    // The loop below indexes both arrays with the same i, so both have to exist.
    if (!m.categoryValues || !m.categoryLabels) return;
    std::fprintf(f, "\t\tnumber of categories: %ld\n", L(m.controlCategoryCount));
    for (int32_t i = 0; i < m.controlCategoryCount; ++i)
        std::fprintf(f, "\t\tcategory #%ld:  value=%f, label=\"%s\"\n", L(i), m.categoryValues[i],
                     Shown(m.categoryLabels[i]));
}

void DumpRows(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\tRow label status flag: %d\n", m.rowLabelStatus);
    bool labels = m.rowLabelStatus == 2;
    // The status flag is printed in any case, but the row section appears only if at least one of
    // the three per-row arrays can fill it. The label array is read only under status 2.
    if (!labels && !m.rowDisplayTypes && !m.rowAxisFlags) return;
    std::fprintf(f, "\t......Row Info......\n");
    for (int32_t i = 0; i < m.rows; ++i) {
        std::fprintf(f, "\t\trow #%ld:", L(i));
        if (labels) std::fprintf(f, "   Label=\"%s\"", Shown(m.rowLabels[i]));
        if (m.rowDisplayTypes) std::fprintf(f, "   Display type=%d", m.rowDisplayTypes[i]);
        if (m.rowAxisFlags) std::fprintf(f, "   Axis flag=%d", m.rowAxisFlags[i]);
        std::fprintf(f, "\n");
    }
}

void DumpColumns(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\t......Column Headers......\n");
    for (int32_t c = 0; c < m.columns; ++c) {
        const ColumnRec& column = m.columnStore[c];
        std::fprintf(f, "\t\t....Column #%ld....\n", L(c));
        std::fprintf(f, "\t\tlabel: \"%s\"\n", Shown(column.name));
        std::fprintf(f, "\t\tdata type: %d\n", column.dataType);
        std::fprintf(f, "\t\tdisplay type: %d\n", column.displayType);
        std::fprintf(f, "\t\taxis flag: %d\n", column.axisFlag);
        // DBL_MAX as the minimum and -DBL_MAX as the maximum mark a range that has no value yet.
        // Printed with %8.2f, either would run to more than 300 digits.
        if (column.minimum == DBL_MAX)
            std::fprintf(f, "\t\tminimum value: <unassigned>\n");
        else
            std::fprintf(f, "\t\tminimum value: %8.2f\n", column.minimum);
        if (column.maximum == -DBL_MAX)
            std::fprintf(f, "\t\tmaximum value: <unassigned>\n");
        else
            std::fprintf(f, "\t\tmaximum value: %8.2f\n", column.maximum);
        // The texts of a character column are written here because the value table at the end
        // shows only a placeholder for such a column.
        if (column.dataType == kDataTypeCharacter) {
            std::fprintf(f, "\t\t..Character Data..\n");
            for (int32_t r = 0; r < m.rows; ++r) {
                char* value = ColumnGetString(m.columnStore, r, static_cast<int16_t>(c));
                std::fprintf(f, "\t\t\tvalue #%ld: \"%s\"\n", L(r), Shown(value));
                // The string is a copy that belongs to the caller, so it is released in each
                // round, after it has been printed.
                util::MemFree(value);
            }
        }
        std::fprintf(f, "\n");
    }
}

// Without cell weights a single line replaces the table. Otherwise one line is written per row,
// with the columns side by side as in the value table.
void DumpCellWeights(FILE* f, const DataMatrix& m) {
    if (!ColumnStoreHasCellWeights(m.columnStore, m.columns)) {
        std::fprintf(f, "\tCell Weight Values: <none>\n\n");
        return;
    }
    std::fprintf(f, "\tCell Weight Values:\n\n");
    for (int32_t r = 0; r < m.rows; ++r) {
        std::fprintf(f, "\tRow #%ld:", L(r));
        for (int32_t c = 0; c < m.columns; ++c)
            std::fprintf(f, "  %8.2f  ", ColumnGetCellWeight(m.columnStore, r, static_cast<int16_t>(c)));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "\n");
}

// The three cell forms are each 12 characters wide, so the columns line up while a number fits its
// 8 places: 12345.67 does, 123456.78 pushes the rest of its row one place to the right.
void DumpValues(FILE* f, const DataMatrix& m) {
    std::fprintf(f, "\t......Data Matrix......\n\n");
    for (int32_t r = 0; r < m.rows; ++r) {
        std::fprintf(f, "\tRow #%ld:", L(r));
        for (int32_t c = 0; c < m.columns; ++c) {
            // Character columns are sorted out first, since ColumnGetValue is meant for numeric
            // data.
            if (m.columnStore[c].dataType == kDataTypeCharacter) {
                std::fprintf(f, "   chrdat   ");
                continue;
            }
            double value = ColumnGetValue(m.columnStore, r, static_cast<int16_t>(c));
            // The comparison is exact: only a cell holding the very double kept as system missing
            // prints as sysmis, and a value close to it prints as a number.
            if (value == m.systemMissing)
                std::fprintf(f, "    sysmis  ");
            else
                std::fprintf(f, "  %8.2f  ", value);
        }
        std::fprintf(f, "\n");
    }
}

}  // namespace

// Checks the matrix and opens the file once, so the section writers take both as given. They only
// read the matrix and append to the same stream, so the order of the calls is the order of the
// text.
int16_t DataMatrix::Dump(const DataMatrix* matrix) {
    if (!matrix) return 0;
    // The mode w+ empties an existing file, so each dump replaces the one before.
    FILE* f = util::FileOpen("datamtrx.dmp", "w+");
    if (!f) return 0;
    const DataMatrix& m = *matrix;
    DumpHeader(f, m);
    DumpCaseWeights(f, m);
    DumpOutliers(f, m);
    DumpGroups(f, m);
    DumpVariables(f, m);
    DumpRows(f, m);
    DumpColumns(f, m);
    DumpCellWeights(f, m);
    DumpValues(f, m);
    std::fprintf(f, "\n\n........Dump of the Data Matrix Structure Complete........\n\n");
    return static_cast<int16_t>(std::fclose(f));
}

}  // namespace model
