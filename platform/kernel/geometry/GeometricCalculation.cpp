// Plain vector geometry on doubles: distances, angles, rotations, matrices, planes, lines and boxes.
#include <algorithm>
#include <cmath>

#include "Arguments.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitError.h"

namespace {

// Computes distances, angles, rotations, matrix products, intersections and containment tests on
// raw double arrays. The entry points load the arrays into V3 values, work on those through the
// helpers below, and write results back with put or directly. Points, vectors and box corners are
// three doubles, a line is two points, and a plane is an origin followed by a normal. Lengths are
// compared with dbEps, while sines and cosines between directions are mostly compared with dbEps0.
// Except in fcLineCirc, exceptions are caught and handed to kit::failed instead of passing through
// the C interface.
struct V3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

V3 load(const double p[3])
{
    return {p[0], p[1], p[2]};
}

void put(const V3& v, double out[3])
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(V3 a) { return std::sqrt(dot(a, a)); }

// a / |a|, or the zero vector when a is shorter than the length tolerance.
V3 unit(V3 a)
{
    const double l = length(a);
    // The result for a short vector is exactly zero, which lets callers detect it by comparing its
    // length with 0.0.
    return l > dbEps ? a * (1.0 / l) : V3{};
}

struct Plane {
    V3 origin, normal;   // normal made unit
};

// Only the first six of the nine numbers are read. A normal no longer than dbEps becomes zero, and
// signedDistance then gives 0 for every point.
Plane loadPlane(const double plane[9])
{
    return {load(plane), unit(load(plane + 3))};
}

// Positive on the side the normal points to. It is a true length because loadPlane has made the
// normal unit.
double signedDistance(V3 p, const Plane& plane)
{
    return dot(p - plane.origin, plane.normal);
}

// Rodrigues' rotation of v about the unit axis k.
V3 rotate(V3 v, V3 k, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    // The cosine and sine terms turn the part of v across the axis; the last term restores the
    // part along it. Turning (1, 0, 0) about z by 90 degrees leaves only cross(k, v), which is (0,
    // 1, 0).
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1.0 - c));
}

// Projects onto the infinite line through a and b, so the foot may lie beyond either point. When
// the two coincide within dbEps the line shrinks to a; dd is a squared length, hence the squared
// tolerance.
V3 footOnLine(V3 p, V3 a, V3 b)
{
    const V3 d = b - a;
    const double dd = dot(d, d);
    if (dd <= dbEps * dbEps)
        return a;
    return a + d * (dot(p - a, d) / dd);
}

// Points are rows multiplied from the left: rows 0 to 2 of m hold the images of the axes and
// entries 12 to 14 the translation, which w = 0 drops for vectors. The fourth column is not read,
// so there is no perspective division. The locals let p and out be the same array.
void transform(const double m[16], const double p[3], double out[3], bool point)
{
    const double w = point ? 1.0 : 0.0;
    const double x = p[0] * m[0] + p[1] * m[4] + p[2] * m[8] + w * m[12];
    const double y = p[0] * m[1] + p[1] * m[5] + p[2] * m[9] + w * m[13];
    const double z = p[0] * m[2] + p[1] * m[6] + p[2] * m[10] + w * m[14];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// Sweep of an arc from s to e counter-clockwise about n, in (0, 2π]; equal ends give a full turn.
double arcSweep(V3 centre, V3 normal, V3 s, V3 e)
{
    const V3 n = unit(normal);
    V3 a = s - centre, b = e - centre;
    // Drops the parts along the axis, so that the angle is measured in the arc's plane even when a
    // point lies slightly off it.
    a = a - n * dot(a, n);
    b = b - n * dot(b, n);
    // Must come before the angle: for nearly equal ends rounding decides whether atan2 gives just
    // above or just below zero, which would make the sweep almost nothing or almost a full turn.
    if (length(s - e) <= dbEps)
        return 2.0 * M_PI;
    const double angle = std::atan2(dot(cross(a, b), n), dot(a, b));
    // atan2 gives (-π, π]. An end a quarter turn clockwise from the start gives -π/2, which
    // becomes a sweep of 3π/2.
    return angle > 0.0 ? angle : angle + 2.0 * M_PI;
}

}  // namespace

