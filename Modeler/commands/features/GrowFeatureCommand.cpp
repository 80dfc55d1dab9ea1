/*
 * Carries the common part of the commands that grow a feature from a profile to a shell: stored
 * direction settings, the picks, and the sending of the finished text. The general class supplies
 * direction, size and prompting, while the face-growing class adds the order shell, profile,
 * direction and the checks between them. After the last pick, NextStep calls Execute, which
 * gathers the geometry in FeatureText and hands it to the derived class's Compose. RunPanel is the
 * other point where a derived class joins in, and it runs before the direction is asked for
 * because its values decide what has to be picked.
 */
#include "GrowFeatureCommand.h"

#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "FeatureProfileChecks.h"
#include "Registry.h"

#include <cmath>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kFrameAxisKind = 1;
constexpr int kZAxisSubKind = 3;
constexpr int kTemporaryDrawings = 768;
constexpr int kPromptShell = 20786;
constexpr int kPromptProfile = 21016;
constexpr int kPromptFirstAxis = 20765;
constexpr int kPromptFirstPoint = 21017;
constexpr int kPromptSecondPoint = 21018;
constexpr const char* kMessageShellType = "指示したシェルはサーフェスシェルまたはソリッドシェルではありません。";
constexpr const char* kMessageNotPlanar = "指示したワイヤーシェルは任意の平面上にありません。";

// Enlarges the first box in place to cover the second; a box holds its three minima followed by
// its three maxima.
void Widen(double box[6], const double other[6])
{
    for (int i = 0; i < 3; ++i) {
        box[i] = std::min(box[i], other[i]);
        box[i + 3] = std::max(box[i + 3], other[i + 3]);
    }
}

}  // namespace

CString CoordText(char letter, const double v[3])
{
    return FormatString("#%c{Coord[%f,%f,%f]}", letter, v[0], v[1], v[2]);
}

CGrowFeatureCommand::CGrowFeatureCommand(int id, int directionStep) : CModelCommand(id), m_nDirectionStep(directionStep)
{
    // During construction a virtual call would not reach a derived override anyway, so each class
    // loads its own values in its own constructor.
    CGrowFeatureCommand::LoadSettings();
}

CGrowFeatureCommand::~CGrowFeatureCommand()
{
    CGrowFeatureCommand::SaveSettings();
}

int CGrowFeatureCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadInt(key, "Direction", &m_nDirection);
    registry.ReadInt(key, "Minus", &m_bMinus);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    registry.ReadInt(key, "Tip Mode", &m_nTipMode);
    return 1;
}

int CGrowFeatureCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Direction", m_nDirection);
    registry.WriteInt(key, "Minus", m_bMinus);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    registry.WriteInt(key, "Tip Mode", m_nTipMode);
    return 1;
}

void CGrowFeatureCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_shell.Reset();
    m_profile.Reset();
    m_direction.Reset();
    m_nStep = 0;
}

void CGrowFeatureCommand::OnCancel()
{
    // dr_Erase is a function pointer that may be null, so it is tested before the temporary
    // drawings are erased.
    if (dr_Erase) dr_Erase(kTemporaryDrawings, 0, 0, 0);
    CModelCommand::OnCancel();
}

int CGrowFeatureCommand::OnChar(unsigned character, unsigned repeat, unsigned flags)
{
    // Typed characters are passed on only at the direction step; at other steps 0 is returned and
    // they have no effect here.
    if (m_nStep != m_nDirectionStep) return 0;
    return CModelCommand::OnChar(character, repeat, flags);
}

