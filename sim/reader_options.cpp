/*
 * Turns command-line arguments into the settings of a simulated reader, and supplies the help text
 * that describes them. parse_reader_options walks the arguments once: settings that stand alone go
 * straight into the result, while the cartridge, its identifiers and the chip times wait in
 * locals, because whether they fit together depends on options that may come later. After the walk
 * it checks the combinations, builds the cartridge, checks the block fault addresses against it
 * and settles the chip times. The first problem ends the parse with a message in error. The
 * helpers report malformed text by returning false or an empty optional.
 */
#include "sim/reader_options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "device/board_signature.h"
#include "device/cartridge_layout.h"

namespace orvik::sim {

namespace {

// Accepts text only if strtoul consumes all of it and the result is at most max. value is
// overwritten even when the answer is false, so callers must not use it then. In base 16 a leading
// 0x is allowed, as strtoul takes it.
bool parse_number(const std::string& text, int base, unsigned long max, unsigned long& value)
{
    // Without this test an empty string would pass as 0, because strtoul would stop at its
    // terminating zero at once.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtoul sets errno on overflow but does not clear it on success, so an error left by an
    // earlier call would otherwise reject a good number.
    errno = 0;
    value = std::strtoul(text.c_str(), &end, base);
    // The sign is refused because strtoul takes "-1" and returns it wrapped round to the largest
    // value. Text such as "12x" fails because end stops at the x.
    return errno == 0 && *end == '\0' && value <= max && text[0] != '-' && text[0] != '+';
}

// Long enough for any real chip's worst erase.
constexpr unsigned long kLongestBusyTime = 60'000'000;

// Pads to six digits, the width of a 24-bit cartridge address: 0x4000 is shown as 0x004000. The
// buffer also has room for all eight digits of a 32-bit value.
std::string hex_address(std::uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(address));
    return text;
}

// Empty parts are kept so that callers can reject them; empty text gives no parts at all, which is
// why callers test for an empty list before using the first part.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    // getline does not report an empty part after a final separator. Adding it makes "1,2," three
    // parts, the last one empty, so a stray comma is noticed instead of ignored.
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

std::string lower(std::string text)
{
    // The cast to unsigned char is required: tolower is undefined for the negative values that a
    // plain char may hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Wants exactly count numbers, each at most max: with 4 and 0xFF, "98,2f,00,83" gives 152, 47, 0
// and 131, while three numbers or a trailing comma fail. After a failure values may hold the
// numbers read before the bad one.
bool parse_hex_list(const std::string& text, std::size_t count, unsigned long max, std::vector<unsigned long>& values)
{
    const auto parts = split(text, ',');
    if (parts.size() != count)
        return false;
    values.clear();
    for (const std::string& part : parts) {
        unsigned long value = 0;
        if (!parse_number(part, 16, max, value))
            return false;
        values.push_back(value);
    }
    return true;
}

// FILE[,bytes=N][,skip=N][,times=N]
bool parse_fault(Fault::Kind kind, const std::string& text, Fault& fault)
{
    const auto parts = split(text, ',');
    // The file name is required but not compared with the reader's files here, so a name that
    // matches none of them still parses.
    if (parts.empty() || parts[0].empty())
        return false;
    // Replaces whatever the caller's fault held, so fields not named in the text have their
    // defaults.
    fault = Fault{kind, 0, parts[0]};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto equals = parts[i].find('=');
        unsigned long value = 0;
        // The missing '=' must be tested first, as the substr call relies on equals being a real
        // position. The limit of 2^30 keeps the value within an int for skip and times.
        if (equals == std::string::npos || !parse_number(parts[i].substr(equals + 1), 10, 1u << 30, value))
            return false;
        // Keys may come in any order, and when one is repeated the last wins.
        const std::string key = parts[i].substr(0, equals);
        if (key == "bytes")
            fault.bytes = static_cast<std::uint32_t>(value);
        else if (key == "skip")
            fault.skip = static_cast<int>(value);
        else if (key == "times")
            fault.times = static_cast<int>(value);
        else
            return false;
    }
    return true;
}

// OFFSET[,mask=HEX][,skip=N][,times=N]
bool parse_bit_flip(const std::string& text, BitFlip& flip)
{
    const auto parts = split(text, ',');
    unsigned long value = 0;
    // The offset may use all 32 bits, unlike the block addresses of the chip faults, which stop at
    // 24.
    if (parts.empty() || !parse_number(parts[0], 16, 0xFFFFFFFF, value))
        return false;
    // Starts from the defaults of BitFlip: mask 01, no reads skipped, and every later read
    // flipped. For example, "1f0,mask=80,skip=2,times=1" flips the top bit of byte 0x1F0 on the
    // third read that covers it and on no other.
    flip = BitFlip{static_cast<std::uint32_t>(value)};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto equals = parts[i].find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = parts[i].substr(0, equals);
        const std::string number = parts[i].substr(equals + 1);
        // A mask of 0 is refused since it would flip nothing. A bad mask falls through to the
        // final else, because its key is neither skip nor times.
        if (key == "mask" && parse_number(number, 16, 0xFF, value) && value != 0)
            flip.mask = static_cast<unsigned char>(value);
        else if ((key == "skip" || key == "times") && parse_number(number, 10, 1u << 30, value))
            (key == "skip" ? flip.skip : flip.times) = static_cast<int>(value);
        else
            return false;
    }
    return true;
}

