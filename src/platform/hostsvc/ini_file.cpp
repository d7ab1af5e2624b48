// INI files: parsing, lookups, edits and the safe rewrite.
#include "platform/hostsvc/ini_file_internal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hostsvc {

namespace {

// An INI file is held as a flat list of lines, each with its original text beside the parsed name
// and value, so that untouched lines are written back as they were read. Load checks and reads the
// file and passes the text to Parse; Save joins the lines through Text and replaces the file by a
// rename. Lookups and edits find a section header first and then search up to the next header.
// They work with indices into the list, which an insert or erase shifts, so none is kept between
// calls.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as its own pair. Just one pair is removed,
    // so ""a"" becomes "a".
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Creates every missing folder of the path's parent.
bool MakeParentFolders(const std::string& path) {
    // The search starts at 1 to skip the root slash: "/a/b/c.ini" makes "/a" and then "/a/b", and
    // the file name itself is never made a folder.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

bool IniNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IniFile::Load(const std::string& path) {
    lines_.clear();
    end_ = "\n";
    error_.clear();
    // Opened without blocking, so that a FIFO or a device named as a settings file cannot hold
    // the program, and taken only when it is a regular file of a bounded size.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        error_ = std::strerror(errno);
        return false;
    }
    struct stat st {};
    std::string text;
    // The checks use the open descriptor, so they apply to the very file that is read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        error_ = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error_ = "it is a folder";
    } else if (!S_ISREG(st.st_mode)) {
        error_ = "it is not a regular file";
    } else if (st.st_size > static_cast<off_t>(kMaxBytes)) {
        error_ = "it is larger than 1 MB";
    } else {
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error_ = std::strerror(errno);
            if (n <= 0) break;
            // The file may have grown since fstat, so the limit is enforced again on the bytes
            // actually read.
            if (text.size() + static_cast<size_t>(n) > kMaxBytes) {
                error_ = "it is larger than 1 MB";
                break;
            }
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // Parsing waits until the whole read has succeeded, so a failed read leaves no partial lines
    // behind.
    if (!error_.empty()) return false;
    Parse(text);
    return true;
}

void IniFile::Parse(std::string_view text) {
    lines_.clear();
    end_ = "\n";
    bool endSeen = false;
    while (!text.empty()) {
        // A line ends at CR, LF or CR LF alike; each keeps its own end for the rewrite.
        const size_t at = text.find_first_of("\r\n");
        std::string_view raw = text.substr(0, at);
        std::string end;
        // "a\r\nb\n" gives "a" ending in CR LF and "b" ending in LF. A CR as the very last
        // character does not match the pair and stands alone.
        if (at != std::string_view::npos) end = text.compare(at, 2, "\r\n") == 0 ? "\r\n" : std::string(1, text[at]);
        text.remove_prefix(at == std::string_view::npos ? text.size() : at + end.size());
        if (!endSeen && !end.empty()) {
            end_ = end;
            endSeen = true;
        }
        Line line{Kind::Other, std::string(raw), {}, {}, end};
        std::string_view body = Trim(raw);
        if (!body.empty() && body.front() == '[') {
            size_t close = body.find(']');
            line.kind = Kind::Section;
            // For "[ab]" the bracket is at 3, so two characters from index 1 give "ab". Without a
            // closing bracket the rest of the line is the name.
            line.name = std::string(Trim(body.substr(1, close == std::string_view::npos ? close : close - 1)));
        } else if (!body.empty() && body.front() != ';') {
            size_t eq = body.find('=');
            // The body is already trimmed, so "=" at index 0 means an empty key, and the line
            // stays Other.
            if (eq != std::string_view::npos && eq > 0) {
                line.kind = Kind::Entry;
                line.name = std::string(Trim(body.substr(0, eq)));
                line.value = Unquote(Trim(body.substr(eq + 1)));
            }
        }
        lines_.push_back(std::move(line));
    }
}

std::string IniFile::Text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        // A last line that was read without an end gains one here, which also keeps lines added
        // behind it separate.
        out += line.end.empty() ? end_ : line.end;
    }
    return out;
}

