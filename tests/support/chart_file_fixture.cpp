// Writer of chart files for tests, from the format's layout tables.
#include "support/chart_file_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace support::chartfile {

namespace {

using K = Kind;

// Takes the bytes by shifting, so the output is little-endian whatever the host's own order: 1111
// (0x457) in 4 bytes gives 57 04 00 00. n must be 8 at most, because a 64-bit value cannot be
// shifted by 64 or more.
void AppendLE(Bytes& out, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The counterpart of AppendLE for bytes that already exist. It overwrites n bytes in place and
// does no bounds check, so the caller must have that room at `at`.
void StoreLE(uint8_t* at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}
// Copies the bit pattern rather than converting the number, so 1.0f becomes 0x3F800000 and not 1.
// memcpy is the well-defined way to do this; reading through a cast pointer would break the
// aliasing rules.
uint32_t FloatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
uint64_t DoubleBits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, 8);
    return u;
}

// Record 103 of versions 7 to 9 (6 has the same bytes; its float at 362 is a position).
std::vector<FieldSpec> ScaleAxis9() {
    // refCount and refPosition are two names for the same four bytes, so whichever is set last
    // stays. Fields are found by name, so their order here is free. The last double ends at 406 +
    // 8 = 414, the fixed size in the table.
    return {{"title", 0, K::Text},          {"axisLine", 72, K::Attr},      {"axisLine2", 96, K::Attr},
            {"axisLine2Shown", 120, K::Long}, {"scaleType", 124, K::Long},  {"min", 128, K::Float},
            {"max", 132, K::Float},         {"major", 136, K::Float},       {"minor", 140, K::Float},
            {"n", 144, K::Long},            {"labels", 148, K::Text},       {"labelSpare", 220, K::Long},
            {"labelFactor", 224, K::Float}, {"orientation", 228, K::Long},  {"thousands", 232, K::Long},
            {"decimals", 236, K::Long},     {"lead", 240, K::Byte},         {"trail", 241, K::Byte},
            {"majorGrid", 242, K::Attr},    {"minorGrid", 266, K::Attr},    {"majorTicks", 290, K::Attr},
            {"minorTicks", 314, K::Attr},   {"refItem", 338, K::Attr},      {"refCount", 362, K::Float},
            {"refPosition", 362, K::Float}, {"position", 366, K::Long},     {"float1", 370, K::Float},
            {"float2", 374, K::Float},      {"float3", 378, K::Float},      {"derived1", 382, K::Double},
            {"derived3", 390, K::Double},   {"derived2", 398, K::Double},   {"derived4", 406, K::Double}};
}

// Record 103 of versions 1 to 3: no second axis line, the fields from 124 on 28 bytes earlier,
// no derived scale.
std::vector<FieldSpec> ScaleAxis1() {
    // Derives the old layout by filtering and shifting the new one, so a change to ScaleAxis9
    // reaches this layout too.
    std::vector<FieldSpec> out;
    for (FieldSpec f : ScaleAxis9()) {
        // The tests in this loop use the version 9 offsets, so they must come before the shift.
        // This one drops axisLine2 (24 bytes) and axisLine2Shown (4 bytes), which together make
        // the 28 bytes of the shift.
        if (f.offset >= 96 && f.offset < 124) continue;
        if (f.offset >= 382) continue;
        if (std::strcmp(f.name, "refCount") == 0) continue;
        // scaleType moves from 124 to 96, and float3 from 378 to 350, where it ends at 354, the
        // fixed size for versions 1 to 3. title and axisLine lie before the gap and keep their
        // places.
        if (f.offset >= 124) f.offset -= 28;
        out.push_back(f);
    }
    return out;
}

// Keeps the version 9 offsets and leaves out only the derived doubles and the refCount name. What
// remains ends at 378 + 4 = 382, the fixed size of versions 4 and 5.
std::vector<FieldSpec> ScaleAxis4() {
    std::vector<FieldSpec> out;
    for (const FieldSpec& f : ScaleAxis9())
        if (f.offset < 382 && std::strcmp(f.name, "refCount") != 0) out.push_back(f);
    return out;
}

// Record 104. Up to refPosition the offsets are those of record 103 with the second axis line
// taken out, so scaleType is at 96 here too. Six floats of its own follow and end at 358 + 4 =
// 362.
std::vector<FieldSpec> ScaleAxis2() {
    return {{"title", 0, K::Text},         {"axisLine", 72, K::Attr},     {"scaleType", 96, K::Long},
            {"min", 100, K::Float},        {"max", 104, K::Float},        {"major", 108, K::Float},
            {"minor", 112, K::Float},      {"n", 116, K::Long},           {"labels", 120, K::Text},
            {"labelSpare", 192, K::Long},  {"labelFactor", 196, K::Float}, {"orientation", 200, K::Long},
            {"thousands", 204, K::Long},   {"decimals", 208, K::Long},    {"lead", 212, K::Byte},
            {"trail", 213, K::Byte},       {"majorGrid", 214, K::Attr},   {"minorGrid", 238, K::Attr},
            {"majorTicks", 262, K::Attr},  {"minorTicks", 286, K::Attr},  {"refItem", 310, K::Attr},
            {"refCount", 334, K::Float},   {"refPosition", 334, K::Float}, {"extra1", 338, K::Float},
            {"extra2", 342, K::Float},     {"extra3", 346, K::Float},     {"extra4", 350, K::Float},
            {"extra5", 354, K::Float},     {"extra6", 358, K::Float}};
}

