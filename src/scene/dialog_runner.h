// The dialogs the scene elements open, as typed requests, and the runner that shows them. The
// dialogs subsystem installs the real runner; tests install a ScriptedDialogRunner. Each request
// carries the dialog's resource id, the parent window, the values the dialog starts with and,
// after OK, the values it hands back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/attr_records.h"
#include "scene/chart_exchange_records.h"
#include "scene/data_source.h"
#include "scene/dialog_records.h"

namespace scene {

inline constexpr int32_t kTitlesDialog = 7112;
inline constexpr int32_t kFootnotesDialog = 7118;
inline constexpr int32_t kLegendDialog = 7117;       // a legend with items
inline constexpr int32_t kLegendDialogEmpty = 7190;  // a legend without items
inline constexpr int32_t kAnnotationsDialog = 7162;
inline constexpr int32_t kScaleAxisDialog = 7115;
inline constexpr int32_t kCategoryAxisDialog = 7130;
inline constexpr int32_t kRefLineDialog = 7163;
inline constexpr int32_t kCategoryRefLineDialog = 7164;
inline constexpr int32_t kVariableListDialog = 7147;
inline constexpr int32_t kPieOptionsDialog = 7125;
// The sub-dialogs of the pie options: the slice names and the label options.
inline constexpr int32_t kPieSliceNamesDialog = 7128;
inline constexpr int32_t kPieLabelOptionsDialog = 7129;
// "The dialog could not be opened."
inline constexpr int32_t kDialogFailedMessage = 7131;

struct DialogRequest {
    DialogRequest(int32_t id, int32_t parent) : resourceId(id), parentWindow(parent) {}
    virtual ~DialogRequest() = default;
    int32_t resourceId;
    int32_t parentWindow;
};

// The titles dialog: three texts of at most 72 characters and two justification choices; after
// OK the edited texts and choices are in the record.
struct TitlesDialogRequest : DialogRequest {
    TitlesDialogRequest(int32_t parent, const TitlesDlgRec& initial)
        : DialogRequest(kTitlesDialog, parent), titles(initial) {}
    TitlesDlgRec titles;
};

// The footnotes dialog: two texts and one justification choice.
struct FootnotesDialogRequest : DialogRequest {
    FootnotesDialogRequest(int32_t parent, const FootnotesDlgRec& initial)
        : DialogRequest(kFootnotesDialog, parent), footnotes(initial) {}
    FootnotesDlgRec footnotes;
};

// The legend dialog: the shown flag, the title and its justification choice, and one name pair
// per legend item (the request's own copies). 7190 without items, 7117 with them.
struct LegendDialogRequest : DialogRequest {
    inline static constexpr size_t kTitleField = 81;
    // Copies the names (a pair that cannot be copied is left out) and the title, cut to 80.
    LegendDialogRequest(int32_t parent, int16_t shownFlag, model::LegendNameList& initialNames,
                        const char* initialTitle, int16_t justifyChoice);
    ~LegendDialogRequest() override;
    int16_t shown;
    model::LegendNameList names;
    char title[kTitleField] = {};
    int16_t justify;
};

// The annotations dialog: the items (own copies), the annotation to preselect, the categories
// the chart shows (kind 0) then the others (kind 3), and the scale axis range.
struct AnnotationsDialogRequest : DialogRequest {
    AnnotationsDialogRequest(int32_t parent, AnnotationDlgItemList& initialItems, int16_t selected, float minimum,
                             float maximum);
    ~AnnotationsDialogRequest() override;
    AnnotationDlgItemList items;
    int16_t selectedIndex;
    DataItemList categories;
    float scaleMin;
    float scaleMax;
};

// The scale axis dialog, with the derived-scale page when the axis has a derived scale.
struct ScaleAxisDialogRequest : DialogRequest {
    ScaleAxisDialogRequest(int32_t parent, const ScaleAxisDialogRec& initial, const DerivedScaleRec* page)
        : DialogRequest(kScaleAxisDialog, parent), scale(initial), hasDerived(page != nullptr) {
        if (page) derived = *page;
    }
    ScaleAxisDialogRec scale;
    bool hasDerived;
    DerivedScaleRec derived;
};

// The reference-line dialog of a scale axis: the saved lines (own copies), the line to
// preselect, the range new values are checked against, and the title flag (1: interval axis).
struct RefLineDialogRequest : DialogRequest {
    RefLineDialogRequest(int32_t parent, RefLineStateList& saved, int16_t selected, float minimum, float maximum,
                         int16_t titleFlag);
    ~RefLineDialogRequest() override;
    RefLineStateList lines;
    int16_t selectedPosition;
    float axisMin;
    float axisMax;
    int16_t titleFlag;
};

// The reference-line dialog of a category axis: the lines and the categories to choose from.
struct CategoryRefLineDialogRequest : DialogRequest {
    CategoryRefLineDialogRequest(int32_t parent, RefLineStateList& saved, int16_t selected);
    ~CategoryRefLineDialogRequest() override;
    RefLineStateList lines;
    int16_t selectedPosition;
    DataItemList categories;
};

// The category axis dialog (7130), plain or extended (the 3-D category axes): the label texts
// (own copies, each at most 20 characters), the axis settings as dialog values; after OK the
// edited values are in the request.
struct CategoryAxisDialogRequest : DialogRequest {
    CategoryAxisDialogRequest(int32_t parent, util::StringList& initialLabels, bool extendedForm);
    ~CategoryAxisDialogRequest() override;
    bool extended;
    util::StringList labels;
    int16_t mainFlag = 0;
    char title[kAxisTitleField] = {};
    int16_t titleJustify = 0;
    int32_t labelInterval = 0;
    int16_t flags = 0;  // ticks 1, grid 2, labels 16
    int16_t labelOrientation = 0;
    int16_t is3d = 0;
    int16_t notTurned = 0;
    int16_t labelModeOn = 0;
    int16_t axisNumber = 0;  // extended form only
};

// The variable list dialog: one series and a set of categories. The first list starts with the
// preselected series; after OK its first item is the chosen series and `categories` holds the
// chosen categories.
struct VariableListDialogRequest : DialogRequest {
    explicit VariableListDialogRequest(int32_t parent) : DialogRequest(kVariableListDialog, parent) {}
    DataItemList firstList;
    DataItemList otherSeries;
    DataItemList categories;
    DataItemList otherCategories;
    // Null when the first list is empty.
    const DataItemRec* FirstOfFirstList() const { return firstList.At(0); }
};

// The pie options dialog (with its slice-name and label sub-dialogs). `flags` holds the eight
// option bits (bit 0 the grouping box); `otherPercent` is the threshold the dialog keeps while
// its grouping box is unchecked. After OK every field holds the dialog's value.
struct PieOptionsDialogRequest : DialogRequest {
    explicit PieOptionsDialogRequest(int32_t parent) : DialogRequest(kPieOptionsDialog, parent) {}
    int16_t Value(int bit) const { return static_cast<int16_t>((flags >> bit) & 1); }
    // The threshold the dialog hands back: its percent while the grouping box is checked.
    int16_t ThresholdPercent() const { return Value(0) ? thresholdPercent : otherPercent; }
    std::vector<std::string> names;   // one per selected category, at most 20 characters each
    std::string otherName;            // the combined slice's name
    int16_t flags = 0;
    int16_t startHour = 0;
    int16_t thresholdPercent = 0;
    int16_t otherPercent = 0;
    int16_t labelLayout = 0;
    int16_t numberFormat = 0;
    int16_t decimals = 0;
};

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Runs the dialog modally inside the busy state; 1 OK, 2 a gallery's new window, 0 cancel.
    virtual int16_t Run(DialogRequest& request) = 0;
};

// Installs the runner (not owned); null removes it.
void SetDialogRunner(DialogRunner* runner);
DialogRunner* GetDialogRunner();
// Runs a request through the installed runner and answers 1 (OK), 2 (a gallery's new window) or
// 0; without a runner, message 7131 goes to the host's message service and the answer is 0.
int16_t RunDialog(DialogRequest& request);

// Answers each dialog by its resource id with a scripted result and an edit of the request made
// before answering; an id without a script answers 0. Records the ids it was asked for.
class ScriptedDialogRunner : public DialogRunner {
public:
    using Edit = std::function<void(DialogRequest&)>;
    void Script(int32_t resourceId, int16_t result, Edit edit = {});
    int16_t Run(DialogRequest& request) override;
    const std::vector<int32_t>& Asked() const { return asked_; }

private:
    struct Answer {
        int16_t result = 0;
        Edit edit;
    };
    std::map<int32_t, Answer> answers_;
    std::vector<int32_t> asked_;
};

}  // namespace scene
