#include "cli/only_drive_platform.h"

namespace orvik::cli {

OnlyDrivePlatform::OnlyDrivePlatform(char letter)
    : inner_(platform::current()), bit_(1u << (letter - 'A'))
{
    platform::install(this);
}

OnlyDrivePlatform::~OnlyDrivePlatform()
{
    platform::install(&inner_);
}

std::uint32_t OnlyDrivePlatform::logical_drives()
{
    return inner_.logical_drives() & bit_;
}

platform::DriveType OnlyDrivePlatform::drive_type(const char* root)
{
    return inner_.drive_type(root);
}

bool OnlyDrivePlatform::volume_label(const char* root, char* label, std::uint32_t size)
{
    return inner_.volume_label(root, label, size);
}

platform::FileHandle OnlyDrivePlatform::open_unbuffered_read(const char* path)
{
    return inner_.open_unbuffered_read(path);
}

platform::FileHandle OnlyDrivePlatform::create_for_replace(const char* path)
{
    return inner_.create_for_replace(path);
}

void OnlyDrivePlatform::seek(platform::FileHandle file, std::uint32_t position)
{
    inner_.seek(file, position);
}

bool OnlyDrivePlatform::read(platform::FileHandle file, void* buffer, std::uint32_t count, std::uint32_t* done)
{
    return inner_.read(file, buffer, count, done);
}

bool OnlyDrivePlatform::write(platform::FileHandle file, const void* data, std::uint32_t count, std::uint32_t* done)
{
    return inner_.write(file, data, count, done);
}

bool OnlyDrivePlatform::flush(platform::FileHandle file)
{
    return inner_.flush(file);
}

void OnlyDrivePlatform::close(platform::FileHandle file)
{
    inner_.close(file);
}

}  // namespace orvik::cli
