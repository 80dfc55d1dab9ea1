/*
 * Sums the stone volumes, shows both totals in a modal panel and ends the command before OnCommand
 * returns.
 */
#include "StoneQuantityCommand.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "panels/DlgCutVolume.h"
#include "stone/StoneFrames.h"

namespace {

CString CutText(double value)
{
    CString text;
    text.Format("%.3f  [切]", value);
    return text;
}

}  // namespace

int CStoneQuantityCommand::OnCommand()
{
    double before = 0.0;
    double after = 0.0;
    // Without a document both sums stay 0 and the panel still opens.
    if (m_pDoc) SumStoneVolumes(*GetCommandDocument(), before, after, 1);
    CDlgCutVolume panel;
    panel.m_strBefore = CutText(before);
    panel.m_strAfter = CutText(after);
    panel.DoModal();
    CCommandManager::EndCommand();
    return 0;
}
