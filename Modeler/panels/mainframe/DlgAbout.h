// The about box: the program's name and version, the libraries it runs on and the notice against
// copying it.
#pragma once

#include "Dialog.h"

constexpr int IDC_ABOUT_VERSION = 1101;
constexpr int IDC_ABOUT_LIBRARIES = 1102;
constexpr int IDC_ABOUT_NOTICE = 1103;

class CDlgAbout : public CDialog {
public:
    explicit CDlgAbout(CWnd* pParent = nullptr);

    // "Kiravel  Version 5.10.0": the product version as "%d.%d%d.%d".
    static CString VersionText();
    // The window, modelling and ray-tracing libraries with their versions.
    static CString LibrariesText();

protected:
    BOOL OnInitDialog() override;
};
