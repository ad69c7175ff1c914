#pragma once
// Whole-file reads, crash-safe whole-file writes and kept-aside copies of damaged files, for everything
// that keeps a file: the host's settings and text assets, the preference store and object files,
// generated catalogues.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Host {

// Reads the whole file into `out`. On failure answers false with `errorNumber` set to the errno of the
// failing call (ENOENT for a missing file, EISDIR for a folder), or to EFBIG when the file holds more
// than `maxBytes`. The size is checked before anything is read, so a huge (or sparse) file costs
// nothing; a file that grows past the limit while it is read is refused as well.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out, int& errorNumber,
                                 std::size_t maxBytes = SIZE_MAX);

// Replaces `path` with `content` so that a crash leaves either the old or the new file whole: writes a
// sibling temporary file, flushes it to the disk, renames it over `path`, then flushes the folder entry.
// The temporary file is "<path>.<process id>.<n>.tmp", made only if no such file exists, so writers in
// other processes (or other threads) never write into each other's temporary file. A temporary file
// left by the fixed-name writer of earlier builds ("<path>.tmp") or by a writer that died mid-save is
// removed after the next successful write. On failure answers false with a message in `error`, and
// `path` is untouched. An existing `path` that is not a regular file (a device, a pipe) is written in
// place instead, so that its node stays (a full device answers ENOSPC); a folder is refused.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& content,
                                       std::string& error);

// How many kept-aside copies of one file KeepAside keeps.
inline constexpr int kKeptAsideCopies = 5;

// Moves the damaged file `path` out of the way as a numbered copy: "<path><suffix>" the first time,
// then "<path><suffix>.1", ".2", ..., each number above every copy already there, so no copy is ever
// overwritten (the move itself refuses to replace a file another process has just put there). Of these
// copies only the newest `keep` stay; older ones are removed. Answers the copy's path, or empty with
// the reason in `error` when the file could not be moved (then `path` is still where it was).
[[nodiscard]] std::string KeepAside(const std::string& path, const std::string& suffix, std::string& error,
                                    int keep = kKeptAsideCopies);

}  // namespace Host
