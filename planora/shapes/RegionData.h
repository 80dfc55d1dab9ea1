// CRegionData: a filled region bounded by an outline of line, arc and spline elements, of one or
// more loops (an outer boundary and its holes). Fill kind 1 fills it solid in its display colour;
// fill kind 2 asks for a raster fill, which draws nothing here, so such a region fills solid as
// well; any other kind draws the outline only.
#pragma once

#include "ColorMatrix.h"
#include "DRegion.h"
#include "EntityOperators.h"

#include <memory>

class CRgn;

class CRegionData : public CPrimitive {
    DECLARE_SERIAL(CRegionData)
public:
    // Fill kind 1, solid pattern in grey (0x808080), an empty outline.
    CRegionData();
    CRegionData(const CRegionData& other);
    CRegionData& operator=(const CRegionData& other);

    // Record 272: the prefix with fill, the outline, fill kind, tile flag, flag byte; with fill
    // kind 2 the tile origin, tile angle and the raster as a nested record.
    void Serialize(CArchive& ar) override;

    // The outline's elements, and with fill kind 2 the tile origin (and angle).
    PLANORA_ENTITY_OPERATORS()
    CRegionData& operator+=(const CDPoint& point);
    CRegionData& operator-=(const CDPoint& point);

    CPrimitive* Duplicate() const override { return new CRegionData(*this); }
    int Entity(CListData& list) override;
    int OnlyDraw(CDC& dc, CCADOption& options) override;
    int Draw(CDC& dc, CCADOption& options) override;
    int GetMinMaxRect(CDRect& rect) override;
    // All elements as one point chain (arcs in steps of one world unit); 0 without elements.
    int GetRound(CDPoints& points) override;
    // Each loop as simple closed clockwise outlines (arcs in steps of 16 screen pixels); loops of
    // fewer than three points are dropped.
    int GetRoundAndHole(CDRegionArray& regions, CScreenEnvironment& screen) override;
    using CPrimitive::GetRoundAndHole;
    DWORD GetClassDataType() const override { return entity_type::kRegion; }

    CDRegion& Region() { return m_Region; }
    const CDRegion& cRegion() const { return m_Region; }
    BYTE& FillKind() { return m_nFillKind; }
    BYTE& TileFlag() { return m_nTileFlag; }
    CDPoint& TileOrigin() { return m_TileOrigin; }
    CDAngle& TileAngle() { return m_TileAngle; }
    double& SecondAngle() { return m_dSecondAngle; }
    BYTE& Flag() { return m_nFlag; }
    // The raster of fill kind 2; null without one.
    CColorMatrix* Raster() { return m_pRaster.get(); }
    void SetRaster(std::unique_ptr<CColorMatrix> raster) { m_pRaster = std::move(raster); }

protected:
    // One device region of the visible outlines, exclusive-or'ed so that holes stay empty; null
    // when no outline is visible.
    std::unique_ptr<CRgn> GetRgnFromRegion(CDRegionArray& outlines, CScreenEnvironment& screen, CPoint offset);
    int OnlyDrawFrame(CDC& dc, CCADOption& options, CDRegionArray& outlines);
    int OnlyDrawSolid(CDC& dc, CCADOption& options, CDRegionArray& outlines);
    // The raster fills are not drawn: 0.
    int OnlyDrawBitmapTile(CDC& dc, CCADOption& options, CDRegionArray& outlines) { return 0; }
    int OnlyDrawBitmap(CDC& dc, CCADOption& options, CDRegionArray& outlines) { return 0; }

private:
    // The element's points after previous, appended, at the chord tolerance.
    static void AppendElement(CDPoints& points, CDRgnElement& element, const CDPoint& previous, double tolerance);
    template <typename Operation> CPrimitive& Each(Operation operation);

    CDRegion m_Region;
    BYTE m_nFillKind = 1;
    BYTE m_nTileFlag = 1;
    CDPoint m_TileOrigin;
    CDAngle m_TileAngle;
    double m_dSecondAngle = 0;
    std::unique_ptr<CColorMatrix> m_pRaster;
    BYTE m_nFlag = 0;
};

CRegionData operator+(const CRegionData& region, const CDPoint& point);
CRegionData operator-(const CRegionData& region, const CDPoint& point);
