// Patch division of free-form faces: the faces of a shell split along the isolines of their surfaces' interior knots
// (ShapeUpgrade_ShapeDivideContinuity with GeomAbs_CN), and merged back where they lie on one surface
// (ShapeUpgrade_UnifySameDomain). A shell is divided as a whole so that its faces keep sharing their split edges.
#include <set>
#include <vector>

#include <BRepAdaptor_Surface.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeUpgrade_ShapeDivideContinuity.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"

using namespace kit;

namespace {

bool holdsFreeForm(const TopoDS_Shape& shell)
{
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next()) {
        const GeomAbs_SurfaceType type = BRepAdaptor_Surface(TopoDS::Face(f.Current()), Standard_False).GetType();
        if (type == GeomAbs_BSplineSurface || type == GeomAbs_BezierSurface)
            return true;
    }
    return false;
}

// Divides the free-form faces of the shell at the position; false with an error when that fails.
bool divideShell(Model& model, int body, int position)
{
    const TopoDS_Shape shell = model.content.bodies[body - 1]->shells[position].shape;
    if (!holdsFreeForm(shell))
        return true;
    try {
        ShapeUpgrade_ShapeDivideContinuity divide(shell);
        divide.SetTolerance(dbEps);
        divide.SetBoundaryCriterion(GeomAbs_CN);
        divide.SetPCurveCriterion(GeomAbs_CN);
        divide.SetSurfaceCriterion(GeomAbs_CN);
        divide.SetSurfaceSegmentMode(Standard_False);  // the pieces keep their surface, so they merge back
        if (!divide.Perform())
            return true;  // no interior knot anywhere
        // The split edges take the tolerances their new pieces need.
        ShapeFix_Shape fix(divide.Result());
        fix.SetContext(divide.GetContext());
        fix.Perform();
        return !replaceWithResults(model, body, {position}, {fix.Shape()}, divide.GetContext()->History(), {},
                                   kErrGeometry)
                    .empty();
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
}

bool mergeShell(Model& model, int body, int position)
{
    const TopoDS_Shape shell = model.content.bodies[body - 1]->shells[position].shape;
    try {
        ShapeUpgrade_UnifySameDomain unify(shell, Standard_True, Standard_True, Standard_False);
        unify.Build();
        if (unify.Shape().IsSame(shell))
            return true;
        return !replaceWithResults(model, body, {position}, {unify.Shape()}, unify.History(), {}, kErrGeometry).empty();
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
}

// Runs the step on every shell of the body, each found again by its number after the steps before it.
void everyShell(int body, bool (*step)(Model&, int, int))
{
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    std::vector<int> numbers;
    for (const Shell& shell : found.body->shells)
        numbers.push_back(shell.number);
    for (const int number : numbers) {
        const Body& now = *found.model->content.bodies[body - 1];
        const int position = now.shellPosition(number);
        if (position >= 0 && !step(*found.model, body, position))
            return;
    }
}

// Runs the step on the shell holding the face.
void shellOfFace(int body, int loop, bool (*step)(Model&, int, int))
{
    const BodyInModel found = currentModelBody(body);
    if (!found || !liveEntity(body, loop, &Body::loops))
        return;
    step(*found.model, body, found.body->shellOfLoop(loop));
}

}  // namespace

extern "C" {

void moDivAllPatch(int body, int)
try {
    everyShell(body, divideShell);
} catch (...) {
    kit::failed();
}

void moPrevDivPatch(int body, int)
try {
    everyShell(body, divideShell);
} catch (...) {
    kit::failed();
}

void moSsDivPatch(int body, int loop, SurfSet*, int)
try {
    shellOfFace(body, loop, divideShell);
} catch (...) {
    kit::failed();
}

void moGenMesh(int body, int loop, dbSurface*)
try {
    shellOfFace(body, loop, divideShell);
} catch (...) {
    kit::failed();
}

void moPostDelPatch(int body)
try {
    everyShell(body, mergeShell);
} catch (...) {
    kit::failed();
}

}  // extern "C"
