/*
 * Checks that Extensions answers whether a kind is included or excluded from the filter lists that
 * ZULResource keeps. A CatalogueSession first fixes the application mode; the filters are then set
 * through ZULResource and read back through Extensions.
 */
#include "resources/extensions.h"

#include <gtest/gtest.h>

#include "common/catalogue_session.h"
#include "resources/zul_resource.h"

namespace {

using OrvaneEngine::Extensions::Extensions;
using OrvaneEngine::ResourceManagement::Res;
using OrvaneEngine::ResourceManagement::ZULResource;
using TestSupport::CatalogueSession;

TEST(Extensions, KindsAreTestedAgainstTheCataloguesFilters) {
    CatalogueSession session(Host::ApplicationMode::EditorPreview);
    EXPECT_TRUE(Extensions::IsToExclude(Res::Mesh));  // a fresh catalogue excludes every kind
    EXPECT_FALSE(Extensions::IsToExclude(Res::None));
    EXPECT_FALSE(Extensions::IsToInclude(Res::AudioClip));

    ZULResource::SetResToInclude({Res::AudioClip, Res::Sprite});
    ZULResource::SetResToExclude({Res::Mesh});
    struct Case {
        Res res;
        bool include;
        bool exclude;
    };
    // Font is in neither list and gets false from both questions, so "not included" does not mean
    // "excluded". It also shows that setting the list replaced the default, which excluded every
    // kind.
    for (const Case& c : {Case{Res::AudioClip, true, false}, Case{Res::Sprite, true, false},
                          Case{Res::Mesh, false, true}, Case{Res::Font, false, false}}) {
        EXPECT_EQ(Extensions::IsToInclude(c.res), c.include) << static_cast<int>(c.res);
        EXPECT_EQ(Extensions::IsToExclude(c.res), c.exclude) << static_cast<int>(c.res);
    }
}

TEST(Extensions, OutsideTheEditorNoKindIsFiltered) {
    CatalogueSession session(Host::ApplicationMode::Player);
    // Player mode has no authoring catalogue to hold filters, so even the default exclusion does
    // not apply.
    EXPECT_FALSE(Extensions::IsToInclude(Res::AudioClip));
    EXPECT_FALSE(Extensions::IsToExclude(Res::AudioClip));
}

}  // namespace
