/*
 * Runs a template editor as a modal dialog that takes turns with picking in the model view.
 * OnCommand obtains a template and its model document, then RunEditor shows the dialog. A pick
 * request closes the dialog and starts a pick step; when that step ends, EndPickStep hands the
 * picks to the work function or work command and opens the dialog again on the same page. Other
 * dialog results lead to Finish, which ends the command. The step number doubles as the argument's
 * index, with 0 for no picking.
 */
#include "StrTemplateCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgPartPreview.h"
#include "panels/DlgTemplateManager.h"
#include "DocTemplate.h"
#include "shell/FilePreviewOpenDialog.h"
#include "FrameWnd.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "PartPreviewDocument.h"
#include "shell/SystemSettings.h"
#include "View.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr int kPromptDialog = 20843;
constexpr int kPromptReferenceFaces = 51127;
constexpr int kPromptSecondReference = 51128;
constexpr int kPromptShells = 51129;
constexpr int kPromptFaces = 51130;
constexpr int kPromptModelFile = 51131;
constexpr int kPromptTemplateFile = 51132;
constexpr int kPromptStart = 51133;
constexpr int kFaceList = 0x10000005;
constexpr int kShellList = 0x10000004;
constexpr int kFaceFilter = 6;
constexpr int kListOptions = 0x2200;

void AppendUnique(CIdArray& ids, const CId& id)
{
    // Ids count as equal when body and entity agree, so an item picked again in a later step is
    // not listed twice. Writing at the index equal to the size appends.
    for (int i = 0; i < ids.GetSize(); ++i)
        if (ids.GetAt(i).body == id.body && ids.GetAt(i).entity == id.entity) return;
    ids.ElementAt(ids.GetSize()) = CId(0, 0, id.body, id.entity, 0);
}

CFrameWnd* FrameOf(CModelerView* view) { return view ? view->GetParentFrame() : nullptr; }

}  // namespace

CStrTemplateCommand::CStrTemplateCommand(int id) : CModelCommand(id)
{
    // Argument 0 gets no kind here: it is the current one while nothing is picked. Arguments 1 to
    // 3 serve the reference faces, the shells and the faces.
    m_nArgs = 4;
    m_arguments[1].SetKind(kFaceList, 0, 1);
    m_arguments[1].SetMask(kListOptions);
    m_arguments[1].m_nElementFilter = kFaceFilter;
    m_arguments[2].SetKind(kShellList, 0, 1);
    m_arguments[2].SetMask(kListOptions);
    m_arguments[3].SetKind(kFaceList, 0, 1);
    m_arguments[3].SetMask(kListOptions);
}

CPickArgument* CStrTemplateCommand::GetArgument(int index)
{
    return index >= 0 && index < 4 ? &m_arguments[index] : nullptr;
}

bool CStrTemplateCommand::TakeModelDocument(CDocument* opened)
{
    auto* document = dynamic_cast<CModelerDoc*>(opened);
    // The document the command already works on is refused as well, so the command goes on only
    // with a newly opened one.
    if (!document || document == m_pDoc) return false;
    m_pDoc = document;
    m_pView = FirstModelerView(*document);
    return m_pView != nullptr;
}

