/*
 * Edits the appearance values of 3D dimensions: text size, offsets, arrows and display mode. Two
 * tables tie each control to its member, and the display, limit and change code loops over them.
 * Edits go straight into the members, while g_cSystemSettings is reached through CopyFromSettings
 * and CopyToSettings, used here around loading and saving a section.
 */
#include "panels/DlgDimension3DSettings.h"

#include "DataExchange.h"
#include "ConfigurationSection.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

#include <iterator>

namespace {

constexpr UINT kTemplate = 1136;
constexpr int kStringHeight = 8012;
constexpr int kDisplayMode = 8019;
constexpr int kLoad = 5141;
constexpr int kSave = 5142;
constexpr int kNumberLimit = 8;

// The member pointer lets one handler serve all the edits: ID 8014, for example, leads to
// m_dLegOffset.
struct NumberField {
    int id;
    double CDlgDimension3DSettings::*value;
};
constexpr NumberField kNumbers[] = {
    {8012, &CDlgDimension3DSettings::m_dStringHeight}, {8013, &CDlgDimension3DSettings::m_dStringWidth},
    {8014, &CDlgDimension3DSettings::m_dLegOffset},    {8015, &CDlgDimension3DSettings::m_dHeadOffset},
    {8016, &CDlgDimension3DSettings::m_dArrowSize},
};

struct CheckField {
    int id;
    int CDlgDimension3DSettings::*value;
};
// The display mode is handled as a check box too, so a click leaves 0 or 1 in it.
constexpr CheckField kChecks[] = {
    {8017, &CDlgDimension3DSettings::m_bArrowStart},
    {8018, &CDlgDimension3DSettings::m_bArrowEnd},
    {8019, &CDlgDimension3DSettings::m_nDisplayMode},
};

}  // namespace

// The ranges must cover the IDs in the tables, 8012 to 8016 and 8017 to 8019. A field added
// outside them would be shown but its changes would not be read.
BEGIN_MESSAGE_MAP(CDlgDimension3DSettings, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, kStringHeight, 8016, OnChangeNumber)
    ON_CONTROL_RANGE(BN_CLICKED, 8017, kDisplayMode, OnCheck)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CDlgDimension3DSettings::CDlgDimension3DSettings(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgDimension3DSettings::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // This runs from UpdateData, which both OnSave and the base class's OK handling call.
    for (const NumberField& field : kNumbers) DDV_HoldsNumber(pDX, field.id);
}

// OnInitDialog does not call this: it shows the members as they stand, so they have to be filled
// before the dialog opens.
void CDlgDimension3DSettings::CopyFromSettings()
{
    const CSystemSettings& s = g_cSystemSettings;
    m_dStringHeight = s.m_dDimStringHeight;
    m_dStringWidth = s.m_dDimStringWidth;
    m_dArrowSize = s.m_dDimArrowSize;
    m_dLegOffset = s.m_dDimLegOffset;
    m_dHeadOffset = s.m_dDimHeadOffset;
    m_bArrowStart = s.m_nDimArrowStart;
    m_bArrowEnd = s.m_nDimArrowEnd;
    m_nDisplayMode = s.m_nDimDisplayMode;
}

void CDlgDimension3DSettings::CopyToSettings() const
{
    CSystemSettings& s = g_cSystemSettings;
    s.m_dDimStringHeight = m_dStringHeight;
    s.m_dDimStringWidth = m_dStringWidth;
    s.m_dDimArrowSize = m_dArrowSize;
    s.m_dDimLegOffset = m_dLegOffset;
    s.m_dDimHeadOffset = m_dHeadOffset;
    s.m_nDimArrowStart = m_bArrowStart;
    s.m_nDimArrowEnd = m_bArrowEnd;
    s.m_nDimDisplayMode = m_nDisplayMode;
}

BOOL CDlgDimension3DSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    for (const NumberField& field : kNumbers)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(field.id))) edit->LimitText(kNumberLimit);
    ShowValues();
    return TRUE;
}

void CDlgDimension3DSettings::ShowValues()
{
    // The values are taken before the texts go in: each text change reads its edit back.
    double shown[std::size(kNumbers)];
    for (size_t i = 0; i < std::size(kNumbers); ++i) shown[i] = this->*kNumbers[i].value;
    for (size_t i = 0; i < std::size(kNumbers); ++i) SetDlgItemText(kNumbers[i].id, FormatLength(shown[i]).c_str());
    // Setting a check from code sends no click, so OnCheck does not run and the members stay as
    // they are.
    for (const CheckField& field : kChecks) CheckDlgButton(field.id, this->*field.value ? BST_CHECKED : BST_UNCHECKED);
    UpdateButtons();
}

void CDlgDimension3DSettings::OnChangeNumber(UINT nID)
{
    // Just the edit that changed is read back; the other members keep their values.
    for (const NumberField& field : kNumbers)
        if (field.id == int(nID)) this->*field.value = ReadDoubleOf(GetDlgItem(field.id));
    UpdateButtons();
}

void CDlgDimension3DSettings::OnCheck(UINT nID)
{
    for (const CheckField& field : kChecks)
        if (field.id == int(nID)) this->*field.value = IsDlgButtonChecked(field.id) == BST_CHECKED ? 1 : 0;
    UpdateButtons();
}

void CDlgDimension3DSettings::UpdateButtons()
{
    // The offsets may be 0, but a height, width or arrow size of 0 disables both OK and Save.
    const BOOL valid = m_dStringHeight > 0 && m_dStringWidth > 0 && m_dArrowSize > 0 && m_dLegOffset >= 0 &&
                       m_dHeadOffset >= 0;
    for (int id : {IDOK, kSave})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(valid);
}

void CDlgDimension3DSettings::OnLoad()
{
    // If the load does not take place, the members and the shown values stay as they were.
    if (!LoadConfigurationSection(this, [] { g_cSystemSettings.Load3DDimension(); })) return;
    // The loaded values arrive in g_cSystemSettings; they have to be copied to the members before
    // ShowValues can display them.
    CopyFromSettings();
    ShowValues();
}

void CDlgDimension3DSettings::OnSave()
{
    // An edit that fails its number check stops the save before any setting is touched.
    if (!UpdateData(TRUE)) return;
    SaveConfigurationSection(this, [this] {
        // Save3DDimension is given no values of its own, so the members must be in
        // g_cSystemSettings before the call.
        CopyToSettings();
        g_cSystemSettings.Save3DDimension();
    });
}
