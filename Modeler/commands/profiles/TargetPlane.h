// The plane a plane argument (pick kind 2) names, in model coordinates: sub-kinds 1-3 a plane of a work frame
// (the picked frame, or without one the kit's current frame), 4 the plane of a picked face at its centre, 5 the
// plane through the picked end of an edge normal to the edge there, 6 the plane through three points.
#pragma once

class CPickArgument;

struct TargetPlane {
    double origin[3] = {};
    double normal[3] = {};
};

// framePlanes: sub-kinds 1, 2, 3 give the frame's XY, YZ and ZX planes; otherwise all three its XY plane.
// False when the argument names no plane.
bool PlaneOfArgument(CPickArgument& argument, bool pickedFrame, bool framePlanes, TargetPlane& plane);

// The point where the line from the centre along the direction meets the plane; false when it runs parallel to
// the plane or lies in it.
bool MeetPlane(const double centre[3], const double direction[3], const TargetPlane& plane, double point[3]);

// The unit vector along the axis (0 X, 1 Y, 2 Z) of the work frame, written in the kit's current frame.
void FrameAxisInCurrentFrame(int frame, int axis, double out[3]);
