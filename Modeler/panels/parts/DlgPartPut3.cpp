#include "DlgPartPut3.h"

#include "DataExchange.h"
#include "DisplayList.h"
#include "DlgStoneAttributeEdit.h"
#include "Helper.h"
#include "InfModel.h"
#include "KernelText.h"
#include "KitModel.h"
#include "ModelerDoc.h"
#include "PanelSupport.h"
#include "PartsList.h"
#include "ResourceIds.h"
#include "StoneAttr.h"
#include "SystemSettings.h"

#include <optional>

namespace {

// "#U{"text"}" for each text in turn, a blank after each; no value when one cannot be quoted.
std::optional<CString> QuotedTexts(std::initializer_list<const CString*> texts, std::initializer_list<int> numbers,
                                   int numberAfter)
{
    std::string text;
    int index = 0;
    auto number = numbers.begin();
    for (const CString* value : texts) {
        const std::optional<std::string> quoted = KernelQuote(value->c_str());
        if (!quoted) return std::nullopt;
        text += "#U{" + *quoted + "} ";
        if (index++ == numberAfter && number != numbers.end()) text += "#K{" + KernelInt(*number++) + "} ";
    }
    return CString(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPartPut3, CDlgPartPreview)
    ON_EN_CHANGE(4101, EnableTurnButtons)
    ON_BN_CLICKED(4202, OnRotateMinus)
    ON_BN_CLICKED(4203, OnRotatePlus)
    ON_BN_CLICKED(31103, OnMeasure)
    ON_BN_CLICKED(5128, OnReferenceAngle)
    ON_BN_CLICKED(4205, OnLayer)
    ON_BN_CLICKED(4206, OnApplyAttributes)
    ON_BN_CLICKED(4207, OnAttributeSource)
END_MESSAGE_MAP()

CDlgPartPut3::CDlgPartPut3(CWnd* parent) : CDlgPartPreview(IDD_PART_PUT3, parent) {}

void CDlgPartPut3::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
    DDX_Control(pDX, 4205, m_btnLayer);
    DDX_Check(pDX, 4301, m_bMirror1);
    DDX_Check(pDX, 4302, m_bMirror2);
    DDX_Text(pDX, 5145, m_strName);
    DDX_CBString(pDX, 4501, m_strStoneName);
    DDX_Text(pDX, 7088, m_nPartNumber);
    DDX_CBString(pDX, 4502, m_strMaterial);
    DDX_CBString(pDX, 4503, m_strFinish);
    DDX_CBString(pDX, 4504, m_strUser1);
    DDX_CBString(pDX, 4505, m_strUser2);
}

BOOL CDlgPartPut3::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowPart();
    ShowTurnStep(m_dAngle);
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    FillAttributeList(*static_cast<CComboBox*>(GetDlgItem(4501)), format.m_partNames);
    FillAttributeList(*static_cast<CComboBox*>(GetDlgItem(4502)), format.m_materials);
    FillAttributeList(*static_cast<CComboBox*>(GetDlgItem(4503)), format.m_finishes);
    ShowUserAttribute(*static_cast<CStatic*>(GetDlgItem(4001)), *static_cast<CComboBox*>(GetDlgItem(4504)),
                      format.m_strPartUser1Caption, format.m_partUser1);
    ShowUserAttribute(*static_cast<CStatic*>(GetDlgItem(4002)), *static_cast<CComboBox*>(GetDlgItem(4505)),
                      format.m_strPartUser2Caption, format.m_partUser2);
    UpdateData(FALSE);
    ShowLayerColor();
    SetUpList(m_list, "変数", 45);
    m_list.Fill();
    if (m_nAction == kPlaceMeasure) PutMeasuredValue();
    m_bTwoPointAngle = 1;
    if (m_nAction == kPlaceReferenceAngle) {
        m_nAction = kPlaceAlign;
        m_bPicking = 1;
        if (m_pOwner) m_pOwner->StartAlignPick();
    }
    return TRUE;
}

void CDlgPartPut3::PutMeasuredValue()
{
    const CString value = m_strMeasured;
    m_strMeasured.Empty();
    if (value.IsEmpty()) return;
    if (m_bMeasureToAngle) {
        SetDlgItemText(4101, value.c_str());
        if (auto* edit = static_cast<CEdit*>(GetDlgItem(4101))) {
            edit->SetFocus();
            edit->SetSel(0, -1);
        }
        return;
    }
    m_list.SetRowValue(m_nMeasureRow, value);
}

void CDlgPartPut3::Rotate(double sign)
{
    m_list.EndEdit(TRUE);
    m_dAngle = ReadDoubleOf(GetDlgItem(4101));
    TurnBy(sign * m_dAngle);
}

void CDlgPartPut3::TurnBy(double angle)
{
    if (TurnPart(angle, m_list.m_arrRecords)) m_dTotalAngle += angle;
}

void CDlgPartPut3::OnMeasure()
{
    // The row being typed in, else the chosen one, takes the value; without either the turn step does.
    int row = m_list.IsEditing() ? m_list.m_nEditRow : m_list.GetNextItem(-1, LVNI_SELECTED);
    m_list.EndEdit(FALSE);
    m_nMeasureRow = row;
    m_bMeasureToAngle = row < 0 ? 1 : 0;
    CloseFor(kPlaceMeasure);
}

