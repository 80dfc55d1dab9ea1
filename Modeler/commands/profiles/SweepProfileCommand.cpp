#include "SweepProfileCommand.h"

#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "ProfileChecks.h"
#include "Registry.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kTwoDimensionalInBody = 0x1100;
constexpr int kCurrentModelBody = 0x2100;
constexpr int kShellMode = 2;
constexpr int kKeptChannel = 768;
constexpr int kPromptProfile = 20728;
constexpr int kPromptPath = 20729;
constexpr const char* kOpenProfile = "指定した断面は閉じていません。";

}  // namespace

CSweepProfileCommand::CSweepProfileCommand(int id) : CTwoArgumentCommand(id)
{
    m_arg1.SetKind(kShellKind, 0, 0);
    m_arg1.m_nElementFilter = kTwoDimensionalInBody;
    m_arg2.SetKind(kShellKind, 0, 0);
    m_arg2.m_nElementFilter = kCurrentModelBody;
    CSweepProfileCommand::LoadSettings();
}

CSweepProfileCommand::~CSweepProfileCommand()
{
    CSweepProfileCommand::SaveSettings();
}

int CSweepProfileCommand::LoadSettings()
{
    CRegistry registry;
    m_nMode = 2;
    m_dStartScale = 1.0;
    m_dEndScale = 1.0;
    registry.ReadInt(m_strKey.c_str(), "Mode", &m_nMode);
    registry.ReadDouble(m_strKey.c_str(), "Start Scale", &m_dStartScale);
    registry.ReadDouble(m_strKey.c_str(), "End Scale", &m_dEndScale);
    return 1;
}

int CSweepProfileCommand::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(m_strKey.c_str(), "Mode", m_nMode);
    registry.WriteDouble(m_strKey.c_str(), "Start Scale", m_dStartScale);
    registry.WriteDouble(m_strKey.c_str(), "End Scale", m_dEndScale);
    return 1;
}

int CSweepProfileCommand::GetContextMenuRow()
{
    return m_nStep == 0 ? 4 : 5;
}

int CSweepProfileCommand::OnCommand()
{
    if (CModelerApp* app = GetModelerApp()) app->SetPickMode(kShellMode, kShellMode);
    ResetArguments();
    return 1;
}

void CSweepProfileCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1) {
        const CId profile = m_arg1.GetPickedId(0);
        if (!IsProfileClosed(profile.body, profile.entity)) {
            MessageBeep(1);
            AfxMessageBox(kOpenProfile, MB_OK);
            if (dr_Erase) dr_Erase(kKeptChannel, 0, 0, 0);
            if (m_pDoc) m_pDoc->ClearTempPoints();
            ResetArguments();
        }
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
        m_nStep = 0;
    }
    if (m_nStep == 1) {
        Activate();
        SetCurrentArgument(&m_arg2);
        ShowPrompt(kPromptPath);
        return;
    }
    Deactivate();
    SetCurrentArgument(&m_arg1);
    ShowPrompt(kPromptProfile);
}

bool CSweepProfileCommand::PathRunsDown()
{
    const CId profile = m_arg1.GetPickedId(0);
    const CId path = m_arg2.GetPickedId(0);
    double q[3] = {};
    raLCenter(profile.body, profile.entity, q);
    int count = 0;
    int* listed = rbShEdge(path.body, path.entity, &count);
    double nearest = std::numeric_limits<double>::max();
    int edge = 0;
    bool atStart = true;
    for (int i = 0; listed && i < count; ++i) {
        int v[2] = {};
        rbEVertex(path.body, listed[i], &v[0], &v[1]);
        for (int end = 0; end < 2; ++end) {
            double p[3] = {};
            rbVPosition(path.body, v[end], p);
            const double d = std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                                       (p[2] - q[2]) * (p[2] - q[2]));
            if (d < nearest) {
                nearest = d;
                edge = listed[i];
                atStart = end == 0;
            }
        }
    }
    if (listed) db_Free(listed);
    if (!edge) return false;
    dbCurve curve {};
    if (!rbECurve(path.body, edge, &curve)) return false;
    double tangent[3] = {};
    cvDeriv(&curve, atStart ? 0.0 : 1.0, tangent);
    cv_FreeCurve(&curve);
    const double z = atStart ? tangent[2] : -tangent[2];
    return z < -dbEps;
}

std::optional<CString> CSweepProfileCommand::CommandText()
{
    const auto start = KernelReal(m_dStartScale);
    const auto end = KernelReal(m_dEndScale);
    if (!start || !end) return std::nullopt;
    CString profile, path;
    m_arg1.GetCommandText(profile);
    m_arg2.GetCommandText(path);
    CString text = profile + "$LaminaX1 " + path +
                   FormatString("[ #W{0} #W{1} ] [ #W{%s} #W{%s} ] $WW2g #m{%d} $swpfa2", start->c_str(), end->c_str(),
                                m_nMode);
    if (!PathRunsDown()) text += " $L2S1 $revshl";
    return text;
}

int CSweepProfileCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    return SendCommandText(*text, 1);
}
