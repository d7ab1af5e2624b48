// Saving a chart file through a temporary file, with the backup of the file saved over.
#include "files/chart_template_save.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/data_block.h"
#include "model/data_matrix.h"
#include "util/file_io.h"
#include "util/file_replace.h"

namespace files {

namespace {

constexpr const char* kBackupExtension = ".bak";
// The longest name of one file in a folder.
constexpr size_t kLongestName = NAME_MAX;

std::string lastProblem;

// Records why the save failed; answers `status`.
int32_t Refused(int32_t status, const std::string& why) {
    lastProblem = why;
    return status;
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

// What a name that is not a regular file is, in words.
std::string KindOf(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return "not a file";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "not a regular file";
}

// Why the user may not save over `file` (ReplaceRefusal's error), in words.
std::string RefusalText(const std::string& file, int32_t error) {
    switch (error) {
        case EISDIR:
        case EINVAL: return Quoted(file) + " is " + KindOf(file) + ", not a chart file";
        case EACCES: return Quoted(file) + " may not be written";
        default: return Quoted(file) + ": " + std::strerror(error);
    }
}

// Why the backup cannot take the file's present bytes, before anything is written ("" when it
// can): a backup name that is not a regular file.
std::string BackupProblem(const std::string& file, const std::string& backup) {
    struct stat st {};
    if (backup == file || ::stat(file.c_str(), &st) != 0 || ::lstat(backup.c_str(), &st) != 0) return "";
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return "";
    return "its backup " + Quoted(backup) + " is " + KindOf(backup);
}

// The mode the saved file gets: that of the file it replaces, else 0666 less the umask.
mode_t SavedMode(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Header, data block and records into the stream, which is closed.
bool WriteChartFile(FILE* f, const render::ChartContextRec& c) {
    int32_t status = kFileOk;
    ChartFileWriteHeader(f, c.header ? c.header->chartType : render::ChartType::Line, &status);
    bool ok = status == kFileOk && ChartDataBlockWrite(f) == model::kStatusDone;
    if (ok) ChartFileWriteRecords(f, c, &status);
    ok = ok && status == kFileOk && std::fflush(f) == 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string ChartBackupName(const std::string& name) {
    const size_t slash = name.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = name.rfind('.');
    std::string stem = dot == std::string::npos || dot < start ? name : name.substr(0, dot);
    // A stem too long for the folder to take it with the extension is cut, at a character's start.
    const size_t room = kLongestName - std::strlen(kBackupExtension);
    if (stem.size() - start > room) {
        size_t end = start + room;
        while (end > start && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) --end;
        stem.resize(end);
    }
    return stem + kBackupExtension;
}

const std::string& ChartTemplateSaveProblem() { return lastProblem; }

std::string ChartSaveFailureText(const std::string& name) { return lastProblem.empty() ? Quoted(name) : lastProblem; }

int32_t ChartTemplateBackup(const char* name) {
    errno = 0;
    if (!name) return 0;
    const std::string file = util::ReplaceTargetOf(name);
    if (file.empty()) return ELOOP;
    const std::string backup = ChartBackupName(file);
    if (backup == file || util::FileAccess(file.c_str(), 0) != 0) return 0;
    return util::ReplaceBackup(file, backup);
}

int32_t ChartTemplateSave(const char* name, const render::ChartContextRec& context) {
    lastProblem.clear();
    if (!name || !*name) return Refused(kSaveNotCreated, "no file name");
    // Through a symbolic link into the file it names; only a regular file the user may write is
    // saved over.
    const std::string file = util::ReplaceTargetOf(name);
    if (file.empty()) return Refused(kSaveNotCreated, Quoted(name) + ": " + std::strerror(ELOOP));
    if (const int32_t refusal = util::ReplaceRefusal(file)) return Refused(kSaveNotCreated, RefusalText(file, refusal));
    const bool existed = util::FileAccess(file.c_str(), 0) == 0;
    const std::string kept = existed ? "; the earlier file is kept" : "";
    const std::string backup = ChartBackupName(file);
    if (const std::string problem = BackupProblem(file, backup); !problem.empty())
        return Refused(kSaveFailed, Quoted(file) + ": " + problem + kept);
    util::ReplacementFile out;
    if (!out.Open(file, SavedMode(file)))
        return Refused(kSaveNotCreated, "no file can be made in " + Quoted(util::FolderOfName(file)) + ": " + std::strerror(errno));
    FILE* f = out.Stream();
    errno = 0;
    if (!f || !WriteChartFile(f, context)) {
        const std::string why = errno != 0 ? std::strerror(errno) : "the chart's data could not be written";
        return Refused(kSaveFailed, Quoted(file) + ": " + why + kept);
    }
    if (const int32_t error = out.Commit(backup))
        return Refused(kSaveFailed, Quoted(file) + ": " + std::strerror(error) + kept);
    return kSaveDone;
}

}  // namespace files
