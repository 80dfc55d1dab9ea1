/*
 * A modal dialog asks for a rotation angle and one of three axes, and leaves both in members that
 * the handlers keep current. Nothing is carried in from an earlier run, and a zero angle does not
 * block OK.
 */
#include "panels/DlgFrameRotate.h"

#include "DataExchange.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kAngleEdit = 4101;
constexpr int kFirstAxis = 5069;
constexpr int kLastAxis = 5071;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgFrameRotate, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5069, 5071, OnAxis)
    ON_EN_CHANGE(4101, OnChangeAngle)
END_MESSAGE_MAP()

CDlgFrameRotate::CDlgFrameRotate(CWnd* pParent) : CDialog(IDD_FRAME_ROTATE, pParent) {}

void CDlgFrameRotate::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kAngleEdit);
}

BOOL CDlgFrameRotate::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_dAngle = 0.0;
    // Each opening starts from angle 0 and axis 2, whatever the members held before DoModal.
    m_nAxis = 2;
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(kAngleEdit))) {
        edit->LimitText(16);
        edit->SetWindowText(FormatAngle(0.0).c_str());
    }
    // SetWindowText has just run OnChangeAngle, so the exact zero is put back over the parsed
    // text.
    m_dAngle = 0.0;
    CheckRadioButton(kFirstAxis, kLastAxis, kFirstAxis + m_nAxis);
    return TRUE;
}

// The three ids are consecutive: 5069 gives 0, 5070 gives 1 and 5071 gives 2. The message map must
// keep the same bounds.
void CDlgFrameRotate::OnAxis(UINT nID)
{
    m_nAxis = int(nID) - kFirstAxis;
}

void CDlgFrameRotate::OnChangeAngle()
{
    m_dAngle = ReadDoubleOf(GetDlgItem(kAngleEdit));
}
