// The chart: the top of one chart's element tree. It owns the chart context (and through it a
// share of the data matrix), creates the four parts every chart has (title block, footnote block,
// inner and outer frame), turns a click into a selection and forwards the attribute and dialog
// operations to the selected element. Every chart family derives from it.
//
// A chart is made with MakeChart (or a family's own maker): null when the element pool or the
// chart context could not be had, in which case no matrix use is counted.
#pragma once

#include <cstdint>

#include "render/chart_type.h"
#include "scene/chart_exchange_records.h"
#include "scene/chart_interfaces_internal.h"
#include "scene/composite_element.h"
#include "scene/data_source.h"

namespace model {
enum class AttrTakeOverTarget : int16_t;
}
namespace render {
struct ChartContextRec;
}
namespace util {
struct FontEntryRec;
struct FontTableHead;
}

namespace scene {

class FrameElement;
class TitleBlock;
class FootnoteBlock;

inline constexpr int kChartNameMax = 100;

class Chart : public CompositeElement, public ChartExchange, public DataSource {
public:
    const char* ClassName() const override { return "Chart"; }
    PartName NamePart(const ChartElement& part) const override;
    // Takes the context over (null: a chart without context, which MakeChart refuses); counts the
    // use of the current data matrix, whose handle goes into the context.
    Chart(int16_t subtype, int32_t window, render::ChartContextRec* context, const char* name);
    // The same with the chart type's number as the first subtype.
    Chart(render::ChartType type, int32_t window, render::ChartContextRec* context, const char* name)
        : Chart(static_cast<int16_t>(render::ChartTypeToInt(type)), window, context, name) {}
    ~Chart() override;

    // ---- element operations
    int16_t SetColor(int16_t code) override;
    int16_t GetColor() override;
    int16_t SetBorderColor(int16_t code) override;
    int16_t GetBorderColor() override;
    int16_t SetLineWeight(int16_t code) override;
    int16_t GetLineWeight() override;
    int16_t SetLineStyle(int16_t code) override;
    int16_t GetLineStyle() override;
    int16_t SetInterpolation(int16_t code) override;
    int16_t GetInterpolation() override;
    int16_t SetFillPattern(int16_t code) override;
    int16_t GetFillPattern() override;
    int16_t SetMarkerSymbol(int16_t code) override;
    int16_t GetMarkerSymbol() override;
    int16_t SetMarkerSize(int16_t code) override;
    int16_t GetMarkerSize() override;
    int16_t SetBarEffect(int16_t choice) override;
    int16_t GetBarEffect() override;
    int16_t SetBarLabelStyle(int16_t style) override;
    int16_t GetBarLabelStyle() override;
    int16_t SetBarDepth(int32_t depth) override;
    // -101 with nothing selected.
    int32_t GetBarDepth() override;
    // Highlights (1) or unhighlights the selection; the selection is forgotten unless the flag is
    // 1 and the element answered 1. Always 1.
    int16_t SetSelected(int16_t flag) override;
    int16_t Edit() override;
    int16_t EditSpareA() override;
    int16_t EditTitles() override;
    int16_t EditFootnotes() override;
    int16_t EditVariables() override;
    int16_t EditAxis() override;
    int16_t EditLegend() override;
    int16_t EditSpareB() override;
    int16_t EditAnnotations() override;
    int16_t EditReferenceLines() override;
    int16_t EditPlotOptions() override;
    int16_t SetFont(int32_t fontId) override;
    int32_t GetFont() override;
    int16_t SetTextSize(int16_t size) override;
    int16_t GetTextSize() override;
    int16_t GetMarkersShown() override;
    int16_t SetMarkersShown(int16_t flag) override;
    void ApplyStyleDefaults(const StyleDefaultsRec& defaults) override;
    int16_t IsSelectedSector() override;
    int16_t IsExploded() override;
    // Title block, footnote block, inner frame, outer frame.
    void GetChildren(ElementPtrList& list) override;

