/*
 * Gathers what can be told about a folder's drive in two steps: the mount table gives the file
 * system, options and source, then sysfs gives the sector size and bus. The device number links
 * the two, picking the mount entry and naming the block device's directory. Nothing here reports
 * an error; a step that fails leaves its fields as they were, and the facts found before it are
 * still returned.
 */
#include "platform/linux_drive_facts.h"

#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/mountinfo.h"

namespace orvik::platform {

namespace {

namespace fs = std::filesystem;

// A file that is missing or unreadable gives an empty string, which the callers take as not known.
std::string first_line_of(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Whether folder is mount_point or lies below it. The prefix must end at a component boundary:
// "/media/reader2" starts with "/media/reader", but its character 13 is '2', not '/', so it does
// not count.
bool contains(const std::string& folder, const std::string& mount_point)
{
    // The root needs its own case: in "/mnt" the character after "/" is 'm', which the boundary
    // test below would refuse.
    if (mount_point == "/")
        return true;
    return folder.compare(0, mount_point.size(), mount_point) == 0
           && (folder.size() == mount_point.size() || folder[mount_point.size()] == '/');
}

// "usb 1-2 (0781:5567 SanDisk Cruzer Blade, 480 Mbit/s)" for the USB device
// the block device belongs to; else the subsystem its disk hangs on.
std::string bus_of(const fs::path& sysfs, const fs::path& node, const fs::path& disk)
{
    std::error_code failure;
    // Climbs from the block device towards the sysfs root and stops at the nearest ancestor with
    // an idVendor file. Comparing lengths ends the climb only because both paths are canonical and
    // node lies below sysfs.
    for (fs::path at = node; at.string().size() > sysfs.string().size(); at = at.parent_path()) {
        if (!fs::exists(at / "idVendor", failure))
            continue;
        std::string names = first_line_of(at / "idVendor") + ":" + first_line_of(at / "idProduct");
        for (const char* file : {"manufacturer", "product"}) {
            const std::string name = first_line_of(at / file);
            if (!name.empty())
                names += " " + name;
        }
        const std::string speed = first_line_of(at / "speed");
        if (!speed.empty())
            names += ", " + speed + " Mbit/s";
        return "usb " + at.filename().string() + " (" + names + ")";
    }
    if (node.string().find("/devices/virtual/") != std::string::npos)
        return "virtual";
    // The device link is looked up in the disk's directory, as a partition has none of its own. If
    // it does not resolve, the bus stays empty.
    const fs::path subsystem = fs::canonical(disk / "device" / "subsystem", failure);
    return failure ? std::string() : subsystem.filename().string();
}

}  // namespace

DriveFacts linux_drive_facts(const std::string& folder, dev_t device, const std::string& mountinfo,
                             const std::string& sysfs)
{
    DriveFacts facts;
    facts.folder = folder;
    const MountEntry* mount = nullptr;
    // Kept in a named vector because mount points into it until the facts are copied out.
    const std::vector<MountEntry> mounts = parse_mountinfo(mountinfo);
    for (const MountEntry& entry : mounts) {
        if (makedev(entry.major, entry.minor) != device || !contains(folder, entry.mount_point))
            continue;
        // The longest mount point wins. With one device mounted at "/mnt" and "/mnt/card", the
        // folder "/mnt/card/x" matches both and takes the second.
        if (!mount || entry.mount_point.size() > mount->mount_point.size())
            mount = &entry;
    }
    if (mount) {
        facts.file_system = mount->fs_type;
        facts.options = mount->options + (mount->super_options.empty() ? "" : "; " + mount->super_options);
        facts.device = mount->source;
    }
    if (major(device) == 0) {
        facts.bus = "none";  // no block device: FUSE, tmpfs and their kind
        return facts;
    }
    std::error_code failure;
    // The entry, such as "dev/block/8:1", is a link; resolving it gives the real directory, whose
    // parents are the hardware above it.
    const fs::path node = fs::canonical(
        fs::path(sysfs) / "dev/block" / (std::to_string(major(device)) + ":" + std::to_string(minor(device))), failure);
    if (failure)
        return facts;
    // A partition's sector size and bus are its disk's.
    const fs::path disk = fs::exists(node / "partition", failure) ? node.parent_path() : node;
    const std::string sector = first_line_of(disk / "queue" / "logical_block_size");
    // 0 stands for a sector size that could not be read.
    facts.sector_size = sector.empty() ? 0 : static_cast<std::uint32_t>(std::strtoul(sector.c_str(), nullptr, 10));
    facts.bus = bus_of(fs::canonical(sysfs, failure), node, disk);
    return facts;
}

}  // namespace orvik::platform
