/*
 * Runs the joint commands for faces, shells and the whole model, each ending in a kernel text or a
 * changed setting. The picking commands work in steps: NextStep finds the open argument, asks for
 * values in a panel where they are needed, sends the text and starts again. While they wait for
 * the first pick, loops with a non-zero JOINT width are highlighted, and the highlight goes before
 * the text is sent or on cancel. The face and shell commands start each other when the pick mode
 * changes, and both take their first joint width from the system settings.
 */
#include "JointCommands.h"

#include "framework/CommandHost.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "panels/DlgInputValue.h"
#include "panels/DlgJointWidth.h"
#include "panels/DlgModelJoint.h"
#include "shell/CValueInputWnd.h"
#include "Lib/Frame.h"
#include "Lib/GLViewport.h"
#include "Lib/Plane.h"
#include "KitGeometry.h"
#include "framework/SheetParam.h"
#include "panels/SheetStoneShellJoint.h"
#include "Cp932.h"
#include "CommandSettings.h"
#include "KernelTolerance.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitModel.h"
#include "stone/LoopShell.h"
#include "MessageService.h"
#include "Lib/MirrorBody.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "Lib/PrimitivePoint.h"
#include "shell/SystemSettings.h"
#include "WinMessages.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kFaceKind = 0x10000005;
// The pick modes are single bits, so OnCommand can combine two of them in one SetPickMode call.
constexpr int kBodyMode = 1;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
// The same number serves two purposes: the holder is passed to the attribute calls, the element
// kind goes into a CId. They are not interchangeable by meaning.
constexpr int kLoopHolder = 3;
constexpr int kLoopElement = 3;
constexpr int kHoleLoop = 1;
constexpr int kSolidShell = 3;
constexpr int kFaceFilter = 6;
constexpr int kListOptions = 0x2200;
constexpr int kPromptBodies = 20785;
constexpr int kPromptFaces = 20787;
constexpr int kPromptPanel = 20843;
constexpr UINT kWidthLabel = 20051;
constexpr int kShellKind = 0x10000004;
constexpr int kShellFilter = 8;
constexpr int kTwoPointsKind = 4;
constexpr int kVectorPage = 259;
constexpr UINT kVectorCaption = 20018;
constexpr int kPromptShells = 20786;
constexpr int kPromptFirstPoint = 21017;
constexpr int kPromptSecondPoint = 21018;

// The message is posted, not sent, so the running command returns from its handler before the next
// command starts. Without a main window nothing happens.
void PostCommand(UINT id)
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd) app->m_pMainWnd->PostMessage(WM_COMMAND, id, 0);
}

CModelerAppServices* App()
{
    return GetModelerAppServices();
}

}  // namespace

// Collects the loops to show from the display list's mirror of each body with status 1, then
// replaces the current hits with them in one go. Bodies that have no mirror element are passed
// over.
void HighlightJointLoops(CModelerDoc& document)
{
    CDisplayList* list = document.GetDisplayList();
    if (!list) return;
    int count = 0;
    rbMBodyNumber(document.GetKernelModel(), &count);
    CIdArray ids;
    for (int body = 1; body <= count; ++body) {
        if (rbBInStatus(body) != 1) continue;
        auto* mirror = dynamic_cast<CBody*>(list->FindElement(2, body, 0));
        if (!mirror) continue;
        mirror->loops.ForEach([&](CElement* element) {
            const int loop = element->key;
            if (rbLPCType(body, loop) == kHoleLoop || !atIsName(body, loop, kLoopHolder, "JOINT")) return;
            double width = 0.0;
            // The attribute counts only when exactly the size of a double was read; otherwise
            // width would not hold a usable value.
            if (atGet(body, loop, kLoopHolder, "JOINT", sizeof width, &width) != int(sizeof width)) return;
            // A width of 0.0, which the reset command writes, counts as no joint, so reset loops
            // drop out of the highlight.
            if (std::fabs(width) > dbEps) ids.ElementAt(ids.GetSize()) = CId(kLoopElement, 0, body, loop, 0);
        });
    }
    list->RemoveHits(nullptr);
    document.SelectDefaultModel();
    list->AddHits(ids);
    document.RedrawViews();
}

