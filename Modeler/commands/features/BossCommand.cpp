/*
 * Builds the kernel command text that raises a boss, and loads and saves the draft and hole values
 * it depends on. The inherited step sequence calls RunPanel once the profile has passed its
 * checks, and a confirmed panel lets the direction be asked for. Compose then receives the profile
 * text, the shell text and two points along the direction, and returns the complete text for
 * sending.
 */
#include "BossCommand.h"

#include "panels/DlgBoss.h"
#include "Registry.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kEdgeMode = 8;

}  // namespace

CBossCommand::CBossCommand(int id) : CFaceGrowCommand(id, kEdgeMode, kEdgeMode)
{
    // The base constructor has already read the direction, frame and tip settings, so this call
    // adds just the draft and hole values. The destructors split the saving in the same way.
    CBossCommand::LoadSettings();
}

CBossCommand::~CBossCommand()
{
    CBossCommand::SaveSettings();
}

int CBossCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.ReadDouble(key, "Draft Angle", &m_dAngle);
    registry.ReadInt(key, "Draft Mode", &m_nDraftMode);
    registry.ReadInt(key, "Hole Mode", &m_nHoleMode);
    registry.ReadDouble(key, "Hole Radius", &m_dHoleRadius);
    registry.ReadDouble(key, "Hole Depth", &m_dHoleDepth);
    return 1;
}

int CBossCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Draft Angle", m_dAngle);
    registry.WriteInt(key, "Draft Mode", m_nDraftMode);
    registry.WriteInt(key, "Hole Mode", m_nHoleMode);
    registry.WriteDouble(key, "Hole Radius", m_dHoleRadius);
    registry.WriteDouble(key, "Hole Depth", m_dHoleDepth);
    return 1;
}

int CBossCommand::RunPanel()
{
    CDlgBoss panel;
    panel.m_dAngle = m_dAngle;
    panel.m_nDraftMode = m_nDraftMode;
    panel.m_nDirection = m_nDirection;
    panel.m_bMinus = m_bMinus;
    panel.m_bSelectFrame = m_bSelectFrame;
    panel.m_nTipMode = m_nTipMode;
    panel.m_nHoleMode = m_nHoleMode;
    panel.m_dHoleRadius = m_dHoleRadius;
    panel.m_dHoleDepth = m_dHoleDepth;
    ShowPrompt(kPromptPanel);
    // Cancel returns before anything is copied back, so the members keep their earlier values; the
    // caller then drops the profile and asks for it again.
    if (panel.DoModalWith() != 1) return 0;
    m_dAngle = panel.m_dAngle;
    m_nDraftMode = panel.m_nDraftMode;
    m_nDirection = panel.m_nDirection;
    m_bMinus = panel.m_bMinus;
    m_bSelectFrame = panel.m_bSelectFrame;
    m_nTipMode = panel.m_nTipMode;
    m_nHoleMode = panel.m_nHoleMode;
    m_dHoleRadius = panel.m_dHoleRadius;
    m_dHoleDepth = panel.m_dHoleDepth;
    return 1;
}

CString CBossCommand::Compose(const CString& P, const CString& B, const double Q[3], const double C1[3],
                              const double d[3])
{
    const CString start = "$PUNEWCURBD " + P + "#v{Coord[0,0,0]} $cpyshl " + CoordText('v', d) + " $GtLpFc $intpol2 $pop ";
    // This changes the member, not a local copy: after a boss without draft the panel shows 0 and
    // the destructor saves 0 as the angle.
    if (m_nDraftMode == 0) m_dAngle = 0.0;
    CString angle;
    // Modes 0 and 1 both add the angle section, mode 0 with 0.0. Another mode leaves it empty,
    // while the draft section below is written in either case.
    if (m_nDraftMode == 0 || m_nDraftMode == 1)
        angle = FormatString(" $dup $L2S1 $S2E { #m{0} $E2J } $map2 { #m{1} #a{%f} $spang1} $map2 $pop $dup ", m_dAngle);
    const CString draft = " " + CoordText('c', C1) + " " + CoordText('u', d) + " $cu2h $draft1 $intpol2 ";
    const CString remove = P + "#K{1} $list #m{0} $delshl ";
    // A non-zero tip or hole mode selects the $ScBoss form, which carries the modes, radius and
    // depth. With both zero, neither hole value reaches the text.
    if (m_nTipMode || m_nHoleMode) {
        const CString divide = "$getbd2 " + B + "$S2fs " + CoordText('c', Q) + " $Divbdp ";
        const CString boss = P + B +
                             FormatString(" #m{%d} #m{%d} #m{%d} #W{%f} #W{%f} ", m_nDraftMode, m_nTipMode, m_nHoleMode,
                                          m_dHoleRadius, m_dHoleDepth) +
                             CoordText('v', d) + " $ScBoss " + " $getbd2 $count #K{1} $roll $selfrm $pop #m{0} $delbd ";
        return start + angle + draft + divide + boss + remove;
    }
    const CString divide = "$getbd2 " + B + "$S2fs " + CoordText('c', Q) +
                           " $Divbdp  $getbd2 $exch $count #K{1} $roll $selfrm $pop #v{Coord[0,0,0]} $cmbshl $pop  #m{0} $delbd ";
    return start + angle + draft + divide + remove;
}
