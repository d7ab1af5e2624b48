// A small memo of the answers for the last few keys, for work that a drawing
// asks for again and again with a handful of different keys. Internal to
// platform/graphics.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace gfx::detail {

template <typename Key, typename Answer, size_t N = 8>
class RecentAnswers {
public:
    // The answer for `key`: a kept one when `same` finds its key, else `work(key)`, kept in
    // place of the oldest.
    template <typename Same, typename Work>
    const Answer& Get(const Key& key, const Same& same, const Work& work) {
        for (size_t i = 0; i < used_; ++i) {
            if (same(kept_[i].key, key)) return kept_[i].answer;
        }
        used_ = std::min(used_ + 1, N);
        std::move_backward(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(used_ - 1),
                           kept_.begin() + static_cast<std::ptrdiff_t>(used_));
        kept_[0] = {key, work(key)};
        return kept_[0].answer;
    }

private:
    struct Kept {
        Key key;
        Answer answer;
    };
    std::array<Kept, N> kept_{};
    size_t used_ = 0;
};

}  // namespace gfx::detail
