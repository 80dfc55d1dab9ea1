/*
 * Holds a text entity's data together while it is copied, stored, moved, turned and scaled, and
 * works out its layout box. GetCount measures the string's CP932 form, GetPitchSpace turns size
 * and pitch into advances, and SetBasePoint combines both into nine base points around the
 * placement point. The geometric operators change the stored points directly instead of laying the
 * box out again, so points, angle and character size have to be changed together.
 */
#include "TextData.h"

#include "Archive.h"
#include "Cp932.h"
#include "DumpLine.h"
#include "FaceNames.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"
#include "TextBytes.h"

#include <cmath>

IMPLEMENT_SERIAL(CTextData, CPrimitive, 0)

CTextData::CTextData(const CTextData& other) : CPrimitive(other, 0)
{
    *this = other;
}

// The copy constructor, and through it Duplicate and Entity, relies on this list: a member added
// to the class but not here keeps its default in every copy.
CTextData& CTextData::operator=(const CTextData& other)
{
    if (this == &other) return *this;
    CPrimitive::operator=(other);
    m_nBasePosition = other.m_nBasePosition;
    m_dPitchH = other.m_dPitchH;
    m_dPitchV = other.m_dPitchV;
    m_dHeight = other.m_dHeight;
    m_dWidth = other.m_dWidth;
    m_BasePoints = other.m_BasePoints;
    m_PutPoint = other.m_PutPoint;
    m_Angle = other.m_Angle;
    m_bVertical = other.m_bVertical;
    m_bItalic = other.m_bItalic;
    m_bBold = other.m_bBold;
    m_bScaleDepend = other.m_bScaleDepend;
    m_bVerticalFont = other.m_bVerticalFont;
    m_strFaceName = other.m_strFaceName;
    m_strString = other.m_strString;
    m_bProportional = other.m_bProportional;
    m_dPerStrRatio = other.m_dPerStrRatio;
    m_dPerStrOffsetRatio = other.m_dPerStrOffsetRatio;
    return *this;
}

CTextData& CTextData::operator=(const double& value)
{
    m_strString.Format("%.0lf", value);
    return *this;
}

// Reading must follow the writing order exactly, as the fields carry no names. The proportional
// flag and the two per-string ratios are not part of the record, so reading leaves them as they
// were.
void CTextData::Serialize(CArchive& ar)
{
    SerializePrefix(ar, false);
    m_PutPoint.Serialize(ar);
    m_BasePoints.Serialize(ar);
    m_Angle.Serialize(ar);
    if (ar.IsStoring()) {
        WriteByte(ar, m_nBasePosition);
        WriteDouble(ar, m_dHeight);
        WriteDouble(ar, m_dWidth);
        WriteString(ar, m_strFaceName);
        WriteString(ar, m_strString);
        WriteByte(ar, BYTE(m_bVertical));
        WriteByte(ar, BYTE(m_bItalic));
        WriteByte(ar, BYTE(m_bBold));
        WriteDouble(ar, m_dPitchH);
        WriteDouble(ar, m_dPitchV);
        WriteByte(ar, BYTE(m_bScaleDepend));
        WriteByte(ar, BYTE(m_bVerticalFont));
        return;
    }
    m_nBasePosition = RequiredByte(ar);
    m_dHeight = RequiredDouble(ar);
    m_dWidth = RequiredDouble(ar);
    RequiredString(ar, m_strFaceName);
    RequiredString(ar, m_strString);
    m_bVertical = RequiredByte(ar);
    m_bItalic = RequiredByte(ar);
    m_bBold = RequiredByte(ar);
    m_dPitchH = RequiredDouble(ar);
    m_dPitchV = RequiredDouble(ar);
    m_bScaleDepend = RequiredByte(ar);
    m_bVerticalFont = RequiredByte(ar);
    const bool verticalName = !m_strFaceName.empty() && m_strFaceName[0] == '@';
    if (verticalName && !m_bVerticalFont) GetChangeFaceName(m_strFaceName, 0, 0);
    else if (!verticalName && m_bVerticalFont) GetChangeFaceName(m_strFaceName, 1, 0);
}

CPrimitive& CTextData::operator+=(const CDOffset& o)
{
    m_PutPoint += o;
    m_BasePoints += o;
    return *this;
}

CPrimitive& CTextData::operator-=(const CDOffset& o)
{
    m_PutPoint -= o;
    m_BasePoints -= o;
    return *this;
}

