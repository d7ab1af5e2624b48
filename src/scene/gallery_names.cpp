// The chart gallery's families and subtypes by name.
#include "scene/gallery_names.h"

namespace scene {

namespace {

// This fixed table is the whole data behind GalleryNames, which hands it out as a read-only view
// without copying. Subtype numbers can have gaps, so a row has to be found by comparing family and
// subtype, not by counting from the family's row: family 3 goes from 0 straight to 3, and its
// subtype 3 stands two rows below the family name, not four.
constexpr GalleryName kNames[] = {
    {0, -1, "bar, line and area charts (the category charts)", nullptr},
    {0, 0, "bars, one series", nullptr},
    {0, 1, "bars, several series side by side", nullptr},
    {0, 2, "bars, several series stacked", nullptr},
    {0, 3, "3-D bars", nullptr},
    {0, 4, "line, one series", nullptr},
    {0, 5, "lines, several series", nullptr},
    {0, 6, "lines with drop lines", nullptr},
    {0, 7, "area, one series", nullptr},
    {0, 8, "areas, several series", nullptr},
    {0, 9, "mixed series of lines, areas and bars", nullptr},
    {1, -1, "range charts", nullptr},
    {1, 0, "range bars", nullptr},
    {1, 1, "range bars of several groups", nullptr},
    {1, 2, "paired lines with a band", nullptr},
    {1, 3, "I-beam range chart", nullptr},
    {1, 4, "I-beam range chart with category counts", "host chart kind 15"},
    {1, 5, "boxplot", "host chart kind 6; it changes into no other chart"},
    {1, 6, "I-beam range chart of several groups", nullptr},
    {2, -1, "scatterplots", nullptr},
    {2, 0, "scatterplot of one variable pair", nullptr},
    {2, 1, "scatterplot of several variable pairs", nullptr},
    {2, 2, "scatterplot matrix", nullptr},
    {2, 3, "3-D scatterplot", nullptr},
    {3, -1, "pie charts", nullptr},
    {3, 0, "pie", nullptr},
    {3, 3, "pie with every slice exploded", nullptr},
    {4, -1, "histograms", nullptr},
    {4, 0, "histogram", nullptr},
    {4, 1, "histogram with a normal curve", nullptr},
};

}  // namespace

// The span takes its length from the array, so an added row needs no count changed.
std::span<const GalleryName> GalleryNames() { return kNames; }

}  // namespace scene
