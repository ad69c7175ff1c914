// Localized components: texts and sprites that follow the language, the sound player, the flag button
// and ZULString.

#include <gtest/gtest.h>

#include "host/audio/audio.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"
#include "host/render/sprite.h"
#include "host/render/sprite_renderer.h"
#include "host/render/text_mesh.h"
#include "host/render/texture.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "localization/flag.h"
#include "localization/localized_audio.h"
#include "localization/localized_sprite.h"
#include "localization/localized_string.h"
#include "localization/zul_string.h"
#include "localization_session.h"

using namespace OrvaneEngine::Localization;
using TestSupport::LocalizationSession;

namespace {

// Twenty frames of this step add up to 20 * 0.1 = 2, twice the scene delay of 1 that the flag test
// sets.
constexpr float kDt = 0.1f;

// Each call makes a new texture and sprite, so the English and French banners are separate objects
// as well as 2 and 3 wide. A test can tell from the sprite it gets back which language's table it
// came from.
std::shared_ptr<Host::Sprite> SpriteNamed(int width) {
    return Host::Sprite::Create(Host::Texture::Create(width, 1),
                                Host::Rect(0, 0, static_cast<float>(width), 1), Host::Vector2(0.5f, 0.5f),
                                100);
}

class Components : public ::testing::Test {
protected:
    // Declared first, so it is built before the other members and destroyed after them. Its reset
    // of the class-wide state therefore runs before the sprites are made and again once the
    // capture is gone.
    LocalizationSession session;
    Host::LogCapture capture;
    std::shared_ptr<Host::Sprite> englishBanner = SpriteNamed(2), frenchBanner = SpriteNamed(3);