int CStrTemplateCommand::OnCommand()
{
    m_bActive = 0;
    m_bCloseModel = 1;
    ShowPrompt(kPromptStart);
    CModelerAppServices* app = GetModelerAppServices();
    CDlg1634 start;
    // Each way out before the editor opens has to end the command itself. Choice 0 takes a model
    // file, choice 2 counts as a cancel, and another value leads to the template manager.
    if (!app || start.DoModal() != IDOK || start.m_nChoice == 2) {
        CCommandManager::EndCommand();
        return 0;
    }
    CDocument* opened = nullptr;
    if (start.m_nChoice == 0) {
        ShowPrompt(kPromptModelFile);
        CFilePreviewOpenDialog dialog(TRUE, "wjl", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                                      "モデルファイル (*.wjl)|*.wjl||", app->m_pMainWnd);
        // The dialog structure holds only a pointer to the folder text, so this string must live
        // until DoModal returns.
        const std::string folder = g_cSystemSettings.m_strStoneTemplateFolder.c_str();
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
        if (dialog.DoModal() != IDOK) {
            CCommandManager::EndCommand();
            return 0;
        }
        m_template.SetPaths(dialog.GetPathName());
        opened = app->OpenDocumentFile(dialog.GetPathName().c_str());
    } else {
        ShowPrompt(kPromptTemplateFile);
        CTemplateManagerDlg manager(app->m_pMainWnd);
        manager.m_strFolder = g_cSystemSettings.m_strStoneTemplateFolder;
        if (manager.DoModal() != IDOK) {
            CCommandManager::EndCommand();
            return 0;
        }
        m_template.SetPaths(manager.m_strTemplate);
        if (!m_template.LoadTemplate()) {
            CCommandManager::EndCommand();
            return 0;
        }
        m_template.LoadText();
        std::error_code error;
        // A missing model brings only the message; opened stays null and TakeModelDocument then
        // ends the command. With the error code argument a file system failure counts as missing
        // instead of throwing.
        if (std::filesystem::exists(m_template.m_strModelPath.c_str(), error))
            opened = app->OpenDocumentFile(m_template.m_strModelPath.c_str());
        else
            AfxMessageBox(("モデルデータ\n\n" + m_template.m_strModelPath + "\n\nが存在していません").c_str(), MB_OK);
    }
    if (!TakeModelDocument(opened)) {
        CCommandManager::EndCommand();
        return 0;
    }
    if (CFrameWnd* frame = FrameOf(m_pView)) frame->ActivateFrame(SW_RESTORE);
    RunEditor(0);
    return 0;
}

void CStrTemplateCommand::RunEditor(int page)
{
    m_bActive = 1;
    ShowPrompt(kPromptDialog);
    CDlgStrTemplate editor(*this, m_pDoc, m_pView, page);
    const INT_PTR result = editor.DoModal();
    // The dialog is closed but the command goes on: returning lets the view receive the clicks,
    // and EndPickStep comes back here afterwards.
    if (result == kPickRequest) {
        StartPickStep(editor.m_nPendingPick);
        return;
    }
    Finish();
}

void CStrTemplateCommand::Finish()
{
    m_bActive = 0;
    // The work objects are released before the model's window closes. The document and view
    // pointers are cleared after it, as they may no longer be used, and EndCommand comes last.
    m_pWorkFunction.reset();
    m_pWorkCommand.reset();
    if (m_bCloseModel)
        if (CFrameWnd* frame = FrameOf(m_pView)) frame->SendMessage(WM_CLOSE);
    m_pDoc = nullptr;
    m_pView = nullptr;
    CCommandManager::EndCommand();
}

void CStrTemplateCommand::StartPickStep(int step)
{
    ResetArguments();
    // Arguments before the wanted one are marked as clicked so that they count as given; for step
    // 3 these are 1 and 2.
    for (int i = 1; i < step; ++i) m_arguments[i].SetInputState(kInputClicked);
    m_nStep = step;
    SetCurrentArgument(&m_arguments[step]);
    m_bActive = 1;
    ShowPrompt(step == kPickReferenceFaces ? kPromptReferenceFaces : step == kPickShells ? kPromptShells : kPromptFaces);
}

int CStrTemplateCommand::OnLButtonDown(int x, int y)
{
    // The base class takes the pick first, so a count of 1 means the first reference face has just
    // been accepted.
    const int result = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == kPickReferenceFaces && m_arguments[1].GetPickCount() == 1) ShowPrompt(kPromptSecondReference);
    return result;
}

int CStrTemplateCommand::OnStepBack()
{
    if (m_nStep == 0) return 0;
    CPickArgument& argument = m_arguments[m_nStep];
    // A step back with nothing left to undo leaves the pick step and reopens the dialog.
    if (!argument.HasPicks()) {
        EndPickStep();
        return 0;
    }
    const int result = CModelCommand::OnStepBack();
    if (m_nStep == kPickReferenceFaces && !m_arguments[1].HasPicks()) ShowPrompt(kPromptReferenceFaces);
    return result;
}

