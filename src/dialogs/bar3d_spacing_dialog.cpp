// Dialog 7182.
#include "dialogs/bar3d_spacing_dialog.h"

#include <new>

#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Edits five whole numbers in five fields and ends with 1 only when they pass a set of range and
// sum tests. OnCreate fills the fields from values_, OnControl copies each text change back, and
// OnOk tests values_ without reading the fields again. GetValue therefore returns the edited
// numbers even if the dialog was not confirmed.
constexpr int16_t kResourceId = 7182;
constexpr int16_t kFirstField = 300;
constexpr int16_t kTextLimit = 20;
constexpr int16_t kPercentMessage = 7116, kSeriesSumMessage = 7117, kCategorySumMessage = 7118, kGapMessage = 7119;
constexpr int16_t kSpacingMax = 80, kGapLimit = 1000;

}  // namespace

Bar3dSpacingDialog::Bar3dSpacingDialog(toolkit::WindowBase* parent, const std::array<int16_t, 5>& values)
    : Dialog(kResourceId, 1, parent), values_(values) {}

Bar3dSpacingDialog::~Bar3dSpacingDialog() { DeleteFields(); }

int16_t Bar3dSpacingDialog::GetValue(int16_t index) const {
    return index >= 1 && index <= 5 ? values_[index - 1] : 0;
}

void Bar3dSpacingDialog::OnCreate() {
    for (int i = 0; i < 5; ++i) {
        fields_[i] = new (std::nothrow) controls::EditField(this, static_cast<int16_t>(kFirstField + i), kTextLimit, 0);
        if (!fields_[i] || !fields_[i]->IsMade()) {
            Abort();
            return;
        }
    }
    for (int i = 0; i < 5; ++i) fields_[i]->SetInt(values_[i]);
}

void Bar3dSpacingDialog::OnControl(toolkit::EventMessage& message) {
    // Reverses the numbering of OnCreate: id 303 gives index 3 in both fields_ and values_, which
    // GetValue calls 4.
    const int i = message.Id() - kFirstField;
    if (i < 0 || i >= 5 || !fields_[i] || !message.IsTextChange()) return;
    fields_[i]->FilterInt(values_[i], 0);
    fields_[i]->GetInt(&values_[i]);
}

void Bar3dSpacingDialog::OnOk() {
    struct Test {
        bool fails;
        int16_t message;
        int field;
    };
    const auto& v = values_;
    // The first failing test is the one reported, so the order matters. Values 50 and 40 pass
    // their own ranges, but their sum 90 exceeds 80, which shows 7117 and selects field 0. The
    // fifth value may be 999 but not 1000. A sum too large for int16_t needs a value above 80,
    // which an earlier row already catches.
    const Test tests[] = {
        {v[0] < 0 || v[0] > kSpacingMax, kPercentMessage, 0},
        {v[1] < 0 || v[1] > kSpacingMax, kPercentMessage, 1},
        {v[2] < 0 || v[2] > kSpacingMax, kPercentMessage, 2},
        {v[3] < 0 || v[3] > kSpacingMax, kPercentMessage, 3},
        {v[4] < 0 || v[4] >= kGapLimit, kGapMessage, 4},
        {static_cast<int16_t>(v[0] + v[1]) > kSpacingMax, kSeriesSumMessage, 0},
        {static_cast<int16_t>(v[2] + v[3]) > kSpacingMax, kCategorySumMessage, 2},
    };
    for (const Test& t : tests) {
        if (!t.fails) continue;
        toolkit::ManagerMessageBox(t.message, 0, nullptr);
        if (fields_[t.field]) fields_[t.field]->SelectText();
        return;
    }
    EndDialog(1);
}

// Called by OnDestroy and the destructor, so each pointer is set to null after its delete.
void Bar3dSpacingDialog::DeleteFields() {
    for (controls::EditField*& f : fields_) {
        delete f;
        f = nullptr;
    }
}

void Bar3dSpacingDialog::OnDestroy() { DeleteFields(); }

}  // namespace dialogs
