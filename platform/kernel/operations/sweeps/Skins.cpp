// Skins through sections (ThruSections), along trajectories (MakePipeShell with several sections), and the ruled and
// blend sheets between two chains.
#include "operations/sweeps/Skins.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"
#include "operations/gluing/Sewing.h"
#include "operations/sweeps/SweepPaths.h"

namespace kit {

namespace {

// Two null vertices count as the same one, so the null test keeps a wire without definite ends
// from passing as closed.
bool isClosed(const TopoDS_Wire& wire)
{
    TopoDS_Vertex first, last;
    TopExp::Vertices(wire, first, last);
    return !first.IsNull() && first.IsSame(last);
}

// One resolved section: the number of its body, the index of its shell in that body's shells, and
// the wire with its edges in chain order.
struct Section {
    int body = 0;
    int position = -1;
    TopoDS_Wire wire;
};

// The sections' wires, a closed one started at its given vertex; false with the kit's error.
bool sectionsOf(const std::vector<SectionRef>& refs, std::vector<Section>& sections)
{
    Model* model = currentModel();
    for (const SectionRef& ref : refs) {
        const Body* body = model ? liveBody(*model, ref.body) : nullptr;
        Section section;
        section.body = ref.body;
        if (!body || !profileWire(*body, ref.shell, section.wire, section.position)) {
            // The error number sits in the twelve bits above the low ten. A branching wire is
            // reported by profileWire as a path error (3178), which is swapped here for the skin's
            // own (3150); other errors stay as they were raised.
            if ((dbErrCode >> 10 & 0xFFF) == kErrPathBranches) {
                dbErrCode = 0;
                raiseError(kErrSkinBranch);
            }
            return false;
        }
        // A start vertex of 0 means none was given, and on an open section the vertex is ignored,
        // since its start is already fixed by its ends.
        if (ref.vertex && isClosed(section.wire)) {
            const VertexEntry* start = liveEntry(body->vertices, ref.vertex);
            if (!start)
                return false;
            std::vector<TopoDS_Edge> edges = chainEdges(section.wire);
            // The vertex is compared with each edge's first vertex in the chain's direction, so
            // the edge found is the one that leaves it.
            const auto first = std::find_if(edges.begin(), edges.end(), [&](const TopoDS_Edge& e) {
                return TopExp::FirstVertex(e, Standard_True).IsSame(start->vertex);
            });
            if (first == edges.end()) {
                raiseError(kErrOutOfRange);
                return false;
            }
            // Rotating keeps the cyclic order: edges 1 2 3 4 with the vertex at the start of 3
            // become 3 4 1 2, the same loop begun elsewhere.
            std::rotate(edges.begin(), first, edges.end());
            section.wire = wireOf(edges);
        }
        sections.push_back(section);
    }
    return true;
}

// A wire that lies in no single plane, such as a straight line, matches nothing. The axes may
// point the same way or opposite ways, so the direction in which a wire runs does not matter.
bool samePlane(const TopoDS_Wire& a, const TopoDS_Wire& b)
{
    gp_Pln pa, pb;
    if (!wirePlane(a, pa) || !wirePlane(b, pb))
        return false;
    return pa.Axis().IsParallel(pb.Axis(), 1e-9) && pa.Distance(pb.Location()) <= dbEps;
}

// The sections' shells of the result's body, which go into it.
std::set<int> usedPositions(const std::vector<Section>& sections)
{
    // Positions index the first section's body only, so sections of other bodies are left out and
    // stay in their bodies. The set drops a shell that is named twice.
    std::set<int> positions;
    for (const Section& section : sections)
        if (section.body == sections.front().body)
            positions.insert(section.position);
    return positions;
}

// The first section's body receives the results, and the number of the first resulting shell
// stands for the whole skin; 0 when nothing was placed.
int placeResult(const std::vector<Section>& sections, const std::vector<TopoDS_Shape>& results,
                const Handle(BRepTools_History)& history)
{
    Model* model = currentModel();
    const std::vector<int> shells =
        replaceWithResults(*model, sections.front().body, usedPositions(sections), results, history);
    return shells.empty() ? 0 : shells.front();
}

// ---- Ruled and blend sheets -----------------------------------------------------------------------------------------

// A chain as a curve running 0..1 by its length, with the face beside each edge.
struct ChainCurve {
    // The edges in chain order; faces, faceRunsAlong and lengths run parallel to them, one entry
    // for each edge.
    std::vector<TopoDS_Edge> edges;
    std::vector<TopoDS_Face> faces;  // null where the edge has no face
    std::vector<bool> faceRunsAlong;  // the face runs the edge as the chain does
    std::vector<double> lengths;
    double length = 0.0;
    bool closed = false;

