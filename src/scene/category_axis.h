// The category axis: the axis along which the category charts lay out their categories, and
// (as the 3-D variant) the category and series axes of the 3-D bar chart. Its settings are bound
// properties of the chart's category axis record; it opens the category axis dialog (7130) and
// the category reference-line dialog (7164), carries its settings to other charts and edits the
// category label texts.
//
// The single category reference line of old chart files has no cells in the record: it stays
// out of the exchange (exported as absent, ignored on import).
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "render/axis_records.h"
#include "scene/composite_element.h"
#include "scene/data_source.h"
#include "scene/leaf_element.h"
#include "scene/text_element.h"
#include "util/bound_property.h"
#include "util/typed_list.h"

namespace scene {

class RefLineList;

struct CategoryAxisExchangeRec {
    inline static constexpr size_t kLabelField = 81;
    StyleRec labels;  // caller word: shown
    int16_t labelOrientation = 0;  // dialog code
    StyleRec axisLine;  // caller word: shown
    StyleRec title;
    StyleRec ticks;  // caller word: shown
    StyleRec grid;   // caller word: shown
    StyleRec refLine;  // caller word: the single reference line present (always 0 here)
    char refCategoryLabel[kLabelField] = {};
    int16_t labelModeOn = 0;
    int32_t labelInterval = 0;
};

// Label modes of the record.
inline constexpr int32_t kLabelModeOn = 2;
inline constexpr int32_t kLabelModeOff = 4;
// The longest category label text the dialog shows.
inline constexpr size_t kCategoryLabelMax = 20;

class CategoryAxis : public CompositeElement {
public:
    const char* ClassName() const override { return "CategoryAxis"; }
    PartName NamePart(const ChartElement& part) const override;
    // The flat axis on the chart's category axis record.
    explicit CategoryAxis(ChartElement* parent);
    // The 3-D variant on a given record; axis number 0 the category axis, 1 the series axis.
    static CategoryAxis* CategoryAxisOnRecord(ChartElement* parent, render::CategoryAxisRec* record,
                                              int16_t axisNumber);
    ~CategoryAxis() override;

    int16_t Edit() override { return EditAxis(); }
    // The category axis dialog; a title longer than 72 characters that comes back cut and
    // unchanged stays whole. Answers 1.
    int16_t EditAxis() override;
    // The category reference-line dialog; answers 1.
    int16_t EditReferenceLines() override;
    // The children first; then the grid shown by bit 1 and the ticks by bit 3.
    void ApplyStyleDefaults(const StyleDefaultsRec& defaults) override;
    // Labels, title, axis line, grid lines, tick marks, reference lines.
    void GetChildren(ElementPtrList& list) override;

    // Copies (at most 20 characters) of the labels of the categories the chart shows, in order;
    // a category without a label gives the empty text.
    virtual void GetLabelTexts(util::StringList& out);
    // The strings, in order, become the labels of the categories the chart shows; an equal label
    // is left alone, a category outside the label table takes nothing.
    virtual void SetLabelTexts(util::StringList& texts);

    render::CategoryAxisRec* GetRecordPtr() const { return record_; }
    int16_t IsLabelModeOn() const;
    void SetLabelMode(int16_t flag);
    void GetRecord(CategoryAxisExchangeRec& out);
    void SetRecord(const CategoryAxisExchangeRec& record);
    // Thins the labels so that at most render::kMostCategoryLabels show (render::CategoryLabelStep);
    // a new step switches the label mode off.
    void RefreshLabels();
    void ExportRefLines(model::RefLineRecList& out);
    void ImportRefLines(model::RefLineRecList& records);
    void ListAllCategories(DataItemList& out);

    util::BoundFlag& LabelsShown() { return labelsShown_; }
    util::BoundFlag& AxisLineShown() { return axisLineShown_; }
    util::BoundFlag& TicksShown() { return ticksShown_; }
    util::BoundFlag& GridShown() { return gridShown_; }
    util::BoundString& TitleText() { return titleText_; }
    util::BoundInt& LabelOrientation() { return labelOrientation_; }
    util::BoundLong& LabelInterval() { return labelInterval_; }
    TextElement* GetLabelElement() const { return labels_; }
    TextElement* GetTitleElement() const { return title_; }
    LineElement* GetAxisLineElement() const { return axisLine_; }
    LineElement* GetGridElement() const { return grid_; }
    LineElement* GetTickElement() const { return ticks_; }
    RefLineList* GetRefLineList() const { return refLines_; }
    int16_t Is3d() const { return is3d_; }
    int16_t GetAxisNumber() const { return axisNumber_; }

protected:
    CategoryAxis(ChartElement* parent, render::CategoryAxisRec* record, int16_t is3d, int16_t axisNumber);
    // The items whose labels the axis shows, in order (the categories the chart shows); their ids
    // index the record's label table.
    virtual void ShownItems(DataItemList& shown);

private:
    DataSource* Source() const;
    // The label cell of a category id; null outside the label table.
    char** LabelCell(int32_t id) const;

    render::CategoryAxisRec* record_;
    util::BoundFlag labelsShown_;
    util::BoundFlag axisLineShown_;
    util::BoundFlag ticksShown_;
    util::BoundFlag gridShown_;
    util::BoundString titleText_;
    util::BoundInt labelOrientation_;
    util::BoundLong labelInterval_;
    TextElement* labels_ = nullptr;
    TextElement* title_ = nullptr;
    LineElement* axisLine_ = nullptr;
    LineElement* grid_ = nullptr;
    LineElement* ticks_ = nullptr;
    RefLineList* refLines_ = nullptr;
    int16_t is3d_;
    int16_t axisNumber_;
};

}  // namespace scene
