// The host's printing module: the current printer, a PDF file (A4 portrait at 300 dpi, printed
// in 4 bands a page unless set otherwise), its device contexts, the print job, the printer
// escapes, the printer set-up, and for tests the STARTDOC answer, the cancel flag and a log of
// the passes, bands and pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostsvc {

struct PrinterSettings {
    std::string name = "PDF printer";
    std::string pdfFile = "print.pdf";  // where the printed pages go
    int16_t widthMm = 210;
    int16_t heightMm = 297;
    int16_t dpi = 300;
    int16_t bandsPerPage = 4;  // 0: the printer does not band (pages end with NEWFRAME)
    bool makesCopies = false;  // whether SETCOPYCOUNT is accepted
    bool present = true;       // false: no device context can be had
};
void SetPrinter(const PrinterSettings& settings);
const PrinterSettings& GetPrinter();

// The current printer's description ("PDF printer on print.pdf"), for the print dialog's line.
std::string PrinterDescription();

// A device context of the current printer; 0 when there is none.
int32_t PrintGetPrinterDC();
bool IsPrinterDC(int32_t dc);
void PrintDeleteDC(int32_t dc);

// The device capabilities of a printer context (the GetDeviceCaps indexes); 0 for others.
int16_t PrinterDeviceCaps(int32_t dc, int16_t index);

// The job: the cancel flag is the caller's; it is set when the job is to stop (tests:
// SetCancelAfterPages). Answers 1 when started.
int16_t PrintStartJob(const char* documentName, int16_t* cancelFlag, int32_t dc);
void PrintEndJob(int32_t dc);

// The printer escapes on a printer context.
inline constexpr int16_t NEWFRAME = 1;
inline constexpr int16_t NEXTBAND = 3;
inline constexpr int16_t STARTDOC = 10;
inline constexpr int16_t ENDDOC = 11;
inline constexpr int16_t SETCOPYCOUNT = 17;
struct BandRect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};
// STARTDOC: `in` is the document name (char*); SETCOPYCOUNT: `in` and `out` are int16_t (copies
// asked, copies the printer makes); NEXTBAND: `out` is a BandRect, empty at the end of the page.
// Answers the escape's result (0 for an unknown escape or context).
int16_t PrinterEscape(int32_t dc, int16_t escape, const void* in, void* out);

// The printer set-up (the GTK page set-up on a screen, installed by the presenter; headless it is
// only logged). Answers 1 when the settings were taken.
using PrinterSetupFn = int16_t (*)(PrinterSettings* settings);
void SetPrinterSetupHook(PrinterSetupFn setup);
int16_t PrinterSetup();

// Tests: the answer of the next STARTDOC (a negative one fails the document), the page after
// which the cancel flag is set (0: never), and the log ("job", "copies 3 -> 1", "startdoc
// NAME", "band N", "page", "enddoc", "setup", "endjob").
void SetStartDocAnswer(int16_t answer);
void SetCancelAfterPages(int32_t pages);
const std::vector<std::string>& PrintLog();
int32_t PrintedPages();
// Back to the default printer and an empty log.
void ResetPrinting();

}  // namespace hostsvc
