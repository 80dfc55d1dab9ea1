// Stone frames and measurement: a stone is measured along the axes of its placement, by defining its
// frame in the kernel for a moment, asking for the box in it and rolling the kernel back; a frame on the
// model's axes is no more than a shift, and its stone is measured in the model's coordinates. The model,
// its current frame and its history are left as they were.
#pragma once

#include "Lib/Coord.h"

#include <array>

class CStoneAttr;
class IStoneDocument;

// Origin, normal (z axis) and x direction.
struct CStoneFrame {
    double origin[3] = {0, 0, 0};
    double normal[3] = {0, 0, 1};
    double xDirection[3] = {1, 0, 0};
};

void GetBodyStoneFrame(int body, CStoneFrame& frame, int snap);
void GetShellStoneFrame(int body, int shell, CStoneFrame& frame, int snap);
// A frame standing square to the world axes becomes the world's axes (the origin stays).
void SnapStoneFrame(CStoneFrame& frame);
// Within the kit's tolerance of 0, π/2, π or 3π/2.
int IsRightAngle(double angle);
// The placement's axes are left-handed.
int IsBodyPlacementMirrored(int body);
int IsShellPlacementMirrored(int body, int shell);
inline int IsBodyMirrored(int body) { return IsBodyPlacementMirrored(body); }
// The lengths of the placement's three axes.
void GetBodyPlacementScale(int body, double scale[3]);
inline void GetBodyScale(int body, double scale[3]) { GetBodyPlacementScale(body, scale); }
inline void GetBodyAxisScales(int body, double scale[3]) { GetBodyPlacementScale(body, scale); }

// The extents along the stone frame's axes in millimetres; 0 when the body or shell number is 0 or the
// frame cannot be defined. With joint, the joint widths of its outer faces are taken off.
int MeasureShellSize(IStoneDocument& document, int body, int shell, double extents[3], int joint, int snap);
int MeasureBodySize(IStoneDocument& document, int body, double extents[3], int snap);
// The eight corners of the stone's box in the current frame: the bottom face counter-clockwise, then
// the top face in the same order; 0 when the number is 0 or the frame cannot be defined.
int GetBodyStoneBoxCorners(IStoneDocument& document, int body, std::array<CCoord, 8>& corners, int snap);
int GetShellStoneBoxCorners(IStoneDocument& document, int body, int shell, std::array<CCoord, 8>& corners,
                            int snap);
inline int GetBodyBoxCorners(IStoneDocument& document, int body, std::array<CCoord, 8>& corners, int snap)
{
    return GetBodyStoneBoxCorners(document, body, corners, snap);
}
inline int AlignShellToStoneFrame(IStoneDocument& document, int body, int shell, std::array<CCoord, 8>& corners,
                                  int snap)
{
    return GetShellStoneBoxCorners(document, body, shell, corners, snap);
}
// Sizes, size texts and volumes of a row from one shell; 0, leaving them, when the measurement fails.
int FillStoneDimensions(CStoneAttr& row, IStoneDocument& document, int body, int shell, int joint, int snap);
// Gross and net (joints taken off) volumes of the model's stones: in 切 for the traditional units and
// with inCut, else in the cube of the display unit.
void SumStoneVolumes(IStoneDocument& document, double& gross, double& net, int inCut);
inline void ComputeStoneVolumeCount(IStoneDocument& document, double& gross, double& net, int inCut)
{
    SumStoneVolumes(document, gross, net, inCut);
}
