#include "IntersectionCurveCommand.h"

#include "framework/CommandManager.h"
#include "panels/DlgFrameSelect.h"
#include "panels/DlgIntersectionCurve.h"
#include "DivideFacesCommand.h"
#include "FaceCommand.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "framework/PickArgument.h"
#include "framework/SheetParam.h"

#include <algorithm>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kPlaneKind = 2;
constexpr int kPickModes = 7;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kFaceShellTypes = 6;
constexpr int kSheet = 2;
constexpr int kSolid = 3;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;
constexpr int kModePage = 17;
constexpr int kBusyCursor = 3;
constexpr int kDrawKept = 768;
constexpr int kTouchingTolerance = 3;
constexpr int kLiveFace = 1;

constexpr int kSameBodies = 21036;
constexpr int kSameShells = 21037;
constexpr int kSameFaces = 21038;
constexpr int kFound = 21039;
constexpr int kNothingFound = 21040;
constexpr int kPromptPanel = 20843;

// The prompts of the first and the second argument by kind.
int ArgumentPrompt(int kind, int index)
{
    switch (kind) {
    case kBodyKind: return 21034 + index;
    case kShellKind: return 21032 + index;
    case kFaceSetKind: return 21030 + index;
    default: return 21028 + index;
    }
}

// The element kind of both arguments by the selection mode.
void SetElementKind(CPickArgument& argument, int mode, int faceSet)
{
    if (mode == kShellMode || mode == kFaceMode) SetFaceArgumentKind(argument, mode, faceSet);
    else argument.SetKind(kBodyKind, 0, 0);
}

bool SameBody(const CId& a, const CId& b)
{
    return a.model == b.model && a.body == b.body;
}

bool SameElement(const CId& a, const CId& b)
{
    return SameBody(a, b) && a.entity == b.entity;
}

bool IsSheetOrSolid(const CId& shell)
{
    const int type = rbShType(shell.body, shell.entity);
    return type == kSheet || type == kSolid;
}

CString FaceList(const CPickArgument& faces)
{
    CString text = " [ ";
    for (int i = 0; i < faces.GetPickCount(); ++i) {
        const CId face = faces.GetPickedId(i);
        text += FormatString(" #L{LID[%d,%d,%d]}", face.model, face.body, face.entity);
    }
    return text + " ] ";
}

std::vector<int> FacesOf(const CPickArgument& faces)
{
    std::vector<int> loops;
    for (int i = 0; i < faces.GetPickCount(); ++i) loops.push_back(faces.GetPickedId(i).entity);
    return loops;
}

std::vector<int> ShellFaces(const CId& shell)
{
    int count = 0;
    int* loops = rbShLoop(shell.body, shell.entity, &count);
    std::vector<int> faces(loops, loops + (loops ? count : 0));
    if (loops) db_Free(loops);
    return faces;
}

std::vector<int> BodyFaces(int body)
{
    std::vector<int> faces;
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
        if (rbLStatus(body, loop) == kLiveFace) faces.push_back(loop);
    return faces;
}

void EraseKeptDrawings()
{
    if (dr_Erase) dr_Erase(kDrawKept, 0, 0, 0);
}

// The first step: the elements asked for, or, while they hold picks, more of them.
void AskFirstElements(CModelCommand& command, CPickArgument& elements)
{
    if (elements.HasPicks()) {
        command.Activate();
    } else {
        command.Deactivate();
        command.SetCurrentArgument(&elements);
    }
    command.ShowPrompt(ArgumentPrompt(elements.GetKind(), 0));
}

void SetBusy(int kind)
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetCursorKind(kind);
}

}  // namespace

// ---- Elements against elements ---------------------------------------------------------------------------------

CIntersectionCurveElementsCommand::CIntersectionCurveElementsCommand(int id) : CTwoArgumentCommand(id) {}

int CIntersectionCurveElementsCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kPickModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

