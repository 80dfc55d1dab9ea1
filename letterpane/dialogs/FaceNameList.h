// The list of font faces the font dialogs and bars offer.
#pragma once

class CComboBox;

// Adds the installed TrueType families under their own names; the "@" forms for vertical writing
// stay out.
void AddTrueTypeFaceNames(CComboBox& list);
