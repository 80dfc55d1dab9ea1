#include "NcProgram.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "MouldNumbers.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
// Chords of a sampled curve stay this close to it: the precision of the numbers written.
constexpr double kChordTolerance = 0.001;
// A sampled curve gives at most a million moves however long and bent it is.
constexpr double kMostChordSteps = 1e6;
// The size of the pieces of text sent to the output.
constexpr std::size_t kOutputPiece = 64 * 1024;
// The most an arc move sweeps. A reader finds an R arc's centre from the rounded ends and radius, and the nearer
// the sweep comes to a half turn the more that rounding moves it; up to a quarter turn the cut stays within the
// precision of the numbers written.
constexpr double kMostArcMoveSweep = std::numbers::pi / 2;

// A conversion's error rule: a failure stays, a warning is cleared.
bool ConversionKept()
{
    if (dbErrPending())
        return false;
    if ((dbErrCode & 3) == 1)
        dbErrCode = 0;
    return true;
}

void Replace(dbCurve* curve, dbCurve* by)
{
    cv_FreeCurve(curve);
    cv_CopyCurve(by, curve);
    cv_FreeCurve(by);
}

enum class Conversion { None, Done, Failed };

// Replaces the curve by its form of the kind when it has one.
Conversion ConvertInPlace(dbCurve* curve, int kind)
{
    dbCurve converted{};
    converted.kind = kind;
    if (cvConvert(curve, &converted) != 1) {
        cv_FreeCurve(&converted);
        return Conversion::None;
    }
    if (!ConversionKept()) {
        cv_FreeCurve(&converted);
        return Conversion::Failed;
    }
    Replace(curve, &converted);
    return Conversion::Done;
}

// The curve's orthogonal projection onto the XY plane; false with the kit's error.
bool ProjectOntoWorkingPlane(const dbCurve& curve, dbCurve* projected)
{
    static const double kPlane[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    cvProjPlane(&curve, kPlane, projected);
    if (dbErrPending()) {
        cv_FreeCurve(projected);
        return false;
    }
    return true;
}

// The point where a traversal of the curve ends.
void EndPoint(const dbCurve& curve, bool backwards, double point[3])
{
    cvPosition(&curve, backwards ? 0.0 : 1.0, point);
}

// A curve whose extent across the XY plane is within the tolerance: a vertical edge, or one of no length.
bool ProjectsToPoint(const dbCurve& curve)
{
    double box[6];
    cvBoundBox(&curve, box);
    return !dbErrPending() && box[3] - box[0] <= dbEps && box[4] - box[1] <= dbEps;
}

bool Moves(double from, double to)
{
    return std::fabs(to - from) > dbEps;
}

// The coordinate as written, in thousandths: the steps of an incremental program are differences of these, so
// the positions a reader sums up are the rounded absolute ones and no rounding error accumulates.
double WrittenThousandths(double value)
{
    const std::string text = FixedNumber(value, 3);
    double written = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), written);
    return std::nearbyint(written * 1000.0);
}

// The angle an arc sweeps about its normal in the XY plane, in (0, 2 pi]; 2 pi for a full circle.
double SweptAngle(const dbCurve& curve)
{
    const auto& arc = *static_cast<const dbCvArc*>(curve.data);
    double start[3], end[3];
    cvPosition(&curve, 0.0, start);
    cvPosition(&curve, 1.0, end);
    const double a[2] = {start[0] - arc.centre[0], start[1] - arc.centre[1]};
    const double b[2] = {end[0] - arc.centre[0], end[1] - arc.centre[1]};
    const double turn = arc.normal[2] >= 0.0 ? 1.0 : -1.0;
    double angle = std::atan2(turn * (a[0] * b[1] - a[1] * b[0]), a[0] * b[0] + a[1] * b[1]);
    if (angle <= 0.0)
        angle += 2.0 * std::numbers::pi;
    return angle;
}

// The number of equal parameter steps whose chords stay within the chord tolerance of the curve, at most
// kMostChordSteps: a step dt spans a chord of at most speed x dt, which strays from a curve bent by k at most
// chord^2 k / 8. Speed and bend are the largest found at evenly spread parameters, with a margin for what lies
// between them. Infinity when they cannot be measured.
double ChordSteps(const dbCurve& curve)
{
    constexpr int kProbes = 64;
    constexpr double kMargin = 1.5;
    double speed = 0.0, bend = 0.0;
    for (int i = 0; i <= kProbes; ++i) {
        double d[3], k[3];
        cvDeriv(&curve, double(i) / kProbes, d);
        cvCurvature(&curve, double(i) / kProbes, k);
        speed = std::max(speed, std::hypot(d[0], d[1], d[2]));
        bend = std::max(bend, std::hypot(k[0], k[1], k[2]));
    }
    if (dbErrPending()) {
        dbErrCode = 0;
        return HUGE_VAL;
    }
    const double steps = std::ceil(kMargin * speed * std::sqrt(bend / (8.0 * kChordTolerance)));
    return std::clamp(steps, 1.0, kMostChordSteps);
}

}  // namespace

bool SimplifyCurve(dbCurve* curve)
{
    const Conversion line = ConvertInPlace(curve, dbCurveLine);
    if (line != Conversion::None)
        return line == Conversion::Done;
    if (cvDegree(curve) == 1) {
        dbCurve raised{};
        cvElevation(curve, 1, &raised);
        if (!ConversionKept()) {
            cv_FreeCurve(&raised);
            return false;
        }
        Replace(curve, &raised);
    }
    return cvDegree(curve) != 2 || ConvertInPlace(curve, dbCurveArc) != Conversion::Failed;
}

