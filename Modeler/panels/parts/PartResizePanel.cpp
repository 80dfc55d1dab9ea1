#include "PartResizePanel.h"

#include "Dialog.h"
#include "Helper.h"
#include "Id.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "KitScopes.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "ModelerView.h"
#include "PanelSupport.h"
#include "SystemSettings.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRoleKind = 9;
constexpr int kLengthRole = 16;
constexpr int kRadiusRole = 32;
constexpr int kAngleRole = 48;
constexpr int kCentreBox = 4301;
constexpr const char* kCannotDeform = "この数値では部材の変形はできません。";

bool AnyRoleStands(int body)
{
    const int roles = rbBRoleNumber(body);
    for (int role = 1; role <= roles; ++role)
        if (rbRStatus(body, role) == 1) return true;
    return false;
}

}  // namespace

CString CPartResizePanel::AlterText(int body, int role, int kind, double value)
{
    const char* word = kind == kLengthRole ? "#l{%f} $alter1" : kind == kRadiusRole ? "#r{%f} $alter2"
                       : kind == kAngleRole ? "#a{%f} $alter3" : nullptr;
    CString text = FormatString("#R{RID[%d,%d]} ", body, role);
    if (word) text += FormatString(word, value);
    return text + ";部材修正（サイズ変更） $strdis #m{0} $remodel2 $enddis;";
}

void CPartResizePanel::Fill()
{
    DeleteAllItems();
    const PushedModel pushed(m_nModelId);
    const int roles = rbBRoleNumber(m_nBodyId);
    for (int role = 1; role <= roles; ++role) {
        if (rbRStatus(m_nBodyId, role) != 1) continue;
        char name[257] = {};
        if (atGet(m_nBodyId, role, kRoleKind, "RTNAME", 256, name) < 1) {
            dbErrCode = 0;
            continue;
        }
        if (rbRNoSeed(m_nBodyId, role) == 1) continue;
        RoleDim dimension{};
        if (!rbRDimension(m_nBodyId, role, &dimension)) {
            dbErrCode = 0;
            continue;
        }
        CString value;
        if (dimension.kind == kAngleRole) {
            value = FormatString("%.*f", g_cSystemSettings.m_nAnglePrecision, dimension.value);
        } else {
            double length = dimension.value;
            if (dimension.kind == kLengthRole || dimension.kind == kRadiusRole) length *= dimension.factor;
            g_cSystemSettings.ToDisplayUnit(length);
            value = FormatString("%.*f", g_cSystemSettings.m_nLengthPrecision, length);
        }
        const int row = InsertItem(GetItemCount(), name);
        SetItemText(row, 1, value.c_str());
        SetItemData(row, DWORD_PTR(role));
    }
}

void CPartResizePanel::Highlight(int role, bool on)
{
    if (!m_pDoc || role <= 0) return;
    const CId id(kRoleKind, m_nModelId, m_nBodyId, role, 0);
    if (on) m_pDoc->HighlightElement(id);
    else m_pDoc->UnhighlightElement(id);
}

void CPartResizePanel::OnEditOpened(int row)
{
    Highlight(m_nHighlightRole, false);
    m_nHighlightRole = int(GetItemData(row));
    Highlight(m_nHighlightRole, true);
    m_bAngleRole = IsAngleRow(row) ? 1 : 0;
    if (m_pView) m_pView->Redraw();
}

void CPartResizePanel::OnEditClosing(int)
{
    Highlight(m_nHighlightRole, false);
    if (m_pView) m_pView->Redraw();
}

bool CPartResizePanel::IsAngleRow(int row)
{
    if (row < 0 || row >= GetItemCount()) return false;
    RoleDim dimension{};
    const PushedModel pushed(m_nModelId);
    rbRDimension(m_nBodyId, int(GetItemData(row)), &dimension);
    return dimension.kind == kAngleRole;
}

void CPartResizePanel::SetRowValue(int row, const CString& text)
{
    if (row < 0 || row >= GetItemCount()) return;
    CommitEdit(row, text);
    Fill();
}

void CPartResizePanel::CommitEdit(int row, const CString& text)
{
    const double before = ReadDouble(GetItemText(row, 1));
    double typed = ReadDouble(text);
    if (!m_pDoc || typed <= dbEps || std::fabs(before - typed) <= dbEps) return;
    const int role = int(GetItemData(row));
    RoleDim dimension{};
    {
        const PushedModel pushed(m_nModelId);
        rbRDimension(m_nBodyId, role, &dimension);
    }
    if (dimension.kind != kAngleRole) g_cSystemSettings.FromDisplayUnit(typed);
    const CString alteration = AlterText(m_nBodyId, role, dimension.kind, typed);
    const int errors = m_pDoc->IsErrorEnable();
    m_pDoc->SetErrorEnable(1);
    const int accepted = m_pDoc->ExecuteCommand(alteration, 1, 0);
    m_pDoc->SetErrorEnable(errors);
    if (accepted && AnyRoleStands(m_nBodyId)) {
        m_arrRecords.push_back(alteration);
        if (m_pView) {
            m_pView->FitToModel();
            m_pView->Redraw();
        }
    } else if (accepted) {
        AfxMessageBox(kCannotDeform, MB_OK);
        m_pDoc->ExecuteCommand("$undo; $undo;", 1, 0);
    } else {
        dbErrCode = 0;
        AfxMessageBox(kCannotDeform, MB_OK);
        m_pDoc->ExecuteCommand(FormatString("#R{RID[%d,%d]} #m{0} $alter0;", m_nBodyId, role), 1, 0);
    }
    Fill();
    RefreshOwner();
}

void CPartResizePanel::RefreshOwner()
{
    if (!m_pOwner || m_pOwner->IsDlgButtonChecked(kCentreBox) != BST_CHECKED) return;
    CWnd* box = m_pOwner->GetDlgItem(kCentreBox);
    m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(kCentreBox, BN_CLICKED), LPARAM(box ? box->GetSafeHwnd() : nullptr));
}
