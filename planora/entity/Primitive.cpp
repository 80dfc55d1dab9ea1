/*
 * Draws and measures composite entities through the pieces they break into, and keeps the
 * attributes, display tests and record prefix entities share. The base Draw, OnlyDraw and
 * GetMinMaxRect have Entity fill a temporary list and pass the work on to each piece. DrawInFrame
 * instead runs the bounds test, SetColor, the layer test, OnlyDraw and ResetColor on the entity
 * itself. SetColor and ResetColor share the saved brush and must be called in pairs.
 */
#include "Primitive.h"

#include "Archive.h"
#include "CADOption.h"
#include "DPoints.h"
#include "DRects.h"
#include "DumpLine.h"
#include "ListData.h"
#include "RecordLayer.h"

#include <algorithm>
#include <cfloat>

IMPLEMENT_SERIAL(CPrimitive, CObject, 0)

int MeetsView(const CDRect& rect, const CDRect& view)
{
    // Touching counts: a rectangle ending at 10 meets a view starting at 10. A NaN edge fails its
    // comparison, so such a rectangle meets no view.
    return rect.right >= view.left && rect.left <= view.right && rect.bottom >= view.top && rect.top <= view.bottom;
}

int InsideView(const CDRect& rect, const CDRect& view)
{
    return rect.left >= view.left && rect.right <= view.right && rect.top >= view.top && rect.bottom <= view.bottom;
}

CPrimitive::CPrimitive(int withSolid) : m_pSolid(withSolid ? new CSolidAttribute : nullptr) {}

CPrimitive::CPrimitive(const CPrimitive& other, int withSolid) : CObject(), m_Attribute(other.m_Attribute)
{
    if (withSolid && other.m_pSolid) m_pSolid = new CSolidAttribute(*other.m_pSolid);
}

CPrimitive& CPrimitive::operator=(const CPrimitive& other)
{
    if (this == &other) return *this;
    SetPenAttribute(other.m_Attribute);
    if (!other.m_pSolid) {
        delete m_pSolid;
        m_pSolid = nullptr;
    } else {
        // SetSolidAttribute writes through m_pSolid without a test, so the object has to exist
        // first.
        if (!m_pSolid) m_pSolid = new CSolidAttribute;
        SetSolidAttribute(*other.m_pSolid);
    }
    return *this;
}

CPrimitive::~CPrimitive()
{
    delete m_pSolid;
}

void CPrimitive::Serialize(CArchive& ar) {}

CPrimitive& CPrimitive::operator+=(const CDOffset& offset) { return *this; }
CPrimitive& CPrimitive::operator+=(const CDAngle& angle) { return *this; }
CPrimitive& CPrimitive::operator-=(const CDOffset& offset) { return *this; }
CPrimitive& CPrimitive::operator-=(const CDAngle& angle) { return *this; }
CPrimitive& CPrimitive::operator*=(const CRatio& ratio) { return *this; }
CPrimitive& CPrimitive::operator*=(double k) { return *this; }
CPrimitive& CPrimitive::operator/=(const CRatio& ratio) { return *this; }
CPrimitive& CPrimitive::operator/=(double k) { return *this; }

CPrimitive* CPrimitive::Duplicate() const
{
    return new CPrimitive;
}

int CPrimitive::Entity(CListData& list)
{
    return 0;
}

int CPrimitive::OnlyDraw(CDC& dc, CCADOption& options)
{
    CListData pieces;
    Entity(pieces);
    for (POSITION position = pieces.GetHeadPosition(); position;)
        static_cast<CPrimitive*>(pieces.GetNext(position))->OnlyDraw(dc, options);
    return 1;
}

int CPrimitive::Draw(CDC& dc, CCADOption& options)
{
    // The flush comes ahead of the layer test, so it runs for a hidden entity too.
    options.m_ScreenEnv.FlushPolyPoly(dc);
    if (!CheckDisplay(&options.m_LayerDataBase)) return 0;
    CListData pieces;
    Entity(pieces);
    // Later pieces are drawn even after an earlier one reported success; a single nonzero answer
    // makes the result 1.
    int result = 0;
    for (POSITION position = pieces.GetHeadPosition(); position;)
        result |= static_cast<CPrimitive*>(pieces.GetNext(position))->Draw(dc, options) != 0;
    return result;
}

