// Text styles, fonts, alignment, extents, rotation capability and fitting on the open segment.
#include "render/text_primitives.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "platform/graphics/view_watch.h"
#include "render/chart_context.h"
#include "render/style_apply.h"
#include "render/text_options.h"
#include "util/fixed_field.h"
#include "util/font_table.h"

namespace render {

namespace {

constexpr float kPointsToFontSize = 2.654219f;
constexpr int32_t kDefaultTextSize = 16;
// The bound that FitLines puts on lineLength; its buffers are one character longer, for the
// terminating null.
constexpr int32_t kFitLineMax = 81;  // a title line as it is drawn
constexpr double kDegreesToRadians = 3.14159 / 180;

// The fitted size wins over the text size, and 16 stands in when the result is 0: fitted 12 with
// text 14 gives 12, fitted 0 with text 14 gives 14, fitted 0 with text 0 gives 16. It also writes
// to the style, where a fitted size of 0 or less is left as -1.
int32_t EffectiveSize(TextStyleRec& style) {
    if (style.fittedSize <= 0) style.fittedSize = -1;
    int32_t size = style.fittedSize;
    if (size == -1) size = style.textSize;
    return size == 0 ? kDefaultTextSize : size;
}

// The size is resolved once, so that the size option, the segment's user value and the dump agree.
// The names and the size go to the segment as two separate font options.
void ApplyFont(TextStyleRec& style, const ChartOptionsRec& options, bool fullList) {
    const int32_t size = EffectiveSize(style);
    util::FontEntryRec entry;
    const bool found = util::FontTableFindById(&options.fontTable, &entry, style.fontId) != 0;
    const std::string names = FontNameOptionText(found, entry.faceName, entry.actualFace, fullList);
    gfx::SetTextFont(names);
    TextSetSizeTolerance(size, options.textSizeFactor);
    gfx::SetUserValue(size);
    TextDumpFont(names, size);
}

// The open segment's text extents and window for one measurement, its drawing state worked out
// once. With no open segment (after an open that failed) each query goes on its own and reports
// that, as it does alone.
class OpenSegmentQueries {
public:
    // The view is built here and reused by each query, so the object holds for one drawing state
    // only; OpenSegmentMemo discards it when that state changes.
    OpenSegmentQueries() {
        if (gfx::OpenSegmentKey() != gfx::kNoKey) view_.emplace(".");
    }

    bool TextExtent(const char* text, double* width, double* height) const {
        if (view_) return view_->TextExtent(text, width, height);
        return gfx::ComputeTextExtent(".", text, width, height);
    }
    // A window without extent is left to the one-point conversion, which reports it.
    bool WindowPixels(double* width, double* height) const {
        if (view_ && view_->WindowPixels(width, height) && *width > 0 && *height > 0) return true;
        return TextWindowPixels(".", width, height);
    }

private:
    std::optional<gfx::SegmentView> view_;
};

// The share of the chart's window that the open segment's window covers, in x and y: 1 and 1 in
// the chart segment itself, less in the sub-windows of titles, labels and the plot below it, and
// when the open segment lies under no chart segment. False when a window has no extent (the
// shares stay 1).
bool ShareOfChartWindow(const OpenSegmentQueries& open, double* sx, double* sy) {
    *sx = *sy = 1;
    const std::string chart = ChartPathOf(gfx::FullPathOf(gfx::OpenSegmentKey()));
    if (chart.empty()) return true;
    double w = 0, h = 0, cw = 0, ch = 0;
    // Both windows must have an extent before the division below. An open window 300 pixels wide
    // in a chart 600 wide gives a share of 0.5; on failure the caller still gets the usable shares
    // 1 and 1.
    if (!open.WindowPixels(&w, &h) || !TextWindowPixels(chart, &cw, &ch)) return false;
    *sx = w / cw;
    *sy = h / ch;
    return true;
}

// The zeros are what a measurement starts from, before the query fills them in.
struct Extent {
    double x = 0, y = 0;
};

// The measurements of the open segment, kept for as long as nothing they depend on changes: the
// label fitting measures the same labels with the same font again and again, and every text
// needs the extent of "X" and the window's share. Only answers that succeeded are kept, so that
// a failure is met (and reported) each time.
class OpenSegmentMemo {
public:
    // Drops what was kept when the open segment's views have changed.
    void Refresh() {
        // The view and the measurements are dropped together, because the kept view was worked out
        // for the old drawing state and would give stale answers for new texts too.
        if (!watch_.Changed()) return;
        queries_.reset();
        texts_.clear();
        x_.reset();
        share_.reset();
    }
    // The key is the text alone, with no font or size in it, so a kept entry is right only after
    // Refresh has run for this measurement.
    Extent Text(const char* text) {
        const auto kept = texts_.find(std::string_view(text));
        if (kept != texts_.end()) return kept->second;
        Extent e;
        if (Queries().TextExtent(text, &e.x, &e.y)) {
            // The map is emptied as a whole at its limit instead of evicting single entries.
            // Results are returned by value, so no caller holds on to an erased one.
            if (texts_.size() >= kMaxTexts) texts_.clear();
            texts_.emplace(text, e);
        }
        return e;
    }
    Extent X() {
        if (x_) return *x_;
        Extent e;
        if (Queries().TextExtent("X", &e.x, &e.y)) x_ = e;
        return e;
    }
    // When the share cannot be worked out the result is 1 and 1, which leaves the extents
    // unscaled; it is not kept, so the next call tries again.
    Extent Share() {
        if (share_) return *share_;
        Extent e;
        if (ShareOfChartWindow(Queries(), &e.x, &e.y)) share_ = e;
        return e;
    }

private:
    static constexpr size_t kMaxTexts = 512;
    // Together with std::equal_to<> this lets the map be searched by string_view, so that looking
    // up a known text builds no std::string.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const OpenSegmentQueries& Queries() {
        if (!queries_) queries_.emplace();
        return *queries_;
    }