// Record 105 of versions 4 to 9. Unlike in records 103 and 104, labels comes before n, so offsets
// cannot be carried over from those by a constant shift. refCount and refPosition share the four
// bytes at 294.
std::vector<FieldSpec> IntervalAxis9() {
    return {{"title", 0, K::Text},        {"axisLine", 72, K::Attr},     {"scaleType", 96, K::Long},
            {"long100", 100, K::Long},    {"long104", 104, K::Long},     {"long108", 108, K::Long},
            {"max", 112, K::Float},       {"major", 116, K::Float},      {"minor", 120, K::Float},
            {"labels", 124, K::Text},     {"n", 196, K::Long},           {"labelSpare", 200, K::Long},
            {"labelFactor", 204, K::Float}, {"orientation", 208, K::Long}, {"thousands", 212, K::Long},
            {"decimals", 216, K::Long},   {"lead", 220, K::Byte},        {"trail", 221, K::Byte},
            {"grid", 222, K::Attr},       {"ticks", 246, K::Attr},       {"refItem", 270, K::Attr},
            {"refCount", 294, K::Float},  {"refPosition", 294, K::Float}};
}

// Record 105 of versions 1 to 3: no carried longs, the fields from 112 on 12 bytes earlier; the
// position at 282 in 2-3, 21 skipped bytes there in 1.
std::vector<FieldSpec> IntervalAxis1(bool skipped) {
    std::vector<FieldSpec> out;
    for (FieldSpec f : IntervalAxis9()) {
        // Drops long100, long104 and long108, the 12 bytes by which the later fields move up. As
        // in ScaleAxis1, the tests rely on offsets that have not been shifted yet.
        if (f.offset >= 100 && f.offset < 112) continue;
        // Both names at 294 go when the block of skipped bytes takes their place; otherwise
        // refPosition stays and lands on 294 - 12 = 282.
        if (f.offset >= 294 && (skipped || std::strcmp(f.name, "refCount") == 0)) continue;
        if (f.offset >= 112) f.offset -= 12;
        out.push_back(f);
    }
    // The block ends at 282 + 21 = 303, the fixed size of version 1, while the float of versions 2
    // and 3 ends at 286. Its offset is already the final one, so it is added after the loop.
    if (skipped) out.push_back({"skipped", 282, K::Block, 21});
    return out;
}

std::vector<FieldSpec> CategoryAxis() {
    // Record 109. The 21-byte block puts the fields after it on odd offsets, which is harmless
    // because values are written byte by byte. The run from 273 to 304 is left open here and
    // filled by the loop below.
    std::vector<FieldSpec> f = {{"title", 0, K::Text},      {"axisLine", 72, K::Attr},  {"labels", 96, K::Text},
                                {"long168", 168, K::Long},  {"long172", 172, K::Long},  {"group1", 176, K::Attr},
                                {"group2", 200, K::Attr},   {"refItem", 224, K::Attr},  {"aux", 248, K::Block, 21},
                                {"refCount", 269, K::Long}, {"refCategory", 269, K::Long}, {"float1", 305, K::Float},
                                {"float2", 309, K::Float},  {"float3", 313, K::Float},  {"long317", 317, K::Long},
                                {"m", 321, K::Long}};
    static const char* longs[8] = {"long273", "long277", "long281", "long285",
                                   "long289", "long293", "long297", "long301"};
    // Eight longs from 273 to 301 close the gap exactly: the last one ends at 305, where float1
    // begins.
    for (int i = 0; i < 8; ++i) f.push_back({longs[i], 273 + 4 * i, K::Long});
    return f;
}

