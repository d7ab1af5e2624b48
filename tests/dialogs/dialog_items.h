// Category items for the dialog tests: "c0", "c1", ... with ids from a first id; the last one is
// a category the chart does not show (kind 3).
#pragma once

#include <cstdio>

#include "scene/data_source.h"

namespace support {

inline void AppendCategories(scene::DataItemList& list, int16_t count, int16_t firstId) {
    for (int16_t i = 0; i < count; ++i) {
        auto* c = new scene::DataItemRec;
        std::snprintf(c->name, sizeof c->name, "c%d", i);
        c->id = static_cast<int16_t>(firstId + i);
        c->kind = i == count - 1 ? 3 : 0;
        list.Append(c);
    }
}

}  // namespace support
