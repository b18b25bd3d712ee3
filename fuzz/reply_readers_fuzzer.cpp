// The reply readers, both searches, the commands, the detection run and the
// cartridge report against a drive whose files have fuzzed sizes and contents,
// and whose reads come short or fail as the input says.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runs/cartridge_report.h"
#include "device/commands.h"
#include "device/device_context.h"
#include "device/discovery.h"
#include "device/reply_files.h"
#include "log/run_sink.h"
#include "platform/platform.h"
#include "sim/simulated_platform.h"
#include "runs/detection_run.h"

namespace {

// Stands in for the window or terminal: the runs need a sink to report to, and here only their
// handling of the drive matters, so entries and verdicts are dropped.
class DiscardingSink : public orvik::RunSink {
public:
    void entry(const orvik::Entry&) override {}
    void verdict(int) override {}
};

// Builds one drive file from the input: a single fill byte throughout, with up to 64 chosen bytes
// laid over it. A few input bytes can so describe a file of up to 36864 bytes.
std::vector<unsigned char> file_of(FuzzedDataProvider& input)
{
    // Sizes around the offsets the readers use: 0, 1024, 0x8000 and beyond.
    const auto size = input.ConsumeIntegralInRange<std::size_t>(0, 0x8000 + 4096);
    std::vector<unsigned char> bytes(size, input.ConsumeIntegral<unsigned char>());
    const std::vector<unsigned char> head = input.ConsumeBytes<unsigned char>(input.ConsumeIntegralInRange(0, 64));
    // The head moves to 0x8000 only when the file reaches past it. The loop also stops at size, so
    // a file of 0x8001 bytes takes just one byte of the head there.
    const std::size_t at = size > 0x8000 && input.ConsumeBool() ? 0x8000 : 0;
    for (std::size_t i = 0; i < head.size() && at + i < size; ++i)
        bytes[at + i] = head[i];
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so that the stream is opened once and not again for each input.
    static std::FILE* discard = std::fopen("/dev/null", "w");
    orvik::device::set_diagnostic_stream(discard);
    FuzzedDataProvider input(data, size);

    orvik::sim::SimulatedPlatform drives;
    orvik::sim::SimDrive drive;
    drive.label = input.ConsumeRandomLengthString(300);
    drive.label_fails = input.ConsumeBool();
    drive.files["O-DRIVER.DMP"] = file_of(input);
    drive.files["DUMP.ROM"] = file_of(input);
    const char letter = static_cast<char>('A' + input.ConsumeIntegralInRange(0, 25));
    drives.attach(letter, drive);
    for (const char* name : {"O-DRIVER.DMP", "DUMP.ROM", "CMD.CMD"}) {
        // A name can get both this fault and the one below, or neither.
        if (input.ConsumeBool())
            drives.inject({orvik::sim::Fault::Kind::ShortRead, letter, name, input.ConsumeIntegralInRange(0u, 2048u),
                           input.ConsumeIntegralInRange(0, 4), 0});
        if (input.ConsumeBool())
            drives.inject({input.PickValueInArray({orvik::sim::Fault::Kind::OpenFails,
                                                   orvik::sim::Fault::Kind::ReadFails,
                                                   orvik::sim::Fault::Kind::WriteFails}),
                           letter, name, 0, input.ConsumeIntegralInRange(0, 6), input.ConsumeIntegralInRange(0, 2)});
    }
    orvik::platform::install(&drives);
    // The context outlives a call, so it is reset here; otherwise what one input left behind could
    // change how the next one runs.
    orvik::device::device_context() = orvik::device::DeviceContext{};

    DiscardingSink sink;
    orvik::run_detection(sink, input.ConsumeBool() ? letter : 0);
    orvik::cartridge::run_cartridge_report(sink);

    unsigned char buffer[2048];
    const auto count = input.ConsumeIntegralInRange<std::uint32_t>(0, 1023);
    orvik::device::read_serial_number(buffer, count);
    orvik::device::read_board_word(input.ConsumeIntegral<std::uint32_t>());
    // The path is fixed to drive E, while the attached drive has the letter drawn above; the two
    // agree when the draw is 4.
    orvik::device::read_identity_file("E:\\O-DRIVER.DMP", buffer, count, input.ConsumeIntegral<std::uint32_t>());
    orvik::device::read_cartridge_window(buffer, input.ConsumeIntegralInRange<std::uint32_t>(0, 2048), 0);

    // The simulated drives are local to this call, so the installed pointer must be withdrawn
    // before they are destroyed.
    orvik::platform::install(nullptr);
    return 0;
}
