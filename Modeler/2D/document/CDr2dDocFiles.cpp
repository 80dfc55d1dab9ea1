// Opening and saving drawings: the drawing file, the native archive, the converted formats, Save As
// and the export copies.
#include "2D/CDr2dDoc.h"

#include "2D/CDR2D_Layer.h"
#include "Cp932.h"
#include "DocTemplate.h"
#include "2D/Dr2dListView.h"
#include "DrawingConverters.h"
#include "2D/DrawingFile.h"
#include "shell/FileKinds.h"
#include "2D/FilePreview2DDialog.h"
#include "Helper.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "RegularFile.h"
#include "Resources.h"
#include "View.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

const char* const kOpenMark = "ﾌｧｲﾙ読込み";
const char* const kSaveMark = "ﾌｧｲﾙ保存";
const char* const kReadFailed = "ファイルの読み込みに失敗しました。";
const char* const kDrawingFilter = "2D図面ﾌｧｲﾙ(*.qdw)|*.qdw|";
const char* const kDxfFilter = "DXFﾌｧｲﾙ(*.dxf)|*.dxf|";
constexpr int kDrawingKind = 10;
// The save dialog's picture of the drawing.
constexpr int kDialogPreviewWidth = 160;
constexpr int kDialogPreviewHeight = 120;
constexpr UINT kSaveAsTitle = 61441;
constexpr UINT kSaveCopyTitle = 61444;

// DWG and PIW files cannot be written: DWG is a closed format with no library for it at hand, and PIW's layout
// is given nowhere. TRUE after telling the user so when the path names one of them.
BOOL RefuseUnwritableTarget(const CString& path)
{
    CString last = path.size() >= 3 ? CString(path.substr(path.size() - 3)) : path;
    last.MakeUpper();
    if (last != "DWG" && last != "PIW") return FALSE;
    AfxMessageBox(("このプログラムは" + last + "ファイルを書き出せません。DXFファイルで保存してください。").c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

CString FolderOf(const CString& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == CString::npos ? CString() : CString(path.substr(0, slash));
}

// The 3D document of the project in the drawing's folder: the active one when it lies there, else (with none
// active) the first open one that does.
CModelerDoc* ProjectDocumentIn(const CString& folder)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (!app) return nullptr;
    const auto inFolder = [&folder](CModelerDoc* pDoc) {
        return pDoc && FolderOf(pDoc->GetPathName()) == folder;
    };
    if (CModelerDoc* pActive = app->GetActiveModelerDoc()) return inFolder(pActive) ? pActive : nullptr;
    for (POSITION templates = app->GetFirstDocTemplatePosition(); templates;) {
        CDocTemplate* pTemplate = app->GetNextDocTemplate(templates);
        for (POSITION documents = pTemplate->GetFirstDocPosition(); documents;)
            if (auto* pDoc = dynamic_cast<CModelerDoc*>(pTemplate->GetNextDoc(documents)); inFolder(pDoc)) return pDoc;
    }
    return nullptr;
}

// Whether the reader's own error tells more than the plain failure: for a path that is no regular file
// (a folder, a pipe) and for a file that opens and is not a compound file.
bool ReaderErrorTellsMore(const char* path)
{
    static const unsigned char kCompoundSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (AfxNotRegularFileError(path)) return true;
    unsigned char head[8] = {};
    std::size_t got = 0;
    if (AfxReadRegularFileHead(path, head, sizeof head, got) != 0) return false;
    return got < 8 || std::memcmp(head, kCompoundSignature, sizeof head) != 0;
}

// At most the bytes of the text's system form, cut between characters.
CString Cp932Prefix(const CString& text, int bytes)
{
    CString prefix;
    for (const Cp932Character& ch : Cp932Characters(text)) {
        if (Cp932Length(prefix) + ch.bytes > bytes) break;
        prefix += ch.utf8;
    }
    return prefix;
}

// A new empty file of the system's temporary folder with the extension ".QDW", removed with the object.
class TemporaryQdw {
public:
    TemporaryQdw()
    {
        const CString folder = GetTempFolder();
        std::string pattern = ((folder.IsEmpty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder.c_str())) /
                               "drawingXXXXXX.QDW")
                                  .string();
        const int fd = mkstemps(pattern.data(), 4);
        if (fd < 0) return;
        close(fd);
        m_path = pattern;
    }
    ~TemporaryQdw()
    {
        if (!m_path.IsEmpty()) std::remove(m_path.c_str());
    }
    TemporaryQdw(const TemporaryQdw&) = delete;
    TemporaryQdw& operator=(const TemporaryQdw&) = delete;
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};

}  // namespace