extern "C" {

void clUnitVector(double v[3])
try {
    if (!kit::given(v))
        return;
    const V3 a = load(v);
    const double l = length(a);
    // A vector too short to have a direction is left as it was, with a warning and not an error.
    if (l <= dbEps) {
        kit::raiseWarning(kit::kErrDegenerate);
        return;
    }
    put(a * (1.0 / l), v);
} catch (...) {
    kit::failed();
}

double clDistPoint(const double p[3], const double q[3])
try {
    if (!kit::given(p, q))
        return 0.0;
    return length(load(p) - load(q));
} catch (...) {
    return kit::failed(0.0);
}

// Gives the square of the distance, measured in x and y alone: (0, 0, 5) and (3, 4, 0) give 25.
double clDistPoint2(const double p[3], const double q[3])
try {
    if (!kit::given(p, q))
        return 0.0;
    const double dx = p[0] - q[0], dy = p[1] - q[1];
    return dx * dx + dy * dy;
} catch (...) {
    return kit::failed(0.0);
}

// The result is signed: negative for points on the side away from the plane's normal.
double clDistPlane(const double p[3], const double plane[9])
try {
    if (!kit::given(p, plane))
        return 0.0;
    return signedDistance(load(p), loadPlane(plane));
} catch (...) {
    return kit::failed(0.0);
}

double clDistLine(const double p[3], const double a[3], const double b[3])
try {
    if (!kit::given(p, a, b))
        return 0.0;
    return length(load(p) - footOnLine(load(p), load(a), load(b)));
} catch (...) {
    return kit::failed(0.0);
}

double clDistBoxPoint(const double box[6], const double p[3])
try {
    if (!kit::given(box, p))
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        // The box is its lower corner followed by its upper one. Within the slab of an axis the
        // zero wins, so a point inside gives 0. For a box from 0 to 1 on each axis, (4, 5, 0.5)
        // has gaps 3, 4 and 0, so the distance is 5.
        const double d = std::max({box[i] - p[i], 0.0, p[i] - box[i + 3]});
        sum += d * d;
    }
    return std::sqrt(sum);
} catch (...) {
    return kit::failed(0.0);
}

double clVectorAngle(const double a[3], const double b[3])
try {
    if (!kit::given(a, b))
        return 0.0;
    const V3 u = load(a), v = load(b);
    // The unsigned angle in [0, π]. Both arguments scale with the two lengths, so no normalising
    // is needed, and the result stays accurate near 0 and π, where an arc cosine would not. A zero
    // vector gives 0.
    return std::atan2(length(cross(u, v)), dot(u, v));
} catch (...) {
    return kit::failed(0.0);
}

// The angle in [0, 2π) or so from one vector to the other, counter-clockwise about the axis,
// measured after both are projected across it. When either projection vanishes there is no angle
// to measure and π/2 is returned without an error.
double clGetAngle(const double from[3], const double to[3], const double axis[3])
try {
    if (!kit::given(from, to, axis))
        return 0.0;
    const V3 k = unit(load(axis));
    V3 f = load(from), t = load(to);
    f = f - k * dot(f, k);
    t = t - k * dot(t, k);
    if (length(f) <= dbEps || length(t) <= dbEps)
        return M_PI / 2.0;
    const double w = std::atan2(length(cross(f, t)), dot(f, t));
    // From x to -y about z, the unsigned angle is π/2 but the cross product points down, so the
    // result is 3π/2.
    return dot(cross(f, t), k) >= 0.0 ? w : 2.0 * M_PI - w;
} catch (...) {
    return kit::failed(0.0);
}

double clAtan2(double y, double x)
try {
    return std::atan2(y, x);
} catch (...) {
    return kit::failed(0.0);
}

double clTan(double x)
try {
    // Near odd multiples of π/2 the tangent has no usable value, so an error is raised and 0
    // returned.
    if (std::abs(std::cos(x)) <= dbEps) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0.0;
    }
    return std::tan(x);
} catch (...) {
    return kit::failed(0.0);
}

double clCos(double x)
try {
    return std::cos(x);
} catch (...) {
    return kit::failed(0.0);
}

double clSin(double x)
try {
    return std::sin(x);
} catch (...) {
    return kit::failed(0.0);
}

