/*
 * Collects the shells of the given bodies into one hidden-line computation, projects and hides
 * them together, then counts the resulting edges.
 */
#include "HiddenLineBaseline.h"

#include <vector>

#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Ax2.hxx>

#include "Body.h"
#include "Lookup.h"
#include "Model.h"

int HideLinesDirectly(int n, const int* bodies, const int* models, const double eye[3], const double up[3],
                      const double origin[3])
{
    Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
    for (int i = 0; i < n; ++i) {
        const kit::Body* body = kit::bodyIfLive(kit::modelIfLive(models[i]), bodies[i]);
        if (!body)
            return -1;
        for (const kit::Shell& shell : body->shells)
            if (!shell.shape.IsNull())
                algo->Add(shell.shape);
    }
    // The projector looks against its z axis, hence the negated eye: eye (0,0,-1) with up (0,1,0)
    // gives z (0,0,1) and x (1,0,0). An up parallel to eye makes the cross product throw.
    const gp_Dir z(-kit::inputVector(eye)), y(kit::inputVector(up));
    algo->Projector(HLRAlgo_Projector(gp_Ax2(kit::inputPoint(origin), z, y.Crossed(z))));
    algo->Update();
    algo->Hide();
    HLRBRep_HLRToShape result(algo);
    int edges = 0;
    // A compound without edges comes back null, which the explorer treats as empty.
    for (const TopoDS_Shape& compound : {result.VCompound(), result.OutLineVCompound(), result.Rg1LineVCompound()})
        for (TopExp_Explorer e(compound, TopAbs_EDGE); e.More(); e.Next())
            ++edges;
    return edges;
}
