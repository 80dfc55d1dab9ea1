/*
 * Holds the face-merging and face-dividing commands and the dividing-plane helpers. Merging
 * collects one face set and sends it when the list ends. Dividing collects faces in m_arg1, lets
 * the wizard choose the method, shapes m_arg2 to suit it and leaves execution and restart to
 * ExecuteOrAskFaces of the base class. The kinds of the two arguments, not the stored method, then
 * decide which kernel word is sent, so the two must be set in that order.
 */
#include "DivideFacesCommand.h"

#include "KernelText.h"
#include "FaceCommand.h"
#include "shell/ModelerAppServices.h"
#include "MoveFaceCommand.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "panels/WizardDivLoop.h"

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kVertexKind = 0x10000007;
constexpr int kPlaneKind = 2;
constexpr int kLengthKind = 5;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr int kFaceAndEdgeModes = 12;
constexpr int kDivideModes = 15;
constexpr int kTypedLength = 0x2006;
constexpr int kCoordinatePage = 257;
constexpr UINT kCoordinateCaption = 20016;

constexpr int kPromptFaceSet = 20793;
constexpr int kPromptDivideFace = 20717;
constexpr int kPromptDivideFaceSet = 20718;
constexpr int kPromptPanel = 20843;
constexpr int kPromptFramePlane = 20773;
constexpr int kPromptThreePoints = 20778;
constexpr int kPromptByFace = 20722;
constexpr int kPromptByFaceSet = 20723;
constexpr int kPromptFirstVertex = 20724;
constexpr int kPromptSecondVertex = 20725;
constexpr int kPromptLength = 20625;

// These numbers are stored in the registry and exchanged with the wizard's m_nMethod, so changing
// them would alter the meaning of saved settings.
enum DivideMode { kByPlane = 0, kByFaces = 1, kByVertices = 2, kByLength = 3 };

}  // namespace

bool SetDividingPlane(CPickArgument& plane, int axisPosition, int selectFrame, CSheetParam* sheet)
{
    // Sub-kinds count from 1: position 5, three points, becomes sub-kind 6, the value
    // DividingPlanePrompt tests.
    plane.SetKind(kPlaneKind, axisPosition + 1, 0);
    if (axisPosition == 5 && sheet) {
        sheet->AddPages(kCoordinatePage, kCoordinateCaption);
        sheet->EnableSheet(TRUE);
    }
    // Positions 0 to 2 are planes of the work frame and need no pick unless a frame is to be
    // selected; every other position waits for one.
    return axisPosition <= 2 && !selectFrame;
}

int DividingPlanePrompt(const CPickArgument& plane)
{
    const int sub = plane.GetSubKind();
    // Three points use consecutive prompts, 20778 with no point and 20780 with two, and the
    // minimum stops a third point from running past them. The others count from 20773, so sub-kind
    // 4 gives 20776.
    return sub == 6 ? kPromptThreePoints + std::min(plane.GetPickCount(), 2) : kPromptFramePlane + sub - 1;
}

CMergeFacesCommand::CMergeFacesCommand(int id) : CModelCommand(id) {}

CPickArgument* CMergeFacesCommand::GetArgument(int index)
{
    return index == 0 ? &m_faces : nullptr;
}

void CMergeFacesCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_faces.Reset();
    m_nStep = 0;
}

int CMergeFacesCommand::OnCommand()
{
    // Edge mode is allowed although merging works on faces, because switching to it is how the
    // user reaches the command that shares this id.
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kFaceAndEdgeModes, kFaceMode);
    m_faces.SetKind(kFaceSetKind, 0, 1);
    m_nArgs = 1;
    ResetArguments();
    return 1;
}

int CMergeFacesCommand::OnDocumentChanged(int mode)
{
    if (mode == kEdgeMode) {
        // The id is started again under the new mode, and no member of this object is touched
        // afterwards.
        RestartForPickMode(m_nID);
        return 0;
    }
    ResetArguments();
    return 1;
}

int CMergeFacesCommand::OnLButtonDown(int x, int y)
{
    // The base class goes first, since the click may change the picks on which the active state
    // depends.
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    if (m_nStep == 0) {
        if (m_faces.HasPicks()) Activate();
        else Deactivate();
    }
    return accepted;
}

void CMergeFacesCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    // Step 1 means the face list was ended. After the reset the set is empty, so control runs on
    // to the prompt for the next set; a set still growing just stays active.
    if (m_nStep >= 1) {
        Execute();
        ResetArguments();
    }
    if (m_faces.HasPicks()) {
        Activate();
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_faces);
    ShowPrompt(kPromptFaceSet);
}

