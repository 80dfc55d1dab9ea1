#include "operations/edits/Rebuild.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFill_Filling.hxx>
#include <BRepLib.hxx>
#include <BRepLib_FindSurface.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include "FeatureResults.h"
#include "GeometryConvert.h"
#include "KitError.h"
#include "KitGeometry.h"
#include "Model.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "WireChains.h"
#include "operations/wires/Wires.h"

namespace kit {

namespace {

using ShapeMap = NCollection_DataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher>;

gp_Pnt pointOf(const TopoDS_Vertex& v)
{
    return BRep_Tool::Pnt(v);
}

class Rebuilder {
public:
    Rebuilder(const ShellChanges& changes) : changes_(changes) {}

    // The vertex's image: a new vertex where it moves, else its copy.
    TopoDS_Vertex vertex(const TopoDS_Vertex& v)
    {
        if (const TopoDS_Shape* made = images_.Seek(v))
            return TopoDS::Vertex(*made);
        if (!changes_.vertices.IsBound(v))
            return TopoDS::Vertex(copy(v));
        const TopoDS_Vertex made = BRepBuilderAPI_MakeVertex(changes_.vertices(v)).Vertex();
        record(v, made);
        return made;
    }

    // The edge's image as the edge lies FORWARD; null with the error raised.
    std::optional<TopoDS_Edge> edge(const TopoDS_Edge& e)
    {
        const TopoDS_Edge forward = TopoDS::Edge(e.Oriented(TopAbs_FORWARD));
        if (const TopoDS_Shape* made = images_.Seek(forward))
            return TopoDS::Edge(*made);
        TopoDS_Vertex v0, v1;
        TopExp::Vertices(forward, v0, v1);
        const bool moved0 = changes_.vertices.IsBound(v0), moved1 = changes_.vertices.IsBound(v1);
        if (!changes_.edges.IsBound(forward) && !moved0 && !moved1) {
            // Its vertices are copied first, for the copy to stand on.
            vertex(v0);
            vertex(v1);
            return TopoDS::Edge(copy(forward));
        }
        const TopoDS_Vertex n0 = vertex(v0), n1 = vertex(v1);
        EdgeCurve curve;
        if (!followingCurve(forward, v0, v1, pointOf(n0), pointOf(n1), curve))
            return std::nullopt;
        const double length = GCPnts_AbscissaPoint::Length(
            GeomAdaptor_Curve(curve.curve, std::min(curve.first, curve.last), std::max(curve.first, curve.last)));
        if (length <= dbEps) {
            raiseError(changes_.zeroEdgeError ? changes_.zeroEdgeError : kErrDegenerate);
            return std::nullopt;
        }
        const TopoDS_Edge made = edgeOnCurve(curve.curve, curve.first, curve.last, n0, n1);
        record(forward, made);
        return made;
    }

    void record(const TopoDS_Shape& before, const TopoDS_Shape& after)
    {
        images_.Bind(before, after);
        history_->AddModified(before, after);
    }

    // The rebuilt shell with the shapes that kept their geometry but were copied replaced by their copies, and the
    // shapes that hold them rebuilt round them (the history learns these too).
    TopoDS_Shape withCopies(const TopoDS_Shape& rebuilt)
    {
        TopTools_IndexedMapOfShape before;
        for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
            TopExp::MapShapes(rebuilt, type, before);
        const TopoDS_Shape result = copies_.Apply(rebuilt);
        for (int i = 1; i <= before.Extent(); ++i) {
            const TopoDS_Shape after = copies_.Value(before(i));
            if (!after.IsSame(before(i)) && !images_.IsBound(before(i)))
                history_->AddModified(before(i), after);
        }
        return result;
    }

