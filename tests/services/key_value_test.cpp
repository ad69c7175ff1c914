/*
 * Checks keyed records and the typed wrappers around getter and setter functions. The records are
 * handled through their common base, where a missing value must agree with an empty `std::any`,
 * and also through their concrete types, which convert to the stored value. The wrappers of
 * different signatures sit in one table of base pointers, and a `dynamic_cast` to the exact
 * signature is needed before a call.
 */
#include "services/key_value.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/platform/text_asset.h"
#include "services/accessor.h"
#include "services/min_max.h"
#include "services/mutator.h"

using namespace OrvaneEngine;

// Zero, false and the empty text are values, so they are not missing; a null reference or an unset
// optional is.
TEST(KeyValue, IsMissingOnlyForAbsentReferences) {
    struct Case {
        const char* what;
        std::unique_ptr<IKeyValue> record;
        bool missing;
    };
    Case cases[] = {
        {"int 0", std::make_unique<IntKV>("i", 0), false},
        {"bool false", std::make_unique<BoolKV>("b", false), false},
        {"zero vector", std::make_unique<Vector3KV>("v", Host::Vector3()), false},
        {"no text", std::make_unique<StringKV>("s", std::nullopt), true},
        {"empty text", std::make_unique<StringKV>("s", std::string()), false},
        {"null asset", std::make_unique<TextAssetKV>("t", nullptr), true},
        {"asset", std::make_unique<TextAssetKV>("t", std::make_shared<Host::TextAsset>("t", "x")), false},
        {"never-set object", std::make_unique<GameObjectKV>("g", nullptr), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.record->IsMissing(), c.missing) << c.what;
        // An absent reference boxes to an empty object, a present value never does.
        EXPECT_EQ(c.record->Obj().has_value(), !c.missing) << c.what;
    }
}

// The record does not keep the object alive. It notices the destruction by itself, without being
// given a new value.
TEST(KeyValue, ObjectRecordGoesMissingWhenTheObjectIsDestroyed) {
    Host::Engine engine;
    Host::GameObject* go = Host::GameObject::Create("wood");
    GameObjectKV record("WoodA", go);
    EXPECT_FALSE(record.IsMissing());
    EXPECT_EQ(record.Value().Get(), go);
    // Destroys at once, so the record can be checked without stepping a frame. `go` dangles from
    // here on.
    Host::Object::DestroyImmediate(go);
    EXPECT_TRUE(record.IsMissing());
    EXPECT_FALSE(record.Obj().has_value());
}

TEST(KeyValue, ConvertsToItsValueAndBoxesIt) {
    IntKV seven("seven", 7);
    const int asInt = seven;
    EXPECT_EQ(asInt, 7);
    EXPECT_EQ(std::any_cast<int32_t>(seven.Obj()), 7);

    StringKV title("title", "Tavrel");
    // The conversion hands out a string reference; it is used up before the value is replaced
    // below.
    const std::string& text = title;
    EXPECT_EQ(text, "Tavrel");
    title.SetValue(std::nullopt);
    EXPECT_EQ(title.Value(), "");  // an absent text reads as the empty text
    EXPECT_TRUE(title.IsMissing());

    // The key is changed through the base and read back through the concrete record, so both must
    // work on the same field.
    IKeyValue& record = seven;
    record.SetKey("eight");
    EXPECT_EQ(seven.Key(), "eight");
}

TEST(Accessor, FunctionsOfEveryFormShareOneTable) {
    std::vector<std::unique_ptr<IAccessor>> getters;
    getters.push_back(std::make_unique<Accessor<int>>([] { return 1; }));
    getters.push_back(std::make_unique<Accessor<int, int>>([](int a) { return a + 1; }));
    getters.push_back(std::make_unique<Accessor<int, int, int>>([](int a, int b) { return a * b; }));
    getters.push_back(std::make_unique<Accessor<int, int, int, int>>([](int a, int b, int c) { return a + b + c; }));
    getters.push_back(std::make_unique<Accessor<std::string, int, float, bool, std::string>>(
        [](const std::string& s, int i, float, bool b) { return s + std::to_string(i) + (b ? "!" : "?"); }));

    // The cast must name the full signature, result type first. As a reference cast it throws
    // `std::bad_cast` on a mismatch, which fails the test.
    EXPECT_EQ(dynamic_cast<Accessor<int>&>(*getters[0]).Invoke(), 1);
    EXPECT_EQ((dynamic_cast<Accessor<int, int>&>(*getters[1]).Invoke(4)), 5);
    EXPECT_EQ((dynamic_cast<Accessor<int, int, int>&>(*getters[2]).Invoke(3, 4)), 12);
    EXPECT_EQ((dynamic_cast<Accessor<int, int, int, int>&>(*getters[3]).Invoke(1, 2, 3)), 6);
    // The float argument is ignored by the function: "k", then 2 as text, then "!" for true gives
    // "k2!".
    EXPECT_EQ((dynamic_cast<Accessor<std::string, int, float, bool, std::string>&>(*getters[4]).Invoke("k", 2, 0.f, true)),
              "k2!");
    // The wrong form is caught by the cast, not by a crash.
    EXPECT_EQ(dynamic_cast<Accessor<float>*>(getters[0].get()), nullptr);
}

TEST(Mutator, ActionsOfEveryFormShareOneTable) {
    std::vector<int> calls;
    std::vector<std::unique_ptr<IMutator>> setters;
    setters.push_back(std::make_unique<Mutator<>>([&] { calls.push_back(0); }));
    setters.push_back(std::make_unique<Mutator<int>>([&](int a) { calls.push_back(a); }));
    setters.push_back(std::make_unique<Mutator<int, int, int, int>>([&](int a, int b, int c, int d) {
        calls.push_back(a + b + c + d);
    }));
    dynamic_cast<Mutator<>&>(*setters[0]).Invoke();
    dynamic_cast<Mutator<int>&>(*setters[1]).Invoke(7);
    dynamic_cast<Mutator<int, int, int, int>&>(*setters[2]).Invoke(1, 2, 3, 4);
    // One entry per call, in call order; the last is 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(calls, (std::vector<int>{0, 7, 10}));
    // A mutator made without a function can be constructed; calling it is what throws, as an empty
    // `std::function` does.
    EXPECT_THROW(Mutator<int>().Invoke(1), std::bad_function_call);
}
