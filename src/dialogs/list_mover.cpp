// The list movers.
#include "dialogs/list_mover_internal.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/hostsvc/messages.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/system_menu.h"
#include "scene/busy_guard.h"

namespace dialogs {

namespace {
// Item lines longer than this are not expected.
constexpr int16_t kLineField = 102;
constexpr const char* kBuiltInPageFormat = "Page %d of %d";

std::string LineText(const controls::ListBoxControl& box, int16_t index) {
    // Zero filling keeps the result a valid empty string if no text is written.
    char text[kLineField] = {};
    box.GetItemText(index, text, kLineField);
    return text;
}

void SelectRun(controls::ListBoxControl& box, int16_t first, int16_t count) {
    for (int16_t k = 0; k < count && first + k < box.Count(); ++k) box.SetSelection(static_cast<int16_t>(first + k), 1);
}
}  // namespace

// The item is unlinked but not freed, so the caller must place it in another list or otherwise
// look after it. An index past the end gives null.
scene::DataItemRec* TakeItemAt(ItemList& list, int32_t index) {
    util::TypedListIter<scene::DataItemRec> it(list, index);
    return it.AtEnd() ? nullptr : it.Remove();
}

// The item goes in front of the one now at index. An index equal to the count appends, which
// Transfer relies on.
void InsertItemAt(ItemList& list, int32_t index, scene::DataItemRec* item) {
    util::TypedListIter<scene::DataItemRec> it(list, index);
    it.Insert(item);
}

ListMover::ListMover(ItemList* sourceList, controls::ListBoxControl* sourceBox, int16_t flags, const char* label0,
                     const char* label1, const char* label2)
    : sourceList_(sourceList), sourceBox_(sourceBox), flags_(flags) {
    // The kind labels are taken only when all three are given. They must be in place before Fill,
    // which builds the source lines from them.
    if (label0 && label1 && label2) {
        const char* labels[3] = {label0, label1, label2};
        for (int k = 0; k < 3; ++k) std::snprintf(kindLabels_[k], kKindLabelField, "%s", labels[k]);
    }
    Fill(sourceBox_, sourceList_);
}

// With kinds shown, a name "x" of kind 1 reads "x:" followed by the second label; a kind outside 0
// to 2 leaves just "x:".
std::string ListMover::ItemText(const scene::DataItemRec& item) const {
    if (!(flags_ & kMoverShowKinds)) return item.name;
    const char* label = item.kind >= 0 && item.kind < 3 ? kindLabels_[item.kind] : "";
    return std::string(item.name) + ":" + label;
}

// Line k of the box stands for item k of the list. The mover indexes both with the same number
// throughout, so any change to one must be made to the other.
void ListMover::Fill(controls::ListBoxControl* box, ItemList* list) const {
    if (!box || !list) return;
    box->Clear();
    for (const util::ListNodeRec* n = list->FirstNode(); n; n = n->next)
        box->AddItem(ItemText(*static_cast<const scene::DataItemRec*>(n->element)));
}

// A limit of 0 means no limit, and a limit of 1 means a single-item target that is never
// reordered. The lists and controls are kept as plain pointers, so they must outlive their use
// here. Returns 0 when the target table is full.
int16_t ListMover::AddTarget(ItemList* list, controls::ListBoxControl* box, controls::HostedControl* arrow,
                             int16_t limit) {
    if (targetCount_ >= kMaxMoverTargets) return 0;
    targets_[targetCount_] = {list, box, arrow, limit};
    ++targetCount_;
    // The dialog's move-up and move-down entries are offered once a reorderable target exists.
    if (limit != 1 && !moveItemsRequested_) {
        RequestMoveItems();
        moveItemsRequested_ = 1;
    }
    Fill(box, list);
    return 1;
}

void ListMover::ClearSelections() {
    sourceBox_->SelectAll(0);
    for (int16_t t = 0; t < targetCount_; ++t) targets_[t].box->SelectAll(0);
    currentTarget_ = -1;
    UpdateArrows();
}

// Selects the first source line, or, when the source is empty, the first line of the first target
// that has one. currentTarget_ must be set along with a target's selection, since the move
// commands act on it.
void ListMover::Reset(int16_t selectFirst) {
    ClearSelections();
    if (selectFirst) {
        if (sourceBox_->Count() > 0) {
            sourceBox_->SetSelection(0, 1);
        } else {
            for (int16_t t = 0; t < targetCount_; ++t) {
                if (targets_[t].box->Count() == 0) continue;
                currentTarget_ = t;
                targets_[t].box->SetSelection(0, 1);
                break;
            }
        }
    }
    // ClearSelections updated the arrows while nothing was selected, so they are updated again for
    // the new selection.
    UpdateArrows();
}

// With a limit of 3 and 2 lines present, adding 1 fits and adding 2 does not.
bool ListMover::Fits(const Target& target, int16_t adding) const {
    return target.limit == 0 || target.limit >= target.box->Count() + adding;
}

int16_t ListMover::IsContiguous(const controls::ListBoxControl& box) {
    const int16_t k = box.SelectedCount();
    const int16_t f = box.FirstSelected();
    if (k <= 0 || f < 0) return 0;
    for (int16_t i = f; i < f + k; ++i)
        if (!box.IsSelected(i)) return 0;
    return 1;
}

// Keeps the selection in one box at a time: a click in the source clears the targets, and a click
// in a target clears the source and the other targets. The arrows read their direction from which
// side holds the selection, so UpdateArrows runs after every message.
void ListMover::OnControl(const toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (id == sourceBox_->Id()) {
        currentTarget_ = -1;
        for (int16_t t = 0; t < targetCount_; ++t) targets_[t].box->SelectAll(0);
        // A double click in the source moves items only when there is a single target, since
        // otherwise the destination would be ambiguous.
        if (targetCount_ == 1 && message.IsDoubleClick() && Fits(targets_[0], sourceBox_->SelectedCount()))
            Transfer(sourceBox_, sourceList_, targets_[0].box, targets_[0].list);
    } else if (id == kMoveUpCommand || id == kMoveDownCommand) {
        if (currentTarget_ >= 0) {
            Target& target = targets_[currentTarget_];
            if (id == kMoveUpCommand)
                MoveUp(target);
            else
                MoveDown(target);
        }
    } else {
        for (int16_t t = 0; t < targetCount_; ++t) {
            Target& target = targets_[t];
            if (id == target.box->Id()) {
                currentTarget_ = t;
                sourceBox_->SelectAll(0);
                for (int16_t o = 0; o < targetCount_; ++o)
                    if (o != t) targets_[o].box->SelectAll(0);
                if (message.IsDoubleClick()) SendBack(target);
                break;
            }
            if (target.arrow && id == target.arrow->Id()) {
                // The same arrow works both ways: a source selection goes to the target, and
                // without one the target's selection goes back.
                const int16_t selected = sourceBox_->SelectedCount();
                if (selected > 0) {
                    // A full target takes nothing, even when its arrow was pressed anyway.
                    if (Fits(target, selected)) {
                        Transfer(sourceBox_, sourceList_, target.box, target.list);
                        // Transfer leaves the moved lines selected in the target, so it becomes
                        // the one that the move commands act on.
                        currentTarget_ = t;
                    }
                } else {
                    SendBack(target);
                }
                break;
            }
        }
    }
    UpdateArrows();
}

// In copy mode the source still holds the item, so it is looked up and selected there instead of
// being added again.
void ListMover::SendBack(Target& target) {
    if (flags_ & kMoverCopy)
        ReturnToSource(target);
    else
        Transfer(target.box, target.list, sourceBox_, sourceList_);
}

// Handles three cases. In move mode the line and the item leave one side and are appended to the
// other. Copying from the source leaves both there and puts the same item pointer, not a
// duplicate, into the target list. Returning in copy mode removes the entry from the target and
// adds nothing, as the source already has it.
void ListMover::Transfer(controls::ListBoxControl* fromBox, ItemList* fromList, controls::ListBoxControl* toBox,
                         ItemList* toList) {
    scene::BusyGuard busy;
    int16_t i = fromBox->FirstSelected();
    // The count is fixed before the loop, because deselecting and deleting lines changes what the
    // box reports.
    const int16_t n = fromBox->SelectedCount();
    if (i < 0 || n <= 0) return;
    const bool copy = (flags_ & kMoverCopy) != 0;
    const bool fromSource = fromBox == sourceBox_;
    const bool toSource = toBox == sourceBox_;
    const bool stays = copy && fromSource;
    fromBox->SetRedraw(0);
    toBox->SetRedraw(0);
    int16_t added = 0;
    for (int16_t k = 0; k < n && i >= 0; ++k) {
        fromBox->SetSelection(i, 0);
        const std::string text = LineText(*fromBox, i);
        // The item is taken at the index of its line; the line is deleted right after, so that box
        // and list agree again before the next index is worked out.
        scene::DataItemRec* item = stays ? fromList->At(i) : TakeItemAt(*fromList, i);
        if (!stays) fromBox->DeleteItem(i);
        if (!(copy && toSource)) {
            toBox->AddItem(text);
            ++added;
            if (item) InsertItemAt(*toList, toList->Count(), item);
        }
        // The next selected line: after this one when it stayed, else at its place.
        int16_t next = stays ? static_cast<int16_t>(i + 1) : i;
        while (next < fromBox->Count() && !fromBox->IsSelected(next)) ++next;
        i = next < fromBox->Count() ? next : -1;
    }
    // Nothing was added to the source in this case, so SelectRun below has no lines to mark, and
    // the first line is selected instead.
    if (copy && toSource && sourceBox_->Count() > 0) sourceBox_->SetSelection(0, 1);
    SelectRun(*toBox, static_cast<int16_t>(toBox->Count() - added), added);
    fromBox->SetRedraw(1);
    toBox->SetRedraw(1);
}

void ListMover::ReturnToSource(Target& target) {
    const int16_t first = target.box->FirstSelected();
    const int16_t n = target.box->SelectedCount();
    const scene::DataItemRec* item = first >= 0 ? target.list->At(first) : nullptr;
    if (!item) return;
    // The id is read before Transfer takes the entry out of the target; afterwards it serves to
    // find the item's place in the source.
    const int16_t itemId = item->id;
    Transfer(target.box, target.list, sourceBox_, sourceList_);
    for (int32_t p = 0; p < sourceList_->Count(); ++p) {
        if (sourceList_->At(p)->id != itemId) continue;
        SelectRun(*sourceBox_, static_cast<int16_t>(p), n);
        break;
    }
}

void ListMover::MoveUp(Target& target) {
    controls::ListBoxControl& box = *target.box;
    const int16_t i = box.FirstSelected();
    const int16_t n = box.SelectedCount();
    // A block already at the top, an empty selection or one with gaps is left as it is.
    if (i <= 0 || !IsContiguous(box)) return;
    box.SetRedraw(0);
    box.SelectAll(0);
    const std::string text = LineText(box, static_cast<int16_t>(i - 1));
    box.DeleteItem(static_cast<int16_t>(i - 1));
    scene::DataItemRec* item = TakeItemAt(*target.list, i - 1);
    // The index is counted after the removal, which is why the neighbour lands directly behind the
    // n selected lines.
    box.InsertItem(text, static_cast<int16_t>(i - 1 + n));
    if (item) InsertItemAt(*target.list, i - 1 + n, item);
    SelectRun(box, static_cast<int16_t>(i - 1), n);
    box.SetRedraw(1);
}

void ListMover::MoveDown(Target& target) {
    controls::ListBoxControl& box = *target.box;
    const int16_t i = box.FirstSelected();
    const int16_t n = box.SelectedCount();
    // The last test stops a block that already reaches the end, where there is no line below to
    // take.
    if (i < 0 || !IsContiguous(box) || i + n >= box.Count()) return;
    box.SetRedraw(0);
    box.SelectAll(0);
    const std::string text = LineText(box, static_cast<int16_t>(i + n));
    box.DeleteItem(static_cast<int16_t>(i + n));
    scene::DataItemRec* item = TakeItemAt(*target.list, i + n);
    box.InsertItem(text, i);
    if (item) InsertItemAt(*target.list, i, item);
    SelectRun(box, static_cast<int16_t>(i + 1), n);
    box.SetRedraw(1);
}

// With a source selection, each arrow gets mode 1 and a value telling whether the selection fits
// its target. Otherwise it gets mode 0 and the number of lines selected in the target. The reverse
// flag swaps the two modes but not the values.
void ListMover::UpdateArrows() {
    const int16_t s = sourceBox_->SelectedCount();
    const bool reversed = (flags_ & kMoverReverseArrows) != 0;
    for (int16_t t = 0; t < targetCount_; ++t) {
        Target& target = targets_[t];
        if (s > 0) {
            target.box->SelectAll(0);
            // A target may have no arrow; its selection is still cleared first, to keep the
            // selection on one side.
            if (!target.arrow) continue;
            target.arrow->SetMode(reversed ? 0 : 1);
            target.arrow->SetValue(Fits(target, s) ? 1 : 0);
        } else {
            if (!target.arrow) continue;
            target.arrow->SetMode(reversed ? 1 : 0);
            target.arrow->SetValue(target.box->SelectedCount());
        }
    }
    if (moveItemsRequested_) UpdateMoveItems();
}

toolkit::WindowId ListMover::DialogWindow() const { return sourceBox_ ? sourceBox_->DialogWindow() : 0; }

void ListMover::RequestMoveItems() {
    const toolkit::WindowId dialog = DialogWindow();
    if (!toolkit::GetSystemMenu(dialog)) return;
    // The entries are added once per dialog window: if the move-up command is already at its place
    // in the menu, nothing is added.
    if (toolkit::GetSystemMenuItemId(dialog, toolkit::kMoveItemsPosition) == kMoveUpCommand) return;
    toolkit::AddMoveMenuItems(dialog);
}

// Works out both flags from the current target even when the dialog has no system menu; the menu
// entries are updated only if there is one.
void ListMover::UpdateMoveItems() {
    moveUpUsable_ = moveDownUsable_ = false;
    if (currentTarget_ >= 0) {
        const Target& target = targets_[currentTarget_];
        if (target.limit != 1 && IsContiguous(*target.box)) {
            moveUpUsable_ = !target.box->IsSelected(0);
            moveDownUsable_ = !target.box->IsSelected(static_cast<int16_t>(target.box->Count() - 1));
        }
    }
    const toolkit::WindowId dialog = DialogWindow();
    if (!toolkit::GetSystemMenu(dialog)) return;
    toolkit::EnableSystemMenuItem(dialog, kMoveUpCommand, moveUpUsable_);
    toolkit::EnableSystemMenuItem(dialog, kMoveDownCommand, moveDownUsable_);
}

// --- pages ---

bool IsFormatOf(const char* format, const char* conversions, int count) {
    // Accepts a format with exactly count conversions, each a single letter from conversions right
    // after the percent sign. "Page %d of %d" passes for "di" and 2, while "%5d" is refused
    // because 5 is not among the letters. A "%%" is skipped and not counted.
    if (!format) return false;
    int found = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        // The end of the string must be tested before strchr, which would find the terminator of
        // conversions and let a trailing percent sign pass.
        if (*p == '\0' || !std::strchr(conversions, *p)) return false;
        ++found;
    }
    return found == count;
}

