// Splits the Windows-shaped paths of the device link into a drive letter and
// the path below the drive's root.
#pragma once

#include <optional>
#include <string>

namespace orvik::platform {

struct DrivePath {
    char letter;           // 'A' to 'Z'
    std::string relative;  // '/'-separated, no leading separator; empty for the root
};

// Accepts "E:", "E:\NAME", "E:/NAME" (either separator below the root, letter
// in either case). Anything else, or a ".." component, gives nothing.
std::optional<DrivePath> split_drive_path(const char* path);
// "E:" gives 'E'; anything else gives nothing.
std::optional<char> root_letter(const char* root);
// The file's name, after the last separator: "O-DRIVER.DMP" for
// "E:\O-DRIVER.DMP", as errors name the file they are about.
std::string file_name_of(const char* path);

}  // namespace orvik::platform
