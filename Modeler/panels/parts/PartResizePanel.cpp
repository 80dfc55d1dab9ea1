/*
 * Turns the number typed in a row into a command text, runs it in the preview document and stores
 * it in m_arrRecords once it has held. With m_bFixed clear, the rows are roles of the body; with
 * it set, rows 0 to 2 are the X, Y and Z axes, and m_nResizeMode chooses sizes (0), factors (1) or
 * one common factor (2). CommitEdit splits the two paths: the role path refills the list from the
 * kernel, while the axis path works from m_dSize and m_dScale and then measures the body again.
 * The document and both ids must be set first.
 */
#include "panels/PartResizePanel.h"

#include "panels/DeformList.h"
#include "Dialog.h"
#include "Lib/Dimension3D.h"
#include "Lib/DisplayList.h"
#include "Helper.h"
#include "Lib/Id.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "MessageService.h"
#include "Lib/MirrorModel.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRoleKind = 9;
constexpr int kLengthRole = 16;
constexpr int kRadiusRole = 32;
constexpr int kAngleRole = 48;
constexpr int kCentreBox = 4301;
constexpr int kBodyQuery = 2;
constexpr int kDimensionSwitch = 17;
constexpr double kExtentShrink = 0.000002;
constexpr const char* kCannotDeform = "この数値では部材の変形はできません。";
// These tables and kAxisMasks are indexed by axis, which in the fixed case is also the row number,
// so their order must stay X, Y, Z.
constexpr const char* kAxisNames[] = {"X", "Y", "Z"};
constexpr const char* kAxisVectors[] = {"#u{Coord[1,0,0]} ", "#u{Coord[0,1,0]} ", "#u{Coord[0,0,1]} "};
constexpr const char* kAxisScales[] = {"#v{Coord[%f,1.0,1.0]} #m{0} $SetBScale", "#v{Coord[1.0,%f,1.0]} #m{0} $SetBScale",
                                       "#v{Coord[1.0,1.0,%f]} #m{0} $SetBScale"};
constexpr int kAxisMasks[] = {1, 2, 4};

// Roles are numbered from 1, and a body without roles gives false. CommitEdit uses this to tell a
// rebuild that produced a usable part from one that was merely accepted.
bool AnyRoleStands(int body)
{
    const int roles = rbBRoleNumber(body);
    for (int role = 1; role <= roles; ++role)
        if (rbRStatus(body, role) == 1) return true;
    return false;
}

}  // namespace

// For body 5, role 3, kind 16 and value 120 the text starts "#R{RID[5,3]} #l{120.000000} $alter1"
// and goes on with the rebuild. The alteration must come before $remodel2, which rebuilds from it.
// A kind outside the three gets no alter word, only the role and the rebuild.
CString CPartResizePanel::AlterText(int body, int role, int kind, double value)
{
    const char* word = kind == kLengthRole ? "#l{%f} $alter1" : kind == kRadiusRole ? "#r{%f} $alter2"
                       : kind == kAngleRole ? "#a{%f} $alter3" : nullptr;
    CString text = FormatString("#R{RID[%d,%d]} ", body, role);
    if (word) text += FormatString(word, value);
    return text + ";部材修正（サイズ変更） $strdis #m{0} $remodel2 $enddis;";
}

// The box holds the lowest corner in 0 to 2 and the highest in 3 to 5, so each size is a
// difference of two entries three apart. If the query fails, the earlier sizes stay. The factors
// are read with the part's model pushed.
void CPartResizePanel::ReadSizes()
{
    double box[6] = {};
    if (m_pDoc && m_pDoc->QueryModelGeometry(CId(kBodyQuery, m_nModelId, m_nBodyId, 0, 0), box, 1))
        for (int axis = 0; axis < 3; ++axis) m_dSize[axis] = box[axis + 3] - box[axis] - kExtentShrink;
    const PushedModel pushed(m_nModelId);
    GetBodyPlacementScale(m_nBodyId, m_dScale);
}

