/*
 * Walks the live bodies of the kernel model and hands their faces and edges to a CDxfWriter. The
 * export mode picks the route through each body: by shell type, by faces, by edges or both. A face
 * becomes a point mesh where its surface can be evaluated over its full parameter range, and
 * otherwise single faces from its corners or a tessellation; an edge becomes a line, an arc or a
 * polyline. Kernel errors live in one global state, so it is tested and cleared around the kernel
 * calls, and a failed item is left out while the export goes on. Running out of memory stops the
 * walk.
 */
#include "DxfModelWriter.h"

#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Three vectors in a row: the origin, (0, 0, 1) and (1, 0, 0).
constexpr double kPlaneXY[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};

DxfPoint ToPoint(const double p[3])
{
    return {p[0], p[1], p[2]};
}

// Frees a kernel curve record when it goes out of scope.
struct Curve {
    dbCurve c{};
    Curve() = default;
    explicit Curve(int kind) { c.kind = kind; }
    // Copying is barred because two owners would free the same kernel record twice.
    Curve(const Curve&) = delete;
    Curve& operator=(const Curve&) = delete;
    ~Curve() { cv_FreeCurve(&c); }
};

struct Surface {
    dbSurface s{};
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { sf_FreeSurf(&s); }
};

// The kernel's list of numbers, freed when it goes out of scope.
struct NumberList {
    int* items = nullptr;
    int count = 0;
    ~NumberList() { db_Free(items); }
};

// Tests and clears the kernel's error in one go, so a second call in a row returns false. Callers
// put it first in their conditions, so that the error is cleared even when the call's own result
// already shows a failure.
bool KernelFailed()
{
    if (dbErrGet() == 0) return false;
    dbErrAssign(0);
    return true;
}

// The curve divided into count points; empty when the division fails.
std::vector<DxfPoint> Divide(const dbCurve& curve, int count)
{
    // The count goes in by address, and the loop below runs over the value it holds after the
    // call.
    int n = count;
    double* points = cvPolyline(&curve, &n, 0, 1);
    std::vector<DxfPoint> result;
    if (!KernelFailed() && points)
        for (int i = 0; i < n; ++i) result.push_back(ToPoint(points + 3 * i));
    db_Free(points);
    return result;
}

// Starts from a low count and adds one point at a time until no two neighbouring points lie
// farther apart than the segment length. A straight line of length 42 with segment 5 starts at 8
// points, whose 7 gaps of 6 are too wide; 9 points give 5.25, and 10 points give 4.67 and are
// returned.
std::vector<DxfPoint> DivideByLength(const dbCurve& curve, double segment)
{
    double length = 0.0;
    const bool measured = cvCurveLen(&curve, 0.0, 1.0, &length) == 1;
    if (KernelFailed() || !measured) return {};
    double k = std::floor(length / segment);
    // A sequence of curves starts from the quotient shared among its members: 8 for 4 curves gives
    // 2. The lower limit of 1 avoids dividing by zero for an empty sequence.
    if (curve.kind == 1008 && curve.data) k = std::floor(k / std::max(1, static_cast<const CurveSeq*>(curve.data)->count));
    // Clamped while still a double, because converting a quotient beyond the range of int would be
    // undefined.
    int count = static_cast<int>(std::clamp(k, 2.0, static_cast<double>(kDxfMaxCurvePoints)));
    for (;;) {
        std::vector<DxfPoint> points = Divide(curve, count);
        // At the upper limit the points are returned even if some gap is still longer than the
        // segment.
        if (points.empty() || count >= kDxfMaxCurvePoints) return points;
        bool tooFar = false;
        for (size_t i = 1; i < points.size() && !tooFar; ++i) {
            const double dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y,
                         dz = points[i].z - points[i - 1].z;
            tooFar = std::sqrt(dx * dx + dy * dy + dz * dz) > segment;
        }
        if (!tooFar) return points;
        ++count;
    }
}

class ModelWriter {
public:
    ModelWriter(CDxfWriter& writer, const DxfExportOptions& options) : m_writer(writer), m_options(options) {}

