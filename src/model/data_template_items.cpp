// DtPutItem: one item of a data set's chart settings into the data template.
#include <cstring>

#include "model/data_matrix.h"
#include "model/data_template.h"

namespace model {

namespace {

constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;
// This equals Done, not Refused, so a caller that fails on Refused alone, as the loader's Store
// does, carries on past a code or sub-code that is not handled here.
constexpr int16_t Unknown = kStatusDone;  // an item the template does not keep

// Little-endian fields of a payload, each read only when it lies inside it.
class Payload {
public:
    // The bytes are borrowed, so the payload must outlive this object. Null data or a length of
    // zero or less gives length_ 0, and then every Has for one byte or more is false.
    Payload(const void* data, int32_t length)
        : bytes_(static_cast<const unsigned char*>(data)), length_(data && length > 0 ? length : 0) {}

    bool Has(int32_t offset, int32_t size) const { return offset >= 0 && size >= 0 && offset + size <= length_; }

    // Does no range check of its own, so callers ask Has first or have found a text further on.
    // The bytes 01 02 00 00 give 0x0201, which is 513.
    int32_t Long(int32_t offset) const {
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = (v << 8) | bytes_[offset + k];
        return static_cast<int32_t>(v);
    }

    double Double(int32_t offset) const {
        uint64_t v = 0;
        for (int k = 7; k >= 0; --k) v = (v << 8) | bytes_[offset + k];
        double d;
        // The bits are copied rather than read through a cast pointer, because a field may start
        // at any offset, such as 12, and need not be aligned for a double.
        std::memcpy(&d, &v, sizeof d);
        return d;
    }

    // The NUL-terminated text at offset, or null when its NUL is not inside the payload.
    const char* Text(int32_t offset) const {
        // Also keeps length_ - offset at 1 or more, so the cast to size_t below cannot wrap.
        if (!Has(offset, 1)) return nullptr;
        const void* nul = std::memchr(bytes_ + offset, '\0', static_cast<size_t>(length_ - offset));
        return nul ? reinterpret_cast<const char*>(bytes_ + offset) : nullptr;
    }

private:
    const unsigned char* bytes_;
    int32_t length_;
};

// Keeps the low 16 bits only and does not saturate: 65537 becomes 1 and 40000 becomes -25536.
int16_t Low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

// A number counted from 1 in the payload, counted from 0 (saturating at the bottom).
int32_t FromOne(int32_t v) { return v == INT32_MIN ? INT32_MIN : v - 1; }

// Only Done counts as stored. Every other answer of a setter, a kTemplateNotSet included, comes
// out as Refused.
int16_t Stored(int16_t answer) { return answer == Done ? kItemStored : Refused; }

// Items 230, 240 and 241: scale limits, reference lines and boundaries of one axis.
int16_t PutAxisItem(const Payload& p, int16_t axis, bool referenceLines) {
    // 20 bytes cover the sub-code at 8 to 11 and the double at 12 to 19.
    if (!p.Has(0, 20)) return Refused;
    int32_t subCode = p.Long(8);
    double value = p.Double(12);
    switch (subCode) {
        case 1: return Stored(DtSetScaleMin(axis, value));
        case 2: return Stored(DtSetScaleMax(axis, value));
        // DtAddRefLine refuses any axis but Y and X, so for the Z axis this sub-code is passed
        // over as Unknown instead of being answered as a failure.
        case 3: return referenceLines ? Stored(DtAddRefLine(axis, value)) : Unknown;
        case 10: return Stored(DtSetMaxLowerBoundary(axis, value));
        case 11: return Stored(DtSetMinUpperBoundary(axis, value));
        default: return Unknown;
    }
}

int16_t PutText(const Payload& p, int32_t offset, int16_t (*store)(const char*)) {
    const char* text = p.Text(offset);
    return text ? Stored(store(text)) : Refused;
}

int16_t PutLong(const Payload& p, int32_t offset, int16_t (*store)(int16_t)) {
    return p.Has(offset, 4) ? Stored(store(Low16(p.Long(offset)))) : Refused;
}

}  // namespace

int16_t DtPutItem(int32_t code, const void* payload, int32_t length) {
    Payload p(payload, length);
    switch (code) {
        case kDtSubtitle:
        case kDtYAxisTitle:
        case kDtXAxisTitle:
        case kDtTitle1:
        case kDtTitle2:
        case kDtSplitFileHeader:
        case kDtFoot1:
        case kDtFoot2: {
            const char* text = p.Text(0);
            return text ? Stored(DtSetString(static_cast<int16_t>(code), text)) : Refused;
        }
        case 160: {
            const char* text = p.Text(4);
            // A text found at offset 4 proves that the payload has at least 5 bytes, so the long
            // at 0 needs no Has. Entry number 1 goes to slot 0.
            return text ? Stored(DtSetLegendEntry(FromOne(p.Long(0)), text)) : Refused;
        }
        case 162: {
            const char* text = p.Text(8);
            return text ? Stored(DtAddOverlayLegend(FromOne(p.Long(4)), text)) : Refused;
        }
        case 230: return PutAxisItem(p, kAxisX, true);
        case 240: return PutAxisItem(p, kAxisY, true);
        case 241: return PutAxisItem(p, kAxisZ, false);
        case 320:
            if (!p.Has(0, 16)) return Refused;
            return p.Long(8) == 3 ? Stored(DtAddRefPoint(p.Long(12))) : Unknown;
        case 400: return p.Has(0, 4) ? Stored(DtSetScaleSetting(kAxisY, Low16(p.Long(0)))) : Refused;
        case 420: return p.Has(0, 4) ? Stored(DtSetScaleSetting(kAxisX, Low16(p.Long(0)))) : Refused;
        case 440: return PutLong(p, 0, &DtSetPlotOrientation);
        case 460: return PutLong(p, 0, &DtSetFrameType);
        case 500: return PutText(p, 0, &DtSetTemplateFileName);
        case 532: return PutLong(p, 4, &DtSetInterBarSpacing);
        case 533: return p.Has(0, 8) ? Stored(DtSetBarOrigin(p.Double(0))) : Refused;
        case 534: return p.Has(0, 8) ? Stored(DtSetLabelEvery(Low16(p.Long(0)), Low16(p.Long(4)))) : Refused;
        case 535:
            if (!p.Has(0, 20)) return Refused;
            // The fields are not passed in payload order: the second id is the last long, at 16,
            // while type, value and cycle lie at 4, 8 and 12.
            return Stored(DtAddAttrRecord(FromOne(p.Long(0)), FromOne(p.Long(16)), Low16(p.Long(4)),
                                          Low16(p.Long(8)), Low16(p.Long(12))));
        default: return Unknown;
    }
}

}  // namespace model
