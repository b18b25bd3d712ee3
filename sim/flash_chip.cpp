/*
 * Simulates a flash chip that is driven by single bus writes. Each write moves a step machine
 * along; the last one of a program or erase sequence starts an operation, whose outcome and end
 * are fixed at that moment. No timer runs: the next read or write first settles an operation that
 * is due, and only then do the bytes of the image change. Reads answer array data, identifier or
 * status according to the mode. The image belongs to the caller, who passes it with each access.
 */
#include "sim/flash_chip.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "device/cartridge_layout.h"

namespace orvik::sim {

namespace {

// Both unlock addresses are offsets within the chip, compared after its base has been subtracted.
constexpr std::uint32_t kUnlockAddress = 0x5555;
constexpr std::uint32_t kSecondUnlockAddress = 0x2AAA;
constexpr unsigned char kUnlock = 0xAA;
constexpr unsigned char kSecondUnlock = 0x55;
constexpr unsigned char kReset = 0xF0;
constexpr unsigned char kIdentifierRead = 0x90;
constexpr unsigned char kProgram = 0xA0;
constexpr unsigned char kEraseSetUp = 0x80;
constexpr unsigned char kProtect = 0x9A;
constexpr unsigned char kBlockErase = 0x30;
constexpr unsigned char kChipErase = 0x10;

constexpr std::uint64_t kSectorBytes = 512;

constexpr unsigned char kDq7 = 0x80;
constexpr unsigned char kDq6 = 0x40;
constexpr unsigned char kDq5 = 0x20;

// The image may be shorter than the chip, so the range is clipped to it; a block wholly past its
// end is left alone.
void fill_erased(ChipArray array, std::uint32_t first, std::uint32_t end)
{
    end = static_cast<std::uint32_t>(std::min<std::size_t>(end, array.size));
    if (first < end)
        std::fill(array.data + first, array.data + end, 0xFF);
}

}  // namespace

FlashChip::FlashChip(int index, std::uint32_t base, FlashIdentifier id)
    : index_(index),
      base_(base),
      id_(id),
      geometry_(device::flash_geometry(id.device).value_or(device::FlashGeometry(device::kSecondChipBase)))
{
}

// Replaces the whole set of faults, including blocks protected since by a command sequence. The
// mode and any running operation are left as they are.
void FlashChip::configure(const ChipTimes& times, const FlashFaults& faults, StatusReads status_reads)
{
    times_ = times;
    status_reads_ = status_reads;
    protected_.clear();
    failing_erases_.clear();
    failing_programs_.clear();
    auto block_of = [this](std::uint32_t address) { return geometry_.block_at(address - base_); };
    for (const std::uint32_t address : faults.protected_blocks) {
        // The chip must hold the address before its block is looked up, because block_of()
        // subtracts the base and expects an offset within the chip.
        if (holds(address))
            protected_.insert(block_of(address));
    }
    for (const std::uint32_t address : faults.failing_erases) {
        if (holds(address))
            failing_erases_.insert(block_of(address));
    }
    for (const ProgramFault& fault : faults.failing_programs) {
        // Any count that is not positive becomes -1, for ever. If two faults name the same block,
        // the later one replaces the earlier.
        if (holds(fault.address))
            failing_programs_[block_of(fault.address)] = fault.times > 0 ? fault.times : -1;
    }
}

bool FlashChip::holds(std::uint32_t address) const
{
    return address >= base_ && address - base_ < geometry_.size();
}

FlashEvent FlashChip::event(FlashEvent::Kind kind, std::uint32_t address, unsigned char value) const
{
    FlashEvent event{kind};
    event.chip = index_;
    event.address = address;
    event.value = value;
    return event;
}

void FlashChip::write(std::uint32_t address, unsigned char value, ReaderTime now, ChipArray array, FlashLog& log)
{
    // Done first, so that an operation whose time is up no longer causes this write to be ignored.
    settle(now, array);
    if (mode_ == Mode::Busy || mode_ == Mode::Failed) {
        // A failed operation waits for a reset; a running one takes nothing.
        if (mode_ == Mode::Failed && value == kReset) {
            reset(address, log);
            return;
        }
        FlashEvent ignored = event(FlashEvent::Kind::Ignored, address, value);
        ignored.reason = mode_ == Mode::Busy ? FlashEvent::Reason::Busy : FlashEvent::Reason::Failed;
        log.add(ignored);
        return;
    }
    // Has to come before the sequence checks: the data byte may be AA or F0 and must not be read
    // as a command.
    if (step_ == Step::ProgramData) {
        // Whatever follows A0 is the byte to program, F0 included.
        step_ = Step::Idle;
        start(Work::Program, address, value, now, log);
        return;
    }

    // In a chip of 0x100000 bytes, the address 0x105555 above its base wraps to 0x5555 and still
    // unlocks it.
    const std::uint32_t offset = (address - base_) % geometry_.size();
    const Step step = step_;
    // The machine falls back to the start unless a case below moves it on, so a case that simply
    // breaks out has ended the sequence.
    step_ = Step::Idle;
    switch (step) {
    case Step::Idle:
        if (offset == kUnlockAddress && value == kUnlock) {
            step_ = Step::HalfUnlocked;
            return;
        }
        break;
    case Step::HalfUnlocked:
        if (offset == kSecondUnlockAddress && value == kSecondUnlock) {
            step_ = Step::Unlocked;
            return;
        }
        break;
    case Step::Unlocked:
        if (offset == kUnlockAddress && command(address, value, log))
            return;
        break;
    case Step::EraseSetUp:
        if (offset == kUnlockAddress && value == kUnlock) {
            step_ = Step::EraseHalfUnlocked;
            return;
        }
        break;
    case Step::EraseHalfUnlocked:
        if (offset == kSecondUnlockAddress && value == kSecondUnlock) {
            step_ = Step::EraseUnlocked;
            return;
        }
        break;
    case Step::EraseUnlocked:
        // A block erase is taken at any address, as the address selects the block; a chip erase
        // has to come at the unlock address.
        if (value == kBlockErase) {
            start(Work::Erase, address, value, now, log);
            return;
        }
        if (offset == kUnlockAddress && value == kChipErase) {
            // Logged here because start() logs only programs and block erases.
            log.add(event(FlashEvent::Kind::ChipErase, address, value));
            start(Work::ChipErase, address, value, now, log);
            return;
        }
        break;
    case Step::ProtectAddress:
        // The address of this second 9A picks the block. Protection holds at once, with no busy
        // time.
        if (value == kProtect) {
            FlashEvent protect = event(FlashEvent::Kind::Protect, address, value);
            protect.block = geometry_.block_at(offset);
            protected_.insert(protect.block);
            log.add(protect);
            return;
        }
        break;
    // Dealt with ahead of the switch; named here so that the switch covers every step.
    case Step::ProgramData:
        break;
    }

    // No next step of a sequence: the chip is back at the start of one. A
    // write that breaks a sequence, or begins none, is logged; a lone F0 is
    // the reset, and breaks any sequence in progress.
    if (step != Step::Idle || value != kReset) {
        // The write that breaks a sequence does not begin a new one, even if it is AA at the
        // unlock address. After AA, AA, 55 both the second AA and the 55 are logged as broken.
        FlashEvent broken = event(FlashEvent::Kind::Broken, address, value);
        // Indexed by Step, so it must follow the order of that enum. The values are the cycles
        // taken before the break: a wrong byte after AA and 55 finds Unlocked and logs 2.
        const int steps_taken[] = {0, 1, 2, 3, 3, 4, 5, 3};
        broken.step = steps_taken[static_cast<int>(step)];
        log.add(broken);
    }
    // An F0 in mid-sequence therefore leaves two entries in the log, the break and the reset.
    if (value == kReset)
        reset(address, log);
}

// True means the byte is a known command, even if the chip ignores it in identifier mode; false
// lets write() log a broken sequence.
bool FlashChip::command(std::uint32_t address, unsigned char value, FlashLog& log)
{
    switch (value) {
    case kReset:
        reset(address, log);
        return true;
    case kIdentifierRead:
        mode_ = Mode::Identifier;
        log.add(event(FlashEvent::Kind::IdentifierRead, address, value));
        return true;
    case kProgram:
    case kEraseSetUp:
    case kProtect:
        // A chip answering its identifier takes nothing but a reset or another identifier read.
        if (mode_ == Mode::Identifier) {
            FlashEvent ignored = event(FlashEvent::Kind::Ignored, address, value);
            ignored.reason = FlashEvent::Reason::IdentifierMode;
            log.add(ignored);
        } else {
            step_ = value == kProgram ? Step::ProgramData : value == kEraseSetUp ? Step::EraseSetUp : Step::ProtectAddress;
        }
        return true;
    default:
        return false;
    }
}

// The way out of both identifier mode and a failed erase. It does not restore what such an erase
// has already wiped, and write() never lets it interrupt a running operation.
void FlashChip::reset(std::uint32_t address, FlashLog& log)
{
    mode_ = Mode::Array;
    step_ = Step::Idle;
    log.add(event(FlashEvent::Kind::Reset, address, kReset));
}

// Uses up one of the block's failures, so it must be called once per program. Protection is tested
// first and costs none. A count of 2 fails two programs and then stays at 0, which means the block
// works again.
FlashEvent::Outcome FlashChip::program_outcome(std::size_t block)
{
    if (protected_.count(block))
        return FlashEvent::Outcome::Protected;
    const auto failing = failing_programs_.find(block);
    if (failing == failing_programs_.end() || failing->second == 0)
        return FlashEvent::Outcome::Ok;
    if (failing->second > 0)
        --failing->second;
    return FlashEvent::Outcome::NotTaken;
}

void FlashChip::start(Work work, std::uint32_t address, unsigned char value, ReaderTime now, FlashLog& log)
{
    const std::uint32_t offset = (address - base_) % geometry_.size();
    const std::size_t block = geometry_.block_at(offset);
    Operation operation;
    operation.work = work;
    operation.offset = offset;
    operation.value = value;
    // A chip erase answers status over the whole chip, the other operations only within the block
    // they address. Its outcome stays Ok, as settle() decides block by block what is protected.
    if (work == Work::ChipErase) {
        operation.end = geometry_.size();
    } else {
        const device::FlashBlock busy = geometry_.block(block);
        operation.first = busy.offset;
        operation.end = busy.offset + busy.size;
    }
    operation.until = now + (work == Work::Program ? times_.program : times_.erase);
    if (work == Work::Program)
        operation.outcome = program_outcome(block);
    else if (work == Work::Erase)
        operation.outcome = protected_.count(block) ? FlashEvent::Outcome::Protected
                            : failing_erases_.count(block) ? FlashEvent::Outcome::Failed
                                                           : FlashEvent::Outcome::Ok;
    if (work != Work::ChipErase) {
        FlashEvent started = event(work == Work::Program ? FlashEvent::Kind::Program : FlashEvent::Kind::Erase, address,
                                   value);
        started.block = block;
        started.outcome = operation.outcome;
        log.add(started);
    }
    operation_ = operation;
    mode_ = Mode::Busy;
}

// With busy_reads set, the length of an operation is counted in status reads instead of time: at
// 3, three reads get status and the next access completes the operation.
void FlashChip::settle(ReaderTime now, ChipArray array)
{
    if (mode_ != Mode::Busy)
        return;
    if (times_.busy_reads ? operation_.status_reads < times_.busy_reads : now < operation_.until)
        return;
    mode_ = Mode::Array;
    const Operation& done = operation_;
    switch (done.work) {
    case Work::Program:
        // Programming only clears bits.
        if (done.outcome == FlashEvent::Outcome::Ok && done.offset < array.size)
            array.data[done.offset] &= done.value;
        break;
    case Work::Erase:
        if (done.outcome == FlashEvent::Outcome::Ok) {
            fill_erased(array, done.first, done.end);
        } else if (done.outcome == FlashEvent::Outcome::Failed) {
            // A failing erase wipes the first half of its block: one of 0x10000 bytes at 0x10000
            // is filled up to 0x18000. The chip then answers status until it is reset.
            fill_erased(array, done.first, done.first + (done.end - done.first) / 2);
            mode_ = Mode::Failed;
        }
        break;
    case Work::ChipErase:
        for (std::size_t block = 0; block < geometry_.block_count(); ++block) {
            const device::FlashBlock erased = geometry_.block(block);
            if (!protected_.count(block))
                fill_erased(array, erased.offset, erased.offset + erased.size);
        }
        break;
    }
}

// Each call flips DQ6, which is how software polling the chip sees that it is not done. During a
// program DQ7 is the inverse of the data's top bit, so for 0x25 the answers alternate between 0xC0
// and 0x80. DQ5 marks a failed operation.
unsigned char FlashChip::status_byte()
{
    toggle_ = !toggle_;
    unsigned char status = toggle_ ? kDq6 : 0;
    if (operation_.work == Work::Program)
        status |= static_cast<unsigned char>(~operation_.value & kDq7);
    if (mode_ == Mode::Failed)
        status |= kDq5;
    return status;
}

void FlashChip::read(std::uint32_t offset, unsigned char* out, std::size_t count, ReaderTime now, ChipArray array)
{
    settle(now, array);
    // Copied in every mode, because bytes outside the busy block still read as array data; the
    // branches below overwrite only what differs.
    std::memcpy(out, array.data + offset, count);
    if (mode_ == Mode::Identifier) {
        // The chip answers its identifier on every 4-byte group, as its low
        // address lines select it.
        const std::array<unsigned char, 4> bytes = {id_.manufacturer, id_.device, id_.byte2, id_.type};
        // The group is counted from the chip's start, not the request's: a read at offset 5 begins
        // with the device code.
        for (std::size_t i = 0; i < count; ++i)
            out[i] = bytes[(offset + i) % 4];
    } else if (mode_ == Mode::Busy || mode_ == Mode::Failed) {
        const std::uint64_t first = std::max<std::uint64_t>(offset, operation_.first);
        const std::uint64_t end = std::min<std::uint64_t>(std::uint64_t{offset} + count, operation_.end);
        // A request that misses the busy range sees no status and does not count toward
        // busy_reads.
        if (first >= end)
            return;
        ++operation_.status_reads;
        // The bytes of the request each bus read serves: one, all of them,
        // or those of one of its sectors.
        const std::uint64_t span = status_reads_ == StatusReads::PerByte     ? 1
                                   : status_reads_ == StatusReads::PerSector ? kSectorBytes
                                                                             : count;
        for (std::uint64_t at = first; at < end;) {
            // Spans are counted from the start of the request. For 1024 bytes at 0x3F00 with a
            // block busy from 0x4000 and one status per sector, the first status fills 0x4000 to
            // 0x40FF and the second 0x4100 to 0x42FF.
            const std::uint64_t stop = std::min(end, offset + ((at - offset) / span + 1) * span);
            std::memset(out + (at - offset), status_byte(), static_cast<std::size_t>(stop - at));
            at = stop;
        }
    }
}

}  // namespace orvik::sim