    // The point, the chain's tangent and the face at the fraction s of the chain's length; faceTangent is the tangent
    // as the face runs the edge.
    void at(double s, gp_Pnt& p, gp_Vec& tangent, TopoDS_Face& face, gp_Vec& faceTangent) const
    {
        // Walks the edges until the remaining length fits: with lengths 3 and 5, s = 0.5 gives 4,
        // which passes the first edge and leaves 1 on the second. A length exactly at a joint
        // stays at the end of the earlier edge, and the last edge takes any rounding excess.
        double along = std::clamp(s, 0.0, 1.0) * length;
        size_t i = 0;
        while (i + 1 < edges.size() && along > lengths[i]) {
            along -= lengths[i];
            ++i;
        }
        BRepAdaptor_Curve curve(edges[i]);
        // The chain enters a reversed edge at its curve's last parameter, so the length is
        // measured backwards from there, and the curve's derivative has to be turned round
        // afterwards.
        const bool reversed = edges[i].Orientation() == TopAbs_REVERSED;
        const double from = reversed ? curve.LastParameter() : curve.FirstParameter();
        GCPnts_AbscissaPoint point(curve, reversed ? -along : along, from);
        // If the length cannot be located on the curve, the edge's start in the chain's direction
        // is used.
        const double u = point.IsDone() ? point.Parameter() : from;
        curve.D1(u, p, tangent);
        if (reversed)
            tangent.Reverse();
        face = faces[i];
        faceTangent = faceRunsAlong[i] ? tangent : -tangent;
    }
};

// Fills the chain from its (edge, vertex) pairs and gives the position of the shell holding its
// first edge. The arrays grow together, one entry for each edge, because at() indexes them all
// alike.
bool chainCurve(const ChainRef& ref, ChainCurve& chain, int& position)
{
    const Body* body = liveBody(ref.body);
    if (!body)
        return false;
    chain.edges = chainOfPairs(*body, ref.pairs.data(), static_cast<int>(ref.pairs.size() / 2));
    if (chain.edges.empty()) {
        // An error already raised while the pairs were followed is kept; the general one is raised
        // only when none is pending.
        if (!errorPending())
            raiseError(kErrOutOfRange);
        return false;
    }
    position = body->shellPosition(body->index().edgeShell[body->edgeOf(chain.edges.front()) - 1]);
    for (const TopoDS_Edge& edge : chain.edges) {
        const double length = GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge));
        chain.lengths.push_back(length);
        chain.length += length;
        TopoDS_Face beside;
        bool along = true;
        const int number = body->edgeOf(edge);
        // The first side that belongs to a face decides, and loops of wires are passed over. The
        // edge is looked up in the face itself because only its orientation there tells whether
        // the face runs it as the chain does.
        for (const EdgeSide& side : body->index().edgeSides[number - 1])
            if (body->loops.at(side.loop).isFace()) {
                beside = body->loops.at(side.loop).face;
                for (TopExp_Explorer e(beside, TopAbs_EDGE); e.More(); e.Next())
                    if (e.Current().IsSame(edge))
                        along = e.Current().Orientation() == edge.Orientation();
                break;
            }
        chain.faces.push_back(beside);
        chain.faceRunsAlong.push_back(along);
    }
    // The ends are taken in the chain's direction, so a single edge that returns to its own vertex
    // counts as closed too.
    chain.closed = TopExp::FirstVertex(chain.edges.front(), Standard_True)
                       .IsSame(TopExp::LastVertex(chain.edges.back(), Standard_True));
    return chain.length > dbEps;
}

