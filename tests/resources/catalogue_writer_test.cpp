/*
 * Builds CatalogueLists in memory and compares the C++ source generated from them with expected
 * text. ResourceCatalogue covers resources, layers and tags, PreferenceCatalogue the preference
 * keys and LocalizedCatalogue the localized keys; each returns an empty optional and adds errors
 * when a name cannot be used. WriteAll stores the three texts as r.h, r2.h and r3.h, or writes
 * none of them if any name is refused.
 */
#include "resources/catalogue_writer.h"

#include <gtest/gtest.h>

#include "common/temp_folder.h"

namespace {

using namespace OrvaneEngine::ResourceManagement;
using TestSupport::TempFolder;

// The expected text of a nested class of a catalogue in a namespace, its members at three tabs.
std::string Nested(const std::string& name, const std::vector<std::string>& members) {
    // The blank lines and the space before the closing brace are part of the layout. As the whole
    // block is searched for as one string, a missing, extra or reordered member makes the search
    // fail.
    std::string text = "\t\tnamespace " + name + " {\n\n";
    for (const std::string& member : members) text += "\t\t\t" + member + "\n";
    return text + "\n\t\t }\n";
}

TEST(CatalogueWriter, LocalizedCatalogueIsWrittenExactly) {
    CatalogueLists lists;
    // Only audios gets a key; strings and sprites must still be written, with an empty Names, so
    // code that refers to them compiles whatever the lists hold.
    lists.localized["audios"] = {"a"};
    std::vector<std::string> errors;
    const std::optional<std::string> text = CatalogueWriter::LocalizedCatalogue(lists, errors);
    ASSERT_TRUE(text.has_value());
    // This catalogue has no enclosing namespace, so its nested classes stand at one tab and
    // Nested, which assumes two, cannot be used.
    EXPECT_EQ(*text,
              "///<summary>\n"
              "///The keys of the game's localized texts, sounds and sprites.\n"
              "///Generated from the localized list by orvane_catalogue_gen; edit the list, not this file.\n"
              "///</summary>\n"
              "namespace R3 {\n"
              "\n"
              "\tnamespace strings {\n"
              "\n"
              "\t\tinline constexpr std::string_view Names = \"\";\n"
              "\n"
              "\t }\n"
              "\tnamespace audios {\n"
              "\n"
              "\t\tinline constexpr std::string_view Names = \"a\";\n"
              "\t\t[[nodiscard]] inline auto a() { return "
              "OrvaneEngine::Localization::ZULLocalization::GetAudio(\"a\"); }\n"
              "\n"
              "\t }\n"
              "\tnamespace sprites {\n"
              "\n"
              "\t\tinline constexpr std::string_view Names = \"\";\n"
              "\n"
              "\t }\n"
              "}\n");
}

TEST(CatalogueWriter, ResourceCatalogueHasEveryKindInOrderAndOneAccessorPerName) {
    CatalogueLists lists;
    // Resource names are turned into member names: launch-wood gives LaunchWood and Time-tick
    // gives TimeTick. The lookup string and the Names list keep the original spelling, because
    // that is what Find receives.
    lists.resources[Res::AudioClip] = {"launch-wood", "Time-tick"};
    lists.resources[Res::GameObject] = {"Bomb"};
    lists.resources[Res::Int32] = {"lives"};
    lists.layers = {{"Default", 0}, {"GameItem", 8}};
    lists.tags = {"Player"};
    std::vector<std::string> errors;
    const std::optional<std::string> text = CatalogueWriter::ResourceCatalogue(lists, errors);
    ASSERT_TRUE(text.has_value()) << errors.front();

    // Equal positions mean that the opening line is also the first place where the word namespace
    // occurs.
    EXPECT_EQ(text->find("namespace OrvaneEngine::ResourceManagement {\n"), text->find("namespace"));
    // Each class must start after the one before it. Starting from 0 works for the first class
    // too, because the enclosing namespace lines come before it.
    std::size_t previous = 0;
    for (std::string_view name : CatalogueWriter::ResourceClasses()) {
        const std::size_t at = text->find("\t\tnamespace " + std::string(name) + " {\n");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, previous) << name;
        previous = at;
    }
    EXPECT_NE(text->find(Nested(
                  "audioclip", {"inline constexpr std::string_view Names = \"launch-wood,Time-tick\";",
                                "[[nodiscard]] inline std::shared_ptr<Host::AudioClip> LaunchWood() { return "
                                "ZULResource::Find<Host::AudioClip>(Res::AudioClip, \"launch-wood\"); }",
                                "[[nodiscard]] inline std::shared_ptr<Host::AudioClip> TimeTick() { return "
                                "ZULResource::Find<Host::AudioClip>(Res::AudioClip, \"Time-tick\"); }"})),
              std::string::npos)
        << *text;
    // The return type depends on the kind: a shared pointer for the audio clip above, a raw
    // pointer for a game object and an optional for a plain value such as an integer.
    EXPECT_NE(text->find("[[nodiscard]] inline Host::GameObject* Bomb() { return "
                         "ZULResource::Find<Host::GameObject>(Res::GameObject, \"Bomb\"); }"),
              std::string::npos);
    EXPECT_NE(text->find("[[nodiscard]] inline std::optional<int32_t> Lives() { return "
                         "ZULResource::Find<int32_t>(Res::Int32, \"lives\"); }"),
              std::string::npos);
    // A layer is written as a bit mask, not as its number: layer 0 gives 1 << 0 = 1 and layer 8
    // gives 1 << 8 = 256.
    EXPECT_NE(text->find(Nested(
                  "layers", {"inline constexpr std::string_view Names = \"Default,GameItem\";",
                             "inline constexpr int Default = 1;", "inline constexpr int GameItem = 256;"})),
              std::string::npos);
    EXPECT_NE(text->find(Nested("tags", {"inline constexpr std::string_view Names = \"Player\";",
                                         "inline constexpr std::string_view Player = \"Player\";"})),
              std::string::npos);
    // No mesh was listed, and the class is present all the same with an empty Names.
    EXPECT_NE(text->find(Nested("mesh", {"inline constexpr std::string_view Names = \"\";"})),
              std::string::npos);
    // The last five characters are a tab, a brace, a newline, a brace and a newline: the inner
    // namespace closes first, then the outer one.
    EXPECT_EQ(text->substr(text->size() - 5), "\t}\n}\n");
}

