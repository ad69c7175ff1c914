#pragma once
// TextAsset: a named piece of text content (a sequence file, a table, a note), kept whole in memory.
//
//   auto sequence = TextAsset::FromFile(Application::DataPath() + "/Sequences/intro.zulseq");
//   if (sequence) Parse(sequence->Text());

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Host {

class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    // Reads the whole file as-is (no newline or encoding translation); the asset is called `name`, or
    // when that is empty, after the file without its folder and extension. nullptr, after an error
    // message naming the path, when the file cannot be read.
    [[nodiscard]] static std::shared_ptr<TextAsset> FromFile(const std::string& path, std::string name = {});

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::string& Text() const noexcept { return text_; }
    // The same content as raw bytes; valid as long as the asset lives.
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const noexcept {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string name_;
    std::string text_;
};

}  // namespace Host
