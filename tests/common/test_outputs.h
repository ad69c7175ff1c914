#pragma once
// Where a test puts what a person should look at (contact sheets, sound samplers): beside the test
// program, in the build folder, never into whatever folder the tests were started from.
//
//   picture->SavePng(TestSupport::BesideTheTests("content_contact_sheet.png"));

#include <filesystem>
#include <string>
#include <system_error>

namespace TestSupport {

inline std::string BesideTheTests(const char* file) {
    std::error_code ignored;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (self.empty() ? std::filesystem::path(file) : self.parent_path() / file).string();
}

}  // namespace TestSupport
