/*
 * Supplies the hollow base class with a section made of two roundings plus either one radius or a
 * left and right pair. RunPanel edits the members through a dialog, CurrentValues packs them for
 * the edge being picked, and the sizes and type persist between runs under the command's key.
 */
#include "HollowRoundCommand.h"

#include "panels/DlgHollowRound.h"
#include "Registry.h"

namespace {

constexpr const char* kSizeKeys[] = {"Round_L", "Round_R", "Rad", "Rad_L", "Rad_R", "Dist"};

}  // namespace

CHollowRoundCommand::CHollowRoundCommand(int id) : CHollowEdgesCommand(id)
{
    CHollowRoundCommand::LoadSettings();
}

CHollowRoundCommand::~CHollowRoundCommand()
{
    CHollowRoundCommand::SaveSettings();
}

int CHollowRoundCommand::LoadSettings()
{
    CRegistry registry;
    double* sizes[] = {&m_dRoundL, &m_dRoundR, &m_dRad, &m_dRadL, &m_dRadR, &m_dDist};
    // Names and addresses are paired by position alone, so kSizeKeys, this array and the one in
    // SaveSettings must keep the same order and length.
    for (int i = 0; i < 6; ++i) registry.ReadDouble(m_strKey.c_str(), kSizeKeys[i], sizes[i]);
    registry.ReadInt(m_strKey.c_str(), "Type", &m_nType);
    return 1;
}

int CHollowRoundCommand::SaveSettings()
{
    CRegistry registry;
    const double sizes[] = {m_dRoundL, m_dRoundR, m_dRad, m_dRadL, m_dRadR, m_dDist};
    for (int i = 0; i < 6; ++i) registry.WriteDouble(m_strKey.c_str(), kSizeKeys[i], sizes[i]);
    registry.WriteInt(m_strKey.c_str(), "Type", m_nType);
    return 1;
}

int CHollowRoundCommand::RunPanel()
{
    CDlgHollowRound panel;
    panel.m_dRoundL = m_dRoundL;
    panel.m_dRoundR = m_dRoundR;
    panel.m_dRad = m_dRad;
    panel.m_bVertexStop = m_bVertexStop;
    panel.m_dRadL = m_dRadL;
    panel.m_dRadR = m_dRadR;
    panel.m_nType = m_nType;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID));
    // On any other result the members stay as they were, including the stop flag.
    if (result != 1) return int(result);
    m_dRoundL = panel.m_dRoundL;
    m_dRoundR = panel.m_dRoundR;
    m_dRad = panel.m_dRad;
    m_bVertexStop = panel.m_bVertexStop;
    m_dRadL = panel.m_dRadL;
    m_dRadR = panel.m_dRadR;
    m_nType = panel.m_nType;
    return 1;
}

CHollowEdgesCommand::EdgeValues CHollowRoundCommand::CurrentValues() const
{
    // Types 1 and 2 fill the same four slots and differ only in kind, 6 or 8. Any other type, even
    // an unexpected stored one, falls through to kind 3 with the fifth slot.
    if (m_nType == 1 || m_nType == 2)
        return {m_nType == 1 ? 6 : 8, {m_dRoundL, m_dRoundR, m_dRadL, m_dRadR, std::nullopt}};
    return {3, {m_dRoundL, m_dRoundR, std::nullopt, std::nullopt, m_dRad}};
}

bool CHollowRoundCommand::AsksStopVertices() const
{
    return m_bVertexStop && m_nType != 1;
}