// The blend: at each station along the two chains a cubic leaves the first curve across its face and arrives at the
// second as it would leave its face; the skin through the chains and two rows of those cubics between them.
TopoDS_Shape blendSurface(const ChainCurve& a, const ChainCurve& b)
{
    constexpr int kStations = 24;
    // An open chain needs 25 stations to reach both ends. On a closed one s = 1 would repeat the
    // point at s = 0, and the periodic interpolation below closes the row by itself.
    const int stations = a.closed ? kStations : kStations + 1;
    Handle(TColgp_HArray1OfPnt) thirds[2] = {new TColgp_HArray1OfPnt(1, stations),
                                             new TColgp_HArray1OfPnt(1, stations)};
    for (int i = 0; i < stations; ++i) {
        const double s = static_cast<double>(i) / kStations;
        gp_Pnt pa, pb;
        gp_Vec ta, tb, fta, ftb;
        TopoDS_Face fa, fb;
        a.at(s, pa, ta, fa, fta);
        b.at(s, pb, tb, fb, ftb);
        const double chord = pa.Distance(pb);
        // Both end tangents are scaled by the distance between the points, so the bulge grows with
        // the gap. The second is negated because the cubic arrives there while the direction
        // leaves the face.
        const gp_Vec da = leavingDirection(fa, pa, fta) * chord;
        const gp_Vec db = leavingDirection(fb, pb, ftb) * -chord;
        for (int k = 0; k < 2; ++k) {
            const double v = (k + 1) / 3.0;
            // Hermite weights for the two ends and their tangents. At v = 1/3 they are 20/27,
            // 4/27, 7/27 and -2/27; at v = 2/3 they are 7/27, 2/27, 20/27 and -4/27. The two point
            // weights add up to 1.
            const double h00 = 2 * v * v * v - 3 * v * v + 1, h10 = v * v * v - 2 * v * v + v;
            const double h01 = -2 * v * v * v + 3 * v * v, h11 = v * v * v - v * v;
            thirds[k]->SetValue(i + 1, gp_Pnt(pa.XYZ() * h00 + da.XYZ() * h10 + pb.XYZ() * h01 + db.XYZ() * h11));
        }
    }
    // An open shell, smooth across its sections. The sections must be added in the order of v: the
    // first chain, the rows at 1/3 and 2/3, then the second chain.
    BRepOffsetAPI_ThruSections thru(Standard_False, Standard_False, 1e-6);
    thru.AddWire(wireOf(a.edges));
    for (const Handle(TColgp_HArray1OfPnt)& row : thirds) {
        GeomAPI_Interpolate curve(row, a.closed ? Standard_True : Standard_False, 1e-9);
        curve.Perform();
        if (!curve.IsDone())
            return {};
        thru.AddWire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(curve.Curve())));
    }
    thru.AddWire(wireOf(b.edges));
    thru.Build();
    return thru.IsDone() ? thru.Shape() : TopoDS_Shape();
}

// The ruled skin from the chain to the second section, a wire or a vertex; null when it cannot be made.
TopoDS_Shape ruledSkin(const std::vector<TopoDS_Edge>& chain, const TopoDS_Shape& to)
{
    // The same tool in its ruled mode, giving straight sheets instead of a smooth fit. A vertex is
    // allowed as an end section, where the sheet narrows to a point.
    BRepOffsetAPI_ThruSections thru(Standard_False, Standard_True, 1e-6);
    thru.AddWire(wireOf(chain));
    if (to.ShapeType() == TopAbs_VERTEX)
        thru.AddVertex(TopoDS::Vertex(to));
    else
        thru.AddWire(TopoDS::Wire(to));
    thru.Build();
    return thru.IsDone() ? thru.Shape() : TopoDS_Shape();
}

// The sheet that make makes (ruled or blend) joined to the body's sheets that the chains (at the shell positions, -1
// for a chain of another body) bound; wires the chains use up go into it. The sheet's shell number, 0 with the kit's
// error.
int madeAndJoined(bool blend, int bodyNumber, const std::vector<std::pair<int, const ChainCurve*>>& chains,
                  const std::function<TopoDS_Shape()>& make)
