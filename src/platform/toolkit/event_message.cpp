// The event message: construction, copies and the words of control notifications.
#include "platform/toolkit/event_message.h"

#include <cstring>
#include <new>
#include <utility>

#include "platform/toolkit/memory.h"

namespace toolkit {

namespace {
// Keeps an event's id and data in a heap record that the message owns and releases. ChooseArea
// picks the record's inline area or a separate block by length, and FreeBlock later decides from
// length and ownsData whether there is a block to free, so both fields must match the current
// area. The static makers build control notifications with SetWord, which the accessors read back
// through Word. If the record cannot be allocated, rec_ stays null and the methods cope with that.
constexpr uint16_t kControlInfoLength = 14;
}  // namespace

EventMessage::EventMessage(int16_t id, const void* source, uint16_t length) {
    void* block = ObjectAlloc(sizeof(EventMessageRec));
    if (!block) return;
    rec_ = new (block) EventMessageRec;
    rec_->id = id;
    // On failure the id survives but the length becomes 0, so nobody reads or frees a block that
    // was never obtained.
    if (!ChooseArea(length)) {
        rec_->length = 0;
        return;
    }
    rec_->length = length;
    if (length == 0) return;
    if (source) {
        std::memcpy(rec_->data, source, length);
    } else {
        std::memset(rec_->data, 0, length);
    }
}

EventMessage EventMessage::FromRequest(const RequestRec& request) {
    EventMessage m;
    void* block = ObjectAlloc(sizeof(EventMessageRec));
    if (!block) return m;
    m.rec_ = new (block) EventMessageRec;
    m.rec_->id = request.eventNumber;
    m.rec_->length = request.data ? request.length : 0;
    m.rec_->data = request.data;
    // Keeps FreeBlock off the sender's block. The queue releases that block after delivery, so
    // such a message must not outlive the callback.
    m.rec_->ownsData = false;
    return m;
}

EventMessage EventMessage::Scroll(int16_t id, int16_t action, int16_t position) {
    // The last two codes are crossed: action 4 is stored as 6 and action 5 as 5, and ScrollAction
    // reverses this. An action out of range leaves the word 0, which reads back as action 0.
    static constexpr int16_t kCodes[] = {1, 2, 3, 4, 6, 5};
    EventMessage m(id, nullptr, kControlInfoLength);
    m.SetWord(4, position);
    if (action >= 0 && action <= 5) m.SetWord(3, kCodes[action]);
    return m;
}

EventMessage EventMessage::ListNotify(int16_t id, int16_t flag) {
    EventMessage m(id, nullptr, kControlInfoLength);
    m.SetWord(3, flag);
    return m;
}

EventMessage EventMessage::Edit(int16_t id, int16_t focusChange, int16_t gaining) {
    EventMessage m(id, nullptr, kControlInfoLength);
    m.SetWord(3, focusChange);
    m.SetWord(4, gaining);
    return m;
}

EventMessage::~EventMessage() {
    if (!rec_) return;
    // Must come before the record is destroyed, because it reads the length and ownership from it.
    FreeBlock();
    rec_->~EventMessageRec();
    ObjectFree(rec_);
}

EventMessage::EventMessage(EventMessage&& other) noexcept : rec_(std::exchange(other.rec_, nullptr)) {
    // Inline data moves with the record; the pointer must follow it.
    if (rec_ && rec_->ownsData && rec_->length > 0 && rec_->length <= kEventMessageInline)
        rec_->data = rec_->inlineData;
}

EventMessage& EventMessage::operator=(const EventMessage& other) {
    if (this == &other || !rec_ || !other.rec_) return *this;
    // An owned area of equal length is reused. A wrapped request always gets an area of its own,
    // or the copy would write into the sender's data.
    if (rec_->length != other.rec_->length || !rec_->ownsData) {
        FreeBlock();
        rec_->ownsData = true;
        if (!ChooseArea(other.rec_->length)) {
            rec_->length = 0;
            return *this;
        }
    }
    rec_->id = other.rec_->id;
    rec_->length = other.rec_->length;
    if (rec_->length > 0 && other.rec_->data) std::memcpy(rec_->data, other.rec_->data, rec_->length);
    return *this;
}

int16_t EventMessage::ScrollAction() const {
    switch (Word(3)) {
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 5;
        case 6: return 4;
        default: return 0;
    }
}

int16_t EventMessage::Word(int n) const {
    // Word n needs 2 * (n + 1) bytes, so word 3, at bytes 6 and 7, needs a length of at least 8.
    // Shorter data reads as 0.
    if (!rec_ || !rec_->data || rec_->length < 2 * (n + 1)) return 0;
    int16_t w;
    std::memcpy(&w, static_cast<const uint8_t*>(rec_->data) + 2 * n, 2);
    return w;
}

void EventMessage::SetWord(int n, int16_t value) {
    if (!rec_ || !rec_->data || rec_->length < 2 * (n + 1)) return;
    std::memcpy(static_cast<uint8_t*>(rec_->data) + 2 * n, &value, 2);
}

bool EventMessage::ChooseArea(uint16_t length) {
    if (length == 0) {
        rec_->data = nullptr;
    } else if (length <= kEventMessageInline) {
        rec_->data = rec_->inlineData;
    } else {
        rec_->data = ObjectAlloc(length);
        if (!rec_->data) return false;
    }
    return true;
}

void EventMessage::FreeBlock() {
    // Judges by the old length, so call it before storing a new one.
    if (rec_->ownsData && rec_->length > kEventMessageInline) ObjectFree(rec_->data);
    rec_->data = nullptr;
}

}  // namespace toolkit
