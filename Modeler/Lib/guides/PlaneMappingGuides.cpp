/*
 * Lets a mapping plane be moved, resized and turned by dragging parts of its drawn outline.
 * Rebuild lays out lines, and for the rectangle guide corner points too, in a fixed order; the
 * index of a piece is its selection name, and the hit name becomes activeHandle. BeginDrag stores
 * the handle and the point where the ray meets the plane, and Drag then changes centre, width,
 * height or angles by that handle. The changed outline appears after the next Rebuild. While
 * highlighting is set, DrawGdi draws an arrow marker at the handle in place of the outline.
 */
#include "Lib/PlaneMappingGuides.h"

#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr UINT kControlKey = 0x0008;

// Handles in the preferred range win over whatever was hit first: hits 1 and 5 with range 4 to 7
// give 5. If none is in range the first hit counts, and no hits give -1.
int FirstHitIn(const CIdArray& hits, int low, int high)
{
    if (hits.GetSize() == 0)
        return -1;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const int index = hits.GetAt(i).entity;
        if (index >= low && index <= high)
            return index;
    }
    return hits.GetAt(0).entity;
}

}  // namespace

// ---- Shared ------------------------------------------------------------------------------------------------------

CPlaneGuideBase& CPlaneGuideBase::CopyParameters(const CPlaneGuideBase& source)
{
    CopyPrimitive(source);
    centre = source.centre;
    normalAzimuth = source.normalAzimuth;
    normalElevation = source.normalElevation;
    referenceAzimuth = source.referenceAzimuth;
    referenceElevation = source.referenceElevation;
    scale = source.scale;
    quarterScale = source.quarterScale;
    height = source.height;
    width = source.width;
    keepProportions = source.keepProportions;
    return *this;
}

int CPlaneGuideBase::GetType() const { return PRIM_BASE; }

COrientedFrame CPlaneGuideBase::Frame() const
{
    // The built frame has the reference as X and the normal as Z; the picture's up is the reference and
    // its width runs across it, as the arbitrary-plane shader lays the image.
    const COrientedFrame built = BuildOrientedFrame(normalAzimuth, normalElevation, referenceAzimuth, referenceElevation);
    // A quarter turn about the normal. Negating y keeps the frame right-handed, as -y crossed with
    // x is z again.
    COrientedFrame picture;
    picture.x = -built.y;
    picture.y = built.x;
    picture.z = built.z;
    return picture;
}

// The inverse of PlaneToWorld: p runs across the picture, q up and s along the normal, all
// measured from the centre. The centre is subtracted before the change to a vector, so the large
// part of the coordinates is gone by then.
CCoord CPlaneGuideBase::WorldToPlane(const CCoord& point) const
{
    const COrientedFrame f = Frame();
    const CVector3f offset = ToVector(point.Minus(centre));
    return CCoord(offset.Dot(f.x), offset.Dot(f.y), offset.Dot(f.z));
}

CCoord CPlaneGuideBase::PlaneToWorld(double p, double q, double s) const { return Frame().Point(centre, p, q, s); }

bool CPlaneGuideBase::RayToPlane(const CLine& ray, CCoord& out) const
{
    // The leading :: is needed, as the member function of the same name hides the free one.
    return ::RayToPlane(ray, centre, AngleDirectionDouble(normalAzimuth, normalElevation), out);
}

// The normal gives way and the reference stays. RayToPlane uses the stored normal directly while
// Frame squares it to the reference, so the two describe the same plane only when the stored
// angles are square.
int CPlaneGuideBase::SquareNormalToReference()
{
    SquareTo(normalAzimuth, normalElevation, referenceAzimuth, referenceElevation);
    return 1;
}

// Shifts the centre by the step since the last call and then moves dragPoint along; without that,
// each call would add the whole distance again. A ray parallel to the plane changes nothing.
void CPlaneGuideBase::Move(const CLine& ray)
{
    CCoord point;
    if (!RayToPlane(ray, point))
        return;
    centre = centre.Plus(point.Minus(dragPoint));
    dragPoint = point;
}

