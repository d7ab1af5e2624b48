// The toolkit's resource strings: texts by id, read from the resources folder at start-up, with
// the engine's own texts built in for a run without that folder.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// The file of the resources folder that holds the texts: one "id text" per line; blank lines and
// lines that begin with "#" are skipped.
inline constexpr const char* kResourceStringsFile = "strings.txt";
// The longest text kept of one line (longer texts are cut).
inline constexpr int32_t kResourceStringMax = 255;

// Copies the text of the id into the buffer (at most size - 1 characters and a NUL) and answers
// the buffer; answers null, with an empty buffer, for an id without a text. Nothing is written
// for a null buffer or a size below 1.
char* GetResStr(int32_t id, char* buffer, int32_t size);
// The text of the id, "" when it has none.
std::string ResStringText(int32_t id);

// Reads "strings.txt" of the folder: every line "id text" whose id is a decimal number from 1 to
// 65535 puts the text after the one blank (to the end of the line, a carriage return dropped, cut
// to kResourceStringMax characters) in place of the one the id had; other lines are skipped. Answers the number of texts read, or -1
// when the file cannot be opened (the texts in use stay as they are).
int32_t LoadResourceStrings(const std::string& folder);
// The resources folder of this run: $CHARTENGINE_RESOURCES when set; else, of the folders the
// build recorded, the installed one (share/chartengine/resources under the prefix of a program
// installed into PREFIX/bin) and then the source tree's, the first that holds "strings.txt";
// else the first folder "resources" beside the program or up to two levels above it that holds
// it; else "" (none: the built-in texts serve, and nothing is read from the current folder).
std::string DefaultResourceFolder();
// The search of DefaultResourceFolder (after the environment) for a program in `programFolder`
// built from a tree whose resources are `sourceFolder`.
std::string ResourceFolderFor(const std::string& programFolder, const std::string& sourceFolder);
// The file `name` of the resources folder `folder`; "" (a file that never opens) when the folder
// is "".
std::string ResourceFile(const std::string& folder, const std::string& name);
// Forgets what was read: the built-in texts alone are in use again.
void ResetResourceStrings();

}  // namespace toolkit
