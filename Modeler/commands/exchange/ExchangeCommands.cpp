/*
 * Runs the import and export commands for exchange files and maps command ids to their classes.
 * Body exports share one loop in CBodyExportCommand: NextStep asks for the target, prompts for
 * bodies, runs Execute on a completed pick and then asks for a target again until the user
 * cancels. Text exports supply ExportText, which CBodyTextExportCommand::Execute sends to the
 * interpreter, while OBJ calls the kit's writer directly. Imports, XVL export and the machine
 * exports do all their work in OnCommand and end there; the machine exports hand a temporary
 * kernel file to a plug-in.
 */
#include "ExchangeCommands.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "panels/DlgExportOptions.h"
#include "commands/ExportDxfCommand.h"
#include "ExportScsCommand.h"
#include "FileDialog.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "plugins/PlugInManager.h"
#include "Resources.h"
#include "shell/ModelerDoc.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <vector>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kPromptBody = 20785;
constexpr int kPromptOptions = 20843;
constexpr int kPromptChoose = 20844;
constexpr int kPromptWriting = 20845;
// File kinds (extension and folder) and filter kinds are numbered separately; in the pairs here
// the filter is one lower, as 19 and 18 for STL.
constexpr int kStlFileKind = 19;
constexpr int kStlFilterKind = 18;
constexpr UINT kStlTitle = 20307;
constexpr int kObjFileKind = 20;
constexpr int kObjFilterKind = 19;
constexpr UINT kObjTitle = 20309;
constexpr UINT kDialogOwnTitle = 0;
constexpr int kDxfFileKind = 12;
constexpr int kDxfFilterKind = 11;
constexpr UINT kDxfImportTitle = 20324;
constexpr UINT kObjImportTitle = 20328;
constexpr int kXvlFileKind = 21;
constexpr int kXvlFilterKind = 20;
constexpr UINT kXvlExportTitle = 20301;
constexpr UINT kXvlImportTitle = 20321;
constexpr int kImageFileKind = 13;
constexpr int kDataFileKind = 0;
constexpr int kCraftMillFileKind = 24;
constexpr int kCraftMillFilterKind = 23;
constexpr UINT kCraftMillTitle = 20315;
constexpr UINT kTorvixTitle = 20316;
constexpr const char* kRefusedPath = "このファイル名では出力できません。";  // a path the kit cannot hold


// The kit's refusals of an OBJ file, by error number.
const char* ObjErrorMessage(int number)
{
    switch (number) {
    case 3382: return "複雑で出力できない形状が含まれています。";
    case 3383: return "存在しない立体が指定されています。";
    case 3384: return "分割数の指定に誤りがある。( 1 <= 分割数 <= 20 )";
    case 3385: return "ファイルの書込みが出来ません。";
    case 3386: return "モードの指定に誤りがある。";
    case 3387: return "ファイルがオープン出来ません。";
    case 3389: return "許容誤差の指定に誤りがある。";
    default: return "未定義のエラーが発生しました。";
    }
}

// The path and folder a save dialog ended with.
struct ChosenFile {
    CString path;
    CString folder;
};

// The save dialog (asking before it overwrites) starting in the folder, with the initial name when there is one; a
// title string that does not exist leaves the dialog's own. No value on Cancel.
std::optional<ChosenFile> AskSaveFile(const CString& extension, const CString& filter, UINT title,
                                      const CString& folder, const char* initialName)
{
    CFileDialog dialog(FALSE, extension.c_str(), initialName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                       filter.c_str());
    CString caption;
    if (title != kDialogOwnTitle) {
        AfxLoadString(title, caption);
        dialog.m_ofn.lpstrTitle = caption;
    }
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return ChosenFile{dialog.GetPathName(), dialog.GetFolderPath()};
}

// The save dialog of the file kind, starting in the kind's folder; OK remembers the folder.
std::optional<CString> AskSaveFileOfKind(int fileKind, int filterKind, UINT title, const char* initialName)
{
    // The file kind gives the extension and the folder, the filter kind the dialog's filter text,
    // so the two numbers must belong to the same format.
    CString extension;
    GetFileKindExtension(fileKind, extension, 0);
    CString filter;
    GetFileKindFilterText(filterKind, filter);
    const std::optional<ChosenFile> chosen = AskSaveFile(extension, filter, title, GetFolderOfKind(fileKind), initialName);
    if (!chosen) return std::nullopt;
    SetFolderOfKind(fileKind, chosen->folder);
    return chosen->path;
}