// Record 111, stored as five arrays of 20 rather than as 20 structures: x from 0, y from 160, text
// from 320, frame from 1760 and long from 2240, ending at 2320. Item 3 therefore has its x at 24
// and its text at 320 + 72 * 3 = 536.
std::vector<FieldSpec> Annotations() {
    // FieldSpec holds only a pointer to its name, so the strings must outlive the returned vector.
    // The list is filled once and completely before c_str is taken below; adding a name later
    // could move the strings and leave the stored pointers dangling.
    static std::vector<std::string> names;
    if (names.empty())
        for (const char* base : {"x", "y", "text", "frame", "long"})
            for (int i = 0; i < 20; ++i) names.push_back(base + std::to_string(i));
    std::vector<FieldSpec> f;
    for (int i = 0; i < 20; ++i) {
        // names holds the five groups of 20 one after another, so 20 * group + i picks the name:
        // index 43 is "text3".
        f.push_back({names[i].c_str(), 8 * i, K::Double});
        f.push_back({names[20 + i].c_str(), 160 + 8 * i, K::Double});
        f.push_back({names[40 + i].c_str(), 320 + 72 * i, K::Text});
        f.push_back({names[60 + i].c_str(), 1760 + 24 * i, K::Attr});
        f.push_back({names[80 + i].c_str(), 2240 + 4 * i, K::Long});
    }
    return f;
}

// Record 108 of versions 8 and 9.
std::vector<FieldSpec> CategoryBlock9() {
    return {{"popCount", 0, K::Long},      {"barEffect", 4, K::Long},       {"barMode", 8, K::Long},
            {"orientation", 12, K::Long},  {"origin", 16, K::Attr},         {"originValue", 40, K::Float},
            {"barMargin", 44, K::Long},    {"interBar", 48, K::Long},       {"interGroup", 52, K::Long},
            {"barLabels", 56, K::Text},    {"percent", 128, K::Long},       {"long132", 132, K::Long},
            {"body", 136, K::Attr},        {"long160", 160, K::Long},       {"long164", 164, K::Long},
            {"labelColumn", 168, K::Text}, {"body2", 240, K::Attr},         {"long264", 264, K::Long},
            {"long268", 268, K::Long},     {"storedCount", 272, K::Long},   {"bytes21", 276, K::Block, 21},
            {"projLine", 297, K::Attr},    {"projectionOn", 321, K::Long},  {"projectionStart", 325, K::Long},
            {"dropLines", 329, K::Attr},   {"long353", 353, K::Long},       {"long357", 357, K::Long},
            {"lineOption", 361, K::Long},  {"stacked", 365, K::Long}};
}

// Record 108 of versions 1 to 3: an item in place of the second text style, the fields from
// 240 on 48 bytes earlier, no projection switch, nothing from 353 on.
std::vector<FieldSpec> CategoryBlock1() {
    // A 24-byte item instead of a 72-byte text accounts for the 48 bytes, so storedCount moves
    // from 272 to 224. projectionStart also loses the 4 bytes of the missing switch: 325 - 48 - 4
    // = 273.
    return {{"popCount", 0, K::Long},     {"barMode", 8, K::Long},          {"labelColumn", 168, K::Attr},
            {"storedCount", 224, K::Long}, {"projectionStart", 273, K::Long}};
}

// Record 108 of versions 4 to 7: the fields of version 9 up to 360 (7: and the line option).
std::vector<FieldSpec> CategoryBlock4(bool lineOption = false) {
    // Lists just a few of the fields. The bytes of the others stay zero in a built record, and
    // naming one of them in a setter aborts.
    std::vector<FieldSpec> f = {{"popCount", 0, K::Long},      {"barMode", 8, K::Long},
                                {"storedCount", 272, K::Long},  {"projectionOn", 321, K::Long},
                                {"projectionStart", 325, K::Long}};
    // This long occupies 361 to 364, just past the 361-byte fixed part of versions 4 to 6, so it
    // may be listed only where the table gives 365 bytes.
    if (lineOption) f.push_back({"lineOption", 361, K::Long});
    return f;
}

// Record 114 of versions 5 to 9.
std::vector<FieldSpec> Population9() {
    // The gaps between the offsets, such as 32 to 55, are bytes without a name here, and a built
    // record holds zeros there. The last field ends at 252 + 24 = 276, the fixed size.
    return {{"line", 0, K::Attr},       {"interpolation", 24, K::Long}, {"param1", 28, K::Long},
            {"mrktyp", 56, K::Long},    {"mrksize", 60, K::Long},       {"marker", 64, K::Attr},
            {"area", 88, K::Attr},      {"dtype", 112, K::Long},        {"order", 116, K::Long},
            {"index", 120, K::Long},    {"sclnum", 124, K::Long},       {"bar", 128, K::Attr},
            {"orgId", 200, K::Long},    {"orgId2", 204, K::Long},       {"orgId5", 216, K::Long},
            {"projMarker", 252, K::Attr}};
}

// Record 117 of versions 3 to 9.
std::vector<FieldSpec> PieBlock() {
    return {{"last", 0, K::Long},        {"long4", 4, K::Long},        {"long8", 8, K::Long},
            {"explode", 12, K::Float},   {"labelKind", 16, K::Long},   {"long20", 20, K::Long},
            {"long24", 24, K::Long},     {"packed", 28, K::Long},      {"group1", 32, K::Attr},
            {"group2", 56, K::Attr},     {"group3", 80, K::Attr},      {"labels", 104, K::Text},
            {"text2", 176, K::Text}};
}

