// The engine's start and stop, the window table, production mode and the number helpers.
#include <cmath>
#include <cstring>
#include <string>

#include "host/window_exports.h"
#include "host_fixture.h"
#include "platform/graphics/segments.h"
#include "platform/win/profile.h"

namespace {

using hosttest::CountingWindow;
using hosttest::HostTest;

// Starts, stops and questions the engine through its exported calls, then checks the effects in
// the engine's own record, the option settings, the application's ini text and the ids of the
// messages shown. Most tests call _INIT_GRAPHICS first; those for the aspect option, the float
// text and the production name need no started engine. A setting changed by a test takes effect
// only when a start or an explicit load reads it, so the order of writing and starting matters
// throughout. The helper here reads the picture setting back, with "(none)" standing for a missing
// key.
std::string PictureSetting() {
    char value[81];
    win::GetPrivateProfileString("HOOPS", "HOOPS_PICTURE", "(none)", value, sizeof value, hostsvc::kApplicationIni);
    return value;
}

TEST_F(HostTest, ASecondStartRunsEveryStepAgainAndANestedOneOnlyCounts) {
    host::_INIT_GRAPHICS();
    EXPECT_EQ(host::Engine().ready, 1);
    // The option, the decimal sign and the slot below are all changed before the nested start, so
    // an unchanged ratio afterwards shows that a nested call skips the loading steps.
    hostsvc::OptionSetText(100, 164, "1.25");
    win::WriteProfileString("intl", "sDecimal", ",");
    host::Engine().windowTable[7].inUse = 1;
    host::Engine().initNesting = 1;  // a start still running
    EXPECT_EQ(host::_INIT_GRAPHICS(), 1);
    EXPECT_EQ(host::Engine().initNesting, 2);
    EXPECT_FLOAT_EQ(host::GetChartAspectRatio(), host::kDefaultAspectRatio);
    // The nested call left the count at 2; without this reset the next start would also be taken
    // as nested and would only count.
    host::Engine().initNesting = 0;
    host::_INIT_GRAPHICS();
    EXPECT_FLOAT_EQ(host::GetChartAspectRatio(), 1.25f);
    EXPECT_EQ(util::GetDecimalChar(), ',');
    EXPECT_EQ(host::Engine().windowTable[7].inUse, 0);
}

TEST_F(HostTest, ASecondCleanUpReturnsAtOnce) {
    host::_INIT_GRAPHICS();
    int destroyed = 0;
    // The pointer can be dropped because the window enters the table when it is constructed, and
    // the first clean-up destroys it from there.
    new CountingWindow(&destroyed);
    host::_CLEANUP_GRAPHICS();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host::Engine().windowTable[0].window, nullptr);
    util::MemResetForTesting();
    // This window is made after the first clean-up. The second one only raises cleanupCount to 2
    // and leaves the object alone, so the test deletes it.
    auto* later = new CountingWindow(&destroyed);
    host::_CLEANUP_GRAPHICS();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host::Engine().cleanupCount, 2);
    delete later;
}

TEST_F(HostTest, WithNoDestroySetTheTableIsEmptiedAndNoObjectDestroyed) {
    host::_INIT_GRAPHICS();
    int destroyed = 0;
    auto* w = new CountingWindow(&destroyed);
    // With this set, clean-up clears the slots but leaves the objects to whoever made them, hence
    // the delete at the end, which brings the count to 1.
    host::SetNoDestroyOnCleanup();
    host::_CLEANUP_GRAPHICS();
    EXPECT_EQ(destroyed, 0);
    for (const host::WindowTableSlotRec& slot : host::Engine().windowTable) EXPECT_EQ(slot.window, nullptr);
    delete w;
    EXPECT_EQ(destroyed, 1);
}

TEST_F(HostTest, ThePictureSettingIsWrittenOnlyWhenMissingOrUnset) {
    host::_INIT_GRAPHICS();
    EXPECT_EQ(PictureSetting(), "msw/vorn51");
    EXPECT_EQ(gfx::ExpandPath("?picture"), "/driver/msw/vorn51");
    win::WritePrivateProfileString("HOOPS", "HOOPS_PICTURE", "???", hostsvc::kApplicationIni);
    host::_INIT_GRAPHICS();
    EXPECT_EQ(PictureSetting(), "msw/vorn51");
    win::WritePrivateProfileString("HOOPS", "HOOPS_PICTURE", "msw/vorn60", hostsvc::kApplicationIni);
    host::_INIT_GRAPHICS();
    EXPECT_EQ(PictureSetting(), "msw/vorn60");
    EXPECT_EQ(gfx::ExpandPath("?picture"), "/driver/msw/vorn60");
}

TEST_F(HostTest, ASettingsFolderThatCannotBeWrittenLeavesTheEngineNotReady) {
    // A plain file stands where the parent folder would have to be, so "file/settings" can't be
    // created.
    scratch_.Write("file", "x");
    hostsvc::SetSettingsFolder(scratch_.File("file/settings"));
    host::_INIT_GRAPHICS();
    EXPECT_EQ(host::Engine().ready, 0);
    EXPECT_EQ(host::_BUILD_CHART_WINDOW("x", "t", 0, 0, 0, 0), 0);
    // The failed start and the refused window together show one message, not one each.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7100});
    EXPECT_TRUE(toolkit::ManagerWindowList().empty());
}

