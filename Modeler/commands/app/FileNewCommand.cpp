/*
 * Creates a new document and can fill it from a stone template. The work runs in nested modal
 * dialogs: the choice, the project information, the template manager and, for a site or a deformed
 * part, a panel over a second, preview document. While that panel runs, this command also takes
 * the point picks that move the previewed body. The result reaches the new document as kernel
 * texts in FinishTemplate, and the preview document is then closed. Since the panel makes another
 * view active, m_pDoc and m_pView are kept aside and restored around it.
 */
#include "FileNewCommand.h"

#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Cp932.h"
#include "CsvField.h"
#include "stone/DeformTemplate.h"
#include "panels/DlgNewDocumentChoice.h"
#include "shell/DlgProjectInfo.h"
#include "panels/DlgTemplateManager.h"
#include "DocTemplate.h"
#include "FileCommands.h"
#include "FileReplace.h"
#include "FolderEntries.h"
#include "FrameWnd.h"
#include "Helper.h"
#include "Lib/Id.h"
#include "Lib/InfModel.h"
#include "KernelText.h"
#include "KitModel.h"
#include "Lib/KitScopes.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PartFiles.h"
#include "PartPreviewDocument.h"
#include "Registry.h"
#include "RegularFile.h"
#include "shell/SystemSettings.h"
#include "View.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kPromptProjectInfo = 20843;
constexpr int kPromptPosition = 20852;
constexpr int kPointKind = 10;
constexpr int kProjectMode = ID_FILE_OPEN;
constexpr int kTemplateMode = ID_FILE_NEW;
// Kernel coordinates of the box are shrunk by this so that the site lies within the template's faces.
constexpr double kSiteShrink = 0.00002;
constexpr int kModelQuery = 0;

// The file beside the template with the extension, found without regard to case; empty when there is none.
CString Companion(const CString& templatePath, const char* extension)
{
    // Only the extension changes: for "stones/A.txt" and ".WJL" the search is for "A.WJL" in
    // "stones". A folder of that name does not count as found.
    const std::filesystem::path path(templatePath.c_str());
    const std::string name = path.stem().string() + extension;
    const CString found = FindFileNoCase(path.parent_path().string().c_str(), name.c_str());
    std::error_code error;
    return std::filesystem::is_regular_file(found.c_str(), error) ? found : CString();
}

std::string Trimmed(const std::string& line)
{
    // A line of nothing but blanks gives an empty string. Stripping "\r" lets files with Windows
    // line ends match as well.
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// The new document goes again without asking to save what the cancelled steps put into it.
void CloseDocumentWindow(CModelerDoc& document)
{
    // Must come before WM_CLOSE, which would otherwise ask about saving. SendMessage returns after
    // the close has been handled, so callers must not use the document afterwards.
    document.SetModifiedFlag(FALSE);
    POSITION at = document.GetFirstViewPosition();
    CView* view = at ? document.GetNextView(at) : nullptr;
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) frame->SendMessage(WM_CLOSE);
}

}  // namespace

// Finds the first "@TYPE@" line and takes the kind from the line after it: 0 for a blank sheet, 1
// for a site, 2 for a deformed part. An empty path, an unreadable file, no marker, nothing after
// the marker or an unknown word gives -1.
int ReadStoneTemplateKind(const CString& path)
{
    std::string bytes;
    if (path.IsEmpty() || AfxReadRegularFile(path.c_str(), bytes) != 0) return -1;
    std::istringstream in(std::move(bytes));
    std::string line;
    while (std::getline(in, line)) {
        if (Trimmed(line) != "@TYPE@") continue;
        if (!std::getline(in, line)) return -1;
        // The file is in code page 932 and the words below are UTF-8, so the line is converted
        // before it is compared.
        const std::string kind = Utf8FromCp932(Trimmed(line));
        if (kind == "白紙") return 0;
        if (kind == "敷地") return 1;
        if (kind == "変形部材") return 2;
        return -1;
    }
    return -1;
}

int CFileNewCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (m_nID != ID_FILE_NEW || !app) {
        CCommandManager::EndCommand();
        return 0;
    }
    ShowPrompt(0);
    bool fromTemplate = false;
    // With a startup command line pending, or when embedded, no question is asked: the template is
    // out, and m_bNoProjectInfo keeps the value it already has.
    if (!app->HoldsStartupCommandLine() && !app->m_bEmbedded) {
        CDlgNewDocumentChoice choice;
        if (choice.DoModal() != IDOK) {
            CCommandManager::EndCommand();
            return 0;
        }
        if (choice.m_nChoice == CDlgNewDocumentChoice::kOpenExisting) {
            // Opening files ends the running commands, so no member may be used between this call
            // and the return.
            OpenModelDocumentsByDialog();
            CCommandManager::EndCommand();
            return 0;
        }
        app->m_bNoProjectInfo = choice.m_nChoice == CDlgNewDocumentChoice::kWithoutProjectInfo;
        fromTemplate = choice.m_nChoice == CDlgNewDocumentChoice::kFromTemplate;
    }
    CModelerDoc* document = app->NewModelDocument();
    if (document) {
        // From here on the command works on the new document and its first view; the template flow
        // sends its texts there.
        m_pDoc = document;
        m_pView = FirstModelerView(*document);
        // Without project information the document is marked as outside any project. Otherwise a
        // cancelled dialog closes the new document's window again.
        if (app->m_bNoProjectInfo) document->GetModelInfo()->inProject = 0;
        else if (!RunProjectInformation(*document, fromTemplate)) CloseDocumentWindow(*document);
    }
    CCommandManager::EndCommand();
    return 0;
}

// True means the document stays. After a template flow that failed or was cancelled, the project
// dialog opens anew, so the user can change the entries or give up. Two OKs with failed templates
// and then a cancel take back two folders, the second before the first.
bool CFileNewCommand::RunProjectInformation(CModelerDoc& document, bool fromTemplate)
{
    // Each OK before a failed template flow made its folder and record; a cancel at the end takes them back,
    // the last first, as the new document goes too.
    std::vector<CProjectFolderWrite> written;
    for (;;) {
        ShowPrompt(kPromptProjectInfo);
        CDlgProjectInfo dialog;
        if (dialog.RunForDocument(&document, fromTemplate ? kTemplateMode : kProjectMode) != IDOK) {
            for (auto write = written.rbegin(); write != written.rend(); ++write) TakeBackProjectFolder(*write);
            return false;
        }
        if (!fromTemplate || RunTemplateFlow()) return true;
        // Moved out because the dialog, which holds the record, is destroyed at the end of this
        // turn.
        if (dialog.m_written) written.push_back(std::move(*dialog.m_written));
    }
}

bool CFileNewCommand::RunTemplateFlow()
{
    CTemplateManagerDlg dialog;
    dialog.m_strFolder = g_cSystemSettings.m_strStoneTemplateFolder;
    if (dialog.DoModal() != IDOK) return false;
    const CString path = dialog.m_strTemplate;
    // The folder is kept even if the template turns out to be unusable, so the next dialog opens
    // there.
    g_cSystemSettings.m_strStoneTemplateFolder = std::filesystem::path(path.c_str()).parent_path().string() + "/";
    m_strTemplatePath = path;
    // Either companion may be missing and its path empty. The flow that needs one checks it: the
    // site flow the .WJP, the deformed part flow the .WJL.
    m_strModelPath = Companion(path, ".WJL");
    m_strPartPath = Companion(path, ".WJP");
    switch (ReadStoneTemplateKind(path)) {
    case 0: return true;   // a blank sheet: the new document stays empty
    case 1: return RunSiteFlow();
    case 2: return RunDeformedPartFlow();
    default: return false;
    }
}

CFileNewCommand::CFileNewCommand(int id) : CModelCommand(id)
{
    // The first argument is a placeholder without an element kind; only the second, a point, is
    // really picked.
    m_args[0].SetKind(0, 0, 0);
    m_args[1].SetKind(kPointKind, 0, 0);
}

CPickArgument* CFileNewCommand::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_args[index] : nullptr;
}

void CFileNewCommand::NextStep(unsigned code)
{
    StartStep(FindArgumentFor(code));
}

