// The controls of a dialog template made in a window that is no dialog (form views, dialog bars):
// the template's font, its dialog units, its size in pixels, and one object a control.
#pragma once

#include "AfxTypes.h"
#include "Gdi.h"
#include "Wnd.h"

#include <memory>
#include <vector>

class CFont;
class QWidget;

struct AfxTemplateControls {
    std::unique_ptr<CFont> font;
    std::vector<std::unique_ptr<CWnd>> controls;
    CSize size{0, 0};   // the template's size in pixels
    int unitX = 8;      // pixels of four horizontal dialog units
    int unitY = 16;     // pixels of eight vertical dialog units

    void MapDialogRect(RECT& rect) const;
};

// Makes the controls of template nIDTemplate in the host window, each shown as its style says;
// FALSE, with the reason on the error output, when there is no such template or a control's class
// is unknown.
BOOL AfxMakeTemplateControls(UINT nIDTemplate, QWidget* host, AfxTemplateControls& made);
