/*
 * Asks for the options of a saved image in a dialog that folds. The radio groups travel through
 * the data exchange, while the three checks are set at opening and stored when clicked. The check
 * for m_bZoom also unfolds or folds the dialog through Layout.
 */
#include "panels/DlgSaveImageOptions.h"

#include "DataExchange.h"
#include "Lib/GLRender.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgSaveImageOptions, CDialog)
    ON_BN_CLICKED(4301, OnOption1)
    ON_BN_CLICKED(4302, OnOption2)
    ON_BN_CLICKED(4303, OnZoom)
END_MESSAGE_MAP()

CDlgSaveImageOptions::CDlgSaveImageOptions(CWnd* pParent) : CDialog(IDD_SAVE_IMAGE_OPTIONS, pParent) {}

void CDlgSaveImageOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 4401, m_nStyle);
    DDX_Radio(pDX, 4405, m_nSize);
}

BOOL CDlgSaveImageOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    CheckDlgButton(4301, m_bOption1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4302, m_bOption2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(4303, m_bZoom ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* twice = GetDlgItem(4406)) twice->EnableWindow(GetGLSettingValue(0) == 0);
    Layout();
    return TRUE;
}

void CDlgSaveImageOptions::OnOption1()
{
    m_bOption1 = IsDlgButtonChecked(4301) ? 1 : 0;
}

void CDlgSaveImageOptions::OnOption2()
{
    m_bOption2 = IsDlgButtonChecked(4302) ? 1 : 0;
}

void CDlgSaveImageOptions::OnZoom()
{
    m_bZoom = IsDlgButtonChecked(4303) ? 1 : 0;
    Layout();
}

// Changes the height alone: the width is read back from the window, and SWP_NOMOVE makes the zero
// position ignored.
void CDlgSaveImageOptions::Layout()
{
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), m_bZoom ? kUnfoldedHeight : kFoldedHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Hidden controls keep their state, so choices made while unfolded still count after folding.
    for (int id : {4302, 4402, 4403, 4404, 4001})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(m_bZoom ? SW_SHOW : SW_HIDE);
}
