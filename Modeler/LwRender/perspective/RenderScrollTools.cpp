// The tools of the colour-perspective view: text frames, company boxes and scenery items laid over the
// picture, the select tool that moves and resizes them, and their undo history. No tool changes an
// object in place: an edit hides the old object and shows a changed copy, so that undo can flip them.
#include "LwRender/perspective/RenderScrollView.h"

#include "BitmapPictures.h"
#include "CommandIds.h"
#include "DlgCompanyBoxSetup.h"
#include "DlgFontSetup.h"
#include "DlgFramesizeSetup.h"
#include "DlgTextSetup.h"
#include "FaceNameCheck.h"
#include "FrameSetup.h"
#include "Gdi.h"
#include "Menu.h"
#include "MessageService.h"
#include "RenderImageSheet.h"
#include "LwRender/RenderOutput.h"
#include "Screens.h"
#include "shell/SystemSettings.h"
#include "SceneryBitmap.h"
#include "TextFrame.h"
#include "WinMessages.h"

#include <algorithm>

namespace {

// A DC of the picture's resolution for measuring and laying out text.
struct MeasureDC {
    CDC dc;
    MeasureDC() { dc.CreateMemoryDC(1, 1); }
};

}  // namespace

BOOL CRenderScrollView::IsRendering() const
{
    return IsRenderOutputOpen();
}

// SetPicture and PurgeDeleted make m_composed forget its result, so a change to the base picture
// or to the set of objects is composed anew at the next call.
const CImageBitmap& CRenderScrollView::ComposePicture() const
{
    return m_composed.Of(m_picture, m_aScenery, m_aTextFrames);
}

void CRenderScrollView::SetPicture(CImageBitmap picture)
{
    m_picture = std::move(picture);
    m_composed.Forget();
}

// Drawn over the composed picture, in view coordinates: both lists draw rubber frames, but handles
// belong to the selection alone, as an item still being placed can be moved and not resized.
void CRenderScrollView::DrawOverlay(CDC* dc)
{
    const CPoint scroll = GetScrollPosition();
    m_listSelect.DrawRubber(dc, m_dScale, scroll);
    m_listSelect.DrawHandles(dc, m_dScale, scroll);
    m_listPlace.DrawRubber(dc, m_dScale, scroll);
}

CPoint CRenderScrollView::CursorImagePoint() const
{
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    return ClientToImage(cursor);
}

// Closes an edit once its history step has ended. The two vectors own their objects, so erasing
// here frees them, and a raw pointer to an erased object must not be used afterwards. Objects that
// are merely hidden stay in the vectors, because undo shows them again.
void CRenderScrollView::PurgeDeleted()
{
    m_composed.Forget();
    std::erase_if(m_aTextFrames, [](const auto& frame) { return !frame || frame->IsErase(); });
    std::erase_if(m_aScenery, [](const auto& item) { return !item || item->m_bErase; });
}

// ---- commands

void CRenderScrollView::OnToolCommand(UINT id)
{
    // Whatever still hangs on the cursor is given up, together with its object, before a command
    // runs. The objects are not in the view's vectors yet, so the place list has to free them.
    m_listPlace.ClearWithObjects();
    switch (id) {
    // The two placing tools return at once, since they repaint themselves and must keep their mode
    // until the item is dropped.
    case 37021: m_nMode = int(ID_PERSPECTIVE_ADD_FRAME); AddTextFrame(); return;
    case 37023: m_nMode = 0; EditFrameSize(); break;
    case 37024: m_nMode = 0; DeleteSelection(); break;
    case 37025: m_nMode = 0; EditFrameFont(); break;
    case 37026: m_nMode = 0; EditFrameText(); break;
    case 37028: m_nMode = 0; break;
    case 37029: m_listSelect.Clear(); break;
    case 37030: m_nMode = 0; DeleteAllFrames(); break;
    case 37031: m_nMode = 0; PlaceCompanyBox(); break;
    case 37035: m_nMode = int(ID_PERSPECTIVE_ADD_SCENERY); AddScenery(); return;
    case 37036: m_nMode = 0; EditScenery(); break;
    case 37037:
    case 37038:
    case 37039:
    case 37040: ReorderScenery(id); break;
    case 37041: CopySceneryToBackground(); break;
    case 57643:
        // Undo and redo flip which objects are shown, so a selection kept across them could point
        // at hidden ones.
        m_listSelect.Clear();
        if (!IsRendering() && m_history.CanUndo()) m_history.Undo();
        break;
    case 57644:
        m_listSelect.Clear();
        if (!IsRendering() && m_history.CanRedo()) m_history.Redo();
        break;
    default: return;
    }
    if (m_hWnd) Invalidate(TRUE);
}

