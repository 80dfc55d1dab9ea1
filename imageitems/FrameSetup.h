// Text frames as the picture editors make and edit them with the text frame library's dialogs, laid
// out and measured against a DC of the picture's resolution.
#pragma once

#include "AfxString.h"
#include "Gdi.h"
#include "SetupRecords.h"

#include <memory>

class CDlgFontSetup;
class CTextFrame;

// A new frame whose text and layout the text dialog asks for, starting from the caller's defaults;
// null after Cancel. On OK the layout and the text become the defaults, the font's face is checked for
// the writing and its character cell derived from it; the frame takes them, is sized to its text (at
// least 16 × 16) at the origin and laid out.
std::unique_ptr<CTextFrame> AskNewTextFrame(tagFontSetup& font, tagTextSetup& layout, CString& text);
// The font chosen in the font dialog as the frame takes it: its own escapement and orientation kept,
// the face checked for the frame's writing.
tagFontSetup FontForFrame(const tagFontSetup& chosen, const CTextFrame& frame);
// The font dialog on the frame's font and writing, in the unit and resolution given.
void SeedFontDialog(CDlgFontSetup& dialog, const CTextFrame& frame, int unit, int quality, int pixelOnly);
// The text dialog's layout and text on the frame; its font's face and character cell follow the writing.
void ApplyTextSetup(CTextFrame& frame, const tagTextSetup& layout, const CString& text);

void LayOutFrame(CTextFrame& frame);
CSize FrameTextSize(CTextFrame& frame);
