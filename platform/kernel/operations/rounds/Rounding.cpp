// Rounding runs: Open CASCADE's fillets and chamfers for what they make, own round faces for the rest; stored round
// data carried out at once or contour by contour (rdFillet, rdChamfer, rdLcFillet, rdLcChamfer) and single variable
// roundings (flFillet, flChamfer).
#include "operations/rounds/Rounding.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <BRepAdaptor_Curve.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/rounds/RoundGeometry.h"

namespace kit {

namespace {

// The job's edge and start vertex as they stand after the history.
bool currentJob(const RoundJob& original, const Handle(BRepTools_History)& history, RoundJob& current)
{
    // Copies the sizes and the control direction unchanged; only the shapes are followed. The
    // history must start at the solid the original job was made for.
    current = original;
    current.edge = TopoDS::Edge(imageAfter(history, original.edge));
    current.start = TopoDS::Vertex(imageAfter(history, original.start));
    if (current.edge.IsNull() || current.start.IsNull())
        return false;
    TopoDS_Vertex first, last;
    TopExp::Vertices(current.edge, first, last);
    // An earlier rounding may have trimmed the edge away from its start vertex. The law would then
    // have no end to start from, so the job counts as lost.
    return current.start.IsSame(first) || current.start.IsSame(last);
}

// The job's law as (relative parameter, radius) points along its edge, run from the vertex the spine enters it by.
TColgp_Array1OfPnt2d edgeLaw(const RoundJob& job, const TopoDS_Vertex& entry)
{
    // A law of 1 to 3 read from the far end is handed over as 3 to 1.
    const SizeLaw law = job.start.IsSame(entry) ? job.data.left : job.data.left.reversed();
    return law.points();
}

// Open CASCADE's fillet of the jobs (one size or one law each) on the solid: contours of tangent edges, each edge of a
// contour with the law of its job where the sizes are not one constant.
bool openCascadeFillets(const TopoDS_Shape& solid, const std::vector<RoundJob>& jobs, TopoDS_Shape& result,
                        Handle(BRepTools_History)& history)
{
    BRepFilletAPI_MakeFillet fillet(solid);
    // Adding an edge pulls its whole tangent chain into one contour, so a later job on that chain
    // is already covered. The radius given here holds until the laws below replace it.
    for (const RoundJob& job : jobs)
        if (!fillet.Contour(job.edge))
            fillet.Add(job.data.left.at(0.0), job.edge);
    for (int contour = 1; contour <= fillet.NbContours(); ++contour) {
        // Pairs each job with the place of its edge in the contour, since the order of the jobs
        // need not be the contour's.
        std::vector<std::pair<int, const RoundJob*>> members;
        for (int j = 1; j <= fillet.NbEdges(contour); ++j)
            for (const RoundJob& job : jobs)
                if (job.edge.IsSame(fillet.Edge(contour, j)))
                    members.emplace_back(j, &job);
        // The first job's size is the measure for the rest. An empty list passes without front()
        // being called, because the test then never runs.
        const bool oneSize = std::all_of(members.begin(), members.end(), [&](const auto& m) {
            return m.second->data.left.isConstant() &&
                   m.second->data.left.at(0.0) == members.front().second->data.left.at(0.0);
        });
        if (oneSize)
            continue;
        // Follows the contour from vertex to vertex to learn from which end each edge is entered.
        TopoDS_Vertex entry = fillet.FirstVertex(contour);
        for (int j = 1; j <= fillet.NbEdges(contour); ++j) {
            const TopoDS_Edge& edge = fillet.Edge(contour, j);
            TopoDS_Vertex first, last;
            TopExp::Vertices(edge, first, last);
            for (const auto& [index, job] : members)
                if (index == j)
                    fillet.SetRadius(edgeLaw(*job, entry), contour, j);
            // The way out of this edge is the way into the next: for edges AB and CB entered at A,
            // the entries are A and then B. This must be updated for edges without a job too, or
            // later laws would be turned the wrong way.
            entry = first.IsSame(entry) ? last : first;
        }
    }
    fillet.Build();
    if (!fillet.IsDone() || fillet.Shape().IsNull())
        return false;
    result = fillet.Shape();
    history = historyOf({solid}, fillet);
    return true;
}

bool openCascadeChamfers(const TopoDS_Shape& solid, const std::vector<RoundJob>& jobs, TopoDS_Shape& result,
                         Handle(BRepTools_History)& history)
{
    BRepFilletAPI_MakeChamfer chamfer(solid);
    for (const RoundJob& job : jobs) {
        // An earlier job's chain already includes this edge, and a second Add for it is not
        // wanted.
        if (chamfer.Contour(job.edge))
            continue;
        if (job.data.twoSizes()) {
            // The left face depends on the way the edge is run, so the edge is turned to start at
            // the job's vertex before its face is looked up.
            TopoDS_Edge along = job.edge;
            if (!TopExp::FirstVertex(TopoDS::Edge(along.Oriented(TopAbs_FORWARD))).IsSame(job.start))
                along.Orientation(TopAbs_REVERSED);
            else
                along.Orientation(TopAbs_FORWARD);
            const TopoDS_Face left = facesBeside(solid, along).left;
            if (left.IsNull())
                return false;
            // The first distance is measured on the face passed along, so the left size has to go
            // with the left face.
            chamfer.Add(job.data.left.at(0.0), job.data.right.at(0.0), job.edge, left);
        } else {
            chamfer.Add(job.data.left.at(0.0), job.edge);
        }
    }
    chamfer.Build();
    if (!chamfer.IsDone() || chamfer.Shape().IsNull())
        return false;
    result = chamfer.Shape();
    history = historyOf({solid}, chamfer);
    return true;
}

// Rounds the jobs on the solid: Open CASCADE's at once, then the own faces and the wedges one by one; the shape and
// the history from the solid. False when a rounding fails.
bool roundInParts(const TopoDS_Shape& solid, const std::vector<RoundJob>& standard, const std::vector<RoundJob>& own,
                  const std::vector<RoundJob>& wedges, RoundKind kind, TopoDS_Shape& result,
                  Handle(BRepTools_History)& history)
{
    // Both outputs are reset first, so roundSolid can call again after a failed try without
    // carrying over what that try left behind.
    result = solid;
    history = new BRepTools_History;
    try {
        if (!standard.empty()) {
            Handle(BRepTools_History) step;
            const bool made = kind == RoundKind::Fillet ? openCascadeFillets(solid, standard, result, step)
                                                        : openCascadeChamfers(solid, standard, result, step);
            if (!made)
                return false;
            // Merging appends the step, so the history always leads from the untouched solid to
            // the present result.
            history->Merge(step);
        }
        for (const RoundJob& job : own) {
            RoundJob current;
            // The original job is followed through the whole history, and its room is measured on
            // the solid as rounded so far. A face already narrowed by an earlier round counts only
            // with what is left of it.
            if (!currentJob(job, history, current) || !sizesWithinFaces(result, current, kind))
                return false;
            TopoDS_Shape next;
            Handle(BRepTools_History) step;
            if (!roundWithOwnFace(result, current, kind, next, step))
                return false;
            history->Merge(step);
            result = next;
        }
        // Wedges come last, each cut from the result of the ones before.
        for (const RoundJob& job : wedges) {
            RoundJob current;
            if (!currentJob(job, history, current) || !sizesWithinFaces(result, current, kind))
                return false;
            TopoDS_Shape next;
            Handle(BRepTools_History) step;
            if (!roundByWedge(result, current, kind, next, step))
                return false;
            history->Merge(step);
            result = next;
        }
    } catch (const Standard_Failure&) {
        return false;
    }
    // Open CASCADE's roundings hand the solid back inside a compound; the body's shell is the solid itself, so the
    // next rounding finds it.
    const std::vector<TopoDS_Shape> pieces = shellsOf(result);
    // A rounding that splits the solid or leaves something other than a solid is refused, since
    // one shell of the body can take only one solid in its place.
    if (pieces.size() != 1 || pieces.front().ShapeType() != TopAbs_SOLID)
        return false;
    result = pieces.front();
    return changedSolidValid(solid, result);
}

// Rounds the jobs on the solid; the shape and the history from the solid. False when a rounding fails. Rounds that
// meet across a face take it whole, which Open CASCADE's fillet refuses: then they are cut as wedges one by one.
bool roundSolid(const TopoDS_Shape& solid, const std::vector<RoundJob>& jobs, RoundKind kind, TopoDS_Shape& result,
                Handle(BRepTools_History)& history)
{
    // Sorts the jobs by the method each needs and runs them, then tries once more with wedges
    // alone if the jobs allow it.
    TopTools_IndexedDataMapOfShapeListOfShape edgesAt;
    TopExp::MapShapesAndAncestors(solid, TopAbs_VERTEX, TopAbs_EDGE, edgesAt);
    std::vector<RoundJob> standard, own, wedges;
    for (const RoundJob& job : jobs) {
        if (roundedByWedge(solid, edgesAt, job))
            wedges.push_back(job);
        else
            (madeByOpenCascade(job, kind) ? standard : own).push_back(job);
    }
    if (roundInParts(solid, standard, own, wedges, kind, result, history))
        return true;
    // If every job was a wedge already, the second run would only repeat the first. On a face 4
    // wide between two reaches of 2, the first wedge leaves 2 and the second takes exactly that.
    return wedges.size() != jobs.size() && wedgesMeetAcrossFaces(solid, jobs, kind) &&
           roundInParts(solid, {}, {}, jobs, kind, result, history);
}

// The stored round data of the body's live edges, as jobs by the position of the solid holding each edge.
std::map<int, std::vector<RoundJob>> storedJobs(const Body& body)
{
    // The map keeps the positions in ascending order, which runStoredRounds relies on when it puts
    // the results back.
    std::map<int, std::vector<RoundJob>> jobs;
    for (int n = 1; n <= body.edges.highest(); ++n) {
        const EdgeEntry* entry = body.edges.find(n);
        if (!entry || !entry->round)
            continue;
        const int position = body.shellPosition(body.index().edgeShell[n - 1]);
        // Edges of a shell that is not a solid are skipped without an error, and their data stays
        // as it is.
        if (position < 0 || body.shells[position].shape.ShapeType() != TopAbs_SOLID)
            continue;
        const VertexEntry* start = body.vertices.find(entry->round->vertex);
        RoundJob job;
        job.edge = entry->edge;
        // If the stored vertex is no longer there, the law starts at the edge's first vertex.
        job.start = start ? start->vertex : TopExp::FirstVertex(entry->edge);
        job.data = *entry->round;
        jobs[position].push_back(job);
    }
    return jobs;
}

// The jobs grouped by the contours Open CASCADE's fillet would make of them (tangent chains); own faces alone.
std::vector<std::vector<RoundJob>> contoursOf(const TopoDS_Shape& solid, const std::vector<RoundJob>& jobs,
                                              RoundKind kind)
{
    std::vector<std::vector<RoundJob>> groups;
    // This fillet is never built. It serves only to find out which edges Open CASCADE joins into
    // one contour, so the radius of 1 given below has no effect on the shape.
    BRepFilletAPI_MakeFillet probe(solid);
    std::map<int, size_t> groupOfContour;
    TopTools_IndexedDataMapOfShapeListOfShape edgesAt;
    TopExp::MapShapesAndAncestors(solid, TopAbs_VERTEX, TopAbs_EDGE, edgesAt);
    for (const RoundJob& job : jobs) {
        if (!madeByOpenCascade(job, kind) || roundedByWedge(solid, edgesAt, job)) {
            // Own faces and wedges are made edge by edge, so each forms a group that can fail
            // without affecting others.
            groups.push_back({job});
            continue;
        }
        int contour = probe.Contour(job.edge);
        if (!contour) {
            probe.Add(1.0, job.edge);
            contour = probe.Contour(job.edge);
        }
        const auto found = groupOfContour.find(contour);
        // The first job of a contour opens a group and remembers its index; later jobs of that
        // contour join it. Groups therefore keep the order in which the jobs came.
        if (found == groupOfContour.end()) {
            groupOfContour[contour] = groups.size();
            groups.push_back({job});
        } else {
            groups[found->second].push_back(job);
        }
    }
    return groups;
}

}  // namespace

// Rounds the jobs on one solid and puts the result into the body. The solid is found from the
// first job alone, so all the jobs must lie on the same one. No jobs means success without a
// change; the failure argument is the error raised when the rounding itself fails.
bool runRoundJobs(int bodyNumber, const std::vector<RoundJob>& jobs, RoundKind kind, int failure)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return false;
    if (jobs.empty())
        return true;
    const int number = body->edgeOf(jobs.front().edge);
    const int position = number ? body->shellPosition(body->index().edgeShell[number - 1]) : -1;
    if (position < 0 || body->shells[position].shape.ShapeType() != TopAbs_SOLID) {
        raiseError(kErrWrongKind);
        return false;
    }
    const TopoDS_Shape solid = body->shells[position].shape;
    TopoDS_Shape result;
    Handle(BRepTools_History) history;
    if (!roundSolid(solid, jobs, kind, result, history)) {
        raiseError(failure);
        return false;
    }
    // roundSolid checked the result.
    std::vector<TopoDS_Shape> shapes = shellShapes(*body);
    // replaceShells receives the whole list, so the other shells go along unchanged and only this
    // position is new.
    shapes[static_cast<size_t>(position)] = result;
    replaceShells(*model, bodyNumber, shapes, history);
    return true;
}

