/*
 * Offers two joint choices and shows the bitmap that matches the current one, on opening and again
 * at each click.
 */
#include "panels/DlgModelJoint.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"

namespace {

constexpr UINT kTemplate = 1604;
constexpr UINT kBitmaps[2] = {12056, 12057};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgModelJoint, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnChoose)
END_MESSAGE_MAP()

CDlgModelJoint::CDlgModelJoint(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgModelJoint::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4001, m_picture);
    DDX_Radio(pDX, 4401, m_nChoice);
}

BOOL CDlgModelJoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Both bitmaps are loaded before ShowChoice hands one to the picture control.
    for (int i = 0; i < 2; ++i) m_bitmaps[i].LoadBitmap(kBitmaps[i]);
    ShowChoice();
    return TRUE;
}

void CDlgModelJoint::OnChoose(UINT id)
{
    m_nChoice = int(id) - 4401;
    ShowChoice();
}

void CDlgModelJoint::ShowChoice()
{
    // Any choice other than 1, such as -1 for no selection, falls back to the first bitmap.
    m_picture.SetBitmap(&m_bitmaps[m_nChoice == 1 ? 1 : 0]);
}
