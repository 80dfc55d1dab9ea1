#include "CutBaseline.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <ShapeUpgrade_ShapeDivideClosed.hxx>

namespace {

// A cylinder along z with its side split into four faces, as the plot's holes are made.
TopoDS_Shape quarteredCylinder(double x, double y, double radius)
{
    ShapeUpgrade_ShapeDivideClosed divide(
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -10), gp::DZ(), gp::DX()), radius, 2000).Solid());
    divide.SetNbSplitPoints(3);
    divide.Perform();
    return divide.Result();
}

}  // namespace

struct CutBaseline::Shapes {
    TopoDS_Shape die, tool;
};

CutBaseline::CutBaseline(double x, double y) : m_shapes(std::make_unique<Shapes>())
{
    const TopoDS_Shape box =
        BRepPrimAPI_MakeBox(gp_Ax2(gp_Pnt(x - 325, y - 100, 200), gp::DZ(), gp::DX()), 650, 200, 700).Solid();
    m_shapes->die = BRepAlgoAPI_Cut(box, quarteredCylinder(x, y, 48)).Shape();
    m_shapes->tool = quarteredCylinder(x + 250, y, 4);
}

CutBaseline::~CutBaseline() = default;

bool CutBaseline::Cut() const
{
    BRepAlgoAPI_Cut cut(m_shapes->die, m_shapes->tool);
    return cut.IsDone() && !cut.HasErrors();
}
