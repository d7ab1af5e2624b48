// Driver bindings of windows: paths, pending messages, pixel sizes, open segments, the picture
// of a chart window.
#include "host/window_exports.h"
#include "host_fixture.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "support/sample_sources.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/window_driver.h"
#include "platform/toolkit/model_dump_internal.h"

namespace {

using hosttest::HostTest;

// With a zero parent this first makes a Document window titled `parentTitle`, so repeated calls
// give children of different tops. With a parent given, the title goes unused. The returned id is
// the child's.
toolkit::WindowId Child(toolkit::WindowId parent, const char* parentTitle) {
    toolkit::WindowInit top;
    top.type = toolkit::WindowType::Document;
    top.title = parentTitle;
    const toolkit::WindowId p = parent ? parent : toolkit::CreateWindow(top);
    toolkit::WindowInit init;
    init.parent = p;
    return toolkit::CreateWindow(init);
}

TEST_F(HostTest, PathsAreThePictureAliasThenNumberedAndFreedRecordsAreReused) {
    host::_INIT_GRAPHICS();
    const toolkit::WindowId a = Child(0, "A"), b = Child(0, "B"), c = Child(0, "C");
    EXPECT_EQ(host::WinGetDriverPath(a), "/driver/msw/vorn51");
    EXPECT_EQ(host::WinGetDriverPath(b), "/driver/msw/vorn51+1");
    EXPECT_TRUE(gfx::SegmentExists("/driver/msw/vorn51+1"));
    host::WinReleaseDriver(a);
    EXPECT_FALSE(gfx::SegmentExists("/driver/msw/vorn51"));
    // `c` existed from the start but asks for its path only now, after `a` let go of its record.
    // It therefore takes the plain alias and not "+2".
    EXPECT_EQ(host::WinGetDriverPath(c), "/driver/msw/vorn51");
    {
        gfx::SegmentScope open("/driver/msw/vorn51");
        // Reading the window id back from the open segment's options shows that the reused path
        // now belongs to `c` and no longer to `a`.
        EXPECT_EQ(gfx::WindowIdOfDriverOptions(gfx::ShowDriverOptions()), c) << gfx::ShowDriverOptions();
    }
    // Releasing the last binding drops every record and resets the graphics; the picture driver
    // of the settings stays the first path.
    host::WinReleaseDriver(b);
    host::WinReleaseDriver(c);
    EXPECT_EQ(host::WinDriverList(), nullptr);
    EXPECT_EQ(host::WinGetDriverPath(a), "/driver/msw/vorn51");
}

TEST_F(HostTest, APendingMessageIsShownOnceWithTheParentsTitleAndNeverInProduction) {
    host::_INIT_GRAPHICS();
    const toolkit::WindowId view = Child(0, "Sales chart");
    // Asking for the path is what binds the view, so the message below is set on a window that
    // already has a record.
    host::WinGetDriverPath(view);
    host::WinSetPendingMessage(view, 7132);
    host::WinUpdate(view);
    // The first update uses the message up. If this second one showed it again, the list below
    // would hold 7132 twice.
    host::WinUpdate(view);
    ASSERT_EQ(MessageIds(), std::vector<int32_t>{7132});
    EXPECT_EQ(messages_.messages[0].caption, "Sales chart");
    host::_ENABLEPRODMODE("out");
    host::WinSetPendingMessage(view, 7100);
    host::WinUpdate(view);
    host::WinUpdate(view);
    // The recorded messages are not cleared between the two halves, so the lone 7132 is the one
    // from before production mode and 7100 left no trace.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7132});
}

TEST_F(HostTest, PixelsMeasureInchesAtTheScreensResolution) {
    // `inch` is the expected number of pixels per inch. From the 96 set below, the adjusted cases
    // match 96 * width / 640 with the fraction dropped: 800 gives 120, 1024 gives 153.6 and so
    // 153, and 640 stays at 96. With "NoAdjustSVGA" at "1" the 96 stands at 800 too.
    struct Case {
        int16_t width, height;
        const char* noAdjust;
        float inch;
    } cases[] = {{800, 600, "0", 120}, {800, 600, "1", 96}, {640, 480, "0", 96}, {1024, 768, "0", 153}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        win::SetScreenMetrics(c.width, c.height, 96);
        hostsvc::SetHostOptionDefaultByName(100, "NoAdjustSVGA", c.noAdjust);
        // The reset comes after the metrics and the option are set, so that the resolution is
        // taken from this case and not carried over from the one before.
        host::WinResetPixelResolution();
        float w = 0, h = 0;
        // Passing exactly one inch worth of pixels makes the expected size 1.0 whatever the
        // resolution, so one check serves all four cases.
        host::WinPixelSize(1, &w, &h, static_cast<int16_t>(c.inch), static_cast<int16_t>(c.inch));
        EXPECT_FLOAT_EQ(w, 1.0f);
    }
}

TEST_F(HostTest, ASegmentLeftOpenIsMarkedAndBusyIsEnteredOncePerUpdate) {
    host::_INIT_GRAPHICS();
    const toolkit::WindowId view = Child(0, "T");
    const std::string path = host::WinGetDriverPath(view);
    host::WinUpdate(view);
    EXPECT_TRUE(messages_.messages.empty());
    gfx::OpenSegment(path + "/chart/legend");
    // Read after the first update, so the difference of one below belongs to the second update
    // alone.
    const int32_t enters = hostsvc::BusyEnterCount();
    host::WinUpdate(view);
    // The segment has to stay open across the update to be noticed. It is closed here, before the
    // checks, so that a failing ASSERT cannot leave it open.
    gfx::CloseSegment();
    EXPECT_EQ(hostsvc::BusyEnterCount(), enters + 1);
    EXPECT_EQ(hostsvc::BusyDepth(), 0);
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].text, "open segment 'legend'");
    // The message names just the last part of the path, and the mark is the markers of that same
    // segment being switched on.
    EXPECT_EQ(gfx::ShowVisibilityOf(path + "/chart/legend/markers"), "markers=on");
}

