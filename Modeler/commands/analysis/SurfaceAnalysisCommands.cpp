/*
 * Turns a pick into a temporary drawing in one of two ways: a kernel text made of the picked
 * elements followed by Tail(), or a direct call of the kit's drawing functions. Commands that
 * accept several kinds of element set the pick mode in OnCommand, and OnDocumentChanged then gives
 * argument 0 the matching kind and drops the old picks. Commands with panel values read them in
 * the constructor and write them in the destructor. Drawings outlive Execute, so OnCancel is where
 * they are erased or drawn over.
 */
#include "SurfaceAnalysisCommands.h"

#include "framework/CommandManager.h"
#include "CommandSettings.h"
#include "CurveAnalysisCommands.h"
#include "panels/DlgCurveDisplay.h"
#include "panels/DlgInputValue.h"
#include "DivideFacesCommand.h"
#include "FaceCommand.h"
#include "panels/DlgLoopNet.h"
#include "IntersectionCurveCommand.h"
#include "KitCore.h"
#include "KitEdits.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "shell/ModelerAppServices.h"

#include <algorithm>

namespace {

constexpr int kFaceKind = 0x10000005;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceSetKind = 0x1000000B;
constexpr int kEdgeKind = 0x10000006;
constexpr int kPlaneKind = 2;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
// Pick modes combine as bits: shell 2 and face 4 give 6, and below face 4 and edge 8 give 12.
constexpr int kShellFaceModes = 6;
constexpr int kFaceEdgeModes = 12;
constexpr int kFaceShellTypes = 6;
constexpr int kFreeFormFaces = 4;
constexpr int kAnalysisGroup = 1024;
constexpr int kFaceTag = 4;
constexpr int kEdgeTag = 5;
constexpr int kLive = 1;
constexpr int kOutside = 4;
constexpr int kFreeForm = 96;
constexpr int kFirstFreeFormKind = 80;
constexpr int kDistanceLabel = 20043;
constexpr int kAttribute[3] = {3, 1, 1};

// The face-set click: while the first step runs, a set with picks can be ended.
void FollowFaceSet(CModelCommand& command, CPickArgument& argument)
{
    // Other kinds are complete with one pick, so the command's active state is touched for face
    // sets only, and only before the first step is over.
    if (command.GetStep() != 0 || argument.GetKind() != kFaceSetKind) return;
    if (argument.HasPicks()) command.Activate();
    else command.Deactivate();
}

// The current pick mode, or face mode when the application services cannot be had, so that
// OnDocumentChanged gets a mode each command handles.
int ModeOf()
{
    CModelerAppServices* app = GetModelerAppServices();
    return app ? app->GetPickMode() : kFaceMode;
}

}  // namespace

// ---- Shared face step

CFaceDisplayCommand::CFaceDisplayCommand(int id, int records)
    : CCurveEditCommand(id, Steps::OnePick, records == 2 ? std::vector<int>{kFaceKind, kPlaneKind}
                                                         : std::vector<int>{kFaceKind},
                        kFaceMode)
{
    // The constructor adds a plane record only for records == 2; any other value gives the face
    // alone. This mask goes on the face record in both cases.
    Record(0).m_nShapeClassMask = kFaceShellTypes;
}

void CFaceDisplayCommand::OnCancel()
{
    EraseAnalysisDrawings(kFaceTag);
    CModelCommand::OnCancel();
}

// ---- Cross sections

CCrossSectionCommand::CCrossSectionCommand(int id) : CFaceDisplayCommand(id, 2)
{
    Record(1).SetKind(kPlaneKind, 1, 0);
    // The class is named because virtual dispatch does not go below the class under construction;
    // the member defaults are already set and stay as fallback values.
    CCrossSectionCommand::LoadSettings();
}

CCrossSectionCommand::~CCrossSectionCommand()
{
    // Saving belongs in this destructor, since the fields no longer exist once the base destructor
    // runs.
    CCrossSectionCommand::SaveSettings();
}

// The names here and in SaveSettings have to stay the same, pair by pair, or a saved value is not
// found by the next command.
int CCrossSectionCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Axis Position", &m_nAxisPosition}, {"Axis Reverse", &m_bAxisReverse},
                                   {"Select Frame", &m_bSelectFrame}, {"Divide Number", &m_nDivide},
                                   {"Factor", &m_dFactor}, {"Length", &m_dLength}, {"Display Mode", &m_nMode}});
    return 1;
}

int CCrossSectionCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Axis Position", &m_nAxisPosition}, {"Axis Reverse", &m_bAxisReverse},
                                    {"Select Frame", &m_bSelectFrame}, {"Divide Number", &m_nDivide},
                                    {"Factor", &m_dFactor}, {"Length", &m_dLength}, {"Display Mode", &m_nMode}});
    return 1;
}

// Step 1 asks for the plane, step 2 or later runs the display, and both step 0 and a finished run
// end at the prompt for a face.
void CCrossSectionCommand::NextStep(unsigned code)
{
    const int step = FindArgumentFor(code);
    if (step == 1) {
        // Set before the plane is chosen, because GetContextMenuRow picks its row by m_nStep.
        m_nStep = 1;
        CPickArgument& plane = Record(1);
        // A plane that is already picked needs just the prompt. Otherwise one is chosen from the
        // frame with the saved axis settings, and a failed choice drops the face as well.
        if (plane.HasPicks()) ShowPrompt(DividingPlanePrompt(plane));
        else if (!CIntersectionCurvePlaneCommand::ChooseFramePlane(*this, plane, m_nAxisPosition, m_bAxisReverse,
                                                                   m_bSelectFrame))
            ResetArguments();
        return;
    }
    // No return here: after the display the code falls through to step 0, so another face can be
    // picked while the drawing stays.
    if (step >= 2) {
        Execute();
        ResetArguments();
    }
    m_nStep = 0;
    SetCurrentArgument(&Record(0));
    ShowPrompt(FirstPrompt());
}

// The operands stand before the word that uses them, so their order matters. The default settings
// give "#j{1} #k{1.000000} #l{0.000000} #m{1}", then the colours and $crssec.
CString CCrossSectionCommand::Tail()
{
    return FormatString("#j{%d} #k{%f} #l{%f} #m{%d} #C{CTS[3,0,0]} #C{CTS[2,0,0]} #C{CTS[5,0,0]} $crssec", m_nDivide,
                        m_dFactor, m_dLength, m_nMode);
}

// Sends the face, the plane and Tail() as one text, in that order. Cancelling the panel sends
// nothing but still returns 1.
int CCrossSectionCommand::Execute()
{
    CDlgCurvatureDisplay panel;
    if (panel.DoModalWith(m_nDivide, m_dFactor, m_dLength, m_nMode) != IDOK) return 1;
    CString face;
    Record(0).GetCommandText(face);
    const CString plane = Record(1).GetFrameText(m_nAxisPosition, m_bSelectFrame, 0);
    SendCommandText(face + plane + Tail(), 1);
    return 1;
}

// ---- Parameter net

CSurfaceNetCommand::CSurfaceNetCommand(int id) : CFaceDisplayCommand(id, 1)
{
    CSurfaceNetCommand::LoadSettings();
}

CSurfaceNetCommand::~CSurfaceNetCommand()
{
    CSurfaceNetCommand::SaveSettings();
}

int CSurfaceNetCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Display Mode", &m_nMode}});
    return 1;
}

int CSurfaceNetCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Display Mode", &m_nMode}});
    return 1;
}

int CSurfaceNetCommand::Execute()
{
    CDlgLoopNet panel;
    // The panel works on its own copies, which come back only after OK, so a cancel leaves the
    // saved settings as they were.
    panel.m_nDivide = m_nDivide;
    panel.m_nMode = m_nMode;
    if (panel.DoModal() != IDOK) return 1;
    m_nDivide = panel.m_nDivide;
    m_nMode = panel.m_nMode;
    const CId face = Record(0).GetPickedId(0);
    evDrwLpNet(face.body, face.entity, m_nDivide, m_nMode, kAttribute);
    // An error code with bit 4 set is cleared whole, so 4 and 6 both become 0, while a code such
    // as 2 is left standing.
    if (dbErrCode & 4) dbErrCode = 0;
    return 1;
}

// ---- Contour lines

CContourLineCommand::CContourLineCommand(int id) : CFaceDisplayCommand(id, 1)
{
    CContourLineCommand::LoadSettings();
}

CContourLineCommand::~CContourLineCommand()
{
    CContourLineCommand::SaveSettings();
}

int CContourLineCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Distance", &m_dDistance}});
    return 1;
}

int CContourLineCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Distance", &m_dDistance}});
    return 1;
}

