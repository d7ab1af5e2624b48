// The change mask of an attribute set: 17 groups of bits, one per kind of attribute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "model/attr_keywords.h"
#include "util/bit_set.h"
#include "util/toolkit_new.h"

namespace model {

// Bit counts of the groups.
inline constexpr int32_t kAttrFrameBits = 7;
inline constexpr int32_t kAttrLegendBits = 5;
inline constexpr int32_t kAttrHistBits = 8;
inline constexpr int32_t kAttrScatterBits = 28;
inline constexpr int32_t kAttrView3dBits = 6;
inline constexpr int32_t kAttrAxisBits = 20;
inline constexpr int32_t kAttrAxisTextBits = 12;
inline constexpr int32_t kAttrBarBits = 14;
inline constexpr int32_t kAttrTextLineBits = 5;
inline constexpr int32_t kAttrPieBits = 15;
inline constexpr int32_t kAttrOriginLineBits = 3;
inline constexpr int32_t kAttrBoxplotBits = 6;
inline constexpr int32_t kAttrDerivedScaleBits = 5;

// The longest line ReadText takes (longer lines are read as one line and their rest dropped).
inline constexpr int32_t kAttrMaskLineLength = 255;

// The 17 groups, in member order.
enum class AttrGroup : int16_t {
    Frame, Legend, Hist, Scatter, View3d, XAxis, XAxisText, YAxis, YAxisText, ZAxis, ZAxisText,
    Bar, TextLine, Pie, OriginLine, Boxplot, DerivedScale
};
inline constexpr int16_t kAttrGroupCount = 17;

// Which attributes a set has, or which a merge may copy. The group sizes never change; a group
// whose words could not be allocated has 0 bits (it tests 0 and ignores Set).
class AttrMask : public util::ToolkitAllocated {
public:
    // Every group all 0, then every bit of each group whose switch is non-zero set.
    // textLineGroup is always all set and derivedScaleGroup always clear.
    AttrMask(int16_t frame, int16_t xAxis, int16_t yAxis, int16_t zAxis, int16_t legend,
             int16_t hist, int16_t scatter, int16_t view3d, int16_t xAxisText, int16_t yAxisText,
             int16_t zAxisText, int16_t bar, int16_t pie, int16_t originLine, int16_t boxplot);
    // The copy construction of the mask: the same bits in every group.
    AttrMask(const AttrMask& source);
    AttrMask& operator=(const AttrMask&) = delete;
    ~AttrMask() = default;

    // The default mask: frame, X and Y axes, legend and text lines all set, the rest clear.
    static AttrMask Default();
    // Every group clear but textLineGroup (all set): the start of the fixed change masks.
    static AttrMask Clear();

    // Group by group: the source's bits / AND / OR, over the common length of each pair.
    void Copy(const AttrMask& source);
    void Intersect(const AttrMask& other);
    void Union(const AttrMask& other);
    // 1 when every group but textLineGroup is equal.
    int16_t Equals(const AttrMask& other) const;

    util::BitSet& Group(AttrGroup group);
    const util::BitSet& Group(AttrGroup group) const;
    // Axis pair k (0 X, 1 Y, 2 Z); any other k gives the Z pair.
    util::BitSet& AxisGroup(int16_t k);
    util::BitSet& AxisTextGroup(int16_t k);
    const util::BitSet& AxisGroup(int16_t k) const;
    const util::BitSet& AxisTextGroup(int16_t k) const;

    // The text form: one line "y %s%s\n" or "n %s%s\n" (prefix, keyword) per keyword of the
    // X, Y and Z axis pairs, the frame, scatter, 3-D, histogram, legend, bar, derived-scale and
    // boxplot groups. Answers 0, or the C library's error number of the first failure (the
    // file stays as far as it was written).
    int16_t WriteText(const char* path) const;
    // One group's lines in table order; answers the error number the writes left, keeping the
    // caller's errno.
    static int16_t WriteGroup(FILE* file, const util::BitSet& group, const AttrKeywordRec* table,
                              const char* prefix);
    // Clears the keyword bits of the eleven groups that the text form restores (the axis
    // pairs, frame, scatter, 3-D, histogram, legend) and sets the bit of every keyword of a
    // line that does not start with "n". Keywords compare without regard to case. Bits without
    // a keyword and the other groups keep their values.
    // Answers 0, or the C library's error number; the mask is unchanged when the file cannot
    // be opened.
    int16_t ReadText(const char* path);
    // Sets the bit of the first keyword whose prefix and name equal the normalised line
    // (letters compared without regard to case); nothing when none does.
    static void ReadKeyword(util::BitSet& group, const AttrKeywordRec* table, const char* prefix,
                            const char* line);
    // Copies the line without blanks, tabs, carriage returns and newlines, letters upper-cased;
    // the output holds at most outputSize - 1 characters and a NUL.
    static void NormalizeLine(const char* line, char* output, size_t outputSize);

    util::BitSet frameGroup;
    util::BitSet legendGroup;
    util::BitSet histGroup;
    util::BitSet scatterGroup;
    util::BitSet view3dGroup;
    util::BitSet xAxisGroup;
    util::BitSet xAxisTextGroup;
    util::BitSet yAxisGroup;
    util::BitSet yAxisTextGroup;
    util::BitSet zAxisGroup;
    util::BitSet zAxisTextGroup;
    util::BitSet barGroup;
    util::BitSet textLineGroup;
    util::BitSet pieGroup;
    util::BitSet originLineGroup;
    util::BitSet boxplotGroup;
    util::BitSet derivedScaleGroup;
};

// Sets exactly the listed bits of a group (all others cleared).
void AttrGroupOnly(util::BitSet& group, std::initializer_list<int16_t> bits);
// Sets every bit of a group, then clears the listed ones.
void AttrGroupAllBut(util::BitSet& group, std::initializer_list<int16_t> bits);
// Sets / clears the listed bits, leaving the others.
void AttrGroupSet(util::BitSet& group, std::initializer_list<int16_t> bits);
void AttrGroupClear(util::BitSet& group, std::initializer_list<int16_t> bits);

}  // namespace model
