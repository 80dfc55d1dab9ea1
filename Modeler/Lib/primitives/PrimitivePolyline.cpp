/*
 * Holds runs of points and draws them as connected lines, with a two-point line class and an
 * owning array of polylines beside them. Points come one by one, from an archive, or from a kit
 * curve that CurveToPoints divides by the shared static settings. They live in memory from the
 * kit's allocator, so a divided curve's buffer can be taken over without copying. GDI drawing
 * projects the points into a separate pixel cache that is reused between calls.
 */
#include "Lib/PrimitivePolyline.h"

#include "Archive.h"
#include "Lib/FrameTransform.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_SERIAL(CPolyline, CPrimitive, 0)
IMPLEMENT_SERIAL(CLine, CPrimitive, 0)

int CPolyline::divisionMethod = 1;
// These three settings are shared by all polylines and fill in for arguments that CurveToPoints is
// given as unset.
int CPolyline::divisionCount = 10;
double CPolyline::divisionTolerance = 0.1;

// ---- CPolyline ------------------------------------------------------------------------------------------------------

CPolyline::CPolyline() : m_pixels(std::make_unique<POINT[]>(1)) {}

CPolyline::CPolyline(const CPolyline& other) : CPrimitive(other) { Copy(other); }

CPolyline::~CPolyline() { FreePoints(); }

CPolyline& CPolyline::Copy(const CPolyline& source)
{
    // Copying onto itself would lose the points, as FreePoints runs before they are read.
    if (&source == this)
        return *this;
    CopyPrimitive(source);
    FreePoints();
    m_count = source.m_count;
    m_capacity = source.m_capacity;
    m_growStep = source.m_growStep;
    if (m_capacity > 0) {
        // The block has to come from db_Malloc because db_Realloc and db_Free handle it later.
        // Room is made for the full capacity, but only the points in use are copied.
        m_points = static_cast<double(*)[3]>(db_Malloc(sizeof(double[3]) * size_t(m_capacity)));
        if (m_count > 0)
            std::memcpy(m_points, source.m_points, sizeof(double[3]) * size_t(m_count));
    }
    m_pixelCapacity = source.m_pixelCapacity;
    m_pixels = m_pixelCapacity > 0 ? std::make_unique<POINT[]>(size_t(m_pixelCapacity)) : nullptr;
    if (m_pixelCapacity > 0)
        std::copy_n(source.m_pixels.get(), m_pixelCapacity, m_pixels.get());
    return *this;
}

int CPolyline::AddPoint(CCoord point)
{
    ++m_count;
    // With room for 10 points and a step of 5, the eleventh point raises the capacity to 15 and
    // gets index 10. The step must be at least 1, or the new point would have no slot.
    if (m_count > m_capacity)
        Reserve(m_capacity + m_growStep, m_growStep);
    ToTriple(point, m_points[m_count - 1]);
    return m_count - 1;
}

CCoord CPolyline::GetPoint(int index) const
{
    // An index out of range yields a default coordinate instead of an error.
    if (index < 0 || index >= m_count)
        return CCoord();
    return FromTriple(m_points[index]);
}

void CPolyline::SetPoint(int index, const CCoord& point)
{
    // The limit is the capacity, not the count, so a reserved slot can be filled too; doing so
    // does not raise the count.
    if (index >= 0 && index < m_capacity)
        ToTriple(point, m_points[index]);
}

void CPolyline::SetSize(int n, int step)
{
    // Unlike Reserve, this also sets the count, so any added slots belong to the polyline at once
    // and need a SetPoint before they are read. A step of 0 or less keeps the present one.
    m_count = m_capacity = n;
    if (step > 0)
        m_growStep = step;
    m_points = static_cast<double(*)[3]>(db_Realloc(m_points, sizeof(double[3]) * size_t(n)));
}

void CPolyline::Reserve(int capacity, int step)
{
    m_capacity = capacity;
    m_growStep = step;
    m_points = static_cast<double(*)[3]>(db_Realloc(m_points, sizeof(double[3]) * size_t(capacity)));
}

void CPolyline::FreePoints()
{
    if (!m_points)
        return;
    db_Free(m_points);
    m_points = nullptr;
    m_count = m_capacity = 0;
}

