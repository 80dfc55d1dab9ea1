#include "ArrayCommands.h"

#include "panels/DlgArray.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"
#include "shell/SystemSettings.h"

#include <cmath>

namespace {

constexpr int kShellKind = 0x10000004;
constexpr int kPromptShells = 20786;
constexpr int kPromptPanel = 20843;
constexpr int kPromptEdge = 20652;
constexpr int kPromptPoint = 20653;
constexpr int kPromptFirstPoint = 20771;
constexpr int kPromptSecondPoint = 20772;
constexpr int kPointPage = 257;
constexpr UINT kPointCaption = 20016;
constexpr const char* kCloseFrame = " $pop $selfrm $delfrm;";

// Selection mode shells only, with shells as the fallback.
void TakeShellsOnly()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(2, 2);
}

bool Coincide(const CCoord& a, const CCoord& b)
{
    return std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps && std::fabs(a.z - b.z) <= dbEps;
}

}  // namespace

CString SeparateFrameText(const CId& shell)
{
    return FormatString("#B{BID[%d,%d]} $getfrm2 #m{2} $F2h $deffrm3 $selfrm ", shell.model, shell.body);
}

// ---- rectangular array ----------------------------------------------------------------------------------------

CRectArrayCommand::CRectArrayCommand(int id) : CModelCommand(id)
{
    TakeShellsOnly();
    m_arg.SetKind(kShellKind, 0, 0);
    CRectArrayCommand::LoadSettings();
    m_bSeparate = g_cSystemSettings.m_bShellOrgGroup;
}

CRectArrayCommand::~CRectArrayCommand()
{
    CRectArrayCommand::SaveSettings();
}

int CRectArrayCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nXNumber = m_nYNumber = 1;
    m_dXInterval = m_dYInterval = 0.0;
    registry.ReadInt(key, "X number", &m_nXNumber);
    registry.ReadInt(key, "Y number", &m_nYNumber);
    registry.ReadDouble(key, "X interval", &m_dXInterval);
    registry.ReadDouble(key, "Y interval", &m_dYInterval);
    return 1;
}

int CRectArrayCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "X number", m_nXNumber);
    registry.WriteInt(key, "Y number", m_nYNumber);
    registry.WriteDouble(key, "X interval", m_dXInterval);
    registry.WriteDouble(key, "Y interval", m_dYInterval);
    return 1;
}

CPickArgument* CRectArrayCommand::GetArgument(int index)
{
    return index == 0 ? &m_arg : nullptr;
}

int CRectArrayCommand::OnCommand()
{
    m_nArgs = 1;
    ResetArguments();
    NextStep(0);
    return 1;
}

void CRectArrayCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

void CRectArrayCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Execute();
        ResetArguments();
    }
    if (m_nStep != 0) return;
    SetCurrentArgument(&m_arg);
    ShowPrompt(ShellPrompt());
}

int CRectArrayCommand::Execute()
{
    CString shells;
    m_arg.GetCommandText(shells);
    ShowPrompt(kPromptPanel);
    CDlgRectArray panel;
    if (panel.DoModalWith(UINT(m_nID), m_nXNumber, m_nYNumber, m_dXInterval, m_dYInterval, m_bSeparate) != IDOK)
        return 0;
    m_nXNumber = panel.m_nXNumber;
    m_nYNumber = panel.m_nYNumber;
    m_dXInterval = panel.m_dXInterval;
    m_dYInterval = panel.m_dYInterval;
    m_bSeparate = panel.m_nChoice;
    CString copies;
    for (int i = 0; i < m_nXNumber; ++i)
        for (int j = 0; j < m_nYNumber; ++j)
            if (i || j)
                copies += FormatString("$dup #v{Coord[%f,%f,0]} $dup #K{3} #K{1} $roll $cpyshl #m{1} $MovSMatrix1 $pop ",
                                       i * m_dXInterval, j * m_dYInterval);
    const CString text =
        m_bSeparate ? SeparateFrameText(m_arg.GetPickedId(0)) + shells + copies + kCloseFrame : shells + copies;
    return SendCommandText(text, 1);
}

