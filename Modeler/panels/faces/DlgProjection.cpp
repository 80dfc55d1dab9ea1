/*
 * Asks for a projection direction, 0 to 4, and a select-frame flag, and follows direction 4 with a
 * second panel for the vector. Two dialogs share this code: each derived class passes its
 * template, its five radio ids and its check id, and the base class works through m_radios and
 * m_nCheck. RunWithVector is the entry that chains the panels and hands the results back.
 */
#include "panels/DlgProjection.h"

#include "panels/DlgDirectionVector.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kProjectCurveRadios[5] = {5544, 5545, 5546, 5547, 5548};
constexpr int kProjectCurveCheck = 5549;
constexpr int kDivideFaceRadios[5] = {5431, 5432, 5433, 5434, 5436};
constexpr int kDivideFaceCheck = 5435;
constexpr int kVectorDirection = 4;

}  // namespace

// One map serves both templates, so it lists the ids of both. The divide-face radios need two
// ranges because 5435, in their midst, is the check.
BEGIN_MESSAGE_MAP(CDlgProjection, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5544, 5548, OnDirection)
    ON_CONTROL_RANGE(BN_CLICKED, 5431, 5434, OnDirection)
    ON_CONTROL_RANGE(BN_CLICKED, 5436, 5436, OnDirection)
    ON_CONTROL_RANGE(BN_CLICKED, 5549, 5549, OnSelectFrame)
    ON_CONTROL_RANGE(BN_CLICKED, 5435, 5435, OnSelectFrame)
END_MESSAGE_MAP()

CDlgProjection::CDlgProjection(UINT templateId, const int (&radios)[5], int check, CWnd* pParent)
    : CDialog(templateId, pParent), m_nCheck(check)
{
    std::copy(std::begin(radios), std::end(radios), m_radios);
}

CDlgProjectCurve::CDlgProjectCurve(CWnd* pParent)
    : CDlgProjection(IDD_PROJECT_CURVE, kProjectCurveRadios, kProjectCurveCheck, pParent)
{
}

CDlgDivideFaceByProjection::CDlgDivideFaceByProjection(CWnd* pParent)
    : CDlgProjection(IDD_DIVIDE_FACE_BY_PROJECTION, kDivideFaceRadios, kDivideFaceCheck, pParent)
{
}

// Returns 1 with direction and selectFrame filled in, or 0 with the caller's arguments as they
// were, unless an earlier round had already accepted a vector.
int CDlgProjection::RunWithVector(int& direction, int& selectFrame, double vector[3])
{
    m_nDirection = direction;
    m_bSelectFrame = selectFrame;
    for (;;) {
        if (DoModal() != IDOK) return 0;
        if (m_nDirection == kVectorDirection) {
            CDlgDirectionVector panel;
            panel.m_dX = vector[0];
            panel.m_dY = vector[1];
            panel.m_dZ = vector[2];
            // Cancelling the vector panel goes back to the first panel, which reopens with the
            // direction and flag just chosen.
            if (panel.DoModal() != IDOK) continue;
            vector[0] = panel.m_dX;
            vector[1] = panel.m_dY;
            vector[2] = panel.m_dZ;
        }
        direction = m_nDirection;
        selectFrame = m_bSelectFrame;
        return 1;
    }
}

BOOL CDlgProjection::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (m_nDirection < 0 || m_nDirection > 4) m_nDirection = 2;
    for (int i = 0; i < 5; ++i) CheckDlgButton(m_radios[i], i == m_nDirection ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_nCheck, m_bSelectFrame ? BST_CHECKED : BST_UNCHECKED);
    ApplyCheck();
    return TRUE;
}

void CDlgProjection::OnDirection(UINT nID)
{
    // The place of the radio in m_radios is the direction: 5436 is the fifth divide-face id and
    // gives 4, as 5548 does in the other dialog.
    const int* found = std::find(std::begin(m_radios), std::end(m_radios), int(nID));
    if (found == std::end(m_radios)) return;
    m_nDirection = int(found - m_radios);
    ApplyCheck();
}

void CDlgProjection::OnSelectFrame(UINT nID)
{
    if (int(nID) == m_nCheck) m_bSelectFrame = IsDlgButtonChecked(m_nCheck) ? 1 : 0;
}

void CDlgProjection::ApplyCheck()
{
    // Only directions 0 to 2 can use the frame check. Disabling it leaves m_bSelectFrame
    // unchanged, so the flag comes back when such a direction is chosen again.
    if (CWnd* check = GetDlgItem(m_nCheck)) check->EnableWindow(m_nDirection <= 2);
}
