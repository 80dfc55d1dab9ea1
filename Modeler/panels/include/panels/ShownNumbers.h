// Numbers a dialog shows in its edits rounded for reading. Read back, an edit whose text is still the one it was
// shown with gives the exact number behind it, so a field the user left alone does not move what it measures.
#pragma once

#include "AfxString.h"

#include <map>
#include <utility>

class CDialog;

class CShownNumbers {
public:
    // Fills the dialog's edit with the text and remembers the exact number it stands for.
    void Show(CDialog& dialog, int id, double exact, const CString& text);
    // The number the edit holds: the exact one while its text is still the shown one, else the typed number.
    double Read(const CDialog& dialog, int id) const;

private:
    std::map<int, std::pair<double, CString>> m_shown;
};
