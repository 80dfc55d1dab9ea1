// The about box (template 100): the program's name and version.
#pragma once

#include "Dialog.h"

constexpr UINT IDC_ABOUT_VERSION = 1000;

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr);

protected:
    BOOL OnInitDialog() override;
};
