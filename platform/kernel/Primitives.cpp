// Primitive solids in the current body, aligned with the current frame.
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"

using namespace kit;

namespace {

// The model and its current body a primitive goes into, with the point given in the current mode; null with
// the error raised.
Model* primitiveTarget(const double point[3], int& body)
{
    body = 0;
    if (!given(point))
        return nullptr;
    Model* model = requireCurrentModel();
    body = model ? liveCurrentBody(*model) : 0;
    return body ? model : nullptr;
}

// The current frame's axes moved to a point given in the current mode.
gp_Ax2 placementAt(const Model& model, const double point[3])
{
    const gp_Ax3& frame = currentFrame(model).axes;
    return gp_Ax2(inputPoint(point), frame.Direction(), frame.XDirection());
}

void addSolid(Model& model, int body, const TopoDS_Shape& solid)
{
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[body - 1]);
    shapes.push_back(solid);
    replaceShells(model, body, shapes, nullptr);
}

}  // namespace

extern "C" {

void gmGenBlock(double bottomCentre[3], double lx, double ly, double lz)
{
    int body = 0;
    Model* model = primitiveTarget(bottomCentre, body);
    if (!model)
        return;
    if (lx <= dbEps || ly <= dbEps || lz <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    gp_Ax2 axes = placementAt(*model, bottomCentre);
    axes.SetLocation(axes.Location().Translated(-0.5 * lx * gp_Vec(axes.XDirection()) -
                                                0.5 * ly * gp_Vec(axes.YDirection())));
    addSolid(*model, body, BRepPrimAPI_MakeBox(axes, lx, ly, lz).Solid());
}

void gmGenCyli(double origin[3], double radius, double height, int n)
{
    int body = 0;
    Model* model = primitiveTarget(origin, body);
    if (!model)
        return;
    if (radius <= dbEps || height <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    if (n < 1) {
        raiseError(kErrOutOfRange);
        return;
    }
    TopoDS_Shape solid = BRepPrimAPI_MakeCylinder(placementAt(*model, origin), radius, height).Solid();
    if (n > 1) {
        // n side faces, so that every edge is an arc or a line of its own.
        ShapeUpgrade_ShapeDivideClosed divide(solid);
        divide.SetNbSplitPoints(n - 1);
        divide.Perform();
        solid = divide.Result();
    }
    addSolid(*model, body, solid);
}

void gmGenSphere(double centre[3], double r)
{
    int body = 0;
    Model* model = primitiveTarget(centre, body);
    if (!model)
        return;
    if (r <= dbEps) {
        raiseError(kErrDegenerate);
        return;
    }
    addSolid(*model, body, BRepPrimAPI_MakeSphere(placementAt(*model, centre), r).Solid());
}

}  // extern "C"
