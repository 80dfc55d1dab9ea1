/*
 * Holds an area bounded by a list of lines, arcs and splines, and draws it as a raster, a solid or
 * a frame. AppendElement flattens one element into points. GetRound uses it to join everything
 * into one chain for the box, and GetRoundAndHole to build separate loops for drawing. An element
 * holds its end but not its start, so both pass along the last point reached. OnlyDraw chooses by
 * fill kind and falls back from raster to solid and from solid to frame.
 */
#include "RegionData.h"

#include "Archive.h"
#include "CADOption.h"
#include "DRects.h"
#include "EntityDrawing.h"
#include "EntityRecords.h"
#include "ListData.h"
#include "RecordLayer.h"
#include "SegmentGeometry.h"
#include "Splines.h"

#include <vector>

IMPLEMENT_SERIAL(CRegionData, CPrimitive, 0)

namespace {

// The tile origin, tile angle and raster count only for this fill kind: other kinds neither
// archive nor transform them.
constexpr BYTE kRasterFill = 2;
// Fixed division numbers for the region's splines of type 1 and 2; unlike a polyline's, these
// curves do not follow the options.
constexpr int kSplineDivisions1 = 10;
constexpr int kSplineDivisions2 = 19;

// Returns a copy, so the point stays valid while the array it came from grows. An empty array
// gives a default point.
CDPoint LastOf(const CDPoints& points) { return points.GetSize() ? *points.GetAt(points.GetUpperBound()) : CDPoint(); }

}  // namespace

CRegionData::CRegionData() : CPrimitive(1)
{
    // A new region starts as a solid area in middle grey.
    SetSolidPattern(1);
    SetSolidColor(RGB(128, 128, 128));
}

CRegionData::CRegionData(const CRegionData& other) : CPrimitive(other, 1)
{
    *this = other;
}

CRegionData& CRegionData::operator=(const CRegionData& other)
{
    if (this == &other) return *this;
    CPrimitive::operator=(other);
    m_Region = other.m_Region;
    m_nFillKind = other.m_nFillKind;
    m_nTileFlag = other.m_nTileFlag;
    m_TileOrigin = other.m_TileOrigin;
    m_TileAngle = other.m_TileAngle;
    m_dSecondAngle = other.m_dSecondAngle;
    // Each region owns its raster, so the matrix itself is copied; a source without one clears the
    // target's.
    m_pRaster = other.m_pRaster ? std::make_unique<CColorMatrix>(*other.m_pRaster) : nullptr;
    m_nFlag = other.m_nFlag;
    return *this;
}

void CRegionData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, true);
    m_Region.Serialize(ar);
    if (ar.IsStoring()) {
        WriteByte(ar, m_nFillKind);
        WriteByte(ar, m_nTileFlag);
        WriteByte(ar, m_nFlag);
        // Other kinds end after the three bytes. The reading branch stops at the same place, so
        // the two tests must stay alike.
        if (m_nFillKind != kRasterFill) return;
        m_TileOrigin.Serialize(ar);
        WriteAngle(ar, m_TileAngle);
        // A raster fill without a raster writes an empty matrix, because reading always expects a
        // nested record here.
        WriteRecordWith(ar, kRegionRecord, [&] { (m_pRaster ? *m_pRaster : CColorMatrix()).Serialize(ar); });
        return;
    }
    // Dropped first, so that an object read a second time does not keep its old raster when the
    // new kind has none.
    m_pRaster.reset();
    m_nFillKind = RequiredByte(ar);
    m_nTileFlag = RequiredByte(ar);
    m_nFlag = RequiredByte(ar);
    if (m_nFillKind != kRasterFill) return;
    m_TileOrigin.Serialize(ar);
    m_TileAngle.Serialize(ar);
    // The raster is read into a local and moved in only after its record is finished: an exception
    // on the way leaves the member null. A record of length 0 gives an empty matrix.
    auto raster = std::make_unique<CColorMatrix>();
    const PlanoraRecord record = BeginReadRecord(ar);
    if (!record.open) RequireRead(ar, 0, kRecHeaderSize);
    // The nested raster is read whatever its id.
    if (record.length > 0) raster->Serialize(ar);
    FinishReadRecord(ar, record);
    m_pRaster = std::move(raster);
}

template <typename Operation> CPrimitive& CRegionData::Each(Operation operation)
{
    operation(m_Region);
    // The tile origin goes with the outline, so the pattern keeps its place relative to the area.
    if (m_nFillKind == kRasterFill) operation(m_TileOrigin);
    return *this;
}

