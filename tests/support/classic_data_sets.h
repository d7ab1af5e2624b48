// Classic public data sets (islands, precip, VADeaths, WorldPhones, mtcars, mdeaths/fdeaths)
// written as host data sets, for pictures that a reader must take in at a glance.
#pragma once

#include <vector>

#include "support/host_data_writer.h"

namespace support {

DataSet IslandAreas();        // pie of the 48 largest land masses (thousands of square miles)
DataSet CityPrecipitation();  // bars over 70 named US cities
DataSet VirginiaDeaths();     // bars of 5 age groups x 4 population groups, two title lines
DataSet CarMeasurements();    // 4 x 4 scatterplot matrix of 32 cars, split by cylinders
DataSet WorldTelephones();    // 3-D bars of 7 years x 5 regions
DataSet CarsInThreeD();       // 3-D scatterplot of 32 cars, one group
DataSet LungDeaths();         // paired lines with a band: male and female deaths, 24 months

// All of the above in that order, numbered from `firstId`.
std::vector<DataSet> ClassicDataSets(int32_t firstId = 1);

}  // namespace support
