// The PDF printer stand-in, its job and escapes.
#include "platform/hostsvc/printing.h"

#include <set>

namespace hostsvc {

namespace {

// The device capability indexes.
constexpr int16_t kHorzSize = 4, kVertSize = 6, kHorzRes = 8, kVertRes = 10, kLogPixelsX = 88,
                  kLogPixelsY = 90;

struct PrintState {
    PrinterSettings printer;
    // Handles count up from here and are not reused until ResetPrinting, so a deleted context's
    // number does not match a later one.
    int32_t nextDc = 0x7000;
    std::set<int32_t> dcs;
    // Points to the caller's variable from PrintStartJob to PrintEndJob, so that variable must
    // live as long; EndPage writes through it.
    int16_t* cancelFlag = nullptr;
    int16_t startDocAnswer = 1;
    int32_t cancelAfter = 0;
    int32_t pages = 0;
    int16_t band = 0;  // bands handed out on the current page
    std::vector<std::string> log;
    PrinterSetupFn setup = nullptr;
};

PrintState& P() {
    static PrintState s;
    return s;
}

// The factor 10 / 254 turns millimetres into inches in whole numbers, multiplying first to keep
// precision: 210 mm at 300 dpi is 630000 / 254 = 2480 pixels.
int16_t PixelsAcross() { return static_cast<int16_t>(P().printer.widthMm * P().printer.dpi * 10 / 254); }
int16_t PixelsDown() { return static_cast<int16_t>(P().printer.heightMm * P().printer.dpi * 10 / 254); }

void EndPage() {
    ++P().pages;
    P().band = 0;
    P().log.push_back("page");
    // The page count runs on across jobs until ResetPrinting. With cancelAfter 2 the flag is set
    // at the second page and again at each later one while a flag is installed.
    if (P().cancelAfter > 0 && P().pages >= P().cancelAfter && P().cancelFlag) *P().cancelFlag = 1;
}

// The next band of the page, top to bottom; an empty band ends the page.
int16_t NextBand(BandRect* out) {
    int16_t bands = P().printer.bandsPerPage;
    if (bands <= 0) return 0;
    // With 4 bands, four calls hand out areas and the fifth closes the page. It answers 1 as well,
    // so a caller tells the end of the page by the empty rectangle, not by the answer.
    if (P().band == bands) {
        EndPage();
        if (out) *out = {};
        return 1;
    }
    int16_t height = PixelsDown();
    int16_t n = P().band++;
    if (out) {
        out->left = 0;
        out->right = PixelsAcross();
        // Multiplying before dividing makes one band's bottom the next one's top and loses no
        // rows: 3507 rows in 4 bands have their edges at 0, 876, 1753, 2630 and 3507.
        out->top = static_cast<int16_t>(height * n / bands);
        out->bottom = static_cast<int16_t>(height * (n + 1) / bands);
    }
    P().log.push_back("band " + std::to_string(n + 1));
    return 1;
}

}  // namespace

void SetPrinter(const PrinterSettings& settings) { P().printer = settings; }
const PrinterSettings& GetPrinter() { return P().printer; }

std::string PrinterDescription() { return P().printer.name + " on " + P().printer.pdfFile; }

int32_t PrintGetPrinterDC() {
    if (!P().printer.present) return 0;
    int32_t dc = P().nextDc++;
    P().dcs.insert(dc);
    return dc;
}

bool IsPrinterDC(int32_t dc) { return P().dcs.count(dc) != 0; }
void PrintDeleteDC(int32_t dc) { P().dcs.erase(dc); }

int16_t PrinterDeviceCaps(int32_t dc, int16_t index) {
    if (!IsPrinterDC(dc)) return 0;
    switch (index) {
        case kHorzSize: return P().printer.widthMm;
        case kVertSize: return P().printer.heightMm;
        case kHorzRes: return PixelsAcross();
        case kVertRes: return PixelsDown();
        case kLogPixelsX:
        case kLogPixelsY: return P().printer.dpi;
        default: return 0;
    }
}

int16_t PrintStartJob(const char* documentName, int16_t* cancelFlag, int32_t dc) {
    if (!IsPrinterDC(dc)) return 0;
    P().cancelFlag = cancelFlag;
    P().log.push_back(std::string("job ") + (documentName ? documentName : ""));
    return 1;
}

void PrintEndJob(int32_t dc) {
    // A job with a cancel flag is logged as ended even when its context was deleted first; one
    // started with a null flag needs the context still alive.
    if (P().cancelFlag != nullptr || IsPrinterDC(dc)) P().log.push_back("endjob");
    P().cancelFlag = nullptr;
}

int16_t PrinterEscape(int32_t dc, int16_t escape, const void* in, void* out) {
    if (!IsPrinterDC(dc)) return 0;
    switch (escape) {
        case SETCOPYCOUNT: {
            int16_t asked = in ? *static_cast<const int16_t*>(in) : 1;
            int16_t made = P().printer.makesCopies ? asked : 1;
            if (out) *static_cast<int16_t*>(out) = made;
            P().log.push_back("copies " + std::to_string(asked) + " -> " + std::to_string(made));
            return P().printer.makesCopies ? 1 : 0;
        }
        case STARTDOC: {
            const char* name = in ? static_cast<const char*>(in) : "";
            P().log.push_back("startdoc " + std::string(name));
            // Bands counted on an unfinished page are dropped, so the new document starts at its
            // first band.
            P().band = 0;
            return P().startDocAnswer;
        }
        case NEXTBAND: return NextBand(static_cast<BandRect*>(out));
        case NEWFRAME: EndPage(); return 1;
        case ENDDOC: P().log.push_back("enddoc"); return 1;
        default: return 0;
    }
}

void SetPrinterSetupHook(PrinterSetupFn setup) { P().setup = setup; }

int16_t PrinterSetup() {
    P().log.push_back("setup");
    // The hook gets the live settings, so what it changes takes effect at once, whatever it
    // answers.
    return P().setup ? P().setup(&P().printer) : 1;
}

void SetStartDocAnswer(int16_t answer) { P().startDocAnswer = answer; }
void SetCancelAfterPages(int32_t pages) { P().cancelAfter = pages; }
const std::vector<std::string>& PrintLog() { return P().log; }
int32_t PrintedPages() { return P().pages; }

void ResetPrinting() {
    // The set-up hook survives the reset. Everything else starts over, handle numbering included,
    // so contexts handed out before are no longer valid.
    PrinterSetupFn setup = P().setup;
    P() = PrintState{};
    P().setup = setup;
}

}  // namespace hostsvc