void RemoveJointHighlight(CModelerDoc& document)
{
    if (CDisplayList* list = document.GetDisplayList()) list->RemoveHits(nullptr);
    document.RedrawViews();
}

// The system setting is read once, here. A width typed later stays in this command and is not
// written back.
CJointCommand::CJointCommand(int id) : CModelCommand(id), m_dWidth(g_cSystemSettings.m_dStoneJoint)
{
    m_nArgs = 1;
}

CJointCommand::~CJointCommand() = default;

CPickArgument* CJointCommand::GetArgument(int index)
{
    return index == 0 ? &m_faces : nullptr;
}

int CJointCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kShellMode | kFaceMode, kFaceMode);
    // In shell mode the shell command has already been posted, so this one stops before setting up
    // its argument.
    if (!OnDocumentChanged(app ? app->GetPickMode() : kFaceMode)) return 0;
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

int CJointCommand::OnDocumentChanged(int mode)
{
    if (mode == kShellMode) {
        PostCommand(ID_STONE_SHELL_JOINT);
        return 0;
    }
    m_faces.SetKind(kFaceKind, 0, 1);
    m_faces.SetMask(kListOptions);
    m_faces.m_nElementFilter = kFaceFilter;
    return 1;
}

int CJointCommand::GetContextMenuRow()
{
    return m_faces.HasPicks() ? 6 : 4;
}

void CJointCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

// Puts a marker on the centre of each picked face so the user sees the choice behind the width
// panel. The first face that is not on a solid shell stops the loop, and the markers already
// placed are taken away again.
bool CJointCommand::MakePreview()
{
    if (!m_pDoc) return false;
    CDisplayList* list = m_pDoc->GetDisplayList();
    // A tenth of the height the view shows, pointing into the face.
    CGLViewport* viewport = m_pView ? GetCommandView()->GetViewport() : nullptr;
    const double shown = viewport ? viewport->GetCamera().ShownHeight() : 1.0;
    // The minus sign turns the outward normal round. With a shown height of 2000 the factor is
    // -200, so the normal (0, 0, 1) becomes the vector (0, 0, -200).
    const double factor = shown * -0.1;
    // The previous kernel mode is put back after the loop, so the loop must be left by break and
    // not by return.
    const int mode = rbSetMcMode(1);
    bool ok = true;
    for (int i = 0; i < m_faces.GetPickCount() && ok; ++i) {
        const CId face = m_faces.GetPickedId(i);
        const int shell = ShellOfLoop(face.body, face.entity);
        if (rbShType(face.body, shell) != kSolidShell) {
            MessageBeep(1);
            AfxMessageBox("ソリッドシェル以外の面は指定しないでください。", MB_OK);
            ok = false;
            break;
        }
        double centre[3];
        double normal[3];
        raLSfCenter(face.body, face.entity, centre);
        rbLNormal(face.body, face.entity, normal);
        auto* marker = new CPointsPrimitive(CCoord(centre[0], centre[1], centre[2]),
                                            CVector(normal[0] * factor, normal[1] * factor, normal[2] * factor));
        marker->SetColor(CColor(1.0f, 1.0f, 1.0f, 1.0f));
        // The display list takes the marker only when it accepts it; a refused one is still owned
        // here and has to be deleted. The count covers accepted markers only and tells
        // RemovePreview whether there is anything to erase.
        if (list->AddTemporaryPrimitive(kTempKept, marker, CId())) ++m_nPreviewMarkers;
        else delete marker;
    }
    rbSetMcMode(mode);
    if (!ok) RemovePreview();
    else if (m_pView) m_pDoc->RedrawViews();
    return ok;
}

void CJointCommand::RemovePreview()
{
    if (m_nPreviewMarkers && m_pDoc && m_pView)
        m_pDoc->GetDisplayList()->EraseTemporary(GetCommandView()->GetViewport(), kTempKept, CId());
    m_nPreviewMarkers = 0;
}

