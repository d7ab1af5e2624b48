// Every message the engine can show has its words: the messages of the chart's error table and
// every id that the code hands to the message services, found by reading the sources.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/toolkit/resource_strings.h"
#include "render/chart_errors.h"

namespace {

namespace fs = std::filesystem;

// The engine's message ids lie in this range; constants named for a message or question outside
// it are other things (answers, buffer sizes).
constexpr int kFirstMessageId = 7000, kLastMessageId = 7999;

// The calls that show a message by id, and which of their arguments is the id.
struct Service {
    const char* name;
    size_t idArgument;
};
constexpr Service kServices[] = {{"ManagerMessageBox", 0}, {"ManagerQuestion", 0}, {"ShowMessageBox", 0},
                                 {"WinShowMessage", 1},    {"ShowFieldMessage", 0}};

// A call whose id is not a number or a named constant at the call: the id comes through a
// parameter or a table. `ids` are what reaches it, as constants or numbers that the file itself
// holds; an empty list says the ids are found elsewhere (said beside each entry).
struct Forwarder {
    const char* file;
    const char* argument;
    std::vector<std::string> ids;
};
const std::vector<Forwarder>& Forwarders() {
    static const std::vector<Forwarder> table = {
        // The services themselves pass on what their callers give them.
        {"src/platform/toolkit/mdi_manager.cpp", "id", {}},
        {"src/host/window_binding.cpp", "messageId", {}},
        // A window's pending message: a chart error's message (the error table).
        {"src/host/window_binding.cpp", "id", {}},
        {"src/render/chart_errors.cpp", "ChartErrorMessageId(code)", {}},
        // Refusals and questions whose callers pass constants named for messages and questions.
        {"src/dialogs/spacing_dialogs.cpp", "message", {}},
        {"src/dialogs/derived_scale_dialog.cpp", "message", {}},
        {"src/dialogs/bar3d_spacing_dialog.cpp", "t.message", {}},
        {"src/dialogs/axis_dialog_base.cpp", "id", {}},
        {"src/dialogs/scale_range_checks.cpp", "id", {}},
        // Free-resource guards, the printer's start and the carousel's copy.
        {"src/host/engine_state.cpp", "messageId", {"7132", "7180", "7218"}},
        {"src/host/chart_print.cpp", "StartDocMessage(started)", {"7135", "7136", "7137"}},
        {"src/host/carousel_files.cpp", "result", {"kReadError", "kWriteShort", "kNoTarget"}},
    };
    return table;
}

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() <= 6;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\n") - a + 1);
}

// Drops namespace qualifiers: "toolkit::kX" -> "kX".
std::string Unqualified(const std::string& s) {
    const size_t colons = s.rfind("::");
    return colons == std::string::npos ? s : s.substr(colons + 2);
}

struct Sources {
    std::map<std::string, std::string> files;                 // path below the source folder -> text
    std::map<std::string, std::set<int>> constants;           // kName -> the values it is given anywhere
    std::map<std::string, std::map<std::string, int>> local;  // path -> kName -> value in that file
};

// Every "kName = 123" of the text (a whole number, not "==" and not part of a longer expression).
void CollectConstants(const std::string& path, const std::string& text, Sources& s) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != 'k' || !std::isupper(static_cast<unsigned char>(text[i + 1]))) continue;
        if (i > 0 && IsIdentifierChar(text[i - 1])) continue;
        size_t end = i;
        while (end < text.size() && IsIdentifierChar(text[end])) ++end;
        size_t at = end;
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size() || text[at] != '=' || (at + 1 < text.size() && text[at + 1] == '=')) continue;
        ++at;
        while (at < text.size() && text[at] == ' ') ++at;
        size_t digits = at;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
        if (digits == at || digits - at > 6) continue;
        if (digits < text.size() && (IsIdentifierChar(text[digits]) || text[digits] == '.')) continue;
        const std::string name = text.substr(i, end - i);
        const int value = std::stoi(text.substr(at, digits - at));
        s.constants[name].insert(value);
        s.local[path][name] = value;
    }
}

const Sources& ReadSources() {
    static const Sources sources = [] {
        Sources s;
        const fs::path root = CE_SOURCE_DIR;
        for (const char* folder : {"src", "app"}) {
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const std::string ext = entry.path().extension().string();
                if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                const std::string path = fs::relative(entry.path(), root).generic_string();
                s.files[path] = text.str();
                CollectConstants(path, s.files[path], s);
            }
        }
        return s;
    }();
    return sources;
}

// The arguments of the call whose "(" is at `open`, split at the commas of its own level.
std::vector<std::string> CallArguments(const std::string& text, size_t open) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) break;
        } else if (c == ',' && depth == 1) {
            args.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
    }
    args.push_back(Trim(current));
    return args;
}

// A declaration or definition of the service: its argument starts with a type.
bool IsDeclaration(const std::string& argument) {
    for (const char* type : {"int32_t ", "int16_t ", "int ", "const "})
        if (argument.rfind(type, 0) == 0) return true;
    return false;
}

// The ids that an argument names at the call: a number, a constant, or "c ? A : B" of those.
bool ResolveAtCall(const std::string& argument, const Sources& s, std::set<int>* ids) {
    const std::string a = Unqualified(argument);
    if (IsNumber(a)) {
        ids->insert(std::stoi(a));
        return true;
    }
    if (const auto found = s.constants.find(a); found != s.constants.end()) {
        ids->insert(found->second.begin(), found->second.end());
        return true;
    }
    const size_t question = argument.find('?'), colon = argument.rfind(':');
    if (question == std::string::npos || colon == std::string::npos || colon < question ||
        argument[colon - 1] == ':')
        return false;
    return ResolveAtCall(Trim(argument.substr(question + 1, colon - question - 1)), s, ids) &&
           ResolveAtCall(Trim(argument.substr(colon + 1)), s, ids);
}