// Sides are 0 top, 1 left, 2 bottom and 3 right. Normally the opposite edge stays put: with height
// 10 and the top dragged to y = 7, the centre rises by 1 and the height becomes 12, so the bottom
// is still at -5. With the control key the centre stays and the height becomes 14.
void CPlaneGuideBase::Resize(int side, UINT flags, const CLine& ray)
{
    CCoord point;
    if (!RayToPlane(ray, point))
        return;
    const CCoord local = WorldToPlane(point);
    const double x = local.x, y = local.y, w = width, h = height;
    // Taken before the switch changes either size. A height of zero gives ratio 0, which avoids
    // the division.
    const double ratio = h > 0.0 ? w / h : 0.0;
    const bool symmetric = (flags & kControlKey) != 0;
    switch (side) {
    case 0:
        if (symmetric) {
            height = float(2.0 * y);
        } else {
            centre = PlaneToWorld(0.0, (y - h / 2.0) / 2.0, 0.0);
            height = float(y + h / 2.0);
        }
        break;
    case 2:
        if (symmetric) {
            height = float(-2.0 * y);
        } else {
            centre = PlaneToWorld(0.0, (y + h / 2.0) / 2.0, 0.0);
            height = float(h / 2.0 - y);
        }
        break;
    case 1:
        if (symmetric) {
            width = float(-2.0 * x);
        } else {
            centre = PlaneToWorld((x + w / 2.0) / 2.0, 0.0, 0.0);
            width = float(w / 2.0 - x);
        }
        break;
    default:
        if (symmetric) {
            width = float(2.0 * x);
        } else {
            centre = PlaneToWorld((x - w / 2.0) / 2.0, 0.0, 0.0);
            width = float(x + w / 2.0);
        }
        break;
    }
    // The other size follows the dragged one: 20 by 10 has ratio 2, so a new height of 12 gives
    // width 24. It grows evenly to both sides, since the centre moves only along the dragged
    // direction.
    if (!keepProportions)
        return;
    if (side == 0 || side == 2)
        width = float(height * ratio);
    else
        height = ratio > 0.0 ? float(width / ratio) : 0.0f;
}

// The name of a line is its index, so the order in which Rebuild adds lines decides the handle
// numbers tested in Drag and DrawGdi.
void CPlaneGuideBase::DrawLines(CGLViewport* view)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        glPushName(GLuint(i));
        lines[i].Draw(view);
        glPopName();
    }
}

// The arrow length comes from a screen extent, so the marker does not shrink or grow with the
// zoom; without a view it is zero. In-plane markers have four arrows along the picture's axes,
// others six along the world axes.
void CPlaneGuideBase::DrawMoveMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view, bool inPlane)
{
    const double d = view ? view->ScreenExtentToModel(0.2, 1) : 0.0;
    const CCoord& p = dragPoint;
    if (inPlane) {
        const COrientedFrame f = Frame();
        const CCoord x = CCoord(f.x).Times(d), y = CCoord(f.y).Times(d);
        const CCoord ends[4] = {p.Plus(x), p.Plus(y), p.Minus(x), p.Minus(y)};
        DrawArrowLines(frame, dc, view, p, ends, 4);
        return;
    }
    const CCoord ends[6] = {p.Plus(CCoord(d, 0, 0)), p.Plus(CCoord(0, d, 0)), p.Plus(CCoord(0, 0, d)),
                            p.Minus(CCoord(d, 0, 0)), p.Minus(CCoord(0, d, 0)), p.Minus(CCoord(0, 0, d))};
    DrawArrowLines(frame, dc, view, p, ends, 6);
}

void CPlaneGuideBase::DrawEdgeMarker(const CFrameTransform* frame, CDC* dc, CGLViewport* view, bool alongX)
{
    const double d = view ? view->ScreenExtentToModel(0.2, 1) : 0.0;
    const COrientedFrame f = Frame();
    // The arrows point across the edge, the way it can be dragged: an edge running along x gets
    // arrows along y.
    const CCoord step = CCoord(alongX ? f.y : f.x).Times(d);
    const CCoord ends[2] = {dragPoint.Plus(step), dragPoint.Minus(step)};
    DrawArrowLines(frame, dc, view, dragPoint, ends, 2);
}

// ---- Scale square with axes ------------------------------------------------------------------------------------------

CPlaneMappingGuide& CPlaneMappingGuide::CopyNormal(const CPlaneMappingGuide& source)
{
    CopyPrimitive(source);
    normalAzimuth = source.normalAzimuth;
    normalElevation = source.normalElevation;
    return *this;
}

CPrimitive* CPlaneMappingGuide::Clone() const { return new CPlaneMappingGuide(*this); }

void CPlaneMappingGuide::Draw(CGLViewport* view) { DrawLines(view); }

void CPlaneMappingGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    if (!highlighting) {
        for (CLine& line : lines)
            line.DrawGdi(frame, dc, view);
        return;
    }
    const int h = activeHandle;
    if (h >= 0 && h <= 3)
        DrawMoveMarker(frame, dc, view, false);
    else if (h == 4 || h == 6)
        DrawEdgeMarker(frame, dc, view, true);
    else if (h == 5 || h == 7)
        DrawEdgeMarker(frame, dc, view, false);
    else if (h == 8 || h == 9) {
        const CCoord n = AngleDirectionDouble(normalAzimuth, normalElevation);
        // Handle 8, the reference, turns about the normal. Handle 9, the normal, turns about the
        // line square to both normal and reference.
        const CCoord axis = h == 8 ? n : n.Cross(AngleDirectionDouble(referenceAzimuth, referenceElevation));
        DrawTurningArrows(frame, dc, view, dragPoint, axis, centre);
    }
}

void CPlaneMappingGuide::Transform(const CFrameTransform* frame)
{
    for (CLine& line : lines)
        line.Transform(frame);
}

// The order fixes the handles: 0 to 3 are the scale square, 4 to 7 the picture's top, left, bottom
// and right edges, 8 the line along the reference and 9 the line along the normal. Adding a line
// anywhere but at the end would shift the numbers.
int CPlaneMappingGuide::Rebuild()
{
    lines.clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double s = scale, w = width * 0.5, h = height * 0.5;
    const CCoord square[4] = {f.Point(c, s, s, 0), f.Point(c, -s, s, 0), f.Point(c, -s, -s, 0), f.Point(c, s, -s, 0)};
    for (int i = 0; i < 4; ++i)
        lines.emplace_back(square[i], square[(i + 1) % 4]);
    const CCoord picture[4] = {f.Point(c, w, h, 0), f.Point(c, -w, h, 0), f.Point(c, -w, -h, 0), f.Point(c, w, -h, 0)};
    for (int i = 0; i < 4; ++i)
        lines.emplace_back(picture[i], picture[(i + 1) % 4]);
    lines.emplace_back(f.Point(c, 0, s, 0), c);
    lines.emplace_back(f.Point(c, 0, 0, s), c);
    return 1;
}

int CPlaneMappingGuide::HandleFromHit(const CIdArray& hits) { return FirstHitIn(hits, 4, 7); }

// The pointer is read in the plane in which the axis swings. For the reference that is the mapping
// plane; for the normal it is the plane holding both normal and reference.
bool CPlaneMappingGuide::RayToTurnPlane(const CLine& ray, CCoord& out) const
{
    if (activeHandle == 8)
        return RayToPlane(ray, out);
    const CVector3f normal =
        AngleDirection(normalAzimuth, normalElevation).Cross(AngleDirection(referenceAzimuth, referenceElevation));
    return ::RayToPlane(ray, centre, CCoord(normal), out);
}

CCoord CPlaneMappingGuide::DragPoint(const CLine& ray, const CCoord&)
{
    CCoord point;
    if (activeHandle == 8 || activeHandle == 9)
        RayToTurnPlane(ray, point);
    else if (activeHandle >= 0 && activeHandle <= 7)
        RayToPlane(ray, point);
    return point;
}

int CPlaneMappingGuide::BeginDrag(const CIdArray& hits, CLine ray, CCoord)
{
    // The handle comes first, because DragPoint picks its plane by it.
    activeHandle = HandleFromHit(hits);
    dragPoint = DragPoint(ray, CCoord());
    return 1;
}

// The dragged axis follows the pointer and the other is squared to it afterwards, so the pair
// stays perpendicular whichever one was moved.
void CPlaneMappingGuide::TurnAxisTo(const CCoord& point)
{
    double azimuth = 0.0, elevation = 0.0;
    AnglesOfDirection(ToVector(point.Minus(centre)), azimuth, elevation);
    if (activeHandle == 8) {
        referenceAzimuth = azimuth;
        referenceElevation = elevation;
        SquareNormalToReference();
    } else if (activeHandle == 9) {
        normalAzimuth = azimuth;
        normalElevation = elevation;
        SquareReferenceToNormal();
    }
}

int CPlaneMappingGuide::SquareReferenceToNormal()
{
    SquareTo(referenceAzimuth, referenceElevation, normalAzimuth, normalElevation);
    return 1;
}

int CPlaneMappingGuide::Drag(UINT flags, CLine ray, CCoord)
{
    const int h = activeHandle;
    if (h >= 0 && h <= 3) {
        Move(ray);
    } else if (h >= 4 && h <= 7) {
        const int sides[4] = {0, 1, 2, 3};   // top, left, bottom, right
        Resize(sides[h - 4], flags, ray);
    } else if (h == 8 || h == 9) {
        CCoord point;
        // A ray that misses the turning plane leaves the angles as they are.
        if (RayToTurnPlane(ray, point))
            TurnAxisTo(point);
    }
    return 1;
}

