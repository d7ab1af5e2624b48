// The window exports: placement, tags, output items.
#include "host/window_exports.h"
#include "host_fixture.h"

#include <cstring>

#include "host/carousel_ops_internal.h"

namespace {

using hosttest::HostTest;

toolkit::WinRect RectOf(toolkit::WindowId w) { return toolkit::GetWindowRect(w); }

// The cast gives null for a window of another class, and the callers use the result unchecked, so
// pass only windows made by `_BUILD_CHART_WINDOW`.
host::TaggedMdiWindow* Tagged(toolkit::WindowId w) {
    return dynamic_cast<host::TaggedMdiWindow*>(toolkit::WindowBase::FromXvtWindow(w));
}

TEST_F(HostTest, AnyHostRectangleGivesTheClientLessFrameAndCaption) {
    host::_INIT_GRAPHICS();
    const toolkit::WindowId a = host::_BUILD_CHART_WINDOW("x", "a", 100, 100, 200, 200);
    const toolkit::WindowId b = host::_BUILD_CHART_WINDOW("x", "b", -5, 0, 3000, 40);
    EXPECT_EQ(RectOf(a), (toolkit::WinRect{4, 24, 996, 696}));
    // One rectangle is ordinary, the other starts left of the client and is far too wide. Both end
    // up the same, so the host's numbers have no influence on the placement.
    EXPECT_EQ(RectOf(b), RectOf(a));
    toolkit::SetIconic(toolkit::MdiClientWindow(), true);
    EXPECT_EQ(RectOf(host::_BUILD_CHART_WINDOW("x", "c", 0, 0, 0, 0)), (toolkit::WinRect{10, 10, 510, 310}));
    // The client is restored first, so that the next fallback is caused by its size and not by the
    // minimised state.
    toolkit::SetIconic(toolkit::MdiClientWindow(), false);
    // Only the width is too small here, 50 against a height of 600, yet the whole 500 by 300
    // fallback is used.
    toolkit::MoveWindow(toolkit::MdiClientWindow(), {0, 0, 50, 600});
    EXPECT_EQ(RectOf(host::_BUILD_CHART_WINDOW("x", "d", 0, 0, 0, 0)), (toolkit::WinRect{10, 10, 510, 310}));
}

TEST_F(HostTest, ANullTitleGivesANumberedTitle) {
    host::_INIT_GRAPHICS();
    const std::string title = toolkit::GetWindowTitle(host::_BUILD_CHART_WINDOW("x", nullptr, 0, 0, 0, 0));
    // `rfind` with position 0 is a prefix test: it gives 0 only when the title starts with "Chart
    // ". The number after it is left open.
    EXPECT_EQ(title.rfind("Chart ", 0), 0u) << title;
}

TEST_F(HostTest, TagsFindTheirWindowByNumberAndPrefix) {
    host::_INIT_GRAPHICS();
    const toolkit::WindowId untagged = host::_BUILD_CHART_WINDOW("x", "none", 0, 0, 0, 0);
    const toolkit::WindowId sales13 = host::_BUILD_CHART_WINDOW("x", "13", 0, 0, 0, 0);
    const toolkit::WindowId sales12 = host::_BUILD_CHART_WINDOW("x", "12", 0, 0, 0, 0);
    const toolkit::WindowId sales2 = host::_BUILD_CHART_WINDOW("x", "2", 0, 0, 0, 0);
    Tagged(sales13)->SetTag("13:Sales");
    Tagged(sales12)->SetTag("12:Sales by region");
    Tagged(sales2)->SetTag("2:Sales");
    // An untagged window is put in front, so the lookups below must really change the active
    // window to pass.
    toolkit::BringToFront(untagged);
    // The number must agree while the text need only be a prefix: "12:Sales" finds "12:Sales by
    // region" and passes over "13:Sales" and "2:Sales".
    EXPECT_EQ(host::_DISPLAYCHART("@12:Sales"), 1);
    EXPECT_EQ(toolkit::ActiveWindow(), sales12);
    EXPECT_EQ(host::_DISPLAYCHART("12:Sales"), 1);  // the key starts at the "2"
    EXPECT_EQ(toolkit::ActiveWindow(), sales2);
    // The hits report nothing, so the two messages counted below come from the two misses.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{});
    EXPECT_EQ(host::_DISPLAYCHART("@0:"), 0);  // an untagged window matches nothing
    EXPECT_EQ(host::_DISPLAYCHART("Sales"), 0);
    ASSERT_EQ(messages_.messages.size(), 2u);
    EXPECT_EQ(messages_.messages[1].id, 7130);
    // The second message belongs to the "Sales" lookup and quotes the argument in full, though its
    // first character is not part of the key.
    EXPECT_NE(messages_.messages[1].text.find("Sales"), std::string::npos);
}

TEST_F(HostTest, AMinimisedChartWindowIsRestoredWhenFound) {
    host::_INIT_GRAPHICS();
    const toolkit::WindowId w = host::_BUILD_CHART_WINDOW("x", "t", 0, 0, 0, 0);
    Tagged(w)->SetTag("5:Costs");
    toolkit::SetIconic(w, true);
    EXPECT_EQ(host::_DISPLAYCHART("@5:Costs"), 1);
    EXPECT_FALSE(toolkit::IsIconic(w));
}

TEST_F(HostTest, OutputItemsGoToTheEditorWithoutTheirAt) {
    hostsvc::SetOutputEditorItems({"Output1"});
    EXPECT_EQ(host::_DISPLAYCHARTOUTPUT("@Output1"), 1);
    EXPECT_EQ(host::_DISPLAYCHARTOUTPUT("Output2"), 0);
    // The unknown item is sent to the editor as well; its refusal is what leads to message 7161.
    // "Output2" arrives whole, so here only a real "@" is removed, unlike the chart key, which
    // loses its first character whatever it is.
    EXPECT_EQ(hostsvc::OutputEditorRequests(), (std::vector<std::string>{"Output1", "Output2"}));
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7161});
    EXPECT_NE(messages_.messages[0].text.find("Output2"), std::string::npos);
    // The item list is kept outside the fixture, so it is emptied for the tests that follow.
    hostsvc::SetOutputEditorItems({});
}

