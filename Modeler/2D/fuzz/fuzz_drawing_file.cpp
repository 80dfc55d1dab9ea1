// Reads the fuzzer's bytes as the drawing stream of a "Contents" stream: once into an empty drawing,
// and once inserted into an open drawing that has a draw layer 0. Damaged input may only be refused;
// a refused read must leave the open drawing as it was.
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/DrawingFile.h"
#include "MemFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

BOOL ReadInto(std::vector<BYTE>& bytes, CDR2D_Kernel& kernel)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CString error;
    return ReadQdwStream(file, "fuzz.qdw", kernel, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<BYTE> bytes(data, data + size);

    CDR2D_Kernel fresh;
    fresh.SetHistoryMark("ﾌｧｲﾙ読込み");
    ReadInto(bytes, fresh);
    fresh.CloseHistoryMark();

    CDR2D_Kernel open;
    open.SetHistoryMark("ﾌｧｲﾙ読込み");
    auto* pZero = new CDR2D_Layer(0, "0", 0);
    open.AddDrawLayer(pZero, 0);
    auto* pLine = new CDR2D_Line(pZero);
    const Geo2dPoint start {0, 0, 0}, end {1, 1, 0};
    pLine->Set(&start, &end, 0, 1);
    open.AddEntity(pLine, 0);
    open.CloseHistoryMark();

    open.SetHistoryMark("insert");
    open.SetInsertMode(1);
    const std::size_t entitiesBefore = open.GetEntities().size();
    const BOOL read = ReadInto(bytes, open);
    open.SetInsertMode(0);
    open.CloseHistoryMark();
    if (!read && (open.GetEntities().size() != entitiesBefore || open.GetDrawLayers().size() != 1)) std::abort();
    return 0;
}