double* CPolyline::CurveToPoints(const dbCurve* curve, int& count, double tolerance, int method)
{
    // The error code is saved, cleared for the division and put back, so an error pending at the
    // caller neither affects the division nor gets lost.
    const int saved = dbErrGet();
    dbErrCode = 0;
    // Unset values are a count of 0 or less, a tolerance within dbEps of 0, and a method of -1.
    // The count is also an output: the kit writes back how many points it made.
    if (count <= 0)
        count = divisionCount;
    if (std::fabs(tolerance) <= dbEps)
        tolerance = divisionTolerance;
    if (method == -1)
        method = divisionMethod;
    // Method 1 divides by count and any other by tolerance. The returned buffer passes to the
    // caller, who has to release it with db_Free.
    double* points = method == 1 ? cvPolyline(curve, &count, 0, 1) : cvAdaptPolyline(curve, tolerance, &count);
    ClearKitLevelTwo();
    dbErrAssign(saved);
    return points;
}

int CPolyline::SetFromCurve(const dbCurve* curve)
{
    FreePoints();
    int n = divisionCount;
    double* points = CurveToPoints(curve, n, 0.0, -1);
    if (points) {
        // The kit's flat run of doubles is read as triples and becomes this object's storage.
        // Capacity equals count afterwards, so the next AddPoint has to reallocate.
        m_points = reinterpret_cast<double(*)[3]>(points);
        m_count = m_capacity = n;
    }
    return n > 0 ? 1 : 0;
}

CPrimitive* CPolyline::Clone() const { return new CPolyline(*this); }

void CPolyline::Draw(CGLViewport*)
{
    if (m_count == 0)
        return;
    ApplyOwnAttribute();
    if (GetGLSetting(kGLVertexArray)) {
        glEnableClientState(GL_VERTEX_ARRAY);
        // A stride of 0 means the points lie packed one after another, as they do in m_points.
        // Both branches draw the same strip.
        glVertexPointer(3, GL_DOUBLE, 0, m_points);
        glDrawArrays(GL_LINE_STRIP, 0, m_count);
        glDisableClientState(GL_VERTEX_ARRAY);
    } else {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < m_count; ++i)
            glVertex3dv(m_points[i]);
        glEnd();
    }
}

void CPolyline::GrowPixelCache(int count)
{
    if (m_pixelCapacity >= count)
        return;
    // The old pixels are not carried over, because both users refill the cache from the start. The
    // cache does not shrink here, so the drawing calls pass m_count and not the cache size.
    m_pixels = std::make_unique<POINT[]>(size_t(count));
    m_pixelCapacity = count;
}

void CPolyline::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    GrowPixelCache(m_count);
    for (int i = 0; i < m_count; ++i)
        m_pixels[i] = ProjectToWindow(FromTriple(m_points[i]), frame, view);
    dc->Polyline(m_pixels.get(), m_count);
}

void CPolyline::DrawGdiNormalized(CDC* dc, CGLViewport* view)
{
    GrowPixelCache(m_count);
    for (int i = 0; i < m_count; ++i) {
        // The coordinates already are normalized view coordinates, so neither frame nor camera is
        // involved and z is ignored.
        const CPoint pixel = view->NDCToScreen(CCoord(m_points[i][0], m_points[i][1], 0.0));
        m_pixels[i] = POINT{pixel.x, pixel.y};
    }
    dc->Polyline(m_pixels.get(), m_count);
}

void CPolyline::DrawNormalizedLoop(CGLViewport* view)
{
    int width = 0, height = 0;
    view->GetSize(width, height);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < m_count; ++i) {
        const CPoint pixel = view->NDCToScreen(CCoord(m_points[i][0], m_points[i][1], 0.0));
        // Window rows count downwards while GL counts upwards: in a view 600 high, row 10 becomes
        // 590. The vertices are pixels, so a projection in pixel units has to be in force.
        glVertex2i(pixel.x, height - pixel.y);
    }
    glEnd();
}

void CPolyline::Transform(const CFrameTransform* frame)
{
    for (int i = 0; i < m_count; ++i)
        ToTriple(frame->TransformPoint(FromTriple(m_points[i])), m_points[i]);
}

int CPolyline::GetType() const { return PRIM_POLYLINE; }

