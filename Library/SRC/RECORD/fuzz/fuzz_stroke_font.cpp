// Reads the fuzzer's bytes as a stroke-font file and decodes every single-byte glyph and the
// double-byte glyphs whose codes the data name, checking that each point is a decoded word and
// that no glyph yields more points than the file holds words.
#include "MemFile.h"
#include "StrokeFontDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void DecodeGlyph(StrokeFontDecoder& decoder, CFile& file, unsigned code, std::size_t size)
{
    if (!decoder.FindGlyph(file, code))
        return;
    const int baseline = decoder.Baseline();
    for (std::size_t points = 0;; ++points) {
        if (points > size / 2)
            std::abort();
        StrokeFontPoint point;
        const int flags = decoder.ReadPoint(file, point);
        if (flags & StrokeFontDecoder::kLastPoint)
            return;
        if (point.x < 0 || point.x > 127 || point.y < -baseline || point.y > 127 - baseline)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes(data, data + size);
    CMemFile file(bytes.data(), unsigned(bytes.size()));
    StrokeFontDecoder decoder;
    if (!decoder.ReadIndex(file))
        return 0;
    if (decoder.CellHeight() <= 0)
        std::abort();
    for (unsigned code = 0; code < 256; ++code)
        DecodeGlyph(decoder, file, code, size);
    // The header's unused bytes name double-byte codes to try.
    for (int i = 0; i + 1 < StrokeFontDecoder::kHeaderSize; i += 2)
        DecodeGlyph(decoder, file, 0x8000u | unsigned(bytes[std::size_t(i)] << 8) | bytes[std::size_t(i) + 1], size);
    return 0;
}
