// The chart-part dialogs' samples.
#include "object_dialog_samples.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "dialogs/annotations_dialog.h"
#include "dialogs/axis_choice_dialog.h"
#include "dialogs/category_axis_dialog.h"
#include "dialogs/flag_option_dialogs.h"
#include "dialogs/gallery_dialogs.h"
#include "dialogs/interval_axis_dialog.h"
#include "dialogs/legend_dialog.h"
#include "dialogs/pie_options_dialog.h"
#include "dialogs/plot_options_dialog.h"
#include "dialogs/print_dialog.h"
#include "dialogs/print_settings.h"
#include "dialogs/ref_line_dialogs.h"
#include "dialogs/scatter_options_dialogs.h"
#include "dialogs/smatrix_axis_dialog.h"
#include "dialogs/spacing_dialogs.h"
#include "dialogs/titles_dialogs.h"
#include "scene/dialog_records.h"
#include "scene/chart_exchange_records.h"

namespace app {

using namespace dialogs;

namespace {

// Opens chart-part dialogs over small made-up data and reports what they hold afterwards. The Run
// functions take their opening numbers from v by position, build the dialog and hand RunSample a
// callback that copies the results into a SampleRun as named numbers and texts; RunGallery runs
// its dialog itself. AppendObjectDialogSamples ties these functions to dialog ids, titles and
// named opening values. The order of the names there has to match the indexes used here, since v
// carries numbers without names.
SampleRun RunTitles(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::TitlesDlgRec t;
    std::strcpy(t.title1, "Quarterly sales");
    std::strcpy(t.title2, "by region");
    std::strcpy(t.subtitle, "1995 to 1996");
    TitlesDialog d(parent, t.title1, t.title2, v[0], t.subtitle, v[1]);
    // The callback takes the justifications from the dialog but the texts from t, whose buffers
    // the dialog was given, so t has to live until RunSample returns.
    return RunSample(d, [&](SampleRun& run) {
        run.values = {{"titlesJustify", d.TitlesJustify()}, {"subtitleJustify", d.SubtitleJustify()}};
        run.texts = {{"title1", t.title1}, {"title2", t.title2}, {"subtitle", t.subtitle}};
    });
}

SampleRun RunFootnotes(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::FootnotesDlgRec f;
    std::strcpy(f.footnote1, "Source: sample data");
    FootnotesDialog d(parent, f.footnote1, f.footnote2, v[0]);
    // As with the titles, the footnote texts are read from the record's own buffers and only the
    // justification is asked of the dialog.
    return RunSample(d, [&](SampleRun& run) {
        run.values = {{"justify", d.Justification()}};
        run.texts = {{"footnote1", f.footnote1}, {"footnote2", f.footnote2}};
    });
}

// Up to three items: "North 1995", "South" and one without names.
SampleRun RunLegend(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    model::LegendNameList items;
    const char* names[3][2] = {{"North", "1995"}, {"South", ""}, {"", ""}};
    // v[2] is the wanted number of items and is capped at the three rows of names. With 0, as
    // sample 7190 passes, the loop does not run and the dialog opens on an empty list.
    for (int i = 0; i < v[2] && i < 3; ++i) {
        model::LegendNameListIter to(items);
        // Moving to the last item before InsertAfter puts the new pair at the end, so the list
        // keeps the order of the names array.
        to.Last();
        to.InsertAfter(new model::NamePairRec(names[i][0], names[i][1]));
    }
    // The buffer has the full size of a name field rather than that of the seven letters in it,
    // and the callback reads the title back from this same buffer.
    char title[model::NamePairRec::kNameField] = "Regions";
    LegendDialog d(parent, v[0], items, title, v[1]);
    // The local records are given up before the dialog is run, so the callback has to walk
    // d.Items() and must not touch this list.
    scene::FreeRecords(items);
    return RunSample(d, [&](SampleRun& run) {
        run.values = {{"shown", d.Shown()}, {"justify", d.Justification()}};
        run.texts = {{"title", title}};
        // The two names of a pair are joined by a bar: the first item starts out as "North|1995",
        // the second as "South|" and the one without names as "|".
        model::LegendNameListIter it(d.Items());
        for (model::NamePairRec* pair = it.First(); pair; pair = it.Next())
            run.texts.push_back({"item", std::string(pair->first) + "|" + pair->second});
    });
}

// Makes one list item whose printed number is one above its id, so prefix "Category" with id 2
// gives the name "Category 3". A caller has to test the answer for null before using it.
scene::DataItemRec* SampleItem(const char* prefix, int16_t id, int16_t kind) {
    auto* item = new scene::DataItemRec;
    if (item == nullptr) return nullptr;  // the toolkit's heap is out of memory
    // The size argument cuts a name that is too long for the field and still ends it with a zero.
    std::snprintf(item->name, sizeof item->name, "%s %d", prefix, id + 1);
    item->id = id;
    item->kind = kind;
    return item;
}

// Four categories the chart shows and a fifth it does not (kind 3).
void SampleCategories(scene::DataItemList* categories) {
    // Ids 0 to 3 get kind 0 and id 4 gets kind 3. An item that could not be made is left out, so
    // the list can be shorter than five and a position in it is then no longer the same as an id.
    for (int16_t id = 0; id < 5; ++id)
        if (scene::DataItemRec* item = SampleItem("Category", id, id < 4 ? 0 : 3)) categories->Append(item);
}

// Two annotations inside the opening ranges (7162: a scale axis and the sample categories; 7161:
// an x and a y range with the label variant).
SampleRun RunAnnotations(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::DataItemList categories;
    SampleCategories(&categories);
    scene::AnnotationDlgItemList items;
    // The second number of each row goes into the record's y. For the two-range dialog the
    // callback prints that field as the first value, and x, which is not set here, as the second.
    const struct {
        const char* text;
        float value;
        int16_t category;
    } sample[] = {{"Peak", 9.0f, 2}, {"Start", 1.0f, 0}};
    for (int16_t i = 0; i < 2; ++i) {
        auto* item = new scene::AnnotationDlgItemRec;
        // A record that could not be made is skipped and the loop goes on, so the dialog may open
        // with fewer than two annotations.
        if (item == nullptr) continue;
        item->index = i;
        std::strcpy(item->text, sample[i].text);
        item->y = sample[i].value;
        item->category = sample[i].category;
        scene::AnnotationDlgItemIter to(items);
        to.Last();
        to.InsertAfter(item);
    }
    std::unique_ptr<AnnotationDialogBase> d;
    // The number of opening values chooses the dialog: 7161 passes six and 7162 passes three. The
    // test also guards the indexes, because v[3] to v[5] do not exist in the shorter form.
    if (v.size() > 3)
        d = std::make_unique<NamedRangeListDialog>(parent, items, v[0], v[1], v[2], v[3], v[4], v[5]);
    else
        d = std::make_unique<AnnotationsDialog>(parent, items, v[0], categories, v[1], v[2]);
    // From here on only the dialog's own list may be read, which is why the callback iterates over
    // d->Items().
    scene::FreeRecords(items);
    return RunSample(*d, [&](SampleRun& run) {
        scene::AnnotationDlgItemIter it(d->Items());
        for (scene::AnnotationDlgItemRec* item = it.First(); item; item = it.Next()) {
            char line[128];
            // A record with index 0, text "Peak", y 9 and category 2 gives a line that starts with
            // "0|Peak|" and ends with "value 9|category 2"; %g drops the zeros after the point.
            // The size limit cuts a long text instead of running past the 128 bytes.
            std::snprintf(line, sizeof line, "%d|%s|justify %d|frame %d|value %g|category %d", item->index,
                          item->text, item->justification, item->frameShown, static_cast<double>(item->y),
                          item->category);
            // For the two-range dialog this overwrites the line just made, putting y and x in the
            // place of the value and the category.
            if (v.size() > 3)
                std::snprintf(line, sizeof line, "%d|%s|justify %d|frame %d|first %g|second %g", item->index,
                              item->text, item->justification, item->frameShown, static_cast<double>(item->y),
                              static_cast<double>(item->x));
            run.texts.push_back({"item", line});
        }
    });
}

// Appends one line record for either reference-line dialog. The caller fills in the number that
// suits its dialog and passes 0 for the other: a value for lines on a scale, a category id for
// lines at categories.
void AddSampleLine(scene::RefLineStateList* lines, int16_t id, float value, int16_t category, int16_t shown) {
    auto* r = new scene::RefLineStateRec;
    if (r == nullptr) return;
    r->position = id;
    std::strcpy(r->label, "LINE");
    // The value and its copy start out equal, so a record does not look edited when the dialog
    // opens.
    r->valueCopy = r->value = value;
    r->categoryId = category;
    r->shown = shown;
    scene::RefLineStateIter to(*lines);
    // Adding after the last item keeps the lines in the order of the calls.
    to.Last();
    to.InsertAfter(r);
}

// Writes one text for each line in list order, shared by both reference-line samples. A record
// with position 1, value 5, category 0 and shown 1 prints as "id 1|LINE|value 5|category 0|shown
// 1".
void AppendLineTexts(SampleRun& run, scene::RefLineStateList& lines) {
    scene::RefLineStateIter it(lines);
    for (scene::RefLineStateRec* r = it.First(); r; r = it.Next()) {
        char line[96];
        std::snprintf(line, sizeof line, "id %d|%s|value %g|category %d|shown %d", r->position, r->label,
                      static_cast<double>(r->value), r->categoryId, r->shown);
        run.texts.push_back({"line", line});
    }
}

// A hidden line at 2.5 and a shown one at 5.
SampleRun RunRefLines(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::RefLineStateList lines;
    // Both values lie within the 0 to 10 that sample 7163 passes as minimum and maximum in v[1]
    // and v[2].
    AddSampleLine(&lines, 0, 2.5f, 0, 0);
    AddSampleLine(&lines, 1, 5.0f, 0, 1);
    RefLineDialog d(parent, lines, v[0], v[1], v[2], v[3]);
    // The dialog's lines are read through d.Lines() later, as the records of this list are gone
    // before the run.
    scene::FreeRecords(lines);
    return RunSample(d, [&](SampleRun& run) { AppendLineTexts(run, d.Lines()); });
}

// Lines at the second category (shown) and the fifth (hidden; the chart does not show it).
SampleRun RunCategoryRefLines(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::DataItemList categories;
    SampleCategories(&categories);
    scene::RefLineStateList lines;
    // Category ids count from 0, so 1 stands for "Category 2" and 4 for "Category 5", the item
    // that SampleCategories gives kind 3. The value stays 0 because these lines are placed by
    // category.
    AddSampleLine(&lines, 0, 0.0f, 1, 1);
    AddSampleLine(&lines, 1, 0.0f, 4, 0);
    CategoryRefLineDialog d(parent, lines, v[0], categories);
    scene::FreeRecords(lines);
    return RunSample(d, [&](SampleRun& run) { AppendLineTexts(run, d.Lines()); });
}

// Five categories, the last without a label.
SampleRun RunCategoryAxis(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    CategoryAxisValues values;
    // The members are filled by name, but the indexes still follow the order of sample 7130 in the
    // table: v[0] is axisLineShown and v[7] is labelMode. The ninth number, v[8], is not part of
    // the values and goes straight to a constructor.
    values.axisLineShown = v[0];
    values.title = "Month";
    values.justify = v[1];
    values.labelStep = v[2];
    values.flags = v[3];
    values.labelOrientation = v[4];
    values.axisKind = v[5];
    values.orientationZero = v[6];
    values.labelMode = v[7];
    const std::vector<std::string> labels = {"January", "February", "March", "April", ""};
    // A nonzero axis kind in v[5] builds the extended dialog, which alone receives v[8]. Sample
    // 7130 passes 0 and so opens the plain one. Both are held through the base class, so the
    // callback below serves either.
    std::unique_ptr<CategoryAxisDialog> d(v[5] ? new CategoryAxisDialogEx(parent, labels, values, v[8])
                                               : new CategoryAxisDialog(parent, labels, values));
    return RunSample(*d, [&](SampleRun& run) {
        run.values = {{"axisLineShown", d->MainFlag()},   {"justify", d->TitleJustify()},
                      {"labelStep", d->LabelStep()},       {"flags", d->Flags()},
                      {"labelOrientation", d->LabelOrientation()}, {"labelMode", d->LabelMode()}};
        run.texts = {{"title", d->TitleText()}};
        // The labels come one text each in the dialog's order; an empty label is still reported,
        // so the number of texts shows how many categories there are.
        for (const std::string& label : d->Labels()) run.texts.push_back({"label", label});
    });
}

// The interval axis 0 to 10 of data 0.5 to 9.5 with 5 intervals; the range prints in hundredths.
SampleRun RunIntervalAxis(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    IntervalAxisValues values;
    values.mode = v[0];
    values.rememberedMode = v[1];
    values.axisLineShown = v[2];
    values.title = "Income";
    values.count = v[3];
    // The axis reaches half a unit beyond the data at both ends. With the count of 5 that sample
    // 7132 passes, 0 to 10 divides into intervals of 2.
    values.start = 0.0f;
    values.end = 10.0f;
    values.dataMin = 0.5f;
    values.dataMax = 9.5f;
    values.flags = v[4];
    values.labels.thousands = v[5];
    values.labels.midpoints = v[6];
    values.labels.decimals = v[7];
    values.labels.labelStep = v[8];
    std::unique_ptr<IntervalAxisDialog> d(new IntervalAxisDialog(parent, values));
    return RunSample(*d, [&](SampleRun& run) {
        // The label settings are read through this reference into the dialog, so it is taken in
        // the callback, while the dialog still exists.
        const IntervalLabelFormat& l = d->Labels();
        // The range ends are scaled by 100 and rounded to whole numbers, so an end of 10 is
        // reported as 1000 and one of 9.5 as 950. Differences below half a hundredth can vanish in
        // the rounding.
        run.values = {{"mode", d->Mode()},
                      {"rememberedMode", d->RememberedMode()},
                      {"axisLineShown", d->MainFlag()},
                      {"count", d->Count()},
                      {"start100", static_cast<int32_t>(std::lround(d->Start() * 100.0))},
                      {"end100", static_cast<int32_t>(std::lround(d->End() * 100.0))},
                      {"flags", d->Flags()},
                      {"justify", d->TitleJustify()},
                      {"thousands", l.thousands},
                      {"midpoints", l.midpoints},
                      {"decimals", l.decimals},
                      {"labelStep", l.labelStep},
                      {"labelMode", l.labelMode},
                      {"orientation", l.orientation}};
        run.texts = {{"title", d->TitleText()}};
    });
}

// Two variables' axes 0 to 10 of data 0.5 to 9.5, increment 2; values print in hundredths.
SampleRun RunSmatrixAxis(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::AxisSettingsRec records[2];
    // The dialog takes pointers into the records array. The array is declared ahead of the dialog,
    // so it is destroyed after it and the pointers stay valid for the dialog's whole life.
    std::vector<scene::AxisSettingsRec*> pointers;
    for (int k = 0; k < 2; ++k) {
        scene::AxisSettingsRec& r = records[k];
        // Variables are numbered from 1 in their names, while the records are indexed from 0.
        std::snprintf(r.variable, sizeof r.variable, "Variable %d", k + 1);
        r.scaleMax = 10.0f;
        r.dataMin = 0.5f;
        r.dataMax = 9.5f;
        r.majorIncrement = 2.0f;
        // Both variables open with the same number of decimals, v[1]; v[0] holds the flags and is
        // passed to the dialog itself.
        r.decimals = v[1];
        pointers.push_back(&r);
    }
    std::unique_ptr<SmatrixAxisDialog> d(new SmatrixAxisDialog(parent, pointers, v[0]));
    // Turns a float into a whole number of hundredths: the increment 2 becomes 200 and a data end
    // of 9.5 would become 950.
    const auto hundredths = [](float x) { return static_cast<int32_t>(std::lround(x * 100.0)); };
    return RunSample(*d, [&](SampleRun& run) {
        run.values = {{"flags", d->Flags()}};
        // The same value names are added once for each record, so only their order tells the
        // variables apart: the first scaleType belongs to the first record.
        for (const scene::AxisSettingsRec& r : d->Records()) {
            run.values.push_back({"scaleType", r.scaleType});
            run.values.push_back({"scaleMin100", hundredths(r.scaleMin)});
            run.values.push_back({"scaleMax100", hundredths(r.scaleMax)});
            run.values.push_back({"increment100", hundredths(r.majorIncrement)});
            run.values.push_back({"decimals", r.decimals});
            run.texts.push_back({"title", r.title});
        }
    });
}

// A scatterplot with subgroups: the option bits, the enable flags, a linear fit with a mean band
// at 95%, 20% LOWESS in 3 iterations; the values print with the fractions in tenths.
template <bool Basic>
SampleRun RunScatterOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    const FitValues fit{0, 1, 0, 20.0f, 3, 95.0f};
    const PetalValues petals{1, 0, 0, 2.0f};
    // The template argument selects the form of the dialog and, further down, which results are
    // reported. Sample 7120 uses false and 7165 uses true, with the same five opening values in
    // the same order.
    std::unique_ptr<ScatterOptionsDialog> d(
        new ScatterOptionsDialog(parent, Basic, v[0], v[1], v[2], v[3], petals, fit, v[4]));
    // Fractions are reported in tenths, so 20% is given as 200, 95% as 950 and a petal value of 2
    // as 20.
    const auto tenths = [](float x) { return static_cast<int32_t>(std::lround(x * 10.0)); };
    return RunSample(*d, [&](SampleRun& run) {
        const FitValues& f = d->Fit();
        run.values = {{"bits", d->Bits()},
                      {"fitKind", f.kind},
                      {"fitBits", f.bits},
                      {"lowess10", tenths(f.lowessPercent)},
                      {"iterations", f.lowessIterations},
                      {"confidence10", tenths(f.confidence)}};
        // The form for several pairs reports no petal values, so a run of 7165 has six numbers
        // where one of 7120 has ten.
        if (!Basic) {
            const PetalValues& p = d->Petals();
            run.values.push_back({"choiceA", p.choiceA});
            run.values.push_back({"choiceB", p.choiceB});
            run.values.push_back({"valueMode", p.valueMode});
            run.values.push_back({"value10", tenths(p.value)});
        }
    });
}

// Mode 0 (the label variant), 1 or 2 (the third axis shown).
SampleRun RunAxisChoice(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    // Only mode 2 reads v[2] and only the last branch reads v[1]. Any number other than 1 and 2
    // ends up in that last branch, not just 0.
    std::unique_ptr<ChoiceDialog> d = v[0] == 1   ? ChoiceDialog::ChoiceDialogMode1(parent)
                                      : v[0] == 2 ? ChoiceDialog::ChoiceDialogMode2(parent, v[2])
                                                  : std::make_unique<ChoiceDialog>(parent, v[1]);
    return RunSample(*d, [&](SampleRun& run) {
        // Starting at 0 gives the report a defined number even if GetChoice should leave the
        // variable alone.
        int16_t choice = 0;
        d->GetChoice(&choice);
        run.values = {{"choice", choice}};
    });
}

SampleRun RunSpacing(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    // The fourth number, interGroupEnabled in the table, only goes in; the three sizes are what is
    // reported back.
    SpacingDialog d(parent, v[0], v[1], v[2], v[3]);
    return RunSample(d, [&](SampleRun& run) {
        run.values = {{"barMargin", d.BarMargin()}, {"interBar", d.InterBarSpace()}, {"interGroup", d.InterGroupSpace()}};
    });
}

SampleRun RunHistSpacing(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    HistSpacingDialog d(parent, v[0]);
    return RunSample(d, [&](SampleRun& run) { run.values = {{"spacing", d.Value()}}; });
}

SampleRun RunPlotOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::DataItemList categories;
    SampleCategories(&categories);
    // The arguments do not run in the order of the results below. v[4] is the start category and
    // comes after the category list, and v[5] to v[7] are the bars, lines and areas, which shape
    // the opening but are not reported.
    CategoryPlotOptionsDialog d(parent, v[0], 0, v[1], v[2], v[3], categories, v[4], v[5], v[6], v[7]);
    return RunSample(d, [&](SampleRun& run) {
        run.values = {{"stacking", d.StackingResult()},  {"dropLines", d.DropLines()},
                      {"percent", d.Percent()},          {"startCategory", d.StartCategory()},
                      {"startLineShown", d.StartLineShown()}, {"projectionOn", d.ProjectionOn()}};
    });
}