// Records 107 and 113: version 9 and the fields of versions 1 to 3 (from 48 on 8 bytes earlier).
std::vector<FieldSpec> ScatterBlock(int32_t version) {
    std::vector<FieldSpec> f = {{"long0", 0, K::Long}, {"subgroups", 4, K::Long}, {"long28", 28, K::Long},
                                {"long36", 36, K::Long}};
    // Versions up to 3 lack the 8 bytes from 40 to 47, the last four of which are long44. text1
    // then follows long36 directly at 40.
    const int32_t shift = version <= 3 ? 8 : 0;
    if (version >= 4) f.push_back({"long44", 44, K::Long});
    f.push_back({"text1", 48 - shift, K::Text});
    f.push_back({"text2", 120 - shift, K::Text});
    f.push_back({"smoother", 192 - shift, K::Long});
    f.push_back({"lowessPercent", 200 - shift, K::Long});
    f.push_back({"lowessIterations", 204 - shift, K::Long});
    f.push_back({"ciPercent", 224 - shift, K::Long});
    f.push_back({"bandsShown", 228 - shift, K::Long});
    f.push_back({"long232", 232 - shift, K::Long});
    f.push_back({"long256", 256 - shift, K::Long});
    // With these two fields versions 2 and 3 end at 264 - 8 + 4 = 260; without them version 1 ends
    // at 256 - 8 + 4 = 252. Both agree with the fixed sizes in the table.
    if (version >= 2) {
        f.push_back({"float260", 260 - shift, K::Float});
        f.push_back({"long264", 264 - shift, K::Long});
    }
    return f;
}

// Record 106: version 9 and versions 1 to 8 (without the long at 248).
std::vector<FieldSpec> HistBlock(int32_t version) {
    std::vector<FieldSpec> f = {{"n", 0, K::Long},         {"offset", 4, K::Long},      {"long8", 8, K::Long},
                                {"float12", 12, K::Float}, {"long16", 16, K::Long},     {"long20", 20, K::Long},
                                {"choice", 24, K::Long},   {"triState", 28, K::Long},   {"style1", 32, K::Attr},
                                {"curve", 56, K::Attr},    {"text1", 80, K::Text},      {"style2", 152, K::Attr},
                                {"stats", 176, K::Text}};
    // Only version 9 is told apart, so the table can pass 1 for the whole range 1 to 8. stats ends
    // at 248, and this long extends the fixed part to 252.
    if (version == 9) f.push_back({"long248", 248, K::Long});
    return f;
}

// Record 110: version 2 on and version 1 (without the long at 88); the names follow as inline
// counted blocks.
std::vector<FieldSpec> MatrixBlock(int32_t version) {
    std::vector<FieldSpec> f = {{"shared", 0, K::Long},  {"long4", 4, K::Long}, {"panels", 8, K::Long},
                                {"long12", 12, K::Long}, {"long16", 16, K::Long}, {"longs20", 20, K::Block, 60},
                                {"r", 80, K::Long},      {"c", 84, K::Long}};
    if (version >= 2) f.push_back({"long88", 88, K::Long});
    return f;
}

