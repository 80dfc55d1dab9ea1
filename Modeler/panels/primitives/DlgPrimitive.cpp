#include "panels/DlgPrimitive.h"

#include "framework/CommandHost.h"
#include "DataExchange.h"
#include "panels/DlgStoneAttributeEdit.h"
#include "shell/ModelerAppServices.h"
#include "MessageService.h"
#include "shell/PanelSupport.h"
#include "shell/SystemSettings.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CDlgPrimitive, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4108, OnChangeField)
    ON_BN_CLICKED(5363, OnStoneAttributes)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgPrimitiveHold, CDlgPrimitive)
    ON_BN_CLICKED(5374, OnHold)
END_MESSAGE_MAP()

CDlgPrimitive::CDlgPrimitive(UINT nIDTemplate, int groups, std::array<int, 4> focusByStep, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_changed(std::size_t(groups), 0), m_focusByStep(focusByStep)
{
}

void CDlgPrimitive::AddLength(int id, double* value, int group, LengthRule rule)
{
    m_fields.push_back({id, value, nullptr, group, rule});
}

void CDlgPrimitive::AddCentre(CCoord& centre)
{
    AddLength(4101, &centre.x, 0);
    AddLength(4102, &centre.y, 0);
    AddLength(4103, &centre.z, 0);
}

void CDlgPrimitive::AddCount(int id, int* value)
{
    m_fields.push_back({id, nullptr, value, -1, LengthRule::free});
}

void CDlgPrimitive::AddHiddenLength(double* value)
{
    m_hiddenLengths.push_back(value);
}

void CDlgPrimitive::LengthsToDisplay()
{
    for (const Field& field : m_fields)
        if (field.length) ToDisplayUnit(*field.length);
    for (double* value : m_hiddenLengths) ToDisplayUnit(*value);
}

void CDlgPrimitive::LengthsFromDisplay()
{
    for (const Field& field : m_fields)
        if (field.length) FromDisplayUnit(*field.length);
    for (double* value : m_hiddenLengths) FromDisplayUnit(*value);
}

INT_PTR CDlgPrimitive::Run(UINT captionId, UINT step, CStoneAttr& ownAttr, int& ownLayer, const CStoneAttr& sourceAttr,
                           int sourceLayer, int reopened, int& attributesChanged)
{
    m_nCaptionID = captionId;
    m_nStep = step;
    LengthsToDisplay();
    m_ownAttr = ownAttr;
    m_nOwnLayer = ownLayer;
    m_sourceAttr = sourceAttr;
    m_nSourceLayer = sourceLayer;
    m_bReopened = reopened;
    const INT_PTR result = DoModal();
    ownAttr = m_ownAttr;
    ownLayer = m_nOwnLayer;
    if (m_bAttributesChanged) attributesChanged = 1;
    return result;
}

void CDlgPrimitive::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    while (m_edits.size() < m_fields.size()) m_edits.emplace_back();
    for (std::size_t i = 0; i < m_fields.size(); ++i) DDX_Control(pDX, m_fields[i].id, m_edits[i]);
    for (const Field& field : m_fields) {
        if (field.length) DDV_HoldsNumber(pDX, field.id);
        else DDV_HoldsWholeNumber(pDX, field.id);
    }
}

BOOL CDlgPrimitive::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields[i];
        m_edits[i].LimitText(16);
        // The echo of the write reads the shown text back, a length as the exact value it stands for.
        if (field.length) m_shown.Show(*this, field.id, *field.length, FormatLength(*field.length));
        else m_edits[i].SetWindowText(FormatString("%d", *field.count).c_str());
    }
    std::fill(m_changed.begin(), m_changed.end(), 0);
    AddReasonLine();
    AddUnitMarks();

    const int focusId = m_nStep < m_focusByStep.size() && m_focusByStep[m_nStep] ? m_focusByStep[m_nStep] : 4101;
    CWnd* focus = GetDlgItem(focusId);
    if (auto* edit = dynamic_cast<CEdit*>(focus)) {
        edit->SetFocus();
        if (!m_strTypedText.IsEmpty()) {
            edit->SetWindowText(m_strTypedText.c_str());
            edit->SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
        } else {
            edit->SetSel(255, 0);
        }
    }
    UpdateRules();
    if (m_bReopened) {
        ShowWindow(SW_SHOW);
        OnStoneAttributes();
    }
    return FALSE;
}

void CDlgPrimitive::OnChangeField(UINT nID)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields[i];
        if (field.id != int(nID)) continue;
        if (field.length) *field.length = m_shown.Read(*this, field.id);
        else *field.count = ReadIntOf(&m_edits[i]);
        if (field.group >= 0) m_changed[std::size_t(field.group)] = 1;
    }
    UpdateRules();
}