try {
    // The surface is made inside this function's try block, so a geometry failure in any of the
    // callers' lambdas ends as the ruled or blend error, before the model has been touched.
    const TopoDS_Shape surface = make();
    if (surface.IsNull()) {
        raiseError(blend ? kErrBlendNotSmooth : kErrRuledNotSmooth);
        return 0;
    }
    Model* model = currentModel();
    const Body& body = *model->content.bodies[bodyNumber - 1];
    // Positions collects the shells that the result replaces, pieces the sheets to be sewn to the
    // new surface.
    std::set<int> positions;
    std::vector<TopoDS_Shape> pieces{surface};
    for (const auto& [position, chain] : chains) {
        // Two chains may bound the same sheet; taking it twice would sew it to itself.
        if (position < 0 || positions.count(position))
            continue;
        const TopoDS_Shape& shell = body.shells[position].shape;
        // A wire has no face to sew. It is replaced only when the chain runs through all its
        // edges: a chain of 3 edges on a wire of 4 leaves the wire in place.
        if (shell.ShapeType() == TopAbs_WIRE) {
            int edges = 0;
            for (TopExp_Explorer e(shell, TopAbs_EDGE); e.More(); e.Next())
                ++edges;
            if (edges == static_cast<int>(chain->edges.size()))
                positions.insert(position);
            continue;
        }
        positions.insert(position);
        pieces.push_back(shell);
    }
    std::vector<TopoDS_Shape> shells{surface};
    Handle(BRepTools_History) history = new BRepTools_History;
    // With nothing to join, the surface goes in as it is with an empty history. A blend is sewn
    // with 1e-3, a ruled sheet with 1e-6.
    if (pieces.size() > 1 && !sewShells(pieces, blend ? 1e-3 : 1e-6, shells, history)) {
        raiseError(kErrGeometry);
        return 0;
    }
    const std::vector<int> numbers = replaceWithResults(*model, bodyNumber, positions, shells, history);
    return numbers.empty() ? 0 : numbers.front();
} catch (const Standard_Failure&) {
    raiseError(blend ? kErrBlendNotSmooth : kErrRuledNotSmooth);
    return 0;
}

// The unit normal of the chain's points (Newell's), turned towards the apex; the direction to the apex from the
// points' centre when the chain has none.
gp_Vec chainNormal(const ChainCurve& chain, const gp_Pnt& apex)
{
    constexpr int kSamples = 48;
    std::vector<gp_Pnt> points;
    gp_XYZ centre;
    for (int i = 0; i < kSamples; ++i) {
        gp_Pnt p;
        gp_Vec t, ft;
        TopoDS_Face f;
        // A closed chain is sampled at i/48, so the last sample does not repeat the first; an open
        // one at i/47, so the last falls on its end.
        chain.at(static_cast<double>(i) / (chain.closed ? kSamples : kSamples - 1), p, t, f, ft);
        points.push_back(p);
        centre += p.XYZ();
    }
    centre /= kSamples;
    gp_Vec normal;
    // The cross products of neighbouring points about the centre add up to twice the enclosed area
    // along the normal: the corners of a unit square give four times 0.5, which is 2. The last
    // point is joined to the first, so an open chain is closed by its chord, and a straight one
    // adds up to nothing.
    for (size_t i = 0; i < points.size(); ++i) {
        const gp_XYZ a = points[i].XYZ() - centre, b = points[(i + 1) % points.size()].XYZ() - centre;
        normal += gp_Vec(a.Crossed(b));
    }
    const gp_Vec towards(gp_Pnt(centre), apex);
    // The sum is an area, so it is measured against the squared distance to the apex, with a floor
    // of 1 for an apex close to the centre.
    if (normal.Magnitude() <= 1e-9 * std::max(1.0, towards.SquareMagnitude()))
        normal = towards;
    // The apex lies at the centre of a chain without a normal. The zero vector makes blendToApex
    // keep the whole chord as its arriving direction.
    if (normal.Magnitude() <= 1e-12)
        return gp_Vec();
    return normal.Dot(towards) < 0 ? -normal.Normalized() : normal.Normalized();
}

