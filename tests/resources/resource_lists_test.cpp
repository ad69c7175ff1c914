/*
 * Exercises the store beneath both catalogues: one list of named records per kind, filled by
 * Append and read by Find, Records, RecordsAs and Snapshot. Append decides by kind which value
 * types it takes and logs an error when it refuses one. Find answers the first record with the
 * exact name, and gives a null pointer or an empty optional when there is nothing to return. A
 * request for the wrong type and XML that cannot be parsed are logged on top of that. The lists
 * are used directly here, without a catalogue or an application mode.
 */
#include "resources/resource_lists.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "common/catalogue_session.h"
#include "host/audio/audio_clip.h"
#include "host/core/engine.h"
#include "host/core/log.h"

namespace {

using TestSupport::SilentClip;
using namespace OrvaneEngine;
using namespace OrvaneEngine::ResourceManagement;

TEST(ResourceLists, FindAnswersTheFirstRecordWithTheExactName) {
    ResourceLists lists;
    auto first = SilentClip("first");
    auto second = SilentClip("second");
    ASSERT_TRUE(lists.Append(Res::AudioClip, "slice", first));
    // Append does not check for a taken name; the later record is kept but stays hidden behind the
    // first one.
    ASSERT_TRUE(lists.Append(Res::AudioClip, "slice", second));
    ASSERT_TRUE(lists.Append(Res::AudioClip, "slice-1", second));

    EXPECT_EQ(lists.Find<Host::AudioClip>(Res::AudioClip, "slice"), first);
    struct Case {
        const char* name;
    };
    // Near misses: other case, a shorter prefix, a trailing space and an empty name. Names are
    // compared whole and unchanged.
    for (const Case& miss : {Case{"Slice"}, Case{"slic"}, Case{"slice "}, Case{""}}) {
        EXPECT_EQ(lists.Find<Host::AudioClip>(Res::AudioClip, miss.name), nullptr) << miss.name;
    }
}

TEST(ResourceLists, KindsKeepSeparateNames) {
    ResourceLists lists;
    ASSERT_TRUE(lists.Append(Res::Int32, "Bomb", 3));
    ASSERT_TRUE(lists.Append(Res::String, "Bomb", std::string("boom")));

    EXPECT_EQ(lists.Find<int32_t>(Res::Int32, "Bomb"), 3);
    EXPECT_EQ(lists.Find<std::string>(Res::String, "Bomb"), "boom");
    // None does not search across the kinds, although two of them hold this name.
    EXPECT_EQ(lists.Find<std::string>(Res::None, "Bomb"), std::nullopt);
    EXPECT_EQ(lists.Find<Host::AudioClip>(Res::AudioClip, "Bomb"), nullptr);
}

TEST(ResourceLists, AppendTakesTheValuesOfEachKindAndRefusesOthers) {
    // The engine is created before the first game object; tests that use only clips and plain
    // values do without it.
    Host::Engine engine;
    Host::GameObject* wood = Host::GameObject::CreateTemplate("WoodA");
    struct Case {
        const char* label;
        Res res;
        std::any value;
        bool accepted;
        bool missing;
    };
    // An empty std::any is accepted for assets and text and gives a missing record, but a number
    // needs a value. Types must match without numeric conversion, so int64_t is refused for Int32,
    // while text may come as a string, a view or a literal.
    const Case cases[] = {
        {"clip", Res::AudioClip, SilentClip("c"), true, false},
        {"no clip", Res::AudioClip, std::any(), true, true},
        {"clip as sprite", Res::Sprite, SilentClip("c"), false, false},
        {"object pointer", Res::GameObject, wood, true, false},
        {"object ref", Res::GameObject, Host::Ref<Host::GameObject>(wood), true, false},
        {"no object", Res::GameObject, std::any(), true, true},
        {"text", Res::String, std::string("hi"), true, false},
        {"text view", Res::String, std::string_view("hi"), true, false},
        {"text literal", Res::XmlDocument, "<a/>", true, false},
        {"no text", Res::String, std::any(), true, true},
        {"number as text", Res::String, 5, false, false},
        {"number", Res::Int32, 5, true, false},
        {"no number", Res::Int32, std::any(), false, false},
        {"long as number", Res::Int32, int64_t{5}, false, false},
        {"flag", Res::Boolean, true, true, false},
        {"colour", Res::Color, Host::Color(1, 0, 0, 1), true, false},
        {"number as colour", Res::Color, 1, false, false},
        {"no kind", Res::None, 5, false, false},
    };
    for (const Case& c : cases) {
        // A new list and a new capture per row keep the expected counts at 0 or 1.
        ResourceLists lists;
        Host::LogCapture capture;
        EXPECT_EQ(lists.Append(c.res, "x", c.value), c.accepted) << c.label;
        EXPECT_EQ(lists.Count(c.res), c.accepted ? 1 : 0) << c.label;
        EXPECT_EQ(capture.Count(Host::LogLevel::Error), c.accepted ? 0 : 1) << c.label;
        // A refused value leaves no record to ask, so the missing state is checked for accepted
        // rows only.
        if (c.accepted) {
            EXPECT_EQ(lists.TrueForAny(c.res, [](const IKeyValue& r) { return r.IsMissing(); }), c.missing)
                << c.label;
        }
    }
}

TEST(ResourceLists, RecordsWithoutValueAnswerNothing) {
    Host::Engine engine;
    ResourceLists lists;
    Host::GameObject* gone = Host::GameObject::Create("gone");
    ASSERT_TRUE(lists.Append(Res::AudioClip, "clip", std::any()));
    ASSERT_TRUE(lists.Append(Res::String, "text", std::any()));
    ASSERT_TRUE(lists.Append(Res::GameObject, "gone", gone));
    // The record was made while the object was alive and outlasts it. Find must then answer null
    // rather than a pointer to the destroyed object, and the record counts as missing along with
    // the empty clip.
    Host::Object::DestroyImmediate(gone);

    EXPECT_EQ(lists.Find<Host::AudioClip>(Res::AudioClip, "clip"), nullptr);
    EXPECT_EQ(lists.Find<std::string>(Res::String, "text"), std::nullopt);
    EXPECT_EQ(lists.Find<Host::GameObject>(Res::GameObject, "gone"), nullptr);
    EXPECT_EQ(lists.MissingAssets(), 2);  // the text is a value kind
}

TEST(ResourceLists, AskingForAnotherTypeThanTheKindHoldsIsReported) {
    ResourceLists lists;
    ASSERT_TRUE(lists.Append(Res::AudioClip, "slice", SilentClip("slice")));
    Host::LogCapture capture;

    // The record exists, so this is a wrong request rather than a miss: besides the null answer,
    // the log names the kind, the record and the requested type.
    EXPECT_EQ(lists.Find<Host::Sprite>(Res::AudioClip, "slice"), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "the AudioClip 'slice' cannot be read as Sprite"));
    // RecordsAs is checked against the record type of the whole kind and adds the second error.
    EXPECT_EQ(lists.RecordsAs<SpriteKV>(Res::AudioClip), std::nullopt);
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 2);
}

