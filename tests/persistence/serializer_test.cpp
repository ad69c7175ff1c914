/*
 * Checks that a struct with a cereal serialize method survives the trip to a file and back in
 * binary and XML form, and that unreadable input is refused with a message giving the file and the
 * reason. The fixture supplies two temporary folders as the persistent and the data path, so tests
 * do not meet each other's files. Some tests compare whole objects, while others look at the
 * stored text or bytes, write XML by hand or damage the binary form byte by byte.
 */
#include "persistence/serializer.h"

#include <gtest/gtest.h>

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "host/platform/application.h"

using namespace OrvaneEngine::Serialization;

namespace {

struct Inner {
    double weight = 0;
    bool enabled = false;
    // One template serves saving and loading. CEREAL_NVP passes the member's name along, and that
    // name is the XML element looked up on loading, so renaming a member makes existing XML files
    // unreadable.
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(weight), CEREAL_NVP(enabled));
    }
    // Compares floating-point members exactly, so a round trip that loses a digit fails.
    friend bool operator==(const Inner&, const Inner&) = default;
};

// Mixes the kinds of field that need different handling: numbers, text, a list, a nested struct
// and a one-byte integer, which has to be written as a number and not as a character.
struct Sample {
    int32_t count = 0;
    float ratio = 0;
    std::string name;
    std::vector<int32_t> list;
    Inner inner;
    uint8_t small = 0;
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(count), CEREAL_NVP(ratio), CEREAL_NVP(name), CEREAL_NVP(list), CEREAL_NVP(inner),
          CEREAL_NVP(small));
    }
    friend bool operator==(const Sample&, const Sample&) = default;
};

// Has the same first field as Sample, so only the recorded type name tells a stored Other from the
// start of a stored Sample.
struct Other {
    int32_t count = 0;
    template <class A>
    void serialize(A& a) {
        a(CEREAL_NVP(count));
    }
};

// The values are picked to break careless writers: 0.1f has no exact binary form, the name mixes a
// two-byte UTF-8 character with XML markup, the list is unsorted, and 200 does not fit a signed
// byte.
Sample MakeSample() {
    Sample s;
    s.count = -7;
    s.ratio = 0.1f;
    s.name = "caf\xC3\xA9 <&>";
    s.list = {3, 1, 2};
    s.inner = {2.5, true};
    s.small = 200;
    return s;
}

class SerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Application::SetPersistentDataPath(persistent.Path());
        Host::Application::SetDataPath(data.Path());
    }
    // Also runs after a failed ASSERT, so the paths are emptied before the folder members are
    // destroyed.
    void TearDown() override {
        Host::Application::SetPersistentDataPath("");
        Host::Application::SetDataPath("");
    }
    TestSupport::TempFolder persistent;
    TestSupport::TempFolder data;
};

const Format kFormats[] = {Format::BinaryFile, Format::XmlFile};

// Catches SerializationError alone; an exception of another type escapes and fails the test.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const SerializationError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST_F(SerializerTest, RoundTripsAnObjectInBothFormatsAndBothFolders) {
    for (Format format : kFormats) {
        for (Location location : {Location::DataPath, Location::PersistentDataPath}) {
            Serializer::Serialize(MakeSample(), "sample.dat", location, format);
            const std::unique_ptr<Sample> back = Serializer::Deserialize<Sample>("sample.dat", location, format);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(*back, MakeSample());
        }
    }
    EXPECT_TRUE(data.Exists("sample.dat"));
    EXPECT_TRUE(persistent.Exists("sample.dat"));
}

TEST_F(SerializerTest, XmlIsOneElementPerFieldUnderAnElementNamedAfterTheType) {
    Serializer::SaveXml(MakeSample(), "sample.xml", Location::PersistentDataPath);
    const std::string xml = persistent.Read("sample.xml");
    // Searching for fragments leaves indentation and element order free. The ratio must read 0.1,
    // not the longer 0.100000001 that the float's exact value would suggest.
    for (const char* part : {"<Sample>", "<count>-7</count>", "<ratio>0.1</ratio>",
                             "<name>caf\xC3\xA9 &lt;&amp;&gt;</name>", "<item>3</item>", "<weight>2.5</weight>",
                             "<enabled>true</enabled>", "<small>200</small>", "</Sample>"})
        EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
}

