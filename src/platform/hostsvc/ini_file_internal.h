// INI files: sections of key=value lines, read and rewritten with the usual profile rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hostsvc {

// One INI file in memory. Sections and keys match without regard to case (ASCII letters); the
// first matching section and key count. Blanks around names and values are dropped, and a value
// in matching double or single quotes loses them when read. Lines starting with ';', lines
// before the first section and lines that are not key=value are kept as they are when the file
// is written back.
class IniFile {
public:
    // Reads the file. A missing file reads as empty (and answers true); a file that cannot be
    // read, is not a regular file (opened without blocking, so a FIFO never holds the reader) or
    // is larger than kMaxBytes answers false and stays empty, the cause in LoadError.
    bool Load(const std::string& path);
    const std::string& LoadError() const { return error_; }
    // Lines end at CR, LF or CR LF alike; Text writes each line with the end it had, a new line
    // with the file's first line end (LF for a file without one).
    void Parse(std::string_view text);
    std::string Text() const;
    // Writes the file through a temporary file in the same folder, creating the folder when it
    // is missing; answers false when it could not be written (the old file then stays).
    bool Save(const std::string& path) const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;

    // Sets a key, adding the key (behind the section's last key) or the section (at the end)
    // when missing; a value that would not read back as it is (outer blanks or quotes) is
    // written in double quotes. Answers false, changing nothing, for names or values that cannot be written
    // as one line: a line break anywhere, an empty section or key, "]" in a section name, "="
    // in a key, or a key that starts with ";" or "[".
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    // Removes the first matching key, or a whole section with its lines; false when absent.
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

    static constexpr size_t kMaxBytes = 1 << 20;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        Kind kind;
        std::string text;   // the line as it is written
        std::string name;   // section name or key
        std::string value;  // entry value, quotes removed
        std::string end;    // the line's end as read; empty for a new line or the last one
    };
    // Index of the first line of the section's header; -1 when absent.
    int FindSection(std::string_view section) const;
    // One past the section's last line (the next header or the end).
    int SectionEnd(int header) const;
    int FindKey(int header, std::string_view key) const;

    std::vector<Line> lines_;
    std::string end_ = "\n";
    std::string error_;
};

// ASCII case-insensitive equality of two names.
bool IniNameEquals(std::string_view a, std::string_view b);

}  // namespace hostsvc