// The points turn about the world origin, not about the placement point, and the text angle takes
// the same turn so that the characters stay aligned with their box.
CPrimitive& CTextData::operator+=(const CDAngle& a)
{
    m_PutPoint += a;
    m_BasePoints += a;
    m_Angle += a;
    return *this;
}

CPrimitive& CTextData::operator-=(const CDAngle& a)
{
    m_PutPoint -= a;
    m_BasePoints -= a;
    m_Angle -= a;
    return *this;
}

// The pitches are factors of the character size, so they need no scaling of their own.
CPrimitive& CTextData::operator*=(const CRatio& r)
{
    m_PutPoint *= r;
    m_BasePoints *= r;
    m_dWidth *= r.X;
    m_dHeight *= r.GetRatioYBaseX();
    return *this;
}

CPrimitive& CTextData::operator/=(const CRatio& r)
{
    m_PutPoint /= r;
    m_BasePoints /= r;
    m_dWidth /= r.X;
    m_dHeight /= r.GetRatioYBaseX();
    return *this;
}

CPrimitive& CTextData::operator*=(double k)
{
    m_PutPoint *= k;
    m_BasePoints *= k;
    m_dWidth *= k;
    m_dHeight *= k;
    return *this;
}

CPrimitive& CTextData::operator/=(double k)
{
    m_PutPoint /= k;
    m_BasePoints /= k;
    m_dWidth /= k;
    m_dHeight /= k;
    return *this;
}

int CTextData::Entity(CListData& list)
{
    if (m_strString.empty()) return 0;
    list.AddTail(Duplicate());
    return 1;
}

void CTextData::GetCount(double& full, double& half, int& lines) const
{
    GetCount(Cp932FromUtf8(m_strString), full, half, lines);
}

void CTextData::GetCount(const std::string& bytes, double& full, double& half, int& lines)
{
    full = half = 0;
    lines = 0;
    // f and h are the pen, fMax and hMax the furthest point of the line, fSaved and hSaved the
    // remembered pen. For "ab", code 12, "cd", code 11, "e" the pen goes 2, 4, back to 2, then 3,
    // and the line counts 4. An empty string still counts one line.
    double f = 0, h = 0, fMax = 0, hMax = 0, fSaved = 0, hSaved = 0;
    bool small = false;
    // The terminating zero byte ends the last line.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const BYTE b = i < bytes.size() ? BYTE(bytes[i]) : 0;
        switch (b) {
        case 0:
        case 10:
            ++lines;
            if (2 * full + half < 2 * fMax + hMax) {
                full = fMax;
                half = hMax;
            }
            // The run size is not reset with the pen: a half-size run goes on into the next line
            // until code 16.
            f = h = fMax = hMax = fSaved = hSaved = 0;
            continue;
        case 5: f = fMax, h = hMax; continue;
        case 12: fSaved = f, hSaved = h; continue;
        case 11: f = fSaved, h = hSaved; continue;
        case 13: continue;
        case 16: small = false; continue;
        case 30:
        case 31: small = true; continue;
        default: break;
        }
        const double unit = small ? 0.5 : 1;
        if (IsLeadByte(b)) {
            if (i + 1 < bytes.size()) {
                ++i;
                if (IsTrailByte(BYTE(bytes[i]))) f += unit;
            }
        } else {
            h += unit;
        }
        // Width is compared in half-width units, a full-width character weighing two.
        if (2 * fMax + hMax < 2 * f + h) fMax = f, hMax = h;
    }
}

void CTextData::GetPitchSpace(double& pitchX, double& pitchY, double& gapX, double& gapY) const
{
    // A pitch is a multiple of the cell and the gap is what exceeds it: width 80 with pitch 1.5
    // gives an advance of 120 and a gap of 40.
    if (m_bVertical || !m_bVerticalFont) {
        pitchX = m_dPitchH * m_dWidth;
        pitchY = m_dPitchV * m_dHeight;
        gapX = (m_dPitchH - 1) * m_dWidth;
        gapY = (m_dPitchV - 1) * m_dHeight;
    } else {
        // A vertical face in horizontal writing takes its extra spacing from the other dimension:
        // width 80, height 160 and pitch 1.5 give an advance of 80 + 80 = 160.
        pitchX = m_dWidth + (m_dPitchH - 1) * m_dHeight;
        pitchY = m_dHeight + (m_dPitchV - 1) * m_dWidth;
        gapX = (m_dPitchH - 1) * m_dHeight;
        gapY = (m_dPitchV - 1) * m_dWidth;
    }
}

