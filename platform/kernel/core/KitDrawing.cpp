/*
 * Turns model geometry into calls of the drawing hooks. Each drawing function converts its
 * coordinates at once and wraps the hook call in a closure that owns the converted data;
 * drawWhenShown runs the closure now or queues it for the end of the span. The hook is tested
 * inside the closure, since it is null during a span and may be back when the queue is replayed.
 */
#include "KitDrawing.h"

#include <memory>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include "DrawSuspension.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "Model.h"
#include "Coordinates.h"

namespace kit {

void drawWhenShown(std::function<void()> draw)
{
    if (drawingSuspended())
        drawAtResume(std::move(draw));
    else
        draw();
}

namespace {

// Curve records are made when the call is, so they hold the coordinates of the mode the drawing was asked in.
struct CurveRecords {
    std::vector<dbCurve> curves;
    // Releases what edgeToRecord put into the records, once the last closure holding them is gone.
    ~CurveRecords()
    {
        for (dbCurve& c : curves)
            cv_FreeCurve(&c);
    }
};

}  // namespace

void drawEdges(int mode, const std::vector<TopoDS_Edge>& edges, const DrawAttribute& attr, int type, int number,
               int sub)
{
    // Nothing would take the records: no hook now, and no span to wait for one.
    if (!dr_Curve && !drawingSuspended())
        return;
    // Shared because std::function copies its closure: copies of the records themselves would each
    // free the same curves.
    auto records = std::make_shared<CurveRecords>();
    for (const TopoDS_Edge& edge : edges) {
        // A degenerated edge has no 3D curve to hand over.
        if (BRep_Tool::Degenerated(edge))
            continue;
        dbCurve c{};
        if (edgeToRecord(TopoDS::Edge(inOutputCoordinates(edge)), &c))
            records->curves.push_back(c);
    }
    if (records->curves.empty())
        return;
    // Capturing by value copies the attribute array too, so a queued call does not depend on the
    // caller's variables.
    drawWhenShown([=] {
        if (dr_Curve)
            dr_Curve(mode, static_cast<int>(records->curves.size()), records->curves.data(), attr.data(), type,
                     number, sub);
    });
}

void drawLine(int mode, const gp_Pnt& from, const gp_Pnt& to, const DrawAttribute& attr, int type, int number,
              int sub)
{
    // Both end points lie in one array, the first in elements 0 to 2 and the second in 3 to 5.
    std::array<double, 6> ends{};
    outputPoint(from, ends.data());
    outputPoint(to, ends.data() + 3);
    drawWhenShown([=] {
        if (dr_Line)
            dr_Line(mode, ends.data(), ends.data() + 3, attr.data(), type, number, sub);
    });
}

void drawMarkers(int mode, const std::vector<gp_Pnt>& points, const DrawAttribute& attr, int type, int number,
                 int sub)
{
    if (points.empty())
        return;
    std::vector<std::array<double, 3>> out(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        outputPoint(points[i], out[i].data());
    drawWhenShown([=] {
        // The vector of three-double arrays is contiguous, so the hook can read it as rows of
        // three coordinates.
        if (dr_Marker)
            dr_Marker(mode, static_cast<int>(out.size()), reinterpret_cast<const double(*)[3]>(out.data()),
                      attr.data(), type, number, sub);
    });
}

void drawPolyline(int mode, const std::vector<gp_Pnt>& points, const DrawAttribute& attr, int type, int number,
                  int sub)
{
    if (points.size() < 2)
        return;
    std::vector<std::array<double, 3>> out(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        outputPoint(points[i], out[i].data());
    // Mutable because dbPointList takes a non-const pointer, while a plain closure would hold its
    // copy of the points as const.
    drawWhenShown([=]() mutable {
        if (!dr_Polyline)
            return;
        const dbPointList list{static_cast<int>(out.size()), reinterpret_cast<double(*)[3]>(out.data())};
        dr_Polyline(mode, &list, attr.data(), type, number, sub);
    });
}

void eraseDrawings(int mode, int type, int number, int sub)
{
    // Erasing goes through the same queue, so it keeps its place among the drawings asked for
    // before and after it.
    drawWhenShown([=] {
        if (dr_Erase)
            dr_Erase(mode, type, number, sub);
    });
}

}  // namespace kit
