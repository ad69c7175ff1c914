#pragma once
// Internal to the host: whole-file reads and crash-safe whole-file writes shared by the settings store
// and text assets. Not part of the host's public interface.

#include <string>

namespace Host::detail {

// Reads the whole file into `out`. On failure answers false with `errorNumber` set to the errno of the
// failing call (ENOENT for a missing file, EISDIR for a folder).
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& out, int& errorNumber);

// Replaces `path` with `content` so that a crash leaves either the old or the new file whole: writes the
// sibling "<path>.tmp", flushes it to the disk, renames it over `path`, then flushes the folder entry.
// On failure answers false with a message in `error`, and `path` is untouched.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::string& content,
                                       std::string& error);

}  // namespace Host::detail