// Runs the stored data of each solid and replaces the shells once at the end. With atOnce set, one
// failing solid ends the run before anything is replaced, so solids already computed are dropped
// too. Otherwise what cannot be rounded is left as it was and the run still succeeds.
bool runStoredRounds(int bodyNumber, RoundKind kind, bool atOnce)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    if (!body)
        return false;
    const int failure = kind == RoundKind::Fillet ? kErrFilletAll : kErrChamferAll;
    std::set<int> positions;
    std::vector<TopoDS_Shape> results;
    Handle(BRepTools_History) history = new BRepTools_History;
    for (const auto& [position, jobs] : storedJobs(*body)) {
        const TopoDS_Shape solid = body->shells[position].shape;
        TopoDS_Shape result;
        Handle(BRepTools_History) step;
        // Even the contour mode first tries the whole solid, and splits the jobs up only if that
        // fails.
        if (!roundSolid(solid, jobs, kind, result, step)) {
            if (atOnce) {
                raiseError(failure);
                return false;
            }
            // Contour by contour: what fails keeps its data.
            result = solid;
            // The failed try may have left part of a history behind, so the contours start from an
            // empty one that matches the untouched solid.
            step = new BRepTools_History;
            for (const std::vector<RoundJob>& contour : contoursOf(solid, jobs, kind)) {
                std::vector<RoundJob> current(contour.size());
                bool live = true;
                // The contours were grouped on the original solid, while earlier ones have changed
                // it since. Each job is brought up to date through step, and the group is dropped
                // if one of its edges is lost.
                for (size_t i = 0; i < contour.size() && live; ++i)
                    live = currentJob(contour[i], step, current[i]);
                TopoDS_Shape next;
                Handle(BRepTools_History) made;
                if (!live || !roundSolid(result, current, kind, next, made))
                    continue;
                // Only a successful contour reaches these lines, so step and result always
                // describe the same shape.
                step->Merge(made);
                result = next;
            }
        }
        positions.insert(position);
        results.push_back(result);
        history->Merge(step);
    }
    if (positions.empty())
        return true;
    // Each solid's result takes its place.
    // roundSolid checked the results; a solid whose contours all failed comes back as it was.
    std::vector<TopoDS_Shape> shapes = shellShapes(*body);
    // The set runs upwards just as the map did, so the results match in order: positions 0 and 2
    // take results 0 and 1.
    size_t i = 0;
    for (int position : positions)
        shapes[static_cast<size_t>(position)] = results[i++];
    replaceShells(*model, bodyNumber, shapes, history);
    return true;
}

