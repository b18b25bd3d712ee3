#include "platform/win32_platform.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/aligned_buffer.h"

namespace orvik::platform {

namespace {

HANDLE handle_of(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

FileHandle file_of(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? kInvalidFile : reinterpret_cast<FileHandle>(handle);
}

}  // namespace

std::uint32_t Win32Platform::logical_drives()
{
    return GetLogicalDrives();
}

DriveType Win32Platform::drive_type(const char* root)
{
    return static_cast<DriveType>(GetDriveTypeA(root));
}

bool Win32Platform::volume_label(const char* root, char* label, std::uint32_t size)
{
    // Filled into a copy so that a failed call leaves the caller's buffer alone.
    char text[MAX_PATH + 1] = {};
    if (!label || size == 0 || !GetVolumeInformationA(root, text, sizeof text, nullptr, nullptr, nullptr, nullptr, 0))
        return false;
    const std::size_t length = std::min<std::size_t>(std::strlen(text), size - 1);
    std::memcpy(label, text, length);
    label[length] = '\0';
    return true;
}

FileHandle Win32Platform::open_unbuffered_read(const char* path)
{
    return file_of(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_NO_BUFFERING, nullptr));
}

FileHandle Win32Platform::create_for_replace(const char* path)
{
    return file_of(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
}

void Win32Platform::seek(FileHandle file, std::uint32_t position)
{
    SetFilePointer(handle_of(file), static_cast<LONG>(position), nullptr, FILE_BEGIN);
}

bool Win32Platform::read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done)
{
    *done = 0;
    // Unbuffered handles read into sector-aligned memory only; read through an
    // aligned copy when the caller's buffer is not. Whole sectors at sector
    // positions stay the caller's demand, as Windows makes it.
    std::optional<AlignedBuffer> aligned;
    void* target = buffer;
    if (!is_aligned_for_unbuffered(buffer)) {
        aligned.emplace(count);
        target = aligned->data();
    }
    DWORD got = 0;
    if (!ReadFile(handle_of(file), target, count, &got, nullptr))
        return false;
    *done = got;
    if (target != buffer)
        std::memcpy(buffer, target, got);
    return true;
}

bool Win32Platform::write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done)
{
    DWORD written = 0;
    const bool ok = WriteFile(handle_of(file), data, count, &written, nullptr) != 0;
    *done = ok ? written : 0;
    return ok;
}

bool Win32Platform::flush(FileHandle file)
{
    // A drive with write caching on ("better performance") keeps the data
    // after CloseHandle; FlushFileBuffers returns once the device has it.
    return FlushFileBuffers(handle_of(file)) != 0;
}

void Win32Platform::close(FileHandle file)
{
    CloseHandle(handle_of(file));
}

Platform& native()
{
    static Win32Platform backend;
    return backend;
}

}  // namespace orvik::platform
