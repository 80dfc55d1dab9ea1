/*
 * Puts an entity's pen and fill into the device context for drawing, takes them out again, and
 * stores both as records. SetColor creates the GDI object, selects it and remembers the one it
 * displaced; ResetColor selects that one back and destroys the created one. The calls must come in
 * pairs on the same context, because each attribute has room for a single displaced object. Colour
 * is passed in by the caller, so it can differ from the stored one.
 */
#include "Attributes.h"

#include "Archive.h"
#include "CADOption.h"
#include "DumpLine.h"
#include "EntityRecords.h"
#include "RecordLayer.h"

IMPLEMENT_SERIAL(CStanderdAttribute, CObject, 0)
IMPLEMENT_SERIAL(CSolidAttribute, CObject, 0)

int PenStyleOfLineType(BYTE lineType)
{
    switch (lineType) {
    case 1:
    case 5: return PS_DASH;
    case 2: return PS_DOT;
    case 3:
    case 6: return PS_DASHDOT;
    case 4:
    case 7: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

// ---- pen

CStanderdAttribute::CStanderdAttribute(const CStanderdAttribute& other) : CObject()
{
    *this = other;
}

// The copy constructor runs through here too, so members not listed keep their initial values in a
// copy.
CStanderdAttribute& CStanderdAttribute::operator=(const CStanderdAttribute& other)
{
    m_dwExtra[0] = other.m_dwExtra[0];
    m_dwExtra[1] = other.m_dwExtra[1];
    m_nLayer = other.m_nLayer;
    m_crColor = other.m_crColor;
    m_nWidth = other.m_nWidth;
    m_nStyle = other.m_nStyle;
    return *this;
}

CStanderdAttribute::~CStanderdAttribute() = default;

void CStanderdAttribute::SetColor(CDC& dc, COLORREF colour, BYTE width, CCADOption& options)
{
    CScreenEnvironment& screen = options.m_ScreenEnv;
    // Flushing comes before the pen changes, so that batched output would still go out with the
    // pen it was meant for.
    screen.FlushPolyPoly(dc);
    int style = PS_SOLID;
    int pixels = width;
    if (options.m_nPenMode == CCADOption::kSheetPens) {
        const double sheetWidth = options.m_dPenWidth[width >= 1 && width <= 5 ? width - 1 : 0];
        // The drawing scale cancels out: a sheet width of 0.5 at scale 10 is 5 world units, and at
        // ratio 0.25 that is 5 / 2.5 = 2 pixels. A width that rounds to 0 still draws, as GDI
        // makes such a pen one pixel wide.
        pixels = width == 0 ? 1 : screen.WorldToScreen(dSheetToWorld(sheetWidth, screen));
    } else if (options.m_nPenMode == CCADOption::kDevicePens) {
        style = PenStyleOfLineType(m_nStyle);
    }
    auto pen = std::make_unique<CPen>();
    // On failure nothing is selected or remembered, and the context keeps its current pen.
    if (!pen->CreatePen(style, pixels, colour)) return;
    m_pOldPen = dc.SelectObject(pen.get());
    m_pPen = std::move(pen);
}

void CStanderdAttribute::ResetColor(CDC& dc, CCADOption& options)
{
    options.m_ScreenEnv.FlushPolyPoly(dc);
    // The old pen goes back first, because a GDI object must not be deleted while it is selected.
    if (m_pOldPen) dc.SelectObject(m_pOldPen);
    m_pPen.reset();
    m_pOldPen = nullptr;
}

void CStanderdAttribute::DebugDump(int level, CStdioFile& file) const
{
    DumpLine(level, file, "標準属性");
    // The layer is printed whole in hexadecimal and then in decimal without its top bit:
    // 0x80000003 shows as 80000003(3).
    DumpLine(level + 1, file, "レイヤ %08x(%d)", unsigned(m_nLayer), int(m_nLayer & 0x7FFFFFFF));
    DumpLine(level + 1, file, "ペン 色:%08x 幅:%d 線種:%d", unsigned(m_crColor), m_nWidth, m_nStyle);
}

void CStanderdAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteRecordWith(ar, kPenRecord, [&] {
            WriteDWord(ar, DWORD(m_nLayer));
            WriteDWord(ar, m_crColor);
            WriteByte(ar, m_nWidth);
            WriteByte(ar, m_nStyle);
        });
        return;
    }
    ReadExpectedRecord(ar, kPenRecord, [&] {
        // All values are read into locals before any member changes, so a read that throws midway
        // leaves the pen as it was. The order must match the writing branch.
        const LONG layer = LONG(RequiredDWord(ar));
        const COLORREF colour = RequiredDWord(ar);
        const BYTE width = RequiredByte(ar);
        const BYTE style = RequiredByte(ar);
        m_nLayer = layer;
        m_nStyle = style;
        m_crColor = colour;
        m_nWidth = width;
    });
}

// ---- fill

CSolidAttribute::CSolidAttribute(const CSolidAttribute& other) : CObject()
{
    *this = other;
}

CSolidAttribute& CSolidAttribute::operator=(const CSolidAttribute& other)
{
    m_dPitchX = other.m_dPitchX;
    m_dPitchY = other.m_dPitchY;
    m_Angle.value = other.m_Angle.value;
    m_nPattern = other.m_nPattern;
    m_crColor = other.m_crColor;
    return *this;
}

CSolidAttribute::~CSolidAttribute() = default;

void CSolidAttribute::SetColor(CDC& dc, COLORREF colour, CCADOption& options)
{
    // Patterns other than 0 and 1 leave the context's brush alone and m_pOldBrush null. The stock
    // brush is not owned, so m_pBrush stays empty for pattern 0.
    if (m_nPattern == 0) {
        m_pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    } else if (m_nPattern == 1) {
        auto brush = std::make_unique<CBrush>();
        if (!brush->CreateSolidBrush(colour)) return;
        m_pOldBrush = dc.SelectObject(brush.get());
        m_pBrush = std::move(brush);
    }
}

void CSolidAttribute::ResetColor(CDC& dc, CCADOption& options)
{
    // The pattern is tested again here, so m_nPattern must not change between SetColor and
    // ResetColor; otherwise the created brush would be destroyed while still selected.
    if ((m_nPattern == 0 || m_nPattern == 1) && m_pOldBrush) dc.SelectObject(m_pOldBrush);
    m_pBrush.reset();
    m_pOldBrush = nullptr;
}

void CSolidAttribute::DebugDump(int level, CStdioFile& file) const
{
    DumpLine(level, file, "塗潰属性");
    DumpLine(level + 1, file, "種別：%d", m_nPattern);
}

void CSolidAttribute::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteRecordWith(ar, kFillRecord, [&] {
            WriteByte(ar, m_nPattern);
            WriteDWord(ar, m_crColor);
            WriteDouble(ar, m_dPitchX);
            WriteDouble(ar, m_dPitchY);
            WriteAngle(ar, m_Angle);
        });
        return;
    }
    ReadExpectedRecord(ar, kFillRecord, [&] {
        // Reading into a temporary keeps this fill unchanged when a read throws; the assignment
        // leaves the brushes alone.
        CSolidAttribute read;
        read.m_nPattern = RequiredByte(ar);
        read.m_crColor = RequiredDWord(ar);
        read.m_dPitchX = RequiredDouble(ar);
        read.m_dPitchY = RequiredDouble(ar);
        read.m_Angle.value = RequiredDouble(ar);
        *this = read;
    });
}
