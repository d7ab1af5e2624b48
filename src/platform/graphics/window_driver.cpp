// Window drivers: binding from driver options, drawing into a window's picture buffer.
#include "platform/graphics/window_driver.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/graphics/canvas_internal.h"
#include "platform/graphics/driver_state_internal.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/picture_file_internal.h"
#include "platform/graphics/png_canvas_internal.h"
#include "platform/graphics/png_writer_internal.h"
#include "platform/graphics/scene_render_internal.h"
#include "platform/graphics/segment_store_internal.h"
#include "platform/graphics/window_driver_internal.h"
#include "platform/toolkit/window_model.h"

namespace gfx {

using namespace detail;

namespace {

constexpr double kWindowDpi = 96;
constexpr double kWindowFontSize = 8 * kWindowDpi / 72;

int32_t WindowIdOf(const OptionList& options) {
    const StoredOption* o = FindOption(options, "use window id");
    if (!o || !o->hasValue) return 0;
    const std::string v = o->value;
    char* end = nullptr;
    const long id = std::strtol(v.c_str(), &end, 10);
    return end != v.c_str() && *end == '\0' && id > 0 && id <= INT32_MAX ? static_cast<int32_t>(id) : 0;
}

DriverBinding* BindingOfSegment(Key key) {
    for (auto& d : Sys().drivers)
        if (d->segment == key) return d.get();
    return nullptr;
}

void SyncSegment(const Segment& s) {
    NoteViewChange();
    const int32_t window = WindowIdOf(s.attrs.driver);
    DriverBinding* d = BindingOfSegment(s.key);
    if (window == 0 || !toolkit::WindowExists(window)) {
        if (d && d->kind == DriverKind::Window) d->segment = kNoKey;  // pruned below
        return;
    }
    if (d && d->kind != DriverKind::Window) return;  // a file driver bound by path keeps its binding
    if (!d) {
        Sys().drivers.push_back(std::make_unique<DriverBinding>());
        d = Sys().drivers.back().get();
        d->segment = s.key;
        d->kind = DriverKind::Window;
    }
    const toolkit::WinRect r = toolkit::GetClientRect(window);
    d->window = window;
    d->width = std::max(1, r.Width());
    d->height = std::max(1, r.Height());
    d->dpi = kWindowDpi;
}

void SyncTree(const Segment& s) {
    SyncSegment(s);
    for (const SubItem& item : s.subitems)
        if (item.child) SyncTree(*item.child);
}

int32_t MeasureWidth(const std::string& text) {
    FontSpec font;
    font.size = kWindowFontSize;
    return static_cast<int32_t>(std::lround(MeasureTextExtent(text, font).width));
}

void MeasureMetrics(int32_t* ascent, int32_t* descent, int32_t* leading) {
    FontSpec font;
    font.size = kWindowFontSize;
    const TextExtent e = MeasureTextExtent("Xg", font);
    *ascent = static_cast<int32_t>(std::lround(e.ascent));
    *descent = static_cast<int32_t>(std::lround(e.descent));
    *leading = 1;
}

}  // namespace

namespace detail {

void SyncWindowBindings() {
    EnsureRoot();
    const Segment* driver = LookUpPath("/driver");
    if (driver) SyncTree(*driver);
}

bool LiveWindowDevice(const Segment& s, DeviceInfo* device) {
    if (!s.attrs.Has(AttributeKind::DriverOptions)) return false;
    const int32_t window = WindowIdOf(s.attrs.driver);
    if (window == 0 || !toolkit::WindowExists(window)) return false;
    const toolkit::WinRect r = toolkit::GetClientRect(window);
    device->width = std::max(1, r.Width());
    device->height = std::max(1, r.Height());
    device->dpi = kWindowDpi;
    device->image = true;
    return true;
}

namespace {

// Draws the scene into a picture buffer at `scale` device pixels a pixel; false when the image
// cannot be made.
bool RenderPicture(const Segment& s, const DriverBinding& d, int32_t scale, toolkit::PictureBuffer& p) {
    const int width = static_cast<int>(d.width) * scale, height = static_cast<int>(d.height) * scale;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    {
        PngCanvas canvas(image, d.dpi * scale);
        cairo_t* cr = canvas.context();
        cairo_save(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_restore(cr);
        // The same device finer: every length in pixels grows with the scale.
        DeviceInfo device = DeviceOf(&s);
        device.width *= scale;
        device.height *= scale;
        device.dpi *= scale;
        Scene scene(s, device);
        RenderScene(scene, canvas, nullptr);
    }
    cairo_surface_flush(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    p.width = width;
    p.height = height;
    p.stride = stride;
    p.pixels.assign(data, data + static_cast<size_t>(stride) * height);
    ++p.updates;
    p.withChildren = false;
    p.scale = scale;
    cairo_surface_destroy(image);
    return true;
}

}  // namespace

bool RenderWindowDriver(const Segment& s, DriverBinding& d) {
    toolkit::WindowState* w = toolkit::FindWindow(d.window);
    if (!w) return true;
    if (!RenderPicture(s, d, 1, w->picture)) return false;
    // A screen of a larger scale shows the picture drawn at its own pixels, not stretched.
    const int32_t scale = toolkit::ScreenScale();
    if (scale > 1 && RenderPicture(s, d, scale, w->screenPicture)) w->screenPicture.updates = w->picture.updates;
    toolkit::NotifyModel(d.window, toolkit::ModelChange::Picture);
    return true;
}

}  // namespace detail

int32_t WindowIdOfDriverOptions(const std::string& options) {
    std::vector<OptionItem> items;
    std::string error;
    if (!ParseOptions(options, &items, &error)) return 0;
    OptionList list;
    MergeOptions(&list, items);
    return WindowIdOf(list);
}

void SyncWindowDrivers() {
    Guarded([] { SyncWindowBindings(); });
}

namespace {

// Writes the pixels (packed in place by the writer) as a PNG beside the file's name and puts it in
// place when whole.
bool WritePixelsAsPng(std::vector<uint8_t>& pixels, int32_t stride, int32_t width, int32_t height,
                      const std::string& pngFile) {
    std::unique_ptr<PictureFile> file = PictureFile::Open(pngFile);
    if (!file) return false;
    return file->End(WritePngRgb24(file->stream(), pixels.data(), stride, width, height, kWindowDpi));
}

}  // namespace

bool WriteWindowPicture(int32_t window, const std::string& pngFile) {
    const toolkit::WindowState* w = toolkit::FindWindow(window);
    if (!w || w->picture.updates == 0 || w->picture.pixels.empty()) return false;
    const toolkit::PictureBuffer& p = w->picture;
    bool ok = false;
    // The writer packs the rows in the buffer it is given: it gets a copy, the window keeps its picture.
    Guarded([&] {
        std::vector<uint8_t> pixels(p.pixels.begin(), p.pixels.end());
        ok = WritePixelsAsPng(pixels, p.stride, p.width, p.height, pngFile);
    });
    return ok;
}

namespace {

// A dialog whose face nobody drew (no presenter) shows the light face of the screen's dialogs.
constexpr uint32_t kDialogFace = 0x00F6F5F4;

void FillRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color, toolkit::PictureBuffer& out) {
    const int32_t left = std::max(0, x), right = std::min(out.width, x + width);
    for (int32_t row = std::max(0, y); row < std::min(out.height, y + height); ++row)
        for (int32_t col = left; col < right; ++col)
            std::memcpy(&out.pixels[static_cast<size_t>(row) * out.stride + static_cast<size_t>(col) * 4], &color, 4);
}

// Copies the window's picture and those of its visible children into the buffer at (x, y).
void ComposeWindow(int32_t window, int32_t x, int32_t y, toolkit::PictureBuffer& out) {
    const toolkit::WindowState* w = toolkit::FindWindow(window);
    if (!w) return;
    const toolkit::PictureBuffer& p = w->picture;
    if (p.updates > 0 && !p.pixels.empty()) {
        for (int32_t row = 0; row < p.height; ++row) {
            const int32_t ty = y + row;
            if (ty < 0 || ty >= out.height) continue;
            const int32_t from = std::max(0, -x), to = std::min(p.width, out.width - x);
            if (to <= from) continue;
            std::memcpy(&out.pixels[static_cast<size_t>(ty) * out.stride + static_cast<size_t>(x + from) * 4],
                        &p.pixels[static_cast<size_t>(row) * p.stride + static_cast<size_t>(from) * 4],
                        static_cast<size_t>(to - from) * 4);
        }
    } else if (toolkit::IsDialogWindow(window)) {
        FillRect(x, y, w->rect.Width(), w->rect.Height(), kDialogFace, out);
    }
    if (p.updates > 0 && p.withChildren) return;
    for (int32_t child : w->children) {
        const toolkit::WindowState* c = toolkit::FindWindow(child);
        if (c && c->visible) ComposeWindow(child, x + c->rect.left, y + c->rect.top, out);
    }
}

// The dialogs over the window (all of them over an MDI child, those in front of it over a
// dialog), each at its place on the screen relative to the window's client area.
void ComposeDialogsOver(int32_t window, toolkit::PictureBuffer& out) {
    const std::vector<toolkit::WindowId> stack = toolkit::DialogStack();
    auto it = std::find(stack.begin(), stack.end(), window);
    const toolkit::WinRect origin = toolkit::ScreenRect(window);
    for (it = it == stack.end() ? stack.begin() : it + 1; it != stack.end(); ++it) {
        const toolkit::WindowState* d = toolkit::FindWindow(*it);
        if (d && d->visible) ComposeWindow(*it, d->rect.left - origin.left, d->rect.top - origin.top, out);
    }
}

}  // namespace

bool WriteWindowTreePicture(int32_t window, const std::string& pngFile) {
    const toolkit::WinRect r = toolkit::GetClientRect(window);
    if (r.Width() <= 0 || r.Height() <= 0) return false;
    toolkit::TakePresentedPictures();
    bool ok = false;
    Guarded([&] {
        toolkit::PictureBuffer out;
        out.width = r.Width();
        out.height = r.Height();
        out.stride = out.width * 4;
        out.pixels.assign(static_cast<size_t>(out.stride) * out.height, 0xFF);
        ComposeWindow(window, 0, 0, out);
        ComposeDialogsOver(window, out);
        ok = WritePixelsAsPng(out.pixels, out.stride, out.width, out.height, pngFile);
    });
    return ok;
}

void InstallToolkitFontMeasure() { toolkit::SetFontMeasureHooks({&MeasureWidth, &MeasureMetrics}); }

}  // namespace gfx
