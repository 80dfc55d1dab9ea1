// Solids and sheets swept by revolving, sweeping along a path and moving along a direction.
#pragma once

#include <vector>

#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include "operations/SizeLaws.h"

namespace kit {

// The first solid of the shape, oriented outward; null when it has none.
TopoDS_Shape outwardSolid(const TopoDS_Shape& shape);

// How a section turns as it runs along a path: keeping its direction, with the path's Frenet frame, or without
// twisting: with the Frenet frame where the path bends all along (a coil's section keeps facing its axis), else with
// that frame corrected against twisting.
enum SweepMode : int { kSweepFixed = 0, kSweepFrenet = 1, kSweepCorrected = 2 };

// A revolution about the axis (model coordinates) by the angle (radians, its sign the turning sense), its faces split
// into divisions where they close on themselves.
struct Revolution {
    gp_Ax1 axis;
    double angle = 0.0;
    int divisions = 1;
};

// The revolution as the words give it: the angle in degrees, direction 1 turning the other way, the count and the
// style (the largest angle a division may span: 90 degrees for style 0, 180 for style 1). False with 3093 for an
// angle and count that do not fit, 2009 for a zero angle or axis.
bool revolutionOf(const gp_Pnt& from, const gp_Pnt& to, double degrees, int direction, int count, int style,
                  Revolution& revolution);

// The sheet of one face the loop names (a closed planar wire is made one first) revolved into a solid; the section
// face when it remains, else the solid's first face. 0 with the kit's error.
int revolveSection(int body, int loop, const Revolution& revolution);
// Faces of one solid revolved: the swept volume joins the solid (or leaves it, turning into it); the faces' loops
// after it, each on the face where its revolution ends. Empty with the kit's error.
std::vector<int> revolveFaces(int body, const std::vector<int>& faces, const Revolution& revolution);
// The wire shell revolved into a sheet; the sheet's shell number, 0 with the kit's error.
int revolveWire(int body, int shell, const Revolution& revolution);

// The sheet of one face the section names (a closed planar wire is made one first) swept along the path wire into a
// solid, scaled by the law when one is given; the path wire is used up when asked. The face is carried along the
// path and keeps its side, so a face whose normal looks back along the path at its start gives the solid inside
// out. The section face's loop, 0 with the kit's error.
int sweepSection(int body, int section, int path, const SizeLaw* scale, int mode, bool usePath);
// The wire shell swept along the path wire into a sheet, scaled by the law when one is given, to the tolerance.
int sweepWire(int body, int profile, int path, const SizeLaw* scale, int mode, double tolerance);
// The wire shell moved along the vector (model coordinates) into a sheet.
int tabulateWire(int body, int profile, const gp_Vec& v);

}  // namespace kit
