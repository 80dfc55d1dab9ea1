#include "DlgPartPreview.h"

#include "DataExchange.h"
#include "Helper.h"
#include "Id.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "KitScopes.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "PanelSupport.h"
#include "ResourceIds.h"
#include "SystemSettings.h"

#include <cmath>

namespace {

constexpr int kBodyQuery = 2;
constexpr const char* kDeformLabel = "部材変形";

void EnableItem(CDialog& dialog, int id, bool enable)
{
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

}  // namespace

// ---- CDlgPartPreview ------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgPartPreview, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgPartPreview::CDlgPartPreview(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void CDlgPartPreview::ResetPick()
{
    if (m_pDocument) {
        m_pDocument->DeselectElements();
        m_pDocument->UnhighlightElements();
        m_pDocument->ClearTempPoints();
    }
    if (m_pView) m_pView->Redraw();
    m_bPicking = 0;
    if (m_pOwner) m_pOwner->RestartPicks();
}

int CDlgPartPreview::Send(const CString& text)
{
    return m_pDocument ? m_pDocument->ExecuteCommand(text, 1, 0) : 0;
}

int CDlgPartPreview::SendWithoutAutosave(const CString& text)
{
    const CAutosaveOff off;
    return Send(text);
}

void CDlgPartPreview::FitView()
{
    if (!m_pView) return;
    m_pView->FitToModel();
    m_pView->Redraw();
}

void CDlgPartPreview::OnDestroy()
{
    if (m_pDocument) m_pDocument->SetModifiedFlag(FALSE);
    CDialog::OnDestroy();
}

// ---- CDlgVariablePart -----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgVariablePart, CDlgPartPreview)
    ON_EN_CHANGE(4101, OnAngleChange)
    ON_BN_CLICKED(4202, OnRotateMinus)
    ON_BN_CLICKED(4203, OnRotatePlus)
    ON_BN_CLICKED(4301, OnCentre)
END_MESSAGE_MAP()

CDlgVariablePart::CDlgVariablePart(CWnd* parent) : CDlgPartPreview(IDD_VARIABLE_PART, parent) {}

BOOL CDlgVariablePart::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (m_pDocument) m_pDocument->SelectModel(0);
    Send(FormatString("#F{FID[%d]} $selfrm;", m_nFrame));
    FitView();
    SetDlgItemText(4101, FormatString("%g", m_dAngle).c_str());
    OnAngleChange();
    CheckDlgButton(4301, BST_CHECKED);
    OnCentre();
    return TRUE;
}

void CDlgVariablePart::OnAngleChange()
{
    const double angle = ReadDoubleOf(GetDlgItem(4101));
    const bool turns = std::fabs(angle) > dbEps;
    EnableItem(*this, 4202, turns);
    EnableItem(*this, 4203, turns);
}

void CDlgVariablePart::Rotate(double sign)
{
    ResetPick();
    m_dAngle = ReadDoubleOf(GetDlgItem(4101));
    const double angle = sign * m_dAngle;
    const CString turn = FormatString("#B{BID[%d]} #d{Line[[0,0,0],[0,0,100]]} #a{%f} #m{0} $rotbd", m_nBody, angle);
    if (!Send(FormatString("#M{MID[%d]} $selrmdl; ", m_nModel) + turn + ";")) return;
    m_history.push_back(turn);
    const CString frame = FormatString("$getfrm2 #c{Coord[0,0,0]} #a{%f} #m{0} $rotfrm1", angle);
    if (!Send(frame + ";")) return;
    m_history.push_back(frame);
    FitView();
}

void CDlgVariablePart::OnCentre()
{
    ResetPick();
    if (IsDlgButtonChecked(4301) != BST_CHECKED || !m_pDocument) return;
    double box[6];
    if (!m_pDocument->QueryModelGeometry(CId(kBodyQuery, m_nModel, m_nBody, 0, 0), box, 1)) return;
    const double dx = -(box[0] + box[3]) / 2.0;
    const double dy = -(box[1] + box[4]) / 2.0;
    const CString move = FormatString("#B{BID[%d]} #v{Coord[%f,%f,0.0]} $mvbd", m_nBody, dx, dy);
    if (!SendWithoutAutosave(move + ";")) return;
    m_history.push_back(move);
    FitView();
}