// Starts from +Z and replaces it by the difference of two points or by a signed axis. The minus
// setting applies to axes alone, since the order of two points already fixes the sense. Sub-kind 2
// with minus gives (0,-1,0).
void CGrowFeatureCommand::Direction(double d[3])
{
    d[0] = d[1] = 0;
    d[2] = 1;
    if (IsTwoPoints()) {
        const CCoord a = m_direction.GetValue(0), b = m_direction.GetValue(1);
        d[0] = b.x - a.x;
        d[1] = b.y - a.y;
        d[2] = b.z - a.z;
    } else {
        const double s = m_bMinus ? -1.0 : 1.0;
        const int sub = m_direction.GetSubKind();
        if (sub >= 1 && sub <= 3) {
            d[0] = d[1] = d[2] = 0;
            d[sub - 1] = s;
        }
        const CId frame = m_direction.GetPickedId(0);
        if (m_bSelectFrame && m_direction.HasPicks() && frame.body > 0) {
            // The axis is read in the picked frame, taken to model coordinates and from there into
            // the current frame. The sign is already in d, so it is carried through both steps.
            dbMatrix toModel, fromModel;
            rbFMatrix(frame.body, toModel, nullptr);
            rbFMatrix(rbFCurrent(), nullptr, fromModel);
            double inModel[3];
            clTransVector(toModel, d, inModel);
            clTransVector(fromModel, inModel, d);
        }
    }
    // Callers rely on unit length, because they multiply d by distances. Two equal points would
    // give a zero vector here, which is why RefuseSamePoints has to run earlier.
    clUnitVector(d);
}

// Returns the diagonal of the box around the shell's body and the profile's body. No extent of the
// box in any direction is longer, so a move by this distance from inside it reaches its boundary
// or beyond.
double CGrowFeatureCommand::BoxSize()
{
    const CId shell = m_shell.GetPickedId(0), profile = m_profile.GetPickedId(0);
    double box[6];
    raBBoundBox(shell.body, box);
    // When both lie in one body, its box already covers the profile and a second query would add
    // nothing.
    if (profile.body != shell.body) {
        double other[6];
        raBBoundBox(profile.body, other);
        Widen(box, other);
    }
    return clDistPoint(box, box + 3);
}

bool CGrowFeatureCommand::IsSurfaceOrSolid()
{
    const CId shell = m_shell.GetPickedId(0);
    const int type = rbShType(shell.body, shell.entity);
    if (type == 2 || type == 3) return true;
    MessageBeep(1);
    AfxMessageBox(kMessageShellType, MB_OK);
    return false;
}

// True tells the caller to go back to the direction step. The first point is kept, so just the
// second has to be picked again.
bool CGrowFeatureCommand::RefuseSamePoints()
{
    if (!IsTwoPoints() || m_direction.GetPickCount() < 2) return false;
    if (!IsSamePoint(m_direction.GetValue(0), m_direction.GetValue(1))) return false;
    MessageBeep(1);
    m_direction.RemoveLast();
    return true;
}

int CGrowFeatureCommand::SendFeatureText(const CString& text)
{
    // Empty text is how composing reports failure, so it is stopped here with a beep and never
    // reaches the kernel.
    if (text.IsEmpty()) {
        MessageBeep(1);
        return 0;
    }
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetCursorKind(3);
    // The result is held so that the cursor kind can be set back to 0 before returning, whether or
    // not the command succeeded.
    const int result = SendCommandText(text, 1);
    if (app) app->SetCursorKind(0);
    return result;
}

void CGrowFeatureCommand::AskShell()
{
    Deactivate();
    SetCurrentArgument(&m_shell);
    ShowPrompt(kPromptShell);
}

// Sets up the direction argument on the first visit, and on later visits only prompts, so that a
// first point already picked is not disturbed. Setting 5 means two points; values other than 0 to
// 2 and 5 leave the argument's kind as it was.
void CGrowFeatureCommand::AskDirection()
{
    if (!m_direction.HasPicks()) {
        if (m_nDirection >= 0 && m_nDirection <= 2) m_direction.SetKind(kFrameAxisKind, m_nDirection + 1, 0);
        else if (m_nDirection == 5) m_direction.SetKind(kFrameAxisKind, kTwoPointSubKind, 0);
        SetCurrentArgument(&m_direction);
        // An axis without a picked frame is fully known, so the list is finished at once. With a
        // frame, the prompt follows the sub-kind: 3 gives 20767.
        if (m_nDirection >= 0 && m_nDirection <= 2 && !m_bSelectFrame) {
            PostFinishList();
            return;
        }
    }
    const int sub = m_direction.GetSubKind();
    if (sub == kTwoPointSubKind) ShowPrompt(m_direction.GetPickCount() == 0 ? kPromptFirstPoint : kPromptSecondPoint);
    else if (sub >= 1 && sub <= 5) ShowPrompt(kPromptFirstAxis + sub - 1);
}

