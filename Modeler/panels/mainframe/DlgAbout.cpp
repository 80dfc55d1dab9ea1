#include "DlgAbout.h"

#include "FileVersionInfo.h"
#include "KitCore.h"
#include "ResourceIds.h"
#include "VersionResource.h"
#include "lw/li.h"

namespace {

constexpr const char* kNotice = "このプログラムの全部または一部を、\n"
                                "権利者の許諾なく複製、改変、\n"
                                "配布、貸与することは、\n"
                                "法律で禁じられています。";

}  // namespace

CDlgAbout::CDlgAbout(CWnd* pParent) : CDialog(IDD_ABOUT, pParent) {}

CString CDlgAbout::VersionText()
{
    const CFileVersionInfo version;
    return "Kiravel  Version " + version.GetProductVersionText(2);
}

CString CDlgAbout::LibrariesText()
{
    return CString(AfxWindowLibraryVersion()) + " / " + coLibraryVersion() + " / " + LiRayTracerVersion();
}

BOOL CDlgAbout::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ABOUT_VERSION, VersionText().c_str());
    SetDlgItemText(IDC_ABOUT_LIBRARIES, LibrariesText().c_str());
    SetDlgItemText(IDC_ABOUT_NOTICE, kNotice);
    return TRUE;
}
