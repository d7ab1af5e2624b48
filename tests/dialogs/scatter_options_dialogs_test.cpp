// The scatterplot's option dialogs 7120 and 7165 with the fit options 7121 and the value dialog
// 7167, by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/scatter_options_dialogs.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/scatter_dialog_requests.h"

namespace {

// Drives the option dialogs with scripts queued under a template number and then checks enabled
// controls, messages and returned values. A nested dialog opens while the outer one is still
// running, so its script has to be queued before the outer Run starts. Most tests read the results
// from the dialog object that Run returns, while the last goes through the installed runner and
// reads the request instead. The opening values below are the baseline: a cancelled or restored
// field must show them again, for example 20 percent and 3 iterations.
const dialogs::FitValues kFit{0, 1, 7, 20.0f, 3, 95.0f};
const dialogs::PetalValues kPetals{1, 0, 1, 2.0f};

class ScatterOptions : public support::ShippedDialogTest {
protected:
    // Run returns the dialog after it has closed, so a test can still read Bits, Fit and Petals
    // from it.
    std::unique_ptr<dialogs::ScatterOptionsDialog> Run(const std::string& script, int16_t bits, bool basic = false,
                                                       int16_t legend = 1) {
        Script(basic ? 7165 : 7120, script);
        auto d = std::make_unique<dialogs::ScatterOptionsDialog>(nullptr, basic, bits, 1, 1, 1, kPetals, kFit,
                                                                 legend);
        d->Run();
        return d;
    }
    // Runs 7120 with bit 32, opens the fit options with the script, then OK.
    std::unique_ptr<dialogs::ScatterOptionsDialog> Fit(const std::string& script, int16_t legend = 1) {
        // Bit 32 is what enables button 110, which opens 7121. The trailing "click 1" belongs to
        // 7120, so 7120 is accepted even when the script cancelled 7121.
        Script(7121, script);
        return Run("click 110\nclick 1\n", 32, false, legend);
    }
};

TEST_F(ScatterOptions, TurningSubgroupsOffDisablesTheirBoxesAndKeepsTheirBits) {
    support::DialogPeek peek{104, 106, 110, 111, 102, 107};
    // The opening word is 1 + 8 + 64 = 73. Clicking 100 removes only bit 1, so 72 comes back: bit
    // 8 survives although its control is now disabled.
    auto d = Run("click 100\nclick 1\n", 1 | 8 | 64);
    ASSERT_TRUE(peek.taken);
    EXPECT_FALSE(peek.enabled[0]);
    EXPECT_FALSE(peek.enabled[1]);
    EXPECT_TRUE(peek.enabled[2]);   // bit 64 still asks for a fit line
    EXPECT_FALSE(peek.enabled[3]);  // no sunflowers
    EXPECT_TRUE(peek.enabled[4]);
    EXPECT_FALSE(peek.enabled[5]);  // spikes: bit 8 without bit 1
    EXPECT_EQ(d->Bits(), 8 | 64);
}

TEST_F(ScatterOptions, TheButtonsFollowTheirBits) {
    // Button 110 needs bit 32 or 64. Button 111 needs bit 256 without bit 2. Button 107 needs bit
    // 4 without bit 256, or bit 8 together with bit 1.
    const struct {
        int16_t bits;
        bool fit, value, spikes;
    } cases[] = {
        {0, false, false, false},   {32, true, false, false},       {64, true, false, false},
        {256, false, true, false},  {256 | 2, false, false, false}, {4, false, false, true},
        {4 | 256, false, true, false}, {8 | 1, false, false, true},
    };
    for (const auto& c : cases) {
        // A new peek for each case starts with nothing taken, so a case cannot pass on the state
        // of the one before.
        support::DialogPeek peek{110, 111, 107};
        Run("click 2\n", c.bits);
        ASSERT_TRUE(peek.taken);
        EXPECT_EQ(peek.enabled[0], c.fit) << c.bits;
        EXPECT_EQ(peek.enabled[1], c.value) << c.bits;
        EXPECT_EQ(peek.enabled[2], c.spikes) << c.bits;
    }
    // 7165: spikes follow bit 4, the fit button bit 32.
    support::DialogPeek basic{107, 110};
    // Bit 8 without bit 1 would leave 107 disabled in 7120. Here the click on 105 adds bit 4,
    // which enables it and makes the result 8 + 4 = 12.
    auto d = Run("click 105\nclick 1\n", 8, true);
    EXPECT_TRUE(basic.enabled[0]);
    EXPECT_FALSE(basic.enabled[1]);
    EXPECT_EQ(d->Bits(), 8 | 4);
}

TEST_F(ScatterOptions, TheFitChecksGiveTheirMessages) {
    // A refused OK leaves 7121 open, so each script needs the closing "click 2". The limits are
    // exclusive for the percent in 111: both 0 and 100 are refused. An empty number gives 7171
    // instead of the range message.
    const struct {
        const char* script;
        int32_t message;
    } cases[] = {
        {"click 109\ntype 111 \"0\"\nclick 1\nclick 2\n", 7123},
        {"click 109\ntype 111 \"100\"\nclick 1\nclick 2\n", 7123},
        {"click 109\ntype 113 \"0\"\nclick 1\nclick 2\n", 7124},
        {"click 109\ntype 113 \"\"\nclick 1\nclick 2\n", 7171},
        {"type 122 \"9\"\nclick 1\nclick 2\n", 7122},
        // The field holds four characters: "99.95" would be cut to "99.9".
        {"type 122 \"100\"\nclick 1\nclick 2\n", 7122},
    };
    for (const auto& c : cases) {
        messages_.messages.clear();
        auto d = Fit(c.script);
        EXPECT_EQ(MessageIds(), std::vector<int32_t>{c.message}) << c.script;
        // Clicking 109 alone would have selected another kind, so 0 shows that cancelling 7121
        // discards the edits even though 7120 is accepted afterwards.
        EXPECT_EQ(d->Fit().kind, 0) << c.script;
    }
    // Both ends of the accepted confidence range: 10 passes where 9 is refused, and 99.9 passes
    // where 100 is refused.
    for (const char* passes : {"10", "99.9"}) {
        messages_.messages.clear();
        auto d = Fit(std::string("type 122 \"") + passes + "\"\nclick 1\n");
        EXPECT_TRUE(MessageIds().empty()) << passes;
        EXPECT_FLOAT_EQ(d->Fit().confidence, std::stof(passes));
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(ScatterOptions, ARegressionKindBringsBackTheLowessValuesOfTheOpening) {
    // 50 and 9 are typed while the lowess kind is selected. Clicking 103 then switches to kind 1,
    // so OK returns 20 and 3 from kFit instead of the typed numbers. The click on 120 takes the
    // bits from 1 to 0.
    auto d = Fit("click 109\ntype 111 \"50\"\ntype 113 \"9\"\nclick 103\nclick 120\nclick 1\n");
    EXPECT_EQ(d->Fit().kind, 1);
    EXPECT_FLOAT_EQ(d->Fit().lowessPercent, 20.0f);
    EXPECT_EQ(d->Fit().lowessIterations, 3);
    EXPECT_EQ(d->Fit().bits, 0);
    EXPECT_FLOAT_EQ(d->Fit().confidence, 95.0f);  // no band: the percent of the opening
    EXPECT_EQ(d->Fit().curveParam, 7);
    // Without the legend the further option stays disabled and its bit is not handed back.
    support::DialogPeek peek{131, 130};
    Fit("click 1\n", 0);
    EXPECT_FALSE(peek.enabled[0]);
    EXPECT_TRUE(peek.enabled[1]);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(ScatterOptions, TheValueDialogChecksItsValue) {
    const struct {
        const char* script;
        std::vector<int32_t> messages;
        float value;
    } cases[] = {
        {"type 101 \"0\"\nclick 1\nclick 2\n", {7121}, 2.0f},
        {"type 101 \"\"\nclick 1\nclick 2\n", {7171}, 2.0f},
        {"type 101 \"5\"\nclick 102\nclick 1\n", {}, 2.0f},  // mode 0 restores the value
        {"type 101 \"5\"\nclick 111\nclick 121\nclick 1\n", {}, 5.0f},
    };
    for (const auto& c : cases) {
        messages_.messages.clear();
        Script(7167, c.script);
        // Bit 256 without bit 2 enables button 111 of 7120, which opens 7167. The 111 in the 7167
        // scripts is a different control, since ids count only within their own dialog.
        auto d = Run("click 111\nclick 1\n", 256);
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
        EXPECT_FLOAT_EQ(d->Petals().value, c.value) << c.script;
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(ScatterOptions, TheRunnerAnswersBothScatterRequests) {
    dialogs::InstallDialogRunner();
    scene::ScatterOptionsDialogRequest full(0);
    full.optionWord = 256;
    full.automaticPetalsOff = 1;
    full.pointsPerPetal = 2.0f;
    full.legendApplies = 1;
    Script(7120, "click 111\nclick 103\nclick 1\n");
    Script(7167, "click 111\ntype 101 \"4\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(full), 1);
    // 256 was there at the start and the click on 103 adds 32, giving 288.
    EXPECT_EQ(full.optionWord, 256 | 32);
    EXPECT_EQ(full.sunflowerType, 0);
    EXPECT_FLOAT_EQ(full.pointsPerPetal, 4.0f);

    scene::ListOptionsDialogRequest list(0);
    list.flags = 32;
    list.legendApplies = 1;
    // The fit options are accepted here but the outer dialog is cancelled, so the request must
    // keep fitType 0.
    Script(7165, "click 110\nclick 2\n");
    Script(7121, "click 109\ntype 111 \"30\"\ntype 113 \"4\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(list), 0);
    EXPECT_EQ(list.fitType, 0);
    // The same edits with an outer OK now reach the request, which shows that the outer button
    // decides whether nested results are written.
    Script(7165, "click 110\nclick 1\n");
    Script(7121, "click 109\ntype 111 \"30\"\ntype 113 \"4\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(list), 1);
    EXPECT_EQ(list.fitType, 4);
    EXPECT_FLOAT_EQ(list.lowessPercent, 30.0f);
    EXPECT_EQ(list.lowessIterations, 4);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
