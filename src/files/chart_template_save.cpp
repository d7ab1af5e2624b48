// Saving a chart file through a temporary file, with the backup of the file saved over.
#include "files/chart_template_save.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/data_block.h"
#include "model/data_matrix.h"
#include "util/file_io.h"

namespace files {

namespace {

constexpr const char* kTempPrefix = ".chart-save-";
constexpr const char* kBackupExtension = ".bak";

std::string FolderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

// A new temporary file in the folder, its name in `path`; null when it cannot be made.
FILE* CreateTemp(const std::string& folder, std::string* path) {
    std::vector<char> buffer(folder.size() + 64);
    FILE* f = util::FileCreateTemp(folder.c_str(), kTempPrefix, buffer.data(), buffer.size());
    *path = f ? buffer.data() : "";
    return f;
}

int32_t Errno() { return errno != 0 ? errno : EIO; }

// Copies the file's bytes into the open temporary file; 0 or the error number.
int32_t CopyInto(const std::string& from, FILE* to) {
    FILE* in = util::FileOpen(from.c_str(), "rb");
    if (!in) return Errno();
    char buffer[65536];
    size_t n = 0;
    int32_t error = 0;
    while (error == 0 && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, to) != n) error = Errno();
    if (error == 0 && std::ferror(in)) error = Errno();
    std::fclose(in);
    return error;
}

// A second name for the file's present bytes in its folder (a hard link, or a copy where links
// fail): answers 0 with the staged name, or the error number with nothing left behind.
int32_t StageBackup(const std::string& name, std::string* staged) {
    FILE* f = CreateTemp(FolderOf(name), staged);
    if (!f) return Errno();
    errno = 0;
    std::remove(staged->c_str());
    if (::link(name.c_str(), staged->c_str()) == 0) {
        std::fclose(f);
        return 0;
    }
    int fd = ::open(staged->c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    std::fclose(f);
    FILE* copy = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    int32_t error = copy ? CopyInto(name, copy) : Errno();
    if (copy && std::fclose(copy) != 0 && error == 0) error = Errno();
    if (!copy && fd >= 0) ::close(fd);
    struct stat st {};
    if (error == 0 && ::stat(name.c_str(), &st) == 0) ::chmod(staged->c_str(), st.st_mode & 07777);
    if (error != 0) std::remove(staged->c_str());
    return error;
}

// The mode the saved file gets: that of the file it replaces, else 0666 less the umask.
mode_t SavedMode(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Header, data block and records into the open file, then flushed to the disk and closed.
bool WriteChartFile(FILE* f, const render::ChartContextRec& c) {
    int32_t status = kFileOk;
    ChartFileWriteHeader(f, c.header ? c.header->chartType : 0, &status);
    bool ok = status == kFileOk && ChartDataBlockWrite(f) == model::kStatusDone;
    if (ok) ChartFileWriteRecords(f, c, &status);
    ok = ok && status == kFileOk && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    return std::fclose(f) == 0 && ok;
}

bool NeedsBackup(const std::string& name, const std::string& backup) {
    return backup != name && util::FileAccess(name.c_str(), 0) == 0;
}

}  // namespace

std::string ChartBackupName(const std::string& name) {
    const size_t slash = name.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < start) return name + kBackupExtension;
    return name.substr(0, dot) + kBackupExtension;
}

int32_t ChartTemplateBackup(const char* name) {
    errno = 0;
    if (!name) return 0;
    const std::string file = name, backup = ChartBackupName(file);
    if (!NeedsBackup(file, backup)) return 0;
    std::string staged;
    if (int32_t error = StageBackup(file, &staged)) return error;
    if (std::rename(staged.c_str(), backup.c_str()) == 0) return 0;
    const int32_t error = Errno();
    std::remove(staged.c_str());
    return error;
}

int32_t ChartTemplateSave(const char* name, const render::ChartContextRec& context) {
    if (!name || !*name) return kSaveNotCreated;
    const std::string file = name, backup = ChartBackupName(file);
    std::string temp;
    FILE* f = CreateTemp(FolderOf(file), &temp);
    if (!f) return kSaveNotCreated;
    const mode_t mode = SavedMode(file);
    const bool written = ::fchmod(fileno(f), mode) == 0 && WriteChartFile(f, context);
    std::string staged;
    bool ok = written && (!NeedsBackup(file, backup) || StageBackup(file, &staged) == 0);
    ok = ok && std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        if (!staged.empty()) std::remove(staged.c_str());
        return kSaveFailed;
    }
    if (!staged.empty() && std::rename(staged.c_str(), backup.c_str()) != 0) {
        std::remove(staged.c_str());
        return kSaveFailed;
    }
    return kSaveDone;
}

}  // namespace files