// The open dialog of the file kind (a title string that does not exist leaves the dialog's own); OK remembers the
// folder and opens the file as a new document.
void OpenFileOfKind(int fileKind, int filterKind, UINT title)
{
    CString filter;
    GetFileKindFilterText(filterKind, filter);
    CString extension;
    GetFileKindExtension(fileKind, extension, 0);
    CFileDialogEx dialog(TRUE, extension.c_str(), nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                         filter.c_str(), nullptr);
    AfxLoadString(title, dialog.m_ofn.lpstrTitle);
    dialog.m_ofn.lpstrInitialDir = GetFolderOfKind(fileKind);
    if (dialog.DoModal() != IDOK) return;
    SetFolderOfKind(fileKind, dialog.GetFolderPath());
    // Without the application services the chosen file is not opened, though its folder has been
    // remembered by then.
    if (CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp())) app->OpenDocumentFile(dialog.GetPathName().c_str());
}

}  // namespace

// Wraps the quoted path as #f{...} for use in command text. There is no value when KernelQuote
// cannot express the path, and a caller must then give up the export.
std::optional<CString> KernelFileLiteral(const CString& path)
{
    const std::optional<std::string> quoted = KernelQuote(path);
    if (!quoted) return std::nullopt;
    return CString("#f{" + *quoted + "}");
}

CBodyExportCommand::CBodyExportCommand(int id) : CModelCommand(id)
{
    m_body.SetKind(kBodyKind, 0, GetPickOption());
    m_nArgs = 1;
}

CPickArgument* CBodyExportCommand::GetArgument(int index)
{
    return index == 0 ? &m_body : nullptr;
}

// Asks nothing yet: clearing the flag makes the next NextStep ask for the target before it prompts
// for bodies.
int CBodyExportCommand::OnCommand()
{
    ResetArguments();
    m_bTargetChosen = false;
    return 1;
}

// A code that completes no argument skips the export and goes straight to the target question. A
// completed pick exports first and clears the flag, so the same call then asks for the next
// target. The result of Execute is not looked at, so the loop goes on after a failed export too.
void CBodyExportCommand::NextStep(unsigned code)
{
    if (FindArgumentFor(code) >= 1) {
        Execute();
        ResetArguments();
        m_bTargetChosen = false;
    }
    m_nStep = 0;
    if (!m_bTargetChosen) {
        if (!AskTarget()) {
            // Cancelling the target question is the way out of the loop; returning at once keeps a
            // prompt from being set for a command that has ended.
            CCommandManager::EndCommand();
            return;
        }
        m_bTargetChosen = true;
    }
    SetCurrentArgument(&m_body);
    ShowPrompt(kPromptBody);
}

