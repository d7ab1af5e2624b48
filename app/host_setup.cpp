// The stand-in host's set-up: messages, settings, options, working directory and texts.
#include "host_setup.h"

#include <cstdio>
#include <string>

#include "platform/hostsvc/ini_cache.h"
#include "platform/hostsvc/messages.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/resource_strings.h"
#include "util/number_locale.h"

namespace app {

void SetUpHost(const Options& options) {
    static hostsvc::StderrMessageHandler messages;
    hostsvc::SetMessageHandler(&messages);
    hostsvc::SetSettingsFolder(options.settingsDir);
    // The run goes on with the defaults, its settings kept in memory and saved nowhere.
    if (const std::string problem = hostsvc::SettingsFolderProblem(); !problem.empty()) {
        std::fprintf(stderr, "chartengine: %s\n", problem.c_str());
        hostsvc::KeepIniInMemory();
    }
    // The host application's own defaults for options its settings do not hold: charts in colour.
    hostsvc::SetHostOptionDefault(100, 131, "1");
    // 96 pixels make an inch on every screen, as the pictures of `render` assume.
    hostsvc::SetHostOptionDefaultByName(100, "NoAdjustSVGA", "1");
    hostsvc::SetWorkDir(options.workDir);
    // The texts of the resources folder; without it the built-in texts serve.
    toolkit::LoadResourceStrings(toolkit::DefaultResourceFolder());
    toolkit::LoadMenuResources(toolkit::DefaultResourceFolder());
    // The engine's start-up reads these again; commands that do not start it use them as well.
    util::NumberLocaleLoad();
}

}  // namespace app
