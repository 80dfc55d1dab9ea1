/*
 * Lays out one line of text as a box given by an insertion point, a baseline end, an angle and a
 * height. Setting or loading a text counts its characters, turns the counts into a length and
 * stores the baseline end, which hit tests and edits then use instead of counting again. Changes
 * to the string or its sizes must therefore go through a new layout, while moves, rotations and
 * transforms carry both baseline points along. The drawing record also holds a grid of reference
 * points, whose first point decides the insertion on reading.
 */
#include "2D/CDR2D_Text.h"

#include "Archive.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "Cp932.h"
#include "2D/Dr2dHost.h"
#include "EntityStorage.h"
#include "Gdi.h"
#include "2D/Geo2d.h"
#include "RecordStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

IMPLEMENT_SERIAL(CDR2D_Text, CDR2D_Entity, 1)

namespace {

constexpr double kEqual = 1e-6;
// Angles up to this size leave the box unrotated.
constexpr double kUnrotated = 0.001;
constexpr int kReferencePointCount = 9;

// Layout control bytes of the string.
constexpr unsigned char kRestoreLongest = 5;
constexpr unsigned char kRestoreSaved = 11;
constexpr unsigned char kSaveCounts = 12;
constexpr unsigned char kHalfSizeOff = 16;
constexpr unsigned char kHalfSizeOn = 30;
constexpr unsigned char kHalfSizeOnToo = 31;

bool IsTrailByte(unsigned char byte)
{
    // The second byte of a two-byte CP932 character lies in 0x40 to 0xFC, with 0x7F left out.
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// A drawing coordinate as a whole number of drawing units, kept within the range of an int.
LONG Truncated(double value)
{
    return LONG(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace

CDR2D_Text::CDR2D_Text(CDR2D_Layer* pLayer)
    : CDR2D_Entity(pLayer), m_dSpacing(Dr2dHost::Current().GetCurrentTextSpacing())
{
    m_nType = DR2D_TYPE_TEXT;
}

int CDR2D_Text::Set(CString text, double dHeight, double dWidth, double dSpacing, double dAngle, int bVertical,
                    int bBold, int bItalic, const Geo2dPoint* pInsertion, CString face)
{
    m_strText = std::move(text);
    m_dHeight = dHeight;
    m_dWidth = dWidth;
    m_dSpacing = dSpacing;
    m_dAngle = dAngle;
    m_bVertical = bVertical;
    m_bBold = bBold;
    m_bItalic = bItalic;
    // The face is expected without "@", since vertical text gets that prefix here. GetFontName
    // strips it again, so callers that lay out an existing text pass its result, not m_strFace, to
    // avoid doubling the prefix.
    m_strFace = bVertical ? CString("@") + face : face;
    m_insertion = *pInsertion;
    UpdateExtent();
    return 1;
}

void CDR2D_Text::Relayout()
{
    // The reference points describe the old layout, so they are dropped before the new one.
    ClearReferencePoints();
    const Geo2dPoint insertion = m_insertion;
    Set(m_strText, m_dHeight, m_dWidth, m_dSpacing, m_dAngle, m_bVertical, m_bBold, m_bItalic, &insertion,
        GetFontName());
}

void CDR2D_Text::CountCharacters(double* pFull, double* pHalf) const
{
    // Counting works on CP932 bytes because there the byte length tells a full-width character
    // (two bytes) from a half-width one. The results are the counts at the widest position
    // reached, not the totals. Example: "AB", byte 12, "CD", byte 11, "E" runs the half count 2,
    // 4, back to 2, then 3, and the result is 4.
    const std::string bytes = Cp932FromUtf8(m_strText);
    double full = 0.0, half = 0.0;
    double savedFull = 0.0, savedHalf = 0.0;
    double longestFull = 0.0, longestHalf = 0.0;
    bool bHalfSize = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Between the half-size control bytes a character counts as 0.5 instead of 1.
        const double step = bHalfSize ? 0.5 : 1.0;
        switch (byte) {
        case 0:
        case '\n':
        case '\r': continue;
        case kSaveCounts:
            savedFull = full;
            savedHalf = half;
            continue;
        case kRestoreSaved:
            full = savedFull;
            half = savedHalf;
            continue;
        case kRestoreLongest:
            full = longestFull;
            half = longestHalf;
            continue;
        case kHalfSizeOn:
        case kHalfSizeOnToo: bHalfSize = true; continue;
        case kHalfSizeOff: bHalfSize = false; continue;
        default: break;
        }
        // A lead byte takes the next byte with it in any case; if that is absent or no valid trail
        // byte, the pair counts as nothing.
        if (IsDBCSLeadByte(byte)) {
            ++i;
            if (i < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i]))) full += step;
        } else {
            half += step;
        }
        // A full-width character is as wide as two half-width ones, hence the factor 2.
        if (half + 2.0 * full > longestHalf + 2.0 * longestFull) {
            longestFull = full;
            longestHalf = half;
        }
    }
    *pFull = longestFull;
    *pHalf = longestHalf;
}