    bool changed(const TopoDS_Shape& shape) const { return images_.IsBound(shape); }
    const TopoDS_Shape& image(const TopoDS_Shape& shape) const { return images_(shape); }
    Handle(BRepTools_History) history() const { return history_; }
    const ShellChanges& changes() const { return changes_; }

private:
    // A copy of the edge or vertex that keeps its geometry, on the copies of its vertices: faces rebuilt on it give
    // it their curves and the tolerances that takes, and the shapes the model has (shared by its history) are never
    // changed in place.
    TopoDS_Shape copy(const TopoDS_Shape& shape)
    {
        const TopoDS_Shape forward = shape.Oriented(TopAbs_FORWARD);
        if (forward.ShapeType() == TopAbs_VERTEX)
            copies_.Replace(forward, forward.EmptyCopied());
        const TopoDS_Shape made = copies_.Apply(forward);
        record(forward, made);
        return made;
    }

    // The new curve of an edge whose ends go to p0 and p1.
    bool followingCurve(const TopoDS_Edge& e, const TopoDS_Vertex& v0, const TopoDS_Vertex& v1, const gp_Pnt& p0,
                        const gp_Pnt& p1, EdgeCurve& out) const
    {
        if (const EdgeCurve* given = changes_.edges.Seek(e)) {
            out = *given;
            return true;
        }
        double f = 0, l = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(e, f, l);
        const gp_Vec d0(pointOf(v0), p0), d1(pointOf(v1), p1);
        // Moved alike (a closed edge on one vertex always is): the curve moves with its ends.
        if (d0.IsEqual(d1, dbEps, 1e-9) || v0.IsSame(v1)) {
            out = {Handle(Geom_Curve)::DownCast(curve->Translated(d0)), f, l};
            return true;
        }
        if (changes_.follow == Follow::Straight || Handle(Geom_Line)::DownCast(curve)) {
            if (p0.Distance(p1) <= dbEps) {
                raiseError(changes_.zeroEdgeError ? changes_.zeroEdgeError : kErrDegenerate);
                return false;
            }
            out = {new Geom_Line(p0, gp_Dir(gp_Vec(p0, p1))), 0.0, p0.Distance(p1)};
            return true;
        }
        // The kit's curve adjustments: the end control point moved (1) or the curve stretched (2).
        dbCurve record{}, adjusted{}, twice{};
        if (!curveToRecord(curve, f, l, true, &record))
            return false;
        const int method = changes_.follow == Follow::EndPole ? 1 : 2;
        double q0[3] = {p0.X(), p0.Y(), p0.Z()}, q1[3] = {p1.X(), p1.Y(), p1.Z()};
        cvAdjStartPoint(&record, q0, method, &adjusted);
        cvAdjEndPoint(&adjusted, q1, method, &twice);
        NormalisedCurve result;
        const bool made = twice.kind && curveFromRecord(&twice, result);
        cv_FreeCurve(&record);
        cv_FreeCurve(&adjusted);
        cv_FreeCurve(&twice);
        if (!made || result.pieces.size() != 1) {
            raiseError(kErrGeometry);
            return false;
        }
        out = {result.pieces[0].curve, result.pieces[0].first, result.pieces[0].last};
        return true;
    }

