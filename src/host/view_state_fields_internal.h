// The fields of the selection state (util::ViewStateRec) by name: its flag bits and the indexes
// of its values.
#pragma once

#include <cstdint>

namespace host {

// flags
inline constexpr uint16_t kStateFillPattern = 0x0001, kStateFaceColor = 0x0002, kStateBorderColor = 0x0004,
                          kStateMarker = 0x0008, kStateLineStyle = 0x0010, kStateBarStyle = 0x0020,
                          kStateInterpolation = 0x0040, kStateFont = 0x0080, kStateExplode = 0x0100,
                          kStateBarLabel = 0x0200, kState3dScatter = 0x0400, kStateLineParts = 0x1000,
                          kStateOrientation = 0x4000, kStateMarkerParts = 0x8000;
// values[]
enum ViewStateValue : int {
    kFillPattern, kFaceColor, kBorderColor, kMarkerSymbol, kMarkerSize, kLineStyle, kLineWeight,
    kBarEffect, kBarLabelStyle, kBarDepth, kInterpolation, kMarkersShown
};
// further[]
enum ViewStateFurther : int {
    kFontFaceValue, kFontPointSize, kExplodeValue, kOrientationEnable, kLineOptionCheck, kLineOptionEnable
};
// The face name holds at most 32 characters and its NUL.
inline constexpr int32_t kFaceNameMax = 32;

}  // namespace host