// ADDRESS[,times=N]
bool parse_program_fault(const std::string& text, ProgramFault& fault)
{
    const auto parts = split(text, ',');
    unsigned long value = 0;
    // More than two parts are refused here, so the code below has only one optional setting to
    // look at.
    if (parts.empty() || parts.size() > 2 || !parse_number(parts[0], 16, 0xFFFFFF, value))
        return false;
    fault = ProgramFault{static_cast<std::uint32_t>(value)};
    // With no times given, the count keeps the default of ProgramFault.
    if (parts.size() == 1)
        return true;
    const std::string prefix = "times=";
    // rfind with position 0 matches only at the start, so it is a test for the prefix. A count of
    // 0 is refused here, whereas for a bit flip it means every read.
    if (parts[1].rfind(prefix, 0) != 0 || !parse_number(parts[1].substr(prefix.size()), 10, 1u << 30, value)
        || value == 0)
        return false;
    fault.times = static_cast<int>(value);
    return true;
}

// The four bytes fill the identifier in the order in which they are written, and each must fit in
// 8 bits.
std::optional<FlashIdentifier> parse_flash_id(const std::string& text)
{
    std::vector<unsigned long> list;
    if (!parse_hex_list(text, 4, 0xFF, list))
        return std::nullopt;
    return FlashIdentifier{static_cast<unsigned char>(list[0]), static_cast<unsigned char>(list[1]),
                           static_cast<unsigned char>(list[2]), static_cast<unsigned char>(list[3])};
}

// Returns an index from 0, as board_words_of_model expects, while the user counts from 1: "1"
// gives 0. Text that is no number in range is then tried as a name.
std::optional<int> board_model(const std::string& text)
{
    unsigned long number = 0;
    if (parse_number(text, 10, device::kBoardModelCount, number) && number >= 1)
        return static_cast<int>(number - 1);
    for (int i = 0; i < device::kBoardModelCount; ++i) {
        const std::string model = lower(device::kBoardSignatures[i].model);
        // Matches the full model name or its first word, ignoring case. A name without a space has
        // no shorter form, as find then returns npos and substr keeps it whole. If two models
        // begin with the same word, the first row wins.
        if (lower(text) == model || lower(text) == model.substr(0, model.find(' ')))
            return i;
    }
    return std::nullopt;
}

}  // namespace

