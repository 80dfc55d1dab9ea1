// CGLElementWnd: a child window showing a document's model through a memory viewport of its own, framed to
// the model's box as the document's previews are. A right-button drag turns the camera, with Shift zooms
// and with Ctrl pans; RenderToDib gives the picture shown as a packed image.
#pragma once

#include "Lib/Coord.h"
#include "shell/PackedImage.h"
#include "Wnd.h"

#include <memory>

class CGLViewport;
class CModelerDoc;

class CGLElementWnd : public CWnd {
public:
    CGLElementWnd();
    ~CGLElementWnd() override;

    // The document whose model is shown; set before the window is made.
    void SetTarget(CModelerDoc* document) { m_pDocument = document; }
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    // Repaints the whole window at once.
    void Refresh();
    // The picture at the window's size; empty when it cannot be drawn.
    PackedImage RenderToDib();
    // The camera's look-at point.
    void SetLookAt(const CCoord& point);
    CGLViewport* GetViewport() const { return m_pViewport.get(); }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    enum DragMode { kTurn, kZoom, kPan };
    enum DragState { kIdle, kDown, kDragging };

    CModelerDoc* m_pDocument = nullptr;
    std::unique_ptr<CGLViewport> m_pViewport;
    CPoint m_ptLast;
    CPoint m_ptCurrent;
    int m_nDragMode = kTurn;
    int m_nDragState = kIdle;
};
