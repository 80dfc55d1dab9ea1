// CView: a child window of a frame that shows its document. The view paints through OnDraw,
// hears its document's changes through OnUpdate and routes commands to itself, then to its
// document.
#pragma once

#include "OleDropTarget.h"
#include "Wnd.h"

class CDC;
class CDocument;
class CPrintInfo;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* pDC) = 0;
    // The first update before the view is shown; calls OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed; repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The frame made this view (or another) active or inactive; an activated view takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) {}

    // A drag over the view, when a drop target is registered on it: by default nothing is taken.
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave() {}
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Printing (Printing.h). OnPreparePrinting decides the pages and asks for the printer
    // (DoPreparePrinting); FALSE cancels the job. OnPrint draws one page, by default with OnDraw.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // The printer dialog, unless the job is a preview, direct or goes to the print file; FALSE when
    // it is cancelled or no printer can be had.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The print job: direct when the command being handled is ID_FILE_PRINT_DIRECT.
    void OnFilePrint();
    // The print preview in a window of its own until it is closed; the view's commands wait meanwhile.
    void OnFilePrintPreview();

protected:
    void PostNcDestroy() override { delete this; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
