// The work plane of CGLViewport: the grid plane, the current point and the conversions between
// screen input and model points that commands and primitives use.
#include "Lib/GLViewport.h"

#include "Lib/FrameTransform.h"
#include "Lib/KitErrorLevel.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

void Put(const CCoord& c, double* out)
{
    out[0] = c.x;
    out[1] = c.y;
    out[2] = c.z;
}

CCoord Get(const double* p)
{
    return CCoord(p[0], p[1], p[2]);
}

CCoord Unit(CCoord v)
{
    return v.UnitCopy();
}

// Where the line through a and b meets the plane; false when it runs along it (or the kit fails).
bool LineMeetsPlane(const CCoord& a, const CCoord& b, const double plane[9], CCoord& hit)
{
    // The kit takes the line as two points in a row, six doubles. Unless it answers 1, hit keeps
    // its old value, so the caller has to supply its own fallback.
    double line[6];
    Put(a, line);
    Put(b, line + 3);
    double out[3];
    if (clLinePlane(line, plane, out) != 1)
        return false;
    hit = Get(out);
    return true;
}

bool InModelCoordinates()
{
    return rbGetMcMode() != 0;
}

// The kit's current work frame, which points exchanged outside model-coordinate mode refer to.
CFrameTransform CurrentWorkFrame()
{
    CFrameTransform frame;
    rbFMatrix(rbFCurrent(), frame.frameToWorld, frame.worldToFrame);
    return frame;
}

struct StandardPlane {
    CCoord normal;
    CCoord xDirection;
};

// Entry n - 1 serves standardView n. The grid derives its y axis as normal x xDirection: for
// front, (0,-1,0) x (1,0,0) = (0,0,1), so grid y runs up model z.
const StandardPlane kStandardPlanes[] = {
    {{0, 0, 1}, {1, 0, 0}},     // 1 top
    {{1, 0, 0}, {0, 1, 0}},     // 2 right
    {{0, -1, 0}, {1, 0, 0}},    // 3 front
    {{0, 0, -1}, {1, 0, 0}},    // 4 bottom
    {{-1, 0, 0}, {0, -1, 0}},   // 5 left
    {{0, 1, 0}, {-1, 0, 0}},    // 6 back
};

}  // namespace

// The nine doubles are origin, normal and x direction, in model coordinates. MakeOdd raises an
// even line count by one, 30 to 31, so the lines reach equally far on both sides of the origin.
// m_gridPlane keeps the plane for the getters and the picking code, while m_grid holds it as
// matrices for drawing; both have to change together.
void CGLViewport::SetGridPlane(const double plane[9])
{
    m_grid.SetPlane(plane);
    m_grid.MakeOdd();
    std::memcpy(m_gridPlane, plane, sizeof m_gridPlane);
}

void CGLViewport::GetGridPlane(double plane[9]) const
{
    std::memcpy(plane, m_gridPlane, sizeof m_gridPlane);
}

void CGLViewport::GetGridPlaneInWorkFrame(double plane[9]) const
{
    GetGridPlane(plane);
    const CFrameTransform frame = CFrameTransform::OfKitInput();
    // The origin is converted as a point and the two directions as vectors, because the frame's
    // shift must not alter a direction.
    Put(frame.TransformPointInv(Get(plane)), plane);
    Put(frame.TransformVectorInv(Get(plane + 3)), plane + 3);
    Put(frame.TransformVectorInv(Get(plane + 6)), plane + 6);
}

void CGLViewport::AlignGridToView()
{
    const int code = m_pCamera->standardView;
    if (code == 0)
        return;
    double plane[9];
    GetGridPlane(plane);
    // The origin stays where it was and just the directions are replaced. A nonzero code outside 1
    // to 6 sets the same plane again, which still marks the grid as changed.
    if (code >= 1 && code <= 6) {
        Put(kStandardPlanes[code - 1].normal, plane + 3);
        Put(kStandardPlanes[code - 1].xDirection, plane + 6);
    }
    SetGridPlane(plane);
}

int CGLViewport::SetGrid(const CGrid& grid)
{
    m_grid.Copy(grid);
    // The result is the Y line count after rounding up to odd.
    return m_grid.MakeOdd();
}

