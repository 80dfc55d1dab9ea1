#include "HollowBaseline.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <gp_Circ.hxx>

namespace {

// The cove's section at the start a of the edge a -> b: the quarter disc of radius r about a inside the stone,
// whose faces there have the outward normals up and side.
TopoDS_Wire CoveSection(const gp_Pnt& a, const gp_Dir& along, const gp_Dir& side, double r)
{
    const gp_Dir up(0, 0, 1);
    const gp_Pnt below = a.Translated(gp_Vec(up) * -r), inside = a.Translated(gp_Vec(side) * -r);
    const gp_Circ circle(gp_Ax2(a, along), r);
    BRepBuilderAPI_MakeWire wire;
    wire.Add(BRepBuilderAPI_MakeEdge(a, below));
    wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(circle, below, inside, Standard_True).Value()));
    wire.Add(BRepBuilderAPI_MakeEdge(inside, a));
    return wire.Wire();
}

}  // namespace

double CoveTopEdgesDirectly(double lx, double ly, double lz, double r)
{
    TopoDS_Shape stone = BRepPrimAPI_MakeBox(gp_Pnt(-lx / 2, -ly / 2, 0), lx, ly, lz).Shape();
    const gp_Pnt corners[4] = {{-lx / 2, -ly / 2, lz}, {lx / 2, -ly / 2, lz}, {lx / 2, ly / 2, lz}, {-lx / 2, ly / 2, lz}};
    for (int i = 0; i < 4; ++i) {
        const gp_Pnt a = corners[i], b = corners[(i + 1) % 4];
        const gp_Dir along(gp_Vec(a, b));
        const gp_Dir side = along.Crossed(gp_Dir(0, 0, 1)).Reversed();  // outward across the edge
        BRepOffsetAPI_MakePipeShell pipe(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(a, b)).Wire());
        pipe.Add(CoveSection(a, along, side, r));
        pipe.Build();
        pipe.MakeSolid();
        stone = BRepAlgoAPI_Cut(stone, pipe.Shape()).Shape();
    }
    GProp_GProps props;
    BRepGProp::VolumeProperties(stone, props);
    return props.Mass();
}
