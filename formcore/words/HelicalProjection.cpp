// The helical projection word: a flat pattern of edges wrapped onto a cylindrical or conical face, as lettering
// is laid around a column. The pattern is read in a frame on the surface's axis, split where it comes nearest
// the axis, and each part is walked from there in small steps whose flat lengths become arc lengths around the
// axis; the wrapped segments join into one wire, made tangent-continuous and added to the pattern's body.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "CustomCommand.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrSurfaceData = 3868;
constexpr int kErrNoCurves = 3902;
constexpr int kErrNoUsableCurve = 3903;
constexpr int kErrNoWrappedWire = 3904;

constexpr double kPi = 3.141592653589793;
constexpr double kFallbackLow = -100.0;
constexpr double kFallbackHigh = 100.0;
constexpr int kMinimumSteps = 20;
// The widest turn round the axis one step of the walk makes (one degree): on a wide column steps of one unit of
// length would make thousands of edges, each joined to the whole wire so far.
constexpr double kStepAngle = kPi / 180.0;

using Point = std::array<double, 3>;

bool Differs(const double* a, const double* b)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > dbEps)
            return true;
    return false;
}

// A straight-line curve record between two points, freed with the object.
class Segment {
public:
    Segment() { cv_MallocCurve(&m_curve, dbCurveLine); }
    ~Segment() { cv_FreeCurve(&m_curve); }
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    dbCurve* Between(const double* from, const double* to)
    {
        auto* line = static_cast<dbCvLine*>(m_curve.data);
        for (int i = 0; i < 3; ++i) {
            line->start[i] = from[i];
            line->end[i] = to[i];
        }
        m_curve.bound = 1;
        return &m_curve;
    }

private:
    dbCurve m_curve{};
};

class CurveList {
public:
    CurveList() = default;
    ~CurveList() { cv_FreeCvseq(&seq); }
    CurveList(const CurveList&) = delete;
    CurveList& operator=(const CurveList&) = delete;
    std::span<dbCurve> Curves() { return seq.curves ? std::span<dbCurve>(seq.curves, seq.count) : std::span<dbCurve>(); }

    CurveSeq seq{};
};

// What the pattern is wrapped onto: the surface kind and its first double (the cylinder's radius, the cone's
// radius per unit of height).
struct Wrapping {
    int body = 0;        // the temporary body the wire is made in
    bool cone = false;
    double first = 0.0;
    int result = 0;      // the loop of the wrapped wire; 0 while empty
};

// The walk along one direction of travel.
struct WrapState {
    double angle = 0.0;
    Point wrapped{};     // the last wrapped point
    Point flatEnd{};     // where the last flat curve ended
};

// The segment from a to b as a wire joined to the result; a failure is cleared and the result starts again.
void AddSegment(Wrapping& wrapping, const double* a, const double* b)
{
    Segment segment;
    int edge = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(wrapping.body, &edge, &v1, &v2, &loop, segment.Between(a, b));
    if (!dbErrPending())
        prMng(wrapping.body, loop);
    if (!dbErrPending()) {
        if (wrapping.result == 0) {
            wrapping.result = loop;
        } else {
            int joined = 0;
            gmGlueTwoCvShell(wrapping.body, wrapping.result, loop, &joined);
            wrapping.result = joined;
        }
    }
    if (dbErrPending() || wrapping.result == 0) {
        dbErrCode = 0;
        wrapping.result = 0;
    }
}

// Wraps one flat curve, continuing the walk of the state.
// The smallest radius of the surface between two heights: a cylinder's own, a cone's at the narrower height, or 0
// when the heights lie on both sides of its apex.
double NarrowestRadius(const Wrapping& wrapping, double fromZ, double toZ)
{
    if (!wrapping.cone) return std::fabs(wrapping.first);
    if (fromZ * toZ <= 0.0) return 0.0;
    return std::min(std::fabs(fromZ), std::fabs(toZ)) * std::fabs(wrapping.first);
}

