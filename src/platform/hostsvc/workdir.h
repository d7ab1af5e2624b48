// The application's working directory: where the engine keeps its temporary files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hostsvc {

// The folder the host program chose (--workdir DIR); an empty folder name goes back to the
// default, a private folder made on first use under $TMPDIR (or /tmp), removed at exit when it
// is empty again and with what it holds when SIGINT, SIGTERM, SIGHUP or SIGPIPE ends the run;
// making it removes first the private folders that runs no longer running left there.
void SetWorkDir(const std::string& folder);
// The working directory; empty when no private folder could be made.
const std::string& WorkDir();

// Copies the working directory into the buffer (the host's call gives 256 bytes) and answers 1;
// answers 0 with the empty text when it does not fit or there is none. A null buffer answers 0.
int16_t GetWorkDir(char* buffer, size_t size);

}  // namespace hostsvc
