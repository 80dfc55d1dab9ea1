/*
 * Edits six picking options that exist in three places: the panel's members, the application's
 * live options and the stored settings. DoModalWith takes the live options into the members and
 * returns them on OK, going by kLive. Load and Save exchange the members with g_cSystemSettings,
 * going by kFields, and leave the live options alone.
 */
#include "panels/DlgPickSettings.h"

#include "ConfigurationSection.h"
#include "shell/ModelerAppServices.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

namespace {

constexpr UINT kTemplate = 1028;
constexpr int kNavigator = 5289;
constexpr int kDisplaySelectDialog = 5372;
constexpr int kFaceset = 5316;
constexpr int kEdgeseq = 5317;
constexpr int kLoopAuto = 5318;
constexpr int kEdgeAuto = 5319;
constexpr int kLoad = 5141;
constexpr int kSave = 5142;

// The panel's values, its checks and the settings' "Pick" values, in the checks' order.
struct PickField {
    int id;
    int CDlgPickSettings::*panel;
    int CSystemSettings::*stored;
};
// Each row joins a check box, its member and the stored setting. An option left out here would be
// neither shown nor loaded nor saved.
constexpr PickField kFields[] = {
    {kNavigator, &CDlgPickSettings::m_bNavigator, &CSystemSettings::m_bNavigator},
    {kDisplaySelectDialog, &CDlgPickSettings::m_bDisplaySelectDialog, &CSystemSettings::m_bDisplaySelectDialog},
    {kFaceset, &CDlgPickSettings::m_bFaceset, &CSystemSettings::m_bFaceset},
    {kLoopAuto, &CDlgPickSettings::m_bLoopAuto, &CSystemSettings::m_bLoopAuto},
    {kEdgeseq, &CDlgPickSettings::m_bEdgeseq, &CSystemSettings::m_bEdgeseq},
    {kEdgeAuto, &CDlgPickSettings::m_bEdgeAuto, &CSystemSettings::m_bEdgeAuto},
};

// The application's live options in the same order; its selection confirmation stands for
// "Display Select Dialog".
struct LiveField {
    int CDlgPickSettings::*panel;
    int CModelerAppServices::*live;
};
// An option needs a row here as well as in kFields; without it the panel would neither start from
// the live value nor apply the new one.
constexpr LiveField kLive[] = {
    {&CDlgPickSettings::m_bNavigator, &CModelerAppServices::m_bNavigator},
    {&CDlgPickSettings::m_bDisplaySelectDialog, &CModelerAppServices::m_bConfirmPick},
    {&CDlgPickSettings::m_bFaceset, &CModelerAppServices::m_bFaceset},
    {&CDlgPickSettings::m_bLoopAuto, &CModelerAppServices::m_bLoopAuto},
    {&CDlgPickSettings::m_bEdgeseq, &CModelerAppServices::m_bEdgeseq},
    {&CDlgPickSettings::m_bEdgeAuto, &CModelerAppServices::m_bEdgeAuto},
};

}  // namespace

// The last four checks have consecutive IDs, 5316 to 5319, and share one range. The other two lie
// apart and use ranges of a single ID, since a range handler receives the ID that OnCheck needs.
BEGIN_MESSAGE_MAP(CDlgPickSettings, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kNavigator, kNavigator, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, kDisplaySelectDialog, kDisplaySelectDialog, OnCheck)
    ON_CONTROL_RANGE(BN_CLICKED, kFaceset, kEdgeAuto, OnCheck)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CDlgPickSettings::CDlgPickSettings(CWnd* pParent) : CDialog(kTemplate, pParent) {}

INT_PTR CDlgPickSettings::DoModalWith(UINT captionId)
{
    m_nCaptionId = captionId;
    CModelerAppServices* app = GetModelerAppServices();
    // Without application services the panel still opens, showing the members as they stand, and
    // OK applies nothing.
    if (app)
        for (const LiveField& field : kLive) this->*field.panel = app->*field.live;
    const INT_PTR result = DoModal();
    // After Cancel the live options are untouched, but the members keep the edits until the next
    // call fills them again.
    if (result == IDOK && app)
        for (const LiveField& field : kLive) app->*field.live = this->*field.panel;
    return result;
}

BOOL CDlgPickSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionId);
    ShowValues();
    return TRUE;
}

void CDlgPickSettings::ShowValues()
{
    // CheckDlgButton sends no click, so OnCheck does not run and the enabling has to be updated
    // separately.
    for (const PickField& field : kFields) CheckDlgButton(field.id, this->*field.panel ? BST_CHECKED : BST_UNCHECKED);
    UpdateEnabling();
}

void CDlgPickSettings::UpdateEnabling()
{
    // Each automatic option depends on its main one. Disabling the box changes neither its check
    // nor its value: m_bLoopAuto can stay 1 while m_bFaceset is 0.
    if (CWnd* loopAuto = GetDlgItem(kLoopAuto)) loopAuto->EnableWindow(m_bFaceset ? TRUE : FALSE);
    if (CWnd* edgeAuto = GetDlgItem(kEdgeAuto)) edgeAuto->EnableWindow(m_bEdgeseq ? TRUE : FALSE);
}

void CDlgPickSettings::OnCheck(UINT nID)
{
    for (const PickField& field : kFields)
        if (field.id == int(nID)) this->*field.panel = IsDlgButtonChecked(field.id) == BST_CHECKED ? 1 : 0;
    UpdateEnabling();
}

void CDlgPickSettings::OnLoad()
{
    if (!LoadConfigurationSection(this, [] { g_cSystemSettings.LoadPickOptions(); })) return;
    // Loaded values go to the members first; the live options get them when the panel is closed
    // with OK.
    for (const PickField& field : kFields) this->*field.panel = g_cSystemSettings.*field.stored;
    ShowValues();
}

void CDlgPickSettings::OnSave()
{
    SaveConfigurationSection(this, [this] {
        // The settings must hold the panel's values before SavePickOptions is called on them.
        for (const PickField& field : kFields) g_cSystemSettings.*field.stored = this->*field.panel;
        g_cSystemSettings.SavePickOptions();
    });
}
