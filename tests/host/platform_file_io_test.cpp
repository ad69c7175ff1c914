// Whole-file reads with a size limit, crash-safe writes (shared between processes, onto devices, from the
// picture and sound writers), and numbered kept-aside copies of damaged files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/disk_full.h"
#include "common/temp_folder.h"
#include "host/audio/audio_system.h"
#include "host/audio/headless_mixer.h"
#include "host/core/engine.h"
#include "host/platform/file_io.h"
#include "host/render/texture.h"

namespace Host {
namespace {

using TestSupport::TempFolder;

TEST(FileIo, ReadingRefusesFilesAboveTheLimitBeforeReadingThem) {
    struct Case {
        const char* what;
        std::uintmax_t size;
        std::size_t limit;
        bool read;
    };
    const Case cases[] = {
        {"empty", 0, 0, true},
        {"exactly the limit", 10, 10, true},
        {"one byte more", 11, 10, false},
        // A sparse file: costs no disk, but reading it whole would ask for a terabyte.
        {"a terabyte", std::uintmax_t{1} << 40, std::size_t{4} << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Write("f", "");
        // Sets the size without writing any data, so the rows can ask for any size.
        std::filesystem::resize_file(folder.File("f"), c.size);
        // Starts out filled to show that a refused read empties the string instead of leaving old
        // content for the caller to mistake for the file's.
        std::string out = "stale";
        int errorNumber = 0;
        // The limit itself is still allowed: 10 bytes pass a limit of 10, while 11 fail with EFBIG
        // and not with a shortened result.
        EXPECT_EQ(ReadWholeFile(folder.File("f"), out, errorNumber, c.limit), c.read);
        EXPECT_EQ(out.size(), c.read ? c.size : 0u);
        EXPECT_EQ(errorNumber, c.read ? 0 : EFBIG);
    }
    TempFolder folder;
    std::string out;
    int errorNumber = 0;
    EXPECT_FALSE(ReadWholeFile(folder.File("missing"), out, errorNumber, 10));
    EXPECT_EQ(errorNumber, ENOENT);
    // The folder itself as the path: it exists, so the reason has to differ from that of a missing
    // file.
    EXPECT_FALSE(ReadWholeFile(folder.Path(), out, errorNumber, 10));
    EXPECT_EQ(errorNumber, EISDIR);
}

// Two processes saving the same file at the same time: with one temporary name for both, one process
// renames the other's half-written file away and that one's rename then fails.
TEST(FileIo, WritersInTwoProcessesNeverShareATemporaryFile) {
    TempFolder folder;
    const std::string path = folder.File("visualprefs.vp");
    constexpr int kSaves = 300;
    // Counts failures instead of asserting, because a failed assertion in the forked child would
    // not reach the parent's test result.
    const auto saveMany = [&](char fill) {
        int failures = 0;
        const std::string content(4096, fill);
        for (int i = 0; i < kSaves; ++i) {
            std::string error;
            if (!WriteFileAtomically(path, content, error)) ++failures;
        }
        return failures;
    };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child must leave by _exit, which runs no destructors or exit handlers; otherwise it
    // would go on through the test and clean up what the parent still uses. The count is reduced
    // to 0 or 1 because an exit status keeps 8 bits, in which 256 failures would read as none.
    if (child == 0) ::_exit(saveMany('c') == 0 ? 0 : 1);
    // Runs while the child is saving, before waitpid; waiting first would put the two writers one
    // after the other and test nothing.
    const int parentFailures = saveMany('p');
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process had saves fail";
    EXPECT_EQ(parentFailures, 0);
    const std::string last = folder.Read("visualprefs.vp");
    // Either process may be the last to rename, so both contents are right, but a mixture or a
    // short file is not.
    EXPECT_TRUE(last == std::string(4096, 'c') || last == std::string(4096, 'p')) << "one whole save";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"visualprefs.vp"}) << "no temporary file left behind";
}

TEST(FileIo, AFailedWriteNamesItsTemporaryFileBesideTheTargetAndLeavesNothing) {
    TempFolder folder;
    const std::string path = folder.File("settings.json");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "old", error));
    {
        // Lives in its own block so that the disk is full for this one write and normal again for
        // the checks after it.
        TestSupport::DiskFull full;
        EXPECT_FALSE(WriteFileAtomically(path, "new content", error));
    }
    // A search from the end that may start no later than 0 tests for a prefix. The message has to
    // name the target's path, a dot, more text and then ".tmp: " before the reason, so the
    // temporary file is in the same folder.
    EXPECT_EQ(error.rfind("cannot write " + path + ".", 0), 0u) << error;
    EXPECT_NE(error.find(".tmp: "), std::string::npos) << error;
    EXPECT_EQ(folder.Read("settings.json"), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.json"});
}

