#include "utils/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvaneEngine::Utils::Base64;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardTestVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded) << c.plain;
        std::vector<uint8_t> decoded;
        ASSERT_TRUE(Base64::Decode(c.encoded, decoded)) << c.encoded;
        EXPECT_EQ(decoded, Bytes(c.plain)) << c.encoded;
        EXPECT_EQ(Base64::EncodedLength(std::string(c.plain).size()), std::string(c.encoded).size());
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
    for (std::size_t cut = 253; cut <= 256; ++cut) {
        const std::vector<uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut));
        std::vector<uint8_t> back;
        ASSERT_TRUE(Base64::Decode(Base64::Encode(bytes), back));
        EXPECT_EQ(back, bytes);
    }
}

TEST(Base64, RejectsWhatAnEncoderCannotHaveWritten) {
    const char* bad[] = {
        "Zg=",       // length not a multiple of four
        "Zg==Zg==",  // padding before the end
        "Z===",      // three padding characters
        "=Zm9",      // padding first
        "Zm=v",      // padding inside a quantum
        "Zh==",      // unused bits not zero (non-canonical "f")
        "Zm9=",      // unused bits not zero (non-canonical "fo")
        "Zm9v\n",    // line break
        "Zm 9",      // blank
        "Zm9-",      // URL-safe alphabet
        "Zm9\xC3",   // a byte outside ASCII
    };
    for (const char* text : bad) {
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_FALSE(Base64::Decode(text, out)) << text;
        EXPECT_TRUE(out.empty()) << text;
    }
}
