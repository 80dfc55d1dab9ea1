/*
 * Edits one layer's name, material, line style and line width on two pages in a modal sheet.
 * SetLayer fills the pages from a copy, runs the sheet and writes the results into the caller's
 * layer only after OK.
 */
#include "shell/SheetLayerEdit.h"

#include "Helper.h"

IMPLEMENT_DYNAMIC(CSheetLayerEdit, CPropertySheet)

namespace {

constexpr UINT kOkTextId = 20203;
constexpr UINT kCancelTextId = 20204;

}  // namespace

CSheetLayerEdit::CSheetLayerEdit(const char* caption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(caption, pParentWnd, iSelectPage)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    AddPage(&m_material);
    AddPage(&m_attribute);
}

BOOL CSheetLayerEdit::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    CString text;
    if (CWnd* ok = GetDlgItem(IDOK); ok && LoadStringFirstLine(kOkTextId, text)) ok->SetWindowText(text.c_str());
    if (CWnd* cancel = GetDlgItem(IDCANCEL); cancel && LoadStringFirstLine(kCancelTextId, text))
        cancel->SetWindowText(text.c_str());
    return TRUE;
}

int CSheetLayerEdit::SetLayer(CLayer& layer)
{
    m_layer.Copy(layer);
    m_material.m_material.Copy(m_layer.attribute.material);
    // The material page edits the name held in its material, so the layer's number and name travel
    // there and are read back from it after OK.
    m_material.m_material.number = m_layer.number;
    m_material.m_material.name = m_layer.name;
    m_attribute.m_nLineStyle = m_layer.attribute.lineStyle;
    m_attribute.m_nLineWidth = m_layer.attribute.lineWidth;
    const int result = int(DoModal());
    if (result != IDOK) return result;
    layer.Copy(m_layer);
    layer.number = m_material.m_material.number;
    layer.name = m_material.m_material.name;
    layer.attribute.material.Copy(m_material.m_material);
    // A code of -1 is not written, so the value copied from m_layer stands.
    if (m_attribute.m_nLineStyle != -1) layer.attribute.lineStyle = m_attribute.m_nLineStyle;
    if (m_attribute.m_nLineWidth != -1) layer.attribute.lineWidth = m_attribute.m_nLineWidth;
    return result;
}
