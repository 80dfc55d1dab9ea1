/*
 * Shows a document's picture over a checker pattern with text frames on top, and turns mouse, menu
 * and font bar input into changes to them. Placed frames are owned by m_frames; m_selection refers
 * to some of them, and m_placement holds a new frame until a click places it. Mouse points are
 * converted from window to picture pixels through m_dScale, which is derived from the shown size.
 * Drags move only outlines, and the frames take them over when the button is released. Screen,
 * printing and burning in draw through the same ComposeFramesBitmap, so they agree.
 */
#include "GlyphForgeView.h"

#include "AfxRes.h"
#include "ColorDialog.h"
#include "DlgFontSetup.h"
#include "DlgFramesizeSetup.h"
#include "DlgTextSetup.h"
#include "Menu.h"
#include "EditorSettings.h"
#include "FaceNameCheck.h"
#include "FrameSetup.h"
#include "Gdi.h"
#include "GlyphForgeApp.h"
#include "GlyphForgeDoc.h"
#include "GlyphForgeResource.h"
#include "ImageSizeDlg.h"
#include "MainFrame.h"
#include "Printing.h"
#include "MessageService.h"
#include "Screens.h"
#include "TextFrame.h"
#include "WinMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGlyphForgeView, CScrollView)

BEGIN_MESSAGE_MAP(CGlyphForgeView, CScrollView)
    ON_WM_SIZE()
    ON_MESSAGE(WM_FONT_BAR_CHANGED, OnFontBarChanged)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
    ON_COMMAND(ID_SELECT_MODE, OnSelectMode)
    ON_COMMAND(ID_FRAME_ADD, OnAddFrame)
    ON_COMMAND(ID_FRAME_DELETE, OnDeleteFrames)
    ON_COMMAND(ID_FRAME_DELETE_ALL, OnDeleteAllFrames)
    ON_COMMAND(ID_BURN_FRAMES, OnBurnFrames)
    ON_COMMAND(ID_BACKGROUND_COLOR, OnBackgroundColor)
    ON_COMMAND(ID_IMAGE_SIZE, OnImageSize)
    ON_COMMAND(ID_SELECT_NONE, OnSelectNone)
    ON_COMMAND(ID_FRAME_SIZE, OnFrameSize)
    ON_COMMAND(ID_FRAME_FONT, OnFrameFont)
    ON_COMMAND(ID_FRAME_FORMAT, OnFrameFormat)
    ON_WM_CONTEXTMENU()
    ON_UPDATE_COMMAND_UI(ID_SELECT_MODE, OnUpdateSelectMode)
    ON_UPDATE_COMMAND_UI(ID_FRAME_SIZE, OnUpdateSelectionCommand)
    ON_UPDATE_COMMAND_UI(ID_FRAME_FONT, OnUpdateSelectionCommand)
    ON_UPDATE_COMMAND_UI(ID_FRAME_FORMAT, OnUpdateSelectionCommand)
    ON_UPDATE_COMMAND_UI(ID_FRAME_ADD, OnUpdateAddFrame)
    ON_UPDATE_COMMAND_UI(ID_FRAME_DELETE, OnUpdateDeleteFrames)
    ON_UPDATE_COMMAND_UI(ID_FRAME_DELETE_ALL, OnUpdateDeleteAllFrames)
END_MESSAGE_MAP()

namespace {

constexpr int kCheckerSide = 8;    // the checker bitmap's period
constexpr int kCheckerTile = 64;   // a whole number of periods

// The picture stretched onto the rectangle under the stretch mode.
void DrawPicture(CDC* dc, const CImageBitmap& picture, int x, int y, int width, int height, int stretchMode)
{
    if (picture.IsEmpty()) return;
    const BITMAPINFO info = picture.DibInfo();
    const int previous = dc->SetStretchBltMode(stretchMode);
    dc->StretchDIBits(x, y, width, height, 0, 0, picture.GetWidth(), picture.GetHeight(), picture.DibBits().data(),
                      &info, DIB_RGB_COLORS, SRCCOPY);
    dc->SetStretchBltMode(previous);
}

}  // namespace