// The two integers are the page number and the page count that PageText passes to snprintf.
bool MultiListMover::IsPageFormat(const char* format) { return IsFormatOf(format, "di", 2); }

MultiListMover::MultiListMover(ItemList* sourceList, controls::ListBoxControl* sourceBox, controls::Control* prevButton,
                               controls::Control* nextButton, controls::Control* pageText, const char* pageFormat,
                               int16_t flags)
    : ListMover(sourceList, sourceBox, flags), nextButton_(nextButton), prevButton_(prevButton), pageText_(pageText) {
    // A format too long for the field is replaced as a whole, because cutting it could split a
    // conversion.
    const bool usable = IsPageFormat(pageFormat) && std::strlen(pageFormat) < kPageFormatField;
    std::snprintf(pageFormat_, kPageFormatField, "%s", usable ? pageFormat : kBuiltInPageFormat);
}

MultiListMover::~MultiListMover() {
    // The shown lists hold the same item pointers as the page lists, so they are emptied here
    // without a function to run on the items.
    for (Slot& slot : slots_) slot.shown.ForEach(nullptr);
}

// Each slot has one list with an entry per page, and a shown list with at most the current page's
// item. The base class works on the shown list, with a limit of 1, and knows nothing of pages.
int16_t MultiListMover::AddTarget(scene::DataItemList* pageList, controls::ListBoxControl* box,
                                  controls::HostedControl* arrow, int16_t slotFlags) {
    if (slotCount_ >= kMaxMoverTargets) return 0;
    Slot& slot = slots_[slotCount_];
    scene::DataItemRec* first = pageList->At(0);
    // The placeholder stands for an empty slot on a page and must not appear as an item.
    if (first && first != scene::DataItemPlaceholder()) InsertItemAt(slot.shown, 0, first);
    // The shown list is filled before this call, because the base class fills the box from it.
    if (!ListMover::AddTarget(&slot.shown, box, arrow, 1)) return 0;
    slot.flags = slotFlags;
    slot.pages = pageList;
    slot.box = box;
    ++slotCount_;
    // The longest list sets the page count and the others are padded. With lists of 3 and 1
    // entries the count is 3 and the second list gets two placeholders.
    pageCount_ = std::max<int16_t>(pageCount_, static_cast<int16_t>(pageList->Count()));
    PadPages();
    return 1;
}