struct Found {
    std::map<int, std::set<std::string>> ids;           // id -> the files that show it
    std::vector<std::pair<std::string, std::string>> forwarded;  // (file, argument) of the other calls
};

const Found& FindShownIds() {
    static const Found found = [] {
        Found f;
        const Sources& s = ReadSources();
        for (const auto& [path, text] : s.files) {
            for (const Service& service : kServices) {
                const std::string name = service.name;
                for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                    if (at > 0 && IsIdentifierChar(text[at - 1])) continue;
                    size_t open = at + name.size();
                    while (open < text.size() && text[open] == ' ') ++open;
                    if (open >= text.size() || text[open] != '(') continue;
                    const std::vector<std::string> args = CallArguments(text, open);
                    if (args.size() <= service.idArgument) continue;
                    const std::string& argument = args[service.idArgument];
                    if (IsDeclaration(argument)) continue;
                    std::set<int> ids;
                    if (!ResolveAtCall(argument, s, &ids)) {
                        f.forwarded.emplace_back(path, argument);
                        continue;
                    }
                    for (int id : ids) f.ids[id].insert(path);
                }
            }
        }
        // Constants named for a message or a question: what the forwarding calls receive.
        for (const auto& [name, values] : s.constants) {
            if (name.find("Message") == std::string::npos && name.find("Question") == std::string::npos) continue;
            for (int value : values)
                if (value >= kFirstMessageId && value <= kLastMessageId) f.ids[value].insert("constant " + name);
        }
        return f;
    }();
    return found;
}

// The ids and texts of the shipped strings file.
std::map<int, std::string> ShippedTexts() {
    std::ifstream file(std::string(CE_SOURCE_DIR) + "/resources/" + toolkit::kResourceStringsFile);
    std::map<int, std::string> texts;
    for (std::string line; std::getline(file, line);) {
        const size_t blank = line.find(' ');
        if (line.empty() || line[0] == '#' || blank == std::string::npos) continue;
        texts[std::stoi(line.substr(0, blank))] = line.substr(blank + 1);
    }
    return texts;
}

// A text with words in it, in the shipped file and built in alike.
void ExpectWords(int id, const std::map<int, std::string>& shipped, const std::string& where) {
    const auto found = shipped.find(id);
    EXPECT_TRUE(found != shipped.end() && !Trim(found->second).empty())
        << "message " << id << " (" << where << ") has no text in resources/strings.txt";
    EXPECT_FALSE(Trim(toolkit::ResStringText(id)).empty()) << "message " << id << " has no built-in text";
}

TEST(MessageTexts, EveryMessageOfTheChartErrorTableHasWords) {
    const std::map<int, std::string> shipped = ShippedTexts();
    int pairs = 0;
    for (const util::CodePair* p = render::kChartErrorTable; p->value != -1; ++p, ++pairs)
        ExpectWords(p->stored, shipped, "chart error " + std::to_string(p->value));
    EXPECT_GE(pairs, 39);
    ExpectWords(render::ChartErrorMessageId(4), shipped, "a code outside the table");
}

TEST(MessageTexts, EveryIdTheCodeShowsHasWords) {
    const Found& found = FindShownIds();
    // The scan sees the calls it must: a refusal of the chart window, a chart's own message, a
    // dialog's refusal, a question of the carousel, a constant passed on by a dialog's helper.
    for (int id : {7212, 7149, 7171, 7143, 7116}) EXPECT_TRUE(found.ids.count(id)) << id;
    const std::map<int, std::string> shipped = ShippedTexts();
    for (const auto& [id, where] : found.ids) {
        if (id == 0) continue;  // the heap's report: a note with its own caption and words
        ExpectWords(id, shipped, *where.rbegin());
    }
}

TEST(MessageTexts, EveryCallThatPassesAnIdOnIsAccountedFor) {
    const Sources& s = ReadSources();
    const Found& found = FindShownIds();
    const std::map<int, std::string> shipped = ShippedTexts();
    for (const auto& [file, argument] : found.forwarded) {
        bool listed = false;
        for (const Forwarder& f : Forwarders()) listed = listed || (file == f.file && argument == f.argument);
        EXPECT_TRUE(listed) << file << " shows message '" << argument
                            << "': name the id at the call, or list what reaches it in Forwarders()";
    }
    for (const Forwarder& f : Forwarders()) {
        bool seen = false;
        for (const auto& [file, argument] : found.forwarded) seen = seen || (file == f.file && argument == f.argument);
        EXPECT_TRUE(seen) << f.file << " no longer shows '" << f.argument << "': drop it from Forwarders()";
        const std::string& text = s.files.count(f.file) ? s.files.at(f.file) : std::string();
        for (const std::string& id : f.ids) {
            int value = 0;
            if (IsNumber(id)) {
                EXPECT_NE(text.find(id), std::string::npos) << f.file << " no longer holds " << id;
                value = std::stoi(id);
            } else {
                const auto& names = s.local.count(f.file) ? s.local.at(f.file) : std::map<std::string, int>();
                ASSERT_TRUE(names.count(id)) << f.file << " no longer defines " << id;
                value = names.at(id);
            }
            ExpectWords(value, shipped, f.file);
        }
    }
}

}  // namespace