    DxfWriteResult Write()
    {
        int bodyCount = 0;
        rbBNumber(&bodyCount);
        // Kernel bodies are numbered from 1, and numbers that are not in use are skipped.
        for (int body = 1; body <= bodyCount && !m_outOfMemory; ++body) {
            if (rbBInStatus(body) != 1) continue;
            WriteBody(body);
        }
        return m_outOfMemory ? DxfWriteResult::outOfMemory : DxfWriteResult::written;
    }

private:
    void WriteBody(int body)
    {
        const int mode = m_options.exportMode;
        // Mode 3 passes through both lower blocks, faces first and then edges. With twoD set, mode
        // 3 is left with the edges and mode 1 writes nothing.
        if (mode == 0) {
            NumberList shells;
            shells.items = rbBShell(body, &shells.count);
            for (int i = 0; i < shells.count && !m_outOfMemory; ++i) WriteShell(body, shells.items[i]);
        }
        if ((mode == 1 || mode == 3) && !m_options.twoD) {
            int loops = 0;
            rbBLoopNumber(body, &loops);
            for (int loop = 1; loop <= loops && !m_outOfMemory; ++loop) WriteFace(body, loop);
        }
        if (mode == 2 || mode == 3) {
            int edges = 0;
            rbBEdgeNumber(body, &edges);
            for (int edge = 1; edge <= edges; ++edge) WriteEdge(body, edge);
        }
        // Called for its side effect: an error left by this body is dropped before the next one is
        // read.
        KernelFailed();
    }

    void WriteShell(int body, int shell)
    {
        const int type = rbShType(body, shell);
        NumberList list;
        // Shell types 2 and 3 are written by their faces, 0 and 1 by their edges; any other type
        // writes nothing.
        if (type == 2 || type == 3) {
            list.items = rbShLoop(body, shell, &list.count);
            for (int i = 0; i < list.count && !m_outOfMemory; ++i) WriteFace(body, list.items[i]);
        } else if (type == 0 || type == 1) {
            list.items = rbShEdge(body, shell, &list.count);
            for (int i = 0; i < list.count; ++i) WriteEdge(body, list.items[i]);
        }
        KernelFailed();
    }

    // ---- faces

    void WriteFace(int body, int loop)
    {
        dbErrAssign(0);  // an error left by an item before must not skip this one
        if (rbLStatus(body, loop) != 1) return;
        const int type = rbLGCType(body, loop);
        if (type != 3 && type != 4) return;
        SurfSet set{};
        // The set was filled by the kernel, so it has to be freed on the early return as well as
        // at the end.
        const bool got = raLSurfSet(body, loop, &set) != 0 || set.count > 0;
        if (KernelFailed() || !got || set.count <= 0) {
            sf_FreeSfset(&set);
            return;
        }
        int holes = 0;
        rbLCloopNum(body, loop, &holes);
        int trimmed = 0;
        rbLTrim(body, loop, &trimmed);
        // A mesh spans the whole parameter square from 0 to 1 and would cover holes and
        // trimmed-off parts, so it is tried just for an untrimmed face without holes, and only
        // when surfaceMode is 0.
        const bool fallbackOnly = m_options.surfaceMode != 0 || trimmed == 1 || KernelFailed() || holes != 0;
        for (int i = 0; i < set.count && !m_outOfMemory; ++i) {
            dbSurface& surface = set.surfaces[i];
            if (fallbackOnly)
                Fallback(body, surface, holes);
            else
                MeshOrFallback(body, surface, holes);
        }
        sf_FreeSfset(&set);
    }

    void MeshOrFallback(int body, dbSurface& surface, int holes)
    {
        switch (surface.kind) {
        case 32:
        case 48:
        case 64: {
            // These kinds are converted to kind 96 before meshing. The converted copy belongs to
            // this scope, and the fallback works on the original surface.
            Surface converted;
            const bool done = sfConvert(&surface, 96, &converted.s) == 1;
            if (KernelFailed() || !done) {
                Fallback(body, surface, holes);
                return;
            }
            if (!Mesh(body, converted.s)) Fallback(body, surface, holes);
            return;
        }
        case 80:
        case 96:
        case 112:
        case 128:
        case 144:
        case 176:
        case 192:
            if (!Mesh(body, surface)) Fallback(body, surface, holes);
            return;
        default: Fallback(body, surface, holes);
        }
    }

