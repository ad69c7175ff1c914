/*
 * Exercises a static preference store: typed getters and setters, key lists, vectors kept as
 * encoded text, generic access, and the one file everything is saved to. After Unload the next
 * access loads that file again, so the file tests save or write it, unload, and then read. Load
 * errors are logged rather than thrown, which is why the fixture captures the log. The last tests
 * damage, forge or interrupt the file and check that a bad one is set aside and that a failed or
 * killed save leaves a complete store behind.
 */
#include "persistence/vp.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk_full.h"
#include "common/temp_folder.h"
#include "host/core/log.h"
#include "host/math/random.h"
#include "host/math/rect.h"
#include "host/platform/application.h"
#include "persistence/binary_file.h"
#include "persistence/serializer.h"
#include "utils/base64.h"

using namespace OrvaneEngine::Serialization;
using OrvaneEngine::Utils::Base64;

namespace {

// Every test gets its own persistent folder and starts with nothing loaded.
class VPTest : public ::testing::Test {
protected:
    // The path has to be in place before the first access, since that access loads the file.
    // Unload drops whatever store an earlier test left in memory.
    void SetUp() override {
        Host::Application::SetPersistentDataPath(folder.Path());
        VP::Unload();
    }
    // The store goes first, then the path, so no data from this folder is still loaded when the
    // next test begins.
    void TearDown() override {
        VP::Unload();
        Host::Application::SetPersistentDataPath("");
    }

    // Saves, forgets the store and loads it again from the file.
    static void SaveAndReload() {
        VP::Save();
        // Nothing is read here: the load happens at the next access. Unload does not save, so
        // without the Save above the pending changes would be lost.
        VP::Unload();
    }
    [[nodiscard]] std::string FileBytes() const { return folder.Read(std::string(VP::FileName)); }
    void WriteFile(const std::string& bytes) const { folder.Write(std::string(VP::FileName), bytes); }

    TestSupport::TempFolder folder;
    // Collects messages across a whole test. Tests that load several times clear it in between, so
    // that a message counts for the right load.
    Host::LogCapture log;
};

// The kept-aside copy the load's error names ("... The unreadable file is kept as <path>.").
std::string KeptCopyNamedIn(const Host::LogCapture& log) {
    constexpr std::string_view kMarker = "The unreadable file is kept as ";
    for (const std::string& message : log.Messages(Host::LogLevel::Error)) {
        // Takes the text between the marker and the final full stop: "kept as /t/p.bad." gives
        // /t/p.bad. Only the last character is dropped, because the path has dots of its own. The
        // first match wins, so the log should be cleared before the load in question.
        const std::size_t at = message.find(kMarker);
        if (at != std::string::npos && message.back() == '.')
            return message.substr(at + kMarker.size(), message.size() - at - kMarker.size() - 1);
    }
    return {};
}

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> DecodedBytes(const std::string& text) {
    std::vector<uint8_t> bytes;
    // A failed decode is recorded as a test failure, but the function still returns what it has.
    EXPECT_TRUE(Base64::Decode(text, bytes)) << text;
    return bytes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading, writing, defaults
// ---------------------------------------------------------------------------------------------

TEST_F(VPTest, ReadingAMissingPrimitiveRecordsItsDefaultUpToTheFile) {
    // For the primitive types a read is also a write: the default that was returned becomes an
    // entry. That is why "s" still reads "hello" after the reload, when no default is passed.
    EXPECT_EQ(VP::GetInt("a"), 0);
    EXPECT_TRUE(VP::HasKey(PrefType::Integer, "a"));
    EXPECT_EQ(VP::GetString("s", "hello"), "hello");
    SaveAndReload();
    EXPECT_TRUE(VP::HasKey(PrefType::Integer, "a"));
    EXPECT_EQ(VP::GetString("s"), "hello");
}

TEST_F(VPTest, ReadingAMissingCompositeWithoutDefaultRecordsNothing) {
    // Composites differ from primitives here: neither the marker in the type's own list nor the
    // hidden string entry appears after a plain read.
    EXPECT_EQ(VP::GetVector2("v"), Host::Vector2());
    EXPECT_FALSE(VP::HasKey(PrefType::Vector2, "v"));
    EXPECT_FALSE(VP::HasKey(PrefType::String, VP::HiddenKey("v")));
}

TEST_F(VPTest, MissingKeysReadAsTheDefaultOfTheirType) {
    EXPECT_EQ(VP::GetFloat("f"), 0.0f);
    EXPECT_EQ(VP::GetDouble("d"), 0.0);
    EXPECT_EQ(VP::GetLong("l"), 0);
    EXPECT_EQ(VP::GetString("s"), "");
    EXPECT_FALSE(VP::GetBool("b"));
    EXPECT_EQ(VP::GetVector3("v3"), Host::Vector3());
    EXPECT_EQ(VP::GetVector4("v4"), Host::Vector4());
    // Two types do not default to all zeros: the quaternion is the identity and the colour is
    // black with full alpha.
    EXPECT_EQ(VP::GetQuaternion("q"), Host::Quaternion::Identity());
    EXPECT_EQ(VP::GetColor("c"), Host::Color(0, 0, 0, 1));
}

TEST_F(VPTest, AStoredVector2IsAMarkerPlusTheExactEncodedBytes) {
    VP::SetVector2("v", {1.0f, 2.0f});
    EXPECT_TRUE(VP::HasKey(PrefType::Vector2, "v"));
    // A composite takes two entries: a marker under the plain key in its own list, and the data as
    // a string under this derived key.
    const std::string hidden = "___HIDDEN_v_HIDDEN___";
    EXPECT_EQ(VP::HiddenKey("v"), hidden);
    ASSERT_TRUE(VP::HasKey(PrefType::String, hidden));
    // Kind 0 (floats), then 1.0 and 2.0 as little-endian singles.
    EXPECT_EQ(VP::GetString(hidden), "AAAAgD8AAABA");
    // One kind byte and two four-byte floats make 9 bytes, which Base64 turns into exactly 12
    // characters with no padding.
    EXPECT_EQ(DecodedBytes(VP::GetString(hidden)),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40}));

