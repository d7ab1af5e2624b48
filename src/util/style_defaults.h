// The head of the style-defaults record handed down the element tree, and its accessors.
#pragma once

#include <cstdint>

namespace util {

// The record begins with these fields; the scene model keeps the rest behind them.
struct StyleDefaultsRec {
    int32_t fontId;
    int16_t useColours;
    uint8_t flags;   // bits 0 to 6 are read one by one
};

inline int32_t ElemFirstPtr(const StyleDefaultsRec& r) { return r.fontId; }
inline int16_t ElemWord2(const StyleDefaultsRec& r) { return r.useColours; }
inline int16_t ElemFlagBit(const StyleDefaultsRec& r, int bit) { return (r.flags >> bit) & 1; }
inline int16_t ElemFlagBit0(const StyleDefaultsRec& r) { return ElemFlagBit(r, 0); }
inline int16_t ElemFlagBit1(const StyleDefaultsRec& r) { return ElemFlagBit(r, 1); }
inline int16_t ElemFlagBit2(const StyleDefaultsRec& r) { return ElemFlagBit(r, 2); }
inline int16_t ElemFlagBit3(const StyleDefaultsRec& r) { return ElemFlagBit(r, 3); }
inline int16_t ElemFlagBit4(const StyleDefaultsRec& r) { return ElemFlagBit(r, 4); }
inline int16_t ElemFlagBit5(const StyleDefaultsRec& r) { return ElemFlagBit(r, 5); }
inline int16_t ElemFlagBit6(const StyleDefaultsRec& r) { return ElemFlagBit(r, 6); }

}  // namespace util