// Maps a bar button to its tool by position: 8234 gives index 1 and sends 37031. The id must lie
// between 8233 and 8235, as it indexes the table directly.
void CRenderScrollView::OnBarButton(UINT id)
{
    static const UINT kTools[] = {37021, 37031, 37035};
    SendMessage(WM_COMMAND, kTools[id - 8233], 0);
}

// Sets the enabled state by what the command needs: no render output open, something selected, or
// history to walk. Commands that act once clear checks, so their check mark is left alone; the
// others are checked while their id equals m_nMode.
void CRenderScrollView::OnUpdateTool(CCmdUI* pCmdUI)
{
    const UINT id = pCmdUI->m_nID;
    const BOOL idle = !IsRendering();
    const BOOL frames = m_listSelect.CountFrames() > 0;
    const int scenery = m_listSelect.CountScenery();
    BOOL enable = TRUE;
    BOOL checks = TRUE;
    switch (id) {
    case 8233:
    case 8234:
    case 8235: enable = idle; checks = FALSE; break;
    case 37021:
    case 37035: enable = idle; break;
    case 37023:
    case 37025:
    case 37026: enable = frames && idle; break;
    case 37024: enable = !m_listSelect.IsEmpty(); break;
    case 37036: enable = scenery == 1 && idle; break;
    // Burning in needs a finished picture as well as at least one selected item.
    case 37041: enable = scenery >= 1 && idle && m_bImageReady; break;
    case 37037:
    case 37038:
    case 37039:
    case 37040: enable = m_listSelect.CountScenery() > 0; checks = FALSE; break;
    case 57643: enable = idle && m_history.CanUndo(); checks = FALSE; break;
    case 57644: enable = idle && m_history.CanRedo(); checks = FALSE; break;
    default: break;
    }
    pCmdUI->Enable(enable);
    // The select tool (37028) is current in mode 0.
    if (checks) pCmdUI->SetCheck(id == 37028 ? m_nMode == 0 : int(id) == m_nMode);
}

// ---- text frames

void CRenderScrollView::AddTextFrame()
{
    m_listSelect.Clear();
    std::unique_ptr<CTextFrame> frame = AskNewTextFrame(m_fontNew, m_textNew, m_strNewText);
    if (frame) {
        const CPoint at = CursorImagePoint();
        frame->SetFramePos(at);
        // The list takes the raw pointer and holds it until DropPlaced moves it to m_aTextFrames
        // or ClearWithObjects frees it. BeginMove starts from the cursor, so the frame follows the
        // mouse with no button held.
        m_listPlace.AddFrame(frame.release());
        m_listPlace.BeginMove(at);
    }
    if (m_hWnd) Invalidate(TRUE);
}

// Turns the item on the cursor into a real object at its rubber rectangle and records one undo
// step for it. Ownership passes from the place list to the vector, then the tool falls back to
// selecting.
void CRenderScrollView::DropPlaced()
{
    CImageItem* item = m_listPlace.GetAt(0);
    if (!item) return;
    m_history.BeginStep();
    if (CTextFrame* frame = item->m_pFrame) {
        frame->SetFrameRect(item->m_rcRubber);
        LayOutFrame(*frame);
        frame->Validate();
        m_history.AddAction(frame, nullptr, CRenderScrollHistory::actionAdd);
        m_history.EndStep();
        PurgeDeleted();
        m_aTextFrames.emplace_back(frame);
    } else if (CSceneryBitmap* scenery = item->m_pScenery) {
        scenery->m_rect = item->m_rcRubber;
        scenery->m_bValid = 1;
        m_history.AddAction(nullptr, scenery, CRenderScrollHistory::actionAdd);
        m_history.EndStep();
        PurgeDeleted();
        m_aScenery.emplace_back(scenery);
    }
    // Clear and not ClearWithObjects: the vector owns the object now, and freeing it here would
    // leave a dangling entry there.
    m_listPlace.Clear();
    m_nMode = 0;
    if (m_hWnd) Invalidate(TRUE);
}

CTextFrame* CRenderScrollView::FirstSelectedFrame() const
{
    for (int i = 0; i < m_listSelect.GetCount(); ++i)
        if (CTextFrame* frame = m_listSelect.GetAt(i)->m_pFrame) return frame;
    return nullptr;
}

