/*
 * Edits a grid's style, spacings and counts in m_grid. The handlers write each change there at
 * once and mark the grid as changed, and UpdateOk then decides whether the numbers allow OK.
 * m_grid keeps its spacings in the internal unit; just the edits show display units. Load and Save
 * exchange the same values with the grid in g_cSystemSettings.
 */
#include "panels/DlgGridSettings.h"

#include "DataExchange.h"
#include "ConfigurationSection.h"
#include "Controls.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

namespace {

constexpr UINT kTemplate = 1001;
constexpr int kNoGrid = 5098;
constexpr int kPointGrid = 5099;
constexpr int kLineGrid = 5100;
constexpr int kSpacingX = 5096;
constexpr int kSpacingY = 5097;
constexpr int kCountX = 5176;
constexpr int kCountY = 5177;
constexpr int kLoad = 5141;
constexpr int kSave = 5142;
constexpr int kSpacingLimit = 13;
constexpr double kSpacingBound = 1e9;

// The values a stored grid carries: style, spacings and counts.
void CopyGridValues(const CGrid& from, CGrid& to)
{
    to.m_nFlags = from.m_nFlags;
    to.m_dSpacingX = from.m_dSpacingX;
    to.m_dSpacingY = from.m_dSpacingY;
    to.m_nCountX = from.m_nCountX;
    to.m_nCountY = from.m_nCountY;
    to.m_bChanged = 1;
}

}  // namespace

// The ranges rely on consecutive IDs: the three styles are 5098 to 5100, the spacings 5096 and
// 5097, the counts 5176 and 5177.
BEGIN_MESSAGE_MAP(CDlgGridSettings, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kNoGrid, kLineGrid, OnStyle)
    ON_CONTROL_RANGE(EN_CHANGE, kSpacingX, kSpacingY, OnChangeSpacing)
    ON_CONTROL_RANGE(EN_CHANGE, kCountX, kCountY, OnChangeCount)
    ON_BN_CLICKED(kLoad, OnLoad)
    ON_BN_CLICKED(kSave, OnSave)
END_MESSAGE_MAP()

CDlgGridSettings::CDlgGridSettings(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgGridSettings::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kSpacingX);
    DDV_HoldsNumber(pDX, kSpacingY);
    DDV_HoldsWholeNumber(pDX, kCountX);
    DDV_HoldsWholeNumber(pDX, kCountY);
}

INT_PTR CDlgGridSettings::DoModalWith(UINT captionId)
{
    // OnInitDialog reads the caption ID, so it is stored before the dialog opens.
    m_nCaptionId = captionId;
    return DoModal();
}

BOOL CDlgGridSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionId);
    for (int id : {kSpacingX, kSpacingY})
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) edit->LimitText(kSpacingLimit);
    ShowValues();
    return TRUE;
}

void CDlgGridSettings::ShowValues()
{
    // Filling an edit triggers its change handler, which writes to m_grid; the copy keeps the
    // values still to be shown independent of that.
    const CGrid shown = m_grid;
    double spacingX = shown.m_dSpacingX, spacingY = shown.m_dSpacingY;
    ToDisplayUnit(spacingX);
    ToDisplayUnit(spacingY);
    SetDlgItemText(kSpacingX, FormatLength(spacingX).c_str());
    SetDlgItemText(kSpacingY, FormatLength(spacingY).c_str());
    SetDlgItemInt(kCountX, UINT(shown.m_nCountX));
    SetDlgItemInt(kCountY, UINT(shown.m_nCountY));
    const int flags = shown.m_nFlags;
    // Without kShown the style is "no grid" whatever else is set. With both kLines and kPoints
    // lines win, and kShown alone counts as no grid.
    const int style = !(flags & CGrid::kShown) ? kNoGrid
                      : (flags & CGrid::kLines)  ? kLineGrid
                      : (flags & CGrid::kPoints) ? kPointGrid
                                                 : kNoGrid;
    CheckRadioButton(kNoGrid, kLineGrid, style);
    UpdateOk();
}

void CDlgGridSettings::OnStyle(UINT nID)
{
    // The whole flag word is replaced, so choosing a style clears any other flag, and "no grid"
    // stores 0.
    m_grid.m_nFlags = nID == kLineGrid ? CGrid::kShown | CGrid::kLines
                      : nID == kPointGrid ? CGrid::kShown | CGrid::kPoints
                                          : 0;
    m_grid.m_bChanged = 1;
}

void CDlgGridSettings::OnChangeSpacing(UINT nID)
{
    double spacing = ReadDoubleOf(GetDlgItem(int(nID)));
    // Converted before it is stored, so UpdateOk compares the spacing with its bound in the
    // internal unit.
    FromDisplayUnit(spacing);
    (nID == kSpacingX ? m_grid.m_dSpacingX : m_grid.m_dSpacingY) = spacing;
    m_grid.m_bChanged = 1;
    UpdateOk();
}

void CDlgGridSettings::OnChangeCount(UINT nID)
{
    (nID == kCountX ? m_grid.m_nCountX : m_grid.m_nCountY) = ReadIntOf(GetDlgItem(int(nID)));
    m_grid.m_bChanged = 1;
    UpdateOk();
}

void CDlgGridSettings::UpdateOk()
{
    // Both ends are excluded: a spacing of 0 or of exactly 1e9 disables OK.
    const auto spacingOk = [](double spacing) { return spacing > 0 && spacing < kSpacingBound; };
    const BOOL valid = spacingOk(m_grid.m_dSpacingX) && spacingOk(m_grid.m_dSpacingY) && m_grid.m_nCountX > 0 &&
                       m_grid.m_nCountY > 0;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(valid);
}

void CDlgGridSettings::OnLoad()
{
    if (!LoadConfigurationSection(this, [] { g_cSystemSettings.LoadGridEx(); })) return;
    // The load fills the settings' grid; from there the values go to m_grid, which ShowValues
    // reads.
    CopyGridValues(g_cSystemSettings.m_grid, m_grid);
    ShowValues();
}

void CDlgGridSettings::OnSave()
{
    // Number checks come first, so a failed one leaves the settings' grid unchanged.
    if (!UpdateData(TRUE)) return;
    SaveConfigurationSection(this, [this] {
        // SaveGridEx works on g_cSystemSettings, hence the copy before it.
        CopyGridValues(m_grid, g_cSystemSettings.m_grid);
        g_cSystemSettings.SaveGridEx();
    });
}
