// The option-string parser over every form the engine quotes.
#include "platform/graphics/option_string.h"

#include <gtest/gtest.h>

#include <cctype>

namespace gfx {
namespace {

// Flattens the parsed items into one line that the table can spell out: "!" marks a negated name,
// "=" a value, brackets a list with ";" between its entries, and " | " separates items.
std::string Describe(const std::vector<OptionItem>& items) {
    std::string out;
    for (const OptionItem& item : items) {
        if (!out.empty()) out += " | ";
        out += item.negated ? "!" + item.name : item.name;
        // A list shows twice, as its raw text here and as its split entries below.
        if (item.hasValue) out += "=" + item.value;
        if (item.isList) {
            out += " [";
            for (size_t i = 0; i < item.list.size(); ++i) out += (i ? ";" : "") + item.list[i];
            out += "]";
        }
    }
    return out;
}

struct Case {
    const char* text;
    const char* parsed;
};

TEST(OptionStringTest, ParsesEveryQuotedForm) {
    // Names come out in lower case while values keep theirs: "Hidden surfaces=off" gives "hidden
    // surfaces=off", but "Z-sort only" stays. A leading "no" becomes the negation. Round brackets
    // make a list, whereas "[*]" and "<*|" are plain values, and empty items between commas are
    // dropped.
    const Case cases[] = {
        {"markers=on", "markers=on"},
        {"markers=off", "markers=off"},
        {"faces=off", "faces=off"},
        {"window contrast = white", "window contrast=white"},
        {"window contrast=black", "window contrast=black"},
        {"face contrast=white", "face contrast=white"},
        {"markers=black", "markers=black"},
        {"markers=blue", "markers=blue"},
        {"everything = v", "everything=v"},
        {"geometry = v", "geometry=v"},
        {"everything = on, markers = off", "everything=on | markers=off"},
        {"everything=off", "everything=off"},
        {"text=on,lines=on,polygons=on", "text=on | lines=on | polygons=on"},
        {"edges,lines,text, markers", "edges | lines | text | markers"},
        {"name=(sans serif,brooktondale)", "name=(sans serif,brooktondale) [sans serif;brooktondale]"},
        {"name=sans serif", "name=sans serif"},
        {"name=(\"Arial\", \"Arial\", sans serif,brooktondale)",
         "name=(\"Arial\", \"Arial\", sans serif,brooktondale) [Arial;Arial;sans serif;brooktondale]"},
        {"size = 31.850628 pt, size tolerance = 100% ", "size=31.850628 pt | size tolerance=100%"},
        {"transforms=on", "transforms=on"},
        {"rotation=follow path", "rotation=follow path"},
        {"no rotation", "!rotation"},
        {"Hidden surfaces=off", "hidden surfaces=off"},
        {"no hidden surfaces", "!hidden surfaces"},
        {"hsr algorithm=Z-sort only", "hsr algorithm=Z-sort only"},
        {"hsr algorithm=hardware z-buffer", "hsr algorithm=hardware z-buffer"},
        {"double-buffering", "double-buffering"},
        {"no double-buffering", "!double-buffering"},
        {"use window ID = 4660, disable input, debug = 144", "use window id=4660 | disable input | debug=144"},
        {"selection proximity = 1, no gamma correction, no update interrupts",
         "selection proximity=1 | !gamma correction | !update interrupts"},
        {"use window ID 2 = 17, disable input, debug=176, subscreen stretching",
         "use window id 2=17 | disable input | debug=176 | subscreen stretching"},
        {"use window ID 2 = 3, use window ID = 4, debug = 144", "use window id 2=3 | use window id=4 | debug=144"},
        {"no message limit, no errors, no fatal errors", "!message limit | !errors | !fatal errors"},
        {"write, name='dump'", "write | name='dump'"},
        {"omrksymbol=[*]", "omrksymbol=[*]"},
        {"omrksymbol=(*)", "omrksymbol=(*) [*]"},
        {"omrksymbol=<*|", "omrksymbol=<*|"},
        {"segment, subsegment", "segment | subsegment"},
        {"  , a ,, b  ", "a | b"},
    };
    for (const Case& c : cases) {
        std::vector<OptionItem> items;
        std::string error;
        // A row that fails to parse ends the test here, since its items would not be worth
        // comparing.
        ASSERT_TRUE(ParseOptions(c.text, &items, &error)) << c.text << ": " << error;
        EXPECT_EQ(Describe(items), c.parsed) << c.text;
    }
}

TEST(OptionStringTest, KeepsWhatWasWrittenAndUnquotes) {
    std::vector<OptionItem> items;
    ASSERT_TRUE(ParseOptions("Name = 'My Face', No Rotation", &items, nullptr));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].rawName, "Name");
    // Text() takes the quotes off; Written() keeps them but drops the blanks around the equals
    // sign.
    EXPECT_EQ(items[0].Text(), "My Face");
    EXPECT_EQ(items[0].Written(), "Name='My Face'");
    EXPECT_TRUE(items[1].negated);
    EXPECT_EQ(items[1].name, "rotation");
    // The "no" is written back in lower case, while the name keeps its capital.
    EXPECT_EQ(items[1].Written(), "no Rotation");
}

