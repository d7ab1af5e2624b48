// Drivers bound to segments, the update that renders them, metafile dumps,
// banded printing and the reset of the layer.
#include "platform/graphics/drivers.h"

#include "platform/graphics/driver_state_internal.h"
#include "platform/graphics/scene_render_internal.h"
#include "platform/graphics/segment_store_internal.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/graphics/window_driver_internal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace gfx {

using namespace detail;

namespace {

// Binds outputs to segments and renders them on demand. The Bind calls store a DriverBinding, at
// most one to a segment, in the shared state behind Sys(); UpdateDisplay and UpdateDriver sync the
// window bindings, drop those whose segment is gone and draw through RenderDriver. Images and
// metafiles get a fresh surface at each update, while printer drivers add pages to a PrinterOutput
// that lives from OpenPrinterOutput to ClosePrinterOutput. Failures are reported through Fail.
bool UnderDriver(const Segment* s) {
    std::string path = FullPathOf(s);
    // The prefix is 8 characters long and something must follow it: "/driver/a" passes, "/driver/"
    // alone does not.
    return path.size() > 8 && EqualsNoCase(path.substr(0, 8), "/driver/");
}

// The list holds its bindings by unique_ptr, so the pointer survives growth of the list but not
// the removal of the binding. Null when the segment has none.
DriverBinding* BindingOf(Key segment) {
    for (auto& d : Sys().drivers) {
        if (d->segment == segment) return d.get();
    }
    return nullptr;
}

PrinterOutput* PrinterOf(int32_t id) {
    for (auto& p : Sys().printers) {
        if (p->id == id) return p.get();
    }
    return nullptr;
}

bool Bind(std::string_view path, DriverBinding binding) {
    NoteViewChange();
    bool ok = false;
    Guarded([&] {
        Segment* s = ResolvePath(path, true);
        if (s == nullptr) return;
        if (!UnderDriver(s)) {
            Fail("a driver segment lies under \"/driver\": \"" + std::string(path) + "\"");
            return;
        }
        binding.segment = s->key;
        // A new binding replaces the whole record, band state included, and keeps the old one's
        // turn in the drawing order.
        if (DriverBinding* existing = BindingOf(s->key)) {
            *existing = binding;
        } else {
            Sys().drivers.push_back(std::make_unique<DriverBinding>(binding));
        }
        // Set last, so that an early return or a body cut short leaves the answer false.
        ok = true;
    });
    return ok;
}

// Drops bindings whose segment is gone.
void PruneBindings() {
    NoteViewChange();
    auto& drivers = Sys().drivers;
    // A binding holds its segment's key, not a pointer, so a deleted segment shows as a failed
    // lookup.
    drivers.erase(std::remove_if(drivers.begin(), drivers.end(),
                                 [](const auto& d) { return FindSegment(d->segment) == nullptr; }),
                  drivers.end());
}

// A picture file that could not be made or written: its name and the system's reason (errno as
// the failing call left it; an error of the drawing itself when it left none).
bool FailPicture(const std::string& file) {
    // Read before anything else, since building the message may change errno.
    const int error = errno;
    Fail("cannot write '" + file + "': " + (error != 0 ? std::strerror(error) : "the picture could not be drawn"));
    // Always false, so that callers can write "Finish() || FailPicture(file)".
    return false;
}

// Turns a band, given in -1..1 with y upwards, into device units with y downwards. On a page of
// 600 by 800, the band from bottom 0 to top 1 at full width gives left 0, top 0, right 600, bottom
// 400: the upper half.
DeviceRect BandRect(const DriverBinding& d) {
    return {(d.bandLeft + 1) / 2 * d.width, (1 - d.bandTop) / 2 * d.height, (d.bandRight + 1) / 2 * d.width,
            (1 - d.bandBottom) / 2 * d.height};
}

bool RenderDriver(DriverBinding& d) {
    const Segment* s = FindSegment(d.segment);
    // A segment that is gone leaves nothing to draw, which counts as success.
    if (s == nullptr) return true;
    DeviceInfo device = DeviceOf(s);
    // Successful calls do not clear errno, so an old value would pass for the reason of a failure
    // here.
    errno = 0;
    switch (d.kind) {
        case DriverKind::Image: {
            auto surface = CreatePngSurface(d.file, static_cast<int>(d.width), static_cast<int>(d.height), d.dpi);
            if (!surface) return FailPicture(d.file);
            Scene scene(*s, device);
            RenderScene(scene, surface->canvas(), nullptr);
            // Cleared again, so that a value left behind by the drawing is not taken for Finish's
            // reason.
            errno = 0;
            return surface->Finish() || FailPicture(d.file);
        }
        case DriverKind::Metafile: {
            // If the drawing throws, the surface is destroyed during the unwinding and discards
            // its file, so an earlier picture of that name stays.
            auto surface = CreateSvgSurface(d.file, d.width, d.height);
            if (!surface) return FailPicture(d.file);
            Scene scene(*s, device);
            RenderScene(scene, surface->canvas(), nullptr);
            errno = 0;
            return surface->Finish() || FailPicture(d.file);
        }
        case DriverKind::Window:
            if (RenderWindowDriver(*s, d)) return true;
            Fail("cannot draw the window of the driver \"" + gfx::FullPathOf(d.segment) + "\"");
            return false;
        case DriverKind::Printer: {
            PrinterOutput* out = PrinterOf(d.printer);
            if (out == nullptr) {
                Fail("no printer output " + std::to_string(d.printer));
                return false;
            }
            if (out->failed) return false;  // said when it failed
            // The document is made at the first drawing and kept, so that later updates add to it.
            // If that fails, the output stays failed: later updates answer false without another
            // message.
            if (!out->surface) {
                out->surface = CreatePdfSurface(out->file, out->widthPoints, out->heightPoints);
                if (!out->surface) {
                    out->failed = true;
                    return FailPicture(out->file);
                }
            }
            // The page break waits for the next drawing, so that ending the last page does not
            // leave an empty one behind it.
            if (out->pageEnded) {
                out->surface->canvas().NewPage();
                out->pageEnded = false;
            }
            Scene scene(*s, device);
            DeviceRect band = BandRect(d);
            // Without a band set, the whole page is drawn, even when banded output has begun.
            RenderScene(scene, out->surface->canvas(), d.banded && d.hasBand ? &band : nullptr);
            out->pageHasContent = true;
            return true;
        }
    }
    return false;
}

bool SafeFileName(const std::string& name) {
    // Together with the character test this keeps a name to one plain component: "plot_1.a"
    // passes, while "a/b", ".." and names over 100 bytes do not.
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // The cast is needed because isalnum is undefined for negative char values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    });
}

// Visits a segment before its children and notes a file name and path for each one that has the
// "write" option; its value is not looked at. Without a "name" option the file is called
// "metafile".
void CollectDumps(const Segment& s, std::vector<std::pair<std::string, std::string>>* dumps) {
    const OptionList& options = s.attrs.metafile;
    if (FindOption(options, "write") != nullptr) {
        const StoredOption* name = FindOption(options, "name");
        std::string file = name == nullptr ? "metafile" : name->value;
        dumps->emplace_back(file, FullPathOf(&s));
    }
    for (const SubItem& item : s.subitems) {
        if (item.child) CollectDumps(*item.child, dumps);
    }
}

bool WriteDumps() {
    std::vector<std::pair<std::string, std::string>> dumps;
    EnsureRoot();
    CollectDumps(*Sys().root, &dumps);
    bool ok = true;
    for (const auto& [name, path] : dumps) {
        std::string dir = Sys().metafileDirectory;
        // With the directory "out", the name "fig" gives "out/fig.hmf"; with no directory, the
        // file goes to the current one.
        std::string file = (dir.empty() ? "" : dir + "/") + name + ".hmf";
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (f == nullptr) {
            Fail("cannot write the metafile \"" + file + "\"");
            ok = false;
            // One dump that fails does not stop the others.
            continue;
        }
        std::string text = DumpTree(path);
        bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // fclose stands first so that it runs even after a short write; it also flushes, and so
        // can report an error that fwrite did not see.
        if (std::fclose(f) != 0 || !written) {
            Fail("cannot write the metafile \"" + file + "\"");
            ok = false;
        }
    }
    return ok;
}

DriverBinding* PrinterBindingAt(std::string_view path) {
    Segment* s = ResolvePath(path, false);
    if (s == nullptr) return nullptr;
    DriverBinding* d = BindingOf(s->key);
    if (d == nullptr || d->kind != DriverKind::Printer) {
        Fail("no printer driver is bound to \"" + std::string(path) + "\"");
        return nullptr;
    }
    return d;
}

}  // namespace