    const auto keys = VP::GetAllKeys();
    // One list per preference type, returned even when it is empty, so looking up a type with at()
    // cannot fail.
    ASSERT_EQ(keys.size(), 11u);
    EXPECT_EQ(keys.at(PrefType::Vector2), std::vector<std::string>{"v"});
    EXPECT_TRUE(keys.at(PrefType::String).empty());  // the hidden entry is not listed
}

TEST_F(VPTest, CompositeGetterWithDefaultStoresTheDefault) {
    // Passing a default makes a composite getter record it, marker included, unlike the call
    // without one.
    EXPECT_EQ(VP::GetVector4("q", {1, 2, 3, 4}), Host::Vector4(1, 2, 3, 4));
    EXPECT_TRUE(VP::HasKey(PrefType::Vector4, "q"));
    EXPECT_EQ(VP::GetVector4("q"), Host::Vector4(1, 2, 3, 4));
    // Once stored, the default of a later call no longer matters.
    EXPECT_EQ(VP::GetVector4("q", {9, 9, 9, 9}), Host::Vector4(1, 2, 3, 4));
}

TEST_F(VPTest, QuaternionFormsConvertTheirDefaultLikeTheirSetter) {
    const Host::Quaternion fromEuler = Host::Quaternion::Euler(10, 20, 30);
    // A Vector3 default is taken as Euler angles and a Vector4 default as the four raw components.
    // The second read passes no default, which shows that the converted rotation was what got
    // stored.
    EXPECT_EQ(VP::GetQuaternion("e", Host::Vector3(10, 20, 30)), fromEuler);
    EXPECT_EQ(VP::GetQuaternion("e"), fromEuler);
    EXPECT_EQ(VP::GetQuaternion("v", Host::Vector4(0.5f, 0.5f, 0.5f, 0.5f)), Host::Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    VP::SetQuaternion("s", Host::Vector3(0, 90, 0));
    EXPECT_EQ(VP::GetQuaternion("s"), Host::Quaternion::Euler(0, 90, 0));
}

TEST_F(VPTest, EveryTypeSurvivesSaveAndLoadExactly) {
    // The explicit length keeps the NUL and what follows: a, NUL, b and the two bytes of one UTF-8
    // character make 5.
    const std::string binaryText("a\0b\xC3\xA9", 5);
    VP::SetInt("i", std::numeric_limits<int32_t>::min());
    VP::SetFloat("f", 0.1f);
    VP::SetDouble("d", -1.0 / 3.0);
    VP::SetLong("l", std::numeric_limits<int64_t>::max());
    VP::SetString("s", binaryText);
    VP::SetBool("b", true);
    // Negative zero and a number below the smallest normal float, about 1.18e-38: both are easily
    // lost by a conversion through text or by flushing tiny values to zero.
    VP::SetVector2("v2", {-0.0f, 1e-38f});
    VP::SetVector3("v3", {1, 2, 3});
    VP::SetVector4("v4", {4, 5, 6, 7});
    VP::SetQuaternion("q", Host::Quaternion(0.1f, 0.2f, 0.3f, 0.9f));
    VP::SetColor("c", Host::Color(0.25f, 0.5f, 0.75f, 1.0f));
    SaveAndReload();
    EXPECT_EQ(VP::GetInt("i"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(VP::GetFloat("f"), 0.1f);
    EXPECT_EQ(VP::GetDouble("d"), -1.0 / 3.0);
    EXPECT_EQ(VP::GetLong("l"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(VP::GetString("s"), binaryText);
    EXPECT_TRUE(VP::GetBool("b"));
    const Host::Vector2 v2 = VP::GetVector2("v2");
    // Negative zero compares equal to zero, so only the sign bit shows that it was kept.
    EXPECT_TRUE(std::signbit(v2.x));
    EXPECT_EQ(v2.y, 1e-38f);
    EXPECT_EQ(VP::GetVector3("v3"), Host::Vector3(1, 2, 3));
    EXPECT_EQ(VP::GetVector4("v4"), Host::Vector4(4, 5, 6, 7));
    const Host::Quaternion q = VP::GetQuaternion("q");
    EXPECT_EQ(q.x, 0.1f);
    EXPECT_EQ(q.w, 0.9f);
    EXPECT_EQ(VP::GetColor("c"), Host::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 0);
}

TEST_F(VPTest, TheStoreObjectAlsoRoundTripsAsXml) {
    VP::SetInt("best", 7);
    VP::SetString("name", "<a & b>");
    VP::SetBool("seen", true);
    VP::SetColor("tint", Host::Color(1, 0.5f, 0, 1));
    // The store can be handed to the general serializer like any other object, under another file
    // name and format than its own.
    Serializer::Serialize(VP::Instance(), "prefs.xml", Location::PersistentDataPath, Format::XmlFile);
    EXPECT_NE(folder.Read("prefs.xml").find("<VP>"), std::string::npos);
    const std::unique_ptr<VP> back = Serializer::Deserialize<VP>("prefs.xml", Location::PersistentDataPath, Format::XmlFile);
    ASSERT_NE(back, nullptr);
    // Comparing the binary forms covers the complete content at once, including the hidden string
    // entry behind the colour, which the key lists leave out.
    EXPECT_EQ(Serializer::ToBinary(*back), Serializer::ToBinary(VP::Instance()));
}

// ---------------------------------------------------------------------------------------------
// Lists: per-type keys, order, updates in place, deletion
// ---------------------------------------------------------------------------------------------

TEST_F(VPTest, KeysAreSeparatePerType) {
    // The same key under two types makes two independent entries, so deleting one must leave the
    // other alone.
    VP::SetInt("k", 5);
    VP::SetString("k", "five");
    EXPECT_EQ(VP::GetInt("k"), 5);
    EXPECT_EQ(VP::GetString("k"), "five");
    EXPECT_TRUE(VP::DeleteKey(PrefType::Integer, "k"));
    EXPECT_FALSE(VP::HasKey(PrefType::Integer, "k"));
    EXPECT_EQ(VP::GetString("k"), "five");
    // DeleteKey saved: the file agrees.
    VP::Unload();
    EXPECT_FALSE(VP::HasKey(PrefType::Integer, "k"));
    EXPECT_TRUE(VP::HasKey(PrefType::String, "k"));
}

TEST_F(VPTest, ListsKeepInsertionOrderAndUpdateInPlace) {
    // The keys are added unsorted so that a sorted list would be noticed. Setting "a" again must
    // change its value without moving it.
    for (const char* key : {"c", "a", "b"}) VP::SetInt(key, 1);
    VP::SetInt("a", 2);
    EXPECT_EQ(VP::GetAllKeys().at(PrefType::Integer), (std::vector<std::string>{"c", "a", "b"}));
    SaveAndReload();
    EXPECT_EQ(VP::GetAllKeys().at(PrefType::Integer), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(VP::GetInt("a"), 2);
}

TEST_F(VPTest, EntriesAfterADeletedOneAreStillFoundAndUpdatedInPlace) {
    // Deleting k1 and then k0 moves k2, k3 and k4 from positions 2 to 4 down to 0 to 2. A lookup
    // that still used the old positions would miss k4 or overwrite the wrong entry.
    for (int i = 0; i < 5; ++i) VP::SetInt("k" + std::to_string(i), i);
    EXPECT_TRUE(VP::DeleteKey(PrefType::Integer, "k1"));
    EXPECT_TRUE(VP::DeleteKey(PrefType::Integer, "k0"));
    EXPECT_EQ(VP::GetInt("k4"), 4);
    VP::SetInt("k3", 30);
    VP::SetInt("k1", 10);  // comes back at the end
    EXPECT_EQ(VP::GetAllKeys().at(PrefType::Integer), (std::vector<std::string>{"k2", "k3", "k4", "k1"}));
    EXPECT_EQ(VP::GetInt("k3"), 30);
    EXPECT_EQ(VP::GetInt("k2"), 2);
}

TEST_F(VPTest, DeletingAColourRemovesMarkerAndHiddenEntryFromMemoryAndFile) {
    VP::SetColor("c", Host::Color(1, 0, 0, 1));
    VP::SetInt("other", 3);
    VP::Save();
    // Both entries of the colour must go. There is no Save before the Unload below, so the checks
    // after it also show that DeleteKey wrote the file.
    EXPECT_TRUE(VP::DeleteKey(PrefType::Color, "c"));
    EXPECT_FALSE(VP::HasKey(PrefType::Color, "c"));
    EXPECT_FALSE(VP::HasKey(PrefType::String, VP::HiddenKey("c")));
    VP::Unload();
    EXPECT_FALSE(VP::HasKey(PrefType::Color, "c"));
    EXPECT_FALSE(VP::HasKey(PrefType::String, VP::HiddenKey("c")));
    EXPECT_EQ(VP::GetInt("other"), 3);
}

TEST_F(VPTest, DeletingAMissingKeyIsNoErrorAndABadTypeIsAFailure) {
    EXPECT_TRUE(VP::DeleteKey(PrefType::Long, "never"));
    // The enum value is range-checked at both ends: 42 lies above the known types and -1 below
    // them. The answer is false, not an exception.
    EXPECT_FALSE(VP::DeleteKey(static_cast<PrefType>(42), "k"));
    EXPECT_FALSE(VP::HasKey(static_cast<PrefType>(-1), "k"));
}

TEST_F(VPTest, DeleteAllEmptiesStoreAndFile) {
    VP::SetInt("a", 1);
    VP::Save();
    // Writes the file itself, as the reload without a Save shows. The file is kept as an empty
    // store rather than removed.
    VP::DeleteAll();
    EXPECT_FALSE(VP::HasKey(PrefType::Integer, "a"));
    VP::Unload();
    EXPECT_FALSE(VP::HasKey(PrefType::Integer, "a"));
    EXPECT_TRUE(folder.Exists(std::string(VP::FileName)));
}

// ---------------------------------------------------------------------------------------------
// Encoded arrays
// ---------------------------------------------------------------------------------------------

TEST_F(VPTest, ADamagedHiddenEntryIsReportedAndReadsAsTheDefault) {
    const std::string hidden = VP::HiddenKey("v");
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // empty: no message expected
    };
    // Well-formed data is a kind byte of 0 followed by whole four-byte floats. Six bytes leave
    // five after the kind, the empty text lacks even the kind, and a kind of 1 is not a float
    // list. A single float is well formed but too short for three components, so it falls back
    // without a message.
    const Case cases[] = {
        {"six bytes", Base64::Encode(std::vector<uint8_t>{0, 1, 2, 3, 4, 5}), "Corrupt preference file for " + hidden},
        {"empty", "", "Corrupt preference file for " + hidden},
        {"not Base64", "@@@@", "Corrupt preference file for " + hidden},
        {"Int32 kind", Base64::Encode(std::vector<uint8_t>{1, 0, 0, 0x80, 0x3F}), hidden + " is not a Float list"},
        {"one component", Base64::Encode(std::vector<uint8_t>{0, 0, 0, 0x80, 0x3F}), ""},
    };
    for (const Case& c : cases) {
        // The setter creates the marker and good data; the next line then replaces only the hidden
        // text, so the key counts as present while its data is bad.
        VP::SetVector3("v", {1, 2, 3});
        VP::SetString(hidden, c.text);
        log.Clear();
        EXPECT_EQ(VP::GetVector3("v"), Host::Vector3()) << c.what;
        // The caller's default applies only to a missing key. Here the key exists, so damage reads
        // as the zero vector and not as 7, 8, 9.
        EXPECT_EQ(VP::GetVector3("v", {7, 8, 9}), Host::Vector3()) << c.what;  // the marker exists
        if (c.message.empty()) {
            EXPECT_EQ(log.Count(Host::LogLevel::Error), 0) << c.what;
        } else {
            EXPECT_TRUE(log.Contains(Host::LogLevel::Error, c.message)) << c.what;
        }
    }
}

TEST_F(VPTest, FloatArrayWithDefaultsIsNotRecorded) {
    // The default is repeated as often as asked and handed back without being stored.
    EXPECT_EQ(VP::GetFloatArray("arr", 1.5f, 3), (std::vector<float>{1.5f, 1.5f, 1.5f}));
    EXPECT_FALSE(VP::HasKey(PrefType::String, "arr"));
    // A negative length counts as zero.
    EXPECT_TRUE(VP::GetFloatArray("arr", 1.5f, -2).empty());
    VP::SetFloatArray("arr", {1, 2});
    // A stored array comes back at its own length: two values, although five were asked for.
    EXPECT_EQ(VP::GetFloatArray("arr", 0.0f, 5), (std::vector<float>{1, 2}));
}

// ---------------------------------------------------------------------------------------------
// Generic access
// ---------------------------------------------------------------------------------------------

TEST_F(VPTest, GenericAccessCoversTheElevenTypes) {
    VP::Set<bool>("b", true);
    VP::Set<int32_t>("i", 3);
    VP::Set<float>("f", 1.5f);
    VP::Set<int64_t>("l", -4);
    VP::Set<double>("d", 2.25);
    VP::Set<std::string>("s", "x");
    VP::Set<Host::Vector2>("v2", {1, 2});
    VP::Set<Host::Vector3>("v3", {1, 2, 3});
    VP::Set<Host::Vector4>("v4", {1, 2, 3, 4});
    VP::Set<Host::Quaternion>("q", Host::Quaternion(0, 0, 1, 0));
    VP::Set<Host::Color>("c", Host::Color(1, 1, 0, 1));
    EXPECT_TRUE(VP::Get<bool>("b"));
    EXPECT_EQ(VP::Get<int32_t>("i"), 3);
    // The generic and the named calls work on the same entry.
    EXPECT_EQ(VP::GetInt("i"), 3);
    EXPECT_EQ(VP::Get<float>("f"), 1.5f);
    EXPECT_EQ(VP::Get<int64_t>("l"), -4);
    EXPECT_EQ(VP::Get<double>("d"), 2.25);
    EXPECT_EQ(VP::Get<std::string>("s"), "x");
    EXPECT_EQ(VP::Get<Host::Vector2>("v2"), Host::Vector2(1, 2));
    EXPECT_EQ(VP::Get<Host::Vector3>("v3"), Host::Vector3(1, 2, 3));
    EXPECT_EQ(VP::Get<Host::Vector4>("v4"), Host::Vector4(1, 2, 3, 4));
    EXPECT_EQ(VP::Get<Host::Quaternion>("q"), Host::Quaternion(0, 0, 1, 0));
    EXPECT_EQ(VP::Get<Host::Color>("c"), Host::Color(1, 1, 0, 1));
    // The two tables must stay in step, with one entry for each supported type. A type present in
    // only one of them could be written but not read, or the reverse.
    EXPECT_EQ(VP::Setter().size(), 11u);
    EXPECT_EQ(VP::Getter().size(), 11u);
}

TEST_F(VPTest, GenericAccessOfAnotherTypeIsAnArgumentError) {
    // Catches only std::invalid_argument, so a different exception escapes and fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The small integer types are refused rather than widened to the 32-bit entry, as the last
    // check confirms. Messages use readable type names, with a dot in place of the C++ scope
    // operator.
    EXPECT_EQ(message([] { VP::Set<uint8_t>("k", 1); }), "There is no preference of the type unsigned char");
    EXPECT_EQ(message([] { (void)VP::Get<int16_t>("k"); }), "There is no preference of the type short");
    EXPECT_EQ(message([] { (void)VP::Get<Host::Rect>("k"); }), "There is no preference of the type Host.Rect");
    EXPECT_FALSE(VP::HasKey(PrefType::Integer, "k"));
}

// ---------------------------------------------------------------------------------------------
// Pref<T>
// ---------------------------------------------------------------------------------------------

TEST_F(VPTest, PrefIsHiddenWhenTheKeyBeginsAndEndsWithThreeUnderscores) {
    // The test is three underscores at the front and three at the back, and the two may overlap:
    // "___" alone counts as hidden. Two underscores on either side are not enough.
    const std::pair<const char*, bool> cases[] = {
        {"___a___", true}, {"___HIDDEN_v_HIDDEN___", true}, {"___", true},
        {"__a___", false}, {"___a__", false},               {"a", false},
    };
    for (const auto& [key, hidden] : cases)
        EXPECT_EQ(VP::Pref<int32_t>(PrefType::Integer, key, 0).IsHiddenPref(), hidden) << key;
}

TEST_F(VPTest, PrefValidityChecksDuplicatesThenTheFieldName) {
    VP::SetInt("taken", 1);
    struct Case {
        PrefType type;
        const char* key;
        bool valid;
        const char* message;
    };
    // A key counts as a duplicate only within its own type, so "taken" is free for a float. The
    // other refused keys would not work as a field name: a leading digit, a space, a reserved
    // word, or no characters at all.
    const Case cases[] = {
        {PrefType::Integer, "taken", false, "PREF_DUPLICATION_ERROR"},
        {PrefType::Float, "taken", true, ""},  // taken only for integers
        {PrefType::Integer, "2nd", false, "UNAUTHORIZED__START_CHAR_ERROR"},
        {PrefType::Integer, "best score", false, "SPACE_ERROR"},
        {PrefType::Integer, "int", false, "CSHARP_RESERVED_WORD_ERROR"},
        {PrefType::Integer, "", false, "EMPTY_FIELD_NAME_ERROR"},
        {PrefType::Integer, "ClassicModeBest", true, ""},
    };
    for (const Case& c : cases) {
        VP::Pref<int32_t> pref(c.type, c.key, 0);
        // The message has three states: absent until IsValid has run, then empty for a valid key
        // or an error name for a bad one. Reading it before IsValid says nothing about the key.
        EXPECT_FALSE(pref.ErrorMessage().has_value());
        EXPECT_EQ(pref.IsValid(), c.valid) << c.key;
        ASSERT_TRUE(pref.ErrorMessage().has_value());
        EXPECT_EQ(*pref.ErrorMessage(), c.message) << c.key;
    }
}

TEST_F(VPTest, PrefToStringNamesTypeKeyAndValue) {
    // The printed type comes from the enum argument and not from the template type, so the last
    // case says Color while its value is a string. There are two spaces before "Value", and a true
    // value is written with a capital T.
    EXPECT_EQ(VP::Pref<int32_t>(PrefType::Integer, "best", 12).ToString(), "Type Integer Key : best  Value : 12");
    EXPECT_EQ(VP::Pref<float>(PrefType::Float, "f", 0.5f).ToString(), "Type Float Key : f  Value : 0.5");
    EXPECT_EQ(VP::Pref<bool>(PrefType::Bool, "b", true).ToString(), "Type Bool Key : b  Value : True");
    EXPECT_EQ(VP::Pref<std::string>(PrefType::Color, "c", "NULL").ToString(), "Type Color Key : c  Value : NULL");
}

// ---------------------------------------------------------------------------------------------
// The file: damage, failures, crashes
// ---------------------------------------------------------------------------------------------

TEST_F(VPTest, ADamagedFileIsReportedKeptAsideAndReplacedByAnEmptyStore) {
    VP::SetInt("best", 120);
    VP::SetString("name", "player");
    VP::Save();
    const std::string good = FileBytes();
    // The cases below change bytes at fixed offsets in the header and near the end, so there has
    // to be content after the header for them to hit what they name.
    ASSERT_GT(good.size(), detail::kBinaryHeaderSize);
    VP::Unload();

    // Returns a copy of the good file with a single bit changed at the given offset, leaving the
    // original intact for the next case.
    auto flipped = [&](std::size_t at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    std::string newer = good;
    // Index 4 is the byte right after the four-character tag at the start of the file.
    newer[4] = 2;  // a format version this build does not know
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated in the header", good.substr(0, 10)},
        {"truncated in the content", good.substr(0, good.size() - 3)},
        {"stray bytes at the end", good + "xx"},
        {"bit flipped in the content", flipped(good.size() - 2)},
        {"bit flipped in the length", flipped(9)},
        {"bit flipped in the checksum", flipped(17)},
        {"foreign file", "\x89PNG\r\n\x1a\n not a preference file at all"},
        {"text", "ClassicModeBest=120\n"},
        {"newer format", newer},
    };
    for (const Case& c : cases) {
        // The store is unloaded at this point in every pass, so the GetInt below is what reads the
        // damaged file, logs the error, sets the file aside and starts an empty store.
        WriteFile(c.bytes);
        log.Clear();
        EXPECT_EQ(VP::GetInt("best"), 0) << c.what;
        EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "The preference file cannot be read")) << c.what;
        // Each damage has its own copy (the newest few stay), named in the message.
        const std::string kept = KeptCopyNamedIn(log);
        // rfind with position 0 is a starts-with test. Only the beginning is compared because
        // later copies carry a number after ".bad".
        EXPECT_EQ(kept.rfind(folder.File(std::string(VP::FileName) + ".bad"), 0), 0u)
            << c.what << ": " << kept;
        EXPECT_EQ(ReadAll(kept), c.bytes) << c.what;
        // The replacement is a valid, empty store file.
        VP::Unload();
        // Clearing the log first makes this second load prove something: an unreadable replacement
        // would log a new error here.
        log.Clear();
        EXPECT_FALSE(VP::HasKey(PrefType::String, "name")) << c.what;
        EXPECT_EQ(log.Count(Host::LogLevel::Error), 0) << c.what;
        // HasKey has loaded the store again, so it must be dropped before the next case writes its
        // file.
        VP::Unload();
    }
}

// A second damaged load must not destroy the copy of the first: the scores in it may still be
// recovered by hand.
TEST_F(VPTest, EveryDamagedFileKeepsACopyOfItsOwnAndTheNewestFewStay) {
    std::vector<std::string> kept;
    // Seven damaged files in a row are two more than the number of copies that are kept, so the
    // clean-up has to run.
    for (int damage = 0; damage < 7; ++damage) {
        const std::string bytes = "damaged file number " + std::to_string(damage);
        WriteFile(bytes);
        log.Clear();
        EXPECT_EQ(VP::GetInt("best"), 0);
        kept.push_back(KeptCopyNamedIn(log));
        // The first copy has no number and later ones count up: damage 0 gives ".bad" and damage 3
        // gives ".bad.3".
        const std::string expected =
            std::string(VP::FileName) + ".bad" + (damage ? "." + std::to_string(damage) : "");
        EXPECT_EQ(kept.back(), folder.File(expected)) << "the message names the new copy";
        EXPECT_EQ(ReadAll(kept.back()), bytes);
        if (damage > 0) {
            // The copy made one round earlier is read again, to show that the new one did not
            // overwrite it.
            EXPECT_EQ(ReadAll(kept[static_cast<std::size_t>(damage) - 1]),
                      "damaged file number " + std::to_string(damage - 1))
                << "the copy of the damage before is still whole";
        }
        VP::Unload();
    }
    std::vector<std::string> names = {std::string(VP::FileName)};
    // The copies were .bad and .bad.1 to .bad.6. The five newest are numbers 2 to 6, so .bad and
    // .bad.1 must be gone.
    for (int n = 2; n <= 6; ++n) names.push_back(std::string(VP::FileName) + ".bad." + std::to_string(n));
    EXPECT_EQ(folder.Names(), names) << "the five newest copies and the fresh store";
}

TEST_F(VPTest, AnEnormousFileIsRefusedUnread) {
    {
        // resize_file needs an existing file. The stream is a temporary that closes at the end of
        // the statement, before the size is changed.
        std::ofstream(folder.File(std::string(VP::FileName))) << "x";
    }
    // One byte over the limit, the smallest size that must be refused. Growing a file this way
    // usually reserves no disk space for the added part.
    std::filesystem::resize_file(folder.File(std::string(VP::FileName)), Serializer::kMaxFileBytes + 1);
    EXPECT_EQ(VP::GetInt("best"), 0);
    EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "The preference file cannot be read"));
    // An oversized file is set aside at its full size, like any other unreadable one.
    EXPECT_EQ(std::filesystem::file_size(folder.File(std::string(VP::FileName) + ".bad")), Serializer::kMaxFileBytes + 1);
}

namespace {

// A BinaryFile holding a store whose content is written by hand, with a valid header and checksum:
// what a hostile file can look like after every outer check has passed.
std::string CraftedStoreFile(const std::function<void(cereal::PortableBinaryOutputArchive&)>& body) {
    std::ostringstream payload(std::ios::binary);
    {
        // The archive lives in its own block because cereal archives are only sure to have written
        // everything once they are destroyed. The payload is read after that.
        cereal::PortableBinaryOutputArchive archive(payload);
        // The type name comes first in the content. With a wrong one the file would be refused as
        // holding another type, and the crafted body would never be reached.
        SaveText(archive, "type", detail::TypeNameOf(typeid(VP)));
        body(archive);
    }
    return detail::WrapPayload(payload.str());
}

}  // namespace

TEST_F(VPTest, AWellSealedButHostileFileIsRefusedWithoutHugeAllocations) {
    using Archive = cereal::PortableBinaryOutputArchive;
    // Writes one complete entry as the store lays it out: type number, key, an integer value and a
    // bool. The type number can be made to disagree with the list it is placed in.
    auto entry = [](Archive& a, int32_t type, const std::string& key) {
        a(type);
        SaveText(a, "", key);
        a(int32_t{1});
        a(false);
    };
    struct Case {
        const char* what;
        std::function<void(Archive&)> body;
    };
    // The first three cases announce 2^60 lists, 2^40 entries and a key of 2^50 bytes with no data
    // behind them, so reserving memory from the count alone would fail. The others have believable
    // counts but break a rule: exactly eleven lists, an entry's type matching its list, a bool of
    // 0 or 1, and unique keys in a list.
    const Case cases[] = {
        {"huge list count", [](Archive& a) { a(cereal::make_size_tag(uint64_t{1} << 60)); }},
        {"huge entry count",
         [](Archive& a) {
             a(cereal::make_size_tag(uint64_t{11}));
             a(cereal::make_size_tag(uint64_t{1} << 40));
         }},
        {"huge key length",
         [](Archive& a) {
             a(cereal::make_size_tag(uint64_t{11}));
             a(cereal::make_size_tag(uint64_t{1}));
             a(int32_t{0});
             a(cereal::make_size_tag(uint64_t{1} << 50));
         }},
        {"ten lists", [](Archive& a) { a(cereal::make_size_tag(uint64_t{10})); }},
        {"entry in the wrong list",
         [&](Archive& a) {
             a(cereal::make_size_tag(uint64_t{11}));
             a(cereal::make_size_tag(uint64_t{1}));
             entry(a, 3, "k");
         }},
        {"truth value out of range",
         [](Archive& a) {
             a(cereal::make_size_tag(uint64_t{11}));
             // Five empty lists come first, so that the next list is the one at index 5, which
             // holds the bools.
             for (int t = 0; t < 5; ++t) a(cereal::make_size_tag(uint64_t{0}));
             a(cereal::make_size_tag(uint64_t{1}));
             a(int32_t{5});
             SaveText(a, "", "k");
             a(uint8_t{255});
             a(false);
         }},
        {"repeated key",
         [&](Archive& a) {
             a(cereal::make_size_tag(uint64_t{11}));
             a(cereal::make_size_tag(uint64_t{2}));
             entry(a, 0, "k");
             entry(a, 0, "k");
         }},
    };
    for (const Case& c : cases) {
        WriteFile(CraftedStoreFile(c.body));
        log.Clear();
        // This access triggers the load. No part of a refused file may be kept, not even an entry
        // such as the first "k" that was valid before the fault appeared.
        EXPECT_FALSE(VP::HasKey(PrefType::Integer, "k")) << c.what;
        EXPECT_FALSE(VP::HasKey(PrefType::Bool, "k")) << c.what;
        EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "The preference file cannot be read")) << c.what;
        VP::Unload();
    }
}

