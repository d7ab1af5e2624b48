// The chart gallery's requests: the eight dialogs that offer the subtypes of one chart family.
// The chart window asks with the subtype to preselect and its data's variable count; after OK
// (answer 1: change this chart) or the new-window button (answer 2: open a new window with the
// new type) the request holds the chosen subtype. Cancel answers 0 and leaves it as it was.
#pragma once

#include <cstdint>

#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kGalleryCategoryDialog = 7150;   // family 0: subtypes 0 to 3
inline constexpr int32_t kGalleryFamily1Dialog = 7151;    // family 1: 0, 1, 2, 3, 6
inline constexpr int32_t kGalleryFamily2Dialog = 7152;    // family 2: 0 to 3
inline constexpr int32_t kGalleryFamily3Dialog = 7153;    // family 3: 0, 3
inline constexpr int32_t kGalleryFamily4Dialog = 7154;    // family 4: 0, 1
inline constexpr int32_t kGalleryCategory2Dialog = 7155;  // family 0: 4 to 6
inline constexpr int32_t kGalleryCategory3Dialog = 7156;  // family 0: 7, 8
inline constexpr int32_t kGalleryCategory4Dialog = 7157;  // family 0: always 9

// Answers of a gallery dialog besides 0 (cancel).
inline constexpr int16_t kGalleryChangeChart = 1;
inline constexpr int16_t kGalleryNewWindow = 2;

struct GalleryDialogRequest : DialogRequest {
    GalleryDialogRequest(int32_t galleryDialog, int32_t parent, int16_t preselectedSubtype, int16_t variables)
        : DialogRequest(galleryDialog, parent), preselected(preselectedSubtype), variableCount(variables),
          subtype(preselectedSubtype) {}
    int16_t preselected;
    int16_t variableCount;
    // After an answer of 1 or 2.
    int16_t subtype;
    int16_t newWindow = 0;  // 1 with answer 2
};

// The gallery of a menu command 3401 to 3408 and the family it converts to; false for another
// command.
inline bool GalleryOfCommand(int32_t command, int32_t* galleryDialog, int16_t* family) {
    struct Entry {
        int32_t command, dialog;
        int16_t family;
    };
    static constexpr Entry kEntries[] = {
        {3401, kGalleryCategoryDialog, 0},  {3402, kGalleryCategory2Dialog, 0}, {3403, kGalleryCategory3Dialog, 0},
        {3404, kGalleryCategory4Dialog, 0}, {3405, kGalleryFamily3Dialog, 3},   {3406, kGalleryFamily1Dialog, 1},
        {3407, kGalleryFamily2Dialog, 2},   {3408, kGalleryFamily4Dialog, 4},
    };
    for (const Entry& e : kEntries) {
        if (e.command != command) continue;
        *galleryDialog = e.dialog;
        *family = e.family;
        return true;
    }
    return false;
}

// The subtype a gallery opens with: the chart's when the chart is of the gallery's family and the
// gallery offers it (7150 only 1 to 3, 7155 only 5 and 6, 7156 only 8), else the gallery's first.
inline int16_t GalleryPreselected(int32_t galleryDialog, int16_t chartFamily, int16_t chartSubtype) {
    switch (galleryDialog) {
    case kGalleryCategoryDialog:
        return chartFamily == 0 && chartSubtype >= 1 && chartSubtype <= 3 ? chartSubtype : 0;
    case kGalleryCategory2Dialog:
        return chartFamily == 0 && (chartSubtype == 5 || chartSubtype == 6) ? chartSubtype : 4;
    case kGalleryCategory3Dialog:
        return chartFamily == 0 && chartSubtype == 8 ? 8 : 7;
    case kGalleryCategory4Dialog:
        return 9;
    case kGalleryFamily1Dialog:
        return chartFamily == 1 ? chartSubtype : 0;
    case kGalleryFamily2Dialog:
        return chartFamily == 2 ? chartSubtype : 0;
    case kGalleryFamily3Dialog:
        return chartFamily == 3 ? chartSubtype : 0;
    case kGalleryFamily4Dialog:
        return chartFamily == 4 ? chartSubtype : 0;
    default:
        return 0;
    }
}

}  // namespace scene
