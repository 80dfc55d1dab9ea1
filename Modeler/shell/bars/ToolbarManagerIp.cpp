/*
 * Supplies a table with one row and docks its bar at the top; creating and filling the bar is left
 * to the base class.
 */
#include "ToolbarManagerIp.h"

#include "FrameWnd.h"

IMPLEMENT_DYNAMIC(CToolbarManagerIp, CToolbarManagerEx)

namespace {

constexpr int kInPlaceBar39200[] = {57643, 57644, 31000, 0, 57666, 0, 31041, 31042, 31043, 31044, 31045, 31046,
    31047, 0, 35000, 35001, 35002, 35003, 0, 35010, 35011, 35012, 35013, 0, 35030, 35031, 35032, 35033, 0, 35020,
    35021, 35022, 35023, 0, 35025, 35024, 0, 35027};

constexpr ToolbarRowSpec kRows[] = {
    {39200, "標準", true, CBRS_ALIGN_TOP, 1, kInPlaceBar39200},
};

}  // namespace

CToolbarManagerIp::CToolbarManagerIp() : CToolbarManagerEx(kRows, 0) {}

void CToolbarManagerIp::ApplyDefaultLayout()
{
    // Index 0 is the only row of kRows, so a second row would need its own docking call here.
    m_pFrame->DockControlBar(GetToolBarAt(0), AFX_IDW_DOCKBAR_TOP);
}
