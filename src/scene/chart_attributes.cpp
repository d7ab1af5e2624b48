// The chart's common attributes in and out: the header record, the take-over of another chart's
// parts, the attribute-set export and import of the common parts, the font table, templates and
// the font normalisation before a type conversion.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "model/matrix_handles.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "render/chart_fonts.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "scene/chart.h"
#include "scene/chart_window_hooks.h"
#include "scene/leaf_element.h"
#include "scene/title_block_internal.h"
#include "util/file_io.h"
#include "util/font_table.h"

namespace scene {

namespace {

// Empties a font table: entries released, count 0.
void ResetTable(util::FontTableHead& table) {
    util::FontTableFree(&table);
    table.count = 0;
}

// Whether a table holds an entry of that face name.
bool HasFace(const util::FontTableHead& table, const char* face) {
    for (const util::FontEntryRec* e = table.first; e; e = e->link)
        if (std::strcmp(e->faceName, face) == 0) return true;
    return false;
}

// The shown flag travels in the style record's callerWord, where the import side compares it with
// the chart's own state. With no frame only that word is written and the rest of the record stays
// as the caller left it.
void FrameStyle(FrameElement* frame, StyleRec& out, int16_t shown) {
    if (frame) frame->GetStyle(out);
    out.callerWord = shown;
}

}  // namespace

int16_t Chart::GetHeaderRecord(ChartHeaderExchangeRec& record) {
    record.family = family_;
    record.subfamily = subfamily_;
    record.orientation = GetOrientation();
    record.optionFlag = GetOptionFlag();
    FrameStyle(innerFrame_, record.innerFrame, IsInnerFrameShown());
    FrameStyle(outerFrame_, record.outerFrame, IsOuterFrameShown());
    // Emptied before the context test, so a record used a second time does not keep the fonts of
    // its earlier use. Without a context the colours stay untouched and the answer is still 1.
    record.ClearFonts();
    if (!context_) return 1;
    std::memcpy(record.colors, context_->options->colorTable, sizeof record.colors);
    for (const util::FontEntryRec* e = context_->options->fontTable.first; e; e = e->link) record.AddFont(*e);
    return 1;
}

int16_t Chart::GetTitleRecord(TitleExchangeRec& record) {
    if (!titles_) return 0;
    titles_->GetRecord(record);
    return 1;
}

int16_t Chart::GetFootnoteRecord(FootnoteExchangeRec& record) {
    if (!footnotes_) return 0;
    footnotes_->GetRecord(record);
    return 1;
}

// Replaces the whole font table from one of two sources, the other being null. The source must not
// be the chart's own table, which is emptied before the source is read.
void Chart::RebuildFontTable(const FontEntryList* fonts, const util::FontTableHead* table) {
    if (!context_) return;
    ChartHeaderExchangeRec old;
    // Taken before the reset: the record lists the fonts from the live table, so afterwards it
    // would list none and RemapFont would have no old entries to work from.
    GetHeaderRecord(old);
    ResetTable(context_->options->fontTable);
    if (fonts) {
        for (const util::ListNodeRec* n = fonts->FirstNode(); n; n = n->next) {
            // RegisterFont writes the new id into the entry it is given, so it gets a copy and the
            // source list keeps its own ids.
            util::FontEntryRec copy = *static_cast<const util::FontEntryRec*>(n->element);
            RegisterFont(copy);
        }
    }
    if (table) {
        for (const util::FontEntryRec* e = table->first; e; e = e->link) {
            util::FontEntryRec copy = *e;
            RegisterFont(copy);
        }
    }
    RemapFont(old);
}

// Option flag and frame visibility can only be toggled, so each is compared first: shown 1 against
// a recorded 0 toggles once, 1 against 1 does nothing. The recorded words must therefore use the
// same values as the getters. Without a context the fonts and colours are skipped but the rest
// still applies.
void Chart::ApplyHeaderRecord(const ChartHeaderExchangeRec& record) {
    RebuildFontTable(&record.fonts, nullptr);
    if (context_) {
        // The colours go into the chart's own table too, so that a save and the palette keep them.
        std::memcpy(context_->options->colorTable, record.colors, sizeof record.colors);
        const std::string driver = render::WinGetDriverPath(window_);
        if (!driver.empty()) render::ColorMapWrite(driver + "/chart", record.colors);
    }
    SetOrientation(record.orientation);
    if (GetOptionFlag() != record.optionFlag) ToggleOptionFlag();
    if (outerFrame_) outerFrame_->SetStyle(record.outerFrame);
    if (IsOuterFrameShown() != record.outerFrame.callerWord) ToggleOuterFrame();
    if (innerFrame_) innerFrame_->SetStyle(record.innerFrame);
    if (IsInnerFrameShown() != record.innerFrame.callerWord) ToggleInnerFrame();
}

// A record counts only when the source answers non-zero, and a block this chart lacks is passed
// over. The flag reaches titles and footnotes only; the header is applied whole.
void Chart::TakeOverAttributes(ChartExchange& source, int16_t flag) {
    ChartHeaderExchangeRec header;
    TitleExchangeRec titles;
    FootnoteExchangeRec footnotes;
    if (source.GetHeaderRecord(header) != 0) ApplyHeaderRecord(header);
    if (source.GetTitleRecord(titles) != 0 && titles_) titles_->TakeOver(titles, flag);
    if (source.GetFootnoteRecord(footnotes) != 0 && footnotes_) footnotes_->TakeOver(footnotes, flag);
}

void Chart::TakeOverAttrSets(ChartExchange& source, int16_t mode, model::AttrTakeOverTarget target) {
    model::AttrSet theirs, own;
    source.ExportAttributes(theirs);
    // Comes before the own export, so that the own set describes the chart on the source's fonts;
    // exported earlier, it would carry the replaced table into the merge.
    ImportFonts(theirs);
    ExportAttributes(own);
    model::AttrTakeOver(target, theirs, own, model::AttrTakeOverMode(mode));
    ImportAttributes(own);
}

void Chart::ExportCommon(model::AttrSet& set) {
    if (footnotes_) footnotes_->ExportToAttrSet(set);
    if (titles_) titles_->ExportToAttrSet(set);
    FrameStyle(innerFrame_, set.innerFrame, IsInnerFrameShown());
    FrameStyle(outerFrame_, set.outerFrame, IsOuterFrameShown());
    set.autoAdjust = GetOptionFlag();
    set.orientation = GetOrientation();
}

void Chart::ImportCommon(const model::AttrSet& set) {
    if (footnotes_) {
        footnotes_->ImportStyles(set);
        footnotes_->ImportFootnotesFromSet(set);
    }
    if (titles_) {
        titles_->ImportStyles(set);
        titles_->ImportTitlesFromSet(set);
    }
    if (innerFrame_) innerFrame_->SetStyle(set.innerFrame);
    if (IsInnerFrameShown() != set.innerFrame.callerWord) ToggleInnerFrame();
    if (outerFrame_) outerFrame_->SetStyle(set.outerFrame);
    if (IsOuterFrameShown() != set.outerFrame.callerWord) ToggleOuterFrame();
    if (GetOptionFlag() != set.autoAdjust) ToggleOptionFlag();
    SetOrientation(set.orientation);
}

// A replacement, not a merge: faces of this chart that the set lacks leave the table.
void Chart::ImportFonts(const model::AttrSet& set) { RebuildFontTable(nullptr, &set.fontTable); }

void Chart::ImportColorsFontsCommon(model::AttrSet& set) {
    if (context_) set.ApplyColorTable(window_, context_->options->colorTable);
    ImportFonts(set);
    // Must follow ImportFonts, which reads this table. The caller's set has no fonts left
    // afterwards.
    util::FontTableFree(&set.fontTable);
    ImportCommon(set);
}

int32_t Chart::RegisterFont(util::FontEntryRec& entry) {
    // An id from another table means nothing here, so it is dropped first; without a context the
    // entry and the answer are both -1.
    entry.fontId = -1;
    if (!context_) return -1;
    util::FontTableHead& table = context_->options->fontTable;
    if (util::FontTableFindByName(&table, &entry) == 1) return entry.fontId;
    util::FontTableAppend(&table, &entry);
    return entry.fontId;
}

int16_t Chart::GetFontEntry(util::FontEntryRec& out, int32_t id) const {
    if (!context_) {
        out = util::FontEntryRec{};
        out.fontId = id;
        return 0;
    }
    return util::FontTableFindById(&context_->options->fontTable, &out, id);
}

// The new order is built in a temporary set and then imported, which renumbers the entries and
// remaps the elements. With the default face A, a table of B, A becomes A, B with ids 0 and 1.
void Chart::NormalizeFonts() {
    if (!context_) return;
    model::AttrSet set;
    ExportAttributes(set);
    ResetTable(set.fontTable);
    render::FontTableFindOrAddDefault(&set.fontTable);
    for (const util::FontEntryRec* e = context_->options->fontTable.first; e; e = e->link) {
        // Skips the default face, already placed first, and any face name that occurs twice.
        if (HasFace(set.fontTable, e->faceName)) continue;
        util::FontEntryRec copy = *e;
        util::FontTableAppend(&set.fontTable, &copy);
    }
    ImportFonts(set);
}

Chart* Chart::ConvertTo(int16_t kind, int16_t type) {
    NormalizeFonts();
    return ChangeType(kind, type);
}

int32_t Chart::SaveTemplate(const char* fileName) {
    if (!context_) return 1;
    model::DmSetCurrentMatrixHandle(context_->dataMatrix);
    const int32_t status = scene::ChartTemplateSave(fileName, *context_);
    // Only the modified flag is cleared; the separate changed flag keeps its value for
    // TakeChangedFlag.
    if (status == 0) modified_ = 0;
    return status;
}

Chart* Chart::ApplyGalleryTemplate(int32_t window) {
    const std::string& folder = hostsvc::WorkDir();
    if (folder.empty() || !context_) return nullptr;
    std::string name = folder;
    if (name.back() != '/') name += '/';
    name += "galnewXXXXXX";
    // Creates the file and replaces the six X in place, so the name is reserved. The descriptor is
    // closed at once because saving and loading go by name.
    const int fd = mkstemp(name.data());
    if (fd < 0) return nullptr;
    close(fd);
    const int16_t wasModified = modified_;
    if (SaveTemplate(name.c_str()) != 0) {
        util::FileDelete(name.c_str());
        return nullptr;
    }
    // SaveTemplate cleared the modified flag, but a temporary file is no save of the user's chart,
    // so the mark is put back.
    if (wasModified) SetChanged();
    char newName[kChartNameMax + 1] = {};
    Chart* copy = ChartCreateFromSource(window, name.c_str(), newName, context_->options->colorTable, 1);
    // Deleted only after the copy has been read from it, and also when no copy came back.
    util::FileDelete(name.c_str());
    return copy;
}

}  // namespace scene
