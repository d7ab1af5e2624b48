// The carousel window over the engine: three charts of the sample handed to _BUILD_CAROUSEL_WINDOW,
// stepped through by its commands and its strip, the batch exports, opening a chart elsewhere,
// the host's requests, the close question, production mode and printing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "host/carousel_strip_internal.h"
#include "host/carousel_window.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/window_exports.h"
#include "carousel_fixture.h"
#include "model/host_data_file.h"
#include "platform/hostsvc/printing.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/hostsvc/options.h"
#include "host/carousel_options_internal.h"
#include "platform/win/metafile.h"
#include "platform/win/window_procs.h"
#include "support/sample_host_data.h"

namespace hosttest {
namespace {

namespace fs = std::filesystem;

// Each test builds the carousel through the same export the host calls, then drives it by
// commands, strip clicks or host requests and compares three views of one position: GetWord18
// (counted from 0), the chart view's source name and the strip. The static helpers read the state
// fresh from the model or the toolkit at each call, so they can be used before and after a command
// without holding anything over.
class CarouselWindowTest : public CarouselTest {
protected:
    // The scripted answers are cleared before the base class tears down, so a dialog script, a
    // chosen directory or a message answer set by one test cannot answer a question asked in
    // another.
    void TearDown() override {
        toolkit::ClearDialogScripts();
        toolkit::SetScriptedChoice(nullptr);
        hostsvc::ClearAnswers();
        CarouselTest::TearDown();
    }
    // A host data file of the sample's first `n` data sets, handed over as the engine's own.
    std::string HostFile(size_t n, const std::string& name = "in.hdf") {
        // The sets are added in sample order, so entry 0 of the carousel is the first sample set.
        // Asking for more sets than the sample has gives a file with all of them, not an error.
        support::HostDataFile file;
        const std::vector<support::DataSet> sets = support::SampleDataSets();
        for (size_t i = 0; i < n && i < sets.size(); ++i) file.AddDataSet(sets[i]);
        const std::string path = scratch_.File(name);
        support::WriteBytes(path, file.Build());
        return path;
    }
    // Building may leave events waiting, so they are dispatched before the engine's pointer is
    // read. The result is null when no carousel is left, which is why the tests assert it before
    // using it.
    host::CarouselWindow* Build(const std::string& file) {
        host::_BUILD_CAROUSEL_WINDOW(file.c_str(), 0, 0, 0, 0, 0);
        toolkit::DispatchPendingEvents();
        return dynamic_cast<host::CarouselWindow*>(host::Engine().carousel);
    }
    // The export tells by its return value whether there is a current chart; "(none)" stands for a
    // zero return, so a test can tell no chart from an empty name.
    static std::string Name() {
        char buffer[72] = {};
        return host::_GETCHARTNAME(buffer) ? buffer : "(none)";
    }
    static std::vector<std::string> Titles(host::CarouselWindow& c) {
        std::vector<std::string> titles;
        host::CarouselEntryListIter it(c.Model().entries());
        for (host::CarouselEntryRec* e = it.First(); e != nullptr; e = it.Next()) titles.push_back(e->title);
        return titles;
    }
    // The reference points into the model. Commands that save, open or discard can remove the
    // entry, so tests copy the file name or title into a string first.
    static const host::CarouselEntryRec& Entry(host::CarouselWindow& c, int16_t i) { return *c.Model().entries().At(i); }
    // Gives null both when the window is gone and when its menu lacks the item.
    static toolkit::MenuItem* Item(host::CarouselWindow& c, int32_t id) {
        toolkit::WindowState* state = toolkit::FindWindow(c.GetXvtWindow());
        return state ? toolkit::FindMenuItem(state->menu, id) : nullptr;
    }
    // A missing control gives -1, which differs from the 0 and 1 the tests expect of an arrow that
    // is there.
    static int16_t ArrowValue(host::CarouselWindow& c, int16_t id) {
        const toolkit::ControlState* s = toolkit::ControlOf(c.Strip()->ArrowWindow(id));
        return s ? s->arrowValue : -1;
    }
    // Clicks the middle of a strip control as the mouse does.
    static void ClickStrip(host::CarouselWindow& c, int16_t id) {
        // The press and the release go to the same point, the middle of the control: one reaching
        // from 10 to 30 is clicked at 20. Both are queued before anything is dispatched, so the
        // strip handles them as one click, and the effect is complete when the helper returns.
        const toolkit::WinRect r = c.Strip()->ControlRect(id);
        for (int16_t type : {toolkit::E_MOUSE_DOWN, toolkit::E_MOUSE_UP}) {
            toolkit::Event e;
            e.type = type;
            e.data[1] = (r.left + r.right) / 2;
            e.data[2] = (r.top + r.bottom) / 2;
            toolkit::QueueEvent(c.Strip()->GetXvtWindow(), e);
        }
        toolkit::DispatchPendingEvents();
    }
};

TEST_F(CarouselWindowTest, ThreeChartsStepAroundThroughTheMenuAndTheStrip) {
    const std::string file = HostFile(3);
    host::CarouselWindow* c = Build(file);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Model().count(), 3);
    EXPECT_FALSE(fs::exists(file));  // the host data file is the carousel's and gone
    ASSERT_NE(c->View(), nullptr);
    ASSERT_NE(c->Strip(), nullptr);
    EXPECT_EQ(c->View()->SourceName(), Entry(*c, 0).fileName);
    EXPECT_NE(c->View()->GetChart(), nullptr);
    EXPECT_EQ(c->ChartShown(), 1);
    EXPECT_EQ(c->Strip()->ItemCount(), 3);
    EXPECT_EQ(ArrowValue(*c, host::kStripNext), 1);
    EXPECT_EQ(ArrowValue(*c, host::kStripPrevious), 1);
    // The view lies below the strip.
    EXPECT_EQ(toolkit::GetWindowRect(c->View()->GetXvtWindow()).top, c->StripHeight());
    // Two steps from position 0 reach 2, the last of three; the third step wraps to 0.
    c->OnCommand(host::kCmdNextChart);
    c->OnCommand(host::kCmdNextChart);
    EXPECT_EQ(c->GetWord18(), 2);
    c->OnCommand(host::kCmdNextChart);  // next on the last shows the first
    EXPECT_EQ(c->GetWord18(), 0);
    EXPECT_EQ(c->View()->SourceName(), Entry(*c, 0).fileName);
    ClickStrip(*c, host::kStripNext);
    EXPECT_EQ(c->GetWord18(), 1);
    EXPECT_EQ(c->View()->SourceName(), Entry(*c, 1).fileName);
    EXPECT_EQ(c->Strip()->Selection(), 1);
    // From position 1 the first click shows 0 and the second wraps round to 2.
    ClickStrip(*c, host::kStripPrevious);
    ClickStrip(*c, host::kStripPrevious);  // previous on the first shows the last
    EXPECT_EQ(c->GetWord18(), 2);
    // Choosing a title in the list shows it; the one already shown changes nothing.
    toolkit::ComboSetSel(c->Strip()->ListWindow(), 0);
    // OnControl is given only the control's id, so the new selection must already be in the list
    // when it is called.
    c->Strip()->OnControl(host::kStripChartList);
    EXPECT_EQ(c->GetWord18(), 0);
}

TEST_F(CarouselWindowTest, BatchCallsSaveAndDiscard) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    const std::vector<std::string> titles = Titles(*c);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(Name(), titles[0]);
    // Discarding moves the position on instead of bringing the next chart to the front: 0, 1, 2,
    // then 3, one past the last entry. There no name is left, and a further discard keeps the
    // position at 3.
    host::_DISCARDCHART();
    host::_DISCARDCHART();
    EXPECT_EQ(Name(), titles[2]);
    host::_DISCARDCHART();
    host::_DISCARDCHART();  // never past the end
    EXPECT_EQ(Name(), "(none)");
    EXPECT_EQ(c->GetWord18(), 3);
}

