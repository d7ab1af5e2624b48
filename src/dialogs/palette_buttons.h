// The five button palettes: fill pattern (7101), line (7104), marker (7105), bar (7106) and bar
// label (7109). Each shows the selection's value as its checked button, sends its change on Apply
// (the marker palette on every Apply) and takes values from the chart window through its Set
// operations, which also take them as the last applied ones. A value outside a palette's buttons
// is ignored by the Set operations: the palette keeps what it shows.
#pragma once

#include <cstdint>

#include "controls/control.h"
#include "dialogs/palette_base_internal.h"

namespace dialogs {

inline constexpr int16_t kFillPalette = 7101, kLinePalette = 7104, kMarkerPalette = 7105, kBarPalette = 7106,
                         kBarLabelPalette = 7109;
// "Enter a value." and "Enter a depth from -100 to 100."
inline constexpr int32_t kEnterValueMessage = 7171, kDepthRangeMessage = 7128;

class FillPatternPalette : public PaletteDialog {
public:
    explicit FillPatternPalette(int16_t pattern);
    void SetPattern(int16_t pattern);
    int16_t Pattern() const { return current_; }

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    int16_t current_ = 0, lastApplied_ = 0, checked_ = 0;
};

class LineStylePalette : public PaletteDialog {
public:
    // Style in the low word, weight in the high word.
    explicit LineStylePalette(int32_t styleAndWeight);
    void SetStyle(int16_t style);
    void SetWeight(int16_t weight);

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    int16_t style_ = 100, weight_ = 110, lastStyle_ = 100, lastWeight_ = 110;
};

class MarkerPalette : public PaletteDialog {
public:
    // Symbol in the low word, size in the high word.
    explicit MarkerPalette(int32_t symbolAndSize);
    void SetSymbol(int16_t symbol);
    void SetSize(int16_t size);

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    void EnableSizes();
    void Apply(bool all);

    int16_t symbol_ = 100, size_ = 130, symbolOn_ = 1, sizeOn_ = 1;
};

class BarStylePalette : public PaletteDialog {
public:
    BarStylePalette(int16_t effect, int16_t depth);
    ~BarStylePalette() override;
    void SetBarEffect(int16_t effect);
    void SetBarDepth(int16_t depth);

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void DeleteControls() override;

private:
    void SelectEffect(int16_t id);

    controls::EditField* depthField_ = nullptr;
    int16_t depth_ = 0, effect_ = 100, lastDepth_ = 0, lastEffect_ = 100;
};

class BarLabelPalette : public PaletteDialog {
public:
    explicit BarLabelPalette(int16_t style);
    void SetLabelStyle(int16_t style);

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    int16_t style_ = 100, lastStyle_ = 100;
};

}  // namespace dialogs
