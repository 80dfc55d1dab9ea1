/*
 * Converts points, lengths and rectangles between world, sheet, pixel and user coordinates, using
 * one scale, a ratio per axis and an origin. The point conversions to and from double pixels hold
 * the full formula; the whole-pixel and rectangle forms go through them, while pixel lengths
 * repeat its x part only. MakeupClipRegion has to run again after the screen rectangle, scale,
 * ratios or origin change, since it sets both the height that the y mapping counts from and the
 * visible world rectangle.
 */
#include "ScreenEnvironment.h"

#include "PlanoraMath.h"

#include <algorithm>
#include <iterator>

CScreenEnvironment::CScreenEnvironment()
    : m_dScale(10), m_iHeight(0), m_dUserScale(1), m_crKept{0xFFFFFF, 0xFF0000, 0x808000}, m_crPen(0), m_crBrush(0),
      m_nTextBatch(0), m_nSegmentBatch(0), m_nDrawFlags(0), m_nKept{}
{
}

// Delegating first gives the fields CopyFrom leaves out, such as the current pen and fill colours,
// their starting values in a new copy.
CScreenEnvironment::CScreenEnvironment(const CScreenEnvironment& other) : CScreenEnvironment()
{
    CopyFrom(other);
}

CScreenEnvironment& CScreenEnvironment::operator=(const CScreenEnvironment& other)
{
    if (this != &other) CopyFrom(other);
    return *this;
}

// The fields are listed by hand, so a new one that a restored environment must bring back has to
// be added here.
void CScreenEnvironment::CopyFrom(const CScreenEnvironment& other)
{
    m_dScale = other.m_dScale;
    m_Ratio = other.m_Ratio;
    m_ptOrigin = other.m_ptOrigin;
    m_rcView = other.m_rcView;
    m_rcScreen = other.m_rcScreen;
    m_iHeight = other.m_iHeight;
    m_dUserScale = other.m_dUserScale;
    std::copy(std::begin(other.m_crKept), std::end(other.m_crKept), std::begin(m_crKept));
    m_ptUserOrigin = other.m_ptUserOrigin;
    m_nTextBatch = other.m_nTextBatch;
    m_nSegmentBatch = other.m_nSegmentBatch;
    m_nDrawFlags = other.m_nDrawFlags;
    std::copy(std::begin(other.m_nKept), std::end(other.m_nKept), std::begin(m_nKept));
}

void CScreenEnvironment::MakeupClipRegion()
{
    // The height comes first because ScreenToWorld reads it.
    m_iHeight = m_rcScreen.bottom - m_rcScreen.top;
    m_rcView = CDRect(ScreenToWorld(m_rcScreen.left, m_rcScreen.top), ScreenToWorld(m_rcScreen.right, m_rcScreen.bottom));
    // As y is flipped, the screen's top edge gives the larger world y, so the corners need
    // reordering before the rectangle serves for clipping.
    m_rcView.CorrectRect();
}

// With scale 10, both ratios 0.25, origin (0, 0) and height 600, world (100, 100) gives x = 100 /
// 2.5 = 40 and y = 600 - 40 = 560. The scale and ratios must not be zero.
CDPoint CScreenEnvironment::WorldToDScreen(double x, double y) const
{
    return CDPoint((x - m_ptOrigin.x) / (m_Ratio.X * m_dScale), m_iHeight - (y - m_ptOrigin.y) / (m_dScale * m_Ratio.Y));
}

CDPoint CScreenEnvironment::WorldToDScreen(const CDPoint& p) const { return WorldToDScreen(p.x, p.y); }

CPoint CScreenEnvironment::WorldToScreen(double x, double y) const
{
    const CDPoint q = WorldToDScreen(x, y);
    return CPoint(RoundToInt(q.x), RoundToInt(q.y));
}

CPoint CScreenEnvironment::WorldToScreen(const CDPoint& p) const { return WorldToScreen(p.x, p.y); }

CDPoint CScreenEnvironment::DScreenToWorld(double x, double y) const
{
    return CDPoint(m_Ratio.X * m_dScale * x + m_ptOrigin.x, (m_iHeight - y) * m_dScale * m_Ratio.Y + m_ptOrigin.y);
}

CDPoint CScreenEnvironment::DScreenToWorld(const CDPoint& q) const { return DScreenToWorld(q.x, q.y); }
CDPoint CScreenEnvironment::ScreenToWorld(int x, int y) const { return DScreenToWorld(double(x), double(y)); }
CDPoint CScreenEnvironment::ScreenToWorld(const CPoint& q) const { return ScreenToWorld(q.x, q.y); }

CDPoint CScreenEnvironment::WorldToUser2(const CDPoint& p) const
{
    return CDPoint((p.x - m_ptUserOrigin.x) * m_dUserScale, (p.y - m_ptUserOrigin.y) * m_dUserScale);
}

CDPoint CScreenEnvironment::UserToWorld2(const CDPoint& p) const
{
    return CDPoint(p.x / m_dUserScale + m_ptUserOrigin.x, p.y / m_dUserScale + m_ptUserOrigin.y);
}

// Rounds, unlike the point form: at 2.5 world units per pixel, 7 gives 2.8 and so 3.
double CScreenEnvironment::WorldToDScreen(double d) const { return RoundHalfAway(d / (m_Ratio.X * m_dScale)); }
double CScreenEnvironment::DScreenToWorld(double d) const { return m_Ratio.X * m_dScale * d; }
int CScreenEnvironment::WorldToScreen(double d) const { return RoundToInt(d / (m_Ratio.X * m_dScale)); }
double CScreenEnvironment::ScreenToWorld(int n) const { return m_Ratio.X * m_dScale * n; }
// With user scale 2 and 2.5 world units per pixel, 50 user units are 25 world units and so 10
// pixels.
int CScreenEnvironment::UserToScreen2(double d) const { return RoundToInt(d / (m_Ratio.X * m_dUserScale * m_dScale)); }
double CScreenEnvironment::ScreenToUser2(int n) const { return m_Ratio.X * m_dUserScale * m_dScale * n; }

CRect CScreenEnvironment::WorldToScreen(const CDRect& r) const
{
    const CPoint first = WorldToScreen(r.left, r.top), second = WorldToScreen(r.right, r.bottom);
    return CRect(first.x, first.y, second.x, second.y);
}

CDRect CScreenEnvironment::ScreenToWorld(const CRect& r) const
{
    return CDRect(ScreenToWorld(r.left, r.top), ScreenToWorld(r.right, r.bottom));
}

CDRect CScreenEnvironment::WorldToDScreen(const CDRect& r) const
{
    return CDRect(WorldToDScreen(r.left, r.top), WorldToDScreen(r.right, r.bottom));
}

CDRect CScreenEnvironment::DScreenToWorld(const CDRect& r) const
{
    return CDRect(DScreenToWorld(r.left, r.top), DScreenToWorld(r.right, r.bottom));
}

double dSheetToWorld(const double& d, const CScreenEnvironment& env)
{
    return d * env.m_dScale;
}