// ---- Picture rectangle -------------------------------------------------------------------------------------------

CPrimitive* CPlaneRectangleGuide::Clone() const { return new CPlaneRectangleGuide(*this); }

void CPlaneRectangleGuide::Draw(CGLViewport* view)
{
    DrawLines(view);
    for (std::size_t j = 0; j < points.size(); ++j) {
        // Points continue the numbering after the lines: with the six lines from Rebuild the
        // corners get names 6 to 9.
        glPushName(GLuint(lines.size() + j));
        points[j].Draw(view);
        glPopName();
    }
}

void CPlaneRectangleGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    if (!highlighting) {
        for (CLine& line : lines)
            line.DrawGdi(frame, dc, view);
        for (CPointPrimitive& point : points)
            point.DrawGdi(frame, dc, view);
        return;
    }
    const int h = activeHandle;
    if (h == 0 || h == 1)
        DrawMoveMarker(frame, dc, view, true);
    else if (h == 2 || h == 4)
        DrawEdgeMarker(frame, dc, view, true);
    else if (h == 3 || h == 5)
        DrawEdgeMarker(frame, dc, view, false);
    else if (h >= 6 && h <= 9 && std::size_t(h - 6) < points.size())
        DrawTurningArrows(frame, dc, view, points[std::size_t(h - 6)].point,
                          AngleDirectionDouble(normalAzimuth, normalElevation), centre);
}

void CPlaneRectangleGuide::Transform(const CFrameTransform* frame)
{
    for (CLine& line : lines)
        line.Transform(frame);
    for (CPointPrimitive& point : points)
        point.Transform(frame);
}

int CPlaneRectangleGuide::Rebuild()
{
    lines.clear();
    points.clear();
    const COrientedFrame f = Frame();
    const CCoord& c = centre;
    const double w = width * 0.5, h = height * 0.5;
    const CCoord r[4] = {f.Point(c, w, h, 0), f.Point(c, -w, h, 0), f.Point(c, -w, -h, 0), f.Point(c, w, -h, 0)};
    lines.emplace_back(r[0], r[2]);
    lines.emplace_back(r[1], r[3]);
    for (int i = 0; i < 4; ++i)
        lines.emplace_back(r[i], r[(i + 1) % 4]);
    for (const CCoord& corner : r) {
        CPointPrimitive point;
        point.point = corner;
        points.push_back(point);
    }
    return 1;
}

// Corners are preferred, since the edges and diagonals end in them and are likely to be hit as
// well.
int CPlaneRectangleGuide::HandleFromHit(const CIdArray& hits) { return FirstHitIn(hits, 6, 9); }

CCoord CPlaneRectangleGuide::DragPoint(const CLine& ray, const CCoord&)
{
    CCoord point;
    if (activeHandle >= 0 && activeHandle <= 9)
        RayToPlane(ray, point);
    return point;
}

int CPlaneRectangleGuide::BeginDrag(const CIdArray& hits, CLine ray, CCoord)
{
    activeHandle = HandleFromHit(hits);
    dragPoint = DragPoint(ray, CCoord());
    return 1;
}

int CPlaneRectangleGuide::Drag(UINT flags, CLine ray, CCoord)
{
    const int h = activeHandle;
    if (h == 0 || h == 1) {
        Move(ray);
    } else if (h >= 2 && h <= 5) {
        Resize(h - 2, flags, ray);
    } else if (h >= 6 && h <= 9) {
        CCoord point;
        if (!RayToPlane(ray, point))
            return 1;
        // The corner's turn from the reference (the picture's up) about the normal, taken back.
        const double corner = std::atan2(double(width), double(height)) * 57.29577951471995;
        // Turning the pointer by the offset brings it from the corner's direction to the picture's
        // up. A square picture has corner = 45, giving 45, -45, -135 and 135; the signs follow
        // from corners 0 and 3 lying to the right of up and 1 and 2 to the left.
        const double offsets[4] = {corner, -corner, corner - 180.0, 180.0 - corner};
        CVector3f turned = ToVector(point);
        turned.RotateAbout(offsets[h - 6], AngleDirection(normalAzimuth, normalElevation), ToVector(centre));
        AnglesOfDirection(turned - ToVector(centre), referenceAzimuth, referenceElevation);
        // The elevation just computed can be negative, and wrapping stores -30 as 330.
        referenceAzimuth = WrapAngle(referenceAzimuth);
        referenceElevation = WrapAngle(referenceElevation);
        SquareNormalToReference();
    }
    return 1;
}
