// The chart: construction and destruction, the matrix use list, the forwarding to the
// selection, picking, toggles and the message codes of a computation.
#include "scene/chart.h"

#include <cstring>
#include <string>

#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/selection.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "render/window_hooks.h"
#include "scene/chart_window_hooks.h"
#include "scene/leaf_element.h"
#include "scene/title_block_internal.h"
#include "util/toolkit_new.h"

namespace scene {

namespace {

// One data matrix in use by live charts.
struct MatrixUseRec : util::ToolkitAllocated {
    // The number of live charts counted on the handle; the record is removed when it falls to 0.
    int32_t count = 0;
    int32_t handle = 0;
};
using MatrixUseList = util::TypedList<MatrixUseRec>;

// The list is made on the first call and shared by all charts, so it needs no set-up order among
// static objects.
MatrixUseList& Uses() {
    static MatrixUseList list;
    return list;
}

// The handle is the key: CountUse adds a record only when this search finds none, so a handle has
// at most one.
MatrixUseRec* FindUse(int32_t handle) {
    for (util::ListNodeRec* n = Uses().FirstNode(); n; n = n->next) {
        auto* use = static_cast<MatrixUseRec*>(n->element);
        if (use->handle == handle) return use;
    }
    return nullptr;
}

// If the record cannot be made or inserted, the use stays uncounted; ReleaseUse then finds no
// record and releases a nonzero handle directly.
void CountUse(int32_t handle) {
    MatrixUseRec* use = FindUse(handle);
    if (!use) {
        use = new MatrixUseRec;
        if (!use) return;
        use->handle = handle;
        util::TypedListIter<MatrixUseRec> it(Uses());
        it.Last();
        // A record the list did not take still belongs to this function and is deleted here.
        if (it.InsertAfter(use) != util::kListDone) {
            delete use;
            return;
        }
    }
    // New records start at 0 and pass through here too, so the first use gives 1.
    ++use->count;
}

// The release call works on the current matrix, so the handle's matrix has to be made current
// first. A handle that resolves to no matrix is ignored.
void ReleaseMatrix(int32_t handle) {
    model::DataMatrix* matrix = model::MatrixFromHandle(handle);
    if (!matrix) return;
    model::DmSetCurrentMatrix(matrix);
    model::DmReleaseCurrent();
}

// Releases one use; the last one releases the matrix.
void ReleaseUse(int32_t handle) {
    MatrixUseRec* use = FindUse(handle);
    if (!use) {
        if (handle != 0) ReleaseMatrix(handle);
        return;
    }
    // With two charts on one matrix the first release lowers the count from 2 to 1 and stops here;
    // the second reaches 0 and goes on to the release.
    if (--use->count > 0) return;
    // FindUse gives only the record, so a second walk brings an iterator to its node for the
    // removal.
    util::TypedListIter<MatrixUseRec> it(Uses());
    for (MatrixUseRec* u = it.First(); u; u = it.Next()) {
        if (u != use) continue;
        it.Remove();
        break;
    }
    // The record is deleted only after it has left the list, which would otherwise keep a dangling
    // pointer. From here on only the handle parameter may be used.
    delete use;
    ReleaseMatrix(handle);
}

}  // namespace

// A handle without a use record answers 0.
int32_t MatrixUseCount(int32_t handle) {
    const MatrixUseRec* use = FindUse(handle);
    return use ? use->count : 0;
}

render::ChartContextRec* AllocChartContext() { return render::ChartContextAlloc(0); }
void FreeUnusedContext(render::ChartContextRec* context) { render::ChartContextFree(context); }

// Null when either the context or the chart cannot be made. The context is freed here only when
// there is no chart; otherwise the chart's destructor frees it.
Chart* MakeBaseChart(int16_t subtype, int32_t window, const char* name) {
    render::ChartContextRec* context = AllocChartContext();
    if (!context) return nullptr;
    Chart* chart = new Chart(subtype, window, context, name);
    if (!chart) FreeUnusedContext(context);
    return chart;
}

Chart::Chart(int16_t subtype, int32_t window, render::ChartContextRec* context, const char* name)
    : CompositeElement(nullptr), context_(context), window_(window), subtype_(subtype) {
    if (name) {
        // strncpy writes no terminator when the name fills the whole length, so the next line adds
        // one. Longer names are cut to kChartNameMax characters.
        std::strncpy(name_, name, kChartNameMax);
        name_[kChartNameMax] = '\0';
    }
    // Without a context no use is counted, which matches the destructor's early return.
    if (!context_) return;
    // The chart is tied to the matrix that is current at construction. The destructor releases the
    // handle found in this field, so a change to it must move the counted use as well.
    context_->dataMatrix = model::DmGetCurrentMatrixHandle();
    CountUse(context_->dataMatrix);
}

// The order matters: the frames are bound to cells in the context's options, so the parts go
// first, and the matrix handle is read from the context before that is freed.
Chart::~Chart() {
    DestroyParts();
    if (!context_) return;
    ReleaseUse(context_->dataMatrix);
    render::ChartContextFree(context_);
    context_ = nullptr;
}

// Call this while the part still exists: the selection may lie inside it, and IsWithin is called
// on the selected element itself. Clearing the selection keeps it from pointing at a deleted
// element.
void Chart::ForgetSelectionWithin(const ChartElement* part) {
    if (part && selected_ && selected_->IsWithin(part)) selected_ = nullptr;
}

void Chart::DestroyParts() {
    DeletePart(titles_);
    DeletePart(footnotes_);
    DeletePart(innerFrame_);
    DeletePart(outerFrame_);
}

void Chart::CreateParts() {
    // Removing the old parts first makes a repeated call replace them.
    DestroyParts();
    titles_ = new TitleBlock(this);
    footnotes_ = new FootnoteBlock(this);
    // The title and footnote blocks are made even without a context; the frames need its options
    // record for their key, style and state cells.
    if (!context_) return;
    render::ChartOptionsRec& o = *context_->options;
    innerFrame_ = new FrameElement(&o.innerFrameKey, &o.innerFrameStyle, &o.innerFrameState, this);
    outerFrame_ = new FrameElement(&o.outerFrameKey, &o.outerFrameStyle, &o.outerFrameState, this);
}

void Chart::GetChildren(ElementPtrList& list) {
    list.Add(titles_);
    list.Add(footnotes_);
    list.Add(innerFrame_);
    list.Add(outerFrame_);
}

int32_t Chart::GetMatrixHandle() { return context_ ? context_->dataMatrix : 0; }

// ---- forwarding to the selection

#define SCENE_TO_SELECTION(call, fallback) \
    do {                                   \
        if (!selected_) return fallback;   \
        return selected_->call;            \
    } while (0)

// From here on a call goes to the selected element and returns its answer. With nothing selected
// the setters answer 0 and most getters -1, so a caller can tell that no value was available.
int16_t Chart::SetColor(int16_t code) { SCENE_TO_SELECTION(SetColor(code), 0); }
int16_t Chart::GetColor() { SCENE_TO_SELECTION(GetColor(), -1); }
int16_t Chart::SetBorderColor(int16_t code) { SCENE_TO_SELECTION(SetBorderColor(code), 0); }
int16_t Chart::GetBorderColor() { SCENE_TO_SELECTION(GetBorderColor(), -1); }
int16_t Chart::SetLineWeight(int16_t code) { SCENE_TO_SELECTION(SetLineWeight(code), 0); }
int16_t Chart::GetLineWeight() { SCENE_TO_SELECTION(GetLineWeight(), -1); }
int16_t Chart::SetLineStyle(int16_t code) { SCENE_TO_SELECTION(SetLineStyle(code), 0); }
int16_t Chart::GetLineStyle() { SCENE_TO_SELECTION(GetLineStyle(), -1); }
int16_t Chart::SetInterpolation(int16_t code) { SCENE_TO_SELECTION(SetInterpolation(code), 0); }
int16_t Chart::GetInterpolation() { SCENE_TO_SELECTION(GetInterpolation(), -1); }
int16_t Chart::SetFillPattern(int16_t code) { SCENE_TO_SELECTION(SetFillPattern(code), 0); }
int16_t Chart::GetFillPattern() { SCENE_TO_SELECTION(GetFillPattern(), -1); }
int16_t Chart::SetMarkerSymbol(int16_t code) { SCENE_TO_SELECTION(SetMarkerSymbol(code), 0); }
int16_t Chart::GetMarkerSymbol() { SCENE_TO_SELECTION(GetMarkerSymbol(), -1); }
int16_t Chart::SetMarkerSize(int16_t code) { SCENE_TO_SELECTION(SetMarkerSize(code), 0); }
int16_t Chart::GetMarkerSize() { SCENE_TO_SELECTION(GetMarkerSize(), -1); }
int16_t Chart::SetBarEffect(int16_t choice) { SCENE_TO_SELECTION(SetBarEffect(choice), 0); }
int16_t Chart::GetBarEffect() { SCENE_TO_SELECTION(GetBarEffect(), -1); }
int16_t Chart::SetBarLabelStyle(int16_t style) { SCENE_TO_SELECTION(SetBarLabelStyle(style), 0); }
int16_t Chart::GetBarLabelStyle() { SCENE_TO_SELECTION(GetBarLabelStyle(), -1); }
int16_t Chart::SetBarDepth(int32_t depth) { SCENE_TO_SELECTION(SetBarDepth(depth), 0); }
// With no selection the depth answers -101, not the -1 of the neighbouring getters.
int32_t Chart::GetBarDepth() { SCENE_TO_SELECTION(GetBarDepth(), -101); }
// With nothing selected, Edit falls back to the plot options; this class's own EditPlotOptions
// then answers 0.
int16_t Chart::Edit() { SCENE_TO_SELECTION(Edit(), EditPlotOptions()); }
int16_t Chart::EditSpareA() { SCENE_TO_SELECTION(EditSpareA(), 0); }
int16_t Chart::EditVariables() { SCENE_TO_SELECTION(EditVariables(), 0); }
int16_t Chart::EditAxis() { SCENE_TO_SELECTION(EditAxis(), 0); }
int16_t Chart::EditLegend() { SCENE_TO_SELECTION(EditLegend(), 0); }
int16_t Chart::EditSpareB() { SCENE_TO_SELECTION(EditSpareB(), 0); }
int16_t Chart::EditAnnotations() { SCENE_TO_SELECTION(EditAnnotations(), 0); }
int16_t Chart::EditReferenceLines() { SCENE_TO_SELECTION(EditReferenceLines(), 0); }
int16_t Chart::EditPlotOptions() { SCENE_TO_SELECTION(EditPlotOptions(), 0); }
int16_t Chart::SetFont(int32_t fontId) { SCENE_TO_SELECTION(SetFont(fontId), 0); }
int32_t Chart::GetFont() { SCENE_TO_SELECTION(GetFont(), -1); }
int16_t Chart::SetTextSize(int16_t size) { SCENE_TO_SELECTION(SetTextSize(size), 0); }
int16_t Chart::GetTextSize() { SCENE_TO_SELECTION(GetTextSize(), -1); }
// Unlike the getters that answer -1, this one reports markers as shown when nothing is selected.
int16_t Chart::GetMarkersShown() { SCENE_TO_SELECTION(GetMarkersShown(), 1); }
int16_t Chart::SetMarkersShown(int16_t flag) { SCENE_TO_SELECTION(SetMarkersShown(flag), 0); }
int16_t Chart::IsSelectedSector() { SCENE_TO_SELECTION(IsSelectedSector(), 0); }
int16_t Chart::IsExploded() { SCENE_TO_SELECTION(IsExploded(), 0); }

#undef SCENE_TO_SELECTION

// Titles and footnotes go to their own blocks whatever is selected; 0 means that the block has not
// been created.
int16_t Chart::EditTitles() { return titles_ ? titles_->EditTitles() : 0; }
int16_t Chart::EditFootnotes() { return footnotes_ ? footnotes_->EditFootnotes() : 0; }

int16_t Chart::SetSelected(int16_t flag) {
    if (!selected_) return 1;
    const int16_t answer = selected_->SetSelected(flag);
    // The selection survives only if the element accepts being selected. A refusal (0) or any flag
    // other than 1 drops it, and the method answers 1 either way.
    if (answer == 0 || flag != 1) selected_ = nullptr;
    return 1;
}

// The toggles can only flip a setting, so each is called just when the present value differs from
// the wanted one; an unconditional call would turn a correct setting wrong. A frame toggle also
// clears the selection.
void Chart::ApplyStyleDefaults(const StyleDefaultsRec& defaults) {
    CompositeElement::ApplyStyleDefaults(defaults);
    if (IsInnerFrameShown() != util::ElemFlagBit4(defaults)) ToggleInnerFrame();
    if (IsOuterFrameShown() != util::ElemFlagBit5(defaults)) ToggleOuterFrame();
    if (GetOptionFlag() != util::ElemFlagBit6(defaults)) ToggleOptionFlag();
}

// ---- picking and drawing

int16_t Chart::SelectAt(int32_t x, int32_t y) {
    // The old selection is kept aside and the member cleared, because the loop below runs until
    // selected_ is set. Without a driver path the chart ends up with no selection.
    ChartElement* old = selected_;
    selected_ = nullptr;
    const std::string driver = render::WinGetDriverPath(window_);
    if (!driver.empty()) {
        gfx::SegmentScope open{std::string_view(driver)};
        gfx::SetSelectabilityOf(driver, "everything = v");
        gfx::Point pixel{static_cast<float>(x), static_cast<float>(y), 0.0f}, point;
        // The pixel position is converted to window coordinates first, since the selection query
        // is made with those.
        if (gfx::ComputeCoordinates(driver, "local pixels", pixel, "local window", &point) &&
            gfx::ComputeSelection(driver, "", "v", point.x, point.y) > 0) {
            // The first hit is examined before the search moves on, hence the test at the end.
            // Hits whose key belongs to no element of the chart are passed over, and the first
            // known one wins.
            do {
                gfx::Key key = 0;
                int32_t offset1 = 0, offset2 = 0;
                if (gfx::ShowSelection(&key, &offset1, &offset2)) selected_ = FindByKey(key);
            } while (!selected_ && gfx::FindNextSelection());
        }
    }
    // The answers are 0 for nothing hit, 1 for a different element and 2 for the element already
    // selected.
    const int16_t result = !selected_ ? 0 : selected_ == old ? 2 : 1;
    // The old element is deselected also when the click hits nothing. A newly picked element is
    // only remembered here, not told that it is selected.
    if (old && result != 2) old->SetSelected(0);
    return result;
}

// The selection is applied again after the drawing and before the window update. An element that
// refuses it is dropped by SetSelected.
void Chart::Redraw() {
    Draw();
    SetSelected(1);
    WinUpdate(window_);
}

// This version does nothing and hands back the same chart for every kind and type.
Chart* Chart::ChangeType(int16_t /*kind*/, int16_t /*type*/) { return this; }

// ---- header, frames and options

void Chart::SetOrientation(int16_t value) {
    // Setting the present orientation again leaves chartState untouched.
    if (!context_ || value == GetOrientation()) return;
    context_->header->orientation = value;
    context_->header->chartState = 1;
}

int16_t Chart::GetOrientation() { return context_ ? static_cast<int16_t>(context_->header->orientation) : 0; }

void Chart::ToggleOuterFrame() {
    if (!context_) return;
    render::ChartOptionsRec& o = *context_->options;
    // Any nonzero value counts as shown and becomes 0.
    o.outerFrameShown = o.outerFrameShown == 0 ? 1 : 0;
    o.outerFrameState = 1;
    SetSelected(0);
    SetChanged();
}

int16_t Chart::IsOuterFrameShown() { return context_ ? static_cast<int16_t>(context_->options->outerFrameShown) : 0; }

void Chart::ToggleInnerFrame() {
    if (!context_) return;
    render::ChartOptionsRec& o = *context_->options;
    o.innerFrameShown = o.innerFrameShown == 0 ? 1 : 0;
    o.innerFrameState = 1;
    SetSelected(0);
    SetChanged();
}

int16_t Chart::IsInnerFrameShown() { return context_ ? static_cast<int16_t>(context_->options->innerFrameShown) : 0; }

// Without a context neither array is written, so the caller should give them starting values.
void Chart::GetView(int16_t angles[3], float matrix[16]) {
    if (!context_) return;
    const render::ChartOptionsRec& o = *context_->options;
    angles[0] = static_cast<int16_t>(o.viewAngleX);
    angles[1] = static_cast<int16_t>(o.viewAngleY);
    angles[2] = static_cast<int16_t>(o.viewAngleZ);
    // The size comes from the stored matrix, which must therefore not outgrow the caller's 16
    // floats.
    std::memcpy(matrix, o.viewMatrix, sizeof o.viewMatrix);
}

// This version reports no origin line: both outputs are zeroed, and either pointer may be null.
int16_t Chart::GetOriginLine(int16_t* flag, float* value) {
    if (flag) *flag = 0;
    if (value) *value = 0.0f;
    return 0;
}

// Unlike the frame toggles, this one leaves the selection alone.
void Chart::ToggleOptionFlag() {
    if (!context_) return;
    render::ChartHeaderRec& h = *context_->header;
    h.layoutFlag = h.layoutFlag == 0 ? 1 : 0;
    h.layoutState = 3;
    SetChanged();
}

int16_t Chart::GetOptionFlag() const { return context_ ? static_cast<int16_t>(context_->header->layoutFlag) : 0; }

int16_t Chart::GetLegendSetting() const { return context_ ? static_cast<int16_t>(context_->legend->shown) : 0; }

// ---- message codes

void Chart::SetPendingValueA(int32_t code) {
    pendingError_ = code;
    // Clearing the code also forgets what was reported, so the same code is reported again when it
    // returns.
    if (code == 0) reportedError_ = 0;
}

void Chart::SetPendingValueB(int32_t code) {
    pendingNotice_ = code;
    if (code == 0) reportedNotice_ = 0;
}

// Stores a message only when its code is nonzero and differs from the one last reported. If code 5
// is pending, the first call stores it and a second call does nothing; after a reset to 0, a new 5
// is stored again.
void Chart::ApplyPendingValues() {
    if (pendingError_ != 0 && pendingError_ != reportedError_) render::ChartStoreErrorMessage(window_, pendingError_);
    if (pendingNotice_ != 0 && pendingNotice_ != reportedNotice_)
        render::ChartStoreErrorMessage(window_, pendingNotice_);
    // Only the latest code is remembered, so the sequence 5, 7, 5 with a call after each stores
    // three messages.
    reportedError_ = pendingError_;
    reportedNotice_ = pendingNotice_;
}

}  // namespace scene