// ---- copy array -----------------------------------------------------------------------------------------------

CCopyArrayCommand::CCopyArrayCommand(int id) : CRectArrayCommand(id) {}

int CCopyArrayCommand::OnCommand()
{
    TakeShellsOnly();
    m_arg.SetKind(kShellKind, 0, 0);
    m_arg.SetFlags(0x1100);
    return CRectArrayCommand::OnCommand();
}

int CCopyArrayCommand::Execute()
{
    CString shells;
    m_arg.GetCommandText(shells);
    ShowPrompt(kPromptPanel);
    CDlgCopyArray panel;
    if (panel.DoModalWith(UINT(m_nID), m_nXNumber, m_nYNumber, m_dXInterval, m_dYInterval) != IDOK) return 0;
    m_nXNumber = panel.m_nXNumber;
    m_nYNumber = panel.m_nYNumber;
    m_dXInterval = panel.m_dXInterval;
    m_dYInterval = panel.m_dYInterval;
    return SendCommandText(shells + FormatString(" #K{%d} #K{%d} #K{0} #W{%f} #W{%f} #W{0} $arCpyShl2", m_nXNumber - 1,
                                                 m_nYNumber - 1, m_dXInterval, m_dYInterval),
                           1);
}

// ---- rotational array -----------------------------------------------------------------------------------------

CRotArrayCommand::CRotArrayCommand(int id) : CModelCommand(id)
{
    TakeShellsOnly();
    m_args[0].SetKind(kShellKind, 0, 0);
    m_args[1].SetKind(10, 0, 0);
    CRotArrayCommand::LoadSettings();
    m_bSeparate = g_cSystemSettings.m_bShellOrgGroup;
}

CRotArrayCommand::~CRotArrayCommand()
{
    CRotArrayCommand::SaveSettings();
}

int CRotArrayCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_nNumber = 1;
    m_dAngle = 0.0;
    m_nAxis = 2;
    registry.ReadInt(key, "Array Number", &m_nNumber);
    registry.ReadDouble(key, "Array Angle", &m_dAngle);
    registry.ReadInt(key, "Axis Position", &m_nAxis);
    return 1;
}

int CRotArrayCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteInt(key, "Array Number", m_nNumber);
    registry.WriteDouble(key, "Array Angle", m_dAngle);
    registry.WriteInt(key, "Axis Position", m_nAxis);
    return 1;
}

CPickArgument* CRotArrayCommand::GetArgument(int index)
{
    return index >= 0 && index < 2 ? &m_args[index] : nullptr;
}

int CRotArrayCommand::OnCommand()
{
    m_nArgs = 2;
    ResetArguments();
    NextStep(0);
    return 1;
}

void CRotArrayCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_nStep = 0;
}

int CRotArrayCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return 4;
    if (m_nStep == 1) return m_nAxis == 4 ? 5 : 11;
    return -1;
}

void CRotArrayCommand::NextStep(unsigned code)
{
    const int previous = m_nStep;
    m_nStep = FindArgumentFor(code);
    if (previous == 0 && m_nStep == 1) {
        ShowPrompt(kPromptPanel);
        CDlgRotArray panel;
        if (panel.DoModalWith(UINT(m_nID), m_nNumber, m_dAngle, m_nAxis, m_bSeparate) != IDOK) {
            m_nStep = 0;
            m_pArg = &m_args[0];
            ShowPrompt(kPromptShells);
            return;
        }
        m_nNumber = panel.m_nNumber;
        m_dAngle = panel.m_dAngle;
        m_nAxis = panel.m_nAxis;
        m_bSeparate = panel.m_nChoice;
    }
    if (m_nStep == 2 && m_args[1].GetSubKind() == 7 && m_args[1].GetPickCount() >= 2 &&
        Coincide(m_args[1].GetValue(0), m_args[1].GetValue(1))) {
        MessageBeep(1);
        m_args[1].SetPickCount(1);
        m_args[1].SetInputState(0);
        m_nStep = 1;
    }
    if (m_nStep == 2 && !AxisLine()) {
        // No axis line: the axis is asked for again.
        MessageBeep(1);
        m_args[1].Reset();
        m_nStep = 1;
    }
    if (m_nStep == 1) {
        if (m_args[1].HasPicks()) ShowAxisPrompt();
        else SetUpAxis();
        return;
    }
    if (m_nStep >= 2) {
        Execute();
        ResetArguments();
    }
    if (m_nStep != 0) return;
    SetCurrentArgument(&m_args[0]);
    ShowPrompt(kPromptShells);
}

