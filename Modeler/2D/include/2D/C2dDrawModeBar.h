// C2dDrawModeBar: the 2D drawing-mode bar (row 39255 of the 2D toolbars), which shows and sets what new
// entities get: the current draw layer (a box of the drawing's usable layers and a field with the layer's
// name), the pen width and the pen type; beside them the drawing settings (37521) and the layer settings
// (37552). The bar shows the store of the drawing last refreshed into it; the store refreshes it when its
// current layer changes and empties it when it goes.
//
// The bar is disabled without an active 2D view, while the 3D command 36006 (the customisation) runs and
// while the active 2D view prints a preview; a disabled button takes no click.
#pragma once

#include "BCGToolBar.h"

class CCmdUI;
class CDR2D_Kernel;
class CDr2dView;

class C2dDrawModeBar : public CBCGToolBar {
    DECLARE_DYNAMIC(C2dDrawModeBar)
public:
    // The records are ignored: the bar gets its own four boxes, then 37521 and 37552 with their images and
    // names. FALSE when the library could not set them.
    BOOL SetButtons(const TBBUTTON* pButtons, int nCount) override;
    // The default buttons again, showing the remembered drawing.
    void OnReset() override;
    // A saved button list keeps its order; the boxes come back in their places.
    BOOL LoadState(const char* lpszProfileName, int nIndex = -1, UINT uiID = UINT(-1)) override;

    // Shows the layers of the store (null: none), the current pen width and pen type; remembers the store.
    void Refresh(CDR2D_Kernel* pKernel);
    CDR2D_Kernel* GetKernel() const { return m_pKernel; }
    // The store is going away: a bar that shows it shows none.
    void OnKernelDestroyed(CDR2D_Kernel* pKernel);

    // The bar of the main frame's 2D set, null when there is none.
    static C2dDrawModeBar* Find();
    // Whether the bar's rules disable it now.
    static BOOL IsDisabledNow();

protected:
    void OnUpdateCommand(CCmdUI* pCmdUI);
    void OnUpdateLayerName(CCmdUI* pCmdUI);

private:
    // Puts the boxes and the name field in the places of their commands.
    void PlaceBoxes();

    CDR2D_Kernel* m_pKernel = nullptr;

    DECLARE_MESSAGE_MAP()
};
