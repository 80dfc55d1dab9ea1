// Reads the fuzzer's bytes as an entity list (the first byte picks seek or buffered reading) into
// a list that already holds one line; a list that is refused must stay as it was. What was read is
// then measured, broken into its elementary entities, drawn into a memory DC and written again.
#include "Archive.h"
#include "CADDB.h"
#include "CADOption.h"
#include "FuzzedArchive.h"
#include "Gdi.h"
#include "LineData.h"
#include "ListData.h"
#include "MemFile.h"
#include "RecordLayer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// fontconfig keeps its configuration for the process's lifetime.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    FuzzedArchive fuzzed(data, size);
    CArchive& ar = fuzzed.Archive();

    CCADOption options;
    options.m_ScreenEnv.m_dScale = (data[0] & 4) ? 0.05 : 1;
    options.m_ScreenEnv.m_rcScreen = CRect(0, 0, 128, 128);
    options.m_ScreenEnv.MakeupClipRegion();
    options.m_ScreenEnv.m_nDrawFlags = (data[0] & 8) ? 8 : 0;
    options.m_ScreenEnv.m_nTextBatch = data[0] & 16;
    options.m_ScreenEnv.m_nSegmentBatch = data[0] & 32;
    options.m_nPenMode = 1 + (data[0] >> 6) % 3;
    options.m_PatternList.SetDefAllData(CLinePitchData());
    for (double& width : options.m_dPenWidth) width = 0.5;

    CCADDB list;
    list.InsertList(options, new CLineData(CDPoint(0, 0), CDPoint(10, 10)));
    try {
        list.Serialize(ar);
    } catch (CArchiveException* e) {
        e->Delete();
        if (list.GetCount() != 1 || list.GetCount2() != 1) std::abort();
    }
    ClearFileBuffer();

    CDC dc;
    dc.CreateMemoryDC(128, 128);
    for (POSITION position = list.GetHeadPosition(); position;) {
        CPrimitive* entity = static_cast<CPrimitive*>(list.GetNext(position));
        CDRect box;
        entity->GetMinMaxRect(box);
        CListData pieces;
        entity->Entity(pieces);
    }
    list.AllDraw(dc, options);

    CMemFile out;
    CArchive store(&out, CArchive::store);
    list.Serialize(store);
    store.Close();
    return 0;
}
