// Closed wires lying on a face's surface inside it, taken as the face's holes: what a face made on a free-form
// surface from an outline wire keeps, as a planar sheet keeps the wires inside its outline.
#pragma once

#include <set>

#include <TopoDS_Face.hxx>

namespace kit {

struct Body;

// The face with every closed wire shell of the body (other than the shell at the outline's position) that lies on
// its surface within dbEps and inside it as a hole, each run in the sense that takes its inside away; holePositions
// gets the positions of those shells. The face as it was when none is found or a hole cannot be made.
TopoDS_Face withSurfaceHoles(const Body& body, int outlinePosition, const TopoDS_Face& face,
                             std::set<int>& holePositions);

}  // namespace kit
