#include "GlyphForgeView.h"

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
#include "MessageService.h"
#include "Screens.h"
#include "TextFrame.h"
#include "WinMessages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGlyphForgeView, CView)

BEGIN_MESSAGE_MAP(CGlyphForgeView, CView)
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

constexpr COLORREF kOutside = RGB(128, 128, 128);

}  // namespace

CGlyphForgeView::CGlyphForgeView()
{
    const EditorSettings& settings = GlyphForgeApp().m_settings;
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
    return ::ComposeFramesBitmap(document->m_image, m_frames);
}

void CGlyphForgeView::OnDraw(CDC* pDC)
{
    const CImageBitmap composed = ComposeFramesBitmap();
    composed.Draw(pDC, nullptr, nullptr);
    // The client area beside and below the picture.
    CRect client;
    GetClientRect(&client);
    const int width = composed.GetWidth();
    const int height = composed.GetHeight();
    if (client.right > width) pDC->FillSolidRect(width, 0, client.right - width, client.bottom, kOutside);
    if (client.bottom > height) pDC->FillSolidRect(0, height, width, client.bottom - height, kOutside);
    m_selection.DrawRubber(pDC, 1.0);
    m_selection.DrawHandles(pDC, 1.0);
    m_placement.DrawRubber(pDC, 1.0);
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
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
        if ((*it)->HitTest(point)) return it->get();
    return nullptr;
}

void CGlyphForgeView::SelectAndMove(CTextFrame* frame, const CPoint& point)
{
    m_selection.AddFrame(frame);
    m_bResizing = false;
    m_selection.BeginMove(point);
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
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    frame->SetFramePos(cursor);
    LayOut(*frame);
    m_placement.AddFrame(frame.release());
    m_placement.BeginMove(cursor);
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
            CTextFrame* frame = item->m_pFrame;
            frame->SetFrameRect(item->m_rcRubber);
            LayOut(*frame);
            m_frames.emplace_back(frame);
            m_placement.Clear();
        }
        m_nMode = 0;
        Invalidate();
        return;
    }
    CTextFrame* hit = FrameAt(point);
    m_bDragging = true;
    if (m_selection.IsEmpty()) {
        if (hit)
            SelectAndMove(hit, point);
        else
            m_bDragging = false;
    } else if (nFlags & MK_CONTROL) {
        if (!hit)
            m_selection.Clear();
        else if (!m_selection.ContainsFrame(hit))
            m_selection.AddFrame(hit);
        m_bDragging = false;
    } else {
        const int code = m_selection.HitTest(point, 1.0);
        if (code == hitNone) {
            m_selection.Clear();
            if (hit)
                SelectAndMove(hit, point);
            else
                m_bDragging = false;
        } else if (code == hitInside) {
            m_bResizing = false;
            m_selection.BeginMove(point);
        } else {
            m_bResizing = true;
            m_selection.BeginResize(point, code);
        }
    }
    Invalidate();
}

void CGlyphForgeView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nMode == int(ID_FRAME_ADD) && !m_placement.IsEmpty()) {
        m_placement.DragMove(point);
        Invalidate();
        return;
    }
    if (!m_bDragging || !(nFlags & MK_LBUTTON) || m_selection.IsEmpty()) return;
    if (m_bResizing)
        m_selection.DragResize(point);
    else
        m_selection.DragMove(point);
    Invalidate();
}

void CGlyphForgeView::OnLButtonUp(UINT, CPoint)
{
    if (!m_bDragging) return;
    m_bDragging = false;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        CImageItem* item = m_selection.GetAt(i);
        if (!item->m_pFrame) continue;
        item->m_pFrame->SetFrameRect(item->m_rcRubber);
        LayOut(*item->m_pFrame);
        item->m_rcBase = item->m_rcRubber;
    }
    Invalidate();
}

void CGlyphForgeView::OnKeyDown(UINT nChar, UINT, UINT)
{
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
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}
