#include "resources/class_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/temp_folder.h"
#include "host/core/log.h"
#include "resources/code_generator.h"

namespace {

using OrvaneEngine::Utils::ClassGenerator;
using OrvaneEngine::Utils::CodeGenerator;

TEST(ClassGenerator, AClassInANamespaceHasTheFixedLayout) {
    ClassGenerator generator("public static class R");
    generator.SetNamespace("OrvaneEngine.ResourceManagement");
    const std::string text = generator.GenerateText([](std::ostream& out) { out << "BODY\n"; });
    EXPECT_EQ(text,
              "namespace OrvaneEngine.ResourceManagement {\n"
              "\tpublic static class R {\n"
              "\n"
              "BODY\n"
              "\t}\n"
              "}\n");
    EXPECT_EQ(ClassGenerator::IndentationLevel(), 1);
}

TEST(ClassGenerator, UsingsSummaryAttributesAndNestedClasses) {
    ClassGenerator nested("public static class audioclip");
    nested.SetSummary("Sound clips");
    ClassGenerator generator("public static class {0}", "R");
    generator.SetUsings(std::vector<std::string>{"System", "UnityEngine"});
    generator.SetSummary("Generated.\nDo not edit.");
    generator.SetAttributes(std::vector<std::string>{"Serializable", "Obsolete"});
    const std::vector<CodeGenerator> fields = {
        CodeGenerator::New("Names").Body("public const string Names = \"a\";"),
        CodeGenerator::New("A").Body("public static int A;")};

    const std::string text = generator.GenerateText([&](std::ostream& out) {
        ClassGenerator::WriteSubClass(nested, out, [&] { ClassGenerator::WriteFields(fields, out); });
    });
    EXPECT_EQ(text,
              "using System;\n"
              "using UnityEngine;\n"
              "\n"
              "///<summary>\n"
              "///Generated.\n"
              "///Do not edit.\n"
              "///</summary>\n"
              "\n"
              "[Serializable]\n"
              "[Obsolete]\n"
              "public static class R {\n"
              "\n"
              "\t///<summary>\n"
              "\t///Sound clips\n"
              "\t///</summary>\n"
              "\tpublic static class audioclip {\n"
              "\n"
              "\t\tpublic const string Names = \"a\";\n"
              "\t\tpublic static int A;\n"
              "\n"
              "\t }\n"
              "}\n");
    EXPECT_EQ(ClassGenerator::IndentationLevel(), 0);
}

TEST(ClassGenerator, PresentButEmptyListsStillWriteTheirSeparators) {
    ClassGenerator generator("class A");
    generator.SetUsings(std::vector<std::string>{});
    generator.SetAttributes(std::vector<std::string>{});
    EXPECT_EQ(generator.GenerateText(nullptr), "\n\n\nclass A {\n\n}\n");
}

TEST(ClassGenerator, CommentaryTagContinuesEveryLineAtTheTabulation) {
    struct Case {
        const char* commentary;
        const char* tabulation;
        const char* expected;
    };
    const Case cases[] = {
        {"one", "", "///<summary>\n///one\n///</summary>\n"},
        {"one\ntwo", "\t\t", "\t\t///<summary>\n\t\t///one\n\t\t///two\n\t\t///</summary>\n"},
        {"", "\t", "\t///<summary>\n\t///\n\t///</summary>\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassGenerator::CreateCommentaryTag(c.commentary, "remarks", c.tabulation), c.expected)
            << c.commentary;
    }
}

TEST(ClassGenerator, IndentationIsResetByConstructorsAndKeptBalancedWhenABodyThrows) {
    ClassGenerator::SetIndentationLevel(3);
    ClassGenerator nested("class B");
    EXPECT_EQ(ClassGenerator::IndentationLevel(), 0);
    EXPECT_EQ(ClassGenerator::GetIndentation(2), "\t\t");
    EXPECT_EQ(ClassGenerator::GetIndentation(-1), "");

    std::ostringstream out;
    EXPECT_THROW(ClassGenerator::WriteSubClass(nested, out, [] { throw std::runtime_error("body failed"); }),
                 std::runtime_error);
    EXPECT_EQ(ClassGenerator::IndentationLevel(), 0);
}

TEST(ClassGenerator, GenerateReplacesTheFileOnlyWithACompleteText) {
    TestSupport::TempFolder folder;
    const std::string path = folder.File("r.h");
    folder.Write("r.h", "old");
    ClassGenerator generator("namespace R");

    EXPECT_THROW(generator.Generate(path, [](std::ostream&) { throw std::runtime_error("half way"); }),
                 std::runtime_error);
    EXPECT_EQ(folder.Read("r.h"), "old");

    ASSERT_TRUE(generator.Generate(path, [](std::ostream& out) { out << "\tint a;\n"; }));
    EXPECT_EQ(folder.Read("r.h"), "namespace R {\n\n\tint a;\n}\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"r.h"}) << "no temporary file left behind";
}

TEST(ClassGenerator, AFileThatCannotBeWrittenIsReported) {
    TestSupport::TempFolder folder;
    Host::LogCapture capture;
    EXPECT_FALSE(ClassGenerator("namespace R").Generate(folder.File("missing/folder/r.h"), nullptr));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "cannot write"));
}

}  // namespace
