/*
 * Sets a three-part vector by typing, by picking an axis or by reversing it. The handlers work on
 * m_vector; Refill writes it into the edits, and the change notices this raises come back through
 * OnChangePart. Whatever alters the vector ends in UpdateOkButton, so OK follows it at once.
 */
#include "DlgThickenDirection.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

#include <cmath>

namespace {

constexpr int kFirstPart = 5437;
constexpr int kFirstAxis = 4401;
constexpr int kFree = 4404;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgThickenDirection, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnAxis)
    ON_BN_CLICKED(4404, OnFree)
    ON_BN_CLICKED(4201, OnReverse)
    ON_CONTROL_RANGE(EN_CHANGE, 5437, 5439, OnChangePart)
END_MESSAGE_MAP()

CDlgThickenDirection::CDlgThickenDirection(CWnd* pParent) : CDialog(IDD_THICKEN_DIRECTION, pParent) {}

void CDlgThickenDirection::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int id = kFirstPart; id < kFirstPart + 3; ++id) DDV_HoldsNumber(pDX, id);
}

INT_PTR CDlgThickenDirection::RunWith(CCoord& vector)
{
    m_vector[0] = vector.x;
    m_vector[1] = vector.y;
    m_vector[2] = vector.z;
    const INT_PTR result = DoModal();
    if (result == IDOK) vector = CCoord(m_vector[0], m_vector[1], m_vector[2]);
    return result;
}

BOOL CDlgThickenDirection::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // The panel opens with the free choice even for a vector that lies on an axis, so the parts
    // can be typed at once.
    CheckRadioButton(kFirstAxis, kFree, kFree);
    Refill();
    EnableParts(TRUE);
    UpdateOkButton();
    return TRUE;
}

void CDlgThickenDirection::OnAxis(UINT nID)
{
    // Button 4402 gives index 1 and so the vector (0, 1, 0); the earlier parts are lost.
    for (int i = 0; i < 3; ++i) m_vector[i] = int(nID) - kFirstAxis == i ? 1.0 : 0.0;
    Refill();
    EnableParts(FALSE);
}

void CDlgThickenDirection::OnFree()
{
    EnableParts(TRUE);
}

void CDlgThickenDirection::OnReverse()
{
    for (double& part : m_vector) part = -part;
    Refill();
}

void CDlgThickenDirection::OnChangePart(UINT nID)
{
    m_vector[nID - kFirstPart] = ReadDoubleOf(GetDlgItem(int(nID)));
    UpdateOkButton();
}

void CDlgThickenDirection::Refill()
{
    // Filling an edit reads it back: keep the parts as they are.
    const double parts[3] = {m_vector[0], m_vector[1], m_vector[2]};
    for (int i = 0; i < 3; ++i) SetDlgItemText(kFirstPart + i, FormatLength(parts[i]).c_str());
    // By now OnChangePart has replaced the members with the formatted text read back, so without
    // this a refill could round the vector to the digits shown.
    for (int i = 0; i < 3; ++i) m_vector[i] = parts[i];
    UpdateOkButton();
}

void CDlgThickenDirection::EnableParts(BOOL enable)
{
    for (int i = 0; i < 3; ++i)
        if (CWnd* edit = GetDlgItem(kFirstPart + i)) edit->EnableWindow(enable);
}

void CDlgThickenDirection::UpdateOkButton()
{
    bool any = false;
    // One part beyond dbEps is enough: (0, 0, -1) passes, while a zero vector, which has no
    // direction, turns OK off.
    for (double part : m_vector) any = any || std::fabs(part) > dbEps;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(any);
}