void CJointCommand::NextStep(unsigned code)
{
    const int old = m_nStep;
    m_nStep = FindArgumentFor(code);
    // Only the change from 0 to 1, when the picking has just ended, brings up the preview and the
    // panel.
    if (old == 0 && m_nStep == 1) {
        if (!MakePreview()) {
            // Back at step 0 the block that executes is skipped, and the end of the method asks
            // for faces again. A cancelled panel takes the same way.
            m_nStep = 0;
            m_faces.SetInputState(0);
        } else {
            ShowPrompt(kPromptPanel);
            CDlgInputValue panel;
            panel.SetRange(0.0, 1000000.0);
            double width = m_dWidth;
            if (panel.DoModalWith(UINT(m_nID), kWidthLabel, width) != IDOK) {
                RemovePreview();
                m_nStep = 0;
                m_faces.SetInputState(0);
            } else {
                // The accepted width becomes the panel's starting value on the next round.
                m_dWidth = width;
            }
        }
    }
    // The old highlight goes before the kernel changes the loops. After the run control reaches
    // the end of the method, where the highlight is built again and includes the new joints.
    if (m_nStep == 1) {
        if (m_pDoc) RemoveJointHighlight(*m_pDoc);
        Execute();
        ResetArguments();
    } else if (m_nStep > 1) {
        // Steps past the single argument are lowered by one and left without a new prompt.
        m_nStep -= 1;
        return;
    }
    if (m_pDoc) HighlightJointLoops(*m_pDoc);
    SetCurrentArgument(&m_faces);
    ShowPrompt(kPromptFaces);
}

int CJointCommand::Execute()
{
    RemovePreview();
    CString faces;
    m_faces.GetCommandText(faces);
    // The width follows the face list as a #W value; where KernelReal gives no value, 0.000000 is
    // sent.
    return SendCommandText(faces + " #W{" + CString(KernelReal(m_dWidth).value_or("0.000000")) + "} $SetLJoint", 1);
}

void CJointCommand::OnCancel()
{
    // Markers and highlight belong to the document's display, not to this object, so they would
    // stay on screen if they were not removed here.
    RemovePreview();
    if (m_pDoc) RemoveJointHighlight(*m_pDoc);
    CModelCommand::OnCancel();
}

CJointResetCommand::CJointResetCommand(int id) : CModelCommand(id)
{
    m_nArgs = 1;
}

CPickArgument* CJointResetCommand::GetArgument(int index)
{
    return index == 0 ? &m_target : nullptr;
}

int CJointResetCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kBodyMode | kFaceMode, kFaceMode);
    // Both pick modes are handled within this command, so the result needs no check, unlike in the
    // joint command.
    OnDocumentChanged(app ? app->GetPickMode() : kFaceMode);
    SetArgumentCount(1);
    ResetArguments();
    return 1;
}

int CJointResetCommand::OnDocumentChanged(int mode)
{
    if (mode == kBodyMode) {
        m_target.SetKind(kBodyKind, 0, 0);
    } else {
        m_target.SetKind(kFaceKind, 0, 0);
        m_target.m_nElementFilter = kFaceFilter;
    }
    // Picks of the former kind are dropped, because Execute chooses the form of its text by the
    // argument's present kind.
    ResetArguments();
    m_nStep = 0;
    return 1;
}

void CJointResetCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        if (m_pDoc) RemoveJointHighlight(*m_pDoc);
        Execute();
        ResetArguments();
        m_nStep = 0;
    } else if (m_nStep > 1) {
        m_nStep -= 1;
        return;
    }
    if (m_pDoc) HighlightJointLoops(*m_pDoc);
    SetCurrentArgument(&m_target);
    ShowPrompt(m_target.GetKind() == kBodyKind ? kPromptBodies : kPromptFaces);
}

int CJointResetCommand::Execute()
{
    CString target;
    m_target.GetCommandText(target);
    // A body is followed by $B2L, while picked faces are put in brackets as a list. Both then get
    // the width 0.0, which HighlightJointLoops treats as no joint.
    const CString text =
        m_target.GetKind() == kBodyKind ? target + "$B2L #W{0.0} $SetLJoint" : "[" + target + "] #W{0.0} $SetLJoint";
    SendCommandText(text, 1);
    return 1;
}

void CJointResetCommand::OnCancel()
{
    if (m_pDoc) RemoveJointHighlight(*m_pDoc);
    CModelCommand::OnCancel();
}

