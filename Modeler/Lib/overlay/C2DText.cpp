/*
 * Draws and stores a text whose glyphs come as strokes from the font file behind g_kvFile. DrawGL
 * converts the text to code page 932, finds a cell for each character through CellOrigin, collects
 * the strokes and then transforms and draws them. Cells are counted in bytes, so a double-byte
 * character takes two.
 */
#include "Lib/C2DText.h"

#include "Archive.h"
#include "Cp932.h"
#include "Lib/KvFile.h"
#include "Lib/PrimitivePolyline.h"
#include "RecordStream.h"

#include <cmath>
#include <string>

IMPLEMENT_SERIAL(C2DText, C2DPrimitive, 0)

C2DText::C2DText(const C2DText& other)
    : C2DPrimitive(other), m_nBasePosition(other.m_nBasePosition), m_dPitchRatioX(other.m_dPitchRatioX),
      m_dPitchRatioY(other.m_dPitchRatioY), m_dHeight(other.m_dHeight), m_dWidth(other.m_dWidth),
      m_basePoints(other.m_basePoints), m_position(other.m_position), m_angle(other.m_angle),
      m_bVerticalLayout(other.m_bVerticalLayout), m_bItalic(other.m_bItalic), m_bBold(other.m_bBold),
      m_bScaleDependent(other.m_bScaleDependent), m_bVerticalGlyphs(other.m_bVerticalGlyphs),
      m_strFaceName(other.m_strFaceName), m_strText(other.m_strText)
{
}

void C2DText::Translate(const C2DPoint& v)
{
    m_position.Offset(v);
    m_basePoints.Offset(v);
}

void C2DText::TranslateBack(const C2DPoint& v)
{
    m_position.OffsetBack(v);
    m_basePoints.OffsetBack(v);
}

// Each pitch is the glyph size plus its space. With w = 10, h = 20 and ratios 1.2 and 1.5, the
// usual case gives pitches 12 and 30. Upright glyphs in a horizontal layout scale the gaps by the
// other dimension, giving 14 and 25.
void C2DText::GetPitchSpace(double& charPitch, double& linePitch, double& charSpace, double& lineSpace) const
{
    const double w = m_dWidth, h = m_dHeight, px = m_dPitchRatioX, py = m_dPitchRatioY;
    if (!m_bVerticalLayout && m_bVerticalGlyphs) {
        charPitch = w + (px - 1) * h;
        linePitch = (py - 1) * w + h;
        charSpace = (px - 1) * h;
        lineSpace = (py - 1) * w;
    } else {
        charPitch = px * w;
        linePitch = py * h;
        charSpace = (px - 1) * w;
        lineSpace = (py - 1) * h;
    }
}

C2DPoint C2DText::CellOrigin(int byteIndex) const
{
    double charPitch, linePitch, charSpace, lineSpace;
    GetPitchSpace(charPitch, linePitch, charSpace, lineSpace);
    const double angle = m_angle.GetRadians();
    // A vertical layout steps at right angles to the text angle, so angle 0 moves straight down by
    // linePitch. A horizontal one moves along it: pitch 12 puts byte 3 at x + 36.
    const C2DPoint step = m_bVerticalLayout
                              ? C2DPoint(std::cos(angle - 1.5707963267948966) * linePitch,
                                         std::sin(angle - 1.5707963267948966) * linePitch)
                              : C2DPoint(std::cos(angle) * charPitch, std::sin(angle) * charPitch);
    return C2DPoint(m_position.x + byteIndex * step.x, m_position.y + byteIndex * step.y);
}

int C2DText::DrawGL(CGLViewport* pView, const dbMatrix transform)
{
    // Returns 0 without a loaded font. A failed Open further down still returns 1, with nothing
    // drawn.
    if (g_kvFile.IsLoaded() != 1) return 0;
    const std::string bytes = Cp932FromUtf8(m_strText);
    CkvGlyphRequest request;
    request.height = m_bVerticalGlyphs ? 2 * m_dHeight : m_dHeight;
    request.width = m_bVerticalGlyphs ? m_dWidth / 2 : m_dWidth;
    request.angle = m_angle.GetRadians();
    request.bold = m_bBold;
    request.slant = m_bItalic;
    request.vertical = m_bVerticalGlyphs;
    CPolylineArray strokes;
    // The glyphs share this one array, which is read after the font file has been closed.
    request.output = &strokes;
    if (!g_kvFile.Open()) return 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const Cp932ByteKind kind = Cp932ByteType(bytes, i);
        // Leaves the loop rather than the method, so the file is still closed and the characters
        // before the damage are drawn.
        if (kind != Cp932ByteKind::single && kind != Cp932ByteKind::lead) break;   // a lead byte without its trail
        const char character[3] = {bytes[i], kind == Cp932ByteKind::lead ? bytes[i + 1] : '\0', '\0'};
        if (kind == Cp932ByteKind::lead) ++i;   // placed at its second cell
        // For a single-byte character followed by a double-byte one, i is 0 and then 2, so the
        // origins are cells 0 and 2.
        const C2DPoint origin = CellOrigin(int(i));
        request.originX = origin.x;
        request.originY = origin.y;
        request.character = character;
        g_kvFile.BuildGlyph(request);
    }
    g_kvFile.Close();
    for (int s = 0; s < strokes.GetSize(); ++s) {
        CPolyline stroke(strokes[s]);
        for (int p = 0; p < stroke.GetCount(); ++p) {
            double out[3];
            clTransPoint(transform, stroke.PointAt(p), out);
            stroke.SetPoint(p, CCoord(out[0], out[1], out[2]));
        }
        stroke.Draw(pView);
    }
    return 1;
}

void C2DText::Serialize(CArchive& ar)
{
    SerializeHead(ar);
    ExchangePoint(ar, m_position);
    ExchangePoints(ar, m_basePoints);
    ExchangeDouble(ar, m_angle.GetRadians());
    ExchangeByte(ar, m_nBasePosition);
    ExchangeDouble(ar, m_dHeight);
    ExchangeDouble(ar, m_dWidth);
    // Strings have separate read and write calls, so the direction is tested here; the Exchange
    // helpers test it themselves.
    if (ar.IsStoring()) {
        RecWriteString(ar, m_strFaceName);
        RecWriteString(ar, m_strText);
    } else {
        RecReadString(ar, m_strFaceName);
        RecReadString(ar, m_strText);
    }
    ExchangeFlag(ar, m_bVerticalLayout);
    ExchangeFlag(ar, m_bItalic);
    ExchangeFlag(ar, m_bBold);
    // The pitch ratios sit between the flags in the stream, so the flags cannot be gathered into
    // one group.
    ExchangeDouble(ar, m_dPitchRatioX);
    ExchangeDouble(ar, m_dPitchRatioY);
    ExchangeFlag(ar, m_bScaleDependent);
    ExchangeFlag(ar, m_bVerticalGlyphs);
}
