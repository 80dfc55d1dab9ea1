/*
 * Turns a drawing entity into the data needed to display it: colours, pen, bounds and a short list
 * of points whose meaning depends on the kind of entity. The constructor runs Build, which sends
 * groups to BuildGroup and handles the other kinds in one switch. Bounds are kept twice, as
 * doubles and as an integer rectangle, and SetBounds keeps the two in step for everything but
 * groups. Geometry is copied, so a later change to the entity shows only after another Build.
 */
#include "2D/CDR2D_DisplayPrim.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_DisplayList.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "CDR2D_Solid.h"
#include "2D/CDR2D_Text.h"
#include "CDR2D_TextGlyphLayout.h"
#include "2D/Dr2dHost.h"
#include "EntityKinds.h"
#include "Gdi.h"
#include "2D/Geo2d.h"
#include "KitCore.h"
#include "Lib/PrimitivePolyline.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CDR2D_DisplayPrim, CObject)

namespace {

// Lines are clipped to the coordinates a 32-bit rectangle can hold.
constexpr double kLowest = -2147483648.0;
// One below the largest LONG, which leaves room for the 1.0 that SetBounds adds to the upper
// sides.
constexpr double kHighest = 2147483646.0;

LONG Truncated(double value)
{
    // The clamp must come before the conversion, as converting a double outside the range of LONG
    // is undefined. The fraction is cut towards zero: 2.7 gives 2 and -2.7 gives -2.
    return LONG(std::clamp(value, kLowest, 2147483647.0));
}

}  // namespace

CDR2D_DisplayPrim::CDR2D_DisplayPrim(CDR2D_Entity* pEntity) : m_pEntity(pEntity)
{
    Build();
}

void CDR2D_DisplayPrim::SetBounds(double dMinX, double dMaxX, double dMinY, double dMaxY)
{
    m_bounds[0] = dMinX;
    m_bounds[1] = dMaxX;
    m_bounds[2] = dMinY;
    m_bounds[3] = dMaxY;
    // The upper sides get one extra unit, so a point at x 5 has left 5 and right 6 instead of an
    // empty rectangle. Top holds the smaller y.
    m_rect = RECT {Truncated(dMinX), Truncated(dMinY), Truncated(dMaxX + 1.0), Truncated(dMaxY + 1.0)};
}

void CDR2D_DisplayPrim::GetBounds(double* pMinX, double* pMaxX, double* pMinY, double* pMaxY) const
{
    *pMinX = m_bounds[0];
    *pMaxX = m_bounds[1];
    *pMinY = m_bounds[2];
    *pMaxY = m_bounds[3];
}

// The box lists the three minima and then the three maxima, so 0 and 3 are x, 1 and 4 are y, and z
// is passed over. On failure the bounds stay as they were and the caller chooses what to use
// instead.
bool CDR2D_DisplayPrim::AddCurveBounds(const dbCurve* pCurve, bool bFirst)
{
    double box[6];
    if (!Geo2dCurveBox(pCurve, box)) return false;
    if (bFirst)
        SetBounds(box[0], box[3], box[1], box[4]);
    else
        SetBounds(std::min(m_bounds[0], box[0]), std::max(m_bounds[1], box[3]), std::min(m_bounds[2], box[1]),
                  std::max(m_bounds[3], box[4]));
    return true;
}

void CDR2D_DisplayPrim::AddCurvePoints(const dbCurve* pCurve)
{
    int nCount = 0;
    const double tolerance = Dr2dHost::Current().GetDisplayStyle().curveTolerance;
    double* pSamples = CPolyline::CurveToPoints(pCurve, nCount, tolerance, 0);
    if (!pSamples) return;
    // Samples come as x, y, z triples, of which z is dropped. The buffer is ours to release with
    // db_Free once the points are copied.
    for (int i = 0; i < nCount; ++i) m_points.Add(CDR2D_DisplayPoint(pSamples[3 * i], pSamples[3 * i + 1]));
    db_Free(pSamples);
}