    // The indices below rely on the order of this list: 0 is English, 1 is French. The returned
    // pointer is the component on the registered template, so tests finish setting it up before
    // the first call that loads the service.
    ZULLocalization* EnglishAndFrench() {
        ZULLocalization* service =
            session.MakeTemplate({{Language::English, "Hello"}, {Language::French, "Bonjour"}});
        service->LocalizedLanguages()[0].SetSprite("banner", englishBanner);
        service->LocalizedLanguages()[1].SetSprite("banner", frenchBanner);
        return service;
    }
    // The shown component is added before the localized one, and the key is set before any frame
    // runs, so both are in place when the localized component starts. The key doubles as the
    // object's name.
    template <class Shown, class Localized>
    std::pair<Shown*, Localized*> Make(const std::string& key) {
        Host::GameObject* go = Host::GameObject::Create(key);
        Shown* shown = go->AddComponent<Shown>();
        Localized* localized = go->AddComponent<Localized>();
        localized->SetKey(key);
        return {shown, localized};
    }
    void Frames(int n) { session.Engine().StepFrames(n, kDt); }
};

TEST_F(Components, TextsAndSpritesDrawFromTheirFirstFramesAndRedrawOncePerChange) {
    EnglishAndFrench();
    auto [label, text] = Make<Host::Text, LocalizedString>("hello");
    auto [mesh, worldText] = Make<Host::TextMesh, LocalizedString>("hello");
    // A new LocalizedString looks for a UI text. The type has to change before the first frame,
    // because the component looks for its partner when it starts. The sprite renderer below
    // follows the same rule.
    worldText->SetType(TextComponentType::TextMesh);
    auto [image, sprite] = Make<Host::Image, LocalizedSprite>("banner");
    auto [renderer, worldSprite] = Make<Host::SpriteRenderer, LocalizedSprite>("banner");
    worldSprite->SetType(SpriteComponentType::SpriteRenderer);
    auto [missing, missingText] = Make<Host::Text, LocalizedString>("no such key");
    // The placeholder proves that a missing key overwrites the text: without it, an untouched
    // label would be empty too.
    missing->SetText("placeholder");

    Frames(3);  // start, then the façade's first test of the condition
    EXPECT_EQ(label->GetText(), "Hello");
    EXPECT_EQ(mesh->Text(), "Hello");
    EXPECT_EQ(image->Sprite(), englishBanner);
    EXPECT_EQ(renderer->Sprite(), englishBanner);
    EXPECT_EQ(missing->GetText(), "");  // a missing key shows as the empty text
    // The text with the missing key counts as well: it is registered because its shown component
    // exists, whatever its key finds.
    EXPECT_EQ(LocalizedString::RegisteredCount(), 3u);
    EXPECT_EQ(LocalizedSprite::RegisteredCount(), 2u);

    // Counts are compared with a snapshot, so the test does not depend on how many draws the start
    // took.
    const int before[] = {text->RedrawCount(), worldText->RedrawCount(), sprite->RedrawCount(),
                          worldSprite->RedrawCount()};
    // No frame runs between this call and the checks below, so the redraw has to happen inside
    // ChangeLanguage.
    ASSERT_TRUE(ZULLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(label->GetText(), "Bonjour");
    EXPECT_EQ(mesh->Text(), "Bonjour");
    EXPECT_EQ(image->Sprite(), frenchBanner);
    EXPECT_EQ(renderer->Sprite(), frenchBanner);
    const int after[] = {text->RedrawCount(), worldText->RedrawCount(), sprite->RedrawCount(),
                         worldSprite->RedrawCount()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i] + 1) << i;
    Frames(2);
    EXPECT_EQ(text->RedrawCount(), after[0]);  // nothing more without a change
}

// A service that is present but has no current language must not make its texts draw. The text
// stays registered for later and draws once some language becomes current.
TEST_F(Components, ATextStartedBeforeTheServiceInitializesWaitsForIt) {
    // A service in the scene whose default language (English) is not in its tables: present, not
    // initialized.
    Host::GameObject* go = Host::GameObject::Create("service");
    auto* service = go->AddComponent<ZULLocalization>();
    LocalizedLanguage french({{"hello", std::string("Bonjour")}});
    french.SetLanguage(Language::French);
    service->AddLanguage(french);

    auto [label, text] = Make<Host::Text, LocalizedString>("hello");
    Frames(3);
    EXPECT_FALSE(ZULLocalization::IsInitialized());
    // Zero redraws means the label was not even blanked while waiting, unlike the missing-key
    // case, where the empty text is written.
    EXPECT_EQ(text->RedrawCount(), 0);
    // French is in the tables, so this call succeeds although loading the default failed. The
    // waiting text is drawn within the call, with no further frame.
    ASSERT_TRUE(ZULLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(label->GetText(), "Bonjour");
}

TEST_F(Components, AMissingShownComponentIsReportedByKindAndLeavesTheComponentInert) {
    EnglishAndFrench();
    // Every object has a UI text, the wrong kind for all but the first case, which has none.
    const struct {
        std::function<void(Host::GameObject*)> add;
        const char* message;
    } cases[] = {
        {[](Host::GameObject* g) {
             // The text is removed immediately, so it is already gone when the localized string is
             // added and later started.
             Host::Object::DestroyImmediate(g->GetComponent<Host::Text>());
             g->AddComponent<LocalizedString>();
         },
         LocalizedString::kMissingTextMessage},
        {[](Host::GameObject* g) {
             g->AddComponent<LocalizedString>()->SetType(TextComponentType::TextMesh);
         },
         LocalizedString::kMissingTextMeshMessage},
        {[](Host::GameObject* g) { g->AddComponent<LocalizedSprite>(); },
         LocalizedSprite::kMissingImageMessage},
        {[](Host::GameObject* g) {
             g->AddComponent<LocalizedSprite>()->SetType(SpriteComponentType::SpriteRenderer);
         },
         LocalizedSprite::kMissingRendererMessage},
        {[](Host::GameObject* g) { g->AddComponent<Flag>(); }, Flag::kMissingButtonMessage},
    };
    // All the objects are built first and started together by the frames below. One component's
    // failure must therefore not stop the others from starting and reporting.
    for (const auto& c : cases) {
        Host::GameObject* go = Host::GameObject::Create("bare");
        go->AddComponent<Host::Text>();
        c.add(go);
    }
    Frames(2);
    for (const auto& c : cases) EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, c.message)) << c.message;
    // A component that found no partner never joins the list, so a language change has nothing to
    // redraw through it.
    EXPECT_EQ(LocalizedString::RegisteredCount(), 0u);
    EXPECT_EQ(LocalizedSprite::RegisteredCount(), 0u);
}

TEST_F(Components, ComponentsOfAnEndedSceneAreSkipped) {
    EnglishAndFrench();
    auto [label, text] = Make<Host::Text, LocalizedString>("hello");
    Frames(2);
    // One more frame runs before the count is read, and by then the destroyed text has to be off
    // the list. A leftover entry would be reached by the language change below.
    Host::Object::Destroy(text->GetGameObject());
    Frames(1);
    EXPECT_EQ(LocalizedString::RegisteredCount(), 0u);
    EXPECT_TRUE(ZULLocalization::ChangeLanguage(Language::French));  // no use of the destroyed label
}

