/*
 * Paves a box-shaped slab with Open CASCADE calls alone and adds up the stones and their volume.
 * PaveDirectly runs the same pattern twice, along y for rows and then along x within each row:
 * split takes off what lies below a coordinate, cutGap removes the gap from the remainder, and
 * that remainder enters the next round.
 */
#include "PavingBaseline.h"

#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>

namespace {

gp_Pnt centreOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.CentreOfMass();
}

// Splits the shape at the coordinate along the axis (0 x, 1 y): the solids below and the solids above.
void split(const TopoDS_Shape& shape, int axis, double at, std::vector<TopoDS_Shape>& below, TopoDS_Shape& above)
{
    const gp_Dir normal = axis == 0 ? gp_Dir(-1, 0, 0) : gp_Dir(0, -1, 0);
    const gp_Pnt origin = axis == 0 ? gp_Pnt(at, 0, 0) : gp_Pnt(0, at, 0);
    const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(origin, normal), -1e5, 1e5, -1e5, 1e5).Face();
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(shape);
    tools.Append(plane);
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    splitter.Build();
    TopoDS_Compound rest;
    BRep_Builder builder;
    builder.MakeCompound(rest);
    for (TopExp_Explorer s(splitter.Shape(), TopAbs_SOLID); s.More(); s.Next()) {
        const gp_Pnt c = centreOf(s.Current());
        // No solid crosses the plane after the split, so the side of its centre of mass is the
        // side of the whole solid.
        if ((axis == 0 ? c.X() : c.Y()) < at)
            below.push_back(s.Current());
        else
            builder.Add(rest, s.Current());
    }
    // Assigned only once shape has been read, because PaveDirectly passes one variable as both.
    above = rest;
}

// Cuts away the gap from the coordinate along the axis up to at + gap.
TopoDS_Shape cutGap(const TopoDS_Shape& shape, int axis, double at, double gap)
{
    // The box spans -1e4 to 1e4 in the other two directions, so the cut goes right through only
    // where the shape stays in that range.
    const gp_Pnt corner = axis == 0 ? gp_Pnt(at, -1e4, -1e4) : gp_Pnt(-1e4, at, -1e4);
    const TopoDS_Shape slab = axis == 0 ? BRepPrimAPI_MakeBox(corner, gap, 2e4, 2e4).Shape()
                                        : BRepPrimAPI_MakeBox(corner, 2e4, gap, 2e4).Shape();
    return BRepAlgoAPI_Cut(shape, slab).Shape();
}

}  // namespace

PavingBaselineResult PaveDirectly(double width, double length, double t, double size, double gap)
{
    PavingBaselineResult result;
    TopoDS_Shape rest = BRepPrimAPI_MakeBox(width, length, t).Shape();
    std::vector<TopoDS_Shape> rows;
    // y - size is where the row starts, so the loop runs while a row still starts inside the slab.
    // With length 1000, size 300 and gap 10, y takes 300, 610, 920 and 1230; the last row is the
    // narrow piece from 930 to 1000.
    for (double y = size; y < length + size; y += size + gap) {
        std::vector<TopoDS_Shape> below;
        split(rest, 1, y, below, rest);
        rows.insert(rows.end(), below.begin(), below.end());
        rest = cutGap(rest, 1, y, gap);
    }
    for (TopoDS_Shape row : rows) {
        for (double x = size; x < width + size; x += size + gap) {
            std::vector<TopoDS_Shape> stones;
            split(row, 0, x, stones, row);
            for (const TopoDS_Shape& stone : stones) {
                GProp_GProps props;
                BRepGProp::VolumeProperties(stone, props);
                // With the default density of one, the mass is the volume.
                result.volume += props.Mass();
                ++result.stones;
            }
            row = cutGap(row, 0, x, gap);
        }
    }
    return result;
}
