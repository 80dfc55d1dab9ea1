/*
 * Edits one material: a name, a colour and six factors, each factor with a number field and a
 * slider. m_values holds the whole numbers shown and m_material the values they stand for. Moving
 * a slider only rewrites its field; the field's change notice then checks the number, stores the
 * factor and redraws the preview. While the page fills its fields itself it sets m_bShowing, so
 * that those notices are not taken for typing.
 */
#include "shell/PageMaterial.h"

#include "ColorDialog.h"
#include "MessageService.h"

#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CPageMaterial, CPropertyPage)

BEGIN_MESSAGE_MAP(CPageMaterial, CPropertyPage)
    ON_EN_CHANGE(4102, OnNameChange)
    ON_BN_CLICKED(5574, OnColor)
    ON_CONTROL_RANGE(EN_CHANGE, 5162, 5589, OnValueChange)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

constexpr UINT kNameEdit = 4102;
constexpr UINT kPreview = 5093;
constexpr UINT kSwatch = 5574;
constexpr int kShininess = 4;

// Shininess runs from 0 to 128 as it is; the other factors are shown as percentages from 0 to 100.
int Maximum(int factor) { return factor == kShininess ? 128 : 100; }

// The index returned is the one kEdits, kSliders, m_values and Factor share. The -1 is needed
// because the message map's id range is far wider than the six fields.
int FactorOfEdit(UINT id)
{
    for (int i = 0; i < CPageMaterial::kFactors; ++i)
        if (CPageMaterial::kEdits[std::size_t(i)] == id) return i;
    return -1;
}

// Text read as a whole number the way the panels read it: what is not a number reads as 0.
int WholeNumber(const CString& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : int(value);
}

}  // namespace

CPageMaterial::CPageMaterial() : CPropertyPage(IDD) {}

// Rounds halves away from zero, since the cast alone cuts off: 0.29 is held as a float just under
// 0.29, scales to 28.9999 and would show as 28 without the added 0.5.
int CPageMaterial::StoredValue(int factor, float value)
{
    const double scaled = factor == kShininess ? double(value) : double(value) * 100.0;
    return int(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
}

// The inverse of StoredValue: 29 gives 0.29, while a shininess of 29 stays 29.
float CPageMaterial::FactorValue(int factor, int stored)
{
    return factor == kShininess ? float(stored) : float(stored) * 0.01f;
}

float& CPageMaterial::Factor(int factor)
{
    switch (factor) {
    case 0: return m_material.ambient;
    case 1: return m_material.diffuse;
    case 2: return m_material.specular;
    case 3: return m_material.emission;
    case 4: return m_material.shininess;
    default: return m_material.transparency;
    }
}

BOOL CPageMaterial::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The controls must be attached before ShowMaterial below, which skips any that has no window
    // yet.
    AfxSubclassDlgItem(m_preview, kPreview, this);
    AfxSubclassDlgItem(m_swatch, kSwatch, this);
    for (int i = 0; i < kFactors; ++i) {
        AfxSubclassDlgItem(m_sliders[std::size_t(i)], kSliders[std::size_t(i)], this);
        m_sliders[std::size_t(i)].SetRange(0, Maximum(i), FALSE);
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kEdits[std::size_t(i)]))) edit->LimitText(3);
    }
    m_bShowing = TRUE;
    SetDlgItemText(kNameEdit, m_material.name.c_str());
    m_bShowing = FALSE;
    ShowMaterial(m_material);
    if (!m_bEditable) {
        for (UINT id : {kNameEdit, kSwatch})
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
        for (int i = 0; i < kFactors; ++i) {
            if (CWnd* edit = GetDlgItem(kEdits[std::size_t(i)])) edit->EnableWindow(FALSE);
            m_sliders[std::size_t(i)].EnableWindow(FALSE);
        }
    }
    return TRUE;
}

// May run before the page has a window: the numbers are kept in m_values and the missing controls
// are passed over.
void CPageMaterial::ShowMaterial(CMaterial material)
{
    m_bShowing = TRUE;
    for (int i = 0; i < kFactors; ++i) {
        const float* factors[] = {&material.ambient, &material.diffuse, &material.specular,
                                  &material.emission, &material.shininess, &material.transparency};
        m_values[std::size_t(i)] = StoredValue(i, *factors[i]);
        if (m_sliders[std::size_t(i)].m_hWnd) m_sliders[std::size_t(i)].SetPos(m_values[std::size_t(i)]);
        if (m_hWnd) SetDlgItemText(kEdits[std::size_t(i)], FormatString("%d", m_values[std::size_t(i)]).c_str());
    }
    m_bShowing = FALSE;
    UpdatePreview();
    if (m_swatch.m_hWnd) m_swatch.SetColor(m_material.color.ToColorRef());
}

void CPageMaterial::ShowValue(UINT editId)
{
    const int factor = FactorOfEdit(editId);
    if (factor < 0 || !m_hWnd) return;
    SetDlgItemText(editId, FormatString("%d", m_values[std::size_t(factor)]).c_str());
}

void CPageMaterial::UpdatePreview()
{
    if (m_preview.m_hWnd) m_preview.SetMaterial(m_material);
}

void CPageMaterial::OnNameChange()
{
    if (m_bShowing) return;
    CString name;
    GetDlgItemText(kNameEdit, name);
    m_material.name = name;
}

void CPageMaterial::OnColor()
{
    CColorDialog dialog(m_material.color.ToColorRef(), CC_FULLOPEN);
    if (dialog.DoModal() != IDOK) return;
    // A COLORREF carries no alpha, so the material's own is put back after the conversion.
    const float alpha = m_material.color.a;
    m_material.color.FromColorRef(dialog.GetColor());
    m_material.color.a = alpha;
    m_swatch.SetColor(m_material.color.ToColorRef());
    UpdatePreview();
}

void CPageMaterial::OnValueChange(UINT nID)
{
    const int factor = FactorOfEdit(nID);
    if (factor < 0 || m_bShowing) return;
    CString text;
    GetDlgItemText(nID, text);
    const int value = WholeNumber(text);
    // A refused number leaves m_values and the material alone, and the last accepted one returns
    // to the field: 101 for diffuse beeps, 101 for shininess passes. An emptied field reads as 0
    // and is accepted.
    if (value < 0 || value > Maximum(factor)) {
        MessageBeep(MB_OK);
        // Writing the field sends another change notice; the flag keeps it from entering this
        // method again.
        m_bShowing = TRUE;
        ShowValue(nID);
        m_bShowing = FALSE;
        return;
    }
    m_values[std::size_t(factor)] = value;
    m_sliders[std::size_t(factor)].SetPos(value);
    Factor(factor) = FactorValue(factor, value);
    UpdatePreview();
}

void CPageMaterial::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    if (!pScrollBar) return;
    for (int i = 0; i < kFactors; ++i)
        if (kSliders[std::size_t(i)] == UINT(pScrollBar->GetDlgCtrlID())) {
            // m_values must be set first, because ShowValue writes the field from it.
            m_values[std::size_t(i)] = m_sliders[std::size_t(i)].GetPos();
            ShowValue(kEdits[std::size_t(i)]);   // its change notice sets the factor
        }
}