int CPrimitive::GetMinMaxRect(CDRect& rect)
{
    CListData pieces;
    if (!Entity(pieces)) return 0;
    // Starts inside out so that the first piece replaces all four sides. Pieces (0, 0, 4, 2) and
    // (3, -1, 5, 1) unite to (0, -1, 5, 2).
    rect = CDRect(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
    int found = 0;
    for (POSITION position = pieces.GetHeadPosition(); position;) {
        CDRect piece;
        if (!static_cast<CPrimitive*>(pieces.GetNext(position))->GetMinMaxRect(piece)) continue;
        rect.left = std::min(rect.left, piece.left);
        rect.top = std::min(rect.top, piece.top);
        rect.right = std::max(rect.right, piece.right);
        rect.bottom = std::max(rect.bottom, piece.bottom);
        found = 1;
    }
    return found;
}

int CPrimitive::GetRound(CDPoints& points)
{
    return 0;
}

int CPrimitive::GetRoundAndHole(CDRegionArray& regions, CScreenEnvironment& screen)
{
    CDPoints outline;
    if (!GetRound(outline)) return 0;
    regions = outline;
    return 1;
}

int CPrimitive::GetRoundAndHole(CDRegionArray& regions, CCADOption& options)
{
    CDPoints outline;
    if (!GetRound(outline)) return 0;
    regions = outline;
    return 1;
}

void CPrimitive::SetColor(CDC& dc, CCADOption& options)
{
    const COLORREF colour = GetDispPenColor(options);
    const BYTE width = GetDispPenWidth(options);
    options.m_ScreenEnv.m_crPen = colour;
    m_Attribute.SetColor(dc, colour, width, options);
    if (m_pSolid) {
        options.m_ScreenEnv.m_crBrush = colour;
        m_pSolid->SetColor(dc, colour, options);
    } else {
        // Keeps the brush that was selected for ResetColor. A second SetColor before the reset
        // would overwrite it with the hollow brush, and the earlier brush would be lost.
        m_pSavedBrush = dc.SelectStockObject(NULL_BRUSH);
    }
}

void CPrimitive::ResetColor(CDC& dc, CCADOption& options)
{
    if (m_pSolid) {
        m_pSolid->ResetColor(dc, options);
    } else if (m_pSavedBrush) {
        dc.SelectObject(m_pSavedBrush);
        m_pSavedBrush = nullptr;
    }
    m_Attribute.ResetColor(dc, options);
}

int CPrimitive::CheckDisplay(CLayerDataBase* layers)
{
    const CLayerData* layer = layers ? layers->GetAt2(m_Attribute.m_nLayer) : nullptr;
    return layer ? layer->m_nDisplay : 1;
}

int CPrimitive::CheckMinMax(CCADOption& options)
{
    CDRect rect;
    return GetMinMaxRect(rect) && MeetsView(rect, options.m_ScreenEnv.m_rcView);
}

void CPrimitive::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "有効%d", m_nEnable ? 1 : 0);
    m_Attribute.DebugDump(level, file);
    if (m_pSolid) m_pSolid->DebugDump(level, file);
}

COLORREF CPrimitive::GetDispPenColor(CCADOption& options)
{
    // Source 1 takes the entity's own colour; other values take the layer's, falling back to the
    // own colour when the table lacks the layer.
    if (options.m_nColorSource != 1)
        if (const CLayerData* layer = options.m_LayerDataBase.GetAt2(m_Attribute.m_nLayer)) return layer->m_crColor;
    return m_Attribute.m_crColor;
}

BYTE CPrimitive::GetDispPenWidth(CCADOption& options)
{
    if (options.m_nWidthSource != 1)
        if (const CLayerData* layer = options.m_LayerDataBase.GetAt2(m_Attribute.m_nLayer)) return layer->m_nWidth;
    return m_Attribute.m_nWidth;
}

int CPrimitive::DrawInFrame(CDC& dc, CCADOption& options, bool exactlyShown)
{
    // SetColor changes the current colours held in the environment, so a whole copy is taken here
    // and put back at the end.
    const CScreenEnvironment saved(options.m_ScreenEnv);
    int result = 0;
    if (CheckMinMax(options)) {
        SetColor(dc, options);
        const int shown = CheckDisplay(&options.m_LayerDataBase);
        // A layer flag of 2, for example, draws only when exactlyShown is false. The test sits
        // between SetColor and ResetColor, so that pair runs in full either way.
        if (exactlyShown ? shown == 1 : shown != 0) result = OnlyDraw(dc, options);
        ResetColor(dc, options);
    }
    options.m_ScreenEnv = saved;
    return result;
}

void CPrimitive::SerializePrefix(CArchive& ar, bool fill)
{
    if (ar.IsStoring()) {
        WriteByte(ar, BYTE(m_nEnable));
        m_Attribute.Serialize(ar);
        // The reader expects a fill record whenever fill is set; leaving it out for an entity
        // without a fill would shift everything read after it.
        if (fill) (m_pSolid ? *m_pSolid : CSolidAttribute()).Serialize(ar);
        return;
    }
    // Read back as signed: a flag of -1 is stored as byte 255 and returns as -1.
    Enable(int(static_cast<signed char>(RequiredByte(ar))));
    m_Attribute.Serialize(ar);
    if (!fill) return;
    if (!m_pSolid) m_pSolid = new CSolidAttribute;
    m_pSolid->Serialize(ar);
}