TEST_F(CarouselWindowTest, SavingTwiceLeavesTheThirdAtTheFront) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    const std::vector<std::string> titles = Titles(*c);
    const std::string first = Entry(*c, 0).fileName;
    // Saving, unlike discarding, takes the entry out of the model and leaves the position at 0.
    // The second call therefore saves what was the second chart, and the third title becomes entry
    // 0 with a count of 1.
    EXPECT_EQ(host::_SAVECHARTAS(scratch_.File("a.cht").c_str()), 1);
    EXPECT_EQ(host::_SAVECHARTAS(scratch_.File("b.cht").c_str()), 1);
    EXPECT_EQ(c->Model().count(), 1);
    EXPECT_EQ(c->GetWord18(), 0);
    EXPECT_EQ(Name(), titles[2]);
    EXPECT_TRUE(fs::exists(scratch_.File("a.cht")));
    EXPECT_FALSE(fs::exists(first));  // copied, then deleted
    EXPECT_EQ(c->Strip()->ItemCount(), 1);
    // With a single chart there is nowhere to step, so both arrows go to 0.
    EXPECT_EQ(ArrowValue(*c, host::kStripNext), 0);
    EXPECT_EQ(ArrowValue(*c, host::kStripPrevious), 0);
    // The last one saved: nothing is left to name.
    EXPECT_EQ(host::_SAVECHARTAS(scratch_.File("c.cht").c_str()), 1);
    EXPECT_EQ(Name(), "(none)");
    // With no chart left the call returns 0 instead of 1, and the caller can tell that nothing was
    // saved.
    EXPECT_EQ(host::_SAVECHARTAS(scratch_.File("d.cht").c_str()), 0);
}

