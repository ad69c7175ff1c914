/*
 * Runs the start-up registration in Player sessions, then checks the counts it returns and what
 * the lookups find. Pictures and sounds are registered by RegisterAll itself, while templates come
 * from an optional callback that the caller passes in. A session has to be open before RegisterAll
 * is called, and the last test opens two in turn to compare their assets.
 */
#include "game/content/content.h"

#include <gtest/gtest.h>

#include <string>

#include "common/catalogue_session.h"
#include "game/r.h"
#include "host/audio/audio_clip.h"
#include "host/core/game_object.h"
#include "host/platform/resources.h"
#include "host/render/sprite.h"
#include "resources/release_database.h"

namespace {

using namespace OrvaneEngine::ResourceManagement;
using TestSupport::CatalogueSession;

// In a built game, after start-up, every accessor of R answers the asset registered under its name.
TEST(Content, RegisterAllFillsTheHostAndTheReleaseCatalogue) {
    CatalogueSession session(Host::ApplicationMode::Player);
    int templatesMade = 0;
    // The callback stands in for the game's own template code. It counts its work by reference, so
    // the returned 13 can be compared with what was really registered.
    const auto registered = Tavrel::Content::RegisterAll([&] {
        for (const std::string& name : Tavrel::Content::TemplateNames()) {
            Host::Resources::RegisterTemplate(name, Host::GameObject::CreateTemplate(name));
            ++templatesMade;
        }
    });
    EXPECT_EQ(registered.sprites, 59);
    EXPECT_EQ(registered.clips, 33);
    EXPECT_EQ(registered.templates, 13);
    EXPECT_EQ(templatesMade, 13);

    for (const std::string& name : Tavrel::Content::SpriteNames()) {
        const auto sprite = ZULResource::Find<Host::Sprite>(Res::Sprite, name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->Name(), name);
        // Compares pointers: the release catalogue and the host must hand out one shared sprite,
        // not two that look alike.
        EXPECT_EQ(sprite, Host::Resources::Load<Host::Sprite>(name));
    }
    for (const std::string& name : Tavrel::Content::ClipNames()) {
        const auto clip = ZULResource::Find<Host::AudioClip>(Res::AudioClip, name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Name(), name);
    }
    EXPECT_EQ(R::sprite::Bomb()->Name(), "Bomb");
    EXPECT_EQ(R::audioclip::TimeTick()->Name(), "Time-tick");
    ASSERT_NE(R::gameobject::WoodA(), nullptr);
    EXPECT_EQ(R::gameobject::WoodA()->Name(), "WoodA");
}

// Without templates the pictures and sounds still answer; the missing templates read as nothing.
TEST(Content, RegisterAllWithoutTemplatesStillServesPicturesAndSounds) {
    CatalogueSession session(Host::ApplicationMode::Player);
    // No callback, so no template is registered: the count is 0 and the Bomb template reads as
    // null.
    const auto registered = Tavrel::Content::RegisterAll();
    EXPECT_EQ(registered.templates, 0);
    EXPECT_TRUE(R::sprite::Woods0());
    EXPECT_TRUE(R::audioclip::BackgroundMusic());
    EXPECT_EQ(R::gameobject::Bomb(), nullptr);
}

// Made once per process: a second start-up (a new engine) gets the very same assets again.
TEST(Content, SecondStartUpReusesTheAssets) {
    // Declared outside the block to keep the sprite alive after the first session ends. Its
    // address cannot then be reused, so equal pointers really mean the same sprite.
    std::shared_ptr<Host::Sprite> first;
    {
        CatalogueSession session(Host::ApplicationMode::Player);
        Tavrel::Content::RegisterAll();
        first = R::sprite::Trace();
    }
    CatalogueSession session(Host::ApplicationMode::Player);
    Tavrel::Content::RegisterAll();
    EXPECT_EQ(R::sprite::Trace(), first);
}

}  // namespace
