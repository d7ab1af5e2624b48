// A line pattern walked along a polyline's segments. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace gfx {

// Walks a line pattern along the segments, handing on the pieces that are on, each with whether
// it reaches the end of its segment (a dash on across a vertex goes on in the next segment).
class DashWalker {
public:
    explicit DashWalker(const std::vector<double>& dashes) : dashes_(dashes) {
        double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
        solid_ = dashes.empty() || !(period > 0) || !std::isfinite(period);
        if (!solid_) remaining_ = dashes_[0];
    }

    template <typename Emit>
    void Walk(DevicePoint a, DevicePoint b, const Emit& emit) {
        if (solid_) {
            emit(a, b, true);
            return;
        }
        double length = std::hypot(b.x - a.x, b.y - a.y);
        double done = 0;
        while (done < length) {
            double step = std::min(remaining_, length - done);
            const bool last = done + step >= length;
            if (on_ && step > 0) emit(Along(a, b, done / length), Along(a, b, (done + step) / length), last);
            done += step;
            remaining_ -= step;
            if (remaining_ <= 1e-9) {
                index_ = (index_ + 1) % dashes_.size();
                remaining_ = dashes_[index_];
                on_ = !on_;
            }
        }
    }

private:
    static DevicePoint Along(DevicePoint a, DevicePoint b, double t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    const std::vector<double>& dashes_;
    bool solid_ = true;
    size_t index_ = 0;
    double remaining_ = 0;
    bool on_ = true;
};

}  // namespace gfx
