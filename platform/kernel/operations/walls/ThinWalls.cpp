// Thin walls: a solid hollowed with faces left open (BRepOffsetAPI_MakeThickSolid, joined by arcs or intersections).
#include <cmath>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakeThickSolid.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include "FeatureResults.h"
#include "Numbering.h"
#include "operations/walls/Walls.h"

namespace kit {

namespace {

double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

// Walls that stay where they belong: hollowed inwards, the result fills the solid's box; thickened outwards, it holds
// that box and stays within it grown by the thickness.
bool boxFits(const TopoDS_Shape& original, const TopoDS_Shape& result, double offset)
{
    Bnd_Box before, after;
    BRepBndLib::AddOptimal(original, before, Standard_False);
    BRepBndLib::AddOptimal(result, after, Standard_False);
    double a[6], b[6];
    before.Get(a[0], a[1], a[2], a[3], a[4], a[5]);
    after.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
    const double slack = 1e-3 * (1.0 + std::abs(offset));
    const double grown = offset > 0.0 ? offset : 0.0;
    for (int i = 0; i < 3; ++i) {
        if (b[i] > a[i] + slack || b[i] < a[i] - grown - slack)
            return false;
        if (b[i + 3] < a[i + 3] - slack || b[i + 3] > a[i + 3] + grown + slack)
            return false;
    }
    return true;
}

}  // namespace

std::vector<int> thinWall(int bodyNumber, const std::vector<int>& openFaces, double thickness, double tolerance,
                          int mode)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return {};
    const bool outwards = mode == 7 || mode == 8;
    const int join = outwards ? mode - 6 : mode;
    if (join != 1 && join != 2) {
        raiseError(kErrOutOfRange);
        return {};
    }
    if (thickness <= dbEps) {
        raiseError(kErrDegenerate);
        return {};
    }
    int position = -1;
    TopTools_ListOfShape faces;
    for (int loop : openFaces) {
        const LoopEntry* face = liveFace(*body, loop);
        if (!face)
            return {};
        const int p = body->shellOfLoop(loop);
        if ((position >= 0 && p != position) || body->shells[p].shape.ShapeType() != TopAbs_SOLID) {
            raiseError(kErrWallFaceSet);
            return {};
        }
        position = p;
        faces.Append(face->face);
    }
    if (faces.IsEmpty()) {
        raiseError(kErrWallFaceSet);
        return {};
    }
    const TopoDS_Shape solid = body->shells[position].shape;
    const double offset = outwards ? thickness : -thickness;
    try {
        BRepOffsetAPI_MakeThickSolid walls;
        walls.MakeThickSolidByJoin(solid, faces, offset, std::max(tolerance, 1e-7), BRepOffset_Skin, Standard_False,
                                   Standard_False, join == 1 ? GeomAbs_Arc : GeomAbs_Intersection);
        if (!walls.IsDone()) {
            raiseError(kErrWallGeometry);
            return {};
        }
        const std::vector<TopoDS_Shape> results = shellsOf(walls.Shape());
        // Walls thicker than the solid allows turn it inside out or reach past it.
        const double before = volumeOf(solid);
        const double after = results.size() == 1 ? volumeOf(results.front()) : 0.0;
        // The faces left as they were need no check; walls that meet themselves show on the faces made or trimmed.
        if (results.size() != 1 || after <= 0.0 || (!outwards && after >= before) ||
            !boxFits(solid, results.front(), offset) || !changedSolidValid(solid, results.front())) {
            raiseError(kErrWallCollides);
            return {};
        }
        return placeResults(*model, bodyNumber, {position}, results, historyOf({solid}, walls));
    } catch (const Standard_Failure&) {
        raiseError(kErrWallGeometry);
        return {};
    }
}

}  // namespace kit
