#include "persistence/object_copier.h"

#include <gtest/gtest.h>

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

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

struct NotSerializable {
    int x = 0;
};

}  // namespace

TEST(ObjectCopier, CloneHasItsOwnListEqualInContent) {
    Level source{"one", {1, 2, 3}};
    Level copy = ObjectCopier::Clone(source);
    EXPECT_EQ(copy.name, "one");
    EXPECT_EQ(copy.waves, source.waves);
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
    try {
        (void)ObjectCopier::Clone(NotSerializable{});
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The type must be serializable.");
        EXPECT_EQ(e.ParamName(), "source");
    }
}
