#include "NcProgram.h"

#include <cmath>

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "MouldNumbers.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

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
    m_started = true;
    m_text += m_incremental ? "G91" : "G90";
    m_text += kLineEnd;
    m_text += "G00X" + FixedNumber(m_tool[0], 3) + "Y" + FixedNumber(m_tool[1], 3) + "Z0" + kLineEnd;
}

std::string NcProgram::MoveWords(const double to[3]) const
{
    std::string words;
    for (int axis = 0; axis < 2; ++axis)
        if (Moves(m_tool[axis], to[axis]))
            words += (axis == 0 ? "X" : "Y") +
                     FixedNumber(m_incremental ? to[axis] - m_tool[axis] : to[axis], 3);
    return words;
}

void NcProgram::MoveTo(const double to[3])
{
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
    m_text += "G01" + words + kLineEnd;
    MoveTo(end);
}

void NcProgram::WriteArc(const dbCurve& curve, bool backwards)
{
    const auto& arc = *static_cast<const dbCvArc*>(curve.data);
    double end[3];
    EndPoint(curve, backwards, end);
    const std::string words = MoveWords(end);
    if (words.empty() || std::fabs(arc.radius) <= dbEps)
        return;
    // Clockwise seen from +z: an arc about +z run backwards, or one about -z run forwards.
    const bool up = arc.normal[2] >= dbEps;
    const bool clockwise = up == backwards;
    m_text += (clockwise ? "G02" : "G03") + words + "R" + FixedNumber(arc.radius, 3) + kLineEnd;
    MoveTo(end);
}

void NcProgram::WriteSampled(const dbCurve& curve, bool backwards)
{
    double length = 0.0;
    cvCurveLen(&curve, 0.0, 1.0, &length);
    if (std::fabs(length) <= dbEps)
        return;
    for (int k = 1;; ++k) {
        double s = k / length;
        const bool last = s >= 1.0;
        if (last)
            s = 1.0;
        double point[3];
        cvPosition(&curve, backwards ? 1.0 - s : s, point);
        const std::string words = MoveWords(point);
        if (!words.empty()) {
            m_text += "G01" + words + kLineEnd;
            MoveTo(point);
        }
        if (last)
            break;
    }
}
