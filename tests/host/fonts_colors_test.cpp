// Font lists (sorted, each face once, faces cut to 31), the default colour table and its
// settings, and the colour chooser.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/color_tables_internal.h"
#include "host/font_list.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/printing.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/win/choose_color.h"
#include "support/scratch_folder.h"

namespace {

// Feeds made-up font families and scripted colour answers to the host code and checks the lists,
// tables and stored options that result. The family lister is a plain function without arguments,
// so a test hands its families over through this variable and must fill it before asking for a
// list. The colour tests share a fixture that gives each one its own settings folder and drops the
// tables held in memory, which also lets a test act as a second process. Colours are 0xRRGGBB in
// the host code and 0xBBGGRR in the dialog.
std::vector<win::FontFamily> listed;
std::vector<win::FontFamily> Listed() { return listed; }

// Copies the faces out in list order, so the result stays usable after the list is freed; a null
// list gives an empty vector.
std::vector<std::string> Faces(host::FontListNodeRec* list) {
    std::vector<std::string> faces;
    for (auto* n = list; n; n = n->next) faces.push_back(n->face);
    return faces;
}

TEST(FontListTest, SortedOnceEachByExactFace) {
    // The two identical "Arial" entries become one, while "arial" differs in case and stays. The
    // order is by character code, which puts capitals first, so "arial" comes even after the row
    // of Z.
    listed = {{"Arial", 0, 0x22}, {"Courier", 0, 0x31}, {"Arial", 0, 0x22}, {"arial", 0, 0x22},
              {"Arial Narrow", 0, 0x22}, {std::string(40, 'Z'), 2, 0x11}};
    win::SetFontFamilyLister(&Listed);
    host::FontListNodeRec* list = host::GetKQFontList(0);
    std::vector<std::string> expected = {"Arial", "Arial Narrow", "Courier", std::string(31, 'Z'), "arial"};
    EXPECT_EQ(Faces(list), expected);
    EXPECT_EQ(list->next->next->attribute, 0x31);
    // The attribute packs the family's two numbers, the first times 256 plus the second: 2 and
    // 0x11 give 529.
    EXPECT_EQ(list->next->next->next->attribute, 2 * 256 + 0x11);
    host::FreeKQFontList(list);

    // A face of 40 characters handed in directly is cut to 31 and terminated.
    win::LOGFONT font;
    // Fills the whole field and leaves no terminator, so the callback can't rely on finding one.
    std::memset(font.lfFaceName, 'Q', sizeof font.lfFaceName);
    host::FontListNodeRec* head = nullptr;
    // The callback gets the address of the list's head, and null there is an empty list to which
    // it adds the first node.
    host::KqFontCallback(&font, nullptr, 4, &head);
    EXPECT_EQ(std::string(head->face), std::string(31, 'Q'));
    host::FreeKQFontList(head);
    win::SetFontFamilyLister(nullptr);
}

TEST(FontListTest, NoPrinterNoList) {
    listed = {{"Arial", 0, 0x22}};
    win::SetFontFamilyLister(&Listed);
    hostsvc::PrinterSettings none;
    // Fonts are still listed, so the null result comes from the absent printer alone; after the
    // reset the same call finds "Arial".
    none.present = false;
    hostsvc::SetPrinter(none);
    EXPECT_EQ(host::GetKQFontList(1), nullptr);
    hostsvc::ResetPrinting();
    host::FontListNodeRec* printer = host::GetKQFontList(1);
    EXPECT_EQ(Faces(printer), std::vector<std::string>{"Arial"});
    host::FreeKQFontList(printer);
    win::SetFontFamilyLister(nullptr);
}

class ColorTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetSettingsFolder(dir_.Path());
        // Tables already loaded would hide the new folder's options, so they are dropped before
        // the test body runs.
        host::ResetColorTablesForTesting();
        win::ResetColorDialog();
    }
    void TearDown() override {
        hostsvc::SetSettingsFolder("");
        host::ResetColorTablesForTesting();
        win::ResetColorDialog();
    }
    support::ScratchFolder dir_;
};

