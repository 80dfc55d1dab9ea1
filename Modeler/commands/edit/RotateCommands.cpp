/*
 * Turns picked bodies or shells, or copies of them, about one common axis. RunPanel takes the
 * angle and the kind of axis, then either finishes at once or leaves the axis argument current for
 * a pick. ElementTexts builds the axis text once and joins it to the text of each picked element;
 * the copying class changes just that last part. The constructor reads the settings and the
 * destructor writes them.
 */
#include "RotateCommands.h"

#include "panels/DlgMoveRotate.h"
#include "Registry.h"
#include "framework/SheetParam.h"

namespace {

constexpr int kPromptPanel = 20843;
constexpr int kPromptAxisFirst = 20765;
constexpr int kPromptAxisTwoPoints = 20771;
constexpr int kPromptAxisSecondPoint = 20772;
constexpr int kPointPage = 257;
constexpr UINT kPointCaption = 20016;

// The axis sub-kind of each position; 0 keeps the sub-kind.
constexpr int kAxisSubKind[] = {1, 2, 3, 0, 6, 7};

}  // namespace

CRotateCommand::CRotateCommand(int id) : CElementTransformCommand(id)
{
    CRotateCommand::LoadSettings();
}

CRotateCommand::~CRotateCommand()
{
    CRotateCommand::SaveSettings();
}

int CRotateCommand::LoadSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    m_dAngle = 0.0;
    m_nPosition = m_bReverse = m_bSelectFrame = 0;
    registry.ReadDouble(key, "Angle", &m_dAngle);
    registry.ReadInt(key, "Position", &m_nPosition);
    registry.ReadInt(key, "Reverse", &m_bReverse);
    registry.ReadInt(key, "Select Frame", &m_bSelectFrame);
    return 1;
}

int CRotateCommand::SaveSettings()
{
    CRegistry registry;
    const char* key = m_strKey.c_str();
    registry.WriteDouble(key, "Angle", m_dAngle);
    registry.WriteInt(key, "Position", m_nPosition);
    registry.WriteInt(key, "Reverse", m_bReverse);
    registry.WriteInt(key, "Select Frame", m_bSelectFrame);
    return 1;
}

int CRotateCommand::OnCommand()
{
    Start(1, 3);
    // The angle is not cleared here, so the panel offers the last one, while the axis choices
    // begin at 0 on each start.
    m_nPosition = m_bReverse = m_bSelectFrame = 0;
    ResetArguments();
    ShowElementPrompt();
    return 1;
}

int CRotateCommand::GetContextMenuRow()
{
    if (m_nStep == 0) return m_args[0].GetMultiple() ? 24 : 22;
    return 11;
}

void CRotateCommand::RunPanel()
{
    ShowPrompt(kPromptPanel);
    CDlgMoveRotate panel;
    // The panel's values are copied after IDOK, so a cancelled panel leaves the members as they
    // were and drops the picks.
    if (panel.DoModalWith(m_nID, m_dAngle, m_nPosition, m_bReverse, m_bSelectFrame) != IDOK) {
        ResetArguments();
        ShowElementPrompt();
        return;
    }
    m_dAngle = panel.m_dAngle;
    m_nPosition = panel.m_nPosition;
    m_bReverse = panel.m_bReverse;
    m_bSelectFrame = panel.m_bSelectFrame;
    // The range check guards the table lookup. Position 4 gives sub-kind 6 and position 5 gives 7;
    // position 3 holds 0 and leaves the argument's sub-kind alone.
    const bool known = m_nPosition >= 0 && m_nPosition <= 5;
    if (known && kAxisSubKind[m_nPosition]) m_args[1].SetKind(1, kAxisSubKind[m_nPosition], 0);
    if (m_nPosition == 5 && m_pSheet) m_pSheet->AddPages(kPointPage, kPointCaption);
    SetCurrentArgument(&m_args[1]);
    // Positions 0 to 2 without a frame to select already define the axis, so there is nothing to
    // pick.
    if (m_nPosition >= 0 && m_nPosition <= 2 && !m_bSelectFrame) {
        FinishWithoutPick();
        return;
    }
    const int sub = m_args[1].GetSubKind();
    ShowPrompt(sub == 7 ? kPromptAxisTwoPoints : kPromptAxisFirst + sub - 1);
}

void CRotateCommand::ShowSecondPrompt()
{
    const int sub = m_args[1].GetSubKind();
    // Sub-kind 2 gives 20765 + 2 - 1 = 20766. Sub-kind 7 needs its own case here because the
    // second point has a different prompt from the first.
    ShowPrompt(sub == 7 ? kPromptAxisSecondPoint : kPromptAxisFirst + sub - 1);
}

std::vector<CString> CRotateCommand::ElementTexts()
{
    const CString axis = m_args[1].GetFrameText(m_nPosition, m_bSelectFrame, m_bReverse);
    std::vector<CString> texts;
    for (int i = 0; i < m_args[0].GetPickCount(); ++i) texts.push_back(ElementText(i, axis));
    return texts;
}

CString CRotateCommand::ElementText(int index, const CString& axis)
{
    return PickText(index) + axis + FormatString("#m{0} #a{%f} %s", m_dAngle, PicksBodies() ? "$rotbd" : "$rotshl");
}

CString CRotateCopyCommand::ElementText(int index, const CString& axis)
{
    // The copy words come before the axis and the turn, so the turn acts on the copy and the
    // original stays in place.
    if (PicksBodies())
        return "$PUNEWCURBD " + PickText(index) + " $CPYBD " + axis +
               FormatString("$getbd2 #m{0} #a{%f} $rotbd $pop $POCURBD", m_dAngle);
    return PickText(index) + "#v{Coord[0,0,0]} $cpyshl " + axis + FormatString("#m{0} #a{%f} $rotshl", m_dAngle);
}
