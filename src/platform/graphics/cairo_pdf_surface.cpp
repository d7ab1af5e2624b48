// The printer output: PDF pages through Cairo's PDF surface.
#include "platform/graphics/canvas.h"

#include "platform/graphics/cairo_vector_surface.h"

#include <cairo-pdf.h>

namespace gfx {

namespace {

// A fixed creation date keeps one chart's pages the same bytes on every run.
constexpr const char* kCreationDate = "2000-01-01T00:00:00Z";

cairo_surface_t* MakePdf(cairo_write_func_t write, void* closure, double width, double height) {
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(write, closure, width, height);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATE_DATE, kCreationDate);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_MOD_DATE, kCreationDate);
    return pdf;
}

}  // namespace

std::unique_ptr<Surface> CreatePdfSurface(const std::string& path, double widthPoints, double heightPoints) {
    return CairoVectorSurface::Create(path, widthPoints, heightPoints, &MakePdf, nullptr, true);
}

}  // namespace gfx