CShellJointCommand::CShellJointCommand(int id) : CModelCommand(id), m_dJoint(g_cSystemSettings.m_dStoneJoint)
{
    m_nArgs = 2;
    // The joint width is not among the stored values: it starts from the system settings each
    // time, while the five division values come back from the last use.
    CShellJointCommand::LoadSettings();
}

CShellJointCommand::~CShellJointCommand()
{
    CShellJointCommand::SaveSettings();
}

int CShellJointCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"DivMode", &m_nDivMode}, {"DivNum", &m_nDivNum}, {"Dist", &m_dDist},
                                   {"Edge", &m_nEdge}, {"Center", &m_nCenter}});
    return 1;
}

int CShellJointCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"DivMode", &m_nDivMode}, {"DivNum", &m_nDivNum}, {"Dist", &m_dDist},
                                    {"Edge", &m_nEdge}, {"Center", &m_nCenter}});
    return 1;
}

CPickArgument* CShellJointCommand::GetArgument(int index)
{
    if (index == 0) return &m_shell;
    if (index == 1) return &m_direction;
    return nullptr;
}

int CShellJointCommand::OnCommand()
{
    CModelerAppServices* app = App();
    if (app) app->SetPickMode(kShellMode | kFaceMode, kShellMode);
    if (!OnDocumentChanged(app ? app->GetPickMode() : kShellMode)) return 0;
    SetArgumentCount(2);
    // This page lets the user type the direction as a vector; OnParamInput answers it. It is added
    // only after the check above, so a handover to the face command leaves no page behind.
    if (m_pSheet) m_pSheet->AddPages(kVectorPage, kVectorCaption);
    ResetArguments();
    return 1;
}

int CShellJointCommand::OnDocumentChanged(int mode)
{
    if (mode == kFaceMode) {
        PostCommand(ID_STONE_JOINT);
        return 0;
    }
    m_shell.SetKind(kShellKind, 0, 0);
    m_shell.SetMask(kListOptions);
    m_shell.m_nElementFilter = kShellFilter;
    m_direction.SetKind(kTwoPointsKind, 1, 0);
    m_direction.SetMask(kListOptions);
    return 1;
}

void CShellJointCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    // Without this the next run would take the old typed vector instead of its own picked points.
    // The numbers themselves stay, and NextStep shows them again in the value window.
    m_bTyped = false;
    m_nStep = 0;
}

int CShellJointCommand::OnParamInput(int code)
{
    if (code != kVectorPage || !m_pSheet) return 0;
    double vector[3];
    m_pSheet->GetValues(kVectorPage, vector);
    // Only a vector that is zero in all three parts is refused here. (0, 0, 5) passes, and
    // HasPlaneDirection turns it down later.
    if (std::fabs(vector[0]) <= dbEps && std::fabs(vector[1]) <= dbEps && std::fabs(vector[2]) <= dbEps) return 0;
    std::copy(vector, vector + 3, m_vTyped);
    m_bTyped = true;
    m_direction.SetInputState(kVectorPage | kInputTyped);
    m_direction.AddPoint(CCoord(vector[0], vector[1], vector[2]));
    // The step must be 1 so that NextStep can see the change from 1 to 2 that opens the division
    // sheet.
    m_nStep = 1;
    return 1;
}

// A typed vector is in the work plane's own axes; two picked points are projected onto the plane.
bool CShellJointCommand::HasPlaneDirection() const
{
    // The third part is along the plane's normal and gives no direction in the plane, so (0, 0, 5)
    // fails and (3, 0, 5) passes.
    if (m_bTyped) return std::fabs(m_vTyped[0]) > dbEps || std::fabs(m_vTyped[1]) > dbEps;
    if (!m_pDoc) return true;
    CPlane plane;
    if (CFrame* frame = m_pDoc->GetDisplayList()->GetCurrentFrame()) frame->GetPlane(plane);
    const double planeData[9] = {plane.origin[0], plane.origin[1], plane.origin[2], plane.normal[0], plane.normal[1],
                                 plane.normal[2], plane.xDir[0],   plane.xDir[1],   plane.xDir[2]};
    double ends[2][3];
    for (int i = 0; i < 2; ++i) {
        const CCoord point = m_direction.GetValue(i);
        const double p[3] = {point.x, point.y, point.z};
        clProjPlane(p, planeData, ends[i]);
    }
    // One differing coordinate is enough: (10, 20, 0) and (10, 25, 0) differ by 5 in the second.
    // Two points on the same normal of the plane project to one spot and give no direction.
    for (int k = 0; k < 3; ++k)
        if (std::fabs(ends[0][k] - ends[1][k]) > dbEps) return true;
    return false;
}

