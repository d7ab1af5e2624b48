// One chart waiting in the carousel: its temporary chart file, its title (the chart's tag) and
// its status; the typed list of entries and the small accessors.
#pragma once

#include <cstdint>

#include "util/typed_list.h"

namespace model {
struct DataSetEntryRec;
}

namespace host {

inline constexpr int16_t kCarouselTitleSize = 71;
inline constexpr int16_t kEntryUsable = 0;
inline constexpr int16_t kEntryNoName = 1;
inline constexpr int16_t kEntryNotUsable = 2;

struct CarouselEntryRec {
    char* fileName = nullptr;              // owned copy
    char title[kCarouselTitleSize] = {};   // bounded copy, the rest zero
    char terminator = 0;
    int16_t status = kEntryUsable;
};

// An entry of the data set's file and title: status 0 when the data set was made (its flag 1),
// 2 when it was not, 1 when the name could not be copied. Null when there is no memory.
CarouselEntryRec* CarouselEntryCreate(const model::DataSetEntryRec& dataSet);
CarouselEntryRec* CarouselEntryCreate(const char* fileName, const char* title);
// Frees the entry and its name (not its file); null is ignored.
void CarouselEntryDestroy(CarouselEntryRec* entry);
// Deletes the entry's file, then the entry.
void CarouselEntryDiscard(CarouselEntryRec* entry);

using CarouselEntryList = util::TypedList<CarouselEntryRec>;
using CarouselEntryListIter = util::TypedListIter<CarouselEntryRec>;

namespace CarouselEntry {
inline const char* FileName(const CarouselEntryRec& e) { return e.fileName; }
inline const char* Title(const CarouselEntryRec& e) { return e.title; }
}  // namespace CarouselEntry

// 1 when the flag word of a data-set list entry is 0.
int16_t DataSetEntryFlagClear(const model::DataSetEntryRec& entry);

// A range record's two 16-bit bounds.
struct RangeRec {
    int16_t low = 0;
    int16_t high = 0;
};
namespace Range {
inline int16_t Low(const RangeRec& r) { return r.low; }
inline int16_t High(const RangeRec& r) { return r.high; }
}  // namespace Range

}  // namespace host