    // The surface as a mesh of (n + 1) x (n + 1) points; false when it cannot be evaluated.
    bool Mesh(int body, const dbSurface& surface)
    {
        // With n = 4 the parameters are 0, 0.25, 0.5, 0.75 and 1 in both directions, which gives 5
        // x 5 = 25 points. They are gathered first and passed to the writer only when complete, so
        // a false return leaves nothing half written for the fallback to duplicate.
        const int n = m_options.surfaceDivide;
        const int m = n + 1;
        std::vector<DxfPoint> points;
        try {
            points.reserve(static_cast<size_t>(m) * m);
        } catch (const std::bad_alloc&) {
            // Returning true keeps the caller from trying the fallback; the flag then ends the
            // loops over faces, shells and bodies.
            m_outOfMemory = true;
            return true;
        }
        for (int i = 0; i <= n; ++i) {
            const double u = i == n ? 1.0 : static_cast<double>(i) / n;
            Curve iso;
            const bool done = sfIsoPrmCurve(&surface, u, 0.0, &iso.c, nullptr) == 1;
            if (KernelFailed() || !done) return false;
            for (int j = 0; j <= n; ++j) {
                const double v = j == n ? 1.0 : static_cast<double>(j) / n;
                double p[3];
                cvPosition(&iso.c, v, p);
                points.push_back(ToPoint(p));
            }
            if (KernelFailed()) return false;
        }
        if (points.size() != static_cast<size_t>(m) * m) return false;
        m_writer.Mesh(body, m, points);
        return true;
    }

    void Fallback(int body, dbSurface& surface, int holes)
    {
        // A surface of kind 16 bounded by 3 or 4 straight lines needs no tessellation, as the
        // start points of the lines are its corners. Fewer than 3 lines write nothing, and more
        // than 4 go on to the tessellation.
        if (holes == 0 && surface.kind == 16 && surface.bound && AllLines(*surface.bound)) {
            const CurveSeq& lines = *surface.bound;
            if (lines.count < 3) return;
            if (lines.count <= 4) {
                DxfPoint corners[4];
                for (int i = 0; i < 4; ++i) {
                    // With three lines, index 3 is held at 2, so the last corner is repeated,
                    // which is how a 3DFACE describes a triangle.
                    const dbCurve& line = lines.curves[std::min(i, lines.count - 1)];
                    corners[i] = ToPoint(static_cast<const dbCvLine*>(line.data)->start);
                }
                m_writer.Face(body, corners);
                return;
            }
        }
        dbPolygon polygon{};
        sfTessellate(&surface, m_options.surfaceDivide, m_options.polyTolerance, m_options.surfaceMode, nullptr,
                     &polygon);
        const int error = dbErrGet();
        if (error != 0) {
            dbErrAssign(0);
            // The low two bits of the error are its level: 2 and 3 give the polygon up, while at
            // level 1 the triangles obtained are still written.
            const int level = error & 3;
            if (level == 2 || level == 3) {
                sfFreePoly(&polygon);
                return;
            }
        }
        for (const dbPolyRun* run = polygon.runs; run; run = run->next) {
            if (run->count != 3 || run->kind != 1) continue;
            const auto vertex = [&](int k) { return ToPoint(polygon.points[run->indices[k]]); };
            // Indices a, b, c are written as c, a, b, b: a rotation, so the triangle keeps its
            // direction, with the last corner repeated to fill the fourth place.
            const DxfPoint corners[4] = {vertex(2), vertex(0), vertex(1), vertex(1)};
            m_writer.Face(body, corners);
        }
        sfFreePoly(&polygon);
    }

    // True for an empty sequence too, which the caller's test for fewer than 3 lines then catches.
    // The data check lets the caller read each line's start point without testing it again.
    static bool AllLines(const CurveSeq& curves)
    {
        for (int i = 0; i < curves.count; ++i)
            if (curves.curves[i].kind != 16 || !curves.curves[i].data) return false;
        return true;
    }

    // ---- edges

    void WriteEdge(int body, int edge)
    {
        dbErrAssign(0);
        if (rbEStatus(body, edge) != 1) return;
        Curve read;
        const bool got = rbECurve(body, edge, &read.c) != 0;
        if (KernelFailed() || !got || !read.c.data) return;
        const dbCurve* curve = &read.c;
        Curve projected;
        // Projected before the kind is looked at, because projection can change it: a tilted
        // circle becomes an ellipse and can no longer be written as an arc.
        if (m_options.twoD) {
            const bool projectedOk = cvProjPlane(curve, kPlaneXY, &projected.c) == 1;
            if (KernelFailed() || !projectedOk) return;
            curve = &projected.c;
        }
        switch (curve->kind) {
        case 16: {
            const auto* line = static_cast<const dbCvLine*>(curve->data);
            m_writer.Line(body, ToPoint(line->start), ToPoint(line->end));
            return;
        }
        case 32:
        case 64:
        case 96:
            // A curve that cannot be written as an arc falls through to the polyline.
            if (WriteArc(body, *curve)) return;
            break;
        default: break;
        }
        WritePolyline(body, *curve);
    }

