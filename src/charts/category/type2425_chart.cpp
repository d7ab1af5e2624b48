// The I-beam charts: build, variables, options, transposition, conversions and attributes.
#include "charts/category/type2425_chart_internal.h"

#include "charts/category/category_chart.h"
#include "charts/category/category_plots_internal.h"
#include "charts/category/range_conversions_internal.h"
#include "charts/category/range_exchange_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"
#include "scene/category_axis.h"
#include "scene/chart_window_hooks.h"
#include "scene/range_dialog_requests.h"
#include "scene/text_element.h"

namespace charts::category {

using model::AttrCategoryClass;
using model::AttrGroupOnly;
using scene::DataItemList;
using scene::DataItemListList;
using scene::DataItemRec;

namespace {
// Runs the I-beam charts: which variables they show, how they turn into other chart kinds and
// which attributes they exchange. The base class does the work common to both types and passes
// styling on to the plot when there is one. Type 24 adds a text with category counts and lets the
// user choose categories only; type 25 lets the user choose layers and categories, and transposes.
// Variable dialogs fill separate lists first, and only a confirmed, different choice is stored in
// the chart, which Rebuild then builds from.
constexpr int16_t kGroupLayers = 3;
constexpr int16_t kSubtypeType24 = 4, kSubtypeOneGroup = 3, kSubtypeGroups = 6;
}  // namespace

Type2425ChartBase::Type2425ChartBase(render::ChartContextRec* context, render::ChartType chartType, int32_t window,
                                     const char* name)
    : RangeChartBase(context, chartType, window, name) {
    // While the constructor runs, the virtual GallerySubtype resolves to this class's version, so
    // an override in a derived class would not be used here.
    UpdateGallerySubtype();
}

// The cast holds because MakePlot creates a Type2425Plot. The result can be null, so callers test
// it.
Type2425Plot* Type2425ChartBase::GetPlot() const { return static_cast<Type2425Plot*>(PlotElement()); }

scene::ChartElement* Type2425ChartBase::MakePlot() { return new Type2425Plot(this); }

int16_t Type2425ChartBase::GallerySubtype() {
    if (ChartType() == render::ChartType::Type24) return kSubtypeType24;
    // No group or one group gives 3; two or more give 6.
    return GetGroupCount() < 2 ? kSubtypeOneGroup : kSubtypeGroups;
}

void Type2425ChartBase::UpdateGallerySubtype() { SetGallerySubtype(GallerySubtype()); }

void Type2425ChartBase::PrepareBuildSelection() {
    SelectAllVariablesAsSeries(0);
    SetSeriesSelection(DataItemList{});
    if (GetLayerCount() != 2) return;
    // Every group of two gets a placeholder third value.
    DataItemListList layers;
    DataItemList rest;
    SplitLayerGroups(layers, rest);
    // Leaves before the group size is touched, so a failed list does not leave a size of three
    // with two lists.
    if (!layers.AddList()) return;
    // The size goes from two to three before the lists are applied, so that it agrees with the
    // three lists handed over next.
    SetGroupSize(kGroupLayers);
    SetLayerGroups(layers);
}

// Answers 1 even when there is no plot to change.
int16_t Type2425ChartBase::SetInterpolationAll(int16_t choice) {
    if (GetPlot()) GetPlot()->SetInterpolationAll(choice);
    return 1;
}

int16_t Type2425ChartBase::EditSpacing() { return GetPlot() ? GetPlot()->EditSpacing() : 0; }

void Type2425ChartBase::CyclePatterns() {
    if (GetPlot()) GetPlot()->CyclePatterns();
}

void Type2425ChartBase::CycleColors() {
    if (GetPlot()) GetPlot()->CycleColors();
}

int16_t Type2425ChartBase::CanSetLineOption() {
    DataItemListList layers;
    DataItemList rest;
    SplitLayerGroups(layers, rest);
    // Without position lists there is no third value to join.
    if (layers.Count() == 0) return 0;
    // The last list holds the third variables, the ones drawn as marks. One real variable is
    // enough: a placeholder followed by a variable gives 1, placeholders alone give 0.
    const DataItemList* last = layers.At(layers.Count() - 1);
    for (int32_t i = 0; last && i < last->Count(); ++i)
        if (last->At(i) != scene::DataItemPlaceholder()) return 1;
    return 0;
}

// Answers this chart when it already has the wanted type, the converter's result where a
// conversion exists, and null otherwise, so a caller must not take null for "unchanged". The
// lambdas reshape the selection to what the target kind holds.
scene::Chart* Type2425ChartBase::ChangeType(int16_t family, int16_t subtype) {
    if (family == GetFamily() && subtype == GetSubtype()) return this;
    const ConversionSource self{*this, AttrCategoryClass::Type2425, false};
    const ConversionSource exportingFirst{*this, AttrCategoryClass::Type2425, true};
    switch (family) {
    case 0:
        if (subtype == kSubtype3dBars) return nullptr;
        return ConvertGroupsIntoCategory(self, subtype, kSubtypeMixed, true);
    case 1:
        switch (subtype) {
        case 0:
        case 1:
            return ConvertIntoType9(self, [this] {
                // The series are regrouped in twos first, so that the group kept is a pair rather
                // than a group of three.
                SeriesToGroups(2);
                KeepFirstGroup();
            });
        case 2:
            return ConvertIntoType3(exportingFirst, [this] {
                SeriesToGroups(2);
                KeepFirstGroup();
            });
        case 3:
        case 6: return ConvertIntoType25(exportingFirst, [this] { KeepFirstGroup(); });
        default: return nullptr;  // the current subtype answered above
        }
    case 3:
        return ConvertIntoPie(self, subtype, [this] {
            // Groups are dissolved before the cut, so a single series is left for the pie instead
            // of a whole group.
            GroupsToSeries();
            KeepFirstSeries();
        });
    default: return nullptr;
    }
}

// ---- attributes

void Type2425ChartBase::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    // Comes first because the counts and mask bits below are then set for this chart kind on top
    // of it.
    ExportParts(set);
    const int32_t groups = GetGroupCount();
    // Counts groups, not variables: two groups of three give 2.
    set.barSeriesCount = static_cast<int16_t>(groups);
    set.lineSeriesCount = 0;
    set.areaSeriesCount = 0;
    if (Type2425Plot* plot = GetPlot()) {
        set.barMargin = static_cast<float>(plot->GetBarMargin());
        set.interGroupSpace = static_cast<float>(plot->GetInterGroupSpace());
        set.interBarSpace = static_cast<float>(plot->GetInterBarSpace());
        plot->ExportSeriesStyles(set.seriesStyles);
    }
    AttrMask& m = set.mask;
    CategoryAxisExportBits(m, false, true, GetOrientation());
    ScaleAxisExportBits(m, GetScaleAxis(), GetOrientation(), true);
    // These four groups are cleared because an I-beam chart has nothing to offer for them.
    m.scatterGroup.SetAll(0);
    m.view3dGroup.SetAll(0);
    m.histGroup.SetAll(0);
    m.originLineGroup.SetAll(0);
    m.textLineGroup.SetAll(1);
    AttrGroupAllBut(m.frameGroup, {attr_frame::ANNOT, attr_frame::WEIGHT});
    AttrGroupOnly(m.legendGroup, {attr_legend::LEGENDTITLEATTR, attr_legend::LEGENDITEMATTR});
    // With a single group only the legend's text attributes are offered; its title, items and
    // shown state join from two groups on.
    if (groups > 1) AttrGroupSet(m.legendGroup, {attr_legend::LEGENDTITLE, attr_legend::LEGENDITEM, attr_legend::SHOWLEGEND});
    AttrGroupOnly(m.barGroup, {attr_bar::BARMARGIN, attr_bar::INTERBARSPACE, attr_bar::INTERGROUPSPACE, attr_bar::SERIESATTR});
    // The option concerns the line through the third variables, so without any of them neither the
    // bit nor the value is set here.
    if (CanSetLineOption() == 1) {
        m.barGroup.Set(attr_bar::BREAKATMISSING, 1);
        set.breakAtMissing = GetLineOption();
    }
    // Takes back the bit set above: a single group has no neighbour to keep a distance from.
    if (groups < 2) m.barGroup.Set(attr_bar::INTERBARSPACE, 0);
    set.family = GetFamily();
    set.subtype = GetSubtype();
}