void MultiListMover::PadPages() {
    // Equal lengths let one page number index all the slots. The break ends the loop when an
    // append fails, as the count would then never be reached.
    for (int16_t s = 0; s < slotCount_; ++s)
        while (slots_[s].pages->Count() < pageCount_)
            if (!slots_[s].pages->Append(scene::DataItemPlaceholder())) break;
}

void MultiListMover::Start(int16_t selectFirst) {
    // With no page at all, one made of placeholders is created, so that currentPage_ refers to a
    // real entry.
    if (pageCount_ == 0) NewPage();
    Reset(selectFirst);
    UpdateButtons();
    ShowPageText();
}

int16_t MultiListMover::RequiredFilled() const {
    // Bit 1 of the slot flags marks a slot that must hold an item.
    for (int16_t s = 0; s < slotCount_; ++s)
        if ((slots_[s].flags & 1) && slots_[s].shown.IsEmpty()) return 0;
    return 1;
}

int16_t MultiListMover::AllEmpty() const {
    for (int16_t s = 0; s < slotCount_; ++s)
        if (!slots_[s].shown.IsEmpty()) return 0;
    return 1;
}

// Compares the current page with every other one by item id, slot by slot. It reads the page
// lists, not the boxes, so StoreShownItems must have run since the last change; OnControl sees to
// that at its end. A wholly empty page is never a duplicate.
int16_t MultiListMover::IsDuplicatePage(int16_t showMessage) const {
    if (AllEmpty()) return 0;
    for (int16_t k = 0; k < pageCount_; ++k) {
        if (k == currentPage_) continue;
        bool same = true;
        for (int16_t s = 0; s < slotCount_ && same; ++s) {
            const scene::DataItemRec* a = slots_[s].pages->At(k);
            const scene::DataItemRec* b = slots_[s].pages->At(currentPage_);
            same = a && b && a->id == b->id;
        }
        if (!same) continue;
        if (showMessage) {
            const std::string text = toolkit::ResStringText(kDuplicatePageMessage);
            hostsvc::ShowMessageBox(kDuplicatePageMessage, nullptr, text.c_str());
        }
        return 1;
    }
    return 0;
}

