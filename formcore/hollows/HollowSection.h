// What the sweep builder and its end pieces share: the edge being cut, section frames read back, the section laid
// out as a wire of the scratch body, and the solids moved out of it.
#pragma once

#include <utility>
#include <vector>

#include "HollowProfile.h"
#include "HollowVectors.h"
#include "Hollows.h"

#include "KitGeometry.h"

// A section frame's placement in the current frame, and points and directions of the current frame in its axes.
struct FrameAxes {
    Vec3 origin, x, y, z;
    explicit FrameAxes(int frame);
    Vec3 Direction(const Vec3& v) const { return {Dot(v, x), Dot(v, y), Dot(v, z)}; }
    Vec3 Point(const Vec3& p) const { return Direction(p - origin); }
};

// The edge as one builder call cuts it.
struct CutEdge {
    int body = 0, edge = 0;
    int start = 0, end = 0;    // its vertices
    int loopA = 0, loopB = 0;  // the faces beside it after the orientation
    bool reversed = false;     // travel runs from its end to its start
    bool startMarked = false, endMarked = false;
    bool flipped = false;      // a trim left the edge running the other way
    int curveKind = 0;
};

// The normal of a face beside the edge (its host face for a hole) at parameter t.
Vec3 EdgeFaceNormal(int body, int edge, int loop, double t);

using SectionSide = std::pair<ProfilePoint, ProfilePoint>;  // the ends of a curve of the section

struct SectionWire {
    int face = 0;                          // the section sheet's face
    std::vector<SectionSide> roundings;    // the sides whose edges round a marked end of the cut
};

// Lays the outline out as a closed wire of the scratch body in the current (section) frame and closes it into a
// sheet. The rounding sides: segments 2 and 3 and the last closing curve; in mode 2 segments 0 and 5 where they are
// long enough, when an end is marked.
bool BuildSectionWire(int scratch, const Profile& profile, int mode, bool marked, SectionWire& wire);

// The first solid shell of the body, 0 for none.
int SolidShellOf(int body);

// Moves the solids the scratch body holds into the target, each turned outward; false on a failure (cleared).
bool MoveSolids(int scratch, int target);

// End pieces (HollowEnds.cpp), each made in a frame at its end that joins the frame list, moved into the target;
// one the kit cannot make adds nothing.

// The end values as they stand at the ends of the cut edge: none at a marked end; a trim that turned the edge round
// exchanges the ends and the face sides.
EndValues CodesAtEnds(const CutEdge& cut, EndValues codes);

// The end section turned a quarter turn beyond the end about the frame axis along the normal of the face shared
// with the neighbour there, through the section's turn point.
void TurnCorner(const CutEdge& cut, int scratch, int target, const Profile& profile, int mode, bool atEnd,
                int sharedFace, std::vector<int>& frames);

// The end section turned a quarter turn beyond the end about the section's diagonal, where the picked neighbour
// there shares neither face.
void TurnUnsharedCorner(const CutEdge& cut, int scratch, int target, const Profile& profile, int mode, bool atEnd,
                        std::vector<int>& frames);

// The face the edge shares, at its vertex, with another turned edge there (the next filling piece); 0 for none.
int FaceSharedWithTurnedNeighbour(const CutEdge& cut, int vertex);

// The full section lifted on past an end no picked neighbour continues, where the faces reach on and the corner
// calls for it.
void ProlongPastEnd(const CutEdge& cut, int scratch, int target, const Profile& profile, int mode, bool atEnd,
                    std::vector<int>& frames);

// The ball of the filling piece's radius about the corner of its section at one end.
void BallAtEnd(const CutEdge& cut, int scratch, int target, const Profile& profile, double radius, bool atEnd,
               std::vector<int>& frames);