TEST_F(HostTest, TheCarouselCallsAskNothingOfAMissingCarousel) {
    host::_INIT_GRAPHICS();
    // The buffer is filled beforehand so that any write by the failing call would show in the last
    // check.
    char name[72] = "unchanged";
    EXPECT_EQ(host::_GETCHARTNAME(name), 0);
    EXPECT_EQ(host::_SAVECHARTAS("out.cht"), 0);
    EXPECT_EQ(host::_DISCARDCHART(), 0);
    host::_ACTIVATECAROUSEL(1);
    EXPECT_STREQ(name, "unchanged");
}

}  // namespace

namespace {

// A fake carousel: an MDI window of kind 6 that records what the exports ask of it.
std::vector<std::string> added;
std::string shownKey;
int discards = 0;
toolkit::WindowBase* fakeCarousel = nullptr;

toolkit::WindowBase* CreateFake(const char* name, const toolkit::WinRect& rect, int16_t hidden) {
    // A chart that arrives while the carousel is being made waits in the queue.
    EXPECT_EQ(host::_BUILD_CAROUSEL_WINDOW("arrived meanwhile", 0, 0, 0, 0, 0), 0);
    fakeCarousel = new toolkit::MdiWindow(6, "Carousel", "", 7100, 7100, &rect, hidden != 0);
    // The engine learns of the carousel only here. The nested call above therefore still finds
    // none, queues its chart and returns 0.
    host::Engine().carousel = fakeCarousel;
    // The first chart is recorded by the creation itself; later ones come through `AddFake`.
    added.push_back(name);
    return fakeCarousel;
}
void AddFake(toolkit::WindowBase*, const char* name) { added.push_back(name); }
int16_t ShowFake(toolkit::WindowBase*, const char* key) {
    shownKey = key;
    // One key is known, so the result shows whether the export passes this function's answer on.
    return std::string(key) == "7:Waiting" ? 1 : 0;
}
int16_t NameFake(toolkit::WindowBase*, char* buffer) {
    std::strcpy(buffer, "Waiting chart");
    return 1;
}
void DiscardFake(toolkit::WindowBase*) { ++discards; }

TEST_F(HostTest, TheCarouselIsMadeOnceAndChartsThatCameMeanwhileAreAddedAfter) {
    added.clear();
    discards = 0;
    host::_INIT_GRAPHICS();
    // The engine's start installs the carousel window's operations; the fake replaces them.
    host::SetCarouselOps({&CreateFake, &AddFake, &ShowFake, &NameFake, nullptr, &DiscardFake});
    // The null in the fifth place of the operations above is the save operation, which
    // `_SAVECHARTAS` meets further down.
    const toolkit::WindowId c = host::_BUILD_CAROUSEL_WINDOW("first", 1, 2, 3, 4, 0);
    ASSERT_NE(c, 0);
    EXPECT_EQ(toolkit::GetWindowRect(c), (toolkit::WinRect{4, 24, 996, 696}));
    EXPECT_EQ(host::_BUILD_CAROUSEL_WINDOW("second", 0, 0, 0, 0, 0), c);
    // "first" comes from the creation, the queued chart follows once the carousel exists, and
    // "second" is added to the same window without another creation.
    EXPECT_EQ(added, (std::vector<std::string>{"first", "arrived meanwhile", "second"}));
    EXPECT_EQ(host::_DISPLAYCHART("@7:Waiting"), 1);
    // The carousel receives the key with its "@" already removed.
    EXPECT_EQ(shownKey, "7:Waiting");
    char name[72];
    EXPECT_EQ(host::_GETCHARTNAME(name), 1);
    EXPECT_STREQ(name, "Waiting chart");
    EXPECT_EQ(host::_SAVECHARTAS("x.cht"), 0);  // no save operation yet
    host::_DISCARDCHART();
    EXPECT_EQ(discards, 1);
    // Closing the carousel forgets it.
    fakeCarousel->Close();
    EXPECT_EQ(host::Engine().carousel, nullptr);
    // The operations outlive the test, so the pointers to the fake are taken out again.
    host::SetCarouselOps({});
}

}  // namespace
