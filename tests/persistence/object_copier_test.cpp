/*
 * Checks that ObjectCopier makes deep copies by passing an object through its serialized form. The
 * copy owns its own data, keeps sharing between pointers inside the graph and drops fields that
 * are not serialized. Clone takes either a reference, giving a value, or a pointer, giving a
 * unique_ptr that is null for a null source. A type without serialization support compiles but
 * throws an ArgumentError.
 */
#include "persistence/object_copier.h"

#include <gtest/gtest.h>

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

using OrvaneEngine::ArgumentError;
using OrvaneEngine::Utils::ObjectCopier;

namespace {

struct Level {
    std::string name;
    std::vector<int> waves;
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(name), CEREAL_NVP(waves));
    }
};

// A graph whose two edges share one node, and a field left out of the serial form: a plain copy would
// share the node with the source and carry the field along.
struct Node {
    int value = 0;
    std::vector<int> list;
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(value), CEREAL_NVP(list));
    }
};
struct Graph {
    std::shared_ptr<Node> first, second;
    std::string runtimeNote;  // not serialized
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(first), CEREAL_NVP(second));
    }
};

// It has no serialize function, which is what makes Clone refuse it at run time.
struct NotSerializable {
    int x = 0;
};

}  // namespace

TEST(ObjectCopier, CloneHasItsOwnListEqualInContent) {
    Level source{"one", {1, 2, 3}};
    Level copy = ObjectCopier::Clone(source);
    EXPECT_EQ(copy.name, "one");
    EXPECT_EQ(copy.waves, source.waves);
    // Equal content is not enough: different buffers show that the vector was rebuilt, so growing
    // the copy cannot touch the source.
    EXPECT_NE(copy.waves.data(), source.waves.data());
    copy.waves.push_back(4);
    EXPECT_EQ(source.waves.size(), 3u);
}

TEST(ObjectCopier, AnEmptySourceGivesAnEmptyResult) {
    const Level* none = nullptr;
    EXPECT_EQ(ObjectCopier::Clone(none), nullptr);
    Level source{"two", {5}};
    const std::unique_ptr<Level> copy = ObjectCopier::Clone(&source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->waves, std::vector<int>{5});
}

TEST(ObjectCopier, ATypeThatCannotBeSerializedIsAnArgumentError) {
    // A try block is used because the test checks the message and parameter name as well as the
    // exception type.
    try {
        (void)ObjectCopier::Clone(NotSerializable{});
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The type must be serializable.");
        EXPECT_EQ(e.ParamName(), "source");
    }
}

TEST(ObjectCopier, CloneGoesThroughTheSerialFormAndSharesNothingWithTheSource) {
    Graph source;
    source.first = std::make_shared<Node>(Node{7, {1, 2}});
    source.second = source.first;
    source.runtimeNote = "not part of the serial form";
    for (const bool throughPointer : {false, true}) {
        SCOPED_TRACE(throughPointer ? "Clone(T*)" : "Clone(const T&)");
        // The pointer overload returns a temporary unique_ptr, which lives until the end of this
        // statement, so its graph can be moved out before it is freed.
        Graph copy = throughPointer ? std::move(*ObjectCopier::Clone(&source)) : ObjectCopier::Clone(source);
        ASSERT_NE(copy.first, nullptr);
        EXPECT_NE(copy.first, source.first) << "a node of its own";
        // The archive records a shared object once and refers back to it for the second edge, so
        // two pointers to one node do not become two nodes.
        EXPECT_EQ(copy.second, copy.first) << "the two edges still share one node";
        EXPECT_EQ(copy.first->value, 7);
        EXPECT_EQ(copy.first->list, (std::vector<int>{1, 2}));
        EXPECT_EQ(copy.runtimeNote, "") << "only what the serial form holds";
        copy.first->value = 8;
        copy.first->list.push_back(3);
        EXPECT_EQ(source.first->value, 7);
        EXPECT_EQ(source.first->list.size(), 2u);
    }
}
