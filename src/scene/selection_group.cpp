// The selection group: members picked and edited as one.
#include "scene/composite_element.h"

namespace scene {

// The group keeps a list of pointers to elements picked elsewhere and passes itself off as a
// single element. Setters go to each member, getters answer for the group from the first member
// that has something to say.
SelectionGroup::SelectionGroup(ChartElement* parent, const ElementPtrList& members) : CompositeElement(parent) {
    members_.Assign(members);
}

// Deletes no member explicitly. Destroying the members themselves is the separate step
// DeleteMembers.
SelectionGroup::~SelectionGroup() = default;

void SelectionGroup::DeleteMembers() {
    // Each member leaves the list before it is deleted, so the list keeps no pointer to a dead
    // element. The loop never calls Next and relies on Remove to move on.
    ElementPtrListIter it(members_);
    while (!it.AtEnd()) delete it.Remove();
}

// Answers the group, not the member that was hit, so a pick on one member acts on the whole
// selection.
ChartElement* SelectionGroup::FindByKey(int32_t key) {
    ElementPtrListIter it(members_);
    for (ChartElement* member = it.First(); member; member = it.Next())
        if (member->FindByKey(key)) return this;
    return nullptr;
}

// The member pointer still dispatches virtually, so a virtual setter reaches each member's own
// override. Their answers are dropped: the result is 1 even for an empty group.
int16_t SelectionGroup::SetAll(int16_t (ChartElement::*set)(int16_t), int16_t value) {
    ForEachMember([set, value](ChartElement& m) { (m.*set)(value); });
    return 1;
}

// Negative answers mean "not mine" and are passed over, while 0 counts as a value. Members
// answering -1, 3 and 5 give 3; differing values are not reported as mixed.
int16_t SelectionGroup::FirstOwn(int16_t (ChartElement::*get)()) {
    ElementPtrListIter it(members_);
    for (ChartElement* member = it.First(); member; member = it.Next()) {
        const int16_t answer = (member->*get)();
        if (answer >= 0) return answer;
    }
    return -1;
}

int16_t SelectionGroup::SetColor(int16_t code) { return SetAll(&ChartElement::SetColor, code); }
int16_t SelectionGroup::SetBorderColor(int16_t code) { return SetAll(&ChartElement::SetBorderColor, code); }
int16_t SelectionGroup::SetLineWeight(int16_t code) { return SetAll(&ChartElement::SetLineWeight, code); }
int16_t SelectionGroup::SetLineStyle(int16_t code) { return SetAll(&ChartElement::SetLineStyle, code); }
int16_t SelectionGroup::SetFillPattern(int16_t code) { return SetAll(&ChartElement::SetFillPattern, code); }
int16_t SelectionGroup::SetMarkerSymbol(int16_t code) { return SetAll(&ChartElement::SetMarkerSymbol, code); }
int16_t SelectionGroup::SetMarkerSize(int16_t code) { return SetAll(&ChartElement::SetMarkerSize, code); }
int16_t SelectionGroup::SetTextSize(int16_t size) { return SetAll(&ChartElement::SetTextSize, size); }
// Font ids are int32_t and do not fit the int16_t setter type of SetAll, hence the separate loop.
int16_t SelectionGroup::SetFont(int32_t fontId) {
    ForEachMember([fontId](ChartElement& m) { m.SetFont(fontId); });
    return 1;
}

int16_t SelectionGroup::GetColor() { return FirstOwn(&ChartElement::GetColor); }
int16_t SelectionGroup::GetBorderColor() { return FirstOwn(&ChartElement::GetBorderColor); }
int16_t SelectionGroup::GetLineWeight() { return FirstOwn(&ChartElement::GetLineWeight); }
int16_t SelectionGroup::GetLineStyle() { return FirstOwn(&ChartElement::GetLineStyle); }
int16_t SelectionGroup::GetFillPattern() { return FirstOwn(&ChartElement::GetFillPattern); }
int16_t SelectionGroup::GetMarkerSymbol() { return FirstOwn(&ChartElement::GetMarkerSymbol); }
int16_t SelectionGroup::GetMarkerSize() { return FirstOwn(&ChartElement::GetMarkerSize); }

// Unlike FirstOwn, only -1 is skipped here; another negative id would be returned as a font.
int32_t SelectionGroup::GetFont() {
    ElementPtrListIter it(members_);
    for (ChartElement* member = it.First(); member; member = it.Next())
        if (const int32_t font = member->GetFont(); font != -1) return font;
    return -1;
}

int16_t SelectionGroup::GetTextSize() {
    ElementPtrListIter it(members_);
    for (ChartElement* member = it.First(); member; member = it.Next())
        if (const int16_t size = member->GetTextSize(); size != -1) return size;
    return -1;
}

// If one member of three shows markers, the symbol still goes to all three. If none does, nothing
// is set and the answer is 1.
int16_t SelectionGroup::SetMarkerSymbolAll(int16_t code) { return GetMarkersShown() == 1 ? SetMarkerSymbol(code) : 1; }
int16_t SelectionGroup::SetMarkerSizeAll(int16_t code) { return GetMarkersShown() == 1 ? SetMarkerSize(code) : 1; }

int16_t SelectionGroup::SetSelected(int16_t flag) {
    int16_t any = 0;
    // Every member is called even after one has answered 1; the result only records that at least
    // one did.
    ForEachMember([flag, &any](ChartElement& m) {
        if (m.SetSelected(flag) == 1) any = 1;
    });
    return any;
}

// Reduces the members' answers to 0 or 1, which the comparisons with 1 in SetMarkerSymbolAll and
// SetMarkerSizeAll depend on.
int16_t SelectionGroup::GetMarkersShown() {
    ElementPtrListIter it(members_);
    for (ChartElement* member = it.First(); member; member = it.Next())
        if (member->GetMarkersShown() != 0) return 1;
    return 0;
}

int16_t SelectionGroup::SetMarkersShown(int16_t flag) {
    int16_t any = 0;
    ForEachMember([flag, &any](ChartElement& m) {
        if (m.SetMarkersShown(flag) == 1) any = 1;
    });
    return any;
}

// Not tied to GetMarkersShown like the other two: with that condition, a group whose markers are
// all hidden could never show them again.
int16_t SelectionGroup::SetMarkersShownAll(int16_t flag) { return SetMarkersShown(flag); }

void SelectionGroup::RemapFont(const ChartHeaderExchangeRec& record) {
    ForEachMember([&record](ChartElement& m) { m.RemapFont(record); });
}

void SelectionGroup::ApplyStyleDefaults(const StyleDefaultsRec& defaults) {
    ForEachMember([&defaults](ChartElement& m) { m.ApplyStyleDefaults(defaults); });
}

void SelectionGroup::CopySegmentTo(const char* path) {
    ForEachMember([path](ChartElement& m) { m.CopySegmentTo(path); });
}

// Each member decides for itself; a text coloured 0 or 1, for instance, stays as it is.
void SelectionGroup::SetMonochrome() {
    ForEachMember([](ChartElement& m) { m.SetMonochrome(); });
}

}  // namespace scene