bool BindImageDriver(std::string_view path, const std::string& pngFile, int32_t width, int32_t height,
                     double dpi) {
    // Written as !(dpi > 0) so that NaN is refused too; infinity needs the test of its own.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !(dpi > 0) || !std::isfinite(dpi)) {
        Fail("an image driver needs 1 to 32767 pixels a side and a positive resolution");
        return false;
    }
    DriverBinding b;
    b.kind = DriverKind::Image;
    b.file = pngFile;
    b.width = width;
    b.height = height;
    b.dpi = dpi;
    return Bind(path, b);
}

bool BindMetafileDriver(std::string_view path, const std::string& svgFile, double widthPoints,
                        double heightPoints) {
    // The negated comparisons refuse NaN as well. The upper limit of 10^6 points belongs to the
    // surface, so a larger page is bound here and fails when it is drawn.
    if (!(widthPoints > 0) || !(heightPoints > 0) || !std::isfinite(widthPoints) || !std::isfinite(heightPoints)) {
        Fail("a metafile driver needs a positive page size");
        return false;
    }
    DriverBinding b;
    b.kind = DriverKind::Metafile;
    b.file = svgFile;
    b.width = widthPoints;
    b.height = heightPoints;
    b.dpi = 72;
    return Bind(path, b);
}

