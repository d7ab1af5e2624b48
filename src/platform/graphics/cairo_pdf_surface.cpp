// The printer output: PDF pages through Cairo's PDF surface.
#include "platform/graphics/canvas_internal.h"

#include "platform/graphics/cairo_vector_surface_internal.h"

#include <cairo-pdf.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace gfx {

namespace {

// The variable of the reproducible-builds convention: seconds since 1970 that stand for "now".
constexpr const char* kSourceDateVariable = "SOURCE_DATE_EPOCH";

// The document's date in UTC ("2026-12-27T13:08:03Z"): the time SOURCE_DATE_EPOCH gives when it
// holds a whole number of seconds, so that one chart's pages are the same bytes on every run;
// else the time of the call.
std::string CreationDate() {
    std::time_t when = std::time(nullptr);
    if (const char* epoch = std::getenv(kSourceDateVariable); epoch && *epoch) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (*end == '\0' && seconds >= 0 && seconds <= 253402300799LL) when = static_cast<std::time_t>(seconds);
    }
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

cairo_surface_t* MakePdf(cairo_write_func_t write, void* closure, double width, double height) {
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(write, closure, width, height);
    const std::string date = CreationDate();
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
    return pdf;
}

}  // namespace

std::unique_ptr<Surface> CreatePdfSurface(const std::string& path, double widthPoints, double heightPoints) {
    return CairoVectorSurface::Create(path, widthPoints, heightPoints, &MakePdf, nullptr, true);
}

}  // namespace gfx
