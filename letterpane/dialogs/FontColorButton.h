// CFontColorButton: an owner-drawn push button that shows one colour, which its owner sets and reads
// (and repaints the button after a change). The font dialog shows its three colours on these, and
// the character-image editor's font bar uses the class for its colour buttons.
#pragma once

#include "Controls.h"

class CFontColorButton : public CButton {
public:
    // Outlined in black, filled with the colour inside the outline under a raised edge (a sunken
    // one while pressed), with a focus rectangle 4 pixels further in while it has the focus.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    COLORREF m_color = 0;
};
