// A chart context over records held by the test itself.
#pragma once

#include "render/chart_context.h"

namespace render::testing {

// Holds zeroed chart records and a context wired to them, so a test can fill a record directly and
// pass the context to the code under test. The records live as long as the fixture, and a copied
// fixture's context would still point into the original.
struct ContextFixture {
    ChartHeaderRec header{};
    ChartOptionsRec options{};
    TextBlockRec textBlock{};
    CategoryAxisRec categoryAxis{}, categoryAxis8{}, categoryAxis9{};
    ScaleAxisRec scaleAxis{};
    HorizAxisRec horizAxis{};
    HistAxisRec histAxis{};
    LegendRec legend{};
    AuxPartsRec auxParts{};
    AnnotationsRec annotations{};
    PlotLayoutRec layout{};
    ChartTypeBlockRec typeBlock{};
    ChartExtraRec extra{};
    ScaleAxisRec axes3d[3]{};
    // The initialisers are positional and must follow the field order of ChartContextRec.
    ChartContextRec context{nullptr,      &header,      &options,    &textBlock,      &categoryAxis, &scaleAxis,
                            &horizAxis,   &histAxis,    &legend,     &auxParts,       &annotations,  &layout,
                            &categoryAxis8, &categoryAxis9, &typeBlock, 0,           &extra,        axes3d,
                            0};
};

}  // namespace render::testing