void CPartResizePanel::Fill()
{
    DeleteAllItems();
    if (m_bFixed) {
        for (int axis = 0; axis < 3; ++axis) {
            double value = m_nResizeMode == 0 ? m_dSize[axis] : m_dScale[axis];
            if (m_nResizeMode == 0) g_cSystemSettings.ToDisplayUnit(value);
            const int row = InsertItem(axis, kAxisNames[axis]);
            SetItemText(row, 1, FormatLength(value).c_str());
        }
        return;
    }
    const PushedModel pushed(m_nModelId);
    const int roles = rbBRoleNumber(m_nBodyId);
    for (int role = 1; role <= roles; ++role) {
        if (rbRStatus(m_nBodyId, role) != 1) continue;
        char name[257] = {};
        if (atGet(m_nBodyId, role, kRoleKind, "RTNAME", 256, name) < 1) {
            // The kernel's error code is global, so it is cleared when a role is passed over;
            // otherwise this harmless miss would still stand when later code looks at it.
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
        // Skipped roles make row and role numbers drift apart: if role 2 of three has no name,
        // rows 0 and 1 carry roles 1 and 3. Later calls must therefore take the role from here,
        // not from the row.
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

// The pointers are nulled even when there is no model to remove the items from, so that
// HighlightDimension cannot reach an old item.
void CPartResizePanel::RemoveDimensions()
{
    CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr;
    CModel* model = list ? list->GetModel() : nullptr;
    for (CDimension3D*& dimension : m_pDimensions) {
        if (model && dimension) model->RemoveItem(list, dimension);
        dimension = nullptr;
    }
}

void CPartResizePanel::BuildDimensionDisplay(bool notify)
{
    // The callback comes before the measuring, so whatever it does to the body is already in the
    // box read below. It also runs for a variable part, which then leaves without drawing
    // dimensions.
    if (notify && m_afterSizeChange) m_afterSizeChange();
    if (!m_bFixed || !m_pDoc) return;
    double box[6] = {};
    if (!m_pDoc->QueryModelGeometry(CId(kBodyQuery, m_nModelId, m_nBodyId, 0, 0), box, 1)) return;
    // Replaces the sizes CommitFixed worked out with measured ones, so the next ratio starts from
    // the real body.
    for (int axis = 0; axis < 3; ++axis) m_dSize[axis] = box[axis + 3] - box[axis] - kExtentShrink;
    if (m_pView) m_pView->SetDisplaySwitch(kDimensionSwitch, 1);
    RemoveDimensions();
    CDisplayList* list = m_pDoc->GetDisplayList();
    CModel* model = list ? list->GetModel() : nullptr;
    if (!model) return;
    // Each along an edge of the box from its lowest corner.
    for (int axis = 0; axis < 3; ++axis) {
        const double first[3] = {box[0], box[1], box[2]};
        double second[3] = {box[0], box[1], box[2]};
        second[axis] = box[axis + 3];
        double normal[3] = {0, 0, 0};
        normal[axis] = 1.0;
        double shown = m_dSize[axis];
        g_cSystemSettings.ToDisplayUnit(shown);
        const CDimension3D dimension = CDeformList::MakeDimension(
            first, second, normal, box, FormatString("%.*f", g_cSystemSettings.m_nDisplayPrecision, shown));
        m_pDimensions[axis] = model->AddDimensionFor(list, &dimension);
    }
    if (m_pView) m_pView->Redraw();
}

void CPartResizePanel::HighlightDimension(int row, bool on)
{
    if (row < 0 || row >= 3 || !m_pDimensions[row]) return;
    if (on) {
        m_pDimensions[row]->SetColor(CColor(1.0f, 0.0f, 0.0f, 1.0f));
        m_pDimensions[row]->SetLineWidth(3);
    } else if (const CDisplayList* list = m_pDoc ? m_pDoc->GetDisplayList() : nullptr) {
        // Undoes the red colour and the width of 3 by taking the attributes from the display list
        // again, so no earlier state has to be remembered.
        m_pDimensions[row]->TakeDimensionAttribute(list);
    }
    if (m_pView) m_pView->Redraw();
}

void CPartResizePanel::OnEditOpened(int row)
{
    if (m_bFixed) {
        m_bAngleRole = 0;
        HighlightDimension(row, true);
        return;
    }
    // The role of the previous row is released before the new one is stored, or its highlight
    // would have no number left to clear it by. Highlight ignores 0, the state before any row was
    // opened.
    Highlight(m_nHighlightRole, false);
    m_nHighlightRole = int(GetItemData(row));
    Highlight(m_nHighlightRole, true);
    m_bAngleRole = IsAngleRow(row) ? 1 : 0;
    if (m_pView) m_pView->Redraw();
}

void CPartResizePanel::OnEditClosing(int row)
{
    if (m_bFixed) {
        HighlightDimension(row, false);
        return;
    }
    Highlight(m_nHighlightRole, false);
    if (m_pView) m_pView->Redraw();
}

bool CPartResizePanel::IsAngleRow(int row)
{
    if (m_bFixed || row < 0 || row >= GetItemCount()) return false;
    // Zeroed first, so that a query that fills in nothing leaves kind 0 and the row counts as no
    // angle.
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
    // The old value is read from the cell, already rounded: with two decimals 123.456 shows as
    // 123.46, and typing 123.46 again changes nothing. Zero and negative entries are dropped here
    // for both paths.
    const double before = ReadDouble(GetItemText(row, 1));
    double typed = ReadDouble(text);
    if (!m_pDoc || typed <= dbEps || std::fabs(before - typed) <= dbEps) return;
    if (m_bFixed) {
        CommitFixed(row, before, typed);
        return;
    }
    const int role = int(GetItemData(row));
    RoleDim dimension{};
    {
        const PushedModel pushed(m_nModelId);
        rbRDimension(m_nBodyId, role, &dimension);
    }
    // Angles are typed in degrees and have no display unit; other kinds are converted before they
    // go into the text.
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
        // The command was accepted but left no role with status 1, so the change is taken back and
        // nothing is recorded.
        m_pDoc->ExecuteCommand("$undo; $undo;", 1, 0);
    } else {
        dbErrCode = 0;
        AfxMessageBox(kCannotDeform, MB_OK);
        m_pDoc->ExecuteCommand(FormatString("#R{RID[%d,%d]} #m{0} $alter0;", m_nBodyId, role), 1, 0);
    }
    Fill();
    RefreshOwner();
}

void CPartResizePanel::CommitFixed(int row, double before, double typed)
{
    if (row < 0 || row >= 3) return;
    CString text = FormatString("#B{BID[%d]} ", m_nBodyId);
    double size[3] = {m_dSize[0], m_dSize[1], m_dSize[2]};
    const CString select = FormatString("#M{MID[%d]} $selrmdl; ", m_nModelId);
    // Scaling factors of 1, 2 and 1 to a typed 2 gives k = 2, 1 and 2, so sizes of 100, 200 and 50
    // become 200, 200 and 100. $SetBScale gets the typed factor itself with #m{1}, whereas the
    // single-axis text passes the ratio k with #m{0}.
    if (m_nResizeMode == 2) {
        // One ratio for all three axes: each scaled from its present factor to the typed one.
        for (int axis = 0; axis < 3; ++axis) {
            if (m_dScale[axis] <= dbEps) continue;
            const double k = typed / m_dScale[axis];
            text += FormatString("#c{Coord[0.0,0.0,0.0]} %s#k{%f} $sclbd2", kAxisVectors[axis], k);
            size[axis] *= k;
        }
        text += FormatString(" #v{Coord[%f,%f,%f]} #m{1} $SetBScale", typed, typed, typed);
        text += FormatString("#B{BID[%d]} #W{%f} #W{%f} #W{%f} #K{7} $SetBDim ", m_nBodyId, size[0], size[1], size[2]);
        if (m_pDoc->ExecuteCommand(select + text + ";", 1, 0)) {
            for (int axis = 0; axis < 3; ++axis) {
                m_dSize[axis] = size[axis];
                m_dScale[axis] = typed;
                SetItemText(axis, 1, FormatLength(typed).c_str());
            }
            // The record leaves out the $selrmdl prefix, which names the preview's own model.
            m_arrRecords.push_back(text);
        }
        m_bHoldRow = TRUE;
    } else if (before > dbEps) {
        double k = 0.0, length = 0.0;
        // With size 300 and factor 1.5, typing factor 2 in mode 1 gives k = 1.333 and length 400.
        // In mode 0 a typed length of 375 gives k = 1.25, and the factor becomes 1.875.
        if (m_nResizeMode == 1) {
            k = m_dScale[row] > dbEps ? typed / m_dScale[row] : 0.0;
            length = k * m_dSize[row];
        } else {
            length = typed;
            g_cSystemSettings.FromDisplayUnit(length);
            k = m_dSize[row] > dbEps ? length / m_dSize[row] : 0.0;
        }
        // A size or factor too small to divide by left k at 0, so nothing is run.
        if (k <= dbEps) return;
        text += CString("#c{Coord[0.0,0.0,0.0]} ") + kAxisVectors[row] + FormatString("#k{%f} $sclbd2 ", k) +
                FormatString(kAxisScales[row], k) +
                FormatString("#B{BID[%d]} #W{%f} #W{%f} #W{%f} #K{%d} $SetBDim ", m_nBodyId, length, length, length,
                             kAxisMasks[row]);
        if (m_pDoc->ExecuteCommand(select + text + ";", 1, 0)) {
            m_dSize[row] = length;
            m_dScale[row] *= k;
            SetItemText(row, 1, FormatLength(typed).c_str());
            m_arrRecords.push_back(text);
        }
    } else {
        return;
    }
    BuildDimensionDisplay(true);
    if (m_pView) {
        m_pView->FitToModel();
        m_pView->Redraw();
    }
}

// Sends the owner the message a click on the box would send, without toggling the box. SendMessage
// returns only after the owner's handler has finished, so the part is centred anew before
// CommitEdit ends.
void CPartResizePanel::RefreshOwner()
{
    if (!m_pOwner || m_pOwner->IsDlgButtonChecked(kCentreBox) != BST_CHECKED) return;
    CWnd* box = m_pOwner->GetDlgItem(kCentreBox);
    m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(kCentreBox, BN_CLICKED), LPARAM(box ? box->GetSafeHwnd() : nullptr));
}