// Switches between idling (0) and picking a point (1). Leaving step 1, for whatever step, ends the
// pick: a point that was given moves the panel's body, and the command idles again.
void CFileNewCommand::StartStep(int step)
{
    // A later step has meaning only as the end of a running point pick.
    if (step > 1 && m_nStep != 1) return;
    if (m_nStep == 1 && step != 1) {
        if (m_pPanel) {
            m_pPanel->m_bPicking = 0;
            if (m_args[1].HasPicks() && m_pPanel->m_pDocument) {
                // The point is read before Reset below clears it. The body moves by its negative,
                // which brings the picked point to the origin: a pick at (100, 50, 20) moves it by
                // (-100, -50, -20).
                const CCoord point = m_args[1].GetValue(0);
                const CAutosaveOff off;
                m_pPanel->m_pDocument->ExecuteCommand(
                    FormatString("#B{BID[%d]} #v{Coord[%f,%f,%f]} $mvbd;", m_pPanel->m_nBody, -point.x, -point.y, -point.z),
                    1, 0);
                if (m_pPanel->m_pView) m_pPanel->m_pView->Redraw();
            }
        }
        m_args[1].Reset();
        // Whatever step was asked for, a finished pick goes back to idling.
        step = 0;
    }
    ResetArguments();
    if (step == 1) {
        // Comes after ResetArguments and marks the placeholder as given, so that the point is the
        // input being waited for.
        m_args[0].SetInputState(kInputClicked);
        m_nStep = 1;
        SetCurrentArgument(&m_args[1]);
        ShowPrompt(kPromptPosition);
        return;
    }
    m_nStep = 0;
    SetCurrentArgument(&m_args[0]);
    ShowPrompt(kPromptProjectInfo);
}

void CFileNewCommand::RestartPicks()
{
    StartStep(0);
}

void CFileNewCommand::StartPointPick()
{
    StartStep(1);
}

// Runs the panel with its document listed in the 3D template and its view active, then undoes
// both. On OK the preview document stays open for the caller to read and close; on any other
// result it is closed here, so the caller just returns.
bool CFileNewCommand::RunPanel(CDlgPartPreview& panel)
{
    CModelerAppServices* app = GetModelerAppServices();
    CDocTemplate* docTemplate = app->m_pTemplate3D;
    CModelerDoc* document = panel.m_pDocument;
    CModelerDoc* ownDocument = m_pDoc;
    CModelerView* ownView = m_pView;
    m_nArgs = 2;
    // StartStep reaches the panel through this pointer. It is cleared as soon as DoModal returns,
    // because the panel is a local of the caller.
    m_pPanel = &panel;
    StartStep(0);
    docTemplate->AddDocument(document);
    CModelerView* previous = app->GetActiveModelerView();
    app->SetActiveModelerView(panel.m_pView);
    msPgsFuncReset();
    CRegistry().ReadInt(m_strKey.c_str(), "bViewModeExt", &m_bViewModeExt);
    panel.m_bViewMode = m_bViewModeExt;
    panel.m_pOwner = this;
    const INT_PTR result = panel.DoModal();
    m_pPanel = nullptr;
    // The view mode is stored after a cancel too, since it is a display preference and not part of
    // the result.
    m_bViewModeExt = panel.m_bViewMode;
    CRegistry().WriteInt(m_strKey.c_str(), "bViewModeExt", m_bViewModeExt);
    app->SetActiveModelerView(previous);
    // The panel's run may have left the command on the preview document, and FinishTemplate sends
    // its texts to m_pDoc.
    m_pDoc = ownDocument;
    m_pView = ownView;
    docTemplate->RemoveDocument(document);
    if (result == IDOK) return true;
    ClosePanelDocument(document);
    return false;
}

// Accepts null, in which case only the new document's view and model 0 are brought back.
void CFileNewCommand::ClosePanelDocument(CModelerDoc* document)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (document) {
        // Back in the template's list so that its window closes as any document's does.
        app->m_pTemplate3D->AddDocument(document);
        document->SetModifiedFlag(FALSE);
        CModelerView* view = FirstModelerView(*document);
        if (view) app->SetActiveModelerView(view);
        CloseDocumentWindow(*document);
    }
    // Done after the close, so that the new document is the active one again when the caller goes
    // on.
    if (m_pView) app->SetActiveModelerView(m_pView);
    if (m_pDoc) m_pDoc->SelectModel(0);
}

