// The zlib stream of PNG scanlines: fixed codes, greedy matches at the pixel's and the row's
// distance (found 64 bytes at a time where the picture is busy, one at a time where it is
// blank), the bits packed into pieces handed on as they fill.
#include "platform/graphics/png_deflate_internal.h"

#include "platform/graphics/png_vectors_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gfx {

namespace {

constexpr size_t kMinMatch = 3, kMaxMatch = 258;
constexpr size_t kMaxDistance = 32768;
constexpr size_t kPixelBytes = 3;  // 8-bit RGB
constexpr size_t kWindow = 64;    // bytes looked at together for where matches start

// A code as it goes into the stream: its bits (first bit lowest) and how many.
struct Code {
    uint32_t bits = 0;
    uint32_t count = 0;
};

constexpr uint32_t Reversed(uint32_t code, uint32_t count) {
    uint32_t out = 0;
    for (uint32_t i = 0; i < count; ++i) out |= ((code >> i) & 1u) << (count - 1 - i);
    return out;
}

// The fixed literal/length code of a symbol 0..287.
constexpr Code FixedSymbol(uint32_t s) {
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

// Worked out as the program is compiled.
constexpr Tables MakeTables() {
    Tables t;
    for (uint32_t b = 0; b < 256; ++b) t.literal[b] = FixedSymbol(b);
    t.endOfBlock = FixedSymbol(256);
    constexpr uint16_t kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr uint8_t kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (uint32_t i = 0; i < 29; ++i) {
        const uint32_t last = i + 1 < 29 ? kBase[i + 1] - 1u : kBase[i];
        for (uint32_t len = kBase[i]; len <= last && len <= kMaxMatch; ++len) {
            const Code symbol = FixedSymbol(257 + i);
            t.length[len] = {symbol.bits | ((len - kBase[i]) << symbol.count), symbol.count + kExtra[i]};
        }
    }
    return t;
}

constexpr Tables kTables = MakeTables();

const Tables& TheTables() { return kTables; }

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

uint64_t Load64(const unsigned char* at) {
    uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
}

// How many bytes from `at` (at most `most`) repeat those `distance` bytes before them, the first
// `known` (3 or more, at most `most`) known to.
size_t Repeated(const unsigned char* at, size_t distance, size_t most, size_t known) {
    const unsigned char* from = at - distance;
    size_t n = known;
    if (n + 8 <= most) {
        const uint64_t diff = Load64(at + n) ^ Load64(from + n);
        if (diff != 0) return n + static_cast<size_t>(std::countr_zero(diff)) / 8;
        n += 8;
        // Blank stretches of a picture repeat whole: past a word that repeats, one library
        // compare answers them.
        if (std::memcmp(at + n, from + n, most - n) == 0) return most;
        for (;; n += 8) {  // a byte differs before `most`
            if (n + 8 > most) break;
            const uint64_t next = Load64(at + n) ^ Load64(from + n);
            if (next != 0) return n + static_cast<size_t>(std::countr_zero(next)) / 8;
        }
    }
    while (n < most && at[n] == from[n]) ++n;
    return n;
}

uint32_t Load32(const unsigned char* at) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

// Whether the three bytes at `at` repeat those `distance` before; reads a fourth byte past them.
bool Starts(const unsigned char* at, size_t distance) {
    return ((Load32(at) ^ Load32(at - distance)) & 0xFFFFFFu) == 0;
}

// Which bytes of a window repeat the pixel to the left and the row above, one bit a byte (the
// lowest for the window's first); a byte before the distance or past the data does not.
#if defined(__x86_64__)
// The repeat masks of the 64 bytes at `at`, 16 or 32 bytes to a compare.
void SseMasks(const unsigned char* at, size_t above, uint64_t* left, uint64_t* up) {
    auto same = [&](size_t q, size_t distance) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + q));
        const __m128i back = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + q - distance));
        return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(here, back)))) << q;
    };
    *left = same(0, kPixelBytes) | same(16, kPixelBytes) | same(32, kPixelBytes) | same(48, kPixelBytes);
    *up = same(0, above) | same(16, above) | same(32, above) | same(48, above);
}

// The repeat mask of 64 bytes whose two halves are `low` and `high`, against those `distance` before.
__attribute__((target("avx2"))) uint64_t AvxSame(const unsigned char* at, __m256i low, __m256i high, size_t distance) {
    const __m256i backLow = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at - distance));
    const __m256i backHigh = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32 - distance));
    const auto l = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, backLow)));
    const auto h = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, backHigh)));
    return uint64_t{l} | uint64_t{h} << 32;
}

