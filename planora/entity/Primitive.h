// CPrimitive: the base of every drawing entity. It holds a sequence number (given by the entity
// list), an enable flag (0 marks an entity deleted but still listed), a pen attribute and, for the
// entities that can be filled, a fill attribute, and fixes the sixty operations through which the
// list, the archive and the application handle entities of any class, in this order.
//
// Drawing: an entity is drawn in its layer's colour (or its own, by the options' colour source)
// and with its own width code (or its layer's), when its layer is shown and its bounding rectangle
// meets the view. Composite entities work through Entity, the list of elementary entities they
// consist of: the base Draw, OnlyDraw and GetMinMaxRect do.
//
// Type codes (GetClassDataType) are one bit per class, so that sets of kinds are tested at once.
#pragma once

#include "Attributes.h"
#include "DAngle.h"
#include "DOffset.h"
#include "DRect.h"
#include "Ratio.h"

class CCADOption;
class CDC;
class CDPoints;
class CDRegionArray;
class CLayerDataBase;
class CListData;
class CScreenEnvironment;
class CStdioFile;

namespace entity_type {
constexpr DWORD kPrimitive = 0;
constexpr DWORD kLine = 1;
constexpr DWORD kCircle = 2;
constexpr DWORD kArc = 4;
constexpr DWORD kEllipse = 8;
constexpr DWORD kEllipseArc = 16;
constexpr DWORD kText = 32;
constexpr DWORD kPolyLine = 64;
constexpr DWORD kDimension = 128;
constexpr DWORD kBalloon = 256;
constexpr DWORD kMark = 512;
constexpr DWORD kGroup = 1024;
constexpr DWORD kPickup = 2048;
constexpr DWORD kOleItem = 8192;
constexpr DWORD kRaster = 0x4000;
constexpr DWORD kRegion = 0x8000;
}  // namespace entity_type

class CPrimitive : public CObject {
    DECLARE_SERIAL(CPrimitive)
public:
    // Enabled, sequence number 0, a default pen attribute and, with withSolid, a fill attribute.
    explicit CPrimitive(int withSolid = 0);
    // The same, then the pen attribute copied from other (not its displayed flag) and, with
    // withSolid, a copy of other's fill attribute (none when other has none).
    CPrimitive(const CPrimitive& other, int withSolid);
    // Copies the pen attribute and the fill attribute (none when other has none); the enable flag,
    // the displayed flag and the sequence number stay.
    CPrimitive& operator=(const CPrimitive& other);
    ~CPrimitive() override;

    // The base stores nothing: each entity class writes its own record body.
    void Serialize(CArchive& ar) override;

    // ---- the shared operations, in their order
    virtual CPrimitive& operator+=(const CDOffset& offset);
    virtual CPrimitive& operator+=(const CDAngle& angle);   // turn about the world origin
    virtual CPrimitive& operator-=(const CDOffset& offset);
    virtual CPrimitive& operator-=(const CDAngle& angle);
    virtual CPrimitive& operator*=(const CRatio& ratio);    // x by X, y by X * X / Y
    virtual CPrimitive& operator*=(double k);
    virtual CPrimitive& operator/=(const CRatio& ratio);
    virtual CPrimitive& operator/=(double k);

    // A new copy the caller owns (the base copies nothing).
    virtual CPrimitive* Duplicate() const;
    // Appends the entity's elementary entities, new and owned by the list; 0 in the base.
    virtual int Entity(CListData& list);
    // Draws with the pen and brush selected: the base draws the elementary entities; 1.
    virtual int OnlyDraw(CDC& dc, CCADOption& options);
    // Draws with the visibility tests and the entity's pen and brush: the base draws the elementary
    // entities when the layer is shown. Nonzero when something was drawn.
    virtual int Draw(CDC& dc, CCADOption& options);
    // The bounding rectangle (left and top the minima); the base unites the elementary entities'.
    // 0, rect untouched, when there is none.
    virtual int GetMinMaxRect(CDRect& rect);
    // Appends the drawn outline; 0 in the base.
    virtual int GetRound(CDPoints& points);
    // Appends the outline as one closed polygon; nonzero when there was one.
    virtual int GetRoundAndHole(CDRegionArray& regions, CScreenEnvironment& screen);
    virtual int GetRoundAndHole(CDRegionArray& regions, CCADOption& options);
    // Fills the outlines (world units, holes included) by the fill pattern: solid with the brush,
    // hatch lines or a grid with the pen, clipped to the outlines; draws the outlines too for
    // pattern 0 or when outline is set.
    virtual int FillRound(CDC& dc, CDRegionArray& regions, int outline, CCADOption& options);
    // Selects the display pen (and the fill's brush, or the stock hollow brush) and notes the
    // colour as the screen environment's current pen (and fill) colour.
    virtual void SetColor(CDC& dc, CCADOption& options);
    virtual void ResetColor(CDC& dc, CCADOption& options);
    // The display flag of the entity's layer; 1 when the table has no such layer.
    virtual int CheckDisplay(CLayerDataBase* layers);
    // 1 when the bounding rectangle meets the view rectangle, borders touching.
    virtual int CheckMinMax(CCADOption& options);