// Runs an edit on each selected frame under the copy rule: the copy is shown and recorded, the old
// frame is hidden and recorded, then the edit changes the copy. All frames share one history step,
// so a single undo takes the whole edit back. The step is opened at the first frame found, so a
// selection of scenery alone leaves no empty step behind.
template <typename Edit> void CRenderScrollView::EditSelectedFrames(Edit edit)
{
    BOOL begun = FALSE;
    for (int i = 0; i < m_listSelect.GetCount(); ++i) {
        CImageItem* item = m_listSelect.GetAt(i);
        CTextFrame* old = item->m_pFrame;
        if (!old) continue;
        if (!begun) m_history.BeginStep(), begun = TRUE;
        auto copy = std::make_unique<CTextFrame>(*old);
        copy->SetFrameRect(item->m_rcBase);
        copy->Validate();
        m_history.AddAction(copy.get(), nullptr, CRenderScrollHistory::actionCopy);
        old->Invalidate();
        m_history.AddAction(old, nullptr, CRenderScrollHistory::actionRemove);
        item->m_pFrame = copy.get();
        // The reference is taken before the pointer moves into the vector. It stays valid, because
        // the move hands over the pointer and leaves the frame where it is, even if the vector
        // grows.
        CTextFrame& edited = *copy;
        m_aTextFrames.push_back(std::move(copy));
        edit(edited);
    }
    m_listSelect.Clear();
    if (begun) {
        m_history.EndStep();
        PurgeDeleted();
    }
    if (m_hWnd) Invalidate(TRUE);
}

// Offers to fit the frame when the text overflows in either direction. Accepting sets both sides
// to the text size, so a 200 by 30 frame with text of 120 by 40 becomes 120 by 40 and gets
// narrower too. The layout is renewed whatever the answer, since callers have just changed the
// font or the text.
void CRenderScrollView::AskToFit(CTextFrame& frame)
{
    const CSize text = FrameTextSize(frame);
    const CSize size = frame.GetFrameSize();
    if (size.cx < text.cx || size.cy < text.cy) {
        if (ShowMessageBox("現在の文字枠の大きさでは文字がすべて表示できません\n大きさを変更しますか？", "文字枠のフィット",
                           MB_YESNO | MB_ICONQUESTION) == IDYES)
            frame.SetFrameSize(text);
    }
    LayOutFrame(frame);
}

// The dialog starts from the first selected frame, but its result goes to all selected frames.
// With fit chosen, each frame is measured by its own text, so the frames may end up with different
// sizes.
void CRenderScrollView::EditFrameSize()
{
    CTextFrame* first = FirstSelectedFrame();
    if (!first) return;
    const CSize size = first->GetFrameSize();
    tagFramesizeSetup setup = {int(size.cx), int(size.cy), 0, 0};
    CDlgFramesizeSetup dialog;
    dialog.SetData(&setup);
    dialog.SetUnit(m_nUnit);
    dialog.SetQuality(m_bDpi300);
    dialog.EnableMouseUI(0);
    dialog.SetPixelOnly(0);
    if (dialog.DoModal() != IDOK) {
        if (m_hWnd) Invalidate(TRUE);
        return;
    }
    dialog.GetData(&setup);
    m_nUnit = dialog.GetUnit();
    EditSelectedFrames([&](CTextFrame& frame) {
        if (setup.bFitText)
            frame.SetFrameSize(FrameTextSize(frame));
        else
            frame.SetFrameSize(setup.nWidth, setup.nHeight);
        LayOutFrame(frame);
    });
}

void CRenderScrollView::EditFrameFont()
{
    CTextFrame* first = FirstSelectedFrame();
    if (!first) return;
    CDlgFontSetup dialog;
    SeedFontDialog(dialog, *first, m_nUnit, m_bDpi300, 0);
    if (dialog.DoModal() != IDOK) return;
    m_nUnit = dialog.GetUnit();
    tagFontSetup chosen;
    dialog.GetData(&chosen);
    EditSelectedFrames([&](CTextFrame& frame) {
        // FontForFrame works out the font for each frame in turn from the one chosen. The last one
        // applied is kept in m_fontNew, which AddTextFrame offers for the next new frame.
        const tagFontSetup applied = FontForFrame(chosen, frame);
        frame.SetFontData(&applied);
        AskToFit(frame);
        m_fontNew = applied;
    });
}

// The layout and text shown are those of the first selected frame; on OK every selected frame is
// given the same layout and the same text.
void CRenderScrollView::EditFrameText()
{
    CTextFrame* first = FirstSelectedFrame();
    if (!first) return;
    tagTextSetup layout;
    first->GetTextData(&layout);
    CDlgTextSetup dialog;
    dialog.SetData(&layout);
    dialog.SetText(first->GetText());
    if (dialog.DoModal() != IDOK) return;
    dialog.GetData(&layout);
    const CString text = dialog.GetText();
    EditSelectedFrames([&](CTextFrame& frame) {
        ApplyTextSetup(frame, layout, text);
        AskToFit(frame);
    });
}

