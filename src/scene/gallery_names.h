// The chart gallery's families and subtypes by name, as a chart changes type (`Chart::ChangeType`
// with a family and a subtype) and as the gallery dialogs offer them.
#pragma once

#include <cstdint>
#include <span>

namespace scene {

struct GalleryName {
    int16_t family;
    int16_t subtype;    // -1: the family's own name
    const char* name;
    const char* note;   // for a subtype no gallery dialog offers: which charts have it; else null
};

// Every family (subtype -1) followed by its subtypes, in the order of their numbers.
std::span<const GalleryName> GalleryNames();

}  // namespace scene
