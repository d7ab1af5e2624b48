// Resource strings by id: the built-in texts and those read from the resources folder.
#include "platform/toolkit/resource_strings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <unistd.h>

namespace toolkit {

namespace {

// One row of the table below. The text is a string literal, so pointers to it stay valid for the
// whole run.
struct BuiltInString {
    int32_t id;
    const char* text;
};

// The same texts as resources/strings.txt; a test keeps the two equal.
constexpr BuiltInString kBuiltIn[] = {
    {901, "Move up"},
    {902, "Move down"},
    {7000, "Charts waiting"},
    {7001, "Chart %d"},
    {7002, "Save the changes to the chart %s?"},
    {7010, "Left"},
    {7011, "Right"},
    {7012, "Center"},
    {7013, "Automatic"},
    {7014, "Horizontal"},
    {7015, "Vertical"},
    {7016, "Slanted"},
    {7017, "Along the edge"},
    {7018, "Upright"},
    {7019, "Open"},
    {7020, "Set aside"},
    {7021, "Bars"},
    {7022, "Lines"},
    {7023, "Areas"},
    {7025, "Page %d of %d"},
    {7027, "Scale axis"},
    {7028, "Category axis"},
    {7030, "Interval axis"},
    {7032, "Value axis"},
    {7033, "Category axis"},
    {7034, "Series axis"},
    {7036, "X axis"},
    {7037, "Y axis"},
    {7038, "Z axis"},
    {7042, "None"},
    {7043, "%s vs. %s"},
    {7044, "(no name)"},
    {7045, "Straight"},
    {7046, "Smooth"},
    {7047, "Smoother"},
    {7048, "Step at the start"},
    {7049, "Step in the middle"},
    {7050, "Step at the end"},
    {7051, "Jump at the start"},
    {7052, "Jump in the middle"},
    {7053, "Jump at the end"},
    {7054, "Keep"},
    {7055, "Cancel"},
    {7056, "Reset"},
    {7057, "Rotate"},
    {7058, "Y scale axis"},
    {7059, "Scale axis"},
    {7060, "X scale axis"},
    {7061, "Interval axis"},
    {7062, "Staggered"},
    {7064, "chart"},
    {7065, "Chart color"},
    {7066, "Use color"},
    {7067, "X Scale Axis"},
    {7068, "Y Scale Axis"},
    {7069, "Z Scale Axis"},
    {7072, "Reference Lines of the Interval Axis"},
    {7076, "Current chart"},
    {7077, "None"},
    {7078, "To the floor"},
    {7079, "To the centroid"},
    {7080, "To the origin"},
    {7081, "Position:"},
    {7082, "Parallel to the axis"},
    {7083, "Across the axis"},
    {7084, "Outside with lines"},
    {7085, "Outside"},
    {7086, "Inside"},
    {7087, "Split"},
    {7088, "Automatic"},
    {7089, "Print %s"},
    {7090, "Printer: %s"},
    {7091, "Save the chart as"},
    {7092, "Chart titles"},
    {7093, "Take back"},
    {7094, "Take back the chart set aside"},
    {7100, "The chart engine is not ready: its graphics could not be started."},
    {7101, "The minimum must be below the maximum."},
    {7102, "Increments must be greater than 0."},
    {7103, "The minor increment may not be larger than the major increment."},
    {7104, "The major increment must be a whole multiple of the minor increment."},
    {7105, "The range is not a whole number of major increments. Use a range around the data of about %s increments?"},
    {7106, "The range is not a whole number of major increments. Use a range around the data of about %s increments?"},
    {7107, "A logarithmic range must start and end on a leading digit. Round the range of the data?"},
    {7108, "A logarithmic range must start and end on a leading digit. Round the range typed?"},
    {7109, "Enter from 1 to 99 intervals."},
    {7110, "The width does not divide the range into whole intervals. Move the end of the range to fit?"},
    {7112, "The axis would have more than 3000 minor intervals."},
    {7113, "Enter a percentage from 0 to 99."},
    {7114, "Enter a space between bars from 0 to 100%."},
    {7115, "Enter a space between groups from 0 to 100%."},
    {7116, "Enter a whole percentage from 0 to 80."},
    {7117, "The series margin and the space between series together may be at most 80%."},
    {7118, "The category margin and the space between categories together may be at most 80%."},
    {7119, "Enter a gap from 0 to 999%."},
    {7120, "The position lies outside the axis range or at a category the chart does not show. Refuse it?"},
    {7121, "Enter a number of points greater than 0."},
    {7122, "Enter a confidence level from 10 to 99.91%."},
    {7123, "Enter a LOWESS fraction from 1 to 99%."},
    {7124, "Enter from 1 to 99 iterations."},
    {7125, "The interval width must be greater than 0."},
    {7126, "The scale factor may not be 0."},
    {7127, "Enter from 0 to 19 decimals."},
    {7128, "Enter a depth from -100 to 100."},
    {7129, "The origin line must lie inside the scale range."},
    {7130, "No chart window or waiting chart has the tag %s."},
    {7131, "The dialog could not be opened."},
    {7132, "Too few system resources are free to open another chart window."},
    {7133, "Enter a font name."},
    {7134, "Enter a point size from 4 to 99."},
    {7135, "The printer could not start the document."},
    {7136, "The printer ran out of disk space."},
    {7137, "The printer ran out of memory."},
    {7138, "The chart file could not be opened for reading."},
    {7139, "The file %s could not be created."},
    {7140, "The chart file could not be read. Give up?"},
    {7142, "There is not enough memory to copy the chart file."},
    {7143, "Files with this prefix are already there. Replace them?"},
    {7144, "The chart cannot be drawn: it has more values than a chart can hold, or none it can use. Choose fewer categories or series, or variables with values."},
    {7145, "A stack mixes positive and negative values. Choose series whose values have one sign, or show them side by side."},
    {7146, "An area series holds a negative value. Choose series whose values are 0 or more."},
    {7147, "Lines and areas need at least two categories. Choose more categories, or show the data as bars."},
    {7148, "Value labels are not shown: there would be more than 2500. Choose fewer categories or series first."},
    {7149, "A chart of more than 400 categories cannot be transposed. Choose fewer categories first."},
    {7150, "The chart could not be computed: too few points for the fit line, or a step of the chart failed."},
    {7151, "The confidence band lies outside the plot and is not drawn."},
    {7152, "The fit line is not drawn: the points have fewer distinct values than the fit has terms."},
    {7153, "The fit leaves no degrees of freedom: its statistics are not shown."},
    {7154, "The confidence bands are not drawn: they have too few degrees of freedom."},
    {7155, "A confidence band is not drawn: its variance is negative at some point."},
    {7156, "No chart could be made from %s."},
    {7157, "The changes typed were not added or stored. Go back to the dialog?"},
    {7158, "The names typed were not stored with Change. Go back to the dialog?"},
    {7159, "Enter a position from 1 to 12."},
    {7160, "Enter a percentage from 1 to 100."},
    {7161, "The output item %s cannot be shown."},
    {7162, "The normal curve is not drawn: the standard deviation is 0 or missing."},
    {7163, "Enter a number of copies from 1 to 99."},
    {7164, "The LOWESS curve is not drawn: a local fit has no usable weight. Choose a larger fraction of points."},
    {7165, "The smoothing spline is not drawn: no smoothing could be found that fits the points."},
    {7166, "The LOWESS curve is not drawn: it comes out flat."},
    {7167, "Enter a step of 2 or more."},
    {7168, "The plot is too narrow for its texts. Make the chart wider or its texts shorter."},
    {7169, "The plot is too low for its texts. Make the chart taller or its texts shorter."},
    {7170, "%s charts were saved."},
    {7171, "Enter a value."},
    {7172, "Centroid spikes cannot be drawn: a mean lies at 0 or below on a logarithmic axis."},
    {7173, "Spikes to the origin cannot be drawn on a logarithmic axis."},
    {7174, "The smooth curve is not drawn: it would need more than 7500 points."},
    {7175, "The smooth curve is not drawn: too few points remain for it."},
    {7177, "The chart file could not be written: %s."},
    {7178, "The chart file could not be created: %s."},
    {7180, "Too few system resources are free to open a palette."},
    {7181, "A pie cannot show values of both signs. Choose a variable whose values are all positive or all negative."},
    {7182, "The pie has no value it can draw. Choose a variable with values other than 0 or missing."},
    {7183, "The slice labels do not fit beside the pie and may overlap. Make the chart larger or choose fewer slices."},
    {7184, "The chosen data hold no value that can be drawn: every value, or every case, is missing. Choose other variables."},
    {7185, "The normal curve is not drawn: the standard deviation is too small against the mean."},
    {7186, "The chart could not be copied: its window is gone."},
    {7187, "The label column is left out: it would have more than 2500 entries."},
    {7188, "The slices are drawn without labels: the pie has 500 slices or more."},
    {7189, "Std. dev. ="},
    {7190, "Mean ="},
    {7191, "N ="},
    {7192, "Values"},
    {7193, "R squared = "},
    {7194, "thru origin"},
    {7196, "Category Axis (X)"},
    {7197, "Category Axis (Z)"},
    {7205, "This page repeats another page."},
    {7206, "The chart could not be drawn as it is set up. Choose another chart type or other variables."},
    {7207, "A unit may not be 0."},
    {7208, "The derived scale would need more than 3000 intervals."},
    {7209, "Other"},
    {7210, "hidden"},
    {7211, "Another window already uses the file %s. Cancel the save? (No chooses another name.)"},
    {7212, "This chart has fewer than two categories: its type cannot be changed."},
    {7213, "Change this chart to the chosen type?"},
    {7214, "Start of the axis"},
    {7215, "End of the axis"},
    {7216, "Top"},
    {7217, "Bottom"},
    {7218, "Too few system resources are free to print."},
    {7250, "Solid"},
    {7251, "Hollow"},
    {7252, "Falling lines"},
    {7253, "Rising lines"},
    {7254, "Horizontal lines"},
    {7255, "Vertical lines"},
    {7256, "Cross-hatch"},
    {7257, "Diagonal cross"},
    {7258, "Solid"},
    {7259, "Dashed"},
    {7260, "Dotted"},
    {7261, "Dash dot"},
    {7262, "Hairline"},
    {7263, "Thin"},
    {7264, "Medium"},
    {7265, "Thick"},
    {7266, "Small"},
    {7267, "Medium"},
    {7268, "Large"},
    {7269, "Largest"},
    {7270, "Flat bars"},
    {7271, "Bars in depth"},
    {7272, "Bars with a shadow"},
    {7273, "No labels"},
    {7274, "Labels inside the bars"},
    {7275, "Labels above the bars"},
    {7276, "Straight lines"},
    {7277, "No lines"},
    {7278, "Splines"},
    {7279, "Steps"},
    {7280, "Jumps"},
    {7450, "The file %s could not be read."},
    {7451, "No chart could be made from a data set of %s."},
};

// The texts read from the file, kept apart from the built-in table so that clearing this map is
// enough to bring the built-in ones back. Both lookups ask here first and turn to the table
// afterwards. As a function-local static it is built at first use, whatever the order in which
// other files' statics are set up.
std::map<int32_t, std::string>& Loaded() {
    static std::map<int32_t, std::string> texts;
    return texts;
}

// A plain scan from the top: the table need not be sorted for it, but if an id stood there twice,
// the first row would win.
const char* BuiltInText(int32_t id) {
    for (const BuiltInString& s : kBuiltIn)
        if (s.id == id) return s.text;
    return nullptr;
}

// The id and text of one line; false for a line that holds none.
bool ParseLine(const std::string& line, int32_t* id, std::string* text) {
    // The empty test also guards the read of line[0].
    if (line.empty() || line[0] == '#') return false;
    size_t i = 0;
    // Wider than the id and bounded in the loop, so a long run of digits cannot overflow. For
    // "700000" the value reaches 70000 after five digits, the loop stops, and the range test below
    // rejects the line.
    int64_t value = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && value <= 65535) value = value * 10 + (line[i++] - '0');
    // i is 0 when the line does not begin with a digit, which also rejects leading blanks and
    // signs; the id 0 is rejected by the lower bound.
    if (i == 0 || value < 1 || value > 65535) return false;
    // The id must be followed by a blank or by the end of the line; "7000x" or a tab after the
    // number is refused. An id that ends the line is accepted with an empty text. Blanks after the
    // first one belong to the text.
    if (i < line.size() && line[i] != ' ') return false;
    *id = static_cast<int32_t>(value);
    *text = i < line.size() ? line.substr(i + 1) : std::string();
    // The file is read in binary mode, so lines ended by a carriage return and a newline still
    // carry the former here. It goes before the cut, so it does not count toward the length.
    if (!text->empty() && text->back() == '\r') text->pop_back();
    if (text->size() > static_cast<size_t>(kResourceStringMax)) text->resize(kResourceStringMax);
    return true;
}

}  // namespace

