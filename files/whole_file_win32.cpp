#include "files/whole_file.h"

#include <cwchar>
#include <random>
#include <utility>

#include "files/wide_path.h"

namespace orvik::files {

using platform::Error;

namespace {

// A name of its own for a temporary beside the target, short enough for the
// file system however long the target's name is.
std::wstring temporary_name(const std::wstring& folder, const std::wstring& name)
{
    static std::random_device random;
    wchar_t suffix[16];
    swprintf(suffix, sizeof suffix / sizeof suffix[0], L".%08x", static_cast<unsigned>(random()));
    return folder + L"." + name.substr(0, 200) + suffix;
}

constexpr int kNameAttempts = 100;

// What a replace leaves alone at path, in words; null where nothing is there
// or a file or a link is, which it replaces. A device name (NUL, CON, COM1)
// or a pipe opens as no disk file.
const char* not_replaced(const std::wstring& path)
{
    const HANDLE existing =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (existing == INVALID_HANDLE_VALUE)
        return nullptr;
    const DWORD type = GetFileType(existing);
    BY_HANDLE_FILE_INFORMATION information{};
    const bool folder = type == FILE_TYPE_DISK && GetFileInformationByHandle(existing, &information)
                        && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                        && !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    CloseHandle(existing);
    if (type == FILE_TYPE_CHAR)
        return "it is a character device";
    if (type == FILE_TYPE_PIPE)
        return "it is a pipe";
    if (type != FILE_TYPE_DISK)
        return "it is neither a file nor a link";
    return folder ? "it is a folder" : nullptr;
}

}  // namespace

struct WholeFile::System {
    HANDLE file = INVALID_HANDLE_VALUE;
    std::wstring path;
    std::wstring temporary;  // until the file has its name

    ~System()
    {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        if (!temporary.empty())
            DeleteFileW(temporary.c_str());
    }
};

WholeFile::WholeFile(std::string path, bool replace) : path_(std::move(path)), replace_(replace) {}

WholeFile::~WholeFile() = default;

bool WholeFile::fail(Error error)
{
    error_ = std::move(error);
    system_.reset();
    return false;
}

bool WholeFile::open()
{
    if (system_)
        return true;
    if (path_.empty())
        return fail(Error::from_win32(ERROR_PATH_NOT_FOUND));
    auto system = std::make_unique<System>();
    system->path = wide_path(path_);
    const std::size_t slash = system->path.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : system->path.substr(0, slash + 1);
    const std::wstring name = slash == std::wstring::npos ? system->path : system->path.substr(slash + 1);
    if (name.empty() || name == L"." || name == L"..")
        return fail(Error::message("Is a directory"));

    if (replace_) {
        if (const char* kept = not_replaced(system->path)) {
            not_replaceable_ = true;
            return fail(Error::message(kept));
        }
    }
    // The attributes of a link itself, not of what it leads to.
    const DWORD attributes = GetFileAttributesW(system->path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (!replace_) {
            name_taken_ = true;
            return fail(Error::from_win32(ERROR_FILE_EXISTS));
        }
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        return fail(Error::from_win32(GetLastError()));
    }

    for (int attempt = 0; attempt < kNameAttempts && system->file == INVALID_HANDLE_VALUE; ++attempt) {
        const std::wstring temporary = temporary_name(folder, name);
        system->file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                   nullptr);
        if (system->file != INVALID_HANDLE_VALUE)
            system->temporary = temporary;
        else if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (system->file == INVALID_HANDLE_VALUE)
        return fail(Error::from_win32(GetLastError()));
    system_ = std::move(system);
    return true;
}

bool WholeFile::commit(const void* bytes, std::size_t size)
{
    if (!open())
        return false;
    System& system = *system_;
    const char* next = static_cast<const char*>(bytes);
    for (std::size_t left = size; left > 0;) {
        DWORD written = 0;
        const DWORD chunk = left < (1u << 30) ? static_cast<DWORD>(left) : (1u << 30);
        if (!WriteFile(system.file, next, chunk, &written, nullptr))
            return fail(Error::from_win32(GetLastError()));
        if (written == 0)
            return fail(Error::from_win32(ERROR_WRITE_FAULT));
        next += written;
        left -= written;
    }
    if (!FlushFileBuffers(system.file))
        return fail(Error::from_win32(GetLastError()));
    CloseHandle(system.file);
    system.file = INVALID_HANDLE_VALUE;

    // What came to have the name since open() is looked at once more.
    if (replace_) {
        if (const char* kept = not_replaced(system.path)) {
            not_replaceable_ = true;
            return fail(Error::message(kept));
        }
    }
    // A rename renames a link itself; without MOVEFILE_REPLACE_EXISTING it
    // refuses a name that is taken. Write-through: the name is on the disk
    // when it returns.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace_ ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(system.temporary.c_str(), system.path.c_str(), flags)) {
        const DWORD reason = GetLastError();
        name_taken_ = !replace_ && (reason == ERROR_ALREADY_EXISTS || reason == ERROR_FILE_EXISTS);
        return fail(Error::from_win32(reason));
    }
    system.temporary.clear();
    return true;
}

}  // namespace orvik::files
