/*
 * Tests the authoring catalogue, a single shared asset reached through static functions, and the
 * choice between it and the release catalogue on lookup. Instance loads the registered asset or
 * provides a fresh one, sets the defaults once, and gives null outside the editor, where the
 * static queries fall back to neutral answers. Find goes to the release catalogue in a built game
 * or when useReleaseDatabase is set, and to the authoring records otherwise. Since that state is
 * shared, tests that touch it open a CatalogueSession with the wanted mode first.
 */
#include "resources/zul_resource.h"

#include <gtest/gtest.h>

#include "common/catalogue_session.h"
#include "host/audio/audio_clip.h"
#include "host/core/log.h"
#include "host/platform/resources.h"

namespace {

using TestSupport::SilentClip;
using namespace OrvaneEngine;
using namespace OrvaneEngine::ResourceManagement;
using Host::ApplicationMode;
using TestSupport::CatalogueSession;

TEST(ZULResource, KindListsFollowTheUnsignedOrderOfTheKinds) {
    const std::vector<std::string> assets = {
        "AnimationClip",  "AudioClip",         "Font",   "GameObject", "GUISkin",   "Material", "Mesh",
        "PhysicMaterial", "PhysicsMaterial2D", "Shader", "Sprite",     "TextAsset", "Texture2D"};
    const std::vector<std::string> values = {"String", "Boolean", "Color", "Int32", "XmlDocument"};
    EXPECT_EQ(ZULResource::AssetResNames(), assets);
    EXPECT_EQ(ZULResource::XmlResNames(), values);
    std::vector<std::string> all = assets;
    // The full list is the asset kinds followed by the value kinds, because the negative values of
    // the latter sort last when read as unsigned.
    all.insert(all.end(), values.begin(), values.end());
    EXPECT_EQ(ZULResource::ResNames(), all);
    ASSERT_EQ(ZULResource::ResTypes().size(), 18u);
    EXPECT_EQ(ZULResource::ResTypes().front(), Res::AnimationClip);
    EXPECT_EQ(ZULResource::AssetResTypes().back(), Res::Texture2D);
    EXPECT_EQ(ZULResource::XmlResTypes().front(), Res::String);
}

TEST(ZULResource, FreshCatalogueExcludesEveryKindAndIncludesNone) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    ZULResource* catalogue = ZULResource::Instance();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(catalogue->IsInitialised());
    // The defaults compare equal including order, so the exclusion list is the complete kind list
    // as ResTypes gives it.
    EXPECT_EQ(ZULResource::ResToExclude(), ZULResource::ResTypes());
    EXPECT_TRUE(ZULResource::ResToInclude().empty());
    EXPECT_TRUE(ZULResource::PathsToInclude().empty());
    EXPECT_FALSE(catalogue->useReleaseDatabase);
    EXPECT_EQ(ZULResource::TotalResource(), 0);
}

TEST(ZULResource, InstanceExistsOnlyInsideTheEditor) {
    struct Case {
        ApplicationMode mode;
        bool present;
    };
    for (const Case& c : {Case{ApplicationMode::Player, false}, Case{ApplicationMode::EditorPlaying, true},
                          Case{ApplicationMode::EditorPreview, true}}) {
        // The session is opened inside the loop, so each mode starts with its own state and
        // nothing carries over from the row before.
        CatalogueSession session(c.mode);
        EXPECT_EQ(ZULResource::Instance() != nullptr, c.present) << static_cast<int>(c.mode);
        // Without a catalogue the optional is empty, so callers can tell "no catalogue" from "a
        // catalogue without records".
        EXPECT_EQ(ZULResource::Resources().has_value(), c.present);
        EXPECT_EQ(ZULResource::GetResources<IKeyValue>(Res::AudioClip).has_value(), c.present);
    }
}

TEST(ZULResource, LoadsTheRegisteredAssetAndInitialisesItOnce) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    auto asset = std::make_shared<ZULResource>();
    ASSERT_TRUE(asset->Lists().Append(Res::Int32, "lives", 3));
    // Set before the first load on purpose: initialising must clear the flag but leave the record
    // alone.
    asset->useReleaseDatabase = true;
    Host::Resources::Register<ZULResource>("ZULResource", asset);

    ASSERT_EQ(ZULResource::Instance(), asset.get());
    // First load: defaults set, the flag cleared, the records kept.
    EXPECT_FALSE(asset->useReleaseDatabase);
    EXPECT_TRUE(asset->IsInitialised());
    EXPECT_EQ(ZULResource::Find<int32_t>(Res::Int32, "lives"), 3);

    // This filter differs from the default. If loading after Unload initialised the asset again,
    // the list would be empty instead of holding Sprite.
    ZULResource::SetResToInclude({Res::Sprite});
    ZULResource::Unload();
    ASSERT_EQ(ZULResource::Instance(), asset.get());
    EXPECT_EQ(ZULResource::ResToInclude(), std::vector<Res>{Res::Sprite});  // not initialised again
}