    gfx::OpenViewWatch watch_;
    std::optional<OpenSegmentQueries> queries_;
    std::unordered_map<std::string, Extent, TextHash, std::equal_to<>> texts_;
    std::optional<Extent> x_, share_;
};

// Extent of the text and of "X" as fractions of the chart's window (the window that the layout
// units span), whatever sub-window the open segment has.
void Fractions(const char* text, double* fx, double* fy, double* gx, double* gy) {
    // Kept between calls, one per thread, so threads share no measurements. Refresh has to come
    // before the three reads below.
    thread_local OpenSegmentMemo memo;
    memo.Refresh();
    const Extent t = text ? memo.Text(text) : Extent{};
    const Extent x = memo.X();
    const Extent share = memo.Share();
    *fx = t.x * share.x;
    *gx = x.x * share.x;
    *fy = t.y * share.y;
    *gy = x.y * share.y;
}

// An output pointer may be null when the caller does not want that value. The descent is 0 because
// the callers have already taken their allowance off the height.
void SetOut(float* width, int32_t* descent, float* height, double w, double h) {
    if (width) *width = static_cast<float>(w);
    if (height) *height = static_cast<float>(h);
    if (descent) *descent = 0;
}

// Takes the first listed font that the driver says exists, else the first listed, else the
// built-in face, and asks about that one. An answer other than the two tested below counts as
// Fixed, the case that asks nothing of the font.
FontRotation AskDriver(std::string* fontName) {
    const std::vector<std::string> names = FontNamesOfOption(gfx::ShowNetTextFont());
    const std::string driver = DriverPathOf(gfx::FullPathOf(gfx::OpenSegmentKey()));
    std::string chosen = names.empty() ? std::string("sans serif") : names.front();
    for (const std::string& name : names) {
        if (gfx::ShowFontInfo(driver, name, "exists") == "yes") {
            chosen = name;
            break;
        }
    }
    *fontName = chosen;
    const std::string answer = gfx::ShowFontInfo(driver, chosen, "rotatable");
    if (answer == "yes") return FontRotation::Rotatable;
    if (answer == "90 degree") return FontRotation::NinetyDegree;
    return FontRotation::Fixed;
}

// The code is replaced by the remapped one, so a second call on the same variable would remap the
// result of the first. Pass the original code each time.
void Remap(FontRotation rotation, int32_t* alignment) {
    const RemappedAlignment r = RemapAlignment(rotation, *alignment);
    gfx::SetTextAlignment(r.alignment);
    *alignment = r.code;
}

// The sine is negated: 45 degrees gives a path of about (0.71, -0.71, 0).
void SetPathAtAngle(double degrees) {
    const double a = degrees * kDegreesToRadians;
    gfx::SetTextPath(std::cos(a), -std::sin(a), 0);
}

// Finds the widest line once at the starting size, then measures only that line while shrinking,
// on the assumption that it stays the widest at smaller sizes. The font is passed in as a callable
// so that both public variants share this loop.
template <typename ApplyFontFn>
void FitLines(const char* text, int32_t a, int32_t lineLength, int32_t b, TextStyleRec& style, const float* right,
              const float* left, int32_t minSize, const PlotLayoutRec& layout, ApplyFontFn applyFont) {
    // Set ahead of the checks, so that each early return leaves the text size as the fitted size.
    style.fittedSize = style.textSize;
    if (!text || !right || !left) return;
    if (style.fittingMode != 1 || a < 1 || b < 1 || lineLength < 1 || lineLength > kFitLineMax) return;
    const float room = *right - *left;
    // Written as a negation so that a NaN bound is turned away as well as an empty or reversed
    // range.
    if (!(room > 0)) return;
    // Multiplied in 64 bits, since 50000 x 50000 is 2500000000 and would overflow an int32_t
    // before the limit below could reject it.
    const int64_t lines = static_cast<int64_t>(a) * b;
    if (lines * lineLength > INT32_MAX) return;
    if (minSize <= 0) minSize = 1;
    if (style.fittedSize <= minSize) return;

    // Widths depend on the font set on the open segment, so it must be in place before the lines
    // are compared.
    applyFont(style);
    const int32_t textLength = static_cast<int32_t>(lines * lineLength);
    char widest[kFitLineMax + 1] = {};
    // Below any real width, so that the first line is taken even when it measures 0.
    float widestWidth = -1;
    for (int64_t k = 0; k < lines; ++k) {
        char line[kFitLineMax + 1];
        util::StrBlankFill(util::FieldRef{line, kFitLineMax + 1, 1}, kFitLineMax + 1);
        // Field positions are 1-based: with a lineLength of 20, the line at k = 2 starts at
        // character 41.
        util::StrCopyField(util::ConstFieldRef(text, textLength, static_cast<int32_t>(1 + k * lineLength)),
                           util::FieldRef{line, kFitLineMax + 1, 1}, lineLength);
        // Trailing blanks are cut off so that they do not count as width. A full line of 81
        // characters puts the null at index 81, the last place in the buffer.
        line[util::StrTrimmedLength(line, lineLength, 1, lineLength, ' ')] = '\0';
        float w = 0, h = 0;
        TextExtent(line, 0, &w, nullptr, &h, layout);
        if (w > widestWidth) {
            widestWidth = w;
            std::memcpy(widest, line, sizeof widest);
        }
    }
    // From 14 with a minimum of 10 the sizes 14, 13, 12 and 11 are measured. If none fits, the
    // fitted size ends at 10 without being measured and the segment still carries the font of size
    // 11, so the caller must apply the style afterwards, as TextBlockDrawLine does.
    do {
        applyFont(style);
        float w = 0, h = 0;
        TextExtent(widest, 0, &w, nullptr, &h, layout);
        if (w <= room) return;
        style.fittedSize -= 1;
    } while (style.fittedSize > minSize);
}

}  // namespace

