// The vector outputs' shared surface: streaming, finishing, writing.
#include "platform/graphics/cairo_vector_surface.h"

#include <cmath>

namespace gfx {

namespace {

constexpr double kMaxPoints = 1e6;

// A canvas whose NewPage() starts a new page of the output.
class PagedCanvas : public CairoCanvas {
public:
    using CairoCanvas::CairoCanvas;
    void NewPage() override { cairo_show_page(context()); }
};

}  // namespace

std::unique_ptr<CairoVectorSurface> CairoVectorSurface::Create(const std::string& path, double width, double height,
                                                               SurfaceMaker make, DocumentFilter filter, bool paged) {
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0 || width > kMaxPoints ||
        height > kMaxPoints) {
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    std::unique_ptr<CairoVectorSurface> made(new CairoVectorSurface(file, width, height, filter));
    made->surface_ = make(&CairoVectorSurface::Write, made.get(), width, height);
    if (paged) {
        made->canvas_ = std::make_unique<PagedCanvas>(made->surface_, 1.0, false);
    } else {
        made->canvas_ = std::make_unique<CairoCanvas>(made->surface_, 1.0, false);
    }
    return made;
}

CairoVectorSurface::CairoVectorSurface(std::FILE* file, double width, double height, DocumentFilter filter)
    : file_(file), width_(width), height_(height), filter_(filter) {}

CairoVectorSurface::~CairoVectorSurface() {
    Finish();
    canvas_.reset();
    cairo_surface_destroy(surface_);
}

cairo_status_t CairoVectorSurface::Write(void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<CairoVectorSurface*>(closure);
    if (self->filter_) {
        self->document_.append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }
    if (self->file_ && std::fwrite(data, 1, length, self->file_) == length) return CAIRO_STATUS_SUCCESS;
    self->writeFailed_ = true;
    return CAIRO_STATUS_WRITE_ERROR;
}

bool CairoVectorSurface::Finish() {
    if (!file_) return written_;
    bool drawn = cairo_status(canvas_->context()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_finish(surface_);
    written_ = drawn && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && !writeFailed_;
    if (filter_) {
        std::string document = filter_(document_);
        written_ = written_ && std::fwrite(document.data(), 1, document.size(), file_) == document.size();
    }
    written_ = std::fclose(file_) == 0 && written_;
    file_ = nullptr;
    return written_;
}

}  // namespace gfx