// Built on first use and never changed afterwards, so the pointers and references that FindLayout
// and Layout hand out stay valid while tests run. The version ranges of one tag do not overlap;
// keep it so when adding a row, because the lookup takes the first match. The fixed size is typed
// in by hand and must agree with the end of the field list.
const std::vector<LayoutSpec>& Table() {
    static const std::vector<LayoutSpec> table = {
        {100, 1, 9, 1112, false, {{"chartType", 0, K::Long}, {"orientation", 4, K::Long}, {"state", 8, K::Long}}},
        {101, 1, 9, 260, false,
         {{"innerKey", 40, K::Long},
          {"outerKey", 80, K::Long},
          {"extraKey", 96, K::Long},
          {"color0", 100, K::Long},
          {"fontHead", 164, K::Long},
          {"fontCount", 168, K::Long}}},
        {102, 1, 9, 360, true,
         {{"line1", 0, K::Text}, {"line2", 72, K::Text}, {"line3", 144, K::Text}, {"line4", 216, K::Text},
          {"line5", 288, K::Text}}},
        {103, 1, 3, 354, true, ScaleAxis1()},
        {103, 4, 5, 382, true, ScaleAxis4()},
        {103, 6, 9, 414, true, ScaleAxis9()},
        {104, 1, 9, 362, true, ScaleAxis2()},
        {105, 1, 1, 303, true, IntervalAxis1(true)},
        {105, 2, 3, 286, true, IntervalAxis1(false)},
        {105, 4, 9, 298, true, IntervalAxis9()},
        {106, 9, 9, 252, true, HistBlock(9)},
        {106, 1, 8, 248, true, HistBlock(1)},
        {107, 4, 9, 268, false, ScatterBlock(4)},
        {107, 2, 3, 260, false, ScatterBlock(2)},
        {107, 1, 1, 252, false, ScatterBlock(1), 72},
        {108, 1, 1, 301, false, CategoryBlock1(), 244},
        {108, 2, 3, 301, false, CategoryBlock1()},
        {108, 4, 6, 361, false, CategoryBlock4()},
        {108, 7, 7, 365, false, CategoryBlock4(true)},
        {108, 8, 9, 369, false, CategoryBlock9()},
        {109, 1, 2, 325, true, CategoryAxis(), 8},
        {109, 3, 9, 325, true, CategoryAxis()},
        {110, 2, 9, 92, false, MatrixBlock(2), 8},
        {110, 1, 1, 88, false, MatrixBlock(1), 8},
        {111, 1, 9, 2320, true, Annotations()},
        {112, 1, 9, 152, false,
         {{"state", 0, K::Long}, {"title", 4, K::Text}, {"entryStyle", 76, K::Text}, {"n", 148, K::Long}}, 8},
        {113, 4, 9, 268, false, ScatterBlock(4)},
        {113, 2, 3, 260, false, ScatterBlock(2)},
        {113, 1, 1, 252, false, ScatterBlock(1), 72},
        {114, 5, 9, 276, false, Population9()},
        {114, 2, 4, 260, false,
         {{"mrktyp", 56, K::Long}, {"dtype", 112, K::Long}, {"order", 116, K::Long}, {"orgId", 200, K::Long}}},
        {115, 2, 9, 72, false, {{"style1", 0, K::Attr}, {"long24", 24, K::Long}, {"style2", 36, K::Attr}, {"long68", 68, K::Long}}},
        {116, 3, 9, 72, true, {{"label", 0, K::Text}}},
        {117, 3, 9, 248, true, PieBlock()},
        {118, 3, 9, 28, false, {{"fill", 0, K::Attr}, {"exploded", 24, K::Long}}},
        {119, 5, 9, 16, false,
         {{"lastFloat", 0, K::Float}, {"finalLong", 4, K::Long}, {"gap", 8, K::Float}, {"n", 12, K::Long}}},
        {119, 4, 4, 28, false,
         {{"float0", 0, K::Float},
          {"float1", 4, K::Float},
          {"float2", 8, K::Float},
          {"float3", 12, K::Float},
          {"gap", 16, K::Float},
          {"long20", 20, K::Long},
          {"n", 24, K::Long}}},
        {120, 4, 9, 20, false, {{"style", 0, K::Block, 20}}},
        {121, 7, 9, 36, false, {{"line", 0, K::Attr}, {"position", 24, K::Double}, {"id", 32, K::Long}}},
    };
    return table;
}

// A text is 4 + 4 + 15 * 4 + 4 = 72 bytes and an item 5 * 4 + 4 = 24, the same sums that Text and
// Attr write. `size` counts only for a block.
int32_t KindSize(const FieldSpec& f) {
    switch (f.kind) {
        case K::Long:
        case K::Float: return 4;
        case K::Double:
        case K::Counted: return 8;
        case K::Byte: return 1;
        case K::Text: return 72;
        case K::Attr: return 24;
        case K::Block: return f.size;
    }
    return 0;
}

// Aborts instead of returning an error, so a mistake in a test stops the run at once. Being
// noreturn, it lets Layout and Field end without a return value.
[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "chart file fixture: %s\n", what.c_str());
    std::abort();
}

}  // namespace

// The version range is inclusive at both ends. Null is an ordinary answer here, for example for
// tag 121 in version 6, since that tag starts at version 7.
const LayoutSpec* FindLayout(int32_t tag, int32_t version) {
    for (const LayoutSpec& l : Table())
        if (l.tag == tag && version >= l.firstVersion && version <= l.lastVersion) return &l;
    return nullptr;
}

const LayoutSpec& Layout(int32_t tag, int32_t version) {
    if (const LayoutSpec* l = FindLayout(tag, version)) return *l;
    Fail("no layout of tag " + std::to_string(tag) + " in version " + std::to_string(version));
}

int32_t FieldSize(const FieldSpec& field) { return KindSize(field); }

// layout_ is declared before fixed_ and so is set first, which the size of fixed_ depends on. The
// fixed part starts as zeros, so a field that is never set is written as zero bytes.
Record::Record(int32_t tag, int32_t version) : layout_(&Layout(tag, version)), fixed_(layout_->fixed, 0) {}

