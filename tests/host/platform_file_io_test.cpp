#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "common/temp_folder.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/core/engine.h"
#include "host/platform/file_io.h"
#include "host/render/texture.h"

namespace {

bool IsCharacterDevice(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

// Every kind of target: what the writer answers, the reason it gives, and that a device stays a
// device (replacing /dev/full by a regular file was the fault: the write "succeeded").
TEST(WriteFileAtomically, AnswersPerKindOfTarget) {
    TestSupport::TempFolder folder;
    folder.Write("old.txt", "old");
    struct Case {
        std::string path;
        bool ok;
        std::string reason;  // part of the error
    };
    const Case cases[] = {
        {folder.File("new.txt"), true, ""},
        {folder.File("old.txt"), true, ""},
        {"/dev/null", true, ""},
        {"/dev/full", false, "No space left on device"},
        {folder.Path(), false, "Is a directory"},
        {folder.File("missing/dir/x.txt"), false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Host::WriteFileAtomically(c.path, "content", error), c.ok) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
    std::string back;
    int errorNumber = 0;
    ASSERT_TRUE(Host::ReadWholeFile(folder.File("old.txt"), back, errorNumber));
    EXPECT_EQ(back, "content");
    EXPECT_FALSE(folder.Exists("old.txt.tmp"));
}

// Screenshots and recorded sound go through the same writer and tell why they failed.
TEST(WriteFileAtomically, PngAndWavWritersReportTheReason) {
    TestSupport::TempFolder folder;
    auto texture = Host::Texture::Solid(4, 4, Host::Color(1, 0, 0, 1));
    std::string error;
    EXPECT_FALSE(texture->SavePng("/dev/full", &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    ASSERT_TRUE(texture->SavePng(folder.File("t.png")));
    EXPECT_EQ(Host::Texture::Load(folder.File("t.png"))->GetPixel32(1, 1).r, 255);

    Host::Engine engine;
    Host::HeadlessMixer* mixer = engine.GetOrAddSystem<Host::AudioSystem>().Headless();
    ASSERT_NE(mixer, nullptr);
    mixer->Mix(100);
    error.clear();
    EXPECT_FALSE(mixer->WriteWav("/dev/full", &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
    EXPECT_TRUE(mixer->WriteWav(folder.File("mix.wav")));
}

}  // namespace
