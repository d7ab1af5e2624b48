// The pie's plot object: construction from the block, the option setters with their state
// words, the styles of the label parts and the slice styles of the attribute sets.
#include "charts/pie/pie_plot_internal.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "charts/pie/pie_chart.h"
#include "render/chart_context.h"
#include "util/code_tables.h"

namespace charts::pie {

namespace {

// Connects the pie's type block with the elements a user can select and edit. The constructor
// copies the options out of the block, translating stored codes into the dialog's codes, and
// creates the label elements and sectors on addresses of the block's cells. The option setters go
// the other way: they change the plot's copy first and then, if a block is present, the block's
// field. The block is looked up anew on each call, so the code has to cope with its absence.
// Sector order equals slice order, and the exchange of slice styles with attribute sets relies on
// that.
constexpr int16_t kValuePercentBits = (1 << kBitValues) | (1 << kBitPercents);

// The text blank-padded into a 20-character slot.
void FillSlot(char* slot, const char* text) {
    // A null text counts as empty and blanks the slot; a text over 20 characters is cut.
    const size_t n = text ? std::min(std::strlen(text), static_cast<size_t>(kSlotWidth)) : 0;
    std::memset(slot, ' ', kSlotWidth);
    if (n > 0) std::memcpy(slot, text, n);
}

// Values and percents share one state word because together they make up label_kind, and leaders
// and arrows share another. The answer can be null, so callers must test it.
int32_t* StateOfBit(PieTypeBlockRec& b, int bit) {
    switch (bit) {
        case kBitValues:
        case kBitPercents: return &b.label_kind_state;
        case kBitLeaders:
        case kBitArrows: return &b.leader_state;
        case kBitLabelBoxes: return &b.label_box_state;
        case kBitLabelFrame: return &b.label_frame_state;
        default: return nullptr;
    }
}

}  // namespace

// Trailing NULs are dropped as well as blanks, while inner and leading blanks stay. A full slot
// yields 20 characters, which with the NUL fill the 21 bytes of out; a blank slot yields an empty
// string.
void PieSlotText(const char* slot, char out[kPieOtherNameLength + 1]) {
    int32_t n = kSlotWidth;
    while (n > 0 && (slot[n - 1] == ' ' || slot[n - 1] == '\0')) --n;
    std::memcpy(out, slot, static_cast<size_t>(n));
    out[n] = '\0';
}

// ---- sectors

int16_t PieSector::IsSelectedSector() {
    const scene::Chart* chart = GetRootChart();
    return chart && chart->GetSelected() == this ? 1 : 0;
}

int16_t PieSector::IsExploded() {
    const render::ChartContextRec* c = GetContext();
    if (!c || !c->typeBlock) return 0;
    const PieTypeBlockRec& b = c->typeBlock->pie;
    const int16_t s = Slice();
    // explode_count needs its own test, because the number of sectors is bounded by the style and
    // key arrays and not by the flags.
    return b.explode_flags && s >= 0 && s < b.explode_count && b.explode_flags[s] != 0 ? 1 : 0;
}

int16_t PieSector::SetExploded(int16_t flag) {
    render::ChartContextRec* c = GetContext();
    if (!c || !c->typeBlock) return 0;
    PieTypeBlockRec& b = c->typeBlock->pie;
    const int16_t s = Slice();
    if (!b.explode_flags || s < 0 || s >= b.explode_count) return 0;
    // Any non-zero flag is stored as 1. The answer is 1 even when the slice already had this
    // state, so it means "written" rather than "different".
    b.explode_flags[s] = flag != 0 ? 1 : 0;
    b.pie_state = render::kStateRecompute;
    return 1;
}

// ---- the plot

PiePlot::PiePlot(PieChart* chart) : CompositeElement(chart) {
    PieTypeBlockRec* block = GetPieRecord();
    // Without a block the options stay 0 and the element pointers null, with no sectors.
    if (!block) return;
    PieTypeBlockRec& b = *block;
    startHour_ = static_cast<int16_t>(b.start_hour);
    threshold_ = static_cast<float>(b.group_threshold);
    decimals_ = static_cast<int16_t>(b.label_decimals);
    const std::pair<int32_t, int> bits[] = {{b.group_small, kBitGroupSmall},   {b.show_label_a, kBitLabelA},
                                            {b.show_leaders, kBitLeaders},     {b.show_arrows, kBitArrows},
                                            {b.show_label_boxes, kBitLabelBoxes}, {b.show_label_frame, kBitLabelFrame}};
    for (const auto& [field, bit] : bits)
        if (field != 0) flags_ = static_cast<int16_t>(flags_ | (1 << bit));
    // The label kind has no field per bit: its code supplies the values and percents bits at once.
    // ApplyFlagToBlock does the reverse.
    flags_ = static_cast<int16_t>(flags_ | util::CodeFromStored(kPieLabelKindCodes, static_cast<int16_t>(b.label_kind)));
    layoutChoice_ = util::CodeFromStored(kPieLabelLayoutCodes, static_cast<int16_t>(b.label_layout));
    formatChoice_ = util::CodeFromStored(kPieNumberFormatCodes, static_cast<int16_t>(b.number_format));
    // The last name slot belongs to the combined slice. With 5 slices name_count is 6 and the name
    // starts at offset 20 * 5 = 100.
    if (b.slice_names && b.name_count > 0) PieSlotText(b.slice_names + kSlotWidth * (b.name_count - 1), otherName_);

    // Each element receives the addresses of its own key, style and state cells inside the block.
    labelA_ = new scene::TextElement(&b.label_a_key, &b.label_a_style, &b.label_a_state, this);
    labelC_ = new scene::TextElement(&b.label_c_key, &b.label_c_style, &b.label_c_state, this);
    leaders_ = new scene::LineElement(&b.leader_key, &b.leader_style, &b.leader_element_state, this);
    labelBoxes_ = new scene::FillElement(&b.label_box_key, &b.label_box_style, &b.label_box_state, this);
    labelFrame_ = new scene::FillElement(&b.label_frame_key, &b.label_frame_style, &b.label_frame_state, this);
    MakeSectors(b);
}

// A sector for each slice index 0 to slice_count (the last the combined slice), but only for
// the entries that the style and key arrays hold: a compute pass that failed leaves them short
// or missing.
void PiePlot::MakeSectors(PieTypeBlockRec& b) {
    if (!b.slice_styles || !b.slice_keys) return;
    int32_t n = b.slice_count + 1;
    // The shortest array decides: 5 slices ask for 6 sectors, but with 6 styles and 4 keys only 4
    // are made.
    n = std::min({n, b.style_count, b.slice_key_capacity});
    util::TypedListIter<PieSector> at(sectors_);
    for (int32_t i = 0; i < n; ++i) {
        // All sectors share one state word, while key and style are addresses inside the block's
        // arrays. Such an address does not follow when PieAssignSliceStyles replaces the style
        // array.
        auto* sector = new PieSector(&b.slice_keys[i], &b.slice_styles[i], &b.slices_state, this,
                                     static_cast<int16_t>(i));
        if (!sector) break;
        // Moving to the end before each insertion appends the sector, which keeps list position
        // and slice index equal.
        at.Last();
        if (at.InsertAfter(sector) != util::kListDone) {
            // A sector the list did not take has no other owner. Stopping here also avoids a gap
            // in the indices.
            delete sector;
            break;
        }
    }
}

// Takes the pointer by reference so that the member itself becomes null; a null member is
// accepted.
template <class T>
void DeleteChild(T*& part) {
    delete part;
    part = nullptr;
}

PiePlot::~PiePlot() {
    DeleteChild(labelA_);
    DeleteChild(labelC_);
    DeleteChild(leaders_);
    DeleteChild(labelBoxes_);
    DeleteChild(labelFrame_);
    sectors_.DeleteAll();
}

// The cast holds because the constructor accepts nothing but a PieChart as parent.
PieChart* PiePlot::Chart() const { return static_cast<PieChart*>(GetParent()); }

PieTypeBlockRec* PiePlot::GetPieRecord() const {
    render::ChartContextRec* c = GetContext();
    return c && c->typeBlock ? &c->typeBlock->pie : nullptr;
}

void PiePlot::GetChildren(scene::ElementPtrList& list) {
    list.Add(labelA_);
    list.Add(labelC_);
    list.Add(leaders_);
    list.Add(labelBoxes_);
    list.Add(labelFrame_);
    util::TypedListIter<PieSector> it(sectors_);
    for (PieSector* s = it.First(); s; s = it.Next()) list.Add(s);
}

// ---- options

int16_t PiePlot::GetFlag(int bit) const {
    // Arrows read as off under layout choice 0, but their bit stays in flags_ and shows again once
    // another layout is chosen.
    if (bit == kBitArrows && layoutChoice_ == 0) return 0;
    return static_cast<int16_t>((flags_ >> bit) & 1);
}

int16_t PiePlot::SetFlag(int bit, int16_t on) {
    if (bit < 0 || bit >= kPieOptionBitCount) return 0;
    // Reads the raw bit and not GetFlag, which would hide a set arrows bit under layout choice 0
    // and make the flip below go the wrong way.
    const int16_t now = static_cast<int16_t>((flags_ >> bit) & 1);
    if (now == (on != 0 ? 1 : 0)) return 0;
    // The bit is known to differ here, so flipping it sets the wanted state. This must come before
    // ApplyFlagToBlock, which reads the new state from flags_.
    flags_ = static_cast<int16_t>(flags_ ^ (1 << bit));
    ApplyFlagToBlock(bit);
    return 1;
}

void PiePlot::ApplyFlagToBlock(int bit) {
    PieTypeBlockRec* block = GetPieRecord();
    if (!block) return;
    PieTypeBlockRec& b = *block;
    const int32_t on = (flags_ >> bit) & 1;
    switch (bit) {
        case kBitGroupSmall: b.group_small = on; break;
        case kBitLabelA: b.show_label_a = on; break;
        case kBitValues:
        case kBitPercents:
            // Either bit changes the common label kind, so both are read again. With values on and
            // percents just switched on the masked flags are 4 + 8 = 12; with both off they are 0
            // and labels_shown becomes 0.
            b.labels_shown = (flags_ & kValuePercentBits) != 0 ? 1 : 0;
            b.label_kind = util::CodeToStored(kPieLabelKindCodes, static_cast<int16_t>(flags_ & kValuePercentBits));
            break;
        case kBitLeaders: b.show_leaders = on; break;
        case kBitArrows: b.show_arrows = on; break;
        case kBitLabelBoxes: b.show_label_boxes = on; break;
        case kBitLabelFrame: b.show_label_frame = on; break;
        default: break;
    }
    if (int32_t* state = StateOfBit(b, bit)) *state = render::kStateRecompute;
}

// Answers 1 even for an unchanged hour or without a block, so a caller that wants to detect a
// change must compare first. The hour's range is not checked.
int16_t PiePlot::SetStartHour(int16_t hour) {
    startHour_ = hour;
    if (PieTypeBlockRec* b = GetPieRecord()) {
        b->start_hour = hour;
        b->start_state = render::kStateRecompute;
    }
    return 1;
}

// The added half percent makes the cut to an integer round. 29 percent is held as a float slightly
// below 0.29, which would be cut to 28; with the addition it is about 29.5 and gives 29.
int16_t PiePlot::GetThresholdPercent() const { return static_cast<int16_t>((threshold_ + 0.005) * 100); }

int16_t PiePlot::SetThresholdPercent(int16_t percent) {
    // Kept as a fraction, so 5 becomes 0.05 in both the plot and the block.
    threshold_ = static_cast<float>(percent) / 100.0f;
    if (PieTypeBlockRec* b = GetPieRecord()) {
        b->group_threshold = threshold_;
        b->group_state = render::kStateRecompute;
    }
    return 1;
}

int16_t PiePlot::SetDecimals(int16_t decimals) {
    decimals_ = decimals;
    if (PieTypeBlockRec* b = GetPieRecord()) {
        // A zero here also removes the decimal of the percent texts, see PieFormatEntryText.
        b->label_decimals = decimals;
        b->format_state = render::kStateRecompute;
    }
    return 1;
}

int16_t PiePlot::SetNumberFormat(int16_t choice) {
    formatChoice_ = choice;
    if (PieTypeBlockRec* b = GetPieRecord()) {
        // The plot keeps the dialog's choice while the block gets the stored code, so the two
        // numbers must not be compared directly.
        b->number_format = util::CodeToStored(kPieNumberFormatCodes, choice);
        b->format_state = render::kStateRecompute;
    }
    return 1;
}

int16_t PiePlot::SetLabelLayout(int16_t choice) {
    // Also affects GetFlag, whose answer for the arrows depends on this choice.
    layoutChoice_ = choice;
    if (PieTypeBlockRec* b = GetPieRecord()) {
        b->label_layout = util::CodeToStored(kPieLabelLayoutCodes, choice);
        b->layout_state = render::kStateRecompute;
    }
    return 1;
}

// ---- styles

namespace {
scene::ChartElement* PartOf(int part, scene::ChartElement* a, scene::ChartElement* c, scene::ChartElement* l,
                            scene::ChartElement* boxes, scene::ChartElement* frame) {
    // The order of this array defines the part numbers that GetPartStyle and SetPartStyle accept.
    scene::ChartElement* parts[kPieStyleCount] = {a, c, l, boxes, frame};
    return part >= 0 && part < kPieStyleCount ? parts[part] : nullptr;
}
}  // namespace

void PiePlot::GetPartStyle(int part, scene::StyleRec& out) {
    if (scene::ChartElement* e = PartOf(part, labelA_, labelC_, leaders_, labelBoxes_, labelFrame_)) e->GetStyle(out);
}

void PiePlot::SetPartStyle(int part, const scene::StyleRec& style) {
    if (scene::ChartElement* e = PartOf(part, labelA_, labelC_, leaders_, labelBoxes_, labelFrame_)) e->SetStyle(style);
}

// ---- slice styles and names

void PiePlot::ExportSliceStyles(model::PieSliceStyleList& list) {
    scene::DataItemList categories;
    Chart()->ListAllCategories(categories);
    util::TypedListIter<PieSector> it(sectors_);
    util::TypedListIter<model::PieSliceStyleRec> at(list);
    int32_t index = 0;
    for (PieSector* s = it.First(); s; s = it.Next(), ++index) {
        const scene::DataItemRec* category = categories.At(index);
        // Sectors beyond the last category are not exported.
        if (!category) break;
        auto* rec = new model::PieSliceStyleRec;
        if (!rec) break;
        std::memcpy(rec->name, category->name, std::min(std::strlen(category->name), static_cast<size_t>(kPieOtherNameLength)));
        s->GetStyle(rec->style);
        rec->flags = s->IsExploded();
        at.Last();
        // Appends, so the records keep the slice order that ImportSliceStyles counts on.
        if (at.InsertAfter(rec) != util::kListDone) {
            delete rec;
            break;
        }
    }
}

void PiePlot::ImportSliceStyles(const model::PieSliceStyleList& list) {
    scene::DataItemList categories;
    Chart()->ListAllCategories(categories);
    int32_t index = 0;
    for (const util::ListNodeRec* n = list.FirstNode(); n; n = n->next, ++index) {
        PieSector* s = sectors_.At(index);
        const scene::DataItemRec* category = categories.At(index);
        if (!s || !category) break;
        const auto* rec = static_cast<const model::PieSliceStyleRec*>(n->element);
        char name[kPieOtherNameLength + 1] = {};
        // Cut to 20 characters as in the export, so a longer category name still equals its
        // exported form. The zeroed buffer supplies the NUL.
        std::memcpy(name, category->name, std::min(std::strlen(category->name), static_cast<size_t>(kPieOtherNameLength)));
        // Only the record at the same position is compared. A category that has moved is not
        // searched for; its sector keeps its style and the loop goes on.
        if (std::strcmp(rec->name, name) != 0) continue;
        s->SetStyle(rec->style);
        s->SetExploded(rec->flags);
    }
}

int16_t PiePlot::SetOtherName(const char* text) {
    std::strncpy(otherName_, text ? text : "", kPieOtherNameLength);
    // strncpy writes no NUL when the text has 20 characters or more.
    otherName_[kPieOtherNameLength] = '\0';
    PieTypeBlockRec* b = GetPieRecord();
    // The plot's own copy is already changed when this answers 0; only the block's slot is
    // missing.
    if (!b || !b->slice_names || b->name_count < 1) return 0;
    FillSlot(b->slice_names + kSlotWidth * (b->name_count - 1), otherName_);
    return 1;
}

void PiePlot::StoreSliceName(int32_t slot, const char* text) {
    PieTypeBlockRec* b = GetPieRecord();
    if (!b || !b->slice_names || slot < 0 || slot >= b->name_count) return;
    // otherName_ is not updated here, so the combined slice's name in the last slot should go
    // through SetOtherName.
    FillSlot(b->slice_names + kSlotWidth * slot, text);
}

}  // namespace charts::pie