void TextApplyStyle(TextStyleRec& style, const ChartOptionsRec& options) {
    if (style.fittedSize <= 0) style.fittedSize = -1;
    StyleApply(style.item);
    TextApplyFont(style, options);
}

void TextApplyFont(TextStyleRec& style, const ChartOptionsRec& options) { ApplyFont(style, options, true); }

void TextApplyStyleDefaultFont(TextStyleRec& style) {
    if (style.fittedSize <= 0) style.fittedSize = -1;
    StyleApply(style.item);
    TextApplyFontDefault(style);
}

void TextApplyFontDefault(TextStyleRec& style) { ApplyFont(style, *CurrentChartContext().options, false); }

void TextSetSizeTolerance(int32_t size, float scale) {
    if (!std::isfinite(scale) || scale <= 0) scale = 1.0f;  // a window text scale never set
    gfx::SetTextFont(FontSizeOptionText(size, scale));
}

// Scales the layout height to the chart's pixels: a height of 600 in a window extent of 12000, on
// a chart 800 pixels high, gives 40. The chart is looked up first, so nothing is measured when
// there is none.
float TextPixelHeight(const char* text, const PlotLayoutRec& layout) {
    const std::string chart = ChartPathOf(gfx::FullPathOf(gfx::OpenSegmentKey()));
    double w = 0, h = 0;
    if (chart.empty() || !TextWindowPixels(chart, &w, &h) || !(layout.winY1 > layout.winY0)) return 0;
    float width = 0, height = 0;
    TextExtent(text, 0, &width, nullptr, &height, layout);
    return static_cast<float>(height / (layout.winY1 - layout.winY0) * h);
}

bool TextWindowPixels(std::string_view path, double* w, double* h) {
    *w = *h = 0;
    gfx::Point corner;
    // The corner at (1, -1) is the one farthest from the pixel origin, so its local pixel
    // coordinates are the window's width and height.
    if (!gfx::ComputeCoordinates(path, "local window", gfx::Point{1, -1, 0}, "local pixels", &corner)) return false;
    *w = corner.x;
    *h = corner.y;
    return *w > 0 && *h > 0;
}

