// The pie's plot object: the part of the pie's element tree that the user picks and edits. It
// owns one sector per slice and the five label elements, keeps the pie options as the options
// dialog shows them, and writes every change into the pie's type block, marking the state word
// that the next draw reads.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"
#include "model/attr_records.h"
#include "scene/composite_element.h"
#include "scene/leaf_element.h"
#include "scene/text_element.h"

namespace charts::pie {

class PieChart;

// The option bits of the plot's flag word.
enum PieOptionBit : int {
    kBitGroupSmall = 0,
    kBitLabelA = 1,
    kBitValues = 2,
    kBitPercents = 3,
    kBitLeaders = 4,
    kBitArrows = 5,
    kBitLabelBoxes = 6,
    kBitLabelFrame = 7
};
constexpr int kPieOptionBitCount = 8;
constexpr int kPieStyleCount = 5;
constexpr int32_t kPieOtherNameLength = 20;

// The text of a 20-character name slot without its trailing blanks.
void PieSlotText(const char* slot, char out[kPieOtherNameLength + 1]);

// One slice: a fill bound to the slice's key, style and the slices' state word.
class PieSectorBase : public scene::FillElement {
public:
    PieSectorBase(int32_t* keyCell, render::StyleItemRec* style, int32_t* stateCell, scene::ChartElement* parent,
                  int16_t slice)
        : FillElement(keyCell, style, stateCell, parent), slice_(slice) {}
    int16_t Slice() const { return slice_; }

private:
    int16_t slice_;
};

class PieSector : public PieSectorBase {
public:
    const char* ClassName() const override { return "PieSector"; }
    using PieSectorBase::PieSectorBase;
    // 1 when the chart's selected element is this sector.
    int16_t IsSelectedSector() override;
    // The slice's entry of the exploded flags; 0 when it has none.
    int16_t IsExploded() override;
    // Writes the flag and marks the pie for redrawing: 1, or 0 (nothing changed) when the chart
    // has no context or the flags hold no entry for the slice.
    int16_t SetExploded(int16_t flag);
};

class PiePlot : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "PiePlot"; }
    // Reads the options from the block of the chart's context and makes the five label elements
    // and one sector per slice index that the block's arrays hold.
    explicit PiePlot(PieChart* chart);
    ~PiePlot() override;

    int16_t Edit() override;
    int16_t EditPlotOptions() override;
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    int16_t ExplodeSelected(int16_t flag) override;
    // The five label elements, then every sector.
    void GetChildren(scene::ElementPtrList& list) override;

    // The block of the chart's context; null without one.
    PieTypeBlockRec* GetPieRecord() const;

    // ---- options; each setter writes the plot and the block and marks the part's state word
    int16_t GetFlag(int bit) const;
    // 0 (nothing changed) when the bit already has the state; else 1.
    int16_t SetFlag(int bit, int16_t on);
    int16_t GetFlags() const { return flags_; }
    int16_t GetStartHour() const { return startHour_; }
    int16_t SetStartHour(int16_t hour);
    // The threshold as a whole percent, rounded.
    int16_t GetThresholdPercent() const;
    int16_t SetThresholdPercent(int16_t percent);
    float GetThreshold() const { return threshold_; }
    int16_t GetDecimals() const { return decimals_; }
    int16_t SetDecimals(int16_t decimals);
    int16_t GetLabelLayout() const { return layoutChoice_; }
    int16_t SetLabelLayout(int16_t choice);
    int16_t GetNumberFormat() const { return formatChoice_; }
    int16_t SetNumberFormat(int16_t choice);

    // The styles of the five label elements (label A text, label C text, leaders, label boxes,
    // label frame); a missing element leaves the record as it is.
    void GetPartStyle(int part, scene::StyleRec& out);
    void SetPartStyle(int part, const scene::StyleRec& style);

    // ---- slices
    int32_t SectorCount() const { return static_cast<int32_t>(sectors_.Count()); }
    PieSector* Sector(int32_t index) const { return sectors_.At(index); }
    // The sectors paired with the chart's categories, while both last.
    void ExportSliceStyles(model::PieSliceStyleList& list);
    // Where a record's name equals the category's, its style and exploded flag go to the sector.
    void ImportSliceStyles(const model::PieSliceStyleList& list);
    // Sets every sector's flag; when any changed, the chart is marked changed and the plot
    // highlighted.
    void ExplodeAll(int16_t flag);
    void CyclePatterns();
    void CycleColors();
    // The combined slice's name, into the last name slot; 0 when the block has no names.
    const char* GetOtherName() const { return otherName_; }
    int16_t SetOtherName(const char* text);
    // Writes names slot by slot at the given category indices; slots the block lacks are skipped.
    void StoreSliceName(int32_t slot, const char* text);

private:
    PieChart* Chart() const;
    void MakeSectors(PieTypeBlockRec& block);
    void ApplyFlagToBlock(int bit);

    int16_t flags_ = 0;
    int16_t startHour_ = 0;
    float threshold_ = 0.0f;
    int16_t layoutChoice_ = 0;
    int16_t formatChoice_ = 0;
    int16_t decimals_ = 0;
    scene::TextElement* labelA_ = nullptr;
    scene::TextElement* labelC_ = nullptr;
    scene::LineElement* leaders_ = nullptr;
    scene::FillElement* labelBoxes_ = nullptr;
    scene::FillElement* labelFrame_ = nullptr;
    util::TypedList<PieSector> sectors_;
    char otherName_[kPieOtherNameLength + 1] = {};
};

}  // namespace charts::pie
