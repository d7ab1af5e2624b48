// The chart classes of the paired lines, range bars, I-beams and boxplot on a data set the direct
// engine road has drawn. A chart's first build takes the data set's settings (titles, axis texts)
// out of the data template, which the direct road's drawing has used up: the data set is opened
// again, as a chart window opens it, and the class is built on a new context with the drawn
// chart's colours, fonts and text scale.
#pragma once

#include <cstdint>
#include <string>

namespace model {
struct DataMatrix;
}
namespace render {
struct ChartContextRec;
}
namespace scene {
class Chart;
}

namespace app {

class ClassRoad {
public:
    // Opens data set n of the file again (said on stderr, prefixed with the command, when it fails).
    ClassRoad(const std::string& file, int32_t dataSet, const std::string& command);
    // Releases the data set opened again; the drawn one is current again.
    ~ClassRoad();
    ClassRoad(const ClassRoad&) = delete;
    ClassRoad& operator=(const ClassRoad&) = delete;

    bool opened() const { return opened_; }
    // The chart class of the drawn chart's type, built (not drawn) for the window; null when the
    // type has no such class or the chart could not be made. The caller deletes it before this.
    scene::Chart* Build(const render::ChartContextRec& drawn, int32_t window, const char* name);

private:
    model::DataMatrix* drawnMatrix_;
    bool opened_ = false;
};

}  // namespace app