void CGLViewport::SetCurrentPoint(const CCoord* point)
{
    // m_currentPoint is held in model coordinates whatever mode the caller works in; null moves it
    // to the grid origin.
    if (!point) {
        m_currentPoint = Get(m_gridPlane);
    } else if (InModelCoordinates()) {
        m_currentPoint = *point;
    } else {
        m_currentPoint = CurrentWorkFrame().TransformPoint(*point);
    }
}

int CGLViewport::SetHeightInput(int on)
{
    m_bHeightInput = on;
    return on;
}

// Turns a cursor position into a point and makes it the new current point, so successive calls
// build on each other. Normally the line of sight is cut with the grid plane; with height input
// on, the point moves along the grid normal instead. If there is no intersection, the current
// point stays.
CCoord CGLViewport::ScreenToWorkPlane(int x, int y)
{
    const CCoord m = ScreenToModel(x, y);
    const CCoord eye = m_pCamera->GetEye();
    const bool perspective = m_pCamera->projection == 1;
    CCoord hit = m_currentPoint;
    if (!m_bHeightInput) {
        // In perspective the lines of sight meet in the eye. In a parallel view they share one
        // direction, so a second point is made by shifting m by eye minus target.
        const CCoord from = perspective ? eye : m.Plus(eye.Minus(m_pCamera->GetTarget()));
        double plane[9];
        GetGridPlane(plane);
        // The plane is moved through the current point, which keeps a height reached earlier: with
        // a level grid at z = 0 and the current point at z = 25, the hit lies at z = 25.
        Put(m_currentPoint, plane);
        if (!LineMeetsPlane(from, m, plane, hit))
            hit = m_currentPoint;
    } else {
        // Here the plane contains the line of sight and the whole screen row y. Cutting it with
        // the normal through the current point gives the height at which that normal crosses the
        // cursor's row, so the cursor need not be exactly over the normal.
        const CCoord p0 = perspective ? eye : m.Plus(m_pCamera->GetViewDirection());
        const CCoord left = ScreenToModel(0, y);
        const CCoord right = ScreenToModel(m_nWidth, y);
        double a[3];
        double b[3];
        double c[3];
        Put(p0, a);
        Put(left, b);
        Put(right, c);
        double plane[9];
        Put(p0, plane);
        clNormal3(a, b, c, plane + 3);
        Put(left.Minus(p0), plane + 6);
        const CCoord normal = Get(m_gridPlane + 3);
        if (!LineMeetsPlane(m_currentPoint, m_currentPoint.Plus(normal), plane, hit))
            hit = m_currentPoint;
    }
    ClearedKitFailure();
    // The model point is stored before the result is converted to the caller's coordinates.
    m_currentPoint = hit;
    return InModelCoordinates() ? hit : CurrentWorkFrame().TransformPointInv(hit);
}

CCoord CGLViewport::GetViewDirection() const
{
    const CCoord direction = m_pCamera->GetViewDirection();
    return InModelCoordinates() ? direction : CurrentWorkFrame().TransformVectorInv(direction);
}

CCoord CGLViewport::GetViewNormal() const
{
    return GetViewDirection().Times(-1.0);
}

GLRay CGLViewport::ModelPickRay(const CCoord& point) const
{
    // In perspective the ray starts at the eye and is farClip long. In a parallel view it is
    // centred on the point, so geometry in front of it is reached too: with farClip 1000, a point
    // at z = 0 and direction (0,0,-1), it runs from z = 500 to z = -500.
    const double far = m_pCamera->farClip;
    if (m_pCamera->projection == 1) {
        const CCoord eye = m_pCamera->GetEye();
        return {eye, eye.Plus(Unit(point.Minus(eye)).Times(far))};
    }
    const CCoord d = m_pCamera->GetViewDirection();
    return {point.Minus(d.Times(far / 2)), point.Plus(d.Times(far / 2))};
}

GLRay CGLViewport::MakePickRay(const CCoord& point) const
{
    if (InModelCoordinates())
        return ModelPickRay(point);
    // The camera works in model coordinates, so the point is converted on the way in and both ray
    // ends on the way out.
    const CFrameTransform frame = CurrentWorkFrame();
    const GLRay ray = ModelPickRay(frame.TransformPoint(point));
    return {frame.TransformPointInv(ray.start), frame.TransformPointInv(ray.end)};
}

