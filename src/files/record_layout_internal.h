// Adapters through which one layout function per record serves both directions: Pack writes the
// record's cells into a packer, Unpack reads a view's fields into the cells (the view's fixed part
// has been checked to fit).
#pragma once

#include <cstddef>
#include <cstdint>

#include "files/record_codec.h"

namespace files {

struct Pack {
    RecordPacker& p;
    void Long(size_t at, int32_t x) { p.Long(at, x); }
    void Float(size_t at, float x) { p.Float(at, x); }
    void Double(size_t at, double x) { p.Double(at, x); }
    void Byte(size_t at, char x) { p.Byte(at, x); }
    void Raw(size_t at, const void* b, size_t n) { p.Raw(at, b, n); }
    void Style(size_t at, const render::StyleItemRec& s) { p.Style(at, s); }
    void Attr(size_t at, const render::StyleItemRec& s, int32_t value) { p.AttrItem(at, s, value); }
    // A descriptor without text: the style and the value of its part.
    void StyleText(size_t at, const render::TextStyleRec& s, int32_t value) { p.Text(at, value, nullptr, 0, s); }
};

struct Unpack {
    const RecordView& v;
    void Long(size_t at, int32_t& x) { x = v.Long(at); }
    void Float(size_t at, float& x) { x = v.Float(at); }
    void Double(size_t at, double& x) { x = v.Double(at); }
    void Byte(size_t at, char& x) { x = v.Byte(at); }
    void Raw(size_t at, void* b, size_t n) { v.Raw(at, b, n); }
    void Style(size_t at, render::StyleItemRec& s) { s = v.Style(at); }
    void Attr(size_t at, render::StyleItemRec& s, int32_t& value) { GetAttrItem(v, at, &value, &s); }
    void StyleText(size_t at, render::TextStyleRec& s, int32_t& value) {
        s = v.TextStyle(at + 8);
        value = v.Long(at + 68);
    }
};

}  // namespace files
