// Texts for the terminal: file texts from the code page to UTF-8, names kept as UTF-8, control
// characters escaped in both.
#include <gtest/gtest.h>

#include "platform/hostsvc/code_page.h"
#include "platform/hostsvc/terminal_text.h"

namespace {

// Turns texts and file names into UTF-8 that can't steer a terminal. TerminalText reads its input
// as code-page bytes, while TerminalName keeps valid UTF-8 and falls back to the code page for
// bytes that aren't. Both write control characters as visible escapes. The last test checks the
// code-page conversion underneath by walking its output with Utf8CharAt.
TEST(TerminalText, FileTextsComeFromTheCodePageWithTheirControlsEscaped) {
    struct Case {
        const char* what;
        std::string in, out;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xdf"
    // followed directly by e would be one escape. The last case gives its length, 5, as the NUL
    // would otherwise end the string early.
    const Case cases[] = {
        {"plain", "Sales 2024", "Sales 2024"},
        {"Latin-1 letters", "Gr\xf6\xdf" "e", "Gr\xc3\xb6\xc3\x9f" "e"},
        {"the code page's own 0x80 row", "\x80 \x99 \x9f", "\xe2\x82\xac \xe2\x84\xa2 \xc5\xb8"},
        {"an unassigned byte", "a\x81z", "a\xef\xbf\xbdz"},
        {"a terminal title sequence", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"a screen clear", "\x1b[2J", "\\x1b[2J"},
        {"line ends and tabs", "two\nlines\r\tend", "two\\nlines\\r\\tend"},
        {"DEL and NUL", std::string("a\x7f" "b\0c", 5), "a\\x7fb\\x00c"},
    };
    for (const Case& k : cases) EXPECT_EQ(hostsvc::TerminalText(k.in), k.out) << k.what;
}

TEST(TerminalText, NamesKeepTheirUtf8AndLoseTheirControls) {
    struct Case {
        const char* what;
        std::string in, out;
    };
    // The overlong pair must not turn into a slash: each of its two bytes becomes a character of
    // its own.
    const Case cases[] = {
        {"plain", "out/chart.png", "out/chart.png"},
        {"UTF-8 kept", "Gr\xc3\xb6\xc3\x9f" "e.hdf", "Gr\xc3\xb6\xc3\x9f" "e.hdf"},
        {"four-byte UTF-8 kept", "\xf0\x9f\x93\x88.png", "\xf0\x9f\x93\x88.png"},
        {"a newline", "a\nb.cht", "a\\nb.cht"},
        {"an escape", "\x1b[2J.png", "\\x1b[2J.png"},
        {"a C1 control as UTF-8", "a\xc2\x9b" "b", "a\\x9bb"},
        {"code-page bytes", "Gr\xf6\xdf" "e", "Gr\xc3\xb6\xc3\x9f" "e"},
        {"an overlong slash", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"a cut character at the end", "ab\xe2\x82", "ab\xc3\xa2\xe2\x80\x9a"},
    };
    for (const Case& k : cases) EXPECT_EQ(hostsvc::TerminalName(k.in), k.out) << k.what;
}

TEST(CodePage, EveryByteBecomesOneCharacter) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    const std::string utf8 = hostsvc::Cp1252ToUtf8(all);
    size_t characters = 0;
    for (size_t at = 0; at < utf8.size();) {
        uint32_t code = 0;
        // A length of 0 means no character could be read; the check below then ends the test, as
        // the loop would otherwise stay at the same place forever.
        const size_t n = hostsvc::Utf8CharAt(utf8, at, &code);
        ASSERT_GT(n, 0u) << at;
        at += n;
        ++characters;
    }
    // 255 bytes went in, so 255 characters must come out; an unassigned byte is replaced, not
    // dropped.
    EXPECT_EQ(characters, all.size());
}

}  // namespace