CGlyphForgeView::CGlyphForgeView()
{
    const EditorSettings& settings = GlyphForgeApp().m_settings;
    // A new view starts from the application's settings, and OnDestroy writes them back, so a view
    // opened later continues with the last font and layout.
    m_fontSetup = settings.font;
    m_textSetup = settings.text;
}

CGlyphForgeView::~CGlyphForgeView()
{
    m_placement.ClearWithObjects();
}

std::vector<CTextFrame*> CGlyphForgeView::Selection() const
{
    std::vector<CTextFrame*> frames;
    // Items without a frame are skipped, so the result can be shorter than m_selection. The
    // pointers are borrowed from m_frames and hold only until those frames are deleted.
    for (int i = 0; i < m_selection.GetCount(); ++i)
        if (CTextFrame* frame = m_selection.GetAt(i)->m_pFrame) frames.push_back(frame);
    return frames;
}

const CTextFrame* CGlyphForgeView::PendingFrame() const
{
    const CImageItem* item = m_placement.GetAt(0);
    return item ? item->m_pFrame : nullptr;
}

CGlyphForgeDoc* CGlyphForgeView::GetDocument() const
{
    return static_cast<CGlyphForgeDoc*>(m_pDocument);
}

void CGlyphForgeView::OnDestroy()
{
    // The profile written at exit holds the settings of the last view closed.
    EditorSettings& settings = GlyphForgeApp().m_settings;
    settings.font = m_fontSetup;
    settings.text = m_textSetup;
    CView::OnDestroy();
}

CImageBitmap CGlyphForgeView::ComposeFramesBitmap() const
{
    const CGlyphForgeDoc* document = GetDocument();
    if (!document) return {};
    // The :: is needed: inside the class the plain name finds this member instead of the free
    // function.
    return ::ComposeFramesBitmap(document->m_image, m_frames);
}

CSize CGlyphForgeView::ShownSize() const
{
    const CGlyphForgeDoc* document = GetDocument();
    const int w = document ? document->m_nWidth : 0;
    const int h = document ? document->m_nHeight : 0;
    // Zoom is a percentage, and the result is cut to whole pixels: 50 with a width of 481 gives
    // 240. Zoom 0 fits the picture to the window instead.
    if (m_nZoom != 0) return CSize(int(m_nZoom * w * 0.01), int(m_nZoom * h * 0.01));
    CRect client;
    GetClientRect(&client);
    // A window with no area yet (minimised, not laid out) shows the picture at its own size.
    int width = w, height = h;
    FitPictureSize(w, h, client.Width(), client.Height(), width, height);
    return CSize(width, height);
}

void CGlyphForgeView::UpdateScale()
{
    const CGlyphForgeDoc* document = GetDocument();
    const int shown = ShownSize().cx;
    // Picture pixels per shown pixel, taken from the width and used for both axes. A 480 pixel
    // picture shown at 240 gives 2.0; with no document or nothing shown it is 1.0, which also
    // avoids dividing by zero.
    m_dScale = document && shown > 0 ? double(document->m_nWidth) / shown : 1.0;
}

void CGlyphForgeView::UpdateScrollSizes()
{
    SetScrollSizes(MM_TEXT, ShownSize());
}

CPoint CGlyphForgeView::ImagePoint(CPoint client) const
{
    const CPoint scroll = GetScrollPosition();
    // The scroll offset is added before scaling because it counts shown pixels. With scale 2.0, a
    // click at 30 scrolled by 10 is picture pixel 80.
    return CPoint(int((client.x + scroll.x) * m_dScale), int((client.y + scroll.y) * m_dScale));
}

