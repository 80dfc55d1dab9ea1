#include "MaterialButton.h"

#include "GLPreview.h"

IMPLEMENT_DYNAMIC(CMaterialButton, CButton)

CMaterialButton::CMaterialButton() = default;
CMaterialButton::~CMaterialButton() = default;

void CMaterialButton::SetMaterial(const CMaterial& material)
{
    m_material.Copy(material);
    if (!m_pPreview) return;
    m_pPreview->SetMaterial(m_material);
    m_pPreview->Redraw();
}

void CMaterialButton::DrawItem(LPDRAWITEMSTRUCT)
{
    if (!m_pPreview) {
        m_pPreview = std::make_unique<CGLPreview>(this);
        m_pPreview->SetMaterial(m_material);
    }
    m_pPreview->Redraw();
}