// The blend to the apex: at each station along the chain a cubic leaves the chain across its face (straight towards
// the apex where the edge has none) and reaches the apex across the normal, so the sheet is smooth there; the skin
// through the chain, two rows of those cubics and the apex.
TopoDS_Shape blendToApex(const ChainCurve& chain, const gp_Pnt& apex)
{
    const gp_Vec normal = chainNormal(chain, apex);
    constexpr int kStations = 24;
    const int stations = chain.closed ? kStations : kStations + 1;
    Handle(TColgp_HArray1OfPnt) thirds[2] = {new TColgp_HArray1OfPnt(1, stations),
                                             new TColgp_HArray1OfPnt(1, stations)};
    for (int i = 0; i < stations; ++i) {
        gp_Pnt p;
        gp_Vec tangent, faceTangent;
        TopoDS_Face face;
        chain.at(static_cast<double>(i) / kStations, p, tangent, face, faceTangent);
        const gp_Vec chord(p, apex);
        gp_Vec leaving = leavingDirection(face, p, faceTangent) * chord.Magnitude();
        if (leaving.Magnitude() <= 1e-12)
            leaving = chord;
        // Taking the part along the normal out of the chord leaves its part in the plane through
        // the apex, so the cubics all arrive in one plane: chord (3, 0, 4) with normal (0, 0, 1)
        // arrives along (3, 0, 0).
        const gp_Vec arriving = chord - normal * chord.Dot(normal);
        for (int k = 0; k < 2; ++k) {
            const double v = (k + 1) / 3.0;
            // For a point at the origin with that chord and leaving (0, 0, 5), the row at v = 1/3
            // gets (15/27, 0, 48/27): 4/27 of leaving, 7/27 of the apex and -2/27 of arriving.
            const double h00 = 2 * v * v * v - 3 * v * v + 1, h10 = v * v * v - 2 * v * v + v;
            const double h01 = -2 * v * v * v + 3 * v * v, h11 = v * v * v - v * v;
            thirds[k]->SetValue(i + 1, gp_Pnt(p.XYZ() * h00 + leaving.XYZ() * h10 + apex.XYZ() * h01 +
                                              arriving.XYZ() * h11));
        }
    }
    BRepOffsetAPI_ThruSections thru(Standard_False, Standard_False, 1e-6);
    thru.AddWire(wireOf(chain.edges));
    for (const Handle(TColgp_HArray1OfPnt)& row : thirds) {
        GeomAPI_Interpolate curve(row, chain.closed ? Standard_True : Standard_False, 1e-9);
        curve.Perform();
        if (!curve.IsDone())
            return {};
        thru.AddWire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(curve.Curve())));
    }
    // The apex is added last, as a vertex section, so the skin closes to a point there.
    thru.AddVertex(BRepBuilderAPI_MakeVertex(apex));
    thru.Build();
    return thru.IsDone() ? thru.Shape() : TopoDS_Shape();
}

}  // namespace

// The checks run before anything is built, and the model changes only in placeResult, so a refused
// or failed skin leaves the sections where they were.
int skinSections(const std::vector<SectionRef>& refs, int startEnd, int endEnd, bool ruled)
{
    std::vector<Section> sections;
    if (!sectionsOf(refs, sections))
        return 0;
    if (sections.size() < 2) {
        raiseError(kErrSkinSections);
        return 0;
    }
    const bool closed = isClosed(sections.front().wire);
    for (size_t i = 0; i < sections.size(); ++i) {
        if (isClosed(sections[i].wire) != closed) {
            raiseError(kErrSkinClosedOpen);
            return 0;
        }
        // Only neighbours are compared, so the first and third sections may share a plane.
        if (i > 0 && samePlane(sections[i - 1].wire, sections[i].wire)) {
            raiseError(kErrSkinSamePlane);
            return 0;
        }
    }
    // Open sections enclose no face, so the end settings count only for closed ones.
    const bool capStart = closed && startEnd != kEndOpen;
    const bool capEnd = closed && endEnd != kEndOpen;
    try {
        // The tool caps both ends or neither. When just one cap is wanted the solid is built all
        // the same, and the face at the other end is dropped below.
        BRepOffsetAPI_ThruSections thru(capStart || capEnd, ruled, 1e-6);
        std::vector<TopoDS_Shape> wires;
        for (const Section& section : sections) {
            thru.AddWire(section.wire);
            wires.push_back(section.wire);
        }
        thru.Build();
        if (!thru.IsDone()) {
            raiseError(kErrGeometry);
            return 0;
        }
        TopoDS_Shape skin = thru.Shape();
        if (capStart != capEnd) {
            // One end stays open: the solid without that end's face.
            const TopoDS_Shape open = capStart ? thru.LastShape() : thru.FirstShape();
            std::vector<TopoDS_Shape> faces;
            // IsSame ignores orientation, so the end's face is found whichever way the solid turns
            // it.
            for (TopExp_Explorer f(skin, TopAbs_FACE); f.More(); f.Next())
                if (!f.Current().IsSame(open))
                    faces.push_back(f.Current());
            skin = sheetOf(faces);
        } else if (capStart) {
            skin = closedShellsAsSolids(skin).front();
        }
        return placeResult(sections, shellsOf(skin), historyOf(wires, thru));
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return 0;
    }
}