TEST(ResourceLists, XmlDocumentsAreParsedAfreshOnEveryLookup) {
    ResourceLists lists;
    ASSERT_TRUE(lists.Append(Res::XmlDocument, "level", std::string("<level waves=\"3\"><wave/></level>")));

    auto first = lists.Find<XmlDocument>(Res::XmlDocument, "level");
    auto second = lists.Find<XmlDocument>(Res::XmlDocument, "level");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->child("level").attribute("waves").as_int(), 3);
    // Editing one parsed tree must change neither the other tree nor the stored text, which is
    // still readable as a plain string.
    first->child("level").remove_child("wave");
    EXPECT_TRUE(second->child("level").child("wave"));
    EXPECT_EQ(lists.Find<std::string>(Res::XmlDocument, "level"), "<level waves=\"3\"><wave/></level>");
}

TEST(ResourceLists, MalformedXmlFailsTheLookupWithTheParserError) {
    ResourceLists lists;
    struct Case {
        const char* text;
    };
    for (const Case& c : {Case{"<level><wave></level>"}, Case{""}, Case{"<a"}, Case{"text only"}}) {
        // Without this, Find would go on answering the first case's text, because the earliest
        // record with a name wins.
        lists.Clear();
        // Append takes the text without parsing it, so bad XML shows up only at the lookup.
        ASSERT_TRUE(lists.Append(Res::XmlDocument, "level", std::string(c.text)));
        Host::LogCapture capture;
        EXPECT_EQ(lists.Find<XmlDocument>(Res::XmlDocument, "level"), nullptr) << c.text;
        ASSERT_EQ(capture.Count(Host::LogLevel::Error), 1) << c.text;
        const std::string& message = capture.Entries().back().message;
        // Only the fixed parts of the message are compared; the reason between them comes from the
        // parser.
        EXPECT_NE(message.find("the XmlDocument 'level' is not well-formed XML: "), std::string::npos)
            << message;
        EXPECT_NE(message.find("(at offset "), std::string::npos) << message;
    }
}

