// The conversion targets of the category charts.
#include "charts/category/conversion_targets.h"

namespace charts::category {

namespace {

ConversionTargets& Targets() {
    static ConversionTargets targets;
    return targets;
}

}  // namespace

const ConversionTargets& GetConversionTargets() { return Targets(); }
void SetConversionTargets(const ConversionTargets& targets) { Targets() = targets; }

}  // namespace charts::category
