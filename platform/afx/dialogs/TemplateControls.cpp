/*
 * Builds the controls of a dialog template inside an ordinary widget. The template's font is made
 * first, because the dialog units are measured from it and MapDialogRect needs those units to turn
 * template coordinates into pixels. Each control is then created, given the font, placed, attached
 * to its window object and shown or hidden, and the objects are handed to the caller's structure.
 */
#include "TemplateControls.h"

#include "ControlKinds.h"
#include "Font.h"
#include "Resources.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstdio>

void AfxTemplateControls::MapDialogRect(RECT& rect) const
{
    rect.left = rect.left * unitX / 4;
    rect.right = rect.right * unitX / 4;
    rect.top = rect.top * unitY / 8;
    rect.bottom = rect.bottom * unitY / 8;
}

BOOL AfxMakeTemplateControls(UINT nIDTemplate, QWidget* host, AfxTemplateControls& made)
{
    const AfxDialogTemplate* tmpl = AfxFindDialogTemplate(nIDTemplate);
    if (!tmpl) {
        std::fprintf(stderr, "No dialog template %u is registered.\n", nIDTemplate);
        return FALSE;
    }
    made.font = std::make_unique<CFont>();
    LOGFONT logFont{};
    // Points become pixels at 96 to the inch, and the negative sign asks for character height: 9
    // points give -12.
    logFont.lfHeight = -((tmpl->pointSize > 0 ? tmpl->pointSize : 9) * 96 / 72);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = SHIFTJIS_CHARSET;
    const char* face = tmpl->fontFace ? tmpl->fontFace : "ＭＳ Ｐゴシック";
    WriteFaceName(face, logFont.lfFaceName);
    made.font->CreateFontIndirect(&logFont);
    const QFont font = AfxQtFontOf(*made.font);
    const QFontMetrics metrics(font);
    const int sample = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average width of the 52 letters, rounded to the nearest pixel: a sample of 338 gives 13,
    // then 14 / 2 = 7.
    made.unitX = std::max(1, (sample / 26 + 1) / 2);
    made.unitY = std::max(1, metrics.height());
    RECT size{0, 0, tmpl->cx, tmpl->cy};
    made.MapDialogRect(size);
    made.size = CSize(size.right, size.bottom);
    for (const AfxDialogControl& control : tmpl->controls) {
        RECT place{control.x, control.y, control.x + control.cx, control.y + control.cy};
        made.MapDialogRect(place);
        AfxMadeControl control_ = AfxMakeControl(control.className, control.text, control.style, host);
        if (!control_.widget) {
            std::fprintf(stderr, "Template %u: control %u has the unknown class \"%s\".\n", nIDTemplate, control.id,
                         control.className ? control.className : "");
            // Controls made before this one stay in made.controls.
            return FALSE;
        }
        control_.widget->setFont(font);
        AfxPlaceControl(control_.widget, place);
        AfxAttachControl(*control_.object, control_.widget, control.id, control.style);
        control_.widget->setVisible(control.style & WS_VISIBLE);
        made.controls.push_back(std::move(control_.object));
    }
    return TRUE;
}
