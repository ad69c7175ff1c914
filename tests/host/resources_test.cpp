/*
 * Exercises a process-wide registry that finds assets by type and name and templates by name
 * alone. Assets are shared pointers that the registry keeps alive; templates are plain pointers to
 * objects that live and die elsewhere. Tests register a few entries, then look them up, replace
 * them, remove them or clear everything. Text files can also be registered in bulk from a folder.
 * Since the registry is static, the fixture empties it around each test.
 */
#include "host/platform/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/platform/text_asset.h"

namespace Host {
namespace {

using TestSupport::TempFolder;

// Two unrelated types are all that is needed to show that the C++ type is part of the key; neither
// draws nor plays anything.
struct Sprite {
    int id = 0;
};
struct Sound {
    int id = 0;
};

// Clearing before a test drops what other code left behind, and clearing after it keeps assets and
// template pointers from reaching the next one.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override { Resources::Clear(); }
    void TearDown() override { Resources::Clear(); }
};

TEST_F(ResourcesTest, AssetsAreFoundByKindAndName) {
    auto flag = std::make_shared<Sprite>(Sprite{1});
    auto gong = std::make_shared<Sound>(Sound{2});
    Resources::Register("flags/english_flag", flag);
    Resources::Register("flags/english_flag", gong);  // the same name for another kind is another asset

    LogCapture log;
    // Comparing shared pointers checks for the very same object, not an equal one.
    EXPECT_EQ(Resources::Load<Sprite>("flags/english_flag"), flag);
    EXPECT_EQ(Resources::Load<Sound>("flags/english_flag"), gong);
    EXPECT_EQ(Resources::Load<Sprite>("Flags/English_Flag"), nullptr) << "names compare exactly";
    EXPECT_EQ(Resources::Load<Sprite>("missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("flags/english_flag"), nullptr) << "a kind never registered";
    EXPECT_TRUE(Resources::LoadAll<TextAsset>().empty());
    EXPECT_TRUE(log.Entries().empty()) << "a miss is the caller's business";
}

TEST_F(ResourcesTest, ListsKeepRegistrationOrderThroughReplacementAndRemoval) {
    std::map<std::string, std::shared_ptr<Sprite>> made;
    // The names are deliberately out of alphabetical order, so a sorted list could not pass for
    // registration order.
    for (const char* name : {"c", "a", "d", "b"}) {
        made[name] = std::make_shared<Sprite>();
        Resources::Register(name, made[name]);
    }
    auto newA = std::make_shared<Sprite>(Sprite{7});
    Resources::Register("a", newA);
    EXPECT_EQ(Resources::Names<Sprite>(), (std::vector<std::string>{"c", "a", "d", "b"}))
        << "a replaced asset keeps its place";
    EXPECT_EQ(Resources::LoadAll<Sprite>(),
              (std::vector<std::shared_ptr<Sprite>>{made["c"], newA, made["d"], made["b"]}));

    // The result tells whether something was removed, so a second removal of the same name answers
    // false.
    EXPECT_TRUE(Resources::Unregister<Sprite>("a"));
    EXPECT_FALSE(Resources::Unregister<Sprite>("a"));
    EXPECT_FALSE(Resources::Unregister<Sound>("c")) << "removal is per kind";
    EXPECT_EQ(Resources::Names<Sprite>(), (std::vector<std::string>{"c", "d", "b"}));
    // The names after the removed one moved; each must still find its own asset.
    EXPECT_EQ(Resources::Load<Sprite>("a"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("c"), made["c"]);
    EXPECT_EQ(Resources::Load<Sprite>("d"), made["d"]);
    EXPECT_EQ(Resources::Load<Sprite>("b"), made["b"]);
    // Unlike a replacement, registering a removed name again puts it at the end.
    Resources::Register("a", newA);
    EXPECT_EQ(Resources::Names<Sprite>(), (std::vector<std::string>{"c", "d", "b", "a"}));
    EXPECT_EQ(Resources::Load<Sprite>("a"), newA);
}

TEST_F(ResourcesTest, TheRegistryOwnsAssetsUntilItLetsGo) {
    // Weak pointers watch the assets without owning them. Once the block below ends, the registry
    // holds the last owning references.
    std::weak_ptr<Sound> kept, removed;
    {
        auto a = std::make_shared<Sound>();
        auto b = std::make_shared<Sound>();
        kept = a;
        removed = b;
        Resources::Register("a", a);
        Resources::Register("b", b);
    }
    EXPECT_FALSE(kept.expired());
    // Removal has to free the asset right here: the next line looks with nothing run in between.
    Resources::Unregister<Sound>("b");
    EXPECT_TRUE(removed.expired()) << "an unregistered asset is not held on to";
    Resources::Clear();
    EXPECT_TRUE(kept.expired());
    EXPECT_TRUE(Resources::Names<Sound>().empty());
}

TEST_F(ResourcesTest, NamelessOrNullAssetsAreRefused) {
    LogCapture log;
    Resources::Register("", std::make_shared<Sprite>());
    // A typed null pointer is used because the asset's kind is deduced from the argument.
    Resources::Register("nothing", std::shared_ptr<Sprite>());
    Resources::RegisterTemplate("", nullptr);
    Resources::RegisterTemplate("nothing", nullptr);
    // One warning per refused call, even where both the name and the template are missing.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(Resources::Names<Sprite>().empty());
    EXPECT_TRUE(Resources::TemplateNames().empty());
}

TEST_F(ResourcesTest, ADestroyedTemplateReadsAsNull) {
    Engine engine;
    GameObject* wood = GameObject::CreateTemplate("Wood");
    GameObject* bomb = GameObject::CreateTemplate("Bomb");
    Resources::RegisterTemplate("Wood", wood);
    Resources::RegisterTemplate("Bomb", bomb);
    EXPECT_EQ(Resources::LoadTemplate("Wood"), wood);
    EXPECT_EQ(Resources::LoadTemplate("Bomb"), bomb);
    EXPECT_EQ(Resources::LoadTemplate("Golden"), nullptr);

    // Nobody tells the registry about this. It must notice by itself that the object is gone, both
    // in lookups and in the list of names.
    Object::DestroyImmediate(wood);
    EXPECT_EQ(Resources::LoadTemplate("Wood"), nullptr);
    EXPECT_EQ(Resources::TemplateNames(), std::vector<std::string>{"Bomb"});

    GameObject* golden = GameObject::CreateTemplate("Golden");
    // The name whose template was destroyed is free to be used again.
    Resources::RegisterTemplate("Wood", golden);
    EXPECT_EQ(Resources::LoadTemplate("Wood"), golden) << "a name can be pointed at another template";
    EXPECT_TRUE(Resources::UnregisterTemplate("Bomb"));
    EXPECT_EQ(Resources::LoadTemplate("Bomb"), nullptr);
    // Clear forgets the pointers but does not destroy what they point at, so golden can still be
    // read below.
    Resources::Clear();
    EXPECT_EQ(Resources::LoadTemplate("Wood"), nullptr);
    EXPECT_NE(golden->Name(), "") << "clearing the registry leaves the template itself alone";
}

TEST_F(ResourcesTest, LoadFromFolderRegistersTextFilesByRelativePath) {
    TempFolder folder;
    folder.Write("readme.txt", "hello");
    folder.Write("table.json", "{\"a\": 1}");
    folder.Write("Sequences/intro.zulseq", "<sequence/>");
    folder.Write("Sequences/menu/open.xml", "<open/>");
    // Both files would be called "pair". Files are taken in name order, so pair.json comes first
    // and keeps the name, while pair.txt is reported and skipped.
    folder.Write("pair.json", "json wins");
    folder.Write("pair.txt", "txt loses");
    folder.Write("picture.png", "not text");
    folder.Write("noext", "not text either");
    // Only the last extension counts, so this is a .bak file and not text.
    folder.Write("archive.txt.bak", "backup");
    // A folder with a text file's name must not be read as a file.
    std::filesystem::create_directories(folder.File("folder.txt"));

    LogCapture log;
    // The five are readme, table, pair and the two under Sequences. The trailing slash must not
    // end up in the names.
    EXPECT_EQ(Resources::LoadFromFolder(folder.Path() + "/"), 5);
    const std::map<std::string, std::string> expected = {{"Sequences/intro", "<sequence/>"},
                                                         {"Sequences/menu/open", "<open/>"},
                                                         {"pair", "json wins"},
                                                         {"readme", "hello"},
                                                         {"table", "{\"a\": 1}"}};
    // A map sorts by name, so this comparison covers contents only; the check of Names below
    // covers the order.
    std::map<std::string, std::string> got;
    for (const auto& asset : Resources::LoadAll<TextAsset>()) got[asset->Name()] = asset->Text();
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Resources::Names<TextAsset>(),
              (std::vector<std::string>{"Sequences/intro", "Sequences/menu/open", "pair", "readme", "table"}))
        << "registered in name order, whatever the file system's order";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the clash of pair.json and pair.txt is reported";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "pair.txt"));
}

TEST_F(ResourcesTest, LoadFromAMissingFolderIsReported) {
    TempFolder folder;
    folder.Write("file.txt", "x");
    // The second path exists but is a file, which is no more a folder than a missing one: both
    // answer 0 and log an error with the path.
    const std::string cases[] = {folder.File("missing"), folder.File("file.txt")};
    for (const std::string& path : cases) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadFromFolder(path), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << path;
    }
    EXPECT_TRUE(Resources::Names<TextAsset>().empty());
}

}  // namespace
}  // namespace Host
