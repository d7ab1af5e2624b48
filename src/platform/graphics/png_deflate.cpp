// The zlib stream of PNG scanlines: fixed codes, greedy matches at the pixel's and the row's
// distance, the bits packed into pieces handed on as they fill.
#include "platform/graphics/png_deflate_internal.h"

#include <libdeflate.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace gfx {

namespace {

constexpr size_t kMinMatch = 3, kMaxMatch = 258;
constexpr size_t kMaxDistance = 32768;
constexpr size_t kPixelBytes = 3;  // 8-bit RGB

// A code as it goes into the stream: its bits (first bit lowest) and how many.
struct Code {
    uint32_t bits = 0;
    uint32_t count = 0;
};

uint32_t Reversed(uint32_t code, uint32_t count) {
    uint32_t out = 0;
    for (uint32_t i = 0; i < count; ++i) out |= ((code >> i) & 1u) << (count - 1 - i);
    return out;
}

// The fixed literal/length code of a symbol 0..287.
Code FixedSymbol(uint32_t s) {
    if (s < 144) return {Reversed(0x30 + s, 8), 8};
    if (s < 256) return {Reversed(0x190 + s - 144, 9), 9};
    if (s < 280) return {Reversed(s - 256, 7), 7};
    return {Reversed(0xC0 + s - 280, 8), 8};
}

struct Tables {
    std::array<Code, 256> literal;
    std::array<Code, kMaxMatch + 1> length;  // symbol and extra bits of each match length
    Code endOfBlock;
};

const Tables& TheTables() {
    static const Tables tables = [] {
        Tables t;
        for (uint32_t b = 0; b < 256; ++b) t.literal[b] = FixedSymbol(b);
        t.endOfBlock = FixedSymbol(256);
        static const uint16_t kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static const uint8_t kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (uint32_t i = 0; i < 29; ++i) {
            const uint32_t last = i + 1 < 29 ? kBase[i + 1] - 1u : kBase[i];
            for (uint32_t len = kBase[i]; len <= last && len <= kMaxMatch; ++len) {
                const Code symbol = FixedSymbol(257 + i);
                t.length[len] = {symbol.bits | ((len - kBase[i]) << symbol.count), symbol.count + kExtra[i]};
            }
        }
        return t;
    }();
    return tables;
}

// The distance code and extra bits of a match distance 1..32768.
Code DistanceCode(size_t distance) {
    static const uint16_t kBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                       33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const uint8_t kExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                       6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    uint32_t code = 29;
    while (code > 0 && kBase[code] > distance) --code;
    return {Reversed(code, 5) | (static_cast<uint32_t>(distance - kBase[code]) << 5), 5u + kExtra[code]};
}

// How many bytes from `at` (at most `most`) repeat those `distance` bytes before them.
size_t Repeated(const unsigned char* at, size_t distance, size_t most) {
    const unsigned char* from = at - distance;
    size_t n = 0;
    // Blank stretches of a picture repeat whole: past a first word that repeats, one library
    // compare answers them.
    if (most >= 16) {
        uint64_t a, b;
        std::memcpy(&a, at, 8);
        std::memcpy(&b, from, 8);
        if (a != b) return static_cast<size_t>(std::countr_zero(a ^ b)) / 8;
        if (std::memcmp(at + 8, from + 8, most - 8) == 0) return most;
        n = 8;
    }
    while (n + 8 <= most) {
        uint64_t a, b;
        std::memcpy(&a, at + n, 8);
        std::memcpy(&b, from + n, 8);
        if (a != b) return n + static_cast<size_t>(std::countr_zero(a ^ b)) / 8;
        n += 8;
    }
    while (n < most && at[n] == from[n]) ++n;
    return n;
}

// Packs codes into pieces and hands each full piece on.
class BitSink {
public:
    BitSink(size_t pieceBytes, const std::function<bool(const unsigned char*, size_t)>& sink)
        : size_(pieceBytes < 16 ? 16 : pieceBytes), piece_(new unsigned char[size_]), sink_(sink) {}

