// The table of component steps in effect.
#include "render/component_steps.h"

namespace render {

namespace {
ComponentSteps& Current() {
    static ComponentSteps steps = DefaultComponentSteps();
    return steps;
}
}  // namespace

ComponentSteps DefaultComponentSteps() {
    ComponentSteps steps;
    return steps;
}

const ComponentSteps& GetComponentSteps() { return Current(); }

void SetComponentSteps(const ComponentSteps& steps) { Current() = steps; }

}  // namespace render
