// The drawing pass of the 3-D scatterplot: markers and spikes of every point group and the case
// labels, each in segments of their own, then the titles, the three axes, the legend with the
// annotations, and the frame. Works on the current chart context.
#pragma once

#include <cstdint>

#include "charts/plot3d/plot3d_box.h"
#include "charts/scatter/scatter3d_cursor_internal.h"
#include "render/chart_context.h"

namespace charts::scatter {

inline constexpr int32_t kScatter3dHandleLimit = 10;   // markers, spikes (per group), labels (per chart)
inline constexpr double kScatter3dLabelLift = 140;
inline constexpr int32_t kScatter3dLabelAlignment = 4;  // centred, bottom at the anchor
inline constexpr int32_t kScatter3dWarnCentroidLog = 1014;
inline constexpr int32_t kScatter3dWarnOriginLog = 1015;
inline constexpr int32_t kScatter3dLabelLength = 20;

enum Scatter3dSpikeMode : int32_t { kSpikesNone = 0, kSpikesFloor = 1, kSpikesOrigin = 2, kSpikesCentroid = 3 };

void Plot3dScatterDraw(render::ChartContextRec& context);
gfx::Vec3 Plot3dScatterToModel(const render::ChartContextRec& context, double x, double y, double z);
// The subgroups drawn: [*first, *last); their spike flags follow the type block's.
void Plot3dScatterGroupRange(render::ScatterTypeBlockRec& block, int32_t* first, int32_t* last);
// The markers of group k; with `keep`, the points read are kept there for the group's spikes
// (complete only when the group was read to its end).
void Plot3dScatterGroupMarkers(render::ChartContextRec& context, const render::StyleItemRec* style, int32_t symbol,
                               int32_t size, int32_t k, int32_t allGroups, Scatter3dGroupPoints* keep = nullptr);
void Plot3dScatterDrawMarkers(render::ChartContextRec& context, int32_t symbol, int32_t size,
                              const render::StyleItemRec* style, Scatter3dGroupPoints* keep = nullptr);
// The spikes of group k, from the kept points when they are complete, else read from the data.
void Plot3dScatterDrawSpikes(render::ChartContextRec& context, int32_t k, int32_t allGroups,
                             const Scatter3dGroupPoints* kept = nullptr);
// The weighted means of the columns over the cases whose three values are present; false (the
// means untouched) when no usable weight came.
bool Plot3dScatterCentroid(int32_t xColumn, int32_t yColumn, int32_t zColumn, int32_t weightStatus, double* x,
                           double* y, double* z);
void Plot3dScatterCaseLabels(render::ChartContextRec& context);
void Plot3dScatterDrawTexts(render::ChartContextRec& context);
void Plot3dScatterDrawAxes(render::ChartContextRec& context);

}  // namespace charts::scatter
