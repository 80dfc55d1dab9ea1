#include "SweepSurfaceCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgSweepSurface.h"
#include "framework/ElementRef.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kShellMode = 2;
constexpr int kShellAndEdgeModes = 10;
constexpr int kClosedLoop = 1;

constexpr int kPromptShellProfile = 21078;
constexpr int kPromptShellPath = 21079;
constexpr int kPromptEdgeProfile = 21080;
constexpr int kPromptEdgePath = 21081;

}  // namespace

CSweepSurfaceCommand::CSweepSurfaceCommand(int id) : CTwoArgumentCommand(id)
{
    CSweepSurfaceCommand::LoadSettings();
}

CSweepSurfaceCommand::~CSweepSurfaceCommand()
{
    CSweepSurfaceCommand::SaveSettings();
}

int CSweepSurfaceCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nJoint = 0;
    m_nMode = 2;
    m_dStartScale = 1.0;
    m_dEndScale = 1.0;
    registry.ReadInt(key, "Joint", &m_nJoint);
    registry.ReadInt(key, "Mode", &m_nMode);
    registry.ReadDouble(key, "Start Scale", &m_dStartScale);
    registry.ReadDouble(key, "End Scale", &m_dEndScale);
    return 1;
}

int CSweepSurfaceCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Joint", m_nJoint);
    registry.WriteInt(key, "Mode", m_nMode);
    registry.WriteDouble(key, "Start Scale", m_dStartScale);
    registry.WriteDouble(key, "End Scale", m_dEndScale);
    return 1;
}

int CSweepSurfaceCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return IsEdgeKind(m_arg1) && m_arg1.HasPicks() ? 6 : 4;
    if (m_nStep == 1 && IsEdgeKind(m_arg2)) return m_arg2.HasPicks() ? 6 : 4;
    return 5;
}

int CSweepSurfaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kShellAndEdgeModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_nArgs = 2;
    return 1;
}

int CSweepSurfaceCommand::OnDocumentChanged(int mode)
{
    SetProfileKind(m_arg1, mode);
    SetProfileKind(m_arg2, mode);
    ResetArguments();
    return 1;
}

void CSweepSurfaceCommand::ShowStepPrompt()
{
    const bool edges = IsEdgeKind(m_arg1);
    if (m_nStep == 0) ShowPrompt(edges ? kPromptEdgeProfile : kPromptShellProfile);
    else ShowPrompt(edges ? kPromptEdgePath : kPromptShellPath);
}


std::optional<CString> CSweepSurfaceCommand::CommandText()
{
    CString law;
    if (m_dStartScale != 1.0 || m_dEndScale != 1.0) {
        const auto start = KernelReal(m_dStartScale), end = KernelReal(m_dEndScale);
        if (!start || !end) return std::nullopt;
        law = FormatString("[ #W{0} #W{1} ] [ #W{%s} #W{%s} ] $WW2g #m{%d} $sweep2", start->c_str(), end->c_str(), m_nMode);
    } else {
        law = FormatString("#m{%d} #m{1} #l{0.001} $bsweep1", m_nMode);
    }
    CString profile, path;
    m_arg1.GetCommandText(profile);
    m_arg2.GetCommandText(path);
    if (!IsEdgeKind(m_arg1)) return profile + path + law;
    return profile + FormatString(" #m{%d} $E2L $L2S1", m_nJoint) + path +
           FormatString(" #m{%d} $E2LD $L2S1", m_nJoint) + FormatString(" #m{%d} $Bmvl1", m_nJoint) + law + profile +
           FormatString(" #m{%d} $glulp3", m_nJoint);
}

int CSweepSurfaceCommand::Execute()
{
    CDlgSweepSurface panel;
    if (panel.DoModalWith(UINT(m_nID), m_nMode, m_dStartScale, m_dEndScale) != IDOK) return 0;
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(*text, 1);
}

bool CSweepSurfaceCommand::IsPathClosed()
{
    if (!m_arg2.HasPicks()) return false;
    if (!IsEdgeKind(m_arg2)) {
        // The wire loop beside the path shell's first edge.
        const CId shell = m_arg2.GetPickedId(0);
        int count = 0;
        int* edges = rbShEdge(shell.body, shell.entity, &count);
        const int edge = count > 0 ? edges[0] : 0;
        db_Free(edges);
        int first = 0, second = 0;
        if (edge > 0) rbELoop(shell.body, edge, &first, &second);
        return first > 0 && rbLShape(shell.body, first) == kClosedLoop;
    }
    std::vector<CCoord> open;
    const auto meet = [&](const CCoord& p) {
        for (auto it = open.begin(); it != open.end(); ++it) {
            if (std::fabs(it->x - p.x) <= dbEps && std::fabs(it->y - p.y) <= dbEps && std::fabs(it->z - p.z) <= dbEps) {
                open.erase(it);
                return;
            }
        }
        open.push_back(p);
    };
    for (int i = 0; i < m_arg2.GetPickCount(); ++i) {
        const CId edge = m_arg2.GetPickedId(i);
        int v1 = 0, v2 = 0;
        rbEVertex(edge.body, edge.entity, &v1, &v2);
        double a[3] = {}, b[3] = {};
        rbVPosition(edge.body, v1, a);
        rbVPosition(edge.body, v2, b);
        meet(CCoord(a[0], a[1], a[2]));
        meet(CCoord(b[0], b[1], b[2]));
    }
    return open.empty();
}

UINT CSweepSurfaceCommand::MessageFor(int errorNumber, bool closedPath) const
{
    if (errorNumber >= 2478 && errorNumber <= 2482) return UINT(25011 + errorNumber - 2478);
    if (errorNumber >= 3175 && errorNumber <= 3178) return UINT(22926 + errorNumber - 3175);
    switch (errorNumber) {
    case 3179: return m_nMode == 0 && closedPath ? 25016 : 22930;
    case 3180: return 22931;
    case 3849: return 22900;
    case 3852: return 22903;
    case 3853: return 22904;
    default: return 22800;
    }
}

void CSweepSurfaceCommand::OnKernelError()
{
    const int number = KernelErrorNumber();
    ReportKernelError(MessageFor(number, number == 3179 && IsPathClosed()));
}
