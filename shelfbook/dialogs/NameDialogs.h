// The catalogue's name dialogs: a new name for a folder or a part (template 2010) and the name of a part to
// find (template 2004). Both refuse names holding any of the eleven characters \ / : , ; * ? " < > |, with a
// message, and stay open. The classes live in the library's namespace: the main program has a rename panel of
// the same name.
#pragma once

#include "Controls.h"
#include "Dialog.h"

namespace shelfbook {

// Whether the name holds one of the eleven characters names may not hold.
bool HasForbiddenNameCharacter(const CString& name);
// Runs the dialog on the library's resource set.
INT_PTR RunShelfbookDialog(CDialog& dialog);

class CDlgRename : public CDialog {
public:
    explicit CDlgRename(CWnd* pParent = nullptr);

    CString m_strName;      // the current name, set by the caller
    CString m_strNewName;   // on OK, the name typed

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeNewName();

    DECLARE_MESSAGE_MAP()
};

class CDlgFind : public CDialog {
public:
    explicit CDlgFind(CWnd* pParent = nullptr);

    CString m_strText;

protected:
    void OnOK() override;
    void OnChangeText();

    DECLARE_MESSAGE_MAP()
};

}  // namespace shelfbook
