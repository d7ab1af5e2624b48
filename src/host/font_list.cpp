// The sorted font list built from the font enumeration.
#include "host/font_list.h"

#include <cstring>
#include <new>

#include "platform/hostsvc/printing.h"

namespace host {

namespace {

// Collects the font faces of a screen or printer device context in a linked list that is sorted as
// it grows. GetKQFontList passes the address of its head pointer through EnumFonts to
// KqFontCallback, which puts each new face in its place. The nodes come from new and go back
// through FreeKQFontList.
constexpr size_t kFaceMax = sizeof(FontListNodeRec::face) - 1;

// Byte-wise comparison of two faces over at most 32 bytes, unsigned.
int CompareFaces(const char* a, const char* b) {
    return std::strncmp(a, b, sizeof(FontListNodeRec::face));
}

}  // namespace

int16_t KqFontCallback(const win::LOGFONT* font, const void*, int16_t, void* data) {
    auto** head = static_cast<FontListNodeRec**>(data);
    if (font == nullptr || head == nullptr) return 1;
    char face[sizeof(FontListNodeRec::face)] = {};
    std::memcpy(face, font->lfFaceName, strnlen(font->lfFaceName, kFaceMax));
    // Points at the pointer to change, the head or a node's next, so an insertion at the front
    // needs no case of its own.
    FontListNodeRec** link = head;
    while (*link != nullptr) {
        int order = CompareFaces((*link)->face, face);
        if (order == 0) return 1;
        if (order > 0) break;
        link = &(*link)->next;
    }
    auto* node = new (std::nothrow) FontListNodeRec;
    if (node == nullptr) return 1;
    std::memcpy(node->face, face, sizeof face);
    // Character set in the high byte, pitch and family in the low: 2 and 34 give 546.
    node->attribute = static_cast<int16_t>(font->lfCharSet * 256 + font->lfPitchAndFamily);
    node->next = *link;
    *link = node;
    return 1;
}

FontListNodeRec* GetKQFontList(int16_t printer) {
    int32_t dc = printer != 0 ? hostsvc::PrintGetPrinterDC() : win::GetDC(0);
    if (dc == 0) return nullptr;
    FontListNodeRec* head = nullptr;
    win::EnumFonts(dc, nullptr, &KqFontCallback, &head);
    if (printer != 0)
        hostsvc::PrintDeleteDC(dc);
    else
        win::ReleaseDC(0, dc);
    return head;
}

void FreeKQFontList(FontListNodeRec* list) {
    while (list != nullptr) {
        // Read before the delete, which ends the node that holds it.
        FontListNodeRec* next = list->next;
        delete list;
        list = next;
    }
}

}  // namespace host
