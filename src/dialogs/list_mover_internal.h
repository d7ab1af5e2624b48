// Moving data items between a source list box and up to five target list boxes: arrow buttons,
// double clicks, move up and move down (notifications 901 and 902) for reordering a target, and
// a copy mode in which the source keeps its items. The lists and the boxes always stand in the
// same order, so a dialog reads the chosen items from the lists. `MultiListMover` adds pages:
// each target then holds one item per page.
#pragma once

#include <cstdint>
#include <string>

#include "controls/control.h"
#include "controls/hosted_control.h"
#include "controls/list_box_control.h"
#include "platform/toolkit/event_message.h"
#include "platform/toolkit/system_menu.h"
#include "scene/data_source.h"

namespace dialogs {

// The lists a mover works on; it never frees their items.
using ItemList = util::TypedList<scene::DataItemRec>;

// The move entries of the dialog's system menu.
inline constexpr int16_t kMoveUpCommand = toolkit::kMoveUpMenuItem;
inline constexpr int16_t kMoveDownCommand = toolkit::kMoveDownMenuItem;
inline constexpr int16_t kMaxMoverTargets = 5;
// "This page repeats another page."
inline constexpr int32_t kDuplicatePageMessage = 7205;

enum MoverFlags : int16_t {
    kMoverCopy = 1,          // items stay in the source; targets hold further pointers to them
    kMoverReverseArrows = 2,  // the arrows show the other direction
    kMoverShowKinds = 4,      // lines read "name:kind"
};

class ListMover {
public:
    // Each kind label holds at most 9 characters.
    inline static constexpr size_t kKindLabelField = 10;

    // Labels are kept only when all three are given. Fills the source box.
    ListMover(ItemList* sourceList, controls::ListBoxControl* sourceBox, int16_t flags, const char* label0 = nullptr,
              const char* label1 = nullptr, const char* label2 = nullptr);
    ListMover(const ListMover&) = delete;
    ListMover& operator=(const ListMover&) = delete;

    // 0 when five targets exist; else fills the target box and answers 1. A limit of 0 is
    // unlimited; a limit of 1 marks a single-item target (not reordered).
    int16_t AddTarget(ItemList* list, controls::ListBoxControl* box, controls::HostedControl* arrow, int16_t limit);
    void ClearSelections();
    // Clears the selections; when asked, selects the source's first item or, with an empty
    // source, the first item of the first target that has items.
    void Reset(int16_t selectFirst);
    // Every notification of the boxes, the arrows and the commands 901 and 902.
    void OnControl(const toolkit::EventMessage& message);

    // The text of an item's line.
    std::string ItemText(const scene::DataItemRec& item) const;
    // Whether move up and move down can be chosen now (the greying of the two entries).
    bool MoveUpUsable() const { return moveUpUsable_; }
    bool MoveDownUsable() const { return moveDownUsable_; }
    int16_t CurrentTarget() const { return currentTarget_; }
    int16_t TargetCount() const { return targetCount_; }
    const char* KindLabel(int kind) const { return kindLabels_[kind]; }
    // 1 when the selected lines of the box form one block; 0 when nothing is selected.
    static int16_t IsContiguous(const controls::ListBoxControl& box);

protected:
    struct Target {
        ItemList* list = nullptr;
        controls::ListBoxControl* box = nullptr;
        controls::HostedControl* arrow = nullptr;
        int16_t limit = 0;
    };
    void UpdateArrows();
    // Greys the dialog's move entries by MoveUpUsable and MoveDownUsable.
    void UpdateMoveItems();
    // Asks the host's dialog services for the move entries unless the dialog's system menu has them.
    void RequestMoveItems();
    toolkit::WindowId DialogWindow() const;
    Target& TargetAt(int16_t index) { return targets_[index]; }
    ItemList* SourceList() const { return sourceList_; }

private:
    bool Fits(const Target& target, int16_t adding) const;
    void Transfer(controls::ListBoxControl* fromBox, ItemList* fromList, controls::ListBoxControl* toBox,
                  ItemList* toList);
    void ReturnToSource(Target& target);
    void SendBack(Target& target);
    void MoveUp(Target& target);
    void MoveDown(Target& target);
    void Fill(controls::ListBoxControl* box, ItemList* list) const;

    ItemList* sourceList_;
    controls::ListBoxControl* sourceBox_;
    int16_t flags_;
    int16_t targetCount_ = 0;
    int16_t currentTarget_ = -1;
    int16_t moveItemsRequested_ = 0;
    char kindLabels_[3][kKindLabelField] = {};
    Target targets_[kMaxMoverTargets];
    bool moveUpUsable_ = false;
    bool moveDownUsable_ = false;
};

class MultiListMover : public ListMover {
public:
    // Page lines are formatted into at most this many characters.
    inline static constexpr size_t kPageTextMax = 63;
    inline static constexpr size_t kPageFormatField = 32;

    // The format takes the page number (from 1) and the page count; one with other conversions
    // than exactly two whole numbers (and "%%") gives way to the built-in "Page %d of %d".
    MultiListMover(ItemList* sourceList, controls::ListBoxControl* sourceBox, controls::Control* prevButton,
                   controls::Control* nextButton, controls::Control* pageText, const char* pageFormat, int16_t flags);
    ~MultiListMover();

    // 0 when five slots exist. The page list holds one item per page, the placeholder item for an
    // empty entry; every slot's page list is padded with the placeholder to the longest one,
    // whose length is the page count. Slot flag bit 0: the slot must not be empty.
    int16_t AddTarget(scene::DataItemList* pageList, controls::ListBoxControl* box, controls::HostedControl* arrow,
                      int16_t slotFlags);
    // Adds a first page when there is none; resets; shows the buttons and the page line.
    void Start(int16_t selectFirst);
    void OnControl(const toolkit::EventMessage& message);
    int16_t RequiredFilled() const;
    int16_t AllEmpty() const;
    // 1 when the current page holds items and repeats another page (message 7205 when asked).
    int16_t IsDuplicatePage(int16_t showMessage) const;
    // Drops the current page; the current page stays within the pages, and one (empty) page
    // always remains.
    void DeletePage();
    int16_t CurrentPage() const { return currentPage_; }
    int16_t PageCount() const { return pageCount_; }
    std::string PageText() const;
    // The format in use, for the tests.
    const char* PageFormat() const { return pageFormat_; }
    // 1 when the text is a page format: exactly two "%d" (or "%i") and otherwise only "%%".
    static bool IsPageFormat(const char* format);

private:
    struct Slot {
        int16_t flags = 0;
        scene::DataItemList* pages = nullptr;
        ItemList shown;
        controls::ListBoxControl* box = nullptr;
    };
    void ShowPage(int16_t page);
    void NextPage();
    void PrevPage();
    void NewPage();
    void PadPages();
    void StoreShownItems();
    void UpdateButtons();
    void ShowPageText();

    controls::Control* nextButton_;
    controls::Control* prevButton_;
    controls::Control* pageText_;
    int16_t slotCount_ = 0;
    int16_t currentPage_ = 0;
    int16_t pageCount_ = 0;
    char pageFormat_[kPageFormatField] = {};
    Slot slots_[kMaxMoverTargets];
};

// 1 when the format's conversions are exactly `count` of the letters in `conversions` (each
// without flags or width) and otherwise only "%%".
bool IsFormatOf(const char* format, const char* conversions, int count);

// Helpers on item lists by position.
scene::DataItemRec* TakeItemAt(ItemList& list, int32_t index);
void InsertItemAt(ItemList& list, int32_t index, scene::DataItemRec* item);

}  // namespace dialogs
