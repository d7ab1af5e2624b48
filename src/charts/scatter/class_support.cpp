// Shared steps of the histogram and scatter chart classes.
#include "charts/scatter/class_support_internal.h"

#include <algorithm>

#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "render/chart_fonts.h"
#include "render/plot_layout.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "scene/chart.h"

namespace charts::scatter {

// Holds the steps that chart classes share around a render context and a chart's attributes. A
// context is either replaced by a fresh one or cleared in place, with colours, fonts and the
// rebuild flag carried over, and then run through a prepare and a draw pass. Attributes cross a
// rebuild or pass between charts as exported sets, which AttrPresetChange adjusts before import.
render::ChartContextRec* FreshContextFrom(render::ChartContextRec& old) {
    render::ChartContextRec* fresh = render::ChartContextAlloc(old.dataMatrix);
    if (!fresh) return nullptr;
    fresh->dataMatrix = old.dataMatrix;
    fresh->header->rebuildFlag = old.header->rebuildFlag;
    fresh->fromFile = old.fromFile;
    int32_t* colours = fresh->options->colorTable;
    std::copy(old.options->colorTable, old.options->colorTable + 16, colours);
    std::swap(fresh->options->fontTable, old.options->fontTable);
    if (std::all_of(colours, colours + 16, [](int32_t v) { return v == 0; }))
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, colours);
    render::FontTableFindOrAddDefault(&fresh->options->fontTable);
    return fresh;
}

// What must outlive the clear is saved first and put back after it; the chart type and options tag
// are set last so that the clear cannot undo them.
void ClearForCompute(render::ChartContextRec& c, render::ChartType chartType) {
    int32_t colours[16];
    std::copy(c.options->colorTable, c.options->colorTable + 16, colours);
    const util::FontTableHead fonts = c.options->fontTable;
    const int32_t rebuild = c.header->rebuildFlag;
    render::ChartContextClear(c);
    std::copy(colours, colours + 16, c.options->colorTable);
    c.options->fontTable = fonts;
    c.header->rebuildFlag = rebuild;
    render::LayoutResetGlobals();
    c.header->chartType = chartType;
    c.options->optionsTag = 16;
    model::DmSetCurrentMatrixHandle(c.dataMatrix);
}

// Runs the same function twice, told apart by passCode. An error in the prepare pass skips the
// draw pass and stays in the header for the caller.
void RunPrepareAndDraw(render::ChartContextRec& c, int32_t window, int32_t (*run)(render::ChartContextRec&)) {
    c.options->textSizeFactor = render::WinGetScale(window);
    model::DmSetCurrentMatrixHandle(c.dataMatrix);
    c.header->passCode = render::kPassPrepare;
    run(c);
    if (c.header->errorCode != 0) return;
    c.header->passCode = render::kPassDraw;
    run(c);
}

void CarryAttributes(scene::Chart& from, scene::Chart& to, int change) {
    model::AttrSet own, target;
    from.ExportAttributes(own);
    to.ExportAttributes(target);
    model::AttrPresetChange(static_cast<model::AttrChange>(change), own, target);
    to.ImportAttributes(target);
}

// The attributes are exported before Build so that the old settings are still there to carry. The
// optional callback runs after the preset change and before the import, so its edits to the new
// set reach the chart and its drawing.
void RebuildCarrying(scene::Chart& chart, int change,
                     const std::function<void(model::AttrSet& before, model::AttrSet& after)>& between) {
    model::AttrSet before, after;
    chart.ExportAttributes(before);
    chart.Build();
    chart.ExportAttributes(after);
    model::AttrPresetChange(static_cast<model::AttrChange>(change), before, after);
    if (between) between(before, after);
    chart.ImportAttributes(after);
    chart.Draw();
}

// The list receives a new copy, not the caller's pointer; a null item adds nothing.
void AppendItemCopy(scene::DataItemList& list, const scene::DataItemRec* item) {
    if (!item) return;
    auto* copy = new scene::DataItemRec(*item);
    if (copy) list.Append(copy);
}

int16_t VariableNameInto(scene::DataSource& source, int32_t index, char* field) {
    // Cleared first, so a negative index leaves an empty name along with the result 0.
    field[0] = '\0';
    if (index < 0) return 0;
    scene::DataSource::CopyOwnedName(field, source.GetVariableNameConverted(index),
                                     static_cast<int32_t>(scene::DataItemRec::kNameField));
    return 1;
}

}  // namespace charts::scatter
