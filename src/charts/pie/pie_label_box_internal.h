// The texts of a slice label and the box they take: label groups A (slice names), B (the second
// list) and C (value and percent texts), one text line each, measured with their text styles.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"
#include "render/chart_records.h"

namespace charts::pie {

using render::PlotLayoutRec;

// Group indices of the label texts.
enum PieLabelGroup : int32_t { kGroupA = 0, kGroupB = 1, kGroupC = 2 };
// Text alignment codes of the label boxes and texts.
constexpr int32_t kAlignBottomLeft = 1;   // "<v"
constexpr int32_t kAlignLeftMiddle = 2;   // "<*"
constexpr int32_t kAlignCentre = 5;       // "**"
constexpr int32_t kAlignBottomRight = 7;  // ">v"
constexpr int32_t kAlignRightMiddle = 8;  // ">*"
// Distance of the label columns' inner edge from the plot's side edges, in layout units.
constexpr float kColumnInset = 250;
// Factor of the radius at which an outside label is anchored.
constexpr double kOutsideFactor = 1.15;
// Widest allowed label text of the columns, in layout units.
constexpr float kLabelWidthLimit = 7000;

// The three texts of one label: each without its trailing blanks, NUL-terminated.
struct PieLabelTextsRec {
    char text[3][kSlotWidth + 1];
    int32_t length[3];
    int32_t lineCount;  // texts of the shown groups that are not empty
};

// The edges and the four corners, (left, bottom), (left, top), (right, top), (right, bottom),
// of a label box, turned about its anchor.
struct PieBoxRec {
    float left, right, bottom, top;
    float cornerX[4], cornerY[4];
};

// One measured line: text, length and style.
struct PieLabelLine {
    const char* text;
    int32_t length;
    render::TextStyleRec* style;
};

// Whether a combination code includes the group.
bool PieCodeHasGroup(int32_t code, int32_t group);
// The texts of the shown groups of a visible entry (group A and B by its slice, C by the entry);
// an index outside the arrays gives an empty text.
void PieLabelTexts(const PieTypeBlockRec& block, int32_t code, int32_t entry, PieLabelTextsRec* texts);
// Copies of the three text styles.
void PieCopyLabelStyles(const PieTypeBlockRec& block, render::TextStyleRec* styles);

// The box of up to three lines at the anchor: each line's style applied in a scratch segment and
// the text measured (empty texts skipped); height the sum of 1.5 x each line's height, width the
// widest. Alignment 1..9 as the text alignments: 1-3 left edge at the anchor, 4-6 centred, 7-9
// right edge; code mod 3 = 0 hangs the box below the anchor, 2 centres it, 1 stands it on it.
// The corners are turned about the anchor by the rotation in degrees.
void PieLabelBox(const PlotLayoutRec& layout, const render::ChartOptionsRec& options, int32_t lineCount,
                 const PieLabelLine* lines, double anchorX, double anchorY, int32_t alignment, double rotation,
                 PieBoxRec* box);
// The box of the shown groups' texts (code 1 or 3 one line, 5 two).
void PieLabelBoxForGroups(const PlotLayoutRec& layout, const render::ChartOptionsRec& options, int32_t code,
                          const PieLabelTextsRec& texts, render::TextStyleRec* styles, int32_t alignment,
                          double anchorX, double anchorY, double rotation, PieBoxRec* box);
// The height of the label box of the first slice's texts (alignment 3, no rotation), an empty
// text of a shown group measured as "Og".
float PieLabelRowHeight(const PlotLayoutRec& layout, const render::ChartOptionsRec& options, int32_t code,
                        const PieTypeBlockRec& block, render::TextStyleRec* styles);
// Width and height of one text in the style (applied in a scratch segment); 0 for an empty text.
void PieMeasureText(const PlotLayoutRec& layout, const render::ChartOptionsRec& options, const char* text,
                    int32_t length, render::TextStyleRec& style, float* width, float* height);

}  // namespace charts::pie
