#include "widgets/MaterialButton.h"

#include "Lib/GLPreview.h"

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
    // The preview is a window over the button that paints itself whenever the button does.
    if (m_pPreview) return;
    m_pPreview = std::make_unique<CGLPreview>(this);
    m_pPreview->SetMaterial(m_material);
}