// Replaces the shown items by those of the given page without saving them first, so changes must
// already be in the page lists.
void MultiListMover::ShowPage(int16_t page) {
    for (int16_t s = 0; s < slotCount_; ++s) {
        Slot& slot = slots_[s];
        slot.shown.ForEach(nullptr);
        slot.box->Clear();
        scene::DataItemRec* item = slot.pages->At(page);
        if (item && item != scene::DataItemPlaceholder()) {
            InsertItemAt(slot.shown, 0, item);
            slot.box->AddItem(ItemText(*item));
        }
    }
    currentPage_ = page;
    ShowPageText();
    UpdateArrows();
}

void MultiListMover::NextPage() {
    // A duplicate page cannot be left this way: the message is shown and the page stays.
    if (IsDuplicatePage(1) || currentPage_ + 1 >= pageCount_) return;
    ShowPage(static_cast<int16_t>(currentPage_ + 1));
}

void MultiListMover::PrevPage() {
    if (IsDuplicatePage(1) || currentPage_ <= 0) return;
    ShowPage(static_cast<int16_t>(currentPage_ - 1));
}

void MultiListMover::NewPage() {
    // One placeholder goes to every slot, so the lists stay equally long.
    for (int16_t s = 0; s < slotCount_; ++s) slots_[s].pages->Append(scene::DataItemPlaceholder());
    ++pageCount_;
    ShowPage(static_cast<int16_t>(pageCount_ - 1));
}