// A pie of four slices.
SampleRun RunPieOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    PieOptionValues values;
    values.bits = v[0];
    values.position = v[1];
    values.percentage = v[2];
    values.labelPosition = v[3];
    values.thousands = v[4];
    values.decimals = v[5];
    // The fourth label is empty, which lets the sample show a slice without a name.
    PieOptionsDialog d(parent, {"Rent", "Food", "Travel", ""}, "Other", values);
    return RunSample(d, [&](SampleRun& run) {
        const PieOptionValues& back = d.Values();
        // The percentage is asked of the dialog by its own method, while the other numbers come
        // from the values it returns.
        run.values = {{"bits", back.bits},           {"position", back.position},
                      {"percentage", d.Percentage()}, {"labelPosition", back.labelPosition},
                      {"thousands", back.thousands},  {"decimals", back.decimals}};
        // The text is reported only when the dialog says it was written, so a missing "text" entry
        // differs from one that is present but empty.
        if (d.TextWritten()) run.texts.push_back({"text", d.Text()});
        for (const std::string& label : d.Labels()) run.texts.push_back({"label", label});
    });
}

// The id is a template argument because the gallery table holds plain function pointers, which
// cannot carry a number along. RunGallery<7150> and RunGallery<7151> are thus two functions with
// the same signature.
template <int16_t kId>
SampleRun RunGallery(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    GalleryDialog d(parent, kId, v[0], v[1]);
    SampleRun run;
    // The run has to come before the result is read. This function fills in made and result by
    // itself, as it does not go through RunSample.
    run.made = d.Run() != 0;
    run.result = d.Result();
    // Only results 1 and 2 carry a choice; after any other result the values stay empty, so a
    // reader must not expect a subtype there.
    if (run.result == 1 || run.result == 2) run.values = {{"subtype", d.Subtype()}, {"newWindow", d.WantsNewWindow()}};
    return run;
}

