// The element root's parent rule and tree services, composites and selection groups.
#include "scene/chart_element_internal.h"

#include <gtest/gtest.h>

#include "scene/composite_element.h"
#include "scene_fixture.h"

namespace scene {
namespace {

// An element with a colour of its own.
class Coloured : public ChartElement {
public:
    Coloured(ChartElement* parent, int16_t colour) : ChartElement(parent), colour_(colour) {}
    // Having an own answer ends the walk up the parents here, so elements below without a colour
    // show this one.
    int16_t GetColor() override { return colour_; }
    // 1 tells the caller that the value was taken; an element that finds no taker answers 0.
    int16_t SetColor(int16_t code) override {
        colour_ = code;
        return 1;
    }

private:
    int16_t colour_;
};

// A composite that lists the children it is given.
class Holder : public CompositeElement {
public:
    explicit Holder(ChartElement* parent) : CompositeElement(parent) {}
    // The order of the vector is the order in which the composite asks its children.
    void GetChildren(ElementPtrList& list) override {
        for (ChartElement* c : children) list.Add(c);
    }
    std::vector<ChartElement*> children;
};

// A child that counts the key lookups it gets and owns one key.
class KeyOwner : public ChartElement {
public:
    KeyOwner(ChartElement* parent, int32_t key) : ChartElement(parent), key_(key) {}
    ChartElement* FindByKey(int32_t key) override {
        // Counted before the comparison, so a count of 0 proves that the child was never reached.
        ++asked;
        return key == key_ ? this : nullptr;
    }
    // The test sets the answer, to play a child that takes the value (1) or one that does not (0).
    int16_t SetMarkersShownAll(int16_t) override { return answer; }
    int asked = 0;
    int16_t answer = 0;

private:
    int32_t key_;
};

TEST(ChartElement, WithoutParentGettersAnswerMinusOneSettersAndOpenersZero) {
    ChartElement e(nullptr);
    const std::vector<int16_t> getters = {e.GetColor(),       e.GetBorderColor(), e.GetLineWeight(),
                                          e.GetLineStyle(),   e.GetInterpolation(), e.GetFillPattern(),
                                          e.GetMarkerSymbol(), e.GetMarkerSize(), e.GetBarEffect(),
                                          e.GetBarLabelStyle(), e.GetTextSize()};
    for (int16_t g : getters) EXPECT_EQ(g, -1);
    // Bar depth and font are 32-bit values, so they are checked apart from the 16-bit list.
    EXPECT_EQ(e.GetBarDepth(), int32_t{-1});
    EXPECT_EQ(e.GetFont(), int32_t{-1});
    // The exception among the getters: without a parent, markers count as shown.
    EXPECT_EQ(e.GetMarkersShown(), 1);
    // With nobody above to take the value or open a dialog, each call answers 0.
    const std::vector<int16_t> setters = {
        e.SetColor(3),        e.SetBorderColor(3),  e.SetLineWeight(1),   e.SetLineStyle(1),
        e.SetInterpolation(1), e.SetFillPattern(1), e.SetMarkerSymbol(1), e.SetMarkerSize(1),
        e.SetBarEffect(1),    e.SetBarLabelStyle(1), e.SetBarDepth(5),    e.SetFont(2),
        e.SetTextSize(9),     e.SetMarkersShown(1), e.Edit(),             e.EditSpareA(),
        e.EditTitles(),       e.EditFootnotes(),    e.EditVariables(),    e.EditAxis(),
        e.EditLegend(),       e.EditSpareB(),       e.EditAnnotations(),  e.EditReferenceLines(),
        e.EditPlotOptions(),  e.EditSpacing(),      e.IsExploded(),       e.ExplodeSelected(1)};
    for (int16_t s : setters) EXPECT_EQ(s, 0);
    EXPECT_EQ(e.GetRoot(), nullptr);
    EXPECT_EQ(e.GetContext(), nullptr);
    EXPECT_EQ(e.GetChartWindow(), 0);
}

TEST(ChartElement, AttributesComeFromTheNearestAncestorBelowTheTop) {
    ChartElement top(nullptr);
    Coloured middle(&top, 5);
    ChartElement leaf(&middle);
    // The leaf has no colour, so the question goes up to the middle element, which answers 5.
    EXPECT_EQ(leaf.GetColor(), 5);
    // Setting takes the same way up: the value lands in the middle element, not in the leaf.
    EXPECT_EQ(leaf.SetColor(7), 1);
    EXPECT_EQ(middle.GetColor(), 7);
    // Directly under the top: the top is never asked.
    ChartElement child(&middle);
    Coloured topColoured(nullptr, 9);
    ChartElement direct(&topColoured);
    // The parent does hold colour 9, but it has no parent itself and so is the top, which is
    // skipped. The answer is that of an element without a source.
    EXPECT_EQ(direct.GetColor(), -1);
    // An element counts as being within itself; siblings are not within each other.
    EXPECT_EQ(direct.IsWithin(&direct), 1);
    EXPECT_EQ(child.IsWithin(&leaf), 0);
    // Unlike the attributes, this walk includes the top: child, middle, top.
    EXPECT_EQ(child.IsWithin(&top), 1);
}

TEST(ChartElement, MarkerSymbolAllWithMarkersHiddenChangesNothing) {
    class Hidden : public ChartElement {
    public:
        using ChartElement::ChartElement;
        int16_t GetMarkersShown() override { return 0; }
        int16_t SetMarkerSymbol(int16_t) override {
            ++sets;
            return 1;
        }
        int sets = 0;
    } e(nullptr);
    // Hidden markers still give the success answer 1, although the symbol setter is not called.
    EXPECT_EQ(e.SetMarkerSymbolAll(4), 1);
    EXPECT_EQ(e.sets, 0);
}

TEST(ChartElement, CopyAttributesSkipsWhatTheSourceDoesNotHave) {
    Coloured source(nullptr, 4);
    Coloured target(nullptr, 2);
    // The target comes first. The source answers -1 for what it lacks, and only its colour 4 is
    // there to replace the target's 2.
    ChartElement::CopyAttributes(target, source);
    EXPECT_EQ(target.GetColor(), 4);
}

using ChartElementTree = testing::SceneTest;

TEST_F(ChartElementTree, ElementUnderTheChartAnswersMinusOneEvenAsTheSelection) {
    testing::TestChart* chart = NewChart();
    ASSERT_NE(chart, nullptr);
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    // The element takes its key by address, and the chart is its direct parent.
    LeafElement plain(&key, nullptr, nullptr, chart);
    // Makes the chart offer this element when it looks for the owner of a picked key.
    chart->extra = &plain;
    ASSERT_EQ(chart->SelectAt(400, 300), 1);
    ASSERT_EQ(chart->GetSelected(), &plain);
    EXPECT_EQ(plain.GetColor(), -1);
    // The chart passes the question to its selection, whose parent is the chart again. Because the
    // top is not asked, the walk ends with -1 instead of going round in circles.
    EXPECT_EQ(chart->GetColor(), -1);
    EXPECT_EQ(plain.GetRootChart(), chart);
    EXPECT_EQ(plain.GetContext(), chart->GetContext());
    EXPECT_EQ(plain.GetChartWindow(), testing::kWindow);
    // The element lives on the stack, so the chart must let go of it, both as a part and as the
    // selection, before it is deleted.
    chart->extra = nullptr;
    chart->SetSelected(0);
    delete chart;
}

TEST(ChartElement, EditLegendReachesTheTopAndEditAxisDoesNot) {
    class Top : public ChartElement {
    public:
        Top() : ChartElement(nullptr) {}
        int16_t EditLegend() override { return 1; }
        int16_t EditAxis() override { return 1; }
        int16_t EditVariables() override { return 1; }
        int16_t EditAnnotations() override { return 1; }
    } top;
    ChartElement child(&top);
    EXPECT_EQ(child.EditLegend(), 1);
    EXPECT_EQ(child.EditVariables(), 1);
    EXPECT_EQ(child.EditAnnotations(), 1);
    // The top would answer 1, but the axis dialog follows the attribute rule and stops below it,
    // while the three above go all the way up.
    EXPECT_EQ(child.EditAxis(), 0);
}

TEST(CompositeElement, FindByKeyAnswersTheFirstOwnerAndAsksNoFurther) {
    Holder holder(nullptr);
    // Two children own key 2, so the order decides which one answers.
    KeyOwner a(&holder, 1), b(&holder, 2), c(&holder, 2);
    holder.children = {&a, &b, &c};
    EXPECT_EQ(holder.FindByKey(2), &b);
    EXPECT_EQ(c.asked, 0);
    // No child owns 9, so the search runs through the whole list and ends in null.
    EXPECT_EQ(holder.FindByKey(9), nullptr);
}

TEST(CompositeElement, MarkersShownAllAnswersWhetherAnyChildTookIt) {
    Holder holder(nullptr);
    KeyOwner a(&holder, 1), b(&holder, 2);
    holder.children = {&a, &b};
    EXPECT_EQ(holder.SetMarkersShownAll(1), 0);
    // One child that takes the value is enough, even though the first one still answers 0.
    b.answer = 1;
    EXPECT_EQ(holder.SetMarkersShownAll(1), 1);
}

TEST(SelectionGroup, GettersAnswerTheFirstMemberWithAValueAndSettersReachAll) {
    SelectionGroup group(nullptr);
    // An empty group has no colour to show and reports markers as hidden, yet a setter answers 1.
    // A single element without a parent does the reverse on the last two: markers 1, setter 0.
    EXPECT_EQ(group.GetColor(), -1);
    EXPECT_EQ(group.GetMarkersShown(), 0);
    EXPECT_EQ(group.SetColor(3), 1);
    ChartElement none(nullptr);
    Coloured five(nullptr, 5), other(nullptr, 6);
    group.Add(&none);
    group.Add(&five);
    group.Add(&other);
    // The first member answers -1 and is passed over, so 5 wins over the 6 further on.
    EXPECT_EQ(group.GetColor(), 5);
    // The member that cannot take a colour does not stop the others or spoil the answer.
    EXPECT_EQ(group.SetColor(2), 1);
    EXPECT_EQ(five.GetColor(), 2);
    EXPECT_EQ(other.GetColor(), 2);
}

TEST(SelectionGroup, AnyMemberThatOwnsTheKeyAnswersTheGroup) {
    SelectionGroup group(nullptr);
    KeyOwner a(nullptr, 1), b(nullptr, 2);
    group.Add(&a);
    group.Add(&b);
    // The answer is the group and not the member that owns the key, so a hit on one member leads
    // to all of them.
    EXPECT_EQ(group.FindByKey(2), &group);
    EXPECT_EQ(group.FindByKey(3), nullptr);
}

TEST(SelectionGroup, DeleteMembersDeletesThemAndDeletingTheGroupLeavesThemAlive) {
    auto* group = new SelectionGroup(nullptr);
    // On the heap, because DeleteMembers will delete it further down.
    auto* kept = new ChartElement(nullptr);
    group->Add(kept);
    // A group only refers to its members, so deleting it must not touch them.
    delete group;
    EXPECT_EQ(kept->GetColor(), -1);  // still alive (ASan would object otherwise)
    auto* second = new SelectionGroup(nullptr);
    second->Add(kept);
    // This does delete the members and also empties the list, so that no dead pointers stay in the
    // group. The element must not be used from here on.
    second->DeleteMembers();
    EXPECT_EQ(second->GetMembers().Count(), 0);
    delete second;
}

}  // namespace
}  // namespace scene
