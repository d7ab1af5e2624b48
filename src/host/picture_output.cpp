// Picture outputs of hidden picture windows.
#include "host/picture_output.h"

#include <cctype>
#include <cstring>
#include <map>

#include "host/engine_state.h"
#include "host/window_binding_internal.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"

namespace host {

namespace {

constexpr double kPointsPerPixel = 72.0 / 96.0;

struct Output {
    PictureKind kind = PictureKind::Unknown;
    int32_t printer = 0;
    int32_t heapReports = 0;     // the engine's memory messages when the output was bound
    int32_t layerFailures = 0;   // the graphics layer's memory failures then
};

std::map<int32_t, Output>& Outputs() {
    static std::map<int32_t, Output> outputs;
    return outputs;
}

float g_pictureAspect = 0;

bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

}  // namespace

PictureKind PictureKindOf(const std::string& file) {
    if (EndsWith(file, ".png")) return PictureKind::Png;
    if (EndsWith(file, ".svg")) return PictureKind::Svg;
    if (EndsWith(file, ".pdf")) return PictureKind::Pdf;
    return PictureKind::Unknown;
}

bool BindPictureOutput(int32_t view, const std::string& file, int32_t width, int32_t height) {
    const std::string path = WinGetDriverPath(view);
    if (path.empty()) return false;
    Output out;
    out.kind = PictureKindOf(file);
    const double w = width * kPointsPerPixel, h = height * kPointsPerPixel;
    bool bound = false;
    switch (out.kind) {
        case PictureKind::Png: bound = gfx::BindImageDriver(path, file, width, height); break;
        case PictureKind::Svg: bound = gfx::BindMetafileDriver(path, file, w, h); break;
        case PictureKind::Pdf:
            out.printer = gfx::OpenPrinterOutput(file, w, h);
            bound = out.printer != 0 && gfx::BindPrinterDriver(path, out.printer);
            break;
        case PictureKind::Unknown: break;
    }
    if (!bound) {
        if (out.printer) gfx::ClosePrinterOutput(out.printer);
        return false;
    }
    out.heapReports = hostsvc::HeapOutOfMemoryReports();
    out.layerFailures = gfx::MemoryFailureCount();
    Outputs()[view] = out;
    return true;
}

bool WritePictureOutput(int32_t view) {
    auto it = Outputs().find(view);
    if (it == Outputs().end()) return false;
    Output& out = it->second;
    // The graphics keep the first error: the write's own failure is the one to report.
    gfx::ClearErrors();
    // A chart drawn while memory ran out is short: no picture of it is written (an earlier file
    // of that name stays), and the engine's memory message says why.
    const auto ranOut = [&out] {
        return hostsvc::HeapOutOfMemoryReports() != out.heapReports || gfx::MemoryFailureCount() != out.layerFailures;
    };
    bool ok = !ranOut() && gfx::UpdateDisplay();
    if (out.printer && ok && !ranOut()) {
        ok = gfx::ClosePrinterOutput(out.printer);
    } else if (out.printer) {
        gfx::AbandonPrinterOutput(out.printer);
        ok = false;
    }
    out.printer = 0;
    if (gfx::MemoryFailureCount() != out.layerFailures && hostsvc::HeapOutOfMemoryReports() == out.heapReports)
        hostsvc::HeapReportOutOfMemory();
    return ok && !ranOut();
}

void ReleasePictureOutput(int32_t view) {
    auto it = Outputs().find(view);
    if (it == Outputs().end()) return;
    // A PDF never drawn is left to the graphics' reset, which writes no file for it.
    const std::string path = WinGetDriverPath(view);
    if (!path.empty()) gfx::UnbindDriver(path);
    Outputs().erase(it);
}

bool HasPictureOutput(int32_t view) { return Outputs().count(view) != 0; }

std::string PictureOutputError() { return gfx::FirstError(); }

void ViewWinUpdate(int32_t window) {
    if (!HasPictureOutput(window)) WinUpdate(window);
}

void SetPictureAspect(float aspect) { g_pictureAspect = aspect; }

float DrawingAspectRatio() { return g_pictureAspect > 0 ? g_pictureAspect : GetChartAspectRatio(); }

}  // namespace host
