/*
 * Edits a list of positions along a curve chain and the round or chamfer value at each, and marks
 * them in the drawing. DoModalWith measures the chain into m_joints, the shares of the total
 * length at which the curves meet, and then opens the dialog. The rows in m_rows are kept ordered
 * by position, with x as a share from 0 to 1 and y in the internal unit, while the edits and
 * m_dValue use the display unit. After a change to the rows the handlers rebuild the list, then
 * redraw the markers, which read the list, and then refresh the buttons.
 */
#include "panels/DlgRoundLaw.h"

#include "DataExchange.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "MessageService.h"
#include "ResourceIds.h"
#include "shell/PanelSupport.h"
#include "widgets/ListFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kList = 5802;
constexpr int kPosition = 5803;
constexpr int kValue = 5804;
constexpr int kAdd = 5363;
constexpr int kChange = 5364;
constexpr int kDelete = 5090;
constexpr int kFirstMode = 4401;
constexpr int kMarkers = 768;

// The control field is a dialog control id in kLabels but a column index in kColumns.
struct Wording {
    int control;
    const char* round;
    const char* chamfer;
};
const Wording kLabels[] = {
    {5057, "丸め位置(&P)", "面取り位置(&P)"},
    {5058, "丸め値(&R)", "面取り値(&R)"},
    {5061, "丸めﾀｲﾌﾟ(&T)", "面取りﾀｲﾌﾟ(&T)"},
    {5062, "丸め値(&V)", "面取り値(&V)"},
};
const Wording kColumns[] = {{0, "丸め位置", "面取り位置"}, {1, "丸め値", "面取り値"}};

bool Near(double a, double b)
{
    return std::fabs(a - b) <= dbEps;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgRoundLaw, CDialog)
    ON_EN_CHANGE(kPosition, OnChangePosition)
    ON_EN_CHANGE(kValue, OnChangeValue)
    ON_NOTIFY(NM_CLICK, kList, OnClickList)
    ON_CONTROL_RANGE(BN_CLICKED, kFirstMode, kFirstMode + 2, OnMode)
    ON_BN_CLICKED(kAdd, OnAdd)
    ON_BN_CLICKED(kChange, OnChange)
    ON_BN_CLICKED(kDelete, OnDelete)
END_MESSAGE_MAP()

CDlgRoundLaw::CDlgRoundLaw(CWnd* pParent) : CDialog(IDD_ROUND_LAW, pParent) {}

CDlgRoundLaw::~CDlgRoundLaw()
{
    m_rows.RemoveAll();
    // Markers drawn while the dialog was open would otherwise stay in the drawing.
    if (dr_Erase) dr_Erase(kMarkers, 0, 0, 0);
}

// Returns 2 without opening when the chain is null or empty or a curve cannot be measured. Lengths
// 2 and 6 give the joints 0, 0.25 and 1.
INT_PTR CDlgRoundLaw::DoModalWith(int commandId, const CurveSeq* chain)
{
    m_nCommand = commandId;
    m_pChain = chain;
    m_joints.assign(1, 0.0);
    const int count = chain ? chain->count : 0;
    std::vector<double> lengths;
    bool measured = true;
    for (int i = 0; i < count; ++i) {
        double length = 0.0;
        cvCurveLen(&chain->curves[i], 0.0, 1.0, &length);
        if ((dbErrCode & 3) == 2) {
            measured = false;
            break;
        }
        lengths.push_back(length);
    }
    double total = 0.0;
    for (double length : lengths) total += length;
    double running = 0.0;
    for (double length : lengths) {
        running += length;
        // A chain of zero total length puts these joints at 1, which avoids a division by zero.
        m_joints.push_back(total > 0.0 ? running / total : 1.0);
    }
    if (!measured || count == 0) {
        dbErrCode = 0;
        AfxMessageBox("指定した曲線列のパラメータ化に失敗しました。", MB_OK);
        m_joints.clear();
        return 2;
    }
    // The running sum may miss 1 by rounding, and position 1 must meet the end of the chain.
    m_joints.back() = 1.0;
    return DoModal();
}