TEST_F(CarouselWindowTest, OpeningInAChartWindowHandsTheFileOver) {
    host::CarouselWindow* c = Build(HostFile(2));
    ASSERT_NE(c, nullptr);
    // Both strings are copied now: after the command, entry 0 is the other chart.
    const std::string file = Entry(*c, 0).fileName;
    const std::string title = Entry(*c, 0).title;
    c->OnCommand(host::kCommandOpenInWindow);
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(c->Model().count(), 1);
    // The entry has left the carousel but its file must stay, because the new window has taken it
    // over. Saving and discarding end with the file deleted; this path must not.
    EXPECT_TRUE(fs::exists(file));
    host::ChartWindow* opened = nullptr;
    // The opened window is looked for in the engine's table by its type, and a slot counts only
    // while it is marked in use.
    for (const host::WindowTableSlotRec& slot : host::Engine().windowTable)
        if (auto* w = dynamic_cast<host::ChartWindow*>(slot.window); w && slot.inUse) opened = w;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Tag(), title);
    ASSERT_NE(opened->View(), nullptr);
    EXPECT_NE(opened->View()->GetChart(), nullptr);
    // The carousel shows its other chart.
    EXPECT_EQ(c->View()->SourceName(), Entry(*c, 0).fileName);
    EXPECT_NE(c->View()->GetChart(), nullptr);
}

// A data set that is listed but gives no chart (one of no series) is told by the file it came
// from, as the host names it, under the carousel's own message; not by its spooled copy.
TEST_F(CarouselWindowTest, ADataSetWithoutAChartIsToldByItsFile) {
    namespace rec = support::rec;
    // The set has a title, a column and two cells, so it reads as a proper data set; the series
    // count of 0 is what keeps a chart from being made of it.
    support::DataSet d{1, {rec::DataSetTitle("Odd"), rec::ChartKind(1), rec::SeriesCount(0), rec::RowCount(2),
                           rec::SystemMissing(-99), rec::XScaleSetting(0), rec::SeriesDescriptor(1, 1),
                           rec::ColumnLabel(1, "Value"), rec::Cell(1, 1, 1), rec::Cell(2, 1, 2), rec::EndOfDataSet()}};
    support::HostDataFile file;
    file.AddDataSet(d);
    const std::string path = scratch_.File("odd.hdf");
    support::WriteBytes(path, file.Build());
    // The shown name is tied to the path and has to be set before the build, since the message is
    // raised while the carousel is being built and its events dispatched.
    host::SetCarouselShownName(path, "my/odd.hdf");
    Build(path);
    // Exactly one message is expected. A second one, for the same set or for an empty carousel,
    // would fail here.
    ASSERT_EQ(MessageIds(), std::vector<int32_t>{7451});
    EXPECT_EQ(messages_.messages[0].text, "No chart could be made from a data set of my/odd.hdf.");
    // The carousel may or may not still be open after the message, and both are accepted. If it
    // is, answer 0 lets it close without saving.
    if (auto* c = dynamic_cast<host::CarouselWindow*>(host::Engine().carousel)) {
        messages_.answer = 0;
        c->Close();
        toolkit::DispatchPendingEvents();
    }
}