int CStrTemplateCommand::OnEnter()
{
    if (m_nStep == 0) return 0;
    if (m_nStep == kPickReferenceFaces) {
        CPickArgument& faces = m_arguments[1];
        if (faces.GetPickCount() < 2) {
            AfxMessageBox("基準となる面は２つ指示してください。", MB_OK);
            return 0;
        }
        const CId first = faces.GetPickedId(0);
        const CId second = faces.GetPickedId(1);
        double n1[3] = {}, n2[3] = {};
        rbLNormal(first.body, first.entity, n1);
        rbLNormal(second.body, second.entity, n2);
        // Parallel faces have normals that agree or cancel in each component within dbEps. (0,0,1)
        // and (0,0,-1) pass as opposite, while (0,0,1) and (0,1,0) pass neither test and bring the
        // message.
        bool same = true, opposite = true;
        for (int i = 0; i < 3; ++i) {
            same = same && std::fabs(n2[i] - n1[i]) <= dbEps;
            opposite = opposite && std::fabs(n2[i] + n1[i]) <= dbEps;
        }
        if (!same && !opposite)
            AfxMessageBox("指示した面は平行ではありません。\n\n※平行な２つの面を指示してください。", MB_ICONINFORMATION);
    }
    EndPickStep();
    return 0;
}

void CStrTemplateCommand::EndPickStep()
{
    // Kept in a local because m_nStep is cleared before the dialog opens, and RunEditor needs the
    // number as its page.
    const int step = m_nStep;
    CPickArgument& argument = m_arguments[step];
    if (step == kPickReferenceFaces && m_pWorkFunction) {
        // New reference faces replace the earlier pair, whereas picked shells and faces are added
        // to those already listed.
        m_pWorkFunction->m_aDimension.SetSize(0);
        for (int i = 0; i < argument.GetPickCount() && i < 2; ++i) {
            const CId face = argument.GetPickedId(i);
            m_pWorkFunction->m_aDimension.ElementAt(i) = CId(0, 0, face.body, face.entity, 0);
        }
    } else if (m_pWorkCommand) {
        CIdArray& into = step == kPickShells ? m_pWorkCommand->m_aShells : m_pWorkCommand->m_aLoops;
        for (int i = 0; i < argument.GetPickCount(); ++i) AppendUnique(into, argument.GetPickedId(i));
    }
    argument.Reset();
    if (m_pDoc) ClearDocumentMarks(false);
    m_nStep = 0;
    SetCurrentArgument(&m_arguments[0]);
    RunEditor(step);
}

void CStrTemplateCommand::OnCancel()
{
    if (m_nStep == 0) return;
    if (AfxMessageBox("モデルビューには戻れません。\nダイアログを表示しますか？", MB_YESNO) != IDYES) return;
    CDlgStrTemplate editor(*this, m_pDoc, m_pView, m_nStep);
    editor.DoModal();
}

// The trial runs on a second document opened from the file on disk, so changes not yet saved do
// not show in it. A document without a path, or whose file is gone, ends in the error message.
void CStrTemplateCommand::TryOutTemplate(const CDeformTemplate& deformTemplate, CModelerDoc* document)
{
    CModelerAppServices* app = GetModelerAppServices();
    const CString path = document ? document->GetPathName() : CString();
    std::error_code error;
    CModelerDoc* copy = nullptr;
    if (app && !path.IsEmpty() && std::filesystem::exists(path.c_str(), error))
        copy = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->OpenDocumentFile(path.c_str(), FALSE));
    CModelerView* copyView = copy ? FirstModelerView(*copy) : nullptr;
    if (!copyView) {
        if (copy) ClosePreviewDocument(copy);
        AfxMessageBox("エラー：形状の取り込みに失敗しました", MB_OK);
        return;
    }
    std::vector<std::unique_ptr<CDeformFunction>> functions;
    // The panel works on copies of the function objects and not on the template's own.
    for (const auto& function : deformTemplate.m_aFunctions) functions.push_back(std::make_unique<CDeformFunction>(*function));
    CDlgDeformPart panel;
    panel.m_pDocument = copy;
    panel.m_pView = copyView;
    panel.m_nModel = rbMCurrent();
    panel.m_nFrame = rbFCurrent();
    rbFBody(panel.m_nFrame, &panel.m_nBody);
    panel.m_pFunctions = &functions;
    // The command's own document and view are kept aside and put back after the panel, so whatever
    // is set while the copy's view is active does not stay.
    CModelerDoc* ownDocument = m_pDoc;
    CModelerView* ownView = m_pView;
    CModelerView* previous = app->SetActiveModelerView(copyView);
    panel.DoModal();
    m_pDoc = ownDocument;
    m_pView = ownView;
    ClosePreviewDocument(copy);
    // The view active before the trial returns, or the command's own when there was none, and only
    // then is the default model of the command's document selected again.
    app->SetActiveModelerView(previous ? previous : ownView);
    if (m_pDoc) m_pDoc->SelectDefaultModel();
}