// One section is enough here, unlike in skinSections. The trajectory is only read: placeResult
// gets the sections alone, so the path's wire is not used up by being the path.
int skinAlongTrajectory(const std::vector<SectionRef>& refs, const SectionRef& trajectory)
{
    std::vector<Section> sections;
    if (!sectionsOf(refs, sections))
        return 0;
    if (sections.empty()) {
        raiseError(kErrSkinSections);
        return 0;
    }
    const Body* pathBody = liveBody(trajectory.body);
    TopoDS_Wire path;
    if (!pathBody || !pathWire(*pathBody, trajectory.shell, path))
        return 0;
    const bool closed = isClosed(sections.front().wire);
    for (const Section& section : sections)
        if (isClosed(section.wire) != closed) {
            raiseError(kErrSkinClosedOpen);
            return 0;
        }
    try {
        BRepOffsetAPI_MakePipeShell pipe(path);
        // The corrected Frenet frame, which avoids the plain one's sudden turns where the path is
        // straight or changes its bend.
        pipe.SetMode(Standard_False);
        std::vector<TopoDS_Shape> wires;
        for (const Section& section : sections) {
            // Neither contact nor correction: the sections are used where they stand, not moved to
            // the path or turned square to it.
            pipe.Add(section.wire, Standard_False, Standard_False);
            wires.push_back(section.wire);
        }
        pipe.Build();
        // MakeSolid works on the built shell, so it comes after Build has succeeded, and only for
        // closed sections, whose ends can be capped.
        if (!pipe.IsDone() || (closed && !pipe.MakeSolid())) {
            raiseError(kErrSkinPathEnds);
            return 0;
        }
        const std::vector<TopoDS_Shape> results =
            closed ? closedShellsAsSolids(pipe.Shape()) : shellsOf(pipe.Shape());
        return placeResult(sections, results, historyOf(wires, pipe));
    } catch (const Standard_Failure&) {
        raiseError(kErrSkinPathEnds);
        return 0;
    }
}

int surfaceBetween(const ChainRef& first, const ChainRef& second, bool blend)
{
    ChainCurve a, b;
    int positionA = -1, positionB = -1;
    if (!chainCurve(first, a, positionA) || !chainCurve(second, b, positionB))
        return 0;
    if (a.closed != b.closed) {
        raiseError(blend ? kErrBlendClosedOpen : kErrRuledClosedOpen);
        return 0;
    }
    Model* model = currentModel();
    // Both bodies were found live by chainCurve, so their numbers can index the model directly.
    const Body& bodyA = *model->content.bodies[first.body - 1];
    const Body& bodyB = *model->content.bodies[second.body - 1];
    if (bodyA.shells[positionA].shape.ShapeType() == TopAbs_SOLID ||
        bodyB.shells[positionB].shape.ShapeType() == TopAbs_SOLID) {
        raiseError(kErrWrongKind);
        return 0;
    }
    // A position means something only within its own body, so a second chain from another body is
    // passed as -1: it shapes the surface, but its sheet or wire stays in that body.
    return madeAndJoined(blend, first.body, {{positionA, &a}, {first.body == second.body ? positionB : -1, &b}}, [&] {
        return blend ? blendSurface(a, b) : ruledSkin(a.edges, wireOf(b.edges));
    });
}

