#pragma once
// ClassGenerator: writes one source file holding one class (with optional imports, namespace,
// documentation comment and attributes) and its nested classes, in a fixed layout that the generated
// catalogues keep byte for byte.
//
//   ClassGenerator r("namespace R");
//   r.SetNamespace("OrvaneEngine::ResourceManagement");
//   r.Generate(path, [&](std::ostream& out) { ClassGenerator::WriteFields(fields, out); });
//
// gives (tabs shown as "\t"):
//
//   namespace OrvaneEngine::ResourceManagement {
//   \tnamespace R {
//   <empty line>
//   <body>
//   \t}
//   }
//
// Usings come first, one "using <entry>;" line each and an empty line; a summary is written as a
// "///<summary>" comment above the class; attributes as an empty line and one "[<attribute>]" line
// each. A nested class (WriteSubClass) closes with its indentation, one space and "}". For C++ output
// the classes are written as namespaces ("namespace R"), which the plain closing brace ends.
//
// Indentation. IndentationLevel is one depth for the whole program: Generate sets it to 1 inside a
// namespace, WriteSubClass raises it while a nested body is written, and every constructor resets it
// to 0. Careful: build the generators of nested classes before Generate starts, not inside a body
// writer, or their construction resets the depth of the file being written.
//
// Line ends are "\n". Main thread only.

#include <concepts>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "utils/string_format.h"

namespace OrvaneEngine::Utils {

class CodeGenerator;

class ClassGenerator {
public:
    using BodyWriter = std::function<void(std::ostream& writer)>;

    explicit ClassGenerator(std::string syntax);
    // The syntax is `format` with its placeholders ({0}, {1}, ...) replaced by `args`.
    template <class A0, class... Rest>
    ClassGenerator(std::string_view format, const A0& arg0, const Rest&... rest)
        : ClassGenerator(Utils::Format(format, arg0, rest...)) {}

    // Where the file goes; informational only (Generate takes its path).
    [[nodiscard]] const std::string& Path() const noexcept { return mPath; }
    void SetPath(std::string path) { mPath = std::move(path); }
    // The class's documentation comment; none when empty.
    [[nodiscard]] const std::string& Summary() const noexcept { return mSummary; }
    void SetSummary(std::string summary) { mSummary = std::move(summary); }
    // Imported namespaces, one line each; none when absent (an empty list still writes its empty line).
    [[nodiscard]] const std::optional<std::vector<std::string>>& Usings() const noexcept { return mUsings; }
    void SetUsings(std::optional<std::vector<std::string>> usings) { mUsings = std::move(usings); }
    // Attributes of the class; none when absent.
    [[nodiscard]] const std::optional<std::vector<std::string>>& Attributes() const noexcept {
        return mAttributes;
    }
    void SetAttributes(std::optional<std::vector<std::string>> attributes) {
        mAttributes = std::move(attributes);
    }
    // The enclosing namespace; none when empty.
    [[nodiscard]] const std::string& Namespace() const noexcept { return mNamespace; }
    void SetNamespace(std::string name) { mNamespace = std::move(name); }
    // The class's declaration line without its brace.
    [[nodiscard]] const std::string& Syntax() const noexcept { return mSyntax; }
    void SetSyntax(std::string syntax) { mSyntax = std::move(syntax); }

    [[nodiscard]] static int IndentationLevel() noexcept { return sIndentationLevel; }
    static void SetIndentationLevel(int level) noexcept { sIndentationLevel = level; }

    // Writes the whole file at `path`: the layout above with the body that `OnWriteBody` writes. The
    // file is replaced only once the text is complete: when OnWriteBody throws, the exception reaches
    // the caller and any earlier file stays as it was. False, with a message in the host log, when the
    // file cannot be written.
    bool Generate(const std::string& path, const BodyWriter& OnWriteBody) const;
    // The text Generate writes.
    [[nodiscard]] std::string GenerateText(const BodyWriter& OnWriteBody) const;

    // The class's comment, attributes and declaration line, at `tabulation`.
    void WriteHeader(std::string_view tabulation, std::ostream& writer) const;

    // --- For body writers
    // One line per field, in order, at IndentationLevel + 1 tabs.
    static void WriteFields(const std::vector<CodeGenerator>& fields, std::ostream& writer);
    // A nested class: its header at IndentationLevel + 1 tabs, the body one level deeper, an empty line
    // and its closing line.
    static void WriteSubClass(const ClassGenerator& generator, std::ostream& writer,
                              const std::function<void()>& bodyWriter);
    // `level` tab characters (none for 0 or less).
    [[nodiscard]] static std::string GetIndentation(int level);
    // "<tab>///<summary>\n<tab>///<commentary>\n<tab>///</summary>\n", each line break inside the
    // commentary continued with "<tab>///". `tag` is not used: the tag is always summary.
    [[nodiscard]] static std::string CreateCommentaryTag(std::string_view commentary, std::string_view tag,
                                                         std::string_view tabulation);

    // Replaces the file at `path` by `text` (written beside it, then renamed over it). False, with a
    // message in the host log, on failure; the earlier file then stays.
    static bool WriteFile(const std::string& path, std::string_view text);

private:
    std::string mPath;
    std::string mSummary;
    std::optional<std::vector<std::string>> mUsings;
    std::optional<std::vector<std::string>> mAttributes;
    std::string mNamespace;
    std::string mSyntax;

    static inline int sIndentationLevel = 0;
};

}  // namespace OrvaneEngine::Utils
