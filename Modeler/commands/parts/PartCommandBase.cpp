/*
 * Carries the file side of the part commands: an insertion asks for its file once and then repeats
 * Execute for the picked points, while a save runs BeginSave, the derived class's kernel texts and
 * FinishSave in that order. DrawFeedback builds the cursor preview on first need by really running
 * Execute and rolling it back, so an Execute override must work from m_point and m_bKeepBody.
 * m_save holds the open save between BeginSave and FinishSave.
 */
#include "PartCommandBase.h"

#include "framework/CommandManager.h"
#include "framework/LiveBodies.h"
#include "shell/CQuietTextScope.h"
#include "shell/HistoryBranch.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "FileDialog.h"
#include "shell/FileKinds.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "shell/PartFiles.h"
#include "Resources.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <algorithm>

namespace {

constexpr int kPointKind = 10;
constexpr int kPromptChoose = 20844;
constexpr int kPromptPlacement = 20852;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kPlacementMenuRow = 32;
constexpr int kKeepBodyCaption = 23024;
constexpr const char* kWriteFailed = "ファイルの書き込みに失敗しました。";
constexpr const char* kPartNotReplaced = "ファイル「%s」に書き込めません。";

}  // namespace

// The folder is remembered per file kind: the dialog starts there, and it is stored again only
// after OK, so cancelling leaves the earlier one. File kind and filter kind are separate
// numberings; the fixed part save passes 9 and 8.
CString AskPartFileName(BOOL open, int fileKind, int filterKind, UINT command)
{
    CString extension;
    GetFileKindExtension(fileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(filterKind, filter);
    const DWORD flags = open ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY
                             : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    CFileDialog dialog(open, extension.c_str(), nullptr, flags, filter.c_str());
    CString title;
    AfxLoadString(command, title);
    CutAtNewline(title);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(fileKind);
    if (dialog.DoModal() != IDOK) return {};
    SetFolderOfKind(fileKind, dialog.GetFolderPath());
    return dialog.GetPathName();
}

CPartInsertBase::CPartInsertBase(int id, int fileKind, int filterKind)
    : CModelCommand(id), m_bKeepBody(g_cSystemSettings.m_bShellOrgGroup), m_nFileKind(fileKind),
      m_nFilterKind(filterKind)
{
    m_point.SetKind(kPointKind, 0, 0);
    m_nArgs = 1;
}

CPickArgument* CPartInsertBase::GetArgument(int index)
{
    return index == 0 ? &m_point : nullptr;
}

CPartInsertBase::~CPartInsertBase()
{
    DiscardPreview();
}

int CPartInsertBase::GetContextMenuRow() { return kPlacementMenuRow; }
int CPartInsertBase::GetExecuteCheck() { return m_bKeepBody; }
int CPartInsertBase::GetExecuteCaption() { return kKeepBodyCaption; }

int CPartInsertBase::OnExecute()
{
    m_bKeepBody = !m_bKeepBody;
    return 1;
}

CString CPartInsertBase::AskPartFile()
{
    ShowPrompt(kPromptChoose);
    return AskPartFileName(TRUE, m_nFileKind, m_nFilterKind, UINT(m_nID));
}

bool CPartInsertBase::TakePart(const CString& path)
{
    m_strPath = path;
    return true;
}

int CPartInsertBase::OnCommand()
{
    const CString path = AskPartFile();
    if (path.IsEmpty() || !TakePart(path)) {
        CCommandManager::EndCommand();
        return 0;
    }
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

void CPartInsertBase::NextStep(unsigned code)
{
    // After Execute the code falls through to the prompt, so the same part can be placed again
    // without another file dialog.
    if (FindArgumentFor(code) >= 1) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    SetCurrentArgument(&m_point);
    ShowPrompt(kPromptPlacement);
}

// With simulation off or no part chosen yet, the base class draws its own feedback. m_bDrawing
// turns away a nested call, since building the preview runs Execute on the same document.
void CPartInsertBase::DrawFeedback(CModelerView* view, int show)
{
    const int simulation = g_cSystemSettings.m_bSimulation;
    if (simulation == 0 || m_strPath.IsEmpty()) {
        CModelCommand::DrawFeedback(view, show);
        return;
    }
    CModelerDoc* document = view ? view->GetDocument() : nullptr;
    CModelerAppServices* app = GetModelerAppServices();
    if (!document || !IsForDocument(document) || !app || app->GetActiveModelerDoc() != document || m_bDrawing)
        return;
    m_bDrawing = 1;
    if (m_pPreviewDoc != document) DiscardPreview();
    if (!m_preview.IsCaptured(*document, simulation)) BuildPreview(view);
    m_preview.Show(*document, m_ptLast, simulation);
    m_bDrawing = 0;
}

// A trial placement: the origin stands in for the picked point and keep-body is forced on, so that
// the part arrives as bodies of its own that can be told from the old ones.
bool CPartInsertBase::BuildPreview(CModelerView* view)
{
    CModelerDoc* document = view ? view->GetDocument() : nullptr;
    if (!document) return false;
    const CQuietTextScope quiet(document);
    const CAutosaveOff off;
    m_pPreviewDoc = document;
    const int keepBody = m_bKeepBody;
    m_bKeepBody = 1;
    m_point.Reset();
    m_point.AddPoint(CCoord());
    // Sent before the current node is read, so the rollback does not reach back over it.
    document->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", rbFCurrent()), 1, 0);
    void* before = trGetCurrentNode();
    // New bodies are found by difference: with 1 and 2 live before and 1, 2 and 5 after, made
    // holds 5. When Execute returns 0, made stays empty and Capture returns false.
    const std::vector<int> was = LiveBodyNumbers();
    std::vector<int> made;
    if (Execute())
        for (int body : LiveBodyNumbers())
            if (std::find(was.begin(), was.end(), body) == was.end()) made.push_back(body);
    // Captured while the trial bodies still exist; the rollback below removes them.
    const bool captured = m_preview.Capture(*view, made, g_cSystemSettings.m_bSimulation);
    // Only what the trial made is taken back: a refused text added no step of the user's to undo.
    RollBackAfter(document, before);
    m_point.Reset();
    m_bKeepBody = keepBody;
    return captured;
}

void CPartInsertBase::DiscardPreview()
{
    m_preview.Discard(m_pPreviewDoc);
    m_pPreviewDoc = nullptr;
}

CPartSaveBase::CPartSaveBase(int id, int fileKind, int filterKind)
    : CModelCommand(id), m_nFileKind(fileKind), m_nFilterKind(filterKind)
{
}

CString CPartSaveBase::AskTarget()
{
    ShowPrompt(kPromptChoose);
    return AskPartFileName(FALSE, m_nFileKind, m_nFilterKind, UINT(m_nID));
}

// Cancelling the dialog returns false without a message, whereas a missing working name or
// thumbnail is reported. The save object is made before that test and dropped again if it fails.
bool CPartSaveBase::BeginSave(CString& target, CString& working)
{
    if (!m_pDoc) return false;
    ClearDocumentMarks(false);
    target = AskTarget();
    if (target.IsEmpty()) return false;
    CString extension;
    GetFileKindExtension(m_nFileKind, extension, 1);
    working = MakeWorkingName(extension.c_str());
    m_save.emplace(target);
    if (working.IsEmpty() || !m_save->PrepareThumbnail(m_pDoc->RenderPreviewImage(96, 96))) {
        m_save.reset();
        AfxMessageBox(kWriteFailed, MB_OK);
        return false;
    }
    return true;
}

int CPartSaveBase::FinishSave(BOOL written, const CString& working, const CString& target)
{
    // The tests run left to right, so Finish is reached only when the kernel reported success and
    // the working file exists.
    const bool replaced = written && PathExists(working.c_str()) && m_save && m_save->Finish(working);
    m_save.reset();
    RemovePath(working.c_str());
    if (!replaced) {
        if (written) AfxMessageBox(FormatString(kPartNotReplaced, target.c_str()).c_str(), MB_OK);
        return 0;
    }
    CString drive, folder;
    SplitPath(target.c_str(), &drive, &folder, nullptr, nullptr);
    TellCatalogueOfSavedPart(drive + folder);
    return 1;
}
