/*
 * Compares the name lists of R, R2 and R3 with fixed text, and checks what their accessors answer.
 * The R lookups run in a Player session: ShippedCatalogue creates a release database and files
 * assets in it under the listed names, so the name of a returned asset shows which record was
 * found. One test leaves the database out and expects null answers and a logged error. The R2
 * tests share stored preferences that outlive a test object, so their fixture unloads them before
 * and after each test. The R3 test is built only when its header is present.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/catalogue_session.h"
#include "game/r.h"
#include "game/r2.h"
#include "host/audio/audio_clip.h"
#include "host/core/log.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"
#include "resources/release_database.h"

#if __has_include("localization/zul_localization.h")
#include "game/r3.h"
// Guards the R3 test at the end. Where the localization header is absent, that test drops out and
// the rest still builds.
#define ORVANE_HAS_LOCALIZATION 1
#endif

namespace {

using namespace OrvaneEngine::ResourceManagement;
using namespace OrvaneEngine::Serialization;
using TestSupport::CatalogueSession;

// Cuts the list at its commas and copies the pieces, so the result does not depend on the viewed
// text staying alive. Empty pieces are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> Split(std::string_view names) {
    std::vector<std::string> parts;
    // An empty list has no names. Without this return the last append would yield one empty
    // string, and the size would be 1 instead of 0.
    if (names.empty()) return parts;
    std::size_t start = 0;
    // For "a,bc" the first comma is at 1, so "a" is stored and start moves to 2. The next search
    // finds nothing and ends the loop.
    for (std::size_t comma; (comma = names.find(',', start)) != std::string_view::npos; start = comma + 1)
        parts.emplace_back(names.substr(start, comma - start));
    // The last name has no comma behind it, so the loop never stores it; a list of a single name
    // is stored here alone.
    parts.emplace_back(names.substr(start));
    return parts;
}

// A built game whose release catalogue holds an asset for every name of R, each asset named after its
// resource, so an accessor's answer tells which name it looked up.
class ShippedCatalogue {
public:
    // The session is a member and is built before this body runs, so the database is created and
    // filled inside a Player session, which then lasts as long as this object.
    ShippedCatalogue() : session_(Host::ApplicationMode::Player) {
        ReleaseDatabase* stored = ReleaseDatabase::CreateTemplate();
        for (const std::string& name : Split(R::audioclip::Names))
            stored->Lists().Append(Res::AudioClip, name, TestSupport::SilentClip(name));
        for (const std::string& name : Split(R::gameobject::Names))
            stored->Lists().Append(Res::GameObject, name, Host::GameObject::CreateTemplate(name));
        // One texture of a single pixel serves all the sprites, because the tests look at their
        // names and not at their pictures.
        auto texture = Host::Texture::Create(1, 1);
        for (const std::string& name : Split(R::sprite::Names)) {
            auto sprite = Host::Sprite::Create(texture, 1.0f);
            // The sprite is created without a name, so it gets one here;
            // EachAccessorLooksUpItsOwnName compares exactly this.
            sprite->SetName(name);
            stored->Lists().Append(Res::Sprite, name, sprite);
        }
    }

private:
    CatalogueSession session_;
};

// The lists are compared as whole strings, so a renamed, added, dropped or moved name fails here.
// A deliberate change to the resources has to be repeated in this test.
TEST(R, NamesListEveryResourceInCatalogueOrder) {
    EXPECT_EQ(
        R::audioclip::Names,
        "background-music,bomb-fuse,explosion,combo,combo-1,combo-2,falldown,golden-wood-hit,MetalGongSound,"
        "TempleBellSound,launch-bomb,launch-wood,slice,slice-1,slice-2,slice-3,blade-swipe-1,blade-swipe-2,"
        "blade-swipe-3,blade-swipe-4,blade-swipe-5,blade-swipe-6,blade-butterfly-swipe-1,"
        "blade-butterfly-swipe-2,blade-butterfly-swipe-3,blade-butterfly-swipe-4,sword-swipe-1,sword-swipe-2,"
        "sword-swipe-3,sword-swipe-4,sword-swipe-5,sword-swipe-6,Time-tick");
    EXPECT_EQ(R::gameobject::Names,
              "GoldenBlade,LeafBlade,OriginalBlade,Bomb,BombParticle,WoodFragments,GoldenWood,WoodA,WoodB,"
              "WoodC,WoodD,"
              "WoodE,WoodTemplate");
    EXPECT_EQ(
        R::sprite::Names,
        "background,backgroundB,BackgroundC,BackgroundD,BackgroundE,BGGradient,BlastStar,Bomb,BurstRing,Fire,"
        "GlowRing,Smoke,Jelly,leaf,Leaves_0,Leaves_1,Leaves_2,shamrock,Hand01,Hand02,Hand03,life_0,life_1,"
        "WoodUI_0,WoodUI_1,WoodUI_2,WoodUI_3,WoodUI_4,WoodUI_5,WoodUI_6,WoodUI_7,WoodUI_8,WoodUI_9,WoodUI_10,"
        "WoodUI_11,WoodUI_12,WoodUI_13,VignetteReg,WideStar_Glow,Trace,WoodFragments,Woods_0,Woods_1,Woods_2,"
        "Woods_3,Woods_4,Woods_5,Woods_6,Woods_7,Woods_8,Woods_9,Woods_10,Woods_11,Woods_12,Woods_13,Woods_"
        "14,"
        "Woods_15,Woods_16,Woods_17");
    // Counts the names between commas. RegisterAll is expected to report the same 33 clips and 59
    // sprites in its own test.
    EXPECT_EQ(Split(R::audioclip::Names).size(), 33u);
    EXPECT_EQ(Split(R::sprite::Names).size(), 59u);
    EXPECT_EQ(R::layers::Names, "Default,TransparentFX,IgnoreRaycast,Water,UI,GameItem");
    EXPECT_EQ(R::tags::Names, "Untagged,Respawn,Finish,EditorOnly,MainCamera,Player,GameController");
    // Kinds without resources still have a Names constant, and it is empty, so code that walks the
    // lists needs no special case for them.
    for (std::string_view empty :
         {R::animationclip::Names, R::font::Names, R::guiskin::Names, R::material::Names, R::mesh::Names,
          R::physicmaterial::Names, R::physicsmaterial2d::Names, R::shader::Names, R::textasset::Names,
          R::texture2d::Names, R::strings::Names, R::int32::Names, R::boolean::Names, R::color::Names,
          R::xmldocument::Names})
        EXPECT_EQ(empty, "");
}

TEST(R, LayerMasksAndTags) {
    struct Mask {
        int value;
        int expected;
    };
    // The values are single bits and not positions in the name list. Water is fourth in the list,
    // position 3 counting from zero, yet its mask is 16, which is 1 << 4; GameItem is sixth and
    // has 256, which is 1 << 8.
    for (const Mask& m :
         {Mask{R::layers::Default, 1}, Mask{R::layers::TransparentFX, 2}, Mask{R::layers::IgnoreRaycast, 4},
          Mask{R::layers::Water, 16}, Mask{R::layers::UI, 32}, Mask{R::layers::GameItem, 256}})
        EXPECT_EQ(m.value, m.expected);
    // Written in the order of the Names list, since the vectors are compared element by element.
    const std::vector<std::string_view> tags = {R::tags::Untagged,      R::tags::Respawn,    R::tags::Finish,
                                                R::tags::EditorOnly,    R::tags::MainCamera, R::tags::Player,
                                                R::tags::GameController};
    std::vector<std::string> names = Split(R::tags::Names);
    EXPECT_EQ(std::vector<std::string>(tags.begin(), tags.end()), names);
}

TEST(R, EachAccessorLooksUpItsOwnName) {
    ShippedCatalogue shipped;
    struct Clip {
        std::shared_ptr<Host::AudioClip> (*accessor)();
        const char* name;
    };
    // A sample with the names that are easy to mix up: "combo" beside "combo-1", and identifiers
    // that cannot be spelled like their resource, such as TimeTick for "Time-tick".
    for (const Clip& c :
         {Clip{R::audioclip::BackgroundMusic, "background-music"}, Clip{R::audioclip::Combo, "combo"},
          Clip{R::audioclip::Combo1, "combo-1"}, Clip{R::audioclip::Falldown, "falldown"},
          Clip{R::audioclip::MetalGongSound, "MetalGongSound"},
          Clip{R::audioclip::TempleBellSound, "TempleBellSound"},
          Clip{R::audioclip::LaunchBomb, "launch-bomb"}, Clip{R::audioclip::LaunchWood, "launch-wood"},
          Clip{R::audioclip::BladeButterflySwipe4, "blade-butterfly-swipe-4"},
          Clip{R::audioclip::SwordSwipe6, "sword-swipe-6"}, Clip{R::audioclip::TimeTick, "Time-tick"}}) {
        const auto clip = c.accessor();
        // ASSERT leaves the test on a null clip, because the next line would dereference it. The
        // streamed name tells which row failed.
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->Name(), c.name);
    }
    struct Template {
        Host::GameObject* (*accessor)();
        const char* name;
    };
    // Bomb and WoodFragments are also names of sprites, so a lookup that ignored the kind of
    // resource could not serve both lists.
    for (const Template& t :
         {Template{R::gameobject::Bomb, "Bomb"}, Template{R::gameobject::WoodFragments, "WoodFragments"},
          Template{R::gameobject::GoldenBlade, "GoldenBlade"},
          Template{R::gameobject::WoodTemplate, "WoodTemplate"}}) {
        Host::GameObject* object = t.accessor();
        ASSERT_NE(object, nullptr) << t.name;
        EXPECT_EQ(object->Name(), t.name);
    }
    struct Picture {
        std::shared_ptr<Host::Sprite> (*accessor)();
        const char* name;
    };
    for (const Picture& p :
         {Picture{R::sprite::Background, "background"}, Picture{R::sprite::BackgroundB, "backgroundB"},
          Picture{R::sprite::BGGradient, "BGGradient"}, Picture{R::sprite::Leaves0, "Leaves_0"},
          Picture{R::sprite::WideStarGlow, "WideStar_Glow"}, Picture{R::sprite::Life1, "life_1"},
          Picture{R::sprite::WoodUI13, "WoodUI_13"}, Picture{R::sprite::Woods17, "Woods_17"},
          Picture{R::sprite::Bomb, "Bomb"}}) {
        const auto sprite = p.accessor();
        ASSERT_NE(sprite, nullptr) << p.name;
        EXPECT_EQ(sprite->Name(), p.name);
    }
}

TEST(R, EveryReadIsANewLookup) {
    ShippedCatalogue shipped;
    // Two reads with the record unchanged must give the same object, which rules out an accessor
    // that makes a new clip for each call.
    const auto first = R::audioclip::Combo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(R::audioclip::Combo(), first);

    // Change the record behind the accessor: an accessor that cached its answer would miss it.
    auto replacement = TestSupport::SilentClip("combo", 2);
    // The record is taken by reference; with a copy, SetValue would leave the stored record as it
    // was and the test would prove nothing.
    for (OrvaneEngine::AudioClipKV& record : ReleaseDatabase::Instance()->Lists().mAudioClip)
        if (record.Key() == "combo") record.SetValue(replacement);
    // Compares pointers. Both clips are named "combo", so comparing names could not tell the new
    // one from the old.
    EXPECT_EQ(R::audioclip::Combo(), replacement);
}

TEST(R, WithoutReleaseCatalogueAccessorsAnswerNothing) {
    CatalogueSession session(Host::ApplicationMode::Player);
    // The capture has to start before the accessors run, or it would miss the error they log. No
    // CreateTemplate call comes first here, so there is no database to find.
    Host::LogCapture capture;
    EXPECT_EQ(R::audioclip::LaunchWood(), nullptr);
    EXPECT_EQ(R::gameobject::Bomb(), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "ReleaseDatabase prefab is not created !"));
}

// The session member is built before SetUp and destroyed after TearDown, so both unloads happen
// while the session and its folder exist. Unloading first drops values left by earlier tests;
// unloading last leaves none for later ones.
class R2Test : public ::testing::Test {
protected:
    void SetUp() override { VP::Unload(); }
    void TearDown() override { VP::Unload(); }
    CatalogueSession session_{Host::ApplicationMode::Player};
};

TEST_F(R2Test, NamesAndKeys) {
    // The key of a preference equals its name in the list. A changed key would cut a player off
    // from the score already saved under the old one.
    EXPECT_EQ(R2::integers::Names, "ClassicModeBest,ArcadeModeBest");
    EXPECT_EQ(R2::integers::ClassicModeBest.Key(), "ClassicModeBest");
    EXPECT_EQ(R2::integers::ArcadeModeBest.Key(), "ArcadeModeBest");
    EXPECT_EQ(R2::bools::Names, "ENABLE_LOG");
    EXPECT_EQ(R2::bools::ENABLE_LOG.Key(), "ENABLE_LOG");
    for (std::string_view empty :
         {R2::floats::Names, R2::doubles::Names, R2::longs::Names, R2::strings::Names, R2::vector2s::Names,
          R2::vector3s::Names, R2::vector4s::Names, R2::quaternions::Names, R2::colors::Names})
        EXPECT_EQ(empty, "");
}

TEST_F(R2Test, ABestScoreStartsAtZeroAndIsRecordedWhenRead) {
    // This check must come before the read, because reading the value is what creates the entry:
    // false, then a read of 0, then true.
    EXPECT_FALSE(VP::HasKey(PrefType::Integer, "ClassicModeBest"));
    EXPECT_EQ(R2::integers::ClassicModeBest.Value(), 0);
    EXPECT_TRUE(VP::HasKey(PrefType::Integer, "ClassicModeBest"));
}

TEST_F(R2Test, WritingChangesTheStoreButNotTheFile) {
    R2::integers::ArcadeModeBest.SetValue(80);
    R2::bools::ENABLE_LOG.SetValue(true);
    EXPECT_EQ(R2::integers::ArcadeModeBest.Value(), 80);
    // Reads the same number by its key text, which shows that the typed accessor and the plain
    // call use one store.
    EXPECT_EQ(VP::GetInt("ArcadeModeBest"), 80);
    EXPECT_TRUE(R2::bools::ENABLE_LOG.Value());
    // Setting values must not write the file; that is left to the Save call below.
    EXPECT_FALSE(session_.Folder().Exists("visualprefs.vp"));

    VP::Save();
    // Drops the loaded values, so the 80 read next has to come from what Save wrote.
    VP::Unload();
    EXPECT_EQ(R2::integers::ArcadeModeBest.Value(), 80);
}

#ifdef ORVANE_HAS_LOCALIZATION
TEST(R3, OnlyTheSoundKeyIsListed) {
    EXPECT_EQ(R3::strings::Names, "");
    EXPECT_EQ(R3::audios::Names, "a");
    EXPECT_EQ(R3::sprites::Names, "");
    // Checked while compiling: the accessor must be callable without arguments. It is not called,
    // so no localization data is needed.
    static_assert(std::is_invocable_v<decltype(&R3::audios::a)>);
}
#endif

}  // namespace
