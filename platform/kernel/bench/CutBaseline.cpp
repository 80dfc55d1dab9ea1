/*
 * Times nothing itself: the constructor prepares a die with its own hole already cut and a second
 * cylinder as the tool, so that Cut performs just the one boolean. Cut keeps no result and can be
 * repeated on the same shapes.
 */
#include "CutBaseline.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include "DividedCylinder.h"
#include "PlotMeasures.h"

namespace {

// A cylinder along z with its side split into four faces, the shape the kit gives the plot's holes.
TopoDS_Shape quarteredCylinder(double x, double y, double radius)
{
    return kit::dividedCylinder(gp_Ax2(gp_Pnt(x, y, -10), gp::DZ(), gp::DX()), radius, 2000, 4);
}

}  // namespace

struct CutBaseline::Shapes {
    TopoDS_Shape die, tool;
};

CutBaseline::CutBaseline(int stone) : m_shapes(std::make_unique<Shapes>())
{
    using namespace plotmodel;
    const double x = StoneX(stone), y = StoneY(stone);
    const Die die = DieOf(stone);
    const gp_Pnt corner(x - die.width / 2, y - kDieDepth / 2, kBaseHeight);
    const TopoDS_Shape box =
        BRepPrimAPI_MakeBox(gp_Ax2(corner, gp::DZ(), gp::DX()), die.width, kDieDepth, die.height).Solid();
    m_shapes->die = BRepAlgoAPI_Cut(box, quarteredCylinder(x + die.holeOffset, y, die.holeRadius)).Shape();
    m_shapes->tool = quarteredCylinder(x + kEditHoleOffset, y, kEditHoleRadius);
}

// Defined here because unique_ptr needs the complete Shapes to delete it.
CutBaseline::~CutBaseline() = default;

bool CutBaseline::Cut() const
{
    // A new algorithm object for each call means no call reuses the work of an earlier one.
    BRepAlgoAPI_Cut cut(m_shapes->die, m_shapes->tool);
    return cut.IsDone() && !cut.HasErrors();
}