TEST_F(CarouselWindowTest, FilesWithoutChartsCloseTheCarousel) {
    const std::string bad = scratch_.File("bad.hdf");
    std::ofstream(bad) << "not a host data file";
    // A file that cannot be read gives a non-zero result and one message, and leaves no carousel
    // in the engine. The file is removed all the same: it was handed over, whether or not it held
    // charts.
    EXPECT_NE(host::_BUILD_CAROUSEL_WINDOW(bad.c_str(), 0, 0, 0, 0, 0), 0);
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7450});
    EXPECT_EQ(host::Engine().carousel, nullptr);
    EXPECT_FALSE(fs::exists(bad));
}

TEST_F(CarouselWindowTest, TheHostAsksForTitlesAndPictures) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    struct Answer {
        int16_t format = 0;
        int32_t picture = 0;
        std::string text;
    } answer;
    // The lambda captures nothing, so it can serve as a plain function pointer; the answer travels
    // through the context pointer instead. The text belongs to the callback, which copies it and
    // then frees it. A null text, as may come with a picture, must not be assigned to a string,
    // while freeing null does nothing.
    auto callback = [](void* context, int16_t format, int32_t picture, char* text) {
        auto* a = static_cast<Answer*>(context);
        a->format = format;
        a->picture = picture;
        if (text) a->text = text;
        std::free(text);
    };
    host::CarouselDataRequestRec request;
    request.name = "chart TITLES";
    request.format = 1;
    request.callback = callback;
    request.context = &answer;
    toolkit::EventMessage titles(host::kRequestData, &request, sizeof request);
    c->OnAppEvent(titles);
    const std::vector<std::string> t = Titles(*c);
    // Each title ends with a newline, the last one too, so a reader can count the lines to count
    // the charts.
    EXPECT_EQ(answer.text, t[0] + "\n" + t[1] + "\n" + t[2] + "\n");
    // A picture of a chart named by its tag: that chart is shown and drawn.
    request.format = 3;
    // The name points into the vector of titles, which outlives the request.
    request.name = t[1].c_str();
    toolkit::EventMessage picture(host::kRequestData, &request, sizeof request);
    c->OnAppEvent(picture);
    // The handler's result is read from the message's own data, so it is copied back into the
    // record before it is looked at.
    std::memcpy(&request, picture.Data(), sizeof request);
    EXPECT_EQ(request.result, 1);
    EXPECT_EQ(c->GetWord18(), 1);
    ASSERT_NE(answer.picture, 0);
    // The picture is a handle to a record that in turn holds the metafile's handle, hence two
    // lookups, each of which can give null.
    const win::MetafilePict* pict = win::GetMetafilePict(answer.picture);
    ASSERT_NE(pict, nullptr);
    ASSERT_NE(win::GetMetaFile(pict->hMF), nullptr);
    EXPECT_NE(win::GetMetaFile(pict->hMF)->svg.find("<svg"), std::string::npos);
    // The receiver of a picture frees it.
    win::FreeMetafilePict(answer.picture);
    // A request too short for its record is left alone.
    uint8_t shortRequest[6] = {};
    toolkit::EventMessage cut(host::kRequestData, shortRequest, sizeof shortRequest);
    c->OnAppEvent(cut);
    int16_t state[2] = {};
    toolkit::EventMessage query(host::kRequestState, state, sizeof state);
    c->OnAppEvent(query);
    std::memcpy(state, query.Data(), sizeof state);
    EXPECT_EQ(state[0], 6);
    EXPECT_EQ(state[1], 1);
}

