// The parts an element names by identity, for the classes' NamePart.
#pragma once

#include <span>

#include "scene/chart_element_internal.h"

namespace scene {

// One named part of an element.
struct NamedElement {
    const ChartElement* element;
    const char* name;
};

// The name of `part` among `named`; null when it is none of them (a null element matches nothing).
const char* NameAmong(std::span<const NamedElement> named, const ChartElement& part);

}  // namespace scene
