#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the test ends.
//
//   TempFolder folder;
//   folder.Write("Sequences/intro.zulseq", "<root/>");

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace TestSupport {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const noexcept { return path_; }
    [[nodiscard]] std::string File(const std::string& relative) const { return path_ + "/" + relative; }
    [[nodiscard]] bool Exists(const std::string& relative) const {
        std::error_code ignored;
        return std::filesystem::exists(File(relative), ignored);
    }

    // Writes the bytes as they are, making the folders on the way.
    void Write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path file = File(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    }
    // The names of what the folder holds (not its subfolders' content), sorted: shows that nothing was
    // left behind.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The file's bytes, empty when it cannot be read.
    [[nodiscard]] std::string Read(const std::string& relative) const {
        std::ifstream in(File(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
};

}  // namespace TestSupport