void Type2425ChartBase::ImportAttributes(model::AttrSet& set) {
    ImportParts(set);
    if (Type2425Plot* plot = GetPlot()) {
        // A spacing that is not finite or does not fit 32 bits leaves the spacing as it is.
        if (SpacingFits(set.barMargin)) plot->SetBarMargin(static_cast<int32_t>(set.barMargin));
        // The check has to precede the cast, which is undefined in C++ for a value outside the
        // 32-bit range. A value that fits loses its fraction: 12.7 becomes 12.
        if (SpacingFits(set.interGroupSpace)) plot->SetInterGroupSpace(static_cast<int32_t>(set.interGroupSpace));
        if (SpacingFits(set.interBarSpace)) plot->SetInterBarSpace(static_cast<int32_t>(set.interBarSpace));
    }
    SetLineOption(set.breakAtMissing);
    // Spacing and line option are in place before this draw; the series styles follow it, with the
    // plot fetched anew.
    Draw();
    if (Type2425Plot* plot = GetPlot()) plot->ImportSeriesStyles(set.seriesStyles);
}

void Type2425ChartBase::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::RangeCategory);
}

// ---- type 24

Type24Chart::Type24Chart(render::ChartContextRec* context, int32_t window, const char* name)
    : Type2425ChartBase(context, render::ChartType::Type24, window, name) {}

