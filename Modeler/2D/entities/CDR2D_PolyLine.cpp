/*
 * Converts between free curves, point lists and the drawing file's polyline record. On reading,
 * the record fills the point list and the mode, which the conversion to entities then turns into
 * lines or one spline; on writing, the list is first filled from a curve and then stored. The
 * shapes of a start mark take another path and go straight to the kernel while the record is still
 * being read. An entity prefix can be read into the polyline twice per record, so its own layer
 * and pen values are held aside meanwhile.
 */
#include "CDR2D_PolyLine.h"

#include "Archive.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Curve.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Line.h"
#include "EntityStorage.h"
#include "2D/Geo2d.h"
#include "KitCore.h"
#include "Lib/PrimitivePolyline.h"
#include "RecordStream.h"

#include <numbers>

IMPLEMENT_SERIAL(CDR2D_PolyLine, CDR2D_Entity, 1)

namespace {

enum MarkType {
    kMarkCircle = 1,
    kMarkFilledCircle = 2,
    kMarkOpenArrow = 3,
    kMarkArrow = 4,
    kMarkFilledArrow = 5,
    kMarkCross = 8,
    kMarkTurnedCross = 9,
};

// Half the opening of an arrow mark.
constexpr double kArrowHalfAngle = std::numbers::pi / 12.0;

Geo2dPoint Polar(const Geo2dPoint& centre, double dAngle, double dDistance)
{
    Geo2dPoint point;
    return *Geo2dPolarPoint(centre, dAngle, dDistance, &point);
}

}  // namespace

CDR2D_PolyLine::CDR2D_PolyLine(CDR2D_Layer* pLayer) : CDR2D_Entity(pLayer)
{
    m_nType = DR2D_TYPE_POLYLINE;
}

int CDR2D_PolyLine::FromCurve(const CDR2D_Curve* pCurve)
{
    // Defining points are taken as they stand, and only a curve without them is sampled.
    // ToEntities puts its points on the curve it makes, so such a curve can be turned back without
    // sampling.
    if (!pCurve->GetDefiningPoints().IsEmpty()) {
        m_points = pCurve->GetDefiningPoints();
    } else {
        int nCount = 0;
        double* pSamples = CPolyline::CurveToPoints(const_cast<CDR2D_Curve*>(pCurve)->GetCurve(), nCount, 0.0, 0);
        // The kit's error is taken here because ToEntities judges its own spline by the same error
        // state. Nothing in the polyline has changed yet at this return.
        if (!pSamples) {
            Geo2dTakeKitError();
            return 0;
        }
        m_points.RemoveAll();
        // The samples lie in one flat array of x, y, z triples: point 2 takes elements 6 and 7,
        // and its z is dropped.
        for (int i = 0; i < nCount; ++i) m_points.Add(Geo2dPoint {pSamples[3 * i], pSamples[3 * i + 1], 0.0});
        db_Free(pSamples);
    }
    m_nCurveMode = kSpline;
    m_nColor = pCurve->GetColor();
    m_pLayer = pCurve->GetLayer();
    m_nCurveAttribute = pCurve->GetCurveAttribute();
    m_nPenWidth = pCurve->GetPenWidth();
    return 1;
}

bool CDR2D_PolyLine::ToEntities(std::vector<std::unique_ptr<CDR2D_Entity>>& entities)
{
    entities.clear();
    if (m_points.GetSize() <= 1) return true;
    // Smoothing rewrites m_points itself, so the count must be read after it: three points can
    // become six.
    if (m_nCurveMode == kSmoothedSpline) Smooth();
    const int n = m_points.GetSize();
    auto* pKitPoints = static_cast<double(*)[3]>(Geo2dKitAlloc(int(sizeof(double[3])) * n));
    if (!pKitPoints) return false;
    for (int i = 0; i < n; ++i) Geo2dToArray(m_points[i], pKitPoints[i]);

    bool bMade = true;
    if (m_nCurveMode == kStraight) {
        for (int i = 0; i + 1 < n; ++i) {
            auto line = std::make_unique<CDR2D_Line>(m_pLayer);
            line->Set(&m_points[i], &m_points[i + 1], m_nCurveAttribute, m_nPenWidth);
            entities.push_back(std::move(line));
        }
    } else if (m_nCurveMode == kSmoothedSpline || m_nCurveMode == kSpline) {
        dbCurve spline;
        // Initialised before the kit call because Geo2dFreeCurve runs on it whether or not the
        // spline was made.
        Geo2dInitCurve(&spline);
        cvGenBspl(n, pKitPoints, 3, 1, nullptr, nullptr, nullptr, nullptr, &spline);
        if (Geo2dTakeKitError()) {
            bMade = false;
        } else {
            auto curve = std::make_unique<CDR2D_Curve>(m_pLayer);
            curve->Set(&spline, m_nCurveAttribute, m_nPenWidth);
            curve->GetDefiningPoints() = m_points;
            entities.push_back(std::move(curve));
        }
        Geo2dFreeCurve(&spline);
    }
    Geo2dKitFree(pKitPoints);
    return bMade;
}