// An unknown name aborts rather than being ignored. The kind is not compared with the setter, so
// the caller must use the method that fits the field.
const FieldSpec& Record::Field(const char* name) const {
    for (const FieldSpec& f : layout_->fields)
        if (std::strcmp(f.name, name) == 0) return f;
    Fail(std::string("record ") + std::to_string(layout_->tag) + " has no field " + name);
}

// The fields of a layout already fit, so growth comes from inline items placed behind the fixed
// part. Bytes between the old end and `at` become zero.
void Record::Put(int32_t at, const void* bytes, size_t n) {
    if (fixed_.size() < at + n) fixed_.resize(at + n, 0);
    std::memcpy(&fixed_[at], bytes, n);
}

int32_t Record::OffsetOf(const char* field) const { return Field(field).offset; }
// Moves as inline items are added, so read it after the last of them. It does not count the 8-byte
// frame.
int32_t Record::PoolStart() const { return static_cast<int32_t>(fixed_.size()); }

Record& Record::Long(const char* field, int32_t v) {
    uint8_t b[4];
    StoreLE(b, static_cast<uint32_t>(v), 4);
    Put(Field(field).offset, b, 4);
    return *this;
}
Record& Record::Float(const char* field, float v) {
    uint8_t b[4];
    StoreLE(b, FloatBits(v), 4);
    Put(Field(field).offset, b, 4);
    return *this;
}
Record& Record::Double(const char* field, double v) {
    uint8_t b[8];
    StoreLE(b, DoubleBits(v), 8);
    Put(Field(field).offset, b, 8);
    return *this;
}
Record& Record::Byte(const char* field, uint8_t v) {
    Put(Field(field).offset, &v, 1);
    return *this;
}
Record& Record::BlockBytes(const char* field, const std::string& bytes) {
    const FieldSpec& f = Field(field);
    // The buffer has the size from the layout, so the whole block is rewritten: a shorter string
    // is filled up with zeros and a longer one is cut. Five bytes put into a 21-byte block leave
    // 16 zeros.
    Bytes b(KindSize(f), 0);
    std::memcpy(b.data(), bytes.data(), std::min(bytes.size(), b.size()));
    Put(f.offset, b.data(), b.size());
    return *this;
}

Record& Record::Text(const char* field, const std::string& text, int32_t length, int32_t value, const TextStyle& style) {
    const int32_t at = Field(field).offset;
    Bytes d;
    // The offset counts from the start of the pool and must be taken before the bytes go in below.
    // With 10 bytes already in the pool, "Depth" with length -6 stores -6 and 10, then adds the
    // five letters and a space. A text of length 0 gets offset 0 and adds nothing.
    const int32_t offset = length != 0 ? static_cast<int32_t>(pool_.size()) : 0;
    AppendLE(d, static_cast<uint32_t>(length), 4);
    AppendLE(d, static_cast<uint32_t>(offset), 4);
    // Missing style longs are written as 0 and those beyond the fifteenth are ignored, so the
    // descriptor keeps its 72 bytes.
    for (int i = 0; i < 15; ++i) AppendLE(d, static_cast<uint32_t>(i < static_cast<int>(style.size()) ? style[i] : 0), 4);
    AppendLE(d, static_cast<uint32_t>(value), 4);
    Put(at, d.data(), d.size());
    const size_t n = static_cast<size_t>(std::abs(length));
    // The pool gets exactly |length| bytes, whatever the size of the text: a longer text is cut
    // and a shorter one padded with spaces. Setting the same field again appends new bytes and
    // leaves the old ones in the pool.
    for (size_t i = 0; i < n; ++i) pool_.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : ' ');
    return *this;
}

// Changes only the first 8 bytes, so a style and value set earlier by Text remain. Called after
// Text, it can give a real text a wrong length or offset.
Record& Record::RawDescriptor(const char* field, int32_t length, int32_t offset) {
    const int32_t at = Field(field).offset;
    uint8_t b[8];
    StoreLE(b, static_cast<uint32_t>(length), 4);
    StoreLE(b + 4, static_cast<uint32_t>(offset), 4);
    Put(at, b, 8);
    return *this;
}

Record& Record::Attr(const char* field, const StyleItem& style, int32_t value) {
    Bytes d;
    for (int i = 0; i < 5; ++i) AppendLE(d, static_cast<uint32_t>(i < static_cast<int>(style.size()) ? style[i] : 0), 4);
    AppendLE(d, static_cast<uint32_t>(value), 4);
    Put(Field(field).offset, d.data(), d.size());
    return *this;
}

Record& Record::Counted(const char* field, const std::string& bytes) {
    uint8_t b[8];
    StoreLE(b, static_cast<uint32_t>(bytes.size()), 4);
    // As in Text, the offset is read before the insertion, and an empty block stores 0 for both
    // numbers.
    StoreLE(b + 4, bytes.empty() ? 0 : static_cast<uint32_t>(pool_.size()), 4);
    Put(Field(field).offset, b, 8);
    pool_.insert(pool_.end(), bytes.begin(), bytes.end());
    return *this;
}