TEST(FileIo, TemporaryFilesOfWritersThatCannotFinishAreClearedAway) {
    TempFolder folder;
    // A child that ends at once supplies the number of a process that is gone. It has to be waited
    // for: until then it remains as a zombie and its number still counts as in use.
    const pid_t gone = ::fork();
    ASSERT_NE(gone, -1);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = "f." + std::to_string(gone) + ".0.tmp";
    const std::string deadJustNow = "f." + std::to_string(gone) + ".1.tmp";
    // The parent of the test stands for another writer that is still running.
    const std::string running = "f." + std::to_string(::getppid()) + ".0.tmp";
    for (const std::string& name :
         {std::string("f.tmp"), dead, deadJustNow, running, std::string("g.1.0.tmp")})
        folder.Write(name, "half");
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Age and a gone process are both needed for a numbered file to be removed. The file called
    // dead has both, deadJustNow is too recent, and running is old but its process is alive.
    for (const std::string& name : {dead, running})
        std::filesystem::last_write_time(folder.File(name), anHourAgo);

    std::string error;
    // The clearing is a side effect of an ordinary save, and it keeps to leftovers of the file
    // being saved: g.1.0.tmp belongs to another target and stays.
    ASSERT_TRUE(WriteFileAtomically(folder.File("f"), "whole", error)) << error;
    std::vector<std::string> expected = {deadJustNow, running, "f", "g.1.0.tmp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected) << "the fixed-name leftover and the old one of a gone process go";
}

TEST(FileIo, KeepAsideNumbersCopiesAboveEveryOneThereAndKeepsTheNewest) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // copies already there
        std::string copy;                 // the new one
        std::vector<std::string> after;   // every file afterwards, sorted
    };
    const Case cases[] = {
        {"first", {}, "f.bad", {"f.bad"}},
        {"second", {"f.bad"}, "f.bad.1", {"f.bad", "f.bad.1"}},
        {"after a gap", {"f.bad", "f.bad.7"}, "f.bad.8", {"f.bad", "f.bad.7", "f.bad.8"}},
        {"sixth drops the oldest",
         {"f.bad", "f.bad.1", "f.bad.2", "f.bad.3", "f.bad.4"},
         "f.bad.5",
         {"f.bad.1", "f.bad.2", "f.bad.3", "f.bad.4", "f.bad.5"}},
        {"look-alikes are not copies",
         {"f.bad.x", "f.badly", "f.bad.01", "g.bad"},
         "f.bad",
         {"f.bad", "f.bad.01", "f.bad.x", "f.badly", "g.bad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const std::string& name : c.before) folder.Write(name, "older " + name);
        folder.Write("f", "damaged");
        std::string error;
        EXPECT_EQ(KeepAside(folder.File("f"), ".bad", error), folder.File(c.copy)) << error;
        EXPECT_EQ(folder.Read(c.copy), "damaged");
        // None of the expected lists contains f itself: the damaged file is moved away, not
        // copied.
        EXPECT_EQ(folder.Names(), c.after);
        for (const std::string& name : c.before) {
            // The oldest copy may have been dropped, so only the survivors are compared.
            if (folder.Exists(name)) {
                EXPECT_EQ(folder.Read(name), "older " + name) << "never overwritten";
            }
        }
    }
    TempFolder folder;
    std::string error;
    // Failure is told by an empty path, with the reason in error.
    EXPECT_EQ(KeepAside(folder.File("missing"), ".bad", error), "");
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace Host

namespace {

// Follows symbolic links, and answers false when the path cannot be looked up at all.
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
    // /dev/full can be opened but fails every write for lack of space, which gives a real
    // disk-full error without filling a disk. The last row fails earlier, as the folder for its
    // temporary file does not exist.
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
    // The failed rows must leave nothing in the folder either, so exactly the two files written
    // successfully are there.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"new.txt", "old.txt"})) << "no temporary file left";
}

// Screenshots and recorded sound go through the same writer and tell why they failed.
TEST(WriteFileAtomically, PngAndWavWritersReportTheReason) {
    TestSupport::TempFolder folder;
    auto texture = Host::Texture::Solid(4, 4, Host::Color(1, 0, 0, 1));
    std::string error;
    EXPECT_FALSE(texture->SavePng("/dev/full", &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    // The error argument may be left out. Loading the picture again shows that the file is whole:
    // a red of 1 comes back as 255.
    ASSERT_TRUE(texture->SavePng(folder.File("t.png")));
    EXPECT_EQ(Host::Texture::Load(folder.File("t.png"))->GetPixel32(1, 1).r, 255);

    Host::Engine engine;
    Host::HeadlessMixer* mixer = engine.GetOrAddSystem<Host::AudioSystem>().Headless();
    // Stops the test here, as the mixer is used through this pointer from now on.
    ASSERT_NE(mixer, nullptr);
    mixer->Mix(100);
    // Emptied so that the message from the picture writer cannot satisfy the check on the sound
    // writer.
    error.clear();
    EXPECT_FALSE(mixer->WriteWav("/dev/full", &error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
    EXPECT_TRUE(mixer->WriteWav(folder.File("mix.wav")));
}

}  // namespace
