/*
 * Writes small list files into a temporary folder, reads the folder with ReadFolder and checks the
 * parsed lists or the reported errors. The file name selects the list, and the lines supply its
 * entries. A failed read gives an empty optional and adds messages to the caller's vector, so the
 * failure tests look at both.
 */
#include "resources/catalogue_lists.h"

#include <gtest/gtest.h>

#include "common/temp_folder.h"

namespace {

using namespace OrvaneEngine::ResourceManagement;
using TestSupport::TempFolder;

TEST(CatalogueLists, ReadsEveryKindOfListFile) {
    TempFolder folder;
    // One file combines a byte order mark, comments with and without a space, a blank line,
    // padding and both line endings; only launch-wood and slice may remain. If the mark were kept,
    // the first line would not start with '#' and would become an entry.
    folder.Write("audioclip.txt", "\xEF\xBB\xBF# sounds\nlaunch-wood\r\n\n  slice  \r\n#slice-1\n");
    folder.Write("strings.txt", "title\n");
    folder.Write("layers.txt", "Default 0\nGameItem\t8\n");
    folder.Write("tags.txt", "Untagged\nPlayer\n");
    // The two integers lines are separated by a bools line, yet must end up in one list in file
    // order.
    folder.Write("preferences.txt", "integers ClassicModeBest\nbools ENABLE_LOG\nintegers ArcadeModeBest\n");
    folder.Write("localized.txt", "audios a\n");
    // A file without the txt extension is ignored, while a txt file with an unknown name is an
    // error, as the audioclips.txt case below shows.
    folder.Write("notes.md", "not a list");

    std::vector<std::string> errors;
    const std::optional<CatalogueLists> lists = CatalogueLists::ReadFolder(folder.Path(), errors);
    ASSERT_TRUE(lists.has_value()) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(lists->resources.at(Res::AudioClip), (std::vector<std::string>{"launch-wood", "slice"}));
    EXPECT_EQ(lists->resources.at(Res::String), std::vector<std::string>{"title"});
    ASSERT_EQ(lists->layers.size(), 2u);
    EXPECT_EQ(lists->layers[1].name, "GameItem");
    EXPECT_EQ(lists->layers[1].number, 8);
    EXPECT_EQ(lists->tags, (std::vector<std::string>{"Untagged", "Player"}));
    EXPECT_EQ(lists->preferences.at("integers"),
              (std::vector<std::string>{"ClassicModeBest", "ArcadeModeBest"}));
    EXPECT_EQ(lists->localized.at("audios"), std::vector<std::string>{"a"});
}

TEST(CatalogueLists, MalformedListsAreReportedWithTheirLine) {
    struct Case {
        const char* file;
        const char* content;
        const char* error;
    };
    const Case cases[] = {
        {"layers.txt", "Default\n", "layers.txt:1: "},
        {"layers.txt", "Default 0\nWater four\n", "layers.txt:2: "},
        {"layers.txt", "Deep 32\n", "layers.txt:1: "},
        {"layers.txt", "Deep -1\n", "layers.txt:1: "},
        {"preferences.txt", "# keys\nClassicModeBest\n", "preferences.txt:2: "},
        {"audioclips.txt", "slice\n", "not a known list"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write(c.file, c.content);
        std::vector<std::string> errors;
        EXPECT_FALSE(CatalogueLists::ReadFolder(folder.Path(), errors).has_value()) << c.content;
        ASSERT_EQ(errors.size(), 1u) << c.content;
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    }
}

TEST(CatalogueLists, AMissingFolderIsAnError) {
    TempFolder folder;
    std::vector<std::string> errors;
    EXPECT_FALSE(CatalogueLists::ReadFolder(folder.File("absent"), errors).has_value());
    EXPECT_EQ(errors.size(), 1u);
}

TEST(CatalogueLists, KindClassNamesRoundTrip) {
    EXPECT_EQ(CatalogueLists::KindClassName(Res::String), "strings");
    EXPECT_EQ(CatalogueLists::KindClassName(Res::PhysicsMaterial2D), "physicsmaterial2d");
    // Two kinds sharing a class name would fail here, since one of them would map back to the
    // other.
    for (Res res : AllRes())
        EXPECT_EQ(CatalogueLists::KindOfClassName(CatalogueLists::KindClassName(res)), res);
    // Neither a near miss of "strings" nor a list that holds no resources may match a kind.
    EXPECT_EQ(CatalogueLists::KindOfClassName("string"), Res::None);
    EXPECT_EQ(CatalogueLists::KindOfClassName("layers"), Res::None);
}

}  // namespace
