/*
 * Lets the user choose the columns of the CSV output and of the parts table. The CSV dialog works
 * on a copy: CopyFrom has to fill it before the dialog opens, and CopyTo writes it out afterwards.
 * The table dialog takes its copy from g_cPartsList when constructed and writes it back itself on
 * OK. Both grey out controls whose master check is off, but only the table dialog also clears
 * them.
 */
#include "drawings/DlgTableColumns.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"

namespace {

// The CSV checks' settings: the flag number of each check (4301 + i), -1 for bCsvExplode.
constexpr int kCsvFlagOfCheck[15] = {13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10, 11, -1};

// Title edit 4101 + t: its check and the further checks it needs besides the title line.
struct TitleRule {
    int checks[3];
};
constexpr TitleRule kTitleRules[12] = {
    {{4302, 0, 0}},    {{4303, 0, 0}},    {{4304, 0, 0}},    {{4305, 0, 0}},
    {{4306, 0, 0}},    {{4307, 0, 0}},    {{4307, 4308, 0}}, {{4309, 0, 0}},
    {{4309, 4310, 0}}, {{4311, 4312, 0}}, {{4311, 4313, 0}}, {{4311, 4313, 4314}},
};

// The table column checks that others depend on: master column, dependent column.
constexpr int kColumnMasters[4][2] = {{5, 6}, {7, 8}, {10, 11}, {12, 13}};

}  // namespace

// ---- CSV columns

BEGIN_MESSAGE_MAP(CDlgCsvOutput, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4315, OnCheck)
END_MESSAGE_MAP()

CDlgCsvOutput::CDlgCsvOutput(CWnd* pParent) : CDialog(1374, pParent) {}

// Translates flag order into check order: check 4311 is index 10 and shows flag 12, while the last
// check has entry -1 and shows bCsvExplode.
void CDlgCsvOutput::CopyFrom(const CStoneSettings& settings)
{
    for (int i = 0; i < 15; ++i) {
        const int flag = kCsvFlagOfCheck[i];
        m_aChecks[std::size_t(i)] = flag < 0 ? settings.bCsvExplode : settings.m_aCsvColumns[std::size_t(flag)];
    }
    for (std::size_t t = 0; t < 12; ++t) m_aTitles[t] = settings.m_aCsvTitles[t];
}

// Reverses CopyFrom through the same table, so each flag number must stay in it exactly once or a
// setting would be lost or overwritten.
void CDlgCsvOutput::CopyTo(CStoneSettings& settings) const
{
    for (int i = 0; i < 15; ++i) {
        const int flag = kCsvFlagOfCheck[i];
        if (flag < 0) settings.bCsvExplode = m_aChecks[std::size_t(i)];
        else settings.m_aCsvColumns[std::size_t(flag)] = m_aChecks[std::size_t(i)];
    }
    for (std::size_t t = 0; t < 12; ++t) settings.m_aCsvTitles[t] = m_aTitles[t];
}

void CDlgCsvOutput::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 15; ++i) DDX_Check(pDX, 4301 + i, m_aChecks[std::size_t(i)]);
    for (int t = 0; t < 12; ++t) DDX_Text(pDX, 4101 + t, m_aTitles[std::size_t(t)]);
}

BOOL CDlgCsvOutput::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    Enable();
    return TRUE;
}

// Reads the checks from the controls, not from m_aChecks, which is out of date between data
// exchanges. Disabled checks keep their mark, and that mark is still stored.
void CDlgCsvOutput::Enable()
{
    const auto on = [this](int id) { return IsDlgButtonChecked(id) != 0; };
    const bool titles = on(4301);
    for (int t = 0; t < 12; ++t) {
        bool enabled = titles;
        for (int id : kTitleRules[t].checks)
            if (id) enabled = enabled && on(id);
        GetDlgItem(4101 + t)->EnableWindow(enabled ? TRUE : FALSE);
    }
    GetDlgItem(4308)->EnableWindow(on(4307) ? TRUE : FALSE);
    GetDlgItem(4310)->EnableWindow(on(4309) ? TRUE : FALSE);
    GetDlgItem(4312)->EnableWindow(on(4311) ? TRUE : FALSE);
    GetDlgItem(4313)->EnableWindow(on(4311) ? TRUE : FALSE);
    // Tests both masters, because 4313 can still be marked while 4311 is off and 4313 itself is
    // disabled.
    GetDlgItem(4314)->EnableWindow(on(4311) && on(4313) ? TRUE : FALSE);
    GetDlgItem(4315)->EnableWindow(on(4307) ? TRUE : FALSE);
}

void CDlgCsvOutput::OnCheck(UINT)
{
    Enable();
}

// ---- parts-table columns

BEGIN_MESSAGE_MAP(CDlgTableColumns, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4306, 4313, OnMaster)
END_MESSAGE_MAP()

CDlgTableColumns::CDlgTableColumns(CWnd* pParent) : CDialog(1524, pParent)
{
    m_aColumns = g_cPartsList.m_aTableColumns;
}

void CDlgTableColumns::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 16; ++i) DDX_Check(pDX, 4301 + i, m_aColumns[std::size_t(i)]);
}

BOOL CDlgTableColumns::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    const CString captions[2] = {format.m_strPartUser1Caption, format.m_strPartUser2Caption};
    for (int u = 0; u < 2; ++u) {
        CWnd* pCheck = GetDlgItem(4315 + u);
        // Columns 14 and 15 are the user attributes. Without a caption they are hidden and cleared
        // in both control and member, so a column the user can't see doesn't stay switched on.
        if (captions[u].IsEmpty()) {
            pCheck->ShowWindow(SW_HIDE);
            CheckDlgButton(4315 + u, 0);
            m_aColumns[std::size_t(14 + u)] = 0;
        } else {
            pCheck->SetWindowText(captions[u].c_str());
        }
    }
    EnableDependents();
    return TRUE;
}

void CDlgTableColumns::EnableDependents()
{
    for (const auto& pair : kColumnMasters)
        GetDlgItem(4301 + pair[1])->EnableWindow(IsDlgButtonChecked(4301 + pair[0]) ? TRUE : FALSE);
}

// Unchecking a master also unchecks its dependent: clearing 4306, column 5, clears 4307, column 6.
// Checking it again only enables the dependent. Other ids in the range match no master and just
// refresh the enabling.
void CDlgTableColumns::OnMaster(UINT id)
{
    for (const auto& pair : kColumnMasters) {
        if (int(id) != 4301 + pair[0]) continue;
        if (!IsDlgButtonChecked(int(id))) CheckDlgButton(4301 + pair[1], 0);
    }
    EnableDependents();
}

// The shared settings change only here, after a successful exchange, so Cancel leaves them as they
// were.
void CDlgTableColumns::OnOK()
{
    if (!UpdateData(TRUE)) return;
    g_cPartsList.m_aTableColumns = m_aColumns;
    EndDialog(IDOK);
}
