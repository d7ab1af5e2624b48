// The stand-in host's chart of a drawn data set: the base chart with its four common parts, and
// the parts of the category charts (value axis, category axis, legend, annotations) on the drawn
// records, until the category chart classes take these over. It draws again with the category
// passes (prepare and draw) into the rendering's chart segment.
#pragma once

#include <cstdint>
#include <string>

#include "scene/chart.h"

namespace scene {
class AnnotationList;
class CategoryAxis;
class Legend;
class ScaleAxis;
}

namespace app {

class StandInChart : public scene::Chart {
public:
    StandInChart(render::ChartContextRec* context, int16_t type);
    ~StandInChart() override;

    void CreateParts() override;
    void GetChildren(scene::ElementPtrList& list) override;
    // The prepare and draw passes again, into the chart segment.
    void Draw() override;
    // The annotations dialog over the value axis's range.
    int16_t EditAnnotations() override;
    // The legend's dialog, whatever is selected.
    int16_t EditLegend() override;

    scene::ScaleAxis* GetValueAxis() const { return valueAxis_; }
    scene::CategoryAxis* GetCategoryAxis() const { return categoryAxis_; }
    scene::Legend* GetLegend() const { return legend_; }
    scene::AnnotationList* GetAnnotations() const { return annotations_; }

private:
    void DestroyOwnParts();

    scene::ScaleAxis* valueAxis_ = nullptr;
    scene::CategoryAxis* categoryAxis_ = nullptr;
    scene::Legend* legend_ = nullptr;
    scene::AnnotationList* annotations_ = nullptr;
};

// The class of the part the element belongs to and the part's name ("CategoryAxis labels",
// "TextElement title 1", ...).
std::string DescribePart(StandInChart& chart, scene::ChartElement* element);

}  // namespace app