void MultiListMover::DeletePage() {
    // The entry leaves its page list without being freed: a copy-mode page holds the source's item.
    for (int16_t s = 0; s < slotCount_; ++s) TakeItemAt(*slots_[s].pages, currentPage_);
    if (pageCount_ > 0) --pageCount_;
    // At least one page is kept: deleting the last remaining one leaves a fresh empty page.
    if (pageCount_ == 0) {
        for (int16_t s = 0; s < slotCount_; ++s) slots_[s].pages->Append(scene::DataItemPlaceholder());
        pageCount_ = 1;
    }
    // The page after the deleted one moves into its place and is shown. With pages 0 to 2,
    // deleting 1 shows the former 2 as page 1, and deleting 2 shows page 1.
    ShowPage(std::min<int16_t>(currentPage_, static_cast<int16_t>(pageCount_ - 1)));
}

// Writes what the shown lists hold back into the current page, with the placeholder for an empty
// slot.
void MultiListMover::StoreShownItems() {
    for (int16_t s = 0; s < slotCount_; ++s) {
        Slot& slot = slots_[s];
        scene::DataItemRec* shown = slot.shown.IsEmpty() ? scene::DataItemPlaceholder() : slot.shown.At(0);
        if (slot.pages->At(currentPage_) == shown) continue;
        // Removing and inserting at the same index keeps the entries of the other pages in place.
        TakeItemAt(*slot.pages, currentPage_);
        InsertItemAt(*slot.pages, currentPage_, shown);
    }
}

