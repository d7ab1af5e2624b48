// The dialog requests of the histogram, the scatterplot and the scatterplot matrix: their option,
// variable, axis, spacing and annotation dialogs. Each request keeps its own copies of the lists
// it is given; after OK the dialog's answers are in the same fields.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/axis_pair_node.h"
#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kScatterOptionsDialog = 7120;
inline constexpr int32_t kHistOptionsDialog = 7122;
inline constexpr int32_t kIntervalAxisDialog = 7132;
inline constexpr int32_t kSmatrixAxisDialog = 7134;
inline constexpr int32_t kHistVariablesDialog = 7140;
inline constexpr int32_t kScatterVariablesDialog = 7143;
inline constexpr int32_t kPairListDialog = 7144;
inline constexpr int32_t kSmatrixVariablesDialog = 7145;
inline constexpr int32_t kNamedRangeListDialog = 7161;
inline constexpr int32_t kListOptionsDialog = 7165;
inline constexpr int32_t kHistSpacingDialog = 7181;

// The band word of the two scatter option dialogs.
enum : int16_t { kBandMean = 1, kBandPrediction = 2, kBandConstant = 4, kBandRSquare = 8 };

// The values both scatter option dialogs share.
struct ScatterFitDialogValues {
    int16_t namesAvailable = 0;
    int16_t weightingAvailable = 0;
    int16_t fitType = 0;  // 0 to 4; a negative fit type is given as 0
    int16_t bandWord = 0;
    int16_t curveParam = 0;
    float lowessPercent = 0.0f;
    int16_t lowessIterations = 0;
    float confidence = 0.0f;
    int16_t legendApplies = 0;
};

// 7120, the options of a simple scatterplot. The option word: 1 subgroups shown, 2 point labels,
// 4 YMEANPOP, 8 YMEANSUBPOP, 16 SPIKE, 32 FITPOP, 64 FITSUBPOP, 128 weighting, 256 sunflowers.
struct ScatterOptionsDialogRequest : DialogRequest, ScatterFitDialogValues {
    explicit ScatterOptionsDialogRequest(int32_t parent) : DialogRequest(kScatterOptionsDialog, parent) {}
    int16_t HasOption(int16_t bit) const { return (optionWord & bit) != 0 ? 1 : 0; }
    int16_t optionWord = 0;
    int16_t hasSubgroups = 0;
    int16_t sunflowerType = 0;      // 1 the coarse grid
    int16_t petalsNotCentred = 0;
    int16_t automaticPetalsOff = 0;
    float pointsPerPetal = 0.0f;
};

// 7165, the options of an overlay scatterplot. The flag byte: 2 point labels, 4 YMEANPOP,
// 8 YMEANSUBPOP, 16 SPIKE, 32 FITPOP, 128 weighting.
struct ListOptionsDialogRequest : DialogRequest, ScatterFitDialogValues {
    explicit ListOptionsDialogRequest(int32_t parent) : DialogRequest(kListOptionsDialog, parent) {}
    int16_t Value(int16_t bit) const { return (flags & bit) != 0 ? 1 : 0; }
    int16_t flags = 0;
};

// 7122, the histogram options: flags 1 normal curve, 2 statistics, 4 case weighting.
struct HistOptionsDialogRequest : DialogRequest {
    explicit HistOptionsDialogRequest(int32_t parent) : DialogRequest(kHistOptionsDialog, parent) {}
    int16_t Flags() const { return flags; }
    int16_t flags = 0;
    int16_t weightingSwitchable = 0;
    int16_t legendShown = 0;
};

// 7181, the histogram's bar margin in percent.
struct HistSpacingDialogRequest : DialogRequest {
    HistSpacingDialogRequest(int32_t parent, int32_t percent)
        : DialogRequest(kHistSpacingDialog, parent), barMargin(percent) {}
    int32_t barMargin;
};

