// The names reports give the scene's classes and the parts each class names.
#include "scene/part_names.h"

#include <gtest/gtest.h>

#include <string>

#include "parts_fixture.h"
#include "scene/ref_lines.h"
#include "scene/text_element.h"

namespace scene {
namespace {

// The tests check two naming services of the scene: ClassName, which an element answers about
// itself, and NamePart, which an owner answers about one of its parts. This function flattens a
// part name into one string, so that a table of expected texts can cover all owners. A null owner
// gives "(unnamed)", and a number other than 0 would stand between owner and part, where none of
// the expected texts has one. The owners come from a parts chart built before each test.
std::string Joined(const PartName& n) {
    if (!n.owner) return "(unnamed)";
    std::string text = n.owner;
    if (n.number) text += " " + std::to_string(n.number);
    return n.part.empty() ? text : text + " " + n.part;
}

class PartNamesTest : public testing::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        MakePartsChart();
    }
};

// A subclass reports its own name, never its base's; a class without a name of its own reports
// its nearest named base's.
TEST_F(PartNamesTest, EachClassReportsItsOwnName) {
    // Key 0 and null records are enough, since a class name depends on neither a drawn segment nor
    // style data.
    int32_t key = 0;
    TextElement3d text3d(&key, nullptr, nullptr, nullptr);
    TextElement text(&key, nullptr, nullptr, nullptr);
    FrameElement frame(&key, nullptr, nullptr, nullptr);
    WindowElement window(&key, nullptr, nullptr, nullptr);
    RefLineLine refLine(&key, nullptr, nullptr, nullptr);
    LineElement line(&key, nullptr, nullptr, nullptr);
    FillElement fill(&key, nullptr, nullptr, nullptr);
    StrokedElement stroked(&key, nullptr, nullptr, nullptr);
    // Built on the same axis record as the chart's own value axis. It is a local object, so it is
    // gone before TearDown deletes the chart.
    ScaleAxisKind1 kind1(chart, Context().scaleAxis);
    SelectionGroup group(chart);
    // The elements are held as pointers to the base class, so the loop tests the name found
    // through the virtual call and not the static type.
    const std::pair<const ChartElement*, const char*> cases[] = {
        {&text3d, "TextElement3d"}, {&text, "TextElement"},       {&frame, "FrameElement"},
        {&window, "WindowElement"}, {&refLine, "RefLineLine"},    {&line, "LineElement"},
        {&fill, "FillElement"},     {&stroked, "LeafElement"},    {&kind1, "ScaleAxisKind1"},
        {chart->valueAxis, "ScaleAxis"}, {chart->categoryAxis, "CategoryAxis"}, {&group, "SelectionGroup"},
        {chart, "Chart"}};
    for (const auto& [element, name] : cases) EXPECT_STREQ(element->ClassName(), name);
}

TEST_F(PartNamesTest, EachOwnerNamesItsParts) {
    ScaleAxis& value = *chart->valueAxis;
    CategoryAxis& category = *chart->categoryAxis;
    // Index 2 is the third annotation, so the chart's context must supply at least three. A part
    // that is not the first shows that the list looks past its first entry.
    Annotation& third = *chart->annotations->At(2);
    // In each row the namer is asked about the part. Rows where an owner is asked about itself
    // test the fallback for something it does not know: "ScaleAxis part", "CategoryAxis part",
    // "Legend items" and "Annotation text". The chart leaves its title block and its legend
    // unnamed.
    const struct {
        const ChartElement* namer;
        const ChartElement* part;
        const char* name;
    } cases[] = {
        {chart, chart->GetTitleBlock()->Line(0), "TextElement title 1"},
        {chart, chart->GetTitleBlock()->Line(2), "TextElement subtitle"},
        {chart, chart->GetFootnoteBlock()->Line(1), "TextElement footnote 2"},
        {chart, chart->GetTitleBlock(), "(unnamed)"},
        {chart, chart->legend, "(unnamed)"},
        {&value, value.GetLabelElement(), "ScaleAxis labels"},
        {&value, value.GetMinorTickElement(), "ScaleAxis minor ticks"},
        {&value, value.GetRefLineList(), "ScaleAxis reference line"},
        {&value, &value, "ScaleAxis part"},
        {&category, category.GetGridElement(), "CategoryAxis grid lines"},
        {&category, category.GetTickElement(), "CategoryAxis tick marks"},
        {&category, &category, "CategoryAxis part"},
        {chart->legend, chart->legend->GetTitleElement(), "Legend title"},
        {chart->legend, chart->legend, "Legend items"},
        {chart->annotations, third.GetFrameElement(), "Annotation frame"},
        {chart->annotations, third.GetTextElement(), "Annotation text"},
        {chart->annotations, chart->annotations, "Annotation text"},
    };
    for (const auto& c : cases) {
        // NamePart takes a reference, so a missing part has to stop the test before the pointer is
        // followed.
        ASSERT_NE(c.part, nullptr) << c.name;
        EXPECT_EQ(Joined(c.namer->NamePart(*c.part)), c.name) << c.name;
    }
}

}  // namespace
}  // namespace scene