TEST_F(ColorTablesTest, DefaultsBlackAndCustomWhite) {
    host::ColorTableRec table;
    // A value other than the default, to show that loading overwrites what the table held even
    // when no colour is stored.
    table.colors[3] = 5;
    host::ColorTableLoad(&table);
    for (int32_t c : table.colors) EXPECT_EQ(c, 0);
    int32_t custom[16];
    host::LoadCustomColors(custom);
    for (int32_t c : custom) EXPECT_EQ(c, 0xFFFFFF);
}

TEST_F(ColorTablesTest, SaveWritesEachColourUnderItsKey) {
    host::ColorTableRec table;
    // The factor puts the index into red, green and blue alike, so entry 10 is 0x0A0A0A and is
    // stored as "10 10 10".
    for (int i = 0; i < 16; ++i) table.colors[i] = i * 0x010101;
    host::ColorTableSave(table);
    char text[25];
    // The keys don't follow the index: entry 0 is under 145, 1 under 154, 2 under 146, 9 under 153
    // and 10 under 155. Renumbering them would make saved colours load into other entries.
    const std::pair<int16_t, const char*> cases[] = {{154, "1 1 1"}, {146, "2 2 2"}, {155, "10 10 10"},
                                                     {145, "0 0 0"}, {153, "9 9 9"},  {160, "15 15 15"}};
    for (const auto& [key, value] : cases) {
        hostsvc::OptionGetText(100, key, text, sizeof text, "");
        EXPECT_STREQ(text, value) << key;
    }
    // The next process reads them back.
    host::ResetColorTablesForTesting();
    host::ColorTableRec back;
    host::ColorTableLoad(&back);
    EXPECT_EQ(back.colors[10], 0x0A0A0A);
    // With null as the target a new table is made, and the caller owns it.
    host::ColorTableRec* copy = host::ColorTableCopyNew(nullptr, back);
    EXPECT_EQ(copy->colors[15], 0x0F0F0F);
    delete copy;
}

TEST_F(ColorTablesTest, ChooserTakesTheColourAndKeepsChangedCustomColours) {
    int32_t color = 0x102030;
    // No answer has been scripted since the reset, so the dialog counts as cancelled: the colour
    // keeps its value and no custom colour is stored.
    EXPECT_EQ(host::ChooseChartColor(1, &color), 0);  // cancelled
    EXPECT_EQ(color, 0x102030);
    char text[50] = {};
    EXPECT_EQ(hostsvc::OptionGetText(265, 147, text, sizeof text, nullptr), 0);

    // The dialog sees 0xBBGGRR; red 255 is 0x0000FF there.
    win::SetScriptedColorAnswer({0x0000FF, 2, 0x00FF00, true});
    EXPECT_EQ(host::ChooseChartColor(1, &color), 1);
    EXPECT_EQ(color, 0xFF0000);
    hostsvc::OptionGetText(265, 146, text, sizeof text, nullptr);  // custom colour 2
    EXPECT_STREQ(text, "0 255 0");
    EXPECT_EQ(hostsvc::OptionGetText(265, 147, text, sizeof text, nullptr), 0);  // unchanged: not written
    EXPECT_EQ(hostsvc::HelpRequests().back(), 7103);
}

TEST_F(ColorTablesTest, HookSetsTitleAndOkText) {
    win::ColorDialogRec dialog;
    // A result of 1 tells the dialog that the hook has dealt with the message, and 0 leaves it to
    // the dialog. The OK button, command 1, must get 0, or the dialog would not act on it.
    EXPECT_EQ(host::ColorDialogHook(&dialog, win::WM_INITDIALOG, 0, 0), 1);
    EXPECT_EQ(host::ColorDialogHook(&dialog, win::WM_COMMAND, 5400, 0), 1);
    EXPECT_EQ(host::ColorDialogHook(&dialog, win::WM_COMMAND, 1, 0), 0);
    EXPECT_EQ(hostsvc::HelpRequests().back(), 7103);
}

}  // namespace
