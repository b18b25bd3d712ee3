/*
 * Builds one line naming the running system, with one body for Windows and another for systems
 * that have uname, chosen at compile time. Each body appends what its queries yield, so a query
 * that fails shortens the line and is not reported. On Windows the result is at least "Windows";
 * elsewhere it is empty when both sources fail.
 */
#include "platform/system_description.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/utsname.h>

#include <fstream>
#endif

namespace orvik::platform {

#ifdef _WIN32

std::string system_description()
{
    // GetVersionEx says what the program's manifest lets it know; the kernel's own call does not.
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    std::string text = "Windows";
    OSVERSIONINFOW version = {};
    // The call reads this size to tell which structure it was given, so it is set first.
    version.dwOSVersionInfoSize = sizeof version;
    const auto get_version =
        ntdll ? reinterpret_cast<RtlGetVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    // Zero is success: 10, 0 and 19045 give "Windows 10.0 (build 19045)".
    if (get_version && get_version(&version) == 0)
        text += " " + std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion)
                + " (build " + std::to_string(version.dwBuildNumber) + ")";
    using WineVersion = const char*(CDECL*)();
    // Only Wine's ntdll exports this name, so finding it is the test.
    const auto wine = ntdll ? reinterpret_cast<WineVersion>(reinterpret_cast<void*>(GetProcAddress(ntdll, "wine_get_version")))
                            : nullptr;
    if (wine)
        text += ", under Wine " + std::string(wine());
    return text;
}

#else

std::string system_description()
{
    std::string text;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        const std::string key = "PRETTY_NAME=";
        if (line.rfind(key, 0) != 0)
            continue;
        text = line.substr(key.size());
        // Without the size check a lone quote would count as both ends.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
            text = text.substr(1, text.size() - 2);
    }
    struct ::utsname names {};
    if (::uname(&names) == 0) {
        const std::string kernel = std::string(names.sysname) + " " + names.release + " (" + names.version + ") "
                                   + names.machine;
        text = text.empty() ? kernel : text + "; " + kernel;
    }
    return text;
}

#endif

}  // namespace orvik::platform
