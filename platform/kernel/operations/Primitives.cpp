// Primitive solids in the current body, aligned with the current frame.
#include <algorithm>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "DividedCylinder.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "Primitives.h"
#include "ShellShapes.h"

namespace kit {

// The body number is 0 whenever null is returned, and is set only once the point, the model and
// its current body have all been accepted.
Model* primitiveTarget(const double point[3], int& body)
{
    body = 0;
    if (!given(point))
        return nullptr;
    Model* model = requireCurrentModel();
    body = model ? liveCurrentBody(*model) : 0;
    return body ? model : nullptr;
}

// gp_Ax2 is right-handed, so only the main and x directions are taken from the frame and y follows
// from them.
gp_Ax2 placementAt(const Model& model, const double point[3])
{
    const gp_Ax3& frame = currentFrame(model).axes;
    return gp_Ax2(inputPoint(point), frame.Direction(), frame.XDirection());
}

// The comparison is written so that a NaN fails it as well.
bool positive(std::initializer_list<double> sizes)
{
    if (std::all_of(sizes.begin(), sizes.end(), [](double s) { return s > dbEps; }))
        return true;
    raiseError(kErrDegenerate);
    return false;
}

bool inRange(bool ok)
{
    if (!ok)
        raiseError(kErrOutOfRange);
    return ok;
}

bool countWithin(std::int64_t count, std::int64_t least, std::int64_t most)
{
    return inRange(count >= least && count <= most);
}

// The whole list is handed to replaceShells with the new shell last, so the last number returned
// is the new one.
int addShell(Model& model, int body, const TopoDS_Shape& shell)
{
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[body - 1]);
    shapes.push_back(shell);
    return replaceShells(model, body, shapes, nullptr).back();
}

// The mark needs the shell's number, so it can be made only after the solid has been added.
void addPrimitiveSolid(Model& model, int body, const TopoDS_Shape& solid)
{
    const int number = addShell(model, body, solid);
    editBodyRecords(model, body).markMadeOutward({number});
}

TopoDS_Shape divideClosedFaces(const TopoDS_Shape& shape, int n)
{
    if (n <= 1)
        return shape;
    ShapeUpgrade_ShapeDivideClosed divide(shape);
    // A closed direction cut at its seam and at n - 1 further points gives n faces: n = 4 needs 3.
    divide.SetNbSplitPoints(n - 1);
    divide.Perform();
    return divide.Result();
}

}  // namespace kit

using namespace kit;

extern "C" {

void gmGenBlock(double bottomCentre[3], double lx, double ly, double lz)
try {
    int body = 0;
    Model* model = primitiveTarget(bottomCentre, body);
    if (!model || !positive({lx, ly, lz}))
        return;
    gp_Ax2 axes = placementAt(*model, bottomCentre);
    // The box grows from a corner, so the centre is moved back by half of each side. With lx = 4
    // and ly = 2 the corner is at (-2, -1) and the box spans -2..2 and -1..1, rising from the
    // bottom by lz.
    axes.SetLocation(axes.Location().Translated(-0.5 * lx * gp_Vec(axes.XDirection()) -
                                                0.5 * ly * gp_Vec(axes.YDirection())));
    addPrimitiveSolid(*model, body, BRepPrimAPI_MakeBox(axes, lx, ly, lz).Solid());
} catch (...) {
    kit::failed();
}

void gmGenCyli(double origin[3], double radius, double height, int n)
try {
    int body = 0;
    Model* model = primitiveTarget(origin, body);
    // The tests stop at the first failure, so the sizes and the count are examined only when there
    // is a body to add to.
    if (!model || !positive({radius, height}) || !countWithin(n, 1, kMostFaces))
        return;
    const gp_Ax2 axes = placementAt(*model, origin);
    const TopoDS_Solid solid =
        n == 1 ? BRepPrimAPI_MakeCylinder(axes, radius, height).Solid() : dividedCylinder(axes, radius, height, n);
    addPrimitiveSolid(*model, body, solid);
} catch (...) {
    kit::failed();
}

void gmGenSphere(double centre[3], double r)
try {
    int body = 0;
    Model* model = primitiveTarget(centre, body);
    if (!model || !positive({r}))
        return;
    addPrimitiveSolid(*model, body, BRepPrimAPI_MakeSphere(placementAt(*model, centre), r).Solid());
} catch (...) {
    kit::failed();
}

}  // extern "C"