CString CContourLineCommand::Tail()
{
    return FormatString("#u{Coord[0,0,1]} #l{%f} #C{CTS[3,0,0]} $contln", m_dDistance);
}

int CContourLineCommand::Execute()
{
    CDlgInputValue panel;
    // The panel edits a copy, so a cancelled input does not reach m_dDistance and is not saved by
    // the destructor.
    double distance = m_dDistance;
    if (panel.DoModalWith(UINT(m_nID), kDistanceLabel, distance) != IDOK) return 1;
    // Tail() formats m_dDistance, so the new value has to be stored before the base Execute; 2.5
    // becomes #l{2.500000}.
    m_dDistance = distance;
    CCurveEditCommand::Execute();
    return 1;
}

// ---- Surface continuity

CSurfaceContinuityCommand::CSurfaceContinuityCommand(int id) : CCurveEditCommand(id, Steps::Chain, {kFaceSetKind}, 0)
{
}

int CSurfaceContinuityCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellFaceModes, kFaceMode);
    // Called directly to fit the argument to the mode now in force before the base starts the
    // command, whether or not the mode has just changed.
    OnDocumentChanged(ModeOf());
    return CCurveEditCommand::OnCommand();
}

int CSurfaceContinuityCommand::OnDocumentChanged(int mode)
{
    // Every mode other than shell mode counts as face mode here, with the last argument asking for
    // a face set.
    if (mode == kShellMode) SetFaceArgumentKind(Record(0), kShellMode, 0);
    else SetFaceArgumentKind(Record(0), kFaceMode, 1);
    // Picks of the former kind would not fit the new argument, so they go whenever the mode
    // changes.
    ResetArguments();
    return 1;
}

int CSurfaceContinuityCommand::OnLButtonDown(int x, int y)
{
    // The base takes the click first; only then does HasPicks tell whether the set can be ended.
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    FollowFaceSet(*this, Record(0));
    return accepted;
}

// Draws over the continuity display instead of erasing by tag: each live edge of each live body is
// drawn again. Edges are numbered from 1, and numbers whose status is not live are passed over.
// Without the dr_Draw hook only the base cancel runs.
void CSurfaceContinuityCommand::OnCancel()
{
    if (dr_Draw) {
        for (int body : LiveBodyNumbers()) {
            for (int edge = 1; edge <= rbBEdgeNumber(body); ++edge)
                if (rbEStatus(body, edge) == kLive) dr_Draw(kEdgeTag, body, edge, nullptr);
        }
    }
    CModelCommand::OnCancel();
}

int CSurfaceContinuityCommand::Execute()
{
    CString text;
    Record(0).GetCommandText(text);
    // A shell needs the extra word between its own text and Tail(); a face set goes straight to
    // the tail.
    if (Record(0).GetKind() == kShellKind) text += " $S2fs ";
    return SendCommandText(text + Tail(), 1);
}

// ---- Principal directions

CPrincipalDirectionCommand::CPrincipalDirectionCommand(int id) : CFaceDisplayCommand(id, 1)
{
    // Narrows the pick further than the mask set by the base constructor, which stays in force.
    Record(0).m_nCurveTypeMask = kFreeFormFaces;
    CPrincipalDirectionCommand::LoadSettings();
}

CPrincipalDirectionCommand::~CPrincipalDirectionCommand()
{
    CPrincipalDirectionCommand::SaveSettings();
}

int CPrincipalDirectionCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Length", &m_dLength}, {"Display Mode", &m_nMode}});
    return 1;
}

int CPrincipalDirectionCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Length", &m_dLength}, {"Display Mode", &m_nMode}});
    return 1;
}

CString CPrincipalDirectionCommand::Tail()
{
    return FormatString("#j{%d} #l{%f} #m{%d} #C{CTS[2,0,0]} #C{CTS[3,0,0]} #C{CTS[5,0,0]} $prndir", m_nDivide,
                        m_dLength, m_nMode);
}

int CPrincipalDirectionCommand::Execute()
{
    CDlgPrincipalDirection panel;
    // The panel call needs a factor, but this display has none: Tail() sends no such operand, and
    // the value is dropped on return.
    double factor = 1.0;
    if (panel.DoModalWith(m_nDivide, factor, m_dLength, m_nMode) != IDOK) return 1;
    CCurveEditCommand::Execute();
    return 1;
}

// ---- Control points

