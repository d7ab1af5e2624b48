// A carousel on a fresh engine: a private working directory for the spooled data sets, the
// dialog templates and menus of the resources, printing reset and the graphics started.
#pragma once

#include <string>

#include "host/window_exports.h"
#include "host_fixture.h"
#include "model/host_data_file.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/printing.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/menus.h"

namespace hosttest {

class CarouselTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hostsvc::SetHostOptionDefaultByName(100, "NoAdjustSVGA", "1");
        hostsvc::SetWorkDir(work_.Path());
        toolkit::SetDialogTemplateFolder(std::string(CE_SOURCE_DIR) + "/resources/dialogs");
        ASSERT_GE(toolkit::LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 1);
        hostsvc::ResetPrinting();
        host::_INIT_GRAPHICS();
    }
    void TearDown() override {
        host::_CLEANUP_GRAPHICS();
        model::HdfCleanUp();
        hostsvc::SetWorkDir("");
        toolkit::SetDialogTemplateFolder("");
        hostsvc::ResetPrinting();
        HostTest::TearDown();
    }
    support::ScratchFolder work_;
};

}  // namespace hosttest
