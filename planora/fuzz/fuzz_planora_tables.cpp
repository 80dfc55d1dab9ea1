// Reads the fuzzer's bytes as the library's stored tables, one after another from one archive: a
// layer table, its width codes, drawing information, a line-type pattern list, a point list and a
// region; the first byte picks seek or buffered reading. A table that is refused must stay as it
// was. The point list read is then split where it crosses itself and clipped by a rectangle.
#include "Archive.h"
#include "DRects.h"
#include "DRegion.h"
#include "DrawInfo.h"
#include "DrawPattern.h"
#include "FuzzedArchive.h"
#include "LayerDataBase.h"
#include "MemFile.h"
#include "RecordLayer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Runs read; when it refuses the data, same() must still hold. False when the archive is spent.
template <typename Read, typename Same> bool Attempt(Read read, Same same)
{
    try {
        read();
    } catch (CArchiveException* e) {
        e->Delete();
        if (!same()) std::abort();
        return false;
    }
    return true;
}

std::vector<CString> LayerNames(const CLayerDataBase& table)
{
    std::vector<CString> names;
    for (POSITION position = table.GetHeadPosition(); position;)
        names.push_back(static_cast<CLayerData*>(table.GetNext(position))->m_strName);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    FuzzedArchive fuzzed(data, size);
    CArchive& ar = fuzzed.Archive();

    CLayerDataBase layers;
    layers.SetSystemLayer(0);
    const std::vector<CString> names = LayerNames(layers);
    bool more = Attempt([&] { layers.Serialize(ar); }, [&] { return LayerNames(layers) == names; });
    if (more) more = Attempt([&] { layers.Serialize2(ar); }, [] { return true; });

    CDrawInfo info;
    const CDrawInfo infoBefore = info;
    if (more) more = Attempt([&] { info.Serialize(ar); }, [&] { return info == infoBefore; });

    CDrawPatternList patterns;
    patterns.SetDefAllData(CLinePitchData());
    if (more) more = Attempt([&] { patterns.Serialize(ar); }, [&] { return patterns.GetCount() == 13; });
    for (POSITION position = patterns.GetHeadPosition(); position;) {
        const CDrawPattern* pattern = static_cast<CDrawPattern*>(patterns.GetNext(position));
        if (pattern->m_nType > 7 || pattern->m_nCount < 0 || pattern->m_nCount > CDrawPattern::kMaxElements) std::abort();
    }

    CDPoints points;
    points = CDPoint(1, 1);
    if (more) more = Attempt([&] { points.Serialize(ar); }, [&] { return points.GetSize() == 1; });

    CDRegion region;
    if (more) Attempt([&] { region.Serialize(ar); }, [&] { return region.IsEmpty(); });

    // The geometry on what was read, kept small: the splitting is quadratic.
    if (points.GetSize() <= 64) {
        CDRegionArray pieces;
        unsigned char flag = 0;
        points.OwnCross(pieces, flag);
        CDRegionArray clipped;
        CDRect(-10, -10, 10, 10).RectClippingPolygon(clipped, points);
        CDRects segments;
        points.RegionClippingLine(segments, CDRect(-100, 0, 100, 1), 1);
    }
    ClearFileBuffer();
    return 0;
}
