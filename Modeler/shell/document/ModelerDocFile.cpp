// CModelerDoc: new documents, opening and saving by file kind, the "Contents" stream, kernel files,
// backups and previews.
#include "shell/ModelerDoc.h"

#include "AfxException.h"
#include "Archive.h"
#include "CommandIds.h"
#include "Lib/DisplayList.h"
#include "shell/DlgProjectInfo.h"
#include "DocumentReaders.h"
#include "File.h"
#include "FileAttributes.h"
#include "FileDialog.h"
#include "shell/FileKinds.h"
#include "shell/FilePreviewDialog.h"
#include "FileReplace.h"
#include "Lib/GLViewport.h"
#include "Lib/MirrorModel.h"
#include "AfxRes.h"
#include "Helper.h"
#include "KitCore.h"
#include "Lib/KitErrorLevel.h"
#include "KernelFileMessages.h"
#include "KitErrorMessages.h"
#include "Lib/KitScopes.h"
#include "KernelText.h"
#include "KitModel.h"
#include "Formcore.h"
#include "shell/MainFrame.h"
#include "MemFile.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerView.h"
#include "plugins/PlugInManager.h"
#include "Resources.h"
#include "RecordStream.h"
#include "shell/SettingsToDisplay.h"
#include "shell/SystemSettings.h"

#include <cstring>
#include <utility>
#include <strings.h>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A kernel model with a default work frame, made current.
constexpr const char* kNewModelText = "#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;";
// The save dialog's filters: documents, kernel files, studio files.
constexpr int kFilterDocuments = 1;
// The filter numbers are handed to GetFileKindFilterText, which AskSavePath calls once for each
// group the dialog offers.
constexpr int kFilterKernelFiles = 4;
constexpr int kFilterStudio = 2;
// Side length in pixels of the square preview stored inside a document; the separate preview file
// uses the larger size below.
constexpr int kPreviewSize = 96;
constexpr int kPreviewFileSize = 256;
// The number of leading bytes compared with a kind's magic. Shorter data never matches, so memcmp
// does not read past its end.
constexpr std::size_t kMagicLength = 11;
constexpr const char* kAutoSaveTitleSuffix = " (自動保存)";

// The display mode of the document's view that the document keeps, with the viewport options that go with it
// (edges on shading): the active view's when it shows the document, else its first view's; a drawing mode only
// (an image needs its render again), else 0.
void KeepViewDisplayMode(CModelerDoc& document, CDisplayList& list)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* shown = app ? app->GetActiveModelerView() : nullptr;
    // The active view may show another document; its mode must not be stored in this one.
    if (shown && shown->GetDocument() != &document) shown = nullptr;
    // Views of other classes come back as null from the cast, so the walk goes on until the first
    // CModelerView or the end of the list.
    for (POSITION position = document.GetFirstViewPosition(); position && !shown;)
        shown = dynamic_cast<CModelerView*>(document.GetNextView(position));
    const int mode = shown ? shown->GetViewMode() : 0;
    const bool kept = IsDrawingDisplayMode(mode);
    list.m_nViewDisplayMode = kept ? mode : 0;
    // Options 1 and 2 go to slots 0 and 1. They are zeroed together with the mode when it is not
    // kept.
    for (int option : {1, 2})
        list.m_nViewDisplayOptions[option - 1] = kept ? shown->GetViewport()->GetOption(option) : 0;
}

// The kit's verdict on a file, under the name of the file the user knows.
void ShowKernelFileMessage(const char* shownPath, const CString& text)
{
    // shownPath can differ from the path that was read or written, for example when the bytes came
    // from a stream inside the document.
    AfxMessageBox(FormatString("%s\n%s", shownPath, text.c_str()).c_str(), MB_OK);
}

// Whether the stream starts with the magic of a 3D document.
bool HasDocumentMagic(const std::vector<BYTE>& bytes)
{
    // Both kinds are tried whatever the file's extension says, so the content decides here and not
    // the name.
    for (int kind : {kKindQ3d, kKindWjl})
        if (bytes.size() >= kMagicLength && std::memcmp(bytes.data(), GetDocumentMagic(kind), kMagicLength) == 0)
            return true;
    return false;
}

// A failure whose message was shown already: the framework's report stays silent for it.
class CReportedFailure : public CException {
public:
    // The text is empty on purpose; ReportSaveLoadException recognizes the class itself and
    // returns before it reports.
    CString GetErrorText() const override { return {}; }
};

// These kinds are opened with the compound layout and saved through SaveCompoundFile. The save
// dialog accepts them too, unless it is limited to studio files.
bool IsDocumentKind(int kind)
{
    return kind == kKindQ3d || kind == kKindWjl || kind == kKindWjt;
}

// OnSaveDocument writes these kinds as a bare kernel model, without project information, display
// list or preview.
bool IsKernelFileKind(int kind)
{
    return kind == kKindKernel || kind == kKindQ3f || kind == kKindWjf;
}

