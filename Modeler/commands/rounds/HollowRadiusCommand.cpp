/*
 * Supplies the hollow base class with one radius or two radii per picked edge. The command id
 * selects the panel: two ids get a panel with a single radius, the remaining one the panel with
 * the type choice. An accepted panel overwrites the members, CurrentValues turns them into the
 * kind code and value slots of the next edge, and the same members are loaded at construction and
 * saved at destruction.
 */
#include "HollowRadiusCommand.h"

#include "CommandIds.h"
#include "CommandSettings.h"
#include "panels/DlgHollowRadius.h"

namespace {

constexpr UINT kRadiusLabel = 20040;
constexpr int kOneRadiusKind = 2;
constexpr int kTwoRadiiKind = 5;
constexpr int kRoundKind = 33;
constexpr int kChamferKind = 34;

}  // namespace

CHollowRadiusCommand::CHollowRadiusCommand(int id) : CHollowEdgesCommand(id)
{
    // A virtual call made here would not reach a class derived further, and the qualified name
    // makes that plain.
    CHollowRadiusCommand::LoadSettings();
}

CHollowRadiusCommand::~CHollowRadiusCommand()
{
    CHollowRadiusCommand::SaveSettings();
}

int CHollowRadiusCommand::LoadSettings()
{
    ReadCommandSettings(m_strKey, {{"Radius", &m_dRadius}, {"Rad_L", &m_dRadL}, {"Rad_R", &m_dRadR}, {"Dist", &m_dDist},
                                   {"Type", &m_nType}});
    return 1;
}

int CHollowRadiusCommand::SaveSettings()
{
    WriteCommandSettings(m_strKey, {{"Radius", &m_dRadius}, {"Rad_L", &m_dRadL}, {"Rad_R", &m_dRadR}, {"Dist", &m_dDist},
                                    {"Type", &m_nType}});
    return 1;
}

int CHollowRadiusCommand::RunPanel()
{
    if (m_nID == ID_HOLLOW_BOTH_SIDES_RADIUS || m_nID == ID_HOLLOW_ONE_SIDE_RADIUS) return RunOneRadiusPanel();
    CDlgHollowRadius panel;
    panel.m_bVertexStop = m_bVertexStop;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID), kRadiusLabel, m_nType, m_dRadL, m_dRadR, m_dRadius);
    // Leaving before the copy below keeps the previous radii and type when the panel isn't
    // confirmed.
    if (result != 1) return int(result);
    m_nType = panel.m_nType;
    m_dRadL = panel.m_dRadL;
    m_dRadR = panel.m_dRadR;
    m_dRadius = panel.m_dRadius;
    m_bVertexStop = panel.m_bVertexStop;
    return 1;
}

int CHollowRadiusCommand::RunOneRadiusPanel()
{
    CDlgHollowRadius2 panel;
    panel.m_bVertexStop = 1;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID), kRadiusLabel, m_dRadius);
    if (result != 1) return int(result);
    m_dRadius = panel.m_dRadius;
    // The stop flag isn't stored in the settings, so this panel sets it on every OK.
    m_bVertexStop = 1;
    return 1;
}

CHollowEdgesCommand::EdgeValues CHollowRadiusCommand::CurrentValues() const
{
    const int kind = m_nID == ID_HOLLOW_BOTH_SIDES_RADIUS ? kRoundKind
                     : m_nID == ID_HOLLOW_ONE_SIDE_RADIUS ? kChamferKind
                                                          : 0;
    // The slot tells the radii apart: left and right go in the third and fourth, a single radius
    // in the fifth. With kind 0, type 0 and radius 3 this sends kind 2 and only the fifth value,
    // 3.
    if (m_nType == 1)
        return {kind ? kind : kTwoRadiiKind, {std::nullopt, std::nullopt, m_dRadL, m_dRadR, std::nullopt}};
    return {kind ? kind : kOneRadiusKind, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, m_dRadius}};
}

bool CHollowRadiusCommand::AsksStopVertices() const
{
    return m_bVertexStop && m_nType != 1;
}
