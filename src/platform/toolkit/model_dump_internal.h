// A text dump of the window model, the test oracle of the windows: one line per window in
// creation order (id, type, parent, rectangle, visibility, title), its menu items and its picture.
#pragma once

#include <string>

namespace toolkit {

// For example:
//   window 3 document parent 2 (10,10)-(990,676) visible "Sales"
//     menu File: 7199 "Close"
//     picture 980x666 updates 1
std::string DumpWindowModel();

}  // namespace toolkit
