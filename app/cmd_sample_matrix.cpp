// `chartengine sample-matrix [--random]`: builds the sample data matrix and writes the
// data dumps "datamtrx.dmp" and "datatemp.dmp" into the current folder.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/sample_matrix.h"

namespace {

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    int16_t random = 0;
    for (const std::string& a : args) {
        if (a != "--random") {
            std::fprintf(stderr, "chartengine sample-matrix: unknown argument '%s'\n", a.c_str());
            return 2;
        }
        random = 1;
    }
    // A chart built from the sample starts from empty chart settings.
    if (model::DtCreate() != model::kStatusDone || model::DmMakeSampleMatrix(random) != model::kStatusDone) {
        std::fprintf(stderr, "chartengine sample-matrix: the sample data matrix could not be built\n");
        model::DtFree();
        return 1;
    }
    model::DmReleaseCurrent();
    std::printf("wrote datamtrx.dmp and datatemp.dmp\n");
    return 0;
}

const bool registered = app::RegisterCommand(
    {"sample-matrix", "sample-matrix [--random]",
     "write the dumps of the engine's sample data matrix, datamtrx.dmp and datatemp.dmp", &Run,
     "  --random          fill the sample matrix with random values\n"});

}  // namespace