__attribute__((target("avx2"))) void AvxMasks(const unsigned char* at, size_t above, uint64_t* left, uint64_t* up) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
    *left = AvxSame(at, low, high, kPixelBytes);
    *up = AvxSame(at, low, high, above);
}

#endif

using MaskFunction = void (*)(const unsigned char*, size_t, uint64_t*, uint64_t*);

// The repeat masks of the encoder's vector level; null for a byte at a time.
MaskFunction TheMasks() {
#if defined(__x86_64__)
    switch (PngVectorLevel()) {
        case VectorLevel::Avx2: return AvxMasks;
        case VectorLevel::Ssse3:
        case VectorLevel::Sse2: return SseMasks;
        case VectorLevel::Plain: break;
    }
#endif
    return nullptr;
}

struct Window {
    size_t base = 0;
    uint64_t left = 0, up = 0;

    Window(const unsigned char* data, size_t size, size_t from, size_t above, MaskFunction masks) : base(from) {
        if (masks != nullptr && base >= above && above >= kPixelBytes && base + kWindow <= size) {
            masks(data + base, above, &left, &up);
            return;
        }
        left = Repeats(data, size, kPixelBytes);
        up = above > 0 ? Repeats(data, size, above) : 0;
    }

    // The bits of a repeat mask where a match of the least length starts.
    static uint64_t Starts(uint64_t repeats) { return repeats & repeats >> 1 & repeats >> 2; }

private:
    uint64_t Repeats(const unsigned char* data, size_t size, size_t distance) const {
        uint64_t mask = 0;
        for (size_t k = base < distance ? distance : base; k < base + kWindow && k < size; ++k)
            mask |= static_cast<uint64_t>(data[k] == data[k - distance]) << (k - base);
        return mask;
    }
};

// Packs codes into pieces of a fixed size and hands each full piece on. A piece has room for a
// word past its end, so that a code goes in with one store and the check for a full piece comes
// only when a word is stored.
class BitSink {
public:
    BitSink(size_t pieceBytes, const std::function<bool(const unsigned char*, size_t)>& sink)
        : size_(pieceBytes < 16 ? 16 : pieceBytes), piece_(new unsigned char[size_ + 8]), sink_(sink) {
        at_ = piece_.get();
        end_ = at_ + size_;
    }

    // Up to 32 bits; answers false once the sink has refused a piece.
    bool Put(Code c) {
        bits_ |= static_cast<uint64_t>(c.bits) << count_;
        count_ += c.count;
        if (count_ < 32) return true;
        const auto word = static_cast<uint32_t>(bits_);
        std::memcpy(at_, &word, 4);
        at_ += 4;
        bits_ >>= 32;
        count_ -= 32;
        return at_ < end_ || Spill();
    }
    // Up to 64 bits in two codes.
    bool Put(Code first, Code second) {
        return Put({first.bits | second.bits << first.count, first.count + second.count});
    }
    // Pads the bits to a whole byte and writes them.
    bool Align() {
        for (; count_ > 0; count_ = count_ > 8 ? count_ - 8 : 0, bits_ >>= 8)
            if (!Byte(static_cast<unsigned char>(bits_))) return false;
        bits_ = 0;
        return true;
    }
    // Whole bytes, after Align().
    bool Bytes(const unsigned char* data, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (!Byte(data[i])) return false;
        return true;
    }
    bool Finish() {
        if (!Align()) return false;
        const size_t used = static_cast<size_t>(at_ - piece_.get());
        return used == 0 || sink_(piece_.get(), used);
    }
    // The bits of a sink that never handed a piece on (its piece holds them all), after these.
    bool Append(const BitSink& other) {
        const unsigned char* from = other.piece_.get();
        const size_t bytes = static_cast<size_t>(other.at_ - from);
        size_t k = 0;
        for (uint32_t word; k + 4 <= bytes; k += 4) {
            std::memcpy(&word, from + k, 4);
            if (!Put({word, 32})) return false;
        }
        for (; k < bytes; ++k)
            if (!Put({from[k], 8})) return false;
        return other.count_ == 0 || Put({static_cast<uint32_t>(other.bits_), other.count_});
    }

private:
    bool Byte(unsigned char b) {
        *at_++ = b;
        return at_ < end_ || Spill();
    }
    // Hands on the full piece; the bytes of the last word that went past its end start the next.
    bool Spill() {
        if (!sink_(piece_.get(), size_)) return false;
        const size_t over = static_cast<size_t>(at_ - end_);
        std::memmove(piece_.get(), end_, over);
        at_ = piece_.get() + over;
        return true;
    }
    size_t size_;
    // Left unset: a picture's stream often fills a small part of a piece, and only the pages
    // written are brought in.
    std::unique_ptr<unsigned char[]> piece_;
    const std::function<bool(const unsigned char*, size_t)>& sink_;
    unsigned char* at_;
    unsigned char* end_;
    uint64_t bits_ = 0;
    uint32_t count_ = 0;
};