// The place comes from the layout's fixed size and not from the current size, so items may be set
// in any order. Item 1 of a version 1 record 108 starts at 301 + 244 = 545 and extends the fixed
// part to 789. Bytes beyond inlineSize are cut and missing ones are zero.
Record& Record::Inline(int32_t i, const Bytes& bytes) {
    Bytes b(layout_->inlineSize, 0);
    std::memcpy(b.data(), bytes.data(), std::min(bytes.size(), b.size()));
    Put(layout_->fixed + layout_->inlineSize * i, b.data(), b.size());
    return *this;
}

Record& Record::InlineCounted(int32_t i, const std::string& bytes) {
    // Entry 2 of a version 9 record 110 lies at 92 + 8 * 2 = 108. Pool offsets count from the
    // pool's start, so those already stored stay right when the fixed part grows.
    const int32_t at = layout_->fixed + 8 * i;
    uint8_t b[8];
    StoreLE(b, static_cast<uint32_t>(bytes.size()), 4);
    StoreLE(b + 4, bytes.empty() ? 0 : static_cast<uint32_t>(pool_.size()), 4);
    Put(at, b, 8);
    pool_.insert(pool_.end(), bytes.begin(), bytes.end());
    return *this;
}

Record& Record::PoolBytes(const Bytes& bytes) {
    pool_.insert(pool_.end(), bytes.begin(), bytes.end());
    return *this;
}

// A separate flag marks the length as set, so 0 and negative lengths can be declared too.
Record& Record::DeclaredLength(int32_t length) {
    declared_ = length;
    declaredSet_ = true;
    return *this;
}

// Replaces the bytes of an earlier call, unlike PoolBytes, which appends.
Record& Record::Trailing(const Bytes& bytes) {
    trailing_ = bytes;
    return *this;
}

Bytes Record::Build() const {
    Bytes out;
    // The length includes its own 8-byte frame. A record 116 with a 5-byte label has 8 + 72 + 5 +
    // 1 = 86. A declared length changes only the number in the frame, not the bytes that follow.
    const size_t length = 8 + fixed_.size() + pool_.size() + (layout_->spare ? 1 : 0) + trailing_.size();
    AppendLE(out, static_cast<uint32_t>(declaredSet_ ? declared_ : static_cast<int32_t>(length)), 4);
    AppendLE(out, static_cast<uint32_t>(layout_->tag), 4);
    out.insert(out.end(), fixed_.begin(), fixed_.end());
    out.insert(out.end(), pool_.begin(), pool_.end());
    if (layout_->spare) out.push_back(0);
    out.insert(out.end(), trailing_.begin(), trailing_.end());
    return out;
}

Bytes FontEntry(const std::string& face, int32_t id, uint16_t charsetPitch) {
    // The entry divides into 4 bytes left zero, 2 for charset and pitch, faces at 6 and 39, and
    // the id at 72. At most 32 bytes of a face are copied, so the 33rd stays zero and ends the
    // string.
    Bytes e(76, 0);
    StoreLE(&e[4], charsetPitch, 2);
    std::memcpy(&e[6], face.data(), std::min<size_t>(face.size(), 32));
    std::memcpy(&e[39], face.data(), std::min<size_t>(face.size(), 32));
    StoreLE(&e[72], static_cast<uint32_t>(id), 4);
    return e;
}

// Writes 32 bytes, and two later steps depend on their places: Build stores the length over the 0
// at offset 4, and ForceMarker overwrites the 555 at offset 8. Nothing may be put in front of
// them.
DataBlock::DataBlock(int32_t rows, int32_t columns, int32_t categories, double missing) {
    Long(1111).Long(0).Long(555).Long(rows).Long(columns).Long(categories).Double(missing);
}
DataBlock& DataBlock::Long(int32_t v) {
    AppendLE(bytes_, static_cast<uint32_t>(v), 4);
    return *this;
}
DataBlock& DataBlock::Short(int16_t v) {
    AppendLE(bytes_, static_cast<uint16_t>(v), 2);
    return *this;
}
DataBlock& DataBlock::Double(double v) {
    AppendLE(bytes_, DoubleBits(v), 8);
    return *this;
}
DataBlock& DataBlock::Text(const std::string& s) {
    // The stored count includes the closing zero: "abc" is written as 4 followed by four bytes. An
    // empty string still gives count 1 and a zero, which differs from NoText.
    Long(static_cast<int32_t>(s.size() + 1));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    bytes_.push_back(0);
    return *this;
}
DataBlock& DataBlock::NoText() { return Long(0); }