int CMergeFacesCommand::Execute()
{
    CString faces;
    m_faces.GetCommandText(faces);
    return SendCommandText(faces + " #m{1} $mrgfa2", 1);
}

CDivideFacesCommand::CDivideFacesCommand(int id) : CFaceCommand(id)
{
    // Qualified because virtual dispatch stops at this class during construction; the destructor
    // saves in the same way.
    CDivideFacesCommand::LoadSettings();
}

CDivideFacesCommand::~CDivideFacesCommand()
{
    CDivideFacesCommand::SaveSettings();
}

int CDivideFacesCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    // Defaults are assigned first, so a value that a read leaves alone ends as the default and not
    // as what the member held before.
    m_nDivideMode = 0;
    m_nAxisPosition = 3;
    m_bSelectFrame = 0;
    m_bAxisReverse = 0;
    m_dLength = 0.0;
    registry.ReadInt(key, "Loop Divide Mode", &m_nDivideMode);
    registry.ReadInt(key, "Loop Axis Position", &m_nAxisPosition);
    registry.ReadInt(key, "Loop Select Frame", &m_bSelectFrame);
    registry.ReadInt(key, "Loop Axis Reverse", &m_bAxisReverse);
    registry.ReadDouble(key, "Loop Length", &m_dLength);
    return 1;
}

int CDivideFacesCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Loop Divide Mode", m_nDivideMode);
    registry.WriteInt(key, "Loop Axis Position", m_nAxisPosition);
    registry.WriteInt(key, "Loop Select Frame", m_bSelectFrame);
    registry.WriteInt(key, "Loop Axis Reverse", m_bAxisReverse);
    registry.WriteDouble(key, "Loop Length", m_dLength);
    return 1;
}

int CDivideFacesCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_arg1.GetKind() == kFaceSetKind && m_arg1.HasPicks() ? 6 : 4;
    if (m_nStep != 1) return -1;
    const int kind = m_arg2.GetKind();
    if (kind == kPlaneKind) return m_arg2.GetSubKind() == 6 ? 11 : 5;
    if (kind == kVertexKind) return 5;
    if (kind == kFaceSetKind) return 6;
    // Reached by a single dividing face and by a length, which share the row of the three-point
    // plane.
    return 11;
}

int CDivideFacesCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kDivideModes, kFaceMode);
    SetFaceArgumentKind(m_arg1, kFaceMode, m_bFaceSet);
    // Provisional: SetTargetArgument gives argument 2 its real kind once the wizard has fixed the
    // method.
    SetFaceArgumentKind(m_arg2, kFaceMode, m_bFaceSet);
    m_nArgs = 2;
    ResetArguments();
    return 1;
}

int CDivideFacesCommand::OnDocumentChanged(int)
{
    // Unlike the base class, which gives the faces a new kind, any mode change restarts by id,
    // because the id stands for this command in face mode alone.
    RestartForPickMode(m_nID);
    return 0;
}

int CDivideFacesCommand::OnParamInput(int code)
{
    if (code == kCoordinatePage) return CModelCommand::OnParamInput(code);
    return 0;
}

void CDivideFacesCommand::ShowFacesPrompt()
{
    ShowPrompt(m_arg1.GetKind() == kFaceSetKind ? kPromptDivideFaceSet : kPromptDivideFace);
}

void CDivideFacesCommand::ShowTargetPrompt()
{
    const int kind = m_arg2.GetKind();
    if (kind == kPlaneKind) {
        ShowPrompt(DividingPlanePrompt(m_arg2));
    } else if (kind == kVertexKind) {
        ShowPrompt(m_arg2.HasPicks() ? kPromptSecondVertex : kPromptFirstVertex);
    } else if (kind == kLengthKind) {
        ShowPrompt(kPromptLength);
    } else {
        ShowPrompt(kind == kFaceSetKind ? kPromptByFaceSet : kPromptByFace);
    }
}

