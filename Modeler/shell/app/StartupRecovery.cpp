// CModelerApp: what an earlier session left behind, taken up at start-up: its autosave copies are
// offered for opening, and the temporary files of saves it did not finish are removed.
#include "ModelerApp.h"

#include "MessageService.h"
#include "ModelerDoc.h"
#include "RecentFileList.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kRecoveryQuestion =
    "前回、保存されずに終了した文書の自動保存ファイルがあります。\n%s\nこれらを開きますか？";

// The process that wrote a temporary file of a save ("<target>.tmp<pid>-<n>"), target set to the file it was
// to replace; 0 for any other name.
pid_t SavingProcessOf(const std::string& name, std::string& target)
{
    const std::size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos) return 0;
    const std::string rest = name.substr(tmp + 4);
    const std::size_t dash = rest.find('-');
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
    target = name.substr(0, tmp);
    return pid_t(std::strtol(rest.c_str(), nullptr, 10));
}

bool IsRunning(pid_t process)
{
    return process == getpid() || kill(process, 0) == 0 || errno == EPERM;
}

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
    for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
        const std::filesystem::path document((*m_pRecentFileList)[i].c_str());
        if (document.empty()) continue;
        // The document and the files saved beside it under its name (its kernel file, backup, preview).
        const std::string prefix = document.stem().string() + ".";
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(document.parent_path(), error)) {
            std::string target;
            const pid_t process = SavingProcessOf(entry.path().filename().string(), target);
            if (process > 0 && target.compare(0, prefix.size(), prefix) == 0 && !IsRunning(process))
                std::filesystem::remove(entry.path(), error);
        }
    }
}
