/*
 * Lets the user edit the attributes of a stone part: five combo texts, a number and a layer. The
 * suggestions come from the format in g_cPartsList, the layer's color from the display list. The
 * free functions carry the single steps and keep no state of their own. OnOK takes over the texts,
 * refuses commas, and only then updates the document's part number and the recent values.
 */
#include "panels/DlgStoneAttributeEdit.h"

#include "framework/CommandHost.h"
#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "shell/DlgSelectLayer.h"
#include "Lib/InfModel.h"
#include "Lib/Layer.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "stone/PartsList.h"
#include "shell/SystemSettings.h"

BEGIN_MESSAGE_MAP(CDlgStoneAttributeEdit, CDialog)
    ON_BN_CLICKED(4201, OnLayer)
    ON_BN_CLICKED(4202, OnSource)
END_MESSAGE_MAP()

void FillAttributeList(CComboBox& combo, const std::vector<CString>& values)
{
    for (const CString& value : values) combo.AddString(value.c_str());
}

void ShowUserAttribute(CStatic& caption, CComboBox& combo, const CString& text, const std::vector<CString>& values)
{
    // An empty caption marks an attribute that is not in use: its combo is disabled and gets no
    // suggestions.
    if (text.IsEmpty()) {
        combo.EnableWindow(FALSE);
        return;
    }
    caption.SetWindowText((text + "：").c_str());
    FillAttributeList(combo, values);
}

COLORREF LayerColor(CDisplayList* displayList, int layer)
{
    // Without a display list, or with a layer it does not know, the answer is black.
    const CLayer* found = displayList ? displayList->GetLayer(layer) : nullptr;
    return found ? found->attribute.material.color.ToColorRef() : RGB(0, 0, 0);
}

BOOL ChooseLayer(CWnd* parent, CDisplayList* displayList, int& layer)
{
    if (!displayList) return FALSE;
    CDlgSelectLayer dialog(parent);
    dialog.DoModalWith(displayList);
    // The dialog's result is not used; the choice is read from layers.current. With layer 3 and
    // current layer 5 afterwards, layer becomes 5 and TRUE tells the caller to show the new color;
    // an equal layer gives FALSE.
    if (displayList->layers.current == layer) return FALSE;
    layer = displayList->layers.current;
    return TRUE;
}

// TRUE means refused. The first field with a comma gets the message and the focus; later ones are
// not looked at.
BOOL RefuseComma(std::initializer_list<AttributeText> texts)
{
    for (const AttributeText& field : texts) {
        if (field.text.Find(',') < 0) continue;
        AfxMessageBox(",は使用できません。", MB_OK);
        field.control.SetFocus();
        return TRUE;
    }
    return FALSE;
}

CDlgStoneAttributeEdit::CDlgStoneAttributeEdit(CWnd* pParent) : CDialog(IDD_STONE_ATTRIBUTE, pParent) {}

CDlgStoneAttributeEdit::CDlgStoneAttributeEdit(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void CDlgStoneAttributeEdit::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4501, m_comboName);
    DDX_Control(pDX, 4502, m_comboMaterial);
    DDX_Control(pDX, 4503, m_comboFinish);
    DDX_Control(pDX, 4504, m_comboUser1);
    DDX_Control(pDX, 4505, m_comboUser2);
    DDX_Control(pDX, 4001, m_staticUser1);
    DDX_Control(pDX, 4002, m_staticUser2);
    DDX_Control(pDX, 4201, m_btnLayer);
    DDX_Control(pDX, 4202, m_btnSource);
    DDX_CBString(pDX, 4501, m_strName);
    DDX_CBString(pDX, 4502, m_strMaterial);
    DDX_CBString(pDX, 4503, m_strFinish);
    DDX_CBString(pDX, 4504, m_strUser1);
    DDX_CBString(pDX, 4505, m_strUser2);
    DDX_Text(pDX, 4101, m_nNumber);
}

BOOL CDlgStoneAttributeEdit::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the combos, statics and buttons; none of
    // them can be used before it.
    CDialog::OnInitDialog();
    PlacePanel(this);
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    FillAttributeList(m_comboName, format.m_partNames);
    FillAttributeList(m_comboMaterial, format.m_materials);
    FillAttributeList(m_comboFinish, format.m_finishes);
    ShowUserAttribute(m_staticUser1, m_comboUser1, format.m_strPartUser1Caption, format.m_partUser1);
    ShowUserAttribute(m_staticUser2, m_comboUser2, format.m_strPartUser2Caption, format.m_partUser2);
    ShowLayerColor();
    if (!m_bShowSource) m_btnSource.ShowWindow(SW_HIDE);
    return TRUE;
}

void CDlgStoneAttributeEdit::ShowLayerColor()
{
    m_btnLayer.SetColor(LayerColor(m_pDisplayList, m_nLayer));
}

void CDlgStoneAttributeEdit::OnLayer()
{
    if (ChooseLayer(this, m_pDisplayList, m_nLayer)) ShowLayerColor();
}

void CDlgStoneAttributeEdit::OnSource()
{
    // Closes without UpdateData, so what was typed since the dialog opened is not taken into the
    // members.
    EndDialog(IDSTONESOURCE);
}

void CDlgStoneAttributeEdit::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (RefuseComma({{m_strName, m_comboName},
                     {m_strMaterial, m_comboMaterial},
                     {m_strFinish, m_comboFinish},
                     {m_strUser1, m_comboUser1},
                     {m_strUser2, m_comboUser2}}))
        return;
    // Without services, a document or its model the number is not recorded, and OK still goes
    // through.
    if (g_cSystemSettings.m_nPartNumInc)
        if (ICommandDocument* document =
                GetModelerAppServices() ? DocumentFace(GetModelerAppServices()->GetActiveModelerDoc()) : nullptr;
            document && document->GetInfModel()) {
            document->GetInfModel()->ReadFromModel();
            document->GetInfModel()->SetLastPartNumber(m_nNumber);
        }
    PromoteRecent(m_strName, m_strMaterial, m_strFinish, m_strUser1, m_strUser2);
    // CDialog::OnOK would exchange the data a second time, so the dialog is ended directly.
    EndDialog(IDOK);
}
