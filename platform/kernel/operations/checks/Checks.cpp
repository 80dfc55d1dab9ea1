#include "operations/checks/Checks.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Result.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include "FeatureResults.h"
#include "KitError.h"
#include "Model.h"
#include "ShellShapes.h"
#include "operations/checks/Analyses.h"

namespace kit {

namespace {

bool hasFault(const Handle(BRepCheck_Result)& result)
{
    if (result.IsNull())
        return false;
    for (const BRepCheck_Status status : result->Status())
        if (status != BRepCheck_NoError)
            return true;
    for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext())
        for (const BRepCheck_Status status : result->StatusOnShape())
            if (status != BRepCheck_NoError)
                return true;
    return false;
}

// The finding of one element of the body: a face by its loop, an edge, a vertex by its point, anything else (a
// wire, shell or solid) by the body.
CheckFinding findingOf(const Body& body, const TopoDS_Shape& shape)
{
    CheckFinding finding;
    switch (shape.ShapeType()) {
    case TopAbs_FACE:
        finding.type = kDrawFace;
        finding.number = body.loopOf(shape);
        break;
    case TopAbs_EDGE:
        finding.type = kDrawEdge;
        finding.number = body.edgeOf(shape);
        break;
    case TopAbs_VERTEX:
        finding.type = kDrawVertex;
        finding.number = body.vertexOf(shape);
        finding.point = BRep_Tool::Pnt(TopoDS::Vertex(shape));
        return finding;
    default:
        finding.type = kDrawBody;
        break;
    }
    finding.edges = edgesOf(shape);
    return finding;
}

// The sub-shapes of the shell the analyzer finds faulty, the shell itself last when only it is.
std::vector<TopoDS_Shape> faultyParts(const TopoDS_Shape& shell)
{
    std::vector<TopoDS_Shape> faulty;
    BRepCheck_Analyzer analyzer(shell, Standard_True);
    if (analyzer.IsValid())
        return faulty;
    TopTools_IndexedMapOfShape parts;
    TopExp::MapShapes(shell, parts);
    for (int i = 1; i <= parts.Extent(); ++i)
        if (!parts(i).IsSame(shell) && hasFault(analyzer.Result(parts(i))))
            faulty.push_back(parts(i));
    if (faulty.empty())
        faulty.push_back(shell);
    return faulty;
}

// Edges of the shell's faces that bound one face only (seams of closed surfaces bound theirs twice).
std::vector<TopoDS_Edge> freeEdges(const TopoDS_Shape& shell)
{
    std::vector<TopoDS_Edge> free;
    TopTools_IndexedDataMapOfShapeListOfShape faces;
    TopExp::MapShapesAndUniqueAncestors(shell, TopAbs_EDGE, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(faces.FindKey(i));
        const TopTools_ListOfShape& around = faces(i);
        if (around.Extent() == 1 && !BRep_Tool::Degenerated(edge) &&
            !BRep_Tool::IsClosed(edge, TopoDS::Face(around.First())))
            free.push_back(edge);
    }
    return free;
}

// Edges whose 3D curve and curves on their faces lie further apart than the tolerance.
bool curvesPart(const TopoDS_Edge& edge, double tolerance)
{
    double deviation = 0.0;
    ShapeAnalysis_Edge().CheckSameParameter(edge, deviation);
    return deviation > tolerance;
}

bool beyondTolerance(const TopoDS_Shape& shape, double tolerance)
{
    switch (shape.ShapeType()) {
    case TopAbs_VERTEX:
        return BRep_Tool::Tolerance(TopoDS::Vertex(shape)) > tolerance;
    case TopAbs_EDGE:
        return BRep_Tool::Tolerance(TopoDS::Edge(shape)) > tolerance || curvesPart(TopoDS::Edge(shape), tolerance);
    case TopAbs_FACE:
        return BRep_Tool::Tolerance(TopoDS::Face(shape)) > tolerance;
    default:
        return false;
    }
}

std::vector<TopoDS_Shape> partsBeyond(const TopoDS_Shape& shell, double tolerance)
{
    std::vector<TopoDS_Shape> beyond;
    for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
        TopTools_IndexedMapOfShape parts;
        TopExp::MapShapes(shell, type, parts);
        for (int i = 1; i <= parts.Extent(); ++i)
            if (beyondTolerance(parts(i), tolerance))
                beyond.push_back(parts(i));
    }
    return beyond;
}

