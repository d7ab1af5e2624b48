// The change mask: construction, group operations and the text form.
#include "model/attr_mask.h"

#include <cerrno>
#include <cstring>

#include "util/file_io.h"

namespace model {

namespace {

using util::BitSet;

// Keeps the seventeen bit groups of a mask and copies, combines, compares, saves and reloads them.
// Tables of member pointers drive the group loops, so a group takes part in an operation only
// through its table entry. Saving goes from WriteText to WriteGroup, one line per keyword. Loading
// clears the keyword bits first, then passes each line not marked "n" through NormalizeLine to
// ReadKeyword, which only sets bits. Failures are answered as errno values, with EIO standing in
// when errno is zero.
int16_t ErrorNumber() { return static_cast<int16_t>(errno != 0 ? errno : EIO); }

// Changes the letters a to z and passes other bytes through, whatever the locale, so the keyword
// comparison gives the same result everywhere.
char UpperByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// prefix + name equals the text, letters compared without regard to case.
bool KeywordMatches(const char* prefix, const char* name, const char* text) {
    // No length check is needed: if the text ends early, its NUL differs from the prefix character
    // and the function returns before reading past the end.
    for (; *prefix; ++prefix, ++text)
        if (UpperByte(*prefix) != UpperByte(*text)) return false;
    for (; *name; ++name, ++text)
        if (UpperByte(*name) != UpperByte(*text)) return false;
    // The text must end here too, otherwise a keyword that begins a longer one would match the
    // longer one's line.
    return *text == '\0';
}

// The groups of the text form, in the order WriteText writes them.
struct TextGroup {
    // A member pointer rather than a reference, so one table serves whichever mask it is applied
    // to.
    BitSet AttrMask::*group;
    // Ends at the entry whose id is -1.
    const AttrKeywordRec* table;
    // Tells the three axes apart, since they share the same two keyword tables.
    const char* prefix;
};
// Positions matter: kReadGroups picks entries 0 to 10 by index, so a row inserted among them
// changes what ReadText restores.
const TextGroup kWrittenGroups[] = {
    {&AttrMask::xAxisGroup, kAttrAxisKeywords, "X"},
    {&AttrMask::xAxisTextGroup, kAttrAxisTextKeywords, "X"},
    {&AttrMask::yAxisGroup, kAttrAxisKeywords, "Y"},
    {&AttrMask::yAxisTextGroup, kAttrAxisTextKeywords, "Y"},
    {&AttrMask::zAxisGroup, kAttrAxisKeywords, "Z"},
    {&AttrMask::zAxisTextGroup, kAttrAxisTextKeywords, "Z"},
    {&AttrMask::frameGroup, kAttrFrameKeywords, ""},
    {&AttrMask::scatterGroup, kAttrScatterKeywords, ""},
    {&AttrMask::view3dGroup, kAttrView3dKeywords, ""},
    {&AttrMask::histGroup, kAttrHistKeywords, ""},
    {&AttrMask::legendGroup, kAttrLegendKeywords, ""},
    {&AttrMask::barGroup, kAttrBarKeywords, ""},
    {&AttrMask::derivedScaleGroup, kAttrDerivedScaleKeywords, ""},
    {&AttrMask::boxplotGroup, kAttrBoxplotKeywords, ""},
};
// The eleven groups the reader restores: the first eleven written, reordered as it offers them.
const TextGroup kReadGroups[] = {
    kWrittenGroups[0], kWrittenGroups[1], kWrittenGroups[2], kWrittenGroups[3],
    kWrittenGroups[4], kWrittenGroups[5], kWrittenGroups[6], kWrittenGroups[7],
    kWrittenGroups[8], kWrittenGroups[9], kWrittenGroups[10],
};

// Every group in member order, for the group-by-group operations.
BitSet AttrMask::* const kAllGroups[kAttrGroupCount] = {
    &AttrMask::frameGroup,     &AttrMask::legendGroup,     &AttrMask::histGroup,
    &AttrMask::scatterGroup,   &AttrMask::view3dGroup,     &AttrMask::xAxisGroup,
    &AttrMask::xAxisTextGroup, &AttrMask::yAxisGroup,      &AttrMask::yAxisTextGroup,
    &AttrMask::zAxisGroup,     &AttrMask::zAxisTextGroup,  &AttrMask::barGroup,
    &AttrMask::textLineGroup,  &AttrMask::pieGroup,        &AttrMask::originLineGroup,
    &AttrMask::boxplotGroup,   &AttrMask::derivedScaleGroup,
};

// The order in which Equals compares (textLineGroup takes no part).
BitSet AttrMask::* const kEqualsOrder[] = {
    &AttrMask::xAxisGroup,   &AttrMask::xAxisTextGroup, &AttrMask::yAxisGroup,
    &AttrMask::yAxisTextGroup, &AttrMask::zAxisGroup,   &AttrMask::zAxisTextGroup,
    &AttrMask::scatterGroup, &AttrMask::frameGroup,     &AttrMask::legendGroup,
    &AttrMask::view3dGroup,  &AttrMask::histGroup,      &AttrMask::barGroup,
    &AttrMask::pieGroup,     &AttrMask::originLineGroup, &AttrMask::boxplotGroup,
    &AttrMask::derivedScaleGroup,
};

// Clears the bits the text form names; a bit without a keyword keeps its value, so that a mask
// written and read back is the mask it was.
void ClearKeywordBits(BitSet& group, const AttrKeywordRec* table) {
    for (const AttrKeywordRec* k = table; k->id != -1; ++k) group.Set(k->id, 0);
}

// Drops what is left of a line longer than the reader's buffer.
void SkipRestOfLine(FILE* file) {
    // An int, so that EOF stays distinct from a byte of value 0xFF.
    int c;
    // The newline itself is consumed, which leaves the next fgets at the start of the following
    // line.
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
}

}  // namespace

// The arguments do not follow the member order, and all are int16_t, so two swapped switches still
// compile. A switch counts only as zero or non-zero: 2 fills a group just as 1 does.
AttrMask::AttrMask(int16_t frame, int16_t xAxis, int16_t yAxis, int16_t zAxis, int16_t legend,
                   int16_t hist, int16_t scatter, int16_t view3d, int16_t xAxisText,
                   int16_t yAxisText, int16_t zAxisText, int16_t bar, int16_t pie,
                   int16_t originLine, int16_t boxplot)
    : frameGroup(kAttrFrameBits, frame ? 1 : 0),
      legendGroup(kAttrLegendBits, legend ? 1 : 0),
      histGroup(kAttrHistBits, hist ? 1 : 0),
      scatterGroup(kAttrScatterBits, scatter ? 1 : 0),
      view3dGroup(kAttrView3dBits, view3d ? 1 : 0),
      xAxisGroup(kAttrAxisBits, xAxis ? 1 : 0),
      xAxisTextGroup(kAttrAxisTextBits, xAxisText ? 1 : 0),
      yAxisGroup(kAttrAxisBits, yAxis ? 1 : 0),
      yAxisTextGroup(kAttrAxisTextBits, yAxisText ? 1 : 0),
      zAxisGroup(kAttrAxisBits, zAxis ? 1 : 0),
      zAxisTextGroup(kAttrAxisTextBits, zAxisText ? 1 : 0),
      barGroup(kAttrBarBits, bar ? 1 : 0),
      textLineGroup(kAttrTextLineBits, 1),
      pieGroup(kAttrPieBits, pie ? 1 : 0),
      originLineGroup(kAttrOriginLineBits, originLine ? 1 : 0),
      boxplotGroup(kAttrBoxplotBits, boxplot ? 1 : 0),
      derivedScaleGroup(kAttrDerivedScaleBits, 0) {}

// Lists the groups by hand, so a group added to the class must be added here as well or its bits
// are not copied. Unlike the switch constructor, it takes textLineGroup and derivedScaleGroup as
// the source has them.
AttrMask::AttrMask(const AttrMask& source)
    : frameGroup(source.frameGroup),
      legendGroup(source.legendGroup),
      histGroup(source.histGroup),
      scatterGroup(source.scatterGroup),
      view3dGroup(source.view3dGroup),
      xAxisGroup(source.xAxisGroup),
      xAxisTextGroup(source.xAxisTextGroup),
      yAxisGroup(source.yAxisGroup),
      yAxisTextGroup(source.yAxisTextGroup),
      zAxisGroup(source.zAxisGroup),
      zAxisTextGroup(source.zAxisTextGroup),
      barGroup(source.barGroup),
      textLineGroup(source.textLineGroup),
      pieGroup(source.pieGroup),
      originLineGroup(source.originLineGroup),
      boxplotGroup(source.boxplotGroup),
      derivedScaleGroup(source.derivedScaleGroup) {}

// The ones stand at frame, xAxis, yAxis and legend. The axis text groups stay clear even though
// their axes are set.
AttrMask AttrMask::Default() { return AttrMask(1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

AttrMask AttrMask::Clear() { return AttrMask(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

// Replaces assignment, which is deleted. All seventeen groups are covered, textLineGroup included.
void AttrMask::Copy(const AttrMask& source) {
    for (BitSet AttrMask::*g : kAllGroups) (this->*g).CopyBits(source.*g);
}

void AttrMask::Intersect(const AttrMask& other) {
    for (BitSet AttrMask::*g : kAllGroups) (this->*g).And(other.*g);
}

void AttrMask::Union(const AttrMask& other) {
    for (BitSet AttrMask::*g : kAllGroups) (this->*g).Or(other.*g);
}

// Stops at the first group that differs. Masks that differ only in their text lines count as
// equal, so an answer of 1 does not prove the two are identical.
int16_t AttrMask::Equals(const AttrMask& other) const {
    for (BitSet AttrMask::*g : kEqualsOrder)
        if (!(this->*g).Equals(other.*g)) return 0;
    return 1;
}

// The enum value indexes kAllGroups directly, so both must keep the same order: AttrGroup::XAxis
// is 5, and entry 5 is xAxisGroup. The value is not range-checked.
BitSet& AttrMask::Group(AttrGroup group) {
    return this->*kAllGroups[static_cast<int16_t>(group)];
}

const BitSet& AttrMask::Group(AttrGroup group) const {
    return this->*kAllGroups[static_cast<int16_t>(group)];
}

BitSet& AttrMask::AxisGroup(int16_t k) {
    return k == 0 ? xAxisGroup : k == 1 ? yAxisGroup : zAxisGroup;
}

BitSet& AttrMask::AxisTextGroup(int16_t k) {
    return k == 0 ? xAxisTextGroup : k == 1 ? yAxisTextGroup : zAxisTextGroup;
}

const BitSet& AttrMask::AxisGroup(int16_t k) const {
    return k == 0 ? xAxisGroup : k == 1 ? yAxisGroup : zAxisGroup;
}

const BitSet& AttrMask::AxisTextGroup(int16_t k) const {
    return k == 0 ? xAxisTextGroup : k == 1 ? yAxisTextGroup : zAxisTextGroup;
}

int16_t AttrMask::WriteText(const char* path) const {
    // Mode "w" empties an existing file at once, before a line is written.
    FILE* file = util::FileOpen(path, "w");
    if (!file) return ErrorNumber();
    int16_t error = 0;
    for (const TextGroup& g : kWrittenGroups) {
        const BitSet copy(this->*g.group);
        error = WriteGroup(file, copy, g.table, g.prefix);
        // Leaves the loop instead of returning, so the file is still closed below.
        if (error != 0) break;
    }
    // Cleared so that a failing close does not report a stale number. Buffered text may reach the
    // disk only in fclose, so its failure counts as a write failure, but an earlier error takes
    // precedence.
    errno = 0;
    if (std::fclose(file) != 0 && error == 0) error = ErrorNumber();
    return error;
}

int16_t AttrMask::WriteGroup(FILE* file, const BitSet& group, const AttrKeywordRec* table,
                             const char* prefix) {
    // The caller's value is put aside and errno zeroed, so a number found after a failed write
    // comes from this group's output.
    const int kept = errno;
    errno = 0;
    int16_t error = 0;
    for (const AttrKeywordRec* k = table; k->id != -1; ++k) {
        const char mark = group.Test(k->id) ? 'y' : 'n';
        if (std::fprintf(file, "%c %s%s\n", mark, prefix, k->name) < 0) {
            error = ErrorNumber();
            break;
        }
    }
    // The failure travels in the return value alone; errno is given back as it was.
    errno = kept;
    return error;
}

int16_t AttrMask::ReadText(const char* path) {
    FILE* file = util::FileOpen(path, "r");
    if (!file) return ErrorNumber();
    // Done only after the open succeeded, which is what leaves the mask alone when it fails. From
    // here on the mask changes, so after a later read error it holds what was read up to then.
    for (const TextGroup& g : kReadGroups) ClearKeywordBits(this->*g.group, g.table);

    errno = 0;
    // Room for 255 characters, the newline and the NUL. The normalised copy drops the newline and
    // needs one byte less.
    char line[kAttrMaskLineLength + 2];
    char normal[kAttrMaskLineLength + 1];
    while (std::fgets(line, sizeof line, file)) {
        // No newline in the buffer means either an overlong line or a last line without one; only
        // the first has a rest to skip.
        if (!std::strchr(line, '\n') && !std::feof(file)) SkipRestOfLine(file);
        // An "n" line needs no work because its bit was cleared before the loop. A line starting
        // with a NUL byte is passed over, since what follows the NUL is not part of the text.
        if (line[0] == 'n' || line[0] == '\0') continue;
        // The mark is skipped without being examined further. For a bare newline this lands on the
        // NUL, still inside the buffer.
        const char* text = line + 1;
        while (*text == ' ' || *text == '\t') ++text;
        NormalizeLine(text, normal, sizeof normal);
        // There is no early exit: the line is offered to all eleven groups, and the prefix decides
        // between the axes.
        for (const TextGroup& g : kReadGroups) ReadKeyword(this->*g.group, g.table, g.prefix, normal);
    }
    // Must be asked before fclose, after which the stream may no longer be used.
    const int16_t error = std::ferror(file) ? ErrorNumber() : 0;
    std::fclose(file);
    return error;
}

void AttrMask::ReadKeyword(BitSet& group, const AttrKeywordRec* table, const char* prefix,
                           const char* line) {
    for (const AttrKeywordRec* k = table; k->id != -1; ++k) {
        if (!KeywordMatches(prefix, k->name, line)) continue;
        // Bits are set here and not cleared, so a keyword absent from the file keeps the 0 that
        // ReadText gave it.
        group.Set(k->id, 1);
        return;
    }
}

void AttrMask::NormalizeLine(const char* line, char* output, size_t outputSize) {
    // With size 0 there is no room even for the NUL written at the end.
    if (outputSize == 0) return;
    size_t n = 0;
    // The last byte is reserved for the NUL: with outputSize 4, "a b cd" becomes "ABC".
    for (; *line && n + 1 < outputSize; ++line) {
        const char c = *line;
        // Dropping the carriage return lets files with CR LF line ends match as well.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        output[n++] = UpperByte(c);
    }
    output[n] = '\0';
}

// The clearing has to come first. On a group of 5 bits, the list {0, 2} leaves bits 0 and 2 set
// and 1, 3 and 4 clear; an empty list clears the whole group.
void AttrGroupOnly(BitSet& group, std::initializer_list<int16_t> bits) {
    group.SetAll(0);
    AttrGroupSet(group, bits);
}

// The mirror image of AttrGroupOnly: an empty list leaves the whole group set.
void AttrGroupAllBut(BitSet& group, std::initializer_list<int16_t> bits) {
    group.SetAll(1);
    AttrGroupClear(group, bits);
}

void AttrGroupSet(BitSet& group, std::initializer_list<int16_t> bits) {
    for (int16_t b : bits) group.Set(b, 1);
}

void AttrGroupClear(BitSet& group, std::initializer_list<int16_t> bits) {
    for (int16_t b : bits) group.Set(b, 0);
}

}  // namespace model