    const ShellChanges& changes_;
    ShapeMap images_;
    BRepTools_ReShape copies_;
    Handle(BRepTools_History) history_ = new BRepTools_History;
};

// The wire with its edges replaced by their images, each as the wire runs it.
std::optional<TopoDS_Wire> wireImage(const TopoDS_Wire& wire, Rebuilder& rebuild)
{
    BRep_Builder builder;
    TopoDS_Wire made;
    builder.MakeWire(made);
    for (TopoDS_Iterator it(wire); it.More(); it.Next()) {
        const TopoDS_Edge& e = TopoDS::Edge(it.Value());
        const std::optional<TopoDS_Edge> image = rebuild.edge(e);
        if (!image)
            return std::nullopt;
        builder.Add(made, image->Oriented(e.Orientation()));
    }
    made.Closed(wire.Closed());
    return made;
}

// Whether any edge of the face takes a new curve or has a moved end.
bool faceChanged(const TopoDS_Face& face, const Rebuilder& rebuild)
{
    const ShellChanges& changes = rebuild.changes();
    if (changes.surfaces.IsBound(face.Oriented(TopAbs_FORWARD)))
        return true;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
        if (changes.edges.IsBound(e.Current().Oriented(TopAbs_FORWARD)))
            return true;
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
        if (changes.vertices.IsBound(v.Current()))
            return true;
    return false;
}

// The one vector every vertex of the face moves by, when they all move alike.
std::optional<gp_Vec> commonMove(const TopoDS_Face& face, const ShellChanges& changes)
{
    std::optional<gp_Vec> common;
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next()) {
        const gp_Pnt* to = changes.vertices.Seek(v.Current());
        if (!to)
            return std::nullopt;
        const gp_Vec d(pointOf(TopoDS::Vertex(v.Current())), *to);
        if (common && !common->IsEqual(d, dbEps, 1e-9))
            return std::nullopt;
        common = d;
    }
    return common;
}

bool anyVertexMoved(const TopoDS_Face& face, const ShellChanges& changes)
{
    for (TopExp_Explorer v(face, TopAbs_VERTEX); v.More(); v.Next())
        if (changes.vertices.IsBound(v.Current()))
            return true;
    return false;
}

void addPCurves(const TopoDS_Face& face)
{
    ShapeFix_Edge fix;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
        fix.FixAddPCurve(TopoDS::Edge(e.Current()), face, Standard_False);
}

}  // namespace

TopoDS_Face boundedFace(const Handle(Geom_Surface)& surface, const TopoDS_Wire& outer,
                        const std::vector<TopoDS_Wire>& holes)
{
    for (const bool reversed : {false, true}) {
        auto sense = [reversed](const TopoDS_Wire& w) { return reversed ? TopoDS::Wire(w.Reversed()) : w; };
        BRepBuilderAPI_MakeFace maker(surface, sense(outer), Standard_True);
        for (const TopoDS_Wire& hole : holes)
            maker.Add(sense(hole));
        if (!maker.IsDone())
            continue;
        const TopoDS_Face face = maker.Face();
        addPCurves(face);
        // The surface meets the boundary within its own tolerance: the edges take it on.
        BRepLib::SameParameter(face, dbEps, Standard_True);
        if (BRepCheck_Analyzer(face).IsValid())
            return face;
    }
    return {};
}