bool BindPrinterDriver(std::string_view path, int32_t printerOutput) {
    PrinterOutput* out = PrinterOf(printerOutput);
    if (out == nullptr) {
        Fail("no printer output " + std::to_string(printerOutput));
        return false;
    }
    DriverBinding b;
    b.kind = DriverKind::Printer;
    b.printer = printerOutput;
    // The size is copied from the output, which must therefore be open before a driver is bound to
    // it.
    b.width = out->widthPoints;
    b.height = out->heightPoints;
    b.dpi = 72;
    return Bind(path, b);
}

void UnbindDriver(std::string_view path) {
    NoteViewChange();
    Segment* s = ResolvePath(path, false);
    if (s == nullptr) return;
    auto& drivers = Sys().drivers;
    drivers.erase(std::remove_if(drivers.begin(), drivers.end(), [&](const auto& d) { return d->segment == s->key; }),
                  drivers.end());
}

bool IsDriverBound(std::string_view path) {
    Segment* s = LookUpPath(path);
    return s != nullptr && BindingOf(s->key) != nullptr;
}

int32_t OpenPrinterOutput(const std::string& pdfFile, double widthPoints, double heightPoints) {
    if (!(widthPoints > 0) || !(heightPoints > 0) || !std::isfinite(widthPoints) || !std::isfinite(heightPoints)) {
        Fail("a printer output needs a positive page size");
        return 0;
    }
    // Ids start at 1, which leaves 0 to mean failure. The counter runs on across ResetSystem, so
    // an old id does not come to name a newer output.
    static int32_t nextId = 1;
    auto out = std::make_unique<PrinterOutput>();
    out->id = nextId++;
    out->file = pdfFile;
    out->widthPoints = widthPoints;
    out->heightPoints = heightPoints;
    // ClosePrinterOutput compares this count with the one at its own time, so a failure between
    // pages spoils the document too.
    out->memoryFailures = MemoryFailures();
    int32_t id = out->id;
    Sys().printers.push_back(std::move(out));
    return id;
}

void EndPrinterPage(int32_t printerOutput) {
    PrinterOutput* out = PrinterOf(printerOutput);
    if (out == nullptr) {
        Fail("no printer output " + std::to_string(printerOutput));
        return;
    }
    // A page without drawing asks for no break, so two calls in a row end one page only.
    if (out->pageHasContent) out->pageEnded = true;
    out->pageHasContent = false;
    for (auto& d : Sys().drivers) {
        // Banding lasts for one page: the next needs BeginBandedOutput again before SetPrinterBand
        // is accepted.
        if (d->kind == DriverKind::Printer && d->printer == printerOutput) d->banded = d->hasBand = false;
    }
}

bool ClosePrinterOutput(int32_t printerOutput) {
    NoteViewChange();
    auto& printers = Sys().printers;
    auto it = std::find_if(printers.begin(), printers.end(), [&](const auto& p) { return p->id == printerOutput; });
    if (it == printers.end()) {
        Fail("no printer output " + std::to_string(printerOutput));
        return false;
    }
    bool ok = !(*it)->failed;
    errno = 0;
    if (ok && MemoryFailures() != (*it)->memoryFailures) {
        errno = ENOMEM;
        ok = FailPicture((*it)->file);
    }
    // Must come before the Finish below, which would otherwise put an incomplete document in
    // place.
    if (!ok && (*it)->surface) (*it)->surface->Discard();
    if (!(*it)->surface && ok) {
        // Nothing was printed: an empty page still makes a valid file.
        (*it)->surface = CreatePdfSurface((*it)->file, (*it)->widthPoints, (*it)->heightPoints);
        ok = (*it)->surface != nullptr || FailPicture((*it)->file);
    }
    // Finish stands before the test of ok because it must run either way; its failure is reported
    // only if no earlier one was.
    if ((*it)->surface && !(*it)->surface->Finish() && ok) ok = FailPicture((*it)->file);
    printers.erase(it);
    auto& drivers = Sys().drivers;
    // The output's id is gone now, so a driver left bound to it could only fail at the next
    // update.
    drivers.erase(std::remove_if(drivers.begin(), drivers.end(),
                                 [&](const auto& d) {
                                     return d->kind == DriverKind::Printer && d->printer == printerOutput;
                                 }),
                  drivers.end());
    return ok;
}

