// Filling closed outlines: solid with the selected brush, or with hatch lines or a grid drawn with
// the selected pen and clipped to the outlines.
#include "CADOption.h"
#include "DPoints.h"
#include "DRects.h"
#include "EntityDrawing.h"
#include "PlanoraMath.h"
#include "Primitive.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace planora;

namespace {

// The hatch angle brought into [0, pi).
double HatchAngle(double angle)
{
    if (angle < 0) angle += kTwoPi;
    if (angle >= kTwoPi) angle -= kTwoPi;
    if (angle >= kPi) angle -= kPi;
    return angle;
}

// Lines generated for a fill, each clipped to the outlines and drawn piece by piece.
class HatchPainter {
public:
    HatchPainter(CDC& dc, const CDRegionArray& outlines, const CScreenEnvironment& screen)
        : m_dc(dc), m_outlines(outlines), m_screen(screen)
    {
    }

    void Line(const CDPoint& from, const CDPoint& to)
    {
        CDRects pieces;
        if (!m_outlines.RegionClippingLine(pieces, CDRect(from, to), 1)) return;
        for (int i = 0; i < pieces.GetSize(); ++i) {
            const CPoint a = m_screen.WorldToScreen(pieces.GetAt(i)->TopLeft());
            const CPoint b = m_screen.WorldToScreen(pieces.GetAt(i)->BottomRight());
            m_dc.MoveTo(a.x, a.y);
            m_dc.LineTo(b.x, b.y);
        }
    }

    // Lines along direction (cos a, sin a) at the offsets first + k pitch across them, for the
    // offsets that fall within [low, high], each line spanning [along0, along1] along itself.
    void Family(double a, double first, double pitch, double low, double high, double along0, double along1)
    {
        const CDPoint along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
        // Counted rather than stepped: far from the origin, adding a pitch may change nothing.
        // No more lines than fit between low and high, whatever rounding makes of far offsets.
        const double k0 = std::max(0.0, std::ceil((low - first) / pitch));
        const double k1 = std::floor((high - first) / pitch);
        const double fitting = std::floor((high - low) / pitch) + 1;
        if (!std::isfinite(k0) || !std::isfinite(k1) || !std::isfinite(fitting) || k1 < k0) return;
        const long long lines = (long long)std::min(k1 - k0 + 1, fitting);
        for (long long i = 0; i < lines; ++i) {
            const CDPoint base = across * (first + (k0 + double(i)) * pitch);
            Line(base + along * along0, base + along * along1);
        }
    }

private:
    CDC& m_dc;
    const CDRegionArray& m_outlines;
    const CScreenEnvironment& m_screen;
};

// The least and largest value of the rectangle's corners projected on the direction (cos a, sin a).
void Projection(const CDRect& rect, double a, double& low, double& high)
{
    low = INFINITY;
    high = -INFINITY;
    for (const CDPoint& corner : {rect.TopLeft(), rect.TopRight(), rect.BottomLeft(), rect.BottomRight()}) {
        const double value = corner.x * std::cos(a) + corner.y * std::sin(a);
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

// Lines along angle a, pitch apart across them (on the left of their direction), starting at the
// rectangle's corner that lies furthest right of them: at angle 0 the bottom edge (least y) and
// up, at -pi/2 the left edge and rightwards. Only the lines that can meet the view are made.
void HatchFamily(HatchPainter& painter, const CDRect& box, const CDRect& view, double a, double pitch)
{
    double boxLow, boxHigh, viewLow, viewHigh, alongLow, alongHigh;
    const double across = a + kHalfPi;
    Projection(box, across, boxLow, boxHigh);
    Projection(view, across, viewLow, viewHigh);
    Projection(box, a, alongLow, alongHigh);
    painter.Family(a, boxLow, pitch, std::max(boxLow, viewLow), std::min(boxHigh, viewHigh), alongLow, alongHigh);
}

}  // namespace

int CPrimitive::FillRound(CDC& dc, CDRegionArray& regions, int outline, CCADOption& options)
{
    const CScreenEnvironment& screen = options.m_ScreenEnv;
    const CSolidAttribute* solid = cSolid();
    const BYTE pattern = FillPattern();
    if (pattern == 1) {
        for (int i = 0; i < regions.GetSize(); ++i) {
            if (regions.GetAt(i)->GetSize() < 1) continue;
            const std::vector<POINT> points = ScreenPoints(*regions.GetAt(i), screen);
            dc.Polygon(points.data(), int(points.size()));
        }
    } else if (pattern == 2 || pattern == 3) {
        CDRect box;
        // Lines closer than one pixel would only blacken the area and cost time.
        const double pixel = screen.cRatioX() * screen.m_dScale;
        const double pitchX = std::max(solid->m_dPitchX, pixel), pitchY = std::max(solid->m_dPitchY, pixel);
        const bool usable = std::isfinite(solid->m_dPitchX) && solid->m_dPitchX > 0 &&
                            (pattern == 2 || (std::isfinite(solid->m_dPitchY) && solid->m_dPitchY > 0));
        if (usable && GetMinMaxRect(box)) {
            HatchPainter painter(dc, regions, screen);
            if (pattern == 3) {
                HatchFamily(painter, box, screen.m_rcView, -kHalfPi, pitchX);
                HatchFamily(painter, box, screen.m_rcView, 0, pitchY);
            } else {
                const double a = HatchAngle(solid->m_Angle.value);
                const double snapped = a < kDegToRad ? 0 : std::fabs(a - kHalfPi) < kDegToRad ? -kHalfPi : a;
                HatchFamily(painter, box, screen.m_rcView, snapped, pitchX);
            }
        }
    }
    if (pattern == 0 || outline) {
        for (int i = 0; i < regions.GetSize(); ++i) {
            if (regions.GetAt(i)->GetSize() >= 1) DrawScreenPolyline(dc, *regions.GetAt(i), screen);
        }
    }
    return 1;
}
