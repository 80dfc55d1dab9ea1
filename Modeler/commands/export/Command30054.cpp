#include "Command30054.h"

#include "CommandManager.h"
#include "DisplayList.h"
#include "FileDialog.h"
#include "FileKinds.h"
#include "Helper.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "Resources.h"

namespace {

constexpr int kVrmlFileKind = 18;
constexpr int kVrmlFilterKind = 17;
constexpr UINT kTitle = 20306;
constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
constexpr int kBusyCursor = 3;
constexpr int kNormalCursor = 0;

}  // namespace

int CCommand30054::OnCommand()
{
    CString extension;
    GetFileKindExtension(kVrmlFileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(kVrmlFilterKind, filter);
    CFileDialog dialog(FALSE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       filter.c_str());
    CString title;
    AfxLoadString(kTitle, title);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kVrmlFileKind);
    ShowPrompt(kPromptChoose);
    SetCurrentFolderOfKind(kVrmlFileKind);
    if (dialog.DoModal() == IDOK) {
        SetFolderOfKind(kVrmlFileKind, dialog.GetFolderPath());
        SetCurrentFolderToModule();
        ShowPrompt(kPromptWriting);
        CModelerApp* app = dynamic_cast<CModelerApp*>(AfxGetApp());
        if (app) app->SetCursorKind(kBusyCursor);
        if (m_pDoc && m_pDoc->GetDisplayList()) m_pDoc->GetDisplayList()->WriteVrml(dialog.GetPathName());
        if (app) app->SetCursorKind(kNormalCursor);
    }
    CCommandManager::EndCommand();
    return 0;
}
