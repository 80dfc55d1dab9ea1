// CGlyphForgeView: the picture with its text frames, shown at a zoom (percent, or 0 to fit the
// window) and scrolled when larger than the window, on a checker outside the picture. A new frame
// asks for its text, then follows the mouse until a left click places it; a click selects a frame, a
// drag moves the selection. Frames are held in picture pixels. The frame commands, burning the
// frames in, the background colour and the picture's size change the picture and mark the document
// modified. Printing puts the composed picture on one page, fitted and centred.
#pragma once

#include "FrameComposer.h"
#include "ImageItemList.h"
#include "SetupRecords.h"
#include "ScrollView.h"

class CCmdUI;
class CGlyphForgeDoc;

class CGlyphForgeView : public CScrollView {
    DECLARE_DYNCREATE(CGlyphForgeView)
public:
    CGlyphForgeView();
    ~CGlyphForgeView() override;

    CGlyphForgeDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    // The zoom; after a change the scale and the scroll sizes are worked out again.
    void SetZoom(int zoom) { m_nZoom = zoom; }
    int GetZoom() const { return m_nZoom; }
    // Picture width over shown width.
    void UpdateScale();
    double GetScale() const { return m_dScale; }
    // The scroll sizes become the shown size.
    void UpdateScrollSizes();
    // The picture's size on the screen at the zoom.
    CSize ShownSize() const;
    // The picture pixel under a client point.
    CPoint ImagePoint(CPoint client) const;

    // The first selected frame's font into the main frame's font bar.
    void SyncFontBar();

    // The document's picture with every frame drawn over it; empty without a picture.
    CImageBitmap ComposeFramesBitmap() const;

    const TextFrameList& Frames() const { return m_frames; }
    // The selected frames in selection order.
    std::vector<CTextFrame*> Selection() const;
    int Mode() const { return m_nMode; }
    // The frame waiting to be placed, or null.
    const CTextFrame* PendingFrame() const;

    void OnSelectMode();
    // Asks for the text of a new frame, which then follows the mouse until a left click places it.
    void OnAddFrame();
    void OnDeleteFrames();
    void OnDeleteAllFrames();
    void OnSelectNone();
    // The size, font and format dialogs, seeded by the first selected frame and applied to every
    // selected one; the selection is emptied after OK.
    void OnFrameSize();
    void OnFrameFont();
    void OnFrameFormat();
    void OnBurnFrames();
    void OnBackgroundColor();
    void OnImageSize();
    // Fills the picture with one colour; the frames stay.
    void FillBackground(COLORREF colour);

    tagFontSetup m_fontSetup;
    tagTextSetup m_textSetup = {0, 0, 1};
    CString m_strText;

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    // The font bar changed: its font goes to every selected frame and to new frames.
    LRESULT OnFontBarChanged(WPARAM, LPARAM);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnDestroy();
    void OnUpdateSelectMode(CCmdUI* pCmdUI);
    void OnUpdateAddFrame(CCmdUI* pCmdUI);
    void OnUpdateDeleteFrames(CCmdUI* pCmdUI);
    void OnUpdateDeleteAllFrames(CCmdUI* pCmdUI);
    void OnUpdateSelectionCommand(CCmdUI* pCmdUI);
    // The frame menu at the screen point.
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // A frame waiting to be placed is thrown away by any other frame command.
    void DiscardPending();
    void DeleteSelected();
    CTextFrame* FrameAt(const CPoint& point) const;
    // Selects the frame and begins moving the selection at the point.
    void SelectAndMove(CTextFrame* frame, const CPoint& point);
    // The frame laid out against a DC of the picture's resolution.
    static void LayOut(CTextFrame& frame);
    static CSize MeasureText(CTextFrame& frame);
    void MarkModified();
    // Asks to fit a frame narrower or lower than its text to the text.
    static void AskToFit(CTextFrame& frame);

    // The checker outside the picture, moving with the scroll position.
    void DrawChecker(CDC* pDC) const;
    // Stretch mode of the picture: averaged when enlarged, dark pixels kept when shrunk.
    int StretchMode() const;

    TextFrameList m_frames;
    CImageItemList m_selection;
    CImageItemList m_placement;   // owns the frame waiting to be placed
    int m_nMode = 0;
    bool m_bDragging = false;
    bool m_bResizing = false;
    int m_nUnit = 0;   // size unit of the frame dialogs
    int m_nZoom = 100;
    double m_dScale = 1.0;
    CImageBitmap m_printImage;   // the composed picture while a print job runs
};