// The column carries no count of its own, so the caller must pass as many values as the row count
// given to the constructor.
DataBlock& DataBlock::NumericColumn(const std::vector<double>& values, const std::string* label) {
    double lo = 0, hi = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // The first value seeds both limits, so a column of -3 and -1 gets -3 and -1 rather than a
        // maximum of 0. An empty column keeps 0 for both. The block's missing value gets no
        // special treatment and counts like any other number.
        lo = i == 0 || values[i] < lo ? values[i] : lo;
        hi = i == 0 || values[i] > hi ? values[i] : hi;
    }
    Long(2000).Double(lo).Double(hi);
    if (label) Long(2010).Text(*label);
    Long(2020).Short(2).Short(23).Short(16);
    Long(2050);
    for (double v : values) Double(v);
    return Long(3030);
}

DataBlock& DataBlock::MatrixSection(int16_t groupFlag) {
    // The widths matter as much as the values: with the 512 zero bytes and the closing marker the
    // section takes 24 + 512 + 4 = 540 bytes.
    Long(2050).Short(0).Short(2).Long(-1).Long(-1).Short(0).Short(0).Short(groupFlag).Short(0);
    bytes_.insert(bytes_.end(), 512, 0);
    return Long(3080);
}

DataBlock& DataBlock::Lists() { return Long(2060); }

DataBlock& DataBlock::Variables(const std::vector<int32_t>& x, const std::vector<int32_t>& y,
                                const std::vector<int32_t>& z) {
    Long(3090);
    // Each list is preceded by its count, and an empty one still writes 0. The lists {1, 2}, {}
    // and {3} give 2, 1, 2, 0, 1, 3 after the marker.
    for (const auto* list : {&x, &y, &z}) {
        Long(static_cast<int32_t>(list->size()));
        for (int32_t v : *list) Long(v);
    }
    return *this;
}

DataBlock& DataBlock::EndLists() { return Long(3040); }
DataBlock& DataBlock::End() { return Long(3020); }

// A negative length means that none is forced, so unlike Record::DeclaredLength this cannot store
// a negative one.
DataBlock& DataBlock::ForceLength(int32_t length) {
    forcedLength_ = length;
    return *this;
}

DataBlock& DataBlock::ForceMarker(int32_t marker) {
    StoreLE(&bytes_[8], static_cast<uint32_t>(marker), 4);
    return *this;
}

Bytes DataBlock::Build() const {
    Bytes out = bytes_;
    // The length covers the whole block including the first two longs. It is patched into a copy,
    // so sections may still be added and the block built again.
    StoreLE(&out[4], static_cast<uint32_t>(forcedLength_ >= 0 ? forcedLength_ : static_cast<int32_t>(out.size())), 4);
    return out;
}

Bytes MinimalDataBlock(int32_t rows, int32_t columns) {
    DataBlock b(rows, columns);
    // Runs on across columns: 2 rows and 2 columns give {1, 2} and {3, 4}.
    double v = 1;
    for (int32_t c = 0; c < columns; ++c) {
        std::vector<double> values;
        for (int32_t r = 0; r < rows; ++r) values.push_back(v++);
        b.NumericColumn(values);
    }
    // The sections are written in the order of the calls, so this chain sets the order of the
    // file. A block of 2 by 2 comes to 32 + 2 * 54 + 540 + 28 = 708 bytes.
    return b.MatrixSection().Lists().Variables({}, {}, {}).EndLists().End().Build();
}

// Appends 4 + 81 + 4 + 4 = 93 bytes, so it has to be the first call on a file. The version is
// stored before the chart type, the reverse of the parameter order. The text is cut at 81 bytes or
// padded with spaces.
ChartFile& ChartFile::Header(int32_t chartType, int32_t version, int32_t magic, const std::string& text) {
    AppendLE(bytes_, static_cast<uint32_t>(magic), 4);
    for (size_t i = 0; i < 81; ++i) bytes_.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : ' ');
    AppendLE(bytes_, static_cast<uint32_t>(version), 4);
    AppendLE(bytes_, static_cast<uint32_t>(chartType), 4);
    return *this;
}

ChartFile& ChartFile::Data(const Bytes& block) { return Raw(block); }

ChartFile& ChartFile::Section(int32_t first) {
    AppendLE(bytes_, static_cast<uint32_t>(first), 4);
    AppendLE(bytes_, 0, 4);
    AppendLE(bytes_, 1, 4);
    return *this;
}

// Takes the record's bytes at the time of the call; later changes to the record do not reach the
// file.
ChartFile& ChartFile::Add(const Record& record) { return Raw(record.Build()); }

ChartFile& ChartFile::Raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// An n beyond the end is limited to the size and gives the whole file.
Bytes ChartFile::Truncated(size_t n) const { return Bytes(bytes_.begin(), bytes_.begin() + std::min(n, bytes_.size())); }

bool WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed before ok is looked at, so a short write does not leak the handle. A
    // failed close also counts as failure, because buffered bytes may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace support::chartfile
