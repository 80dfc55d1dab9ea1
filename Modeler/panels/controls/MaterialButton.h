// CMaterialButton: an owner-drawn button that shows a display material as a lit sphere: the material's colour
// under its ambient, diffuse, specular and emission factors and shininess, a light from the upper left, and
// the sphere blended over a checker board by its transparency.
#pragma once

#include "Controls.h"
#include "Material.h"

class CMaterialButton : public CButton {
    DECLARE_DYNAMIC(CMaterialButton)
public:
    void SetMaterial(const CMaterial& material);
    const CMaterial& GetMaterial() const { return m_material; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The colour of the preview at a point of the unit disc (x, y in -1..1, y up) over the background.
    static COLORREF ShadeAt(const CMaterial& material, double x, double y, COLORREF background);

private:
    CMaterial m_material;
};
