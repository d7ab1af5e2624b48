// The element records an attribute set carries (styles, reference lines, annotations, series
// styles, pie slices, legend names, category items) and their typed lists.
//
// The scene model fills and reads these records (its elements' GetStyle/SetStyle, the reference
// lines' export, the annotation list's export, the legend's export, the series elements'
// style records, the category axis's category list); they live here, below it, because the
// attribute set copies them. Every list element is allocated with `new` (the toolkit's memory,
// null when there is none) and released by its list's owner with AttrElementFree; label strings
// are made with AttrStringCopy and released with AttrStringFree.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/toolkit_new.h"
#include "util/typed_list.h"

namespace model {

// The attributes of one scene element as one record: ten style values (the dialog codes the
// element's getters answer; -1 where the element has no such attribute) between two words that
// the element never touches. The attribute set uses the caller word as a shown flag and, for
// axis titles, the caller code as the title justification.
struct StyleRec : util::ToolkitAllocated {
    int16_t callerWord = 0;
    int16_t color = -1;
    int16_t borderColor = -1;
    int16_t textSize = -1;
    int16_t fillPattern = -1;
    int16_t lineStyle = -1;
    int16_t lineWeight = -1;
    int16_t markerSymbol = -1;
    int16_t markerSize = -1;
    int16_t interpolation = -1;
    int32_t fontId = -1;
    int16_t callerCode = 0;
};
bool operator==(const StyleRec& a, const StyleRec& b);

// One legend entry: two names of up to 20 characters (fields of 22 bytes).
struct NamePairRec : util::ToolkitAllocated {
    inline static constexpr size_t kNameField = 22;
    inline static constexpr size_t kNameLength = 20;
    NamePairRec() = default;
    // Each text cut to 20 characters; a null text gives an empty name.
    NamePairRec(const char* first, const char* second);
    // A new copy of the pair; null when there is no memory.
    static NamePairRec* Copy(const NamePairRec& source);

    char first[kNameField] = {};
    char second[kNameField] = {};
};

// One variable, case or category item of the data source's lists.
struct DataItemRec : util::ToolkitAllocated {
    inline static constexpr size_t kNameField = 72;  // at most 71 characters and a NUL
    char name[kNameField] = {};
    int16_t reserved = 0;
    int16_t id = 0;
    int16_t kind = 0;
    int16_t mode = 0;
};

// One reference line of an axis as it travels in an attribute set. Labels do not travel.
struct RefLineExportRec : util::ToolkitAllocated {
    inline static constexpr size_t kLabelField = 82;
    StyleRec style;          // of the line element; the caller word is the shown flag
    int16_t categoryId = 0;  // the choice word: on a category axis the 0-based category index
    double value = 0.0;
    char label[kLabelField] = {};
};

// One shown annotation.
struct AnnotationExchangeRec : util::ToolkitAllocated {
    inline static constexpr size_t kTextField = 22;
    inline static constexpr size_t kLabelField = 81;
    int16_t index = 0;  // 0 to 19
    char text[kTextField] = {};
    int16_t justification = 0;
    int16_t frameShown = 0;
    float y = 0.0f;
    float x = 0.0f;
    int16_t category = 0;
    StyleRec textStyle;
    StyleRec frameStyle;
    char categoryLabel[kLabelField] = {};  // the category's label while the set travels
};

// The styles of one category series (kind 0 line, 1 bars, 2 I-beam, 3 band, 4 marked line,
// 5 area).
struct SeriesStyleRec : util::ToolkitAllocated {
    int16_t kind = 0;
    StyleRec bar;
    StyleRec barSide;
    StyleRec barTop;
    StyleRec fill;
    StyleRec line;
    StyleRec marker;
    StyleRec projectedLine;
    StyleRec projectedMarker;
};

// One pie slice: its name, its style and its flag word (the exploded state).
struct PieSliceStyleRec : util::ToolkitAllocated {
    inline static constexpr size_t kNameField = 21;
    char name[kNameField] = {};
    StyleRec style;
    int16_t flags = 0;
};

// The typed lists of the attribute set. (The reference-line list is also called the reference
// line export list.)
using AnnotationRecList = util::TypedList<AnnotationExchangeRec>;
using AnnotationItemIter = util::TypedListIter<AnnotationExchangeRec>;
using StyleRecList = util::TypedList<StyleRec>;
using StyleRecIter = util::TypedListIter<StyleRec>;
using SeriesStyleList = util::TypedList<SeriesStyleRec>;
using SeriesStyleListIter = util::TypedListIter<SeriesStyleRec>;
using PieSliceStyleList = util::TypedList<PieSliceStyleRec>;
using PieSliceStyleIter = util::TypedListIter<PieSliceStyleRec>;
using RefLineRecList = util::TypedList<RefLineExportRec>;
using RefLineItemIter = util::TypedListIter<RefLineExportRec>;
using DataItemList = util::TypedList<DataItemRec>;
using DataItemListIter = util::TypedListIter<DataItemRec>;
using LegendNameList = util::TypedList<NamePairRec>;
using LegendNameListIter = util::TypedListIter<NamePairRec>;

// Releases one list element; null is ignored.
template <class T>
void AttrElementFree(T* element) {
    delete element;
}
// A new copy of at most maxLength characters of the text and a NUL (a null text gives the
// empty string); null when there is no memory.
char* AttrStringCopy(const char* text, size_t maxLength);
// Releases a string of AttrStringCopy; null is ignored.
void AttrStringFree(char* text);

// A new copy of a record; null when there is no memory.
template <class T>
T* AttrRecordCopy(const T& source) {
    T* copy = new T;
    if (copy) *copy = source;
    return copy;
}

}  // namespace model