TEST_F(CarouselWindowTest, QuittingKeepsTheFilesUnderFreeNames) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    const fs::path here = fs::current_path();
    // The kept files are given relative names, so they land in the current directory. It is moved
    // to the scratch directory for the request only and put back before the checks.
    fs::current_path(scratch_.Path());
    // This name is already taken, so numbering must pass over it: three charts become chfil1,
    // chfil2 and chfil3, and the older file keeps its contents.
    std::ofstream("chfil0.cht") << "earlier run";
    toolkit::EventMessage quit(host::kRequestAppClosing, nullptr, 0);
    c->OnAppEvent(quit);
    fs::current_path(here);
    EXPECT_EQ(host::KeptChartFiles().size(), 3u);
    for (const char* n : {"chfil1.cht", "chfil2.cht", "chfil3.cht"}) EXPECT_TRUE(fs::exists(scratch_.File(n))) << n;
    std::ifstream old(scratch_.File("chfil0.cht"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(old)), {}), "earlier run");
    EXPECT_EQ(c->Model().count(), 0);
    EXPECT_EQ(toolkit::WindowBase::FromXvtWindow(c->GetXvtWindow()), nullptr);  // detached
    EXPECT_EQ(host::Engine().noDestroyOnCleanup, 1);
    // The request leaves this engine flag at 1; it is put back by hand before the fixture's
    // tear-down runs.
    host::Engine().noDestroyOnCleanup = 0;
}

TEST_F(CarouselWindowTest, TheCloseQuestionSavesAllDiscardsOrStays) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    messages_.answer = 5;  // neither: the carousel stays
    // Zero means the close is refused, and the model must be untouched: all three charts are still
    // there.
    EXPECT_EQ(c->OnCloseQuery(), 0);
    EXPECT_EQ(c->Model().count(), 3);
    const std::string dir = scratch_.Path() + "/all";
    fs::create_directory(dir);
    toolkit::SetScriptedChoice(&dir);
    std::string error;
    // Saving all asks for a name in dialog 7201 and for a directory. Both answers are laid ready
    // before the question is put, because OnCloseQuery runs the whole exchange before it returns.
    ASSERT_TRUE(toolkit::LoadDialogScript("DIALOG 7201\nfocus 201\ntype 201 \"P\"\nfocus 1\nclick 1\n", &error))
        << error;
    messages_.answer = 1;
    EXPECT_EQ(c->OnCloseQuery(), 1);
    // The typed "P" is joined with a number counted from 1, giving P1.cht, P2.cht and P3.cht in
    // the chosen directory.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fs::exists(dir + "/P" + std::to_string(n) + ".cht")) << n;
    EXPECT_EQ(MessageIds().back(), 7170);
    // Close is not called here: after saving all, the carousel goes away with its pending events.
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(host::Engine().carousel, nullptr);
}

// The Close command (the menu, Ctrl+W) asks the same question: Escape keeps the carousel.
TEST_F(CarouselWindowTest, TheCloseCommandAsksAndEscapeKeepsTheCharts) {
    host::CarouselWindow* c = Build(HostFile(2));
    ASSERT_NE(c, nullptr);
    // The id is kept because the window object may not be used once it has closed; whether the
    // window exists is asked by id.
    const toolkit::WindowId id = c->GetXvtWindow();
    messages_.answer = hostsvc::kAnswerDismissed;
    c->OnCommand(host::kCommandCloseWindow);
    toolkit::DispatchPendingEvents();
    ASSERT_TRUE(toolkit::WindowExists(id));
    EXPECT_EQ(c->Model().count(), 2);
    messages_.answer = hostsvc::kAnswerNo;
    c->OnCommand(host::kCommandCloseWindow);
    toolkit::DispatchPendingEvents();
    EXPECT_FALSE(toolkit::WindowExists(id));
}

