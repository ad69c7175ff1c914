/*
 * Builds the source text of a class in memory and hands it to the host's file write only when
 * complete. GenerateText writes the usings, namespace and header, runs the body writer, then
 * closes the braces; a body writer calls back into WriteFields and WriteSubClass with the same
 * stream. These share no object, only the static depth, so the tabs depend on the order in which
 * generators are constructed and bodies run.
 */
#include "resources/class_generator.h"

#include <sstream>

#include "host/core/log.h"
#include "host/platform/file_io.h"
#include "resources/code_generator.h"

namespace OrvaneEngine::Utils {

namespace {

// Keeps IndentationLevel balanced when a body writer throws.
class DeeperLevel {
public:
    // Steps the shared depth up and down instead of saving the old value, so a generator
    // constructed inside the scope would reset it to 0 and the destructor would then leave -1.
    DeeperLevel() { ClassGenerator::SetIndentationLevel(ClassGenerator::IndentationLevel() + 1); }
    ~DeeperLevel() { ClassGenerator::SetIndentationLevel(ClassGenerator::IndentationLevel() - 1); }
    DeeperLevel(const DeeperLevel&) = delete;
    DeeperLevel& operator=(const DeeperLevel&) = delete;
};

}  // namespace

ClassGenerator::ClassGenerator(std::string syntax) : mSyntax(std::move(syntax)) {
    sIndentationLevel = 0;
}

std::string ClassGenerator::GenerateText(const BodyWriter& OnWriteBody) const {
    std::ostringstream writer;
    if (mUsings) {
        for (const std::string& entry : *mUsings) writer << "using " << entry << ";\n";
        writer << "\n";
    }
    if (!mNamespace.empty()) {
        writer << "namespace " << mNamespace << " {\n";
        sIndentationLevel = 1;
    }
    // Taken once, before the body runs, so the closing brace lines up with the header even if the
    // body changes the shared depth.
    const std::string indentation = GetIndentation(sIndentationLevel);
    WriteHeader(indentation, writer);
    if (OnWriteBody) OnWriteBody(writer);
    writer << indentation << "}\n";
    if (!mNamespace.empty()) writer << "}\n";
    return std::move(writer).str();
}

bool ClassGenerator::Generate(const std::string& path, const BodyWriter& OnWriteBody) const {
    return WriteFile(path, GenerateText(OnWriteBody));
}

void ClassGenerator::WriteHeader(std::string_view tabulation, std::ostream& writer) const {
    if (!mSummary.empty()) writer << CreateCommentaryTag(mSummary, "summary", tabulation);
    if (mAttributes) {
        // The leading line break makes the empty line above the attributes. With A and B at one
        // tab the result is "\n\t[A]\n\t[B]\n"; a list that is present but empty still writes two
        // line breaks.
        std::string text = "\n";
        for (std::size_t i = 0; i < mAttributes->size(); ++i) {
            if (i > 0) text += "\n";
            text.append(tabulation).append("[").append((*mAttributes)[i]).append("]");
        }
        writer << text << "\n";
    }
    writer << tabulation << mSyntax << " {\n\n";
}

void ClassGenerator::WriteFields(const std::vector<CodeGenerator>& fields, std::ostream& writer) {
    const std::string tabulation = GetIndentation(sIndentationLevel + 1);
    for (const CodeGenerator& field : fields) writer << field.Build(tabulation) << "\n";
}

void ClassGenerator::WriteSubClass(const ClassGenerator& generator, std::ostream& writer,
                                   const std::function<void()>& bodyWriter) {
    // The header comes before the depth is raised and the closing line after it is restored, so
    // both match. At depth 1 they take two tabs, while fields written by the nested body take
    // three.
    generator.WriteHeader(GetIndentation(sIndentationLevel + 1), writer);
    {
        DeeperLevel deeper;
        if (bodyWriter) bodyWriter();
    }
    writer << "\n" << GetIndentation(sIndentationLevel + 1) << " }\n";
}

std::string ClassGenerator::GetIndentation(int level) {
    return level > 0 ? std::string(static_cast<std::size_t>(level), '\t') : std::string();
}

std::string ClassGenerator::CreateCommentaryTag(std::string_view commentary, std::string_view /*tag*/,
                                                std::string_view tabulation) {
    std::string continued;
    continued.reserve(commentary.size());
    // The prefix follows the line break, so "a\nb" at one tab continues as "a\n\t///b" and the
    // second line stays inside the comment.
    for (char c : commentary) {
        continued += c;
        if (c == '\n') continued.append(tabulation).append("///");
    }
    std::string text;
    text.append(tabulation).append("///<summary>\n");
    text.append(tabulation).append("///").append(continued).append("\n");
    text.append(tabulation).append("///</summary>\n");
    return text;
}

bool ClassGenerator::WriteFile(const std::string& path, std::string_view text) {
    std::string error;
    if (!Host::WriteFileAtomically(path, std::string(text), error)) {
        Host::Log::Error("ClassGenerator: cannot write '" + path + "': " + error);
        return false;
    }
    return true;
}

}  // namespace OrvaneEngine::Utils