    // ---- the operations every family implements (defaults here)
    virtual int16_t CanTranspose() { return 0; }
    virtual Chart* ChangeType(int16_t kind, int16_t type);
    // A chart that another family's chart changes into, made through the chart-class table on
    // that chart's window, name and data matrix; `subtype` is the gallery subtype chosen.
    // Respecify: the chart's variables dialog on the data selection the change left, and a build
    // on its answer; 1 when built, 0 when cancelled or refused (a refusal shows its message).
    // CheckData: the data selection taken as it stands; 1 when it can be drawn (the chart is then
    // built), else 0 after its message. A class that is no conversion target answers 0.
    virtual int16_t Respecify(int16_t /*subtype*/) { return 0; }
    virtual int16_t CheckData(int16_t /*subtype*/) { return 0; }
    virtual void Build() {}
    virtual void Draw() {}
    virtual void SetOrientation(int16_t value);
    virtual int16_t GetOrientation();
    virtual void ToggleOuterFrame();
    virtual int16_t IsOuterFrameShown();
    virtual void ToggleInnerFrame();
    virtual int16_t IsInnerFrameShown();
    virtual int16_t HasLineParts() { return 0; }
    virtual int16_t HasMarkerParts() { return HasLineParts(); }
    virtual void BeginRotation() {}
    virtual void EndRotation(const int16_t* /*angles*/, const float* /*matrix*/) {}
    virtual void Rotate(const int16_t* /*angles*/, const float* /*matrix*/) {}
    // The three rotation angles (truncated) and the 4 x 4 view matrix.
    virtual void GetView(int16_t angles[3], float matrix[16]);
    virtual int16_t GetOriginLine(int16_t* flag, float* value);
    virtual void SetOriginLine(int16_t /*flag*/, float /*value*/) {}
    virtual int16_t Transpose() { return 0; }
    virtual int16_t TestChartOption() { return 0; }
    int16_t GetHeaderRecord(ChartHeaderExchangeRec& record) override;
    int16_t GetTitleRecord(TitleExchangeRec& record) override;
    int16_t GetFootnoteRecord(FootnoteExchangeRec& record) override;
    void TakeOverAttributes(ChartExchange& source, int16_t flag) override;
    virtual int16_t GetAxisUpdateFlag() { return 0; }
    virtual void SetAxisUpdateFlag(int16_t /*flag*/) {}
    virtual void CyclePatterns() {}
    virtual void CycleColors() {}
    virtual int16_t IsOrientationFixed() { return 0; }
    virtual int16_t HasOrientationCommand() { return 0; }
    virtual int16_t CanSetLineOption() { return 0; }
    virtual int16_t GetLineOption() { return 0; }
    virtual void SetLineOption(int16_t /*option*/) {}
    // The share of its window's text scale that the chart draws the texts of its plot and legend
    // at (its titles and footnotes take the whole scale); whoever sets the texts of a drawn chart
    // to a new scale sets those of its plot and legend to the scale times this share.
    virtual float TextShare() const { return 1.0f; }
    // Deletes the old common parts, then creates the four anew on the context's records.
    virtual void CreateParts();
    int32_t GetMatrixHandle() override;

    // ---- non-virtual operations
    void DestroyParts();
    // Picks the element at the window pixel: 0 nothing, 1 another element than before, 2 the
    // element already selected. The old selection loses its highlight unless it was picked again;
    // the new one is not highlighted here.
    int16_t SelectAt(int32_t x, int32_t y);
    ChartElement* GetSelected() const { return selected_; }
    // Makes the element the selection without highlighting it (the host's and the tests' way to
    // select a part it already knows); null selects nothing.
    void Select(ChartElement* element) { selected_ = element; }
    int16_t IsSelectedElement(const ChartElement* element) const { return element == selected_ ? 1 : 0; }
    int32_t GetSegment() const { return window_; }
    void SetSegment(int32_t window) { window_ = window; }
    render::ChartContextRec* GetContext() const { return context_; }
    int16_t GetFamily() const { return family_; }
    int16_t GetSubfamily() const { return subfamily_; }
    int16_t GetSubtype() const { return subtype_; }
    const char* GetName() const { return name_; }
    int16_t GetBuildMode() const { return buildMode_; }
    void SetBuildMode(int16_t mode) { buildMode_ = mode; }
    // Draw, highlight the selection again, update the window.
    void Redraw();
    void SetChanged() { modified_ = changed_ = 1; }
    void ClearChanged() { modified_ = changed_ = 0; }
    int16_t IsModified() const { return modified_; }
    int16_t TakeChangedFlag() {
        const int16_t flag = changed_;
        changed_ = 0;
        return flag;
    }
    void SetChangedFlag() { changed_ = 1; }
    void ToggleOptionFlag();
    int16_t GetOptionFlag() const;
    int16_t GetLegendSetting() const;
    // The message codes of a computation: each non-zero code that differs from the one last
    // handed to the window becomes the window's pending message; setting 0 forgets the report.
    void ApplyPendingValues();
    int16_t HasPendingValueA() const { return pendingError_ != 0 ? 1 : 0; }
    void SetPendingValueA(int32_t code);
    void SetPendingValueB(int32_t code);
    // The notice code of the last computation handed to the window (0 for none).
    int32_t GetReportedNotice() const { return reportedNotice_; }

