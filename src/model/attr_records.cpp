// The element records of the attribute set: name pairs, style comparison and label strings.
#include "model/attr_records.h"

#include <cstring>

namespace model {

namespace {

// Zeroing the whole field first supplies the terminator and leaves no stale bytes behind a short
// name. This holds only while maxLength is below fieldSize, as with 20 characters in a 22-byte
// field.
void CopyName(char* field, size_t fieldSize, const char* text, size_t maxLength) {
    std::memset(field, 0, fieldSize);
    if (text) std::memcpy(field, text, strnlen(text, maxLength));
}

}  // namespace

bool operator==(const StyleRec& a, const StyleRec& b) {
    // The caller word and caller code count too, so two records that draw alike but differ in
    // their shown flag are unequal.
    return a.callerWord == b.callerWord && a.color == b.color && a.borderColor == b.borderColor &&
           a.textSize == b.textSize && a.fillPattern == b.fillPattern &&
           a.lineStyle == b.lineStyle && a.lineWeight == b.lineWeight &&
           a.markerSymbol == b.markerSymbol && a.markerSize == b.markerSize &&
           a.interpolation == b.interpolation && a.fontId == b.fontId &&
           a.callerCode == b.callerCode;
}

NamePairRec::NamePairRec(const char* firstText, const char* secondText) {
    CopyName(first, sizeof first, firstText, kNameLength);
    CopyName(second, sizeof second, secondText, kNameLength);
}

NamePairRec* NamePairRec::Copy(const NamePairRec& source) {
    NamePairRec* copy = new NamePairRec;
    if (!copy) return nullptr;
    std::memcpy(copy->first, source.first, sizeof copy->first);
    std::memcpy(copy->second, source.second, sizeof copy->second);
    // Both arrays are copied whole, so a NUL is forced into byte 21 in case the source's public
    // fields were filled without one.
    copy->first[kNameField - 1] = '\0';
    copy->second[kNameField - 1] = '\0';
    return copy;
}

char* AttrStringCopy(const char* text, size_t maxLength) {
    const size_t n = text ? strnlen(text, maxLength) : 0;
    // One byte is allocated even for null or empty text, so a null result means only that memory
    // ran out.
    char* copy = static_cast<char*>(util::ToolkitNew(n + 1));
    if (!copy) return nullptr;
    if (n) std::memcpy(copy, text, n);
    copy[n] = '\0';
    return copy;
}

void AttrStringFree(char* text) { util::ToolkitDelete(text); }

}  // namespace model