void CDlgRoundLaw::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CDlgRoundLaw::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, UINT(m_nCommand));
    for (const Wording& label : kLabels) GetDlgItem(label.control)->SetWindowText(IsChamfer() ? label.chamfer : label.round);
    // Modes 2 to 4 belong to buttons 4401 to 4403, so mode 3 checks 4402. Other values are clamped
    // for display, and m_nMode itself is left as it is.
    CheckRadioButton(kFirstMode, kFirstMode + 2, kFirstMode + std::clamp(m_nMode, 2, 4) - 2);
    for (const Wording& column : kColumns) ListInsertColumn(m_list, column.control, IsChamfer() ? column.chamfer : column.round);
    ShowRows();
    for (int id : {kPosition, kValue}) static_cast<CEdit*>(GetDlgItem(id))->LimitText(16);
    GetDlgItem(kPosition)->SetWindowText(FormatLength(m_dPosition).c_str());
    GetDlgItem(kValue)->SetWindowText(FormatLength(m_dValue).c_str());
    UpdateButtons();
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    DrawMarkers();
    return TRUE;
}

// Rebuilds the list from m_rows so that both share one index. The rebuild drops the selection,
// which a non-negative index sets again.
void CDlgRoundLaw::ShowRows(int selected)
{
    m_list.DeleteAllItems();
    for (int i = 0; i < m_rows.GetSize(); ++i) {
        double value = m_rows[i].y;
        ToDisplayUnit(value);
        ListSetItem(m_list, i, 0, FormatLength(m_rows[i].x).c_str());
        ListSetItem(m_list, i, 1, FormatLength(value).c_str());
    }
    if (selected >= 0) m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CDlgRoundLaw::Selected() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

bool CDlgRoundLaw::HasRowAt(double position, int skipped) const
{
    for (int i = 0; i < m_rows.GetSize(); ++i)
        if (i != skipped && Near(m_rows[i].x, position)) return true;
    return false;
}

bool CDlgRoundLaw::IsEndRow(const CCoord& row)
{
    return Near(row.x, 0.0) || Near(row.x, 1.0);
}

// Add needs a position strictly between 0 and 1 with no row near it; the rows at 0 and 1 cannot be
// deleted.
void CDlgRoundLaw::UpdateButtons()
{
    const double p = m_dPosition;
    const bool sized = m_dValue >= -dbEps;
    const int selected = Selected();
    GetDlgItem(kAdd)->EnableWindow(p > 0.0 && p < 1.0 && sized && !HasRowAt(p, -1));
    GetDlgItem(kDelete)->EnableWindow(selected >= 0 && !IsEndRow(m_rows[selected]));
    bool change = selected >= 0 && p >= -dbEps && p <= 1.0 + dbEps && sized && !HasRowAt(p, selected);
    // An end row may get a new value but not a new position: with the row at 0 selected, 0 allows
    // the change and 0.5 does not.
    if (change && !Near(p, m_rows[selected].x)) change = !IsEndRow(m_rows[selected]);
    GetDlgItem(kChange)->EnableWindow(change);
}

void CDlgRoundLaw::OnChangePosition()
{
    m_dPosition = ReadDoubleOf(GetDlgItem(kPosition));
    UpdateButtons();
    GetDlgItem(IDOK)->EnableWindow(TRUE);
}

void CDlgRoundLaw::OnChangeValue()
{
    m_dValue = ReadDoubleOf(GetDlgItem(kValue));
    UpdateButtons();
    GetDlgItem(IDOK)->EnableWindow(TRUE);
}

void CDlgRoundLaw::OnClickList(NMHDR*, LRESULT* result)
{
    const int selected = Selected();
    if (selected >= 0) {
        // The edits show the row rounded; the row's own numbers stay the values being edited.
        const CCoord row = m_rows[selected];
        GetDlgItem(kPosition)->SetWindowText(m_list.GetItemText(selected, 0).c_str());
        GetDlgItem(kValue)->SetWindowText(m_list.GetItemText(selected, 1).c_str());
        // Must follow the texts: setting them sends EN_CHANGE, whose handlers store the rounded
        // readings that these lines replace.
        m_dPosition = row.x;
        m_dValue = row.y;
        ToDisplayUnit(m_dValue);
    }
    DrawMarkers();
    UpdateButtons();
    if (result) *result = 0;
}

void CDlgRoundLaw::OnMode(UINT nID)
{
    m_nMode = int(nID) - kFirstMode + 2;
}

bool CDlgRoundLaw::InsertRow(double position, double value)
{
    FromDisplayUnit(value);
    // Stops at the first row not below the position, so inserting there keeps the order.
    int at = 0;
    while (at < m_rows.GetSize() && m_rows[at].x < position) ++at;
    if (at < m_rows.GetSize() && Near(m_rows[at].x, position)) {
        AfxMessageBox("同じ位置の値が既に設定されています", MB_OK);
        return false;
    }
    m_rows.InsertAt(at, CCoord(position, value, 0.0));
    ShowRows();
    return true;
}

void CDlgRoundLaw::OnAdd()
{
    InsertRow(m_dPosition, m_dValue);
    DrawMarkers();
    UpdateButtons();
}

void CDlgRoundLaw::OnChange()
{
    const int selected = Selected();
    if (selected < 0) return;
    const CCoord removed = m_rows[selected];
    // Taken out first so that the row does not clash with itself; a refused insert puts it back at
    // its old index.
    m_rows.RemoveAt(selected);
    if (!InsertRow(m_dPosition, m_dValue)) {
        m_rows.InsertAt(selected, removed);
        ShowRows(selected);
    }
    DrawMarkers();
    UpdateButtons();
}

void CDlgRoundLaw::OnDelete()
{
    const int selected = Selected();
    if (selected < 0) {
        AfxMessageBox("削除する値を選択してください", MB_OK);
        return;
    }
    if (IsEndRow(m_rows[selected])) {
        AfxMessageBox("０もしくは１の位置の値は削除できません。", MB_OK);
        return;
    }
    m_rows.RemoveAt(selected);
    ShowRows();
    DrawMarkers();
    UpdateButtons();
}

bool CDlgRoundLaw::PointAt(double position, double point[3]) const
{
    if (!m_pChain || m_pChain->count == 0 || m_joints.size() != size_t(m_pChain->count) + 1) return false;
    if (Near(position, m_joints[0])) {
        cvPosition(&m_pChain->curves[0], 0.0, point);
        return true;
    }
    for (int k = 1; k <= m_pChain->count; ++k) {
        if (Near(position, m_joints[size_t(k)])) {
            cvPosition(&m_pChain->curves[k - 1], 1.0, point);
            return true;
        }
        // Inside curve k: the same share of its parameter as of its length.
        const double from = m_joints[size_t(k - 1)], to = m_joints[size_t(k)];
        if (position > from && position < to) {
            cvPosition(&m_pChain->curves[k - 1], (position - from) / (to - from), point);
            return true;
        }
    }
    return false;
}

// Needs the list already rebuilt, because the selection and the value texts come from it. Rows
// without a point on the chain get no marker.
void CDlgRoundLaw::DrawMarkers()
{
    if (dr_Erase) dr_Erase(kMarkers, 0, 0, 0);
    const int selected = Selected();
    for (int i = 0; i < m_rows.GetSize(); ++i) {
        double at[1][3];
        if (!PointAt(m_rows[i].x, at[0])) continue;
        const int style[3] = {i == selected ? 2 : 3, 1, 2};
        if (dr_Marker) dr_Marker(kMarkers, 1, at, style, 0, 0, 0);
        if (dr_Text) dr_Text(kMarkers, at[0], m_list.GetItemText(i, 1).c_str(), style);
    }
}
