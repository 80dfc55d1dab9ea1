// CModelerApp: what an earlier session left behind, taken up at start-up: its autosave copies are
// offered for opening, and the temporary files of saves it did not finish are removed.
#include "korven/ModelerApp.h"

#include "FileReplace.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "RecentFileList.h"

#include <filesystem>
#include <set>
#include <string>

namespace {

constexpr const char* kRecoveryQuestion =
    "前回、保存されずに終了した文書の自動保存ファイルがあります。\n%s\nこれらを開きますか？";

}  // namespace

void CModelerApp::OfferAutoSaveCopies()
{
    const std::vector<CString> copies = FindAutoSaveCopiesToRecover();
    if (copies.empty()) return;
    CString list;
    for (const CString& copy : copies) list += copy + "\n";
    list.pop_back();
    if (AfxMessageBox(FormatString(kRecoveryQuestion, list.c_str()).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    for (const CString& copy : copies) OpenDocumentFile(copy.c_str());
}

void CModelerApp::RemoveUnfinishedSaves()
{
    if (!m_pRecentFileList) return;
    std::set<std::string> folders;
    for (int i = 0; i < m_pRecentFileList->GetSize(); ++i)
        folders.insert(std::filesystem::path((*m_pRecentFileList)[i].c_str()).parent_path().string());
    for (const std::string& folder : folders)
        if (!folder.empty()) AfxRemoveStaleReplacements(folder.c_str());
}