void CDlgPartPut3::CloseFor(int action)
{
    m_list.EndEdit(FALSE);
    ResetPick();
    if (!UpdateData(TRUE)) return;
    m_nAction = action;
    CDialog::OnOK();
}

void CDlgPartPut3::ShowLayerColor()
{
    m_btnLayer.SetColor(LayerColor(m_pLayerOwner, m_nLayer));
}

void CDlgPartPut3::OnLayer()
{
    ResetPick();
    if (!m_pLayerOwner) return;
    ChooseLayer(this, m_pLayerOwner, m_nLayer);
    m_btnLayer.SetColor(LayerColor(m_pLayerOwner, m_pLayerOwner->layers.current));
}

void CDlgPartPut3::OnApplyAttributes()
{
    ResetPick();
    m_list.EndEdit(TRUE);
    CString name, stone, material, finish, user1, user2;
    GetDlgItemText(5145, name);
    GetDlgItemText(4501, stone);
    GetDlgItemText(4502, material);
    GetDlgItemText(4503, finish);
    GetDlgItemText(4504, user1);
    GetDlgItemText(4505, user2);
    if (RefuseComma({{name, *GetDlgItem(5145)},
                     {stone, *GetDlgItem(4501)},
                     {material, *GetDlgItem(4502)},
                     {finish, *GetDlgItem(4503)},
                     {user1, *GetDlgItem(4504)},
                     {user2, *GetDlgItem(4505)}}))
        return;
    if (m_pLayerOwner) m_nLayer = m_pLayerOwner->layers.current;
    m_strName = name;
    m_strStoneName = stone;
    m_strMaterial = material;
    m_strFinish = finish;
    m_strUser1 = user1;
    m_strUser2 = user2;
    m_nPartNumber = ReadIntOf(GetDlgItem(7088));
    PromoteRecent(stone, material, finish, user1, user2);
    if (g_cSystemSettings.m_nPartNumInc && m_pUserDocument && m_pUserDocument->GetInfModel()) {
        m_pUserDocument->GetInfModel()->ReadFromModel();
        m_pUserDocument->GetInfModel()->SetLastPartNumber(m_nPartNumber);
    }
    const std::optional<CString> bodyName = QuotedTexts({&m_strName}, {}, -1);
    const std::optional<CString> fields =
        QuotedTexts({&m_strStoneName, &m_strMaterial, &m_strFinish, &m_strUser1, &m_strUser2}, {m_nPartNumber}, 0);
    if (!bodyName || !fields) return;
    const CString record = FormatString("#B{BID[%d]} $dup ", m_nBody) + *bodyName + "$SetBName $B2S { " + *fields +
                           FormatString("#K{%d} $SetSStoneAtter} $map", m_nLayer);
    if (Send(FormatString("#M{MID[%d]} $selrmdl; ", m_nModel) + record + ";")) m_list.m_arrRecords.push_back(record);
}

void CDlgPartPut3::TakeAttributes(const CString& name, int number, const CString& material, const CString& finish,
                                  const CString& user1, const CString& user2, int layer)
{
    m_strStoneName = name;
    m_nPartNumber = number;
    m_strMaterial = material;
    m_strFinish = finish;
    m_strUser1 = user1;
    m_strUser2 = user2;
    m_nLayer = layer;
    if (m_pLayerOwner) m_pLayerOwner->layers.current = layer;
}

void CDlgPartPut3::DeletePlacedModel()
{
    if (m_nPlacedModel > 0 && rbMInStatus(m_nPlacedModel) == 1 && m_pDocument)
        m_pDocument->ExecuteCommand(FormatString("#M{MID[%d]} $delrmdl;", m_nPlacedModel), 0, 0);
    m_nPlacedModel = m_nPlacedBody = 0;
}

void CDlgPartPut3::OnOK()
{
    m_list.EndEdit(TRUE);
    if (!UpdateData(TRUE) || !m_pDocument) return;
    DeletePlacedModel();
    // The finished body goes into a model of its own, so that the preview model stays as it was shown.
    if (!Send(FormatString("#M{MID[%d]} $selrmdl;", m_nModel)) ||
        !Send("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl; #h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 "
              "$selfrm;"))
        return;
    const int placed = rbMCurrent();
    if (placed == m_nModel) return;
    m_nPlacedModel = placed;
    if (!Send(FormatString("#B{BID[%d,%d]} $import7 $B2F {$selfrm} $map1;", m_nModel, m_nBody))) {
        m_pDocument->SelectModel(0);
        DeletePlacedModel();
        return;
    }
    int count = 0;
    rbMBodyNumber(m_nPlacedModel, &count);
    for (int b = count; b >= 1 && !m_nPlacedBody; --b)
        if (rbBInStatus(b) == 1) m_nPlacedBody = b;
    m_pDocument->SelectModel(0);
    if (!m_nPlacedBody) {
        DeletePlacedModel();
        return;
    }
    m_nAction = kPlacePart;
    CDialog::OnOK();
}
