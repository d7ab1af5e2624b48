// The drivers bound to segments and the printer outputs they draw into.
// Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"
#include "platform/graphics/graphics_types.h"

#include <memory>
#include <string>

namespace gfx::detail {

enum class DriverKind { Image, Metafile, Printer, Window };

// A multi-page PDF that printer drivers draw into, page by page.
struct PrinterOutput {
    int32_t id = 0;
    std::string file;
    double widthPoints = 0, heightPoints = 0;
    std::unique_ptr<Surface> surface;
    bool pageHasContent = false;  // something was drawn since the last page break
    bool pageEnded = false;       // the next drawing starts a new page
    bool failed = false;
    int32_t memoryFailures = 0;  // the layer's count when the output was opened
};

struct DriverBinding {
    Key segment = kNoKey;  // the driver segment (a binding whose segment is gone is dropped)
    DriverKind kind = DriverKind::Image;
    std::string file;      // PNG or SVG file of image and metafile drivers
    double width = 0, height = 0;  // device units: pixels, or points for SVG and PDF
    double dpi = 96;
    int32_t printer = 0;   // printer output id
    int32_t window = 0;    // toolkit window of a window driver
    bool banded = false;   // printer: banded output begun on this page
    bool hasBand = false;
    double bandLeft = -1, bandRight = 1, bandBottom = -1, bandTop = 1;
};

}  // namespace gfx::detail