CPrimitive& CRegionData::operator+=(const CDOffset& o) { return Each([&](auto& x) { x += o; }); }
CPrimitive& CRegionData::operator-=(const CDOffset& o) { return Each([&](auto& x) { x -= o; }); }
CRegionData& CRegionData::operator+=(const CDPoint& p) { Each([&](auto& x) { x += p; }); return *this; }
CRegionData& CRegionData::operator-=(const CDPoint& p) { Each([&](auto& x) { x -= p; }); return *this; }
CPrimitive& CRegionData::operator*=(const CRatio& r) { return Each([&](auto& x) { x *= r; }); }
CPrimitive& CRegionData::operator/=(const CRatio& r) { return Each([&](auto& x) { x /= r; }); }
CPrimitive& CRegionData::operator*=(double k) { return Each([&](auto& x) { x *= k; }); }
CPrimitive& CRegionData::operator/=(double k) { return Each([&](auto& x) { x /= k; }); }

CPrimitive& CRegionData::operator+=(const CDAngle& a)
{
    // Only a turn changes the tile angle, so it is handled here and not in Each, which the moves
    // and scalings share.
    if (m_nFillKind == kRasterFill) m_TileAngle += a;
    return Each([&](auto& x) { x += a; });
}

CPrimitive& CRegionData::operator-=(const CDAngle& a)
{
    if (m_nFillKind == kRasterFill) m_TileAngle -= a;
    return Each([&](auto& x) { x -= a; });
}

int CRegionData::Entity(CListData& list)
{
    // A region is not broken into its edges; the list gets one full copy.
    list.AddTail(Duplicate());
    return 1;
}

void CRegionData::AppendElement(CDPoints& points, CDRgnElement& element, const CDPoint& previous, double tolerance)
{
    switch (element.OWNID()) {
    case 2:
    case 3: {
        auto& arc = static_cast<CDRgnElementCW&>(element);
        CDPoints arcPoints;
        // Ids 2 and 3 are the same arc run in opposite senses. For id 2 the ends are swapped for
        // ArcPoints and its points are then read backwards, so the chain still goes from previous
        // to the element's end. With five points the indexes run 4, 3, 2, 1, 0.
        const bool clockwise = element.OWNID() == 2;
        const CDPoint& start = clockwise ? element.EndPoint() : previous;
        const CDPoint& end = clockwise ? previous : element.EndPoint();
        if (!ArcPoints(arcPoints, arc.CenterPoint(), end, start, arc.Radius(), tolerance)) {
            // An arc that yields no points becomes a straight edge to its end, which keeps the
            // chain connected for the next element.
            points = element.EndPoint();
            return;
        }
        for (int i = 0; i < arcPoints.GetSize(); ++i)
            points = *arcPoints.GetAt(clockwise ? arcPoints.GetUpperBound() - i : i);
        return;
    }
    case 4: {
        auto& spline = static_cast<CDRgnElementSpline&>(element);
        const BYTE type = spline.Type();
        if (type == 0) {
            for (int i = 0; i < spline.Points().GetSize(); ++i) points = *spline.Points().GetAt(i);
            return;
        }
        const bool drawn = (type == 1 && QuadraticBSplinePoints(points, spline.Points(), kSplineDivisions1)) ||
                           (type == 2 && CubicSplinePoints(points, spline.Points(), kSplineDivisions2));
        // Reached when the spline cannot be built or its type is not 0, 1 or 2; again a straight
        // edge takes its place.
        if (!drawn) points = element.EndPoint();
        return;
    }
    default: points = element.EndPoint(); return;
    }
}

int CRegionData::GetRound(CDPoints& points)
{
    if (m_Region.IsEmpty()) return 0;
    CDPoint previous;
    for (POSITION position = m_Region.GetHeadPosition(); position;) {
        // The start of a further loop falls into the default case and is simply joined on. That is
        // good enough for a box, which depends only on the extreme points. The tolerance is fixed
        // here, so the box does not vary with the view.
        AppendElement(points, *m_Region.GetNext(position), previous, 1.0);
        previous = LastOf(points);
    }
    return 1;
}