// Whether the file starts with the magic of its flat kind.
bool HasFlatMagic(const char* path, int kind)
{
    // A file that cannot be opened or is shorter than the magic gives false, which makes
    // OnOpenDocument try the headerless layout; the open itself then fails or succeeds there.
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
    char magic[kMagicLength] = {};
    const UINT read = file.Read(magic, UINT(kMagicLength));
    return read == kMagicLength && std::memcmp(magic, GetDocumentMagic(kind), kMagicLength) == 0;
}

// Reads until a read returns nothing, so a short read does not count as the end. The buffer grows
// by a full chunk and is cut back to what arrived: 70000 bytes served in full chunks give 65536,
// then 4464, then 0, and a vector of exactly 70000.
std::vector<BYTE> ReadToEnd(CArchive& ar)
{
    std::vector<BYTE> bytes;
    constexpr UINT kChunk = 65536;
    for (;;) {
        const std::size_t at = bytes.size();
        bytes.resize(at + kChunk);
        const UINT read = ar.Read(bytes.data() + at, kChunk);
        bytes.resize(at + read);
        if (read == 0) return bytes;
    }
}

// Keeps drive, folder and name and replaces the extension: "part.wjl" with "BAK" becomes
// "part.BAK".
CString WithExtension(const char* path, const char* extension)
{
    CString drive, folder, name, result;
    SplitPath(path, &drive, &folder, &name, nullptr);
    return MakePath(result, drive.c_str(), folder.c_str(), name.c_str(), extension);
}

// The callers pass dot as 1 when they append the result to a name and 0 when it goes to
// WithExtension or to the dialog.
CString KindExtension(int kind, int dot)
{
    CString extension;
    return GetFileKindExtension(kind, extension, dot);
}

// The save dialog of a document: it takes only a name the document is written to and opened from again
// as what it is, a document or a kernel file.
class CDocumentSaveDialog : public CFilePreviewDialog {
public:
    using CFilePreviewDialog::CFilePreviewDialog;
    // When set, the studio kind is the sole accepted one; otherwise the document and kernel file
    // kinds are.
    bool m_bStudioOnly = false;

protected:
    // Returning TRUE rejects the name and keeps the dialog open, so the user can correct it after
    // the message. An accepted name still goes through the base class's own check.
    BOOL OnFileNameOK() override
    {
        const CString path = GetPathName();
        const int kind = GetFileKindOfPath(path.c_str());
        if (m_bStudioOnly ? kind == kKindWjt : IsDocumentKind(kind) || IsKernelFileKind(kind))
            return CFilePreviewDialog::OnFileNameOK();
        AfxMessageBox(FormatString("%s\nこの種類のファイルには保存できません。", path.c_str()).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    }
};

}  // namespace

void CModelerDoc::MakeNewModel()
{
    {
        // The plane is read in model coordinates: the work plane another document left current must not turn
        // the new model's world frame.
        ModelCoordinates world;
        // The command text also makes the new model current, and the line that asks for rbMCurrent
        // relies on that. The scope ends first, so the coordinate setting lasts for this command
        // alone.
        m_command.InputCommand(kNewModelText);
    }
    m_pModelList->SetModel(rbMCurrent());
    // The body is created after the list has taken over the model; the project information is then
    // cleared so that nothing of an earlier document remains in it.
    CreateDefaultBody();
    m_pInfModel->Clear();
}

BOOL CModelerDoc::OnNewDocument()
{
    // The base class resets the document first, so the model is built on an empty one. The
    // modified flag is cleared after the model is built, because a new document has nothing to
    // save.
    if (!COleServerDoc::OnNewDocument()) return FALSE;
    MakeNewModel();
    SetModifiedFlag(FALSE);
    if (CModelerAppServices* app = GetModelerAppServices()) app->AddModelDisplayList(m_pModelList.get());
    return TRUE;
}

// ---- Opening ------------------------------------------------------------------------------------------------