TEST(ZULResource, AddEditsOnlyWhileTheEditorPreviews) {
    struct Case {
        ApplicationMode mode;
        bool added;
    };
    // The editor has a catalogue while playing too, but it can only be read then; a refused Add
    // leaves the count at 0.
    for (const Case& c :
         {Case{ApplicationMode::EditorPreview, true}, Case{ApplicationMode::EditorPlaying, false},
          Case{ApplicationMode::Player, false}}) {
        CatalogueSession session(c.mode);
        EXPECT_EQ(ZULResource::Add(Res::Int32, "lives", 3), c.added) << static_cast<int>(c.mode);
        EXPECT_EQ(ZULResource::Count(Res::Int32), c.added ? 1 : 0);
    }
}

TEST(ZULResource, AddRefusesNoKindAndTakenNamesButNotTheSameNameInAnotherKind) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    auto first = SilentClip("first");
    ASSERT_TRUE(ZULResource::Add(Res::AudioClip, "Bomb", first));

    // The name is taken, so the call is refused and the first clip stays. Unlike the plain lists
    // and the release catalogue, this Add checks for duplicates.
    EXPECT_FALSE(ZULResource::Add(Res::AudioClip, "Bomb", SilentClip("second")));
    EXPECT_EQ(ZULResource::Count(Res::AudioClip), 1);
    EXPECT_EQ(ZULResource::Find<Host::AudioClip>(Res::AudioClip, "Bomb"), first);
    EXPECT_FALSE(ZULResource::Add(Res::None, "Bomb", first));
    // Names need to be unique only within a kind, so a text may share the clip's name and the
    // total becomes 2.
    EXPECT_TRUE(ZULResource::Add(Res::String, "Bomb", std::string("boom")));
    EXPECT_TRUE(ZULResource::Contains(Res::String, "Bomb"));
    EXPECT_EQ(ZULResource::TotalResource(), 2);
}

TEST(ZULResource, FindWithNoKindAnswersNothingEvenWhenTheNameExists) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    ASSERT_TRUE(ZULResource::Add(Res::String, "title", std::string("Tavrel")));
    Host::LogCapture capture;
    EXPECT_EQ(ZULResource::Find<std::string>(Res::None, "title"), std::nullopt);
    EXPECT_EQ(ZULResource::Find<std::string>(Res::String, "missing"), std::nullopt);
    EXPECT_TRUE(capture.Entries().empty());  // misses are silent
}

TEST(ZULResource, TheStoreThatAnswersDependsOnTheModeAndTheFlag) {
    struct Case {
        const char* label;
        ApplicationMode mode;
        bool useRelease;
        int expected;
    };
    // The expected number tells which store answered: 1 is written to the authoring asset and 2 to
    // the release template.
    const Case cases[] = {
        {"editor preview", ApplicationMode::EditorPreview, false, 1},
        {"editor playing", ApplicationMode::EditorPlaying, false, 1},
        {"editor, release flag", ApplicationMode::EditorPreview, true, 2},
        {"built game", ApplicationMode::Player, false, 2},
    };
    for (const Case& c : cases) {
        CatalogueSession session(c.mode);
        auto authoring = std::make_shared<ZULResource>();
        authoring->Lists().Append(Res::Int32, "store", 1);
        Host::Resources::Register<ZULResource>("ZULResource", authoring);
        // The flag is set only after Instance has loaded the asset, because the first load clears
        // it. In Player mode Instance is null, and the release catalogue answers without the flag.
        if (ZULResource* catalogue = ZULResource::Instance()) catalogue->useReleaseDatabase = c.useRelease;
        ReleaseDatabase::CreateTemplate()->Lists().Append(Res::Int32, "store", 2);

        EXPECT_EQ(ZULResource::Find<int32_t>(Res::Int32, "store"), c.expected) << c.label;
    }
}

TEST(ZULResource, BuiltGameWithoutReleaseCatalogueReportsItOnLookup) {
    CatalogueSession session(ApplicationMode::Player);
    Host::LogCapture capture;
    // Player mode looks in the release catalogue, and no template was made in this session. The
    // answer is the same null as for an unknown name, so the logged error is what tells the two
    // apart.
    EXPECT_EQ(ZULResource::Find<Host::AudioClip>(Res::AudioClip, "launch-wood"), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "ReleaseDatabase prefab is not created !"));
}

