// The records one chart hands another when it takes over attributes: the header (colours,
// frames, orientation, fonts), the titles and the footnotes. Each record owns its members: the
// header's font entries and the text strings are released with the record.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "util/dyn_string.h"
#include "util/font_entry.h"
#include "util/typed_list.h"

namespace scene {

using StyleRec = model::StyleRec;

// Copies of font table entries; the list that holds them owns them.
using FontEntryList = util::TypedList<util::FontEntryRec>;
using FontEntryListIter = util::TypedListIter<util::FontEntryRec>;

struct ChartHeaderExchangeRec {
    ChartHeaderExchangeRec() = default;
    ~ChartHeaderExchangeRec() { ClearFonts(); }
    ChartHeaderExchangeRec(const ChartHeaderExchangeRec&) = delete;
    ChartHeaderExchangeRec& operator=(const ChartHeaderExchangeRec&) = delete;

    // Appends a copy of the entry (its link cleared); false when there is no memory.
    bool AddFont(const util::FontEntryRec& entry);
    // Releases every font entry.
    void ClearFonts();
    // The first font of the list with that id; null when none.
    const util::FontEntryRec* FindFont(int32_t fontId) const;

    int16_t family = 0;
    int16_t subfamily = 0;
    int32_t colors[16] = {};
    int16_t orientation = 0;
    int16_t optionFlag = 0;
    StyleRec innerFrame;  // caller word: the inner frame's shown flag
    StyleRec outerFrame;  // caller word: the outer frame's shown flag
    FontEntryList fonts;
};

// Titles as the titles dialog and the attribute sets carry them: texts of at most 72 characters.
inline constexpr int kTitleField = 73;
inline constexpr int kTitleMax = 72;

struct TitlesDlgRec {
    char title1[kTitleField] = {};
    char title2[kTitleField] = {};
    char subtitle[kTitleField] = {};
    int16_t titleJustify = 0;     // palette choice of titles 1 and 2
    int16_t subtitleJustify = 0;  // palette choice
};

struct FootnotesDlgRec {
    char footnote1[kTitleField] = {};
    char footnote2[kTitleField] = {};
    int16_t justify = 0;
};

struct TitleExchangeRec {
    int16_t titleJustify = 0;
    StyleRec styles[3];  // title 1, title 2, subtitle
    util::DynString title1;
    util::DynString title2;
    int16_t subtitleJustify = 0;
    util::DynString subtitle;
};

struct FootnoteExchangeRec {
    StyleRec styles[2];
    util::DynString footnote1;
    util::DynString footnote2;
    int16_t justify = 0;
};

}  // namespace scene
