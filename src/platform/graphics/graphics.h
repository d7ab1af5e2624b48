// The retained segment-graphics layer: every public header in one.
#pragma once

#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/gfx_memory.h"
#include "platform/graphics/graphics_types.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/selection.h"
#include "platform/graphics/tree_dump.h"
#include "platform/graphics/view_queries.h"
