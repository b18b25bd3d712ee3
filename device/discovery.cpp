/*
 * Two searches test drives in letter order and stop at the first that passes, leaving what they
 * read in the shared DeviceContext. Both pass over drives that are not removable, then read the
 * identity at kIdentityOffset of "O-DRIVER.DMP"; the label search checks the volume label before
 * that. Every examined drive ends in one call to conclude, which tells the observer. The context
 * is written while a search is still going, so after a failed one it holds what the rejected
 * drives left there.
 */
#include "device/discovery.h"

#include <atomic>
#include <cstring>
#include <optional>

#include "device/device_context.h"
#include "device/protocol.h"
#include "device/reply_files.h"
#include "platform/platform.h"

namespace orvik::device {

namespace {

constexpr int kDriveCount = 26;
constexpr int kFirstScannedDrive = 3;  // D: the letter scan leaves A, B and C alone

std::atomic<std::FILE*> diagnostic_stream{nullptr};
std::function<void(const char*)> diagnostic_printer;
DiscoveryObserver discovery_observer;

// Returns true for Accepted alone, so a caller can report a drive and return the search's result
// in one statement.
bool conclude(char letter, DriveVerdict verdict, const platform::Error& reason = {})
{
    if (discovery_observer)
        discovery_observer(letter, verdict, reason);
    return verdict == DriveVerdict::Accepted;
}

// Compares exactly three bytes, case included, and does not stop at a NUL, so both arguments need
// three readable bytes.
bool has_tag(const void* text, const char* tag)
{
    return std::memcmp(text, tag, 3) == 0;
}

// Why the drive's type passes it over; nothing for a removable drive.
std::optional<DriveVerdict> type_verdict(const char* root, platform::Error* reason)
{
    switch (platform::current().drive_type(root, reason)) {
    case platform::DriveType::Removable:
        return std::nullopt;
    case platform::DriveType::NoRootDir:
        return DriveVerdict::NoRoot;
    default:
        return DriveVerdict::NotRemovable;
    }
}

bool examine_letter(char letter, const char* tag)
{
    DeviceContext& context = device_context();
    // Set before any test, so after a scan that finds nothing this is the last letter tried, not
    // the earlier selection.
    context.device_letter = letter;
    const char root[3] = {letter, ':', '\0'};
    platform::Error reason;
    if (const auto passed_over = type_verdict(root, &reason))
        return conclude(letter, *passed_over, reason);
    // The label is only stored here. No reason is asked for, since the letter scan decides by
    // drive type and identity alone.
    platform::current().volume_label(root, context.volume_label, sizeof context.volume_label);

    char path[260];
    std::snprintf(path, sizeof path, "%c:\\%s", letter, kDriverFile);
    auto* identity = reinterpret_cast<unsigned char*>(context.identity_string);
    if (read_identity_file(path, identity, 16, kIdentityOffset, &reason) == 0)
        return conclude(letter, DriveVerdict::NoIdentity, reason);
    const bool tagged = !tag || has_tag(context.identity_string, tag);
    return conclude(letter, tagged ? DriveVerdict::Accepted : DriveVerdict::IdentityWithoutTag);
}

}  // namespace

void set_diagnostic_stream(std::FILE* stream)
{
    diagnostic_stream.store(stream);
}

void set_diagnostic_printer(std::function<void(const char* identity)> printer)
{
    diagnostic_printer = std::move(printer);
}

void set_discovery_observer(DiscoveryObserver observer)
{
    discovery_observer = std::move(observer);
}

bool find_device(const char* tag)
{
    DeviceContext& context = device_context();
    platform::Platform& os = platform::current();
    const std::uint32_t mask = os.logical_drives();
    std::memcpy(context.device_root, "A:", 3);

    for (int i = 0; i < kDriveCount; ++i) {
        // Bit 0 stands for A, so bit 4 is E.
        if (!(mask & (1u << i)))
            continue;
        const char letter = static_cast<char>('A' + i);
        context.device_root[0] = letter;
        platform::Error reason;
        if (const auto passed_over = type_verdict(context.device_root, &reason)) {
            conclude(letter, *passed_over, reason);
            continue;
        }
        char label[100] = {};
        os.volume_label(context.device_root, label, sizeof label, &reason);
        if (!has_tag(label, tag) && !has_tag(label, "GEN")) {
            conclude(letter, DriveVerdict::LabelWithoutTag, reason);
            continue;
        }

        char path[260];
        std::snprintf(path, sizeof path, "%s\\%s", context.device_root, kDriverFile);
        if (read_chunked(path, context.identity_block, sizeof context.identity_block, kIdentityOffset, &reason) == 0) {
            conclude(letter, DriveVerdict::NoIdentity, reason);
            continue;
        }
        // Ends the text after 16 bytes for printing. This overwrites the 17th byte of the block
        // just read, so identity_block is not an exact copy of the file there.
        context.identity_block[16] = '\0';
        const char* identity = reinterpret_cast<const char*>(context.identity_block);
        // The identity is shown before its tag is tested, so a drive rejected just below still
        // gets its line.
        if (diagnostic_printer) {
            diagnostic_printer(identity);
        } else {
            // Loaded once, so the null test and the print use the same stream even if another
            // thread changes it in between.
            std::FILE* stream = diagnostic_stream.load();
            std::fprintf(stream ? stream : stdout, "FW:%s\n", identity);
        }

        if (!has_tag(context.identity_block, tag) && !has_tag(context.identity_block, "GEN")) {
            conclude(letter, DriveVerdict::IdentityWithoutTag);
            continue;
        }
        // Reached only for an accepted drive: after a failed search device_name still holds the
        // earlier name, while device_root has moved on.
        std::memcpy(context.device_name, context.identity_block, 16);
        return conclude(letter, DriveVerdict::Accepted);
    }
    return false;
}

int open_device(char letter, const char* tag)
{
    // A given letter skips both the drive mask and the lower limit of D, so A, B or C can be
    // examined when asked for by name.
    if (letter != 0)
        return examine_letter(letter, tag) ? 1 : 0;
    const std::uint32_t mask = platform::current().logical_drives();
    for (int i = kFirstScannedDrive; i < kDriveCount; ++i) {
        if ((mask & (1u << i)) && examine_letter(static_cast<char>('A' + i), tag))
            return 1;
    }
    return 0;
}

}  // namespace orvik::device