int surfaceToApex(const ChainRef& ref, const gp_Pnt& apex, bool blend)
{
    ChainCurve chain;
    int position = -1;
    if (!chainCurve(ref, chain, position))
        return 0;
    const Body& body = *currentModel()->content.bodies[ref.body - 1];
    if (body.shells[position].shape.ShapeType() == TopAbs_SOLID) {
        raiseError(kErrWrongKind);
        return 0;
    }
    // Both ends of each edge are measured, since an open chain's last vertex starts no edge. At a
    // vertex on the apex the sheet would have no width.
    for (const TopoDS_Edge& edge : chain.edges)
        if (BRep_Tool::Pnt(TopExp::FirstVertex(edge)).Distance(apex) <= dbEps ||
            BRep_Tool::Pnt(TopExp::LastVertex(edge)).Distance(apex) <= dbEps) {
            raiseError(kErrDegenerate);
            return 0;
        }
    return madeAndJoined(blend, ref.body, {{position, &chain}}, [&] {
        return blend ? blendToApex(chain, apex) : ruledSkin(chain.edges, BRepBuilderAPI_MakeVertex(apex).Vertex());
    });
}

// Lists each edge with the vertex where the chain enters it, the form chainCurve reads back: a
// triangle gives six numbers, edge and vertex by turns.
ChainRef chainOfShell(int bodyNumber, int shell)
{
    ChainRef chain{bodyNumber, {}};
    const Body* body = liveBody(bodyNumber);
    TopoDS_Wire wire;
    if (!body || !pathWire(*body, shell, wire))
        return chain;
    for (const TopoDS_Edge& edge : chainEdges(wire)) {
        chain.pairs.push_back(body->edgeOf(edge));
        chain.pairs.push_back(body->vertexOf(TopExp::FirstVertex(edge, Standard_True)));
    }
    return chain;
}

}  // namespace kit

using namespace kit;

extern "C" {

void smRulSfEdseqPoint(int body, EdgeSeq* edges, double apex[3], int)
try {
    // The count is in pairs, so twice as many integers are copied: 3 edges are 6 numbers.
    // Arguments are checked before the pointers are read.
    if (given(edges, apex) && listGiven(edges->pairs, edges->count))
        surfaceToApex({body, std::vector<int>(edges->pairs, edges->pairs + 2 * edges->count)}, inputPoint(apex), false);
} catch (...) {
    // Exceptions must not cross the C boundary, so they all end here.
    kit::failed();
}

// Differs from the ruled call only in the last flag, which selects blendToApex and the blend's
// error.
void smBlendSfEdseqPoint(int body, EdgeSeq* edges, double apex[3], int)
try {
    if (given(edges, apex) && listGiven(edges->pairs, edges->count))
        surfaceToApex({body, std::vector<int>(edges->pairs, edges->pairs + 2 * edges->count)}, inputPoint(apex), true);
} catch (...) {
    kit::failed();
}

void smRulSfEdgeEdge(int body, int e1, int v1, int e2)
try {
    // Each lookup runs only if the one before succeeded, so the single test of start covers the
    // body, the second edge and the vertex.
    const Body* b = liveBody(body);
    const EdgeEntry* second = b ? liveEntry(b->edges, e2) : nullptr;
    const VertexEntry* start = second ? liveEntry(b->vertices, v1) : nullptr;
    if (!start)
        return;
    // The second edge runs from its end nearer the first edge's start.
    TopoDS_Vertex a, z;
    TopExp::Vertices(second->edge, a, z);
    const gp_Pnt from = BRep_Tool::Pnt(start->vertex);
    // Ruling from the nearer end keeps the sheet from crossing itself: with the start at x = 0 and
    // ends at 10 and 1, the edge runs from 1. Equal distances take the first end.
    const TopoDS_Vertex& near = from.Distance(BRep_Tool::Pnt(a)) <= from.Distance(BRep_Tool::Pnt(z)) ? a : z;
    surfaceBetween({body, {e1, v1}}, {body, {e2, b->vertexOf(near)}}, false);
} catch (...) {
    kit::failed();
}

}  // extern "C"
