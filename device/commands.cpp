/*
 * Each command is built as zeroed 512-byte sectors on the stack, filled with its code and
 * parameters, and handed to send_commands, which adds the mark and the CRC. Commands that expect
 * an answer go out on the letter side and then read it from "O-DRIVER.DMP" on the same drive. The
 * side's search must therefore have selected a drive first, and no other command may come between
 * sending and reading.
 */
#include "device/commands.h"

#include <cstdio>
#include <cstring>

#include "device/bus_writes.h"
#include "device/command_file.h"
#include "device/device_context.h"
#include "device/protocol.h"
#include "device/reply_files.h"
#include "device/sector_fields.h"
#include "platform/aligned_buffer.h"

namespace orvik::device {

namespace {

std::uint32_t read_reply(unsigned char* buffer, std::uint32_t count, platform::Error* error)
{
    char path[260];
    std::snprintf(path, sizeof path, "%c:\\%s", device_context().device_letter, kDriverFile);
    return read_identity_file(path, buffer, count, 0, error);
}

}  // namespace

void send_bare_command(platform::Error* error)
{
    alignas(platform::kUnbufferedAlignment) unsigned char sector[kSectorSize] = {};
    put_code(sector, kCommandBare);
    send_commands(DriveSide::Label, sector, kSectorSize, error);
}

void write_cartridge_bytes(const std::int32_t* addresses, const unsigned char* values, int count,
                           platform::Error* error)
{
    // The bound also keeps the loop below inside the array of 10 * 512 = 5120 bytes. A refused
    // count leaves error untouched.
    if (count < 1 || count > kMaxCartridgeWrites)
        return;
    alignas(platform::kUnbufferedAlignment) unsigned char sectors[kMaxCartridgeWrites * kSectorSize] = {};
    // The sectors keep the order of the arrays: the third write starts at byte 1024.
    for (int i = 0; i < count; ++i)
        encode_bus_write({addresses[i], values[i]}, sectors + i * kSectorSize);
    send_commands(DriveSide::Label, sectors, static_cast<std::uint32_t>(count) * kSectorSize, error);
}

int read_serial_number(unsigned char* buffer, std::uint32_t len, platform::Error* error)
{
    alignas(platform::kUnbufferedAlignment) unsigned char sector[kSectorSize] = {};
    put_code(sector, kCommandSerialNumber);
    if (send_commands(DriveSide::Letter, sector, kSectorSize, error) == 0)
        return 0;
    return read_reply(buffer, len, error) != 0 ? 1 : 0;
}

std::uint16_t read_board_word(std::uint32_t address, platform::Error* error)
{
    alignas(platform::kUnbufferedAlignment) unsigned char sector[kSectorSize] = {};
    put_code(sector, kCommandBoardWord);
    put_bytes(sector + kParameterOffset, address, 4);
    // Both outcomes are collected separately, because the reply is read even after a failed
    // command and only then is it known which reason to report.
    platform::Error command;
    const bool sent = send_commands(DriveSide::Letter, sector, kSectorSize, &command) != 0;

    unsigned char word[2] = {};
    platform::Error reply;
    const bool answered = read_reply(word, sizeof word, &reply) != 0;
    // A failed command is the first cause, and it says why a word is stale.
    if (!sent)
        platform::Error::set(error, command);
    else if (!answered)
        platform::Error::set(error, reply);
    if (!answered)
        return 0;
    // Bytes 0x34, 0x12 give 0x34 + 256 * 0x12 = 0x1234.
    return static_cast<std::uint16_t>(word[0] + 256 * word[1]);
}

}  // namespace orvik::device
