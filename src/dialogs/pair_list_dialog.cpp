// Dialog 7144.
#include "dialogs/pair_list_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/list_mover_internal.h"
#include "platform/toolkit/resource_strings.h"

namespace dialogs {

namespace {
// Two list boxes are kept in step with two stores: line n of the pair list shows pairs_[n], and
// line n of the variable list is variables_.At(n), so neither list may reorder its lines. One
// arrow serves both directions: with variables selected it adds a pair, otherwise it removes the
// selected pairs. Selecting in one list clears the other, which keeps that choice unambiguous.
// After a handled control, Update derives the arrow, the name fields, the swap button and OK from
// the selections and counts.
constexpr int16_t kInfo = 100, kFirstField = 101, kSecondField = 102;
constexpr int16_t kVariables = 110, kPairs = 111, kArrow = 112, kSwap = 113;
constexpr int32_t kNoneText = 7042;
constexpr const char* kBuiltInPairFormat = "%s vs. %s";

std::string LineOf(const controls::ListBoxControl& box, int16_t line) {
    char text[128] = {};
    box.GetItemText(line, text, sizeof text);
    return text;
}
}  // namespace

bool PairListDialog::IsPairFormat(const char* format) { return IsFormatOf(format, "s", 2); }

PairListDialog::PairListDialog(toolkit::WindowBase* parent, const scene::DataItemList& variables,
                               const std::vector<VariablePair>& pairs, int16_t infoFlag, const char* infoText)
    : Dialog(kPairListResource, 1, parent),
      pairs_(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(std::min(pairs.size(), kMaxVariablePairs))),
      infoFlag_(infoFlag),
      hasInfo_(infoText != nullptr),
      infoText_(infoText ? infoText : "") {
    variables_.Assign(variables);
    const std::string format = toolkit::ResStringText(kPairFormatText);
    // The text becomes a snprintf format, so it must hold exactly two %s. Its length is tested
    // too, because cutting it to 19 characters could split a specifier; a longer text gives way to
    // the built-in format.
    const bool usable = IsPairFormat(format.c_str()) && format.size() < kPairFormatField;
    std::snprintf(pairFormat_, sizeof pairFormat_, "%s", usable ? format.c_str() : kBuiltInPairFormat);
}

PairListDialog::~PairListDialog() = default;

std::string PairListDialog::PairLine(const VariablePair& pair) const {
    char line[kPairLineMax + 1] = {};
    // Long names are cut at 143 characters, and the line stays terminated.
    std::snprintf(line, sizeof line, pairFormat_, pair.first.name, pair.second.name);
    return line;
}

void PairListDialog::OnCreate() {
    variableBox_ = std::make_unique<controls::ListBoxControl>(this, kVariables);
    pairBox_ = std::make_unique<controls::ListBoxControl>(this, kPairs);
    arrow_ = std::make_unique<controls::HostedControl>(this, kArrow);
    info_ = std::make_unique<controls::Control>(this, kInfo);
    firstField_ = std::make_unique<controls::Control>(this, kFirstField);
    secondField_ = std::make_unique<controls::Control>(this, kSecondField);
    if (!variableBox_->IsMade() || !pairBox_->IsMade() || !arrow_->IsMade() || !info_->IsMade() ||
        !firstField_->IsMade() || !secondField_->IsMade()) {
        Abort();
        return;
    }
    for (int32_t k = 0; k < variables_.Count(); ++k) variableBox_->AddItem(variables_.At(k)->name);
    for (const VariablePair& pair : pairs_) pairBox_->AddItem(PairLine(pair));
    // Starts with one variable selected, so the first Update takes the variable branch.
    if (variableBox_->Count() > 0) variableBox_->SetSelection(0, 1);
    info_->SetText(hasInfo_ ? infoText_ : toolkit::ResStringText(kNoneText));
    info_->Enable(hasInfo_ && infoFlag_ == 1 ? 1 : 0);
    Update();
}

void PairListDialog::OnControl(toolkit::EventMessage& message) {
    // arrow_ is null before OnCreate and after OnDestroy, and the code below uses the controls
    // unchecked.
    if (!arrow_) return;
    switch (message.Id()) {
        case kVariables: pairBox_->SelectAll(0); break;
        case kPairs: variableBox_->SelectAll(0); break;
        case kArrow:
            if (variableBox_->SelectedCount() > 0)
                AddPair();
            else
                RemovePairs();
            break;
        case kSwap: SwapPairs(); break;
        default: return;
    }
    Update();
}

void PairListDialog::AddPair() {
    if (variableBox_->SelectedCount() != 2 || pairs_.size() >= kMaxVariablePairs) return;
    const int16_t a = variableBox_->FirstSelected();
    variableBox_->SetSelection(a, 0);
    const int16_t b = variableBox_->FirstSelected();
    variableBox_->SetSelection(b, 0);
    const scene::DataItemRec* first = variables_.At(a);
    const scene::DataItemRec* second = variables_.At(b);
    if (!first || !second) return;
    pairs_.push_back({*first, *second});
    pairBox_->AddItem(PairLine(pairs_.back()));
    pairBox_->SetSelection(static_cast<int16_t>(pairBox_->Count() - 1), 1);
}

void PairListDialog::RemovePairs() {
    for (int16_t line = pairBox_->FirstSelected(); line >= 0; line = pairBox_->FirstSelected()) {
        if (static_cast<size_t>(line) < pairs_.size()) pairs_.erase(pairs_.begin() + line);
        pairBox_->DeleteItem(line);
    }
    if (variableBox_->Count() > 0) variableBox_->SetSelection(0, 1);
}

void PairListDialog::SwapPairs() {
    for (int16_t line = 0; line < pairBox_->Count() && static_cast<size_t>(line) < pairs_.size(); ++line) {
        if (!pairBox_->IsSelected(line)) continue;
        VariablePair& pair = pairs_[line];
        std::swap(pair.first, pair.second);
        // Replacing the line shows the new order of names. The new line is selected again so that
        // a second swap acts on the same pair.
        pairBox_->DeleteItem(line);
        pairBox_->InsertItem(PairLine(pair), line);
        pairBox_->SetSelection(line, 1);
    }
}

void PairListDialog::Update() {
    const int16_t selected = variableBox_->SelectedCount();
    if (selected > 0) {
        arrow_->SetMode(1);
        // With three variables selected the value is 0, although the fields still show the top
        // two.
        arrow_->SetValue(selected == 2 && pairs_.size() < kMaxVariablePairs ? 1 : 0);
        EnableControl(kSwap, 0);
        const int16_t first = variableBox_->FirstSelected();
        int16_t second = -1;
        for (int16_t k = static_cast<int16_t>(first + 1); k < variableBox_->Count() && second < 0; ++k)
            if (variableBox_->IsSelected(k)) second = k;
        firstField_->SetText(LineOf(*variableBox_, first));
        secondField_->SetText(second >= 0 ? LineOf(*variableBox_, second) : "");
    } else {
        arrow_->SetMode(0);
        arrow_->SetValue(1);
        EnableControl(kSwap, 1);
        firstField_->SetText("");
        secondField_->SetText("");
    }
    EnableControl(controls::kIdOk, pairBox_->Count() >= 2 ? 1 : 0);
}

void PairListDialog::OnDestroy() {
    arrow_.reset();
    variableBox_.reset();
    pairBox_.reset();
    info_.reset();
    firstField_.reset();
    secondField_.reset();
}

}  // namespace dialogs
