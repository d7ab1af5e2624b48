// The class names of scene elements, for reports and the stand-in host's output.
#pragma once

#include "scene/chart_element.h"

namespace scene {

// "TextElement", "FrameElement", ... : the most derived class of this folder the element is;
// "ChartElement" for any other.
const char* ElementClassName(const ChartElement& element);

}  // namespace scene