// A virtual DestroyAllParts called from a base destructor no longer reaches this class, so the
// counts text is released here as well.
Type24Chart::~Type24Chart() { DeletePart(counts_); }

void Type24Chart::DestroyAllParts() {
    DeletePart(counts_);
    Type2425ChartBase::DestroyAllParts();
}

void Type24Chart::CreateParts() {
    Type2425ChartBase::CreateParts();
    // The text works on the key, style and state inside the type block, so it must not outlive
    // that block. Without a block no text is made, which is why counts_ is tested before use.
    if (render::CategoryTypeBlockRec* b = TypeBlock())
        counts_ = new scene::TextElement(&b->labelColumnKey, &b->labelColumnStyle, &b->bodyState4, this);
}

void Type24Chart::GetChildren(scene::ElementPtrList& list) {
    list.Add(counts_);
    Type2425ChartBase::GetChildren(list);
}

int16_t Type24Chart::AreCountsShown() const {
    const render::CategoryTypeBlockRec* b = TypeBlock();
    return b ? static_cast<int16_t>(b->labelColumnFlag) : 0;
}

void Type24Chart::ShowCounts(int16_t flag) {
    render::CategoryTypeBlockRec* b = TypeBlock();
    // An unchanged flag returns early and leaves the draw state alone.
    if (!b || flag == AreCountsShown()) return;
    b->labelColumnFlag = flag;
    // This is the state the counts text was created with, so the element learns of the new flag
    // through it.
    b->bodyState4 = 3;
}

int16_t Type24Chart::Edit() {
    // A selection inside the counts text opens the options that control it; any other goes to the
    // general Chart version.
    if (counts_ && GetSelected() && GetSelected()->IsWithin(counts_)) return EditPlotOptions();
    return Chart::Edit();
}

int16_t Type24Chart::EditVariables() {
    DataItemList chosen, others;
    SplitCategories(chosen, others);
    char title[scene::kAxisTitleField] = {};
    if (scene::CategoryAxis* axis = GetCategoryAxis()) axis->TitleText().Get(title, sizeof title);
    scene::Type24VariablesDialogRequest request(GetChartWindow(), chosen, others, title);
    if (scene::RunDialog(request) != 1) return 1;
    DataItemList categories;
    categories.Assign(request.categories);
    // Confirming the same categories in the same order ends here, without a rebuild or a changed
    // mark.
    if (CategoryOrderEquals(categories) == 1) return 1;
    SetChanged();
    SetCategorySelection(categories);
    SetSelected(0);
    StoreWindowScale();
    // PopSetUpCounts writes an error code on failure but does not reset it on success, so old
    // codes are cleared before the build.
    if (render::ChartContextRec* c = GetContext()) c->header->errorCode = c->header->noticeCode = 0;
    Rebuild();
    SetChanged();
    return 1;
}