void CShellJointCommand::ForgetDirection()
{
    m_direction.Reset();
    m_direction.SetKind(kTwoPointsKind, 1, 0);
    m_bTyped = false;
}

// Checks the direction first, then runs the sheet. On false NextStep stays at the direction step,
// so nothing is sent.
bool CShellJointCommand::AskDivision()
{
    if (!HasPlaneDirection()) {
        AfxMessageBox("作業平面状の方向が求まりません。\n作業平面上の方向点を指示してください。", MB_OK);
        // A typed vector is dropped whole, while picked points are left to OnStepBack.
        if (m_bTyped) {
            ForgetDirection();
        } else {
            OnStepBack();
        }
        return false;
    }
    ShowPrompt(kPromptPanel);
    CSheetStoneShellJoint sheet{UINT(m_nID)};
    sheet.m_nDivMode = m_nDivMode;
    sheet.m_nDivNum = m_nDivNum;
    sheet.m_dDist = m_dDist;
    sheet.m_dJoint = m_dJoint;
    sheet.m_bEdge = m_nEdge;
    sheet.m_bCenter = m_nCenter;
    // Any way out other than the finish button discards the direction and leaves the division
    // values as they were, so the destructor stores only confirmed ones.
    if (sheet.RunWizard() != int(ID_WIZFINISH)) {
        if (m_pDoc) m_pDoc->ClearTempPoints();
        ForgetDirection();
        return false;
    }
    m_nDivMode = sheet.m_nDivMode;
    m_nDivNum = sheet.m_nDivNum;
    m_dDist = sheet.m_dDist;
    m_dJoint = sheet.m_dJoint;
    m_nEdge = sheet.m_bEdge;
    m_nCenter = sheet.m_bCenter;
    return true;
}

void CShellJointCommand::NextStep(unsigned code)
{
    const int old = m_nStep;
    m_nStep = FindArgumentFor(code);
    // A refused direction or a cancelled sheet puts the step back to 1, and the branch below asks
    // for the direction again.
    if (old == 1 && m_nStep == 2 && !AskDivision()) m_nStep = 1;
    if (m_nStep == 1) {
        // With one point already picked only the prompt changes; making the argument current again
        // is for the start of the direction step.
        if (m_direction.HasPicks()) {
            ShowPrompt(kPromptSecondPoint);
        } else {
            Activate();
            SetCurrentArgument(&m_direction);
            ShowPrompt(kPromptFirstPoint);
        }
        g_wndValueInput.SetPointText(CCoord(m_vTyped[0], m_vTyped[1], m_vTyped[2]), FALSE);
        return;
    }
    if (m_nStep == 2) {
        if (m_pDoc) RemoveJointHighlight(*m_pDoc);
        Execute();
        ResetArguments();
    } else if (m_nStep > 2) {
        // There are two arguments here, so a step of 3 becomes 1.
        m_nStep -= 2;
        return;
    }
    m_nStep = 0;
    if (m_pDoc) HighlightJointLoops(*m_pDoc);
    SetCurrentArgument(&m_shell);
    ShowPrompt(kPromptShells);
}

CString CShellJointCommand::CommandText()
{
    CString shell;
    m_shell.GetCommandText(shell);
    CString direction;
    // A typed vector is sent as it is: (100, 0, 0) gives "
    // #v{Coord[100.000000,0.000000,0.000000]}". Picked points are sent as their own text, followed
    // by $cc2v.
    if (m_bTyped) {
        direction = FormatString(" #v{Coord[%f,%f,%f]}", m_vTyped[0], m_vTyped[1], m_vTyped[2]);
    } else {
        m_direction.GetCommandText(direction);
        direction += " $cc2v";
    }
    // The values carry no names, so their order matters: the first #W is the division distance and
    // the second the joint width, and the last two #m are edge and centre.
    return shell + direction +
           FormatString("#m{%d} #K{%d} #W{%f} #W{%f} #m{%d} #m{%d} $StoneShellJoint", m_nDivMode, m_nDivNum, m_dDist,
                        m_dJoint, m_nEdge, m_nCenter);
}

