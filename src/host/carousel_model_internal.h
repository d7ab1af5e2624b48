// The carousel's list of waiting charts and what it does with them without a window of its own:
// stepping through them, the batch calls, saving (one, numbered, all), setting a chart aside,
// opening one elsewhere, and the files kept when the application quits. What a step needs of the
// carousel window (showing a chart, the strip, the menus, the dialogs, closing) goes through
// CarouselSeams, which the carousel window fills and tests fake.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/carousel_entry_internal.h"

namespace host {

struct CarouselSeams {
    void* context = nullptr;
    // Shows the chart file in the view (event 1016).
    void (*showFile)(void* context, const char* fileName) = nullptr;
    // The strip's list: append a title, remove a line, select a line.
    void (*stripAdd)(void* context, const char* title) = nullptr;
    void (*stripRemove)(void* context, int16_t index) = nullptr;
    void (*stripSelect)(void* context, int16_t index) = nullptr;
    // Menu item state and text.
    void (*enableMenu)(void* context, int32_t id, bool enabled) = nullptr;
    void (*menuText)(void* context, int32_t id, const char* text) = nullptr;
    // Posts event 1018: the carousel closes.
    void (*postClose)(void* context) = nullptr;
    // Makes a chart window of the entry's file and tag (the view's chart handed over); 1 when made.
    int16_t (*openInChartWindow)(void* context, const CarouselEntryRec& entry) = nullptr;
    // The save-all dialog 7201 over the directory with the default prefix: 1 and the prefix when
    // accepted.
    int16_t (*runSaveAllDialog)(void* context, const std::string& directory, std::string* prefix) = nullptr;
};

// The menu items that the carousel's state enables.
inline constexpr int32_t kCmdNextChart = 3001;
inline constexpr int32_t kCmdPreviousChart = 3002;
inline constexpr int32_t kCmdGoToChart = 3003;
inline constexpr int32_t kCmdPrint = 10009;
inline constexpr int32_t kCmdRestoreHeld = 10020;

// The carousel's messages of its own: a host data file it cannot read, a data set that gives no
// chart; each names the file the data set came from.
inline constexpr int32_t kCarouselUnreadable = 7450;
inline constexpr int32_t kCarouselNoChart = 7451;

// The name by which the carousel's messages call a file handed to it: the host's own file for a
// copy the host made of it (SetCarouselShownName), else the file's name.
void SetCarouselShownName(const std::string& file, const std::string& shown);
std::string CarouselShownName(const std::string& file);

class CarouselModel {
public:
    explicit CarouselModel(const CarouselSeams& seams);
    // Deletes every waiting file and the held one.
    ~CarouselModel();
    CarouselModel(const CarouselModel&) = delete;
    CarouselModel& operator=(const CarouselModel&) = delete;

    // Adds the charts of a host data file (event 1015) and deletes the file: usable data sets are
    // appended, refused ones lose their spooled file. A file that cannot be read shows 7450 and
    // leaves no spooled file (a listing that stopped part way included). With no entries
    // afterwards the carousel closes.
    void AddHostDataFile(const char* name);
    // The name (CarouselShownName) of the host data file a spooled chart file came from; the
    // spooled file's own name when it came from none.
    std::string SourceOf(const std::string& spooled) const;
    // Appends one entry (owned from then on).
    void Append(CarouselEntryRec* entry);

    void ShowAt(int16_t index);
    void ShowNext();
    void ShowPrevious();
    // Shows the first entry whose tag has the key's number and agrees with it over the shorter
    // length; 1 when one was found.
    int16_t ShowChart(const char* key);

    // The batch calls: the current title (72 bytes with its terminator), 0 past the end; save the
    // current chart under a name and drop it; step past it (never beyond the count).
    int16_t GetChartName(char* buffer) const;
    int16_t SaveChartAs(const char* fileName);
    void DiscardChart();

    // Production close: saves every chart as prefix + n + ".cht" from 1; 1 when none is left.
    int16_t SaveNumbered(const std::string& prefix);
    // The close question's "save": the directory chooser and dialog 7201, then every chart as
    // directory/prefix n .cht and message 7170 with the count. 1 when the carousel may close.
    int16_t SaveAll();

    // Sets the current chart aside (hold 1; a chart held before is deleted with its file) or
    // drops it while its file goes elsewhere (hold 0).
    void RemoveCurrent(int16_t hold);
    void RestoreHeld();
    // Opens the current chart in a chart window of its own; its file goes with it.
    void OpenInChartWindow();

    // Quitting: every waiting file becomes the next free "chfilN.cht" in the folder; the entries
    // are dropped (the held entry is neither renamed nor deleted). Answers the names kept.
    std::vector<std::string> RenameFiles(const std::string& folder);
    // Closing: every waiting file and the held one are deleted.
    void DiscardAll();

    int16_t count() const { return count_; }
    int16_t current() const { return current_; }
    int16_t GetWord18() const { return current_; }
    int16_t savedIndex() const { return savedIndex_; }
    int16_t saveCounter() const { return saveCounter_; }
    const CarouselEntryRec* held() const { return held_; }
    const CarouselEntryRec* CurrentEntry() const { return entries_.At(current_); }
    CarouselEntryList& entries() { return entries_; }

private:
    void SetSteppingEnabled();
    CarouselEntryRec* Unlink(int16_t index);
    void ShowHeldState();

    CarouselSeams seams_;
    CarouselEntryList entries_;
    int16_t count_ = 0;
    int16_t current_ = 0;
    int16_t savedIndex_ = 0;
    int16_t saveCounter_ = 0;
    CarouselEntryRec* held_ = nullptr;
    std::map<std::string, std::string> sources_;
};

}  // namespace host
