// CModelerView: the 3D view. It owns an OpenGL viewport that shares its lists with the document's
// master viewport, takes the display settings, grid and camera of the settings at its first
// update, and draws the document's display lists; the active view wears a red frame.
#pragma once

#include "View.h"

#include <memory>

class CGLViewport;
class CModelerDoc;

class CModelerView : public CView {
    DECLARE_DYNCREATE(CModelerView)
public:
    CModelerView();
    ~CModelerView() override;

    CModelerDoc* GetDocument() const;
    CGLViewport* GetViewport() const { return m_pViewport.get(); }

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Repaints the whole view at once.
    void Redraw();
    // Fits the camera to the model's bounding box; nonzero when the model had one.
    int FitToModel();
    // Display mode 2 is the work-plane view, entered and left through its own steps.
    void SetViewMode(int mode);
    int GetViewMode() const;
    // The camera recomputes its view from its settings.
    void RefreshCamera();
    // A one-pixel frame along the client edge: red when active, else in the background colour.
    void DrawActiveFrame(CDC* pDC, BOOL bActive);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);

    std::unique_ptr<CGLViewport> m_pViewport;
    int m_bInitialized = 0;

    DECLARE_MESSAGE_MAP()
};
