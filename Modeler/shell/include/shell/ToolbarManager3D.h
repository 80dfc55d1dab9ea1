// CToolbarManager3D: the 28 toolbars of the 3D documents, laid out the 3D way, without the bars
// and buttons of plug-ins that are missing, and the search bar that changes with the command.
#pragma once

#include "shell/ToolbarManagerEx.h"

class CToolbarManager3D : public CToolbarManagerEx {
    DECLARE_DYNAMIC(CToolbarManager3D)
public:
    CToolbarManager3D();

    // 39208: without plug-in 1, the first 35034 goes. 39231: without plug-in 15 only 37308 and
    // 37310 stay; without 16 every 37302 and 37303 goes, without 22 every 37326, without all of 17,
    // 21 and 23 every 37304, 37305 and 37306. 0 when there is no toolbar with the id.
    int PrepareToolBar(UINT uiID) override;
    // The search bar (39226) keeps its first button and takes the search commands of a command of
    // kind 2 (flag 0) or of any other kind.
    void RebuildSearchBar(int nFlag);

protected:
    // Without plug-in 1 the colour-perspective bar has no buttons and does not show, and the view bar
    // loses its last button.
    void PrepareRows() override;
    void ApplyDefaultLayout() override;
};
