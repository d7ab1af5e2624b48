// The attribute keywords: the ten tables that name the bits of the change-mask groups.
#pragma once

#include <cstdint>

namespace model {

// One keyword of a table; a record with id -1 and an empty name ends each table.
struct AttrKeywordRec {
    int16_t id;      // the keyword's bit number in its group
    char name[41];   // upper case but for "IsotropicPlot"
};

// The tables, in the order of the text form within each table (not bit order).
extern const AttrKeywordRec kAttrLegendKeywords[];
extern const AttrKeywordRec kAttrAxisKeywords[];      // shared by the three axis groups
extern const AttrKeywordRec kAttrAxisTextKeywords[];  // shared by the three axis text groups
extern const AttrKeywordRec kAttrFrameKeywords[];
extern const AttrKeywordRec kAttrScatterKeywords[];
extern const AttrKeywordRec kAttrView3dKeywords[];
extern const AttrKeywordRec kAttrHistKeywords[];
extern const AttrKeywordRec kAttrBarKeywords[];
extern const AttrKeywordRec kAttrBoxplotKeywords[];
extern const AttrKeywordRec kAttrDerivedScaleKeywords[];

// Bit numbers of each group, named by their keywords ("3DJUST" becomes JUST3D). Bits without a
// keyword carry the group's own name for them.
namespace attr_legend {
enum : int16_t { SHOWLEGEND = 0, LEGENDTITLEATTR = 1, LEGENDTITLE = 2, LEGENDITEMATTR = 3, LEGENDITEM = 4 };
}
namespace attr_axis {
enum : int16_t {
    SHOWAXISLINE = 0, SHOWLABELS = 1, SHOWTITLE = 2, SHOWMAJORTICK = 3, SHOWMAJORGRID = 4,
    SHOWMINORTICK = 5, SHOWMINORGRID = 6, LABELMIDPOINT = 8, AXISLINEATTR = 9, LABELATTR = 10,
    TITLEATTR = 11, MAJORTICKATTR = 12, MAJORGRIDATTR = 13, MINORTICKATTR = 14, MINORGRIDATTR = 15,
    REFATTR = 16, JUST = 18, JUST3D = 19
};
}
namespace attr_axis_text {
enum : int16_t {
    TITLECONTENTS = 0, LABELCONTENTS = 1, LABELORIENT = 2, INCREMENTCONTENT = 3, RANGECONTENT = 4,
    LEADING = 5, TRAILING = 6, SCALEFACTOR = 7, DECIMALPLACES = 8, THOUSANDSEP = 9, LOGLINEAR = 10,
    LABELMODE = 11  // no keyword: the label mode and label value of category and interval axes
};
}
namespace attr_frame {
enum : int16_t { INNER = 0, OUTER = 1, AUTOADJUST = 2, WEIGHT = 3, ANNOT = 4, VERTICALCHART = 5, CATANNOT = 6 };
}
namespace attr_scatter {
enum : int16_t {
    POINTNAME = 0, ALINE = 1, AMARKER = 2, AINTERP = 3, RSQUARE = 4, RSQUAREATTR = 5, FITTYPE = 6,
    FITPOP = 7, FITSUBPOP = 8, YMEANPOP = 9, YMEANSUBPOP = 10, SPIKE = 11, SHOWSUBPOP = 12,
    AUTOBIN = 13, SUNFLOWERTYPE = 14, SUNFLOWERS = 15, PLACECENTER = 16, POINTSPERPEDAL = 17,
    FITTHROUGHORIGIN = 18, PREDCI = 19, MEANCI = 20, CIPERCENT = 21, SMOOTHFIT = 22, LOWESS = 23,
    DIAGONALATTR = 24, SHOWDIAGONAL = 25, SHOWPOINTNAMES = 26, IsotropicPlot = 27
};
}
namespace attr_view3d {
enum : int16_t { SPIKETYPE = 0, CUBETYPE = 1, CUBEATTR = 2, TRIPODON = 3, ROTATIONS = 4,
                 VIEW3DSTYLE = 5 };  // bit 5: no keyword
}
namespace attr_hist {
enum : int16_t { BARATTR = 0, BARLABELATTR = 1, FRAMEATTR = 2, SHOWSTAT = 3, STATATTR = 4,
                 NORMALCURVEATTR = 5, SHOWNORMALCURVE = 6,
                 BARLABELMODE = 7 };  // bit 7: no keyword
}
namespace attr_bar {
enum : int16_t {
    STACKED = 0, SCALETOPERCENT = 1, BARMARGIN = 2, INTERBARSPACE = 3, INTERGROUPSPACE = 4,
    BAREFFECT = 5, BARDEPTH = 6, SHOWPROJECTION = 7, PROJECTIONATTR = 8, SERIESATTR = 9,
    DROPLINEATTR = 10, SHOWDROPLINE = 11, DROPSHADOWATTR = 12, BREAKATMISSING = 13
};
}
namespace attr_boxplot {
enum : int16_t { OUTLIERS = 0, EXTREMES = 1, CATEGORYCOUNTS = 2, BOXPLOTATTR = 3, MEDIANATTR = 4,
                 WHISKERATTR = 5 };
}
namespace attr_derived {
enum : int16_t { DERIVEDUNITS = 0, DERIVEDMATCH = 1, SCALEUNITS = 2, SCALEMATCH = 3, DERIVEDSTATUS = 4 };
}
// The groups without a keyword table.
namespace attr_text_line {
enum : int16_t { TITLE1 = 0, TITLE2 = 1, SUBTITLE = 2, FOOTNOTE1 = 3, FOOTNOTE2 = 4 };
}
namespace attr_pie {
enum : int16_t {
    FLAGS = 0, OPTION1 = 1, OPTION2 = 2, OPTION3 = 3, OPTION4 = 4, OPTION5 = 5,
    STYLE_FIRST = 6,  // bits 6 to 10: the five pie styles, the first the slice label style
    SLICES = 11
};
}
namespace attr_origin_line {
enum : int16_t { SHOWN = 0, VALUE = 1, PLOTLINES = 2 };
}

}  // namespace model
