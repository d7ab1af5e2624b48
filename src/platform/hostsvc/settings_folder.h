// The settings folder: where the application's INI and the WIN.INI stand-in live.
#pragma once

#include <string>

namespace hostsvc {

// The application's own INI file, in the settings folder.
inline constexpr const char* kApplicationIni = "VOZAVER.INI";

// The folder the host program chose (--settings DIR). Until one is set: $CHARTENGINE_HOME, else
// ~/.config/chartengine, else ".chartengine" when there is no home folder.
void SetSettingsFolder(const std::string& folder);
const std::string& SettingsFolder();
std::string DefaultSettingsFolder();

// "" when the settings folder can be read and written, or made when settings are first written (it
// is missing and its nearest existing parent is a folder that can be written); else a sentence
// that names the folder and the reason, says that the run goes on with the default settings, and
// how to choose another folder.
std::string SettingsFolderProblem();

// The path of a settings file: a bare name lies in the settings folder; a name that holds a "/"
// is taken as it is.
std::string SettingsPath(const std::string& name);

}  // namespace hostsvc