// The literals and matches of scanline bytes [begin, end) into `out`; the bytes before `begin`
// are there to be matched. No match covers `end` (the stream's end or a byte that repeats
// neither the pixel to the left nor the row above), so the codes are those of the whole
// stream's walk over the same bytes.
bool DeflateRange(const unsigned char* data, size_t begin, size_t end, size_t above, MaskFunction masks, BitSink& out) {
    const Tables& t = TheTables();
    const Code pixel = DistanceCode(kPixelBytes);
    const Code row = above > 0 ? DistanceCode(above) : Code{};
    // Where a window shows no match ahead the literals go out without a look at each, and a
    // match that ends in the window has its length there.
    Window window(data, end, begin, above, masks);
    // The length of the match at `i` (`most` at most) that repeats bytes `distance` back.
    auto length = [&](size_t i, uint64_t repeats, size_t distance, size_t most) {
        const size_t off = i - window.base;
        const auto run = static_cast<size_t>(std::countr_one(repeats >> off));
        if (off + run < kWindow) return run < most ? run : most;
        return Repeated(data + i, distance, most, kWindow - off);
    };
    for (size_t i = begin; i < end;) {
        size_t most = end - i < kMaxMatch ? end - i : kMaxMatch;
        size_t fromLeft = 0, fromAbove = 0;
        if (i - window.base + kMinMatch > kWindow) {
            // Past the window, as after a long match: a match that starts here is measured
            // straight, and a literal brings a new window.
            if (i + 4 <= end) {
                if (i >= kPixelBytes && Starts(data + i, kPixelBytes)) fromLeft = Repeated(data + i, kPixelBytes, most, kMinMatch);
                if (above > 0 && fromLeft < most && i >= above && Starts(data + i, above))
                    fromAbove = Repeated(data + i, above, most, kMinMatch);
            }
            if (fromLeft == 0 && fromAbove == 0) window = Window(data, end, i, above, masks);
        }
        if (fromLeft == 0 && fromAbove == 0) {
            // Matches start only where the first three bytes repeat; the window's last two bytes
            // wait for the next window.
            const size_t off = i - window.base;
            const uint64_t starts = Window::Starts(window.left) | Window::Starts(window.up);
            const uint64_t ahead = (starts >> off) & (~uint64_t{0} >> (off + kMinMatch - 1));
            const size_t stop = window.base + kWindow - (kMinMatch - 1);
            const size_t match = ahead != 0 ? i + static_cast<size_t>(std::countr_zero(ahead)) : stop < end ? stop : end;
            // Two literals at a time (18 bits at most) into the sink.
            for (; i + 1 < match; i += 2)
                if (!out.Put(t.literal[data[i]], t.literal[data[i + 1]])) return false;
            if (i < match && !out.Put(t.literal[data[i++]])) return false;
            if (ahead == 0) continue;
            most = end - i < kMaxMatch ? end - i : kMaxMatch;
            const size_t at = i - window.base;
            if (Window::Starts(window.left) >> at & 1) fromLeft = length(i, window.left, kPixelBytes, most);
            if (fromLeft < most && Window::Starts(window.up) >> at & 1) fromAbove = length(i, window.up, above, most);
        }
        const bool up = fromAbove > fromLeft;
        const size_t best = up ? fromAbove : fromLeft;
        if (!out.Put(t.length[best], up ? row : pixel)) return false;
        i += best;
    }
    return true;
}

