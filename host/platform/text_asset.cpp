/*
 * Reads a file whole into a shared, named text object; a failed read logs the path and system
 * error, then answers nullptr.
 */
#include "host/platform/text_asset.h"

#include <cstring>
#include <filesystem>

#include "host/core/log.h"
#include "host/platform/file_io.h"

namespace Host {

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::string& path, std::string name) {
    std::string text;
    int errorNumber = 0;
    if (!ReadWholeFile(path, text, errorNumber)) {
        Log::Error("TextAsset: cannot read " + path + ": " + std::strerror(errorNumber));
        return nullptr;
    }
    // Only the last extension goes: "a/intro.en.txt" becomes "intro.en".
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    return std::make_shared<TextAsset>(std::move(name), std::move(text));
}

}  // namespace Host
