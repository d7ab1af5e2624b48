// Elements that contain other elements, and the selection group whose members are picked and
// edited as one.
#pragma once

#include "scene/chart_element_internal.h"

namespace scene {

// The base of every element with parts. A composite keeps no list of its own: its children are
// what GetChildren lists (the parts that exist), in the order of every recursion.
class CompositeElement : public ChartElement {
public:
    const char* ClassName() const override { return "CompositeElement"; }
    explicit CompositeElement(ChartElement* parent) : ChartElement(parent) {}

    void EraseSegment() override;
    // The first child that owns the key, depth first in GetChildren order; null when none.
    ChartElement* FindByKey(int32_t key) override;
    int16_t SetMarkerSymbolAll(int16_t code) override;
    int16_t SetMarkerSizeAll(int16_t code) override;
    // 1 when at least one child answered 1.
    int16_t SetMarkersShownAll(int16_t flag) override;
    void RemapFont(const ChartHeaderExchangeRec& record) override;
    void ApplyStyleDefaults(const StyleDefaultsRec& defaults) override;
    void CopySegmentTo(const char* path) override;
    void SetMonochrome() override;

    // Appends the children, in their fixed order; a part that does not exist is not listed.
    virtual void GetChildren(ElementPtrList& list);

protected:
    // Calls fn on every child, in GetChildren order.
    template <class Fn>
    void ForEachChild(Fn fn) {
        ElementPtrList children;
        GetChildren(children);
        ElementPtrListIter it(children);
        for (ChartElement* child = it.First(); child; child = it.Next()) fn(*child);
    }
};

// Members that live in several places of the tree and are picked and edited as one (the faces of
// one bar series, the boxes of one boxplot series). The group owns neither its members nor their
// parenthood: members keep the parent their creator gave them.
class SelectionGroup : public CompositeElement {
public:
    const char* ClassName() const override { return "SelectionGroup"; }
    explicit SelectionGroup(ChartElement* parent) : CompositeElement(parent) {}
    // A group of the list's elements, in order (the pointers are copied).
    SelectionGroup(ChartElement* parent, const ElementPtrList& members);
    ~SelectionGroup() override;

    void Add(ChartElement* element) { members_.Add(element); }
    ElementPtrList& GetMembers() { return members_; }
    // Removes every member, first to last, and deletes each non-null one.
    void DeleteMembers();

    // A member that owns the key answers the group itself.
    ChartElement* FindByKey(int32_t key) override;
    int16_t SetColor(int16_t code) override;
    int16_t SetBorderColor(int16_t code) override;
    int16_t SetLineWeight(int16_t code) override;
    int16_t SetLineStyle(int16_t code) override;
    int16_t SetFillPattern(int16_t code) override;
    int16_t SetMarkerSymbol(int16_t code) override;
    int16_t SetMarkerSize(int16_t code) override;
    int16_t SetFont(int32_t fontId) override;
    int16_t SetTextSize(int16_t size) override;
    // The first member answer of 0 or more; -1 when none.
    int16_t GetColor() override;
    int16_t GetBorderColor() override;
    int16_t GetLineWeight() override;
    int16_t GetLineStyle() override;
    int16_t GetFillPattern() override;
    int16_t GetMarkerSymbol() override;
    int16_t GetMarkerSize() override;
    // The first member answer that is not -1; -1 when none.
    int32_t GetFont() override;
    int16_t GetTextSize() override;
    int16_t SetMarkerSymbolAll(int16_t code) override;
    int16_t SetMarkerSizeAll(int16_t code) override;
    int16_t SetSelected(int16_t flag) override;
    // 1 when a member answers non-zero; an empty group answers 0.
    int16_t GetMarkersShown() override;
    int16_t SetMarkersShown(int16_t flag) override;
    int16_t SetMarkersShownAll(int16_t flag) override;
    void RemapFont(const ChartHeaderExchangeRec& record) override;
    void ApplyStyleDefaults(const StyleDefaultsRec& defaults) override;
    void CopySegmentTo(const char* path) override;
    void SetMonochrome() override;

private:
    template <class Fn>
    void ForEachMember(Fn fn) {
        ElementPtrListIter it(members_);
        for (ChartElement* member = it.First(); member; member = it.Next()) fn(*member);
    }
    int16_t SetAll(int16_t (ChartElement::*set)(int16_t), int16_t value);
    int16_t FirstOwn(int16_t (ChartElement::*get)());

    ElementPtrList members_;
};

}  // namespace scene