CFaceGrowCommand::CFaceGrowCommand(int id, int allowedModes, int fallbackMode)
    : CGrowFeatureCommand(id, 2), m_nAllowedModes(allowedModes), m_nFallbackMode(fallbackMode)
{
    m_nArgs = 3;
}

int CFaceGrowCommand::OnCommand()
{
    return StartProfileCommand(*this, m_nAllowedModes, m_nFallbackMode, 3);
}

// The shell and the profile share one kind and differ in their shape masks. ResetArguments comes
// last, so a change of document or mode starts again at the shell.
int CFaceGrowCommand::OnDocumentChanged(int)
{
    m_shell.SetKind(kShellKind, 0, 0);
    m_shell.m_nShapeClassMask = 12;
    m_profile.SetKind(kShellKind, 0, 0);
    m_profile.m_nShapeClassMask = 2;
    m_profile.m_nElementFilter = 0x2200;
    m_direction.SetKind(kFrameAxisKind, kZAxisSubKind, 0);
    SetArgumentCount(3);
    ResetArguments();
    return 1;
}

CPickArgument* CFaceGrowCommand::GetArgument(int index)
{
    switch (index) {
    case 0: return &m_shell;
    case 1: return &m_profile;
    case 2: return &m_direction;
    default: return nullptr;
    }
}

int CFaceGrowCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 4;
    if (m_nStep == 2 && IsTwoPoints()) return 11;
    return 5;
}

// Takes the step from the code and moves it back when a check fails, before the switch acts on it.
// Because of this order, a refused pick leads straight to the prompt for the same argument.
void CFaceGrowCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1 && !IsSurfaceOrSolid()) {
        m_shell.Reset();
        m_nStep = 0;
    }
    // The checks and the panel are tied to a direction without picks, so they do not run again
    // between the first and the second point.
    if (m_nStep == 2 && !m_direction.HasPicks()) {
        const CId profile = m_profile.GetPickedId(0);
        if (!IsClosedProfile(profile)) {
            m_profile.Reset();
            m_nStep = 1;
        } else {
            int count = 0;
            int* loops = rbShLoop(profile.body, profile.entity, &count);
            // The count is tested before the first loop is read, and flatness is judged by that
            // loop alone.
            const bool planar = count > 0 && raLFlat(profile.body, loops[0]);
            db_Free(loops);
            if (!planar) {
                // Without a plane there is nothing to grow: the profile is asked for again.
                MessageBeep(1);
                AfxMessageBox(kMessageNotPlanar, MB_OK);
                m_profile.Reset();
                m_nStep = 1;
            } else if (!RunPanel()) {
                // Cancelling the panel gives up the profile but keeps the shell, so the user
                // continues from the profile prompt.
                m_profile.Reset();
                m_nStep = 1;
            }
        }
    }
    if (m_nStep == 3 && RefuseSamePoints()) m_nStep = 2;
    switch (m_nStep) {
    case 1:
        Activate();
        SetCurrentArgument(&m_profile);
        ShowPrompt(kPromptProfile);
        return;
    case 2: AskDirection(); return;
    case 3:
        // The result is not looked at: after success or failure the picks are cleared and the next
        // shell is asked for.
        Execute();
        ResetArguments();
        break;
    default: break;
    }
    AskShell();
}

// Collects the profile and shell texts, the unit direction and two points on a line along it for
// Compose. An empty result means that no point inside the profile was found.
CString CFaceGrowCommand::FeatureText()
{
    double d[3];
    Direction(d);
    double inner[3];
    // One parameter is enough here because the test accepts any inside point; the loop's centre
    // remains as the second chance.
    if (!FindInnerPoint(m_profile.GetPickedId(0), {0.5}, [](const double*) { return true; }, inner)) return CString();
    const double D = BoxSize();
    double Q[3], C1[3];
    for (int i = 0; i < 3; ++i) {
        // Q lies slightly off the profile along d and C1 a full box diagonal further. With the
        // inner point at the origin, d (0,0,1) and D 50, they are (0,0,0.01) and (0,0,50.01).
        Q[i] = inner[i] + 0.01 * d[i];
        C1[i] = Q[i] + D * d[i];
    }
    CString P, B;
    m_profile.GetCommandText(P);
    m_shell.GetCommandText(B);
    return Compose(P, B, Q, C1, d);
}

int CFaceGrowCommand::Execute()
{
    return SendFeatureText(FeatureText());
}
