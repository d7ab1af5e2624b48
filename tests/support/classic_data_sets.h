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

DataSet RockSubgroups();        // scatterplot of 48 rock samples in 12 subgroups of permeability
DataSet SwissProvinces();       // 6 x 6 scatterplot matrix of 47 provinces, one name of 16 characters
DataSet MonthlyCarbonDioxide(); // bars over 300 months (Mauna Loa, 1959 to 1983)
DataSet StockIndices();         // 4 lines over 1,860 trading days labelled by date ("01.07.1991")
DataSet VirginiaDeaths3d();     // 3-D bars of 5 age groups x 4 population groups
DataSet CityPrecipitationPie(); // pie of the first 60 cities of CityPrecipitation
DataSet LungDeathsSixYears();   // paired lines with a band over 72 months
DataSet GeyserEruptions();      // histogram of 272 eruption times with its statistics

// The data sets above after ClassicDataSets, in that order, numbered from `firstId`.
std::vector<DataSet> MoreClassicDataSets(int32_t firstId = 1);

}  // namespace support
