/*
 * Loads files from a temporary folder as text assets and checks that the bytes arrive unchanged,
 * that the name comes from the path unless one is given, and that a path that cannot be read gives
 * null with one logged error.
 */
#include "host/platform/text_asset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "host/core/log.h"

namespace Host {
namespace {

using TestSupport::TempFolder;

TEST(TextAsset, FromFileKeepsEveryByteAndNamesTheAssetAfterTheFile) {
    TempFolder folder;
    // The length is given because a string built from the literal alone would stop at the zero
    // byte, after 19 bytes.
    const std::string content("line one\r\nline two\n\0binary\xff tail", 31);
    folder.Write("Sequences/intro.zulseq", content);

    LogCapture log;
    const auto asset = TextAsset::FromFile(folder.File("Sequences/intro.zulseq"));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Name(), "intro");
    EXPECT_EQ(asset->Text(), content);
    const auto bytes = asset->Bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              std::vector<std::uint8_t>(content.begin(), content.end()));
    EXPECT_EQ(TextAsset::FromFile(folder.File("Sequences/intro.zulseq"), "Sequences/intro")->Name(),
              "Sequences/intro");
    EXPECT_TRUE(log.Entries().empty());

    folder.Write("empty.txt", "");
    const auto empty = TextAsset::FromFile(folder.File("empty.txt"));
    ASSERT_NE(empty, nullptr) << "an empty file is a valid, empty text";
    EXPECT_EQ(empty->Text(), "");
}

TEST(TextAsset, FromFileAnswersNullForWhatCannotBeRead) {
    TempFolder folder;
    // The second path exists but is a folder, so testing for existence would not be enough.
    const std::string cases[] = {folder.File("missing.txt"), folder.Path()};
    for (const std::string& path : cases) {
        // A new capture for each path keeps the expected count at one.
        LogCapture log;
        EXPECT_EQ(TextAsset::FromFile(path), nullptr) << path;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << path;
    }
}

}  // namespace
}  // namespace Host
