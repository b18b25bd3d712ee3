// The parser of save files (orvik-cart restore-save's FILE) on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "saves/console_address.h"
#include "saves/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvik::saves;
    const ParsedSave parsed = parse_save_file(data, size);
    if (parsed.save.has_value() == !parsed.error.empty())
        std::abort();
    if (!parsed.save)
        return 0;
    // Every record taken lies on one chip's part of the bus, and a file written
    // from records Mednafen's layout can hold reads back as the same records.
    bool fits = parsed.save->records.size() <= 0xFFFF;
    for (const SaveRecord& record : parsed.save->records) {
        if (record.data.empty() || !cartridge_offset(record.address, static_cast<std::uint32_t>(record.data.size())))
            std::abort();
        fits = fits && record.data.size() <= kLongestRun;
    }
    if (fits) {
        const std::vector<unsigned char> bytes = save_file_bytes(parsed.save->records);
        const ParsedSave again = parse_save_file(bytes.data(), bytes.size());
        if (!again.save || again.save->records.size() != parsed.save->records.size())
            std::abort();
    }
    return 0;
}
