// The names the scene's classes give their parts in reports.
#include "scene/part_names.h"

#include "scene/annotations.h"
#include "scene/axis.h"
#include "scene/category_axis.h"
#include "scene/chart.h"
#include "scene/legend.h"
#include "scene/ref_lines.h"
#include "scene/text_element.h"
#include "scene/title_block_internal.h"

namespace scene {

// Turns a pointer to a scene part into a readable name by comparing addresses, never contents.
// Each NamePart override lists its member elements beside fixed names and lets NameAmong pick the
// match. The title and footnote blocks return an empty PartName for a stranger, which lets Chart
// go on from one block to the other, whereas the axes, the legend and the annotations always
// answer with some name.
const char* NameAmong(std::span<const NamedElement> named, const ChartElement& part) {
    for (const NamedElement& n : named)
        if (n.element && n.element == &part) return n.name;
    return nullptr;
}

PartName ChartElement::NamePart(const ChartElement& /*part*/) const { return {}; }

// Every chart names its title and footnote lines.
PartName Chart::NamePart(const ChartElement& part) const {
    // An empty owner means the title block did not know the part, and only then are the footnotes
    // asked.
    if (titles_)
        if (PartName named = titles_->NamePart(part); named.owner) return named;
    if (footnotes_) return footnotes_->NamePart(part);
    return {};
}

PartName TitleBlock::NamePart(const ChartElement& part) const {
    const NamedElement lines[] = {{lines_[0], "title 1"}, {lines_[1], "title 2"}, {lines_[2], "subtitle"}};
    // The owner given here is the class name of the line itself, not of the block, unlike in the
    // axes.
    if (const char* name = NameAmong(lines, part)) return {part.ClassName(), 0, name};
    return {};
}

PartName FootnoteBlock::NamePart(const ChartElement& part) const {
    const NamedElement lines[] = {{lines_[0], "footnote 1"}, {lines_[1], "footnote 2"}};
    if (const char* name = NameAmong(lines, part)) return {part.ClassName(), 0, name};
    return {};
}

PartName Axis::NamePart(const ChartElement& part) const {
    const NamedElement parts[] = {{labels_, "labels"},         {title_, "title"},
                                  {axisLine_, "axis line"},    {majorGrid_, "major grid"},
                                  {minorGrid_, "minor grid"},  {majorTicks_, "major ticks"},
                                  {minorTicks_, "minor ticks"}};
    if (const char* name = NameAmong(parts, part)) return {ClassName(), 0, name};
    // Reference lines are tested by containment, so an element nested inside one is named too;
    // anything else becomes "part".
    return {ClassName(), 0, part.IsWithin(refLines_) ? "reference line" : "part"};
}

PartName CategoryAxis::NamePart(const ChartElement& part) const {
    const NamedElement parts[] = {{labels_, "labels"},
                                  {title_, "title"},
                                  {axisLine_, "axis line"},
                                  {grid_, "grid lines"},
                                  {ticks_, "tick marks"}};
    if (const char* name = NameAmong(parts, part)) return {ClassName(), 0, name};
    return {ClassName(), 0, part.IsWithin(refLines_) ? "reference line" : "part"};
}

PartName Legend::NamePart(const ChartElement& part) const {
    // Whatever is not the title is reported as "items", so a caller must pass only elements that
    // belong to the legend.
    return {ClassName(), 0, &part == &title_ ? "title" : "items"};
}

PartName Annotation::NamePart(const ChartElement& part) const {
    // The frame is the one part tested; everything else counts as text.
    return {ClassName(), 0, &part == &frame_ ? "frame" : "text"};
}

// An element of the list outside every annotation (the list itself) counts as the first one's text.
PartName AnnotationList::NamePart(const ChartElement& part) const {
    // The index of the annotation around the part selects who names it, and a null result falls
    // through to the fixed answer below.
    if (const Annotation* a = At(IndexOf(&part))) return a->NamePart(part);
    return {Annotation::kClassName, 0, "text"};
}

}  // namespace scene