// Shared ending of the option dialogs whose whole result is one flags number. The caller keeps the
// dialog in its own frame, so it outlives this call.
SampleRun RunFlags(FlagOptionsDialog& d) {
    return RunSample(d, [&](SampleRun& run) { run.values = {{"flags", d.Flags()}}; });
}

SampleRun RunBoxplotOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    // v[0] holds the flags, and v[1] to v[3] are the table's enable100, enable101 and enable103,
    // which are not reported back.
    BoxplotOptionsDialog d(parent, v[0], v[1], v[2], v[3]);
    return RunFlags(d);
}

SampleRun RunHistOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    // The table lists enable102 before enable101, so v[1] is the former and v[2] the latter;
    // sorting the names by number would swap the two arguments.
    HistOptionsDialog d(parent, v[0], v[1], v[2]);
    return RunFlags(d);
}

SampleRun RunType24Options(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    Type24OptionsDialog d(parent, v[0]);
    return RunFlags(d);
}

// The print dialog of a chart window (7191) or of the carousel (7193) for the chart "Sample data".
template <int16_t kVariant>
SampleRun RunPrint(toolkit::WindowBase* parent, const std::vector<int16_t>& /*values*/) {
    PrintDialog d(parent, "Sample data", kVariant);
    return RunSample(d, [&](SampleRun& run) {
        // The results are taken from the shared print settings and not from the dialog, so the
        // callback reads them itself instead of using values fetched before the run.
        const PrintDlgSettings& p = PrintSettings();
        run.values = {{"copies", p.copies},          {"useDefaults", p.useDefaults}, {"whichCharts", p.whichCharts},
                      {"aspectChoice", p.aspectChoice}, {"colorFirst", p.colorFirst},  {"colorSecond", p.colorSecond}};
    });
}

}  // namespace

