// Section files: a model's outlines in planes normal to a frame's Z axis, one text file per plane.
//
//   SCS 1
//   height <h>                      the plane's height above the frame's origin along its Z axis
//   chain <n> closed|open           each outline, then its n points, one a line:
//   <x> <y>                         in the frame's coordinates, the chord within the tolerance of the outline
//
// The planes lie every interval from the origin, those strictly between the lowest and highest points of the shapes;
// a plane that meets nothing writes no file. Files are named section_<n>.scs, n counting the planes written from the
// lowest (three digits at least).
#pragma once

#include <string>

#include <TopoDS_Shape.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>

namespace kit {

// Writes the files into the folder, made when it is missing; the number of files, or -1 with the kit's error
// (2007 for an interval or tolerance not above zero, the file errors of ModelFile.h).
int writeSectionFiles(const std::string& folder, const TopoDS_Shape& shapes, const gp_Ax3& frame,
                      const gp_Pnt& origin, double interval, double tolerance);

}  // namespace kit
