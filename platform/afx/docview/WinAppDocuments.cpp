// The application object's documents, command line and recent-file list.
#include "AfxRes.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "MessageService.h"
#include "PrintDialog.h"
#include "RecentFileList.h"
#include "Resources.h"
#include "View.h"
#include "WinApp.h"

#include <filesystem>
#include <system_error>
#include <utility>

// Opens, creates, saves and closes documents for the application by asking its list of document
// templates. ParseCommandLine turns the arguments into a command that ProcessShellCommand then
// carries out, mostly through OpenDocumentFile. The recent-file list exists only after
// LoadStdProfileSettings was called with a count above zero; the code that uses it checks for
// that, and ExitInstance writes it back.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}

namespace {

// The position of index i of a vector, and back.
POSITION PositionOf(std::size_t index) { return reinterpret_cast<POSITION>(index + 1); }
// One is added to the index so that index 0 becomes 1 and differs from the null position, which
// marks the end of a walk. A null position must not be passed in here.
std::size_t IndexOf(POSITION position) { return reinterpret_cast<std::size_t>(position) - 1; }

}  // namespace

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->LoadTemplate();
    // The list owns the template from here on, so the caller must not delete it.
    m_templates.emplace_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : PositionOf(0);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    const std::size_t index = IndexOf(position);
    // The position moves on before the template is returned. With two templates it goes from 1 to
    // 2 to null, which ends the caller's loop.
    position = index + 1 < m_templates.size() ? PositionOf(index + 1) : nullptr;
    return m_templates[index].get();
}

CDocument* CWinApp::OpenDocumentFile(const char* path)
{
    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* openDocument = nullptr;
    for (const auto& candidate : m_templates) {
        CDocument* match = nullptr;
        const CDocTemplate::Confidence confidence = candidate->MatchDocType(path, match);
        // Only a stronger match replaces the best one, so among equals the template added first
        // wins. If none gets above noAttempt, best stays null and so does the result.
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = candidate.get();
            if (confidence == CDocTemplate::yesAlreadyOpen) openDocument = match;
        }
        // No match can be better than a document that is already open, so the remaining templates
        // are not asked.
        if (confidence == CDocTemplate::yesAlreadyOpen) break;
    }
    if (openDocument) {
        // An open document is not read again: the frame of its first view is brought forward and
        // the same document is returned, also when it has no view.
        POSITION position = openDocument->GetFirstViewPosition();
        if (position) {
            CView* view = openDocument->GetNextView(position);
            if (CFrameWnd* frame = view->GetParentFrame()) frame->ActivateFrame();
        }
        return openDocument;
    }
    return best ? best->OpenDocumentFile(path) : nullptr;
}

BOOL CWinApp::SaveAllModified()
{
    for (const auto& each : m_templates)
        if (!each->SaveAllModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (const auto& each : m_templates) each->CloseAllDocuments(bEndSession);
}

BOOL AfxHasOpenDocuments()
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    // GetNextDocTemplate advances the position itself, which is why the loop has no step of its
    // own.
    for (POSITION position = app->GetFirstDocTemplatePosition(); position;)
        if (app->GetNextDocTemplate(position)->GetFirstDocPosition()) return TRUE;
    return FALSE;
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty()) return;
    // Choosing among several kinds of document needs the framework's type dialog.
    if (m_templates.size() > 1) {
        AfxMessageBox(AFX_IDP_NO_TEMPLATE_CHOICE);
        return;
    }
    m_templates.front()->OpenDocumentFile(nullptr);
}

namespace {

// A switch starts with '-' or '/'. An absolute path starts with '/' too: an argument with a further '/', or
// one that names an existing file or folder, is a path.
bool IsSwitch(const CString& argument)
{
    if (argument.empty()) return false;
    if (argument[0] == '-') return true;
    // So "/home/notes" is a path because of its second slash, while "/p" goes on to the file
    // check.
    if (argument[0] != '/' || argument.find('/', 1) != CString::npos) return false;
    std::error_code ignored;
    // The error code overload does not throw; a name that cannot be examined counts as missing and
    // so as a switch.
    return !std::filesystem::exists(argument.c_str(), ignored);
}

}  // namespace

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const CString& argument = m_arguments[i];
        const bool flag = IsSwitch(argument);
        const bool last = i + 1 == m_arguments.size();
        // A switch loses its one leading character, so "/p" arrives as "p" with flag true; a path
        // arrives whole.
        rCmdInfo.ParseParam(flag ? argument.c_str() + 1 : argument.c_str(), flag, last);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The command is routed first, so a handler the program maps for ID_FILE_NEW takes
        // precedence and OnFileNew is just the fallback. Success is judged by whether a main
        // window exists afterwards.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // The document is printed by its view, without a dialog; the program then ends.
        if (!OpenDocumentFile(rCmdInfo.m_strFileName.c_str())) return FALSE;
        // SendMessage returns after the command has been handled, so the print command has run
        // before FALSE tells the caller to end the program.
        if (m_pMainWnd) m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        return FALSE;
    case CCommandLineInfo::FileDDE:
        // Shell requests arrive as command lines here; the program waits for none.
        return TRUE;
    case CCommandLineInfo::AppUnregister:
        // Nothing of the program is registered with the desktop; unregistering ends the run.
        return FALSE;
    default:
        return TRUE;
    }
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // With a count of 0 no list is made, and the recent-file functions do nothing, or disable the
    // menu item.
    if (nMaxMRU == 0) return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CWinApp::AddToRecentFileList(const char* path)
{
    if (m_pRecentFileList) m_pRecentFileList->Add(path);
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
    return 0;
}

void CWinApp::OnAppExit()
{
    // Leaving goes through the main window's WM_CLOSE, the same way as closing that window.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    // Menu ids follow each other, so the distance from the first id is the place in the list.
    // FALSE for a place past the end leaves the command unhandled.
    const int index = int(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index >= m_pRecentFileList->GetSize()) return FALSE;
    // The path is copied out first, because opening a document may change the list while the path
    // is still in use.
    const CString path = (*m_pRecentFileList)[index];
    // A file that cannot be opened is dropped from the list, yet the command counts as handled.
    if (!OpenDocumentFile(path.c_str())) m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList) m_pRecentFileList->UpdateMenu(pCmdUI);
    else pCmdUI->Enable(FALSE);
}
