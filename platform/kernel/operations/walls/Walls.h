// Thin walls, tapers stored on edges, and drafts up to a plane.
#pragma once

#include <vector>

#include <gp_Pln.hxx>

namespace kit {

// The solid of the open faces hollowed into walls of the thickness: the open faces go, the rest of its boundary is
// offset inwards, or outwards with mode 7 or 8; walls meet in arcs (mode 1, 7) or by extending them until they meet
// (mode 2, 8). The tolerance is the offset's. The resulting shells; empty with the kit's error: 2734 faces of more than
// one solid, 2007 a mode outside those, 2009 a thickness within dbEps, 3222 offset faces that cannot be computed,
// 3234 walls that run into one another.
std::vector<int> thinWall(int body, const std::vector<int>& openFaces, double thickness, double tolerance, int mode);

// Stores the taper (mode, angle in radians) on the edge; the vertex names the edge's direction. False with the kit's
// error.
bool setTaper(int body, int edge, int vertex, int mode, double angle);

// The face (as gmLiftFace takes it) extruded up to the plane with its sides leaning by their edges' tapers; with round
// corners where sides of one angle meet outside the face. The far face's loop, 0 with the kit's error; alongNormal,
// when given, tells whether the face grew along its own normal.
int draftToPlane(int body, int loop, const gp_Pln& plane, bool roundCorners, bool* alongNormal = nullptr);

}  // namespace kit
