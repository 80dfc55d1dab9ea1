// Evaluation queries: boxes, centres and the surfaces of faces, in the coordinates of the current mode.
#include <BRepAdaptor_Curve.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRep_Tool.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <GeomLib_IsPlanarSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "CarriedFaces.h"
#include "Coordinates.h"
#include "FaceBoxes.h"
#include "GeometryConvert.h"
#include "KitError.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"
#include "Topology.h"

using namespace kit;

namespace {

// Answers measuring queries about bodies, shells, loops and edges: boxes, centres, volumes,
// lengths, flatness and surface records. A query that fills an argument checks that pointer first,
// then looks up the live entity and hands its shape to a helper that measures it in output
// coordinates and stores the numbers. The model is only read, and nothing is kept here between
// calls. A result of 0 can be an answer or a failure, so callers need the kit's error state to
// tell them apart.
void storeBox(const TopoDS_Shape& shape, double box[6])
{
    const Bnd_Box bounds = outputBox(shape);
    // Bnd_Box::Get throws on a void box, so this test has to come first; the caller's array is
    // then left as it was.
    if (bounds.IsVoid()) {
        raiseError(kErrDegenerate);
        return;
    }
    // The three lower bounds come first, then the three upper ones: a box from (0, 0, 0) to (1, 2,
    // 3) is stored as 0, 0, 0, 1, 2, 3.
    bounds.Get(box[0], box[1], box[2], box[3], box[4], box[5]);
}

// The centre of mass of the shape's solids, else of its faces, else of its edges.
void storeCentre(const TopoDS_Shape& shape, double c[3])
{
    const TopoDS_Shape moved = inOutputCoordinates(shape);
    GProp_GProps props;
    // The highest kind of shape present picks the measure, so Mass() below is a volume, an area or
    // a length. One solid in a compound is enough to choose volume.
    if (TopExp_Explorer(moved, TopAbs_SOLID).More())
        BRepGProp::VolumeProperties(moved, props);
    else if (TopExp_Explorer(moved, TopAbs_FACE).More())
        BRepGProp::SurfaceProperties(moved, props);
    else
        BRepGProp::LinearProperties(moved, props);
    // A centre is a moment divided by the mass, so it means nothing without a positive mass; c
    // stays unwritten.
    if (props.Mass() <= 0.0) {
        raiseError(kErrDegenerate);
        return;
    }
    store(props.CentreOfMass(), c);
}

// result[0] the volume of the shape's solids, result[1..3] their centre of gravity; for a shape without solids
// volume 0 and the centre of its faces or edges.
void storeVolume(const TopoDS_Shape& shape, dbMatrix* transform, double* result)
{
    // Only a null transform is accepted; any other is refused before result is touched.
    if (transform) {
        raiseError(kErrOutOfRange);
        return;
    }
    // The volume is set before the centre is sought: if storeCentre fails, result[0] is already 0
    // while result[1..3] keep their old values.
    if (!TopExp_Explorer(shape, TopAbs_SOLID).More()) {
        result[0] = 0.0;
        storeCentre(shape, result + 1);
        return;
    }
    GProp_GProps props;
    BRepGProp::VolumeProperties(inOutputCoordinates(shape), props);
    result[0] = props.Mass();
    store(props.CentreOfMass(), result + 1);
}

// A live body with topology, or null with an error (kErrNoEntity for an empty body).
const Body* bodyWithTopology(int body)
{
    const Body* b = liveBody(body);
    if (b && !b->hasTopology()) {
        raiseError(kErrNoEntity);
        return nullptr;
    }
    return b;
}

}  // namespace