void AppendObjectDialogSamples(std::vector<DialogSample>* samples) {
    // One function can serve two ids: RunLegend opens with three items for 7117 and with none for
    // 7190, while RunAnnotations tells 7161 and 7162 apart by how many values they pass. Adding,
    // removing or moving a named value also means changing the indexes in its function.
    const std::vector<DialogSample> own = {
        {7112, "titles", {{"titlesJustify", 2}, {"subtitleJustify", 2}}, &RunTitles},
        {7118, "footnotes", {{"justify", 0}}, &RunFootnotes},
        {7117, "legend", {{"shown", 1}, {"justify", 0}, {"items", 3}}, &RunLegend},
        {7113, "axis choice", {{"mode", 0}, {"labelVariant", 0}, {"thirdShown", 0}}, &RunAxisChoice},
        {7120,
         "scatterplot options",
         {{"bits", 1 | 32}, {"enable100", 1}, {"enable101", 1}, {"enable108", 0}, {"legend", 1}},
         &RunScatterOptions<false>},
        {7165,
         "scatterplot options of several pairs",
         {{"bits", 2 | 32}, {"enable100", 0}, {"enable101", 1}, {"enable108", 0}, {"legend", 1}},
         &RunScatterOptions<true>},
        {7122, "histogram options", {{"flags", 1}, {"enable102", 1}, {"enable101", 1}}, &RunHistOptions},
        {7123,
         "boxplot options",
         {{"flags", 1 | 4}, {"enable100", 1}, {"enable101", 1}, {"enable103", 1}},
         &RunBoxplotOptions},
        {7127, "range chart options", {{"flags", 8}}, &RunType24Options},
        {7124,
         "plot options",
         {{"stacking", 0},
          {"dropLines", 0},
          {"projectionOn", 0},
          {"startLineShown", 0},
          {"startCategory", 0},
          {"bars", 3},
          {"lines", 0},
          {"areas", 0}},
         &RunPlotOptions},
        {7125,
         "pie options",
         {{"bits", 2 | 8}, {"position", 12}, {"percentage", 5}, {"labelPosition", 1}, {"thousands", 0}, {"decimals", 0}},
         &RunPieOptions},
        {7130,
         "category axis",
         {{"axisLineShown", 1},
          {"justify", 0},
          {"labelStep", 1},
          {"flags", 1 | 16},
          {"labelOrientation", 0},
          {"axisKind", 0},
          {"orientationZero", 1},
          {"labelMode", 0},
          {"titleFlag", 0}},
         &RunCategoryAxis},
        {7132,
         "interval axis",
         {{"mode", 0},
          {"rememberedMode", 2},
          {"axisLineShown", 1},
          {"count", 5},
          {"flags", 1 | 16},
          {"thousands", 0},
          {"midpoints", 0},
          {"decimals", 0},
          {"labelStep", 1}},
         &RunIntervalAxis},
        {7134, "scatterplot matrix axes", {{"flags", 1 | 4 | 8 | 32 | 64 | 256 | 512}, {"decimals", 0}}, &RunSmatrixAxis},
        {7161,
         "annotations at x and y",
         {{"current", 0}, {"firstMin", 0}, {"firstMax", 10}, {"secondMin", 0}, {"secondMax", 10}, {"labelVariant", 0}},
         &RunAnnotations},
        {7162, "annotations", {{"current", 0}, {"minimum", 0}, {"maximum", 10}}, &RunAnnotations},
        {7163, "reference lines", {{"selected", 0}, {"minimum", 0}, {"maximum", 10}, {"titleFlag", 0}}, &RunRefLines},
        {7164, "category reference lines", {{"selected", 0}}, &RunCategoryRefLines},
        {7180,
         "bar spacing",
         {{"barMargin", 10}, {"interBar", 0}, {"interGroup", 20}, {"interGroupEnabled", 1}},
         &RunSpacing},
        {7181, "histogram bar spacing", {{"spacing", 10}}, &RunHistSpacing},
        {7190, "legend without items", {{"shown", 1}, {"justify", 0}, {"items", 0}}, &RunLegend},
        {7191, "print", {}, &RunPrint<0>},
        {7193, "print from the carousel", {}, &RunPrint<1>},
    };
    // The samples are copied behind those already in the caller's list, which is neither cleared
    // nor searched for an id that is there already.
    samples->insert(samples->end(), own.begin(), own.end());
    // The galleries differ only in id, title and function, so they have a short table and get
    // their two opening values in the loop below.
    const struct {
        int16_t id;
        const char* title;
        SampleRun (*run)(toolkit::WindowBase*, const std::vector<int16_t>&);
    } galleries[] = {
        {7150, "gallery: category charts", &RunGallery<7150>}, {7151, "gallery: range charts", &RunGallery<7151>},
        {7152, "gallery: scatterplots", &RunGallery<7152>},    {7153, "gallery: pie charts", &RunGallery<7153>},
        {7154, "gallery: histograms", &RunGallery<7154>},      {7155, "gallery: area charts", &RunGallery<7155>},
        {7156, "gallery: mixed charts", &RunGallery<7156>},    {7157, "gallery: text chart", &RunGallery<7157>},
    };
    // The text chart gallery, 7157, opens at subtype 9 and the others at 0; all of them get 3
    // variables. The cast is there because the choice between 9 and 0 has type int, while the
    // functions read int16_t.
    for (const auto& g : galleries)
        samples->push_back({g.id, g.title, {{"subtype", static_cast<int16_t>(g.id == 7157 ? 9 : 0)}, {"variables", 3}}, g.run});
}

}  // namespace app