void CRenderScrollView::DeleteAllFrames()
{
    if (m_aTextFrames.empty()) return;
    if (ShowMessageBox("すべての文字枠を削除します。よろしいですか？", "文字枠全削除", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_history.BeginStep();
    for (const auto& frame : m_aTextFrames) {
        // Frames already hidden by earlier edits are passed over. Recording them too would make
        // one undo bring back old versions beside the current ones.
        if (!frame->IsValidate()) continue;
        frame->Invalidate();
        m_history.AddAction(frame.get(), nullptr, CRenderScrollHistory::actionRemove);
    }
    m_history.EndStep();
    PurgeDeleted();
    m_listSelect.Clear();
}

// Builds one text frame per line of the company box, arranges them as a block on the picture and
// adds the lines that have text as a single undo step. Cancelling the dialog leaves the stored
// company data, fonts, texts and unit as they were.
void CRenderScrollView::PlaceCompanyBox()
{
    if (IsRendering()) return;
    CDlgCompanyBoxSetup dialog;
    dialog.SetQuality(m_bDpi300, m_nUnit);
    dialog.SetPixelOnly(0);
    CString candidates[kCompanyBoxCandidates];
    const auto registered = CompanyStrings(m_companyInfo);
    for (int i = 0; i < kCompanyBoxCandidates; ++i) candidates[i] = *registered[size_t(i)];
    dialog.SetFrameData(&m_companyInfo, &m_boxLayout, candidates);
    dialog.SetTextData(m_boxFonts, m_boxAlign, m_boxTexts);
    if (dialog.DoModal() != IDOK) return;
    dialog.GetFrameData(&m_companyInfo, &m_boxLayout);
    dialog.GetTextData(m_boxFonts, m_boxAlign, m_boxTexts);
    m_nUnit = dialog.GetUnit();
    MeasureDC measure;
    CRect rects[kCompanyBoxLines];
    dialog.GetFrameRects(&measure.dc, rects);

    const int writing = m_boxLayout.Writing == 1 ? 1 : 0;
    const int width = m_picture.GetWidth();
    const int height = m_picture.GetHeight();
    std::unique_ptr<CTextFrame> frames[kCompanyBoxLines];
    for (int i = 0; i < kCompanyBoxLines; ++i) {
        // The chosen alignment changes place with the writing direction: first value for
        // horizontal text, second for vertical, with the other fixed at 1.
        tagTextSetup setup = writing ? tagTextSetup{1, m_boxAlign[i], 1} : tagTextSetup{m_boxAlign[i], 1, 0};
        DeriveCharacterCell(m_boxFonts[i], writing);
        auto frame = std::make_unique<CTextFrame>();
        frame->SetFrameRect(rects[i]);
        frame->SetFontData(&m_boxFonts[i]);
        frame->SetTextData(&setup);
        frame->SetTextWriting(writing);
        frame->SetText(m_boxTexts[i]);
        frame->SetData(m_nBoxGroup);
        LayOutFrame(*frame);
        frames[i] = std::move(frame);
    }
    // Rows stack downwards; a vertical box sets its columns side by side from the right. Either block is
    // placed by the box's horizontal and vertical position.
    const auto along = [](int space, int size, int position) {
        // Offset of a block within the free space. With space 1000 and size 300, position 1 gives
        // 350, position 2 gives 700 and any other value 0.
        return position == 1 ? (space - size) / 2 : position == 2 ? space - size : 0;
    };
    if (!writing) {
        int rest = 0;
        for (int i = 1; i < kCompanyBoxLines; ++i) rest += rects[i].Height();
        const int h0 = rects[0].Height();
        // The first row is counted apart from the rest, yet the whole block is placed. With height
        // 1000, first row 100 and the rest 300, the centred top is 350 - 50 = 300 and the bottom
        // one 600. Each row then finds its own horizontal place by its own width.
        int top = m_boxLayout.VertPosition == 1   ? (height - rest) / 2 - h0 / 2
                  : m_boxLayout.VertPosition == 2 ? height - rest - h0
                                                  : 0;
        for (int i = 0; i < kCompanyBoxLines; ++i) {
            const int w = rects[i].Width();
            frames[i]->SetFramePos(along(width, w, m_boxLayout.HorzPosition), top);
            top += rects[i].Height();
        }
    } else {
        int total = 0;
        for (const CRect& rect : rects) total += rect.Width();
        // Starts at the block's right edge and takes off each column's width before placing it.
        // For a centred block of 40, 30 and 30 in a width of 1000, right starts at 550 and the
        // columns begin at 510, 480 and 450.
        int right = along(width, total, m_boxLayout.HorzPosition) + total;
        for (int i = 0; i < kCompanyBoxLines; ++i) {
            right -= rects[i].Width();
            frames[i]->SetFramePos(right, along(height, rects[i].Height(), m_boxLayout.VertPosition));
        }
    }
    // Raised after the frames took the old number, so the next box forms a group of its own.
    // SelectHit uses the number to select a box as a whole.
    ++m_nBoxGroup;
    BOOL begun = FALSE;
    for (int i = 0; i < kCompanyBoxLines; ++i) {
        // A line without text gets no frame, though its rectangle was counted when the block was
        // arranged, so the other lines keep their places.
        if (m_boxTexts[i].IsEmpty()) continue;
        CTextFrame* frame = frames[i].get();
        // Laid out a second time because the frame has been moved since the first layout.
        LayOutFrame(*frame);
        if (!begun) m_history.BeginStep(), begun = TRUE;
        frame->Validate();
        m_history.AddAction(frame, nullptr, CRenderScrollHistory::actionAdd);
        m_aTextFrames.push_back(std::move(frames[i]));
    }
    if (begun) {
        m_history.EndStep();
        PurgeDeleted();
    }
}

// ---- scenery items

void CRenderScrollView::AddScenery()
{
    m_listSelect.Clear();
    OpenPicture(kSceneryFileKind, g_cSystemSettings.m_strTenkeiExt,
                [this](const char* path) { return BeginPlaceScenery(path, CursorImagePoint()); });
}

// Loads a picture and hangs it on the cursor as an item to be placed. Returns FALSE if it cannot
// be loaded; the mode and the place list are then untouched and the new item is freed.
BOOL CRenderScrollView::BeginPlaceScenery(const char* path, CPoint at)
{
    auto item = std::make_unique<CSceneryBitmap>();
    item->SetPath(path);
    if (!item->Load(FALSE) || !item->LoadWithMask(nullptr)) return FALSE;
    const double ratio = item->m_bm.bmHeight == 0 ? 1.0 : double(item->m_bm.bmHeight) / item->m_bm.bmWidth;
    // The first size follows the base picture and keeps the item's proportions. On a picture 1000
    // wide, an item of 400 by 300 starts at 346 wide and 259 high, as fractions are cut off.
    const double width = m_picture.GetWidth() * 0.33 + 16;
    item->m_rect = {0, 0, LONG(width), LONG(ratio * width)};
    item->MoveTo(at.x, at.y);
    m_listPlace.ClearWithObjects();
    m_nMode = int(ID_PERSPECTIVE_ADD_SCENERY);
    m_listPlace.AddScenery(item.release());
    m_listPlace.BeginMove(at);
    if (m_hWnd) Invalidate(TRUE);
    return TRUE;
}

// Edits the first scenery item in the selection through the two-tab sheet. On OK the sheet's
// values are written into a loaded copy that replaces the old item, so the old one keeps its place
// and colour for undo.
void CRenderScrollView::EditScenery()
{
    CSceneryBitmap* old = nullptr;
    for (int i = 0; i < m_listSelect.GetCount() && !old; ++i) old = m_listSelect.GetAt(i)->m_pScenery;
    if (!old) return;
    CRenderImageSheet sheet(this);
    sheet.SetItem(*old, m_bDpi300, m_nUnit);
    if (sheet.DoModal() == IDOK) {
        m_history.BeginStep();
        auto copy = std::make_unique<CSceneryBitmap>();
        copy->CopyFrom(*old);
        copy->Load(FALSE);
        copy->LoadWithMask(nullptr);
        copy->m_bValid = 1;
        m_history.AddAction(nullptr, copy.get(), CRenderScrollHistory::actionCopy);
        old->m_bValid = 0;
        m_history.AddAction(nullptr, old, CRenderScrollHistory::actionRemove);
        sheet.GetItem(*copy);
        // The mask follows the new colour; a plain item needs its picture.
        if (copy->m_bTransparent)
            copy->LoadWithMask(nullptr);
        else
            copy->Load(TRUE);
        m_aScenery.push_back(std::move(copy));
        m_listSelect.Clear();
        m_history.EndStep();
        PurgeDeleted();
    }
    // Taken over even after Cancel, unlike the text dialogs, which hand their unit back on OK
    // alone.
    m_nUnit = sheet.GetUnit();
}

// Moves the first selected item within m_aScenery, where a later position means further to the
// front, as HitTestObjects also assumes. No history step is recorded for it.
void CRenderScrollView::ReorderScenery(UINT id)
{
    CSceneryBitmap* chosen = nullptr;
    for (int i = 0; i < m_listSelect.GetCount() && !chosen; ++i) chosen = m_listSelect.GetAt(i)->m_pScenery;
    if (!chosen) return;
    auto at = std::find_if(m_aScenery.begin(), m_aScenery.end(), [chosen](const auto& item) { return item.get() == chosen; });
    if (at == m_aScenery.end()) return;
    // Worked out before the erase, which makes the iterator invalid.
    const size_t index = size_t(at - m_aScenery.begin());
    std::unique_ptr<CSceneryBitmap> item = std::move(*at);
    m_aScenery.erase(at);
    size_t to = index;
    switch (id) {
    // The size is already one less here. Of four items, the one at index 1 goes to 2, and the one
    // at index 3 gets min(4, 3) = 3 and stays in front.
    case 37037: to = std::min(index + 1, m_aScenery.size()); break;
    case 37038: to = index == 0 ? 0 : index - 1; break;
    case 37039: to = m_aScenery.size(); break;
    case 37040: to = 0; break;
    default: break;
    }
    m_aScenery.insert(m_aScenery.begin() + std::ptrdiff_t(to), std::move(item));
}

// Draws the selected items into a bitmap of the base picture, makes the result the new base
// picture and saves it. The user may then drop the items or keep them as objects above their burnt
// copy. The history records the removal of the items, not the change of picture.
void CRenderScrollView::CopySceneryToBackground()
{
    if (IsRendering() || m_picture.IsEmpty() || m_listSelect.CountScenery() == 0) return;
    CBitmap drawn;
    if (!BitmapOfPicture(m_picture, drawn)) return;
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* previous = dc.SelectObject(&drawn);
        for (int i = 0; i < m_listSelect.GetCount(); ++i) {
            const CSceneryBitmap* item = m_listSelect.GetAt(i)->m_pScenery;
            if (!item) continue;
            if (item->m_bTransparent)
                item->DrawTransparent(&dc);
            else
                item->Draw(&dc);
        }
        // The bitmap must leave the DC before its pixels are read back, and the block ends the
        // DC's life at the same point.
        dc.SelectObject(previous);
    }
    CImageBitmap burnt = PictureOfBitmap(drawn);
    // The rendered model stays in front of what was burnt in; without a render of the picture's size
    // (a picture opened from a file) the drawn items are taken as they are.
    CImageBitmap blended;
    // If the sizes differ or the blend fails, burnt keeps the plainly drawn result.
    if (m_render.width == burnt.GetWidth() && m_render.height == burnt.GetHeight() &&
        BlendRenderOverPhoto(m_render, burnt, blended))
        burnt = std::move(blended);
    SetPicture(std::move(burnt));
    SavePictureToSource();
    if (AfxMessageBox("添景を背景にｺﾋﾟｰしました。\n　　ｺﾋﾟｰした添景を削除しますか？", MB_YESNO | MB_ICONQUESTION) ==
        IDYES) {
        m_history.BeginStep();
        for (int i = 0; i < m_listSelect.GetCount(); ++i) {
            CSceneryBitmap* item = m_listSelect.GetAt(i)->m_pScenery;
            if (!item) continue;
            item->m_bValid = 0;
            m_history.AddAction(nullptr, item, CRenderScrollHistory::actionRemove);
        }
        m_listSelect.Clear();
        m_history.EndStep();
        PurgeDeleted();
    }
}

// ---- the select tool

void CRenderScrollView::DeleteSelection()
{
    // Hides frames and scenery alike in one history step, so one undo brings the whole selection
    // back. With nothing selected no step is opened.
    BOOL begun = FALSE;
    for (int i = 0; i < m_listSelect.GetCount(); ++i) {
        CImageItem* item = m_listSelect.GetAt(i);
        if (!begun) m_history.BeginStep(), begun = TRUE;
        if (item->m_pFrame) item->m_pFrame->Invalidate();
        if (item->m_pScenery) item->m_pScenery->m_bValid = 0;
        m_history.AddAction(item->m_pFrame, item->m_pScenery, CRenderScrollHistory::actionRemove);
    }
    if (begun) {
        m_history.EndStep();
        PurgeDeleted();
    }
    m_listSelect.Clear();
}

// Finds the topmost shown object under a point in picture coordinates. Both vectors are walked
// from the end, where the front objects are, and a text frame wins over any scenery item. Hidden
// objects are still in the vectors and have to be skipped.
void CRenderScrollView::HitTestObjects(CPoint point, CTextFrame*& frame, CSceneryBitmap*& scenery) const
{
    frame = nullptr;
    scenery = nullptr;
    for (auto it = m_aTextFrames.rbegin(); it != m_aTextFrames.rend(); ++it)
        if ((*it)->IsValidate() && (*it)->HitTest(point)) {
            frame = it->get();
            return;
        }
    for (auto it = m_aScenery.rbegin(); it != m_aScenery.rend(); ++it)
        if ((*it)->m_bValid && (*it)->HitTest(point)) {
            scenery = it->get();
            return;
        }
}

void CRenderScrollView::SelectHit(CTextFrame* frame, CSceneryBitmap* scenery, BOOL withGroup)
{
    if (frame) {
        m_listSelect.AddFrame(frame);
        const int group = frame->GetData();
        // Group 0 means a frame that stands alone. Otherwise the shown frames with the same number
        // join in, and the ContainsFrame test keeps the frame that was hit from being added twice.
        if (withGroup && group != 0)
            for (const auto& other : m_aTextFrames)
                if (other->IsValidate() && other->GetData() == group && !m_listSelect.ContainsFrame(other.get()))
                    m_listSelect.AddFrame(other.get());
    } else if (scenery) {
        m_listSelect.AddScenery(scenery);
    }
}

// Decides what a press of the left button starts. Without a selection it picks the object hit and
// begins a move. With one, Ctrl adds the object hit, or clears the selection on empty ground, and
// starts no drag. Otherwise a handle resizes, the inside moves the whole selection, and a press
// elsewhere selects anew.
void CRenderScrollView::PressSelect(UINT flags, CPoint point)
{
    const CPoint p = ClientToImage(point);
    const BOOL control = (flags & MK_CONTROL) != 0;
    CTextFrame* frame = nullptr;
    CSceneryBitmap* scenery = nullptr;
    HitTestObjects(p, frame, scenery);
    m_bDragging = TRUE;
    const auto selectAndMove = [&] {
        if (!frame && !scenery) {
            m_bDragging = FALSE;
            return;
        }
        // Ctrl leaves the group out, so a single line of a company box can be picked and moved
        // alone.
        SelectHit(frame, scenery, !control);
        m_listSelect.BeginMove(p);
        m_bResizing = FALSE;
    };
    if (m_listSelect.IsEmpty()) {
        selectAndMove();
        return;
    }
    if (control) {
        if (!frame && !scenery)
            m_listSelect.Clear();
        else if ((frame && !m_listSelect.ContainsFrame(frame)) || (scenery && !m_listSelect.ContainsScenery(scenery)))
            SelectHit(frame, scenery, FALSE);
        m_bDragging = FALSE;
        return;
    }
    const CPoint scroll = GetScrollPosition();
    // Handles are tested in view pixels with the scroll offset added, matching how DrawHandles is
    // given scale and scroll; the drag itself works in picture coordinates through p.
    const int code = m_listSelect.HitTest(CPoint(point.x + scroll.x, point.y + scroll.y), m_dScale);
    if (code == hitNone) {
        m_listSelect.Clear();
        selectAndMove();
    } else if (code == hitInside) {
        m_listSelect.BeginMove(p);
        m_bResizing = FALSE;
    } else {
        m_listSelect.BeginResize(p, code);
        m_bResizing = TRUE;
    }
}

// Makes a finished drag permanent. Until now only the rubber rectangles have moved; each object
// whose rectangle differs from its rubber is replaced by a copy at the new place, all in one
// history step. A plain click changes no rectangle and so records nothing.
void CRenderScrollView::ReleaseSelect()
{
    m_bDragging = FALSE;
    BOOL begun = FALSE;
    const auto same = [](const RECT& a, const RECT& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    for (int i = 0; i < m_listSelect.GetCount(); ++i) {
        CImageItem* item = m_listSelect.GetAt(i);
        if (CTextFrame* old = item->m_pFrame; old && !same(item->m_rcRubber, RECT(old->GetFrameRect()))) {
            if (!begun) m_history.BeginStep(), begun = TRUE;
            auto copy = std::make_unique<CTextFrame>(*old);
            copy->SetFrameRect(item->m_rcRubber);
            LayOutFrame(*copy);
            copy->Validate();
            m_history.AddAction(copy.get(), nullptr, CRenderScrollHistory::actionCopy);
            old->Invalidate();
            m_history.AddAction(old, nullptr, CRenderScrollHistory::actionRemove);
            // The selection follows the copy, so the next drag or edit acts on the shown object
            // and not on the hidden one.
            item->m_pFrame = copy.get();
            m_aTextFrames.push_back(std::move(copy));
        }
        if (CSceneryBitmap* old = item->m_pScenery; old && !same(item->m_rcRubber, old->m_rect)) {
            if (!begun) m_history.BeginStep(), begun = TRUE;
            auto copy = std::make_unique<CSceneryBitmap>();
            copy->CopyFrom(*old);
            copy->Load(FALSE);
            copy->LoadWithMask(nullptr);
            copy->m_rect = item->m_rcRubber;
            copy->m_bValid = 1;
            m_history.AddAction(nullptr, copy.get(), CRenderScrollHistory::actionCopy);
            old->m_bValid = 0;
            m_history.AddAction(nullptr, old, CRenderScrollHistory::actionRemove);
            item->m_pScenery = copy.get();
            m_aScenery.push_back(std::move(copy));
        }
        // The next drag starts from here, and EditSelectedFrames takes its copy's rectangle from
        // m_rcBase.
        item->m_rcBase = item->m_rcRubber;
    }
    if (begun) {
        m_history.EndStep();
        PurgeDeleted();
    }
}

void CRenderScrollView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // While an item is being placed, the press drops it and does not reach the select tool.
    if (m_nMode == int(ID_PERSPECTIVE_ADD_FRAME) || m_nMode == int(ID_PERSPECTIVE_ADD_SCENERY)) {
        DropPlaced();
        return;
    }
    if (!m_bImageReady || IsRendering()) return;
    PressSelect(nFlags, point);
    if (m_hWnd) Invalidate(TRUE);
}

void CRenderScrollView::OnMouseMove(UINT nFlags, CPoint point)
{
    // A placed item follows the mouse without a button, while a selection is dragged only with the
    // left button held.
    if (m_nMode != 0) {
        if (m_listPlace.IsEmpty()) return;
        m_listPlace.DragMove(ClientToImage(point));
        if (m_hWnd) Invalidate(TRUE);
        return;
    }
    if (!m_bDragging || !(nFlags & MK_LBUTTON) || m_listSelect.IsEmpty()) return;
    if (m_bResizing)
        m_listSelect.DragResize(ClientToImage(point));
    else
        m_listSelect.DragMove(ClientToImage(point));
    if (m_hWnd) Invalidate(TRUE);
}

void CRenderScrollView::OnLButtonUp(UINT, CPoint)
{
    // m_bDragging is off after a Ctrl press on an existing selection or a press on empty ground,
    // so those releases commit nothing.
    if (m_nMode != 0 || !m_bDragging) return;
    ReleaseSelect();
    if (m_hWnd) Invalidate(TRUE);
}

void CRenderScrollView::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar != VK_DELETE || m_nMode != 0 || m_listSelect.IsEmpty()) return;
    DeleteSelection();
    if (m_hWnd) Invalidate(TRUE);
}