bool CFileNewCommand::RunDeformedPartFlow()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (m_strModelPath.IsEmpty()) return false;
    const int readHistory = app->m_bReadHistory;
    // The history is not read for the preview. The setting is put back right after the opening and
    // before the null test, so a failure does not leave it off.
    app->m_bReadHistory = 0;
    auto* document = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->OpenDocumentFile(m_strModelPath.c_str(), FALSE));
    app->m_bReadHistory = readHistory;
    if (!document) return false;
    // Taken out of the template's list because RunPanel adds it for the panel's run and
    // ClosePanelDocument for the close.
    app->m_pTemplate3D->RemoveDocument(document);
    // The current frame and model are those of the file just opened, so they are read before
    // anything else can change them.
    const int frame = rbFCurrent();
    const int model = rbMCurrent();
    int body = 0;
    rbFBody(frame, &body);

    CDeformTemplate deformation;
    deformation.SetPaths(m_strTemplatePath);
    deformation.m_strStrPath = m_strTemplatePath;
    if (!deformation.LoadTemplate()) {
        // RunPanel has not been reached, so its cleanup does not apply and the document is closed
        // here.
        ClosePanelDocument(document);
        return false;
    }
    CDlgDeformPart panel;
    panel.m_pDocument = document;
    panel.m_pView = FirstModelerView(*document);
    panel.m_nModel = model;
    panel.m_nBody = body;
    panel.m_nFrame = frame;
    panel.m_pFunctions = &deformation.m_aFunctions;
    if (!RunPanel(panel)) return false;

    // Measured after the panel, so the box shows the deformed part. It holds the three minima and
    // then the three maxima: with x from 100 to 700, cx is -400 and the width 600, less the
    // shrink. The move centres the part in x and y and leaves its height alone.
    double box[6] = {};
    document->QueryModelGeometry(CId(kModelQuery, model, 0, 0, 0), box, 1);
    const double cx = -(box[0] + box[3]) / 2.0;
    const double cy = -(box[1] + box[4]) / 2.0;
    CString imports;
    {
        const PushedModel pushed(model);
        int count = 0;
        rbMBodyNumber(model, &count);
        for (int b = 1; b <= count; ++b) {
            int shells = 0;
            // Only the number of shells matters, so the list is freed at once. Bodies without a
            // shell are not imported.
            db_Free(rbBShell(b, &shells));
            if (shells == 0) continue;
            imports += FormatString("$strdrg #B{BID[%d,%d]} $import2 $enddrg $adapt2 #v{Coord[%f,%f,0.0]} $mvbd $compact $pop; ",
                                    model, b, cx, cy);
        }
    }
    if (!imports.IsEmpty()) imports.erase(imports.size() - 1);   // the text ends with its last ";"
    const bool done = FinishTemplate(imports, box[3] - box[0] - kSiteShrink, box[4] - box[1] - kSiteShrink, {});
    ClosePanelDocument(document);
    return done;
}

bool CFileNewCommand::RunSiteFlow()
{
    if (m_strPartPath.IsEmpty()) return false;
    CModelerDoc* document = OpenPreviewDocument();
    if (!document) return false;
    PreviewPart part;
    // Runs the template's part in the preview document, which gives the model, body and frame for
    // the panel.
    if (!RunVariablePartIn(*document, m_strPartPath, part)) {
        ClosePanelDocument(document);
        return false;
    }
    const int model = part.model;
    const int body = part.body;
    const int frame = part.frame;
    document->ExecuteCommand(FormatString("#F{FID[%d]} $selfrm;", frame), 1, 0);
    CDlgVariablePart panel;
    panel.m_pDocument = document;
    panel.m_pView = FirstModelerView(*document);
    panel.m_nModel = model;
    panel.m_nBody = body;
    panel.m_nFrame = frame;
    if (!RunPanel(panel)) return false;

    std::vector<std::array<double, 3>> corners;
    {
        const PushedModel pushed(model);
        const ModelCoordinates coordinates;
        int loops = 0;
        rbBLoopNumber(body, &loops);
        // Takes the corners of the first live loop that has vertices and ignores the rest, as the
        // site needs a single outline.
        for (int loop = 0; loop <= loops && corners.empty(); ++loop) {
            if (rbLStatus(body, loop) != 1) continue;
            int count = 0;
            // (edge, vertex) pairs along the loop
            int* steps = rbLEdgeVertex(body, loop, &count);
            for (int i = 0; i < count; ++i) {
                std::array<double, 3> p{};
                // The list holds two numbers per step with the vertex second, so four steps are
                // read at indices 1, 3, 5 and 7.
                rbVPosition(body, steps[2 * i + 1], p.data());
                corners.push_back(p);
            }
            db_Free(steps);
        }
    }
    double box[6] = {};
    document->QueryModelGeometry(CId(kModelQuery, model, 0, 0, 0), box, 1);
    // A site brings no bodies, so the first text is empty and only the size and the outline are
    // sent.
    const bool done = FinishTemplate({}, box[3] - box[0] - kSiteShrink, box[4] - box[1] - kSiteShrink, SiteOutlineOf(corners));
    ClosePanelDocument(document);
    return done;
}