TEST_F(SerializerTest, XmlFieldsAreFoundByNameInAnyOrder) {
    // The fields stand in the reverse of the order in which serialize asks for them, also inside
    // the nested element, and the empty list element must load as an empty list.
    persistent.Write("o.xml", "<?xml version=\"1.0\"?><Sample><small>1</small><inner><enabled>false</enabled>"
                              "<weight>1</weight></inner><list/><name>n</name><ratio>2</ratio><count>3</count></Sample>");
    const auto back = Serializer::LoadXml<Sample>("o.xml", Location::PersistentDataPath);
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->name, "n");
    EXPECT_TRUE(back->list.empty());
}

TEST_F(SerializerTest, SavingReplacesTheWholeFile) {
    for (Format format : kFormats) {
        Sample big = MakeSample();
        big.name = std::string(5000, 'x');
        Serializer::Serialize(big, "f", Location::PersistentDataPath, format);
        const std::size_t bigSize = persistent.Read("f").size();
        Serializer::Serialize(MakeSample(), "f", Location::PersistentDataPath, format);
        // A long name makes the first file over 5000 bytes, so the subtraction cannot wrap below
        // zero. Bytes left over from the first save would keep the second file too large.
        EXPECT_LT(persistent.Read("f").size(), bigSize - 4000);
        EXPECT_EQ(*Serializer::Deserialize<Sample>("f", Location::PersistentDataPath, format), MakeSample());
        EXPECT_EQ(persistent.Names(), std::vector<std::string>{"f"}) << "no temporary file left behind";
    }
}

TEST_F(SerializerTest, AnUnknownFormatDoesNothingAndAnswersNoObject) {
    // A value outside the two known formats. The read asks for a file that does not exist, which
    // would throw in a known format, so a null answer shows that the file was never tried.
    const auto unknown = static_cast<Format>(7);
    Serializer::Serialize(MakeSample(), "none", Location::PersistentDataPath, unknown);
    EXPECT_FALSE(persistent.Exists("none"));
    EXPECT_EQ(Serializer::Deserialize<Sample>("missing", Location::PersistentDataPath, unknown), nullptr);
}

TEST_F(SerializerTest, ReadFailuresNameTheFileAndTheReason) {
    Serializer::SaveFile(Other{}, "other.bin", Location::PersistentDataPath);
    Serializer::SaveXml(Other{}, "other.xml", Location::PersistentDataPath);
    persistent.Write("text.bin", "hello");
    persistent.Write("broken.xml", "<Sample><count>1</count>");
    persistent.Write("nan.xml", "<Sample><count>one</count></Sample>");
    // Every field is present and well formed except the last: 300 exceeds the 255 a uint8_t can
    // hold, so the failure must come from the range check and not from a missing field.
    persistent.Write("range.xml",
                     "<Sample><count>1</count><ratio>1</ratio><name/><list/><inner><weight>1</weight>"
                     "<enabled>true</enabled></inner><small>300</small></Sample>");
    persistent.Write("short.xml", "<Sample><count>1</count></Sample>");
    const std::string base = persistent.Path() + "/";
    struct Case {
        const char* file;
        Format format;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.bin", Format::BinaryFile, "cannot be opened"},
        {"other.bin", Format::BinaryFile, "it holds a (anonymous namespace).Other, not a"},
        {"text.bin", Format::BinaryFile, "not a binary object file"},
        {"other.xml", Format::XmlFile, "it holds a <Other>, not a <Sample>"},
        {"broken.xml", Format::XmlFile, "not readable XML"},
        {"nan.xml", Format::XmlFile, "holds \"one\""},
        {"range.xml", Format::XmlFile, "holds \"300\""},
        {"short.xml", Format::XmlFile, "<ratio> is missing"},
    };
    for (const Case& c : cases) {
        const std::string message =
            MessageOf([&] { (void)Serializer::Deserialize<Sample>(c.file, Location::PersistentDataPath, c.format); });
        // The message must hold the full path, not just the name that was passed in.
        EXPECT_NE(message.find(base + c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST_F(SerializerTest, TheBinaryFormRecordsTheTypeAndSealsTheContent) {
    const std::string bytes = Serializer::ToBinary(MakeSample());
    EXPECT_EQ(bytes.substr(0, 4), "OVBF");
    EXPECT_EQ(*Serializer::FromBinary<Sample>(bytes), MakeSample());
    EXPECT_NE(MessageOf([&] { (void)Serializer::FromBinary<Other>(bytes); }).find("it holds a"), std::string::npos);
    // Every single-bit error anywhere is caught by one of the checks.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Damages a fresh copy each time, so exactly one byte is wrong, by its lowest bit.
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        EXPECT_THROW((void)Serializer::FromBinary<Sample>(damaged), SerializationError) << "byte " << at;
    }
}
