// Dialogs 7163 and 7164: the reference lines of an axis, at a value of a scale or interval
// axis (7163) or at a category (7164). Both edit their own copies of the saved lines; a line
// added here has id -1 and every added or changed line the label "LABEL". A hidden line reads
// "position:suffix" (string 7210 in 7163, "Hide" in 7164). Add and Change ask confirmation 7120
// for a value outside the axis range (7163) or a category the chart does not show (7164); the
// answer 6 refuses. OK asks 7157 while an edit was not applied.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "scene/data_source.h"
#include "scene/dialog_records.h"

namespace dialogs {

inline constexpr int16_t kRefLineResource = 7163;
inline constexpr int16_t kCategoryRefLineResource = 7164;

class RefLineDialogBase : public controls::Dialog {
public:
    ~RefLineDialogBase() override;
    // The dialog's lines as edited.
    scene::RefLineStateList& Lines() { return lines_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

protected:
    RefLineDialogBase(toolkit::WindowBase* parent, int16_t resourceId, scene::RefLineStateList& lines,
                      int16_t selectedIndex);
    // The steps the two dialogs do their own way.
    virtual bool MakePositionControls() = 0;
    virtual void DeletePositionControls() = 0;
    // The position part of a line's text; false when the line is not listed.
    virtual bool PositionText(const scene::RefLineStateRec& line, std::string* text) const = 0;
    virtual const char* HiddenSuffix() const = 0;
    // Shows the position of the line (null: the default position).
    virtual void ShowPosition(const scene::RefLineStateRec* line) = 0;
    virtual void StorePosition(scene::RefLineStateRec* line) const = 0;
    // The position check of Add and Change: false refuses.
    virtual bool CheckPosition() = 0;
    // Answers true when the message was a position control's.
    virtual bool OnPositionControl(toolkit::EventMessage& message) = 0;
    // What Add shows afterwards: the new line (7164) or none (7163, with the value selected).
    virtual void AfterAdd(const scene::RefLineStateRec* added) = 0;

    void EditChanged();
    void ShowLine(const scene::RefLineStateRec* line);

private:
    std::string LineText(const scene::RefLineStateRec& line) const;
    scene::RefLineStateRec* SelectedLine(int16_t* listLine) const;
    void Add();
    void Change();
    void Delete();

    scene::RefLineStateList lines_;
    // The record of each list line: a line the list cannot show is not listed and stays as it was.
    std::vector<scene::RefLineStateRec*> listed_;
    int16_t selectedIndex_;
    int16_t copyFailed_ = 0;
    int16_t shown_ = 1;
    int16_t pending_ = 0;
    std::unique_ptr<controls::ListBoxControl> lineList_;
};

class RefLineDialog : public RefLineDialogBase {
public:
    // A title flag of 1 (the interval axis) sets the title to string 7072.
    RefLineDialog(toolkit::WindowBase* parent, scene::RefLineStateList& lines, int16_t selectedIndex, float axisMin,
                  float axisMax, int16_t titleFlag);
    ~RefLineDialog() override;
    void OnCreate() override;

private:
    bool MakePositionControls() override;
    void DeletePositionControls() override;
    bool PositionText(const scene::RefLineStateRec& line, std::string* text) const override;
    const char* HiddenSuffix() const override { return suffix_; }
    void ShowPosition(const scene::RefLineStateRec* line) override;
    void StorePosition(scene::RefLineStateRec* line) const override;
    bool CheckPosition() override;
    bool OnPositionControl(toolkit::EventMessage& message) override;
    void AfterAdd(const scene::RefLineStateRec* added) override;

    float axisMin_, axisMax_;
    int16_t titleFlag_;
    float value_ = 0.0f;
    char suffix_[11] = {};
    std::unique_ptr<controls::NumberField> minText_, maxText_;
    std::unique_ptr<controls::EditField> valueField_;
};

class CategoryRefLineDialog : public RefLineDialogBase {
public:
    // Copies the categories (those the chart shows, then the others with kind 3).
    CategoryRefLineDialog(toolkit::WindowBase* parent, scene::RefLineStateList& lines, int16_t selectedIndex,
                          const scene::DataItemList& categories);
    ~CategoryRefLineDialog() override;

private:
    bool MakePositionControls() override;
    void DeletePositionControls() override;
    bool PositionText(const scene::RefLineStateRec& line, std::string* text) const override;
    const char* HiddenSuffix() const override { return "Hide"; }
    void ShowPosition(const scene::RefLineStateRec* line) override;
    void StorePosition(scene::RefLineStateRec* line) const override;
    bool CheckPosition() override;
    bool OnPositionControl(toolkit::EventMessage& message) override;
    void AfterAdd(const scene::RefLineStateRec* added) override;
    void ShowCategory();

    scene::DataItemList categories_;
    int16_t currentCategory_ = 0;
    std::unique_ptr<controls::ListBoxControl> categoryList_;
    std::unique_ptr<controls::Control> categoryText_;
};

}  // namespace dialogs
