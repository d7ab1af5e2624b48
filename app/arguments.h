// Numbers and sizes on the command line of the stand-in host, and what is wrong with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The largest picture side a command accepts, in pixels.
inline constexpr int32_t kMaxPictureSide = 20000;

// A whole decimal number (an optional leading "-", at most 6 characters) from least to most;
// false, leaving *out alone, for anything else.
bool ParseWhole(const std::string& text, int32_t least, int32_t most, int32_t* out);
// "WxH" (or "WXH") with both sides from 1 to kMaxPictureSide.
bool ParsePictureSize(const std::string& text, int32_t* width, int32_t* height);

// The parsers below say what is wrong (NoteArgumentProblem) when they answer false.
// The value of an option as ParseWhole reads it: "--copies 0: a whole number from 1 to 99".
bool ParseWholeOption(const std::string& option, const std::string& text, int32_t least, int32_t most, int32_t* out);
// The value of --size: "--size 0x0: the size must be from 1x1 to 20000x20000".
bool ParseSizeOption(const std::string& text, int32_t* width, int32_t* height);
// The value of --click, a pixel "X,Y" with both from 0 to kMaxPictureSide:
// "--click 185: X,Y, two whole pixels from 0 to 20000".
bool ParseClickOption(const std::string& text, int32_t* x, int32_t* y);
// A data set number N: a whole number up to 9999 ("abc: not a data set number"). 0 is taken: the
// source, which knows how many data sets it has, refuses it.
bool ParseDataSetNumber(const std::string& text, int32_t* out);

// "--" at args[*i] ends the options: every argument after it goes to `positional` as it is (a
// source whose name begins with "-" among them) and *i moves past the end; false for any other
// argument.
bool EndOfOptions(const std::vector<std::string>& args, size_t* i, std::vector<std::string>* positional);

// Keeps the first problem of the command line: the argument, its value and what is allowed.
// Answers false, for a parser's return.
bool NoteArgumentProblem(const std::string& text);
// An option the command does not know, or one whose value is missing.
bool NoteUnknownOption(const std::string& option);
// Prints "chartengine COMMAND: PROBLEM" when a problem was noted, then the usage (which ends in a
// newline), all on stderr; answers 2, the status of a bad command line.
int UsageError(const std::string& command, const std::string& usage);

}  // namespace app
