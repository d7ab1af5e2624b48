// What keeps the private working folders from being left behind: the folder of this run removed
// with what it holds when a signal ends the run, and the folders of runs that no longer run
// removed when a new one makes its own. Shared by the working-directory unit alone.
#pragma once

#include <string>

namespace hostsvc {

// The name of a private working folder of process `pid` under `parent`, with the six X's that
// mkdtemp replaces.
std::string PrivateFolderPattern(const std::string& parent, long pid);

// Removes each folder under `parent` named as PrivateFolderPattern names them, owned by this
// user, whose process no longer runs, with everything in it. Folders it cannot read are kept.
void RemoveStaleWorkFolders(const std::string& parent);

// From now on SIGINT, SIGTERM, SIGHUP and SIGPIPE remove `folder` with what it holds before the
// signal ends the run as it would have. The text is copied; a second call replaces the folder.
void RemoveFolderOnSignals(const std::string& folder);

}  // namespace hostsvc