namespace {

// The face's rebuilt form, oriented as the face lies FORWARD; null with the error raised.
std::optional<TopoDS_Face> faceImage(const TopoDS_Face& face, Rebuilder& rebuild)
{
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    const TopoDS_Wire outer = BRepTools::OuterWire(forward);
    std::optional<TopoDS_Wire> newOuter = wireImage(outer, rebuild);
    if (!newOuter)
        return std::nullopt;
    std::vector<TopoDS_Wire> holes;
    for (TopoDS_Iterator it(forward); it.More(); it.Next()) {
        if (it.Value().ShapeType() != TopAbs_WIRE || it.Value().IsSame(outer))
            continue;
        const std::optional<TopoDS_Wire> hole = wireImage(TopoDS::Wire(it.Value()), rebuild);
        if (!hole)
            return std::nullopt;
        holes.push_back(*hole);
    }
    TopoDS_Face made;
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(forward);
    try {
        if (const Handle(Geom_Surface)* given = rebuild.changes().surfaces.Seek(forward)) {
            made = boundedFace(*given, *newOuter, holes);
        } else if (!anyVertexMoved(forward, rebuild.changes())) {
            // Only curves changed: they still lie on the surface.
            made = boundedFace(surface, *newOuter, holes);
        } else if (const std::optional<gp_Vec> move = commonMove(forward, rebuild.changes())) {
            made = boundedFace(Handle(Geom_Surface)::DownCast(surface->Translated(*move)), *newOuter, holes);
        } else if (BRepLib_FindSurface plane(*newOuter, dbEps, Standard_True); plane.Found()) {
            BRepBuilderAPI_MakeFace maker(Handle(Geom_Plane)::DownCast(plane.Surface()), *newOuter, Standard_True);
            for (const TopoDS_Wire& hole : holes)
                maker.Add(hole);
            if (maker.IsDone())
                made = maker.Face();
        } else if (holes.empty()) {
            BRepFill_Filling filling;
            for (TopoDS_Iterator it(*newOuter); it.More(); it.Next())
                filling.Add(TopoDS::Edge(it.Value()), GeomAbs_C0, Standard_True);
            filling.Build();
            // The filling's surface under the rebuilt boundary itself, so the face keeps sharing its edges.
            if (filling.IsDone()) {
                made = boundedFace(BRep_Tool::Surface(filling.Face()), *newOuter, {});
            }
        }
    } catch (const Standard_Failure&) {
        made.Nullify();
    }
    if (made.IsNull()) {
        raiseError(kErrGeometry);
        return std::nullopt;
    }
    addPCurves(made);
    // The image faces the way the face did.
    const gp_Vec before = faceNormal(forward), after = faceNormal(made);
    if (before.Magnitude() > 0 && after.Magnitude() > 0 && before.Dot(after) < 0)
        made.Reverse();
    rebuild.record(forward, made);
    return made;
}


// The faces of a shell (as the explorer composes their orientations) in a new shell, changed ones rebuilt.
std::optional<TopoDS_Shell> shellImage(const TopoDS_Shape& shell, Rebuilder& rebuild)
{
    BRep_Builder builder;
    TopoDS_Shell faces;
    builder.MakeShell(faces);
    for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        if (!faceChanged(face, rebuild)) {
            builder.Add(faces, face);
            continue;
        }
        const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
        std::optional<TopoDS_Face> image;
        if (rebuild.changed(forward))
            image = TopoDS::Face(rebuild.image(forward));
        else
            image = faceImage(face, rebuild);
        if (!image)
            return std::nullopt;
        builder.Add(faces, face.Orientation() == TopAbs_FORWARD ? *image : TopoDS::Face(image->Reversed()));
    }
    faces.Closed(BRep_Tool::IsClosed(faces));
    return faces;
}

}  // namespace

TopoDS_Shape rebuildShell(const TopoDS_Shape& shell, const ShellChanges& changes, Handle(BRepTools_History)& history)
{
    Rebuilder rebuild(changes);
    BRep_Builder builder;
    TopoDS_Shape result;
    try {
        if (shell.ShapeType() == TopAbs_WIRE) {
            const std::optional<TopoDS_Wire> wire = wireImage(TopoDS::Wire(shell), rebuild);
            if (!wire)
                return {};
            result = *wire;
        } else if (shell.ShapeType() == TopAbs_SOLID) {
            // Each shell of the solid (its outside and any voids) on its own.
            TopoDS_Solid solid;
            builder.MakeSolid(solid);
            for (TopoDS_Iterator it(shell); it.More(); it.Next()) {
                const std::optional<TopoDS_Shell> part = shellImage(it.Value(), rebuild);
                if (!part)
                    return {};
                builder.Add(solid, *part);
            }
            result = solid;
        } else {
            const std::optional<TopoDS_Shell> part = shellImage(shell, rebuild);
            if (!part)
                return {};
            result = *part;
        }
        result = rebuild.withCopies(result);
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return {};
    }
    if (!validShapes({result}))
        return {};
    history = rebuild.history();
    return result;
}

bool rebuildBodyShell(Model& model, int body, int position, const ShellChanges& changes)
{
    Handle(BRepTools_History) history;
    const TopoDS_Shape rebuilt = rebuildShell(model.content.bodies[body - 1]->shells[position].shape, changes, history);
    if (rebuilt.IsNull())
        return false;
    std::vector<TopoDS_Shape> shapes = shellShapes(*model.content.bodies[body - 1]);
    shapes[position] = rebuilt;
    replaceShells(model, body, shapes, history);
    return true;
}

}  // namespace kit