// Offers the commands that suit the selection, in select mode alone. The point is in screen
// coordinates, which is also what TrackPopupMenu expects.
void CRenderScrollView::OnContextMenu(CWnd*, CPoint point)
{
    if (m_nMode != 0) return;
    CMenu menu;
    menu.CreatePopupMenu();
    const UINT selected = m_listSelect.IsEmpty() ? MF_GRAYED : 0;
    const UINT frames = m_listSelect.CountFrames() == 0 ? MF_GRAYED : 0;
    menu.AppendMenu(MF_STRING | selected, 37029, "選択解除");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | selected, 37024, "削除");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | frames, 37023, "文字枠ｻｲｽﾞ設定");
    menu.AppendMenu(MF_STRING | frames, 37025, "文字枠ﾌｫﾝﾄ設定");
    menu.AppendMenu(MF_STRING | frames, 37026, "文字枠書式設定");
    const int scenery = m_listSelect.CountScenery();
    // Settings and order act on a single item, so they are offered for exactly one. Copying to the
    // background takes several, but needs a render source to be listed.
    if (scenery == 1) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 37036, "添景設定");
        if (m_pRenderSource) menu.AppendMenu(MF_STRING, 37041, "添景を背景にｺﾋﾟｰする");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 37039, "最前面に移動");
        menu.AppendMenu(MF_STRING, 37040, "最背面に移動");
        menu.AppendMenu(MF_STRING, 37037, "前面に移動");
        menu.AppendMenu(MF_STRING, 37038, "背面に移動");
    } else if (scenery > 1 && m_pRenderSource) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 37041, "添景を背景にｺﾋﾟｰする");
    }
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}