void CDR2D_Text::GetExtent(Geo2dPoint* pInsertion, Geo2dPoint* pFarCorner) const
{
    double full = 0.0, half = 0.0;
    CountCharacters(&full, &half);
    *pInsertion = m_insertion;
    // The box is computed unrotated, with its length along x. In the vertical layout a character
    // advances by the height whether full or half, and the width is the extent across.
    if (IsVertical())
        *pFarCorner = Geo2dPoint {m_insertion.x + (full + half) * m_dHeight + (full + half - 1.0) * m_dSpacing,
                                  m_insertion.y + m_dWidth, 0.0};
    else
        *pFarCorner = Geo2dPoint {m_insertion.x + (full + half / 2.0) * m_dWidth + (full + half - 1.0) * m_dSpacing,
                                  m_insertion.y + m_dHeight, 0.0};
}

void CDR2D_Text::UpdateExtent(RECT* pRect)
{
    // An empty text reports a rectangle of one unit by one and leaves the baseline end as it was.
    if (m_strText.IsEmpty()) {
        if (pRect) {
            pRect->left = Truncated(m_insertion.x);
            pRect->right = pRect->left + 1;
            pRect->bottom = Truncated(m_insertion.y);
            pRect->top = pRect->bottom + 1;
        }
        return;
    }
    Geo2dPoint insertion;
    Geo2dPoint far;
    GetExtent(&insertion, &far);
    // Taken from the far corner before that is rotated. With insertion (0,0), far corner (10,2)
    // and a quarter turn, the baseline end goes from (10,0) to (0,10) and the far corner to
    // (-2,10).
    m_baselineEnd = Geo2dPoint {far.x, insertion.y, 0.0};
    if (std::fabs(m_dAngle) > kUnrotated) {
        const Geo2dVector zAxis {0.0, 0.0, 1.0};
        Geo2dRotatePoint(&insertion, &zAxis, m_dAngle, &far);
        Geo2dRotatePoint(&insertion, &zAxis, m_dAngle, &m_baselineEnd);
    }
    if (pRect) {
        pRect->left = Truncated(insertion.x);
        pRect->top = Truncated(far.y);
        pRect->right = Truncated(far.x);
        pRect->bottom = Truncated(insertion.y);
    }
}

void CDR2D_Text::SetBaselineEnd(const Geo2dPoint* pPoint)
{
    // A change below 1e-6 is ignored, which spares rebuilding the display primitive.
    if (Geo2dDistanceXY(pPoint, &m_baselineEnd) < kEqual) return;
    m_baselineEnd = Geo2dPoint {pPoint->x, pPoint->y, 0.0};
    RebuildDisplayPrim();
}

CString CDR2D_Text::GetFontName() const
{
    return m_strFace.starts_with('@') ? m_strFace.Mid(1) : m_strFace;
}

Geo2dVector CDR2D_Text::Up() const
{
    // The unit vector from the baseline towards the top of the text: (0,1) at angle 0, (-1,0) at a
    // quarter turn.
    return Geo2dVector {-std::sin(m_dAngle), std::cos(m_dAngle), 0.0};
}

void CDR2D_Text::BuildReferencePoints()
{
    m_referencePoints.RemoveAll();
    const double dLength = Geo2dDistance(&m_insertion, &m_baselineEnd);
    const Geo2dVector up = Up();
    Geo2dPoint middle;
    Geo2dPolarPoint(m_insertion, m_dAngle, dLength / 2.0, &middle);
    const Geo2dPoint row[3] = {m_insertion, middle, m_baselineEnd};
    // Rows go from the baseline to the top, each from start to end. With insertion (0,0), baseline
    // end (10,0) and height 4, x is 0, 5, 10 and y is 0, 2, 4. The insertion must stay first, as
    // SerializeQdw reads it back from there.
    for (double dRaise : {0.0, m_dHeight / 2.0, m_dHeight})
        for (const Geo2dPoint& point : row)
            m_referencePoints.Add(Geo2dPoint {point.x + dRaise * up.x, point.y + dRaise * up.y, 0.0});
}

