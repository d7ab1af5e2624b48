// Drivers: segments under "/driver/..." bound to an output, the update that
// renders every bound driver, the metafile dumps, banded printing, and the
// reset of the whole layer.
#pragma once

#include "platform/graphics/graphics_types.h"

#include <string>
#include <string_view>

namespace gfx {

// Binds the driver segment `path` (created when missing; it must lie under
// "/driver") to an output, replacing an earlier binding of that segment.
// Image: a window or bitmap of `width` x `height` pixels at `dpi`, written as
// a PNG at every update. Metafile: an SVG page in points, written at every
// update. Printer: the pages of a printer output (OpenPrinterOutput). Each
// answers false (and records an error) for a bad size, path or output.
bool BindImageDriver(std::string_view path, const std::string& pngFile, int32_t width, int32_t height,
                     double dpi = 96);
bool BindMetafileDriver(std::string_view path, const std::string& svgFile, double widthPoints,
                        double heightPoints);
bool BindPrinterDriver(std::string_view path, int32_t printerOutput);
// Forgets the binding of a driver segment (deleting the segment does too).
void UnbindDriver(std::string_view path);
bool IsDriverBound(std::string_view path);

// A PDF of pages `widthPoints` x `heightPoints` for printer drivers; answers
// its id (0 when the file cannot be made).
int32_t OpenPrinterOutput(const std::string& pdfFile, double widthPoints, double heightPoints);
// Ends the current page: the next update of a driver bound to the output
// starts a new one.
void EndPrinterPage(int32_t printerOutput);
// Finishes the PDF and unbinds the drivers bound to it; answers false when
// it could not be written. The PDF is written beside its name and put in
// place only when whole: the layer ran out of memory in no call since the
// output was opened.
bool ClosePrinterOutput(int32_t printerOutput);
// Closes the output without writing it (a drawing its caller found short):
// no file is made and an earlier file of that name stays.
void AbandonPrinterOutput(int32_t printerOutput);
// Banded output on a printer driver: after BeginBandedOutput, every update
// draws only the band last given (left, right, bottom, top in the driver's
// -1..1 window), onto the same page, until the page ends.
void BeginBandedOutput(std::string_view path);
void SetPrinterBand(std::string_view path, double left, double right, double bottom, double top);

// Renders every bound driver into its output, then writes the metafile dumps
// that segments ask for. Answers false when an output could not be written.
bool UpdateDisplay();

// Renders the one driver bound to the segment of `path` (nothing when it has none), as the
// update does; for a window that paints itself without drawing the others.
bool UpdateDriver(std::string_view path);

// Metafile options of a segment: "write, name='dump'" writes the dump of the
// segment's tree (tree_dump_internal.h) to "dump.hmf" in the metafile directory at
// every update while set. Names are plain file names (letters, digits, "-",
// "_", "."; no path); others are refused.
void SetMetafileOptions(std::string_view path, std::string_view options);
std::string ShowMetafileOptions(std::string_view path);
void UnsetMetafileOptions(std::string_view path);
// The folder the metafile dumps go to ("" the current directory).
void SetMetafileDirectory(const std::string& directory);

// Removes every segment, driver binding and printer output (finished), ends
// every search and selection, restores the aliases, and opens nothing. Keys
// are never handed out again; the memory hooks stay installed.
void ResetSystem();

}  // namespace gfx
