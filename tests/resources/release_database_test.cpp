/*
 * Covers the catalogue that answers lookups in a built game. Its records are put into a stored
 * template; the first lookup copies that template into the scene, and later lookups reuse the
 * copy. The tests follow this path from a missing or unusable template, through scene loads and
 * destruction, to templates made from the authoring catalogue or from the host's resources. Each
 * test opens a CatalogueSession before touching the static functions, because they work on shared
 * state and depend on the application mode.
 */
#include "resources/release_database.h"

#include <gtest/gtest.h>

#include "common/catalogue_session.h"
#include "host/audio/audio_clip.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"
#include "host/platform/resources.h"
#include "resources/zul_resource.h"

namespace {

using TestSupport::SilentClip;
using namespace OrvaneEngine;
using namespace OrvaneEngine::ResourceManagement;
using Host::ApplicationMode;
using TestSupport::CatalogueSession;

// Counts the catalogues living in the scene. A stored template is not among them, which lets the
// tests tell "template made" (0) from "copy brought in" (1).
std::size_t CatalogueCount() {
    return Host::GameObject::FindObjectsOfType<ReleaseDatabase>().size();
}

TEST(ReleaseDatabase, WithoutTemplateEveryLookupReportsAndAnswersNothing) {
    CatalogueSession session(ApplicationMode::Player);
    Host::LogCapture capture;
    EXPECT_FALSE(ReleaseDatabase::FindPrefab());
    EXPECT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "lives"), std::nullopt);
    // FindPrefab and Find each report the failure once, so a lookup without a template logs again
    // each time.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "ReleaseDatabase prefab is not created !"));
    EXPECT_EQ(CatalogueCount(), 0u);

    // The template is looked for again on the next lookup.
    ReleaseDatabase::CreateTemplate()->Lists().Append(Res::Int32, "lives", 3);
    EXPECT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "lives"), 3);
}

TEST(ReleaseDatabase, TheFirstLookupBringsOneCopyOfTheTemplateIntoTheScene) {
    CatalogueSession session(ApplicationMode::Player);
    ReleaseDatabase* stored = ReleaseDatabase::CreateTemplate();
    ASSERT_TRUE(stored->GetGameObject()->IsTemplate());
    EXPECT_EQ(stored->GetGameObject()->Name(), "ZULResourcePrefab");
    // The record goes into the template before the first lookup, because that lookup makes the
    // copy which answers from then on.
    stored->Lists().Append(Res::String, "title", std::string("Tavrel"));
    EXPECT_EQ(CatalogueCount(), 0u);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReleaseDatabase::Find<std::string>(Res::String, "title"), "Tavrel");
    // The first of the three lookups makes the copy and the other two find it; a copy per lookup
    // would give 3 here.
    EXPECT_EQ(CatalogueCount(), 1u);
    EXPECT_NE(ReleaseDatabase::Instance(), stored);
}

TEST(ReleaseDatabase, ACatalogueAlreadyInTheSceneAnswersWithoutTemplate) {
    CatalogueSession session(ApplicationMode::Player);
    auto* placed = Host::GameObject::Create("catalogue")->AddComponent<ReleaseDatabase>();
    placed->Lists().Append(Res::Int32, "lives", 3);
    Host::LogCapture capture;
    // No template is registered here, so success and the empty log both come from the catalogue
    // found in the scene.
    EXPECT_TRUE(ReleaseDatabase::FindPrefab());
    EXPECT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "lives"), 3);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(ReleaseDatabase, ATemplateWithoutCatalogueIsRefused) {
    CatalogueSession session(ApplicationMode::Player);
    // The name is right but the object carries no ReleaseDatabase component. Finding the template
    // by name is therefore not enough, and the error is the same as when there is none.
    Host::Resources::RegisterTemplate("ZULResourcePrefab",
                                      Host::GameObject::CreateTemplate("ZULResourcePrefab"));
    Host::LogCapture capture;
    EXPECT_FALSE(ReleaseDatabase::FindPrefab());
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "ReleaseDatabase prefab is not created !"));
    EXPECT_EQ(CatalogueCount(), 0u);
}

TEST(ReleaseDatabase, TheLiveCatalogueOutlivesSceneLoadsAndItsTemplate) {
    CatalogueSession session(ApplicationMode::Player);
    Host::SceneManager::RegisterScene("Classic", [] {});
    Host::GameObject* bomb = Host::GameObject::CreateTemplate("Bomb");
    ReleaseDatabase::CreateTemplate()->Lists().Append(Res::GameObject, "Bomb", bomb);
    // This lookup must come before the scene load: it brings in the live copy, which has to answer
    // alone once the template is unregistered below.
    ASSERT_EQ(ReleaseDatabase::Find<Host::GameObject>(Res::GameObject, "Bomb"), bomb);

    Host::SceneManager::LoadScene("Classic");
    Host::Resources::UnregisterTemplate("ZULResourcePrefab");
    Host::LogCapture capture;
    EXPECT_EQ(ReleaseDatabase::Find<Host::GameObject>(Res::GameObject, "Bomb"), bomb);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(ReleaseDatabase, AddAppendsWithoutChecks) {
    CatalogueSession session(ApplicationMode::Player);
    ReleaseDatabase::CreateTemplate();
    ASSERT_TRUE(ReleaseDatabase::FindPrefab());
    EXPECT_TRUE(ReleaseDatabase::Add(Res::Int32, "lives", 3));
    // A second record with a taken name is accepted here, whereas ZULResource::Add refuses it.
    // Find still answers the first record, so the result stays 3 although the list holds two.
    EXPECT_TRUE(ReleaseDatabase::Add(Res::Int32, "lives", 5));
    EXPECT_FALSE(ReleaseDatabase::Add(Res::None, "lives", 3));
    EXPECT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "lives"), 3);
    const auto records = ReleaseDatabase::GetResources<IntKV>(Res::Int32);
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->size(), 2u);
    // No kind gives no list at all, which is different from an empty list.
    EXPECT_EQ(ReleaseDatabase::GetResources<IKeyValue>(Res::None), std::nullopt);
}

