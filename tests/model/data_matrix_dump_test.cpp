// The data matrix dump "datamtrx.dmp", byte for byte: a matrix with something in every
// section, and the sample matrix against its stored copy.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "matrix_fixture.h"
#include "model/sample_matrix.h"

namespace {

using namespace model;
using model_test::CurrentMatrix;
using model_test::InScratchFolder;
using model_test::SetNumber;

// Builds matrices through the static DataMatrix setters, dumps them and compares the text files
// read back from the scratch folder with expected strings. The first two tests hold their expected
// text in the code, one for a matrix with nearly every list and table filled and one for a bare 1
// by 1 matrix. The last test compares the sample matrix with a stored file in the source tree.
// Most setters here store one value and leave its neighbours alone, so the dump shows set and
// default entries side by side. Order matters for groups, control categories and character cells.
DataMatrix* EverySection() {
    DataMatrix* m = DataMatrix::Create(5, 3);
    m->systemMissing = -9.0;
    DataMatrix::SetTitle(m, "Cases", kKindRow);
    DataMatrix::SetCaseWeight(m, 1, 2.0);
    DataMatrix::SetCaseWeightLabel(m, "wt");
    // Flag 1 is counted as an outlier and flag 2 as an extreme, hence one of each in the dump. The
    // null label of the second entry prints as an empty string, unlike labels that were never set,
    // which print as (null).
    DataMatrix::AddOutlier(m, 1, 0, 1, 3.5, "hi");
    DataMatrix::AddOutlier(m, 2, 1, 2, 7.25, nullptr);
    // The group flag has to be on before SetGroupEntry, which refuses otherwise. Of the two table
    // slots only slot 0 is filled, so slot 1 prints grpnum=-1.
    DataMatrix::SetGroupFlag(m, 1);
    DataMatrix::SetSeriesPerGroup(m, 2);
    DataMatrix::AllocGroups(m, 2);
    DataMatrix::SetGroupEntry(m, 0, 1, "G1");
    DataMatrix::AddXVariable(m, 0);
    DataMatrix::AddXVariable(m, 1);
    // The z list accepts -2, and the dump prints it like the other numbers.
    for (int32_t z : {0, 1, -2}) DataMatrix::AddZVariable(m, z);
    // The column must be of character type before text can be stored in it. The change also moves
    // the transpose status from 2 to 3, as the dump shows.
    DataMatrix::SetColumnDataType(m, 2, kDataTypeCharacter);
    DataMatrix::SetNameVariable(m, 2);
    DataMatrix::SetNameStatus(m, 2);
    DataMatrix::SetControlVariable(m, 1);
    // SetControlVariable sets the control status to 0, and at 0 SetControlCategory is refused. The
    // status is therefore raised after the variable is chosen and before the categories are
    // filled.
    DataMatrix::SetControlStatus(m, 2);
    m->missingIndex = 4;
    // Two categories but only the first is filled: the second keeps its own index as value, so the
    // dump shows 1.000000 with no label.
    DataMatrix::SetControlCategoryCount(m, 2);
    DataMatrix::SetControlCategory(m, 0, 10.0, "ten");
    DataMatrix::SetLabel(m, "first", 0, kKindRow);
    DataMatrix::SetDisplayType(m, 3, kDisplayTypeLine, kKindRow);
    DataMatrix::SetLabel(m, "A", 0, kKindColumn);
    DataMatrix::SetLabel(m, "names", 2, kKindColumn);
    DataMatrix::SetAxisFlag(m, 0, kAxisFlagSecond, kKindColumn);
    DataMatrix::SetDisplayType(m, 2, kDisplayTypeLine, kKindColumn);
    // Row 2 holds the system missing value -9.0. It prints as sysmis and stays out of the range,
    // so the minimum is 1.50 and not -9.00.
    const double column0[] = {1.5, 2.5, -9.0, 4.0, 100.25};
    for (int32_t r = 0; r < 5; ++r) SetNumber(m, r, 0, column0[r]);
    // The only number stored in column 1 is the missing value, so its minimum and maximum stay
    // unassigned although its other cells print as 0.00.
    SetNumber(m, 0, 1, -9.0);
    DataMatrix::SetValue(m, "Ann", kDataTypeCharacter, 0, 2);
    DataMatrix::SetValue(m, "Bo", kDataTypeCharacter, 4, 2);
    DataMatrix::SetCellWeight(m, 0.5, 2, 0);
    return m;
}

// The comparison is exact, so trailing blanks and tabs count. The case weights break onto a new
// line after the fourth value, which is why the matrix has five rows.
const char* const kEverySectionDump =
    "\n\n........Dump of the Data Matrix Structure........\n\n"
    "\tNumber of rows: 5  columns: 3\n"
    "\tSystem missing: -9.000000e+00\n"
    "\tRow title: \"Cases\"\n"
    "\tColumn title: \"(null)\"\n"
    "\tTranspose status: 3\n"
    "\tCase weight status flag: 2\n"
    "\tCase weight label: \"wt\"\n"
    "\tCase weight values:     1.00,     2.00,     1.00,     1.00, \n\t    1.00\n"
    "\tOutliers: # of outliers=1, # of extremes=1\n"
    "\t\tentry #0:  catnum=1, grpnum=0, outflg=1, value=3.500000, label=\"hi\"\n"
    "\t\tentry #1:  catnum=2, grpnum=1, outflg=2, value=7.250000, label=\"\"\n"
    "\tGroup information: \n"
    "\t\tnumber of series per group: 2\n"
    "\t\tgroup labels: \n"
    "\t\t\t#0:  grpnum=1, label=\"G1\"\n"
    "\t\t\t#1:  grpnum=-1, label=\"(null)\"\n"
    "\t......Current variables......\n"
    "\t\tx variables (series)    : 0, 1\n"
    "\t\ty variables (categories): <none>\n"
    "\t\tz variables (groups)    : 0, 1, -2\n"
    "\t\tname variable           : 2\n"
    "\t\tcontrol variable        : 1\n"
    "\t\tmissing index: 4\n"
    "\t\tnumber of categories: 2\n"
    "\t\tcategory #0:  value=10.000000, label=\"ten\"\n"
    "\t\tcategory #1:  value=1.000000, label=\"(null)\"\n"
    "\tRow label status flag: 2\n"
    "\t......Row Info......\n"
    "\t\trow #0:   Label=\"first\"   Display type=23\n"
    "\t\trow #1:   Label=\"(null)\"   Display type=23\n"
    "\t\trow #2:   Label=\"(null)\"   Display type=23\n"
    "\t\trow #3:   Label=\"(null)\"   Display type=21\n"
    "\t\trow #4:   Label=\"(null)\"   Display type=23\n"
    "\t......Column Headers......\n"
    "\t\t....Column #0....\n"
    "\t\tlabel: \"A\"\n"
    "\t\tdata type: 2\n"
    "\t\tdisplay type: 23\n"
    "\t\taxis flag: 17\n"
    "\t\tminimum value:     1.50\n"
    "\t\tmaximum value:   100.25\n"
    "\n"
    "\t\t....Column #1....\n"
    "\t\tlabel: \"(null)\"\n"
    "\t\tdata type: 2\n"
    "\t\tdisplay type: 23\n"
    "\t\taxis flag: 16\n"
    "\t\tminimum value: <unassigned>\n"
    "\t\tmaximum value: <unassigned>\n"
    "\n"
    "\t\t....Column #2....\n"
    "\t\tlabel: \"names\"\n"
    "\t\tdata type: 1\n"
    "\t\tdisplay type: 21\n"
    "\t\taxis flag: 16\n"
    "\t\tminimum value: <unassigned>\n"
    "\t\tmaximum value: <unassigned>\n"
    "\t\t..Character Data..\n"
    "\t\t\tvalue #0: \"Ann\"\n"
    "\t\t\tvalue #1: \"(null)\"\n"
    "\t\t\tvalue #2: \"(null)\"\n"
    "\t\t\tvalue #3: \"(null)\"\n"
    "\t\t\tvalue #4: \"Bo\"\n"
    "\n"
    "\tCell Weight Values:\n\n"
    "\tRow #0:      1.00        1.00        1.00  \n"
    "\tRow #1:      1.00        1.00        1.00  \n"
    "\tRow #2:      0.50        1.00        1.00  \n"
    "\tRow #3:      1.00        1.00        1.00  \n"
    "\tRow #4:      1.00        1.00        1.00  \n"
    "\n"
    "\t......Data Matrix......\n\n"
    "\tRow #0:      1.50      sysmis     chrdat   \n"
    "\tRow #1:      2.50        0.00     chrdat   \n"
    "\tRow #2:    sysmis        0.00     chrdat   \n"
    "\tRow #3:      4.00        0.00     chrdat   \n"
    "\tRow #4:    100.25        0.00     chrdat   \n"
    "\n\n........Dump of the Data Matrix Structure Complete........\n\n";

TEST(DataMatrixDump, EverySection) {
    InScratchFolder folder;
    DataMatrix* m = EverySection();
    ASSERT_NE(m, nullptr);
    // Dump also returns 0 for a null matrix, so this result alone does not show that a file was
    // written; the comparison below does.
    EXPECT_EQ(DataMatrix::Dump(m), 0);
    EXPECT_EQ(folder.Read("datamtrx.dmp"), kEverySectionDump);
    DataMatrix::Destroy(m);
}

TEST(DataMatrixDump, EmptySectionsSayNone) {
    InScratchFolder folder;
    DataMatrix* m = DataMatrix::Create(1, 1);
    DataMatrix::Dump(m);
    const std::string expected =
        "\n\n........Dump of the Data Matrix Structure........\n\n"
        "\tNumber of rows: 1  columns: 1\n"
        "\tSystem missing: 0.000000e+00\n"
        "\tRow title: \"(null)\"\n"
        "\tColumn title: \"(null)\"\n"
        "\tTranspose status: 2\n"
        "\tCase weight status flag: 0\n"
        "\tCase weight label: \"(null)\"\n"
        "\tCase weight values: <none>\n"
        "\tOutliers: <none>\n"
        "\tGroup information: <none>\n"
        "\t......Current variables......\n"
        "\t\tx variables (series)    : <none>\n"
        "\t\ty variables (categories): <none>\n"
        "\t\tz variables (groups)    : <none>\n"
        "\t\tname variable           : <none>\n"
        "\t\tcontrol variable        : <none>\n"
        "\tRow label status flag: 0\n"
        "\t......Column Headers......\n"
        "\t\t....Column #0....\n"
        "\t\tlabel: \"(null)\"\n"
        "\t\tdata type: 2\n"
        "\t\tdisplay type: 23\n"
        "\t\taxis flag: 16\n"
        "\t\tminimum value: <unassigned>\n"
        "\t\tmaximum value: <unassigned>\n"
        "\n"
        "\tCell Weight Values: <none>\n\n"
        "\t......Data Matrix......\n\n"
        "\tRow #0:    sysmis  \n"
        "\n\n........Dump of the Data Matrix Structure Complete........\n\n";
    EXPECT_EQ(folder.Read("datamtrx.dmp"), expected);
    // Groups switched on without a table.
    DataMatrix::SetGroupFlag(m, 1);
    DataMatrix::Dump(m);
    // Only the group section is searched for, since the rest of the text was compared above.
    EXPECT_NE(folder.Read("datamtrx.dmp").find("\tGroup information: \n\t\tnumber of series per group: 0\n"
                                               "\t\tgroup labels: <none>\n"),
              std::string::npos);
    DataMatrix::Destroy(m);
}

// Binary mode keeps line ends as stored, which a byte for byte comparison needs. A file that
// cannot be opened gives an empty string.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(CE_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DataMatrixDump, SampleMatrixWritesBothDumps) {
    InScratchFolder folder;
    DtCreate();
    ASSERT_EQ(DmMakeSampleMatrix(0), kStatusDone);
    CurrentMatrix current(DmGetCurrentMatrix());
    EXPECT_EQ(DmSeriesCount(), 4);
    double v = 0;
    ASSERT_EQ(DmGetValue(7, 2, &v), kStatusDone);
    // For row 7 this is 21 % 6 + 0.1, that is 3.1.
    EXPECT_DOUBLE_EQ(v, (7 * 3) % 6 + 0.1);
    std::string expected = ReadSourceFile("tests/model/golden/sample_datamtrx.dmp");
    // Stops here when the stored copy could not be read, so that a missing file is not reported as
    // a difference in the dump.
    ASSERT_FALSE(expected.empty());
    std::string actual = folder.Read("datamtrx.dmp");
    // On a difference the new text is kept in the build folder, where it can be compared with the
    // stored copy.
    if (actual != expected) std::ofstream(std::string(CE_BINARY_DIR) + "/sample_datamtrx.actual.dmp") << actual;
    EXPECT_TRUE(actual == expected) << "the dump differs from tests/model/golden/sample_datamtrx.dmp";
    // For the template dump only the closing line is looked for, which shows that it was written
    // to its end.
    EXPECT_NE(folder.Read("datatemp.dmp").find("Dump of the Data Template Structure Complete"), std::string::npos);
}

}  // namespace
