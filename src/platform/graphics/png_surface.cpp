// The image output: an RGB Cairo image written as PNG through libpng.
#include "platform/graphics/canvas_internal.h"

#include "platform/graphics/png_canvas_internal.h"
#include "platform/graphics/picture_file_internal.h"
#include "platform/graphics/png_writer_internal.h"
#include "platform/graphics/segment_store_internal.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

namespace gfx {

namespace {

constexpr int kMaxImageSide = 32767;  // Cairo's image limit

// The pixels of an image, mapped with all their pages present at once: a picture's buffer is
// written whole, and one mapping that brings its pages in costs far less than a fault for each.
// A buffer of a huge page or more starts on a huge page's boundary and asks for huge pages, which
// the kernel clears and maps in a third of the time that as many small pages take (it falls back to
// small pages when it has none).
struct PixelMapping {
    void* mapped = nullptr;  // the whole mapping, aligned buffer included
    size_t mappedSize = 0;
    unsigned char* data = nullptr;
};

constexpr size_t kHugePage = size_t{2} << 20;

void UnmapPixels(void* mapping) {
    auto* m = static_cast<PixelMapping*>(mapping);
    munmap(m->mapped, m->mappedSize);
    delete m;
}

// Maps `size` bytes of zeroed pixels into `m`; false when the kernel refuses.
bool MapPixels(PixelMapping& m, size_t size) {
    if (size < kHugePage) {
        m.mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (m.mapped == MAP_FAILED) return false;
        m.mappedSize = size;
        m.data = static_cast<unsigned char*>(m.mapped);
        return true;
    }
    m.mappedSize = size + kHugePage;  // room to move the start to a boundary
    m.mapped = mmap(nullptr, m.mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m.mapped == MAP_FAILED) return false;
    const auto start = reinterpret_cast<uintptr_t>(m.mapped);
    m.data = reinterpret_cast<unsigned char*>((start + kHugePage - 1) & ~uintptr_t{kHugePage - 1});
    madvise(m.data, size, MADV_HUGEPAGE);  // advice: without it the pages are small
#ifdef MADV_POPULATE_WRITE
    madvise(m.data, size, MADV_POPULATE_WRITE);  // on older kernels the first writes fault them in
#endif
    return true;
}

// An RGB24 image over such a mapping (an image in error when it cannot be made).
cairo_surface_t* CreateImage(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    if (stride <= 0) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    auto* m = new PixelMapping;
    if (!MapPixels(*m, static_cast<size_t>(stride) * static_cast<size_t>(height))) {
        delete m;
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    }
    cairo_surface_t* image = cairo_image_surface_create_for_data(m->data, CAIRO_FORMAT_RGB24, width, height, stride);
    static const cairo_user_data_key_t kMapping{};
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(image, &kMapping, m, UnmapPixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        UnmapPixels(m);
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    }
    return image;
}

class PngSurface : public Surface {
public:
    PngSurface(std::unique_ptr<PictureFile> file, cairo_surface_t* image, double dpi)
        : file_(std::move(file)), memoryFailures_(detail::MemoryFailures()), image_(image), dpi_(dpi), canvas_(image, dpi) {
        cairo_t* cr = canvas_.context();
        cairo_save(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    ~PngSurface() override {
        // Dropped while an exception unwinds (the drawing stopped short): no file.
        if (std::uncaught_exceptions() > 0) Discard();
        Finish();
    }
    void Discard() override {
        file_.reset();
        written_ = false;
    }
    PngSurface(const PngSurface&) = delete;
    PngSurface& operator=(const PngSurface&) = delete;

    Canvas& canvas() override { return canvas_; }
    double width() const override { return cairo_image_surface_get_width(image_); }
    double height() const override { return cairo_image_surface_get_height(image_); }
    double dpi() const override { return dpi_; }

    // The PNG is written beside its name and put in place only when the drawing is whole: no
    // Cairo error and no memory failure of the layer since the surface was made.
    bool Finish() override {
        if (!file_) return written_;
        canvas_.ReturnPixels();
        cairo_surface_flush(image_);
        written_ = Whole() &&
                   WritePngRgb24(file_->stream(), cairo_image_surface_get_data(image_), cairo_image_surface_get_stride(image_),
                                 cairo_image_surface_get_width(image_), cairo_image_surface_get_height(image_), dpi_);
        written_ = file_->End(written_);
        file_.reset();
        cairo_surface_finish(image_);  // later drawing does nothing
        return written_;
    }

private:
    bool Whole() const {
        const cairo_status_t status = cairo_status(canvas_.context());
        if (status == CAIRO_STATUS_NO_MEMORY) detail::FailOutOfMemory();
        if (status == CAIRO_STATUS_NO_MEMORY || detail::MemoryFailures() != memoryFailures_) {
            errno = ENOMEM;
            return false;
        }
        return status == CAIRO_STATUS_SUCCESS;
    }

    // Owns the image's first reference until the canvas, destroyed before
    // it, has let go of its own.
    struct ImageRef {
        explicit ImageRef(cairo_surface_t* s) : surface(s) {}
        ~ImageRef() { cairo_surface_destroy(surface); }
        cairo_surface_t* surface;
    };

    std::unique_ptr<PictureFile> file_;
    int32_t memoryFailures_;  // the layer's count when the surface was made
    cairo_surface_t* image_;
    ImageRef imageRef_{image_};
    double dpi_;
    PngCanvas canvas_;
    bool written_ = false;
};

}  // namespace

std::unique_ptr<Surface> CreatePngSurface(const std::string& path, int widthPixels, int heightPixels, double dpi) {
    if (widthPixels <= 0 || heightPixels <= 0 || widthPixels > kMaxImageSide || heightPixels > kMaxImageSide) {
        return nullptr;
    }
    if (!std::isfinite(dpi) || dpi <= 0) return nullptr;
    cairo_surface_t* image = CreateImage(widthPixels, heightPixels);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        if (cairo_surface_status(image) == CAIRO_STATUS_NO_MEMORY) detail::FailOutOfMemory();
        cairo_surface_destroy(image);
        errno = ENOMEM;
        return nullptr;
    }
    std::unique_ptr<PictureFile> file = PictureFile::Open(path);
    if (!file) {
        const int error = errno;  // the reason the caller reports
        cairo_surface_destroy(image);
        errno = error;
        return nullptr;
    }
    return std::make_unique<PngSurface>(std::move(file), image, dpi);
}

}  // namespace gfx
