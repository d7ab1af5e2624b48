// Control-character escapes for texts printed to the terminal.
#include "platform/hostsvc/terminal_text.h"

#include <cstdint>

#include "platform/hostsvc/code_page.h"

namespace hostsvc {

namespace {

// Two hex digits are enough, as the callers pass control codes alone and these end at 0x9F: 0x1B
// becomes \x1b.
void AppendEscaped(uint32_t byte, std::string* out) {
    static const char kHex[] = "0123456789abcdef";
    switch (byte) {
        case '\n': *out += "\\n"; return;
        case '\r': *out += "\\r"; return;
        case '\t': *out += "\\t"; return;
        default: break;
    }
    *out += "\\x";
    *out += kHex[(byte >> 4) & 0xF];
    *out += kHex[byte & 0xF];
}

bool IsControl(uint32_t code) { return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0); }

}  // namespace

std::string TerminalText(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char ch : cp1252) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the test for codes
        // below 0x20; the cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) AppendEscaped(c, &out);
        else if (c < 0x80) out += ch;
        else out += Cp1252ToUtf8(std::string_view(&ch, 1));
    }
    return out;
}

std::string TerminalName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t at = 0; at < name.size();) {
        uint32_t code = 0;
        const size_t n = Utf8CharAt(name, at, &code);
        // With no valid character at this place, one byte alone goes to TerminalText and the scan
        // resumes at the next, so a stray byte does not swallow the text after it.
        if (n == 0) {
            out += TerminalText(name.substr(at, 1));
            ++at;
            continue;
        }
        if (IsControl(code)) AppendEscaped(code, &out);
        else out.append(name.substr(at, n));
        at += n;
    }
    return out;
}

}  // namespace hostsvc
