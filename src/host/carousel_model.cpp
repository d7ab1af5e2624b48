// The carousel's entries and the steps over them.
#include "host/carousel_model_internal.h"

#include <cstdlib>
#include <cstring>

#include "host/carousel_files_internal.h"
#include "host/engine_state.h"
#include "model/host_data_set.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/busy_state.h"
#include "platform/hostsvc/host_services.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"
#include "util/file_io.h"

namespace host {

namespace {

// Keeps the list of waiting charts, each in its own spooled file, and steps through, saves, holds
// and removes them. The window is reached through the seams, each tested for null before use.
// count_ and current_ are kept beside the list: Append and Unlink leave both alone, so their
// callers must bring them up to date before showing a chart through ShowAt. When adding, saving
// all or removing leaves no chart, the window is asked to close.
constexpr int16_t kLoadOk = 6;
constexpr int32_t kSavedCount = 7170;
constexpr int32_t kDefaultPrefix = 7064;
constexpr int32_t kNothingHeld = 7093;
constexpr int32_t kSomethingHeld = 7094;
constexpr size_t kPrefixMax = 10;

// The first chart of a host data file waits as the current data set (read in place of the file): its file is
// written out before the file is copied.
void WriteOutIfInMemory(const char* fileName) {
    model::DataSetStreamRec* current = model::HdfGetCurrentDataSet();
    if (current != nullptr && current->inMemory && current->name != nullptr && fileName != nullptr &&
        std::strcmp(current->name, fileName) == 0)
        model::DataSetStreamWriteOut(current);
}

// The leading number of a tag, read as a 16-bit integer.
int16_t LeadingNumber(const char* text) { return static_cast<int16_t>(std::atol(text)); }

}  // namespace

namespace {

std::map<std::string, std::string>& ShownNames() {
    static std::map<std::string, std::string> names;
    return names;
}

}  // namespace

void SetCarouselShownName(const std::string& file, const std::string& shown) { ShownNames()[file] = shown; }

std::string CarouselShownName(const std::string& file) {
    const auto found = ShownNames().find(file);
    return found == ShownNames().end() ? file : found->second;
}

CarouselModel::CarouselModel(const CarouselSeams& seams) : seams_(seams) {}

std::string CarouselModel::SourceOf(const std::string& spooled) const {
    const auto found = sources_.find(spooled);
    return found == sources_.end() ? spooled : found->second;
}

CarouselModel::~CarouselModel() { DiscardAll(); }

void CarouselModel::SetSteppingEnabled() {
    if (!seams_.enableMenu) return;
    for (int32_t id : {kCmdNextChart, kCmdPreviousChart, kCmdGoToChart}) seams_.enableMenu(seams_.context, id, count_ > 1);
}

// Takes ownership: an entry that cannot be inserted is discarded with its file. Updating count_ is
// left to the caller.
void CarouselModel::Append(CarouselEntryRec* entry) {
    if (entry == nullptr) return;
    CarouselEntryListIter it(entries_);
    it.Last();
    if (it.InsertAfter(entry) != util::kListDone) {
        CarouselEntryDiscard(entry);
        return;
    }
    if (seams_.stripAdd) seams_.stripAdd(seams_.context, entry->title);
}

void CarouselModel::AddHostDataFile(const char* name) {
    const int16_t oldCount = count_;
    model::DataSetEntryRec* head = nullptr;
    int16_t status = model::DataSetList::Load(name, &head);
    if (status == kLoadOk && head != nullptr) {
        for (model::DataSetEntryRec* d = head; d != nullptr; d = d->next) {
            CarouselEntryRec* e = CarouselEntryCreate(*d);
            if (e != nullptr && e->status == kEntryUsable) {
                // Remembers under which shown name the host file of this spooled file goes, for
                // SourceOf.
                if (d->name != nullptr) sources_[d->name] = CarouselShownName(name ? name : "");
                Append(e);
                continue;
            }
            // A refused data set leaves no spooled file behind.
            if (d->name != nullptr) util::FileDelete(d->name);
            CarouselEntryDestroy(e);
        }
    } else {
        // A listing that stopped part way keeps the entries it made: their spooled files go.
        for (model::DataSetEntryRec* d = head; d != nullptr; d = d->next)
            if (d->name != nullptr) util::FileDelete(d->name);
        toolkit::ManagerMessageBox(kCarouselUnreadable, 0, CarouselShownName(name ? name : "").c_str());
    }
    model::DataSetList::Free(head);
    // Counted from the list, since Append may have dropped entries.
    count_ = static_cast<int16_t>(entries_.Count());
    if (count_ != 0) {
        if (seams_.enableMenu) seams_.enableMenu(seams_.context, kCmdPrint, true);
        SetSteppingEnabled();
        // The old count is the index of the first new chart: with 3 waiting and 2 added, index 3
        // is shown. If none was added, the display stays as it is.
        if (oldCount < count_) ShowAt(oldCount);
    } else if (seams_.postClose) {
        seams_.postClose(seams_.context);
    }
    // The host file is removed whether or not it could be read, once the load and any message
    // about it are done.
    if (name != nullptr) util::FileDelete(name);
}

void CarouselModel::ShowAt(int16_t index) {
    if (count_ <= 0) return;
    CarouselEntryRec* e = entries_.At(index);
    if (e == nullptr) return;
    if (seams_.stripSelect) seams_.stripSelect(seams_.context, index);
    // Set before showFile, so a callback that asks the model finds the new chart.
    current_ = index;
    if (seams_.showFile) seams_.showFile(seams_.context, e->fileName);
}

void CarouselModel::ShowNext() {
    if (count_ <= 0) return;
    ShowAt(static_cast<int16_t>(current_ + 1 >= count_ ? 0 : current_ + 1));
}

void CarouselModel::ShowPrevious() {
    if (count_ <= 0) return;
    ShowAt(static_cast<int16_t>(current_ <= 0 ? count_ - 1 : current_ - 1));
}

int16_t CarouselModel::ShowChart(const char* key) {
    if (key == nullptr) return 0;
    int16_t index = 0;
    CarouselEntryListIter it(entries_);
    for (CarouselEntryRec* e = it.First(); e != nullptr; e = it.Next(), ++index) {
        // The numbers must agree first, since the text is compared only over the shorter length:
        // key "1" would otherwise match the title "12 Bars".
        if (LeadingNumber(e->title) != LeadingNumber(key)) continue;
        size_t n = std::min(std::strlen(e->title), std::strlen(key));
        if (std::strncmp(e->title, key, n) != 0) continue;
        ShowAt(index);
        return 1;
    }
    return 0;
}

int16_t CarouselModel::GetChartName(char* buffer) const {
    const CarouselEntryRec* e = entries_.At(current_);
    if (e == nullptr || current_ < 0 || buffer == nullptr) return 0;
    // Writes the 71 title bytes and a terminator, so the buffer needs at least 72.
    std::memcpy(buffer, e->title, sizeof e->title);
    buffer[sizeof e->title] = '\0';
    return 1;
}

// Takes the entry out of the list and the strip and hands it to the caller to free; count_ still
// includes it.
CarouselEntryRec* CarouselModel::Unlink(int16_t index) {
    CarouselEntryListIter it(entries_, index);
    CarouselEntryRec* e = it.Remove();
    if (e != nullptr && seams_.stripRemove) seams_.stripRemove(seams_.context, index);
    return e;
}

int16_t CarouselModel::SaveChartAs(const char* fileName) {
    CarouselEntryRec* e = entries_.At(current_);
    if (e == nullptr || current_ < 0 || fileName == nullptr) return 0;
    WriteOutIfInMemory(e->fileName);
    if (CarouselCopyFile(e->fileName, fileName) == 0) return 0;
    // Reported only once the copy is there.
    if (Engine().prodMode) hostsvc::ReportProdOutput(fileName);
    // When the chart was saved onto its own spooled file, deleting that would remove the saved
    // chart.
    if (!SameFile(e->fileName, fileName)) util::FileDelete(e->fileName);
    CarouselEntryDestroy(Unlink(current_));
    // Keeps savedIndex_ on the same chart as entries before it leave: 3 becomes 2 when entry 0 is
    // saved. If that chart itself was saved, the index falls to 0.
    if (savedIndex_ == current_)
        savedIndex_ = 0;
    else if (current_ < savedIndex_)
        --savedIndex_;
    --count_;
    return 1;
}

void CarouselModel::DiscardChart() {
    if (current_ < count_) ++current_;
}

int16_t CarouselModel::SaveNumbered(const std::string& prefix) {
    for (int32_t n = 1; count_ > 0; ++n) {
        // The front entry is saved each time, as a success removes it. A failure ends the run, and
        // the charts not yet saved stay in the list.
        current_ = 0;
        if (SaveChartAs((prefix + std::to_string(n) + ".cht").c_str()) == 0) break;
    }
    if (count_ != 0) return 0;
    if (seams_.postClose) seams_.postClose(seams_.context);
    return 1;
}

int16_t CarouselModel::SaveAll() {
    // Saving works on the front entry through current_, so the chart on show is remembered here
    // and SaveChartAs moves the index along.
    savedIndex_ = current_;
    current_ = 0;
    std::string directory;
    int16_t chosen = toolkit::ManagerChooseFile("", "", &directory, toolkit::kChooseDirectory);
    int16_t result = 0;
    std::string prefix = toolkit::ResStringText(kDefaultPrefix).substr(0, kPrefixMax);
    if (chosen == 2) {
        result = 1;
    } else if (chosen == 1 && seams_.runSaveAllDialog && seams_.runSaveAllDialog(seams_.context, directory, &prefix)) {
        saveCounter_ = 0;
        hostsvc::BusyEnter();
        while (count_ > 0) {
            ++saveCounter_;
            current_ = 0;
            if (SaveChartAs(SaveAllFileName(directory, prefix, saveCounter_).c_str()) == 0) {
                // The failed chart gives its number back, so the counter holds how many were
                // saved.
                --saveCounter_;
                break;
            }
        }
        hostsvc::BusyLeave();
        if (count_ == 0) {
            toolkit::ManagerMessageBox(kSavedCount, 0, std::to_string(saveCounter_).c_str());
            saveCounter_ = 0;
            result = 1;
        }
    }
    if (count_ > 0) {
        // Back to the chart shown before, clamped to the last one: index 4, with three charts
        // saved from the front, is now 1.
        current_ = std::min<int16_t>(savedIndex_, static_cast<int16_t>(count_ - 1));
        ShowAt(current_);
        if (count_ == 1) SetSteppingEnabled();
    } else if (seams_.postClose) {
        seams_.postClose(seams_.context);
    }
    return result;
}

void CarouselModel::ShowHeldState() {
    if (seams_.menuText)
        seams_.menuText(seams_.context, kCmdRestoreHeld,
                        toolkit::ResStringText(held_ ? kSomethingHeld : kNothingHeld).c_str());
    if (seams_.enableMenu) seams_.enableMenu(seams_.context, kCmdRestoreHeld, held_ != nullptr);
}

void CarouselModel::RemoveCurrent(int16_t hold) {
    if (count_ <= 0) return;
    CarouselEntryRec* e = Unlink(current_);
    if (e == nullptr) return;
    if (hold) {
        // One chart is held at a time: holding another deletes the file of the former.
        CarouselEntryDiscard(held_);
        held_ = e;
        ShowHeldState();
    } else {
        CarouselEntryDestroy(e);
    }
    --count_;
    if (count_ == 1) SetSteppingEnabled();
    if (count_ == 0) {
        if (seams_.postClose) seams_.postClose(seams_.context);
        return;
    }
    // The following chart slides into the freed index; only removing the last one needs a step
    // back, as from 2 to 1 when two of three remain.
    if (current_ >= count_) current_ = static_cast<int16_t>(count_ - 1);
    ShowAt(current_);
}

void CarouselModel::RestoreHeld() {
    if (held_ == nullptr || count_ <= 0) return;
    CarouselEntryRec* e = held_;
    // Cleared before Append, which takes ownership and frees the entry if it cannot insert it;
    // held_ would then dangle.
    held_ = nullptr;
    Append(e);
    count_ = static_cast<int16_t>(entries_.Count());
    SetSteppingEnabled();
    ShowHeldState();
    ShowAt(static_cast<int16_t>(count_ - 1));
}

void CarouselModel::OpenInChartWindow() {
    const CarouselEntryRec* e = CurrentEntry();
    if (e == nullptr || seams_.openInChartWindow == nullptr) return;
    // The entry leaves only when the call reports success; its file stays on disk, since
    // RemoveCurrent(0) does not delete it.
    if (seams_.openInChartWindow(seams_.context, *e)) RemoveCurrent(0);
}

std::vector<std::string> CarouselModel::RenameFiles(const std::string& folder) {
    std::vector<std::string> kept;
    int32_t n = 0;
    while (CarouselEntryRec* e = CarouselEntryListIter(entries_).Remove()) {
        WriteOutIfInMemory(e->fileName);
        // The counter carries on from file to file, so names already passed are not tried again. A
        // file that cannot be kept stays where it is and is missing from the answer.
        std::string name = KeepAsNextFreeName(e->fileName, folder, &n);
        if (!name.empty()) kept.push_back(std::move(name));
        CarouselEntryDestroy(e);
    }
    CarouselEntryDestroy(held_);
    held_ = nullptr;
    count_ = 0;
    current_ = 0;
    return kept;
}

// Deletes the files as well, and the destructor calls this. To keep the listed charts past the
// model's life, RenameFiles must run first; it leaves the list empty, so nothing is deleted
// afterwards.
void CarouselModel::DiscardAll() {
    while (CarouselEntryRec* e = CarouselEntryListIter(entries_).Remove()) CarouselEntryDiscard(e);
    CarouselEntryDiscard(held_);
    held_ = nullptr;
    count_ = 0;
}

}  // namespace host
