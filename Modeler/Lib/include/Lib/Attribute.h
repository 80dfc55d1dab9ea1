// CAttribute: the drawing attribute of an element or primitive: a material, a line-style code, a
// line-width code (a point-size code for point attributes) and whether it draws lines or points,
// with optional explicit width and stipple that replace the codes, and a cache of the pen and
// brush that draw it into a device context between SelectGdi and RestoreGdi.
#pragma once

#include "Gdi.h"
#include "Lib/Material.h"

#include <memory>

class CAttribute : public CObject {
    DECLARE_SERIAL(CAttribute)
public:
    CAttribute() = default;
    CAttribute(const CColor& color, int style, int width, int line);
    // The copy starts with an empty GDI cache.
    CAttribute(const CAttribute& other) : CObject() { Copy(other); }
    ~CAttribute() override;
    CAttribute& operator=(const CAttribute& other)
    {
        Copy(other);
        return *this;
    }

    // Leaves this attribute's GDI cache as it is.
    void Copy(const CAttribute& other);

    // Each sets its code unless the argument is -1.
    void SetLineStyle(int style);
    int SetLineWidth(int width);   // returns the argument

    // Unless materialOnly: the line width and stipple, or the point size; then the material.
    void ApplyGL(int materialOnly = 0) const;
    // Whether ApplyGL(0) turns the line stipple on, so that lines draw dashed.
    bool StipplesLines() const;
    // Unless a pen and brush are cached already: selects a cosmetic solid pen and a solid brush in
    // the material colour into dc and remembers what was selected before.
    void SelectGdi(CDC* dc);
    // Selects the remembered pen and brush back into dc and deletes the cached ones; nothing
    // without a cache.
    void RestoreGdi(CDC* dc);

    // The codes and the material; the line flag and the custom fields stay as they are on loading.
    void Serialize(CArchive& ar) override;

    CMaterial material;            // its colour is the attribute's colour
    int lineStyle = 1;             // 2 and 3 dashed (factor 1 and 2), 4 dash-dot, others solid
    int lineWidth = 1;
    int isLine = 1;                // 1 lines, 0 points
    int custom = 0;                // 1: the three fields below replace the codes
    float customWidth = 1.0f;
    int customFactor = 1;
    WORD customPattern = 0xFFFF;

private:
    std::unique_ptr<CPen> m_gdiPen;
    std::unique_ptr<CBrush> m_gdiBrush;
    CPen* m_previousPen = nullptr;
    CBrush* m_previousBrush = nullptr;
};
