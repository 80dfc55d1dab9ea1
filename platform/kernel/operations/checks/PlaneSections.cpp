// Plane sections of bodies and faces as curve chains: moIntBody, moIntFace, moFreeJCurve, moFreeJPoint.
#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "Arguments.h"
#include "Coordinates.h"
#include "CurveRecords.h"
#include "FeatureResults.h"
#include "GeometryConvert.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/checks/Analyses.h"

namespace kit {

namespace {

// The plane of a kind-16 surface record in the coordinates of the current mode; false with 2005 or 2009.
bool cuttingPlane(const dbSurface* cut, gp_Pln& plane)
{
    // Kind and data are tested before the cast below, which is meaningful for a plane record
    // alone.
    if (cut->kind != dbSurfacePlane || !cut->data) {
        raiseError(kErrWrongKind);
        return false;
    }
    // Six doubles are read: the plane's point, then its normal.
    const double* d = static_cast<const double*>(cut->data);
    const gp_Vec normal = inputVector(d + 3);
    // The normal need not have unit length, but gp_Dir throws on a zero vector, so that case is
    // turned into an error first.
    if (normal.Magnitude() <= dbEps) {
        raiseError(kErrDegenerate);
        return false;
    }
    plane = gp_Pln(inputPoint(d), gp_Dir(normal));
    return true;
}

// Makes one group of records per wire. The output is all or nothing: out is written once
// everything has succeeded, and each failing path frees what was built.
bool chainsOut(const std::vector<TopoDS_Wire>& wires, CurveTable* out)
{
    std::vector<std::vector<dbCurve>> groups;
    auto release = [&] {
        for (auto& g : groups)
            freeCurves(g);
    };
    for (const TopoDS_Wire& wire : wires) {
        std::vector<dbCurve> group;
        // The wire explorer goes from edge to connected edge, so the records of a group follow one
        // another along the chain.
        for (BRepTools_WireExplorer e(wire); e.More(); e.Next()) {
            dbCurve c{};
            if (!edgeToRecord(TopoDS::Edge(inOutputCoordinates(e.Current())), &c)) {
                // The group in progress is not yet in groups, so release does not reach it and it
                // is freed on its own.
                freeCurves(group);
                release();
                return false;
            }
            group.push_back(c);
        }
        groups.push_back(std::move(group));
    }
    CurveTable table{};
    // An empty section still asks for room for one entry, so a null result means failed memory and
    // not an empty section.
    table.groups = static_cast<CurveSeq*>(db_Malloc(sizeof(CurveSeq) * std::max<size_t>(groups.size(), 1)));
    if (!table.groups) {
        release();
        return false;
    }
    for (auto& g : groups) {
        if (!moveIntoSequence(g, &table.groups[table.count])) {
            release();
            cv_FreeCstab(&table);
            return false;
        }
        // Counted after the slot is filled, so on failure cv_FreeCstab sees a count that covers
        // finished slots alone.
        ++table.count;
    }
    *out = table;
    return true;
}

// The vertices of the section that lie on none of its edges.
bool touchesOut(const TopoDS_Shape& shape, const gp_Pln& plane, dbPointList* out)
{
    BRepAlgoAPI_Section section(shape, plane, Standard_True);
    std::vector<gp_Pnt> points;
    if (section.IsDone()) {
        TopTools_IndexedDataMapOfShapeListOfShape edges;
        // Vertices without an edge are entered in the map with an empty list; that is what marks a
        // touch. A plane meeting a box at one corner gives one such vertex, while a plane through
        // its middle gives none, since its vertices all bound section edges.
        TopExp::MapShapesAndAncestors(section.Shape(), TopAbs_VERTEX, TopAbs_EDGE, edges);
        for (int i = 1; i <= edges.Extent(); ++i)
            if (edges(i).IsEmpty())
                points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(edges.FindKey(i))).Transformed(modelToOutput()));
    }
    dbPointList list{};
    // As with the chains, at least one entry is requested so that null can mean failure.
    list.points = static_cast<double(*)[3]>(db_Malloc(sizeof(double[3]) * std::max<size_t>(points.size(), 1)));
    if (!list.points)
        return false;
    for (const gp_Pnt& p : points) {
        list.points[list.count][0] = p.X();
        list.points[list.count][1] = p.Y();
        list.points[list.count][2] = p.Z();
        ++list.count;
    }
    *out = list;
    return true;
}

// Either output may be null, and its part of the work is then skipped.
void sectionOf(const TopoDS_Shape& shape, const dbSurface* cut, void* points, void* chains)
{
    gp_Pln plane;
    if (!cuttingPlane(cut, plane))
        return;
    if (chains && !chainsOut(planeSections(shape, plane, dbEps), static_cast<CurveTable*>(chains)))
        return;
    // When the points fail after the chains were handed out, the chains are freed again, so the
    // caller is not left with half a result.
    if (points && !touchesOut(shape, plane, static_cast<dbPointList*>(points)) && chains)
        cv_FreeCstab(static_cast<CurveTable*>(chains));
}

// The entry points call this before any check, so an early return leaves zeroed tables and not
// whatever the caller's memory held. The pointers must be to a dbPointList and a CurveTable.
void clearOutputs(void* points, void* chains)
{
    if (points)
        *static_cast<dbPointList*>(points) = dbPointList{};
    if (chains)
        *static_cast<CurveTable*>(chains) = CurveTable{};
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void moIntBody(int body, dbSurface* cut, void* points, void* chains, int)
try {
    clearOutputs(points, chains);
    if (!given(cut))
        return;
    const BodyInModel found = currentModelBody(body);
    // The shells are cut together as one compound.
    if (found)
        sectionOf(found.body->compound(), cut, points, chains);
} catch (...) {
    kit::failed();
}

void moIntFace(int body, int loop, dbSurface* cut, void* points, void* chains, int)
try {
    clearOutputs(points, chains);
    if (!given(cut))
        return;
    const BodyInModel found = currentModelBody(body);
    const LoopEntry* face = found ? liveFace(*found.body, loop) : nullptr;
    // The trimmed face is cut alone, so the chains stop at its boundary.
    if (face)
        sectionOf(face->face, cut, points, chains);
} catch (...) {
    kit::failed();
}

void moFreeJCurve(void* chains)
try {
    cv_FreeCstab(static_cast<CurveTable*>(chains));
} catch (...) {
    kit::failed();
}

void moFreeJPoint(void* points)
try {
    if (!points)
        return;
    auto* list = static_cast<dbPointList*>(points);
    // The array is freed but the struct stays the caller's. Resetting it drops the dangling
    // pointer, so a second call does not free the same array twice.
    db_Free(list->points);
    *list = dbPointList{};
} catch (...) {
    kit::failed();
}

}  // extern "C"