// ---- CDlgDeformPart -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgDeformPart, CDlgPartPreview)
    ON_NOTIFY(LVN_ITEMCHANGED, 4601, OnRowChanged)
    ON_BN_CLICKED(4201, OnUndo)
    ON_BN_CLICKED(4202, OnBackToStart)
    ON_BN_CLICKED(4203, OnRedo)
END_MESSAGE_MAP()

CDlgDeformPart::CDlgDeformPart(CWnd* parent) : CDlgPartPreview(IDD_DEFORM_PART, parent) {}

void CDlgDeformPart::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

bool CDlgDeformPart::MeasureFunction(const CDeformFunction& function, double& value)
{
    if (function.m_aDimension.GetSize() < 2) return false;
    const CId first = function.m_aDimension.GetAt(0);
    const CId second = function.m_aDimension.GetAt(1);
    const ModelCoordinates coordinates;
    if (rbLStatus(first.body, first.entity) != 1 || rbLStatus(second.body, second.entity) != 1) return false;
    double c0[3], c1[3], n[3];
    raLCenter(first.body, first.entity, c0);
    raLCenter(second.body, second.entity, c1);
    rbLNormal(first.body, first.entity, n);
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += std::pow((c1[i] - c0[i]) * n[i], 2);
    value = std::sqrt(sum);
    return true;
}

CString CDlgDeformPart::DeformText(const CDeformFunction& function, double delta)
{
    CString text;
    for (const auto& command : function.m_aCommands) {
        if (command->m_nType != 1) continue;
        const double t = delta * command->m_dMagnification;
        const double v[3] = {t * command->m_vDirection[0], t * command->m_vDirection[1], t * command->m_vDirection[2]};
        for (int i = 0; i < command->m_aShells.GetSize(); ++i) {
            const CId shell = command->m_aShells.GetAt(i);
            text += FormatString("#S{SH[%d,%d]} #v{Coord[%f,%f,%f]} $mvshl $pop ", shell.body, shell.entity, v[0], v[1], v[2]);
        }
        for (int i = 0; i < command->m_aLoops.GetSize(); ++i) {
            const CId face = command->m_aLoops.GetAt(i);
            text += FormatString("#L{LID[%d,%d]} #v{Coord[%f,%f,%f]} #m{0} $mvfa1 $pop ", face.body, face.entity, v[0], v[1],
                                 v[2]);
        }
    }
    return text;
}

BOOL CDlgDeformPart::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    if (m_pDocument) m_pDocument->SelectModel(0);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "変形", LVCFMT_RIGHT, 120);
    m_list.InsertColumn(1, "値", LVCFMT_RIGHT, 55);
    if (m_bEndOnly) {
        if (CWnd* ok = GetDlgItem(IDOK)) ok->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, "終 了");
    }
    Fill();
    UpdateHistoryButtons();
    return TRUE;
}

const CDeformFunction* CDlgDeformPart::FunctionOfRow(int row) const
{
    if (!m_pFunctions || row < 0 || row >= int(m_rowFunctions.size())) return nullptr;
    return (*m_pFunctions)[std::size_t(m_rowFunctions[std::size_t(row)])].get();
}

void CDlgDeformPart::Fill()
{
    m_bFilling = true;
    m_list.DeleteAllItems();
    m_rowFunctions.clear();
    m_nCurrentRow = -1;
    if (m_pFunctions) {
        for (std::size_t i = 0; i < m_pFunctions->size(); ++i) {
            double value = 0.0;
            if (!MeasureFunction(*(*m_pFunctions)[i], value)) continue;
            g_cSystemSettings.ToDisplayUnit(value);
            const int row = m_list.InsertItem(int(m_rowFunctions.size()), (*m_pFunctions)[i]->m_strName.c_str());
            m_list.SetItemText(row, 1, FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, value).c_str());
            m_rowFunctions.push_back(int(i));
        }
    }
    m_bFilling = false;
    SetDlgItemText(4102, "");
    SetDlgItemText(4101, "");
    EnableItem(*this, 4102, false);
}

void CDlgDeformPart::SelectRow(int row)
{
    const CDeformFunction* function = FunctionOfRow(row);
    if (!function) return;
    m_nCurrentRow = row;
    SetDlgItemText(4101, function->m_strComment.c_str());
    SetDlgItemText(4102, m_list.GetItemText(row, 1).c_str());
    EnableItem(*this, 4102, true);
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(4102))) {
        edit->SetFocus();
        edit->SetSel(0, -1);
    }
}

