#include "ShownNumbers.h"

#include "Dialog.h"

void CShownNumbers::Show(CDialog& dialog, int id, double exact, const CString& text)
{
    m_shown[id] = {exact, text};
    dialog.SetDlgItemText(id, text.c_str());
}

void CShownNumbers::Keep(const CDialog& dialog, int id, double& value) const
{
    const auto shown = m_shown.find(id);
    if (shown == m_shown.end()) return;
    CString text;
    dialog.GetDlgItemText(id, text);
    if (text == shown->second.second) value = shown->second.first;
}
