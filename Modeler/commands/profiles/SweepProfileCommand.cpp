/*
 * Takes a closed profile and a path and sends one sweep text. NextStep drives it: step 0 asks for
 * the profile, step 1 for the path, and step 2 runs the sweep and starts over. The profile is
 * checked as soon as it is picked, before the path is dealt with. CommandText joins both picks
 * with the stored mode and scales, and adds a reversal when PathRunsBehindProfile reports that the
 * solid would be inside out.
 */
#include "SweepProfileCommand.h"

#include "framework/ElementRef.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "ProfileChecks.h"
#include "SweepSettings.h"

#include <limits>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kTwoDimensionalInBody = 0x1100;
constexpr int kShellOfCurrentBody = 0x2100;
constexpr int kShellMode = 2;

constexpr int kPromptProfile = 20728;
constexpr int kPromptPath = 20729;

constexpr const char* kOpenProfile = "指定した断面は閉じていません。";

// Left squared: the distances are just compared with each other, so no root is needed.
double SquaredDistance(const double a[3], const double b[3])
{
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

CSweepProfileCommand::CSweepProfileCommand(int id) : CTwoArgumentCommand(id)
{
    CSweepProfileCommand::LoadSettings();
    // The kinds can be fixed here once, as OnCommand offers the shell mode alone.
    m_arg1.SetKind(kShellKind, 0, 0);
    m_arg1.m_nElementFilter = kTwoDimensionalInBody;
    m_arg2.SetKind(kShellKind, 0, 0);
    m_arg2.m_nElementFilter = kShellOfCurrentBody;
    m_nArgs = 2;
}

CSweepProfileCommand::~CSweepProfileCommand()
{
    CSweepProfileCommand::SaveSettings();
}

int CSweepProfileCommand::LoadSettings()
{
    LoadSweepSettings(m_strKey.c_str(), m_nMode, m_dStartScale, m_dEndScale);
    return 1;
}

int CSweepProfileCommand::SaveSettings()
{
    SaveSweepSettings(m_strKey.c_str(), m_nMode, m_dStartScale, m_dEndScale);
    return 1;
}

int CSweepProfileCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 4 : 5;
}

int CSweepProfileCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kShellMode, kShellMode);
    ResetArguments();
    return 1;
}

void CSweepProfileCommand::EnterProfileArgument()
{
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptProfile);
}

void CSweepProfileCommand::EnterPathArgument()
{
    Activate();
    SetCurrentArgument(&m_arg2);
    ShowPrompt(kPromptPath);
}

bool CSweepProfileCommand::PickedProfileClosed()
{
    const CId shell = m_arg1.GetPickedId(0);
    if (IsProfileClosed(shell.body, shell.entity)) return true;
    RefuseProfile(kOpenProfile);
    return false;
}

void CSweepProfileCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    // Tested on the move from step 0 to step 1 only; when the path is picked, previous is 1 and
    // the profile is not checked again.
    if (previous == 0 && m_nStep == 1 && !PickedProfileClosed()) ResetArguments();
    switch (m_nStep) {
    case 0:
        EnterProfileArgument();
        break;
    case 1:
        EnterPathArgument();
        break;
    case 2:
        Execute();
        // Comes after Execute, which reads both picks for the text and for the direction test.
        ResetArguments();
        EnterProfileArgument();
        break;
    default:
        break;
    }
}

bool CSweepProfileCommand::PathRunsBehindProfile()
{
    const CId profile = m_arg1.GetPickedId(0);
    const CId path = m_arg2.GetPickedId(0);
    double centre[3] = {};
    raShCenter(profile.body, profile.entity, centre);

    int count = 0;
    int* listed = rbShEdge(path.body, path.entity, &count);
    double nearest = std::numeric_limits<double>::max();
    int nearestEdge = 0;
    bool atStart = true;
    // A null list skips the loop, leaves nearestEdge 0 and ends in false, so no reversal is added.
    for (int i = 0; listed && i < count; ++i) {
        int v1 = 0, v2 = 0;
        rbEVertex(path.body, listed[i], &v1, &v2);
        const int ends[2] = {v1, v2};
        for (int end = 0; end < 2; ++end) {
            double at[3] = {};
            rbVPosition(path.body, ends[end], at);
            const double distance = SquaredDistance(at, centre);
            // Strictly less, so on a tie the end found first stays: where two edges share the
            // nearest vertex, the one listed earlier supplies the tangent.
            if (distance < nearest) {
                nearest = distance;
                nearestEdge = listed[i];
                atStart = end == 0;
            }
        }
    }
    // The list belongs to the caller and is freed before the early returns below.
    if (listed) db_Free(listed);
    if (!nearestEdge) return false;

    dbCurve curve {};
    if (!rbECurve(path.body, nearestEdge, &curve)) return false;
    double tangent[3] = {};
    // The curve runs from parameter 0 at its first vertex to 1 at its second, and the derivative
    // points along that direction. At the second vertex it therefore points out of the path, which
    // the return line corrects by its sign.
    cvDeriv(&curve, atStart ? 0.0 : 1.0, tangent);
    cv_FreeCurve(&curve);
    // The sheet faces the way the wire runs round: the kit's principal normal of its loop.
    double normal[3] = {0, 0, 1};
    const ProfileLoops loops = FindProfileLoops(profile.body, profile.entity);
    if (loops.found) rbLPrNormal(profile.body, loops.front, normal);
    const double along = tangent[0] * normal[0] + tangent[1] * normal[1] + tangent[2] * normal[2];
    // With normal (0,0,1), a path starting at the profile with tangent (0,0,-5) gives -5 and true.
    // The same path stored the other way round has tangent (0,0,5) at its end, which is negated to
    // -5 and also gives true. A path square to the normal gives 0 and false.
    return (atStart ? along : -along) < -dbEps;
}

std::optional<CString> CSweepProfileCommand::CommandText()
{
    const auto start = KernelReal(m_dStartScale);
    const auto end = KernelReal(m_dEndScale);
    if (!start || !end) return std::nullopt;
    CString profile, path;
    m_arg1.GetCommandText(profile);
    m_arg2.GetCommandText(path);
    // The second bracket holds the scales in start, end order, and the mode is the last operand
    // before the sweep.
    CString text = profile + "$LaminaX1 " + path +
                   FormatString("[ #W{0} #W{1} ] [ #W{%s} #W{%s} ] $WW2g #m{%d} $swpfa2", start->c_str(),
                                end->c_str(), m_nMode);
    // Appended after the sweep, so that it acts on the sweep's result.
    if (PathRunsBehindProfile()) text += " $L2S1 $revshl";
    return text;
}

int CSweepProfileCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        // A scale that cannot be written ends here with a beep, and nothing is sent.
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