    virtual const CStanderdAttribute& cAttribute() const { return m_Attribute; }
    virtual const CSolidAttribute* cSolid() const { return m_pSolid; }
    virtual CStanderdAttribute& Attribute() { return m_Attribute; }
    virtual CSolidAttribute* Solid() { return m_pSolid; }

    virtual void Enable(int enable) { m_nEnable = enable; }
    virtual int IsEnable() const { return m_nEnable; }
    virtual void SetDisplayed(int displayed) { m_Attribute.m_nDisplayed = displayed; }
    virtual int IsDisplayed() const { return m_Attribute.m_nDisplayed; }
    virtual void SetLayer(long layer) { m_Attribute.m_nLayer = LONG(layer); }
    virtual long GetLayer() const { return m_Attribute.m_nLayer; }

    virtual void SetPenAttribute(const CStanderdAttribute& attribute) { m_Attribute = attribute; }
    virtual void SetPenColor(COLORREF colour) { m_Attribute.m_crColor = colour; }
    virtual COLORREF GetPenColor() const { return m_Attribute.m_crColor; }
    virtual void SetPenWidth(BYTE width) { m_Attribute.m_nWidth = width; }
    virtual BYTE GetPenWidth() const { return m_Attribute.m_nWidth; }
    virtual void SetPenStyle(BYTE style) { m_Attribute.m_nStyle = style; }
    virtual BYTE GetPenStyle() const { return m_Attribute.m_nStyle; }

    // The fill accessors need a fill attribute.
    virtual void SetSolidAttribute(const CSolidAttribute& solid) { *m_pSolid = solid; }
    virtual void SetSolidPattern(BYTE pattern) { m_pSolid->m_nPattern = pattern; }
    virtual BYTE GetSolidPattern() const { return m_pSolid->m_nPattern; }
    virtual void SetSolidPitchX(double pitch) { m_pSolid->m_dPitchX = pitch; }
    virtual double GetSolidPitchX() const { return m_pSolid->m_dPitchX; }
    virtual void SetSolidPitchY(double pitch) { m_pSolid->m_dPitchY = pitch; }
    virtual double GetSolidPitchY() const { return m_pSolid->m_dPitchY; }
    virtual void SetSolidColor(COLORREF colour) { m_pSolid->m_crColor = colour; }
    virtual COLORREF GetSolidColor() const { return m_pSolid->m_crColor; }
    virtual void SetSolidAngle(const CDAngle& angle) { m_pSolid->m_Angle.value = angle.value; }
    virtual CDAngle GetSolidAngle() const { return m_pSolid->m_Angle; }

    virtual DWORD GetClassDataType() const { return entity_type::kPrimitive; }
    // 1 on a guide layer (the layer number's top bit set).
    virtual int CheckGuide() const { return (DWORD(m_Attribute.m_nLayer) >> 31) & 1; }
    // "有効%d", then the pen attribute's and the fill attribute's dumps, at the level.
    virtual void DebugDump(int level, CStdioFile& file);
    virtual int Weight() const { return 20; }
    // The layer's colour and width code, or the entity's own, by the options' sources.
    virtual COLORREF GetDispPenColor(CCADOption& options);
    virtual BYTE GetDispPenWidth(CCADOption& options);

    // ---- not shared through the table
    LONG GetSequence() const { return m_nSequence; }
    void SetSequence(LONG sequence) { m_nSequence = sequence; }
    // The fill pattern, 0 for an entity without a fill attribute.
    BYTE FillPattern() const { return m_pSolid ? m_pSolid->m_nPattern : 0; }

protected:
    // The frame the elementary entities draw in: the screen environment saved, CheckMinMax, the
    // colours set, OnlyDraw when the layer's display flag is exactly 1 (any nonzero flag unless
    // exactlyShown), the colours reset, the environment restored.
    int DrawInFrame(CDC& dc, CCADOption& options, bool exactlyShown = true);
    // The enable byte, the pen record and, with fill, the fill record: the start of every entity
    // record body but the raster's. An entity without a fill attribute writes a default fill
    // record and gets a fill attribute when it reads one.
    void SerializePrefix(CArchive& ar, bool fill);

private:
    LONG m_nSequence = 0;
    int m_nEnable = 1;
    CStanderdAttribute m_Attribute;
    CSolidAttribute* m_pSolid = nullptr;
    CGdiObject* m_pSavedBrush = nullptr;
};

// 1 when the rectangle (left and top its minima) meets the view rectangle, borders touching.
int MeetsView(const CDRect& rect, const CDRect& view);
// 1 when it lies wholly inside the view.
int InsideView(const CDRect& rect, const CDRect& view);
