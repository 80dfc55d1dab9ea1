/*
 * Turns a shell number into one ordered wire for the sweeps and finds the plane of such a wire;
 * pathWire is profileWire without the position, so both refuse the same shells.
 */
#include "operations/sweeps/SweepPaths.h"

#include <BRepLib_FindSurface.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "WireChains.h"

namespace kit {

bool profileWire(const Body& body, int loopOrShell, TopoDS_Wire& wire, int& position)
{
    position = liveShell(body, loopOrShell);
    if (position < 0)
        return false;
    const TopoDS_Shape& shell = body.shells[position].shape;
    if (shell.ShapeType() != TopAbs_WIRE) {
        raiseError(kErrWrongKind);
        return false;
    }
    int edges = 0;
    for (TopExp_Explorer e(shell, TopAbs_EDGE); e.More(); e.Next())
        ++edges;
    const std::vector<TopoDS_Edge> chain = chainEdges(TopoDS::Wire(shell));
    // The chain is compared with the shell's own edge count: if 5 edges give a chain of 4, one
    // hangs off it and the wire is refused.
    if (chain.empty() || static_cast<int>(chain.size()) != edges) {
        raiseError(kErrPathBranches);
        return false;
    }
    wire = wireOf(chain);
    return true;
}

bool pathWire(const Body& body, int loopOrShell, TopoDS_Wire& wire)
{
    int position = -1;
    return profileWire(body, loopOrShell, wire, position);
}

bool wirePlane(const TopoDS_Wire& wire, gp_Pln& plane)
{
    // The search accepts planes only, so a wire on a curved surface fails.
    BRepLib_FindSurface find(wire, dbEps, Standard_True);
    if (!find.Found())
        return false;
    const Handle(Geom_Plane) found = Handle(Geom_Plane)::DownCast(find.Surface());
    if (found.IsNull())
        return false;
    plane = found->Pln();
    return true;
}

}  // namespace kit
