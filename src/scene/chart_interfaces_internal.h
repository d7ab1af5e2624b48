// The exchange interface every chart carries beside its element part: one chart asks another for
// its parts as records. (The other interface, DataSource, is in data_source.h.)
#pragma once

#include <cstdint>

namespace model {
class AttrSet;
}

namespace scene {

struct ChartHeaderExchangeRec;
struct TitleExchangeRec;
struct FootnoteExchangeRec;
// The records of the parts that the other chart classes add (legend, axes, plot options,
// annotations); each is defined with its part.
struct LegendExchangeRec;
struct CategoryAxisExchangeRec;
struct ScaleAxisExchangeRec;
struct PlotStyleExchangeRec;
struct MatrixPlotStyleExchangeRec;
struct CategoryOptionsExchangeRec;
struct HistogramOptionsExchangeRec;
struct AnnotationAExchangeList;
struct AnnotationBExchangeList;
struct BoxplotOptionsExchangeRec;
struct Scatter3dOptionsExchangeRec;

// Each record getter fills the record and answers 1, or answers 0 when the chart has no such
// part; the defaults answer 0 and do nothing.
class ChartExchange {
public:
    virtual ~ChartExchange() = default;
    virtual void TakeOverAttributes(ChartExchange& /*source*/, int16_t /*flag*/) {}
    virtual void ExportAttributes(model::AttrSet& /*set*/) {}
    virtual void ImportAttributes(model::AttrSet& /*set*/) {}
    virtual int16_t GetHeaderRecord(ChartHeaderExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetTitleRecord(TitleExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetFootnoteRecord(FootnoteExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetLegendRecord(LegendExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetCategoryAxisRecord(CategoryAxisExchangeRec& /*record*/, int16_t /*flag*/) { return 0; }
    virtual int16_t GetScaleAxisRecord(ScaleAxisExchangeRec& /*record*/, int16_t /*axisIndex*/) { return 0; }
    virtual int16_t ReservedA(void* /*record*/) { return 0; }
    virtual int16_t GetPlotStyleRecord(PlotStyleExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetMatrixPlotStyleRecord(MatrixPlotStyleExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetCategoryOptionsRecord(CategoryOptionsExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetHistogramOptionsRecord(HistogramOptionsExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetAnnotationItemsA(AnnotationAExchangeList& /*items*/) { return 0; }
    virtual int16_t GetAnnotationItemsB(AnnotationBExchangeList& /*items*/) { return 0; }
    virtual int16_t GetBoxplotOptionsRecord(BoxplotOptionsExchangeRec& /*record*/) { return 0; }
    virtual int16_t GetScatter3dOptionsRecord(Scatter3dOptionsExchangeRec& /*record*/) { return 0; }
    virtual int16_t ReservedB(void* /*record*/) { return 0; }
};

}  // namespace scene
