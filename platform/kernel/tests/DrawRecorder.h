// Drawing hooks that record what the kit draws and erases, for the tests of its temporary displays.
#pragma once

#include <array>
#include <vector>

#include "KitGeometry.h"
#include "KitModel.h"

// Captures the kit's drawing by pointing its five draw and erase hooks at static functions that
// each append one DrawCall to a shared list and answer 0. Constructing a DrawRecorder empties that
// list and installs the hooks; destroying it sets the hooks to null but leaves the list, so the
// calls can still be read until the next recorder is built. Keep only one recorder alive at a
// time, since the first one destroyed would unhook the other.
struct DrawCall {
    char hook = 0;  // 'c' curve, 'l' line, 'p' polyline, 'm' marker, 'e' erase
    int mode = 0;
    std::array<int, 3> attr{};
    int type = 0, number = 0, sub = 0;
    std::vector<int> kinds;                         // curve kinds of a curve call
    std::vector<double> lengths;                    // their lengths
    std::vector<std::array<double, 3>> points;      // line ends, markers, curve starts
};

class DrawRecorder {
public:
    DrawRecorder()
    {
        calls().clear();
        dr_Curve = curve;
        dr_Line = line;
        dr_Marker = marker;
        dr_Polyline = polyline;
        dr_Erase = erase;
    }
    ~DrawRecorder()
    {
        dr_Curve = nullptr;
        dr_Line = nullptr;
        dr_Marker = nullptr;
        dr_Polyline = nullptr;
        dr_Erase = nullptr;
    }

    // The list is a function-local static because the hooks are static functions with no object to
    // record into. The reference is to the live list: later draw calls show up in it, and a new
    // recorder clears it.
    static std::vector<DrawCall>& calls()
    {
        static std::vector<DrawCall> recorded;
        return recorded;
    }

    // The calls of one hook.
    static std::vector<DrawCall> of(char hook)
    {
        std::vector<DrawCall> out;
        for (const DrawCall& call : calls())
            if (call.hook == hook)
                out.push_back(call);
        return out;
    }

private:
    static void attributes(DrawCall& call, const int* attr)
    {
        // With null attributes the call keeps 0, 0, 0; otherwise three values are read.
        if (attr)
            call.attr = {attr[0], attr[1], attr[2]};
    }

    static int curve(int mode, int count, const dbCurve* curves, const int* attr, int type, int number, int sub)
    {
        DrawCall call{'c', mode, {}, type, number, sub, {}, {}, {}};
        attributes(call, attr);
        // Kinds, lengths and points grow together, so index i in each describes curve i. Only the
        // start point is kept, not the end.
        for (int i = 0; i < count; ++i) {
            call.kinds.push_back(curves[i].kind);
            double length = 0;
            cvCurveLen(&curves[i], 0, 1, &length);
            call.lengths.push_back(length);
            std::array<double, 3> start{};
            cvStartPoint(&curves[i], start.data());
            call.points.push_back(start);
        }
        calls().push_back(call);
        return 0;
    }

    static int line(int mode, const double p1[3], const double p2[3], const int* attr, int type, int number, int sub)
    {
        DrawCall call{'l', mode, {}, type, number, sub, {}, {}, {{p1[0], p1[1], p1[2]}, {p2[0], p2[1], p2[2]}}};
        attributes(call, attr);
        calls().push_back(call);
        return 0;
    }

    static int marker(int mode, int count, const double (*pts)[3], const int* attr, int type, int number, int sub)
    {
        DrawCall call{'m', mode, {}, type, number, sub, {}, {}, {}};
        attributes(call, attr);
        for (int i = 0; i < count; ++i)
            call.points.push_back({pts[i][0], pts[i][1], pts[i][2]});
        calls().push_back(call);
        return 0;
    }

    static int polyline(int mode, const dbPointList* pts, const int* attr, int type, int number, int sub)
    {
        DrawCall call{'p', mode, {}, type, number, sub, {}, {}, {}};
        attributes(call, attr);
        for (int i = 0; i < pts->count; ++i)
            call.points.push_back({pts->points[i][0], pts->points[i][1], pts->points[i][2]});
        calls().push_back(call);
        return 0;
    }

    static int erase(int mode, int type, int number, int sub)
    {
        // An erase has no attributes or points, so those fields stay zero or empty.
        calls().push_back(DrawCall{'e', mode, {}, type, number, sub, {}, {}, {}});
        return 0;
    }
};