BOOL CDr2dDoc::OnOpenDocument(const char* path)
{
    const CString file(path ? path : "");
    m_pModelerDoc = ProjectDocumentIn(FolderOf(file));
    m_kernel.SetHistoryMark(kOpenMark);
    BOOL opened = FALSE;
    switch (FormatOfPath(file)) {
    case FileFormat::qdw: opened = OpenQdw(path); break;
    case FileFormat::native: opened = COleServerDoc::OnOpenDocument(path); break;
    case FileFormat::converted: opened = OpenConverted(path); break;
    }
    EndOperation();
    if (!opened) return FALSE;
    m_kernel.SetPathName(file);
    // Only a drawing that opened is recorded with its project.
    if (m_pModelerDoc) m_pModelerDoc->AddDr2dDoc(this);
    return TRUE;
}

BOOL CDr2dDoc::OpenQdw(const char* path)
{
    CString error;
    if (ReadQdwFile(path, m_kernel, error)) return TRUE;
    if (ReaderErrorTellsMore(path))
        AfxMessageBox(("例外エラー : " + Cp932Prefix(error, 255)).c_str(), MB_OK | MB_ICONEXCLAMATION);
    AfxMessageBox(kReadFailed, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CDr2dDoc::OpenConverted(const char* path)
{
    const TemporaryQdw temporary;
    if (temporary.Path().IsEmpty()) {
        AfxMessageBox(kReadFailed, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!RunDxf2Qdw(path, temporary.Path().c_str())) return FALSE;
    return OpenQdw(temporary.Path().c_str());
}

BOOL CDr2dDoc::SaveConverted(const char* path)
{
    if (RefuseUnwritableTarget(path)) return FALSE;
    const TemporaryQdw temporary;
    CString message;
    if (temporary.Path().IsEmpty() || WriteQdwFile(temporary.Path().c_str(), m_kernel, QdwFileForm::plain, {}, message) ==
                                          QdwWriteResult::failed) {
        AfxMessageBox("ファイルを保存できません。", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return RunQdw2Dxf(temporary.Path().c_str(), path);
}

void CDr2dDoc::PrepareFrameLayer()
{
    if (CDR2D_Layer* pOld = m_kernel.SerchLayer(0)) m_kernel.RemoveDrawLayer(pOld, 0);
    auto* pFrame = new CDR2D_Layer(0, "図面枠", 0);
    pFrame->m_nScaleNumerator = m_kernel.GetScaleNumerator();
    pFrame->m_nScaleDenominator = m_kernel.GetScaleDenominator();
    m_kernel.AddDrawLayer(pFrame, 0);
}

BOOL CDr2dDoc::ReadFrameDrawing(const char* path)
{
    PrepareFrameLayer();
    if (FormatOfPath(path ? path : "") != FileFormat::qdw) return FALSE;
    m_kernel.SetInsertMode(1);
    CString error;
    const BOOL read = ReadQdwFile(path, m_kernel, error);
    m_kernel.SetInsertMode(0);
    if (!read) {
        AfxMessageBox(kReadFailed, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    for (POSITION pos = GetFirstViewPosition(); pos;)
        if (auto* pView = dynamic_cast<CDr2dListView*>(GetNextView(pos))) pView->RefreshAfterDocument();
    return TRUE;
}

BOOL CDr2dDoc::OnSaveDocument(const char* path)
{
    m_bQdwSave = FALSE;
    m_kernel.SetPathName(path ? path : "");
    if (!WriteFile(path)) return FALSE;
    // A copy leaves the drawing's own file unwritten: the document keeps its modified flag and history.
    if (!m_bSavingCopy) {
        m_kernel.SetHistoryMark(kSaveMark);
        EndOperation();
    }
    return TRUE;
}

BOOL CDr2dDoc::WriteFile(const char* path)
{
    switch (FormatOfPath(path ? path : "")) {
    case FileFormat::qdw: {
        m_bQdwSave = TRUE;
        CString message;
        const QdwWriteResult result = WriteQdwFile(path, m_kernel, QdwFileForm::compound, ThumbnailRenderer(), message);
        m_bQdwSave = FALSE;
        if (result == QdwWriteResult::failed) {
            AfxMessageBox("ファイルを保存できません。", MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
        if (result == QdwWriteResult::writtenLeavingOut) AfxMessageBox(message.c_str(), MB_OK | MB_ICONINFORMATION);
        WriteSavedPreview(path);
        return TRUE;
    }
    case FileFormat::converted: return SaveConverted(path);
    case FileFormat::native: return COleServerDoc::OnSaveDocument(path);
    }
    return FALSE;
}

BOOL CDr2dDoc::AskPath(CString& path, const char* filter, const char* defaultExtension, const CString& title)
{
    CString proposed = GetPathName();
    const std::size_t dot = proposed.rfind('.');
    if (!proposed.IsEmpty() && dot != CString::npos && dot > proposed.rfind('/')) proposed = proposed.Left(int(dot));
    else if (proposed.IsEmpty()) proposed = ProposedName(GetTitle());
    CFilePreview2DDialog dialog(FALSE, defaultExtension, proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                filter);
    dialog.m_drawingPicture = RenderPreviewDib(kDialogPreviewWidth, kDialogPreviewHeight, FALSE);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(kDrawingKind);
    if (dialog.DoModal() != IDOK) return FALSE;
    SetFolderOfKind(kDrawingKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    path = dialog.GetPathName();
    return TRUE;
}

BOOL CDr2dDoc::DoSave(const char* path, BOOL bReplace)
{
    CString target(path ? path : "");
    if (target.IsEmpty()) {
        CString title;
        AfxLoadString(bReplace ? kSaveAsTitle : kSaveCopyTitle, title);
        // A path ending in ".dxf" is saved through the converter, so the type is offered beside the drawing's.
        if (!AskPath(target, (CString(kDrawingFilter) + kDxfFilter).c_str(), "qdw", title)) return FALSE;
    }
    // A failed save leaves no file of its own behind (the drawing file is written beside the old one and
    // put in its place only when complete), so nothing is deleted here.
    m_bSavingCopy = !bReplace;
    const BOOL saved = OnSaveDocument(target.c_str());
    m_bSavingCopy = FALSE;
    if (saved && bReplace) SetPathName(target.c_str(), TRUE);
    return saved;
}

BOOL CDr2dDoc::OnExportCopy(UINT nCommandId)
{
    if (nCommandId != 37646 && nCommandId != 37647) return TRUE;
    if (nCommandId == 37647) {
        RefuseUnwritableTarget(".dwg");
        return TRUE;
    }
    CString title;
    if (!LoadStringFirstLine(nCommandId, title) || title.IsEmpty()) AfxLoadString(kSaveCopyTitle, title);
    CString target;
    if (!AskPath(target, kDxfFilter, nullptr, title)) return TRUE;
    m_bSavingCopy = TRUE;
    OnSaveDocument(target.c_str());
    m_bSavingCopy = FALSE;
    return TRUE;
}
