// The about box frmVersion: the tool's picture with its version, closed by "O K" or Esc.
#pragma once

#include "Dialog.h"

constexpr UINT IDD_VERSION = 201;
constexpr int IDC_VERSION_PICTURE = 5000;
constexpr int IDC_LBL_VER = 5001;

// "Version " + major + "." + minor + "." + revision of the running program; empty without a version.
CString VersionText();

class CVersionForm : public CDialog {
public:
    explicit CVersionForm(CWnd* owner);

protected:
    BOOL BuildWindow(CWnd* owner) override;
};
