// The family's classes made for conversions.
#include "charts/scatter/scatter_family_internal.h"

#include "charts/scatter/hist_chart_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/smatrix_chart_internal.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"

namespace charts::scatter {

namespace {

// Makes the converting chart's matrix current, so that the new chart's context is over it.
template <class Make>
scene::Chart* MadeFor(scene::Chart& from, Make make) {
    model::DmSetCurrentMatrixHandle(from.GetMatrixHandle());
    return make(from.GetSegment(), from.GetName());
}

}  // namespace

scene::Chart* NewScatterChartFor(scene::Chart& from) { return MadeFor(from, MakeScatterChart); }
scene::Chart* NewHistogramChartFor(scene::Chart& from) { return MadeFor(from, MakeHistogramChart); }
scene::Chart* NewMatrixChartFor(scene::Chart& from) { return MadeFor(from, MakeScatterMatrixChart); }

}  // namespace charts::scatter