// The board names come from the signature table, so a row added there shows up here by itself. The
// options and their defaults are plain text and must be kept in step with parse_reader_options and
// the default settings by hand.
std::string reader_options_help()
{
    std::string boards;
    for (const auto& row : device::kBoardSignatures)
        boards += std::string(boards.empty() ? "" : ", ") + row.model;
    return "Reader:\n"
           "  --identity TEXT        identity text (first 16 bytes; the tag is the first 3) [NGP ORVIK v1.02]\n"
           "  --serial HEX           serial number bytes, e.g. 0102030a0b00ff102000 [0123456789abcdef0000]\n"
           "  --board MODEL          board model by name or number 1-5 (" + boards + ") [1]\n"
           "  --board-words W0,W1,W2,W3  the four board words, hexadecimal\n"
           "  --label TEXT           volume label, also served as .windows-label [NGPREADER]\n"
           "Cartridge:\n"
           "  --cartridge FILE       cartridge image [a 2 MiB demonstration header]\n"
           "  --empty-slot           no cartridge (reads as 0xFF)\n"
           "  --mask-rom             a mask ROM cartridge, which ignores flash commands\n"
           "  --flash-id MM,DD,B2,TT flash identifier bytes, hexadecimal [98,2f,00,83]\n"
           "  --second-flash-id MM,DD,B2,TT  chip 1's identifier, for an image larger than 2 MiB [as chip 0]\n"
           "  --mirroring-bus        the bus leaves chip 1's base undecoded: a cartridge of one chip answers\n"
           "                         there again, reads and commands alike, in a window of 4 MiB\n"
           "Flash chips (ADDRESS is a cartridge address, hexadecimal, of any byte of the block):\n"
           "  --program-time US      how long a byte program keeps the chip busy [0]\n"
           "  --erase-time US        how long a block or chip erase keeps the chip busy [2000]\n"
           "  --chip-times typical|worst  the busy times of real chips: 9 us and 0.7 s, or 300 us and 15 s\n"
           "                         (--program-time and --erase-time win)\n"
           "  --protect-block ADDRESS    programs and erases of the block change nothing (repeatable)\n"
           "  --erase-fails ADDRESS      an erase of the block fails: half-erased, DQ5 set until a reset\n"
           "  --status-per-read      a busy chip's status is read once for each read of DUMP.ROM: the same\n"
           "                         status in every byte, DQ6 changing from read to read [from byte to byte]\n"
           "  --status-per-sector    a busy chip's status is read once for each 512-byte sector of a read of\n"
           "                         DUMP.ROM: twice for 1 KiB, so DQ6 at one byte reads the same each time\n"
           "  --program-fails ADDRESS[,times=N]  programs in the block do not take [every time]\n"
           "Faults (FILE is O-DRIVER.DMP, DUMP.ROM or CMD.CMD; ,skip=N lets N operations pass first,\n"
           "        ,times=N strikes N times only):\n"
           "  --fail-open FILE[,...]     opening the file fails with EIO\n"
           "  --fail-read FILE[,...]     reads fail with EIO\n"
           "  --fail-write FILE[,...]    writes fail with EIO\n"
           "  --fail-flush FILE[,...]    flushes (fsync) fail with EIO\n"
           "  --short-read FILE,bytes=N[,...]  reads deliver at most N bytes\n"
           "  --short-write FILE,bytes=N[,...] writes take at most N bytes\n"
           "  --read-only            CMD.CMD cannot be created or written (EACCES)\n"
           "  --ignore-rewrites      sectors of CMD.CMD written over in place are not carried out again: only a\n"
           "                         new command file is\n"
           "  --delay MS             wait before every operation\n"
           "  --unplug-after N       after N opens, reads and writes of the reader's files, everything fails\n"
           "  --unplug-after-commands N  after N command sectors carried out, everything fails\n"
           "  --flip-bit OFFSET[,mask=HEX][,skip=N][,times=N]  reads of DUMP.ROM that cover the byte at OFFSET\n"
           "                         (hexadecimal) flip its bits in mask [01]; skip=N reads pass first, then\n"
           "                         times=N reads flip it [every one]\n"
           "USB link (each read or write of the reader's files is one request):\n"
           "  --latency US           microseconds per request [0]\n"
           "  --bandwidth KIB        KiB per second of data [unlimited]\n"
           "Other:\n"
           "  --log FILE             append every operation served to FILE\n"
           "  --hold-at TEXT         hold the first operation whose log line begins with TEXT, once logged (with\n"
           "                         a line \"held\" after it), until the file given by --release-when exists\n"
           "  --release-when FILE    see --hold-at\n"
           "  --keep-cartridge FILE  when the program ends, write what the cartridge's chips hold to FILE\n"
           "  --help                 this text\n";
}

