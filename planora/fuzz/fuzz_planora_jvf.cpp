// Writes the fuzzer's bytes as a stroke-font file, reads it with the library's font reader and
// draws every single-byte character and the double-byte ones the header names, upright, turned and
// vertical, into a logging device: a short or damaged file may draw nothing, never read outside
// itself, and every polyline holds 2 to 33 points.
#include "Gdi.h"
#include "ScreenEnvironment.h"
#include "kvFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void CheckRuns(const CDC& dc)
{
    for (const CDrawCall& call : dc.GetCallLog())
        if (call.kind != CDrawCall::polyline || call.points.size() < 2 || call.points.size() > 33) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = "/tmp/fuzz_planora_jvf." + std::to_string(getpid()) + ".jvf";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    CkvFile font{CString(path)};
    if (!font.IsUseVFont()) {
        if (font.CellSize() != 31 || font.Baseline() != 6) std::abort();
        std::remove(path.c_str());
        return 0;
    }
    const CScreenEnvironment screen;
    if (font.VfOpen()) {
        for (unsigned code = 32; code < 256; ++code) {
            CDC dc;
            dc.EnableCallLog(TRUE);
            const char chars[2] = {char(code), 0};
            font.DrawVectString(24, 12, 450 * int(code % 9), 0, int(code & 1), int(code & 2), int(code % 4), 100, 100,
                                chars, dc, screen);
            CheckRuns(dc);
        }
        for (std::size_t i = 0; i + 1 < 16 && i + 1 < size; i += 2) {
            CDC dc;
            dc.EnableCallLog(TRUE);
            const char chars[3] = {char(0x80 | data[i]), char(data[i + 1] | 1), 0};
            font.DrawVectString(24, 12, 900, 0, 0, 1, 0, 100, 100, chars, dc, screen);
            CheckRuns(dc);
        }
        font.VfClose();
    }
    std::remove(path.c_str());
    return 0;
}