void CDR2D_Text::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        ar << m_nType << m_strText << m_dHeight << m_dWidth << m_dAngle;
        ar << m_bVertical << m_bVertical2 << m_bBold << m_bItalic << m_nSpare;
        ar << m_insertion.x << m_insertion.y << m_strFace << m_dSpacing;
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        return;
    }
    // The order must match the writing branch, except for the type code, which is not read here.
    ar >> m_strText >> m_dHeight >> m_dWidth >> m_dAngle;
    ar >> m_bVertical >> m_bVertical2 >> m_bBold >> m_bItalic >> m_nSpare;
    ar >> m_insertion.x >> m_insertion.y >> m_strFace >> m_dSpacing;
    m_insertion.z = 0.0;
    Dr2dRequireFinite(ar, {m_dHeight, m_dWidth, m_dAngle, m_insertion.x, m_insertion.y, m_dSpacing});
    // The baseline end is not stored, so it is recomputed once the string, sizes, angle and
    // spacing are all in place.
    UpdateExtent();
    CDR2D_Entity::SerializeArchive(ar, pKernel);
}

void CDR2D_Text::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    if (ar.IsStoring()) {
        RecWriteDouble(ar, m_insertion.x);
        RecWriteDouble(ar, m_insertion.y);
        if (m_referencePoints.IsEmpty()) BuildReferencePoints();
        RecWriteLong(ar, m_referencePoints.GetSize());
        for (const Geo2dPoint& point : m_referencePoints) {
            RecWriteDouble(ar, point.x);
            RecWriteDouble(ar, point.y);
        }
        // The list is dropped after writing, so the next save builds it from the position and size
        // the text has then.
        ClearReferencePoints();
        RecWriteDouble(ar, m_dAngle);
        RecWriteByte(ar, 0);
        const double dHalfWidth = m_dWidth / 2.0;
        // The record holds half the character width, and for vertical text the two sizes change
        // places. Reading undoes both.
        RecWriteDouble(ar, IsVertical() ? dHalfWidth : m_dHeight);
        RecWriteDouble(ar, IsVertical() ? m_dHeight : dHalfWidth);
        RecWriteString(ar, m_strFace);
        RecWriteString(ar, m_strText);
        RecWriteByte(ar, m_bVertical2);
        RecWriteByte(ar, m_bItalic);
        RecWriteByte(ar, m_bBold);
        // A text without width has no pitch of its own: 1, which keeps the file readable.
        RecWriteDouble(ar, dHalfWidth != 0.0 ? (dHalfWidth + m_dSpacing) / dHalfWidth : 1.0);
        RecWriteDouble(ar, 1.0);
        RecWriteByte(ar, m_nSpare);
        RecWriteByte(ar, m_bVertical);
        return;
    }

    RecReadDouble(ar, m_insertion.x);
    RecReadDouble(ar, m_insertion.y);
    int nCount = 0;
    RecReadLongToInt(ar, nCount);
    Dr2dCheckRecordCount(ar, nCount, kMaxReferencePoints, 16);
    for (int i = 0; i < nCount; ++i) {
        Geo2dPoint point;
        RecReadDouble(ar, point.x);
        RecReadDouble(ar, point.y);
        Dr2dRequireFinite(ar, {point.x, point.y});
        m_referencePoints.Add(point);
    }
    int nReserved = 0;
    // The vertical flags come later in the record than the two sizes, so these wait in a and b
    // until it is known which is the height.
    double a = m_dHeight, b = m_dWidth / 2.0, c = 1.0, dReserved = 0.0;
    RecReadDouble(ar, m_dAngle);
    RecReadByteToInt(ar, nReserved);
    RecReadDouble(ar, a);
    RecReadDouble(ar, b);
    RecReadString(ar, m_strFace);
    RecReadString(ar, m_strText);
    RecReadByteToInt(ar, m_bVertical2);
    RecReadByteToInt(ar, m_bItalic);
    RecReadByteToInt(ar, m_bBold);
    RecReadDouble(ar, c);
    RecReadDouble(ar, dReserved);
    RecReadByteToInt(ar, m_nSpare);
    RecReadByteToInt(ar, m_bVertical);
    Dr2dRequireFinite(ar, {m_insertion.x, m_insertion.y, m_dAngle, a, b, c});
    const double dHalfWidth = IsVertical() ? a : b;
    m_dHeight = IsVertical() ? b : a;
    m_dWidth = 2.0 * dHalfWidth;
    m_dSpacing = dHalfWidth * c - dHalfWidth;
    // With reference points present, the first one overrides the insertion read at the start. This
    // must precede UpdateExtent, which measures from the insertion.
    if (!m_referencePoints.IsEmpty()) m_insertion = Geo2dPoint {m_referencePoints[0].x, m_referencePoints[0].y, 0.0};
    UpdateExtent();
}

