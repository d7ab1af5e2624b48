// The axis pair of one scatterplot-matrix variable.
#include "scene/axis_pair_node.h"

#include <cstring>

#include "util/block_limit.h"
#include "util/code_tables.h"
#include "util/element_texts.h"
#include "util/memory.h"

namespace scene {

// Keeps one variable's name and moves the settings of its x and y axes to and from a single
// record. Capturing takes the scale type, title and range from y and the increment and label
// format from x; restoring writes nearly all of them to both axes, so the pair comes out alike. A
// null axis is skipped throughout.
void AxisPairNode::GetName(char* buffer, size_t size) const {
    util::StrCopyOrDefault(buffer, size, nameCell_ ? *nameCell_ : nullptr);
}

void AxisPairNode::SetName(const char* text) {
    if (!nameCell_) return;
    const size_t n = text ? std::strlen(text) : 0;
    // The terminator counts towards the limit; a longer name is refused and the old one stays.
    if (static_cast<int64_t>(n) + 1 > util::kBlockLimit) return;
    char* copy = static_cast<char*>(util::MemAlloc(n + 1));
    if (!copy) return;
    if (n) std::memcpy(copy, text, n);
    copy[n] = '\0';
    // Freed only after the copy is complete, so a failed allocation keeps the old name and text
    // may even point into it.
    util::MemFree(*nameCell_);
    *nameCell_ = copy;
}

// The caller owns the returned record.
AxisSettingsRec* AxisPairNode::CaptureSettings(const char* variableText) const {
    auto* r = new AxisSettingsRec;
    if (!r) return nullptr;
    util::StrCopyOrDefault(r->variable, sizeof r->variable, variableText);
    GetName(r->name, sizeof r->name);
    if (y_) {
        r->scaleType = util::AxisOptionFromStored(y_->GetScaleType());
        y_->GetTitleText(r->title);
        r->titleJustify = util::JustifyCodeFromStored(y_->GetTitleJustify());
        r->scaleMin = y_->GetScaleMin();
        r->scaleMax = y_->GetScaleMax();
        // The data range is captured for the reader of the record; RestoreSettings does not write
        // it back.
        r->dataMin = y_->GetDataMin();
        r->dataMax = y_->GetDataMax();
    }
    if (x_) {
        r->majorIncrement = x_->GetMajorIncrement();
        r->labelOrientation = util::LabelOrientFromStored(x_->GetLabelOrientation());
        r->thousandsSep = util::ThousandsSepFromStored(x_->GetThousandsSep());
        r->scaleFactor = x_->GetScaleFactor();
        r->decimals = static_cast<int16_t>(x_->GetDecimalPlaces());
        r->leadingChar = x_->GetLeadingChar();
        r->trailingChar = x_->GetTrailingChar();
    }
    return r;
}

void AxisPairNode::RestoreSettings(const AxisSettingsRec& r) {
    Axis* const xy[2] = {x_, y_};
    Axis* const yx[2] = {y_, x_};
    auto each = [](Axis* const (&axes)[2], auto fn) {
        for (Axis* a : axes)
            if (a) fn(*a);
    };
    each(xy, [&](Axis& a) { a.SetScaleType(util::AxisOptionToStored(r.scaleType)); });
    char title[kAxisTitleMax + 1];
    util::StrCopyOrDefault(title, sizeof title, r.title);
    each(xy, [&](Axis& a) { a.SetTitleText(title); });
    char name[AxisSettingsRec::kNameField];
    util::StrCopyOrDefault(name, sizeof name, r.name);
    SetName(name);
    each(yx, [&](Axis& a) { a.SetTitleJustify(util::JustifyCodeToStored(r.titleJustify)); });
    each(xy, [&](Axis& a) { a.SetScaleMin(r.scaleMin); });
    each(xy, [&](Axis& a) { a.SetScaleMax(r.scaleMax); });
    // Capture read this from x alone: with x at 5 and y at 10, both end at 5.
    each(yx, [&](Axis& a) { a.SetMajorIncrement(r.majorIncrement); });
    // The one axis setting restored to x only; y keeps its own orientation.
    if (x_) x_->SetLabelOrientation(util::LabelOrientToStored(r.labelOrientation));
    each(yx, [&](Axis& a) { a.SetThousandsSep(util::ThousandsSepToStored(r.thousandsSep)); });
    each(yx, [&](Axis& a) { a.SetScaleFactor(r.scaleFactor); });
    each(yx, [&](Axis& a) { a.SetLeadingChar(r.leadingChar); });
    each(yx, [&](Axis& a) { a.SetTrailingChar(r.trailingChar); });
    each(xy, [&](Axis& a) { a.SetDecimalPlaces(r.decimals); });
}

void AxisPairNode::ApplyToBothAxes(int16_t flag) {
    if (x_) x_->ShowTitle(flag);
    if (y_) y_->ShowTitle(flag);
}

}  // namespace scene