void MultiListMover::OnControl(const toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (nextButton_ && id == nextButton_->Id()) {
        // An empty page is deleted instead of being left behind. DeletePage then already shows its
        // successor, so no further step forward is needed.
        if (AllEmpty())
            DeletePage();
        else if (currentPage_ + 1 < pageCount_)
            NextPage();
        else if (!IsDuplicatePage(1))
            NewPage();
    } else if (prevButton_ && id == prevButton_->Id()) {
        if (AllEmpty()) {
            // Deleting the last page already shows the one before it.
            const bool wasLast = currentPage_ + 1 >= pageCount_;
            DeletePage();
            // If a later page existed, DeletePage has shown it, so one step back is still needed.
            // From an empty page 1 of 0 to 2, the former page 2 appears first and then page 0.
            if (!wasLast) PrevPage();
        } else {
            PrevPage();
        }
    } else {
        ListMover::OnControl(message);
    }
    // Runs after every message so that the page lists match the boxes before the next page change
    // or duplicate check; the buttons are updated from the result.
    StoreShownItems();
    UpdateButtons();
}

void MultiListMover::UpdateButtons() {
    // A page can be left when its required slots are filled, or when it is wholly empty and will
    // be deleted. In between, both buttons are off.
    const bool usable = RequiredFilled() || AllEmpty();
    if (prevButton_) prevButton_->Enable(usable && currentPage_ != 0 ? 1 : 0);
    // On the last page the button stays on while the page has items, since pressing it makes a new
    // page; on an empty last page it is off.
    if (nextButton_) nextButton_->Enable(usable && !(currentPage_ + 1 >= pageCount_ && AllEmpty()) ? 1 : 0);
}

std::string MultiListMover::PageText() const {
    char text[kPageTextMax + 1] = {};
    // Pages count from 0 inside and from 1 in the text. The format comes from a variable, so it
    // depends on the constructor's check that it takes exactly two integers. Longer text is cut to
    // the buffer.
    std::snprintf(text, sizeof text, pageFormat_, currentPage_ + 1, pageCount_);
    return text;
}

void MultiListMover::ShowPageText() {
    if (pageText_) pageText_->SetText(PageText());
}

}  // namespace dialogs
