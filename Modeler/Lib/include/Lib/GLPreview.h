// CGLPreview: a child window showing a material on a sample solid (a cone-like cylinder with a lid),
// drawn into a memory context of its own and shown on the window. Made as a child covering its
// parent's client area; left clicks go on to the parent.
#pragma once

#include "Lib/Material.h"
#include "Wnd.h"

#include <memory>

class CDC;
class CGLRender;

class CGLPreview : public CWnd {
    DECLARE_DYNCREATE(CGLPreview)
public:
    CGLPreview() = default;
    explicit CGLPreview(CWnd* parent);
    ~CGLPreview() override;

    void SetMaterial(const CMaterial& material) { m_material.Copy(material); }
    const CMaterial& GetMaterial() const { return m_material; }
    // Draws the sample and shows it on the window; nothing when the context cannot be made current.
    void Redraw();
    // The rendering context; null before the window is made or when no context could be made.
    CGLRender* GetRender() const { return m_pRender.get(); }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The scene drawn on the context and copied onto dc.
    void DrawOn(CDC& dc);

    CWnd* m_pParent = nullptr;
    std::unique_ptr<CGLRender> m_pRender;
    unsigned int m_nList = 0;
    CMaterial m_material;
};
