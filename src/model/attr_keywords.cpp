// The attribute keyword tables.
#include "model/attr_keywords.h"

namespace model {

// Each table pairs bit numbers with the words that name them in the text form of a mask. The
// header declares the arrays without a size, so a reader must stop at the record with id -1. Order
// is that of the text form, so look an entry up by id, never by index.
const AttrKeywordRec kAttrLegendKeywords[] = {
    {0, "SHOWLEGEND"}, {1, "LEGENDTITLEATTR"}, {2, "LEGENDTITLE"}, {3, "LEGENDITEMATTR"},
    {4, "LEGENDITEM"}, {-1, ""}};

// Ids 7 and 17 have no entry, so positions and bits part early: the eighth record is bit 8.
const AttrKeywordRec kAttrAxisKeywords[] = {
    {0, "SHOWAXISLINE"},   {1, "SHOWLABELS"},     {2, "SHOWTITLE"},      {3, "SHOWMAJORTICK"},
    {4, "SHOWMAJORGRID"},  {5, "SHOWMINORTICK"},  {6, "SHOWMINORGRID"},  {8, "LABELMIDPOINT"},
    {9, "AXISLINEATTR"},   {10, "LABELATTR"},     {11, "TITLEATTR"},     {12, "MAJORTICKATTR"},
    {13, "MAJORGRIDATTR"}, {14, "MINORTICKATTR"}, {15, "MINORGRIDATTR"}, {16, "REFATTR"},
    {18, "JUST"},          {19, "3DJUST"},        {-1, ""}};

// LABELCONTENTS, bit 1, comes last, and bit 11 (LABELMODE) has no entry, so the text form cannot
// name it.
const AttrKeywordRec kAttrAxisTextKeywords[] = {
    {0, "TITLECONTENTS"}, {2, "LABELORIENT"},    {3, "INCREMENTCONTENT"}, {4, "RANGECONTENT"},
    {5, "LEADING"},       {6, "TRAILING"},       {7, "SCALEFACTOR"},      {8, "DECIMALPLACES"},
    {9, "THOUSANDSEP"},   {10, "LOGLINEAR"},     {1, "LABELCONTENTS"},    {-1, ""}};

// CATANNOT, bit 6, precedes VERTICALCHART, bit 5.
const AttrKeywordRec kAttrFrameKeywords[] = {
    {0, "INNER"}, {1, "OUTER"}, {2, "AUTOADJUST"}, {3, "WEIGHT"}, {4, "ANNOT"}, {6, "CATANNOT"},
    {5, "VERTICALCHART"}, {-1, ""}};

// SHOWPOINTNAMES, bit 26, sits second, beside POINTNAME. IsotropicPlot keeps its mixed case, so an
// exact comparison with upper-cased input would miss it.
const AttrKeywordRec kAttrScatterKeywords[] = {
    {0, "POINTNAME"},         {26, "SHOWPOINTNAMES"}, {1, "ALINE"},          {2, "AMARKER"},
    {3, "AINTERP"},           {4, "RSQUARE"},         {5, "RSQUAREATTR"},    {6, "FITTYPE"},
    {7, "FITPOP"},            {8, "FITSUBPOP"},       {9, "YMEANPOP"},       {10, "YMEANSUBPOP"},
    {11, "SPIKE"},            {12, "SHOWSUBPOP"},     {13, "AUTOBIN"},       {14, "SUNFLOWERTYPE"},
    {15, "SUNFLOWERS"},       {16, "PLACECENTER"},    {17, "POINTSPERPEDAL"},
    {18, "FITTHROUGHORIGIN"}, {19, "PREDCI"},         {20, "MEANCI"},        {21, "CIPERCENT"},
    {22, "SMOOTHFIT"},        {23, "LOWESS"},         {24, "DIAGONALATTR"},  {25, "SHOWDIAGONAL"},
    {27, "IsotropicPlot"},    {-1, ""}};

// Bit 5, VIEW3DSTYLE, has no record here.
const AttrKeywordRec kAttrView3dKeywords[] = {
    {0, "SPIKETYPE"}, {1, "CUBETYPE"}, {2, "CUBEATTR"}, {3, "TRIPODON"}, {4, "ROTATIONS"}, {-1, ""}};

// Bit 7, BARLABELMODE, is likewise absent.
const AttrKeywordRec kAttrHistKeywords[] = {
    {0, "BARATTR"},  {1, "BARLABELATTR"},    {2, "FRAMEATTR"},       {3, "SHOWSTAT"},
    {4, "STATATTR"}, {5, "NORMALCURVEATTR"}, {6, "SHOWNORMALCURVE"}, {-1, ""}};

// Here ids happen to equal positions, 0 to 13; code shared with the other tables cannot rely on
// it.
const AttrKeywordRec kAttrBarKeywords[] = {
    {0, "STACKED"},         {1, "SCALETOPERCENT"},  {2, "BARMARGIN"},     {3, "INTERBARSPACE"},
    {4, "INTERGROUPSPACE"}, {5, "BAREFFECT"},       {6, "BARDEPTH"},      {7, "SHOWPROJECTION"},
    {8, "PROJECTIONATTR"},  {9, "SERIESATTR"},      {10, "DROPLINEATTR"}, {11, "SHOWDROPLINE"},
    {12, "DROPSHADOWATTR"}, {13, "BREAKATMISSING"}, {-1, ""}};

const AttrKeywordRec kAttrBoxplotKeywords[] = {
    {0, "OUTLIERS"},   {1, "EXTREMES"},    {2, "CATEGORYCOUNTS"},
    {3, "BOXPLOTATTR"}, {4, "MEDIANATTR"}, {5, "WHISKERATTR"}, {-1, ""}};

const AttrKeywordRec kAttrDerivedScaleKeywords[] = {
    {0, "DERIVEDUNITS"}, {1, "DERIVEDMATCH"}, {2, "SCALEUNITS"}, {3, "SCALEMATCH"},
    {4, "DERIVEDSTATUS"}, {-1, ""}};

}  // namespace model
