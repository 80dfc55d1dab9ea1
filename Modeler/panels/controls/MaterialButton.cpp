#include "MaterialButton.h"

#include "Gdi.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CMaterialButton, CButton)

namespace {

constexpr int kChecker = 8;
constexpr COLORREF kLight = RGB(255, 255, 255);
constexpr COLORREF kDark = RGB(160, 160, 160);

}  // namespace

void CMaterialButton::SetMaterial(const CMaterial& material)
{
    m_material.Copy(material);
    if (m_hWnd) Invalidate();
}

COLORREF CMaterialButton::ShadeAt(const CMaterial& material, double x, double y, COLORREF background)
{
    const double z = std::sqrt(std::max(0.0, 1.0 - x * x - y * y));
    // The light from the upper left front; the eye on the z axis.
    const double lx = -0.5, ly = 0.5, lz = 0.7071067811865476;
    const double diffuse = std::max(0.0, x * lx + y * ly + z * lz);
    const double reflected = 2 * diffuse * z - lz;   // the reflected light's z
    const double exponent = std::max(1.0, double(material.shininess));
    const double specular = diffuse > 0 ? std::pow(std::max(0.0, reflected), exponent) * material.specular : 0.0;
    const float base[3] = {material.color.r, material.color.g, material.color.b};
    const int own[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
    const double alpha = 1.0 - std::clamp(double(material.transparency), 0.0, 1.0);
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const double lit = base[i] * (material.ambient + material.diffuse * diffuse) + specular + material.emission;
        const double value = std::clamp(lit, 0.0, 1.0) * 255.0;
        out[i] = int(std::lround(value * alpha + own[i] * (1.0 - alpha)));
    }
    return RGB(out[0], out[1], out[2]);
}

void CMaterialButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    const int width = int(rect.Width());
    const int height = int(rect.Height());
    const double radius = std::min(width, height) / 2.0 - 2.0;
    const double cx = rect.left + width / 2.0;
    const double cy = rect.top + height / 2.0;
    for (int py = int(rect.top); py < int(rect.bottom); ++py)
        for (int px = int(rect.left); px < int(rect.right); ++px) {
            const bool light = ((px - rect.left) / kChecker + (py - rect.top) / kChecker) % 2 == 0;
            const COLORREF background = light ? kLight : kDark;
            const double x = (px + 0.5 - cx) / radius;
            const double y = (cy - py - 0.5) / radius;
            dc->SetPixelV(px, py, x * x + y * y <= 1.0 ? ShadeAt(m_material, x, y, background) : background);
        }
}
