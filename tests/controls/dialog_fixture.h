// A scratch folder of dialog templates, the scripted user and a recording message handler, reset
// around each test of the dialog framework.
#pragma once

#include <gtest/gtest.h>

#include "platform/hostsvc/busy_state.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/window_model.h"
#include "support/scratch_folder.h"

namespace support {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit::ResetWindowModel();
        toolkit::SetDialogTemplateFolder(folder_.Path());
        toolkit::ClearDialogScripts();
        hostsvc::ClearTrace();
        hostsvc::ClearUnanswered();
        hostsvc::BusyResetForTesting();
    }
    void TearDown() override {
        toolkit::ClearDialogScripts();
        toolkit::SetDialogTemplateFolder("");
        toolkit::ResetWindowModel();
    }
    // Writes the template of the id.
    void Template(int32_t id, const std::string& text) { folder_.Write(std::to_string(id) + ".txt", text); }
    // Queues one scripted run of the id from script lines.
    void Script(int32_t id, const std::string& lines) {
        std::string error;
        ASSERT_TRUE(toolkit::LoadDialogScript("DIALOG " + std::to_string(id) + "\n" + lines, &error)) << error;
    }
    std::vector<int32_t> MessageIds() const {
        std::vector<int32_t> ids;
        for (const auto& m : messages_.messages) ids.push_back(m.id);
        return ids;
    }

    ScratchFolder folder_;
    hostsvc::RecordingMessageHandler messages_;
    hostsvc::ScopedMessageHandler scope_{messages_};
};

// The shipped templates.
class ShippedDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        toolkit::SetDialogTemplateFolder(std::string(CE_SOURCE_DIR) + "/resources/dialogs");
    }
};

// A template with OK, Cancel, both help buttons, an edit field, a check box and a push button.
inline constexpr const char* kPlainTemplate =
    "DIALOG 300 200 \"Plain\"\n"
    "ITEM 1 push 200 10 280 40 gt 0 \"OK\"\n"
    "ITEM 2 push 200 50 280 80 t 0 \"Cancel\"\n"
    "ITEM 900 push 200 90 280 120 t 0 \"Help\"\n"
    "ITEM 5400 push 200 130 280 160 t 0 \"Help\"\n"
    "ITEM 10 edit 10 10 120 34 gt 0 \"\"\n"
    "ITEM 11 check 10 40 120 64 t 0 \"Box\"\n"
    "ITEM 12 push 10 70 120 100 t 0 \"Sub\"\n"
    "ITEM 13 text 10 110 60 130 - 0 \"Label\"\n"
    "ITEM 14 list 10 140 190 190 t 0 \"\"\n";

}  // namespace support
