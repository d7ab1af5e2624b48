// The layer's own options from a section of a private profile file.
#pragma once

namespace gfx {

// Reads the section of the profile: "HOOPS_PICTURE" (a driver name such as "msw/vorn51") makes
// the alias "?picture" stand for "/driver/" and that name; a value that is empty, "???", or holds
// "..", blanks or characters other than letters, digits, "/", "_", "-" and "." is ignored, as is a
// missing section. Answers true when the picture alias was set.
bool ReadProfileOptions(const char* section, const char* file);

}  // namespace gfx
