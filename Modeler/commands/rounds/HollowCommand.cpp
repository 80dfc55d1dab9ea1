#include "HollowCommand.h"

#include "DlgHollow.h"
#include "Registry.h"

namespace {

constexpr const char* kValueKeys[] = {"Round_L", "Round_R", "Angle_L", "Angle_R", "Dist"};
constexpr int kAngledKind = 1;

}  // namespace

CHollowCommand::CHollowCommand(int id) : CHollowEdgesCommand(id)
{
    CHollowCommand::LoadSettings();
}

CHollowCommand::~CHollowCommand()
{
    CHollowCommand::SaveSettings();
}

int CHollowCommand::LoadSettings()
{
    CRegistry registry;
    double* values[] = {&m_dRoundL, &m_dRoundR, &m_dAngleL, &m_dAngleR, &m_dDist};
    for (int i = 0; i < 5; ++i) registry.ReadDouble(m_strKey.c_str(), kValueKeys[i], values[i]);
    return 1;
}

int CHollowCommand::SaveSettings()
{
    CRegistry registry;
    const double values[] = {m_dRoundL, m_dRoundR, m_dAngleL, m_dAngleR, m_dDist};
    for (int i = 0; i < 5; ++i) registry.WriteDouble(m_strKey.c_str(), kValueKeys[i], values[i]);
    return 1;
}

int CHollowCommand::RunPanel()
{
    CDlgHollow panel;
    panel.m_dRoundL = m_dRoundL;
    panel.m_dRoundR = m_dRoundR;
    panel.m_dAngleL = m_dAngleL;
    panel.m_dAngleR = m_dAngleR;
    panel.m_bVertexStop = m_bVertexStop;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID));
    if (result != 1) return int(result);
    m_dRoundL = panel.m_dRoundL;
    m_dRoundR = panel.m_dRoundR;
    m_dAngleL = panel.m_dAngleL;
    m_dAngleR = panel.m_dAngleR;
    m_bVertexStop = panel.m_bVertexStop;
    return 1;
}

CHollowEdgesCommand::EdgeValues CHollowCommand::CurrentValues() const
{
    // The operation takes the right side's angle before the left's.
    return {kAngledKind, {m_dRoundL, m_dRoundR, m_dAngleR, m_dAngleL, std::nullopt}};
}