CControlPointDisplayCommand::CControlPointDisplayCommand(int id) : CCurveEditCommand(id, Steps::OnePick, {kFaceKind}, 0)
{
}

int CControlPointDisplayCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kFaceEdgeModes, kFaceMode);
    OnDocumentChanged(ModeOf());
    return CCurveEditCommand::OnCommand();
}

int CControlPointDisplayCommand::OnDocumentChanged(int mode)
{
    // A mode that is neither face nor edge keeps the argument's present kind, though its picks are
    // still dropped.
    if (mode == kFaceMode) SetFaceArgumentKind(Record(0), kFaceMode, 0);
    else if (mode == kEdgeMode) Record(0).SetKind(kEdgeKind, 0, 0);
    ResetArguments();
    return 1;
}

int CControlPointDisplayCommand::FirstPrompt() const
{
    return m_args[0].GetKind() == kEdgeKind ? 20788 : 20787;
}

void CControlPointDisplayCommand::OnCancel()
{
    // Both tags are erased because the mode may have been switched between picks, leaving drawings
    // of faces and of edges together.
    EraseAnalysisDrawings(kFaceTag);
    EraseAnalysisDrawings(kEdgeTag);
    CModelCommand::OnCancel();
}

int CControlPointDisplayCommand::Execute()
{
    const CId pick = Record(0).GetPickedId(0);
    // The kind of the argument, not the current mode, tells how to read the picked number: as an
    // edge or as a face's loop.
    if (Record(0).GetKind() == kEdgeKind) shDrwEdge(pick.body, pick.entity, 0, 0);
    else shDrwLoop(pick.body, pick.entity, 0, 0);
    if (dbErrCode & 4) dbErrCode = 0;
    return 1;
}

// ---- Normal direction check

CNormalDirectionCheckCommand::CNormalDirectionCheckCommand(int id)
    : CCurveEditCommand(id, Steps::Chain, {kFaceKind}, 0)
{
    CNormalDirectionCheckCommand::LoadSettings();
}

CNormalDirectionCheckCommand::~CNormalDirectionCheckCommand()
{
    CNormalDirectionCheckCommand::SaveSettings();
}

int CNormalDirectionCheckCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Direction X", &m_dDirection[0]},
                                   {"Direction Y", &m_dDirection[1]}, {"Direction Z", &m_dDirection[2]}});
    return 1;
}

int CNormalDirectionCheckCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Divide Number", &m_nDivide}, {"Direction X", &m_dDirection[0]},
                                    {"Direction Y", &m_dDirection[1]}, {"Direction Z", &m_dDirection[2]}});
    return 1;
}

int CNormalDirectionCheckCommand::OnCommand()
{
    // The panel comes before the selection mode changes: a change of mode while it runs would start the command
    // again inside it.
    CDlgAnalysis34013 panel;
    if (!panel.DoModalWith(m_nDivide, m_dDirection)) {
        CCommandManager::EndCommand();
        return 0;
    }
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellFaceModes, kFaceMode);
    OnDocumentChanged(ModeOf());
    return CCurveEditCommand::OnCommand();
}

// Changes the same two values while the command runs. Nothing is drawn again here, so they count
// from the next Execute.
int CNormalDirectionCheckCommand::ToggleParamSheet()
{
    CDlgAnalysis34013 panel;
    panel.DoModalWith(m_nDivide, m_dDirection);
    return 0;
}

int CNormalDirectionCheckCommand::OnDocumentChanged(int mode)
{
    if (mode == kShellMode) SetFaceArgumentKind(Record(0), kShellMode, 0);
    else SetFaceArgumentKind(Record(0), kFaceMode, m_bFaceSet);
    ResetArguments();
    return 1;
}

int CNormalDirectionCheckCommand::OnLButtonDown(int x, int y)
{
    const int accepted = CModelCommand::OnLButtonDown(x, y);
    FollowFaceSet(*this, Record(0));
    return accepted;
}

int CNormalDirectionCheckCommand::FirstPrompt() const
{
    const int kind = m_args[0].GetKind();
    return kind == kShellKind ? 20786 : kind == kFaceSetKind ? 20793 : 20787;
}

void CNormalDirectionCheckCommand::OnCancel()
{
    EraseAnalysisDrawings(kFaceTag);
    CModelCommand::OnCancel();
}