    bool WriteArc(int body, const dbCurve& curve)
    {
        // Kind 32 is set in advance, the form in which the converted record is read below. The
        // record must live until the arc is written, since arc may point into it.
        Curve converted(32);
        const dbCvArc* arc = nullptr;
        if (curve.kind == 32) {
            arc = static_cast<const dbCvArc*>(curve.data);
        } else {
            const bool done = cvIsArc(&curve) != 0 && cvConvert(&curve, &converted.c) == 1;
            if (KernelFailed() || !done) return false;
            arc = static_cast<const dbCvArc*>(converted.c.data);
        }
        const double z[3] = {0, 0, 1};
        // The angles below are measured in the xy plane, so an arc whose normal is not parallel to
        // z is left to the polyline.
        if (!arc || clParaVector(arc->normal, z) != 1) return false;
        double start = std::atan2(arc->start[1] - arc->centre[1], arc->start[0] - arc->centre[0]) * kDegreesPerRadian;
        double end = std::atan2(arc->end[1] - arc->centre[1], arc->end[0] - arc->centre[0]) * kDegreesPerRadian;
        // DXF arcs run counterclockwise. An arc from 0 to 90 degrees about a downward normal runs
        // clockwise seen from above, through 270, so it is written as 90 to 0.
        if (arc->normal[2] < -dbEps) std::swap(start, end);
        m_writer.Arc(body, ToPoint(arc->centre), arc->radius, start, end);
        return true;
    }

    void WritePolyline(int body, const dbCurve& curve)
    {
        const std::vector<DxfPoint> points = DxfCurvePoints(curve, m_options);
        if (!points.empty()) m_writer.Polyline(body, points, m_options.curveMode);
    }

    // Held by reference, so the writer and the options must outlive this object;
    // WriteModelEntities uses it as a temporary within one call.
    CDxfWriter& m_writer;
    const DxfExportOptions& m_options;
    bool m_outOfMemory = false;
};

}  // namespace

DxfExportOptions DxfOptionsFromSettings(const CSystemSettings& s)
{
    // The struct's own initial values serve as the defaults: a stored export mode of 7 reads as 0
    // and a surface division of 1 as 4. The surface mode, curve mode, divide method and tolerance
    // are taken as stored.
    const DxfExportOptions defaults;
    DxfExportOptions options;
    options.exportMode = s.m_nDxfExportMode >= 0 && s.m_nDxfExportMode <= 3 ? s.m_nDxfExportMode : defaults.exportMode;
    options.surfaceMode = s.m_nDxfSurfaceMode;
    options.surfaceDivide =
        s.m_nDxfSurfaceDivide >= 2 && s.m_nDxfSurfaceDivide <= 20 ? s.m_nDxfSurfaceDivide : defaults.surfaceDivide;
    options.curveMode = s.m_nDxfCurveMode;
    options.curveDivideMethod = s.m_nDxfCurveDivideMethod;
    options.curveDivide =
        s.m_nDxfCurveDivide >= 1 && s.m_nDxfCurveDivide <= 10000 ? s.m_nDxfCurveDivide : defaults.curveDivide;
    options.segmentLength = s.m_dDxfSegmentLength > 0.0 ? s.m_dDxfSegmentLength : defaults.segmentLength;
    options.twoD = s.m_bDxfExport2D != 0;
    options.polyTolerance = s.m_dPolyTolerance;
    return options;
}

std::vector<DxfPoint> DxfCurvePoints(const dbCurve& curve, const DxfExportOptions& options)
{
    // Any method other than 1 divides by segment length.
    return options.curveDivideMethod == 1 ? Divide(curve, options.curveDivide)
                                          : DivideByLength(curve, options.segmentLength);
}

DxfWriteResult WriteModelEntities(CDxfWriter& writer, const DxfExportOptions& options)
{
    try {
        return ModelWriter(writer, options).Write();
    } catch (const std::bad_alloc&) {
        // Catches allocations outside Mesh, such as the point lists of the curves, so both ways of
        // running out of memory reach the caller as the same result. Entities already passed to
        // the writer are not taken back.
        return DxfWriteResult::outOfMemory;
    }
}
