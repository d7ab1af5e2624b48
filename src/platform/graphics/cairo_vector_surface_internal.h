// The vector outputs' shared surface: a Cairo vector surface streaming into
// a file, the SVG one through a filter applied when it is finished. Internal
// to platform/graphics.
#pragma once

#include "platform/graphics/cairo_canvas_internal.h"
#include "platform/graphics/picture_file_internal.h"

#include <cstdio>
#include <memory>
#include <string>

namespace gfx {

class CairoVectorSurface : public Surface {
public:
    // Rewrites the whole document before it is written; null streams it as it comes.
    using DocumentFilter = std::string (*)(const std::string& document);
    // Makes the Cairo surface of a stream; `closure` goes to `write`.
    using SurfaceMaker = cairo_surface_t* (*)(cairo_write_func_t write, void* closure, double width, double height);

    // Null when the size is not positive and finite (at most 10^6 points) or
    // the file cannot be made. A `paged` output starts a page on NewPage().
    // The file is written beside its name and put in place by a Finish that
    // finds the drawing whole: no Cairo error and no memory failure of the
    // layer since the surface was made.
    static std::unique_ptr<CairoVectorSurface> Create(const std::string& path, double width, double height,
                                                      SurfaceMaker make, DocumentFilter filter, bool paged);
    ~CairoVectorSurface() override;
    CairoVectorSurface(const CairoVectorSurface&) = delete;
    CairoVectorSurface& operator=(const CairoVectorSurface&) = delete;

    Canvas& canvas() override { return *canvas_; }
    bool Finish() override;
    void Discard() override;
    double width() const override { return width_; }
    double height() const override { return height_; }
    double dpi() const override { return 72; }

    cairo_surface_t* surface() const { return surface_; }

private:
    CairoVectorSurface(std::unique_ptr<PictureFile> file, double width, double height, DocumentFilter filter);
    // Cairo's write callback: no exception leaves it (running out of memory answers NO_MEMORY).
    static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length);
    bool FinishWriting();

    std::unique_ptr<PictureFile> file_;
    int32_t memoryFailures_;  // the layer's count when the surface was made
    double width_;
    double height_;
    DocumentFilter filter_;
    std::string document_;  // what a filter waits for
    bool writeFailed_ = false;
    bool outOfMemory_ = false;
    cairo_surface_t* surface_ = nullptr;
    std::unique_ptr<CairoCanvas> canvas_;
    bool written_ = false;
};

}  // namespace gfx