// Two things can stop the export before anything is sent: a path that cannot be quoted, or an
// ExportText that returns no value. Both show the same message. ExportText is not called without a
// file literal.
int CBodyTextExportCommand::Execute()
{
    const std::optional<CString> file = KernelFileLiteral(m_strPath);
    CString bodies;
    m_body.GetCommandText(bodies);
    const std::optional<CString> text = file ? ExportText(*file, bodies) : std::nullopt;
    if (!text) {
        AfxMessageBox(kRefusedPath, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    ShowPrompt(kPromptWriting);
    return SendExport(*text);
}

// A separate virtual step so that a derived export can act before and after the text is sent, as
// the IGES export does.
int CBodyTextExportCommand::SendExport(const CString& text)
{
    return SendCommandText(text, 1);
}

// m_strPath goes in as the dialog's initial name and comes out as the chosen path; on Cancel it
// keeps its old value. Callers therefore set it to a pattern such as *.stl first.
bool CBodyExportCommand::AskSavePath(int fileKind, int filterKind, UINT title)
{
    ShowPrompt(kPromptChoose);
    const std::optional<CString> path = AskSaveFileOfKind(fileKind, filterKind, title, m_strPath.c_str());
    if (!path) return false;
    m_strPath = *path;
    return true;
}

CExportStlCommand::CExportStlCommand(int id)
    : CBodyTextExportCommand(id),
      m_nFormat(g_cSystemSettings.m_nStlFileFormat),
      m_nSegments(g_cSystemSettings.m_nStlSegments),
      m_nDivideMode(g_cSystemSettings.m_nStlDivideMode),
      m_dTolerance(g_cSystemSettings.m_dStlTolerance)
{
}

// Writes the options back when the command object goes, so the next STL export starts from them.
// The members change only on the panel's OK, so a cancelled panel does not alter what is stored.
CExportStlCommand::~CExportStlCommand()
{
    g_cSystemSettings.m_nStlFileFormat = m_nFormat;
    g_cSystemSettings.m_nStlSegments = m_nSegments;
    g_cSystemSettings.m_nStlDivideMode = m_nDivideMode;
    g_cSystemSettings.m_dStlTolerance = m_dTolerance;
}

bool CExportStlCommand::AskTarget()
{
    // The options panel's Cancel shows the save dialog again.
    for (;;) {
        // Set again in each round, because a round that reached the options panel has replaced it
        // with the chosen path.
        m_strPath = "*.stl";
        if (!AskSavePath(kStlFileKind, kStlFilterKind, kStlTitle)) return false;
        CDlgStlOptions panel;
        panel.m_nFormat = m_nFormat;
        panel.m_nDivideMode = m_nDivideMode;
        panel.m_dTolerance = m_dTolerance;
        panel.m_nSegments = m_nSegments;
        ShowPrompt(kPromptOptions);
        if (panel.DoModal() != IDOK) continue;
        m_nFormat = panel.m_nFormat;
        m_nDivideMode = panel.m_nDivideMode;
        m_dTolerance = panel.m_dTolerance;
        m_nSegments = panel.m_nSegments;
        return true;
    }
}

// Divide mode 1 sends a segment count, any other mode a tolerance. With 8 segments and format 1
// the text ends in "#j{8} #m{1} $wrstl1"; the tolerance form puts #l{...} in place of #j{...} and
// ends in $wrstl2. There is no value when KernelReal cannot write the tolerance.
std::optional<CString> CExportStlCommand::ExportText(const CString& fileLiteral, const CString& bodies)
{
    const CString format = " #m{" + CString(KernelInt(m_nFormat)) + "} ";
    if (m_nDivideMode == 1)
        return fileLiteral + " " + bodies + "#j{" + CString(KernelInt(m_nSegments)) + "}" + format + "$wrstl1";
    const std::optional<std::string> tolerance = KernelReal(m_dTolerance);
    if (!tolerance) return std::nullopt;
    return fileLiteral + " " + bodies + "#l{" + CString(*tolerance) + "}" + format + "$wrstl2";
}

// Builds one of three commands: $wriges1 for flat output, $wriges9 with a list of five numbers
// when short3D is exactly 1, and $wriges8 with a list of twelve otherwise. The numbers are told
// apart by position alone, so the order of the arguments must match the format string.
CString IgesExportText(const CString& fileLiteral, const CString& bodies, const IgesWriteParams& w, bool threeD)
{
    const CString head = fileLiteral + " " + bodies;
    if (!threeD)
        return head + FormatString("#m{%d} #m{%d} #m{%d} #m{%d} #j{%d} $wriges1", w.flat1, w.option1, w.flat3, w.flat4,
                                   w.flatFinal);
    if (w.short3D == 1)
        return head + FormatString("[ #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} ] $wriges9", w.option1, w.both1, w.both2,
                                   w.both3, w.both4);
    // Fills the fourth and fifth places of the list: both are 3 when option3 is set, else 1.
    const int solids = w.option3 ? 3 : 1;
    return head + FormatString("[ #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} ] "
                               "$wriges8",
                               w.option1, w.option2, w.option3, solids, solids, w.both1, w.both2, w.long1, w.long2,
                               w.both3, w.both4, w.short3D ? 1 : 0);
}

CExportIgesCommand::CExportIgesCommand(int id) : CBodyTextExportCommand(id) {}

bool CExportIgesCommand::AskTarget()
{
    ShowPrompt(kPromptOptions);
    // The plug-in's own dialog replaces the save dialog and the options panel here. A missing
    // plug-in, Cancel and an empty path all return false, which ends the command in NextStep.
    CQpIGES* iges = g_pPlugInManager ? g_pPlugInManager->GetIGES() : nullptr;
    if (!iges || !iges->ShowWriteDialog()) return false;
    const char* path = iges->GetPathName();
    if (!path || !*path) return false;
    m_strPath = path;
    iges->GetParams(nullptr, &m_record);
    m_b3D = iges->Is3D() != 0;
    return true;
}

std::optional<CString> CExportIgesCommand::ExportText(const CString& fileLiteral, const CString& bodies)
{
    return IgesExportText(fileLiteral, bodies, m_record, m_b3D);
}

int CExportIgesCommand::SendExport(const CString& text)
{
    // Read before the text is sent and put back after a 3D export, so that writing the file does
    // not change whether the document counts as modified. After a flat export the flag stays as
    // sending left it.
    const BOOL modified = m_pDoc ? GetCommandDocument()->IsModified() : FALSE;
    const int result = CBodyTextExportCommand::SendExport(text);
    if (m_pDoc && m_b3D) GetCommandDocument()->SetModifiedFlag(modified);
    return result;
}

bool CExportObjCommand::AskTarget()
{
    m_strPath = "*.obj";
    return AskSavePath(kObjFileKind, kObjFilterKind, kObjTitle);
}

int CExportObjCommand::Execute()
{
    const int count = m_body.GetPickCount();
    // Parallel arrays: entry i of both belongs to pick i, since a body number needs its model
    // number with it.
    std::vector<int> bodies(count), models(count);
    for (int i = 0; i < count; ++i) {
        const CId id = m_body.GetPickedId(i);
        bodies[i] = id.body;
        models[i] = id.model;
    }
    // The last argument is a switch: poly mode 2 passes 1, any other mode 0.
    ifwWriteData(m_strPath.c_str(), count, bodies.data(), models.data(), g_cSystemSettings.m_nPolyNumber,
                 g_cSystemSettings.m_dPolyTolerance, g_cSystemSettings.m_nPolyMode == 2 ? 1 : 0);
    // The low two bits of the code are the error's level and the twelve bits from bit 10 its
    // number: 3468290 is level 2 with number 3387, the file that cannot be opened. The code is set
    // back to 0 after the message, so that a later check does not find the same error again.
    if ((dbErrCode & 3) == 2) {
        AfxMessageBox(ObjErrorMessage((dbErrCode >> 10) & 0xFFF), MB_OK | MB_ICONEXCLAMATION);
        dbErrCode = 0;
        return 0;
    }
    return 1;
}

int CImportIgesCommand::OnCommand()
{
    ShowPrompt(kPromptOptions);
    CQpIGES* iges = g_pPlugInManager ? g_pPlugInManager->GetIGES() : nullptr;
    if (iges && iges->ShowReadDialog(0)) {
        const char* path = iges->GetPathName();
        CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
        // Cancel, an empty path or missing application services open nothing, and the command
        // still ends below.
        if (path && *path && app) app->OpenDocumentFile(path);
    }
    CCommandManager::EndCommand();
    return 0;
}

int CImportDxfCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    OpenFileOfKind(kDxfFileKind, kDxfFilterKind, kDxfImportTitle);
    // Ends whether or not a file was chosen; the 0 returned goes with a command that does not stay
    // active for picks.
    CCommandManager::EndCommand();
    return 0;
}

int CImportObjCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    OpenFileOfKind(kObjFileKind, kObjFilterKind, kObjImportTitle);
    CCommandManager::EndCommand();
    return 0;
}

int CImportXvlCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    OpenFileOfKind(kXvlFileKind, kXvlFilterKind, kXvlImportTitle);
    CCommandManager::EndCommand();
    return 0;
}

int CExportXvlCommand::OnCommand()
{
    ShowPrompt(kPromptChoose);
    const std::optional<CString> path = AskSaveFileOfKind(kXvlFileKind, kXvlFilterKind, kXvlExportTitle, nullptr);
    // The whole document goes through its own save handler, so no bodies are picked and no command
    // text is built.
    if (path && m_pDoc) m_pDoc->OnSaveDocument(path->c_str());
    CCommandManager::EndCommand();
    return 0;
}

// The fixed course of a machine export, with HasLibrary, Target and Export supplied by the derived
// command. The plug-in is checked before anything is asked, because Export uses its pointer
// without testing it.
int CMachineExportCommand::OnCommand()
{
    if (!HasLibrary()) {
        AfxMessageBox("現在この機能は利用できません。", MB_OK | MB_ICONINFORMATION);
        CCommandManager::EndCommand();
        return 0;
    }
    ShowPrompt(kPromptChoose);
    const MachineExportTarget target = Target();
    // Calls AskSaveFile directly, so the chosen folder is not remembered as it is for the exports
    // by file kind.
    const std::optional<ChosenFile> chosen = AskSaveFile(target.extension, target.filter, target.title, target.folder,
                                                         nullptr);
    if (chosen && m_pDoc) {
        // The kernel file sits beside the chosen one and differs in the extension: part.sp gives
        // part.D. Its path is what the plug-in receives.
        const std::filesystem::path kernelFile = std::filesystem::path(chosen->path.c_str()).replace_extension(".D");
        ShowPrompt(kPromptWriting);
        if (m_pDoc->WriteKernelFile(kernelFile.c_str(), 0)) {
            const bool exported = Export(kernelFile.c_str()) != 0;
            // Removed before the box waits for the user, so that no scratch file outlives the command.
            std::error_code error;
            // The overload with an error code does not throw, so a file that cannot be removed
            // does not keep the result from being shown.
            std::filesystem::remove(kernelFile, error);
            AfxMessageBox(exported ? "出力を正常に終了しました。" : "出力を正常に終了できませんでした。",
                          MB_OK | (exported ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
        }
    }
    CCommandManager::EndCommand();
    return 0;
}

bool CExportCraftMillCommand::HasLibrary() const
{
    return g_pPlugInManager && g_pPlugInManager->GetCraftMill();
}

MachineExportTarget CExportCraftMillCommand::Target() const
{
    // The starting folder is that of the image files, while extension and filter come from the
    // format's own kinds.
    MachineExportTarget target{{}, {}, kCraftMillTitle, GetFolderOfKind(kImageFileKind)};
    GetFileKindExtension(kCraftMillFileKind, target.extension, 0);
    GetFileKindFilterText(kCraftMillFilterKind, target.filter);
    return target;
}

int CExportCraftMillCommand::Export(const char* kernelFile)
{
    return g_pPlugInManager->GetCraftMill()->DoExport(kernelFile);
}

bool CExportTorvixCommand::HasLibrary() const
{
    return g_pPlugInManager && g_pPlugInManager->GetTorvix();
}

MachineExportTarget CExportTorvixCommand::Target() const
{
    // Extension and filter are written out here instead of being looked up by kind; the folder is
    // the one kept for data files.
    return {"sp", "TORVIX/NPのファイル(*.sp)|*.sp|", kTorvixTitle, GetFolderOfKind(kDataFileKind)};
}

int CExportTorvixCommand::Export(const char* kernelFile)
{
    return g_pPlugInManager->GetTorvix()->DoExport(kernelFile);
}

// Assigning by index replaces a creator already registered under the same id, so where ids collide
// the later registration wins.
void RegisterExchangeCommands(std::map<int, CommandCreator>& classes)
{
    classes[30083] = &CreateCommandOf<CImportDxfCommand>;
    classes[30084] = &CreateCommandOf<CImportObjCommand>;
    classes[30081] = &CreateCommandOf<CImportXvlCommand>;
    classes[30051] = &CreateCommandOf<CExportXvlCommand>;
    classes[30063] = &CreateCommandOf<CExportCraftMillCommand>;
    classes[30064] = &CreateCommandOf<CExportTorvixCommand>;
    classes[30053] = &CreateCommandOf<CExportDxfCommand>;
    classes[30082] = &CreateCommandOf<CImportIgesCommand>;
    classes[30052] = &CreateCommandOf<CExportIgesCommand>;
    classes[30055] = &CreateCommandOf<CExportStlCommand>;
    classes[30056] = &CreateCommandOf<CExportScsCommand>;
    classes[30057] = &CreateCommandOf<CExportObjCommand>;
}
