// The palettes' events packed into and read out of their messages.
#include "controls/palette_events.h"

#include <cstring>
#include <initializer_list>

namespace controls {

namespace {

// Turns event structs into flat byte messages and back, field by field, so the layout doesn't
// depend on struct padding or the machine's byte order. Each Encode chains Writer calls and ends
// with the message id; the matching Decode checks id and length through Fits, then reads with a
// Reader in the same order. Nothing in the data names its fields, so a change to one side's order
// or size needs the same change on the other. This buffer size must cover the longest layout, the
// rotation event's 74 bytes.
constexpr uint16_t kMaxEventBytes = 80;

// Writes little-endian fields into a fixed buffer, then makes the message.
class Writer {
public:
    // Appends each value low byte first, so 300 becomes 2C 01 and -1 becomes FF FF. There is no
    // bounds check: the fields of one message must fit in kMaxEventBytes together.
    Writer& Shorts(std::initializer_list<int16_t> values) {
        for (int16_t v : values) {
            bytes_[n_++] = static_cast<uint8_t>(v & 0xFF);
            bytes_[n_++] = static_cast<uint8_t>((v >> 8) & 0xFF);
        }
        return *this;
    }
    Writer& Matrix(const gfx::Matrix4& matrix) {
        for (float f : matrix) {
            uint32_t bits = 0;
            // The float's bits are copied into an integer so that shifts can put them in a fixed
            // byte order without changing the value.
            std::memcpy(&bits, &f, 4);
            for (int i = 0; i < 4; ++i) bytes_[n_++] = static_cast<uint8_t>((bits >> (8 * i)) & 0xFF);
        }
        return *this;
    }
    // Copies exactly count bytes, so the source must hold that many, whatever its text length.
    Writer& Bytes(const char* text, uint16_t count) {
        std::memcpy(bytes_ + n_, text, count);
        n_ += count;
        return *this;
    }
    // Only the n_ bytes written so far count as data, not the whole buffer.
    toolkit::EventMessage Message(int16_t id) const { return toolkit::EventMessage(id, bytes_, n_); }

private:
    uint8_t bytes_[kMaxEventBytes] = {};
    uint16_t n_ = 0;
};

// Reads little-endian fields of a message whose length was checked first.
class Reader {
public:
    // Keeps a pointer into the message's data, so the message must outlive the reader. The read
    // methods don't check the length; Fits has to succeed first.
    explicit Reader(const toolkit::EventMessage& m) : bytes_(static_cast<const uint8_t*>(m.Data())) {}
    int16_t Short() {
        // The two bytes are joined as an unsigned pattern and then narrowed, which brings the sign
        // back: FF FF gives -1.
        const int16_t v = static_cast<int16_t>(bytes_[n_] | (bytes_[n_ + 1] << 8));
        n_ += 2;
        return v;
    }
    gfx::Matrix4 Matrix() {
        gfx::Matrix4 m{};
        for (float& f : m) {
            // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by
            // 24 would not fit a signed int.
            const uint32_t bits = static_cast<uint32_t>(bytes_[n_]) | (static_cast<uint32_t>(bytes_[n_ + 1]) << 8) |
                                  (static_cast<uint32_t>(bytes_[n_ + 2]) << 16) |
                                  (static_cast<uint32_t>(bytes_[n_ + 3]) << 24);
            std::memcpy(&f, &bits, 4);
            n_ += 4;
        }
        return m;
    }
    void Bytes(char* out, uint16_t count) {
        std::memcpy(out, bytes_ + n_, count);
        n_ += count;
    }

private:
    const uint8_t* bytes_;
    uint16_t n_ = 0;
};

// Accepts a message when its id is one of those listed, it has data and it is long enough. The
// null check also turns away messages made by EncodeBare.
bool Fits(const toolkit::EventMessage& m, std::initializer_list<int16_t> ids, uint16_t length) {
    bool idMatches = false;
    for (int16_t id : ids) idMatches = idMatches || m.Id() == id;
    return idMatches && m.Data() && m.Length() >= length;
}

}  // namespace

// The order inside the braces is the byte order of the message, here and in the encoders below.
toolkit::EventMessage Encode(const FillPatternEvent& e) { return Writer().Shorts({e.pattern}).Message(kEventFillPattern); }
toolkit::EventMessage Encode(const LineStyleEvent& e) {
    return Writer().Shorts({e.style, e.weight}).Message(kEventLineStyle);
}
toolkit::EventMessage Encode(const MarkerEvent& e) {
    // The all flag takes no room in the data: it selects the id, and the decoder gets it back from
    // there.
    return Writer().Shorts({e.symbol, e.size}).Message(e.all ? kEventMarkerAll : kEventMarker);
}
toolkit::EventMessage Encode(const BarStyleEvent& e) { return Writer().Shorts({e.effect, e.depth}).Message(kEventBarStyle); }
toolkit::EventMessage Encode(const BarLabelEvent& e) { return Writer().Shorts({e.style}).Message(kEventBarLabel); }
toolkit::EventMessage Encode(const ColorsEvent& e) { return Writer().Shorts({e.face, e.border}).Message(kEventColors); }
toolkit::EventMessage Encode(const RotationEvent& e) {
    // Five shorts and sixteen floats make 10 + 64 = 74 bytes, the length the decoder asks for.
    return Writer().Shorts({e.x, e.y, e.z, e.spinAxes, e.word}).Matrix(e.matrix).Message(kEventRotation);
}
toolkit::EventMessage Encode(const FontEvent& e) {
    char face[kFaceNameBytes] = {};
    // strnlen stops at 32 bytes, so a name without a NUL is not read past its field. The zeroed
    // buffer pads shorter names, which keeps the shorts after it at offset 32.
    std::memcpy(face, e.face, strnlen(e.face, kFaceNameBytes));
    return Writer().Bytes(face, kFaceNameBytes).Shorts({e.attribute, e.size}).Message(kEventFont);
}
toolkit::EventMessage Encode(const InterpolationEvent& e) {
    return Writer().Shorts({e.choice, e.markersShown}).Message(e.all ? kEventInterpolationAll : kEventInterpolation);
}
toolkit::EventMessage Encode(const PrinterFontsEvent& e) { return Writer().Shorts({e.flag}).Message(kEventPrinterFonts); }
toolkit::EventMessage Encode(const ShowViewEvent& e) {
    // Three shorts and the matrix make 6 + 64 = 70 bytes.
    return Writer().Shorts({e.y, e.x, e.z}).Matrix(e.matrix).Message(kEventShowView);
}
toolkit::EventMessage EncodeBare(int16_t id) { return toolkit::EventMessage(id, nullptr, 0); }

bool Decode(const toolkit::EventMessage& m, FillPatternEvent* e) {
    if (!Fits(m, {kEventFillPattern}, 2)) return false;
    e->pattern = Reader(m).Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, LineStyleEvent* e) {
    if (!Fits(m, {kEventLineStyle}, 4)) return false;
    Reader r(m);
    e->style = r.Short();
    e->weight = r.Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, MarkerEvent* e) {
    if (!Fits(m, {kEventMarker, kEventMarkerAll}, 4)) return false;
    Reader r(m);
    e->symbol = r.Short();
    e->size = r.Short();
    // Both ids share one layout, so the id alone tells which kind of event came.
    e->all = m.Id() == kEventMarkerAll;
    return true;
}

bool Decode(const toolkit::EventMessage& m, BarStyleEvent* e) {
    if (!Fits(m, {kEventBarStyle}, 4)) return false;
    Reader r(m);
    e->effect = r.Short();
    e->depth = r.Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, BarLabelEvent* e) {
    if (!Fits(m, {kEventBarLabel}, 2)) return false;
    e->style = Reader(m).Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, ColorsEvent* e) {
    if (!Fits(m, {kEventColors}, 4)) return false;
    Reader r(m);
    e->face = r.Short();
    e->border = r.Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, RotationEvent* e) {
    if (!Fits(m, {kEventRotation}, kRotationEventLength)) return false;
    Reader r(m);
    // Every Short call moves the read position, so these statements must keep the encoder's order.
    e->x = r.Short();
    e->y = r.Short();
    e->z = r.Short();
    e->spinAxes = r.Short();
    e->word = r.Short();
    e->matrix = r.Matrix();
    return true;
}

bool Decode(const toolkit::EventMessage& m, FontEvent* e) {
    if (!Fits(m, {kEventFont}, kFontEventLength)) return false;
    Reader r(m);
    r.Bytes(e->face, kFaceNameBytes);
    // The field may be filled to its last byte without a NUL; the struct's 33rd byte ends the
    // string.
    e->face[kFaceNameBytes] = '\0';
    e->attribute = r.Short();
    e->size = r.Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, InterpolationEvent* e) {
    if (!Fits(m, {kEventInterpolation, kEventInterpolationAll}, 4)) return false;
    Reader r(m);
    e->choice = r.Short();
    e->markersShown = r.Short();
    e->all = m.Id() == kEventInterpolationAll;
    return true;
}

bool Decode(const toolkit::EventMessage& m, PrinterFontsEvent* e) {
    if (!Fits(m, {kEventPrinterFonts}, 2)) return false;
    e->flag = Reader(m).Short();
    return true;
}

bool Decode(const toolkit::EventMessage& m, ShowViewEvent* e) {
    if (!Fits(m, {kEventShowView}, kShowViewEventLength)) return false;
    Reader r(m);
    e->y = r.Short();
    e->x = r.Short();
    e->z = r.Short();
    e->matrix = r.Matrix();
    return true;
}

}  // namespace controls
