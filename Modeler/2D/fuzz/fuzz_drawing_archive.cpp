// Reads the fuzzer's bytes as the native archive of a drawing, into an open drawing with a draw layer, a guide
// layer and a line. Damaged input may only be refused, and a refused read must leave the drawing as it was; a
// drawing read whole must write its archive again without faults (or refuse with a message).
#include "Archive.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "MemFile.h"
#include "2D/NativeArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<BYTE> bytes(data, data + size);
    CDR2D_Kernel kernel;
    kernel.SetHistoryMark("新規作成");
    auto* pLayer = new CDR2D_Layer(0, "0", 0);
    kernel.AddDrawLayer(pLayer, 0);
    kernel.AddGuideLayer(new CDR2D_Layer(int(0x80000001u), "G", 0), 0);
    auto* pLine = new CDR2D_Line(pLayer);
    const Geo2dPoint start {0, 0, 0}, end {1, 1, 0};
    pLine->Set(&start, &end, 0, 1);
    kernel.AddEntity(pLine, 0);
    kernel.CloseHistoryMark();

    kernel.SetHistoryMark("read");
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CString error;
    const BOOL read = ReadDrawingArchiveStream(file, "fuzz.drawing", kernel, error);
    kernel.CloseHistoryMark();
    if (!read) {
        if (kernel.GetEntities().size() != 1 || kernel.GetDrawLayers().size() != 1 || kernel.GetGuideLayers().size() != 1)
            std::abort();
        return 0;
    }
    CMemFile out;
    try {
        CArchive ar(&out, CArchive::store);
        kernel.Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