    // ---- attribute exchange, fonts and templates
    void ApplyHeaderRecord(const ChartHeaderExchangeRec& record);
    void ExportCommon(model::AttrSet& set);
    void ImportCommon(const model::AttrSet& set);
    void ImportFonts(const model::AttrSet& set);
    // The set's colours into the chart's table and window (with a context), its fonts, then the
    // set's font table emptied, then the common parts.
    void ImportColorsFontsCommon(model::AttrSet& set);
    // The take-over through attribute sets: the source exports into one set, this chart takes
    // its fonts and exports itself into another, the preset of `target` merges the first into the
    // second (mode by AttrTakeOverMode) and this chart imports the result.
    void TakeOverAttrSets(ChartExchange& source, int16_t mode, model::AttrTakeOverTarget target);
    // The id of the entry's face in the font table, appended when new; the stored entry (with its
    // id) is copied into the caller's.
    int32_t RegisterFont(util::FontEntryRec& entry);
    int16_t GetFontEntry(util::FontEntryRec& out, int32_t id) const;
    // Renumbers the font table from 0 with the application's default font first.
    void NormalizeFonts();
    Chart* ConvertTo(int16_t kind, int16_t type);
    // 0 when saved (the modified flag cleared); the status of the save otherwise.
    int32_t SaveTemplate(const char* fileName);
    // A copy of the chart for another window through a temporary chart file; null on failure.
    Chart* ApplyGalleryTemplate(int32_t window);

    TitleBlock* GetTitleBlock() const { return titles_; }
    FootnoteBlock* GetFootnoteBlock() const { return footnotes_; }
    FrameElement* GetInnerFrame() const { return innerFrame_; }
    FrameElement* GetOuterFrame() const { return outerFrame_; }

protected:
    // Deletes a part, first forgetting the selection when it lies within the part; the pointer
    // becomes null.
    template <class T>
    void DeletePart(T*& part) {
        ForgetSelectionWithin(part);
        delete part;
        part = nullptr;
    }
    void ForgetSelectionWithin(const ChartElement* part);
    // Puts a new context in place of the chart's own and answers the old one, which the caller
    // frees; both must be over the same data matrix (the matrix use stays counted once) and the
    // parts must be gone first.
    render::ChartContextRec* ReplaceContext(render::ChartContextRec* context) {
        render::ChartContextRec* old = context_;
        context_ = context;
        return old;
    }
    void SetSubtype(int16_t subtype) { subtype_ = subtype; }
    void SetFamily(int16_t family, int16_t subfamily) {
        family_ = family;
        subfamily_ = subfamily;
    }

private:
    void RebuildFontTable(const FontEntryList* fonts, const util::FontTableHead* table);

    render::ChartContextRec* context_;
    FrameElement* innerFrame_ = nullptr;
    FrameElement* outerFrame_ = nullptr;
    FootnoteBlock* footnotes_ = nullptr;
    TitleBlock* titles_ = nullptr;
    int16_t family_ = 0;
    int16_t subfamily_ = 0;
    int32_t window_;
    int16_t modified_ = 0;
    ChartElement* selected_ = nullptr;
    char name_[kChartNameMax + 1] = {};
    int16_t subtype_;
    int32_t pendingError_ = 0;
    int32_t pendingNotice_ = 0;
    int32_t reportedError_ = 0;
    int32_t reportedNotice_ = 0;
    int16_t buildMode_ = 1;
    int16_t changed_ = 0;
};

// A chart of class T made as T(context, args...) on a new chart context; null when the pool or the context failed (nothing
// is counted then).
template <class T, class... Args>
T* MakeChart(Args&&... args);

// The base chart with the four common parts, on a new context: what the stand-in host draws until
// the chart families take over.
Chart* MakeBaseChart(int16_t subtype, int32_t window, const char* name);

// The data matrices in use by live charts, with a use count each (for tests and reports).
int32_t MatrixUseCount(int32_t handle);

// Frees a context that no chart took; nothing for null.
void FreeUnusedContext(render::ChartContextRec* context);
render::ChartContextRec* AllocChartContext();

template <class T, class... Args>
T* MakeChart(Args&&... args) {
    render::ChartContextRec* context = AllocChartContext();
    if (!context) return nullptr;
    T* chart = new T(context, static_cast<Args&&>(args)...);
    if (!chart) FreeUnusedContext(context);
    return chart;
}

}  // namespace scene
