// Host data files: reader state, status and error codes, allocation and temporary names.
#include "model/host_data_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/host_data_record_internal.h"
#include "model/host_data_set.h"
#include "platform/hostsvc/workdir.h"
#include "util/block_limit.h"
#include "util/file_io.h"
#include "util/memory.h"

namespace model {

namespace {

// Names of the temporary files the reader has made and not removed yet.
std::vector<std::string>& TempFiles() {
    static std::vector<std::string> names;
    return names;
}

// Compares the text, not the pointer, and does nothing for a name that is not in the list.
void ForgetTempName(const char* name) {
    std::vector<std::string>& names = TempFiles();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace

HdfReaderState& HdfState() {
    static HdfReaderState state;
    return state;
}

void HdfResetStatus() {
    HdfState().status = kHdfGood;
    HdfState().errorCode = kHdfGood;
}

void HdfSetError(int16_t code) {
    HdfState().status = kHdfFailed;
    HdfState().errorCode = code;
}

int16_t HdfSetBlockSize(int32_t size) {
    if (size < 1 || size >= 65535) return 0;
    HdfState().blockSize = static_cast<uint16_t>(size);
    return 1;
}

void* HdfAlloc(int64_t n) {
    if (!util::FitsInBlock(n, 1, kHdfMaxPayload)) return nullptr;
    // A request for 0 bytes still takes one byte, so that a null answer means failure and not an
    // empty block.
    return util::MemAlloc(n > 0 ? static_cast<size_t>(n) : 1);
}

void HdfFree(void* p) {
    if (p) util::MemFree(p);
}

char* HdfCopyText(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(HdfAlloc(static_cast<int64_t>(n)));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

char* HdfMakeTempName(const char* templ) {
    if (!templ) return nullptr;
    // The run of X at the end is cut off, since FileCreateTemp wants only a prefix: "dbXXXXXX"
    // becomes "db".
    std::string prefix = templ;
    while (!prefix.empty() && prefix.back() == 'X') prefix.pop_back();
    char dir[256] = "";
    if (!hostsvc::GetWorkDir(dir, sizeof dir)) return nullptr;
    // Slashes at the end are dropped, but a folder that is just "/" keeps its only character.
    std::string folder = dir;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    char buffer[256];
    FILE* file = util::FileCreateTemp(folder.c_str(), prefix.c_str(), buffer, sizeof buffer);
    if (!file) return nullptr;
    std::fclose(file);
    char* name = HdfCopyText(buffer);
    if (!name) {
        // The name was never added to the list, so HdfCleanUp would not find this file; it has to
        // be deleted now.
        util::FileDelete(buffer);
        return nullptr;
    }
    // The list keeps a string of its own, so the caller may free the returned name without
    // affecting the clean-up.
    TempFiles().push_back(name);
    return name;
}

int HdfRemoveFile(const char* name) {
    if (!name) return -1;
    // The name is forgotten even when the deletion then fails. A name that was not made here is
    // deleted just the same.
    ForgetTempName(name);
    return util::FileDelete(name);
}

bool HdfIsTempName(const char* name) {
    if (!name) return false;
    for (const std::string& n : TempFiles())
        if (n == name) return true;
    return false;
}

int32_t HdfTempFileCount() { return static_cast<int32_t>(TempFiles().size()); }

void HdfCleanUp() {
    if (DataSetStreamRec* current = HdfGetCurrentDataSet()) DataSetStreamFree(current, 1);
    HdfFreeSpareRecord();
    std::vector<std::string> names;
    // The swap empties the shared list at once, so HdfTempFileCount answers 0 from here on and the
    // loop runs over a private list.
    names.swap(TempFiles());
    for (const std::string& name : names) util::FileDelete(name.c_str());
}

}  // namespace model
