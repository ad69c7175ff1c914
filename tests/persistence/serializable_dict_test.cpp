/*
 * Checks a string-keyed dictionary that keeps its entries in order, first in memory and then
 * through the serializer. The in-memory tests start from the same two entries and look at order,
 * error texts, removal and enumeration. The file tests point the persistent data path at a
 * temporary folder, save a dictionary or write XML by hand, then load it back and compare. That
 * path outlives a single test, so it is set before the first serializer call and emptied again at
 * the end.
 */
#include "persistence/serializable_dict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "host/platform/application.h"
#include "persistence/serializer.h"

using namespace OrvaneEngine::Serialization;

namespace {

// The common starting point: "a" at index 0 and "b" at index 1, so index 2 is the first one past
// the end.
StrStrDict AB() {
    StrStrDict d;
    d.Add("a", "1");
    d.Add("b", "2");
    return d;
}

// Turns the outcome of a call into text that can be compared. A call that throws nothing yields
// "no error", so a missing exception shows up as a readable mismatch. Only exceptions derived from
// std::exception are caught.
template <class Call>
std::string MessageOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(SerializableDict, InsertGoesFirstAndAddGoesLast) {
    StrStrDict inserted = AB();
    inserted.Insert("k", "v");
    EXPECT_EQ(inserted.Keys(), (std::vector<std::string>{"k", "a", "b"}));
    EXPECT_EQ(inserted.Values(), (std::vector<std::string>{"v", "1", "2"}));
    StrStrDict added = AB();
    added.Add("k", "v");
    EXPECT_EQ(added.Keys(), (std::vector<std::string>{"a", "b", "k"}));
    // With an index, the new entry goes before the one now at that index: inserting at 1 into a,
    // b, k gives a, m, b, k.
    added.Insert(1, "m", "x");
    EXPECT_EQ(added.Keys(), (std::vector<std::string>{"a", "m", "b", "k"}));
    EXPECT_EQ(added.GetPairAt(1), (std::pair<std::string, std::string>{"m", "x"}));
}

TEST(SerializableDict, ErrorsCarryTheirExactMessages) {
    struct Case {
        const char* what;
        std::function<void(StrStrDict&)> call;
        const char* message;
    };
    // The third case is wrong in two ways, index 5 and a taken key, and expects the key message:
    // the duplicate check comes before the range check.
    const Case cases[] = {
        {"SetKeyAt to a taken key", [](StrStrDict& d) { d.SetKeyAt(0, "b"); },
         "There's already a key `b` defined in the dictionary"},
        {"Add of a taken key", [](StrStrDict& d) { d.Add("a", "9"); },
         "There's already a key `a` defined in the dictionary"},
        {"Insert of a taken key", [](StrStrDict& d) { d.Insert(5, "a", "9"); },
         "There's already a key `a` defined in the dictionary"},
        {"missing key", [](StrStrDict& d) { (void)d["zz"]; }, "The dictionary does not contain the key zz"},
        {"GetKeyAt past the end", [](StrStrDict& d) { (void)d.GetKeyAt(2); }, "i"},
        {"GetValueAt below zero", [](StrStrDict& d) { (void)d.GetValueAt(-1); }, "i"},
        {"SetKeyAt past the end", [](StrStrDict& d) { d.SetKeyAt(2, "new"); }, "i"},
        {"RemoveAt past the end", [](StrStrDict& d) { d.RemoveAt(2); }, "i"},
        {"Insert past the end", [](StrStrDict& d) { d.Insert(3, "new", "x"); }, "i"},
    };
    for (const Case& c : cases) {
        // A new dictionary for each case, so a call that wrongly changed it cannot spoil the cases
        // after it.
        StrStrDict d = AB();
        EXPECT_EQ(MessageOf([&] { c.call(d); }), c.message) << c.what;
        EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b"})) << c.what << " changed the dictionary";
    }
    // The table compares texts only. These two lines pin the exception types that callers may
    // catch: a duplicate key and a missing key differ.
    StrStrDict d = AB();
    EXPECT_THROW(d.SetKeyAt(0, "b"), std::invalid_argument);
    EXPECT_THROW((void)d["zz"], std::out_of_range);
}

TEST(SerializableDict, LookupsAndRemovals) {
    StrStrDict d = AB();
    std::string value = "stale";
    EXPECT_TRUE(d.TryGetValue("b", value));
    EXPECT_EQ(value, "2");
    // A miss has to overwrite the output. It still holds "2" from the hit above and must come back
    // empty.
    EXPECT_FALSE(d.TryGetValue("z", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(d.ContainsValue("1"));
    EXPECT_FALSE(d.ContainsValue("a"));
    // Set replaces the value of a known key where it stands and appends an unknown one, so "a"
    // stays first and "c" goes last.
    d.Set("a", "10");
    d.Set("c", "3");
    EXPECT_EQ(d["a"], "10");
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    // Removing an unknown key is silently accepted. Then "b" goes by name and "a" by index 0,
    // which leaves "c".
    d.Remove("missing");
    d.Remove("b");
    d.RemoveAt(0);
    EXPECT_EQ(d.Keys(), std::vector<std::string>{"c"});
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
}

TEST(SerializableDict, EnumerationRereadsTheCountAtEveryStep) {
    StrStrDict d = AB();
    d.Add("c", "3");
    std::vector<std::string> seen;
    // The step for "a" drops "c", so the count is 2 once "b" has been visited and the loop stops.
    // A count taken once at the start would lead on to index 2, which is gone by then.
    for (auto [key, value] : d) {
        seen.push_back(key);
        if (key == "a") d.RemoveAt(2);  // shrinking while enumerating ends early, never past the end
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(SerializableDict, SurvivesBothFileFormatsAndRejectsBrokenLists) {
    TestSupport::TempFolder folder;
    Host::Application::SetPersistentDataPath(folder.Path());
    StrByteArrayDict bytes;
    // The values include both ends of the byte range, and the next entry is an empty array, which
    // must come back as present but empty.
    bytes.Add("blob", {0, 255, 7});
    bytes.Add("empty", {});
    for (Format format : {Format::BinaryFile, Format::XmlFile}) {
        Serializer::Serialize(bytes, "d", Location::PersistentDataPath, format);
        const auto back = Serializer::Deserialize<StrByteArrayDict>("d", Location::PersistentDataPath, format);
        EXPECT_EQ(back->Keys(), bytes.Keys());
        EXPECT_EQ(back->Values(), bytes.Values());
    }
    // Two keys with one value cannot be paired. The second file has lists of equal length but
    // repeats a key. Both must surface as SerializationError.
    folder.Write("uneven.xml", "<StrStrDict><keys><item>a</item><item>b</item></keys><values><item>1</item></values></StrStrDict>");
    folder.Write("twice.xml", "<StrStrDict><keys><item>a</item><item>a</item></keys><values><item>1</item><item>2</item></values></StrStrDict>");
    EXPECT_THROW((void)Serializer::LoadXml<StrStrDict>("uneven.xml", Location::PersistentDataPath), SerializationError);
    EXPECT_THROW((void)Serializer::LoadXml<StrStrDict>("twice.xml", Location::PersistentDataPath), SerializationError);
    Host::Application::SetPersistentDataPath("");
}

// Texts come back byte for byte from either file form, as keys and as values: whitespace alone or at
// the ends, carriage returns, and characters an XML file cannot hold as they are (NUL and the other
// control characters, U+FFFE, bytes that are not UTF-8), which the XML form writes escaped.
TEST(SerializableDict, EveryTextSurvivesBothFileFormatsExactly) {
    TestSupport::TempFolder folder;
    Host::Application::SetPersistentDataPath(folder.Path());
    const struct {
        const char* what;
        // A std::string rather than a char pointer, because a plain literal ends at its first NUL.
        // The explicit length 3 keeps all of "a\0b".
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"spaces only", "   "},
        {"a line feed only", "\n"},
        {"a tab only", "\t"},
        {"space at both ends", "  a b  "},
        {"line feeds at both ends", "\nab\n"},
        {"CR LF", "a\r\nb"},
        {"a lone CR", "a\rb"},
        {"CR at the end", "ab\r"},
        {"NUL inside", std::string("a\0b", 3)},
        {"NUL only", std::string(1, '\0')},
        {"other controls", "\x01\x08\x0b\x0c\x1b\x1f"},
        {"DEL and C1 controls", "\x7f\xc2\x80\xc2\x9f"},
        {"U+FFFE and U+FFFF", "\xef\xbf\xbe\xef\xbf\xbf"},
        {"not UTF-8", "\xff\xfe\xc3"},
        {"an encoded surrogate", "\xed\xa0\x80"},
        {"backslashes", "C:\\dir\\x41\\\\"},
        {"backslash with a control", "\\\x01\\x01"},
        {"markup", "<a href=\"x\">&amp;</a> ]]> '"},
        {"unicode", "ağaç 🎵 Ünïcødé"},
    };
    for (Format format : {Format::BinaryFile, Format::XmlFile}) {
        StrStrDict texts;
        // Each text serves as value and as the tail of a key. Add refuses duplicates, so the texts
        // in the table must all differ.
        for (const auto& c : cases) texts.Add("key " + c.text, c.text);
        Serializer::Serialize(texts, "texts", Location::PersistentDataPath, format);
        const auto back = Serializer::Deserialize<StrStrDict>("texts", Location::PersistentDataPath, format);
        ASSERT_NE(back, nullptr);
        // Fatal on purpose: the loop below indexes both dictionaries and the table, and relies on
        // Add having kept the table's order.
        ASSERT_EQ(back->Count(), texts.Count());
        for (int i = 0; i < texts.Count(); ++i) {
            SCOPED_TRACE(std::string(cases[i].what) +
                         (format == Format::XmlFile ? " (XmlFile)" : " (BinaryFile)"));
            EXPECT_EQ(back->GetKeyAt(i), texts.GetKeyAt(i));
            EXPECT_EQ(back->GetValueAt(i), texts.GetValueAt(i));
        }
    }
    Host::Application::SetPersistentDataPath("");
}

// Files written before texts were escaped, and files written by hand, read as they always did: a
// backslash in an element without the mark is a backslash. A marked text with a broken escape is an
// error, not a guess.
TEST(SerializableDict, XmlTextsReadLiterallyUnlessMarkedEscaped) {
    TestSupport::TempFolder folder;
    Host::Application::SetPersistentDataPath(folder.Path());
    folder.Write("old.xml",
                 "<StrStrDict><keys><item>C:\\dir\\x41</item><item>plain</item></keys>"
                 "<values><item> v </item><item escaped=\"1\">a\\x00b\\\\</item></values></StrStrDict>");
    const auto old = Serializer::LoadXml<StrStrDict>("old.xml", Location::PersistentDataPath);
    EXPECT_EQ(old->Keys(), (std::vector<std::string>{"C:\\dir\\x41", "plain"}));
    EXPECT_EQ(old->Values(), (std::vector<std::string>{" v ", std::string("a\0b\\", 4)}));

    // In turn: one hex digit where two are needed, two characters that are not hex, an unknown
    // escape letter, and a backslash with nothing after it.
    for (const char* broken : {"\\x4", "\\xZZ", "\\q", "end\\"}) {
        SCOPED_TRACE(broken);
        folder.Write("broken.xml", std::string("<StrStrDict><keys><item escaped=\"1\">") + broken +
                                       "</item></keys><values><item>v</item></values></StrStrDict>");
        EXPECT_THROW((void)Serializer::LoadXml<StrStrDict>("broken.xml", Location::PersistentDataPath),
                     SerializationError);
    }
    Host::Application::SetPersistentDataPath("");
}