TEST_F(CarouselWindowTest, DiscardingAtTheCloseDeletesTheWaitingFiles) {
    host::CarouselWindow* c = Build(HostFile(2));
    ASSERT_NE(c, nullptr);
    // The names are copied, since the entries go with the carousel.
    const std::string a = Entry(*c, 0).fileName, b = Entry(*c, 1).fileName;
    messages_.answer = 0;
    toolkit::Event e;
    e.type = toolkit::E_CLOSE;
    e.data[0] = 1;
    // The close event is delivered directly instead of queued, because its result is needed: 1
    // says the window may close. The event only asks; the call to Close then does it.
    ASSERT_EQ(toolkit::DeliverEvent(c->GetXvtWindow(), e), 1);
    c->Close();
    EXPECT_EQ(host::Engine().carousel, nullptr);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b));
}

TEST_F(CarouselWindowTest, ProductionModeSavesNumberedAndLeavesNothingBehind) {
    const std::string prefix = scratch_.File("OUT");
    // The mode and its prefix are set before the build. From then on no message answer or dialog
    // script is needed: the close question saves by itself under the prefix and a number, OUT1.cht
    // to OUT3.cht, with one output report for each chart.
    host::_ENABLEPRODMODE(prefix.c_str());
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->OnCloseQuery(), 1);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fs::exists(prefix + std::to_string(n) + ".cht")) << n;
    EXPECT_EQ(hostsvc::ProdOutputReports().size(), 3u);
    c->Close();
    // The work directory is checked only after the carousel has closed and the host data files
    // have been cleaned up, as both may still hold files there.
    model::HdfCleanUp();
    EXPECT_TRUE(fs::is_empty(work_.Path()));
}

TEST_F(CarouselWindowTest, PrintingTheShownChartOrAll) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    hostsvc::PrinterSettings printer = hostsvc::GetPrinter();
    printer.pdfFile = scratch_.File("one.pdf");
    hostsvc::SetPrinter(printer);
    int16_t answer = 0;
    toolkit::EventMessage one(host::kRequestPrint, &answer, sizeof answer);
    c->OnAppEvent(one);
    EXPECT_EQ(*static_cast<int16_t*>(one.Data()), 1);
    EXPECT_EQ(hostsvc::PrintedPages(), 1);
    // The page count runs on from one print to the next, so it is reset; without this the second
    // check would see 4 pages, not 3.
    hostsvc::ResetPrinting();
    printer.pdfFile = scratch_.File("all.pdf");
    hostsvc::SetPrinter(printer);
    // The middle chart is shown on purpose. A run through all three starts at 0 and ends at 2, so
    // position 1 afterwards proves that the earlier chart was brought back.
    c->ShowAt(1);
    toolkit::EventMessage all(host::kRequestPrint2, &answer, sizeof answer);
    c->OnAppEvent(all);
    EXPECT_EQ(*static_cast<int16_t*>(all.Data()), 1);
    EXPECT_EQ(hostsvc::PrintedPages(), 3);
    EXPECT_EQ(c->GetWord18(), 1);  // the chart shown before is shown again
    EXPECT_GT(fs::file_size(scratch_.File("all.pdf")), fs::file_size(scratch_.File("one.pdf")));
}

