// The vector outputs' shared surface: streaming, finishing, writing.
#include "platform/graphics/cairo_vector_surface_internal.h"

#include <cerrno>
#include <cmath>
#include <exception>
#include <new>

#include "platform/graphics/segment_store_internal.h"

namespace gfx {

namespace {

// Streams a Cairo vector document into a file that is put in place only if the drawing proves
// whole. Create opens the file, then makes the Cairo surface and the canvas over it. Cairo passes
// its bytes to Write, which sends them to the file or, with a filter, gathers them in memory.
// Finish ends the stream, runs the filter and closes the file with the verdict of FinishWriting;
// Discard drops the file first, so that a later Finish writes nothing.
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
    // NaN answers false to each comparison here, so isfinite has to catch it. The limit is
    // inclusive: 1000000 points pass.
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0 || width > kMaxPoints ||
        height > kMaxPoints) {
        return nullptr;
    }
    std::unique_ptr<PictureFile> file = PictureFile::Open(path);
    if (!file) return nullptr;
    std::unique_ptr<CairoVectorSurface> made(new CairoVectorSurface(std::move(file), width, height, filter));
    // Cairo keeps the object's address as the closure of later writes, so the object must exist
    // first and stay where it is.
    made->surface_ = make(&CairoVectorSurface::Write, made.get(), width, height);
    if (paged) {
        made->canvas_ = std::make_unique<PagedCanvas>(made->surface_, 1.0, false);
    } else {
        made->canvas_ = std::make_unique<CairoCanvas>(made->surface_, 1.0, false);
    }
    return made;
}

CairoVectorSurface::CairoVectorSurface(std::unique_ptr<PictureFile> file, double width, double height,
                                       DocumentFilter filter)
    : file_(std::move(file)), memoryFailures_(detail::MemoryFailures()), width_(width), height_(height), filter_(filter) {}

CairoVectorSurface::~CairoVectorSurface() {
    // Dropped while an exception unwinds (the drawing stopped short): no file.
    if (std::uncaught_exceptions() > 0) Discard();
    // Does nothing more to an output already finished or discarded. After a Create that threw half
    // way, Discard has dropped the file, so this never reaches a canvas that is still null.
    Finish();
    canvas_.reset();
    cairo_surface_destroy(surface_);
}

cairo_status_t CairoVectorSurface::Write(void* closure, const unsigned char* data, unsigned int length) {
    auto* self = static_cast<CairoVectorSurface*>(closure);
    if (self->filter_) {
        try {
            self->document_.append(reinterpret_cast<const char*>(data), length);
        } catch (const std::bad_alloc&) {
            self->outOfMemory_ = true;
            return CAIRO_STATUS_NO_MEMORY;
        }
        return CAIRO_STATUS_SUCCESS;
    }
    if (self->file_ && std::fwrite(data, 1, length, self->file_->stream()) == length) return CAIRO_STATUS_SUCCESS;
    self->writeFailed_ = true;
    return CAIRO_STATUS_WRITE_ERROR;
}

// Whether the document is whole and its bytes are in the file.
bool CairoVectorSurface::FinishWriting() {
    const cairo_status_t drawn = cairo_status(canvas_->context());
    // Finishing makes Cairo send the rest of the document through Write, so the filter and the two
    // failure flags can be used only after it.
    cairo_surface_finish(surface_);
    const cairo_status_t finished = cairo_surface_status(surface_);
    if (drawn == CAIRO_STATUS_NO_MEMORY || finished == CAIRO_STATUS_NO_MEMORY || outOfMemory_) {
        detail::FailOutOfMemory();
        errno = ENOMEM;
        return false;
    }
    if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS || writeFailed_) return false;
    if (filter_) {
        std::string document;
        try {
            document = filter_(document_);
        } catch (const std::bad_alloc&) {
            detail::FailOutOfMemory();
            errno = ENOMEM;
            return false;
        }
        if (std::fwrite(document.data(), 1, document.size(), file_->stream()) != document.size()) return false;
    }
    // A record or a container of the layer that could not be had left the drawing short.
    if (detail::MemoryFailures() != memoryFailures_) {
        errno = ENOMEM;
        return false;
    }
    return true;
}

void CairoVectorSurface::Discard() {
    // The file goes before the surface is finished: the bytes that Cairo still sends then find no
    // file, or end in the unused document_.
    file_.reset();
    written_ = false;
    if (surface_) cairo_surface_finish(surface_);
}

bool CairoVectorSurface::Finish() {
    if (!file_) {
        if (surface_) cairo_surface_finish(surface_);
        return written_;
    }
    // The verdict is kept and the file released, so that a second call answers the same without
    // writing again.
    written_ = file_->End(FinishWriting());
    file_.reset();
    return written_;
}

}  // namespace gfx
