#include "TabulatedSurfaceCommand.h"

#include "framework/CommandHost.h"
#include "KernelText.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kPointKind = 4;
constexpr int kCurrentModel = 0x2200;
constexpr int kShellMode = 2;
constexpr int kShellAndEdgeModes = 10;
constexpr int kCoordinatePage = 257;
constexpr int kRelativePage = 261;
constexpr int kVectorPage = 259;
constexpr UINT kVectorCaption = 20017;
constexpr int kTypedVector = 0x2103;

constexpr int kPromptShell = 21016;
constexpr int kPromptEdges = 20788;
constexpr int kPromptFirstPoint = 20763;
constexpr int kPromptSecondPoint = 20764;

}  // namespace

CTabulatedSurfaceCommand::CTabulatedSurfaceCommand(int id) : CTwoArgumentCommand(id)
{
    CTabulatedSurfaceCommand::LoadSettings();
}

CTabulatedSurfaceCommand::~CTabulatedSurfaceCommand()
{
    CTabulatedSurfaceCommand::SaveSettings();
}

int CTabulatedSurfaceCommand::LoadSettings()
{
    m_nJoint = 0;
    CRegistry().ReadInt(m_strKey.c_str(), "Joint", &m_nJoint);
    return 1;
}

int CTabulatedSurfaceCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Joint", m_nJoint);
    return 1;
}

bool CTabulatedSurfaceCommand::IsEdgeProfile() const
{
    return IsEdgeKind(m_arg1);
}

int CTabulatedSurfaceCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return IsEdgeProfile() && m_arg1.HasPicks() ? 6 : 4;
    return 11;
}

int CTabulatedSurfaceCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kShellAndEdgeModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    m_nArgs = 2;
    if (m_pSheet) m_pSheet->AddPages(kVectorPage, kVectorCaption);
    return 1;
}

int CTabulatedSurfaceCommand::OnDocumentChanged(int mode)
{
    SetProfileKind(m_arg1, mode);
    m_arg2.SetKind(kPointKind, 1, 0);
    m_arg2.m_nElementFilter = kCurrentModel;
    ResetArguments();
    return 1;
}

int CTabulatedSurfaceCommand::OnParamInput(int code)
{
    if (code == kCoordinatePage || code == kRelativePage) return CModelCommand::OnParamInput(code);
    if (code != kVectorPage || !m_pSheet) return 0;
    TakeTypedValue(SheetVector(kVectorPage), kTypedVector);
    return 1;
}

void CTabulatedSurfaceCommand::ShowStepPrompt()
{
    if (m_nStep == 0) ShowPrompt(IsEdgeProfile() ? kPromptEdges : kPromptShell);
    else ShowPrompt(m_arg2.HasPicks() ? kPromptSecondPoint : kPromptFirstPoint);
}


std::optional<CString> CTabulatedSurfaceCommand::CommandText()
{
    const CString profile = ProfileText(m_nJoint);
    CString direction;
    if ((m_arg2.GetInputState() & 0xF000) == 0x2000) {
        const CCoord v = m_arg2.GetValue(0);
        const double p[3] = {v.x, v.y, v.z};
        const auto coord = KernelCoord('v', p);
        if (!coord) return std::nullopt;
        const CString vector = CString(" ") + coord->c_str();
        direction = vector + " $v2u" + vector + " $v2l";
    } else {
        CString points;
        m_arg2.GetCommandText(points);
        direction = points + " $cc2v $v2u " + points + " $cc2l";
    }
    if (!IsEdgeProfile()) return profile + direction + " $tabsf";
    return profile + direction + FormatString(" $tabsf $pop #m{%d} $glulp3", m_nJoint);
}

int CTabulatedSurfaceCommand::Execute()
{
    const auto text = CommandText();
    if (!text) {
        MessageBeep(1);
        return 0;
    }
    if (IsEdgeProfile() && m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(*text, 1);
}

UINT CTabulatedSurfaceCommand::MessageFor(int errorNumber)
{
    switch (errorNumber) {
    case 3189: return 22916;
    case 3190: return 22917;
    case 3849: return 22900;
    case 3852: return 22903;
    case 3853: return 22904;
    default: return 22800;
    }
}

void CTabulatedSurfaceCommand::OnKernelError()
{
    ReportKernelError(MessageFor(KernelErrorNumber()));
}
