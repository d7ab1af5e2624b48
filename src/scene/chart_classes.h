// The chart class of each chart type. Each chart family registers the constructors of its types
// when the engine starts; the chart factory constructs through this table. A type with no class
// gives no chart.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace scene {

class Chart;

// Makes the chart of a type for a window, named after its source, on a new context for the current
// data matrix; null when it cannot be made. The chart type is passed so that one class can serve
// several types (the category chart takes it as its subtype).
using ChartClassMaker = Chart* (*)(render::ChartType chartType, int32_t window, const char* name);

// Registers (or replaces) the class of a chart type; a null maker removes it.
void RegisterChartClass(render::ChartType chartType, ChartClassMaker make);
// The class of a chart type; null when none is registered.
ChartClassMaker ChartClassOf(render::ChartType chartType);
// Constructs the chart of a type; null when the type has no class or its constructor failed.
Chart* MakeChartOfType(render::ChartType chartType, int32_t window, const char* name);
// The same on the data matrix of the handle (0: the current one), which becomes the current
// matrix: how a chart changing into another family makes the new chart on its own window, name
// and data.
Chart* MakeChartOfType(render::ChartType chartType, int32_t window, const char* name, int32_t matrixHandle);
// Forgets every registration (tests).
void ClearChartClasses();

}  // namespace scene