// Rounds a chain of edges with sizes spread over its length, without storing data on the edges.
// All checks come before the first cut, so a refused chain leaves the body unchanged.
bool roundChain(int bodyNumber, const std::vector<int>& pairs, const RoundData& data,
                const std::optional<gp_Dir>& control, RoundKind kind)
{
    // Fillets and chamfers each have their own run of error numbers with the same offsets: 0 for a
    // chain that is not smooth, 2 for a missing face, 4 for flat faces, 5 for a failed rounding
    // and 7 for a size that is not positive.
    const int base = kind == RoundKind::Fillet ? kErrRoundNotSmooth : kErrBevelNotSmooth;
    const Body* body = liveBody(bodyNumber);
    if (!body)
        return false;
    if (data.left.least() <= 0.0 || (data.twoSizes() && data.right.least() <= 0.0)) {
        raiseError(base + 7);
        return false;
    }
    const std::vector<EdgeShare> shares = chainShares(*body, pairs, data);
    if (shares.empty())
        return false;
    std::vector<RoundJob> jobs;
    for (const EdgeShare& share : shares) {
        const EdgeEntry& edge = body->edges.at(share.edge);
        const EdgeFaces faces = facesBeside(*body, edge.edge);
        if (faces.left.IsNull() || faces.right.IsNull()) {
            raiseError(base + 2);
            return false;
        }
        if (facesMeetFlat(faces, edge.edge)) {
            raiseError(base + 4);
            return false;
        }
        RoundJob job;
        job.edge = edge.edge;
        // The share's vertex is where the chain enters the edge; the tangent test below depends on
        // that.
        job.start = body->vertices.at(share.vertex).vertex;
        job.data = share.data;
        job.control = control;
        jobs.push_back(job);
    }
    // Neighbouring edges of the chain must meet tangent to one another.
    for (size_t i = 1; i < jobs.size(); ++i) {
        BRepAdaptor_Curve before(jobs[i - 1].edge), after(jobs[i].edge);
        const bool beforeForward = TopExp::FirstVertex(jobs[i - 1].edge).IsSame(jobs[i - 1].start);
        const bool afterForward = TopExp::FirstVertex(jobs[i].edge).IsSame(jobs[i].start);
        gp_Pnt p;
        gp_Vec a, b;
        // Compares the tangents at the joint: the far end of the edge before and the near end of
        // the edge after. A curve's parameters may run against the chain, so the end is chosen by
        // the start vertex.
        before.D1(beforeForward ? before.LastParameter() : before.FirstParameter(), p, a);
        after.D1(afterForward ? after.FirstParameter() : after.LastParameter(), p, b);
        // D1 gives the tangent along growing parameters. Without this turn, two smoothly joined
        // edges run in opposite senses would appear to meet at 180 degrees.
        if (!beforeForward)
            a.Reverse();
        if (!afterForward)
            b.Reverse();
        // The limit is in radians, about 0.06 degrees. A tangent of no length has no direction and
        // counts as not smooth.
        if (a.Magnitude() <= 1e-12 || b.Magnitude() <= 1e-12 || a.Angle(b) > 1e-3) {
            raiseError(base);
            return false;
        }
    }
    return runRoundJobs(bodyNumber, jobs, kind, base + 5);
}

}  // namespace kit