TEST(CatalogueWriter, PreferenceFieldsUseTheKeyAsItIs) {
    CatalogueLists lists;
    // Unlike resource names, keys are not recased: tint stays tint, whereas the resource lives
    // became Lives in the test above.
    lists.preferences["integers"] = {"ClassicModeBest"};
    lists.preferences["colors"] = {"tint"};
    std::vector<std::string> errors;
    const std::optional<std::string> text = CatalogueWriter::PreferenceCatalogue(lists, errors);
    ASSERT_TRUE(text.has_value());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this string.
    EXPECT_EQ(text->rfind("namespace OrvaneEngine::Serialization {\n\t///<summary>\n", 0), 0u);
    EXPECT_NE(text->find("\t///</summary>\n\tnamespace R2 {\n\n"), std::string::npos);
    EXPECT_NE(text->find(Nested("integers",
                                {"inline constexpr std::string_view Names = \"ClassicModeBest\";",
                                 "inline const PrefGetSet<int32_t> ClassicModeBest{\"ClassicModeBest\"};"})),
              std::string::npos);
    EXPECT_NE(text->find("inline const PrefGetSet<Host::Color> tint{\"tint\"};"), std::string::npos);
    EXPECT_NE(text->find(Nested("quaternions", {"inline constexpr std::string_view Names = \"\";"})),
              std::string::npos);
}