void CDR2D_PolyLine::Smooth()
{
    const int n = m_points.GetSize();
    if (n <= 2) return;
    CDR2D_PointArray samples;
    samples.Add(m_points[0]);
    // Each inner point b and its neighbours give one span, which starts midway between a and b and
    // ends midway between b and c. Fewer than three points have no inner point and were left alone
    // above.
    for (int k = 1; k + 1 < n; ++k) {
        const Geo2dPoint& a = m_points[k - 1];
        const Geo2dPoint& b = m_points[k];
        const Geo2dPoint& c = m_points[k + 1];
        for (int step = 0; step <= 3; ++step) {
            const double h = step / 3.0;
            // The three weights add up to 1 at every step. For h = 0 they are 1/2, 1/2, 0; for h =
            // 1/3 they are 2/9, 13/18, 1/18; for h = 1 they are 0, 1/2, 1/2.
            const double wa = (1.0 - h) * (1.0 - h) / 2.0;
            const double wb = h * (1.0 - h) + 0.5;
            const double wc = h * h / 2.0;
            samples.Add(Geo2dPoint {wa * a.x + wb * b.x + wc * c.x, wa * a.y + wb * b.y + wc * c.y, 0.0});
        }
    }
    samples.Add(m_points[n - 1]);
    // Consecutive spans share their joining sample.
    m_points.RemoveAll();
    // Four points give 1 + 4 + 4 + 1 = 10 samples, and dropping the shared one leaves 9. Other
    // neighbouring samples that coincide are merged too.
    for (const Geo2dPoint& point : samples)
        if (m_points.IsEmpty() || !Geo2dSamePoint(&point, &m_points[m_points.GetSize() - 1])) m_points.Add(point);
}

void CDR2D_PolyLine::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        CDR2D_Entity::SerializeQdw(ar, pKernel);
        Dr2dWriteCurveHeader(ar, GetLayerColor());
        RecWriteByte(ar, m_nCurveMode);
        // Both marks must be written even though they are empty, because reading expects a start
        // and an end sub-record between the mode and the count.
        Dr2dWriteEmptyMark(ar, *this, nullptr);
        Dr2dWriteEmptyMark(ar, *this, nullptr);
        RecWriteLong(ar, m_points.GetSize());
        for (const Geo2dPoint& point : m_points) {
            RecWriteDouble(ar, point.x);
            RecWriteDouble(ar, point.y);
        }
        return;
    }

    CDR2D_Entity::SerializeQdw(ar, pKernel);
    // ReadEndMark may read a second entity prefix into this same object, so the values of the
    // polyline's own prefix are kept here and put back after the points.
    CDR2D_Layer* pLayer = m_pLayer;
    const int nPenWidth = m_nPenWidth;
    const int nCurveAttribute = m_nCurveAttribute;
    Dr2dSkipSubRecord(ar);
    int nMode = m_nCurveMode;
    RecReadByteToInt(ar, nMode);
    m_nCurveMode = BYTE(nMode);
    ReadStartMark(ar, pKernel);
    ReadEndMark(ar, pKernel);
    int nCount = 0;
    RecReadLongToInt(ar, nCount);
    // A point takes 16 bytes, two doubles. The count is checked before the loop, which appends to
    // m_points and so expects an empty list.
    Dr2dCheckRecordCount(ar, nCount, kMaxPoints, 16);
    for (int i = 0; i < nCount; ++i) {
        Geo2dPoint point;
        RecReadDouble(ar, point.x);
        RecReadDouble(ar, point.y);
        Dr2dRequireFinite(ar, {point.x, point.y});
        m_points.Add(point);
    }
    m_pLayer = pLayer;
    m_nPenWidth = nPenWidth;
    m_nCurveAttribute = nCurveAttribute;
}