using namespace kit;

namespace {

// Rounds one edge directly from two size laws, without storing data on it. edgeVertex holds the
// edge number and then the vertex where the laws start; f1 and f2 must point to SizeLaw objects.
void variableRounding(int body, int* edgeVertex, void* f1, void* f2, RoundKind kind)
{
    if (!given(edgeVertex, f1))
        return;
    const auto* left = static_cast<const SizeLaw*>(f1);
    // A null f2 gives both faces the first law.
    const auto* right = f2 ? static_cast<const SizeLaw*>(f2) : left;
    const Body* b = liveBody(body);
    const EdgeEntry* edge = b ? liveEntry(b->edges, edgeVertex[0]) : nullptr;
    const VertexEntry* start = edge ? liveEntry(b->vertices, edgeVertex[1]) : nullptr;
    if (!start || !roundableEdge(*b, edgeVertex[0]))
        return;
    RoundJob job;
    job.edge = edge->edge;
    job.start = start->vertex;
    // The laws are compared by value, so passing the same law twice counts as a single size just
    // as a null f2 does.
    job.data.mode = *left == *right ? 2 : 3;
    job.data.vertex = edgeVertex[1];
    job.data.left = *left;
    job.data.right = *right;
    // A size may fade to 0 along the edge, never below it.
    if (job.data.left.least() < 0.0 || job.data.right.least() < 0.0 || job.data.left.greatest() <= dbEps ||
        job.data.right.greatest() <= dbEps) {
        raiseError(kErrOutOfRange);
        return;
    }
    runRoundJobs(body, {job}, kind, kind == RoundKind::Fillet ? kErrFilletGeometry : kErrChamferGeometry);
}

}  // namespace

