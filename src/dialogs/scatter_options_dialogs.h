// The scatterplot's option dialogs: 7120 (nine option bits whose boxes depend on each other),
// its reduced form 7165 (five bits) for the overlay scatterplot, the fit options 7121 (the kind
// of fit line, the LOWESS values, the bands and their confidence) and the value dialog 7167 (two
// choices and an optional positive value).
#pragma once

#include <cstdint>
#include <memory>

#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kScatterOptionsResource = 7120;
inline constexpr int16_t kFitOptionsResource = 7121;
inline constexpr int16_t kScatterBasicOptionsResource = 7165;
inline constexpr int16_t kValueDialogResource = 7167;

// The fit kinds: 0 linear, 1 quadratic, 2 cubic, 4 LOWESS. Fit bits: 1 mean band, 2 prediction
// band, 4 a constant, 8 the further option (box 131, kept disabled by bit 16).
inline constexpr int16_t kFitLowess = 4;
inline constexpr int16_t kFitOptionLocked = 16;

struct FitValues {
    int16_t kind = 0;
    int16_t bits = 0;
    int16_t curveParam = 0;
    float lowessPercent = 0.0f;
    int16_t lowessIterations = 0;
    float confidence = 0.0f;
};

class FitOptionsDialog : public controls::Dialog {
public:
    // Any other kind opens as linear.
    FitOptionsDialog(controls::Dialog* parent, const FitValues& values);
    ~FitOptionsDialog() override;
    const FitValues& Values() const { return v_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void SelectKind(int16_t kind);
    void ApplyEnabling();

    FitValues v_;
    float openingPercent_, openingConfidence_;
    int16_t openingIterations_;
    std::unique_ptr<controls::EditField> fraction_, iterations_, confidence_;
};

struct PetalValues {
    int16_t choiceA = 0;  // 1 radio 110, 0 radio 111
    int16_t choiceB = 0;  // 0 radio 120, 1 radio 121
    int16_t valueMode = 0;  // 1 the value is used (radio 100), 0 not (radio 102)
    float value = 0.0f;
};

class ValueDialog : public controls::Dialog {
public:
    ValueDialog(controls::Dialog* parent, const PetalValues& values);
    ~ValueDialog() override;
    const PetalValues& Values() const { return v_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void SetMode(int16_t mode);
    void ShowChoices();

    PetalValues v_;
    float openingValue_;
    std::unique_ptr<controls::EditField> value_;
};

// 7120, or with `basic` 7165. The enable flags are those of boxes 100 (subgroups; 7120 only),
// 101 and 108; the legend flag 0 keeps the further fit option disabled.
class ScatterOptionsDialog : public controls::Dialog {
public:
    ScatterOptionsDialog(toolkit::WindowBase* parent, bool basic, int16_t bits, int16_t enable100, int16_t enable101,
                         int16_t enable108, const PetalValues& petals, const FitValues& fit, int16_t legendFlag);

    int16_t HasOption(int16_t bit) const { return (bits_ & bit) ? 1 : 0; }
    int16_t Bits() const { return bits_; }
    const PetalValues& Petals() const { return petals_; }
    const FitValues& Fit() const { return fit_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;

private:
    bool Enabled(int16_t box) const;
    void ApplyEnabling();

    bool basic_;
    int16_t bits_;
    int16_t enable100_, enable101_, enable108_;
    PetalValues petals_;
    FitValues fit_;
    int16_t legendFlag_;
};

}  // namespace dialogs