TEST(ZULResource, CountsAndMissingAssets) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    // Five records in four kinds, three of them without a value: the clip "lost", the sprite
    // "Bomb" and the text.
    ASSERT_TRUE(ZULResource::Add(Res::AudioClip, "slice", SilentClip("slice")));
    ASSERT_TRUE(ZULResource::Add(Res::AudioClip, "lost", std::any()));
    ASSERT_TRUE(ZULResource::Add(Res::Sprite, "Bomb", std::any()));
    ASSERT_TRUE(ZULResource::Add(Res::String, "no text", std::any()));
    ASSERT_TRUE(ZULResource::Add(Res::Boolean, "on", true));

    EXPECT_EQ(ZULResource::Count(Res::AudioClip), 2);
    EXPECT_EQ(ZULResource::Count(Res::None), 0);
    EXPECT_EQ(ZULResource::TotalResource(), 5);
    EXPECT_EQ(ZULResource::MissingResource(), 2);  // asset kinds only
    EXPECT_TRUE(
        ZULResource::TrueForAny(Res::AudioClip, [](const IKeyValue& r) { return r.Key() == "lost"; }));
    // The only sprite record is missing, so no record fulfils the condition; a kind that has
    // records can still answer false.
    EXPECT_FALSE(ZULResource::TrueForAny(Res::Sprite, [](const IKeyValue& r) { return !r.IsMissing(); }));

    ZULResource::Clear();
    EXPECT_EQ(ZULResource::TotalResource(), 0);
}

TEST(ZULResource, OutsideTheEditorQueriesAnswerNeutrally) {
    CatalogueSession session(ApplicationMode::Player);
    EXPECT_EQ(ZULResource::Count(Res::AudioClip), 0);
    EXPECT_EQ(ZULResource::TotalResource(), 0);
    EXPECT_EQ(ZULResource::MissingResource(), 0);
    EXPECT_FALSE(ZULResource::Contains(Res::AudioClip, "slice"));
    EXPECT_FALSE(ZULResource::TrueForAny(Res::AudioClip, [](const IKeyValue&) { return true; }));
    // With no catalogue to store them the paths are dropped, and reading them back gives an empty
    // list.
    ZULResource::SetPathsToInclude({"Assets/Sounds"});
    EXPECT_TRUE(ZULResource::PathsToInclude().empty());
    // Empty here means that there is no catalogue, while a fresh one in the editor excludes every
    // kind.
    EXPECT_TRUE(ZULResource::ResToExclude().empty());
    ZULResource::Clear();  // no catalogue: nothing to do, nothing breaks
}

TEST(ZULResource, ResourcesIsAFreshSnapshotOnEveryAccess) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    ASSERT_TRUE(ZULResource::Add(Res::Int32, "lives", 3));
    // The snapshot is kept across the next Add to show that it does not follow the catalogue: it
    // stays at one record, while a new access sees two.
    const std::optional<ResourceMap> before = ZULResource::Resources();
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->size(), 18u);
    EXPECT_EQ(before->at(Res::Int32).size(), 1u);

    ASSERT_TRUE(ZULResource::Add(Res::Int32, "score", 0));
    EXPECT_EQ(before->at(Res::Int32).size(), 1u);
    EXPECT_EQ(ZULResource::Resources()->at(Res::Int32).size(), 2u);

    const auto typed = ZULResource::GetResources<IntKV>(Res::Int32);
    ASSERT_TRUE(typed.has_value());
    ASSERT_EQ(typed->size(), 2u);
    // Records keep the order in which they were added, so "score" comes second.
    EXPECT_EQ((*typed)[1].Key(), "score");
    EXPECT_EQ(ZULResource::GetResources<IntKV>(Res::None), std::nullopt);
}

TEST(ZULResource, FiltersForwardToTheCatalogue) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    ZULResource::SetPathsToInclude({"Assets/Sounds"});
    ZULResource::SetPathsToExclude({"Assets/Editor"});
    ZULResource::SetResToInclude({Res::AudioClip, Res::Sprite});
    ZULResource::SetResToExclude({Res::Mesh});
    EXPECT_EQ(ZULResource::PathsToInclude(), std::vector<std::string>{"Assets/Sounds"});
    EXPECT_EQ(ZULResource::PathsToExclude(), std::vector<std::string>{"Assets/Editor"});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(ZULResource::ResToInclude(), (std::vector<Res>{Res::AudioClip, Res::Sprite}));
    EXPECT_EQ(ZULResource::ResToExclude(), std::vector<Res>{Res::Mesh});
}

TEST(ZULResource, FieldDeclarationCodeLogsOneDeclarationPerKind) {
    Host::LogCapture capture;
    // No session is opened, since the declarations are built from the kinds alone and need no
    // catalogue.
    ZULResource::FieldDeclarationCode();
    const std::vector<std::string> lines = capture.Messages(Host::LogLevel::Info);
    ASSERT_EQ(lines.size(), 18u);
    // Only the start of the line is compared, so text may follow the declaration. The first and
    // last lines match the ends of the kind list, AnimationClip and XmlDocument.
    EXPECT_EQ(lines.front().rfind("std::vector<AnimationClipResource> mAnimationClip;", 0), 0u)
        << lines.front();
    EXPECT_EQ(lines.back().rfind("std::vector<XmlDocumentResource> mXmlDocument;", 0), 0u) << lines.back();
}

}  // namespace
