// Carousel entries.
#include "host/carousel_entry_internal.h"

#include <cstring>
#include <new>

#include "model/host_data_set_list.h"
#include "util/file_io.h"

namespace host {

// Makes and frees carousel entries, each owning a heap copy of its file name. An entry whose name
// is absent or could not be copied is still returned, marked by its status, so callers test both
// for null and for the status. Destroying frees memory alone; discarding also removes the file
// from disk.
CarouselEntryRec* CarouselEntryCreate(const char* fileName, const char* title) {
    auto* e = new (std::nothrow) CarouselEntryRec;
    if (e == nullptr) return nullptr;
    // At most 70 characters are copied; the zeroed array ends the text.
    if (title != nullptr) std::memcpy(e->title, title, strnlen(title, kCarouselTitleSize - 1));
    if (fileName != nullptr) {
        size_t n = std::strlen(fileName);
        e->fileName = new (std::nothrow) char[n + 1];
        if (e->fileName != nullptr) std::memcpy(e->fileName, fileName, n + 1);
    }
    if (e->fileName == nullptr) e->status = kEntryNoName;
    return e;
}

CarouselEntryRec* CarouselEntryCreate(const model::DataSetEntryRec& dataSet) {
    CarouselEntryRec* e = CarouselEntryCreate(dataSet.name, dataSet.title);
    if (e != nullptr && e->status == kEntryUsable && dataSet.flag != 1) e->status = kEntryNotUsable;
    return e;
}

void CarouselEntryDestroy(CarouselEntryRec* entry) {
    if (entry == nullptr) return;
    delete[] entry->fileName;
    delete entry;
}

void CarouselEntryDiscard(CarouselEntryRec* entry) {
    if (entry == nullptr) return;
    // The file goes first, as destroying the entry frees its name.
    if (entry->fileName != nullptr) util::FileDelete(entry->fileName);
    CarouselEntryDestroy(entry);
}

int16_t DataSetEntryFlagClear(const model::DataSetEntryRec& entry) { return entry.flag == 0 ? 1 : 0; }

}  // namespace host
