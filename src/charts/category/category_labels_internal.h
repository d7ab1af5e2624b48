// Texts of the category charts' axes and legend: value labels of the cases, blank-padded title
// and label blocks, the category label block of the prepare pass, and the set-up step that fills
// the texts the category axis does not have yet.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// Source codes of PopBuildTitleText.
inline constexpr int32_t kTitleFromRowTitle = 104;
inline constexpr int32_t kTitleFromColumnTitle = 103;
inline constexpr int32_t kTitleBlank = 3;

// A table of n texts, the value labels of 0 .. n-1 (an empty text where there is none), into the
// cell: 0, or 9 when the table is refused or memory runs out (nothing stays allocated).
int32_t PopBuildCaseLabels(char*** cell, int32_t n);
// Frees the n texts of such a table and the table; the cell becomes null.
void PopFreeCaseLabels(char*** cell, int32_t n);
// For c above 0: a new text of c x l blanks and a NUL in the cell (the old text is released);
// with source 104 it then holds the matrix's row title, with 103 its column title, cut to l
// characters (empty when the title is missing). 0; 9 when the text would pass 65000 bytes or no
// memory is left (the cell is then null).
int32_t PopBuildTitleText(char** cell, int32_t c, int32_t l, int32_t source);
// Prepare-pass step: copies the label sources into the label states and, when the labels are
// to be drawn or recomputed, rebuilds the 20-character label block from the category names,
// one text every label step. A block that cannot be had leaves the axis without labels.
void PopBuildCategoryLabels(render::CategoryAxisRec& axis);
// Fills the category axis's case labels, category label block and title where they are still
// empty: 0, or the error of the first failing step (9), also stored as the chart's error.
int32_t PopSetUpCategoryLabels(render::ChartContextRec& context);

}  // namespace charts::category
