#include "ChangePropertiesDialog.h"

#include "2D/CDR2D_Layer.h"
#include "Controls.h"
#include "2D/Dr2dSheet.h"

namespace {

constexpr int kLineTypeCodes[8] = {0, 2, 1, 5, 3, 4, 6, 7};
constexpr const char* kLineTypeNames[8] = {"実線", "点線", "破線", "長破線", "一点鎖線", "二点鎖線", "長一点鎖線", "長二点鎖線"};
constexpr const char* kWidthNames[5] = {"極細線", "細線", "中線", "太線", "極太線"};

CComboBox* Combo(CDialog& dialog, int id)
{
    return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

int LineTypeOfEntry(int entry)
{
    return entry >= 0 && entry < 8 ? kLineTypeCodes[entry] : 0;
}

int EntryOfLineType(int code)
{
    for (int entry = 1; entry < 8; ++entry)
        if (kLineTypeCodes[entry] == code) return entry;
    return 0;
}

CDlg2DChangeProperties::CDlg2DChangeProperties(CWnd* pParent) : CDialog(1352, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DChangeProperties, CDialog)
    ON_BN_CLICKED(4201, OnPick)
END_MESSAGE_MAP()

int CDlg2DChangeProperties::DoModalWith(UINT commandId, int& /*flags*/, int& layerNumber, int& lineType,
                                        int& lineWidth, const CDR2D_LayerList& layers, int& pickRequested)
{
    m_nCommandId = commandId;
    m_nLayerNumber = layerNumber;
    m_nLineType = lineType;
    m_nLineWidth = lineWidth;
    m_pLayers = &layers;
    m_bPickRequested = 0;
    const int result = int(DoModal());
    layerNumber = m_nLayerNumber;
    lineType = m_nLineType;
    lineWidth = m_nLineWidth;
    pickRequested = m_bPickRequested;
    return result;
}

BOOL CDlg2DChangeProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    if (CComboBox* list = Combo(*this, 4501); list && m_pLayers) {
        int selected = -1;
        for (std::size_t i = 0; i < m_pLayers->size(); ++i) {
            const CDR2D_Layer* layer = (*m_pLayers)[i];
            list->AddString(FormatString("%8d %s", layer->GetNumber(), layer->GetName().c_str()).c_str());
            if (layer->GetNumber() == m_nLayerNumber && selected < 0) selected = int(i);
        }
        list->SetCurSel(selected < 0 ? 0 : selected);
    }
    if (CComboBox* types = Combo(*this, 4502)) {
        for (const char* name : kLineTypeNames) types->AddString(name);
        types->SetCurSel(EntryOfLineType(m_nLineType));
    }
    if (CComboBox* widths = Combo(*this, 4503)) {
        for (const char* name : kWidthNames) widths->AddString(name);
        widths->SetCurSel(m_nLineWidth >= 1 && m_nLineWidth <= 5 ? m_nLineWidth - 1 : 0);
    }
    // A cancel gives the type and width back as their entries stand for them; the layer as it came.
    m_nLineType = LineTypeOfEntry(EntryOfLineType(m_nLineType));
    if (m_nLineWidth < 1 || m_nLineWidth > 5) m_nLineWidth = 1;
    return TRUE;
}

void CDlg2DChangeProperties::TakeSelections()
{
    if (const CComboBox* list = Combo(*this, 4501); list && m_pLayers) {
        const int index = list->GetCurSel();
        if (index >= 0 && index < int(m_pLayers->size())) m_nLayerNumber = (*m_pLayers)[std::size_t(index)]->GetNumber();
    }
    if (const CComboBox* types = Combo(*this, 4502)) m_nLineType = LineTypeOfEntry(types->GetCurSel());
    if (const CComboBox* widths = Combo(*this, 4503)) m_nLineWidth = widths->GetCurSel() + 1;
}

void CDlg2DChangeProperties::OnOK()
{
    TakeSelections();
    EndDialog(IDOK);
}

void CDlg2DChangeProperties::OnPick()
{
    m_bPickRequested = 1;
    EndDialog(IDCANCEL);
}
