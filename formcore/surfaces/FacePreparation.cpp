/*
 * Classifies faces and edges by the kit's loop classes and surface kinds, and converts planes and
 * quadrics to patches. BoundaryFace finds the face across a boundary loop, and IsTrimEdge judges
 * an edge by that face's kind.
 */
#include "FacePreparation.h"

#include "KitEdits.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

constexpr int kInnerLoop = 1;
constexpr int kFirstQuadric = 32;
constexpr int kLastQuadric = 64;
constexpr int kPlanePatch = 80;
constexpr int kQuadricPatch = 96;

}  // namespace

bool IsQuadric(int kind)
{
    // Both limits count: 32 and 64 are quadrics, 31 and 65 are not.
    return kind >= kFirstQuadric && kind <= kLastQuadric;
}

int BoundaryFace(int body, int edge)
{
    int a = 0, b = 0;
    rbELoop(body, edge, &a, &b);
    const int classA = rbLGCType(body, a), classB = rbLGCType(body, b);
    if (classA == kBoundary && (classB == kBareFace || classB == kSurfaceFace))
        return b;
    if (classB == kBoundary && (classA == kBareFace || classA == kSurfaceFace))
        return a;
    return 0;
}

PreparedFace PrepareFace(int body, int face)
{
    // A bare face is given its surface loop before its kind is read below.
    if (rbLGCType(body, face) == kBareFace)
        smAddSfLoop(body, face);
    const int kind = rbLType(body, face);
    int status = 0;
    if (kind == kPlane) {
        moConvPlane(body, face, kPlanePatch, &status);
        // Returns the kind read before the conversion, so callers learn what the face was.
        return {face, kind};
    }
    if (IsQuadric(kind)) {
        moConvQuad(body, face, kQuadricPatch, &status);
        return {face, kind};
    }
    return {face, 0};
}

bool IsTrimEdge(int body, int edge)
{
    if (rbETrim(body, edge) != 1)
        return false;
    int a = 0, b = 0;
    rbELoop(body, edge, &a, &b);
    if (rbLGCType(body, a) == kInnerLoop || rbLGCType(body, b) == kInnerLoop)
        return true;
    const int face = BoundaryFace(body, edge);
    const int kind = face ? rbLType(body, face) : 0;
    // Without a boundary face the kind is 0, which lies outside the quadric range.
    return kind != kPlane && !IsQuadric(kind);
}