// Sends the texts in a fixed order: the imports if there are any, the site size, then the outline
// if it has points. It is all or nothing: when one text fails, the history goes back to the mark
// and the project file is not touched.
bool CFileNewCommand::FinishTemplate(const CString& firstText, double width, double depth,
                                     const std::vector<double>& outline)
{
    std::vector<CString> texts;
    if (!firstText.IsEmpty()) texts.push_back(firstText);
    texts.push_back(FormatString("#F{FID[1]} #l{%f} #l{%f} $SetFSite", width, depth));
    if (!outline.empty()) {
        // The outline is a flat list of x, y pairs, so the count is half its length: four corners
        // with their midpoints make 16 values and #K{8}.
        CString points = FormatString("#F{FID[1]} #K{%d} [", int(outline.size() / 2));
        for (double value : outline) points += FormatString("#W{%f} ", value);
        texts.push_back(points + "] $SetFSitePoint");
    }
    m_pDoc->SelectModel(0);
    // The mark must precede the first text, as a rollback undoes only what came after it.
    MarkHistory();
    {
        const CAutosaveOff off;
        for (const CString& text : texts) {
            if (SendCommandText(text, 1)) continue;
            RollBackToMark();
            return false;
        }
    }
    WriteProjectSiteSize(width, depth);
    CompactHistory();
    return true;
}

// Writes the size into the project's own record, a .csv named like its folder: project "P1" has
// P1/P1.csv under the data folder. Without a project name, or with an unreadable or empty record,
// nothing is written, and the new document is kept all the same.
void CFileNewCommand::WriteProjectSiteSize(double width, double depth)
{
    const CInfModel* information = m_pDoc->GetModelInfo();
    if (!information || information->projectName.IsEmpty()) return;
    const std::filesystem::path folder =
        std::filesystem::path(g_cSystemSettings.m_strDataFolder.c_str()) / information->projectName.c_str();
    const std::filesystem::path file = folder / (folder.filename().string() + ".csv");
    std::string record;
    if (AfxReadRegularFile(file.c_str(), record) != 0) return;
    if (record.empty()) return;
    // The record is in code page 932 on disk, while the field handling works on UTF-8, hence a
    // conversion each way.
    const std::string bytes =
        Cp932FromUtf8(ProjectLineWithSiteSize(Utf8FromCp932(record).c_str(), width, depth).c_str());
    AfxWriteFileReplacing(file.c_str(), bytes.data(), bytes.size());
}

// Puts the midpoint of the edge to the next corner after each corner, in x and y only. Corners
// (0,0), (10,0), (10,6) give (0,0), (5,0), (10,0), (10,3), (10,6), (5,3). No corners give an empty
// list, which FinishTemplate takes as no outline.
std::vector<double> SiteOutlineOf(const std::vector<std::array<double, 3>>& corners)
{
    std::vector<double> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& p = corners[i];
        // The modulo joins the last corner to the first, so the closing edge gets its midpoint
        // too.
        const auto& q = corners[(i + 1) % corners.size()];
        outline.insert(outline.end(), {p[0], p[1], (p[0] + q[0]) / 2.0, (p[1] + q[1]) / 2.0});
    }
    return outline;
}

CString ProjectLineWithSiteSize(const CString& line, double width, double depth)
{
    std::vector<std::string> fields = CsvRecordFields(line.c_str());
    // A record too short to have both size fields is returned unchanged.
    if (fields.size() < 6) return line;
    // The sixth field gets its closing comma when it ended the line.
    if (fields.size() == 6) fields.emplace_back();
    // Width and depth are the fifth and sixth fields, in that order; the others are written back
    // as they were read.
    fields[4] = FormatString("%f", width).c_str();
    fields[5] = FormatString("%f", depth).c_str();
    return CString(CsvLine(fields));
}
