// The chart-part dialogs' runs.
#include "dialogs/object_dialog_runs_internal.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/annotations_dialog.h"
#include "dialogs/axis_choice_dialog.h"
#include "dialogs/category_axis_dialog.h"
#include "dialogs/flag_option_dialogs.h"
#include "dialogs/gallery_dialogs.h"
#include "dialogs/interval_axis_dialog.h"
#include "dialogs/legend_dialog.h"
#include "dialogs/pie_options_dialog.h"
#include "dialogs/plot_options_dialog.h"
#include "dialogs/ref_line_dialogs.h"
#include "dialogs/scatter_options_dialogs.h"
#include "dialogs/smatrix_axis_dialog.h"
#include "dialogs/spacing_dialogs.h"
#include "dialogs/titles_dialogs.h"
#include "model/attr_records.h"
#include "scene/category_dialog_requests.h"
#include "scene/gallery_dialog_requests.h"
#include "scene/range_dialog_requests.h"
#include "scene/scatter_dialog_requests.h"
#include "util/element_texts.h"

namespace dialogs {

namespace {

// The request's records become copies of the dialog's.
template <class T>
void ReplaceRecords(util::TypedList<T>& target, util::TypedList<T>& source) {
    // The target's old records are freed before the copies go in, so the two lists must not be the
    // same one. The source keeps its own records, so the request's copies outlive the dialog; the
    // call has to come while the dialog still exists.
    scene::FreeRecords(target);
    scene::CopyRecords(target, source);
}

// The dialog is given the text fields of the local record t, and t goes back whole when the result
// is 1. The texts have no getter call here; only the two justifications are fetched before the
// record is stored. With another result the request's record is not assigned.
int16_t RunTitles(scene::TitlesDialogRequest& r, toolkit::WindowBase* parent) {
    scene::TitlesDlgRec t = r.titles;
    std::unique_ptr<TitlesDialog> d(
        new TitlesDialog(parent, t.title1, t.title2, t.titleJustify, t.subtitle, t.subtitleJustify));
    d->Run();
    if (d->Result() != 1) return d->Result();
    t.titleJustify = d->TitlesJustify();
    t.subtitleJustify = d->SubtitleJustify();
    r.titles = t;
    return 1;
}

// Works as RunTitles does: the local record f carries the texts, the justification is fetched from
// the dialog, and the record is stored on result 1.
int16_t RunFootnotes(scene::FootnotesDialogRequest& r, toolkit::WindowBase* parent) {
    scene::FootnotesDlgRec f = r.footnotes;
    std::unique_ptr<FootnotesDialog> d(new FootnotesDialog(parent, f.footnote1, f.footnote2, f.justify));
    d->Run();
    if (d->Result() != 1) return d->Result();
    f.justify = d->Justification();
    r.footnotes = f;
    return 1;
}

int16_t RunLegend(scene::LegendDialogRequest& r, toolkit::WindowBase* parent) {
    // The dialog is handed this local buffer as its title, and the buffer is copied back after
    // result 1. It is declared before the dialog so that it is destroyed after it.
    char title[scene::LegendDialogRequest::kTitleField];
    std::memcpy(title, r.title, sizeof title);
    std::unique_ptr<LegendDialog> d(new LegendDialog(parent, r.shown, r.names, title, r.justify));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.shown = d->Shown();
    r.justify = d->Justification();
    std::memcpy(r.title, title, sizeof title);
    // The dialog still owns the list returned by Items(), so the request takes copies before d
    // goes out of scope.
    ReplaceRecords(r.names, d->Items());
    return 1;
}

// The selected index, the categories and the scale limits only go in; the items are what comes
// back.
int16_t RunAnnotations(scene::AnnotationsDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<AnnotationsDialog> d(
        new AnnotationsDialog(parent, r.items, r.selectedIndex, r.categories, r.scaleMin, r.scaleMax));
    d->Run();
    if (d->Result() != 1) return d->Result();
    ReplaceRecords(r.items, d->Items());
    return 1;
}

// The axis limits, the selected position and the title flag are input. On result 1 the whole line
// list is replaced, not just the selected line.
int16_t RunRefLines(scene::RefLineDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<RefLineDialog> d(
        new RefLineDialog(parent, r.lines, r.selectedPosition, r.axisMin, r.axisMax, r.titleFlag));
    d->Run();
    if (d->Result() != 1) return d->Result();
    ReplaceRecords(r.lines, d->Lines());
    return 1;
}

// The counterpart of RunRefLines for an axis of categories: the dialog gets the category list in
// place of the numeric limits.
int16_t RunCategoryRefLines(scene::CategoryRefLineDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<CategoryRefLineDialog> d(
        new CategoryRefLineDialog(parent, r.lines, r.selectedPosition, r.categories));
    d->Run();
    if (d->Result() != 1) return d->Result();
    ReplaceRecords(r.lines, d->Lines());
    return 1;
}

int16_t RunCategoryAxis(scene::CategoryAxisDialogRequest& r, toolkit::WindowBase* parent) {
    // The dialog gets the labels as strings of its own, so the request's list stays as it is until
    // the loop after Run writes the edits back.
    std::vector<std::string> labels;
    util::StringListIter it(r.labels);
    for (char* text = it.First(); text; text = it.Next()) labels.push_back(text);
    CategoryAxisValues v;
    v.axisLineShown = r.mainFlag;
    v.title = r.title;
    v.justify = r.titleJustify;
    v.labelStep = r.labelInterval;
    v.flags = r.flags;
    v.labelOrientation = r.labelOrientation;
    v.axisKind = r.extended ? 1 : 0;
    v.orientationZero = r.notTurned;
    v.labelMode = r.labelModeOn;
    // Both branches give a CategoryAxisDialog pointer, so the code below reads the extended and
    // the plain dialog through the same methods. The axis number goes to the extended one as a yes
    // or no.
    std::unique_ptr<CategoryAxisDialog> d(r.extended ? new CategoryAxisDialogEx(parent, labels, v, r.axisNumber != 0)
                                                     : new CategoryAxisDialog(parent, labels, v));
    d->Run();
    if (d->Result() != 1) return d->Result();
    // The labels in order, each at most 20 characters as the axis keeps them.
    size_t k = 0;
    // Stops at the shorter of the two lists: with three labels in the request and two in the
    // dialog, the third stays.
    for (char* text = it.First(); text && k < d->Labels().size(); text = it.Next(), ++k) {
        char* copy = model::AttrStringCopy(d->Labels()[k].c_str(), 20);
        // The copy is made before the old text is freed, so a failed allocation leaves the old
        // label in place. The loop still advances both the iterator and k, which keeps the later
        // labels matched.
        if (!copy) continue;
        model::AttrStringFree(text);
        it.Remove();
        it.Insert(copy);
    }
    r.mainFlag = d->MainFlag();
    util::StrCopyOrDefault(r.title, sizeof r.title, d->TitleText());
    r.titleJustify = d->TitleJustify();
    r.labelInterval = d->LabelStep();
    r.flags = d->Flags();
    r.labelOrientation = d->LabelOrientation();
    r.labelModeOn = d->LabelMode();
    return 1;
}

// The category-axis charts (request mode 1) and the category chart (2) ask with two axes and
// the scale and category labels.
int16_t RunAxisChoice(scene::AxisChoiceDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<ChoiceDialog> d(new ChoiceDialog(parent, 0));
    d->Run();
    if (d->Result() != 1) return d->Result();
    // GetChoice writes straight into the request, so it is called after the result check;
    // otherwise a cancelled dialog could change the choice.
    d->GetChoice(&r.choice);
    return 1;
}

// Limits a value to the 16-bit range instead of letting the cast wrap: 40000 becomes 32767, where
// a plain cast would give -25536.
int16_t ToShort(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

int16_t RunSpacing(scene::SpacingDialogRequest& r, toolkit::WindowBase* parent) {
    // The three distances are narrowed on the way in because the dialog works with 16-bit values.
    // What it gives back fits the request's fields without another clamp.
    std::unique_ptr<SpacingDialog> d(new SpacingDialog(parent, ToShort(r.barMargin), ToShort(r.interBarSpace),
                                                       ToShort(r.interGroupSpace), r.clustered));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.barMargin = d->BarMargin();
    r.interBarSpace = d->InterBarSpace();
    r.interGroupSpace = d->InterGroupSpace();
    return 1;
}

int16_t RunPlotOptions(scene::PlotOptionsDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<CategoryPlotOptionsDialog> d(new CategoryPlotOptionsDialog(
        parent, r.stackMode, r.percentMirror, r.dropLines, r.projectionOn, r.projectionLine, r.categories,
        ToShort(r.projectionStart), r.barSeries, r.lineSeries, r.areaSeries));
    d->Run();
    if (d->Result() != 1) return d->Result();
    // Two settings come back in other fields than they went in by: stackMode goes in and stacking
    // comes out, percentMirror goes in and percent comes out. The drop lines and the projection
    // settings use the same fields both ways.
    r.stacking = d->Stacking();
    r.percent = d->Percent();
    r.dropLines = d->DropLines();
    r.projectionStart = d->StartCategory();
    r.projectionLine = d->StartLineShown();
    r.projectionOn = d->ProjectionOn();
    return 1;
}

int16_t RunPieOptions(scene::PieOptionsDialogRequest& r, toolkit::WindowBase* parent) {
    PieOptionValues v;
    v.bits = r.flags;
    v.position = r.startHour;
    v.percentage = r.thresholdPercent;
    v.labelPosition = r.labelLayout;
    v.thousands = r.numberFormat;
    v.decimals = r.decimals;
    std::unique_ptr<PieOptionsDialog> d(new PieOptionsDialog(parent, r.names, r.otherName, v));
    d->Run();
    if (d->Result() != 1) return d->Result();
    // A reference into the dialog, valid while d lives. The threshold is taken from Percentage()
    // and not from this record.
    const PieOptionValues& back = d->Values();
    r.flags = back.bits;
    r.startHour = back.position;
    r.thresholdPercent = d->Percentage();
    r.labelLayout = back.labelPosition;
    r.numberFormat = back.thousands;
    r.decimals = back.decimals;
    // Copies up to the shorter list and cuts each name to 20 characters. Names beyond the dialog's
    // labels keep their text.
    for (size_t i = 0; i < r.names.size() && i < d->Labels().size(); ++i) r.names[i] = d->Labels()[i].substr(0, 20);
    // The other slice's name changes only when the dialog reports that its text was written.
    if (d->TextWritten()) r.otherName = d->Text();
    return 1;
}

int16_t RunGallery(scene::GalleryDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<GalleryDialog> d(
        new GalleryDialog(parent, static_cast<int16_t>(r.resourceId), r.preselected, r.variableCount));
    d->Run();
    // Two results count as acceptance here, not 1 as in the other runs. The result is returned as
    // it is, so the caller can tell a changed chart from a new window.
    if (d->Result() != scene::kGalleryChangeChart && d->Result() != scene::kGalleryNewWindow) return d->Result();
    r.subtype = d->Subtype();
    r.newWindow = d->WantsNewWindow();
    return d->Result();
}

// Runs a flag dialog and hands its bits back.
int16_t RunFlags(FlagOptionsDialog& d, int16_t* flags) {
    // The caller builds the dialog with the current bits; they are overwritten on result 1 alone.
    // The dialog is taken by reference so that one function serves the different flag dialogs.
    d.Run();
    if (d.Result() == 1) *flags = d.Flags();
    return d.Result();
}

// The boxplot's boxes 100 and 101 follow the request's two arguments, 103 an upright chart.
int16_t RunBoxplotOptions(scene::BoxplotOptionsDialogRequest& r, toolkit::WindowBase* parent) {
    BoxplotOptionsDialog d(parent, r.flags, r.argument1, r.argument2, r.vertical);
    return RunFlags(d, &r.flags);
}

int16_t RunHistOptions(scene::HistOptionsDialogRequest& r, toolkit::WindowBase* parent) {
    // The weighting and legend arguments only go in; the flag word is the one thing handed back.
    HistOptionsDialog d(parent, r.flags, r.weightingSwitchable, r.legendShown);
    return RunFlags(d, &r.flags);
}

int16_t RunType24Options(scene::Type24OptionsDialogRequest& r, toolkit::WindowBase* parent) {
    Type24OptionsDialog d(parent, r.flags);
    return RunFlags(d, &r.flags);
}

int16_t RunHistSpacing(scene::HistSpacingDialogRequest& r, toolkit::WindowBase* parent) {
    // The answer is a distance and not a flag word, so this run checks the result itself instead
    // of using RunFlags.
    HistSpacingDialog d(parent, ToShort(r.barMargin));
    d.Run();
    if (d.Result() == 1) r.barMargin = d.Value();
    return d.Result();
}

int16_t RunNamedRanges(scene::NamedRangeListDialogRequest& r, toolkit::WindowBase* parent) {
    // The x and y limits, the label variant and the selected index are input; on result 1 the
    // dialog's items replace the request's list.
    std::unique_ptr<NamedRangeListDialog> d(new NamedRangeListDialog(parent, r.items, r.selectedIndex, r.xMin,
                                                                     r.xMax, r.yMin, r.yMax, r.labelVariant));
    d->Run();
    if (d->Result() != 1) return d->Result();
    ReplaceRecords(r.items, d->Items());
    return 1;
}

// The request's interval choice is the dialog's mode (0 automatic, 1 by width, 2 by count); the
// automatic mode keeps the custom mode chosen last in `automaticFlag` (1 by width).
int16_t RunIntervalAxis(scene::IntervalAxisDialogRequest& r, toolkit::WindowBase* parent) {
    IntervalAxisValues v;
    // A choice other than 1 or 2 counts as automatic. With choice 0 and automaticFlag 1 the mode
    // is automatic and the remembered mode is by width; with automaticFlag 0 it is by count. With
    // choice 2 both are by count, whatever the flag says.
    v.mode = r.intervalChoice == 1 || r.intervalChoice == 2 ? r.intervalChoice : kIntervalsAutomatic;
    v.rememberedMode = v.mode != kIntervalsAutomatic ? v.mode : r.automaticFlag == 1 ? kIntervalsByWidth
                                                                                      : kIntervalsByCount;
    v.axisLineShown = r.showAxisLine;
    v.title = r.title;
    v.justify = r.titleJustify;
    v.count = r.intervalCount;
    v.start = r.lowEnd;
    v.end = r.highEnd;
    v.dataMin = r.dataMin;
    v.dataMax = r.dataMax;
    v.flags = r.flags;
    // These values are matched by position, so their order must follow the members of
    // IntervalLabelFormat. Neighbours of the same type could be swapped without a compile error.
    v.labels = {r.labelOrientation, r.thousandsSep, r.labelsAtMidpoints, r.scaleFactor,
                ToShort(r.decimals), r.labelStep, r.tickPlacementOn};
    std::unique_ptr<IntervalAxisDialog> d(new IntervalAxisDialog(parent, v));
    d->Run();
    if (d->Result() != 1) return d->Result();
    const IntervalLabelFormat& labels = d->Labels();
    r.tickPlacementOn = labels.labelMode;
    r.labelStep = labels.labelStep;
    r.showAxisLine = d->MainFlag();
    util::StrCopyOrDefault(r.title, sizeof r.title, d->TitleText());
    r.titleJustify = d->TitleJustify();
    r.flags = d->Flags();
    r.highEnd = d->End();
    r.lowEnd = d->Start();
    r.labelsAtMidpoints = labels.midpoints;
    r.intervalChoice = d->Mode();
    r.intervalCount = d->Count();
    // The flag is rewritten in automatic mode alone. When a custom mode is chosen, intervalChoice
    // already carries it and the flag keeps its earlier value.
    if (d->Mode() == kIntervalsAutomatic) r.automaticFlag = d->RememberedMode() == kIntervalsByWidth ? 1 : 0;
    r.labelOrientation = labels.orientation;
    r.thousandsSep = labels.thousands;
    r.scaleFactor = labels.scaleFactor;
    r.decimals = labels.decimals;
    return 1;
}

// The dialog edits copies of the records; they replace the request's only on OK.
int16_t RunSmatrixAxis(scene::SmatrixAxisDialogRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<SmatrixAxisDialog> d(new SmatrixAxisDialog(parent, r.axes, r.flags));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.flags = d->Flags();
    size_t k = 0;
    for (scene::AxisSettingsRec* record : r.axes)
        if (record && k < d->Records().size()) *record = d->Records()[k++];
    return 1;
}

// Both scatter requests share these fit fields. The values are given by position and must stay in
// the member order of FitValues.
FitValues FitOf(const scene::ScatterFitDialogValues& r) {
    return {r.fitType, r.bandWord, r.curveParam, r.lowessPercent, r.lowessIterations, r.confidence};
}

// The reverse of FitOf. A field added to one has to be added to the other, or an edit would be
// lost on the way in or out.
void StoreFit(scene::ScatterFitDialogValues& r, const FitValues& f) {
    r.fitType = f.kind;
    r.bandWord = f.bits;
    r.curveParam = f.curveParam;
    r.lowessPercent = f.lowessPercent;
    r.lowessIterations = f.lowessIterations;
    r.confidence = f.confidence;
}

// The value dialog's choices are the sunflower grid (1 coarse), the petals not centred and the
// points per petal set by hand (its value).
int16_t RunScatterOptions(scene::ScatterOptionsDialogRequest& r, toolkit::WindowBase* parent) {
    // Filled by position: the grid is choiceA, the centring choiceB, the manual switch valueMode
    // and the count value. The lines after the result check undo this mapping name by name.
    const PetalValues petals{r.sunflowerType, r.petalsNotCentred, r.automaticPetalsOff, r.pointsPerPetal};
    std::unique_ptr<ScatterOptionsDialog> d(new ScatterOptionsDialog(parent, false, r.optionWord, r.hasSubgroups,
                                                                     r.namesAvailable, r.weightingAvailable, petals,
                                                                     FitOf(r), r.legendApplies));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.optionWord = d->Bits();
    r.sunflowerType = d->Petals().choiceA;
    r.petalsNotCentred = d->Petals().choiceB;
    r.automaticPetalsOff = d->Petals().valueMode;
    r.pointsPerPetal = d->Petals().value;
    StoreFit(r, d->Fit());
    return 1;
}

int16_t RunListOptions(scene::ListOptionsDialogRequest& r, toolkit::WindowBase* parent) {
    // Uses the same dialog class as RunScatterOptions, with true as its second argument. The
    // subgroup argument is 0 and the petal values are empty; neither is read back, so just the
    // flags and the fit return to the request.
    std::unique_ptr<ScatterOptionsDialog> d(new ScatterOptionsDialog(
        parent, true, r.flags, 0, r.namesAvailable, r.weightingAvailable, {}, FitOf(r), r.legendApplies));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.flags = d->Bits();
    StoreFit(r, d->Fit());
    return 1;
}

}  // namespace

// Finds the request's real type by trying one cast after another; a cast that does not match gives
// null and the next is tried. The first match wins, so a class derived from another listed one
// must be tested before its base. The return value is the dialog's own result, and the request has
// been updated by then if the dialog was accepted. A new kind of request needs a line here.
int16_t RunObjectDialog(scene::DialogRequest& request, toolkit::WindowBase* parent) {
    if (auto* r = dynamic_cast<scene::TitlesDialogRequest*>(&request)) return RunTitles(*r, parent);
    if (auto* r = dynamic_cast<scene::FootnotesDialogRequest*>(&request)) return RunFootnotes(*r, parent);
    if (auto* r = dynamic_cast<scene::LegendDialogRequest*>(&request)) return RunLegend(*r, parent);
    if (auto* r = dynamic_cast<scene::AnnotationsDialogRequest*>(&request)) return RunAnnotations(*r, parent);
    if (auto* r = dynamic_cast<scene::RefLineDialogRequest*>(&request)) return RunRefLines(*r, parent);
    if (auto* r = dynamic_cast<scene::CategoryRefLineDialogRequest*>(&request)) return RunCategoryRefLines(*r, parent);
    if (auto* r = dynamic_cast<scene::CategoryAxisDialogRequest*>(&request)) return RunCategoryAxis(*r, parent);
    if (auto* r = dynamic_cast<scene::AxisChoiceDialogRequest*>(&request)) return RunAxisChoice(*r, parent);
    if (auto* r = dynamic_cast<scene::SpacingDialogRequest*>(&request)) return RunSpacing(*r, parent);
    if (auto* r = dynamic_cast<scene::PlotOptionsDialogRequest*>(&request)) return RunPlotOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::PieOptionsDialogRequest*>(&request)) return RunPieOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::GalleryDialogRequest*>(&request)) return RunGallery(*r, parent);
    if (auto* r = dynamic_cast<scene::ScatterOptionsDialogRequest*>(&request)) return RunScatterOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::ListOptionsDialogRequest*>(&request)) return RunListOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::SmatrixAxisDialogRequest*>(&request)) return RunSmatrixAxis(*r, parent);
    if (auto* r = dynamic_cast<scene::IntervalAxisDialogRequest*>(&request)) return RunIntervalAxis(*r, parent);
    if (auto* r = dynamic_cast<scene::BoxplotOptionsDialogRequest*>(&request)) return RunBoxplotOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::HistOptionsDialogRequest*>(&request)) return RunHistOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::Type24OptionsDialogRequest*>(&request)) return RunType24Options(*r, parent);
    if (auto* r = dynamic_cast<scene::HistSpacingDialogRequest*>(&request)) return RunHistSpacing(*r, parent);
    if (auto* r = dynamic_cast<scene::NamedRangeListDialogRequest*>(&request)) return RunNamedRanges(*r, parent);
    // No listed type matched, so no dialog was shown and the request is unchanged.
    return -1;
}

}  // namespace dialogs
