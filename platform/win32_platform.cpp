#include "platform/win32_platform.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/aligned_buffer.h"
#include "platform/drive_path.h"

namespace orvik::platform {

namespace {

// A drive that may have been removed or added is looked at again this often.
constexpr std::chrono::milliseconds kDriveRecheck{250};

HANDLE handle_of(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

FileHandle file_of(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? kInvalidFile : reinterpret_cast<FileHandle>(handle);
}

// The serial number of the volume in drive letter, from a handle on its root
// folder: the source a file's own serial number comes from. (Wine's
// GetVolumeInformation fails with "Invalid function" on a drive that is not
// FAT, such as ext4 on a loop device, where handles answer.)
bool volume_serial(char letter, DWORD* serial, Error* error)
{
    const char root[4] = {letter, ':', '\\', '\0'};
    const HANDLE folder = CreateFileA(root, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        Error::set_win32(error, GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(folder, &info) != 0;
    if (!known)
        Error::set_win32(error, GetLastError());
    CloseHandle(folder);
    *serial = info.dwVolumeSerialNumber;
    return known;
}

// Only a plain file of the drive's own volume is used. A reparse point (a
// link, a junction, a mount point) and anything that is not a disk file (a
// pipe, a device) are refused, and so is a file to be written that has another
// name too (a hard link), which a write would change. Under Wine a unix link
// in a mapped folder is no reparse point, but the file it leads to reports the
// volume it lies on.
bool is_file_on_volume(HANDLE file, DWORD serial, bool writing, Error* error)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        const DWORD reason = GetLastError();
        // A pipe or a device has no file information (Wine shows unix ones
        // so). GetFileType is asked only here, to tell them apart from a
        // failing disk file: Wine reads a disk file's first bytes to answer it.
        if (GetFileType(file) != FILE_TYPE_DISK)
            Error::set_message(error, "not a regular file");
        else
            Error::set_win32(error, reason);
        return false;
    }
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
        Error::set_message(error, "not a regular file");
        return false;
    }
    if (info.dwVolumeSerialNumber != serial) {
        Error::set_message(error, "leads off the drive");
        return false;
    }
    if (writing && info.nNumberOfLinks != 1) {
        Error::set_message(error, "has more than one name (a hard link)");
        return false;
    }
    return true;
}

HANDLE open_on_drive(const char* path, DWORD access, DWORD share, DWORD disposition, DWORD flags, Error* error)
{
    const auto split = split_drive_path(path);
    DWORD serial = 0;
    if (!split) {
        Error::set_win32(error, ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    if (!volume_serial(split->letter, &serial, error))
        return INVALID_HANDLE_VALUE;
    // The link itself is opened, never what it points to.
    const HANDLE file = CreateFileA(path, access | FILE_READ_ATTRIBUTES, share, nullptr, disposition,
                                    flags | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Error::set_win32(error, GetLastError());
        return INVALID_HANDLE_VALUE;
    }
    if (!is_file_on_volume(file, serial, (access & GENERIC_WRITE) != 0, error)) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

const char* bus_name(STORAGE_BUS_TYPE bus)
{
    switch (bus) {
    case BusTypeUsb:
        return "usb";
    case BusTypeAta:
        return "ata";
    case BusTypeSata:
        return "sata";
    case BusTypeScsi:
        return "scsi";
    case BusTypeSd:
        return "sd";
    case BusTypeMmc:
        return "mmc";
    case BusTypeNvme:
        return "nvme";
    case BusTypeVirtual:
    case BusTypeFileBackedVirtual:
        return "virtual";
    default:
        return nullptr;
    }
}

// The string at offset in the descriptor of returned bytes, or empty.
std::string descriptor_text(const unsigned char* descriptor, DWORD returned, DWORD offset)
{
    if (offset == 0 || offset >= returned)
        return {};
    const char* text = reinterpret_cast<const char*>(descriptor + offset);
    std::string found(text, strnlen(text, returned - offset));
    while (!found.empty() && found.back() == ' ')
        found.pop_back();
    return found;
}

// "usb (SanDisk Cruzer Blade)", from what the storage driver says of the
// device behind the volume; empty where it says nothing (Wine, for one).
std::string bus_of_volume(char letter)
{
    const char device[] = {'\\', '\\', '.', '\\', letter, ':', '\0'};
    const HANDLE volume =
        CreateFileA(device, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (volume == INVALID_HANDLE_VALUE)
        return {};
    STORAGE_PROPERTY_QUERY query = {};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    alignas(STORAGE_DEVICE_DESCRIPTOR) unsigned char buffer[1024] = {};
    DWORD returned = 0;
    std::string bus;
    if (DeviceIoControl(volume, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, buffer, sizeof buffer, &returned,
                        nullptr)
        && returned >= sizeof(STORAGE_DEVICE_DESCRIPTOR)) {
        const auto* descriptor = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(buffer);
        const char* name = bus_name(descriptor->BusType);
        bus = name ? name : "bus type " + std::to_string(static_cast<int>(descriptor->BusType));
        std::string names = descriptor_text(buffer, returned, descriptor->VendorIdOffset);
        const std::string product = descriptor_text(buffer, returned, descriptor->ProductIdOffset);
        if (!product.empty())
            names += (names.empty() ? "" : " ") + product;
        if (!names.empty())
            bus += " (" + names + ")";
    }
    CloseHandle(volume);
    return bus;
}

}  // namespace

std::uint32_t Win32Platform::logical_drives(Error* error)
{
    const DWORD mask = GetLogicalDrives();
    if (mask == 0)
        Error::set_win32(error, GetLastError());
    return mask;
}

DriveType Win32Platform::drive_type(const char* root, Error*)
{
    // GetDriveTypeA gives its answer as the type and sets no error.
    return static_cast<DriveType>(GetDriveTypeA(root));
}

bool Win32Platform::volume_label(const char* root, char* label, std::uint32_t size, Error* error)
{
    // Filled into a copy so that a failed call leaves the caller's buffer alone.
    char text[MAX_PATH + 1] = {};
    if (!label || size == 0)
        return false;
    if (!GetVolumeInformationA(root, text, sizeof text, nullptr, nullptr, nullptr, nullptr, 0)) {
        Error::set_win32(error, GetLastError());
        return false;
    }
    const std::size_t length = std::min<std::size_t>(std::strlen(text), size - 1);
    std::memcpy(label, text, length);
    label[length] = '\0';
    return true;
}

FileHandle Win32Platform::open_unbuffered_read(const char* path, Error* error)
{
    return file_of(open_on_drive(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                 FILE_FLAG_NO_BUFFERING, error));
}

FileHandle Win32Platform::create_for_replace(const char* path, Error* error)
{
    // CREATE_ALWAYS would cut whatever a link leads to before anything could
    // be checked. So an existing file is opened and checked first, and cut
    // only then; a new one is made only where no name exists at all, which
    // CREATE_NEW refuses for a link, even one that leads nowhere.
    Error existing;
    HANDLE file = open_on_drive(path, GENERIC_WRITE, 0, OPEN_EXISTING, 0, &existing);
    if (file == INVALID_HANDLE_VALUE) {
        if (existing.kind() != Error::Kind::Win32 || existing.code() != ERROR_FILE_NOT_FOUND) {
            Error::set(error, existing);
            return kInvalidFile;
        }
        return file_of(open_on_drive(path, GENERIC_WRITE, 0, CREATE_NEW, 0, error));
    }
    if (!SetEndOfFile(file)) {
        Error::set_win32(error, GetLastError());
        CloseHandle(file);
        return kInvalidFile;
    }
    return file_of(file);
}

bool Win32Platform::seek(FileHandle file, std::uint32_t position, Error* error)
{
    SetLastError(NO_ERROR);
    if (SetFilePointer(handle_of(file), static_cast<LONG>(position), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER
        && GetLastError() != NO_ERROR) {
        Error::set_win32(error, GetLastError());
        return false;
    }
    return true;
}

bool Win32Platform::read(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done, Error* error)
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
    if (!ReadFile(handle_of(file), target, count, &got, nullptr)) {
        Error::set_win32(error, GetLastError());
        return false;
    }
    *done = got;
    if (target != buffer)
        std::memcpy(buffer, target, got);
    return true;
}

bool Win32Platform::write(FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done, Error* error)
{
    DWORD written = 0;
    const bool ok = WriteFile(handle_of(file), data, count, &written, nullptr) != 0;
    if (!ok)
        Error::set_win32(error, GetLastError());
    *done = ok ? written : 0;
    return ok;
}

bool Win32Platform::flush(FileHandle file, Error* error)
{
    // A drive with write caching on ("better performance") keeps the data
    // after CloseHandle; FlushFileBuffers returns once the device has it.
    if (!FlushFileBuffers(handle_of(file))) {
        Error::set_win32(error, GetLastError());
        return false;
    }
    return true;
}

bool Win32Platform::close(FileHandle file, Error* error)
{
    if (!CloseHandle(handle_of(file))) {
        Error::set_win32(error, GetLastError());
        return false;
    }
    return true;
}

LockAttempt Win32Platform::try_lock_drive(const char* root, DriveLockHandle* lock, Error* error)
{
    const auto letter = root_letter(root);
    DWORD serial = 0;
    if (!letter) {
        Error::set_win32(error, ERROR_INVALID_NAME);
        return LockAttempt::Failed;
    }
    if (!volume_serial(*letter, &serial, error))
        return LockAttempt::Failed;
    // Named after the volume, so the lock follows the reader whatever letter
    // it has. A semaphore, not a mutex: a run may end on another thread than
    // it began, and a second run on the same thread must still find it taken.
    char name[64];
    std::snprintf(name, sizeof name, "Local\\orvik-reader-%08lx", static_cast<unsigned long>(serial));
    const HANDLE semaphore = CreateSemaphoreA(nullptr, 1, 1, name);
    if (!semaphore) {
        Error::set_win32(error, GetLastError());
        return LockAttempt::Failed;
    }
    const DWORD waited = WaitForSingleObject(semaphore, 0);
    if (waited == WAIT_OBJECT_0) {
        *lock = reinterpret_cast<DriveLockHandle>(semaphore);
        return LockAttempt::Taken;
    }
    const DWORD reason = GetLastError();
    CloseHandle(semaphore);
    if (waited == WAIT_TIMEOUT)
        return LockAttempt::Busy;
    Error::set_win32(error, reason);
    return LockAttempt::Failed;
}

void Win32Platform::unlock_drive(DriveLockHandle lock)
{
    const HANDLE semaphore = reinterpret_cast<HANDLE>(lock);
    ReleaseSemaphore(semaphore, 1, nullptr);
    CloseHandle(semaphore);
}

DriveSetWait Win32Platform::wait_for_drive_change(std::chrono::milliseconds timeout, Error*)
{
    // Windows tells of new drives only through window messages; a few looks a
    // second find a reader soon enough.
    const std::chrono::milliseconds slice = std::clamp(timeout, std::chrono::milliseconds(0), kDriveRecheck);
    Sleep(static_cast<DWORD>(slice.count()));
    return slice < timeout ? DriveSetWait::MayHaveChanged : DriveSetWait::TimedOut;
}

Platform& native()
{
    static Win32Platform backend;
    return backend;
}

DriveFacts Win32Platform::drive_facts(const char* root, Error* error)
{
    DriveFacts facts;
    const auto letter = root_letter(root);
    if (!letter) {
        Error::set_win32(error, ERROR_INVALID_DRIVE);
        return facts;
    }
    const char folder[4] = {*letter, ':', '\\', '\0'};
    char file_system[MAX_PATH + 1] = {};
    DWORD flags = 0;
    if (GetVolumeInformationA(folder, nullptr, 0, nullptr, nullptr, &flags, file_system, sizeof file_system)) {
        facts.file_system = file_system;
        facts.options = (flags & FILE_READ_ONLY_VOLUME) ? "read-only" : "read-write";
    } else {
        Error::set_win32(error, GetLastError());
    }
    DWORD sectors_per_cluster = 0, bytes_per_sector = 0, free_clusters = 0, clusters = 0;
    if (GetDiskFreeSpaceA(folder, &sectors_per_cluster, &bytes_per_sector, &free_clusters, &clusters))
        facts.sector_size = bytes_per_sector;
    char volume[MAX_PATH + 1] = {};
    if (GetVolumeNameForVolumeMountPointA(folder, volume, sizeof volume))
        facts.device = volume;
    facts.bus = bus_of_volume(*letter);
    return facts;
}

}  // namespace orvik::platform
