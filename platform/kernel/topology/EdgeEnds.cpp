// The end positions of an edge, in the coordinates of the current mode.
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include "Arguments.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

extern "C" {

void raEVertexPosition(int body, int edge, double start[3], double end[3])
try {
    if (!given(start, end))
        return;
    const EdgeEntry* e = liveEntity(body, edge, &Body::edges);
    if (!e)
        return;
    TopoDS_Vertex first, last;
    TopExp::Vertices(e->edge, first, last);
    if (first.IsNull() || last.IsNull()) {
        raiseError(kErrDegenerate);
        return;
    }
    outputPoint(BRep_Tool::Pnt(first), start);
    outputPoint(BRep_Tool::Pnt(last), end);
} catch (...) {
    kit::failed();
}

}  // extern "C"
