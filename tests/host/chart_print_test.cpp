// The print job on the PDF printer stand-in: copies, the document name, STARTDOC failures, the
// printable area, bands and the metafile dumps of the first band.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/chart_print_internal.h"
#include "host_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/printing.h"

namespace hosttest {
namespace {

// The page builder handed to ChartPrint. The context is the fixture's counter, raised once per
// call, so built_ tells how often a page was drawn rather than how often it was printed. It draws
// a red square into the include segment and answers 1 for a page that was built.
int16_t Square(void* context, int16_t, const host::PrintOptionsRec&) {
    ++*static_cast<int*>(context);
    gfx::OpenSegment(host::kPrinterIncludePath);
    gfx::SetColor("faces = red");
    gfx::InsertPolygon({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    gfx::CloseSegment();
    return 1;
}

class ChartPrintTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hostsvc::ResetPrinting();
        settings_.pdfFile = scratch_.File("print.pdf");
        hostsvc::SetPrinter(settings_);
    }
    void TearDown() override {
        hostsvc::ResetPrinting();
        // The environment is shared by the whole process, so the dump switch would otherwise stay
        // on for later tests.
        unsetenv("PRINTHMF");
        HostTest::TearDown();
    }
    int32_t Print(int16_t copies, int16_t charts, const char* name = "doc") {
        host::PrintOptionsRec options;
        options.aspect = 1.25f;
        return host::ChartPrint(name, &options, copies, charts, {&built_, &Square});
    }
    // Compares whole log entries, so "band 1" does not also count an entry that merely starts that
    // way.
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& line : hostsvc::PrintLog()) n += line == entry;
        return n;
    }
    hostsvc::PrinterSettings settings_;
    int built_ = 0;
};

TEST_F(ChartPrintTest, CopiesAreMadeByThePrinterOnlyWhenItCan) {
    // Without copies by the printer, 3 copies of 2 charts are 6 pages, each built anew, and each
    // reaches its fourth band once.
    EXPECT_EQ(Print(3, 2), 6);
    EXPECT_EQ(built_, 6);
    EXPECT_EQ(Count("band 4"), 6);
    struct stat st;
    ASSERT_EQ(stat(settings_.pdfFile.c_str(), &st), 0);
    EXPECT_GT(st.st_size, 0);

    hostsvc::ResetPrinting();
    settings_.makesCopies = true;
    hostsvc::SetPrinter(settings_);
    // ResetPrinting does not touch the fixture's counter. With a printer that makes the copies
    // itself, each of the 2 charts is built and sent once.
    built_ = 0;
    EXPECT_EQ(Print(3, 2), 2);
    EXPECT_EQ(built_, 2);
}

TEST_F(ChartPrintTest, LongDocumentNamesAreCutTo31) {
    std::string name(40, 'n');
    Print(1, 1, name.c_str());
    EXPECT_EQ(Count("startdoc " + std::string(31, 'n')), 1);
}

TEST_F(ChartPrintTest, StartDocFailuresShowTheirMessageAndEndTheJob) {
    // The answer -2 has no message of its own and falls back to 7135, the one for -1.
    const std::pair<int16_t, int32_t> cases[] = {{-1, 7135}, {-4, 7136}, {-5, 7137}, {-2, 7135}};
    for (const auto& [answer, message] : cases) {
        messages_.messages.clear();
        hostsvc::ResetPrinting();
        hostsvc::SetPrinter(settings_);
        hostsvc::SetStartDocAnswer(answer);
        EXPECT_EQ(Print(1, 1), 0);
        EXPECT_EQ(MessageIds(), std::vector<int32_t>{message});
        // No document was started, so none is ended, but the job itself is still closed as the
        // last log entry.
        EXPECT_EQ(Count("enddoc"), 0);
        EXPECT_EQ(hostsvc::PrintLog().back(), "endjob");
    }
}

TEST_F(ChartPrintTest, PrintableAreaFollowsTheAspect) {
    double w = 0, h = 0;
    // The limiting side gets the full 1.9 and the other is shortened until the picture has the
    // aspect on paper: 1.9 * (200 / 270) / 1.25 = 1.126. On the wide page the height limits, and
    // the width is 1.9 * (200 / 270) * 1.25 = 1.759.
    host::PrintableArea(200, 270, 1.25f, &w, &h);
    EXPECT_DOUBLE_EQ(w, 1.9);
    EXPECT_NEAR(h, 1.126, 0.001);
    host::PrintableArea(270, 200, 1.25f, &w, &h);
    EXPECT_NEAR(w, 1.759, 0.001);
    EXPECT_DOUBLE_EQ(h, 1.9);
}

TEST_F(ChartPrintTest, NoPrinterOrNoChartsPrintNothing) {
    EXPECT_EQ(Print(1, 0), 0);
    settings_.present = false;
    hostsvc::SetPrinter(settings_);
    EXPECT_EQ(Print(1, 1), 0);
    // Covers both calls above: neither gets as far as a log entry.
    EXPECT_TRUE(hostsvc::PrintLog().empty());
    EXPECT_TRUE(MessageIds().empty());
}

TEST_F(ChartPrintTest, CancelStopsTheRemainingCopies) {
    // Six pages are due, and the answer counts the one finished before the cancel.
    hostsvc::SetCancelAfterPages(1);
    EXPECT_EQ(Print(3, 2), 1);
}

TEST_F(ChartPrintTest, DumpsOfTheFirstBandOnly) {
    setenv("PRINTHMF", "1", 1);
    gfx::SetMetafileDirectory(scratch_.Path());
    Print(1, 1);
    struct stat st;
    EXPECT_EQ(stat(scratch_.File("print.hmf").c_str(), &st), 0);
    EXPECT_EQ(stat(scratch_.File("incl.hmf").c_str(), &st), 0);
    gfx::SetMetafileDirectory("");
}

TEST_F(ChartPrintTest, APrinterThatDoesNotBandEndsEachPage) {
    // With no bands each page is logged by its "page" entry alone, here one for each of the two
    // copies.
    settings_.bandsPerPage = 0;
    hostsvc::SetPrinter(settings_);
    EXPECT_EQ(Print(2, 1), 2);
    EXPECT_EQ(Count("page"), 2);
    EXPECT_EQ(Count("band 1"), 0);
}

}  // namespace
}  // namespace hosttest
