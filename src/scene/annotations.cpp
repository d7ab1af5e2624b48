// The annotations and their list.
#include "scene/annotations.h"

#include <cstring>

#include "render/chart_context.h"
#include "render/chart_text_items.h"
#include "scene/chart.h"
#include "scene/dialog_runner.h"
#include "util/element_texts.h"

namespace scene {

namespace {

// Binds 20 annotation elements to entries of the chart's annotations record and carries their
// values between that record and several list formats. RecordOf finds the record, CellsOf takes
// the addresses of one entry, and the Annotation constructor hands them to its bound members.
// AnnotationList has the record's blocks made first, because those addresses are taken once, at
// construction. Exports walk the annotations in index order and skip those not shown; imports
// write through the same setters the rest of the code uses.
render::AnnotationsRec* RecordOf(ChartElement* element) {
    if (!element) return nullptr;
    render::ChartContextRec* context = element->GetContext();
    // An element without a context gets a second try when it is itself a Chart, through Chart's
    // own GetContext; any other element ends with null.
    if (!context)
        if (Chart* chart = dynamic_cast<Chart*>(element)) context = chart->GetContext();
    return context ? context->annotations : nullptr;
}

// The text cut to the 21 characters of an item's field.
void CutText(char* field, const char* text) { util::StrCopyOrDefault(field, kAnnotationTextMax + 1, text); }

// Takes ownership of the item: it goes in after the last one, so the list keeps the order of the
// calls, and a failed insertion deletes it here. After a false answer the caller must not touch
// it.
template <class T>
bool AppendItem(util::TypedList<T>& list, T* item) {
    if (!item) return false;
    util::TypedListIter<T> it(list);
    it.Last();
    if (it.InsertAfter(item) == util::kListDone) return true;
    delete item;
    return false;
}

// The fields a dialog item and an exchange item share: index, cut text, justification, frame
// switch, position and category.
template <class Item>
void ItemFromAnnotation(Annotation& a, Item& item) {
    // The index is what ImportFromDialog later uses to match the item to its annotation.
    item.index = a.GetIndex();
    char whole[util::kBoundStringMaxLength + 1];
    a.GetText(whole, sizeof whole);
    CutText(item.text, whole);
    item.justification = a.GetTextElement()->GetJustify();
    item.frameShown = a.IsFrameShown();
    // The record holds doubles and the item floats, so a position can come back slightly changed:
    // 0.1 returns as about 0.1000000015.
    item.y = static_cast<float>(a.GetY());
    item.x = static_cast<float>(a.GetX());
    item.category = static_cast<int16_t>(a.GetCategory());
}

}  // namespace

// ---- Annotation

struct Annotation::Cells {
    // All pointers start null, and CellsOf hands them out like that when there is no record or the
    // index lies outside 0 to 19.
    int32_t* shown = nullptr;
    int32_t* framed = nullptr;
    char** text = nullptr;
    int32_t* textLength = nullptr;
    double* x = nullptr;
    double* y = nullptr;
    int32_t* category = nullptr;
    int32_t* textKey = nullptr;
    int32_t* textState = nullptr;
    int32_t* frameKey = nullptr;
    int32_t* frameState = nullptr;
    render::TextStyleRec* textStyle = nullptr;
    render::StyleItemRec* frameStyle = nullptr;
};

namespace {

// Works out addresses and reads no values. The items, text style and frame style blocks are tested
// one by one, since each may be null while the rest of the record is there.
Annotation::Cells CellsOf(ChartElement* parent, int16_t i) {
    Annotation::Cells c;
    render::AnnotationsRec* a = RecordOf(parent);
    if (!a || i < 0 || i >= kAnnotationMax) return c;
    c.shown = &a->shown[i];
    c.framed = &a->framed[i];
    // The address of the string pointer, not of the string, so the pointer itself can be replaced
    // through the cell.
    c.text = &a->text[i];
    c.textLength = &a->textLength[i];
    c.x = &a->x[i];
    c.y = &a->y[i];
    c.category = &a->category[i];
    if (a->items) {
        render::AnnotationItemRec& item = a->items[i];
        c.textKey = &item.textKey;
        c.textState = &item.textState;
        c.frameKey = &item.frameKey;
        c.frameState = &item.frameState;
    }
    c.textStyle = a->textStyles ? &a->textStyles[i] : nullptr;
    c.frameStyle = a->frameStyles ? &a->frameStyles[i] : nullptr;
    return c;
}

}  // namespace

// CellsOf runs before any member is built, so the private constructor can initialise all bound
// members from one set of addresses.
Annotation::Annotation(ChartElement* parent, int16_t index) : Annotation(parent, index, CellsOf(parent, index)) {}

// The shown flag, text, position and category share textState with the text element; the frame
// flag shares frameState with the frame. A new bound member has to be given the state cell of the
// part it affects.
Annotation::Annotation(ChartElement* parent, int16_t index, const Cells& c)
    : CompositeElement(parent),
      shown_(c.shown, c.textState, 1),
      frameShown_(c.framed, c.frameState, 1),
      text_(c.text, c.textState, c.textLength, 1),
      x_(c.x, c.textState, 1),
      y_(c.y, c.textState, 1),
      category_(c.category, c.textState, 1),
      frame_(c.frameKey, c.frameStyle, c.frameState, this),
      textElement_(c.textKey, c.textStyle, c.textState, this),
      index_(index) {}

Annotation::~Annotation() = default;

void Annotation::GetChildren(ElementPtrList& list) {
    list.Add(&textElement_);
    list.Add(&frame_);
}

void Annotation::SetCutText(const char* text) {
    char whole[util::kBoundStringMaxLength + 1];
    text_.Get(whole, sizeof whole);
    char cut[kAnnotationTextMax + 1];
    CutText(cut, whole);
    // The present text is cut the same way before the comparison, so only a difference within the
    // first 21 characters counts as an edit. If the annotation holds 30 letters A, 21 letters A
    // return here and all 30 stay; 20 letters A and a B replace the whole text. A null text
    // compares as empty.
    if (std::strcmp(cut, text ? text : "") == 0) return;
    text_.Set(text);
}

void Annotation::Reset() {
    // Drops the selection whatever is selected, so resetting one annotation also deselects an
    // unrelated element.
    if (Chart* chart = GetRootChart()) chart->SetSelected(0);
    // Only switches and styles are written from here on. Text, position, category and
    // justification are not touched and stay until a setter replaces them.
    shown_.Set(0);
    frameShown_.Set(0);
    textElement_.SetFont(0);
    textElement_.SetTextSize(8);
    textElement_.SetColor(1);
    frame_.SetFillPattern(0);
    frame_.SetColor(0);
    frame_.SetBorderColor(1);
    frame_.SetLineStyle(0);
    frame_.SetLineWeight(0);
}

// ---- AnnotationList

AnnotationList::AnnotationList(ChartElement* parent) : CompositeElement(parent) {
    // Must come before the loop below: an Annotation built while a block is missing would keep
    // null addresses for it.
    if (render::AnnotationsRec* record = RecordOf(this)) {
        int32_t status = 0;
        render::AnnotationBlocksEnsure(*record, &status);
    }
    for (int16_t i = 0; i < kAnnotationMax; ++i) annotations_[i] = new Annotation(this, i);
}

AnnotationList::~AnnotationList() {
    // The loop variable refers to the slot itself, so the array holds null as soon as its
    // annotation is gone.
    for (Annotation*& a : annotations_) {
        delete a;
        a = nullptr;
    }
}

void AnnotationList::GetChildren(ElementPtrList& list) {
    for (Annotation* a : annotations_) list.Add(a);
}

Annotation* AnnotationList::At(int16_t index) const {
    // ApplyDialogItem relies on the null to ignore an item with an index out of range.
    return index >= 0 && index < kAnnotationMax ? annotations_[index] : nullptr;
}

// An answer of 0 covers a null element, no match and a match on the first annotation; a caller
// that must tell them apart has to test the element itself.
int16_t AnnotationList::IndexOf(const ChartElement* element) const {
    if (!element) return 0;
    for (int16_t i = 0; i < kAnnotationMax; ++i)
        if (annotations_[i] && element->IsWithin(annotations_[i])) return i;
    return 0;
}

int16_t AnnotationList::RunDialog(int16_t selected, float scaleMin, float scaleMax) {
    AnnotationDlgItemList items;
    ExportToDialog(items);
    AnnotationsDialogRequest request(GetChartWindow(), items, selected, scaleMin, scaleMax);
    // The local list is done with before the dialog runs; what comes back is read from
    // request.items.
    FreeRecords(items);
    if (Chart* chart = GetRootChart()) ListCategoriesForDialog(*chart, request.categories);
    // Only an answer of 1 touches the chart. The redraw comes last so that it shows all the
    // imported items at once.
    if (scene::RunDialog(request) == 1) {
        SetRootChanged();
        ImportFromDialog(request.items);
        RedrawRoot();
    }
    return 1;
}

void AnnotationList::ExportToDialog(AnnotationDlgItemList& items) const {
    for (Annotation* a : annotations_) {
        // The flag is compared with exactly 1, here and in the searches for a free annotation, so
        // both agree on which entries are in use.
        if (!a || a->IsShown() != 1) continue;
        auto* item = new AnnotationDlgItemRec;
        if (!item) return;
        ItemFromAnnotation(*a, *item);
        AppendItem(items, item);
    }
}

// The resets must come before the items are applied, because they free the entries that new items
// need. With all 20 shown, deleting number 4 and adding one in the dialog first resets entry 4;
// the new item, with index -1, then finds it free.
void AnnotationList::ImportFromDialog(AnnotationDlgItemList& items) {
    for (Annotation* a : annotations_) {
        if (!a || a->IsShown() != 1) continue;
        bool listed = false;
        AnnotationDlgItemIter it(items);
        for (AnnotationDlgItemRec* item = it.First(); item && !listed; item = it.Next())
            listed = item->index == a->GetIndex();
        if (!listed) a->Reset();
    }
    AnnotationDlgItemIter it(items);
    for (AnnotationDlgItemRec* item = it.First(); item; item = it.Next()) ApplyDialogItem(*item);
}

void AnnotationList::ApplyDialogItem(const AnnotationDlgItemRec& item) {
    Annotation* target = nullptr;
    if (item.index == -1) {
        for (Annotation* a : annotations_)
            if (a && a->IsShown() != 1) {
                target = a;
                break;
            }
        if (!target) return;
        // Claims the entry at once, so the next item with index -1 takes another one.
        target->SetShown(1);
    } else {
        target = At(item.index);
        if (!target) return;
    }
    char text[kAnnotationTextMax + 1];
    CutText(text, item.text);
    // The text has been through the short field, so SetCutText is needed here: SetText would
    // shorten a long text the user never edited.
    target->SetCutText(text);
    target->GetTextElement()->SetJustify(item.justification);
    target->SetFrameShown(item.frameShown);
    target->SetX(item.x);
    target->SetY(item.y);
    target->SetCategory(item.category);
}

void AnnotationList::ExportToAttrSet(model::AnnotationRecList& items) const {
    for (Annotation* a : annotations_) {
        if (!a || a->IsShown() != 1) continue;
        auto* item = new model::AnnotationExchangeRec;
        if (!item) return;
        ItemFromAnnotation(*a, *item);
        // Dialog items carry no styles, but these do, since the import resets every annotation to
        // default styles before it applies them.
        a->GetTextElement()->GetStyle(item->textStyle);
        a->GetFrameElement()->GetStyle(item->frameStyle);
        AppendItem(items, item);
    }
}

void AnnotationList::ImportFromAttrSet(model::AnnotationRecList& items) {
    // Resetting all of them hides the entries beyond the last item: with three items, 0 to 2 are
    // filled and 3 to 19 stay hidden.
    for (Annotation* a : annotations_)
        if (a) a->Reset();
    model::AnnotationItemIter it(items);
    model::AnnotationExchangeRec* item = it.First();
    // The position k and the item advance together, and items after the 20th are not read.
    for (int16_t k = 0; item && k < kAnnotationMax; ++k, item = it.Next()) {
        Annotation* a = annotations_[k];
        if (!a) continue;
        char text[kAnnotationTextMax + 1];
        CutText(text, item->text);
        // Reset left the old text in place, so an item whose text equals its cut form keeps the
        // longer text.
        a->SetCutText(text);
        a->GetTextElement()->SetJustify(item->justification);
        a->SetShown(1);
        a->SetFrameShown(item->frameShown);
        a->SetX(item->x);
        a->SetY(item->y);
        a->SetCategory(item->category);
        a->GetTextElement()->SetStyle(item->textStyle);
        a->GetFrameElement()->SetStyle(item->frameStyle);
    }
}

void AnnotationList::ExportItemsA(AnnotationAExchangeList& items) const {
    for (Annotation* a : annotations_) {
        if (!a || a->IsShown() != 1) continue;
        auto* item = new AnnotationPosItemRec;
        if (!item) return;
        char whole[util::kBoundStringMaxLength + 1];
        a->GetText(whole, sizeof whole);
        // These items hold strings of free length, so the text goes out without the 21-character
        // cut.
        item->text.Assign(whole);
        item->x = static_cast<float>(a->GetX());
        item->y = static_cast<float>(a->GetY());
        a->GetFrameElement()->GetStyle(item->frameStyle);
        // Written after GetStyle, so the frame switch stands whatever the style call put there.
        item->frameStyle.callerWord = a->IsFrameShown();
        a->GetTextElement()->GetStyle(item->textStyle);
        AppendItem(items, item);
    }
}

void AnnotationList::ExportItemsB(AnnotationBExchangeList& items) const {
    Chart* chart = GetRootChart();
    for (Annotation* a : annotations_) {
        if (!a || a->IsShown() != 1) continue;
        auto* item = new AnnotationCatItemRec;
        if (!item) return;
        char whole[util::kBoundStringMaxLength + 1];
        a->GetText(whole, sizeof whole);
        item->text.Assign(whole);
        item->y = static_cast<float>(a->GetY());
        // Zeroed for each item, so without a chart the label goes out empty.
        char label[model::DataItemRec::kNameField] = {};
        if (chart) chart->GetValueLabel(a->GetCategory(), label);
        item->categoryLabel.Assign(label);
        a->GetFrameElement()->GetStyle(item->frameStyle);
        item->frameStyle.callerWord = a->IsFrameShown();
        a->GetTextElement()->GetStyle(item->textStyle);
        AppendItem(items, item);
    }
}

void AnnotationList::ImportItemsB(AnnotationBExchangeList& items) {
    Chart* chart = GetRootChart();
    util::TypedListIter<AnnotationCatItemRec> it(items);
    for (AnnotationCatItemRec* item = it.First(); item; item = it.Next()) {
        Annotation* free = nullptr;
        for (Annotation* a : annotations_)
            if (a && a->IsShown() != 1) {
                free = a;
                break;
            }
        // Nothing is reset in this import; shown annotations stay, and once all are taken the
        // remaining items are dropped.
        if (!free) return;
        const char* label = item->categoryLabel.GetText();
        // A missing chart or a null label is treated like a label that is not found.
        const int32_t category = chart && label ? chart->FindCaseByLabel(label) : -1;
        // Skipped before anything is written, so the entry stays free for the next item.
        if (category < 0) continue;
        free->SetCategory(category);
        free->SetY(item->y);
        free->SetText(item->text.GetText() ? item->text.GetText() : "");
        free->GetTextElement()->SetStyle(item->textStyle);
        free->GetFrameElement()->SetStyle(item->frameStyle);
        free->SetFrameShown(item->frameStyle.callerWord);
        free->SetShown(1);
    }
}

void CategoryRefsToLabels(const ChartElement& element, model::AnnotationRecList& items) {
    Chart* chart = element.GetRootChart();
    // Covers an element that is the chart itself. Without any chart the items stay as they are.
    if (!chart) chart = dynamic_cast<Chart*>(const_cast<ChartElement*>(&element));
    if (!chart) return;
    model::AnnotationItemIter it(items);
    for (model::AnnotationExchangeRec* item = it.First(); item; item = it.Next()) {
        char label[model::DataItemRec::kNameField] = {};
        // The label carries the reference across a renumbering: an item of category 5 labelled May
        // gets 3 from CategoryRefsFromLabels if May is category 3 by then.
        chart->GetValueLabel(item->category, label);
        util::StrCopyOrDefault(item->categoryLabel, sizeof item->categoryLabel, label);
    }
}

void CategoryRefsFromLabels(const ChartElement& element, model::AnnotationRecList& items) {
    Chart* chart = element.GetRootChart();
    if (!chart) chart = dynamic_cast<Chart*>(const_cast<ChartElement*>(&element));
    if (!chart) return;
    model::AnnotationItemIter it(items);
    model::AnnotationExchangeRec* item = it.First();
    while (item) {
        const int32_t category = chart->FindCaseByLabel(item->categoryLabel);
        if (category < 0) {
            delete it.Remove();
            // The walk goes on with Current instead of Next, so the item after the removed one is
            // not skipped.
            item = it.Current();
            continue;
        }
        item->category = static_cast<int16_t>(category);
        item = it.Next();
    }
}

render::AnnotationsRec* GetAnnotationsRec(const ChartElement& element) {
    return RecordOf(const_cast<ChartElement*>(&element));
}

void AnnotationRecordsReset(render::AnnotationsRec& record) {
    if (!record.items) return;
    for (int i = 0; i < kAnnotationMax; ++i) {
        render::AnnotationItemRec& item = record.items[i];
        item.textState = 3;
        item.textKey = 0;
        item.frameState = 3;
        item.frameKey = 0;
    }
}

void ListCategoriesForDialog(DataSource& source, DataItemList& out) {
    DataItemList rest;
    source.SplitCategories(out, rest);
    // Must run while out holds only the shown categories; the others get their kind one by one
    // below.
    out.SetKinds(0);
    while (!rest.IsEmpty()) {
        DataItemListIter it(rest);
        DataItemRec* item = it.First();
        // Taken out of rest before it is appended, so an item is never in two lists, and rest
        // shrinks until the loop ends.
        it.Remove();
        item->kind = 3;
        out.Append(item);
    }
}

}  // namespace scene