int16_t Type24Chart::EditPlotOptions() {
    scene::Type24OptionsDialogRequest request(GetChartWindow(), AreCountsShown() ? scene::kType24CountsBit : 0);
    if (scene::RunDialog(request) != 1) return 1;
    SetChanged();
    // Reduced to 0 or 1, since ShowCounts compares the flag with the stored value.
    ShowCounts((request.flags & scene::kType24CountsBit) != 0 ? 1 : 0);
    Redraw();
    return 1;
}

void Type24Chart::ExportAttributes(model::AttrSet& set) {
    // The base sets whole mask groups, so this type's own bits have to come after it.
    Type2425ChartBase::ExportAttributes(set);
    set.mask.yAxisTextGroup.Set(model::attr_axis_text::LOGLINEAR, 0);
    if (counts_) counts_->GetStyle(set.categoryCountStyle);
    // The shown flag travels inside the text style, and ImportAttributes reads it back from there.
    // It is set after GetStyle has filled the style.
    set.categoryCountStyle.callerWord = AreCountsShown();
    set.mask.boxplotGroup.Set(model::attr_boxplot::CATEGORYCOUNTS, 1);
}

void Type24Chart::ImportAttributes(model::AttrSet& set) {
    // Style and flag go in before the base import because that one draws the chart.
    if (counts_) counts_->SetStyle(set.categoryCountStyle);
    ShowCounts(set.categoryCountStyle.callerWord != 0 ? 1 : 0);
    Type2425ChartBase::ImportAttributes(set);
}

// ---- type 25

Type25Chart::Type25Chart(render::ChartContextRec* context, int32_t window, const char* name)
    : Type2425ChartBase(context, render::ChartType::Type25, window, name) {}

int16_t Type25Chart::AskVariables(DataItemListList& layers, DataItemList& categories, int16_t transposed) {
    scene::Type25VariablesDialogRequest request(GetChartWindow());
    ListVariables(request.variables);
    {
        DataItemListList groups;
        DataItemList rest;
        SplitLayerGroups(groups, rest);
        // At most three lists are preset, one for each layer of the dialog; a layer without a list
        // keeps hasLayer as the request set it.
        for (int32_t k = 0; k < 3 && k < groups.Count(); ++k) {
            request.layers[k].Assign(*groups.At(k));
            request.hasLayer[k] = true;
        }
    }
    SplitCategories(request.categories, request.otherCategories);
    // The two titles swap fields when transposing, since legend and category axis change roles.
    if (transposed)
        GetTitles(request.axisTitle, request.legendTitle);
    else
        GetTitles(request.legendTitle, request.axisTitle);
    // Cancelling leaves the caller's lists untouched. A failed copy below can leave some layers
    // filled, so the lists count only when the answer is 1.
    if (scene::RunDialog(request) != 1) return 0;
    for (const DataItemList& list : request.layers)
        if (!AppendListCopy(layers, list)) return 0;
    categories.Assign(request.categories);
    return 1;
}

int16_t Type25Chart::EditVariables() {
    DataItemListList layers;
    DataItemList categories;
    if (AskVariables(layers, categories, 0) != 1) return 0;
    // A chart without a category axis is rebuilt even if the selection is the same.
    if (!GetCategoryAxis() || SelectionEquals(layers, categories) == 0) {
        ApplyLayerSelection(layers, categories);
        Rebuild();
        SetChanged();
    }
    return 1;
}

int16_t Type25Chart::Transpose() {
    if (TooManyToTranspose()) return 0;
    // Uses groups of three and asks through the same dialog as EditVariables, here with the titles
    // swapped.
    return TransposeThrough(
        3, [this](DataItemListList& layers, DataItemList& categories) { return AskVariables(layers, categories, 1); },
        [](model::AttrMask& mask) { RangeTransposeMask(mask, true, true); });
}

}  // namespace charts::category
