// A driver segment rendered into SVG and PNG bytes through temporary files.
#include "platform/graphics/picture_recording.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics/drivers.h"

namespace gfx {

namespace {

// A private temporary file name (the file is made empty and removed by the caller).
std::string TemporaryFile(const char* suffix) {
    const char* dir = std::getenv("TMPDIR");
    // The suffix follows the X's, so mkstemps is told its length (4 for ".svg") and leaves it as
    // it is.
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/ce-picture-XXXXXX" + suffix;
    int fd = mkstemps(name.data(), static_cast<int>(std::string(suffix).size()));
    if (fd < 0) return {};
    close(fd);
    return name;
}

std::string ReadAndRemove(const std::string& file) {
    std::string bytes;
    // A file that cannot be opened gives empty bytes, and its name is removed all the same.
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        char buffer[16384];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    std::remove(file.c_str());
    return bytes;
}

}  // namespace

win::PictureRecording RecordDriverPicture(std::string_view path, int32_t width, int32_t height) {
    win::PictureRecording r;
    if (width <= 0 || height <= 0) return r;
    std::string svg = TemporaryFile(".svg");
    std::string png = TemporaryFile(".png");
    // Each step runs only if the one before succeeded, and a failure leaves r.svg empty without
    // stopping the PNG attempt below.
    if (!svg.empty() && BindMetafileDriver(path, svg, width, height) && UpdateDriver(path)) r.svg = ReadAndRemove(svg);
    if (!png.empty() && BindImageDriver(path, png, width, height) && UpdateDriver(path)) r.png = ReadAndRemove(png);
    // Unbound first, so that the segment no longer has a driver on these files when they go. The
    // removals matter when a bind or update failed; after a success ReadAndRemove has already
    // taken the file.
    UnbindDriver(path);
    if (!svg.empty()) std::remove(svg.c_str());
    if (!png.empty()) std::remove(png.c_str());
    r.width = width;
    r.height = height;
    return r;
}

}  // namespace gfx
