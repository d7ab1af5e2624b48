// Moving old payload fields to today's places.
#include "files/record_remap_internal.h"

#include <cstring>

#include "files/chart_file_format.h"

namespace files {

// Rebuilds a record in another layout: listed byte ranges go into a zeroed fixed part, the bytes
// behind the old fixed part follow, and the length is recomputed.
bool RemapRecord(const Bytes& old, size_t oldFixed, size_t fixed, std::initializer_list<FieldMove> moves,
                 Bytes* out) {
    if (old.size() < kRecordFrameSize || old.size() - kRecordFrameSize < oldFixed) return false;
    const uint8_t* payload = old.data() + kRecordFrameSize;
    const size_t pool = old.size() - kRecordFrameSize - oldFixed;
    // Clears out before old is copied, so the two must be different vectors.
    out->assign(kRecordFrameSize + fixed + pool, 0);
    uint8_t* to = out->data() + kRecordFrameSize;
    // A move outside either fixed part is skipped.
    for (const FieldMove& m : moves)
        if (m.from + m.size <= oldFixed && m.to + m.size <= fixed) std::memcpy(to + m.to, payload + m.from, m.size);
    if (pool > 0) std::memcpy(to + fixed, payload + oldFixed, pool);
    StoreLong(out->data(), static_cast<int32_t>(out->size()));
    std::memcpy(out->data() + 4, old.data() + 4, 4);
    return true;
}

}  // namespace files