int CDR2D_Text::GetFeaturePoints(CDR2D_DisplayPointArray* pPoints) const
{
    if (m_strText.IsEmpty()) return 0;
    Geo2dPoint insertion;
    Geo2dPoint far;
    // These corners come from the character counts, whereas Corners uses the stored baseline end,
    // so the two differ when SetBaselineEnd has set another length.
    GetExtent(&insertion, &far);
    Geo2dPoint corners[3] = {{far.x, insertion.y, 0.0}, far, {insertion.x, far.y, 0.0}};
    if (std::fabs(m_dAngle) > kUnrotated) {
        const Geo2dVector zAxis {0.0, 0.0, 1.0};
        for (Geo2dPoint& corner : corners) Geo2dRotatePoint(&insertion, &zAxis, m_dAngle, &corner);
    }
    // The order runs round the box: insertion, baseline end, far corner, top of the start.
    pPoints->Add(CDR2D_DisplayPoint(insertion.x, insertion.y));
    for (const Geo2dPoint& corner : corners) pPoints->Add(CDR2D_DisplayPoint(corner.x, corner.y));
    return 1;
}

void CDR2D_Text::Corners(Geo2dPoint corners[4]) const
{
    const Geo2dVector up = Up();
    corners[0] = m_insertion;
    corners[1] = m_baselineEnd;
    corners[2] = Geo2dPoint {m_baselineEnd.x + m_dHeight * up.x, m_baselineEnd.y + m_dHeight * up.y, 0.0};
    corners[3] = Geo2dPoint {m_insertion.x + m_dHeight * up.x, m_insertion.y + m_dHeight * up.y, 0.0};
}

double CDR2D_Text::GetDistance(double x, double y, double* pNearX, double* pNearY) const
{
    const Geo2dPoint query {x, y, 0.0};
    Geo2dPoint corners[4];
    Corners(corners);
    double t1 = 0.0, d1 = DR2D_NO_DISTANCE, t2 = 0.0, d2 = DR2D_NO_DISTANCE;
    // The feet start at the left corners, which serve as near points if no foot is found.
    Geo2dPoint foot1 = corners[0];
    Geo2dPoint foot2 = corners[3];
    if (Geo2dSegmentDistance(corners[0], corners[1], query, &t1, &d1))
        Geo2dSegmentPosition(corners[0], corners[1], t1, &foot1);
    if (Geo2dSegmentDistance(corners[3], corners[2], query, &t2, &d2))
        Geo2dSegmentPosition(corners[3], corners[2], t2, &foot2);
    // A query between baseline and top has distances that add up to the height. For a box from
    // (0,0) to (10,4), the query (3,1) gives 1 + 3 = 4, so the result is 0 with near point (3,2).
    // The query (3,6) gives 6 and 2, so the result is 2 with near point (3,4).
    if (d1 < m_dHeight && d2 < m_dHeight && d1 + d2 <= m_dHeight) {
        *pNearX = (foot1.x + foot2.x) / 2.0;
        *pNearY = (foot1.y + foot2.y) / 2.0;
        return 0.0;
    }
    const bool bTop = d2 < d1;
    *pNearX = bTop ? foot2.x : foot1.x;
    *pNearY = bTop ? foot2.y : foot1.y;
    return bTop ? d2 : d1;
}

