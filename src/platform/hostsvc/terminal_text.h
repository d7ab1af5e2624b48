// Texts on their way to the terminal, with their control characters escaped, so that what a file
// or a name holds can neither move the cursor, set the terminal's title nor split one line in two.
#pragma once

#include <string>
#include <string_view>

namespace hostsvc {

// A text of a file (a title, a label, a data set's name; Windows-1252) for the terminal: as
// UTF-8, each control character (below 0x20 and 0x7F) written as \xNN, \n, \r or \t.
std::string TerminalText(std::string_view cp1252);

// A name that came from the system (a file name, an argument; UTF-8 as a rule), or a message that
// quotes names and file texts alike, for the terminal: each valid UTF-8 character kept, each byte
// that is not part of one taken as Windows-1252, and each control character (C0, DEL, C1)
// written as \xNN (\n, \r, \t for those three).
std::string TerminalName(std::string_view name);

}  // namespace hostsvc
