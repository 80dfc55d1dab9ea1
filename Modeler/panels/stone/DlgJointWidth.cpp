/*
 * Edits one joint width, held in m_dWidth in internal units and converted only on its way to and
 * from the edit box. The width starts from the global system settings. Loading takes it from there
 * again, and saving is the only step here that writes it back.
 */
#include "panels/DlgJointWidth.h"

#include "DataExchange.h"
#include "ConfigurationSection.h"
#include "KernelTolerance.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

namespace {

constexpr UINT kTemplate = 1557;
constexpr int kWidthEdit = 4101;
constexpr int kLoad = 5141;
constexpr int kSave = 5142;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgShellJointDivide, CDialog)
    ON_EN_CHANGE(kWidthEdit, OnWidthChange)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CDlgShellJointDivide::CDlgShellJointDivide(CWnd* pParent)
    : CDialog(kTemplate, pParent), m_dWidth(g_cSystemSettings.m_dStoneJoint)
{
}

void CDlgShellJointDivide::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kWidthEdit);
}

BOOL CDlgShellJointDivide::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    ShowWidth();
    return TRUE;
}

void CDlgShellJointDivide::ShowWidth()
{
    double shown = m_dWidth;
    ToDisplayUnit(shown);
    m_shown.Show(*this, kWidthEdit, shown, FormatLength(shown));
    UpdateButtons();
}

void CDlgShellJointDivide::OnWidthChange()
{
    m_dWidth = m_shown.Read(*this, kWidthEdit);
    FromDisplayUnit(m_dWidth);
    UpdateButtons();
}

void CDlgShellJointDivide::UpdateButtons()
{
    // A width a hair below zero still passes, so rounding noise around a zero joint doesn't
    // disable OK and save.
    const BOOL ok = m_dWidth >= -dbEps ? TRUE : FALSE;
    for (int id : {IDOK, kSave})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(ok);
}

void CDlgShellJointDivide::OnLoad()
{
    if (!LoadConfigurationSection(this, [] { g_cSystemSettings.LoadStoneJoint(); })) return;
    m_dWidth = g_cSystemSettings.m_dStoneJoint;
    // The edit box keeps the old width until this call.
    ShowWidth();
}

void CDlgShellJointDivide::OnSave()
{
    if (!UpdateData(TRUE)) return;
    // Taken after the exchange has passed. The callback holds its own copy, and the settings
    // change only when it runs.
    const double width = m_dWidth;
    SaveConfigurationSection(this, [width] {
        g_cSystemSettings.m_dStoneJoint = width;
        g_cSystemSettings.SaveStoneJoint();
    });
}