TEST(ResourceLists, SnapshotsAreCopiesThatRebuildTheSameCatalogue) {
    Host::Engine engine;
    Host::GameObject* bomb = Host::GameObject::CreateTemplate("Bomb");
    auto clip = SilentClip("slice");
    ResourceLists lists;
    ASSERT_TRUE(lists.Append(Res::AudioClip, "slice", clip));
    ASSERT_TRUE(lists.Append(Res::AudioClip, "lost", std::any()));
    ASSERT_TRUE(lists.Append(Res::GameObject, "Bomb", bomb));
    ASSERT_TRUE(lists.Append(Res::Color, "gold", Host::Color(0.9f, 0.66f, 0, 1)));
    ASSERT_TRUE(lists.Append(Res::String, "title", std::string("Tavrel")));

    ResourceMap snapshot = lists.Snapshot();
    // The snapshot has an entry for each of the 18 kinds, although only four of them hold records
    // here.
    ASSERT_EQ(snapshot.size(), 18u);
    EXPECT_EQ(snapshot.begin()->first, Res::AnimationClip);
    EXPECT_EQ(snapshot.rbegin()->first, Res::XmlDocument);
    // Renaming a record in the snapshot must not reach the lists, which shows that the records
    // themselves are copied and not shared.
    snapshot[Res::String].front()->SetKey("renamed");
    EXPECT_TRUE(lists.Contains(Res::String, "title"));
    // The old name is put back because the same snapshot rebuilds the catalogue below, where
    // "title" is looked up.
    snapshot[Res::String].front()->SetKey("title");

    ResourceLists copy;
    copy.AppendAll(snapshot);
    EXPECT_EQ(copy.Find<Host::AudioClip>(Res::AudioClip, "slice"), clip);
    EXPECT_EQ(copy.Find<Host::GameObject>(Res::GameObject, "Bomb"), bomb);
    EXPECT_EQ(copy.Find<Host::Color>(Res::Color, "gold"), Host::Color(0.9f, 0.66f, 0, 1));
    EXPECT_EQ(copy.Find<std::string>(Res::String, "title"), "Tavrel");
    EXPECT_EQ(copy.Count(Res::AudioClip), 2);
    EXPECT_EQ(copy.MissingAssets(), 1);
}

TEST(ResourceLists, QueriesOnNoKindAnswerNothing) {
    ResourceLists lists;
    ASSERT_TRUE(lists.Append(Res::Int32, "x", 1));
    EXPECT_EQ(lists.Count(Res::None), 0);
    EXPECT_FALSE(lists.Contains(Res::None, "x"));
    EXPECT_FALSE(lists.TrueForAny(Res::None, [](const IKeyValue&) { return true; }));
    // A null predicate counts as no match, even though the kind has a record.
    EXPECT_FALSE(lists.TrueForAny(Res::Int32, nullptr));
    EXPECT_EQ(lists.Records(Res::None), std::nullopt);
    EXPECT_EQ(lists.Records(static_cast<Res>(42)), std::nullopt);
    // A known kind without records gives an empty list, while None and numbers outside the
    // enumeration give no list at all.
    ASSERT_TRUE(lists.Records(Res::Sprite).has_value());
    EXPECT_TRUE(lists.Records(Res::Sprite)->empty());
}

}  // namespace