bool CDivideFacesCommand::RunWizard()
{
    // A face set holding exactly one face counts as one, so it may still be divided at a length.
    const bool several = m_bFaceSet && m_arg1.GetPickCount() != 1;
    CWizardDivLoop wizard{UINT(m_nID)};
    // A stored length method cannot apply to several faces: with method 3 saved and four faces
    // picked, the wizard opens on method 0.
    wizard.m_nMethod = several && m_nDivideMode == kByLength ? kByPlane : m_nDivideMode;
    wizard.m_nPlane = m_nAxisPosition;
    wizard.m_bWorkPlane = m_bSelectFrame;
    // m_nSpare carries the axis-reverse flag into the wizard and back.
    wizard.m_nSpare = m_bAxisReverse;
    wizard.m_dLength = m_dLength;
    wizard.m_bLengthLock = several ? 1 : 0;
    ShowPrompt(kPromptPanel);
    // The members are written only after Finish, so cancelling leaves the earlier settings as they
    // were.
    if (wizard.RunWizard() != ID_WIZFINISH) return false;
    m_nDivideMode = wizard.m_nMethod;
    m_nAxisPosition = wizard.m_nPlane;
    m_bSelectFrame = wizard.m_bWorkPlane;
    m_bAxisReverse = wizard.m_nSpare;
    m_dLength = wizard.m_dLength;
    return true;
}

bool CDivideFacesCommand::SetTargetArgument()
{
    switch (m_nDivideMode) {
    case kByPlane: {
        const bool complete = SetDividingPlane(m_arg2, m_nAxisPosition, m_bSelectFrame, m_pSheet);
        SetCurrentArgument(&m_arg2);
        return complete;
    }
    case kByFaces:
        SetFaceArgumentKind(m_arg2, kFaceMode, m_bFaceSet);
        SetCurrentArgument(&m_arg2);
        return false;
    case kByVertices:
        m_arg2.SetKind(kVertexKind, 0, 0);
        // The dividing line needs both end points, so the argument is complete with exactly two
        // vertices.
        m_arg2.SetCountRange(2, 2);
        SetCurrentArgument(&m_arg2);
        return false;
    // Takes kByLength and any number outside the enum. The length was already typed in the wizard,
    // so the input state marks it as given and no pick is awaited.
    default:
        m_arg2.SetKind(kLengthKind, 1, 0);
        SetCurrentArgument(&m_arg2);
        m_arg2.SetInputState(kTypedLength);
        return true;
    }
}

void CDivideFacesCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        // A target with picks is partly filled, for instance by the first vertex; only the prompt
        // moves on, and the wizard is not run twice.
        if (m_arg2.HasPicks()) {
            ShowTargetPrompt();
            return;
        }
        Activate();
        // Cancelling gives up the faces too and starts again at argument 1.
        if (!RunWizard()) {
            ResetArguments();
            Deactivate();
            SetCurrentArgument(&m_arg1);
            ShowFacesPrompt();
            if (m_pSheet) m_pSheet->EnableSheet(FALSE);
            return;
        }
        if (SetTargetArgument()) PostFinishList();
        else ShowTargetPrompt();
        return;
    }
    ExecuteOrAskFaces(previous);
    // No faces held means a new start, so the sheet that a three-point plane enabled is switched
    // off again.
    if (!m_arg1.HasPicks() && m_pSheet) m_pSheet->EnableSheet(FALSE);
}

std::optional<CString> CDivideFacesCommand::CommandText()
{
    const bool single = m_arg1.GetKind() == kFaceKind;
    CString faces;
    m_arg1.GetCommandText(faces);
    const int kind = m_arg2.GetKind();
    if (kind == kLengthKind) {
        const auto length = KernelReal(m_dLength);
        if (!length) return std::nullopt;
        // $divfa1 takes one face, so a set, which holds just one here because of RunWizard, is
        // replaced by a reference to its first pick: body 3 and entity 17 give "#L{LID[3,17]} ".
        if (!single) {
            const CId first = m_arg1.GetPickedId(0);
            faces = FormatString("#L{LID[%d,%d]} ", first.body, first.entity);
        }
        return faces + "#l{" + length->c_str() + "} $divfa1";
    }
    CString target;
    if (kind == kPlaneKind) target = m_arg2.GetFrameText(m_nAxisPosition, m_bSelectFrame, 0);
    else m_arg2.GetCommandText(target);
    // One face and a face set have different words for the same target: a plane gives $divfa4 or
    // $divfa7. A single face paired with a face set, either way round, has none; the word stays
    // null and nothing is sent.
    const char* word = nullptr;
    if (kind == kPlaneKind) word = single ? "$divfa4" : "$divfa7";
    else if (kind == kVertexKind) word = single ? "$divfa2" : "$divfa6";
    else if (kind == kFaceKind && single) word = "$divfa5";
    else if (kind == kFaceSetKind && !single) word = "$divfa8";
    if (!word) return std::nullopt;
    return faces + target + word;
}

int CDivideFacesCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