// A copy of the shell, so that repairs, which change shapes in place, leave the versions the history holds alone;
// history gets the copy's images.
TopoDS_Shape copyOf(const TopoDS_Shape& shell, Handle(BRepTools_History)& history)
{
    BRepBuilderAPI_Copy copy(shell, Standard_True, Standard_False);
    history = historyOf({shell}, copy);
    return copy.Shape();
}

// Replaces the shell at the position by its repaired form.
bool replaceShell(Model& model, int body, int position, const TopoDS_Shape& repaired,
                  const Handle(BRepTools_History)& history)
{
    return !replaceWithResults(model, body, {position}, {repaired}, history).empty();
}

}  // namespace

std::vector<CheckFinding> topologyFaults(const Body& body)
{
    std::vector<CheckFinding> findings;
    for (const Shell& shell : body.shells) {
        for (const TopoDS_Shape& part : faultyParts(shell.shape))
            findings.push_back(findingOf(body, part));
        if (hasFaces(shell.shape))
            for (const TopoDS_Edge& edge : freeEdges(shell.shape))
                findings.push_back(findingOf(body, edge));
    }
    return findings;
}

std::vector<CheckFinding> geometryFaults(const Body& body, double tolerance)
{
    std::vector<CheckFinding> findings;
    for (const Shell& shell : body.shells)
        for (const TopoDS_Shape& part : partsBeyond(shell.shape, tolerance))
            findings.push_back(findingOf(body, part));
    return findings;
}

void drawFindings(int body, const std::vector<CheckFinding>& findings, const DrawAttribute& attr)
{
    // The hooks name an element by its body and number, a body-wide fault by the body with number 0.
    for (const CheckFinding& finding : findings) {
        if (finding.type == kDrawVertex)
            drawMarkers(kDrawAttached, {finding.point}, attr, kDrawVertex, body, finding.number);
        else
            drawEdges(kDrawAttached, finding.edges, attr, finding.type, body, finding.number);
    }
}

namespace {

// Replaces each shell of the body that needs it by what the repair makes of a copy of it.
template <class Needs, class Repair>
bool repairShells(Model& model, int body, Needs needsRepair, Repair repair)
try {
    const size_t count = model.content.bodies[body - 1]->shells.size();
    for (size_t position = 0; position < count; ++position) {
        const TopoDS_Shape shell = model.content.bodies[body - 1]->shells[position].shape;
        if (!needsRepair(shell))
            continue;
        Handle(BRepTools_History) history;
        const TopoDS_Shape copy = copyOf(shell, history);
        const TopoDS_Shape repaired = repair(copy, history);
        if (!replaceShell(model, body, static_cast<int>(position), repaired, history))
            return false;
    }
    return true;
} catch (const Standard_Failure&) {
    raiseError(kErrGeometry);
    return false;
}

}  // namespace

bool repairTopology(Model& model, int body)
{
    return repairShells(
        model, body, [](const TopoDS_Shape& shell) { return !BRepCheck_Analyzer(shell, Standard_True).IsValid(); },
        [](const TopoDS_Shape& copy, Handle(BRepTools_History)& history) {
            ShapeFix_Shape fix(copy);
            fix.Perform();
            history->Merge(fix.Context()->History());
            return fix.Shape();
        });
}

bool repairGeometry(Model& model, int body, double tolerance)
{
    return repairShells(
        model, body, [&](const TopoDS_Shape& shell) { return !partsBeyond(shell, tolerance).empty(); },
        [&](const TopoDS_Shape& copy, Handle(BRepTools_History)& history) {
            ShapeFix_Edge fixEdge;
            for (const TopoDS_Edge& edge : edgesOf(copy))
                if (curvesPart(edge, tolerance))
                    fixEdge.FixSameParameter(edge);
            // Tolerances come down to the given one only where the shell stays sound with them; else they stay as
            // the curves need them.
            Handle(BRepTools_History) limitedHistory;
            const TopoDS_Shape limited = copyOf(copy, limitedHistory);
            ShapeFix_ShapeTolerance().LimitTolerance(limited, Precision::Confusion(), tolerance);
            if (!BRepCheck_Analyzer(limited, Standard_True).IsValid())
                return copy;
            history->Merge(limitedHistory);
            return limited;
        });
}

}  // namespace kit
