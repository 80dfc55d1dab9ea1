// Faces made ready for an extension, which continues only free-form patches: a face gets its own surface and a
// plane, sphere, cylinder or cone is turned into a patch, remembering the kind it had.
#pragma once

inline constexpr int kBoundary = 2;
inline constexpr int kBareFace = 3;
inline constexpr int kSurfaceFace = 4;
inline constexpr int kPlane = 16;

// A sphere, cylinder or cone.
bool IsQuadric(int kind);

// A face converted for an extension, with the kind it had (0: not converted).
struct PreparedFace {
    int face;
    int kind;
};

// The face beside a boundary edge: the face loop when the other loop is the free boundary; 0 otherwise.
int BoundaryFace(int body, int edge);

// Gives the face a surface and turns a plane or quadric into a patch.
PreparedFace PrepareFace(int body, int face);

// An edge that trims its surface: the edge of a hole, or of a free-form face whose surface reaches beyond it. A
// plane or quadric face is turned into a patch bounded by its own edges first, so its outer edges trim nothing.
bool IsTrimEdge(int body, int edge);