void CDlgDeformPart::OnRowChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (m_bFilling) return;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (!(change->uNewState & LVIS_SELECTED) || (change->uOldState & LVIS_SELECTED)) return;
    if (change->iItem == m_nCurrentRow) return;
    ResetPick();
    SelectRow(change->iItem);
}

BOOL CDlgDeformPart::PreTranslateMessage(MSG* pMsg)
{
    CWnd* value = GetDlgItem(4102);
    if (pMsg->message == WM_KEYDOWN && value && pMsg->hwnd == value->GetSafeHwnd() && m_nCurrentRow >= 0) {
        if (pMsg->wParam == VK_RETURN) {
            EndEdit(true, 1);
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE) {
            EndEdit(false, 0);
            return TRUE;
        }
    }
    return CDlgPartPreview::PreTranslateMessage(pMsg);
}

void CDlgDeformPart::EndEdit(bool keep, int step)
{
    const int row = m_nCurrentRow;
    const CDeformFunction* function = FunctionOfRow(row);
    if (!function) return;
    if (!keep) {
        SetDlgItemText(4102, m_list.GetItemText(row, 1).c_str());
        return;
    }
    const double before = ReadDouble(m_list.GetItemText(row, 1));
    const double typed = ReadDoubleOf(GetDlgItem(4102));
    if (typed > dbEps && std::fabs(typed - before) > dbEps) {
        double delta = typed - before;
        g_cSystemSettings.FromDisplayUnit(delta);
        const CString text = DeformText(*function, delta);
        if (!text.IsEmpty() && Send(text + ";" + kDeformLabel)) {
            if (!StillValid(*function)) {
                Send("$cancel;");
            }
            Fill();
            UpdateHistoryButtons();
        }
    }
    const int next = row + step;
    if (step && next >= 0 && next < m_list.GetItemCount()) {
        m_list.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        if (m_nCurrentRow != next) SelectRow(next);
    } else if (row < m_list.GetItemCount()) {
        SelectRow(row);
    }
}

bool CDlgDeformPart::StillValid(const CDeformFunction& function) const
{
    const ModelCoordinates coordinates;
    for (int i = 0; i < function.m_aDimension.GetSize(); ++i) {
        const CId loop = function.m_aDimension.GetAt(i);
        if (rbLStatus(loop.body, loop.entity) != 1) return false;
    }
    for (const auto& command : function.m_aCommands) {
        if (command->m_nType != 1) continue;
        for (int i = 0; i < command->m_aShells.GetSize(); ++i) {
            const CId shell = command->m_aShells.GetAt(i);
            if (rbSStatus(shell.body, shell.entity) != 1) return false;
        }
        for (int i = 0; i < command->m_aLoops.GetSize(); ++i) {
            const CId face = command->m_aLoops.GetAt(i);
            if (rbLStatus(face.body, face.entity) != 1) return false;
        }
    }
    int count = 0;
    int* shells = rbBShell(m_nBody, &count);
    bool solid = true;
    for (int i = 0; i < count && solid; ++i) {
        double volumeAndCentre[4] = {};
        raShVolume(m_nBody, shells[i], 8, nullptr, volumeAndCentre);
        solid = std::fabs(volumeAndCentre[0]) > dbEps;
    }
    db_Free(shells);
    return solid;
}

void CDlgDeformPart::UpdateHistoryButtons()
{
    // A labelled step to go back over, or one ahead to go forward to.
    void* node = trGetCurrentNode();
    void* next = node ? trGetChildNode(node) : nullptr;
    const bool back = node && trGetLabel(node);
    EnableItem(*this, 4201, back);
    EnableItem(*this, 4202, back);
    EnableItem(*this, 4203, next && trGetLabel(next));
    FitView();
    SetDlgItemText(4101, "");
}

void CDlgDeformPart::OnUndo()
{
    ResetPick();
    Send("$undo;");
    Fill();
    UpdateHistoryButtons();
}

void CDlgDeformPart::OnBackToStart()
{
    ResetPick();
    Send("#N{NID[1,1]} $goto;");
    Fill();
    UpdateHistoryButtons();
}

void CDlgDeformPart::OnRedo()
{
    ResetPick();
    Send("$redo;");
    Fill();
    UpdateHistoryButtons();
}
