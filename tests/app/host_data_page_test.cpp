// The user's page on the host data file (docs/host-data-file.md) checked as a user takes it: a
// writer of its own, written from the page alone, writes the page's three examples; their bytes
// are the bytes the page shows, and `chartengine` lists and draws each.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace {

// The page's types: long (4 bytes), double (8 bytes), both little-endian; text and a 0 byte.
class Payload {
public:
    Payload& Long(int32_t v) {
        // The unsigned cast keeps the shifts well defined for a negative value, and taking the
        // lowest byte first gives little-endian output on any machine: 30000 is 0x7530 and becomes
        // 30 75 00 00.
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(u >> (8 * i)));
        return *this;
    }
    Payload& Double(double v) {
        uint64_t u;
        // Copying the bits is the well-defined way to see a double as an integer; 12.0 is
        // 0x4028000000000000, so it is written as six zero bytes, then 28 40.
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(u >> (8 * i)));
        return *this;
    }
    Payload& Text(const std::string& s) {
        bytes += s;
        bytes.push_back('\0');
        return *this;
    }
    std::string bytes;
};

// Header, the records of data set 1 (record header: tag, data set, length), trailer.
std::string FileOf(const std::vector<std::pair<int32_t, Payload>>& records) {
    std::string file = Payload().Long(30000).Long(3).Long(3).Long(0).bytes;
    // The length counts the payload alone, not the 12 bytes of its record header: the text "Fruit
    // sold" has length 11, its ten letters and the closing 0.
    for (const auto& [tag, payload] : records)
        file += Payload().Long(tag).Long(1).Long(static_cast<int32_t>(payload.bytes.size())).bytes + payload.bytes;
    // The trailer is framed like a record, but for data set 0: tag 220, length 4, and one long as
    // its payload.
    return file + Payload().Long(220).Long(0).Long(4).Long(1).bytes;
}

// Starts a payload that the members of the same names extend, as in Long(1).Text("Monday");
// returning by value copies the bytes out of the temporary.
Payload Long(int32_t v) { return Payload().Long(v); }
Payload Text(const std::string& s) { return Payload().Text(s); }

std::string FruitFile() {
    // The order of the records matters, since the test compares the whole file with the page byte
    // for byte.
    std::vector<std::pair<int32_t, Payload>> r = {
        {130, Text("Fruit sold")}, {20, Long(2)}, {50, Long(2)}, {60, Long(3)}, {420, Long(0)},
        {110, Text("Fruit sold")}, {160, Long(1).Text("Monday")}, {430, Long(1).Long(1).Long(0).Long(0)},
        {160, Long(2).Text("Tuesday")}, {430, Long(2).Long(1).Long(0).Long(0)}};
    const char* names[] = {"Apples", "Pears", "Plums"};
    const double values[3][2] = {{12, 9}, {7, 11}, {4, 6}};
    for (int32_t c = 1; c <= 3; ++c) {
        // Numbers in the file count from 1 and the arrays from 0. For c = 2 this writes 2 and
        // "Pears", then two 170 records: 2, 1, 7.0 and 2, 2, 11.0.
        r.push_back({150, Long(c).Text(names[c - 1])});
        for (int32_t s = 1; s <= 2; ++s) r.push_back({170, Long(c).Long(s).Double(values[c - 1][s - 1])});
    }
    // An empty payload still writes its record header, with length 0.
    r.push_back({190, Payload()});
    return FileOf(r);
}

std::string TemperatureFile() {
    std::vector<std::pair<int32_t, Payload>> r = {
        {130, Text("Daily temperature")}, {20, Long(11)}, {50, Long(1)}, {340, Long(1)}, {550, Long(2)},
        {60, Long(3)}, {420, Long(0)}, {160, Long(1).Text("Town")}};
    const char* days[] = {"Mon", "Tue", "Wed"};
    const double lowHigh[3][2] = {{8, 17}, {9, 19}, {11, 21}};
    for (int32_t c = 1; c <= 3; ++c) {
        r.push_back({150, Long(c).Text(days[c - 1])});
        // Both values of a day share one record, so its payload is 4 + 4 + 8 + 8 = 24 bytes.
        r.push_back({570, Long(c).Long(1).Double(lowHigh[c - 1][0]).Double(lowHigh[c - 1][1])});
    }
    r.push_back({190, Payload()});
    return FileOf(r);
}

