// The simulated reader's command-file decoder, and the reader acting on what
// it decodes, on any bytes written in any pieces.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sim/command_decoder.h"
#include "sim/reader_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const orvik::sim::DecodedFile decoded = orvik::sim::decode_command_file(data, size);
    if (decoded.sectors.size() != size / 512 || decoded.trailing_bytes != size % 512)
        std::abort();

    // A small cartridge keeps each run cheap; the flash chip is the same.
    static const orvik::sim::ReaderConfig config = [] {
        orvik::sim::ReaderConfig small;
        small.cartridge = orvik::sim::CartridgeModel::flash(std::vector<unsigned char>(4096, 0x5A));
        return small;
    }();
    FuzzedDataProvider input(data, size);
    orvik::sim::ReaderModel reader(config);
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeBool())
            reader.begin_command_file();
        const auto offset = input.ConsumeIntegralInRange<std::uint64_t>(0, 8192);
        const std::vector<std::uint8_t> piece = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 2048));
        reader.write_command_file(offset, piece.data(), piece.size());
    }
    unsigned char window[2048];
    reader.read(orvik::sim::ReaderModel::File::Driver, 0, window, sizeof window);
    reader.read(orvik::sim::ReaderModel::File::Cartridge, 0, window, sizeof window);
    reader.read(orvik::sim::ReaderModel::File::Command, 0, window, sizeof window);
    return 0;
}
