// floor_detect READER_FOLDER: the system calls of "orvik-cart detect" against
// the default simulated reader, and nothing else. Built a second time as
// floor_detect_qtcore, which also has QtCore loaded as orvik-cart has: what is
// left between that one and the tool is the tool's own work.
#include "bench/floor_io.h"

#ifdef FLOOR_LOADS_QTCORE
#include <QtGlobal>
#endif

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
#ifdef FLOOR_LOADS_QTCORE
    // A call into QtCore, so the library is loaded and relocated.
    if (!qVersion())
        return 1;
#endif
    alignas(4096) unsigned char reply[2048];
    unsigned char sector[512];

    floor_io::say(1, "Open device...\n");
    const floor_io::Reader reader = floor_io::find_reader(argv[1]);
    floor_io::read_label(reader);
    floor_io::read_unbuffered(reader, "O-DRIVER.DMP", reply, 2048, 0x8000);
    const int lock = floor_io::lock_reader(reader);
    floor_io::say(1, "Find: NGPREADER\n");
    floor_io::say(1, "Firmware: NGP ORVIK v1.02\n");
    floor_io::say(1, "\n");
    floor_io::say(1, "Read serial number...\n");
    floor_io::frame(sector, 0x04F0, nullptr, 0);
    floor_io::write_commands(reader, sector, 512);
    floor_io::read_unbuffered(reader, "O-DRIVER.DMP", reply, 2048, 0);
    floor_io::say(1, "SN: 123456789abcdef\n");
    for (unsigned k = 0; k < 4; ++k) {
        const std::uint32_t address = 0x8000000 + k * 0x400;
        const unsigned char parameters[4] = {static_cast<unsigned char>(address), static_cast<unsigned char>(address >> 8),
                                             static_cast<unsigned char>(address >> 16),
                                             static_cast<unsigned char>(address >> 24)};
        floor_io::frame(sector, 0xE2F0, parameters, 4);
        floor_io::write_commands(reader, sector, 512);
        floor_io::read_unbuffered(reader, "O-DRIVER.DMP", reply, 2048, 0);
    }
    floor_io::say(1, "PCB TYPE is:Varnel V2\n");
    floor_io::say(1, ">Success!\n");
    floor_io::say(1, "\n----------------------------------------\n\n\n");
    floor_io::let_go(reader, lock);
    return 0;
}