void CGLViewport::TargetPlane(double plane[9]) const
{
    const CCoord direction = m_pCamera->GetViewDirection();
    Put(m_pCamera->GetTarget(), plane);
    Put(direction, plane + 3);
    Put(m_pCamera->GetUp().Cross(direction), plane + 6);
}

double CGLViewport::ScreenExtentToModel(double extent, int onTargetPlane) const
{
    CCoord a = NDCToModel(CCoord(0, 0, 0));
    CCoord b = NDCToModel(CCoord(extent, 0, 0));
    // In perspective the model length of a screen extent depends on depth. Both ends are therefore
    // carried along their own pick rays to the plane through the camera target; if either ray
    // misses it, the result is 0.
    if (onTargetPlane) {
        double plane[9];
        TargetPlane(plane);
        const GLRay rayA = ModelPickRay(a);
        const GLRay rayB = ModelPickRay(b);
        if (!LineMeetsPlane(rayA.start, rayA.end, plane, a) || !LineMeetsPlane(rayB.start, rayB.end, plane, b))
            return 0.0;
    }
    return a.Distance(b);
}

int CGLViewport::ZoomToRect(int x1, int y1, int x2, int y2, double& zoom, CCoord& point) const
{
    // A rectangle without width or height would divide by zero below; zoom and point are left
    // untouched.
    if (x1 == x2 || y1 == y2)
        return 0;
    const ModelCoordinates modelCoordinates;
    // The smaller ratio makes the whole rectangle fit: 200 x 100 pixels in an 800 x 600 viewport
    // give min(4, 6) = 4 times the present zoom. The camera itself is not changed, and zoom is
    // already written if the ray below misses the plane.
    zoom = std::min(double(m_nWidth) / std::abs(x1 - x2), double(m_nHeight) / std::abs(y1 - y2)) * m_pCamera->zoom;
    double plane[9];
    TargetPlane(plane);
    const GLRay ray = ModelPickRay(ScreenToModel((x1 + x2) / 2, (y1 + y2) / 2));
    return LineMeetsPlane(ray.start, ray.end, plane, point) ? 1 : 0;
}

CCoord CGLViewport::NDCToTargetPlane(const CCoord& ndc) const
{
    const ModelCoordinates modelCoordinates;
    double plane[9];
    TargetPlane(plane);
    const GLRay rayA = ModelPickRay(NDCToModel(ndc));
    const GLRay rayC = ModelPickRay(NDCToModel(CCoord(0, 0, 0)));
    CCoord a;
    CCoord c;
    if (!LineMeetsPlane(rayA.start, rayA.end, plane, a) || !LineMeetsPlane(rayC.start, rayC.end, plane, c))
        return m_currentPoint;
    // Measuring from the hit of the view centre makes NDC (0,0,0) give exactly the camera target.
    return m_pCamera->GetTarget().Plus(a.Minus(c));
}

int CGLViewport::GetScreenFrameMatrix(const CCoord& origin, CMatrix& out) const
{
    const CCoord z = m_pCamera->GetDirection();
    const CCoord y = m_pCamera->GetUp();
    // Up x z gives the x axis of a right-handed frame, in the same way as the x direction in
    // GetScreenPlane.
    const CCoord x = y.Cross(z);
    double o[3];
    double ax[3];
    double ay[3];
    double az[3];
    Put(origin, o);
    Put(x, ax);
    Put(y, ay);
    Put(z, az);
    out.SetIdentity();
    clMakeMatrix(o, ax, ay, az, &out.m[0][0], nullptr);
    return 1;
}

int CGLViewport::GetScreenPlane(const CCoord& origin, double plane[9]) const
{
    const CCoord normal = m_pCamera->GetDirection();
    Put(origin, plane);
    Put(normal, plane + 3);
    Put(m_pCamera->GetUp().Cross(normal), plane + 6);
    // The plane is already filled in at this point, so on a result of 0 the caller must not rely
    // on its contents. The error code is reset so that it does not carry over into later kit
    // calls.
    if (KitFailedAtLevelTwo()) {
        dbErrCode = 0;
        return 0;
    }
    return 1;
}
