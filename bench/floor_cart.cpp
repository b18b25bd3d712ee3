// floor_cart READER_FOLDER: the system calls of "orvik-cart cart" against the
// default simulated reader, and nothing else.
#include "bench/floor_io.h"
#include "device/flash_sequences.h"

namespace {

using orvik::device::BusCycle;
using orvik::device::kIdentifierRead;
using orvik::device::kReset;

// Frames one bus cycle: the address's low 24 bits, low byte first, then the value. Address 0x5555
// with 0xAA gives the parameters 55 55 00 AA, at bytes 3 to 6 of the sector.
void cycle(unsigned char* sector, std::uint32_t address, unsigned char value)
{
    const unsigned char parameters[4] = {static_cast<unsigned char>(address), static_cast<unsigned char>(address >> 8),
                                         static_cast<unsigned char>(address >> 16), value};
    floor_io::frame(sector, 0x0208, parameters, 4);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // read_unbuffered opens with O_DIRECT, which can refuse a buffer that is not aligned.
    alignas(4096) unsigned char block[1024];
    unsigned char sectors[3 * 512];

    const floor_io::Reader reader = floor_io::find_reader(argv[1]);
    floor_io::read_label(reader);
    floor_io::read_unbuffered(reader, "O-DRIVER.DMP", block, 1024, 0x8000);
    floor_io::say(2, "FW:NGP ORVIK v1.02\n");
    // Taken without waiting, before the first command is written: if another run holds the lock,
    // the program exits with 1.
    const int lock = floor_io::lock_reader(reader);
    floor_io::say(1, "--Device information--\n");
    floor_io::say(1, "Device: NGP ORVIK v1.02\n");
    floor_io::say(1, "\n");
    floor_io::frame(sectors, 0x0108, nullptr, 0);
    floor_io::write_commands(reader, sectors, 512);
    floor_io::read_unbuffered(reader, "DUMP.ROM", block, 1024, 0);
    // kIdentifierRead must have three cycles: sectors has room for no more, and the write below
    // sends all 1536 bytes.
    for (std::size_t i = 0; i < kIdentifierRead.size(); ++i)
        cycle(sectors + 512 * i, kIdentifierRead[i].address, kIdentifierRead[i].value);
    floor_io::write_commands(reader, sectors, 1536);
    floor_io::read_unbuffered(reader, "DUMP.ROM", block, 1024, 0);
    // Each reset cycle goes in a command file of its own, built in the first sector.
    for (const BusCycle& reset : kReset) {
        cycle(sectors, reset.address, reset.value);
        floor_io::write_commands(reader, sectors, 512);
    }
    // Fixed text: the blocks read are not looked at, so parsing and lookup stay out of the
    // measurement.
    floor_io::say(1, "--Flash cart information--\n");
    floor_io::say(1, "Flash type: Orvik V1.\n");
    floor_io::say(1, "Flash size: 32mbit.\n");
    floor_io::say(1, "\n");
    floor_io::read_unbuffered(reader, "DUMP.ROM", block, 1024, 0);
    floor_io::say(1, "--Game cart information--\n");
    floor_io::say(1, "Description: Cool Cool Jam (Jpn)\n");
    floor_io::say(1, "Title: \xE3\x82\xAF\xE3\x83\xAB\xE3\x82\xAF\xE3\x83\xAB \xE3\x82\xB8\xE3\x83\xA3\xE3\x83\xA0\n");
    floor_io::say(1, "SIZE: 2048KB\n");
    floor_io::say(1, "System: Color\n");
    floor_io::say(1, "\n----------------------------------------\n\n\n");
    floor_io::let_go(reader, lock);
    return 0;
}