TEST_F(HostTest, AScaleForAWindowWithoutARecordIsIgnored) {
    host::_INIT_GRAPHICS();
    // No window was bound under 77, so the scale has no record to go into and reading it back
    // gives the default 1.0, not 2.0.
    host::WinSetScale(77, 2.0f);
    EXPECT_FLOAT_EQ(host::WinGetScale(77), 1.0f);
    const toolkit::WindowId view = Child(0, "T");
    host::WinGetDriverPath(view);
    host::WinSetScale(view, 1.5f);
    EXPECT_FLOAT_EQ(host::WinGetScale(view), 1.5f);
}

TEST_F(HostTest, AChartWindowDrawsIntoItsViewsPictureAndAgainAtANewSize) {
    const std::vector<std::string> sources = support::SampleSources(scratch_.File("sample.hdf"));
    ASSERT_FALSE(sources.empty());
    host::_INIT_GRAPHICS();
    const toolkit::WindowId w = host::_BUILD_CHART_WINDOW(sources[0].c_str(), "Sales", 0, 0, 0, 0);
    const toolkit::WindowState* top = toolkit::FindWindow(w);
    auto* chartWindow = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
    ASSERT_EQ(top->children.size(), 1u);  // the tool bar; the view comes with the posted events
    toolkit::DispatchPendingEvents();
    ASSERT_EQ(top->children.size(), 2u);
    ASSERT_NE(chartWindow->View(), nullptr);
    const toolkit::WindowState* view = toolkit::FindWindow(chartWindow->View()->GetXvtWindow());
    // Below the strip of the tool bar, across the whole client width.
    const int32_t strip = chartWindow->ToolBarHeight();
    // The window gets the rectangle {4, 24, 996, 696}, which leaves a client area of 996 - 4 = 992
    // by 696 - 24 = 672. The tool bar's strip comes off the height only.
    EXPECT_EQ(view->picture.width, 992);
    EXPECT_EQ(view->picture.height, 672 - strip);
    EXPECT_GE(view->picture.updates, 1);
    toolkit::MoveWindow(w, {4, 24, 504, 324});
    toolkit::DispatchPendingEvents();
    // 504 - 4 = 500: the picture follows the new client width once the events posted by the move
    // have been dispatched.
    EXPECT_EQ(view->picture.width, 500);
    // The host's close request: the window goes, its view's binding is released.
    toolkit::Event e;
    e.type = toolkit::E_COMMAND;
    e.data[0] = toolkit::kHostAppEventCommand;
    toolkit::RequestRec close{host::kRequestClose, 0, nullptr};
    // The event is delivered directly, not queued, so the local `close` record is still alive
    // while it is handled. `top` and `view` point at state of windows that this call destroys and
    // must not be read after it.
    toolkit::DeliverEvent(w, e, &close);
    EXPECT_FALSE(toolkit::WindowExists(w));
    EXPECT_FALSE(host::WinAnyDriverInUse());
    EXPECT_EQ(host::Engine().openCount, 0);
    // The model is cleaned up last, once the window is gone and the engine counts nothing as open.
    model::HdfCleanUp();
}

}  // namespace