void CTextData::SetBasePoint(BYTE code, const CDPoint& point)
{
    double full, half, px, py, gx, gy;
    int lines;
    GetCount(full, half, lines);
    m_nBasePosition = code;
    GetPitchSpace(px, py, gx, gy);
    double width, height;
    if (m_bVerticalFont && !m_bVertical) {
        // In a vertical face full-width and half-width characters both advance by one unit, and
        // each line is two units high.
        width = (full + half) * px - gx;
        height = 2 * lines * py;
    } else {
        // Takes off the gap inside each full-width character and the one after the last character.
        // One full and one half at advance 120 and gap 40 give 360 - 40 - 40 = 280, which is 160 +
        // 40 + 80.
        width = (2 * full + half) * px - full * gx - gx;
        height = lines * py;
    }
    if (m_BasePoints.GetSize() < 9) m_BasePoints.SetSize(9);
    for (int i = 0; i < 9; ++i) *m_BasePoints.GetAt(i) = CDPoint(width * (i % 3) / 2, height * (i / 3) / 2);
    // Codes past the box's nine points place its first one.
    if (!m_bVertical) m_BasePoints -= CDPoint(*m_BasePoints.GetAt(code < 9 ? code : 0));
    // Turning works about the origin, so the chosen base point must already lie there, and the
    // move to the placement point has to come last.
    m_BasePoints += m_Angle;
    m_BasePoints += point;
    m_PutPoint = point;
}

int CTextData::GetRound(CDPoints& points)
{
    // Each assignment adds a point to the list; point 0 comes twice to close the outline.
    for (int i : {0, 2, 8, 6, 0}) points = cBasePoints(i);
    return 1;
}

int CTextData::GetEdgePoints(CDPoints& points)
{
    for (int i : {0, 2, 6, 8}) points = cBasePoints(i);
    return 1;
}

int CTextData::GetMinMaxRect(CDRect& rect)
{
    if (m_strString.empty()) return 0;
    return m_BasePoints.GetMinMaxRect(rect);
}

// The placement point is the fixed centre, so it is taken off before scaling and put back after. s
// must not be zero; NoteToWorld with the same s undoes this up to rounding.
void CTextData::WorldToNote(double s)
{
    m_BasePoints -= m_PutPoint;
    m_BasePoints /= s;
    m_BasePoints += m_PutPoint;
    m_dHeight /= s;
    m_dWidth /= s;
}

void CTextData::NoteToWorld(double s)
{
    m_BasePoints -= m_PutPoint;
    m_BasePoints *= s;
    m_BasePoints += m_PutPoint;
    m_dHeight *= s;
    m_dWidth *= s;
}

int CTextData::SetPerStrRatio(double ratio, double offsetRatio)
{
    if (std::fabs(ratio - m_dPerStrRatio) < planora::kTolerance &&
        std::fabs(offsetRatio - m_dPerStrOffsetRatio) < planora::kTolerance)
        return 0;
    m_dPerStrRatio = ratio;
    m_dPerStrOffsetRatio = offsetRatio;
    // The point is handed over by value, so laying out the base points again cannot change it
    // midway.
    SetBasePoint(m_nBasePosition, cBasePoints(m_nBasePosition));
    return 1;
}

void CTextData::DebugDump(int level, CStdioFile& file)
{
    DumpLine(level, file, "文字");
    CPrimitive::DebugDump(level + 1, file);
    DumpLine(level + 1, file, "基準コード:%d", m_nBasePosition);
    DumpLine(level + 1, file, "ピッチ (%.20f,%.20f)", m_dPitchH, m_dPitchV);
    DumpLine(level + 1, file, "サイズ (%.20f,%.20f)", m_dWidth, m_dHeight);
    for (int i = 0; i < 9; ++i) {
        const CDPoint p = cBasePoints(i);
        DumpLine(level + 1, file, "輪郭点%d:(%.20f,%.20f)", i, p.x, p.y);
    }
    DumpLine(level + 1, file, "配置点 (%.20f,%.20f)", m_PutPoint.x, m_PutPoint.y);
    DumpLine(level + 1, file, "角度:%.20f", m_Angle.value);
    DumpLine(level + 1, file, "斜体:%d 太字:%d 縮尺依存:%d", m_bItalic ? 1 : 0, m_bBold ? 1 : 0, m_bScaleDepend ? 1 : 0);
    DumpLine(level + 1, file, "フォント:%s", m_strFaceName.c_str());
    DumpLine(level + 1, file, "縦書き:%d 縦書きフォント:%d", m_bVertical ? 1 : 0, m_bVerticalFont ? 1 : 0);
    DumpLine(level + 1, file, "文字列:%s", m_strString.c_str());
}