void CDR2D_PolyLine::ReadStartMark(CArchive& ar, CDR2D_Kernel* pKernel)
{
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    // A sub-record of another type still has to be finished, so that the archive stands at the end
    // mark next.
    if (frame.type != DR2D_RECORD_MARK) {
        RecFinishRead(ar, frame);
        return;
    }
    CDR2D_Entity mark;
    mark.SerializeQdw(ar, pKernel);
    // The fallback needs the polyline's layer, so its own prefix must have been read before the
    // marks.
    if (!mark.GetLayer()) mark.SetLayer(m_pLayer);
    int nType = 0;
    double values[4] = {0.0, 0.0, 0.0, 0.0};
    RecReadByteToInt(ar, nType);
    for (double& value : values) RecReadDouble(ar, value);
    RecFinishRead(ar, frame);
    Dr2dRequireFinite(ar, {values[0], values[1], values[2], values[3]});

    const Geo2dPoint at {values[0], values[1], 0.0};
    const double dAngle = values[2];
    // The mark's entities lie on its layer with its pen width and the plain pen type; they join the drawing
    // as soon as they are made.
    const auto add = [&](std::unique_ptr<CDR2D_Entity> entity) {
        // The entity is released to the kernel. Without a kernel or a layer the unique_ptr deletes
        // it instead, and the mark's data has been consumed all the same.
        if (pKernel && entity->GetLayer()) pKernel->AddEntity(entity.release(), 0);
    };
    const auto addLine = [&](const Geo2dPoint& from, const Geo2dPoint& to) {
        auto line = std::make_unique<CDR2D_Line>(mark.GetLayer());
        line->Set(&from, &to, 0, mark.GetPenWidth());
        add(std::move(line));
    };
    switch (nType) {
    case kMarkCircle:
    case kMarkFilledCircle: {
        auto circle = std::make_unique<CDR2D_Arc>(mark.GetLayer());
        const Geo2dPoint start {at.x + values[3], at.y, 0.0};
        // Start and end are the same point, to the right of the centre by the mark's size. Both
        // circle types end up as this outline.
        circle->Set(&at, &start, &start, 0, mark.GetPenWidth());
        add(std::move(circle));
        break;
    }
    case kMarkOpenArrow:
    case kMarkArrow:
    case kMarkFilledArrow: {
        // The mark's position is the tip. With angle 0 and size 12 the barbs end 15 degrees to
        // either side, at about (11.6, 3.1) and (11.6, -3.1) from it. The open arrow goes without
        // the line joining them.
        const Geo2dPoint left = Polar(at, dAngle + kArrowHalfAngle, values[3]);
        const Geo2dPoint right = Polar(at, dAngle - kArrowHalfAngle, values[3]);
        addLine(at, left);
        addLine(at, right);
        if (nType != kMarkOpenArrow) addLine(left, right);
        break;
    }
    case kMarkCross:
    case kMarkTurnedCross: {
        const double a = nType == kMarkTurnedCross ? dAngle + std::numbers::pi / 4.0 : dAngle;
        // The size is the full length of each stroke: size 10 puts the four ends 5 away from the
        // centre.
        const double h = values[3] / 2.0;
        addLine(Polar(at, a, h), Polar(at, a + std::numbers::pi, h));
        addLine(Polar(at, a + std::numbers::pi / 2.0, h), Polar(at, a - std::numbers::pi / 2.0, h));
        break;
    }
    default: break;   // other marks are passed over
    }
}

void CDR2D_PolyLine::ReadEndMark(CArchive& ar, CDR2D_Kernel* pKernel)
{
    RecReadFrame frame;
    RecBeginRead(ar, frame);
    // This overwrites the polyline's prefix values, which SerializeQdw restores afterwards.
    if (frame.type == DR2D_RECORD_MARK) CDR2D_Entity::SerializeQdw(ar, pKernel);
    RecFinishRead(ar, frame);
}
