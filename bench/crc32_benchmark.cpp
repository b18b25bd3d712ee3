// crc32_block and parse_cartridge_header on 1 KiB, beside zlib's crc32; and
// an image's four hashes as a backup computes them, beside Qt's.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

#include <QCryptographicHash>

#include "backup/image_hashes.h"
#include "cartridge/cartridge_header.h"
#include "cartridge/crc32.h"

namespace {

// Makes a block that passes the parser's magic check and holds varied bytes elsewhere; as 131 is
// odd, each run of 256 filler bytes takes every value once.
std::vector<unsigned char> header_block()
{
    std::vector<unsigned char> block(1024);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<unsigned char>(i * 131 + 7);
    const char notice[] = " LICENSED BY SNK CORPORATION";
    // The - 1 drops the terminating zero: 28 characters fill bytes 0x00 to 0x1B, short of the game
    // number at 0x20.
    std::copy(notice, notice + sizeof notice - 1, block.begin());
    block[0x20] = 0x34;  // game number 0x1234, in no row: the whole lookup runs
    block[0x21] = 0x12;
    return block;
}

void crc32_block_1k(benchmark::State& state)
{
    // Made outside the loop, so filling the block is not timed.
    const auto block = header_block();
    for (auto _ : state)
        benchmark::DoNotOptimize(orvik::cartridge::crc32_block(1024, block.data()));
    state.SetBytesProcessed(state.iterations() * 1024);
}

void zlib_crc32_1k(benchmark::State& state)
{
    const auto block = header_block();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(crc32(0, nullptr, 0), block.data(), 1024));
    state.SetBytesProcessed(state.iterations() * 1024);
}

void parse_cartridge_header_1k(benchmark::State& state)
{
    const auto block = header_block();
    for (auto _ : state) {
        // A new info each time, since the parser sets found but never clears it; building and
        // freeing its strings is therefore part of the time.
        orvik::cartridge::CartridgeInfo info;
        benchmark::DoNotOptimize(orvik::cartridge::parse_cartridge_header(block.data(), info));
        benchmark::DoNotOptimize(info);
    }
    state.SetBytesProcessed(state.iterations() * 1024);
}

// Must stay a multiple of kPart: the loops below hand over kPart bytes at each step, four steps
// for this size, with no shorter last one.
constexpr std::size_t kImage = 4 << 20;
constexpr std::size_t kPart = 1 << 20;  // as a backup's reads deliver them

std::vector<unsigned char> image()
{
    std::vector<unsigned char> bytes(kImage);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    return bytes;
}

void image_sums_4m(benchmark::State& state)
{
    const auto bytes = image();
    for (auto _ : state) {
        orvik::backup::ImageSummer summer;
        for (std::size_t at = 0; at < bytes.size(); at += kPart)
            summer.add(bytes.data() + at, kPart);
        benchmark::DoNotOptimize(summer.sums());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kImage));
}

// Runs the algorithms one after another, so the image's bytes are passed over three times. The
// rate still counts kImage once an iteration, which keeps it comparable with image_sums_4m.
void qt_hashes_4m(benchmark::State& state)
{
    const auto bytes = image();
    for (auto _ : state) {
        for (const auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha1, QCryptographicHash::Sha256}) {
            QCryptographicHash hash(algorithm);
            for (std::size_t at = 0; at < bytes.size(); at += kPart)
                hash.addData(reinterpret_cast<const char*>(bytes.data() + at), static_cast<int>(kPart));
            benchmark::DoNotOptimize(hash.result());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kImage));
}

}  // namespace

BENCHMARK(crc32_block_1k);
BENCHMARK(zlib_crc32_1k);
BENCHMARK(parse_cartridge_header_1k);
// Rates come from wall time, so work done on threads other than the benchmark's own would count
// too.
BENCHMARK(image_sums_4m)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(qt_hashes_4m)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