void CGlyphForgeView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    const CGlyphForgeDoc* document = GetDocument();
    SetScrollSizes(MM_TEXT, document ? CSize(document->m_nWidth, document->m_nHeight) : CSize(100, 100));
    UpdateScale();
}

void CGlyphForgeView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    // In fit mode the scale depends on the client area, so it is worked out again after the base
    // class has handled the new size.
    UpdateScale();
}

int CGlyphForgeView::StretchMode() const
{
    // When shrinking, BLACKONWHITE combines dropped pixels so that dark ones win, which keeps thin
    // strokes visible. Fit mode has zoom 0 and so takes this branch too, whatever the fitted size.
    return m_nZoom >= 100 ? HALFTONE : BLACKONWHITE;
}

void CGlyphForgeView::DrawChecker(CDC* pDC) const
{
    CBitmap checker;
    if (!checker.LoadBitmap(IDB_CHECKER)) return;
    CDC pattern;
    pattern.CreateCompatibleDC(pDC);
    CBitmap* previous = pattern.SelectObject(&checker);
    CDC tile;
    tile.CreateMemoryDC(kCheckerTile, kCheckerTile);
    for (int y = 0; y < kCheckerTile; y += kCheckerSide)
        for (int x = 0; x < kCheckerTile; x += kCheckerSide)
            tile.BitBlt(x, y, kCheckerSide, kCheckerSide, &pattern, 0, 0, SRCCOPY);
    pattern.SelectObject(previous);
    const CPoint scroll = GetScrollPosition();
    // The origin lies 1 to 8 pixels outside the window and moves with the scroll, so the pattern
    // stays fixed to the picture: a scroll of 13 gives 7 - 5 - 8 = -6, and one of 21 gives the
    // same.
    const int originX = 7 - scroll.x % 8 - 8;
    const int originY = 7 - scroll.y % 8 - 8;
    CRect client;
    GetClientRect(&client);
    for (int y = originY; y < client.bottom; y += kCheckerTile)
        for (int x = originX; x < client.right; x += kCheckerTile)
            pDC->BitBlt(x, y, kCheckerTile, kCheckerTile, &tile, 0, 0, SRCCOPY);
}

void CGlyphForgeView::OnDraw(CDC* pDC)
{
    DrawChecker(pDC);
    // Frames are composed at the picture's own resolution and the result is scaled, so text looks
    // as it will be saved. Outlines and handles come last to stay on top, and they are not part of
    // the composed picture.
    const CImageBitmap composed = ComposeFramesBitmap();
    const CPoint scroll = GetScrollPosition();
    const CSize shown = m_nZoom == 100 ? CSize(composed.GetWidth(), composed.GetHeight()) : ShownSize();
    DrawPicture(pDC, composed, -scroll.x, -scroll.y, shown.cx, shown.cy, StretchMode());
    m_selection.DrawRubber(pDC, m_dScale, scroll);
    m_selection.DrawHandles(pDC, m_dScale, scroll);
    m_placement.DrawRubber(pDC, m_dScale, scroll);
}

BOOL CGlyphForgeView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(1);
    pInfo->m_nNumPreviewPages = 1;
    return DoPreparePrinting(pInfo);
}

void CGlyphForgeView::OnBeginPrinting(CDC*, CPrintInfo*)
{
    // The picture is composed once for the job; OnPrint draws this copy and OnEndPrinting drops
    // it.
    m_printImage = ComposeFramesBitmap();
}

void CGlyphForgeView::OnPrint(CDC* pDC, CPrintInfo*)
{
    const int pageWidth = pDC->GetDeviceCaps(HORZRES);
    const int pageHeight = pDC->GetDeviceCaps(VERTRES);
    int width = 0, height = 0;
    if (!FitPictureSize(m_printImage.GetWidth(), m_printImage.GetHeight(), pageWidth, pageHeight, width, height)) return;
    DrawPicture(pDC, m_printImage, (pageWidth - width) / 2, (pageHeight - height) / 2, width, height, StretchMode());
}