extern "C" {

void raBBoundBox(int body, double box[6])
try {
    if (!given(box))
        return;
    if (const Body* b = bodyWithTopology(body))
        storeBox(b->compound(), box);
} catch (...) {
    kit::failed();
}

// Gives 1 only for a live body without topology. A failed lookup gives 0 as well, so 0 alone does
// not prove that the body has any.
int raBNoTopology(int body)
try {
    const Body* b = liveBody(body);
    return b && !b->hasTopology() ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

void raLBoundBox(int body, int loop, double box[6])
try {
    if (!given(box))
        return;
    // A loop with a face is boxed by the whole face, any other by its wire alone. The casts give
    // both branches of the conditional one common type.
    if (const LoopEntry* l = liveEntity(body, loop, &Body::loops))
        storeBox(l->isFace() ? TopoDS_Shape(l->face) : TopoDS_Shape(l->wire), box);
} catch (...) {
    kit::failed();
}

void raEBoundBox(int body, int edge, double box[6])
try {
    if (!given(box))
        return;
    if (const EdgeEntry* e = liveEntity(body, edge, &Body::edges))
        storeBox(e->edge, box);
} catch (...) {
    kit::failed();
}

void raBCenter(int body, double c[3])
try {
    if (!given(c))
        return;
    if (const Body* b = bodyWithTopology(body))
        storeCentre(b->compound(), c);
} catch (...) {
    kit::failed();
}

void raShCenter(int body, int shell, double c[3])
try {
    if (!given(c))
        return;
    const Body* b = liveBody(body);
    // A failed body lookup becomes position -1, so the single test below also guards the use of b.
    const int position = b ? liveShell(*b, shell) : -1;
    if (position >= 0)
        storeCentre(b->shells[position].shape, c);
} catch (...) {
    kit::failed();
}

void raBVolume(int body, int, dbMatrix* transform, double* result)
try {
    if (!given(result))
        return;
    if (const Body* b = bodyWithTopology(body))
        storeVolume(b->compound(), transform, result);
} catch (...) {
    kit::failed();
}

void raShVolume(int body, int shell, int, dbMatrix* transform, double* result)
try {
    if (!given(result))
        return;
    const Body* b = liveBody(body);
    const int position = b ? liveShell(*b, shell) : -1;
    if (position >= 0)
        storeVolume(b->shells[position].shape, transform, result);
} catch (...) {
    kit::failed();
}

void raLCenter(int body, int loop, double c[3])
try {
    if (!given(c))
        return;
    // Measures the wire even when the loop has a face, so this is the centre of the boundary line
    // weighted by length, not of the area. It can lie off the surface; raLSfCenter gives a point
    // on the face.
    if (const LoopEntry* l = liveEntity(body, loop, &Body::loops))
        storeCentre(l->wire, c);
} catch (...) {
    kit::failed();
}

int raLFlat(int body, int loop)
try {
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return 0;
    // With a face the surface itself is tested, whatever its boundary; without one, the wire's
    // edges must fit a plane within dbEps.
    if (l->isFace()) {
        TopLoc_Location where;
        // The surface comes back without its placement, which is left in where and not applied:
        // moving a surface does not change whether it is flat.
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(l->face, where);
        return !surface.IsNull() && GeomLib_IsPlanarSurface(surface, dbEps).IsPlanar() ? 1 : 0;
    }
    // Standard_True restricts the search to planes, so a wire on a cylinder, say, does not count
    // as found.
    BRepLib_FindSurface plane(l->wire, dbEps, Standard_True);
    return plane.Found() ? 1 : 0;
} catch (...) {
    kit::failed();
    return 0;
}

void raLSfCenter(int body, int loop, double c[3])
try {
    if (!given(c))
        return;
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return;
    gp_Pnt2d uv;
    gp_Pnt p;
    if (!l->isFace()) {
        raiseError(kErrNoSurface);
        return;
    }
    // The point comes in model coordinates and is converted by outputPoint below; uv is needed for
    // the call only.
    if (!pointOnFace(l->face, uv, p)) {
        raiseError(kErrDegenerate);
        return;
    }
    outputPoint(p, c);
} catch (...) {
    kit::failed();
}

// Returns 1 with one record in out, or 0 with out empty. The record is allocated with db_Malloc
// and passes to the caller on success; when the conversion fails it is freed here. A loop without
// a face gives 0 with no error raised at that test, unlike in raLSfCenter.
int raLSurfSet(int body, int loop, SurfSet* out)
try {
    if (!given(out))
        return 0;
    *out = SurfSet{};
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l || !l->isFace())
        return 0;
    auto* surfaces = static_cast<dbSurface*>(db_Malloc(sizeof(dbSurface)));
    if (!surfaces)
        return 0;
    *surfaces = dbSurface{};
    // The face is moved first, so the record and what carryFace attaches to it are both taken from
    // the face in output coordinates.
    const TopoDS_Face face = TopoDS::Face(inOutputCoordinates(l->face));
    if (!faceToRecord(face, surfaces, l->wire)) {
        db_Free(surfaces);
        return 0;
    }
    carryFace(surfaces, face);
    out->count = 1;
    out->surfaces = surfaces;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int raLType(int body, int loop)
try {
    return rbLType(body, loop);
} catch (...) {
    return kit::failed(0);
}

// Arc length along the edge's curve, not the distance between its ends; 0.0 when the lookup fails.
double raELength(int body, int edge)
try {
    const EdgeEntry* e = liveEntity(body, edge, &Body::edges);
    return e ? GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(e->edge)) : 0.0;
} catch (...) {
    return kit::failed(0.0);
}

int moChkDeLoop(int body, int loop)
try {
    const LoopEntry* l = liveEntity(body, loop, &Body::loops);
    if (!l)
        return 0;
    GProp_GProps props;
    if (l->isFace()) {
        BRepGProp::SurfaceProperties(l->face, props);
        // An area is compared with the square of the length tolerance: a square face of side dbEps
        // has area dbEps * dbEps and still counts as degenerate, while one of side 2 * dbEps has
        // four times that and does not.
        return props.Mass() <= dbEps * dbEps ? 1 : 0;
    }
    BRepGProp::LinearProperties(l->wire, props);
    return props.Mass() <= dbEps ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