int CIntersectionCurveElementsCommand::OnDocumentChanged(int mode)
{
    SetElementKind(m_arg1, mode, m_bFaceSet);
    SetElementKind(m_arg2, mode, m_bFaceSet);
    ResetArguments();
    return 1;
}

int CIntersectionCurveElementsCommand::GetContextMenuRow()
{
    const bool set = m_arg1.GetKind() == kFaceSetKind;
    if (m_nStep == 0) return set && m_arg1.HasPicks() ? 6 : 4;
    if (m_nStep == 1) return set && m_arg2.HasPicks() ? 6 : 5;
    return -1;
}

void CIntersectionCurveElementsCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        if (!m_arg2.HasPicks()) {
            Activate();
            SetCurrentArgument(&m_arg2);
        }
        ShowPrompt(ArgumentPrompt(m_arg2.GetKind(), 1));
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    AskFirstElements(*this, m_arg1);
}

void CIntersectionCurveElementsCommand::OnCancel()
{
    EraseKeptDrawings();
    CModelCommand::OnCancel();
}

bool CIntersectionCurveElementsCommand::RefuseSameElements()
{
    const int kind = m_arg1.GetKind();
    int message = 0;
    if (kind == kBodyKind) {
        if (SameBody(m_arg1.GetPickedId(0), m_arg2.GetPickedId(0))) message = kSameBodies;
    } else if (kind == kShellKind) {
        if (SameElement(m_arg1.GetPickedId(0), m_arg2.GetPickedId(0))) message = kSameShells;
    } else {
        for (int i = 0; i < m_arg1.GetPickCount() && !message; ++i)
            for (int j = 0; j < m_arg2.GetPickCount() && !message; ++j)
                if (SameElement(m_arg1.GetPickedId(i), m_arg2.GetPickedId(j))) message = kSameFaces;
    }
    if (!message) return false;
    MessageBeep(1);
    AfxMessageBox(UINT(message));
    return true;
}

std::optional<CString> CIntersectionCurveElementsCommand::CommandText()
{
    if (RefuseSameElements()) return std::nullopt;
    const CId a = m_arg1.GetPickedId(0), b = m_arg2.GetPickedId(0);
    switch (m_arg1.GetKind()) {
    case kBodyKind:
        return FormatString(" #B{BID[%d,%d]} #B{BID[%d,%d]} $IntCurve1;", a.model, a.body, b.model, b.body);
    case kShellKind:
        // Only sheets and solids cross: a wire shell has no word, so nothing is sent for it.
        if (!IsSheetOrSolid(a) || !IsSheetOrSolid(b)) {
            MessageBeep(1);
            return std::nullopt;
        }
        return FormatString(" #L{LID[%d,%d,%d]} $L2S1 #L{LID[%d,%d,%d]} $L2S1 $IntCurve2;", a.model, a.body,
                            a.entity, b.model, b.body, b.entity);
    default:
        return FaceList(m_arg1) + FaceList(m_arg2) + " $IntCurve3";
    }
}

int CIntersectionCurveElementsCommand::Execute()
{
    SetBusy(kBusyCursor);
    const auto text = CommandText();
    const int sent = text ? SendCommandText(*text, 1) : 0;
    SetBusy(0);
    return sent;
}

// ---- Elements against a plane ----------------------------------------------------------------------------------

CIntersectionCurvePlaneCommand::CIntersectionCurvePlaneCommand(int id) : CTwoArgumentCommand(id) {}

int CIntersectionCurvePlaneCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kPickModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_arg2.SetKind(kPlaneKind, 1, 0);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(kCoordinatePage, kCoordinateCaption);
    ResetArguments();
    return 1;
}

int CIntersectionCurvePlaneCommand::OnDocumentChanged(int mode)
{
    const int option = GetPickOption();
    if (mode == kShellMode) {
        m_arg1.SetKind(kShellKind, 0, 0);
    } else if (mode == kFaceMode) {
        m_arg1.SetKind(kFaceKind, 0, 0);
        m_arg1.m_nShapeClassMask = kFaceShellTypes;
    } else {
        m_arg1.SetKind(kBodyKind, 0, 0);
    }
    m_arg1.m_bWindowSelection = option;
    ResetArguments();
    return 1;
}

int CIntersectionCurvePlaneCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_arg1.m_bWindowSelection ? 24 : 22;
    if (m_nStep == 1) return m_arg2.GetSubKind() == 6 ? 11 : 5;
    return -1;
}

void CIntersectionCurvePlaneCommand::AskElements()
{
    ResetArguments();
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(ArgumentPrompt(m_arg1.GetKind(), 0));
}

bool CIntersectionCurvePlaneCommand::ChooseFramePlane(CModelCommand& command, CPickArgument& plane, int& position,
                                                      int& reverse, int& selectFrame)
{
    command.Activate();
    command.ShowPrompt(kPromptPanel);
    CDlgFrameSelect panel(nullptr, TRUE);
    if (panel.DoModalWith(position, reverse, selectFrame) != IDOK) return false;
    position = panel.m_nPosition;
    reverse = panel.m_bReverse;
    selectFrame = panel.m_bSelectFrame;
    plane.SetKind(kPlaneKind, position + 1, 0);
    command.SetCurrentArgument(&plane);
    if (position <= 2 && !selectFrame) PostFinishList();
    else command.ShowPrompt(DividingPlanePrompt(plane));
    return true;
}

void CIntersectionCurvePlaneCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        if (m_arg2.HasPicks()) ShowPrompt(DividingPlanePrompt(m_arg2));
        else if (!ChooseFramePlane(*this, m_arg2, m_nAxisPosition, m_bReverse, m_bSelectFrame)) AskElements();
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    AskFirstElements(*this, m_arg1);
}

void CIntersectionCurvePlaneCommand::OnCancel()
{
    EraseKeptDrawings();
    CModelCommand::OnCancel();
}

int CIntersectionCurvePlaneCommand::Execute()
{
    const CString plane = m_arg2.GetFrameText(m_nAxisPosition, m_bSelectFrame, 0);
    if (m_arg1.GetKind() == kFaceKind) {
        CString faces;
        m_arg1.GetCommandText(faces);
        return SendCommandText(faces + plane + "$IntCurve6", 1);
    }
    const char* word = m_arg1.GetKind() == kBodyKind ? "$IntCurve4" : "$IntCurve5";
    std::vector<CString> texts;
    for (int i = 0; i < m_arg1.GetPickCount(); ++i) {
        CString item;
        m_arg1.GetItemText(i, item);
        texts.push_back(item + plane + word);
    }
    return SendCommandList(texts, 1);
}

// ---- The choice --------------------------------------------------------------------------------------------------

CIntersectionCurveCommand::CIntersectionCurveCommand(int id)
    : CModelCommand(id), m_elements(std::make_unique<CIntersectionCurveElementsCommand>(id)),
      m_plane(std::make_unique<CIntersectionCurvePlaneCommand>(id))
{
}

CIntersectionCurveCommand::~CIntersectionCurveCommand()
{
    m_pDelegate = nullptr;
}

bool CIntersectionCurveCommand::Choose()
{
    CDlgIntersectionCurve panel;
    panel.SetCaption(m_strName);
    panel.SetLabel(0, "形状要素間の干渉線生成");
    panel.SetLabel(1, "形状と平面の干渉線生成");
    panel.m_nChoice = m_nMode;
    if (panel.DoModal() != IDOK) return false;
    m_nMode = panel.m_nChoice;
    if (m_nMode == 1) SetDelegate(m_plane.get());
    else SetDelegate(m_elements.get());
    return true;
}

int CIntersectionCurveCommand::OnCommand()
{
    if (!Choose() || !CModelCommand::OnCommand()) {
        CCommandManager::EndCommand();
        return 0;
    }
    return 1;
}