void CDR2D_DisplayPrim::Build()
{
    if (!m_pEntity) return;
    m_nColor = m_pEntity->GetColor();
    m_nLayerColor = m_pEntity->GetLayerColor();
    m_nPenWidth = m_pEntity->GetPenWidth();
    m_nPenType = 0;
    // Build can run again on the same primitive; without this the new points would be appended to
    // the old ones.
    m_points.RemoveAll();
    const int nType = m_pEntity->GetType();
    if (IsGroupType(nType)) {
        BuildGroup();
        return;
    }
    switch (nType) {
    case DR2D_TYPE_POINT: {
        const Geo2dPoint& point = static_cast<CDR2D_Point*>(m_pEntity)->GetPoint();
        SetBounds(point.x, point.x, point.y, point.y);
        m_points.Add(CDR2D_DisplayPoint(point.x, point.y));
        break;
    }
    case DR2D_TYPE_LINE: {
        m_nPenType = m_pEntity->GetCurveAttribute();
        Geo2dPoint start;
        Geo2dPoint end;
        m_pEntity->GetStartPoint(&start);
        m_pEntity->GetEndPoint(&end);
        // Only the local copies of the ends are clipped; the entity keeps its full length.
        Geo2dClipLine(&start, &end, kLowest, kHighest, kHighest, kLowest, 0);
        SetBounds(std::min(start.x, end.x), std::max(start.x, end.x), std::min(start.y, end.y),
                  std::max(start.y, end.y));
        m_points.Add(CDR2D_DisplayPoint(start.x, start.y));
        m_points.Add(CDR2D_DisplayPoint(end.x, end.y));
        break;
    }
    case DR2D_TYPE_ARC: {
        auto* pArc = static_cast<CDR2D_Arc*>(m_pEntity);
        m_nPenType = pArc->GetCurveAttribute();
        Geo2dPoint centre;
        Geo2dPoint start;
        Geo2dPoint end;
        pArc->GetCenter(&centre);
        pArc->GetStartPoint(&start);
        pArc->GetEndPoint(&end);
        const double r = pArc->GetRadius();
        // A full circle takes its square directly, and so does an arc whose curve yields no box,
        // since the square encloses any part of the circle. A quarter arc of radius 10 from east
        // to north around 0,0 gets 0 to 10 both ways, not -10 to 10.
        if (!pArc->IsArc() || !AddCurveBounds(pArc->GetCurve(), true))
            SetBounds(centre.x - r, centre.x + r, centre.y - r, centre.y + r);
        // Order matters to whoever reads the points: two opposite corners of the whole circle's
        // square, then start and end. Centre 10,10 and radius 5 give corners 5,15 and 15,5, for an
        // arc too.
        m_points.Add(CDR2D_DisplayPoint(centre.x - r, centre.y + r));
        m_points.Add(CDR2D_DisplayPoint(centre.x + r, centre.y - r));
        m_points.Add(CDR2D_DisplayPoint(start.x, start.y));
        m_points.Add(CDR2D_DisplayPoint(end.x, end.y));
        break;
    }
    case DR2D_TYPE_ELLIPSE: {
        const auto* pEllipse = static_cast<const CDR2D_Ellipse*>(m_pEntity);
        m_nPenType = pEllipse->GetCurveAttribute();
        // Zero bounds stand in when no piece yields a box. The flag stays set until one does, so
        // the first real box replaces them and 0,0 is never merged in.
        SetBounds(0.0, 0.0, 0.0, 0.0);
        bool bFirst = true;
        for (int i = 0; i < pEllipse->GetPieceCount(); ++i) {
            if (AddCurveBounds(pEllipse->GetPartAt(i), bFirst)) bFirst = false;
            AddCurvePoints(pEllipse->GetPartAt(i));
        }
        break;
    }
    case DR2D_TYPE_CURVE: {
        m_nPenType = m_pEntity->GetCurveAttribute();
        if (!AddCurveBounds(m_pEntity->GetCurve(), true)) SetBounds(0.0, 0.0, 0.0, 0.0);
        AddCurvePoints(m_pEntity->GetCurve());
        break;
    }
    case DR2D_TYPE_TEXT: {
        auto* pText = static_cast<CDR2D_Text*>(m_pEntity);
        RECT extent;
        pText->UpdateExtent(&extent);
        // The sides are put in order because minimum and maximum are needed whichever way round
        // the extent is given.
        SetBounds(std::min(extent.left, extent.right), std::max(extent.left, extent.right),
                  std::min(extent.top, extent.bottom), std::max(extent.top, extent.bottom));
        m_points.Add(CDR2D_DisplayPoint(pText->GetOrigin()->x, pText->GetOrigin()->y));
        break;
    }
    case DR2D_TYPE_SOLID: {
        const CDR2D_PointArray& vertices = static_cast<CDR2D_Solid*>(m_pEntity)->GetVertices();
        SetBounds(0.0, 0.0, 0.0, 0.0);
        for (int i = 0; i < vertices.GetSize(); ++i) {
            const Geo2dPoint& v = vertices[i];
            // The first vertex replaces the zero bounds; merging it would stretch a solid lying at
            // 100 to 110 back to 0.
            if (i == 0)
                SetBounds(v.x, v.x, v.y, v.y);
            else
                SetBounds(std::min(m_bounds[0], v.x), std::max(m_bounds[1], v.x), std::min(m_bounds[2], v.y),
                          std::max(m_bounds[3], v.y));
            m_points.Add(CDR2D_DisplayPoint(v.x, v.y));
        }
        break;
    }
    case DR2D_TYPE_DOT: {
        const auto* pDot = static_cast<const CDR2D_Dot*>(m_pEntity);
        Geo2dPoint centre;
        pDot->GetCenter(&centre);
        const double r = pDot->GetRadius();
        SetBounds(centre.x - r, centre.x + r, centre.y - r, centre.y + r);
        m_points.Add(CDR2D_DisplayPoint(centre.x - r, centre.y + r));
        m_points.Add(CDR2D_DisplayPoint(centre.x + r, centre.y - r));
        break;
    }
    default: SetBounds(0.0, 0.0, 0.0, 0.0); break;
    }
}

// The children's box is stored as it comes, bypassing SetBounds and its extra unit. The only point
// is the middle of that box: 0 to 10 by 0 to 4 gives 5,2.
void CDR2D_DisplayPrim::BuildGroup()
{
    const auto* pGroup = static_cast<const CDR2D_Group*>(m_pEntity);
    m_pOwnerGroup = pGroup->GetOwnerGroup();
    RECT box {0, 0, 0, 0};
    pGroup->GetChildScreenBox(&box);
    m_rect = box;
    m_bounds[0] = box.left;
    m_bounds[1] = box.right;
    m_bounds[2] = box.top;
    m_bounds[3] = box.bottom;
    m_points.Add(CDR2D_DisplayPoint((m_bounds[0] + m_bounds[1]) / 2.0, (m_bounds[2] + m_bounds[3]) / 2.0));
}
