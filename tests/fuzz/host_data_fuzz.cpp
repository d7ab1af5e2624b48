// The fuzz entry of the host data file reader and the data-set loader.
#include "fuzz/host_data_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_scratch.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/window_exports.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "model/host_data_set_list.h"
#include "platform/toolkit/window_base.h"
#include "scene/chart.h"

namespace fuzz {

namespace {

// Runs one input through the host data reader and loader and checks what they leave behind.
// HostDataFuzzOne writes the bytes to the scratch file, lists its data sets, loads each and, given
// a road such as ChartWindowRoad, builds a chart of it. The model calls share current state, so
// the releases and the clean-up must keep their order.
constexpr const char* kScratchStem = "host_data_fuzz";

std::vector<uint8_t> ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "host data fuzz: %s\n", what);
    std::abort();
}

}  // namespace

HostDataOutcome HostDataFuzzOne(const uint8_t* data, size_t size, ChartRoad road) {
    HostDataOutcome out;
    if (!WriteScratch(kScratchStem, data, size)) return out;
    const std::string& path = ScratchPath(kScratchStem);
    model::DataSetEntryRec* head = nullptr;
    out.listStatus = model::DataSetList::Load(path.c_str(), &head);
    // Taken here, before the loads, so that it speaks for the listing alone.
    out.listError = model::HdfState().errorCode;
    for (model::DataSetEntryRec* e = head; e; e = e->next) {
        ++out.listed;
        if (model::DtCreate() == model::kHdfGood && model::HdfLoadDataSet(e->name) == model::kHdfGood) ++out.loaded;
        // Drops the loaded matrix first, so that the road starts from the data set's name alone.
        model::DmReleaseCurrent();
        if (road && road(e->name)) ++out.built;
        model::DmReleaseCurrent();
    }
    // Freed only after the loop, which still reads the names and links.
    model::DataSetList::Free(head);
    model::HdfCleanUp();
    if (model::HdfTempFileCount() != 0) Fault("a temporary file outlived the clean-up");
    if (ReadBack(path) != std::vector<uint8_t>(data, data + size)) Fault("the input file was changed");
    return out;
}

bool ChartWindowRoad(const char* dataSetName) {
    host::PictureWindowRequest picture;
    host::SetNextPictureWindow(&picture);
    const toolkit::WindowId id = host::_BUILD_CHART_WINDOW(dataSetName, nullptr, 0, 0, 0, 0);
    // Cleared before picture goes out of scope, so that the host keeps no pointer to this local.
    host::SetNextPictureWindow(nullptr);
    host::HostDrainEvents();
    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(id));
    // Asked before the windows are closed; a missing window, view or chart gives false.
    const bool built = window && window->View() && window->View()->GetChart();
    host::HostCloseWindows();
    host::HostDrainEvents();
    return built;
}

}  // namespace fuzz
