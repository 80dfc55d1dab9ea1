#include "framework/ElementPickCommand.h"

#include "framework/CommandHost.h"

namespace {

constexpr int kAllPickModes = 127;
constexpr int kFallbackPickMode = 2;

// The argument kind of each pick mode.
constexpr struct {
    int mode;
    int kind;
} kModeKinds[] = {{1, 0x10000003}, {2, 0x10000004},  {4, 0x10000005},  {8, 0x10000006},
                  {16, 0x10000007}, {32, 0x1000000E}, {64, 0x1000000F}};

}  // namespace

CElementPickCommand::CElementPickCommand(int id) : CModelCommand(id)
{
    m_pArg = &m_arg;
}

int CElementPickCommand::OnCommand()
{
    CCommandHost* host = GetCommandHost();
    if (host) host->SetPickMode(kAllPickModes, kFallbackPickMode);
    OnPickModeChanged(host ? host->GetPickMode() : kFallbackPickMode);
    m_nArgs = 1;
    ResetArguments();
    return 1;
}

void CElementPickCommand::OnPickModeChanged(int mode)
{
    for (const auto& row : kModeKinds)
        if (row.mode == mode) m_arg.SetKind(row.kind, 0, 0);
    ResetArguments();
}

void CElementPickCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
}

void CElementPickCommand::ResetArguments()
{
    CModelCommand::ResetArguments();
    m_arg.Reset();
    m_nStep = 0;
    SetCurrentArgument(&m_arg);
}

CId CElementPickCommand::GetPickedElement(bool preview) const
{
    const int previewFlag = preview ? 1 : 0;
    return m_arg.GetPickCount(previewFlag) > 0 ? m_arg.GetPickedId(0, previewFlag) : CId();
}
