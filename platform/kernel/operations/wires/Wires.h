// Wire shells built from curves in one step, and wires joined where their ends meet.
#pragma once

#include <vector>

#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

namespace kit {

struct Model;
struct Body;

// A piece of a wire in model coordinates, run from parameter first to last.
struct WirePiece {
    Handle(Geom_Curve) curve;
    double first = 0.0;
    double last = 0.0;
};

// An edge on the curve from parameter first at vertex start to parameter last at vertex end (first may exceed last:
// the edge then runs the curve backwards); the vertices take the curve's ends within their tolerance.
TopoDS_Edge edgeOnCurve(const Handle(Geom_Curve)& curve, double first, double last, const TopoDS_Vertex& start,
                        const TopoDS_Vertex& end);

// Adds a wire shell of the pieces to the body: each piece starts where the one before ends (within dbEps), and
// a closed wire's last piece ends where the first starts. Returns the new edges in order (and the wire's loop);
// empty with the error raised, 2544 for a piece without length.
std::vector<int> addWire(Model& model, int body, const std::vector<WirePiece>& pieces, bool closed,
                         int* loop = nullptr);

// Joins the wires holding the edges into one wire shell where their ends meet (within dbEps) and closes it when
// its own two ends meet; where those wires leave ends open, the body's other open wires that touch them end to end
// join too when together they close. Returns its shell number; 0 with 2720 when the wires do not make one chain,
// 2005 when an edge lies in no wire.
int joinEdgeWires(int body, const std::vector<int>& edges);

// The loop of the wire shell holding the edge; 0 with 2005 when the edge lies in no wire.
int wireLoopOf(const Body& body, int edge);

// Closes the open wire of the loop when its two ends meet within dbEps; true when it is closed afterwards.
bool closeWireIfEndsMeet(Model& model, int body, int loop);

}  // namespace kit