void CPolyline::Serialize(CArchive& ar)
{
    CPrimitive::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_count;
        for (int i = 0; i < m_count; ++i)
            ar << m_points[i][0] << m_points[i][1] << m_points[i][2];
        return;
    }
    // Old points go first, and AddPoint then rebuilds the count as the points are read, so the
    // stored number serves only as the loop limit.
    FreePoints();
    int n = 0;
    ar >> n;
    for (int i = 0; i < n; ++i) {
        CCoord point;
        ar >> point.x >> point.y >> point.z;
        AddPoint(point);
    }
}

// ---- CLine ----------------------------------------------------------------------------------------------------------

CLine& CLine::Copy(const CLine& source)
{
    CopyPrimitive(source);
    start = source.start;
    end = source.end;
    return *this;
}

double CLine::Length() const { return start.Distance(end); }

int CLine::Intersect(const CLine& other, CCoord& out) const
{
    // The result starts as zeros, so out is the origin if the kit writes no point. It is set
    // whatever the code, and the caller has to judge by the code.
    double a[6], b[6], result[6] = {};
    ToTriple(start, a);
    ToTriple(end, a + 3);
    ToTriple(other.start, b);
    ToTriple(other.end, b + 3);
    const int code = clLineLine(a, b, result);
    out = FromTriple(result);
    return code;
}

int CLine::PerpendicularFoot(double x, double y, double z, CCoord& out) const
{
    out = CCoord(x, y, z);
    CLine across;
    // Builds a helper line through (x, y) at right angles to this one in the xy plane and
    // intersects the two. For a line from (0, 0, 0) to (10, 0, 0) and the point (3, 4), it runs
    // from (3, 14) to (3, -6) and meets the line at (3, 0).
    across.start = CCoord(x + (start.y - end.y), y + (end.x - start.x), start.z);
    across.end = CCoord(x + (end.y - start.y), y + (start.x - end.x), end.z);
    const int code = Intersect(across, out);
    return code == 1 || code == 6 ? 1 : 0;
}

CPrimitive* CLine::Clone() const { return new CLine(*this); }

void CLine::Draw(CGLViewport*)
{
    ApplyOwnAttribute();
    glBegin(GL_LINES);
    glVertex3d(start.x, start.y, start.z);
    glVertex3d(end.x, end.y, end.z);
    glEnd();
}

void CLine::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    const POINT points[2] = {ProjectToWindow(start, frame, view), ProjectToWindow(end, frame, view)};
    dc->Polyline(points, 2);
}

void CLine::Transform(const CFrameTransform* frame)
{
    start = frame->TransformPoint(start);
    end = frame->TransformPoint(end);
}

int CLine::GetType() const { return PRIM_LINE; }

// ---- CPolylineArray -------------------------------------------------------------------------------------------------

void CPolylineArray::GrowFor(int count)
{
    if (count <= m_allocated)
        return;
    const int size = GetSize();
    // Without a set step the array grows by an eighth of its size, held between 4 and 1024. Going
    // from 100 items to 101 uses a step of 12 and allocates 112; at 8 items the eighth is 1, so 4
    // is used.
    const int step = m_growBy > 0 ? m_growBy : std::clamp(size / 8, 4, 1024);
    m_allocated = std::max(count, size + step);
    m_items.reserve(size_t(m_allocated));
}

void CPolylineArray::SetSize(int count, int growBy)
{
    // A value of -1 keeps the growth step already set.
    if (growBy != -1)
        m_growBy = growBy;
    // A size of 0 or less also gives back the memory, not just the items.
    if (count <= 0) {
        m_items.clear();
        m_items.shrink_to_fit();
        m_allocated = 0;
        return;
    }
    if (count > m_allocated)
        m_allocated = count;
    m_items.reserve(size_t(m_allocated));
    // Shrinking destroys the polylines at the end, so references to them become invalid; growing
    // appends empty ones.
    while (GetSize() > count)
        m_items.pop_back();
    while (GetSize() < count)
        m_items.push_back(std::make_unique<CPolyline>());
}

int CPolylineArray::Add(const CPolyline& polyline)
{
    GrowFor(GetSize() + 1);
    // The array stores its own copy. Each item is a separate heap object, so a reference to one
    // stays valid when the list of pointers is reallocated.
    m_items.push_back(std::make_unique<CPolyline>(polyline));
    return GetSize() - 1;
}