TEST(OptionStringTest, RefusesUnbalancedTextAndNamelessValues) {
    // In turn: a bracket not closed, one not opened, a quote not closed, a value without a name,
    // and the same after a good item.
    for (const char* bad : {"name=(a,b", "name=a)", "name='open", "=on", "a, = b"}) {
        std::vector<OptionItem> items;
        std::string error;
        EXPECT_FALSE(ParseOptions(bad, &items, &error)) << bad;
        // Parsing is all or nothing: in the last text the valid "a" must not be left behind in the
        // result.
        EXPECT_TRUE(items.empty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(OptionStringTest, FieldsOfDelimitedStrings) {
    std::string out;
    // A negative index counts from the end, so -1 is the last field.
    EXPECT_TRUE(ParseStringField("/driver/msw/vorn51/chart/plot", '/', -1, &out));
    EXPECT_EQ(out, "plot");
    // The leading slash puts an empty field 0 before "driver", which is therefore field 1.
    EXPECT_TRUE(ParseStringField("/driver/msw/vorn51/chart", '/', 1, &out));
    EXPECT_EQ(out, "driver");
    EXPECT_TRUE(ParseStringField("/driver/msw", '/', 0, &out));
    EXPECT_EQ(out, "");
    // Here the fields run from 0 to 2, so 5 is past the end. In "a,b", -3 lies one before the
    // first, and an empty string has no field at all, not even field 0.
    EXPECT_FALSE(ParseStringField("/driver/msw", '/', 5, &out));
    EXPECT_FALSE(ParseStringField("a,b", ',', -3, &out));
    EXPECT_FALSE(ParseStringField("", ',', 0, &out));
    // Delimiters inside parentheses and quotes do not split.
    EXPECT_TRUE(ParseStringField("name=(a, b), size = 3 pt", ',', 0, &out));
    EXPECT_EQ(out, "name=(a, b)");
    EXPECT_TRUE(ParseStringField("name=(a, b), size = 3 pt", ',', -1, &out));
    EXPECT_EQ(out, "size = 3 pt");
    // Blanks around a field are trimmed: " on" comes back as "on".
    EXPECT_TRUE(ParseStringField("markers = on", '=', -1, &out));
    EXPECT_EQ(out, "on");
}

// A written name against a normalised one, as NormalizeName would compare them.
TEST(OptionStringTest, NameIsComparesAsNormalised) {
    // The text is lowered, its outer blanks dropped and inner runs of blanks folded to one; the
    // name is taken as it stands. So a name with a double or outer blank does not match even the
    // same text.
    const struct {
        const char* text;
        const char* name;
        bool same;
    } cases[] = {{"Local Pixels", "local pixels", true}, {"  local   PIXELS ", "local pixels", true},
                 {"localpixels", "local pixels", false}, {"local pixel", "local pixels", false},
                 {"local pixelsx", "local pixels", false}, {"", "", true}, {"   ", "", true},
                 {"follow\tpath", "follow path", true}, {"a", "", false},
                 // as long as the name: the same, a letter off, a blank where the name has none
                 {"SOLID", "solid", true}, {"SOLIX", "solid", false}, {" olid", "solid", false},
                 {"sol d", "solid", false}, {"local window", "local pixels", false},
                 {"local  pixels", "local  pixels", false}, {" local", " local", false},
                 {"local ", "local ", false}, {"Local\tPixels", "local pixels", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(NameIs(c.text, c.name), c.same) << '"' << c.text << '"';
        // Ties the two functions together: NameIs must give the answer that normalising first and
        // comparing would give.
        EXPECT_EQ(NameIs(c.text, c.name), NormalizeName(c.text) == c.name) << '"' << c.text << '"';
    }
}

// Every byte but a blank normalises as std::tolower lowers it, and compares so.
TEST(OptionStringTest, NamesLowerEveryByteAsTheLibraryDoes) {
    for (int c = 1; c < 256; ++c) {
        // The int is kept for std::tolower, which needs a value in the unsigned char range; a
        // plain char above 127 may be negative.
        const char byte = static_cast<char>(c);
        // Blanks are trimmed, so a name made of one would become empty instead of a lowered byte.
        if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n') continue;
        const std::string lowered(1, static_cast<char>(std::tolower(c)));
        EXPECT_EQ(NormalizeName(std::string(1, byte)), lowered) << c;
        EXPECT_TRUE(EqualsNoCase(std::string(1, byte), lowered)) << c;
        EXPECT_TRUE(NameIs(std::string(1, byte), lowered)) << c;
    }
}

}  // namespace
}  // namespace gfx
