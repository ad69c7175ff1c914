#pragma once
// Whole-file reads and crash-safe whole-file writes, for everything that keeps a file: the host's
// settings and text assets, the preference store and object files, generated catalogues.

#include <string>

namespace Host {

// Reads the whole file into `out`. On failure answers false with `errorNumber` set to the errno of the
// failing call (ENOENT for a missing file, EISDIR for a folder).
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out, int& errorNumber);

// Replaces `path` with `content` so that a crash leaves either the old or the new file whole: writes the
// sibling "<path>.tmp", flushes it to the disk, renames it over `path`, then flushes the folder entry.
// On failure answers false with a message in `error`, and `path` is untouched. An existing `path` that
// is not a regular file (a device, a pipe) is written in place instead, so that its node stays (a
// full device answers ENOSPC); a folder is refused.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& content,
                                       std::string& error);

}  // namespace Host
