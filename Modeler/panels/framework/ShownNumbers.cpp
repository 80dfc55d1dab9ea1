/*
 * Keeps exact values behind rounded texts: while the text under an id is still the one Show wrote,
 * Read returns the exact number, otherwise it parses the text.
 */
#include "panels/ShownNumbers.h"

#include "Dialog.h"
#include "shell/PanelSupport.h"

void CShownNumbers::Show(CDialog& dialog, int id, double exact, const CString& text)
{
    m_shown[id] = {exact, text};
    dialog.SetDlgItemText(id, text.c_str());
}

double CShownNumbers::Read(const CDialog& dialog, int id) const
{
    CString text;
    dialog.GetDlgItemText(id, text);
    const auto shown = m_shown.find(id);
    return shown != m_shown.end() && text == shown->second.second ? shown->second.first : ReadDouble(text);
}
