// Windows takes a person's paths as UTF-16; the files library gets them as UTF-8.
#pragma once

#ifdef _WIN32

#include <windows.h>

#include <string>

namespace orvik::files {

inline std::wstring wide_path(const std::string& path)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
    return wide;
}

}  // namespace orvik::files

#endif