TEST_F(CarouselWindowTest, TheStripComesAndGoesAndAnActivatedChildClosesItsList) {
    host::CarouselWindow* c = Build(HostFile(2));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ArrowValue(*c, host::kStripNext), 1);  // two charts
    EXPECT_EQ(ArrowValue(*c, host::kStripPrevious), 1);
    int16_t menus = 0;
    toolkit::EventMessage ask(host::kRequestMenus, &menus, sizeof menus);
    c->OnAppEvent(ask);
    EXPECT_TRUE(Item(*c, host::kCommandToolBar)->checked);
    c->OnCommand(host::kCommandToolBar);
    EXPECT_EQ(c->StripShown(), 0);
    EXPECT_FALSE(toolkit::FindWindow(c->Strip()->GetXvtWindow())->visible);
    // With the strip hidden the view moves up to the top edge; showing the strip again pushes it
    // down by the strip's height.
    EXPECT_EQ(toolkit::GetWindowRect(c->View()->GetXvtWindow()).top, 0);
    c->OnCommand(host::kCommandToolBar);
    EXPECT_EQ(toolkit::GetWindowRect(c->View()->GetXvtWindow()).top, c->StripHeight());
    // The window procedure below captures nothing and can reach only a static list. Being static,
    // the list would keep messages from an earlier run of the test, so it is emptied first.
    static std::vector<uint16_t> listMessages;
    listMessages.clear();
    win::SubclassWindow(c->Strip()->ListWindow(), [](int32_t, uint16_t message, uint16_t wParam, int32_t) {
        // For CB_SHOWDROPDOWN a wParam of 0 means close the list, so only messages with 0 are
        // recorded.
        if (wParam == 0) listMessages.push_back(message);
        return int32_t{0};
    });
    win::SendMessage(c->GetXvtWindow(), host::WM_CHILDACTIVATE, 0, 0);
    EXPECT_EQ(listMessages, std::vector<uint16_t>{host::CB_SHOWDROPDOWN});
    // The test's procedure is taken off again, so that messages sent while the window is torn down
    // do not end in it.
    win::SubclassWindow(c->Strip()->ListWindow(), nullptr);
}

TEST_F(CarouselWindowTest, SettingAsideTakingBackAndGoingTo) {
    host::CarouselWindow* c = Build(HostFile(3));
    ASSERT_NE(c, nullptr);
    const std::vector<std::string> titles = Titles(*c);
    // Setting aside takes the chart out of the entries, which drops the count from 3 to 2, but
    // keeps it in the model as the held one.
    ClickStrip(*c, host::kStripHold);  // the first set aside
    EXPECT_EQ(c->Model().count(), 2);
    ASSERT_NE(c->Model().held(), nullptr);
    c->OnFocusGained();
    const toolkit::MenuItem* takeBack = Item(*c, host::kCmdRestoreHeld);
    ASSERT_NE(takeBack, nullptr);
    EXPECT_TRUE(takeBack->enabled);
    EXPECT_EQ(takeBack->text, toolkit::ResStringText(7094));
    c->OnCommand(host::kCmdRestoreHeld);  // back at the end, and shown
    // The chart returns at the end, not at its old place: first, second, third becomes second,
    // third, first, and position 2 is shown.
    EXPECT_EQ(Titles(*c), (std::vector<std::string>{titles[1], titles[2], titles[0]}));
    EXPECT_EQ(c->GetWord18(), 2);
    // The go-to list, from the menu or a click on the strip's list.
    std::string error;
    // The script picks row 1 and presses button 1. It must be loaded before the click, which opens
    // dialog 7169.
    ASSERT_TRUE(toolkit::LoadDialogScript("DIALOG 7169\nselect 100 1\nclick 1\n", &error)) << error;
    ClickStrip(*c, host::kStripChartList);
    EXPECT_EQ(c->GetWord18(), 1);
    EXPECT_EQ(c->View()->SourceName(), Entry(*c, 1).fileName);
}

TEST_F(CarouselWindowTest, NewTextStylesMakeTheChartAgain) {
    host::CarouselWindow* c = Build(HostFile(2));
    ASSERT_NE(c, nullptr);
    // Each making of the chart draws the view's picture.
    auto drawn = [&] { return toolkit::FindWindow(c->View()->GetXvtWindow())->picture.updates; };
    const int32_t before = drawn();
    // A settings request alone must not remake the chart; only a changed text option does. Option
    // 131 of section 100 is one of those CarouselLoadOptions reads.
    toolkit::EventMessage unchanged(host::kRequestSettings, nullptr, 0);
    c->OnAppEvent(unchanged);
    EXPECT_EQ(drawn(), before);
    hostsvc::OptionSetInt(100, 131, 1);
    toolkit::EventMessage changed(host::kRequestSettings, nullptr, 0);
    c->OnAppEvent(changed);
    EXPECT_NE(c->View()->GetChart(), nullptr);
    // Only an increase is required, not an exact number, since remaking may draw more than once.
    EXPECT_GT(drawn(), before);
}

}  // namespace
}  // namespace hosttest