// The first byte from `from` on (of `size`) that repeats neither the pixel to the left nor
// the row above: no match can cover it, so every walk of the stream puts a literal there and
// the walks from before it and from it agree past it. `size` when there is none.
size_t FirstLoneByte(const unsigned char* data, size_t size, size_t from, size_t above, MaskFunction masks) {
    size_t q = from;
    if (masks != nullptr && above >= kPixelBytes) {
        for (; q >= above && q + kWindow <= size; q += kWindow) {
            uint64_t left = 0, up = 0;
            masks(data + q, above, &left, &up);
            const uint64_t lone = ~(left | up);
            if (lone != 0) return q + static_cast<size_t>(std::countr_zero(lone));
        }
    }
    for (; q < size; ++q) {
        const bool fromLeft = q >= kPixelBytes && data[q] == data[q - kPixelBytes];
        const bool fromAbove = above > 0 && q >= above && data[q] == data[q - above];
        if (!fromLeft && !fromAbove) return q;
    }
    return size;
}

// A stretch of the scanlines coded on a thread of its own into a sink that holds all its bits.
struct Stripe {
    size_t begin = 0, end = 0;
    std::unique_ptr<BitSink> bits;
    bool ok = false;
};

size_t StripesFor(size_t size) {
    // A thread costs half a millisecond or so to start and to hear back from, the time the
    // encoder takes for a megabyte: below a few megabytes a stretch is coded faster here.
    constexpr size_t kLeastStripe = size_t{4} << 20;
    constexpr size_t kMostStripes = 4;
    if (size < 2 * kLeastStripe) return 1;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());  // 0 when unknown
    return std::min({size / kLeastStripe, kMostStripes, cores});
}

size_t stripesAsked = 0;  // for tests; 0: as many as the size and the processors make worthwhile

}  // namespace

size_t SetPngStripes(size_t stripes) {
    const size_t before = stripesAsked;
    stripesAsked = stripes;
    return before;
}

bool DeflateScanlines(const unsigned char* data, size_t size, size_t rowBytes, uint32_t adler, size_t pieceBytes,
                      const std::function<bool(const unsigned char*, size_t)>& sink) {
    BitSink out(pieceBytes, sink);
    const unsigned char header[2] = {0x78, 0x01};  // deflate, 32 KB window, fastest
    if (!out.Bytes(header, 2) || !out.Put({1u | (1u << 1), 3})) return false;  // the last block, fixed codes
    const size_t above = rowBytes > 0 && rowBytes <= kMaxDistance ? rowBytes : 0;
    const MaskFunction masks = TheMasks();
    // The stream is cut where a stretch would start, at whole rows, then moved on to a lone byte,
    // where the codes before and after do not depend on each other; the stretches past the first
    // are coded on threads of their own while this one codes the first.
    const size_t wanted = stripesAsked > 0 ? stripesAsked : StripesFor(size);
    std::vector<Stripe> stripes;
    size_t firstEnd = size;
    const size_t rows = above > 0 ? size / above : 0;
    for (size_t k = 1; k < wanted && rows > 0; ++k) {
        const size_t from = std::max(rows * k / wanted * above, stripes.empty() ? size_t{1} : stripes.back().begin + 1);
        const size_t begin = FirstLoneByte(data, size, from, above, masks);
        if (begin >= size) break;
        if (!stripes.empty()) stripes.back().end = begin;
        if (stripes.empty()) firstEnd = begin;
        Stripe stripe;
        stripe.begin = begin;
        stripe.end = size;
        stripes.push_back(std::move(stripe));
    }
    std::vector<std::thread> threads;
    auto code = [data, above, masks](Stripe* s) { s->ok = DeflateRange(data, s->begin, s->end, above, masks, *s->bits); };
    static const std::function<bool(const unsigned char*, size_t)> kNoSink = [](const unsigned char*, size_t) { return false; };
    for (Stripe& s : stripes) {
        // Fixed codes take at most 9 bits a byte: the piece holds the whole stretch's bits.
        s.bits = std::make_unique<BitSink>((s.end - s.begin) * 9 / 8 + 64, kNoSink);
        try {
            threads.emplace_back(code, &s);
        } catch (const std::system_error&) {
            code(&s);  // no thread to be had: coded here
        }
    }
    bool ok = DeflateRange(data, 0, firstEnd, above, masks, out);
    for (std::thread& thread : threads) thread.join();
    for (const Stripe& s : stripes) ok = ok && s.ok && out.Append(*s.bits);
    if (!ok || !out.Put(TheTables().endOfBlock) || !out.Align()) return false;
    const unsigned char trailer[4] = {static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
                                      static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)};
    return out.Bytes(trailer, 4) && out.Finish();
}

}  // namespace gfx