void CDlgPrimitive::UpdateRules()
{
    const BOOL valid = IsOkValid();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(valid);
    if (CWnd* reason = GetDlgItem(IDC_PANEL_REASON)) reason->SetWindowText(valid ? "" : OffReason().c_str());
}

CString CDlgPrimitive::OffReason() const
{
    for (const Field& field : m_fields) {
        if (!field.length) continue;
        if (field.rule == LengthRule::positive && !IsPositiveLength(*field.length))
            return "0より大きい値を入力してください。";
        if (field.rule == LengthRule::nonZero && IsZeroLength(*field.length)) return "0以外の値を入力してください。";
    }
    return "寸法の組み合わせが正しくありません。";
}

void CDlgPrimitive::AddUnitMarks()
{
    RECT gap{2, 0, 16, 0};
    MapDialogRect(&gap);
    const CString unit = g_cSystemSettings.UnitSymbol();
    for (const Field& field : m_fields) {
        CWnd* edit = field.length ? GetDlgItem(field.id) : nullptr;
        if (!edit || field.id < 4101) continue;
        CRect place;
        edit->GetWindowRect(&place);
        ScreenToClient(&place);
        AddControl(UINT(IDC_PANEL_UNIT_FIRST + field.id - 4101), "STATIC", unit.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT,
                   RECT{place.right + gap.left, place.top + 2, place.right + gap.right, place.bottom});
    }
}

void CDlgPrimitive::AddReasonLine()
{
    // Two lines of text under the buttons, across the panel.
    RECT line{8, 0, 0, 20};
    MapDialogRect(&line);
    CRect client;
    GetClientRect(&client);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + line.bottom, SWP_NOMOVE | SWP_NOZORDER);
    AddControl(IDC_PANEL_REASON, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT,
               RECT{line.left, client.bottom, client.right - line.left, client.bottom + line.bottom});
}

void CDlgPrimitive::OnOK()
{
    if (!UpdateData(TRUE)) return;
    const double extent = ModelExtent();
    for (const Field& field : m_fields) {
        if (!field.length) continue;
        double length = *field.length;
        FromDisplayUnit(length);
        if (std::fabs(length) <= extent) continue;
        double shown = extent;
        ToDisplayUnit(shown);
        AfxMessageBox(FormatString("%sを超える寸法は指定できません。", FormatLength(shown).c_str()).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(field.id));
        return;
    }
    EndDialog(IDOK);
}

void CDlgPrimitive::OnStoneAttributes()
{
    CDlgStoneAttributeEdit dialog(this);
    CModelerDoc* document = GetModelerAppServices() ? GetModelerAppServices()->GetActiveModelerDoc() : nullptr;
    dialog.m_pDisplayList = document ? DocumentFace(document)->GetDisplayList() : nullptr;
    const CStoneAttr& shown = m_bReopened ? m_sourceAttr : m_ownAttr;
    dialog.m_strName = shown.m_strName;
    dialog.m_strMaterial = shown.m_strMaterial;
    dialog.m_strFinish = shown.m_strFinish;
    dialog.m_strUser1 = shown.m_strUser1;
    dialog.m_strUser2 = shown.m_strUser2;
    dialog.m_nNumber = shown.m_nNumber;
    dialog.m_nLayer = m_bReopened ? m_nSourceLayer : m_nOwnLayer;
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) {
        m_ownAttr.m_strName = dialog.m_strName;
        m_ownAttr.m_strMaterial = dialog.m_strMaterial;
        m_ownAttr.m_strFinish = dialog.m_strFinish;
        m_ownAttr.m_strUser1 = dialog.m_strUser1;
        m_ownAttr.m_strUser2 = dialog.m_strUser2;
        m_ownAttr.m_nNumber = dialog.m_nNumber;
        m_nOwnLayer = dialog.m_nLayer;
        m_bAttributesChanged = 1;
    } else if (result == IDSTONESOURCE) {
        EndDialog(IDPICKSOURCE);
    }
}

void CDlgPrimitiveHold::DoDataExchange(CDataExchange* pDX)
{
    CDlgPrimitive::DoDataExchange(pDX);
    DDX_Control(pDX, 5374, m_btnHold);
}

void CDlgPrimitiveHold::UpdateRules()
{
    CDlgPrimitive::UpdateRules();
    m_btnHold.EnableWindow(IsHoldValid());
}

void CDlgPrimitiveHold::OnHold()
{
    if (!UpdateData(TRUE)) return;
    HoldSettings();
    m_bHeld = 1;
}