void TextSetAlignment(int32_t code) { gfx::SetTextAlignment(TextAlignmentString(code)); }

// The length argument is ignored; the text is measured up to its null. With a window extent of
// 10000 and fy and gy both 0.05, the height is 10000 x (0.05 - 0.017) = 330.
void TextExtent(const char* text, int32_t, float* width, int32_t* descent, float* height,
                const PlotLayoutRec& l) {
    double fx, fy, gx, gy;
    Fractions(text, &fx, &fy, &gx, &gy);
    SetOut(width, descent, height, (l.winX1 - l.winX0) * fx, (l.winY1 - l.winY0) * (fy - 0.34 * gy));
}

void TextExtentSimple(const char* text, int32_t length, float* width, int32_t* descent, float* height) {
    TextExtent(text, length, width, descent, height, *CurrentChartContext().layout);
}

// With a window extent of 10000, fx 0.20 and gx 0.02, the width is 10000 x (0.20 - 0.01) = 1900.
// The length is ignored here too.
void TextExtentTight(const char* text, int32_t, float* width, int32_t* descent, float* height,
                     const PlotLayoutRec& l) {
    double fx, fy, gx, gy;
    Fractions(text, &fx, &fy, &gx, &gy);
    SetOut(width, descent, height, (l.winX1 - l.winX0) * (fx - 0.5 * gx), (l.winY1 - l.winY0) * (fy - 0.5 * gy));
}

void TextExtentTightSimple(const char* text, int32_t length, float* width, int32_t* descent, float* height) {
    TextExtentTight(text, length, width, descent, height, *CurrentChartContext().layout);
}

// Alignment is remapped at whatever angle is given, but a text path is set only for exactly 45, 90
// or 270; other angles leave the segment's path as it was.
void TextFontCapability(int32_t* alignment, double angle, int32_t* fontRotates) {
    *fontRotates = 0;
    std::string font;
    const FontRotation rotation = AskDriver(&font);
    Remap(rotation, alignment);
    // A rotatable font sets the flag at any angle, 0 included; a font limited to 90 degree steps
    // sets it only at 90 and 270.
    const bool byFont = rotation == FontRotation::Rotatable ||
                        (rotation == FontRotation::NinetyDegree && (angle == 90 || angle == 270));
    if (byFont) *fontRotates = 1;
    if (angle == 45) {
        if (rotation == FontRotation::Rotatable) {
            gfx::SetTextFont("rotation=follow path");
            SetPathAtAngle(45);
        } else {
            // Fonts that do not turn freely get a flatter path of 20 degrees, and no rotation
            // option is set.
            SetPathAtAngle(20);
        }
    } else if (angle == 90 || angle == 270) {
        const double y = angle == 90 ? 1 : -1;
        // A fixed font runs down the page for 90 and 270 alike, with the spacing tightened to
        // 0.88; the sign in y matters only to fonts that can turn.
        if (rotation == FontRotation::Fixed) {
            gfx::SetTextPath(0, -1, 0);
            gfx::SetTextSpacing(0.88);
        } else {
            gfx::SetTextFont("rotation=follow path");
            gfx::SetTextPath(0, y, 0);
        }
    }
}

// In these three the caller names the rotation class, so the driver is not asked and the angle has
// no effect.
void TextRemapAlignRotatable(int32_t* alignment, double) { Remap(FontRotation::Rotatable, alignment); }
void TextRemapAlignNinety(int32_t* alignment, double) { Remap(FontRotation::NinetyDegree, alignment); }
void TextRemapAlignFixed(int32_t* alignment, double) { Remap(FontRotation::Fixed, alignment); }

void TextFitLinesToWidth(const char* text, int32_t a, int32_t lineLength, int32_t b, TextStyleRec& style,
                         const float* right, const float* left, int32_t minSize, const ChartOptionsRec& options,
                         const PlotLayoutRec& layout) {
    FitLines(text, a, lineLength, b, style, right, left, minSize, layout,
             [&options](TextStyleRec& s) { TextApplyFont(s, options); });
}

void TextFitLinesToWidthSans(const char* text, int32_t a, int32_t lineLength, int32_t b, TextStyleRec& style,
                             const float* right, const float* left, int32_t minSize) {
    // The layout and the default font's options both come from the current chart context, so the
    // right chart must be current before the call.
    FitLines(text, a, lineLength, b, style, right, left, minSize, *CurrentChartContext().layout,
             [](TextStyleRec& s) { TextApplyFontDefault(s); });
}

}  // namespace render