int CRegionData::GetRoundAndHole(CDRegionArray& regions, CScreenEnvironment& screen)
{
    // The flattening follows the view: a ratio of 0.25 and a scale of 2 give a tolerance of 8.
    const double tolerance = 16 * screen.cRatioX() * screen.m_dScale;
    int result = 0;
    CDPoints loop;
    auto split = [&] {
        if (loop.GetSize() >= 3) loop.OwnCross(regions, m_nFlag);
        loop.RemoveAll();
        result = 1;
    };
    for (POSITION position = m_Region.GetHeadPosition(); position;) {
        CDRgnElement& element = *m_Region.GetNext(position);
        // Id 0 starts a new loop; any other element extends the current one from its last point.
        if (element.OWNID() != 0) {
            AppendElement(loop, element, LastOf(loop), tolerance);
            continue;
        }
        if (loop.GetSize() > 0) {
            // The finished loop is closed by repeating its first point, unless it already ends
            // there, before it is handed over.
            if (*loop.GetAt(0) != LastOf(loop)) loop = CDPoint(*loop.GetAt(0));
            split();
        }
        loop = element.EndPoint();
    }
    // No start element follows the last loop, so it is handed over here.
    if (loop.GetSize() >= 3) split();
    return result;
}

int CRegionData::GetMinMaxRect(CDRect& rect)
{
    CDPoints chain;
    if (!GetRound(chain)) return 0;
    return chain.GetMinMaxRect(rect);
}

int CRegionData::Draw(CDC& dc, CCADOption& options)
{
    // Batched lines go out before the area is painted; left waiting, they would appear later, on
    // top of it.
    options.m_ScreenEnv.FlushPolyPoly(dc);
    return DrawInFrame(dc, options, false);
}

int CRegionData::OnlyDraw(CDC& dc, CCADOption& options)
{
    CDRegionArray outlines;
    if (!GetRoundAndHole(outlines, options.m_ScreenEnv)) return 0;
    switch (m_nFillKind) {
    case kRasterFill: {
        const int raster = m_nTileFlag == 1 ? OnlyDrawBitmapTile(dc, options, outlines) : OnlyDrawBitmap(dc, options, outlines);
        if (raster) return 1;
        // A raster that could not be drawn leaves the area solid instead of empty.
        return OnlyDrawSolid(dc, options, outlines);
    }
    case 1: return OnlyDrawSolid(dc, options, outlines);
    default: return OnlyDrawFrame(dc, options, outlines);
    }
}

std::unique_ptr<CRgn> CRegionData::GetRgnFromRegion(CDRegionArray& outlines, CScreenEnvironment& screen, CPoint offset)
{
    std::unique_ptr<CRgn> combined;
    for (int i = 0; i < outlines.GetSize(); ++i) {
        const CDPoints& outline = *outlines.GetAt(i);
        CDRegionArray visible;
        // The clipping result serves only as a visibility test: the polygon below is made from the
        // whole outline. Outlines of two points or fewer have no area and are skipped.
        if (outline.GetSize() <= 2 || !screen.m_rcView.RectClippingPolygon(visible, outline)) continue;
        std::vector<POINT> device = ScreenPoints(outline, screen);
        // The offset is in device units, added after the conversion to screen points.
        for (POINT& p : device) p.x += offset.x, p.y += offset.y;
        auto polygon = std::make_unique<CRgn>();
        if (!polygon->CreatePolygonRgn(device.data(), int(device.size()), ALTERNATE)) continue;
        if (!combined) {
            combined = std::move(polygon);
            continue;
        }
        auto next = std::make_unique<CRgn>();
        next->CombineRgn(combined.get(), polygon.get(), RGN_XOR);
        combined = std::move(next);
    }
    return combined;
}

int CRegionData::OnlyDrawSolid(CDC& dc, CCADOption& options, CDRegionArray& outlines)
{
    const std::unique_ptr<CRgn> region = GetRgnFromRegion(outlines, options.m_ScreenEnv, CPoint(0, 0));
    // A null region means that no outline gave a visible polygon.
    if (!region) return OnlyDrawFrame(dc, options, outlines);
    // PaintRgn fills with the brush selected in dc, so the right one must be in place before this
    // call.
    dc.PaintRgn(region.get());
    return 1;
}

int CRegionData::OnlyDrawFrame(CDC& dc, CCADOption& options, CDRegionArray& outlines)
{
    int result = 0;
    for (int i = 0; i < outlines.GetSize(); ++i)
        result |= DrawChainSegments(dc, options, *outlines.GetAt(i), GetPenStyle(), 1, false, false);
    return result;
}

CRegionData operator+(const CRegionData& region, const CDPoint& point)
{
    // The copy has its own raster, so moving the result leaves the operand as it was.
    CRegionData result(region);
    result += point;
    return result;
}

CRegionData operator-(const CRegionData& region, const CDPoint& point)
{
    CRegionData result(region);
    result -= point;
    return result;
}
