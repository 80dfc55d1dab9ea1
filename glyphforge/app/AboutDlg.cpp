/*
 * Fills the about box's version label as the dialog opens: the program's name, then the first
 * three parts of the product version.
 */
#include "AboutDlg.h"

#include "GlyphForgeResource.h"
#include "FileVersionInfo.h"

#include <string>

CAboutDlg::CAboutDlg(CWnd* pParentWnd) : CDialog(IDD_ABOUTBOX, pParentWnd) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CFileVersionInfo version;
    int major = 0, minor = 0, third = 0, fourth = 0;
    CString text = "GlyphForge";
    // When no version can be read, the label shows the bare name.
    if (version.GetProductVersion(major, minor, third, fourth))
        text += " Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(third);
    SetDlgItemText(IDC_ABOUT_VERSION, text.c_str());
    return TRUE;
}