// Tests a grid of (divide + 1) squared parameter points on each surface of the face, so 10
// divisions give 121 samples per surface. A sample is marked when its normal has a negative
// component along the direction: for direction (0,0,1), normal (0,0,-1) gives -1 and is marked,
// while (1,0,0) gives 0 and is not. A face whose surfaces cannot be read returns 0 with the error
// code cleared.
int CNormalDirectionCheckCommand::MarkAgainstDirection(int body, int face, int divide, const double direction[3])
{
    SurfSet set{};
    if (!raLSurfSet(body, face, &set) || (dbErrCode & 3) == 2) {
        dbErrCode = 0;
        return 0;
    }
    // clUnitVector changes its argument in place, and the caller's direction is const, hence the
    // copy.
    double d[3] = {direction[0], direction[1], direction[2]};
    clUnitVector(d);
    // At least one division, which keeps the parameters below from dividing by zero; a divide of 0
    // samples the four corners of the parameter square.
    const int n = std::max(divide, 1);
    int marked = 0;
    for (int s = 0; s < set.count; ++s) {
        dbSurface converted{};
        const dbSurface* surface = &set.surfaces[s];
        // Kinds below 80 are converted to a free-form copy before sampling. The copy belongs to
        // this loop, while the original still belongs to the set.
        const bool convert = surface->kind < kFirstFreeFormKind;
        if (convert) {
            if (!sfConvert(surface, kFreeForm, &converted)) {
                dbErrCode = 0;
                // A failed conversion loses this one surface; the others of the face are still
                // tested.
                continue;
            }
            surface = &converted;
        }
        for (int j = 0; j <= n; ++j) {
            for (int k = 0; k <= n; ++k) {
                const double u = double(j) / n, v = double(k) / n;
                double at[1][3] = {};
                sfPosition(surface, u, v, at[0]);
                // Samples in the trimmed-away part of the surface are not part of the face and
                // must not be marked.
                if (sfPntTrim(surface, u, v) == kOutside) continue;
                double normal[3] = {};
                sfNormal(surface, u, v, normal);
                // The tolerance keeps normals at right angles to the direction from being marked
                // through rounding.
                if (normal[0] * d[0] + normal[1] * d[1] + normal[2] * d[2] >= -dbEps) continue;
                if (dr_Marker) dr_Marker(kAnalysisGroup, 1, at, kAttribute, kFaceTag, body, face);
                // Counted even when there is no marker hook, so the result does not depend on
                // drawing.
                ++marked;
            }
        }
        // Only the copy is freed here; surfaces used as they came are released with the whole set
        // after the loop.
        if (convert) sf_FreeSurf(&converted);
    }
    sf_FreeSfset(&set);
    return marked;
}

int CNormalDirectionCheckCommand::Execute()
{
    CPickArgument& picks = Record(0);
    if (picks.GetKind() == kShellKind) {
        const CId shell = picks.GetPickedId(0);
        int count = 0;
        int* faces = rbShLoop(shell.body, shell.entity, &count);
        for (int i = 0; faces && i < count; ++i) {
            // Only loops of type 3 or 4 are sampled within a shell; faces picked one by one below
            // go without this test.
            const int type = rbLGCType(shell.body, faces[i]);
            if (type == 3 || type == 4) MarkAgainstDirection(shell.body, faces[i], m_nDivide, m_dDirection);
        }
        // The list from rbShLoop is the caller's to free, once the last face has been sampled.
        if (faces) db_Free(faces);
        return 1;
    }
    for (int i = 0; i < picks.GetPickCount(); ++i) {
        const CId face = picks.GetPickedId(i);
        MarkAgainstDirection(face.body, face.entity, m_nDivide, m_dDirection);
    }
    return 1;
}

void RegisterSurfaceAnalysisCommands(std::map<int, CommandCreator>& classes)
{
    // The ids match the constructors' defaults in the header; assigning to an id already in the
    // map replaces its creator.
    classes[34005] = &CreateCommandOf<CCrossSectionCommand>;
    classes[34006] = &CreateCommandOf<CSurfaceNetCommand>;
    classes[34008] = &CreateCommandOf<CContourLineCommand>;
    classes[34009] = &CreateCommandOf<CSurfaceContinuityCommand>;
    classes[34010] = &CreateCommandOf<CPrincipalDirectionCommand>;
    classes[34011] = &CreateCommandOf<CControlPointDisplayCommand>;
    classes[34013] = &CreateCommandOf<CNormalDirectionCheckCommand>;
}