void CGlyphForgeView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_printImage = CImageBitmap();
}

void CGlyphForgeView::LayOut(CTextFrame& frame)
{
    LayOutFrame(frame);
}

CSize CGlyphForgeView::MeasureText(CTextFrame& frame)
{
    return FrameTextSize(frame);
}

void CGlyphForgeView::MarkModified()
{
    if (CGlyphForgeDoc* document = GetDocument()) document->SetModifiedFlag(TRUE);
}

CTextFrame* CGlyphForgeView::FrameAt(const CPoint& point) const
{
    // Frames are drawn in list order, so the search runs backwards and the topmost frame under the
    // point wins.
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if ((*it)->HitTest(point)) return it->get();
    return nullptr;
}

void CGlyphForgeView::SelectAndMove(CTextFrame* frame, const CPoint& point)
{
    // The frame is added to whatever is selected, so callers clear the selection first or know it
    // to be empty.
    m_selection.AddFrame(frame);
    m_bResizing = false;
    m_selection.BeginMove(point);
    SyncFontBar();
}

void CGlyphForgeView::SyncFontBar()
{
    auto* frame = dynamic_cast<CMainFrame*>(GlyphForgeApp().m_pMainWnd);
    const std::vector<CTextFrame*> selected = Selection();
    if (!frame || selected.empty()) return;
    tagFontSetup setup;
    selected.front()->GetFontData(&setup);
    frame->SetFontBarSetup(setup);
    frame->UpdateFontBarControls();
}

LRESULT CGlyphForgeView::OnFontBarChanged(WPARAM, LPARAM)
{
    auto* mainFrame = dynamic_cast<CMainFrame*>(GlyphForgeApp().m_pMainWnd);
    if (!mainFrame) return 0;
    const tagFontSetup chosen = mainFrame->GetFontBarSetup();
    tagFontSetup setup = chosen;
    const std::vector<CTextFrame*> selected = Selection();
    for (CTextFrame* frame : selected) {
        // FontForFrame adapts the choice to each frame, so the font kept in m_fontSetup below is
        // the last frame's version, or the choice itself when nothing is selected.
        setup = FontForFrame(chosen, *frame);
        frame->SetFontData(&setup);
        const CSize needed = MeasureText(*frame);
        const CSize size = frame->GetFrameSize();
        // The size is replaced as a whole when either side is short: a 200 by 20 frame that needs
        // 100 by 40 becomes 100 by 40.
        if (size.cx < needed.cx || size.cy < needed.cy) frame->SetFrameSize(needed);
        LayOut(*frame);
    }
    m_fontSetup = setup;
    // A frame in another font is another picture once saved.
    if (!selected.empty()) MarkModified();
    Invalidate();
    return 0;
}

void CGlyphForgeView::DiscardPending()
{
    m_placement.ClearWithObjects();
}

void CGlyphForgeView::OnSelectMode()
{
    DiscardPending();
    m_nMode = 0;
    m_selection.Clear();
    Invalidate();
}

void CGlyphForgeView::OnAddFrame()
{
    DiscardPending();
    m_nMode = ID_FRAME_ADD;
    MarkModified();
    m_selection.Clear();
    std::unique_ptr<CTextFrame> frame = AskNewTextFrame(m_fontSetup, m_textSetup, m_strText);
    if (!frame) {
        m_nMode = 0;
        Invalidate();
        return;
    }
    // The cursor is read after the dialog closes, so the frame appears where the pointer is now.
    // Screen coordinates become window ones, then picture ones.
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const CPoint at = ImagePoint(cursor);
    frame->SetFramePos(at);
    LayOut(*frame);
    // release hands the frame to the placement; from here DiscardPending, the destructor or the
    // click in OnLButtonDown settles what becomes of it.
    m_placement.AddFrame(frame.release());
    m_placement.BeginMove(at);
    Invalidate();
}

