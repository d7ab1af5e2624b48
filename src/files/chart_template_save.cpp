// Saving a chart file through a temporary file, with the backup of the file saved over.
#include "files/chart_template_save.h"

#include <cerrno>
#include <cstdio>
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
    if (dot == std::string::npos || dot < start) return name + kBackupExtension;
    return name.substr(0, dot) + kBackupExtension;
}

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
    if (!name || !*name) return kSaveNotCreated;
    // Through a symbolic link into the file it names; only a regular file the user may write is
    // saved over.
    const std::string file = util::ReplaceTargetOf(name);
    if (util::ReplaceRefusal(file) != 0) return kSaveNotCreated;
    util::ReplacementFile out;
    if (!out.Open(file, SavedMode(file))) return kSaveNotCreated;
    FILE* f = out.Stream();
    if (!f || !WriteChartFile(f, context)) return kSaveFailed;
    return out.Commit(ChartBackupName(file)) == 0 ? kSaveDone : kSaveFailed;
}

}  // namespace files
