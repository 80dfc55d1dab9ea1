/*
 * Moves the editor's settings between the EditorSettings record and the application's profile. One
 * table pairs each integer's section and entry with a getter and a setter, and both loading and
 * saving walk it, so the two cannot drift apart. The face name is a string and is handled
 * separately after the table. Defaults come first, because loading falls back on whatever the
 * record already holds.
 */
#include "EditorSettings.h"

#include "DlgFontSetup.h"
#include "DlgTextSetup.h"
#include "WinApp.h"

#include <cstring>

namespace {

constexpr const char* kImage = "Image";
constexpr const char* kLetterpane = "Letterpane";

// The integer values of the profile in their order; the face name follows them.
struct IntValue {
    const char* section;
    const char* entry;
    // Plain function pointers suffice because the table's lambdas capture nothing.
    int (*get)(const EditorSettings&);
    void (*set)(EditorSettings&, int);
};

// A new integer setting needs one row here to be both loaded and saved. "Width" and "Height" occur
// in both sections, so an entry name identifies a value only together with its section. Colours
// pass through int and are cast back to COLORREF. Italic and CharSet keep the low byte alone, so a
// stored 257 would load as 1.
const IntValue kIntValues[] = {
    {kImage, "Width", [](const EditorSettings& s) { return s.imageWidth; },
     [](EditorSettings& s, int v) { s.imageWidth = v; }},
    {kImage, "Height", [](const EditorSettings& s) { return s.imageHeight; },
     [](EditorSettings& s, int v) { s.imageHeight = v; }},
    {kLetterpane, "HorzPosition", [](const EditorSettings& s) { return s.text.HorzPosition; },
     [](EditorSettings& s, int v) { s.text.HorzPosition = v; }},
    {kLetterpane, "VertPosition", [](const EditorSettings& s) { return s.text.VertPosition; },
     [](EditorSettings& s, int v) { s.text.VertPosition = v; }},
    {kLetterpane, "Writing", [](const EditorSettings& s) { return s.text.Writing; },
     [](EditorSettings& s, int v) { s.text.Writing = v; }},
    {kLetterpane, "Color", [](const EditorSettings& s) { return int(s.font.Color); },
     [](EditorSettings& s, int v) { s.font.Color = COLORREF(v); }},
    {kLetterpane, "EdgeColor", [](const EditorSettings& s) { return int(s.font.EdgeColor); },
     [](EditorSettings& s, int v) { s.font.EdgeColor = COLORREF(v); }},
    {kLetterpane, "ShadowColor", [](const EditorSettings& s) { return int(s.font.ShadowColor); },
     [](EditorSettings& s, int v) { s.font.ShadowColor = COLORREF(v); }},
    {kLetterpane, "Edge", [](const EditorSettings& s) { return s.font.Edge; },
     [](EditorSettings& s, int v) { s.font.Edge = v; }},
    {kLetterpane, "Shadow", [](const EditorSettings& s) { return s.font.Shadow; },
     [](EditorSettings& s, int v) { s.font.Shadow = v; }},
    {kLetterpane, "Height", [](const EditorSettings& s) { return int(s.font.lf.lfHeight); },
     [](EditorSettings& s, int v) { s.font.lf.lfHeight = v; }},
    {kLetterpane, "Width", [](const EditorSettings& s) { return int(s.font.lf.lfWidth); },
     [](EditorSettings& s, int v) { s.font.lf.lfWidth = v; }},
    {kLetterpane, "HorzHeight", [](const EditorSettings& s) { return s.font.HorzHeight; },
     [](EditorSettings& s, int v) { s.font.HorzHeight = v; }},
    {kLetterpane, "HorzWidth", [](const EditorSettings& s) { return s.font.HorzWidth; },
     [](EditorSettings& s, int v) { s.font.HorzWidth = v; }},
    {kLetterpane, "Escapement", [](const EditorSettings& s) { return int(s.font.lf.lfEscapement); },
     [](EditorSettings& s, int v) { s.font.lf.lfEscapement = v; }},
    {kLetterpane, "Orientation", [](const EditorSettings& s) { return int(s.font.lf.lfOrientation); },
     [](EditorSettings& s, int v) { s.font.lf.lfOrientation = v; }},
    {kLetterpane, "Weight", [](const EditorSettings& s) { return int(s.font.lf.lfWeight); },
     [](EditorSettings& s, int v) { s.font.lf.lfWeight = v; }},
    {kLetterpane, "Italic", [](const EditorSettings& s) { return int(s.font.lf.lfItalic); },
     [](EditorSettings& s, int v) { s.font.lf.lfItalic = BYTE(v); }},
    {kLetterpane, "CharSet", [](const EditorSettings& s) { return int(s.font.lf.lfCharSet); },
     [](EditorSettings& s, int v) { s.font.lf.lfCharSet = BYTE(v); }},
};

}  // namespace

EditorSettings DefaultEditorSettings()
{
    EditorSettings settings;
    // A temporary dialog object is built just to copy its starting record; no window is shown.
    settings.font = CDlgFontSetup().m_setup;
    settings.text = CDlgTextSetup().m_setup;
    settings.text.Writing = 1;
    // This comes after the font record is copied, since it works on the sizes in that record. The
    // 1 matches the Writing value set above.
    DeriveCharacterCell(settings.font, 1);
    return settings;
}

void LoadEditorSettings(CWinApp& app, EditorSettings& settings)
{
    // The getter supplies the default, so an entry missing from the profile leaves its setting as
    // it was. The cast to int brings negative values back from an unsigned result: 4294967280
    // becomes -16.
    for (const IntValue& value : kIntValues)
        value.set(settings, int(app.GetProfileInt(value.section, value.entry, value.get(settings))));
    const CString face = app.GetProfileString(kLetterpane, "FaceName", settings.font.lf.lfFaceName);
    StoreFaceName(settings.font.lf, face.c_str());
}

void SaveEditorSettings(CWinApp& app, const EditorSettings& settings)
{
    for (const IntValue& value : kIntValues) app.WriteProfileInt(value.section, value.entry, value.get(settings));
    // The length is capped at the array's size, so a name that fills the array without a
    // terminating zero is not read past its end.
    const CString face(settings.font.lf.lfFaceName, strnlen(settings.font.lf.lfFaceName, sizeof(settings.font.lf.lfFaceName)));
    app.WriteProfileString(kLetterpane, "FaceName", face.c_str());
}
