/*
 * Slices shapes at regular heights along a frame's axis and writes each slice that has wires as a
 * text file of point chains. The heights are multiples of the interval counted from the given
 * origin, while the text uses the frame's own coordinates. After an error the result is -1, and
 * files already written stay in the folder.
 */
#include "SectionFiles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "KernelTolerance.h"
#include "KitError.h"
#include "ModelFile.h"
#include "operations/checks/Analyses.h"

namespace kit {

namespace {

// The wire's points in its order, each edge divided within the tolerance; closed when it ends where it starts
// (the last point then left out).
std::vector<gp_Pnt> pointsOf(const TopoDS_Wire& wire, double tolerance, bool& closed)
{
    std::vector<gp_Pnt> points;
    for (BRepTools_WireExplorer e(wire); e.More(); e.Next()) {
        BRepAdaptor_Curve curve(e.Current());
        GCPnts_QuasiUniformDeflection division(curve, tolerance);
        if (!division.IsDone())
            continue;
        const int n = division.NbPoints();
        const bool reversed = e.Current().Orientation() == TopAbs_REVERSED;
        // Later edges skip their first point, which repeats the end of the edge before. A reversed
        // edge is read backwards: with n = 5, i = 1 takes point 5.
        for (int i = points.empty() ? 1 : 2; i <= n; ++i)
            points.push_back(division.Value(reversed ? n + 1 - i : i));
    }
    closed = points.size() > 2 && points.front().Distance(points.back()) <= std::max(tolerance, dbEps);
    if (closed)
        points.pop_back();
    return points;
}

std::string sectionText(const std::vector<TopoDS_Wire>& wires, const gp_Trsf& toFrame, double height,
                        double tolerance)
{
    std::string text = "SCS 1\n";
    char line[96];
    std::snprintf(line, sizeof line, "height %.9g\n", height);
    text += line;
    for (const TopoDS_Wire& wire : wires) {
        bool closed = false;
        const std::vector<gp_Pnt> points = pointsOf(wire, tolerance, closed);
        if (points.size() < 2)
            continue;
        std::snprintf(line, sizeof line, "chain %zu %s\n", points.size(), closed ? "closed" : "open");
        text += line;
        for (const gp_Pnt& p : points) {
            const gp_Pnt local = p.Transformed(toFrame);
            // Adding 0.0 turns a negative zero into a plain one, so "-0" is not printed. Z is left
            // out because the height line carries it for the whole slice.
            std::snprintf(line, sizeof line, "%.9g %.9g\n", local.X() + 0.0, local.Y() + 0.0);
            text += line;
        }
    }
    return text;
}

}  // namespace

int writeSectionFiles(const std::string& folder, const TopoDS_Shape& shapes, const gp_Ax3& frame,
                      const gp_Pnt& origin, double interval, double tolerance)
{
    // Written as negated comparisons so that NaN is refused too.
    if (!(interval > dbEps) || !(tolerance > 0.0)) {
        raiseError(kErrOutOfRange);
        return -1;
    }
    std::error_code error;
    const std::filesystem::path target(folder);
    // Creates the last folder level only. Its result is not looked at, since the folder may exist
    // already; the check below decides.
    std::filesystem::create_directory(target, error);
    if (!std::filesystem::is_directory(target, error)) {
        raiseError(kErrFileOpen);
        return -1;
    }
    const gp_Dir up = frame.Direction();
    double low = 0.0, high = 0.0;
    if (!heightRange(shapes, origin, up, low, high))
        return 0;
    gp_Trsf toFrame;
    toFrame.SetTransformation(frame);
    // Slices are counted from `origin`, but the file states heights above the frame. With the
    // origin 5 above the frame and an interval of 2, the slice k = 1 is written with height 7.
    const double originHeight = gp_Vec(frame.Location(), origin).Dot(gp_Vec(up));
    int written = 0;
    // Planes that only touch the bottom or top are left out: from 3 to 10 with interval 2, the
    // slices lie at 4, 6 and 8. The check inside catches a first multiple that lies above `low` by
    // no more than dbEps.
    for (long k = static_cast<long>(std::floor(low / interval)) + 1; k * interval < high - dbEps; ++k) {
        if (k * interval <= low + dbEps)
            continue;
        const gp_Pnt at = origin.Translated(gp_Vec(up) * (k * interval));
        const std::vector<TopoDS_Wire> wires = planeSections(shapes, gp_Pln(at, up), tolerance);
        if (wires.empty())
            continue;
        const std::string text = sectionText(wires, toFrame, originHeight + k * interval, tolerance);
        char name[32];
        // Counted up only for slices with wires, so the file numbers run from 001 without gaps.
        std::snprintf(name, sizeof name, "section_%03d.scs", ++written);
        if (const int failure = replaceFile((target / name).c_str(), {text.begin(), text.end()})) {
            raiseError(failure);
            return -1;
        }
    }
    return written;
}

}  // namespace kit
