// The shipped dialog templates: every one loads, and the chart-part dialogs find each control
// they attach to with the kind they attach as.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls/dialog_fixture.h"
#include "platform/toolkit/dialog_template_internal.h"

namespace {

using ShippedTemplates = support::ShippedDialogTest;

// Checks the template files themselves, without running a dialog. The first test walks the
// resource directory and loads each file by the number in its name; the second loads chosen
// templates and looks up the controls that the dialog code relies on. A removed, renumbered or
// retyped control therefore shows up here with its dialog and control number.
TEST_F(ShippedTemplates, EveryTemplateLoads) {
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CE_SOURCE_DIR) + "/resources/dialogs")) {
        // The file name without its extension has to begin with a number, because std::stoi throws
        // otherwise and ends the test.
        const std::string stem = entry.path().stem().string();
        toolkit::DialogTemplate t;
        std::string error;
        // EXPECT lets the loop go on after a failure, so one run reports each template that does
        // not load.
        EXPECT_TRUE(toolkit::LoadDialogTemplate(std::stoi(stem), &t, &error)) << stem << ": " << error;
        ++loaded;
    }
    // Without this lower bound an empty directory would pass, as the loop would check nothing.
    EXPECT_GE(loaded, 40);
}

TEST_F(ShippedTemplates, TheChartPartDialogsFindTheirControls) {
    using K = toolkit::ControlKind;
    // Ids are local to a dialog: 100 is an edit field in 7112 but a radio button in 7113. Extend a
    // row when its dialog attaches to a further control.
    const struct {
        int32_t id;
        std::vector<std::pair<int16_t, K>> controls;
    } dialogsAndControls[] = {
        {7112, {{100, K::Edit}, {101, K::Edit}, {102, K::Edit}, {110, K::Combo}, {111, K::Combo}}},
        {7118, {{200, K::Edit}, {201, K::Edit}, {210, K::Combo}}},
        {7113, {{100, K::Radio}, {101, K::Radio}, {102, K::Radio}}},
        {7117, {{100, K::Check}, {111, K::Edit}, {113, K::Combo}, {121, K::List}, {123, K::Edit}, {125, K::Edit},
                {126, K::Push}}},
        {7190, {{100, K::Check}, {111, K::Edit}, {113, K::Combo}}},
        {7161, {{100, K::List}, {110, K::Edit}, {111, K::Combo}, {112, K::Check}, {121, K::Text}, {123, K::Edit},
                {127, K::Edit}, {120, K::Text}, {124, K::Text}}},
        {7162, {{100, K::List}, {110, K::Edit}, {111, K::Combo}, {112, K::Check}, {122, K::Edit}, {123, K::Text},
                {124, K::List}}},
        {7163, {{130, K::List}, {112, K::Edit}, {110, K::Check}, {120, K::Text}, {121, K::Text}, {140, K::Push}}},
        {7164, {{130, K::List}, {122, K::List}, {121, K::Text}, {110, K::Check}, {142, K::Push}}},
        {7130, {{100, K::Check}, {110, K::Edit}, {111, K::Combo}, {112, K::Text}, {131, K::Push}}},
        {7131, {{200, K::Radio}, {201, K::Radio}, {202, K::Edit}, {203, K::Check}, {210, K::Edit}, {211, K::List},
                {212, K::Push}, {221, K::Combo}}},
        {7124, {{100, K::Radio}, {102, K::Radio}, {110, K::Check}, {122, K::Push}}},
        {7160, {{200, K::Text}, {201, K::List}, {202, K::Check}}},
        {7125, {{100, K::Edit}, {102, K::Edit}, {101, K::Check}, {120, K::Push}, {121, K::Push}}},
        {7128, {{200, K::Edit}, {201, K::Edit}, {202, K::List}, {203, K::Push}}},
        {7129, {{300, K::Combo}, {301, K::Check}, {312, K::Edit}, {313, K::Text}}},
        {7180, {{100, K::Edit}, {101, K::Edit}, {102, K::Edit}}},
        {7181, {{200, K::Edit}}},
        {7150, {{100, K::Radio}, {106, K::Radio}, {51, K::Push}}},
        {7151, {{108, K::Radio}, {51, K::Push}}},
        {7157, {{51, K::Push}}},
    };
    for (const auto& d : dialogsAndControls) {
        toolkit::DialogTemplate t;
        std::string error;
        // ASSERT stops here because the lookups below would be meaningless on a template that did
        // not load.
        ASSERT_TRUE(toolkit::LoadDialogTemplate(d.id, &t, &error)) << error;
        for (const auto& [id, kind] : d.controls) {
            const toolkit::DialogItem* item = t.Find(id);
            // A missing control must end the test before the next line dereferences the null
            // pointer.
            ASSERT_NE(item, nullptr) << d.id << " " << id;
            EXPECT_EQ(item->kind, kind) << d.id << " " << id;
        }
    }
}

}  // namespace