std::string PeopleFile() {
    std::vector<std::pair<int32_t, Payload>> r = {
        {130, Text("Height and weight")}, {20, Long(4)}, {420, Long(1)}, {50, Long(2)}, {280, Long(1)},
        {90, Text("Height (cm)")}, {100, Text("Weight (kg)")}, {160, Long(1).Text("Women")},
        {160, Long(2).Text("Men")}};
    const double points[4][3] = {{1, 162, 55}, {1, 168, 61}, {2, 175, 72}, {2, 181, 80}};
    // The first number of a row refers to a 160 record above, 1 for Women and 2 for Men; it sits
    // in a table of doubles, so it is cast back to be written as a long.
    for (const auto& p : points) r.push_back({180, Long(static_cast<int32_t>(p[0])).Double(p[1]).Double(p[2])});
    r.push_back({190, Payload()});
    return FileOf(r);
}

// The bytes of each ```hex block of the page, in order: the hexadecimal pairs left of each line's bar.
std::vector<std::string> PageBlocks() {
    std::ifstream in(std::string(CE_SOURCE_DIR) + "/docs/host-data-file.md");
    std::vector<std::string> blocks;
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            // Only a line that is exactly ```hex opens a block; any other fence, a closing one
            // included, ends it.
            inBlock = line == "```hex";
            if (inBlock) blocks.emplace_back();
            continue;
        }
        if (!inBlock) continue;
        // In a line without a bar find returns npos, so the whole line is read as pairs.
        std::istringstream hex(line.substr(0, line.find('|')));
        for (std::string pair; hex >> pair;) blocks.back().push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    }
    return blocks;
}

// The pixels of the picture in a strong red, the colour of a chart's first series.
int64_t RedPixels(const std::string& png) {
    gfx::RgbImage image;
    // An unreadable picture gives -1, which fails the caller's lower bound just as a picture
    // without red does.
    if (!gfx::ReadPngFile(png, image)) return -1;
    int64_t red = 0;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x) {
            const gfx::RgbPixel p = image.At(x, y);
            red += p.r > 200 && p.g < 80 && p.b < 80;
        }
    return red;
}

TEST(HostDataPage, ItsThreeExamplesAreItsBytesAndDraw) {
    struct Example {
        const char* file;
        std::string bytes;
        const char* listed;
    } examples[] = {{"fruit.hdf", FruitFile(), "1: Fruit sold\n"},
                    {"temperature.hdf", TemperatureFile(), "1: Daily temperature\n"},
                    {"people.hdf", PeopleFile(), "1: Height and weight\n"}};
    const std::vector<std::string> blocks = PageBlocks();
    // Stops the test here on a wrong count, because the loop below indexes the blocks by example.
    ASSERT_EQ(blocks.size(), 3u);
    support::ScratchFolder here;
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --workdir . ";
    for (size_t i = 0; i < 3; ++i) {
        const Example& e = examples[i];
        EXPECT_EQ(blocks[i], e.bytes) << e.file << ": the page's bytes differ from the records it lists";
        here.Write(e.file, e.bytes);
        const support::AppRun list = support::RunApp(program + "list", e.file, "cd '" + here.Path() + "' && ");
        EXPECT_EQ(list.status, 0) << list.out;
        EXPECT_EQ(list.out, e.listed);
        // Drops the four characters of ".hdf", so fruit.hdf is drawn to fruit.png.
        const std::string png = std::string(e.file, std::strlen(e.file) - 4) + ".png";
        const support::AppRun drawn =
            support::RunApp(program + "render", std::string(e.file) + " -o " + png, "cd '" + here.Path() + "' && ");
        EXPECT_EQ(drawn.status, 0) << drawn.out;
        EXPECT_EQ(drawn.out, "wrote " + png + "\n");
        EXPECT_GT(RedPixels(here.File(png)), 20) << e.file << ": no series drawn";
    }
}

}  // namespace