// A text read from the file wins even when it is empty: an id listed there without a text answers
// "" and hides its built-in text. An id found in neither place also answers "", so the result
// alone does not tell the two apart; GetResStr does, by answering null for the latter.
std::string ResStringText(int32_t id) {
    const auto found = Loaded().find(id);
    if (found != Loaded().end()) return found->second;
    const char* text = BuiltInText(id);
    return text ? std::string(text) : std::string();
}

char* GetResStr(int32_t id, char* buffer, int32_t size) {
    if (!buffer || size < 1) return nullptr;
    // Emptied before the lookup, so the caller holds a valid empty string also when the answer is
    // null.
    buffer[0] = '\0';
    const auto found = Loaded().find(id);
    // This points into the map or the table without a copy, which is fine because the bytes are
    // copied out below before anything can change the map.
    const char* text = found != Loaded().end() ? found->second.c_str() : BuiltInText(id);
    if (!text) return nullptr;
    // One byte stays reserved for the NUL; size is at least 1 here, so size - 1 does not go
    // negative. With a size of 3, "Open" gives n = min(4, 2) = 2 and the buffer holds "Op". With a
    // size of 1 the result is the empty string.
    const size_t n = std::min(std::strlen(text), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return buffer;
}

// Merges into the texts already loaded and does not clear them: ids missing from this file keep
// what an earlier call gave them. Call ResetResourceStrings first to start from the built-in texts
// alone.
int32_t LoadResourceStrings(const std::string& folder) {
    const std::string path = ResourceFile(folder, kResourceStringsFile);
    // ResourceFile answers "" for an empty folder, and that takes the same -1 path as a file that
    // fails to open.
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    // Read whole, then line by line (the first 4096 bytes of a longer line).
    std::string content;
    char buffer[8192];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
    std::fclose(file);
    // Counts accepted lines, not distinct ids: an id that occurs twice counts twice, and its later
    // text stays.
    int32_t count = 0;
    std::string line;
    // The exit is at the bottom, so a last line without a newline is still parsed. After a closing
    // newline, start equals the content's size and one more empty line comes out, which ParseLine
    // skips; an empty file goes the same way and answers 0.
    for (size_t start = 0;;) {
        const size_t newline = content.find('\n', start);
        const size_t end = newline == std::string::npos ? content.size() : newline;
        // The cap bounds just the copy. The next start is taken from the newline found, so the
        // rest of an overlong line is passed over and not parsed as a line of its own.
        line.assign(content, start, std::min<size_t>(end - start, 4096));
        int32_t id = 0;
        std::string text;
        if (ParseLine(line, &id, &text)) {
            // Replaces the text of an id that is already present, where an insert would keep the
            // old one.
            Loaded()[id] = std::move(text);
            ++count;
        }
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    return count;
}

namespace {

// Tests that the strings file is there and readable, not that its lines parse. It is the mark by
// which ResourceFolderFor accepts a folder, so a folder with other resources but without this file
// is passed over.
bool HoldsStrings(const std::string& folder) {
    return access((folder + "/" + kResourceStringsFile).c_str(), R_OK) == 0;
}

// The folder of the running program, "" when it cannot be read; read once, as it stays.
const std::string& ProgramFolder() {
    static const std::string folder = [] {
        char exe[4096];
        // readlink does not end its result with a NUL, so the string below is built from the
        // returned length.
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        // Covers both a failure (-1) and an empty result; the empty folder then switches off the
        // searches that start from the program.
        if (n <= 0) return std::string();
        const std::string path(exe, static_cast<size_t>(n));
        const size_t slash = path.rfind('/');
        // Cuts off the program's own name: "/opt/app/bin/tool" becomes "/opt/app/bin". A program
        // directly in the root gives "".
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }();
    return folder;
}

// The installed folder of a program installed into PREFIX/CE_INSTALLED_PROGRAMS, "" otherwise.
std::string InstalledFolder(const std::string& programFolder) {
    // The leading slash makes the match cover whole folder names: were the macro "bin",
    // "/opt/app/bin" would match but "/opt/app/sbin" would not.
    const std::string programs = std::string("/") + CE_INSTALLED_PROGRAMS;
    // The length test comes first because the subtraction after it is unsigned and would wrap for
    // a shorter folder. Equal length is refused too, as it would leave an empty prefix.
    if (programFolder.size() <= programs.size() ||
        programFolder.compare(programFolder.size() - programs.size(), programs.size(), programs) != 0)
        return "";
    // Swaps the programs part for the resources part under the same prefix. Whether that folder
    // exists is left to the caller to check.
    return programFolder.substr(0, programFolder.size() - programs.size()) + "/" + CE_INSTALLED_RESOURCES;
}

}  // namespace

// Tries the candidates from the most specific to the loosest and takes the first that holds the
// strings file. The installed folder comes before the source tree, so an installed program does
// not pick up the tree it was built from while its own resources are in place.
std::string ResourceFolderFor(const std::string& programFolder, const std::string& sourceFolder) {
    if (const std::string installed = InstalledFolder(programFolder); !installed.empty() && HoldsStrings(installed))
        return installed;
    if (!sourceFolder.empty() && HoldsStrings(sourceFolder)) return sourceFolder;
    // Looks beside the program and then in its parents, three folders at most. From "/a/b/c/d" it
    // tries "/a/b/c/d/resources", "/a/b/c/resources" and "/a/b/resources". An empty program folder
    // skips the loop.
    std::string dir = programFolder;
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        const std::string candidate = dir + "/resources";
        if (HoldsStrings(candidate)) return candidate;
        const size_t slash = dir.rfind('/');
        // A relative folder with no slash left has no parent to go to.
        if (slash == std::string::npos) break;
        // Drops the last folder name. For "/a" this leaves "", which ends the loop, so
        // "/resources" in the root is not tried.
        dir.resize(slash);
    }
    return "";
}

std::string DefaultResourceFolder() {
    // A variable that is set but empty counts as unset. A value given is taken as it stands,
    // without the check for the strings file and with no fallback: if the folder is wrong,
    // LoadResourceStrings answers -1.
    if (const char* env = std::getenv("CHARTENGINE_RESOURCES"); env && *env) return env;
    return ResourceFolderFor(ProgramFolder(), CE_SOURCE_RESOURCES);
}

// Without the test an empty folder would turn into "/" and the name, a path in the root of the
// file system.
std::string ResourceFile(const std::string& folder, const std::string& name) {
    return folder.empty() ? std::string() : folder + "/" + name;
}

// Ids that came just from the file have no text afterwards, and an id whose text the file replaced
// answers its built-in one again.
void ResetResourceStrings() { Loaded().clear(); }

}  // namespace toolkit
