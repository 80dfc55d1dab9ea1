// Divisions: bodies divided by a plane or by face sets (BRepAlgoAPI_Splitter), cut at them, face sets divided by face
// sets, two shells dividing one another, and the body boolean of the C interface.
#include "operations/divisions/Divisions.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFeat_SplitShape.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "BodyBoolean.h"
#include "FeatureResults.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "Topology.h"

namespace kit {

namespace {

// Shells without faces are passed over by this test wherever a body is divided or cut, and stay in
// the body as they are.
bool divisible(const TopoDS_Shape& shell)
{
    return hasFaces(shell);
}

// A plane face big enough to cross the whole body.
TopoDS_Face planeFace(const Body& body, const gp_Pln& plane)
{
    Bnd_Box box;
    for (const Shell& shell : body.shells)
        BRepBndLib::Add(shell.shape, box);
    // The square extent is the squared diagonal of the box. For a 10 by 10 by 10 box the diagonal
    // is about 17.3 and size about 35.6, used as a half width, while no point of the box is
    // further than about 8.7 from its middle. The added 1 keeps the face from vanishing for a tiny
    // body.
    const double size = box.IsVoid() ? 1.0 : 2.0 * std::sqrt(box.SquareExtent()) + 1.0;
    gp_Pnt centre = plane.Location();
    if (!box.IsVoid()) {
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        const gp_Pnt middle((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
        const gp_Vec off(plane.Location(), middle);
        // The face is centred on the box's middle dropped onto the plane, since the plane's own
        // origin may be far from the body and a finite face around it could miss. For the plane z
        // = 2 with normal up and the middle (5, 5, 5), the offset along the normal is 3 and the
        // centre becomes (5, 5, 2).
        centre = middle.Translated(-gp_Vec(plane.Axis().Direction()) * off.Dot(gp_Vec(plane.Axis().Direction())));
    }
    const gp_Pln placed(gp_Ax3(centre, plane.Axis().Direction(), plane.Position().XDirection()));
    return BRepBuilderAPI_MakeFace(placed, -size, size, -size, size);
}

// The positions of the shells to divide in runs of the splitter: solids whose boxes lie apart share a run, since
// they cannot touch one another (the splitter also divides its arguments by each other); any other shell runs alone.
std::vector<std::vector<size_t>> splitterRuns(const Body& body, const std::vector<size_t>& positions)
{
    // For solids the two lists run in parallel. A run without boxes holds a single shell that is
    // not a solid, and it takes no others.
    struct Run {
        std::vector<size_t> positions;
        std::vector<Bnd_Box> boxes;
    };
    std::vector<Run> runs;
    for (const size_t p : positions) {
        const TopoDS_Shape& shape = body.shells[p].shape;
        if (shape.ShapeType() != TopAbs_SOLID) {
            runs.push_back({{p}, {}});
            continue;
        }
        Bnd_Box box;
        BRepBndLib::Add(shape, box);
        // Enlarged so that solids which touch, or nearly touch, count as meeting and go to
        // different runs.
        box.Enlarge(dbEps);
        const auto apart = [&](const Run& run) {
            // The emptiness test is needed because all_of is true for an empty list and would let
            // a solid join the run of a lone sheet.
            return !run.boxes.empty() &&
                   std::all_of(run.boxes.begin(), run.boxes.end(), [&](const Bnd_Box& b) { return b.IsOut(box); });
        };
        // The first run that fits is taken. If A and B overlap and C lies far from both, A opens a
        // run, B opens a second, and C joins A: {A, C}, {B}.
        const auto run = std::find_if(runs.begin(), runs.end(), apart);
        if (run == runs.end()) {
            runs.push_back({{p}, {box}});
        } else {
            run->positions.push_back(p);
            run->boxes.push_back(box);
        }
    }
    std::vector<std::vector<size_t>> out;
    for (Run& run : runs)
        out.push_back(std::move(run.positions));
    return out;
}

// The body's face-bearing shells divided by the tools (a shell holding a tool stays whole): the pieces stand where
// each shell stood. False when no shell was divided (nothing changes then); the kit's error on failure.
bool divideShells(int bodyNumber, const TopTools_ListOfShape& tools)
{
    // The map compares shapes without regard to orientation, so a tool face is recognised in a
    // shell even when it is used there reversed.
    TopTools_MapOfShape toolFaces;
    for (const TopoDS_Shape& tool : tools)
        for (TopExp_Explorer f(tool, TopAbs_FACE); f.More(); f.Next())
            toolFaces.Add(f.Current());
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return false;
    // Positions, not shell numbers, are kept here; they hold because the body is not changed
    // before the replacement at the end.
    std::vector<size_t> toDivide;
    for (size_t p = 0; p < body->shells.size(); ++p) {
        const TopoDS_Shape& shape = body->shells[p].shape;
        bool holdsTool = false;
        for (TopExp_Explorer f(shape, TopAbs_FACE); f.More() && !holdsTool; f.Next())
            holdsTool = toolFaces.Contains(f.Current());
        if (!holdsTool && divisible(shape))
            toDivide.push_back(p);
    }
    // The pieces of each divided shell, by position.
    std::vector<std::vector<TopoDS_Shape>> piecesAt(body->shells.size());
    Handle(BRepTools_History) history = new BRepTools_History;
    bool divided = false;
    for (const std::vector<size_t>& run : splitterRuns(*body, toDivide)) {
        BRepAlgoAPI_Splitter splitter;
        TopTools_ListOfShape arguments;
        for (const size_t p : run)
            arguments.Append(body->shells[p].shape);
        splitter.SetArguments(arguments);
        splitter.SetTools(tools);
        splitter.Build();
        // Nothing has been written to the model yet, so a failure in a later run also discards the
        // pieces of the earlier ones.
        if (!splitter.IsDone() || splitter.HasErrors()) {
            raiseError(kErrBooleanFailed);
            return false;
        }
        bool runDivided = false;
        for (const size_t p : run) {
            const TopoDS_Shape& shell = body->shells[p].shape;
            std::vector<TopoDS_Shape> pieces;
            // In a run of one, the whole result belongs to that shell. In a shared run the result
            // mixes the pieces of several solids, so the history is asked which came from this
            // one; it lists none for a solid the tools did not change.
            if (run.size() == 1)
                pieces = shellsOf(splitter.Shape());
            else
                for (const TopoDS_Shape& piece : splitter.Modified(shell))
                    pieces.push_back(piece);
            // No piece or a single one means the shell was not divided. Its entry in piecesAt
            // stays empty, which below means that the original shape is kept.
            if (pieces.size() <= 1)
                continue;
            runDivided = true;
            for (TopoDS_Shape& piece : pieces)
                if (shell.Orientation() == TopAbs_REVERSED)
                    piece.Reverse();
            piecesAt[p] = std::move(pieces);
        }
        if (runDivided) {
            divided = true;
            // The history of a run that divided nothing is left out, since its shells go back into
            // the body unchanged.
            history->Merge(splitter.History());
        }
    }
    // False without an error here, but with one on the failing paths: the callers tell the two
    // apart with errorPending.
    if (!divided)
        return false;
    // shapes becomes the full new list in the old order, added just the new pieces. If the second
    // of S0, S1, S2 is divided in two, shapes is S0, S1a, S1b, S2 and added is S1a, S1b.
    std::vector<TopoDS_Shape> shapes, added;
    for (size_t p = 0; p < body->shells.size(); ++p) {
        if (piecesAt[p].empty()) {
            shapes.push_back(body->shells[p].shape);
            continue;
        }
        shapes.insert(shapes.end(), piecesAt[p].begin(), piecesAt[p].end());
        added.insert(added.end(), piecesAt[p].begin(), piecesAt[p].end());
    }
    // The pieces alone are checked, and before the body is replaced, so a bad piece leaves the
    // body as it was.
    if (!validShapes(added))
        return false;
    replaceShells(*model, bodyNumber, shapes, history);
    return true;
}

// The list starts with the body and ends with a 0. Body 3 with shells 1 and 2 gives 3, 1, 2, 0.
std::vector<int> bodyAndShells(int body)
{
    std::vector<int> list{body};
    int n = 0;
    int* shells = rbBShell(body, &n);
    list.insert(list.end(), shells, shells + n);
    // The array from rbBShell is owned here; its numbers were copied in the line above.
    db_Free(shells);
    list.push_back(0);
    return list;
}

// Moves the shells of the body that lie on the plane's normal side into the body of the current frame.
void moveNormalSide(int bodyNumber, const gp_Pln& plane)
{
    Model* model = currentModel();
    const int target = currentBodyNumber(*model);
    // Without a current body, or when it is the divided body itself, there is nowhere to move to
    // and the pieces stay.
    if (!target || target == bodyNumber)
        return;
    const Body& body = *model->content.bodies[bodyNumber - 1];
    // The numbers are gathered first because prAdd takes shells out of the body, which must not
    // happen while its shells are being walked.
    std::vector<int> moving;
    for (const Shell& shell : body.shells)
        if (divisible(shell.shape) && signedDistance(plane, centreOf(shell.shape)) > dbEps)
            moving.push_back(shell.number);
    for (int shell : moving) {
        int moved = 0;
        int element = shell;
        prAdd(target, bodyNumber, &moved, &element);
    }
}

// Imprints the dividing faces on the chosen faces: the shells are sectioned with them, and the
// section edges that lie on chosen faces are used to split those faces. The shells keep their
// places in the body, and the model is changed once, after the last shell has succeeded.
bool divideFaceSets(const FaceSetFaces& divided, const FaceSetFaces& dividing)
{
    if (divided.faces.empty())
        return true;
    // The first face's body stands for all of them, so the faces to divide must come from one set,
    // as gmDivFcsetFcset passes them.
    const int bodyNumber = divided.bodies.front();
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return false;
    // A set, so a shell holding several of the chosen faces is sectioned and split once.
    std::set<int> positions;
    for (const TopoDS_Face& face : divided.faces)
        positions.insert(body->shellOfLoop(body->loopOf(face)));
    BRep_Builder builder;
    TopoDS_Compound tools;
    builder.MakeCompound(tools);
    for (const TopoDS_Face& face : dividing.faces)
        builder.Add(tools, face);
    Handle(BRepTools_History) history = new BRepTools_History;
    std::vector<TopoDS_Shape> shapes = shellShapes(*body);
    for (int position : positions) {
        const TopoDS_Shape shell = body->shells[position].shape;
        // The last argument holds back the computation, so that the options below are in place
        // before Build.
        BRepAlgoAPI_Section section(shell, tools, Standard_False);
        // The section edges need curves in the parameter space of the shell's faces, since they
        // are about to be laid into those faces.
        section.ComputePCurveOn1(Standard_True);
        section.Approximation(Standard_True);
        section.Build();
        if (!section.IsDone()) {
            raiseError(kErrDivideFaceSet);
            return false;
        }
        BRepFeat_SplitShape split(shell);
        bool any = false;
        for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
            TopoDS_Shape face;
            // The section runs over the whole shell, so each edge is traced back to the shell face
            // it lies on, and edges on faces outside the chosen set are dropped.
            if (!section.HasAncestorFaceOn1(e.Current(), face))
                continue;
            if (!std::any_of(divided.faces.begin(), divided.faces.end(),
                             [&](const TopoDS_Face& f) { return f.IsSame(face); }))
                continue;
            split.Add(TopoDS::Edge(e.Current()), TopoDS::Face(face));
            any = true;
        }
        // The dividing faces do not cross the chosen ones in this shell; it keeps its shape and
        // adds nothing to the history.
        if (!any)
            continue;
        split.Build();
        if (!split.IsDone()) {
            raiseError(kErrDivideFaceSet);
            return false;
        }
        history->Merge(historyOf({shell}, split));
        shapes[static_cast<size_t>(position)] = split.Shape();
    }
    replaceShells(*model, bodyNumber, shapes, history);
    return true;
}

}  // namespace

// faces and bodies grow together, so entry i of one belongs to entry i of the other. On false, out
// may hold the faces found before the failing one and should not be used.
bool facesOfSets(const FaceSet* sets, int n, FaceSetFaces& out)
{
    for (int i = 0; i < n; ++i) {
        const FaceSet& set = sets[i];
        if (!listGiven(set.loops, set.count))
            return false;
        const Body* body = liveBody(set.body);
        if (!body)
            return false;
        for (int k = 0; k < set.count; ++k) {
            const LoopEntry* face = liveFace(*body, set.loops[k]);
            if (!face)
                return false;
            // The face itself is stored, not its number, so it can still be used after a division
            // has renumbered the body; gmCutBodyFcset relies on this.
            out.faces.push_back(face->face);
            out.bodies.push_back(set.body);
        }
    }
    return true;
}

namespace {

// The solid the faces bound as they are oriented, or a null shape when they bound none.
TopoDS_Solid boundedSolid(const std::vector<TopoDS_Face>& faces)
{
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (const TopoDS_Face& face : faces)
        builder.Add(shell, face);
    // Closed here means that no edge is left free, which takes faces that share their edges. Faces
    // that just lie against one another do not pass, and the caller falls back to the nearest
    // face.
    if (!BRep_Tool::IsClosed(shell))
        return {};
    shell.Closed(true);
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return solid;
}

// 2 when the point lies behind the face nearest to it (against its normal there), else 1.
int sideOfNearestFace(const std::vector<TopoDS_Face>& faces, const gp_Pnt& point)
{
    const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(point);
    // Negative means that no face has been measured yet.
    double nearest = -1;
    int side = 1;
    for (const TopoDS_Face& face : faces) {
        BRepExtrema_DistShapeShape distance(vertex, face);
        if (!distance.IsDone() || distance.NbSolution() == 0)
            continue;
        // At equal distance the earlier face wins.
        if (nearest >= 0 && distance.Value() >= nearest)
            continue;
        const gp_Pnt foot = distance.PointOnShape2(1);
        gp_Vec towards(foot, point);
        // A point on a face has no direction towards it to compare, so it counts as the normal
        // side at once.
        if (towards.Magnitude() <= dbEps)
            return 1;
        gp_Vec normal = faceNormal(face);
        // The parameters of the foot exist when it lies inside the face. At an edge or a vertex
        // the normal of the face as a whole is used instead.
        if (distance.SupportTypeShape2(1) == BRepExtrema_IsInFace) {
            double u = 0, v = 0;
            distance.ParOnFaceS2(1, u, v);
            normal = faceNormalAt(face, u, v);
        }
        nearest = distance.Value();
        // For a face at z = 0 with normal up and a point 3 below it, the product is -3 and the
        // side 2.
        side = normal.Dot(towards) < 0 ? 2 : 1;
    }
    return side;
}

}  // namespace

// Faces that close up are judged by whether the point is inside the solid they bound, because near
// a sharp edge the nearest face alone can mislead. Inside is 2; outside, and on the boundary, is
// 1.
int sideOfFaces(const std::vector<TopoDS_Face>& faces, const gp_Pnt& point)
{
    const TopoDS_Solid solid = boundedSolid(faces);
    if (!solid.IsNull()) {
        BRepClass3d_SolidClassifier classifier(solid, point, dbEps);
        return classifier.State() == TopAbs_IN ? 2 : 1;
    }
    return sideOfNearestFace(faces, point);
}

bool divideByPlane(int bodyNumber, const gp_Pln& plane)
{
    const Body* body = liveBody(bodyNumber);
    if (!body)
        return false;
    TopTools_ListOfShape tools;
    tools.Append(planeFace(*body, plane));
    return divideShells(bodyNumber, tools);
}

bool divideByFaces(int bodyNumber, const std::vector<TopoDS_Face>& faces)
{
    TopTools_ListOfShape tools;
    for (const TopoDS_Face& face : faces)
        tools.Append(face);
    return divideShells(bodyNumber, tools);
}

gp_Pnt centreOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    // A solid is weighed by volume, anything else by area, since an open sheet bounds no volume to
    // weigh.
    if (shape.ShapeType() == TopAbs_SOLID)
        BRepGProp::VolumeProperties(shape, props);
    else
        BRepGProp::SurfaceProperties(shape, props);
    return props.CentreOfMass();
}

gp_Pnt pointWithin(const TopoDS_Shape& shape)
{
    const gp_Pnt centre = centreOf(shape);
    const bool solid = shape.ShapeType() == TopAbs_SOLID;
    const auto inside = [&](const gp_Pnt& p) {
        return BRepClass3d_SolidClassifier(shape, p, dbEps).State() == TopAbs_IN;
    };
    // The centre is the cheap answer and is right for most compact solids, so it is tried before
    // any face is measured.
    if (solid && inside(centre))
        return centre;
    // The centre of a ring, or of a block with a hole through its middle, lies outside it: a point of its largest
    // face instead, for a solid a little behind the face.
    TopoDS_Face largest;
    // Below zero, so the first face is taken even if its area comes out as 0.
    double most = -1.0;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        GProp_GProps area;
        BRepGProp::SurfaceProperties(f.Current(), area);
        if (area.Mass() > most) {
            most = area.Mass();
            largest = TopoDS::Face(f.Current());
        }
    }
    gp_Pnt2d uv;
    gp_Pnt onFace;
    if (largest.IsNull() || !pointOnFace(largest, uv, onFace))
        return centre;
    // A sheet has no inside; a point on it already answers which side it lies on.
    if (!solid)
        return onFace;
    const gp_Vec normal = faceNormalAt(largest, uv.X(), uv.Y());
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    // Starts a thousandth of the diagonal behind the face and quarters the step until the point
    // falls inside, so thin walls are met too. For a diagonal of 100 the steps are 0.1, 0.025,
    // 0.00625 and so on, ending near dbEps, where the classifier could no longer tell inside from
    // on the boundary.
    for (double step = 1e-3 * std::sqrt(box.SquareExtent()); step > 10.0 * dbEps; step /= 4.0) {
        const gp_Pnt behind = onFace.Translated(-step * normal);
        if (inside(behind))
            return behind;
    }
    // Reached when no step landed inside; the centre is then the best guess left, and may lie
    // outside the solid.
    return centre;
}

}  // namespace kit