// 7132, the histogram's interval axis. Display flags: 1 ticks, 2 grid, 16 labels.
struct IntervalAxisDialogRequest : DialogRequest {
    explicit IntervalAxisDialogRequest(int32_t parent) : DialogRequest(kIntervalAxisDialog, parent) {}
    int16_t intervalChoice = 0;  // 0 automatic, 1 a fixed count, 2 a fixed count of the other choice
    int16_t automaticFlag = 0;   // the fixed-count choice word the automatic mode keeps
    int16_t showAxisLine = 0;
    char title[kAxisTitleField] = {};
    int16_t titleJustify = 0;
    int32_t intervalCount = 0;
    float lowEnd = 0.0f, highEnd = 0.0f;
    float dataMin = 0.0f, dataMax = 0.0f;
    int16_t flags = 0;
    int16_t labelOrientation = 0;
    int16_t thousandsSep = 0;
    int16_t labelsAtMidpoints = 0;
    float scaleFactor = 1.0f;
    int32_t decimals = 0;
    int32_t labelStep = 1;
    int16_t tickPlacementOn = 0;
};

// 7140, the histogram's one variable: the matrix's variables and the one charted now.
struct HistVariablesDialogRequest : DialogRequest {
    explicit HistVariablesDialogRequest(int32_t parent) : DialogRequest(kHistVariablesDialog, parent) {}
    DataItemList chosen;     // the current variable first; after OK the choice first
    DataItemList available;
    const DataItemRec* FirstOfFirstList() const { return chosen.At(0); }
};

// 7143, the X and Y of a simple scatterplot, with the names of the case-name and control
// variables (empty when none).
struct ScatterVariablesDialogRequest : DialogRequest {
    explicit ScatterVariablesDialogRequest(int32_t parent) : DialogRequest(kScatterVariablesDialog, parent) {}
    DataItemList variables;
    DataItemList yList;  // the current Y; after OK the chosen Y first
    DataItemList xList;  // the current X; after OK the chosen X first
    char nameVariable[DataItemRec::kNameField] = {};
    char controlVariable[DataItemRec::kNameField] = {};
    int16_t hasName = 0, hasControl = 0;
    const DataItemRec* FirstOfList3() const { return yList.At(0); }
    const DataItemRec* FirstOfList2() const { return xList.At(0); }
};

// One X/Y pair of an overlay scatterplot.
struct VariablePairRec {
    DataItemRec y;
    DataItemRec x;
};

// 7144, the pairs of an overlay scatterplot.
struct PairListDialogRequest : DialogRequest {
    explicit PairListDialogRequest(int32_t parent) : DialogRequest(kPairListDialog, parent) {}
    DataItemList variables;
    std::vector<VariablePairRec> pairs;
    int16_t mode = 1;
    char nameVariable[DataItemRec::kNameField] = {};
};

// 7145, the variables of a scatterplot matrix, in order.
struct SmatrixVariablesDialogRequest : DialogRequest {
    explicit SmatrixVariablesDialogRequest(int32_t parent) : DialogRequest(kSmatrixVariablesDialog, parent) {}
    DataItemList chosen;
    DataItemList available;
    int16_t flag = 1;
    char controlVariable[DataItemRec::kNameField] = {};
    int16_t hasName = 0;
    char nameVariable[DataItemRec::kNameField] = {};
};

// 7134, the matrix axes: one settings record per variable (owned by the request) and the display
// flags 1 titles, 2 names on the diagonal, 4 / 8 / 16 / 256 the x axis line, ticks, grid and
// labels, 32 / 64 / 128 / 512 the same of the y axes.
struct SmatrixAxisDialogRequest : DialogRequest {
    explicit SmatrixAxisDialogRequest(int32_t parent) : DialogRequest(kSmatrixAxisDialog, parent) {}
    ~SmatrixAxisDialogRequest() override;
    SmatrixAxisDialogRequest(const SmatrixAxisDialogRequest&) = delete;
    SmatrixAxisDialogRequest& operator=(const SmatrixAxisDialogRequest&) = delete;
    int16_t HasFlag(int16_t bit) const { return (flags & bit) != 0 ? 1 : 0; }
    std::vector<AxisSettingsRec*> axes;
    int16_t flags = 0;
};

// 7161, the annotations placed by x and y: the items (own copies), the one to preselect, the
// ranges of both axes and the label variant (1 the histogram's interval and frequency axes, 0
// the scatterplot's two scale axes).
struct NamedRangeListDialogRequest : DialogRequest {
    NamedRangeListDialogRequest(int32_t parent, AnnotationDlgItemList& initialItems, int16_t selected);
    ~NamedRangeListDialogRequest() override;
    AnnotationDlgItemList items;
    int16_t selectedIndex;
    float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    int16_t labelVariant = 0;
};

}  // namespace scene
