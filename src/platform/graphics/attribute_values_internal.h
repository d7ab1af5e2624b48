// The values of attributes: kind names, colour names, patterns, marker
// symbols, alignments and text sizes, read from option texts. Internal to
// platform/graphics.
#pragma once

#include "platform/graphics/segment_store_internal.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gfx::detail {

// The draw classes a kind name covers, as a bit mask of DrawClass: "edges",
// "faces", "lines" ("polylines"), "markers", "text", "windows", "polygons"
// (faces and edges), "geometry" (all but windows), "everything".
bool DrawClassesOf(std::string_view name, uint32_t* mask);
// The colour targets a kind name covers, as a bit mask of ColorTarget: the
// draw-class names and "face contrast", "window contrast".
bool ColorTargetsOf(std::string_view name, uint32_t* mask);

// A colour by name ("black", "light grey", ...) or as "R=1 G=0.5 B=0".
bool ParseColorValue(std::string_view text, ColorValue* out);

bool LinePatternOf(std::string_view text, LinePattern* out);
// Face patterns; "clear" is only a window pattern and is refused here.
bool FacePatternOf(std::string_view text, FacePattern* out);

// Alignment: horizontal -1 left, 0 centre, 1 right; vertical -1 bottom, 0
// middle, 1 top. False for any other text.
bool ParseAlignment(std::string_view text, int* horizontal, int* vertical);

// A text size "31.85 pt", "12 px", "0.03 sru" or a bare number (points).
bool ParseTextSize(std::string_view value, double* amount, std::string* unit);

// The colour map in effect where none is set: white, black, red, green,
// yellow, blue, magenta, cyan, white, and the dark and grey tones.
const std::vector<Rgb>& DefaultColorMap();

// The written forms of per-kind settings, as shown back and dumped:
// "edges=on,markers=off", "lines=index 2,window contrast=white", "faces=v".
std::string WriteVisibility(const std::array<std::optional<bool>, kDrawClassCount>& settings);
std::string WriteColors(const std::array<std::optional<ColorValue>, kColorTargetCount>& colors);
std::string WriteSelectability(const std::array<std::optional<std::string>, kDrawClassCount>& settings);

// Shortest texts that read back to the same value.
std::string WriteNumber(double value);
std::string WriteFloat(float value);

}  // namespace gfx::detail
