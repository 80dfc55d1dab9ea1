/*
 * Turns two points into the four corners of a rectangle whose sides follow x and y. The first
 * point is a corner or the centre, by the command id. Band and sent text both use Corners, so the
 * preview and the result agree.
 */
#include "RectangleCommands.h"

#include "CommandIds.h"
#include "KernelTolerance.h"
#include "Lib/PrimitivePolyline.h"
#include "shell/CValueInputWnd.h"

#include <cmath>

CRectangleCommand::CRectangleCommand(int id)
    : CPointFigureCommand(id, 2, WireErrors::kPolyline), m_bFromCentre(id == ID_WIRE_RECTANGLE_CENTRE)
{
}

int CRectangleCommand::PromptOf(int step) const
{
    if (step == 0) return m_bFromCentre ? 20513 : 20501;
    return 20526;
}

void CRectangleCommand::EnterStep(int step)
{
    CPointFigureCommand::EnterStep(step);
    if (step == 1) g_wndValueInput.SetPointText(m_ptLast, 1);
}

int CRectangleCommand::Check(int step, bool& beep)
{
    if (step != 2) return step;
    const CCoord first = PointOf(0), corner = PointOf(1);
    // From the centre, an offset of nothing in x or in y leaves no width or height, so each axis
    // is tested alone.
    const bool flat = m_bFromCentre ? std::fabs(corner.x - first.x) <= dbEps || std::fabs(corner.y - first.y) <= dbEps
                                    : SamePoint(first, corner);
    if (!flat) return step;
    beep = true;
    return 1;
}

std::array<CCoord, 4> CRectangleCommand::Corners(const CCoord& first, const CCoord& corner) const
{
    const double z = first.z;
    if (!m_bFromCentre)
        return {CCoord(first.x, first.y, z), CCoord(corner.x, first.y, z), CCoord(corner.x, corner.y, z),
                CCoord(first.x, corner.y, z)};
    // The corner is mirrored through the centre: centre (5,5) and corner (8,7) give (2,3), and the
    // corners run (8,7), (8,3), (2,3), (2,7).
    const double x = 2.0 * first.x - corner.x, y = 2.0 * first.y - corner.y;
    return {CCoord(corner.x, corner.y, z), CCoord(corner.x, y, z), CCoord(x, y, z), CCoord(x, corner.y, z)};
}

void CRectangleCommand::DrawFeedback(CModelerView* view, int)
{
    if (m_nStep != 1) return;
    const std::array<CCoord, 4> corners = Corners(PointOf(0), m_ptLast);
    CPolyline band;
    for (const CCoord& corner : corners) band.AddPoint(corner);
    // The band needs its first corner again to close; the sent text closes by #m{1}.
    band.AddPoint(corners[0]);
    DrawBand(view, band);
}

int CRectangleCommand::Execute()
{
    CString text = "[ ";
    for (const CCoord& corner : Corners(PointOf(0), PointOf(1))) text += PointText(corner.x, corner.y) + " ";
    return SendWire(text + "] #m{1} $polylnX $pop;");
}