BOOL CModelerDoc::OnOpenDocument(const char* path)
{
    // The current version is the starting value; LoadContents replaces it with the version found
    // in the file before the display list is read.
    SetArchiveVersion(kInfModelVersion);
    CModelerAppServices* app = GetModelerAppServices();
    int kind = GetFileKindOfPath(path);
    BOOL opened = FALSE;
    // Compound files are the document kinds, autosave copies whatever their extension, and, in
    // embedded use, files of an unknown kind, whose names need not carry an extension of this
    // program.
    if (IsDocumentKind(kind) || IsAutoSaveCopyPath(path) || (kind < 0 && (m_bEmbedded || (app && app->m_bEmbedded)))) {
        opened = OpenFileOfLayout(path, DocumentLayout::Compound);
    } else if (kind == kKindQw3 || kind == kKindQx3) {
        // The extension alone does not tell the two flat layouts apart, so the first bytes of the
        // file decide.
        opened = OpenFileOfLayout(path, HasFlatMagic(path, kind) ? DocumentLayout::FlatWithMagic
                                                                 : DocumentLayout::FlatHeaderless);
    } else if (const DocumentReader reader = FindDocumentReader(kind)) {
        // Foreign formats are handled by a reader found by kind, which fills this document
        // directly instead of going through Serialize.
        opened = reader(*this, path);
    } else if (kind >= 0) {
        // A known kind without a reader is named to the user. A negative kind outside embedded use
        // falls through and simply fails to open.
        CString extension;
        GetFileKindExtension(kind, extension, 1);
        AfxMessageBox(FormatString("%s ファイルを読み込む機能はまだありません。", extension.c_str()).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    if (opened && kind == kKindQ3d) ScaleOlderModel();
    // Reading may have marked the document as changed. The flag is cleared whether or not the file
    // opened, and before the list is handed to the application.
    SetModifiedFlag(FALSE);
    if (!opened) return FALSE;
    if (GetKernelModel() == 1) MakeNewModel();
    if (app) app->AddModelDisplayList(m_pCurrentList);
    return TRUE;
}

// The layout and the path are members because the framework calls Serialize with just an archive;
// LoadContents picks them up there. They must be set before the base call, and the path is emptied
// after it.
BOOL CModelerDoc::OpenFileOfLayout(const char* path, DocumentLayout layout)
{
    m_openLayout = layout;
    m_strOpeningPath = path;
    // A document's external model lies beside it; a flat file holds its model.
    if (layout == DocumentLayout::Compound) m_dbObject.Open(path);
    SetArchiveVersion(kInfModelVersion);
    // The flat layouts go to CDocument directly, since they are plain files and the OLE base class
    // would look for a compound one.
    const BOOL opened = layout == DocumentLayout::Compound ? COleServerDoc::OnOpenDocument(path)
                                                           : CDocument::OnOpenDocument(path);
    // Closed only after the base call, because LoadContents takes the external kernel file's path
    // from it.
    m_dbObject.Close();
    m_strOpeningPath.Empty();
    return opened;
}

// Restores the document in a fixed order: version, project information, display list, then the
// kernel model. A failure leaves by an exception, which the framework's open turns into a failed
// result.
void CModelerDoc::LoadContents(CArchive& ar)
{
    const std::vector<BYTE> bytes = ReadToEnd(ar);
    // Only the compound layout is checked here; for flat files OnOpenDocument has already looked
    // for the magic. The archive exception leads to the message that the file is not a document or
    // is damaged.
    if (m_openLayout == DocumentLayout::Compound && !HasDocumentMagic(bytes))
        AfxThrowArchiveException(CArchiveException::badIndex, m_strOpeningPath);
    CDocumentContents contents;
    ReadDocumentContents(bytes.data(), bytes.size(), m_openLayout, contents);

    m_wLoadedVersion = contents.version;
    // Must come before the display list is serialized, because the reading code follows the
    // archive's version rather than the current one.
    SetArchiveVersion(contents.version);
    m_pInfModel->Copy(contents.info);
    if (contents.hasDisplayList) {
        // The record reader is set to seeking mode and given its buffer just for this list, and
        // the buffer is released after it. The list has its own memory file, so its reads cannot
        // run on into other parts of the stream.
        RecSetReadMode(RecReadSeeking);
        RecBufferAlloc();
        CMemFile file(contents.displayList.data(), UINT(contents.displayList.size()));
        CArchive body(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        m_pCurrentList->Serialize(body);
        RecBufferFree();
    }
    CModelerAppServices* app = GetModelerAppServices();
    // When the application is set not to read project information, what was just copied is dropped
    // and the document counts as outside a project. Flat files keep theirs.
    if (m_openLayout == DocumentLayout::Compound && app && !app->m_bReadProjectInfo) {
        m_pInfModel->Clear();
        m_pInfModel->inProject = 0;
    }
    // A model of the document's own stream is read from its bytes and known to the user by the document's name;
    // an external one from the kernel file beside the document.
    const int model = contents.hasKernel ? ReadKernelModelBytes(contents.kernel, m_strOpeningPath.c_str())
                                         : ReadKernelModel(m_dbObject.m_strPath.c_str());
    // The kernel readers show the kit's message themselves, so this exception ends the load
    // without a second report.
    if (!model) throw new CReportedFailure;
    AttachReadModel(model, m_pModelList.get());
}

// Reads a kernel file into a list chosen by the caller. Returns 1 on success; on 0 the list has
// not been touched, because attaching comes after the read.
int CModelerDoc::ReadKernelFile(const char* path, CDisplayList* list, const char* shownPath)
{
    const int model = ReadKernelModel(path, shownPath);
    if (!model) return 0;
    AttachReadModel(model, list);
    return 1;
}

// Returns the kit's model number, or 0. The model is not attached to a list yet; that is left to
// AttachReadModel.
int CModelerDoc::ReadKernelModel(const char* path, const char* shownPath)
{
    CModelerAppServices* app = GetModelerAppServices();
    int model = 0;
    // The kit's error code is global and may hold an earlier failure. It is reset here so that
    // TakeReadModel judges this read alone.
    dbErrCode = 0;
    utReadModel(path, &model, app && app->m_bReadHistory ? 1 : 0);
    // Without a name of its own for the user, the message shows the path that was read.
    return TakeReadModel(model, shownPath ? shownPath : path);
}

// The counterpart for a model held in memory. It has no path, so the caller has to supply the name
// shown in messages.
int CModelerDoc::ReadKernelModelBytes(const std::vector<BYTE>& bytes, const char* shownPath)
{
    CModelerAppServices* app = GetModelerAppServices();
    int model = 0;
    dbErrCode = 0;
    utReadModelBytes(bytes.data(), bytes.size(), &model, app && app->m_bReadHistory ? 1 : 0);
    return TakeReadModel(model, shownPath);
}

// The common end of both readers: it puts the history flag back, turns the kit's error into a
// message and returns a positive model number or 0.
int CModelerDoc::TakeReadModel(int model, const char* shownPath)
{
    // The history choice holds for one read; afterwards the flag follows the system setting again,
    // whether the read succeeded or not.
    if (CModelerAppServices* app = GetModelerAppServices()) app->m_bReadHistory = g_cSystemSettings.m_bSaveHistory;
    // The low two bits are the error level. Levels 2 and 3 are reported; level 1 passes without a
    // message, so a code ending in binary 01 still opens.
    if ((dbErrCode & 3) >= 2) {
        const int number = KitErrorNumber(dbErrCode);
        const KernelFileMessage* message = FindKernelReadMessage(number);
        ShowKernelFileMessage(shownPath, message ? CString(message->text)
                                                 : CString("utReadModel Error code is not defined"));
        dbErrCode = 0;
        // Some messages are marked as opening all the same: the user is told, and the model is
        // used. An error without a known message always fails.
        if (!message || !message->opens) return 0;
    }
    return model > 0 ? model : 0;
}

// Both LoadContents and ReadKernelFile finish here, and both pass only a positive number. The
// model is attached and selected before the list loads its numbers and attributes, which
// WriteKernelModel stored when saving.
void CModelerDoc::AttachReadModel(int model, CDisplayList* list)
{
    list->AttachModel(model);
    SelectModel(model);
    list->LoadRenderNumbers();
    list->LoadDisplayAttributes();
}

// ---- Saving -------------------------------------------------------------------------------------------------

void CModelerDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        LoadContents(ar);
        return;
    }
    // A model kept in the document is written from memory, its failure under the document's name; an external
    // one to the kernel file beside the document.
    std::vector<BYTE> kernel;
    // The kernel model is written before the archive receives anything, for two reasons: its size
    // goes into the project information, and a failed write must stop the save before document
    // contents are produced.
    const bool external = m_pInfModel->externalModel != 0;
    if (external ? !WriteKernelFile(m_dbObject.m_strPath.c_str(), 0) : !WriteKernelBytes(kernel, m_strSavingPath.c_str()))
        throw new CReportedFailure;
    m_pInfModel->StampSaveDates();
    // The size comes from the file just written or from the bytes in memory, so this line has to
    // follow the write and precede WriteDocumentContents.
    m_pInfModel->dataLength = external ? m_dbObject.GetFileSize() : int(kernel.size());
    // The image chosen in the save dialog serves for one save: exchange empties the member, and a
    // later save renders a fresh preview.
    PackedImage preview = std::exchange(m_savePreview, {});
    if (preview.empty()) preview = RenderPreviewImage(kPreviewSize, kPreviewSize);
    // The last good preview is remembered for WritePreviewFile. A failed rendering does not erase
    // it, though this save then stores no image.
    if (!preview.empty()) m_preview = preview;
    // Has to run before the list is serialized below, because the mode is stored in the list's own
    // members.
    KeepViewDisplayMode(*this, *m_pCurrentList);
    WriteDocumentContents(ar, *m_pInfModel, [this](CArchive& body) { m_pCurrentList->Serialize(body); }, preview,
                          external ? nullptr : &kernel);
}

// The extension of the path decides the writer. Kinds that match none of the tests are saved as a
// compound document.
BOOL CModelerDoc::OnSaveDocument(const char* path)
{
    const int kind = GetFileKindOfPath(path);
    if (IsKernelFileKind(kind)) return WriteKernelFile(path, 0);
    if (kind == kKindXvl) return ExportXvl(path);
    // Variable parts are not written this way.
    if (kind == kKindQ3p || kind == kKindWjp) return FALSE;
    return SaveCompoundFile(path);
}

BOOL CModelerDoc::SaveCompoundFile(const char* path)
{
    SetArchiveVersion(kInfModelVersion);
    // An embedded document or one without a path has no folder in which an external kernel file
    // could lie, so its model is forced into the document's own stream.
    const bool named = !m_bEmbedded && path && *path;
    if (named) m_dbObject.Open(path);
    if (!named) m_pInfModel->externalModel = 0;
    // Held only during the base call: Serialize has no path argument and needs this name for the
    // messages of a failed kernel write.
    m_strSavingPath = path ? path : "";
    const BOOL saved = COleServerDoc::OnSaveDocument(path);
    m_strSavingPath.Empty();
    // Serialize uses this object for the external file's path and size, so it stays open until the
    // base call has returned.
    m_dbObject.Close();
    return saved;
}

void CModelerDoc::ReportSaveLoadException(const char* path, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    // A kernel failure has already told the user what went wrong, so a second message is
    // suppressed.
    if (dynamic_cast<CReportedFailure*>(e)) return;
    const auto* archive = dynamic_cast<CArchiveException*>(e);
    const auto* file = dynamic_cast<CFileException*>(e);
    // Archive errors and files that are invalid or end too early concern the content. Other
    // causes, such as a file that cannot be accessed, go to the base class, as do all failures
    // while saving.
    const bool content = archive || (file && (file->m_cause == CFileException::invalidFile ||
                                              file->m_cause == CFileException::endOfFile));
    if (bSaving || !content) {
        COleServerDoc::ReportSaveLoadException(path, e, bSaving, nIDPDefault);
        return;
    }
    // What a file holds is either a document of this program or it is not one (or no longer whole).
    const char* shown = path ? path : "";
    CString format;
    AfxLoadString(nIDPDefault, format);
    const CString headline = FormatString(format.c_str(), shown);
    const CWinApp* app = AfxGetApp();
    const char* program = app && app->m_pszAppName ? app->m_pszAppName : "";
    AfxMessageBox(FormatString("%s\n「%s」は%sのドキュメントではないか、壊れています。", headline.c_str(), shown, program).c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
}

void CModelerDoc::OnReplacingFile(const char* path)
{
    // Runs before the new file takes the old one's place, while the old contents can still be
    // kept. An embedded document has no file of its own to back up.
    if (g_cSystemSettings.m_bCreateBackup && !m_bEmbedded) MakeBackup(path);
}

// Returns 1 when the old file has its backup or there was nothing to keep, and 0 when the copy
// fails or during an autosave, which must not overwrite the user's backup.
int CModelerDoc::MakeBackup(const char* path)
{
    if (m_bAutoSaving) return 0;
    const CString backup = WithExtension(path, "BAK");
    // The old backup has to go first, because linkat fails when the new name already exists.
    unlink(backup.c_str());
    // On a first save there is no file to keep, which counts as success. For an existing one, a
    // second name costs no copying, but it holds the old contents only because saving replaces the
    // file; writing into it in place would change the backup as well.
    if (access(path, F_OK) != 0) return 1;
    // The document file stays in place until the new one replaces it; the backup is a second name
    // for it, or a copy where the file system keeps no second names.
    if (linkat(AT_FDCWD, path, AT_FDCWD, backup.c_str(), AT_SYMLINK_FOLLOW) == 0) return 1;
    // Taking an error code instead of letting copy_file throw turns a failed copy into the result
    // 0.
    std::error_code error;
    return std::filesystem::copy_file(path, backup.c_str(), std::filesystem::copy_options::overwrite_existing, error)
               ? 1
               : 0;
}

// Writes to a path. The work around the write is shared with WriteKernelBytes; the lambda supplies
// only the kit call, and it runs before this method returns, so holding the bare path pointer is
// fine.
int CModelerDoc::WriteKernelFile(const char* path, int temporary, const char* shownPath)
{
    return WriteKernelModel(temporary, shownPath ? shownPath : path,
                            [path](int model, int mode) { utWriteModel(path, model, mode); });
}

int CModelerDoc::WriteKernelBytes(std::vector<BYTE>& bytes, const char* shownPath)
{
    // Emptied first, so that a failed write does not leave the bytes of an earlier one behind.
    bytes.clear();
    return WriteKernelModel(0, shownPath, [&bytes](int model, int mode) {
        size_t size = 0;
        unsigned char* written = utWriteModelBytes(model, mode, &size);
        if (!written) return;
        // The kit allocated the block, so it is copied into the vector and then returned with
        // db_Free, not with delete.
        bytes.assign(written, written + size);
        db_Free(written);
    });
}

// Prepares the model, runs the given write and evaluates the kit's error. Returns 1 on success and
// 0 after a message. The write receives the model number and the mode.
int CModelerDoc::WriteKernelModel(int temporary, const char* shownPath, const std::function<void(int, int)>& write)
{
    ClearStack();
    const int model = GetKernelModel();
    CDisplayList* list = m_pModelList.get();
    if (temporary) list->StoreMaterialsInKernel();
    enCopyColor(1, model);
    ClearKitLevelTwo();
    // The list's render numbers and display attributes are put into the kernel model before the
    // write, so that they travel with it; AttachReadModel loads them again on opening.
    list->StoreRenderNumbers();
    list->StoreDisplayAttributes();
    CModelerAppServices* app = GetModelerAppServices();
    // Reset after the preparations and directly before the write, so that only an error of the
    // write itself counts.
    dbErrCode = 0;
    // Mode 2 is used when the history flag is set, and 0 otherwise. A temporary write always uses
    // 0.
    write(model, !temporary && app && app->m_bReadHistory ? 2 : 0);
    int result = 1;
    if ((dbErrCode & 3) >= 2) {
        const int number = KitErrorNumber(dbErrCode);
        const KernelFileMessage* message = FindKernelWriteMessage(number);
        // Unlike reading, every error of level 2 or above fails the save; the message table has no
        // say in it. A number without a text is shown in hex.
        ShowKernelFileMessage(shownPath, message ? CString(message->text)
                                                 : FormatString("utWriteModel Error code is not defined CODE:%04x",
                                                                number));
        dbErrCode = 0;
        result = 0;
    }
    // Runs after a temporary write whether it succeeded or failed.
    if (temporary) trCancel();
    // The save dialog's history box sets this flag for one write; afterwards it returns to the
    // system setting.
    if (app) app->m_bReadHistory = g_cSystemSettings.m_bSaveHistory;
    return result;
}

// The common path of the save commands. Without a usable path it asks for one. With bReplace the
// document takes over the new name; without it the result is a copy and the document keeps its
// own.
BOOL CModelerDoc::DoSave(const char* path, BOOL bReplace)
{
    CString newPath(path ? path : "");
    const int kind = GetFileKindOfPath(path);
    if (newPath.IsEmpty() || !(IsDocumentKind(kind) || kind == kKindKernel)) {
        if (!AskSavePath(newPath, bReplace)) return FALSE;
    }
    // Worked out again, because the dialog may have changed the path and with it the kind.
    const int newKind = GetFileKindOfPath(newPath.c_str());
    if (newKind == kKindQ3d || newKind == kKindWjl) m_pInfModel->path = newPath;
    BeginWaitCursor();
    // A studio file is a copy: the document keeps its own name and its unsaved changes.
    const BOOL modified = IsModified();
    const BOOL saved = OnSaveDocument(newPath.c_str());
    // Saving as a bare kernel file does not pass through Serialize, so an image from the dialog
    // could still be waiting here; without this it would end up in a later save.
    m_savePreview.clear();
    if (m_bStudioSave) SetModifiedFlag(modified);
    if (saved) {
        // A preview file beside the document is written for project documents when the setting
        // asks for it. Its failure is only reported; the save still counts as successful.
        if (g_cSystemSettings.m_bSaveWjb && kind != kKindKernel && m_pInfModel->inProject == 1 &&
            !WritePreviewFile(WithExtension(newPath.c_str(), "WJB").c_str()))
            AfxMessageBox("ブラウズイメージの保存に失敗しました", MB_OK | MB_ICONEXCLAMATION);
        if (bReplace && !m_bStudioSave) SetPathName(newPath.c_str(), TRUE);
    }
    EndWaitCursor();
    return saved;
}

// Builds a short file name from the title in three steps: drop the document extension if present,
// cut at the first character that is unsuitable in a name, then keep at most eight characters.
// With .wjl as extension, "bracket assembly.wjl" becomes "bracket assembly", then "bracket", then
// "bracket.wjl".
CString ProposedSaveName(const CString& title)
{
    const CString extension = KindExtension(kKindWjl, 1);
    CString name = title;
    if (name.size() >= extension.size() &&
        strcasecmp(name.c_str() + name.size() - extension.size(), extension.c_str()) == 0)
        name = name.Left(int(name.size() - extension.size()));
    const std::size_t unsafe = name.find_first_of(" #%;/\\");
    if (unsafe != CString::npos) name = name.Left(int(unsafe));
    std::size_t at = 0;
    // Counts characters, not bytes. Bytes of the form 10xxxxxx continue a UTF-8 character and are
    // taken along with its first byte, so the cut never splits one: eight kanji of three bytes
    // each keep 24 bytes.
    for (int characters = 0; at < name.size() && characters < 8; ++characters) {
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    return name.Left(int(at)) + extension;
}

// Asks for the path and stores the dialog's choices for the save that follows. On Cancel it
// returns FALSE and leaves path, preview, history flag and remembered folder as they were.
BOOL CModelerDoc::AskSavePath(CString& path, BOOL bReplace)
{
    const int savedKind = m_bStudioSave ? kKindWjt : kKindWjl;
    const CString documentExtension = KindExtension(savedKind, 1);
    // The proposal starts from the document's own path. A path given by the caller goes before it,
    // reduced to the name; an untitled document saved under a new name gets one from its title,
    // while a copy of it starts with an empty field.
    CString proposed = m_strPathName;
    if (!path.IsEmpty()) {
        CString name, extension;
        SplitPath(path.c_str(), nullptr, nullptr, &name, &extension);
        proposed = name + documentExtension;
    } else if (bReplace && proposed.IsEmpty()) {
        proposed = ProposedSaveName(m_strTitle);
    }
    // The proposal gets the extension of the kind to be saved. A kernel file keeps its own
    // extension unless a studio file is being saved.
    if ((m_bStudioSave || GetFileKindOfPath(proposed.c_str()) != kKindKernel) && !proposed.IsEmpty())
        proposed = WithExtension(proposed.c_str(), KindExtension(savedKind, 0).c_str());

    CString filter;
    if (m_bStudioSave) {
        GetFileKindFilterText(kFilterStudio, filter);
    } else {
        GetFileKindFilterText(kFilterDocuments, filter);
        GetFileKindFilterText(kFilterKernelFiles, filter);
        // Studio files are offered in the ordinary dialog only while the plug-in manager reports
        // number 1 as available.
        if (g_pPlugInManager && g_pPlugInManager->IsAvailable(1)) GetFileKindFilterText(kFilterStudio, filter);
    }
    // The filter string has to end in a double bar, the end mark the file dialog looks for.
    filter += "|";
    CDocumentSaveDialog dialog(FALSE, KindExtension(savedKind, 0).c_str(), proposed.c_str(),
                               OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str(), g_pMainFrame);
    dialog.m_bStudioOnly = m_bStudioSave != 0;
    dialog.m_pDocument = this;
    dialog.m_bShowHistoryBox = TRUE;
    // A studio file always keeps its history.
    dialog.m_bNoHistory = !m_bStudioSave && !g_cSystemSettings.m_bSaveHistory;
    dialog.m_bEnableHistoryBox = !m_bStudioSave;
    AfxLoadString(bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY, dialog.m_ofn.lpstrTitle);
    CString folder;
    // An ordinary save starts in the document's project folder if it has one. Otherwise, and for
    // studio files, it starts in the folder last remembered for the kind.
    if (!m_bStudioSave && m_pInfModel->GetDocumentFolder(folder) && !folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    else dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(savedKind);
    if (dialog.DoModal() != IDOK) return FALSE;
    // The image waits in m_savePreview until Serialize takes it.
    SetSavePreview(dialog.TakePreviewImage());
    // WriteKernelModel reads this flag in the save that follows and then resets it.
    if (CModelerAppServices* app = GetModelerAppServices()) app->m_bReadHistory = !dialog.m_bNoHistory;
    SetFolderOfKind(savedKind, dialog.GetFolderPath());
    SetCurrentFolderToModule();
    path = dialog.GetPathName();
    return TRUE;
}

BOOL CModelerDoc::FileSave()
{
    // The project mark is brought down to 0 or 1 before saving; any other value counts as outside
    // a project.
    if (m_pInfModel->inProject != 0 && m_pInfModel->inProject != 1) m_pInfModel->inProject = 0;
    return DoFileSave();
}

BOOL CModelerDoc::SaveAsForced()
{
    m_pInfModel->ReadFromModel();
    if (m_pInfModel->inProject != 1) m_pInfModel->inProject = 0;
    // A null path makes DoSave open the dialog every time, even when the document already has a
    // name.
    return DoSave(nullptr, TRUE);
}

// Studio files and documents outside a project go to the ordinary dialog; for a project document
// the project information dialog settles the path.
BOOL CModelerDoc::SaveProject()
{
    m_pInfModel->ReadFromModel();
    if (m_bStudioSave) return DoSave(nullptr, TRUE);
    if (m_pInfModel->inProject != 1) {
        m_pInfModel->inProject = 0;
        return DoSave(nullptr, TRUE);
    }
    // The project information in its save mode decides the path; its Cancel saves nothing.
    constexpr int kSaveMode = 2;
    CDlgProjectInfo dialog;
    dialog.m_nMode = kSaveMode;
    if (dialog.RunForDocument(this, ID_FILE_SAVE_AS) != IDOK) return FALSE;
    // A copy, because DoSave and SetPathName overwrite the path in the project information while
    // the original is still needed below.
    const CString path = m_pInfModel->path;
    constexpr const char* kKernelDocumentEnding = ".d.wjl";
    const std::size_t ending = std::strlen(kKernelDocumentEnding);
    // The length test also turns away a path that consists of nothing but the ending.
    if (path.size() <= ending || strcasecmp(path.c_str() + path.size() - ending, kKernelDocumentEnding) != 0)
        return DoSave(path.c_str(), TRUE);
    // The doubled ending asks for a kernel file: "part.d.wjl" loses its last four characters and
    // goes to DoSave as "part.d". Afterwards the project information gets "part.wjl", made by
    // removing the six characters of ".d.wjl" and adding the document ending.
    const BOOL saved = DoSave(path.Left(int(path.size() - 4)).c_str(), TRUE);
    m_pInfModel->path = path.Left(int(path.size() - ending)) + ".wjl";
    return saved;
}

// Gives the document its name after opening or saving. The document's path always carries the
// document extension, even when the file behind it is of another kind, and a document named this
// way no longer counts as embedded.
void CModelerDoc::SetPathName(const char* path, BOOL bAddToMRU)
{
    m_bEmbedded = FALSE;
    if (IsAutoSaveCopyPath(path)) {
        // A copy is not the document: it keeps no path, so that only a save under a new name writes it.
        CString name;
        SplitPath(path, nullptr, nullptr, &name, nullptr);
        // With an empty path the next save has to ask for a name. The modified flag is set so that
        // closing does not silently lose the recovered work.
        m_strPathName.Empty();
        SetTitle((name + kAutoSaveTitleSuffix).c_str());
        SetModifiedFlag();
        return;
    }
    CString pathName(path ? path : "");
    const bool document = GetFileKindOfPath(path) == kKindWjl;
    if (!document) {
        CString extension;
        // A file "part.d" gives the document the path "part.wjl", a file that may not exist yet.
        // That is why the document is marked as modified below and this name is kept out of the
        // recent files.
        pathName = WithExtension(pathName.c_str(), GetFileKindExtension(kKindWjl, extension, 0).c_str());
    }
    // The recent files list the file that was read or written, not the document name that no file
    // carries yet.
    const CString previousTitle = GetTitle();
    COleServerDoc::SetPathName(pathName.c_str(), bAddToMRU && document);
    // The model tree's root carries the document's name until the user gives the model another one.
    CModel* model = m_pCurrentList ? m_pCurrentList->GetModel() : nullptr;
    // The old title is taken before the base call changes it. Only a model still named after that
    // title follows the new one; a name the user gave stays.
    if (model && model->GetName() == std::string(previousTitle) && GetTitle() != previousTitle) {
        model->SetName(std::string(GetTitle()));
        UpdateAllViews(nullptr);
    }
    if (!document) {
        SetModifiedFlag();
        std::error_code error;
        // The recent files need a full path, because the current folder can change later. If it
        // cannot be resolved, the file is left out of the list.
        const std::filesystem::path full = std::filesystem::absolute(path ? path : "", error);
        if (CWinApp* app = AfxGetApp(); app && bAddToMRU && !error) app->AddToRecentFileList(full.string().c_str());
    }
    // Taken from the member after the base call, so the project information holds the same path as
    // the document.
    m_pInfModel->path = m_strPathName;
}

// ---- Previews -----------------------------------------------------------------------------------------------

std::unique_ptr<CGLViewport> CModelerDoc::MakePreviewViewport(int width, int height)
{
    // An offscreen viewport of the given size. Without a drawing context the result is null, and
    // RenderPreviewImage answers with an empty image.
    auto viewport = std::make_unique<CGLViewport>(width, height, FALSE);
    if (!viewport->HasContext()) return nullptr;
    viewport->ShareLists(m_pOffscreenViewport.get());
    FitPreviewViewport(*viewport);
    return viewport;
}

// Applied to a new viewport and again to a reused one, since the settings, the background colour
// and the model's extent may have changed since the last preview.
void CModelerDoc::FitPreviewViewport(CGLViewport& viewport)
{
    ApplySettingsToViewport(g_cSystemSettings, viewport);
    const int mode = g_cSystemSettings.GetViewMode();
    // Modes 4 and 8 are kept for the preview; every other mode is drawn as 1, so a setting of 6
    // gives 1.
    viewport.SetDisplayMode(mode == 4 || mode == 8 ? mode : 1);
    // The camera is fitted as a copy, so it has to be set back for the fit to take effect.
    CCamera camera = viewport.GetCamera();
    FitCameraToModel(camera);
    viewport.SetCamera(camera);
    viewport.m_backgroundColor = m_pModelList->Colour(DA_BACKGROUND);
}

// Draws the model into the viewport and returns the picture, or an empty image when the viewport
// has no area or the frame cannot be begun.
PackedImage CModelerDoc::DrawPreviewImage(CGLViewport& viewport)
{
    int width = 0;
    int height = 0;
    viewport.GetSize(width, height);
    if (width < 1 || height < 1) return {};
    PackedImage image = MakePackedImage(width, height, DWORD(kBmpHeadersSize), 0);
    if (!viewport.BeginFrame()) return {};
    m_pModelList->Draw(&viewport);
    // The pixels must be read before EndFrame, while the frame is still open.
    viewport.ReadImage(PackedImagePixels(image));
    viewport.EndFrame();
    // The viewport goes with the preview: the list keeps nothing of its frame.
    m_pModelList->ForgetView(&viewport);
    // A level 1 code left after drawing is cleared so that it does not reach later kit calls.
    // Higher levels stay set.
    if ((dbErrCode & 3) == 1) dbErrCode = 0;
    return image;
}

// Keeps one viewport and reuses it while the size stays the same. The document preview and the
// preview file differ in size, 96 and 256, so going from one to the other builds a new viewport.
PackedImage CModelerDoc::RenderPreviewImage(int width, int height)
{
    int keptWidth = 0;
    int keptHeight = 0;
    if (m_pPreviewViewport) m_pPreviewViewport->GetSize(keptWidth, keptHeight);
    if (m_pPreviewViewport && keptWidth == width && keptHeight == height)
        FitPreviewViewport(*m_pPreviewViewport);
    else
        m_pPreviewViewport = MakePreviewViewport(width, height);
    return m_pPreviewViewport ? DrawPreviewImage(*m_pPreviewViewport) : PackedImage{};
}

int CModelerDoc::WritePreviewFile(const char* path)
{
    PackedImage image = RenderPreviewImage(kPreviewFileSize, kPreviewFileSize);
    // When rendering fails, the preview of the last save serves instead, in whatever size it was
    // made. With neither, nothing is written.
    if (image.empty()) image = m_preview;
    if (image.empty()) return 0;
    const std::vector<BYTE> bytes = PackedImageFileBytes(image);
    if (!AfxWriteFileReplacing(path, bytes.data(), bytes.size())) return 0;
    // The present attributes are read first, so that adding the hidden one keeps the others. The
    // result is 1 only when the file has been both written and hidden.
    const DWORD attributes = GetFileAttributes(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    return SetFileAttributes(path, attributes | FILE_ATTRIBUTE_HIDDEN) ? 1 : 0;
}