void WrapCurve(Wrapping& wrapping, dbCurve& curve, WrapState& state)
{
    double start[3];
    cvPosition(&curve, 0.0, start);
    if (Differs(start, state.flatEnd.data())) {
        cvChgOrder(&curve);
        cvPosition(&curve, 0.0, start);
    }
    double flat0[3] = {start[0], start[1], 0.0};
    double length = 0.0;
    cvCurveLen(&curve, 0.0, 1.0, &length);
    // Steps of one unit of length, longer where the surface is so wide that kStepAngle round the axis is longer.
    double end[3];
    cvPosition(&curve, 1.0, end);
    const double stride = std::max(1.0, NarrowestRadius(wrapping, start[2], end[2]) * kStepAngle);
    const double step = 1.0 / std::max(length / stride, double(kMinimumSteps));
    double radius = wrapping.first;
    const double zAxis[3] = {0.0, 0.0, 1.0};
    double wrapped[3] = {state.wrapped[0], state.wrapped[1], state.wrapped[2]};
    double next[3] = {wrapped[0], wrapped[1], wrapped[2]};
    for (double s = step;; s += step) {
        const bool last = s >= 1.0;
        if (last)
            s = 1.0;
        double q[3];
        cvPosition(&curve, s, q);
        if (wrapping.cone)
            radius = std::fabs(q[2] + wrapped[2]) * wrapping.first * 0.5;
        const double flat1[3] = {q[0], q[1], 0.0};
        double d = clDistPoint(flat0, flat1);
        if (std::fabs(d) > dbEps) {
            if (std::fabs(radius) > dbEps)
                d /= radius;
            const double turn = clGetAngle(flat0, flat1, zAxis);
            state.angle += turn - kPi < -dbEps ? d : -d;
        } else if (wrapping.cone && last) {
            break;
        }
        next[0] = radius * std::cos(state.angle);
        next[1] = radius * std::sin(state.angle);
        next[2] = q[2];
        if (Differs(next, wrapped))
            AddSegment(wrapping, wrapped, next);
        if (last)
            break;
        for (int i = 0; i < 3; ++i) {
            wrapped[i] = next[i];
            flat0[i] = flat1[i];
        }
    }
    state.wrapped = {next[0], next[1], next[2]};
    cvPosition(&curve, 1.0, state.flatEnd.data());
}

bool IsVerticalLine(const dbCurve& curve)
{
    if (curve.kind != dbCurveLine)
        return false;
    const auto* line = static_cast<const dbCvLine*>(curve.data);
    return std::fabs(line->start[0] - line->end[0]) <= dbEps && std::fabs(line->start[1] - line->end[1]) <= dbEps;
}

// The lower and upper height of the pattern: its curves' box, else the box of a copy of its edges in the
// temporary body, else -100 to 100.
void HeightRange(CurveList& curves, int patternBody, EdgeSeq& edges, int body, double& low, double& high)
{
    double box[6];
    if (cvCvseqBoundBox(&curves.seq, box) && !dbErrPending()) {
        low = box[2];
        high = box[5];
        return;
    }
    dbErrCode = 0;
    int copy = 0;
    smCopyEdseq(patternBody, &edges, body, &copy);
    low = kFallbackLow;
    high = kFallbackHigh;
    raBBoundBox(body, box);
    if (!dbErrPending()) {
        low = box[2];
        high = box[5];
    }
    dbErrCode = 0;
    int count = 0;
    int* pairs = copy ? rbLEdgeVertex(body, copy, &count) : nullptr;
    for (int i = 0; pairs && i < count; ++i)
        gmDelEdge(body, pairs[2 * i], 1);
    db_Free(pairs);
    prCompact(body);
    dbErrCode = 0;
}

// The temporary body and frame on the surface's axis, with coordinate mode 0; undone by the destructor.
class AxisFrame {
public:
    AxisFrame(const double origin[3], const double axis[3], const double xAxis[3])
    {
        double x[3] = {xAxis[0], xAxis[1], xAxis[2]};
        double y[3] = {xAxis[1] * axis[2] - xAxis[2] * axis[1], xAxis[2] * axis[0] - xAxis[0] * axis[2],
                       xAxis[0] * axis[1] - xAxis[1] * axis[0]};
        double o[3] = {origin[0], origin[1], origin[2]};
        prCreBody(&m_body, 0);
        prCreFrame(&m_frame, 0, o, x, y);
        prChgFrame(&m_frame, &m_oldFrame);
        prAddFrame(m_frame, &m_body);
        m_oldMode = rbSetMcMode(0);
    }
    ~AxisFrame()
    {
        const int error = dbErrCode;
        int ignored = 0;
        prChgFrame(&m_oldFrame, &ignored);
        gmDelFrame(m_frame);
        gmDelBody(m_body, 1);
        rbSetMcMode(m_oldMode);
        // A failure of the clean-up itself is reported; an earlier error stays as it was.
        if (!(error & 3) && dbErrPending())
            dbErrCode = CustomErrorWord(kErrNoUsableCurve);
        else if (error & 3)
            dbErrCode = error;
    }
    AxisFrame(const AxisFrame&) = delete;
    AxisFrame& operator=(const AxisFrame&) = delete;

    int Body() const { return m_body; }

private:
    int m_body = 0;
    int m_frame = 0;
    int m_oldFrame = 0;
    int m_oldMode = 0;
};

