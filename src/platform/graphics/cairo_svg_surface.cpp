// The metafile output: an SVG document through Cairo's SVG surface.
#include "platform/graphics/canvas_internal.h"

#include "platform/graphics/cairo_vector_surface_internal.h"

#include <cairo-svg.h>

#include <cctype>
#include <map>

namespace gfx {

namespace {

// Cairo names the groups of a document after its surfaces' process-wide serial
// numbers ("surface1" for the first surface made, "surface6" for a later
// one). Numbering them by first use in the document gives the same chart the
// same bytes however many surfaces came before.
std::string RenumberSurfaceIds(const std::string& document) {
    static const std::string kName = "surface";
    std::map<std::string, int> numbers;
    std::string out;
    out.reserve(document.size());
    size_t from = 0;
    for (size_t at = document.find(kName); at != std::string::npos; at = document.find(kName, at + 1)) {
        size_t digits = at + kName.size();
        size_t end = digits;
        while (end < document.size() && std::isdigit(static_cast<unsigned char>(document[end]))) ++end;
        bool reference = at > 0 && (document[at - 1] == '"' || document[at - 1] == '#');
        if (!reference || end == digits) continue;
        auto [entry, added] = numbers.emplace(document.substr(digits, end - digits), 0);
        if (added) entry->second = static_cast<int>(numbers.size());
        out.append(document, from, digits - from);
        out += std::to_string(entry->second);
        from = end;
    }
    out.append(document, from, std::string::npos);
    return out;
}

cairo_surface_t* MakeSvg(cairo_write_func_t write, void* closure, double width, double height) {
    cairo_surface_t* svg = cairo_svg_surface_create_for_stream(write, closure, width, height);
    cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
    return svg;
}

}  // namespace

std::unique_ptr<Surface> CreateSvgSurface(const std::string& path, double widthPoints, double heightPoints) {
    return CairoVectorSurface::Create(path, widthPoints, heightPoints, &MakeSvg, &RenumberSurfaceIds, false);
}

}  // namespace gfx
