// CDlgNewDocumentChoice: how File New starts. Each of the four buttons stores its choice and ends the
// dialog with OK at once; Esc and the close box end it with Cancel and leave the choice at 0.
#pragma once

#include "Dialog.h"

class CDlgNewDocumentChoice : public CDialog {
public:
    // The choices; their codes are not in the order of the buttons.
    enum Choice { kWithProjectInfo = 0, kOpenExisting = 1, kWithoutProjectInfo = 2, kFromTemplate = 3 };

    explicit CDlgNewDocumentChoice(CWnd* pParent = nullptr);

    int m_nChoice = kWithProjectInfo;

protected:
    void OnChoose(UINT nID);

    DECLARE_MESSAGE_MAP()
};