    // Up to 32 bits.
    void Put(Code c) {
        bits_ |= static_cast<uint64_t>(c.bits) << count_;
        count_ += c.count;
        if (count_ < 32) return;
        const auto word = static_cast<uint32_t>(bits_);
        unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                  static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
        if (ok_ && used_ + 4 < size_) {  // room without filling the piece: no flush due
            std::memcpy(piece_.get() + used_, bytes, 4);
            used_ += 4;
        } else {
            Bytes(bytes, 4);
        }
        bits_ >>= 32;
        count_ -= 32;
    }
    // Pads the bits to a whole byte.
    void Align() {
        while (count_ > 0) {
            const auto byte = static_cast<unsigned char>(bits_);
            Bytes(&byte, 1);
            bits_ >>= 8;
            count_ = count_ > 8 ? count_ - 8 : 0;
        }
        bits_ = 0;
    }
    // Whole bytes, after Align().
    void Bytes(const unsigned char* data, size_t n) {
        for (size_t i = 0; i < n && ok_; ++i) {
            piece_[used_++] = data[i];
            if (used_ == size_) Flush();
        }
    }
    bool Finish() {
        Align();
        if (used_ > 0) Flush();
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    void Flush() {
        ok_ = ok_ && sink_(piece_.get(), used_);
        used_ = 0;
    }
    size_t size_;
    // Left unset: a picture's stream often fills a small part of a piece, and only the pages
    // written are brought in.
    std::unique_ptr<unsigned char[]> piece_;
    const std::function<bool(const unsigned char*, size_t)>& sink_;
    size_t used_ = 0;
    uint64_t bits_ = 0;
    uint32_t count_ = 0;
    bool ok_ = true;
};

}  // namespace

bool DeflateScanlines(const unsigned char* data, size_t size, size_t rowBytes, size_t pieceBytes,
                      const std::function<bool(const unsigned char*, size_t)>& sink) {
    const Tables& t = TheTables();
    BitSink out(pieceBytes, sink);
    const unsigned char header[2] = {0x78, 0x01};  // deflate, 32 KB window, fastest
    out.Bytes(header, 2);
    out.Put({1u | (1u << 1), 3});  // the last block, fixed codes
    const Code pixel = DistanceCode(kPixelBytes);
    const bool rows = rowBytes > 0 && rowBytes <= kMaxDistance;
    const Code row = rows ? DistanceCode(rowBytes) : Code{};
    for (size_t i = 0; i < size && out.ok();) {
        const size_t most = size - i < kMaxMatch ? size - i : kMaxMatch;
        // Whether a match of the least length starts here: a shorter one is a literal anyway.
        auto starts = [&](size_t back) {
            return most >= kMinMatch && data[i] == data[i - back] && data[i + 1] == data[i + 1 - back] &&
                   data[i + 2] == data[i + 2 - back];
        };
        size_t best = i >= kPixelBytes && starts(kPixelBytes) ? Repeated(data + i, kPixelBytes, most) : 0;
        const Code* distance = &pixel;
        if (rows && i >= rowBytes && best < most && starts(rowBytes)) {
            const size_t above = Repeated(data + i, rowBytes, most);
            if (above > best) {
                best = above;
                distance = &row;
            }
        }
        if (best >= kMinMatch) {
            out.Put(t.length[best]);
            out.Put(*distance);
            i += best;
        } else {
            out.Put(t.literal[data[i]]);
            ++i;
        }
    }
    out.Put(t.endOfBlock);
    out.Align();
    const uint32_t adler = libdeflate_adler32(1, data, size);
    const unsigned char trailer[4] = {static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
                                      static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)};
    out.Bytes(trailer, 4);
    return out.Finish();
}

}  // namespace gfx