TEST_F(Components, FlagsSwitchTheLanguageAndMayOpenTheNextScene) {
    ZULLocalization* service = EnglishAndFrench();
    // The scene name and delay are shared by both flags. Only the flag's own load-next-level
    // setting decides whether pressing it uses them.
    service->SetNextScene("Next");
    service->SetLoadSceneDelay(1);
    bool built = false;
    // The builder runs when the scene opens, so the flag variable records the opening itself and
    // not merely the request.
    Host::SceneManager::RegisterScene("Next", [&] { built = true; });
    auto [label, text] = Make<Host::Text, LocalizedString>("hello");

    Host::GameObject* french = Host::GameObject::Create("fr");
    auto* frenchButton = french->AddComponent<Host::Button>();
    french->AddComponent<Flag>()->SetLanguage(Language::French);
    Host::GameObject* thai = Host::GameObject::Create("th");
    auto* thaiButton = thai->AddComponent<Host::Button>();
    auto* thaiFlag = thai->AddComponent<Flag>();
    thaiFlag->SetLanguage(Language::Thai);
    thaiFlag->SetLoadNextLevel(true);
    Frames(3);

    // The press changes the language at once: the label is checked before another frame runs.
    frenchButton->Press();
    EXPECT_EQ(label->GetText(), "Bonjour");
    EXPECT_EQ(ZULLocalization::CurrentLanguage(), Language::French);
    // These frames advance time by 2, past the delay of 1. A false result thus means no load was
    // requested, not that one is still pending.
    Frames(20);
    EXPECT_FALSE(built);

    thaiButton->Press();  // Thai is not in the tables: no visible change, the scene still opens
    // The failed change sends no notification, so the label keeps the French text even though no
    // language is current now.
    EXPECT_EQ(label->GetText(), "Bonjour");
    Frames(20);
    EXPECT_TRUE(built);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), "Next");
}

TEST_F(Components, LocalizedAudioPlaysTheCurrentLanguagesClipOrSaysWhy) {
    ZULLocalization* service = EnglishAndFrench();
    Host::AudioSystem& audio = session.Engine().GetOrAddSystem<Host::AudioSystem>();
    // Only the French table gets the clip. The same key therefore fails under English and succeeds
    // after the change.
    service->LocalizedLanguages()[1].SetAudio("voice", Host::AudioClip::Create("bonjour", 10, 1, 1000));
    auto* player = Host::GameObject::Create("voice")->AddComponent<LocalizedAudio>();

    // No key is set yet, and this has to be reported as its own error, apart from a key that finds
    // nothing.
    player->Play();
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, LocalizedAudio::kNoKeyMessage));
    player->SetKey("voice");
    player->Play();  // English has no such clip
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "There is not localized audio with the  keyvoice"));
    ASSERT_TRUE(ZULLocalization::ChangeLanguage(Language::French));
    player->Play();
    // Exactly one play is recorded after three calls, so the two failed ones reached the audio
    // system with nothing.
    ASSERT_EQ(audio.Headless()->Plays().size(), 1u);
    EXPECT_EQ(audio.Headless()->Plays()[0].clip, "bonjour");
    // The position is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(audio.Headless()->Plays()[0].position.has_value());
    EXPECT_EQ(*audio.Headless()->Plays()[0].position, Host::Vector3(0, 0, 0));
}

TEST_F(Components, ZULStringTurnsIntoTheCurrentText) {
    session.MakeTemplate({{Language::English, "Hello {0}"}});
    const ZULString hello("hello"), missing("missing");
    // No frame or explicit load comes first: converting the string is enough to load the service.
    // The conversion leaves {0} as it stands, and only Format fills it in.
    EXPECT_EQ(std::string(hello), "Hello {0}");
    EXPECT_EQ(hello.Format("Ann"), "Hello Ann");
    EXPECT_EQ(std::string(missing), "");
    // The conversion above turns a missing key into empty text. Value() keeps the difference, so
    // callers that must detect a missing key need it.
    EXPECT_EQ(missing.Value(), std::nullopt);
    EXPECT_EQ(hello.key(), "hello");
}

}  // namespace