extern "C" {

// All or nothing: if one solid cannot be filleted in full, an error is raised and the body keeps
// its shape.
void rdFillet(int body)
try {
    runStoredRounds(body, RoundKind::Fillet, true);
} catch (...) {
    kit::failed();
}

void rdChamfer(int body)
try {
    runStoredRounds(body, RoundKind::Chamfer, true);
} catch (...) {
    kit::failed();
}

// Fillets as many contours as it can; those that fail stay sharp and raise no error of this run's
// own.
void rdLcFillet(int body)
try {
    runStoredRounds(body, RoundKind::Fillet, false);
} catch (...) {
    kit::failed();
}

void rdLcChamfer(int body)
try {
    runStoredRounds(body, RoundKind::Chamfer, false);
} catch (...) {
    kit::failed();
}

// Only the body, the edge with its vertex and the two laws are used; the unnamed arguments are
// ignored.
void flFillet(int body, int* edgeVertex, int, int, void* f1, void* f2, int)
try {
    variableRounding(body, edgeVertex, f1, f2, RoundKind::Fillet);
} catch (...) {
    kit::failed();
}

void flChamfer(int body, int* edgeVertex, int, int, void* f1, void* f2, int)
try {
    variableRounding(body, edgeVertex, f1, f2, RoundKind::Chamfer);
} catch (...) {
    kit::failed();
}

}  // extern "C"