void CGlyphForgeView::OnDeleteFrames()
{
    DiscardPending();
    m_nMode = 0;
    if (m_selection.IsEmpty()) return;
    DeleteSelected();
    MarkModified();
}

void CGlyphForgeView::DeleteSelected()
{
    // The selection decides what is erased, so it may be cleared only afterwards; it must then be
    // cleared, as its items would point to destroyed frames.
    std::erase_if(m_frames, [this](const std::unique_ptr<CTextFrame>& frame) {
        return m_selection.ContainsFrame(frame.get());
    });
    m_selection.Clear();
    Invalidate();
}

void CGlyphForgeView::OnDeleteAllFrames()
{
    DiscardPending();
    m_nMode = 0;
    if (m_frames.empty()) return;
    if (AfxMessageBox("すべての文字枠を削除します。よろしいですか？", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_frames.clear();
    m_selection.Clear();
    MarkModified();
    Invalidate();
}

void CGlyphForgeView::OnBurnFrames()
{
    CGlyphForgeDoc* document = GetDocument();
    if (!document || document->m_image.IsEmpty()) return;
    if (m_frames.empty()) {
        AfxMessageBox("文字枠がありません。", MB_OK);
        return;
    }
    if (AfxMessageBox("文字枠を画像に書き込み、文字枠をすべて削除します。", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Composing must come before the list is cleared, or the text would be lost from both picture
    // and frames.
    document->m_image = ComposeFramesBitmap();
    m_frames.clear();
    m_selection.Clear();
    // Burning changes the picture: closing must not drop it unasked.
    MarkModified();
    Invalidate();
}

void CGlyphForgeView::FillBackground(COLORREF colour)
{
    CGlyphForgeDoc* document = GetDocument();
    if (!document || document->m_image.IsEmpty()) return;
    document->m_image = SolidImage(document->m_nWidth, document->m_nHeight, colour);
    MarkModified();
    Invalidate();
}

void CGlyphForgeView::OnBackgroundColor()
{
    CColorDialog dialog(RGB(255, 255, 255));
    if (dialog.DoModal() != IDOK) return;
    FillBackground(dialog.GetColor());
}

void CGlyphForgeView::OnImageSize()
{
    CGlyphForgeDoc* document = GetDocument();
    if (!document) return;
    CImageSizeDlg dialog;
    dialog.m_nWidth = document->m_nWidth;
    dialog.m_nHeight = document->m_nHeight;
    if (dialog.DoModal() == IDOK && !document->m_image.IsEmpty()) {
        // Resizing works on a copy, so a failure leaves the document as it was. Picture and
        // recorded size change together, because ShownSize and UpdateScale read the recorded one.
        CImageBitmap resized = document->m_image;
        if (resized.Resize(dialog.m_nWidth, dialog.m_nHeight)) {
            document->m_image = std::move(resized);
            document->m_nWidth = dialog.m_nWidth;
            document->m_nHeight = dialog.m_nHeight;
            MarkModified();
        }
    }
    Invalidate();
}

void CGlyphForgeView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nMode == int(ID_FRAME_ADD)) {
        if (CImageItem* item = m_placement.GetAt(0)) {
            // The frame started at the cursor as the command was chosen, maybe off the picture; it lands at the
            // click even when no move came between.
            m_placement.DragMove(ImagePoint(point));
            CTextFrame* frame = item->m_pFrame;
            frame->SetFrameRect(item->m_rcRubber);
            LayOut(*frame);
            m_frames.emplace_back(frame);
            // m_frames has just taken ownership of the frame, so the placement is emptied with
            // Clear and not with ClearWithObjects, which DiscardPending uses to drop a frame for
            // good.
            m_placement.Clear();
        }
        m_nMode = 0;
        Invalidate();
        return;
    }
    const CPoint at = ImagePoint(point);
    CTextFrame* hit = FrameAt(at);
    m_bDragging = true;
    if (m_selection.IsEmpty()) {
        if (hit)
            SelectAndMove(hit, at);
        else
            m_bDragging = false;
    } else if (nFlags & MK_CONTROL) {
        // Control only extends the selection: an unselected frame is added, an already selected
        // one stays, and a press on empty ground clears the selection. No drag starts.
        if (!hit) {
            m_selection.Clear();
        } else if (!m_selection.ContainsFrame(hit)) {
            m_selection.AddFrame(hit);
            SyncFontBar();
        }
        m_bDragging = false;
    } else {
        const CPoint scroll = GetScrollPosition();
        // Handles are tested in shown pixels with the scale passed along, whereas FrameAt takes
        // picture pixels. The selection's answer goes first, so a press inside it moves the whole
        // selection even if another frame lies there.
        const int code = m_selection.HitTest(CPoint(point.x + scroll.x, point.y + scroll.y), m_dScale);
        if (code == hitNone) {
            m_selection.Clear();
            if (hit)
                SelectAndMove(hit, at);
            else
                m_bDragging = false;
        } else if (code == hitInside) {
            m_bResizing = false;
            m_selection.BeginMove(at);
        } else {
            m_bResizing = true;
            m_selection.BeginResize(at, code);
        }
    }
    Invalidate();
}

void CGlyphForgeView::OnMouseMove(UINT nFlags, CPoint point)
{
    const CPoint at = ImagePoint(point);
    if (m_nMode == int(ID_FRAME_ADD) && !m_placement.IsEmpty()) {
        m_placement.DragMove(at);
        Invalidate();
        return;
    }
    // m_bDragging is needed besides the button flag: a press that began no drag, such as one with
    // Control, must not move the selection.
    if (!m_bDragging || !(nFlags & MK_LBUTTON) || m_selection.IsEmpty()) return;
    if (m_bResizing)
        m_selection.DragResize(at);
    else
        m_selection.DragMove(at);
    Invalidate();
}

void CGlyphForgeView::OnLButtonUp(UINT, CPoint)
{
    if (!m_bDragging) return;
    m_bDragging = false;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        CImageItem* item = m_selection.GetAt(i);
        if (!item->m_pFrame) continue;
        // Frames take over their dragged outlines only now; until then they were drawn at the old
        // place. Each outline then becomes the base for the next drag.
        item->m_pFrame->SetFrameRect(item->m_rcRubber);
        LayOut(*item->m_pFrame);
        item->m_rcBase = item->m_rcRubber;
    }
    Invalidate();
}

void CGlyphForgeView::OnKeyDown(UINT nChar, UINT, UINT)
{
    // Limited to selection mode, so the key has no effect while a new frame waits to be placed.
    if (nChar == VK_DELETE && m_nMode == 0 && !m_selection.IsEmpty()) DeleteSelected();
}

void CGlyphForgeView::OnUpdateSelectMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nMode == 0);
}

