/*
 * Decides for each operation whether the reader still answers, hands out the injected faults, and
 * writes the operation log. The log doubles as a way to stop the reader at a chosen moment: when a
 * line starts with the configured text, the operation that wrote it waits for a release file. One
 * mutex covers the fault plan and the log state, and the waiting is done after it is let go. The
 * model must outlive this object, whose destructor saves the cartridge.
 */
#include "sim/fuse/reader_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orvik::sim {

namespace {

std::string flag_names(int flags)
{
    std::string names;
    // The access mode is a value within a mask, not separate bits, and read-only is commonly 0, so
    // it is compared and not tested as a flag. The result reads like "WRONLY|CREAT|TRUNC".
    const int access = flags & O_ACCMODE;
    names = access == O_RDONLY ? "RDONLY" : access == O_WRONLY ? "WRONLY" : "RDWR";
    const std::pair<int, const char*> known[] = {
        {O_CREAT, "CREAT"}, {O_TRUNC, "TRUNC"}, {O_DIRECT, "DIRECT"}, {O_APPEND, "APPEND"}, {O_SYNC, "SYNC"}};
    for (const auto& [bit, name] : known) {
        if (flags & bit)
            names += std::string("|") + name;
    }
    return names;
}

}  // namespace

ReaderService::ReaderService(const ReaderSimOptions& options, const ReaderModel& model)
    : model_(model),
      delay_ms_(options.delay_ms),
      unplug_after_(options.unplug_after),
      hold_at_(options.hold_at),
      release_when_(options.release_when),
      keep_cartridge_(options.keep_cartridge)
{
    for (const Fault& fault : options.faults)
        faults_.add(fault);
    if (!options.log_path.empty()) {
        // Appends, so the lines of earlier runs stay. If the file cannot be opened the reader
        // still runs, but without a log and so without a hold.
        log_ = std::fopen(options.log_path.c_str(), "a");
        // A line reaches the file as soon as it is complete, so a test that
        // reads the log sees what the reader did up to that moment.
        if (log_)
            std::setvbuf(log_, nullptr, _IOLBF, 0);
    }
}

ReaderService::~ReaderService()
{
    if (log_)
        std::fclose(log_);
    if (keep_cartridge_.empty())
        return;
    const std::vector<unsigned char> held = model_.cartridge_contents();
    if (std::FILE* kept = std::fopen(keep_cartridge_.c_str(), "wb")) {
        std::fwrite(held.data(), 1, held.size(), kept);
        std::fclose(kept);
    }
}

bool ReaderService::serve(bool counts)
{
    if (delay_ms_ > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms_));
    if (model_.gone())
        return false;
    if (unplug_after_ < 0)
        return true;
    // With an unplug after 2, the first two counted operations see 0 and 1 and pass, and the third
    // sees 2 and fails. An uncounted one only looks at the number, so it fails as soon as the
    // second has been counted. A negative setting means no unplug.
    if (!counts)
        return served_.load() < unplug_after_;
    return served_.fetch_add(1) < unplug_after_;
}

std::optional<Fault> ReaderService::fault(Fault::Kind kind, const std::string& file)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Fault* found = faults_.take(kind, 0, file);
    // Copied while the lock is held, as the pointer leads into the plan, which other operations
    // may use once it is released.
    return found ? std::optional<Fault>(*found) : std::nullopt;
}

void ReaderService::log(const char* operation, const std::string& name, long long offset, std::size_t size,
                        int flags, int result)
{
    char line[512];
    std::snprintf(line, sizeof line, "%s %s offset=%lld size=%zu flags=%s result=%d", operation, name.c_str(), offset,
                  size, flags < 0 ? "-" : flag_names(flags).c_str(), result);
    note(line);
}

void ReaderService::note(const std::string& line)
{
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held = write_line_locked(line);
    }
    // Waits outside the lock, so that other threads can still log and take faults meanwhile.
    if (held)
        hold();
}

void ReaderService::note_flash_events()
{
    bool held = false;
    {
        // Held for the whole batch, so that two callers cannot report the same events and the
        // lines stay together.
        std::lock_guard<std::mutex> lock(mutex_);
        const FlashLog added = model_.flash_log_since(flash_logged_);
        // The write comes before the test of held; the other way round, the lines after a match
        // would be skipped.
        for (const FlashEvent& event : added.events())
            held = write_line_locked(flash_log_line(event)) || held;
        const std::uint64_t non_commands = model_.non_command_sectors();
        // The model's number is a running total, so only the growth is logged: 3 before and 5 now
        // gives 2.
        if (non_commands > non_commands_logged_)
            held = write_line_locked("non-command sectors " + std::to_string(non_commands - non_commands_logged_))
                   || held;
        non_commands_logged_ = non_commands;
    }
    if (held)
        hold();
}

bool ReaderService::write_line_locked(const std::string& line)
{
    if (!log_)
        return false;
    std::fprintf(log_, "%s\n", line.c_str());
    // Matches only at the start of the line, and only once in the reader's life. The empty text is
    // ruled out first, as it would match any line.
    if (held_ || hold_at_.empty() || line.rfind(hold_at_, 0) != 0)
        return false;
    held_ = true;
    std::fprintf(log_, "held\n");
    return true;
}

void ReaderService::hold() const
{
    // The operation's reply waits; never for good, so a test that ends
    // without releasing it leaves no reader that cannot be stopped.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Returns at once if the release file is already there, so it must not be left over from an
    // earlier run.
    while (::access(release_when_.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace orvik::sim