using namespace kit;

extern "C" {

int* gmDivBodyPlane(int body, double plane[9], int mode)
try {
    gp_Pln cut;
    if (!inputPlane(plane, cut) || !liveBody(body))
        return nullptr;
    // An undivided body raises nothing by itself, so the missing crossing is reported here,
    // without hiding an error already raised.
    if (!divideByPlane(body, cut)) {
        if (!errorPending())
            raiseError(kErrDivideNoCrossing);
        return nullptr;
    }
    if (mode == 1)
        moveNormalSide(body, cut);
    // The list is made after the move, so pieces that went to the current body are not in it. An
    // error raised during the move also ends in null.
    return errorPending() ? nullptr : kitArray(bodyAndShells(body), nullptr);
} catch (...) {
    return kit::failed(nullptr);
}

void gmCutBodyPlane(int bodyNumber, double plane[9])
try {
    gp_Pln cut;
    // The body is looked up when the plane could be read; otherwise an empty result leads to the
    // same return.
    const auto [model, body] = inputPlane(plane, cut) ? currentModelBody(bodyNumber) : BodyInModel{};
    if (!body)
        return;
    std::set<int> positions;
    std::vector<TopoDS_Shape> results;
    Handle(BRepTools_History) history = new BRepTools_History;
    const TopoDS_Face face = planeFace(*body, cut);
    // One unit along the normal: this point tells the half space which side to fill. Subtracting
    // it removes the normal side, so with the plane z = 5 and normal up the part below 5 is kept.
    const gp_Pnt beyond = cut.Location().Translated(gp_Vec(cut.Axis().Direction()));
    for (size_t p = 0; p < body->shells.size(); ++p) {
        const TopoDS_Shape& shell = body->shells[p].shape;
        if (!divisible(shell))
            continue;
        TopTools_ListOfShape arguments, tools;
        arguments.Append(shell);
        tools.Append(BRepPrimAPI_MakeHalfSpace(face, beyond).Solid());
        BooleanResult kept;
        // Leaves before the body is touched, so a failure at a later shell does not keep the cuts
        // made in earlier ones.
        if (!runBoolean(kBodyDifference, arguments, tools, kept))
            return;
        // Noted even when nothing is left of the shell, so a shell wholly on the normal side is
        // removed and not kept.
        positions.insert(static_cast<int>(p));
        for (const TopoDS_Shape& piece : shellsOf(kept.shape))
            results.push_back(piece);
        history->Merge(kept.history);
    }
    if (!positions.empty())
        replaceWithResults(*model, bodyNumber, positions, results, history);
} catch (...) {
    kit::failed();
}

int* gmDivBodyFcset(int body, FaceSet* fs, int n, int, int)
try {
    FaceSetFaces faces;
    if (!given(fs) || !liveBody(body) || !facesOfSets(fs, n, faces))
        return nullptr;
    if (!divideByFaces(body, faces.faces)) {
        if (!errorPending())
            raiseError(kErrDivideFaceSet);
        return nullptr;
    }
    return kitArray(bodyAndShells(body), nullptr);
} catch (...) {
    return kit::failed(nullptr);
}

void gmCutBodyFcset(int bodyNumber, FaceSet* fs, int side)
try {
    FaceSetFaces faces;
    if (!given(fs) || !liveBody(bodyNumber) || !facesOfSets(fs, 1, faces))
        return;
    // The division comes first so that each piece lies on one side of the faces and can be kept or
    // deleted whole.
    if (!divideByFaces(bodyNumber, faces.faces)) {
        if (!errorPending())
            raiseError(kErrDivideFaceSet);
        return;
    }
    // Side 1 keeps what lies on the faces' normal side, 0 what lies behind them.
    const Body& body = *currentModel()->content.bodies[bodyNumber - 1];
    std::vector<int> doomed;
    for (const Shell& shell : body.shells) {
        if (!divisible(shell.shape))
            continue;
        // Asked of a point within the piece, since the centre of a ring-shaped piece could lie on
        // the other side. Shells that the faces did not divide are judged as well.
        const bool behind = sideOfFaces(faces.faces, pointWithin(shell.shape)) == 2;
        // With side 1 the shells behind are deleted, with any other value those in front: behind
        // true equals side == 1 true, behind false equals side == 1 false.
        if (behind == (side == 1))
            doomed.push_back(shell.number);
    }
    // One call with the full list, because the numbers were read before any deletion.
    if (!doomed.empty())
        gmDelShell(bodyNumber, doomed.data(), static_cast<int>(doomed.size()), 1);
} catch (...) {
    kit::failed();
}

void gmDivFcsetFcset(FaceSet* a, FaceSet* b)
try {
    FaceSetFaces divided, dividing;
    if (!given(a, b) || !facesOfSets(a, 1, divided) || !facesOfSets(b, 1, dividing))
        return;
    divideFaceSets(divided, dividing);
} catch (...) {
    kit::failed();
}

int nsDivShell(int bA, int sA, int bB, int sB, int* nA, int** piecesA, int* nB, int** piecesB)
try {
    clearOut(nA), clearOut(piecesA), clearOut(nB), clearOut(piecesB);
    const auto [model, bodyA] = currentModelBody(bA);
    const Body* bodyB = bodyA ? liveBody(*model, bB) : nullptr;
    const int positionA = bodyB ? liveShell(*bodyA, sA) : -1;
    const int positionB = positionA >= 0 ? liveShell(*bodyB, sB) : -1;
    // Each lookup above runs only if the one before it succeeded, so this one test covers a
    // missing body or shell on either side.
    if (positionB < 0)
        return 0;
    if (bA == bB && positionA == positionB) {
        raiseError(kErrBooleanSame);
        return 0;
    }
    // Held as shapes of their own, because the positions in the bodies are replaced further down.
    const TopoDS_Shape shellA = bodyA->shells[positionA].shape;
    const TopoDS_Shape shellB = bodyB->shells[positionB].shape;
    // Each shell is divided by the other as it was.
    auto divide = [](const TopoDS_Shape& shell, const TopoDS_Shape& tool, std::vector<TopoDS_Shape>& pieces,
                     const Handle(BRepTools_History)& history) {
        BRepAlgoAPI_Splitter splitter;
        TopTools_ListOfShape arguments, tools;
        arguments.Append(shell);
        tools.Append(tool);
        splitter.SetArguments(arguments);
        splitter.SetTools(tools);
        splitter.Build();
        if (!splitter.IsDone() || splitter.HasErrors())
            return false;
        pieces = shellsOf(splitter.Shape());
        if (shell.Orientation() == TopAbs_REVERSED)
            for (TopoDS_Shape& piece : pieces)
                piece.Reverse();
        history->Merge(splitter.History());
        return true;
    };
    std::vector<TopoDS_Shape> a, b;
    Handle(BRepTools_History) historyA = new BRepTools_History, historyB = new BRepTools_History;
    // Both divisions are computed before either body is changed, so a failure in the second leaves
    // both as they were.
    if (!divide(shellA, shellB, a, historyA) || !divide(shellB, shellA, b, historyB)) {
        raiseError(kErrBooleanFailed);
        return 0;
    }
    std::vector<int> numbersA, numbersB;
    if (a.size() == 1 && b.size() == 1) {
        // Neither was divided: both stay as they were, so no other shell of their bodies is renumbered.
        numbersA.push_back(sA);
        numbersB.push_back(sB);
    } else if (bA == bB) {
        // Within one body the two shells must be replaced in one step: after a first replacement
        // the position of the second could have shifted.
        std::vector<TopoDS_Shape> both = a;
        both.insert(both.end(), b.begin(), b.end());
        historyA->Merge(historyB);
        const std::vector<int> numbers =
            replaceWithResults(*model, bA, {positionA, positionB}, both, historyA, {}, kErrBooleanFailed);
        // The new numbers come in the order of both, A's pieces first. With two pieces of A, three
        // of B and numbers 4 to 8, A gets 4, 5 and B gets 6, 7, 8. The minimum keeps the range
        // valid when the list comes back short.
        numbersA.assign(numbers.begin(), numbers.begin() + static_cast<long>(std::min(a.size(), numbers.size())));
        if (numbers.size() > a.size())
            numbersB.assign(numbers.begin() + static_cast<long>(a.size()), numbers.end());
    } else {
        numbersA = replaceWithResults(*model, bA, {positionA}, a, historyA, {}, kErrBooleanFailed);
        numbersB = replaceWithResults(*model, bB, {positionB}, b, historyB, {}, kErrBooleanFailed);
    }
    if (errorPending())
        return 0;
    if (piecesA)
        *piecesA = kitArray(numbersA, nA);
    else if (nA)
        *nA = static_cast<int>(numbersA.size());
    if (piecesB)
        *piecesB = kitArray(numbersB, nB);
    else if (nB)
        *nB = static_cast<int>(numbersB.size());
    // 1 when at least one of the shells was divided. 0 is also returned on failure, where the
    // raised error tells the difference.
    return a.size() > 1 || b.size() > 1 ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

void nsBodyBoolean(int bodyA, int bodyB, int op, int)
try {
    // Checked before the cast, so bodyBoolean receives an operation within the range of the
    // enumeration.
    if (op < kBodyUnion || op > kBodyIntersection) {
        raiseError(kErrOutOfRange);
        return;
    }
    bodyBoolean(bodyA, bodyB, static_cast<BodyOperation>(op));
} catch (...) {
    kit::failed();
}

}  // extern "C"