TEST(ReleaseDatabase, CreatePrefabCopiesTheAuthoringCatalogue) {
    CatalogueSession session(ApplicationMode::EditorPreview);
    auto clip = SilentClip("slice");
    ASSERT_TRUE(ZULResource::Add(Res::AudioClip, "slice", clip));
    // A record without an asset is copied as well, which is why the made catalogue counts two
    // audio clips below.
    ASSERT_TRUE(ZULResource::Add(Res::AudioClip, "lost", std::any()));
    ASSERT_TRUE(ZULResource::Add(Res::Color, "gold", Host::Color(0.9f, 0.66f, 0, 1)));

    ReleaseDatabase* made = ReleaseDatabase::CreatePrefab();
    ASSERT_NE(made, nullptr);
    // rfind with position 0 tests for a prefix, so the object's name may carry a suffix after the
    // template name.
    EXPECT_EQ(made->GetGameObject()->Name().rfind("ZULResourcePrefab", 0), 0u);
    EXPECT_EQ(made->Lists().Find<Host::AudioClip>(Res::AudioClip, "slice"), clip);
    EXPECT_EQ(made->Lists().Count(Res::AudioClip), 2);
    EXPECT_EQ(made->Lists().Find<Host::Color>(Res::Color, "gold"), Host::Color(0.9f, 0.66f, 0, 1));

    // The flag sends the editor's lookups to the release catalogue, so the clip must now be found
    // through the copy made above.
    ZULResource::Instance()->useReleaseDatabase = true;
    EXPECT_EQ(ZULResource::Find<Host::AudioClip>(Res::AudioClip, "slice"), clip);
}

TEST(ReleaseDatabase, ABuildMakesItsTemplateFromTheHostsResources) {
    CatalogueSession session(ApplicationMode::Player);
    auto slice = SilentClip("slice");
    auto combo = SilentClip("combo");
    Host::Resources::Register<Host::AudioClip>("slice", slice);
    Host::Resources::Register<Host::AudioClip>("combo", combo);
    Host::GameObject* wood = Host::GameObject::CreateTemplate("WoodA");
    Host::Resources::RegisterTemplate("WoodA", wood);

    ReleaseDatabase* stored = ReleaseDatabase::CreateTemplate();
    Host::LogCapture capture;
    // The result counts the assets that were found, not the names given: three names with one
    // missing give 2. The missing name still leaves an empty record, which MissingAssets reports
    // as 1 at the end of the test.
    EXPECT_EQ(stored->AddFromHost<Host::AudioClip>(Res::AudioClip, {"slice", "missing", "combo"}), 2);
    EXPECT_EQ(stored->AddFromHost<Host::GameObject>(Res::GameObject, {"WoodA"}), 1);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Warning, "no AudioClip called 'missing'"));

    // In Player mode ZULResource::Find is answered by the release catalogue, so these lookups also
    // bring the filled template into the scene.
    EXPECT_EQ(ZULResource::Find<Host::AudioClip>(Res::AudioClip, "slice"), slice);
    EXPECT_EQ(ZULResource::Find<Host::AudioClip>(Res::AudioClip, "combo"), combo);
    EXPECT_EQ(ZULResource::Find<Host::AudioClip>(Res::AudioClip, "missing"), nullptr);
    EXPECT_EQ(ZULResource::Find<Host::GameObject>(Res::GameObject, "WoodA"), wood);
    EXPECT_EQ(ReleaseDatabase::Instance()->Lists().MissingAssets(), 1);
}

TEST(ReleaseDatabase, MakingTheTemplateAgainReplacesTheEarlierOne) {
    CatalogueSession session(ApplicationMode::Player);
    ReleaseDatabase::CreateTemplate()->Lists().Append(Res::Int32, "version", 1);
    ReleaseDatabase::CreateTemplate()->Lists().Append(Res::Int32, "version", 2);
    // If the second call had reused the earlier template, its list would hold 1 and then 2, and
    // Find would answer the first record, 1.
    EXPECT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "version"), 2);
    EXPECT_EQ(Host::Resources::TemplateNames(), std::vector<std::string>{"ZULResourcePrefab"});
}

TEST(ReleaseDatabase, ADestroyedCatalogueIsMadeAgainFromTheTemplate) {
    CatalogueSession session(ApplicationMode::Player);
    ReleaseDatabase::CreateTemplate()->Lists().Append(Res::Int32, "lives", 3);
    ASSERT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "lives"), 3);
    // Destruction takes effect at once, so the count drops to 0 before the next lookup. That
    // lookup must notice that the earlier instance is gone and copy the template again.
    Host::Object::DestroyImmediate(ReleaseDatabase::Instance()->GetGameObject());
    EXPECT_EQ(CatalogueCount(), 0u);

    EXPECT_EQ(ReleaseDatabase::Find<int32_t>(Res::Int32, "lives"), 3);
    EXPECT_EQ(CatalogueCount(), 1u);
}

}  // namespace
