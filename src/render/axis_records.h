// The engine records of a chart's axes: category axis, scale axes, histogram interval axis and
// their reference-line items. Fields keep the record order in which the chart file stores them.
#pragma once

#include <cstdint>

#include "render/style_records.h"

namespace render {

// One reference line of an axis; items form a circular doubly linked list held by the axis's
// refhead / refcount cells. Walks are driven by the count, not by the links.
struct RefLineItemRec {
    int32_t refshown;             // 1 = the line is drawn
    StyleItemRec refitemstyle;    // line style
    int32_t refitemsid;           // segment key, 0 = none
    int32_t refid;                // category axis: data-matrix index of the category (0 on value axes)
    double refvalue;              // scale axis: the value at which the line stands
    int32_t refitemstate;         // 1 to draw, 2 drawn
    char* reflabel;               // label text, owned through the scene model's string property
    int32_t reflablen;            // length of the label text
    RefLineItemRec* refnext;      // next item of the circular list
    RefLineItemRec* refprev;      // previous item
};

// A category axis (components 3, 8 and 9). Part states: 3 recompute, 1 to draw, 2 drawn.
struct CategoryAxisRec {
    TextStyleRec ttlstyle;        // axis title style
    int32_t ttlsid;               // title segment key
    int32_t ttllen;               // title length; 0 or less = no title
    int32_t ttlstate;
    char* ttltext;                // ttllen characters, not NUL-terminated; engine pool
    int32_t qaxline;              // 1 = axis line shown
    StyleItemRec axlstyle;
    int32_t axlsid;
    int32_t axlstate;
    int32_t qlabels;              // 1 = labels shown
    TextStyleRec labstyle;
    int32_t labsid;
    int32_t labcount;             // number of categories
    int32_t labstate;
    int32_t laborient;            // 1 horizontal, 2 vertical, 3 slanted, 4 automatic, 5 staggered
    int32_t labredraw;            // 1 = redraw the labels
    char* labtext;                // labcount fields of 20 characters; engine pool
    int32_t refflag;              // -1; an old single reference line of files before version 7
    StyleItemRec refstyle;
    int32_t refcategory;          // category index of the old single reference line
    int32_t refsid;               // reference-line group segment key
    char auxtext[21];             // carried with the record and the chart file
    int32_t refstate;             // 1 = redraw all reference lines
    int32_t refcount;
    RefLineItemRec* refhead;
    int32_t qgrid;
    StyleItemRec gridstyle;
    int32_t gridsid;
    int32_t gridstate;
    int32_t qticks;
    StyleItemRec tickstyle;
    int32_t ticksid;
    int32_t tickstate;
    int32_t labcontent;           // 3 = the prepare pass rebuilds labtext
    int32_t keptopts[5];          // stored in the chart file
    int32_t localopts[5];         // not stored
    int32_t firstlab;
    int32_t labevery;             // a text for every labevery-th category
    int32_t tickcontent;          // copied into tickstate by the prepare pass
    int32_t tickmode;             // 0,1 none; 2,3 every category; 4+ only labelled categories
    char leadch;
    char trailch;
    float depthvals[3];
    int32_t axpos;                // 1 bottom, 2 left, 3 depth axis of the 3-D bars
    char** labfull;               // labfullcount full label texts (C strings, engine pool)
    int32_t labfullcount;
    int32_t boxedgekey;           // box-edge segment of the 3-D bar chart's drawing
    int32_t labelstep;            // every labelstep-th labelled category was drawn (the thinning
                                  // of a crowded axis, which the ticks follow); 0 or 1 = all
    char* labdesctext;            // text of the labels' descriptor in the chart file (files of
    int32_t labdesclen;           // versions 1 and 2 carry one); kept and stored back, not drawn
    int32_t keptlast;             // the last of the longs stored after keptopts; carried unchanged
};

// The fields that ScaleAxisRec and HorizAxisRec share, in record order, from ttlstyle to refhead.
struct ScaleAxisFields {
    TextStyleRec ttlstyle;
    int32_t ttlsid;
    int32_t ttllen;
    int32_t ttlstate;
    float smin;                   // scale minimum
    float smax;                   // scale maximum
    float sinc;                   // major increment
    float sminor;                 // minor increment
    int32_t rangestate;           // 1 = the range changed
    int32_t scaletype;            // 1 linear, 2 logarithmic
    int32_t typestate;            // 1 = the scale type changed
    int32_t qaxline;
    StyleItemRec axlstyle;
    int32_t axlsid;
    int32_t axlstate;
    int32_t qlabels;
    TextStyleRec labstyle;
    int32_t labsid;
    int32_t labcount;             // tick positions (and labels)
    int32_t labbytes;             // byte size of labtext (labcount * 20 + 1)
    int32_t labstate;
    int32_t labfmt1;              // decimal places of the tick labels
    char* labtext;                // labcount fields of 20 characters; engine pool
    char* ttltext;                // ttllen characters; engine pool
    int32_t labspare;
    float scalefactor;            // factor of the label values
    int32_t tickvalstate;
    int32_t laborient;            // 1 horizontal, 2 vertical, 3 slanted, 4 automatic, 5 staggered
    int32_t labcontent;           // 1 = label texts changed
    int32_t labfmt2;              // 1 plain, 2 with thousands separators
    int32_t labvalstate;
    int32_t qgrid;
    StyleItemRec gridstyle;
    int32_t gridsid;
    int32_t gridstate;
    int32_t qticks;
    StyleItemRec tickstyle;
    int32_t ticksid;
    int32_t tickstate;
    int32_t qmingrid;
    StyleItemRec mingridstyle;
    int32_t mingridsid;
    int32_t mingridstate;
    int32_t qminticks;
    StyleItemRec mintickstyle;
    int32_t minticksid;
    int32_t mintickstate;
    int32_t refflag;              // -1 by default; switched on with manualvalue by the axis element
    StyleItemRec refstyle;
    int32_t refsid;
    float manualvalue;
    int32_t refstate;
    int32_t refcount;
    RefLineItemRec* refhead;
};

// The value axis (component 4, the 3-D value axis of component 10, and the three 3-D axes).
struct ScaleAxisRec : ScaleAxisFields {
    float datamin;                // observed data minimum, written by the families
    float datamax;
    char leadch;
    char trailch;
    int32_t axpos3d;              // position of a 3-D axis, 1..4
    float depthvals[3];
    int32_t qaxline2;             // second axis line (cube type of the 3-D charts)
    int32_t key3d1;               // two further part segments of the 3-D axis drawing
    int32_t key3d2;
    StyleItemRec auxstyle;
    int32_t derivstate;
    double derived[4];            // unit, derived unit, point, derived point
};

// The second scale axis (component 5): the y axis of the scatter charts.
struct HorizAxisRec : ScaleAxisFields {
    float hextra[6];              // first two: the data minimum and maximum
    int32_t hspare[2];
    char leadch;
    char trailch;
};

// The histogram's interval axis.
struct HistAxisRec {
    char* titletext;              // 73-byte block, NUL-terminated
    TextStyleRec ttlstyle;
    int32_t ttlsid;
    int32_t ttllen;               // 0..72
    int32_t ttlstate;
    float lowend;                 // low end of the interval axis
    float highend;
    float width;                  // interval width
    int32_t rangestate;
    int32_t intervalmode;         // 1 fixed count, 2 stored intervals, 3 automatic, 4 fixed width
    int32_t modestate;
    int32_t qaxline;
    StyleItemRec axlstyle;
    int32_t axlsid;
    int32_t axlstate;
    int32_t qlabels;
    char* labtext;                // 20 characters per interval plus one byte
    TextStyleRec labstyle;
    int32_t labsid;
    int32_t labcount;             // intervals the label texts hold
    int32_t labstate;
    int32_t labfixed;
    int32_t decimals;
    float scalefactor;
    int32_t factorstate;
    int32_t laborient;            // stored orientation code; 1 horizontal .. 5 staggered
    int32_t orientstate;
    int32_t thousandssep;         // 1 no grouping, 2 grouping
    int32_t formatstate;
    int32_t decimalsfixed;
    int32_t qgrid;
    StyleItemRec gridstyle;
    int32_t gridsid;
    int32_t gridstate;
    int32_t qticks;
    StyleItemRec tickstyle;
    int32_t ticksid;
    int32_t tickstate;
    int32_t refflag;              // -1 none; an old single reference line
    StyleItemRec refstyle;
    int32_t refsid;
    int32_t refstate;
    int32_t refcount;
    RefLineItemRec* refhead;
    float datamin;                // range of the charted variable
    float datamax;
    char leadch;
    char trailch;
    float refvalue;               // value of the old single reference line
    char* axislabtext;            // labels as drawn (every labelstep-th kept)
    int32_t labstate2;
    int32_t axislabstate;         // copied into labstate by the prepare pass unless 2
    int32_t labelstep;
    int32_t tickplacestate;
    int32_t tickplacement;        // 2 ticks on, 4 off
    int32_t labelmode;            // 2 on, 4 off
    int32_t labelvalue;           // 16-bit label value widened
    int32_t placement;            // 2 = interval positions from the class midpoints
};

}  // namespace render
