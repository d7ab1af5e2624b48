// Device capabilities, printer escapes through the printer stand-in, and font enumeration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsvc/printing.h"
#include "platform/win/device_context.h"

namespace {

// Supplies two font families, one with a forty-letter name, to the enumeration tests; the others
// drive a simulated printer. They ask for capabilities, send escapes for a job and compare the log
// of what the printer received. Lister and printer state are global, so each test puts them back
// at its end. A job needs a device context first, and its pages come between the start and end of
// the document.
std::vector<win::FontFamily> Families() {
    return {{"Arial", 0, win::VARIABLE_PITCH | win::FF_SWISS},
            {std::string(40, 'L'), 0, win::FIXED_PITCH | win::FF_MODERN}};
}

// data is the caller's vector, passed through untyped; returning 1 lets the enumeration go on to
// the next font.
int16_t Collect(const win::LOGFONT* font, const void*, int16_t, void* data) {
    static_cast<std::vector<std::string>*>(data)->push_back(font->lfFaceName);
    return 1;
}

TEST(DeviceContextTest, EnumFontsCutsLongFaces) {
    win::SetFontFamilyLister(&Families);
    std::vector<std::string> faces;
    EXPECT_EQ(win::EnumFonts(win::GetDC(0), nullptr, &Collect, &faces), 1);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0], "Arial");
    // A LOGFONT face name has 32 characters with its terminator, so 31 of the 40 letters remain.
    EXPECT_EQ(faces[1], std::string(31, 'L'));
    faces.clear();
    EXPECT_EQ(win::EnumFonts(win::GetDC(0), "Arial", &Collect, &faces), 1);
    EXPECT_EQ(faces.size(), 1u);
    // A handle that is no device context gives 0, and the callback is not needed.
    EXPECT_EQ(win::EnumFonts(12345, nullptr, &Collect, &faces), 0);
    win::SetFontFamilyLister(nullptr);
}

TEST(DeviceContextTest, PrinterCapsAndBands) {
    hostsvc::ResetPrinting();
    int32_t dc = hostsvc::PrintGetPrinterDC();
    ASSERT_NE(dc, 0);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::HORZSIZE), 210);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::VERTSIZE), 297);
    // 297 mm at 300 dots per inch is 297 / 25.4 * 300 = 3507.9, cut to 3507.
    EXPECT_EQ(win::GetDeviceCaps(dc, win::VERTRES), 3507);
    EXPECT_EQ(win::GetDeviceCaps(dc, win::LOGPIXELSY), 300);
    EXPECT_GT(win::GetDeviceCaps(win::GetDC(0), win::HORZSIZE), 0);

    int16_t asked = 3, made = 0;
    EXPECT_EQ(win::Escape(dc, hostsvc::SETCOPYCOUNT, &asked, &made), 0);
    EXPECT_EQ(made, 1);  // this printer makes no copies itself
    EXPECT_EQ(win::Escape(dc, hostsvc::STARTDOC, "doc", nullptr), 1);
    hostsvc::BandRect band;
    // Each NEXTBAND call fills in a rectangle; an empty one ends the page and the loop, so four
    // real bands count as one printed page.
    int bands = 0;
    while (win::Escape(dc, hostsvc::NEXTBAND, nullptr, &band) > 0 && band.bottom > band.top) ++bands;
    EXPECT_EQ(bands, 4);
    EXPECT_EQ(hostsvc::PrintedPages(), 1);
    EXPECT_EQ(win::Escape(dc, hostsvc::ENDDOC, nullptr, nullptr), 1);
    std::vector<std::string> expected = {"copies 3 -> 1", "startdoc doc", "band 1", "band 2",
                                         "band 3",        "band 4",       "page",   "enddoc"};
    EXPECT_EQ(hostsvc::PrintLog(), expected);

    hostsvc::PrinterSettings copying;
    copying.makesCopies = true;
    copying.bandsPerPage = 0;
    // Takes effect on the device context that is already open: copies are now made by the printer
    // and banding is off.
    hostsvc::SetPrinter(copying);
    EXPECT_EQ(win::Escape(dc, hostsvc::SETCOPYCOUNT, &asked, &made), 1);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(win::Escape(dc, hostsvc::NEXTBAND, nullptr, &band), 0);  // no banding
    hostsvc::SetStartDocAnswer(-4);
    // A scripted failure code comes back from STARTDOC unchanged.
    EXPECT_EQ(win::Escape(dc, hostsvc::STARTDOC, "x", nullptr), -4);
    hostsvc::PrintDeleteDC(dc);
    // The handle was deleted above, so the escape finds no device context and returns 0.
    EXPECT_EQ(win::Escape(dc, hostsvc::ENDDOC, nullptr, nullptr), 0);
    hostsvc::ResetPrinting();
}

TEST(DeviceContextTest, CancelFlagAfterPagesAndNoPrinter) {
    hostsvc::ResetPrinting();
    int32_t dc = hostsvc::PrintGetPrinterDC();
    int16_t cancel = 0;
    hostsvc::SetCancelAfterPages(1);
    // The job gets the address of cancel, which must stay alive until the job ends; finishing the
    // first page sets it.
    ASSERT_EQ(hostsvc::PrintStartJob("d", &cancel, dc), 1);
    win::Escape(dc, hostsvc::NEWFRAME, nullptr, nullptr);
    EXPECT_EQ(cancel, 1);
    hostsvc::PrintEndJob(dc);

    hostsvc::PrinterSettings none;
    none.present = false;
    hostsvc::SetPrinter(none);
    EXPECT_EQ(hostsvc::PrintGetPrinterDC(), 0);
    // Setup still succeeds and is logged with no printer present, while asking for a device
    // context gives 0.
    EXPECT_EQ(hostsvc::PrinterSetup(), 1);
    EXPECT_EQ(hostsvc::PrintLog().back(), "setup");
    hostsvc::ResetPrinting();
}

}  // namespace
