/*
 * Ends a toolbar drag by docking at the drop position, or by handing over to CDockContext with id
 * 0 when no dock bar was hit.
 */
#include "ToolBarDockContext.h"

#include "shell/MainFrame.h"

void CToolBarDockContext::EndDrag(UINT nDockBarID, const RECT& rect)
{
    if (!m_pDockSite) return;
    // The range test works because the ids of the four dock bars are consecutive, from top to
    // bottom.
    if (nDockBarID < AFX_IDW_DOCKBAR_TOP || nDockBarID > AFX_IDW_DOCKBAR_BOTTOM) {
        CDockContext::EndDrag(0, rect);
        return;
    }
    m_uMRUDockID = nDockBarID;
    m_rectMRUDockPos = rect;
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(m_pDockSite))
        mainFrame->DockControlBar(m_pBar, mainFrame->GetDockBar(nDockBarID), &rect);
    else
        m_pDockSite->DockControlBar(m_pBar, nDockBarID, &rect);
    m_pDockSite->RecalcLayout();
}
