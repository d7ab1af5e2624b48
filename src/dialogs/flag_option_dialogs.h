// The plot option dialogs made of check boxes, one per option bit: the boxplot's (7123: bits 1,
// 2, 4, 8 on boxes 100 to 103; the bit-4 box only while outliers or extremes are shown), the
// histogram's (7122: bits 1, 2, 4 on boxes 100 to 102) and the type-24 chart's (7127: bit 8 on
// box 100). A disabled box keeps its bit.
#pragma once

#include <cstdint>
#include <vector>

#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kBoxplotOptionsResource = 7123;
inline constexpr int16_t kHistOptionsResource = 7122;
inline constexpr int16_t kType24OptionsResource = 7127;

class FlagOptionsDialog : public controls::Dialog {
public:
    struct Box {
        int16_t id, bit;
        int16_t enabled;  // the caller's enabling
    };
    int16_t Flags() const { return flags_; }
    // 1 when the bit is set.
    int16_t HasBit(int16_t bit) const { return (flags_ & bit) ? 1 : 0; }
    // Sets or clears the bit and checks its box.
    void SetBit(int16_t bit, int16_t on);

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;

protected:
    FlagOptionsDialog(toolkit::WindowBase* parent, int16_t resourceId, int16_t flags, std::vector<Box> boxes);
    // After a toggle: the rules that depend on other bits.
    virtual void EnableByBits() {}

private:
    int16_t flags_;
    std::vector<Box> boxes_;
};

class BoxplotOptionsDialog : public FlagOptionsDialog {
public:
    BoxplotOptionsDialog(toolkit::WindowBase* parent, int16_t flags, int16_t enable100, int16_t enable101,
                         int16_t enable103);
    int16_t Flag(int16_t bit) const { return HasBit(bit); }

private:
    void EnableByBits() override;
};

class HistOptionsDialog : public FlagOptionsDialog {
public:
    HistOptionsDialog(toolkit::WindowBase* parent, int16_t flags, int16_t enable102, int16_t enable101);
    int16_t FlagOf(int16_t bit) const { return HasBit(bit); }
};

class Type24OptionsDialog : public FlagOptionsDialog {
public:
    Type24OptionsDialog(toolkit::WindowBase* parent, int16_t flags);
    int16_t GetFlag(int16_t bit) const { return HasBit(bit); }
};

}  // namespace dialogs
