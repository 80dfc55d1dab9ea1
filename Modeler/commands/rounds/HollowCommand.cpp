/*
 * Supplies the sizes, panels and kind numbers of four groove commands, told apart by the command
 * id. The base class handles the picks and the sending: it opens the panel through RunPanel,
 * records CurrentValues for each new edge, and asks SentKind for the kind when the text is built.
 * Sizes are read from the registry on construction and written back on destruction.
 */
#include "HollowCommand.h"

#include "CommandIds.h"
#include "panels/DlgHollow.h"
#include "panels/DlgHollowSides.h"
#include "Registry.h"

#include <utility>
#include <vector>

namespace {

constexpr int kAngledKind = 1;
constexpr int kTwoArcsKind = 11;
constexpr int kFirstSteppedKind = 21;
constexpr int kFirstFlatKind = 24;
// 32910's fullnesses per side of the flat.
constexpr int kFullnesses = 3;

}  // namespace

CHollowCommand::CHollowCommand(int id) : CHollowEdgesCommand(id)
{
    CHollowCommand::LoadSettings();
}

CHollowCommand::~CHollowCommand()
{
    CHollowCommand::SaveSettings();
}

namespace {

// The command's stored lengths and, where it has one, its type, by key.
std::vector<std::pair<const char*, double*>> LengthsOf(CHollowCommand& c, int id)
{
    // The pointers lead into the command itself, so one table serves both loading and saving and
    // the two cannot drift apart in their keys. They are valid only as long as the command lives.
    std::vector<std::pair<const char*, double*>> lengths = {{"Round_L", &c.m_dRoundL}, {"Round_R", &c.m_dRoundR}};
    if (id == ID_HOLLOW_ANGLED) {
        // The stop distance is stored for the angled groove alone, the only one for which
        // AsksStopVertices can be true.
        lengths.insert(lengths.end(), {{"Angle_L", &c.m_dAngleL}, {"Angle_R", &c.m_dAngleR}, {"Dist", &c.m_dDist}});
    } else if (id == ID_HOLLOW_FLAT) {
        lengths.insert(lengths.end(), {{"Flat_H", &c.m_dFlatH}, {"Flat_W", &c.m_dFlatW}});
    }
    return lengths;
}

bool HasType(int id)
{
    return id == ID_HOLLOW_STEPPED || id == ID_HOLLOW_FLAT;
}

}  // namespace

int CHollowCommand::LoadSettings()
{
    CRegistry registry;
    for (const auto& [key, value] : LengthsOf(*this, m_nID)) registry.ReadDouble(m_strKey.c_str(), key, value);
    if (HasType(m_nID)) registry.ReadInt(m_strKey.c_str(), "Type", &m_nType);
    return 1;
}

int CHollowCommand::SaveSettings()
{
    CRegistry registry;
    for (const auto& [key, value] : LengthsOf(*this, m_nID)) registry.WriteDouble(m_strKey.c_str(), key, *value);
    if (HasType(m_nID)) registry.WriteInt(m_strKey.c_str(), "Type", m_nType);
    return 1;
}

int CHollowCommand::RunPanel()
{
    return m_nID == ID_HOLLOW_ANGLED ? RunAngledPanel() : RunSidesPanel();
}

int CHollowCommand::RunAngledPanel()
{
    CDlgHollow panel;
    panel.m_dRoundL = m_dRoundL;
    panel.m_dRoundR = m_dRoundR;
    panel.m_dAngleL = m_dAngleL;
    panel.m_dAngleR = m_dAngleR;
    panel.m_bVertexStop = m_bVertexStop;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID));
    // A panel that is not confirmed leaves every member as it was.
    if (result != 1) return int(result);
    m_dRoundL = panel.m_dRoundL;
    m_dRoundR = panel.m_dRoundR;
    m_dAngleL = panel.m_dAngleL;
    m_dAngleR = panel.m_dAngleR;
    m_bVertexStop = panel.m_bVertexStop;
    return 1;
}

int CHollowCommand::RunSidesPanel()
{
    CDlgHollow2 twoArcs;
    CDlgHollow3 stepped;
    CDlgHollow4 flat;
    // All three panels are built, but only the one behind the reference is opened. The roundings
    // go through the reference, while the other fields are filled without testing the id, since an
    // unopened panel ignores them.
    CDlgHollow2& panel = m_nID == ID_HOLLOW_STEPPED ? stepped : m_nID == ID_HOLLOW_FLAT ? flat : twoArcs;
    panel.m_dRoundL = m_dRoundL;
    panel.m_dRoundR = m_dRoundR;
    stepped.m_nType = m_nType;
    flat.m_dFlatH = m_dFlatH;
    flat.m_dFlatW = m_dFlatW;
    // The stored type joins fullness and side, and the panel shows them apart: type 4 becomes
    // fullness 1 on side 1, and is joined again below as 1 + 3 * 1 = 4.
    flat.m_nType = m_nType < kFullnesses ? m_nType : m_nType - kFullnesses;
    flat.m_nSide = m_nType < kFullnesses ? 0 : 1;
    const INT_PTR result = panel.DoModalWith(UINT(m_nID));
    if (result != 1) return int(result);
    m_dRoundL = panel.m_dRoundL;
    m_dRoundR = panel.m_dRoundR;
    if (m_nID == ID_HOLLOW_STEPPED) m_nType = stepped.m_nType;
    if (m_nID == ID_HOLLOW_FLAT) {
        m_dFlatH = flat.m_dFlatH;
        m_dFlatW = flat.m_dFlatW;
        m_nType = flat.m_nType + kFullnesses * flat.m_nSide;
    }
    return 1;
}

CHollowEdgesCommand::EdgeValues CHollowCommand::CurrentValues() const
{
    switch (m_nID) {
    // The two arcs take the right side's rounding first.
    case ID_HOLLOW_TWO_ARCS: return {kTwoArcsKind, {m_dRoundR, m_dRoundL, std::nullopt, std::nullopt, std::nullopt}};
    case ID_HOLLOW_STEPPED:
        // Types 0 to 2 give kinds 21 to 23. The flat grooves follow directly at 24, so a larger
        // type here would run into their range.
        return {kFirstSteppedKind + m_nType, {m_dRoundL, m_dRoundR, std::nullopt, std::nullopt, std::nullopt}};
    // Types 0 to 5 give kinds 24 to 29; type 4, for example, gives 28.
    case ID_HOLLOW_FLAT: return {kFirstFlatKind + m_nType, {m_dRoundL, m_dRoundR, m_dFlatH, m_dFlatW, std::nullopt}};
    // The angled groove takes the right side's angle before the left's.
    default: return {kAngledKind, {m_dRoundL, m_dRoundR, m_dAngleR, m_dAngleL, std::nullopt}};
    }
}

// The recorded kind is replaced for two of the commands. A stepped edge picked under type 0 was
// recorded with kind 21, but goes out as 23 if the panel has since set type 2; its roundings stay
// as recorded.
int CHollowCommand::SentKind(const EdgeValues& values) const
{
    // The stepped and flat grooves go out with the type current when they are sent.
    if (m_nID == ID_HOLLOW_STEPPED) return kFirstSteppedKind + m_nType;
    if (m_nID == ID_HOLLOW_FLAT) return kFirstFlatKind + m_nType;
    return values.kind;
}

bool CHollowCommand::AsksStopVertices() const
{
    return m_nID == ID_HOLLOW_ANGLED && m_bVertexStop != 0;
}