int CDR2D_Text::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    Geo2dPoint corners[4];
    Corners(corners);
    double bounds[4] = {corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const Geo2dPoint& corner : corners) {
        bounds[0] = std::min(bounds[0], corner.x);
        bounds[1] = std::max(bounds[1], corner.x);
        bounds[2] = std::min(bounds[2], corner.y);
        bounds[3] = std::max(bounds[3], corner.y);
    }
    // The upright bounds settle the clear cases; -1 means that the true outline must be tested,
    // since the bounds of a slanted text cover corners it does not fill.
    const int nBox = TestRectByBounds(bounds, lowerLeft, upperRight);
    if (nBox != -1) return nBox;
    POINT polygon[4];
    // Regions take whole numbers, so fractions are cut off towards zero in both the polygon and
    // the rectangle.
    for (int i = 0; i < 4; ++i) polygon[i] = POINT {Truncated(corners[i].x), Truncated(corners[i].y)};
    CRgn region;
    if (!region.CreatePolygonRgn(polygon, 4, ALTERNATE)) return 0;
    const RECT rect {Truncated(lowerLeft.x), Truncated(lowerLeft.y), Truncated(upperRight.x), Truncated(upperRight.y)};
    return region.RectInRegion(&rect) ? -1 : 0;
}

CDR2D_Entity* CDR2D_Text::Clone() const
{
    auto* pCopy = new CDR2D_Text(m_pLayer);
    CopyBaseTo(*pCopy);
    pCopy->Set(m_strText, m_dHeight, m_dWidth, m_dSpacing, m_dAngle, m_bVertical, m_bBold, m_bItalic, &m_insertion,
               GetFontName());
    // Set takes neither of these two values, so they are copied separately.
    pCopy->m_bVertical2 = m_bVertical2;
    pCopy->m_nSpare = m_nSpare;
    // This must come after Set, which computes a baseline end from the character counts; the copy
    // is to have the source's own.
    pCopy->SetBaselineEnd(&m_baselineEnd);
    return pCopy;
}

int CDR2D_Text::Move(const Geo2dVector* pOffset)
{
    for (Geo2dPoint* pPoint : {&m_insertion, &m_baselineEnd}) {
        pPoint->x += pOffset->x;
        pPoint->y += pOffset->y;
    }
    return 1;
}

int CDR2D_Text::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    Geo2dPoint insertion = m_insertion;
    Geo2dPoint end = m_baselineEnd;
    Geo2dRotatePointTo(pCentre, pAxis, dAngle, &m_insertion, &insertion);
    Geo2dRotatePointTo(pCentre, pAxis, dAngle, &m_baselineEnd, &end);
    // With an axis out of the drawing plane the ends keep their roles; otherwise they are
    // exchanged. A half turn about the y axis takes a text from (0,0)-(10,0) to (0,0)-(-10,0), and
    // the exchange makes it run from (-10,0) to (0,0), still at angle 0.
    if (pAxis->z > kEqual) {
        m_insertion = insertion;
        m_baselineEnd = end;
    } else {
        m_insertion = end;
        m_baselineEnd = insertion;
    }
    const Geo2dVector xAxis {1.0, 0.0, 0.0};
    const Geo2dVector zAxis {0.0, 0.0, 1.0};
    const Geo2dVector along {m_baselineEnd.x - m_insertion.x, m_baselineEnd.y - m_insertion.y,
                             m_baselineEnd.z - m_insertion.z};
    // The angle is measured from the new baseline, so it must follow the assignment of both ends.
    m_dAngle = Geo2dAngleBetween(&xAxis, &along, &zAxis);
    return 1;
}

int CDR2D_Text::Transform(Geo2dMatrix matrix)
{
    // Width and spacing follow the height in their old proportions, which must be taken before it
    // changes. Scaling height 4, width 2 and spacing 1 by 2 gives 8, 4 and 2. At height 0 both
    // ratios are 0, so width and spacing become 0.
    const double dWidthRatio = m_dHeight != 0.0 ? m_dWidth / m_dHeight : 0.0;
    const double dSpacingRatio = m_dHeight != 0.0 ? m_dSpacing / m_dHeight : 0.0;
    const Geo2dVector up = Up();
    // The top of the text's start is transformed along with the baseline, and its distance from
    // the new insertion gives the new height. It has to be placed with the old insertion and
    // angle.
    Geo2dPoint top {m_insertion.x + m_dHeight * up.x, m_insertion.y + m_dHeight * up.y, 0.0};
    for (Geo2dPoint* pPoint : {&m_insertion, &m_baselineEnd, &top}) Geo2dTransformPoint(matrix, *pPoint, pPoint);
    m_dAngle = Geo2dAngleOfLine(&m_insertion, &m_baselineEnd);
    m_dHeight = Geo2dDistance(&m_insertion, &top);
    m_dWidth = m_dHeight * dWidthRatio;
    m_dSpacing = m_dHeight * dSpacingRatio;
    return 1;
}
