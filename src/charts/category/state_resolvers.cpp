// The state resolvers of the category draw pass.
#include "charts/category/state_resolvers_internal.h"

#include <initializer_list>

namespace charts::category {

using render::kStateToDraw;

namespace {

// Spreads draw marks from the parts of a category chart that changed to the parts that depend on
// them, by writing kStateToDraw into their states. Each resolver runs through its rules once from
// top to bottom, so a rule sees the marks of the rules above it but not of those below, and moving
// one changes the result. Marks are added here and never taken back.
bool On(int32_t state) { return state == kStateToDraw; }

void Mark(std::initializer_list<int32_t*> states) {
    for (int32_t* s : states) *s = kStateToDraw;
}

void MarkScaleParts(render::ScaleAxisRec& a) {
    // The range and type states are left out, so marking the scale does not by itself set off the
    // RangeOrTypeChanged rules.
    Mark({&a.axlstate, &a.labstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate, &a.refstate});
}

bool RangeOrTypeChanged(const render::ScaleAxisRec& scale, const render::HorizAxisRec& second) {
    return On(scale.rangestate) || On(scale.typestate) || On(second.rangestate) || On(second.typestate);
}

}  // namespace

void PopPropagateBodyStates(render::CategoryTypeBlockRec& b, render::CategoryAxisRec& axis, render::ScaleAxisRec& scale,
                            render::HorizAxisRec& second, render::LegendRec& legend,
                            const render::ChartHeaderRec& header, const render::ChartOptionsRec& options) {
    // A includes originState, so any rule that runs A above the origin rule sets off that rule
    // too.
    auto A = [&b] {
        Mark({&b.originState, &b.bodyState1, &b.bodyState2, &b.bodyState3, &b.bodyState5, &b.bodyState6,
              &b.barEffectState});
    };
    auto B = [&b] { Mark({&b.bodyState4, &b.outliersState, &b.extremesState}); };
    auto C = [&axis] { Mark({&axis.labstate, &axis.refstate, &axis.gridstate, &axis.tickstate}); };
    auto barParts = [&b] { Mark({&b.bodyState1, &b.bodyState5, &b.bodyState6, &b.barEffectState}); };
    auto boxOptions = [&b] { Mark({&b.outliersState, &b.extremesState}); };

    if (On(header.chartState) || On(header.layoutState) || On(b.blockState)) {
        A();
        B();
    }
    // Narrower than A: originState, bodyState2 and bodyState3 stay as they are.
    if (On(options.frameState)) {
        barParts();
        boxOptions();
    }
    if (On(b.barEffectFollowState)) {
        A();
        B();
        C();
        Mark({&scale.gridstate, &scale.mingridstate});
        // When bars are scaled to percent the whole scale is redrawn; otherwise the two grid
        // states marked above are enough.
        if (b.scaleToPercent != 0) MarkScaleParts(scale);
    }
    if (On(b.barDepthState)) {
        A();
        B();
        C();
        if (b.scaleToPercent != 0) MarkScaleParts(scale);
    }
    if (On(b.percentState)) {
        A();
        boxOptions();
        MarkScaleParts(scale);
    }
    if (On(b.spacingState)) {
        A();
        B();
        C();
    }
    if (RangeOrTypeChanged(scale, second)) {
        A();
        boxOptions();
    }
    if (On(b.originState)) {
        barParts();
        Mark({&b.bodyState2, &b.bodyState3});
        boxOptions();
    }
    // The closing rules pick up marks made above: percentState runs A, which marks bodyState1, and
    // that brings in the legend here.
    if (On(b.bodyState1)) legend.legendState = kStateToDraw;
    if (On(b.bodyState4)) axis.labstate = kStateToDraw;
    if (On(b.bodyState2) || On(b.bodyState3)) Mark({&b.bodyState1, &b.barEffectState});
}

void PopPropagatePlotStates(render::CategoryTypeBlockRec& b, render::CategoryAxisRec& axis, render::ScaleAxisRec& scale,
                            render::HorizAxisRec& second, render::LegendRec& legend, int32_t headerSecondState,
                            int32_t headerState) {
    auto D = [&b] {
        Mark({&b.plotPartState2, &b.plotPartState4, &b.plotPartState6, &b.plotPartState5, &b.plotPartState3});
    };
    if (On(b.plotPartState1)) Mark({&b.plotPartState2, &b.plotPartState4, &b.plotPartState6});
    // Start of a chain: labstate marks plotPartState7, the next rule then marks parts 2, 4, 5 and
    // 3, and those bring in the legend further down.
    if (On(axis.labstate)) b.plotPartState7 = kStateToDraw;
    if (On(b.plotPartState7)) Mark({&b.plotPartState2, &b.plotPartState4, &b.plotPartState5, &b.plotPartState3});
    if (On(b.percentState2)) {
        D();
        MarkScaleParts(scale);
    }
    if (RangeOrTypeChanged(scale, second)) D();
    if (On(b.plotPartState4) || On(b.plotPartState6) || On(b.plotPartState5) || On(b.plotPartState3))
        legend.legendState = kStateToDraw;
    if (On(headerSecondState) || On(headerState) || On(b.blockState)) {
        D();
        b.plotPartState7 = kStateToDraw;
    }
    // The labstate set here comes after the test that passes it on to plotPartState7, so it
    // affects the axis alone.
    if (On(b.dropLineState)) {
        Mark({&b.plotPartState2, &b.plotPartState4, &b.plotPartState6, &b.plotPartState5});
        Mark({&axis.labstate, &axis.tickstate});
    }
}

}  // namespace charts::category