TEST_F(VPTest, AFailedSaveThrowsAndLeavesThePreviousFileWhole) {
    VP::SetInt("best", 1);
    VP::Save();
    // The exact bytes of the good file, to compare with after the failed saves.
    const std::string before = FileBytes();
    // The new file is written beside the old one first; a full disk makes that fail.
    VP::SetInt("best", 2);
    {
        // The disk counts as full only while this object lives, so the block must close before the
        // checks that follow.
        TestSupport::DiskFull full;
        EXPECT_THROW(VP::Save(), SerializationError);
        // Save throws, but DeleteKey turns the same failure into a false return.
        EXPECT_FALSE(VP::DeleteKey(PrefType::Integer, "best"));  // DeleteKey saves, and says it failed
    }
    EXPECT_EQ(FileBytes(), before);
    // The store file must be the only one in the folder: a partly written new file may not be left
    // beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{std::string(VP::FileName)});
    // Drops the unsaved changes, so the 1 read next can only come from the file.
    VP::Unload();
    EXPECT_EQ(VP::GetInt("best"), 1);
}

TEST_F(VPTest, SavesKilledAtRandomMomentsLeaveThePreviousOrTheNewStore) {
    // A child saves a store of many entries over and over, each save one consistent generation (every
    // entry holds the generation number); it is killed after a random short time. Whatever the moment,
    // the file must load as one complete generation, never older than the last one seen, never empty.
    constexpr int kRounds = 300;
    // Enough entries to make a save take noticeable time, which gives the kill a chance to land in
    // the middle of one.
    constexpr int kEntries = 400;
    // A fixed seed repeats the same series of delays on every run, though where in a save the kill
    // lands still depends on scheduling.
    Host::Rng rng(20240607u);
    // Zero means that no completed save has been seen yet.
    int lastGeneration = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Up to about four milliseconds, so some children die before their first save and others
        // after several.
        const int delayMicros = static_cast<int>(rng.Range(0, 4000));
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Host::Log::SetConsoleEnabled(false);
            // fork copies the parent's memory, including any store it has loaded. Dropping it
            // makes the child start from the file.
            VP::Unload();
            // Continues from the generation in the file, so numbers only grow from round to round.
            // The loop has no exit: the child must not return into the test runner and ends by
            // being killed.
            for (int generation = VP::GetInt("generation") + 1;; ++generation) {
                for (int i = 0; i < kEntries; ++i) VP::SetInt("entry" + std::to_string(i), generation);
                // The length varies with the generation, 100 giving 3 characters for instance, so
                // the file size changes as well and a mix of two saves would not fit together.
                VP::SetString("note", std::string(static_cast<std::size_t>(generation % 97), 'n'));
                VP::SetInt("generation", generation);
                VP::Save();
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros));
        ::kill(child, SIGKILL);
        int status = 0;
        // Killing is not immediate. Once waitpid returns, the child is gone and can no longer
        // change the file that is about to be read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        // The parent still holds the store from the round before, and without this it would check
        // its own memory and not the file.
        VP::Unload();
        log.Clear();
        // Loads the file. If there is none, this yields 0 without an error, so the existence check
        // below is needed to tell the two situations apart.
        const int generation = VP::GetInt("generation");
        ASSERT_EQ(log.Count(Host::LogLevel::Error), 0) << "round " << round;
        if (!folder.Exists(std::string(VP::FileName))) {
            // Killed before its first save ever completed.
            ASSERT_EQ(lastGeneration, 0) << "round " << round;
            // With no file there is no generation to compare, so the rest of the round is skipped.
            continue;
        }
        // Equality is allowed, since a child killed before finishing a save leaves the old
        // generation in place.
        ASSERT_GE(generation, lastGeneration) << "round " << round;
        // Samples 11 of the 400 entries, 0, 37 and so on up to 370, which is enough to notice a
        // file mixed from two generations.
        for (int i = 0; i < kEntries; i += 37)
            ASSERT_EQ(VP::GetInt("entry" + std::to_string(i)), generation) << "round " << round;
        ASSERT_EQ(VP::GetString("note").size(), static_cast<std::size_t>(generation % 97)) << "round " << round;
        lastGeneration = generation;
    }
    // Guards against an empty success: if no child ever finished a save, the checks above would
    // have been skipped in every round.
    EXPECT_GT(lastGeneration, 0);
}