void CGlyphForgeView::OnUpdateAddFrame(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nMode == int(ID_FRAME_ADD));
}

void CGlyphForgeView::OnUpdateDeleteFrames(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_selection.IsEmpty());
}

void CGlyphForgeView::OnUpdateDeleteAllFrames(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_frames.empty());
}

void CGlyphForgeView::OnUpdateSelectionCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_selection.IsEmpty());
}

void CGlyphForgeView::OnSelectNone()
{
    m_selection.Clear();
    Invalidate();
}

void CGlyphForgeView::AskToFit(CTextFrame& frame)
{
    const CSize text = MeasureText(frame);
    const CSize size = frame.GetFrameSize();
    // Nothing is asked when the text fits. Otherwise refusing keeps the frame's size, and
    // accepting sets exactly the measured size, so the callers lay the frame out afterwards.
    if (size.cx >= text.cx && size.cy >= text.cy) return;
    if (AfxMessageBox("現在の文字枠の大きさでは文字がすべて表示できません\n大きさを変更しますか？",
                      MB_YESNO | MB_ICONQUESTION) == IDYES)
        frame.SetFrameSize(text);
}

void CGlyphForgeView::OnFrameSize()
{
    DiscardPending();
    m_nMode = 0;
    if (m_selection.IsEmpty()) return;
    MarkModified();
    CTextFrame* first = Selection().front();
    const CSize size = first->GetFrameSize();
    tagFramesizeSetup setup = {int(size.cx), int(size.cy), 0, 0};
    CDlgFramesizeSetup dialog;
    dialog.SetData(&setup);
    dialog.SetUnit(m_nUnit);
    dialog.EnableMouseUI(0);
    dialog.SetPixelOnly(1);
    if (dialog.DoModal() == IDOK) {
        dialog.GetData(&setup);
        m_nUnit = dialog.GetUnit();
        for (CTextFrame* frame : Selection()) {
            if (setup.bFitText)
                frame->SetFrameSize(MeasureText(*frame));
            else
                frame->SetFrameSize(setup.nWidth, setup.nHeight);
            LayOut(*frame);
        }
        // The selection's items keep outline rectangles of their own, which OnLButtonUp copies
        // into the frames. Dropping them after a resize leaves no outline of the old size behind.
        m_selection.Clear();
    }
    Invalidate();
}

