// A private temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace support {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ce-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        KeepPictures();
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    // With CE_KEEP_PICTURES naming a folder, the folder's PNG, SVG and PDF files are copied
    // there before removal, named by the program, its test filter and the folder's number in the
    // run, so that two runs of the suite can be compared file by file.
    void KeepPictures() const {
        const char* keep = std::getenv("CE_KEEP_PICTURES");
        if (!keep || !*keep || path_.empty()) return;
        static int folders = 0;
        std::error_code ignored;
        std::filesystem::create_directories(keep, ignored);
        const std::string prefix = std::string(keep) + "/" + RunName() + "." + std::to_string(++folders) + ".";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".png" && ext != ".svg" && ext != ".pdf") continue;
            std::string name = std::filesystem::relative(entry.path(), path_, ignored).string();
            for (char& ch : name) ch = ch == '/' ? '_' : ch;
            std::filesystem::copy_file(entry.path(), prefix + name, std::filesystem::copy_options::overwrite_existing,
                                       ignored);
        }
    }

    // The program's name and its --gtest_filter argument, from the process's command line.
    static std::string RunName() {
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), {});
        std::string program, filter;
        std::istringstream args(all);
        for (std::string arg; std::getline(args, arg, '\0');) {
            if (program.empty()) program = std::filesystem::path(arg).filename().string();
            if (arg.rfind("--gtest_filter=", 0) == 0) filter = arg.substr(15);
        }
        for (char& ch : filter) ch = ch == '/' || ch == '*' || ch == ':' ? '_' : ch;
        return program + "." + filter;
    }

    std::string path_;
};

}  // namespace support
