// Evaluation queries: boxes, centres and the surfaces of faces, in the coordinates of the current mode.
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include "GeometryConvert.h"
#include "KitError.h"
#include "KitModel.h"
#include "Model.h"
#include "Topology.h"

using namespace kit;

namespace {

// Moved returns a relocated copy, so the shape stored in the body keeps its model coordinates.
TopoDS_Shape inOutputCoordinates(const TopoDS_Shape& shape)
{
    return shape.Moved(TopLoc_Location(modelToOutput()));
}

// The box comes from the geometry itself, not from a triangulation, and isn't widened by the
// shape's tolerances. It is stored as the three minima, then the three maxima; a void box raises
// the error and leaves the array unwritten.
void storeBox(const TopoDS_Shape& shape, double box[6])
{
    Bnd_Box bounds;
    BRepBndLib::AddOptimal(inOutputCoordinates(shape), bounds, Standard_False, Standard_False);
    if (bounds.IsVoid()) {
        raiseError(kErrDegenerate);
        return;
    }
    bounds.Get(box[0], box[1], box[2], box[3], box[4], box[5]);
}

// The centre of mass of the shape's solids, else of its faces, else of its edges.
void storeCentre(const TopoDS_Shape& shape, double c[3])
{
    const TopoDS_Shape moved = inOutputCoordinates(shape);
    GProp_GProps props;
    if (TopExp_Explorer(moved, TopAbs_SOLID).More())
        BRepGProp::VolumeProperties(moved, props);
    else if (TopExp_Explorer(moved, TopAbs_FACE).More())
        BRepGProp::SurfaceProperties(moved, props);
    else
        BRepGProp::LinearProperties(moved, props);
    // The mass is a volume, an area or a length, depending on the branch taken. Without a positive
    // one there is no centre, and c stays unwritten.
    if (props.Mass() <= 0.0) {
        raiseError(kErrDegenerate);
        return;
    }
    const gp_Pnt centre = props.CentreOfMass();
    c[0] = centre.X();
    c[1] = centre.Y();
    c[2] = centre.Z();
}

// Tells the loop classes whose face may be used from those that have only a wire to measure.
bool isFace(const LoopEntry& loop)
{
    return loop.cls == kFaceLoop || loop.cls == kBareFace;
}

const LoopEntry* loopFor(int body, int loop)
{
    const Body* b = liveBody(body);
    if (!b)
        return nullptr;
    const LoopEntry* entry = b->loops.find(loop);
    if (!entry)
        raiseError(kErrNoEntity);
    return entry;
}

// Called before any lookup, so a null output is reported ahead of a bad body or loop number.
bool checkOut(const void* out)
{
    if (!out)
        raiseError(kErrNullArgument);
    return out != nullptr;
}

}  // namespace

extern "C" {

void raBBoundBox(int body, double box[6])
{
    if (!checkOut(box))
        return;
    const Body* b = liveBody(body);
    if (!b)
        return;
    if (!b->hasTopology()) {
        raiseError(kErrNoEntity);
        return;
    }
    storeBox(b->compound(), box);
}

// A body that isn't live also gives 0, so 0 alone doesn't show that the body has topology.
int raBNoTopology(int body)
{
    const Body* b = liveBody(body);
    return b && !b->hasTopology() ? 1 : 0;
}

void raLBoundBox(int body, int loop, double box[6])
{
    if (!checkOut(box))
        return;
    // Both branches are converted to TopoDS_Shape because a face and a wire have no common type
    // for the conditional.
    if (const LoopEntry* l = loopFor(body, loop))
        storeBox(isFace(*l) ? TopoDS_Shape(l->face) : TopoDS_Shape(l->wire), box);
}

void raEBoundBox(int body, int edge, double box[6])
{
    if (!checkOut(box))
        return;
    const Body* b = liveBody(body);
    if (!b)
        return;
    if (const EdgeEntry* e = b->edges.find(edge))
        storeBox(e->edge, box);
    else
        raiseError(kErrNoEntity);
}

void raBCenter(int body, double c[3])
{
    if (!checkOut(c))
        return;
    const Body* b = liveBody(body);
    if (!b)
        return;
    if (!b->hasTopology()) {
        raiseError(kErrNoEntity);
        return;
    }
    storeCentre(b->compound(), c);
}

void raShCenter(int body, int shell, double c[3])
{
    if (!checkOut(c))
        return;
    const Body* b = liveBody(body);
    if (!b)
        return;
    // The shell is named by a loop number, which shellOfLoop turns into an index into shells; a
    // negative index means there is none.
    const int position = b->shellOfLoop(shell);
    if (position < 0) {
        raiseError(kErrNoEntity);
        return;
    }
    storeCentre(b->shells[position].shape, c);
}

// Measures the wire even for a face, so this is the centre of the boundary's length, not of the
// area. A triangle with corners (0,0), (3,0) and (0,4) gives (1, 1.5), while its area centre is
// (1, 1.33).
void raLCenter(int body, int loop, double c[3])
{
    if (!checkOut(c))
        return;
    if (const LoopEntry* l = loopFor(body, loop))
        storeCentre(l->wire, c);
}

void raLSfCenter(int body, int loop, double c[3])
{
    if (!checkOut(c))
        return;
    const LoopEntry* l = loopFor(body, loop);
    if (!l)
        return;
    gp_Pnt2d uv;
    gp_Pnt p;
    if (!isFace(*l)) {
        raiseError(kErrNoSurface);
        return;
    }
    // The point is found on the face in model coordinates and converted afterwards by outputPoint,
    // where the other centres move the whole shape first.
    if (!pointOnFace(l->face, uv, p)) {
        raiseError(kErrDegenerate);
        return;
    }
    outputPoint(p, c);
}

// Returns 1 with a single surface record in the set, or 0 with the set empty. A loop without a
// face gives 0 without raising an error here, unlike raLSfCenter.
int raLSurfSet(int body, int loop, SurfSet* out)
{
    if (!checkOut(out))
        return 0;
    *out = SurfSet{};
    const LoopEntry* l = loopFor(body, loop);
    if (!l || !isFace(*l))
        return 0;
    auto* surfaces = static_cast<dbSurface*>(db_Malloc(sizeof(dbSurface)));
    if (!surfaces)
        return 0;
    *surfaces = dbSurface{};
    // On failure the record is released here; the set receives the pointer only once the
    // conversion has succeeded, so it never holds a freed one.
    if (!faceToRecord(TopoDS::Face(inOutputCoordinates(l->face)), surfaces)) {
        db_Free(surfaces);
        return 0;
    }
    out->count = 1;
    out->surfaces = surfaces;
    return 1;
}

int raLType(int body, int loop)
{
    return rbLType(body, loop);
}

}  // extern "C"