TEST(CatalogueWriter, NamesThatGiveNoValidMemberAreRefused) {
    struct Case {
        const char* label;
        CatalogueLists lists;
        // A fragment of the expected message, searched for in the first error only.
        const char* error;
    };
    // Each of these helpers fills a single list, so a refusal can come only from the name under
    // test.
    const auto resources = [](Res res, std::vector<std::string> names) {
        CatalogueLists lists;
        lists.resources[res] = std::move(names);
        return lists;
    };
    const auto preferences = [](const char* nested, std::vector<std::string> keys) {
        CatalogueLists lists;
        lists.preferences[nested] = std::move(keys);
        return lists;
    };
    const auto layer = [](const char* name, int number) {
        CatalogueLists lists;
        lists.layers = {{name, number}};
        return lists;
    };
    const auto tag = [](const char* name) {
        CatalogueLists lists;
        lists.tags = {name};
        return lists;
    };
    const auto localized = [](const char* nested, const char* key) {
        CatalogueLists lists;
        lists.localized[nested] = {key};
        return lists;
    };
    // Among the cases: words the C# rules let through that C++ reserves, and macros of the C++
    // library; either would make a catalogue that does not compile.
    const Case cases[] = {
        {"same member twice", resources(Res::AudioClip, {"combo-1", "combo_1"}),
         "which another name gives too"},
        {"listed twice", resources(Res::Sprite, {"Bomb", "Bomb"}), "listed twice"},
        {"no letter", resources(Res::Sprite, {"--"}), "must contains at least one letter"},
        {"starts with a digit", resources(Res::Sprite, {"1up"}), "UNAUTHORIZED__START_CHAR_ERROR"},
        {"clash with Names", resources(Res::Sprite, {"names"}), "reserved in the generated C++"},
        {"comma", resources(Res::Sprite, {"a,b"}), "holds a comma"},
        {"C# word as key", preferences("integers", {"class"}), "CSHARP_RESERVED_WORD_ERROR"},
        {"C++ word as key", preferences("bools", {"register"}), "reserved in the generated C++"},
        {"verbatim key", preferences("bools", {"@on"}), "starts with '@'"},
        {"reserved identifier", preferences("bools", {"__on"}), "reserves for the implementation"},
        {"unknown preference class", preferences("ints", {"a"}), "'ints' is not one of its nested classes"},
        {"unknown localized class", localized("texts", "a"), "'texts' is not one of its nested classes"},
        {"layer number", layer("Deep", 40), "outside 0..31"},
        {"C++ word as tag", tag("auto"), "reserved in the generated C++"},
        {"delete as key", preferences("floats", {"delete"}), "reserved in the generated C++"},
        {"sizeof as layer", layer("sizeof", 3), "reserved in the generated C++"},
        {"typedef as localized key", localized("strings", "typedef"), "reserved in the generated C++"},
        {"NULL as tag", tag("NULL"), "is a macro name of the C++ library"},
        {"EOF as layer", layer("EOF", 3), "is a macro name of the C++ library"},
        {"errno as key", preferences("integers", {"errno"}), "is a macro name of the C++ library"},
        {"assert as key", preferences("bools", {"assert"}), "is a macro name of the C++ library"},
        {"SIZE_MAX as key", preferences("longs", {"SIZE_MAX"}), "is a macro name of the C++ library"},
        {"stdin as localized key", localized("audios", "stdin"), "is a macro name of the C++ library"},
        {"a resource that becomes a macro", resources(Res::Sprite, {"EOF"}),
         "is a macro name of the C++ library"},
    };
    // Some refusals follow from how names are used. combo-1 and combo_1 give the same member,
    // names becomes Names, which every nested class already declares, and a comma inside a name
    // would look like two entries in the comma-separated Names list.
    for (const Case& c : cases) {
        // A new folder for each case ensures that a file found below was written by that case.
        TempFolder folder;
        std::vector<std::string> errors;
        EXPECT_FALSE(CatalogueWriter::WriteAll(c.lists, folder.Path(), errors)) << c.label;
        // Stops the test before front() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(errors.empty()) << c.label;
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << c.label << ": " << errors.front();
        // All three files are checked whichever list is bad. A refused localized key belongs to
        // r3.h, for example, yet r.h and r2.h must not appear either, so every text has to be
        // accepted before the first file is written.
        EXPECT_FALSE(folder.Exists("r.h") || folder.Exists("r2.h") || folder.Exists("r3.h")) << c.label;
    }
}

// The highest layer's mask is the sign bit: written as the int it is, not as 2147483648, which does
// not fit an int and breaks a build with warnings as errors.
TEST(CatalogueWriter, EveryLayerMaskIsAnIntLiteral) {
    CatalogueLists lists;
    // Layer 30 has the largest mask that is still positive, 1 << 30 = 1073741824; layer 31 is the
    // next one and turns negative.
    lists.layers = {{"Default", 0}, {"Thirty", 30}, {"Top", 31}};
    std::vector<std::string> errors;
    const std::optional<std::string> text = CatalogueWriter::ResourceCatalogue(lists, errors);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find(Nested(
                  "layers", {"inline constexpr std::string_view Names = \"Default,Thirty,Top\";",
                             "inline constexpr int Default = 1;", "inline constexpr int Thirty = 1073741824;",
                             "inline constexpr int Top = -2147483648;"})),
              std::string::npos)
        << *text;
}

TEST(CatalogueWriter, WriteAllWritesTheThreeFiles) {
    TempFolder folder;
    CatalogueLists lists;
    lists.resources[Res::AudioClip] = {"slice"};
    std::vector<std::string> errors;
    // The test creates neither out nor generated, so WriteAll has to make the missing folders
    // itself.
    ASSERT_TRUE(CatalogueWriter::WriteAll(lists, folder.File("out/generated"), errors));
    EXPECT_TRUE(errors.empty());
    // A separate vector for the calls below, which generate the texts a second time.
    std::vector<std::string> again;
    // The expected texts come from the same generators, so these lines check that each text
    // reaches the right file complete and unchanged; the wording itself is covered by the tests
    // above. Dereferencing is fine because WriteAll has just accepted the same lists.
    EXPECT_EQ(folder.Read("out/generated/r.h"), *CatalogueWriter::ResourceCatalogue(lists, again));
    EXPECT_EQ(folder.Read("out/generated/r2.h"), *CatalogueWriter::PreferenceCatalogue(lists, again));
    EXPECT_EQ(folder.Read("out/generated/r3.h"), *CatalogueWriter::LocalizedCatalogue(lists, again));
}

}  // namespace