void CRotArrayCommand::SetUpAxis()
{
    if (m_nAxis < 0 || m_nAxis == 3 || m_nAxis > 5) {
        // No axis is given this way: the shells wait for the panel again.
        MessageBeep(1);
        m_nStep = 0;
        m_pArg = &m_args[0];
        ShowPrompt(kPromptShells);
        return;
    }
    Activate();
    if (m_nAxis >= 0 && m_nAxis <= 2) m_args[1].SetKind(10, 0, 0);
    else if (m_nAxis == 4) m_args[1].SetKind(1, 6, 0);
    else if (m_nAxis == 5) m_args[1].SetKind(1, 7, 0);
    if ((m_nAxis >= 0 && m_nAxis <= 2) || m_nAxis == 5)
        if (m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    SetCurrentArgument(&m_args[1]);
    ShowAxisPrompt();
}

void CRotArrayCommand::ShowAxisPrompt()
{
    if (m_nAxis >= 0 && m_nAxis <= 2) ShowPrompt(kPromptPoint);
    else if (m_nAxis == 4) ShowPrompt(kPromptEdge);
    else if (m_nAxis == 5) ShowPrompt(m_args[1].HasPicks() ? kPromptSecondPoint : kPromptFirstPoint);
}

std::optional<std::pair<CCoord, CCoord>> CRotArrayCommand::AxisLine()
{
    if (m_nAxis >= 0 && m_nAxis <= 2) {
        const CCoord p1 = m_args[1].GetValue(0);
        const CCoord step(m_nAxis == 0 ? 1 : 0, m_nAxis == 1 ? 1 : 0, m_nAxis == 2 ? 1 : 0);
        return std::make_pair(p1, p1.Plus(step));
    }
    if (m_nAxis == 5 && m_args[1].GetPickCount() >= 2) return std::make_pair(m_args[1].GetValue(0), m_args[1].GetValue(1));
    if (m_nAxis != 4 || !m_args[1].HasPicks()) return std::nullopt;
    const CId edge = m_args[1].GetPickedId(0);
    dbCurve curve{};
    const bool seam = edge.kind == 7;
    const int type = seam ? rbSType(edge.body, edge.entity) : rbEType(edge.body, edge.entity);
    if (type != 16 || !(seam ? rbSCurve(edge.body, edge.entity, &curve) : rbECurve(edge.body, edge.entity, &curve)))
        return std::nullopt;
    std::optional<std::pair<CCoord, CCoord>> line;
    if (curve.kind == 16 && curve.data) {
        const auto* straight = static_cast<const dbCvLine*>(curve.data);
        line = std::make_pair(CCoord(straight->start[0], straight->start[1], straight->start[2]),
                              CCoord(straight->end[0], straight->end[1], straight->end[2]));
    }
    cv_FreeCurve(&curve);
    return line;
}

int CRotArrayCommand::Execute()
{
    CString shells;
    m_args[0].GetCommandText(shells);
    ShowPrompt(kPromptPanel);
    const auto axis = AxisLine();
    if (!axis) return 0;
    const CCoord p1 = axis->first;
    const CCoord p2 = axis->second;
    const CString line =
        FormatString("#d{Line[[%f,%f,%f],[%f,%f,%f]]} #a{%f}", p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, m_dAngle);
    CString copies;
    for (int k = 1; k < m_nNumber; ++k)
        copies += " #v{Coord[0,0,0]} $cpyshl " + line + " #m{0} $rotshl " + line + " #m{0} #m{1} $RotSMatrix1";
    if (m_bSeparate) return SendCommandText(SeparateFrameText(m_args[0].GetPickedId(0)) + shells + copies + kCloseFrame, 1);
    return SendCommandText(shells + copies, 1);
}
