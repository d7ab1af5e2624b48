// The marker symbols of the layer: one row a symbol, in the order of the engine's symbol codes
// (code 0 is "[]"), with the text the "marker symbol" attribute takes and the outline it is drawn
// with. The renderer's code table, the marker palette and every count of symbols follow it: a new
// symbol is one row here (and its button in the palette's dialog template).
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace gfx {

// The closed figure of a symbol, in a unit square (y down: "Up" points up the screen).
enum class MarkerFrame : int8_t { None, Square, Circle, Diamond, Up, Down, Left, Right };
// Whether the figure is drawn as an outline or filled.
enum class MarkerFill : int8_t { Outline, Filled };
// What is drawn in or over the figure: a plus, a cross, a star (plus and a smaller cross), a
// dot at the centre, or a circle of half the size.
enum class MarkerMark : int8_t { None, Plus, Cross, Star, Dot, InnerCircle };

struct MarkerSymbol {
    std::string_view name;
    MarkerFrame frame;
    MarkerFill fill;
    MarkerMark mark;
    bool sized;  // the symbol scales with the marker size (a bare dot does not)
};

// The rows, written with short names for the frames, fills and marks.
struct MarkerSymbolRows {
    using F = MarkerFrame;
    using M = MarkerMark;
    static constexpr MarkerFill O = MarkerFill::Outline, X = MarkerFill::Filled;
    static constexpr MarkerSymbol rows[] = {
        {"[]", F::Square, O, M::None, true},
        {"()", F::Circle, O, M::None, true},
        {"<>", F::Diamond, O, M::None, true},
        {"/\\", F::Up, O, M::None, true},
        {"\\/", F::Down, O, M::None, true},
        {"<|", F::Left, O, M::None, true},
        {"|>", F::Right, O, M::None, true},
        {"+", F::None, O, M::Plus, true},
        {"x", F::None, O, M::Cross, true},
        {"*", F::None, O, M::Star, true},
        {"(*)", F::Circle, X, M::None, true},
        {"[*]", F::Square, X, M::None, true},
        {"<*>", F::Diamond, X, M::None, true},
        {"/*\\", F::Up, X, M::None, true},
        {"\\*/", F::Down, X, M::None, true},
        {"<*|", F::Left, X, M::None, true},
        {"|*>", F::Right, X, M::None, true},
        {"(())", F::Circle, O, M::InnerCircle, true},
        {"[.]", F::Square, O, M::Dot, true},
        {"<.>", F::Diamond, O, M::Dot, true},
        {"/.\\", F::Up, O, M::Dot, true},
        {"\\./", F::Down, O, M::Dot, true},
        {"<.|", F::Left, O, M::Dot, true},
        {"|.>", F::Right, O, M::Dot, true},
        {"(+)", F::Circle, O, M::Plus, true},
        {"[x]", F::Square, O, M::Cross, true},
        {"<+>", F::Diamond, O, M::Plus, true},
        {".", F::None, O, M::Dot, false},
    };
};
inline constexpr auto& kMarkerSymbols = MarkerSymbolRows::rows;
inline constexpr int32_t kMarkerSymbolCount = static_cast<int32_t>(std::size(kMarkerSymbols));

// The code of the symbol named `name` (compared exactly); -1 for a text that names none.
constexpr int32_t MarkerSymbolCode(std::string_view name) {
    for (int32_t i = 0; i < kMarkerSymbolCount; ++i)
        if (kMarkerSymbols[i].name == name) return i;
    return -1;
}

// The row of a symbol code; the first row ("[]") for a code outside the table.
constexpr const MarkerSymbol& MarkerSymbolOfCode(int32_t code) {
    return kMarkerSymbols[code >= 0 && code < kMarkerSymbolCount ? code : 0];
}

}  // namespace gfx