TEST_F(HostTest, TheAspectOptionIsKeptWithinHalfAndTwo) {
    // Text that is no number, and zero, give the default instead of a limit; other values are
    // clamped, so "0.3" and "-1" become 0.5 and "inf" becomes 2. NaN needs its own check, because
    // it compares false with both limits and would pass through a plain clamp.
    struct Case {
        const char* text;
        float ratio;
    } cases[] = {{"0", host::kDefaultAspectRatio}, {"", host::kDefaultAspectRatio}, {"abc", host::kDefaultAspectRatio},
                 {"nan", host::kDefaultAspectRatio}, {"0.3", 0.5f}, {"-1", 0.5f}, {"2.5", 2.0f}, {"1.25", 1.25f},
                 {"inf", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        hostsvc::OptionSetText(100, 164, c.text);
        host::LoadChartAspectRatio();
        EXPECT_FLOAT_EQ(host::GetChartAspectRatio(), c.ratio);
    }
}

TEST_F(HostTest, FloatsBecomeTheShortestPlainTextInTheUsersNotation) {
    EXPECT_EQ(host::FloatToLocaleText(2.5f), "2.5");
    EXPECT_EQ(host::FloatToLocaleText(3.0f), "3");
    EXPECT_EQ(host::FloatToLocaleText(0.0f), "0");
    EXPECT_EQ(host::FloatToLocaleText(-0.125f), "-0.125");
    // Plain notation writes 3.4e38 with 39 digits and no exponent, which is the long case that
    // must stay below 48 characters.
    EXPECT_LT(host::FloatToLocaleText(3.4e38f).size(), 48u);
    EXPECT_EQ(host::FloatToLocaleText(NAN), "nan");
    // The first argument is the decimal sign, so the point in "2.5" becomes a comma.
    util::NumberLocaleSet(',', '.');
    EXPECT_EQ(host::FloatToLocaleText(2.5f), "2,5");
}

TEST_F(HostTest, AProductionNameOf120CharactersComesBackAsItsFirst99) {
    EXPECT_EQ(host::_INPRODMODE(), 0);
    const std::string name(120, 'n');
    host::_ENABLEPRODMODE(name.c_str());
    // _GETPRODNAME is given no size, so the caller must supply room for 99 characters and the
    // terminator.
    char buffer[100];
    host::_GETPRODNAME(buffer);
    EXPECT_EQ(std::string(buffer), name.substr(0, 99));
    EXPECT_EQ(host::_INPRODMODE(), 1);
}

TEST_F(HostTest, The101stWindowOpensOutsideTheTable) {
    host::_INIT_GRAPHICS();
    // Fills every slot of the table; the assertion stops the test if one of the hundred can't be
    // opened, since the next step relies on a full table.
    for (int i = 0; i < 100; ++i) ASSERT_NE(host::_BUILD_CHART_WINDOW("x", nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(host::Engine().openCount, 100);
    // A full table doesn't refuse the window: it gets a valid id, but openCount stays at 100 and
    // no slot points to it, so the test finds the object by its id and deletes it.
    const toolkit::WindowId extra = host::_BUILD_CHART_WINDOW("x", "extra", 0, 0, 0, 0);
    EXPECT_NE(extra, 0);
    EXPECT_EQ(host::Engine().openCount, 100);
    toolkit::WindowBase* object = toolkit::WindowBase::FromXvtWindow(extra);
    for (const host::WindowTableSlotRec& slot : host::Engine().windowTable) EXPECT_NE(slot.window, object);
    delete object;
}

TEST_F(HostTest, AReusedSlotDestroysTheClosedWindowsObjectThen) {
    host::_INIT_GRAPHICS();
    int destroyed = 0;
    auto* first = new CountingWindow(&destroyed);
    new CountingWindow(&destroyed);
    // Closing marks the slot free and lowers openCount from 2 to 1, but the slot still holds the
    // object, so pointers to it stay valid until the slot is taken again.
    first->Close();
    EXPECT_EQ(host::Engine().windowTable[0].window, first);
    EXPECT_EQ(host::Engine().windowTable[0].inUse, 0);
    EXPECT_EQ(host::Engine().openCount, 1);
    EXPECT_EQ(destroyed, 0);
    // Slot 0 is free while slot 1 is in use, so the new window goes into slot 0 and the first
    // object is destroyed at that moment.
    auto* third = new CountingWindow(&destroyed);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host::Engine().windowTable[0].window, third);
}

TEST_F(HostTest, AShortGuardShowsItsMessageAndMakesNoWindow) {
    host::_INIT_GRAPHICS();
    // One low value is enough to refuse: 24 in the first place stops a chart window although the
    // second is 90, and below 14 in the second place stops the palette and the print although the
    // first is 90.
    win::SetFreeResources(24, 90);
    EXPECT_EQ(host::_BUILD_CHART_WINDOW("x", "t", 0, 0, 0, 0), 0);
    EXPECT_TRUE(toolkit::ManagerWindowList().empty());
    win::SetFreeResources(90, 14);
    EXPECT_EQ(host::CheckResourcesForPalette(), 0);
    EXPECT_EQ(host::CheckResourcesForPrint(), 0);
    // The ids come in call order: window 7132, palette 7180, print 7218.
    EXPECT_EQ(MessageIds(), (std::vector<int32_t>{7132, 7180, 7218}));
    // The palette's limit is inclusive: 14 was refused above, and 15 in both places passes.
    win::SetFreeResources(15, 15);
    EXPECT_EQ(host::CheckResourcesForPalette(), 1);
}

}  // namespace
