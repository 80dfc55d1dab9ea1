/*
 * Creates text frames from the text dialog and carries dialog results into existing ones. The
 * writing direction in the layout drives the work: it decides the face name and, for a new frame
 * or changed text, the character cell. The font is therefore adjusted after the layout is known
 * and before the frame takes it.
 */
#include "FrameSetup.h"

#include "DlgFontSetup.h"
#include "DlgTextSetup.h"
#include "FaceNameCheck.h"
#include "MessageService.h"
#include "TextFrame.h"

#include <algorithm>

namespace {

constexpr int kSmallestFrame = 16;
constexpr int kNewFrameSide = 128;

}  // namespace

void LayOutFrame(CTextFrame& frame)
{
    CDC dc;
    dc.CreateMemoryDC(1, 1);
    frame.UpdateChipsRect(&dc);
}

CSize FrameTextSize(CTextFrame& frame)
{
    CDC dc;
    dc.CreateMemoryDC(1, 1);
    return frame.GetTextSize(&dc);
}

std::unique_ptr<CTextFrame> AskNewTextFrame(tagFontSetup& font, tagTextSetup& layout, CString& text)
{
    auto frame = std::make_unique<CTextFrame>();
    frame->SetFrameRect(0, 0, kNewFrameSide, kNewFrameSide);
    frame->SetFontData(&font);
    CDlgTextSetup dialog;
    dialog.SetData(&layout);
    dialog.SetText(text);
    // Cancel leaves here before font, layout or text is written, so the caller's defaults stay as
    // they were.
    if (dialog.DoModal() != IDOK) return nullptr;
    dialog.GetData(&layout);
    StoreFaceName(font.lf, CheckFaceName(font.lf.lfFaceName, layout.Writing).c_str());
    DeriveCharacterCell(font, layout.Writing);
    // The frame was given the font before the dialog; it needs it again now that face and cell
    // have changed.
    frame->SetFontData(&font);
    text = dialog.GetText();
    frame->SetTextData(&layout);
    frame->SetText(text);
    frame->SetTextWriting(layout.Writing);
    // Measuring needs the final font, layout and text, and the chips are laid out only once the
    // size is set. An empty or tiny text still gives a 16 × 16 frame.
    const CSize size = FrameTextSize(*frame);
    frame->SetFrameSize(std::max<int>(size.cx, kSmallestFrame), std::max<int>(size.cy, kSmallestFrame));
    LayOutFrame(*frame);
    return frame;
}

tagFontSetup FontForFrame(const tagFontSetup& chosen, const CTextFrame& frame)
{
    tagFontSetup own;
    frame.GetFontData(&own);
    tagTextSetup layout;
    frame.GetTextData(&layout);
    tagFontSetup applied = chosen;
    // The dialog's font may carry another frame's angles, so these two are put back from the
    // frame.
    applied.lf.lfEscapement = own.lf.lfEscapement;
    applied.lf.lfOrientation = own.lf.lfOrientation;
    StoreFaceName(applied.lf, CheckFaceName(applied.lf.lfFaceName, layout.Writing).c_str());
    return applied;
}

void SeedFontDialog(CDlgFontSetup& dialog, const CTextFrame& frame, int unit, int quality, int pixelOnly)
{
    tagFontSetup setup;
    frame.GetFontData(&setup);
    tagTextSetup layout;
    frame.GetTextData(&layout);
    dialog.SetData(&setup);
    dialog.SetUnit(unit);
    dialog.SetQuality(quality);
    dialog.SetVertical(layout.Writing);
    dialog.SetPixelOnly(pixelOnly);
}

void ApplyTextSetup(CTextFrame& frame, const tagTextSetup& layout, const CString& text)
{
    // Works on a copy of the frame's font, so other font settings survive. LayOutFrame is not
    // called here; that is left to the caller.
    tagFontSetup font;
    frame.GetFontData(&font);
    StoreFaceName(font.lf, CheckFaceName(font.lf.lfFaceName, layout.Writing).c_str());
    DeriveCharacterCell(font, layout.Writing);
    frame.SetFontData(&font);
    frame.SetTextData(&layout);
    frame.SetText(text);
    frame.SetTextWriting(layout.Writing);
}