int CShellJointCommand::Execute()
{
    return SendCommandText(CommandText(), 1);
}

void CShellJointCommand::OnCancel()
{
    if (m_pDoc) RemoveJointHighlight(*m_pDoc);
    CModelCommand::OnCancel();
}

CModelJointCommand::CModelJointCommand(int id) : CModelCommand(id)
{
    ReadCommandSettings(m_strKey, {{"bMeji", &m_bMeji}});
}

CModelJointCommand::~CModelJointCommand()
{
    WriteCommandSettings(m_strKey, {{"bMeji", &m_bMeji}});
}

// Swaps the last four bytes of the path, the length of ".WJL", for the cut suffix, so "a.WJL"
// becomes "a(目地切断).WJL". A path that already ends in the suffix is returned unchanged, so a second
// cut does not add it twice.
CString CModelJointCommand::JointCutPath(const CString& path)
{
    static const std::string suffix = Cp932FromUtf8("(目地切断).WJL");
    std::string bytes = Cp932FromUtf8(path.c_str());
    const auto sameNoCase = [](const std::string& a, const std::string& b) {
        // The casts are needed because tolower is undefined for negative values, and the lead
        // bytes of Japanese text are negative where char is signed.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    // The extra byte requires something before the suffix, so a path made of the suffix alone does
    // not count as already renamed.
    if (bytes.size() >= suffix.size() + 1 && sameNoCase(bytes.substr(bytes.size() - suffix.size()), suffix))
        return path;
    if (bytes.size() >= 4) bytes.resize(bytes.size() - 4);
    return Utf8FromCp932(bytes + suffix);
}

// Runs from start to end in one call: confirmation, save, panel, rename, cut. Refusing or failing
// at one stage skips the rest, but the highlight is removed and the command ended in every case.
int CModelJointCommand::OnCommand()
{
    ResetArguments();
    if (m_pDoc) HighlightJointLoops(*m_pDoc);
    ShowPrompt(0);
    if (m_pDoc && AfxMessageBox("目地切断をおこなうと、切断された目地は復元できません。コマンド実行前に現在のファイルを上書き保存します。",
                                MB_OKCANCEL) == IDOK) {
        ShowPrompt(20844);
        // The uncut model has to be on disk under its old name before the path changes, since cut
        // joints cannot be restored.
        if (m_pDoc->FileSave()) {
            ShowPrompt(kPromptPanel);
            CDlgModelJoint panel;
            panel.m_nChoice = m_bMeji;
            if (panel.DoModal() == IDOK) {
                // Only a model about to be cut takes the cut name; the recent list gets it once it is saved. A cut
                // the kit refused leaves the model uncut, under its own name.
                const CString uncut = m_pDoc->GetPathName();
                m_pDoc->SetPathName(JointCutPath(uncut).c_str(), FALSE);
                ShowPrompt(22010);
                // The choice is remembered once the panel is confirmed, even when the kernel then
                // refuses the cut.
                m_bMeji = panel.m_nChoice;
                if (!SendCommand(m_bMeji ? "#K{1} $StoneModelJoint2" : "$StoneModelJoint"))
                    m_pDoc->SetPathName(uncut.c_str(), FALSE);
            }
        }
    }
    if (m_pDoc) RemoveJointHighlight(*m_pDoc);
    CCommandManager::EndCommand();
    return 0;
}

int CJointWidthCommand::OnCommand()
{
    ShowPrompt(kPromptPanel);
    CDlgJointWidth panel;
    // The face and shell commands copy this setting when they are constructed, so one already
    // running keeps its own width.
    if (panel.DoModal() == IDOK) g_cSystemSettings.m_dStoneJoint = panel.m_dWidth;
    CCommandManager::EndCommand();
    return 0;
}
