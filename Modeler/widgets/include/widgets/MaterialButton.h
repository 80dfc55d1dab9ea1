// CMaterialButton: an owner-drawn button that shows a display material on the lit sample solid of a
// CGLPreview, made over the button's client area on the first draw; the preview paints itself.
#pragma once

#include "Controls.h"
#include "Lib/Material.h"

#include <memory>

class CGLPreview;

class CMaterialButton : public CButton {
    DECLARE_DYNAMIC(CMaterialButton)
public:
    CMaterialButton();
    ~CMaterialButton() override;

    // Keeps a copy; a preview already made shows it at once.
    void SetMaterial(const CMaterial& material);
    const CMaterial& GetMaterial() const { return m_material; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Null until the first draw.
    CGLPreview* GetPreview() const { return m_pPreview.get(); }

private:
    CMaterial m_material;
    std::unique_ptr<CGLPreview> m_pPreview;
};