int CIntersectionCurveCommand::HandleEvent(CModelerView* view, unsigned code, long a, long b, long c)
{
    // The sheet key asks for the choice again even while a sub-command runs.
    if (code == kEventToggleSheet && GetDelegate()) return ToggleParamSheet();
    return CModelCommand::HandleEvent(view, code, a, b, c);
}

int CIntersectionCurveCommand::ToggleParamSheet()
{
    CModelCommand* before = GetDelegate();
    if (!Choose()) return 0;
    CModelCommand* chosen = GetDelegate();
    if (chosen != before && chosen->OnCommand()) chosen->NextStep(kEventStart);
    return 1;
}

int CIntersectionCurveCommand::OnParamInput(int code)
{
    if (code == kModePage && m_pSheet) m_nMode = m_pSheet->GetValue(kModePage);
    return 0;
}

// ---- Interference display --------------------------------------------------------------------------------------

CInterferenceDisplayCommand::CInterferenceDisplayCommand(int id) : CIntersectionCurveElementsCommand(id) {}

bool CInterferenceDisplayCommand::DrawCrossings(int body1, const std::vector<int>& faces1, int body2,
                                                const std::vector<int>& faces2)
{
    static const int attribute[3] = {3, 1, 1};
    bool found = false;
    for (int f1 : faces1) {
        if (rbLStatus(body1, f1) != kLiveFace) continue;
        SurfSet set1{};
        if (!raLSurfSet(body1, f1, &set1)) {
            dbErrCode = 0;
            continue;
        }
        for (int f2 : faces2) {
            if (rbLStatus(body2, f2) != kLiveFace) continue;
            SurfSet set2{};
            if (!raLSurfSet(body2, f2, &set2)) {
                dbErrCode = 0;
                continue;
            }
            for (int s1 = 0; s1 < set1.count; ++s1) {
                for (int s2 = 0; s2 < set2.count; ++s2) {
                    CrossTable table{};
                    const int result = crSurfSurf(&set1.surfaces[s1], &set2.surfaces[s2], &table, kTouchingTolerance);
                    if (dbErrCode & 4) {
                        dbErrCode = 0;
                        crFreeCstab(&table);
                        continue;
                    }
                    if (result == 1) {
                        for (int c = 0; c < table.count; ++c) {
                            const CrossCurve& crossing = table.crossings[c];
                            if (dr_Curve && !dr_Curve(kDrawKept, crossing.count, crossing.pieces, attribute, 0, 0, 0))
                                dbErrCode = 0;
                        }
                        found = true;
                    }
                    crFreeCstab(&table);
                }
            }
            sf_FreeSfset(&set2);
        }
        sf_FreeSfset(&set1);
    }
    return found;
}

int CInterferenceDisplayCommand::Execute()
{
    if (RefuseSameElements()) return 0;
    const int kind = m_arg1.GetKind();
    const CId a = m_arg1.GetPickedId(0), b = m_arg2.GetPickedId(0);
    std::vector<int> faces1, faces2;
    if (kind == kBodyKind) {
        faces1 = BodyFaces(a.body);
        faces2 = BodyFaces(b.body);
    } else if (kind == kShellKind) {
        if (!IsSheetOrSolid(a) || !IsSheetOrSolid(b)) return 0;
        faces1 = ShellFaces(a);
        faces2 = ShellFaces(b);
        if (SameBody(a, b) && std::any_of(faces1.begin(), faces1.end(), [&](int f) {
                return std::find(faces2.begin(), faces2.end(), f) != faces2.end();
            })) {
            MessageBeep(1);
            AfxMessageBox(UINT(kSameShells));
            return 0;
        }
    } else {
        faces1 = FacesOf(m_arg1);
        faces2 = FacesOf(m_arg2);
    }
    SetBusy(kBusyCursor);
    const bool found = DrawCrossings(a.body, faces1, b.body, faces2);
    SetBusy(0);
    AfxMessageBox(UINT(found ? kFound : kNothingFound));
    return 1;
}
