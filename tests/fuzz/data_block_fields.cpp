// The data-matrix block of a chart file, walked item by item from the format.
#include "fuzz/data_block_fields.h"

#include <algorithm>
#include <cstring>

namespace fuzz {

namespace {

// Turns the bytes behind the file header into a list of items with their fields, and can build a
// fuller file from that list. One Walk carries the position and the items through the header, the
// columns, the matrix section and the lists, in that order. Counts read on the way are kept in a
// Shape and set the length of later runs, so a step cannot be moved ahead of the one that reads
// its count. The first step to answer false stops the chain, and the items recorded by then are
// still returned. WithEveryListItem uses the same list to find what is absent and where it
// belongs.
constexpr size_t kFileHeaderSize = 93;
constexpr size_t kReservedBytes = 512;
// Bytes per group behind tag 4040. The walk skips this many and WithEveryListItem writes this
// many, so both must use the same number.
constexpr size_t kGroupExtraBytes = 6;
// Elements of a run walked from its start (its last one is walked too).
constexpr int32_t kRunShown = 8;

// The walk: a position in the file and the items so far. Each step answers false when its
// field does not fit or is not what the format has there, which ends the walk.
class Walk {
public:
    explicit Walk(const Bytes& file) : b_(file), at_(kFileHeaderSize) {}

    // Moves the items out, so it can be called only on a Walk that is given up.
    std::vector<BlockItem> Items() && { return std::move(items_); }
    // Records the present position without reading or advancing, so an item whose first field does
    // not fit stays in the list with no fields.
    void Item(int32_t tag, const std::string& part) { items_.push_back({tag, at_, part, {}}); }
    bool At(int32_t tag) const { return Fits(4) && Get(at_, 4) == static_cast<uint32_t>(tag); }
    // The item `tag` when the next long is that tag: its item begun and the tag taken.
    bool Tag(int32_t tag, const std::string& part) {
        // A mismatch leaves position and items untouched, so callers can probe for an optional
        // item and then try the next tag from the same place.
        if (!At(tag)) return false;
        Item(tag, part);
        return Long("tag");
    }
    bool Long(const std::string& name, int32_t* value = nullptr, bool shown = true) {
        return Field(4, 'l', name, shown, [&](uint32_t v) { if (value) *value = static_cast<int32_t>(v); });
    }
    bool Short(const std::string& name, bool shown = true) { return Field(2, 's', name, shown, [](uint32_t) {}); }
    bool Double(const std::string& name, bool shown = true) { return Field(8, 'd', name, shown, [](uint32_t) {}); }
    // A text: its length (0 for none, else the bytes with the zero), then its first and last byte.
    bool Text(const std::string& name, bool shown = true) {
        int32_t n = 0;
        // The length is checked before any byte of the text is named. For "height" the stored
        // length is 7, so the fields are the bytes at at_ and at_ + 6; a length of 1 gives a
        // single byte field.
        if (!Long("length of " + name, &n, shown) || n < 0 || !Fits(static_cast<size_t>(n))) return false;
        if (shown && n > 0) {
            Add(at_, 'b', "first byte of " + name);
            if (n > 1) Add(at_ + static_cast<size_t>(n) - 1, 'b', "last byte (the zero) of " + name);
        }
        at_ += static_cast<size_t>(n);
        return true;
    }
    bool Skip(size_t n) {
        if (!Fits(n)) return false;
        at_ += n;
        return true;
    }
    // n elements, each taken by `each(name, shown)`: the first few and the last are fields. Columns
    // and elements are counted from 1, as the reader's refusals count them.
    template <class F>
    bool Run(int32_t n, const std::string& element, F each) {
        if (n < 0) return false;
        for (int32_t i = 0; i < n; ++i) {
            // With n = 20 the elements named are 1 to 8 and 20. The others are still walked, with
            // an empty name, because texts differ in length and the next position is known only
            // after reading each one. A count of 0 succeeds at once.
            const bool shown = i < kRunShown || i == n - 1;
            if (!each(shown ? element + " " + std::to_string(i + 1) : std::string(), shown)) return false;
        }
        return true;
    }

private:
    // The position is compared first because it starts at 93 even in a shorter file, where the
    // unsigned subtraction would wrap to a huge number.
    bool Fits(size_t n) const { return at_ <= b_.size() && n <= b_.size() - at_; }
    // Little-endian, and at most the low four bytes: for a double only its first half is read, and
    // the callback given by Double ignores it. The caller has already checked that the bytes fit.
    uint32_t Get(size_t at, size_t n) const {
        uint32_t v = 0;
        for (size_t i = 0; i < n && i < 4; ++i) v |= static_cast<uint32_t>(b_[at + i]) << (8 * i);
        return v;
    }
    void Add(size_t at, char kind, const std::string& name) { items_.back().fields.push_back({at, kind, name}); }
    template <class F>
    bool Field(size_t n, char kind, const std::string& name, bool shown, F take) {
        // Fields attach to the last item, so one must have been begun. When the field does not
        // fit, nothing is recorded and the caller's variable keeps its earlier value.
        if (!Fits(n) || items_.empty()) return false;
        if (shown) Add(at_, kind, name);
        take(Get(at_, n));
        at_ += n;
        return true;
    }