// The pattern in the axis frame wrapped onto the surface; the wrapped wire's shells go to the pattern's body.
int WrapPattern(int patternBody, EdgeSeq& edges, bool cone, const double* data)
{
    const double first = data[0];
    const AxisFrame frame(data + 1, data + 4, data + 7);
    const int body = frame.Body();
    if (dbErrPending())
        return 0;

    CurveList curves;
    if (raEsCvseq(patternBody, &edges, &curves.seq) == 0 && dbErrPending())
        return FailWith(kErrNoCurves);
    bool usable = false;
    for (const dbCurve& curve : curves.Curves())
        usable = usable || !IsVerticalLine(curve);
    if (!usable)
        return FailWith(kErrNoUsableCurve);

    double low = 0.0, high = 0.0;
    HeightRange(curves, patternBody, edges, body, low, high);

    // The point of the pattern nearest the axis, and the curve it lies on. The pattern lies within its height
    // range, so the axis is taken unbounded: a flat pattern's range is a single height.
    Segment axisSegment;
    const double bottom[3] = {0.0, 0.0, low}, top[3] = {0.0, 0.0, high - low > dbEps ? high : low + 1.0};
    dbCurve* axis = axisSegment.Between(bottom, top);
    axis->bound = 0;
    double s0[3];
    cvPosition(&curves.Curves()[0], 0.0, s0);
    double best = std::hypot(s0[0], s0[1]);
    int split = 0;
    for (int i = 0; i < int(curves.Curves().size()); ++i) {
        double d = 0.0, p1[3], p2[3];
        if (cvDistCurve(&curves.Curves()[std::size_t(i)], axis, &d, p1, p2) && d < best) {
            best = d;
            split = i;
            for (int k = 0; k < 3; ++k)
                s0[k] = p1[k];
        }
        dbErrCode = 0;
    }

    const double planar = std::hypot(s0[0], s0[1]);
    const double u[3] = {planar > dbEps ? s0[0] / planar : 1.0, planar > dbEps ? s0[1] / planar : 0.0, 0.0};
    const double radius = cone ? std::fabs(s0[2]) * first : first;
    const Point touch = {radius * u[0], radius * u[1], s0[2]};
    const double xAxis[3] = {1.0, 0.0, 0.0}, zAxis[3] = {0.0, 0.0, 1.0};
    const double startAngle = clGetAngle(xAxis, u, zAxis);

    const double shift[3] = {touch[0] - s0[0], touch[1] - s0[1], 0.0};
    for (dbCurve& curve : curves.Curves())
        cvMove(&curve, shift);
    double t = 0.0;
    cvParameter(&curves.Curves()[std::size_t(split)], touch.data(), &t);
    CurveList before, after;
    cvCvseqDivide(&curves.seq, split, t, &before.seq, &after.seq);
    cvCvseqChgOrder(&before.seq);
    dbErrCode = 0;

    Wrapping wrapping{body, cone, first, 0};
    for (CurveList* part : {&before, &after}) {
        WrapState state{startAngle, touch, touch};
        for (dbCurve& curve : part->Curves())
            WrapCurve(wrapping, curve, state);
    }
    if (wrapping.result == 0)
        return FailWith(kErrNoWrappedWire);

    int count = 0;
    int* pairs = rbLEdgeVertex(body, wrapping.result, &count);
    EdgeSeq wire{count, pairs};
    smRfnEdseqG0ToG1(body, &wire);
    db_Free(pairs);
    if (dbErrPending())
        return FailWith(kErrNoWrappedWire);
    moDelFlVertex(body, wrapping.result);
    prCompact(body);
    int shellCount = 0;
    int* shells = rbBShell(body, &shellCount);
    for (int i = 0; shells && i < shellCount; ++i) {
        int added = 0;
        prAdd(patternBody, body, &added, &shells[i]);
    }
    db_Free(shells);
    if (dbErrPending())
        return FailWith(kErrNoUsableCurve);
    return 0;
}

// $ProjHelical <edgeseq> <loop>: no result value.
int ProjHelical(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int patternBody = 0;
    EdgeSeq edges{};
    if (agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(0)), &patternBody, &edges) != 0)
        return 0;
    const dbElemId face = args.Element(1);
    dbSurface surface{};
    const int read = rbLSurface(face.body, face.entity, &surface);
    if (!read || dbErrPending() || (surface.kind != dbSurfaceCylinder && surface.kind != dbSurfaceCone)) {
        sf_FreeSurf(&surface);
        rb_FreeEdseq(&edges);
        return FailWith(kErrSurfaceData);
    }
    // Radius or ratio, axis point, axis direction, reference direction: the same layout for both kinds.
    const double* data = static_cast<const double*>(surface.data);
    const double copy[10] = {data[0], data[1], data[2], data[3], data[4], data[5], data[6], data[7], data[8], data[9]};
    const bool cone = surface.kind == dbSurfaceCone;
    sf_FreeSurf(&surface);
    const int result = WrapPattern(patternBody, edges, cone, copy);
    rb_FreeEdseq(&edges);
    return result;
}

constexpr WordCallback kCallbacks[] = {
    {"$ProjHelical", ProjHelical},
};

}  // namespace

std::span<const WordCallback> ProjectionWordCallbacks()
{
    return kCallbacks;
}