double clFabs(double x)
try {
    return std::abs(x);
} catch (...) {
    return kit::failed(0.0);
}

// Compares component by component, so directions do not matter here: vectors of different length
// are different.
int clSameVector(const double a[3], const double b[3])
try {
    if (!kit::given(a, b))
        return 0;
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > dbEps)
            return 0;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int clParaVector(const double a[3], const double b[3])
try {
    if (!kit::given(a, b))
        return 0;
    const V3 u = unit(load(a)), v = unit(load(b));
    // unit has turned short vectors into exact zeros; these count as parallel to nothing, and
    // clVertVector likewise takes them as perpendicular to nothing.
    if (length(u) == 0.0 || length(v) == 0.0)
        return 0;
    // For unit vectors this length is the sine of the angle between them, so opposite directions
    // count as parallel too.
    return length(cross(u, v)) <= dbEps0 ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int clVertVector(const double a[3], const double b[3])
try {
    if (!kit::given(a, b))
        return 0;
    const V3 u = unit(load(a)), v = unit(load(b));
    if (length(u) == 0.0 || length(v) == 0.0)
        return 0;
    // For unit vectors the product is the cosine of the angle, so the test does not depend on the
    // input lengths.
    return std::abs(dot(u, v)) <= dbEps0 ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int clIsLine(const double p[3], const double q[3], const double r[3])
try {
    if (!kit::given(p, q, r))
        return 0;
    // The third point is measured against the line through the two points farthest apart.
    const V3 pts[3] = {load(p), load(q), load(r)};
    // Side i runs from point i to point i + 1, wrapping round. Taking the longest as base keeps
    // the line's direction reliable; with two nearly coincident points as base, a tiny error in
    // them would swing the line.
    int base = 0;
    double longest = -1.0;
    for (int i = 0; i < 3; ++i) {
        const double l = length(pts[(i + 1) % 3] - pts[i]);
        if (l > longest)
            longest = l, base = i;
    }
    // All three points coincide, which counts as lying on a line.
    if (longest <= dbEps)
        return 1;
    const V3 a = pts[base], b = pts[(base + 1) % 3], c = pts[(base + 2) % 3];
    return length(c - footOnLine(c, a, b)) <= dbEps ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

void clRotateVector(const double axis[3], double angle, const double v[3], double out[3])
try {
    if (!kit::given(axis, v, out))
        return;
    put(rotate(load(v), unit(load(axis)), angle), out);
} catch (...) {
    kit::failed();
}

void clRotatePoint(const double centre[3], const double axis[3], double angle, const double p[3], double out[3])
try {
    if (!kit::given(centre, axis, p, out))
        return;
    // Turns the offset from the centre and adds the centre back; with the centre at (1, 0, 0), a
    // half turn about z takes (3, 0, 0) to (-1, 0, 0).
    const V3 c = load(centre);
    put(c + rotate(load(p) - c, unit(load(axis)), angle), out);
} catch (...) {
    kit::failed();
}

void clMirrorPoint(const double p[3], const double plane[9], double out[3])
try {
    if (!kit::given(p, plane, out))
        return;
    const Plane pl = loadPlane(plane);
    const V3 q = load(p);
    // One signed distance reaches the plane, the second goes as far beyond it: a point at z = 4
    // and the plane z = 1 give 4 - 2 * 3 = -2.
    put(q - pl.normal * (2.0 * signedDistance(q, pl)), out);
} catch (...) {
    kit::failed();
}

// Builds the matrix that takes local coordinates to the frame's space, with the axes as rows 0 to
// 2 and the origin as row 3. m and inv may each be null. The axes need be neither unit nor
// perpendicular, but the inverse needs them independent; otherwise an error is raised and neither
// matrix is written.
void clMakeMatrix(const double origin[3], const double x[3], const double y[3], const double z[3], dbMatrix m,
                  dbMatrix inv)
try {
    if (!kit::given(origin, x, y, z))
        return;
    const V3 rows[3] = {load(x), load(y), load(z)};
    const V3 o = load(origin);
    double inverse[16] = {};
    if (inv) {
        // The inverse of the linear part has the columns c0, c1, c2: the adjugate over the determinant.
        const double det = dot(rows[0], cross(rows[1], rows[2]));
        if (std::abs(det) <= dbEps * dbEps * dbEps) {
            kit::raiseError(kit::kErrDegenerate);
            return;
        }
        const V3 c0 = cross(rows[1], rows[2]) * (1.0 / det);
        const V3 c1 = cross(rows[2], rows[0]) * (1.0 / det);
        const V3 c2 = cross(rows[0], rows[1]) * (1.0 / det);
        const double columns[3][3] = {{c0.x, c0.y, c0.z}, {c1.x, c1.y, c1.z}, {c2.x, c2.y, c2.z}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                inverse[i * 4 + j] = columns[j][i];
        // Undoes the translation: the origin goes through the inverse linear part with its sign
        // changed, so that the frame's origin maps back to zero.
        const V3 t = {-dot(o, c0), -dot(o, c1), -dot(o, c2)};
        inverse[12] = t.x;
        inverse[13] = t.y;
        inverse[14] = t.z;
        inverse[15] = 1.0;
    }
    if (m) {
        for (int i = 0; i < 3; ++i) {
            m[i * 4 + 0] = rows[i].x;
            m[i * 4 + 1] = rows[i].y;
            m[i * 4 + 2] = rows[i].z;
            m[i * 4 + 3] = 0.0;
        }
        m[12] = o.x;
        m[13] = o.y;
        m[14] = o.z;
        m[15] = 1.0;
    }
    if (inv)
        std::copy(inverse, inverse + 16, inv);
} catch (...) {
    kit::failed();
}

void clMakeAxes(const dbMatrix m, double o[3], double x[3], double y[3], double z[3])
try {
    if (!kit::given(m))
        return;
    // In the order of the matrix rows, with the origin last. Outputs passed as null are skipped.
    double* axes[4] = {x, y, z, o};
    for (int i = 0; i < 4; ++i) {
        if (axes[i]) {
            axes[i][0] = m[i * 4 + 0];
            axes[i][1] = m[i * 4 + 1];
            axes[i][2] = m[i * 4 + 2];
        }
    }
} catch (...) {
    kit::failed();
}

void clMulMatrix(const dbMatrix a, const dbMatrix b, dbMatrix out)
try {
    if (!kit::given(a, b, out))
        return;
    // Collected apart from out, so out may be the same array as a or b. As points are rows
    // multiplied from the left, the product applies a first and b second.
    double product[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            product[i * 4 + j] = a[i * 4 + 0] * b[0 * 4 + j] + a[i * 4 + 1] * b[1 * 4 + j] +
                                 a[i * 4 + 2] * b[2 * 4 + j] + a[i * 4 + 3] * b[3 * 4 + j];
    std::copy(product, product + 16, out);
} catch (...) {
    kit::failed();
}

// One absolute tolerance serves axis entries and translation alike.
int clSameMatrix(const dbMatrix a, const dbMatrix b)
try {
    if (!kit::given(a, b))
        return 0;
    for (int i = 0; i < 16; ++i)
        if (std::abs(a[i] - b[i]) > dbEps)
            return 0;
    return 1;
} catch (...) {
    return kit::failed(0);
}

void clTransPoint(const dbMatrix m, const double p[3], double out[3])
try {
    if (!kit::given(m, p, out))
        return;
    transform(m, p, out, true);
} catch (...) {
    kit::failed();
}

void clTransVector(const dbMatrix m, const double v[3], double out[3])
try {
    if (!kit::given(m, v, out))
        return;
    transform(m, v, out, false);
} catch (...) {
    kit::failed();
}

void clTransCoord(const dbMatrix m, const double p[3], double out[3], int flag)
try {
    if (!kit::given(m, p, out))
        return;
    // Only flag 1 applies the translation; any other value treats p as a vector.
    transform(m, p, out, flag == 1);
} catch (...) {
    kit::failed();
}

// Returns 2 on the plane within dbEps, 3 on the side its normal points to and 4 on the other; 0 is
// left for failed arguments.
int clInPlane(const double p[3], const double plane[9])
try {
    if (!kit::given(p, plane))
        return 0;
    const double d = signedDistance(load(p), loadPlane(plane));
    if (std::abs(d) <= dbEps)
        return 2;
    return d > 0.0 ? 3 : 4;
} catch (...) {
    return kit::failed(0);
}

int clOnPlane(const double p[3], const double plane[9])
try {
    if (!kit::given(p, plane))
        return 0;
    return std::abs(signedDistance(load(p), loadPlane(plane))) <= dbEps ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int clPlanePlane(const double a[9], const double b[9], double linePoint[3], double lineDir[3])
try {
    if (!kit::given(a, b, linePoint, lineDir))
        return 0;
    const Plane pa = loadPlane(a), pb = loadPlane(b);
    const V3 dir = cross(pa.normal, pb.normal);
    const double dd = dot(dir, dir);
    // With unit normals this length is the sine of the angle between the planes. Parallel planes
    // return 0 without an error, whether they coincide or not, and the outputs are left alone.
    if (std::sqrt(dd) <= dbEps0)
        return 0;
    // The point of the line nearest the origin lies in the span of the two normals.
    const double da = dot(pa.normal, pa.origin), db = dot(pb.normal, pb.origin);
    // For z = 2 and x = 3, dir is (0, 1, 0), da is 2 and db is 3; the sum is (0, 0, 2) + (3, 0,
    // 0), giving the point (3, 0, 2), which satisfies both planes.
    const V3 p = (cross(pb.normal, dir) * da + cross(dir, pa.normal) * db) * (1.0 / dd);
    put(p, linePoint);
    put(unit(dir), lineDir);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Returns 1 with the crossing in out, 2 when the line lies in the plane and 7 when it runs
// parallel off it; out is not written for 2 and 7. The line is infinite, so the crossing may lie
// outside its two points.
int clLinePlane(const double line[6], const double plane[9], double out[3])
try {
    if (!kit::given(line, plane, out))
        return 0;
    const Plane pl = loadPlane(plane);
    const V3 a = load(line), d = load(line + 3) - a;
    if (length(d) <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const double along = dot(pl.normal, unit(d));
    if (std::abs(along) <= dbEps0)
        return std::abs(signedDistance(a, pl)) <= dbEps ? 2 : 7;
    // From z = 4 towards z = 2 with the plane z = 0, the distance 4 over the slope -2 gives -2, so
    // the point moves two full steps of d and lands on z = 0.
    put(a - d * (signedDistance(a, pl) / dot(pl.normal, d)), out);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Returns 1 when the lines meet, 6 when they pass each other, 2 when they are the same line and 7
// when they are parallel but apart. out receives the nearest point on a and then the one on b, for
// 1 and 6 only.
int clLineLine(const double a[6], const double b[6], double out[6])
try {
    if (!kit::given(a, b, out))
        return 0;
    const V3 a0 = load(a), d1 = load(a + 3) - a0;
    const V3 b0 = load(b), d2 = load(b + 3) - b0;
    if (length(d1) <= dbEps || length(d2) <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const V3 n = cross(d1, d2);
    // The length of n is the product of both lengths and the sine of the angle, so scaling the
    // tolerance makes the test depend on the angle alone.
    if (length(n) <= dbEps0 * length(d1) * length(d2))
        return length(b0 - footOnLine(b0, a0, a0 + d1)) <= dbEps ? 2 : 7;
    // Nearest points: the segment between them is perpendicular to both lines.
    const V3 r = b0 - a0;
    const double nn = dot(n, n);
    // For the x axis with d1 = (1, 0, 0), and a line from (3, 0, 2) along (0, 1, 0), n is (0, 0,
    // 1), s is 3 and t is 0. The nearest points are (3, 0, 0) and (3, 0, 2), 2 apart, so the
    // result is 6.
    const double s = dot(cross(r, d2), n) / nn;
    const double t = dot(cross(r, d1), n) / nn;
    const V3 p = a0 + d1 * s, q = b0 + d2 * t;
    put(p, out);
    put(q, out + 3);
    return length(p - q) <= dbEps ? 1 : 6;
} catch (...) {
    return kit::failed(0);
}

void clLinePosition(const double p0[3], const double p1[3], double t, double out[3])
try {
    if (!kit::given(p0, p1, out))
        return;
    const V3 a = load(p0);
    // t is not clamped: 0 gives p0, 1 gives p1, and other values run on along the line.
    put(a + (load(p1) - a) * t, out);
} catch (...) {
    kit::failed();
}

void clProjPlane(const double p[3], const double plane[9], double out[3])
try {
    if (!kit::given(p, plane, out))
        return;
    const Plane pl = loadPlane(plane);
    const V3 q = load(p);
    put(q - pl.normal * signedDistance(q, pl), out);
} catch (...) {
    kit::failed();
}

void clProjLine(const double p[3], const double a[3], const double b[3], double out[3])
try {
    if (!kit::given(p, a, b, out))
        return;
    put(footOnLine(load(p), load(a), load(b)), out);
} catch (...) {
    kit::failed();
}

void clProjCirc(const double p[3], const dbCurve* circle, double out[3])
try {
    if (!kit::given(p, circle, out))
        return;
    if (!circle || circle->kind != dbCurveArc || !circle->data) {
        kit::raiseError(circle && circle->data ? kit::kErrUnsupportedKind : kit::kErrNullArgument);
        return;
    }
    const auto* d = static_cast<const dbCvArc*>(circle->data);
    const V3 c = load(d->centre), n = unit(load(d->normal));
    V3 r = load(p) - c;
    // Leaves the offset within the circle's plane; its direction, stretched to the radius, then
    // gives the nearest point.
    r = r - n * dot(r, n);
    if (length(r) <= dbEps) {
        // On the axis every point of the circle is nearest; the start is as good as any.
        r = load(d->start) - c;
        r = r - n * dot(r, n);
    }
    put(c + unit(r) * d->radius, out);
} catch (...) {
    kit::failed();
}

int clNormal3(const double a[3], const double b[3], const double c[3], double n[3])
try {
    if (!kit::given(a, b, c, n))
        return 0;
    const V3 p = load(a);
    const V3 normal = cross(load(b) - p, load(c) - p);
    // clIsLine decides what counts as collinear, so both functions agree on it. The extra length
    // test guards the division below. Collinear points give a zero normal and a warning.
    if (clIsLine(a, b, c) || length(normal) == 0.0) {
        put(V3{}, n);
        kit::raiseWarning(kit::kErrDegenerate);
        return 0;
    }
    put(normal * (1.0 / length(normal)), n);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// t may be null; it is written only when the point is on the segment, as the fraction of the way
// from a to b.
int clOnLineSeg(const double p[3], const double a[3], const double b[3], double* t)
try {
    if (!kit::given(p, a, b))
        return 0;
    const V3 q = load(p), s = load(a), d = load(b) - s;
    const double l = length(d);
    if (l <= dbEps) {
        // A segment without length is treated as a single point at parameter 0.
        if (length(q - s) > dbEps)
            return 0;
        if (t)
            *t = 0.0;
        return 1;
    }
    const double along = dot(q - s, d) / l;
    // along is a length, so the tolerance at the ends is the same distance as the one across the
    // line. A point accepted just before a gives a slightly negative t.
    if (along < -dbEps || along > l + dbEps || length(q - footOnLine(q, s, s + d)) > dbEps)
        return 0;
    if (t)
        *t = along / l;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int clOnArc(const double p[3], const dbCurve* arc)
try {
    if (!kit::given(p, arc))
        return 0;
    if (!arc || arc->kind != dbCurveArc || !arc->data) {
        kit::raiseError(arc && arc->data ? kit::kErrUnsupportedKind : kit::kErrNullArgument);
        return 0;
    }
    const auto* d = static_cast<const dbCvArc*>(arc->data);
    const V3 c = load(d->centre), n = unit(load(d->normal)), q = load(p);
    V3 r = q - c;
    if (std::abs(dot(r, n)) > dbEps)
        return 0;
    r = r - n * dot(r, n);
    if (std::abs(length(r) - d->radius) > dbEps)
        return 0;
    // A full circle, either marked by bound 0 or having coincident ends, needs no test of the
    // angle.
    if (arc->bound == 0 || length(load(d->start) - load(d->end)) <= dbEps)
        return 1;
    const double sweep = arcSweep(c, n, load(d->start), load(d->end));
    const double at = arcSweep(c, n, load(d->start), q);
    // Turns the length tolerance into an angle at this radius.
    const double slack = d->radius > dbEps ? dbEps / d->radius : 0.0;
    // A point just before the start measures nearly a full turn, and one at the start exactly 2π,
    // so the second test accepts them. On a quarter arc, a point at 3π/2 fails both.
    return at <= sweep + slack || at >= 2.0 * M_PI - slack ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int clSameLine(const double a[6], const double b[6])
try {
    if (!kit::given(a, b))
        return 0;
    const V3 a0 = load(a), a1 = load(a + 3);
    if (length(a1 - a0) <= dbEps)
        return 0;
    // Both points of b must lie on the infinite line through a, so neither direction nor overlap
    // of the point pairs matters.
    for (const double* p : {b, b + 3}) {
        const V3 q = load(p);
        if (length(q - footOnLine(q, a0, a1)) > dbEps)
            return 0;
    }
    return 1;
} catch (...) {
    return kit::failed(0);
}

void clArcPosition(double r, const double c[3], const double n[3], const double s[3], const double e[3], double t,
                   double out[3])
try {
    if (!kit::given(c, n, s, e, out))
        return;
    const V3 centre = load(c), normal = unit(load(n));
    V3 x = load(s) - centre;
    // s supplies only the direction of the start; the distance from the centre comes from r.
    x = unit(x - normal * dot(x, normal));
    const V3 y = cross(normal, x);
    // t is a fraction of the sweep. For a quarter arc from x to y about z with r = 2, t = 0.5
    // gives π/4 and the point (1.414, 1.414, 0).
    const double angle = t * arcSweep(centre, normal, load(s), load(e));
    put(centre + (x * std::cos(angle) + y * std::sin(angle)) * r, out);
} catch (...) {
    kit::failed();
}

int clBoxBox(const double a[6], const double b[6])
try {
    if (!kit::given(a, b))
        return 0;
    // Boxes are apart as soon as one axis separates them; touching ones, or those within dbEps,
    // count as meeting.
    for (int i = 0; i < 3; ++i)
        if (a[i] > b[i + 3] + dbEps || b[i] > a[i + 3] + dbEps)
            return 0;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int clBoxLine(const double box[6], const double line[6])
try {
    if (!kit::given(box, line))
        return 0;
    // Slab test of the infinite line through the two points.
    double lo = -1e300, hi = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double o = line[i], d = line[i + 3] - line[i];
        const double min = box[i] - dbEps, max = box[i + 3] + dbEps;
        // The line runs parallel to this pair of faces, so dividing by d is impossible: it either
        // stays between them throughout or misses the box.
        if (std::abs(d) <= 1e-300) {
            if (o < min || o > max)
                return 0;
            continue;
        }
        double t0 = (min - o) / d, t1 = (max - o) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        // lo and hi bound the stretch of the line inside the slabs handled so far; once they
        // cross, no point lies in all of them.
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi)
            return 0;
    }
    return 1;
} catch (...) {
    return kit::failed(0);
}

int clBoxPoint(const double box[6], const double p[3])
try {
    if (!kit::given(box, p))
        return 0;
    for (int i = 0; i < 3; ++i)
        if (p[i] < box[i] - dbEps || p[i] > box[i + 3] + dbEps)
            return 0;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Returns the number of points written to out: 0, 1 for a tangent or 2. No plane is passed in, so
// the points found are those of the line at distance r from the centre, which are on the circle
// when the line lies in its plane.
int fcLineCirc(const double line[2][3], const double centre[3], double r, const double ref[3], double out[2][3])
{
    const V3 a = load(line[0]), b = load(line[1]);
    if (length(b - a) <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const V3 c = load(centre), d = unit(b - a);
    const V3 foot = footOnLine(c, a, b);
    const double h = length(c - foot);
    if (h > std::abs(r) + dbEps)
        return 0;
    // Has to precede the square root, since h may exceed the radius by up to dbEps here and make
    // its argument negative.
    if (std::abs(h - std::abs(r)) <= dbEps) {
        put(foot, out[0]);
        return 1;
    }
    // Half the chord by Pythagoras: radius 5 and height 3 give 4. The two points lie that far
    // either side of the foot, the first towards the line's start.
    const double half = std::sqrt(r * r - h * h);
    put(foot - d * half, out[0]);
    put(foot + d * half, out[1]);
    return 2;
}

}  // extern "C"