    // Held by reference: the file must outlive the walk.
    const Bytes& b_;
    size_t at_;
    std::vector<BlockItem> items_;
};

struct Shape {
    int32_t rows = 0, columns = 0, categories = 0, groups = 0;
};

// Puts length 4, rows 12 and columns 16 bytes behind the block's start; WithEveryListItem reads
// length and rows at these offsets. At least one row and one column are required, while the
// category count is tested only when a run uses it.
bool WalkHeader(Walk& w, Shape& s) {
    w.Item(1111, "block header (1111)");
    return w.Long("magic") && w.Long("length") && w.Long("marker") && w.Long("rows", &s.rows) &&
           w.Long("columns", &s.columns) && w.Long("control categories", &s.categories) &&
           w.Double("system-missing value") && s.rows >= 1 && s.columns >= 1;
}

bool WalkColumn(Walk& w, const Shape& s, int32_t c) {
    const std::string column = "column " + std::to_string(c + 1);
    if (!w.Tag(2000, column + " (2000)") || !w.Double("minimum") || !w.Double("maximum")) return false;
    // At is asked first so that an absent label is passed over while a label that is present but
    // broken ends the walk.
    if (w.At(2010) && !(w.Tag(2010, column + "'s label (2010)") && w.Text("the label"))) return false;
    if (!w.Tag(2020, column + "'s types (2020)") || !w.Short("data type") || !w.Short("display type") ||
        !w.Short("axis flag"))
        return false;
    const auto number = [&](const std::string& name, bool shown) { return w.Double(name, shown); };
    // A column holds either numbers or texts, and having neither ends the walk. For texts the
    // stored row count is only recorded; the run goes by the header's rows.
    if (w.Tag(2050, column + "'s numbers (2050)")) {
        if (!w.Run(s.rows, "row", number)) return false;
    } else if (w.Tag(2030, column + "'s texts (2030)")) {
        const auto text = [&](const std::string& name, bool shown) { return w.Text(name, shown); };
        if (!w.Long("stored rows") || !w.Run(s.rows, "row", text)) return false;
    } else {
        return false;
    }
    if (w.Tag(4030, column + "'s cell weights (4030)") && !w.Run(s.rows, "row", number)) return false;
    return w.Tag(3030, "end of " + column + " (3030)");
}

// Tag 2050 also marks a column's numbers. Only the place in the walk tells the two apart, so this
// must run after the last column's 3030.
bool WalkMatrixSection(Walk& w) {
    return w.Tag(2050, "matrix section (2050)") && w.Short("row-label status") && w.Short("transpose status") &&
           w.Long("control variable") && w.Long("name variable") && w.Short("control status") &&
           w.Short("name status") && w.Short("group flag") && w.Short("series per group") && w.Skip(kReservedBytes) &&
           w.Tag(3080, "end of the matrix section (3080)");
}

// An absent title counts as success; a present one must have a text that fits.
bool WalkTitle(Walk& w, int32_t tag, const std::string& part) { return !w.At(tag) || (w.Tag(tag, part) && w.Text("the text")); }

// The 3090 item is required even when all three lists are empty, each then being just a count of
// 0. WithEveryListItem relies on it as a place to insert before.
bool WalkVariableLists(Walk& w) {
    if (!w.Tag(3090, "variable lists (3090)")) return false;
    for (const char* list : {"x", "y", "z"}) {
        int32_t n = 0;
        const auto variable = [&](const std::string& name, bool shown) { return w.Long(name, nullptr, shown); };
        if (!w.Long(std::string("count of ") + list + " variables", &n) || !w.Run(n, std::string(list) + " variable", variable))
            return false;
    }
    return true;
}

bool WalkGroupsAndOutliers(Walk& w, Shape& s) {
    if (w.Tag(4000, "groups (4000)")) {
        const auto group = [&](const std::string& name, bool shown) {
            return w.Long(name + "'s number", nullptr, shown) && w.Text(name + "'s label", shown);
        };
        if (!w.Long("count", &s.groups) || !w.Run(s.groups, "group", group)) return false;
    }
    // The extras have no count of their own: their size comes from the groups just read, and is 0
    // when there was no 4000 item. The skipped bytes give no fields.
    if (w.Tag(4040, "group extras (4040)") && (s.groups < 0 || !w.Skip(kGroupExtraBytes * static_cast<size_t>(s.groups))))
        return false;
    if (w.Tag(4010, "outliers (4010)")) {
        int32_t n = 0;
        const auto outlier = [&](const std::string& name, bool shown) {
            return w.Long(name + "'s category", nullptr, shown) && w.Long(name + "'s group", nullptr, shown) &&
                   w.Short(name + "'s flag", shown) && w.Double(name + "'s value", shown) && w.Text(name + "'s label", shown);
        };
        if (!w.Long("count", &n) || !w.Run(n, "outlier", outlier)) return false;
    }
    return true;
}

// Optional items are probed once each, in file order. One that comes too early or too late matches
// no probe at its place, and the walk then fails at the next required tag, 3090 or 3040.
bool WalkLists(Walk& w, Shape& s) {
    const auto number = [&](const std::string& name, bool shown) { return w.Double(name, shown); };
    const auto text = [&](const std::string& name, bool shown) { return w.Text(name, shown); };
    const auto shortValue = [&](const std::string& name, bool shown) { return w.Short(name, shown); };
    if (!w.Tag(2060, "lists (2060)") || !WalkTitle(w, 2070, "row title (2070)") ||
        !WalkTitle(w, 2080, "column title (2080)") || !WalkTitle(w, 4020, "case weight label (4020)"))
        return false;
    if (w.Tag(2090, "case weights (2090)") && !(w.Short("flag") && w.Run(s.rows, "row", number))) return false;
    // All category values come first, then all labels, not in pairs.
    if (w.Tag(3000, "control categories (3000)") &&
        !(w.Run(s.categories, "category value", number) && w.Run(s.categories, "category label", text)))
        return false;
    if (w.Tag(3010, "row labels (3010)") && !w.Run(s.rows, "row label", text)) return false;
    if (w.Tag(3070, "display types of the rows (3070)") && !w.Run(s.rows, "row", shortValue)) return false;
    if (w.Tag(3060, "axis flags of the rows (3060)") && !w.Run(s.rows, "row", shortValue)) return false;
    return WalkVariableLists(w) && WalkGroupsAndOutliers(w, s) && w.Tag(3040, "end of the lists (3040)");
}

void Append(Bytes& b, uint64_t v, size_t n) {
    for (size_t i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Does not check bounds; the callers use it only after a walk has shown that these bytes exist.
uint32_t LongAt(const Bytes& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

// Where the first of `tags` begins among the items, or 0.
size_t FirstOf(const std::vector<BlockItem>& items, std::initializer_list<int32_t> tags) {
    for (const BlockItem& item : items)
        if (std::find(tags.begin(), tags.end(), item.tag) != tags.end()) return item.at;
    return 0;
}

bool Has(const std::vector<BlockItem>& items, int32_t tag) {
    return std::any_of(items.begin(), items.end(), [&](const BlockItem& i) { return i.tag == tag; });
}

}  // namespace

Bytes WithEveryListItem(const Bytes& file) {
    const std::vector<BlockItem> items = DataBlockItems(file);
    // The walk adds the 1000 item only after 3020, so this as the last item shows that the whole
    // block was walked and the offsets below can be used.
    if (items.empty() || items.back().tag != 1000) return file;
    const int32_t rows = static_cast<int32_t>(LongAt(file, kFileHeaderSize + 12));
    int32_t groups = 0;
    for (const BlockItem& item : items)
        if (item.tag == 4000) groups = static_cast<int32_t>(LongAt(file, item.at + 4));
    // Each insertion at the place of the item it goes before, the later places first.
    std::vector<std::pair<size_t, Bytes>> inserts;
    const auto insert = [&](int32_t tag, std::initializer_list<int32_t> before, auto fill) {
        // Skipping what is present makes a second call return the same bytes.
        if (Has(items, tag)) return;
        Bytes b;
        Append(b, static_cast<uint32_t>(tag), 4);
        fill(b);
        inserts.push_back({FirstOf(items, before), std::move(b)});
    };
    // The tags listed are those that may follow the new item; 3090 closes the list because a
    // completed walk has it. The length 7 is six letters and the zero.
    insert(4020, {2090, 3000, 3010, 3070, 3060, 3090}, [](Bytes& b) {
        Append(b, 7, 4);
        for (char c : std::string("weight")) b.push_back(static_cast<uint8_t>(c));
        b.push_back(0);
    });
    insert(2090, {3000, 3010, 3070, 3060, 3090}, [&](Bytes& b) {
        Append(b, 2, 2);
        uint64_t one = 0;
        const double w = 1.0;
        // The bits of 1.0 are copied into an integer so that Append can write them low byte first
        // on any host.
        std::memcpy(&one, &w, 8);
        for (int32_t r = 0; r < rows; ++r) Append(b, one, 8);
    });
    insert(3070, {3060, 3090}, [&](Bytes& b) { for (int32_t r = 0; r < rows; ++r) Append(b, 23, 2); });
    insert(3060, {3090}, [&](Bytes& b) { for (int32_t r = 0; r < rows; ++r) Append(b, 16, 2); });
    // Only with groups, as the size depends on their count. The item goes before the outliers, or
    // before 3040 when there are none.
    if (groups > 0) insert(4040, {4010, 3040}, [&](Bytes& b) { b.insert(b.end(), kGroupExtraBytes * static_cast<size_t>(groups), 0); });
    // Later places first; at one place, the item that goes last first.
    std::reverse(inserts.begin(), inserts.end());
    // If 4020, 2090, 3070 and 3060 all go before 3090, they share one place. Reversed, 3060 is
    // inserted first and each later one pushes it back, leaving 4020, 2090, 3070, 3060. Going from
    // the highest place down keeps the lower offsets valid, and the stable sort keeps the reversed
    // order among equals.
    std::stable_sort(inserts.begin(), inserts.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    Bytes out = file;
    uint32_t added = 0;
    for (const auto& [at, bytes] : inserts) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
        added += static_cast<uint32_t>(bytes.size());
    }
    // Insertions all lie behind the block header, so the length field has not moved. The walk
    // records this length but never compares it, so a wrong value would not show in
    // DataBlockItems.
    const uint32_t length = LongAt(out, kFileHeaderSize + 4) + added;
    for (size_t i = 0; i < 4; ++i) out[kFileHeaderSize + 4 + i] = static_cast<uint8_t>(length >> (8 * i));
    return out;
}

std::vector<BlockItem> DataBlockItems(const Bytes& file) {
    Walk w(file);
    Shape s;
    bool ok = WalkHeader(w, s);
    // Once ok is false no further step runs, so the last item is the one where the walk stopped or
    // the last one completed before it.
    for (int32_t c = 0; ok && c < s.columns; ++c) ok = WalkColumn(w, s, c);
    ok = ok && WalkMatrixSection(w) && WalkLists(w, s) && w.Tag(3020, "end of the block (3020)");
    if (ok) {
        // The result of these three longs is dropped because the walk ends here either way; those
        // that fit become fields.
        w.Item(1000, "section header (1000)");
        (void)(w.Long("first long (1000)") && w.Long("second long (0)") && w.Long("third long (1)"));
    }
    return std::move(w).Items();
}

}  // namespace fuzz