// The caller must look at error before using the options: after a failure the result still holds
// whatever was read up to that point. --help only sets a flag and does not end the parse, so a bad
// option after it is still reported.
ParsedOptions parse_reader_options(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    ReaderSimOptions& options = parsed.options;
    // Optional, so that an image given by the user, even an empty file, can be told from none; the
    // demonstration image stands in only for the latter.
    std::optional<std::vector<unsigned char>> image;
    std::optional<FlashIdentifier> flash_id;
    std::optional<FlashIdentifier> second_flash_id;
    bool mask_rom = false;
    bool empty_slot = false;
    // Kept apart from the two single times so that those win over the preset in whatever order the
    // options appear.
    std::optional<ChipTimes> chip_times;
    std::optional<std::chrono::microseconds> program_time;
    std::optional<std::chrono::microseconds> erase_time;
    // Each block fault's address, by the option that named it.
    std::vector<std::pair<std::string, std::uint32_t>> fault_addresses;

    // Captures the result by reference and returns a copy of it, so that each failing check can
    // set the message and leave in one statement.
    auto fail = [&parsed](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool has_value = i + 1 < arguments.size();
        // Read ahead before it is known whether the option takes a value. For a flag it goes
        // unused, and the next round treats that argument on its own.
        const std::string value = has_value ? arguments[i + 1] : std::string();
        // An option must be in one of these two lists and also have a branch in the chain below.
        // Left out of the lists it is reported as unknown; without a branch it would be accepted
        // and do nothing.
        static const std::vector<std::string> flags = {"--help",      "--mask-rom",      "--empty-slot",
                                                       "--read-only", "--mirroring-bus", "--status-per-read",
                                                       "--status-per-sector", "--ignore-rewrites"};
        static const std::vector<std::string> valued = {
            "--identity",  "--serial",    "--board",      "--board-words", "--label",
            "--cartridge", "--flash-id",  "--fail-open",  "--fail-read",   "--fail-write",
            "--fail-flush", "--short-read", "--short-write", "--delay",    "--unplug-after", "--log",
            "--second-flash-id", "--flip-bit", "--latency", "--bandwidth", "--program-time", "--erase-time",
            "--chip-times", "--protect-block", "--erase-fails", "--program-fails", "--unplug-after-commands",
            "--hold-at", "--release-when", "--keep-cartridge"};
        // Anything that does not begin with two dashes is positional, even text with a single dash
        // such as "-h".
        if (option.rfind("--", 0) != 0) {
            parsed.positional.push_back(option);
            continue;
        }
        const bool is_flag = std::find(flags.begin(), flags.end(), option) != flags.end();
        if (!is_flag && std::find(valued.begin(), valued.end(), option) == valued.end())
            return fail("unknown option " + option);
        if (!is_flag) {
            if (!has_value)
                return fail(option + " needs a value");
            // Steps over the value, so it is never taken for an option itself: "--label --help"
            // sets the label to "--help".
            ++i;
        }
        unsigned long number = 0;
        std::vector<unsigned long> list;
        Fault fault{Fault::Kind::OpenFails, 0, {}};
        if (option == "--help") {
            parsed.help = true;
        } else if (option == "--identity") {
            // Replaces the whole identity block, with zeros after the text.
            options.reader.identity_block = ReaderConfig::default_identity(value);
        } else if (option == "--serial") {
            // An odd number of digits would leave half a byte at the end.
            if (value.empty() || value.size() % 2 != 0)
                return fail("--serial wants an even number of hexadecimal digits");
            std::vector<unsigned char> serial;
            // Each pair of digits is one byte, in the order served: "0102030a" gives 01, 02, 03
            // and 0a. The length is not fixed here; ReaderModel cuts the reply to its reply area.
            for (std::size_t at = 0; at < value.size(); at += 2) {
                if (!parse_number(value.substr(at, 2), 16, 0xFF, number))
                    return fail("--serial wants hexadecimal digits: " + value);
                serial.push_back(static_cast<unsigned char>(number));
            }
            options.reader.serial = serial;
        } else if (option == "--board") {
            const auto model = board_model(value);
            if (!model)
                return fail("unknown board model: " + value);
            // Both --board and --board-words replace the whole map, so the later of the two on the
            // command line wins.
            options.reader.board_memory = ReaderConfig::board_words_of_model(*model);
        } else if (option == "--board-words") {
            if (!parse_hex_list(value, 4, 0xFFFF, list))
                return fail("--board-words wants four hexadecimal words, such as f747,1115,6f44,2b1");
            options.reader.board_memory = ReaderConfig::board_words(
                static_cast<std::uint16_t>(list[0]), static_cast<std::uint16_t>(list[1]),
                static_cast<std::uint16_t>(list[2]), static_cast<std::uint16_t>(list[3]));
        } else if (option == "--label") {
            options.label = value;
        } else if (option == "--cartridge") {
            // Opened as binary and read through stream buffer iterators, which, unlike formatted
            // input, do not skip bytes that look like white space.
            std::ifstream file(value, std::ios::binary);
            if (!file)
                return fail("cannot read the cartridge image " + value);
            image = std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
        } else if (option == "--empty-slot") {
            empty_slot = true;
        } else if (option == "--mask-rom") {
            mask_rom = true;
        } else if (option == "--flash-id" || option == "--second-flash-id") {
            const auto id = parse_flash_id(value);
            if (!id)
                return fail(option + " wants four hexadecimal bytes, such as 98,2f,00,83");
            (option == "--flash-id" ? flash_id : second_flash_id) = id;
        } else if (option == "--fail-open" || option == "--fail-read" || option == "--fail-write"
                   || option == "--fail-flush" || option == "--short-read" || option == "--short-write") {
            // The six fault options share one syntax and one parser and differ only in the kind
            // recorded.
            const Fault::Kind kind = option == "--fail-open"    ? Fault::Kind::OpenFails
                                     : option == "--fail-read"  ? Fault::Kind::ReadFails
                                     : option == "--fail-write" ? Fault::Kind::WriteFails
                                     : option == "--fail-flush" ? Fault::Kind::FlushFails
                                     : option == "--short-read" ? Fault::Kind::ShortRead
                                                                : Fault::Kind::ShortWrite;
            if (!parse_fault(kind, value, fault))
                return fail(option + " wants FILE[,bytes=N][,skip=N][,times=N]: " + value);
            // Repeated options add up, so one file can have several faults.
            options.faults.push_back(fault);
        } else if (option == "--read-only") {
            options.read_only = true;
        } else if (option == "--mirroring-bus") {
            options.reader.mirroring_bus = true;
        } else if (option == "--ignore-rewrites") {
            options.reader.ignores_rewritten_sectors = true;
        } else if (option == "--status-per-read") {
            // Shares one setting with --status-per-sector, so the later of the two wins; with
            // neither, the status is read for each byte.
            options.reader.status_reads = StatusReads::PerRead;
        } else if (option == "--status-per-sector") {
            options.reader.status_reads = StatusReads::PerSector;
        } else if (option == "--delay") {
            // At most 600000 ms, which is ten minutes for each operation.
            if (!parse_number(value, 10, 600000, number))
                return fail("--delay wants milliseconds: " + value);
            options.delay_ms = static_cast<int>(number);
        } else if (option == "--unplug-after") {
            if (!parse_number(value, 10, 1u << 30, number))
                return fail("--unplug-after wants a count: " + value);
            options.unplug_after = static_cast<long>(number);
        } else if (option == "--flip-bit") {
            BitFlip flip;
            if (!parse_bit_flip(value, flip))
                return fail("--flip-bit wants OFFSET[,mask=HEX][,skip=N][,times=N]: " + value);
            options.reader.bit_flips.push_back(flip);
        } else if (option == "--latency") {
            if (!parse_number(value, 10, 10'000'000, number))
                return fail("--latency wants microseconds: " + value);
            options.reader.link.latency = std::chrono::microseconds(number);
        } else if (option == "--bandwidth") {
            // 0 is refused rather than read as no limit; leaving the option out is the way to have
            // an unlimited link.
            if (!parse_number(value, 10, 1u << 30, number) || number == 0)
                return fail("--bandwidth wants KiB per second: " + value);
            // Widened before multiplying, because 2^30 KiB is 2^40 bytes, more than an unsigned
            // long of 32 bits can hold.
            options.reader.link.bytes_per_second = std::uint64_t{number} * 1024;
        } else if (option == "--log") {
            options.log_path = value;
        } else if (option == "--hold-at") {
            options.hold_at = value;
        } else if (option == "--release-when") {
            options.release_when = value;
        } else if (option == "--keep-cartridge") {
            options.keep_cartridge = value;
        } else if (option == "--program-time" || option == "--erase-time") {
            if (!parse_number(value, 10, kLongestBusyTime, number))
                return fail(option + " wants microseconds, at most " + std::to_string(kLongestBusyTime) + ": " + value);
            (option == "--program-time" ? program_time : erase_time) = std::chrono::microseconds(number);
        } else if (option == "--chip-times") {
            if (value == "typical")
                chip_times = kTypicalChipTimes;
            else if (value == "worst")
                chip_times = kWorstChipTimes;
            else
                return fail("--chip-times wants typical or worst: " + value);
        } else if (option == "--protect-block" || option == "--erase-fails") {
            // Limited to 24 bits, the width of the address a cartridge write command carries.
            if (!parse_number(value, 16, 0xFFFFFF, number))
                return fail(option + " wants a cartridge address, hexadecimal: " + value);
            const auto address = static_cast<std::uint32_t>(number);
            (option == "--protect-block" ? options.reader.flash_faults.protected_blocks
                                         : options.reader.flash_faults.failing_erases)
                .push_back(address);
            // Remembered with the name of its option, because whether the address lies in a flash
            // chip can be told only once the cartridge is built. The message can then name the
            // option at fault.
            fault_addresses.emplace_back(option, address);
        } else if (option == "--program-fails") {
            // Hides the Fault of the same name declared above: a program fault is a different type
            // and goes to the chips, not to the list of file faults.
            ProgramFault fault;
            if (!parse_program_fault(value, fault))
                return fail("--program-fails wants ADDRESS[,times=N], the address hexadecimal: " + value);
            options.reader.flash_faults.failing_programs.push_back(fault);
            fault_addresses.emplace_back(option, fault.address);
        } else if (option == "--unplug-after-commands") {
            if (!parse_number(value, 10, 1u << 30, number))
                return fail("--unplug-after-commands wants a count: " + value);
            // 0 is allowed and means that the reader is gone from the start, since ReaderModel
            // compares the commands carried out with this number.
            options.reader.unplug_after_commands = static_cast<long>(number);
        }
    }
    // Checked after the loop because the three options may come in any order. A hold is matched
    // against log lines and ended by a file, so it needs both; --release-when on its own is
    // accepted.
    if (!options.hold_at.empty() && (options.release_when.empty() || options.log_path.empty()))
        return fail("--hold-at needs --release-when and --log");
    // Each of these would describe a cartridge that is not there. The tests ask whether an option
    // was given, not what its value was.
    if (empty_slot && (image || mask_rom || flash_id || second_flash_id))
        return fail("--empty-slot takes no cartridge options");
    if (mask_rom && (flash_id || second_flash_id))
        return fail("--flash-id is for flash cartridges, not with --mask-rom");
    // A copy, so that image stays intact while cartridge is moved into the model below. With an
    // empty slot the demonstration image is made but not used.
    std::vector<unsigned char> cartridge = image ? *image : ReaderConfig::demo_cartridge_image();
    // An image that ends exactly at the second chip's base has no byte in that chip, hence <= and
    // not <. The size has to be checked before the move below, which leaves the vector without its
    // contents.
    if (second_flash_id && cartridge.size() <= device::kSecondChipBase)
        return fail("--second-flash-id needs a cartridge image larger than one 16 Mbit chip (2 MiB)");
    // The opposite bound: with a larger image a real second chip would answer at the base where
    // the first is to be mirrored.
    if (options.reader.mirroring_bus && (empty_slot || cartridge.size() > device::kSecondChipBase))
        return fail("--mirroring-bus needs a cartridge of one chip: an image of 2 MiB or less");
    // Only the kind of cartridge, its contents and its identifiers are settled here. Busy times,
    // flash faults, status reads and the mirroring bus stay in the settings until the ReaderModel
    // constructor hands them to the cartridge.
    if (empty_slot)
        options.reader.cartridge = CartridgeModel::empty_slot();
    else if (mask_rom)
        options.reader.cartridge = CartridgeModel::mask_rom(std::move(cartridge));
    else
        options.reader.cartridge =
            CartridgeModel::flash(std::move(cartridge), flash_id.value_or(FlashIdentifier{}), second_flash_id);
    // Runs in command-line order, so the first address that does not fit is the one reported.
    for (const auto& [option, address] : fault_addresses) {
        // Tested before the address, so that a mask ROM or an empty slot gets the message that
        // names the real reason.
        if (options.reader.cartridge.kind() != CartridgeModel::Kind::Flash)
            return fail(option + " is for flash cartridges");
        if (!options.reader.cartridge.in_flash_chip(address))
            return fail(option + " " + hex_address(address) + " is in no flash chip of the cartridge");
    }
    ChipTimes& times = options.reader.chip_times;
    // Lays the settings over each other, weakest first: the defaults, then the preset, then the
    // single times. "--chip-times typical --erase-time 500" keeps the preset's program time and
    // sets the erase time to 500 microseconds.
    times = chip_times.value_or(ChipTimes{});
    times.program = program_time.value_or(times.program);
    times.erase = erase_time.value_or(times.erase);
    return parsed;
}

}  // namespace orvik::sim