bool NcProgram::Add(const dbCurve& edgeCurve, bool backwards)
{
    if (ProjectsToPoint(edgeCurve))
        return true;
    dbCurve curve{};
    if (!ProjectOntoWorkingPlane(edgeCurve, &curve))
        return false;
    double length = 0.0;
    cvCurveLen(&curve, 0.0, 1.0, &length);
    if (std::fabs(length) <= dbEps) {
        cv_FreeCurve(&curve);
        return true;
    }
    if (!SimplifyCurve(&curve)) {
        cv_FreeCurve(&curve);
        return false;
    }
    if (!m_started)
        WriteHeader(curve, backwards);
    switch (curve.kind) {
    case dbCurveLine:
        WriteLine(curve, backwards);
        break;
    case dbCurveArc:
        WriteArc(curve, backwards);
        break;
    default:
        WriteSampled(curve, backwards);
        break;
    }
    cv_FreeCurve(&curve);
    return true;
}

void NcProgram::WriteHeader(const dbCurve& curve, bool backwards)
{
    cvPosition(&curve, backwards ? 1.0 : 0.0, m_tool);
    for (int axis = 0; axis < 2; ++axis)
        m_written[axis] = WrittenThousandths(m_tool[axis]);
    m_started = true;
    Emit(m_incremental ? "G91" : "G90");
    Emit("G00X" + FixedNumber(m_tool[0], 3) + "Y" + FixedNumber(m_tool[1], 3) + "Z0");
}

std::string NcProgram::MoveWords(const double to[3]) const
{
    std::string words;
    for (int axis = 0; axis < 2; ++axis)
        if (Moves(m_tool[axis], to[axis]))
            words += (axis == 0 ? "X" : "Y") +
                     FixedNumber(m_incremental ? (WrittenThousandths(to[axis]) - m_written[axis]) / 1000.0 : to[axis],
                                 3);
    return words;
}

void NcProgram::MoveTo(const double to[3])
{
    for (int axis = 0; axis < 2; ++axis)
        if (Moves(m_tool[axis], to[axis]))
            m_written[axis] = WrittenThousandths(to[axis]);
    for (int axis = 0; axis < 3; ++axis)
        m_tool[axis] = to[axis];
}

void NcProgram::WriteLine(const dbCurve& curve, bool backwards)
{
    double end[3];
    EndPoint(curve, backwards, end);
    const std::string words = MoveWords(end);
    if (words.empty())
        return;
    Emit("G01" + words);
    MoveTo(end);
}

void NcProgram::WriteArc(const dbCurve& curve, bool backwards)
{
    const auto& arc = *static_cast<const dbCvArc*>(curve.data);
    if (std::fabs(arc.radius) <= dbEps)
        return;
    double end[3];
    EndPoint(curve, backwards, end);
    // Clockwise seen from +z: an arc about +z run backwards, or one about -z run forwards.
    const bool up = arc.normal[2] >= dbEps;
    const std::string word = up == backwards ? "G02" : "G03";
    // A full circle, whose ends the program cannot tell apart, goes all the way round.
    const double sweep = MoveWords(end).empty() ? 2.0 * std::numbers::pi : SweptAngle(curve);
    // Equal pieces, so that none sweeps more than a quarter turn; the parameter runs evenly with the angle.
    const int pieces = std::max(1, int(std::ceil((sweep - dbEps0) / kMostArcMoveSweep)));
    for (int k = 1; k < pieces; ++k) {
        double to[3];
        const double s = double(k) / pieces;
        cvPosition(&curve, backwards ? 1.0 - s : s, to);
        WriteArcMove(word, to, arc.radius);
    }
    WriteArcMove(word, end, arc.radius);
}

void NcProgram::WriteArcMove(const std::string& word, const double to[3], double radius)
{
    const std::string words = MoveWords(to);
    if (words.empty())
        return;
    Emit(word + words + "R" + FixedNumber(radius, 3));
    MoveTo(to);
}

void NcProgram::WriteSampled(const dbCurve& curve, bool backwards)
{
    double length = 0.0;
    cvCurveLen(&curve, 0.0, 1.0, &length);
    if (std::fabs(length) <= dbEps)
        return;
    // Unit steps in the parameter, or the fewer steps the chord tolerance needs on a long, gently bent curve.
    const double chordSteps = ChordSteps(curve);
    const double divisor = chordSteps < std::fabs(length) ? chordSteps : length;
    for (int k = 1;; ++k) {
        double s = k / divisor;
        const bool last = s >= 1.0;
        if (last)
            s = 1.0;
        double point[3];
        cvPosition(&curve, backwards ? 1.0 - s : s, point);
        const std::string words = MoveWords(point);
        if (!words.empty()) {
            Emit("G01" + words);
            MoveTo(point);
        }
        if (last)
            break;
    }
}

void NcProgram::Emit(const std::string& line)
{
    m_text += line;
    m_text += kLineEnd;
    if (m_output && m_text.size() >= kOutputPiece)
        Flush();
}

bool NcProgram::Flush()
{
    if (m_output && !m_text.empty()) {
        m_outputFailed = m_outputFailed || !m_output(m_text.data(), m_text.size());
        m_text.clear();
    }
    return !m_outputFailed;
}
