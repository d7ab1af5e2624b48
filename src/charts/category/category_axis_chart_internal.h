// The base of every chart with one value axis and one category axis (line, area, bar and mixed
// charts, paired lines, range bars, I-beams, boxplots): the scale axis, the category axis, the
// annotations and the legend, the dialogs that need both axes, and the export and import of it
// all through an attribute set with its change mask.
#pragma once

#include <cstdint>

#include "render/chart_type.h"
#include "render/type_block_records.h"
#include "scene/chart.h"

namespace scene {
class AnnotationList;
class CategoryAxis;
class Legend;
class ScaleAxis;
}

namespace charts::category {

class CategoryAxisChart : public scene::Chart {
public:
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    // On the context (which the chart takes over), for the window; the header takes the chart
    // type and is marked for a rebuild.
    CategoryAxisChart(render::ChartContextRec* context, render::ChartType chartType, int32_t window, const char* name);
    // Also frees the population table and discards the kept population styles.
    ~CategoryAxisChart() override;

    // The chart type of the header (0 without one).
    render::ChartType ChartType() const;

    // The selection's axis dialog; otherwise dialog 7113 asks which axis (1 scale, 2 category).
    int16_t EditAxis() override;
    int16_t EditLegend() override;
    // The annotations dialog over the scale axis's range.
    int16_t EditAnnotations() override;
    int16_t EditReferenceLines() override;
    // The common parts, then the scale axis, the category axis, the annotations and the legend.
    void GetChildren(scene::ElementPtrList& list) override;
    void TakeOverAttributes(scene::ChartExchange& source, int16_t flag) override;
    int16_t GetLineOption() override;
    void SetLineOption(int16_t option) override;
    void CreateParts() override;

    int16_t GetLegendRecord(scene::LegendExchangeRec& record) override;
    // Index 1 only.
    int16_t GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) override;
    // Flag 0 only.
    int16_t GetCategoryAxisRecord(scene::CategoryAxisExchangeRec& record, int16_t flag) override;
    int16_t GetAnnotationItemsB(scene::AnnotationBExchangeList& items) override;
    // The set's fonts, colours, common block, legend, annotations and the two axis blocks, with
    // the change mask of the parts every category-axis chart has.
    void ExportAttributes(model::AttrSet& set) override;
    // The set's colours, fonts (the set's font table is emptied), common block, legend,
    // annotations found again by their category labels, and the two axis blocks.
    void ImportAttributes(model::AttrSet& set) override;

    scene::ScaleAxis* GetScaleAxis() const { return scaleAxis_; }
    scene::CategoryAxis* GetCategoryAxis() const { return categoryAxis_; }
    scene::AnnotationList* GetAnnotations() const { return annotations_; }
    scene::Legend* GetLegend() const { return legend_; }

protected:
    // The gallery subtype of the chart's data: kept as its subtype and as its family's
    // subfamily word, which the chart window reads for its menus and gallery.
    void SetGallerySubtype(int16_t subtype) {
        SetSubtype(subtype);
        SetFamily(GetFamily(), subtype);
    }
    // The shared steps of export and import, without the mask.
    void ExportParts(model::AttrSet& set);
    void ImportParts(model::AttrSet& set);
    void DestroyParts();
    // A derived chart puts its own kind of scale axis in place of the plain one.
    void ReplaceScaleAxis(scene::ScaleAxis* axis);
    // Asks which axis in dialog 7113 (mode 1 or 2); 0 on cancel.
    int16_t AskAxis(int16_t mode);
    render::CategoryTypeBlockRec* TypeBlock() const;
    // The first steps of a build once the parts are gone (the chart must have a context): the
    // window cleared (in a build mode other than 0) and updated, the chart segment opened, the
    // population table freed, the header marked for a rebuild and the pending codes cleared.
    // Answers whether the segment was opened (the caller closes it).
    bool StartBuild();
    // Puts a fresh context for the same data matrix in place of the chart's own (the parts must
    // be gone), keeping its colours, fonts, text scale and new-chart flag. Without memory the old
    // records stay with error 9 in the header and the answer is false.
    bool RenewContext();

private:
    scene::ScaleAxis* scaleAxis_ = nullptr;
    scene::CategoryAxis* categoryAxis_ = nullptr;
    scene::AnnotationList* annotations_ = nullptr;
    scene::Legend* legend_ = nullptr;
};

}  // namespace charts::category
