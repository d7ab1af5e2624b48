// The message the engine's windows and dialogs pass around: an id and a block of data, kept
// inline up to 100 bytes and in a block of its own beyond.
#pragma once

#include <cstdint>

#include "platform/toolkit/events.h"

namespace toolkit {

inline constexpr uint16_t kEventMessageInline = 100;

struct EventMessageRec {
    int16_t id = 0;
    uint8_t inlineData[kEventMessageInline] = {};
    void* data = nullptr;   // inlineData, an own block (length above 100), null, or a sender's block
    uint16_t length = 0;
    bool ownsData = true;   // false for a message that wraps a delivered request
};

class EventMessage {
public:
    // Copies `length` bytes of the source (zero bytes when it is null); length 0 gives no data.
    // Without memory the message has no record, and every accessor answers 0.
    EventMessage(int16_t id, const void* source, uint16_t length);
    // Wraps a delivered request without copying: the data stays the sender's and is never freed
    // by the message.
    static EventMessage FromRequest(const RequestRec& request);
    // Control notifications of 14 bytes: a scroll bar (action 0..5 mapped to the toolkit's codes),
    // a list box (the double-click flag), an edit field (focus change, gaining).
    static EventMessage Scroll(int16_t id, int16_t action, int16_t position);
    static EventMessage ListNotify(int16_t id, int16_t flag);
    static EventMessage Edit(int16_t id, int16_t focusChange, int16_t gaining);
    ~EventMessage();
    EventMessage(EventMessage&& other) noexcept;
    EventMessage(const EventMessage&) = delete;
    // Copies the other's id, length and data, re-allocating only when the lengths differ.
    EventMessage& operator=(const EventMessage& other);

    int16_t Id() const { return rec_ ? rec_->id : 0; }
    uint16_t Length() const { return rec_ ? rec_->length : 0; }
    void* Data() const { return rec_ ? rec_->data : nullptr; }
    bool OwnsBlock() const { return rec_ && rec_->ownsData && rec_->length > kEventMessageInline; }

    // Words 3 and 4 of a control notification (0 without data).
    bool IsDoubleClick() const { return Word(3) != 0; }
    bool IsTextChange() const { return Word(3) == 0; }
    bool IsFocusGained() const { return Word(3) != 0 && Word(4) != 0; }
    bool IsFocusLost() const { return Word(3) != 0 && Word(4) == 0; }
    bool IsEditDone() const { return IsFocusLost(); }
    int16_t ScrollPosition() const { return Word(4); }
    int16_t ScrollAction() const;

private:
    EventMessage() = default;
    int16_t Word(int n) const;
    void SetWord(int n, int16_t value);
    // Points the record at an area for `length` bytes (inline, a new block or none).
    bool ChooseArea(uint16_t length);
    void FreeBlock();

    EventMessageRec* rec_ = nullptr;
};

}  // namespace toolkit