void AbandonPrinterOutput(int32_t printerOutput) {
    PrinterOutput* out = PrinterOf(printerOutput);
    if (out == nullptr) return;
    // Marks the output so that closing it discards the document and adds no message of its own. An
    // unknown id is ignored here, unlike in ClosePrinterOutput.
    out->failed = true;
    ClosePrinterOutput(printerOutput);
}

void BeginBandedOutput(std::string_view path) {
    NoteViewChange();
    if (DriverBinding* d = PrinterBindingAt(path)) {
        d->banded = true;
        d->hasBand = false;
    }
}

// Sets the strip that later updates draw. A page in two strips takes BeginBandedOutput, a band
// from bottom 0 to top 1, an update, a band from -1 to 0, another update, then EndPrinterPage.
void SetPrinterBand(std::string_view path, double left, double right, double bottom, double top) {
    NoteViewChange();
    DriverBinding* d = PrinterBindingAt(path);
    if (d == nullptr) return;
    if (!d->banded) {
        Fail("banded output has not begun on \"" + std::string(path) + "\"");
        return;
    }
    // Empty and reversed bands are refused, and so is NaN; the band set before then stays.
    if (!(left < right) || !(bottom < top)) {
        Fail("a band needs left < right and bottom < top");
        return;
    }
    d->hasBand = true;
    d->bandLeft = left;
    d->bandRight = right;
    d->bandBottom = bottom;
    d->bandTop = top;
}

bool UpdateDisplay() {
    bool ok = true;
    // Running out of memory while drawing fails the update: its pictures were not written.
    const bool ran = Guarded([&] {
        SyncWindowBindings();
        PruneBindings();
        for (auto& d : Sys().drivers) {
            // A driver that fails does not keep the rest from being drawn.
            if (!RenderDriver(*d)) ok = false;
        }
        if (!WriteDumps()) ok = false;
    });
    // Both are needed: a body cut short may leave ok still true.
    return ran && ok;
}

bool UpdateDriver(std::string_view path) {
    bool ok = true;
    const bool ran = Guarded([&] {
        SyncWindowBindings();
        PruneBindings();
        const Segment* s = LookUpPath(path);
        DriverBinding* d = s ? BindingOf(s->key) : nullptr;
        // A path without a driver is no error: nothing is drawn and the answer is true. Unlike
        // UpdateDisplay, this writes no metafile dumps.
        if (d && !RenderDriver(*d)) ok = false;
    });
    return ran && ok;
}

void SetMetafileOptions(std::string_view path, std::string_view options) {
    Guarded([&] {
        std::vector<OptionItem> items;
        std::string error;
        if (!ParseOptions(options, &items, &error)) return Fail(error);
        // Each item is checked before any is merged, so a refused name leaves the segment's
        // options as they were.
        for (const OptionItem& item : items) {
            if (item.name == "name" && !SafeFileName(item.Text())) {
                return Fail("a metafile name is a plain file name: \"" + item.value + "\"");
            }
        }
        Segment* s = ResolvePath(path, true);
        if (s != nullptr) MergeOptions(&s->attrs.metafile, items);
    });
}

std::string ShowMetafileOptions(std::string_view path) {
    Segment* s = ResolvePath(path, false);
    return s == nullptr ? std::string() : WriteOptions(s->attrs.metafile);
}

void UnsetMetafileOptions(std::string_view path) {
    Segment* s = ResolvePath(path, false);
    if (s != nullptr) s->attrs.metafile.clear();
}

void SetMetafileDirectory(const std::string& directory) { Sys().metafileDirectory = directory; }

void ResetSystem() {
    NoteViewChange();
    System& s = Sys();
    for (auto& p : s.printers) {
        // Open documents are finished, so pages already drawn reach their files. An output that
        // was never drawn into has no surface and makes no file here, whereas ClosePrinterOutput
        // would write an empty page.
        if (p->surface) p->surface->Finish();
    }
    s.printers.clear();
    s.drivers.clear();
    // Fresh containers: no block of the old hooks stays behind (their pool may go next).
    std::vector<Segment*>().swap(s.openStack);
    KeyMap().swap(s.keys);
    s.runs.clear();
    // The open stack, which holds plain pointers to segments, has been emptied before the tree
    // goes.
    s.root.reset();
    s.aliases.clear();
    OptionList().swap(s.systemOptions);
    ClearSearchState();
    ClearSelectionState();
    ClearErrors();
    // Comes last, so that the layer has a root again once the old state is gone.
    EnsureRoot();
}

}  // namespace gfx
