#include "sim/fuse/reader_service.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>
#include <utility>

namespace orvik::sim {

namespace {

std::string flag_names(int flags)
{
    std::string names;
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
      hold_after_commands_(options.hold_after_commands),
      hold_until_(options.hold_until),
      keep_cartridge_(options.keep_cartridge)
{
    for (const Fault& fault : options.faults)
        faults_.add(fault);
    if (!options.log_path.empty()) {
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

void ReaderService::hold_if_due()
{
    if (hold_after_commands_ < 0 || released_ || model_.commands_carried_out() < hold_after_commands_)
        return;
    std::lock_guard<std::mutex> hold(hold_mutex_);
    if (released_)
        return;
    note("held after " + std::to_string(hold_after_commands_) + " commands");
    struct stat found {};
    while (::stat(hold_until_.c_str(), &found) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    note("released");
    released_ = true;
}

bool ReaderService::serve(bool counts)
{
    hold_if_due();
    if (delay_ms_ > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms_));
    if (model_.gone())
        return false;
    if (unplug_after_ < 0)
        return true;
    if (!counts)
        return served_.load() < unplug_after_;
    return served_.fetch_add(1) < unplug_after_;
}

std::optional<Fault> ReaderService::fault(Fault::Kind kind, const std::string& file)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Fault* found = faults_.take(kind, 0, file);
    return found ? std::optional<Fault>(*found) : std::nullopt;
}

void ReaderService::log(const char* operation, const std::string& name, long long offset, std::size_t size,
                        int flags, int result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!log_)
        return;
    std::fprintf(log_, "%s %s offset=%lld size=%zu flags=%s result=%d\n", operation, name.c_str(), offset, size,
                 flags < 0 ? "-" : flag_names(flags).c_str(), result);
}

void ReaderService::note(const std::string& line)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (log_)
        std::fprintf(log_, "%s\n", line.c_str());
}

void ReaderService::note_flash_events()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!log_)
        return;
    const FlashLog added = model_.flash_log_since(flash_logged_);
    for (const FlashEvent& event : added.events())
        std::fprintf(log_, "%s\n", flash_log_line(event).c_str());
}

}  // namespace orvik::sim
