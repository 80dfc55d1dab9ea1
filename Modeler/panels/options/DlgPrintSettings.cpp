/*
 * Edits whether the background and the grid are printed, and the background colour. The handlers
 * write each choice to the members at once, while ShowValues does the reverse when the dialog
 * opens and after a file is read. Reading and writing a file both pass the values through
 * g_cSystemSettings.
 */
#include "panels/DlgPrintSettings.h"

#include "ColorDialog.h"
#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"


BEGIN_MESSAGE_MAP(CDlgPrintSettings, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4402, OnBackground)
    ON_CONTROL_RANGE(BN_CLICKED, 4403, 4404, OnGrid)
    ON_BN_CLICKED(4201, OnColor)
    ON_BN_CLICKED(5141, OnReadFile)
    ON_BN_CLICKED(5142, OnWriteFile)
END_MESSAGE_MAP()

CDlgPrintSettings::CDlgPrintSettings(CWnd* pParent) : CDialog(IDD_PRINT_SETTINGS, pParent) {}

void CDlgPrintSettings::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4201, m_colorButton);
}

BOOL CDlgPrintSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    ShowValues();
    return TRUE;
}

void CDlgPrintSettings::ShowValues()
{
    // The two pairs run in opposite order: the background is on with the second button, 4402, the
    // grid with the first, 4403.
    CheckRadioButton(4401, 4402, m_bBackground ? 4402 : 4401);
    CheckRadioButton(4403, 4404, m_bGrid ? 4403 : 4404);
    m_colorButton.SetColor(m_crBackground);
}

void CDlgPrintSettings::OnBackground(UINT nID)
{
    m_bBackground = nID == 4402 ? 1 : 0;
}

void CDlgPrintSettings::OnGrid(UINT nID)
{
    m_bGrid = nID == 4403 ? 1 : 0;
}

void CDlgPrintSettings::OnColor()
{
    // CC_RGBINIT makes the colour dialog start from the present colour.
    CColorDialog dialog(m_crBackground, CC_FULLOPEN | CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK) return;
    m_crBackground = dialog.GetColor();
    m_colorButton.SetColor(m_crBackground);
}

void CDlgPrintSettings::OnReadFile()
{
    const CString path = ChooseSettingsFile(TRUE);
    // An empty path ends the command before the settings or members change.
    if (path.IsEmpty()) return;
    WithConfigurationFile(path, [] { g_cSystemSettings.LoadPrint(); });
    // LoadPrint fills g_cSystemSettings, so the members are copied from there before they are
    // shown.
    m_bBackground = g_cSystemSettings.m_bPrintBackground;
    m_bGrid = g_cSystemSettings.m_bPrintGrid;
    m_crBackground = g_cSystemSettings.m_crPrintBackground;
    ShowValues();
}

void CDlgPrintSettings::OnWriteFile()
{
    const CString path = ChooseSettingsFile(FALSE);
    if (path.IsEmpty()) return;
    // The settings take the panel's values first, because SavePrint is called on them without
    // arguments.
    g_cSystemSettings.m_bPrintBackground = m_bBackground;
    g_cSystemSettings.m_bPrintGrid = m_bGrid;
    g_cSystemSettings.m_crPrintBackground = m_crBackground;
    WithConfigurationFile(path, [] { g_cSystemSettings.SavePrint(); });
}