bool IniFile::Save(const std::string& path) const {
    if (!MakeParentFolders(path)) return false;
    std::string temp = path + ".XXXXXX";
    // The temporary name extends the target path, so both lie in one folder and the rename can
    // replace the old file in a single step.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    std::string text = Text();
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the text; `done` moves on by what was taken and the loop
        // continues from there.
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // The data is flushed before the rename, so the new name does not come to stand for unwritten
    // contents. `ok` is tested last so that fsync and close run even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

int IniFile::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && IniNameEquals(lines_[i].name, section)) return static_cast<int>(i);
    return -1;
}

int IniFile::SectionEnd(int header) const {
    size_t i = static_cast<size_t>(header) + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
    return static_cast<int>(i);
}

// Needs a valid header index; callers deal with -1 from FindSection first.
int IniFile::FindKey(int header, std::string_view key) const {
    int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry && IniNameEquals(lines_[i].name, key)) return i;
    return -1;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    int header = FindSection(section);
    if (header < 0) return std::nullopt;
    int at = FindKey(header, key);
    if (at < 0) return std::nullopt;
    return lines_[at].value;
}

std::vector<std::string> IniFile::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_)
        if (line.kind == Kind::Section) names.push_back(line.name);
    return names;
}

// Repeated keys are listed each time they occur, but a second section of the same name is not
// looked at.
std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    int header = FindSection(section);
    if (header < 0) return names;
    int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry) names.push_back(lines_[i].name);
    return names;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    // All refusals come before the first change to the lines, so a false answer leaves the file as
    // it was.
    if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    if (section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
        key.front() == ';' || key.front() == '[')
        return false;
    int header = FindSection(section);
    if (header < 0) {
        // A blank line sets the new section apart, unless the file is empty or already ends in
        // one.
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back({Kind::Other, "", {}, {}, {}});
        lines_.push_back({Kind::Section, "[" + std::string(section) + "]", std::string(section), {}, {}});
        header = static_cast<int>(lines_.size()) - 1;
    }
    int at = FindKey(header, key);
    // An existing key keeps its spelling: setting "COLOR" to 2 over "Color=1" writes "Color=2".
    std::string name = at >= 0 ? lines_[at].name : std::string(key);
    // A value that reading would change (outer blanks, outer quotes) is written in quotes.
    bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || Unquote(value) != value);
    // Inner quotes need no escaping because reading strips just the outer pair: the value 'a' is
    // written as "'a'" and reads back as 'a'.
    std::string written = quote ? "\"" + std::string(value) + "\"" : std::string(value);
    Line entry{Kind::Entry, name + "=" + written, name, std::string(value), at >= 0 ? lines_[at].end : std::string()};
    if (at >= 0) {
        lines_[at] = std::move(entry);
        return true;
    }
    // A section without keys gets the entry right below its header. Otherwise it goes behind the
    // last key, ahead of any comments or blank lines that close the section.
    int insert = header + 1;
    int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (lines_[i].kind == Kind::Entry) insert = i + 1;
    lines_.insert(lines_.begin() + insert, std::move(entry));
    return true;
}

bool IniFile::RemoveKey(std::string_view section, std::string_view key) {
    int header = FindSection(Trim(section));
    int at = header < 0 ? -1 : FindKey(header, Trim(key));
    if (at < 0) return false;
    lines_.erase(lines_.begin() + at);
    return true;
}

bool IniFile::RemoveSection(std::string_view section) {
    int header = FindSection(Trim(section));
    if (header < 0) return false;
    // Comments and blank lines up to the next header go too; a later section of the same name
    // stays and becomes the one that lookups find.
    lines_.erase(lines_.begin() + header, lines_.begin() + SectionEnd(header));
    return true;
}

}  // namespace hostsvc