void CGlyphForgeView::OnFrameFont()
{
    DiscardPending();
    m_nMode = 0;
    if (m_selection.IsEmpty()) return;
    MarkModified();
    CDlgFontSetup dialog;
    SeedFontDialog(dialog, *Selection().front(), m_nUnit, CDlgFontSetup::quality180, 1);
    if (dialog.DoModal() == IDOK) {
        m_nUnit = dialog.GetUnit();
        tagFontSetup chosen;
        dialog.GetData(&chosen);
        for (CTextFrame* frame : Selection()) {
            const tagFontSetup applied = FontForFrame(chosen, *frame);
            frame->SetFontData(&applied);
            // The font is set before the fit question, which measures with it, and layout follows
            // once the size is settled. m_fontSetup ends with the last frame's version.
            AskToFit(*frame);
            LayOut(*frame);
            m_fontSetup = applied;
        }
        m_selection.Clear();
    }
    Invalidate();
}

void CGlyphForgeView::OnFrameFormat()
{
    DiscardPending();
    m_nMode = 0;
    if (m_selection.IsEmpty()) return;
    MarkModified();
    CTextFrame* first = Selection().front();
    tagTextSetup layout;
    first->GetTextData(&layout);
    CDlgTextSetup dialog;
    dialog.SetData(&layout);
    dialog.SetText(first->GetText());
    if (dialog.DoModal() == IDOK) {
        dialog.GetData(&layout);
        for (CTextFrame* frame : Selection()) {
            // The dialog was filled from the first frame, but its layout and text are passed on
            // for each selected one.
            ApplyTextSetup(*frame, layout, dialog.GetText());
            AskToFit(*frame);
            LayOut(*frame);
        }
        m_selection.Clear();
    }
    Invalidate();
}

void CGlyphForgeView::OnContextMenu(CWnd*, CPoint point)
{
    if (m_nMode != 0) return;
    CMenu menu;
    menu.CreatePopupMenu();
    const UINT selected = m_selection.IsEmpty() ? MF_GRAYED : 0;
    menu.AppendMenu(MF_STRING | selected, ID_SELECT_NONE, "選択解除");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | selected, ID_FRAME_DELETE, "削除");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | selected, ID_FRAME_SIZE, "文字枠ｻｲｽﾞ設定");
    menu.AppendMenu(MF_STRING | selected, ID_FRAME_FONT, "文字枠ﾌｫﾝﾄ設定");
    menu.AppendMenu(MF_STRING | selected, ID_FRAME_FORMAT, "文字枠書式設定");
    // The point arrives in screen coordinates, which TrackPopupMenu also expects, so it is not
    // converted. The entries send command IDs that the message map above already handles.
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}
