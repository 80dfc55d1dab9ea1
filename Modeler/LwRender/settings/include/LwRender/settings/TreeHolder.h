// CRenderTreeHolder (template 1529): the tree placement command's window over the 3D view, holding the
// tree sheet inside its control 8217. A heap object: every close tells the command OnHolderClosed,
// where the command forgets it, and the holder deletes itself with its window.
#pragma once

#include "LwRender/settings/RenderSettingsHolder.h"
#include "LwRender/settings/TreeSheet.h"

class CRenderTreeHolder : public CRenderSettingsHolder {
public:
    CRenderTreeHolder();

    void SetCommand(ITreePlacementTarget* command);
    BOOL Create(CWnd* pParent) override;
    // Nonzero: the page stores into the current tree; 0: it loads from it.
    void UpdateFromTree(BOOL save);
    // The preview out of date.
    void RedrawPreview();
    void RefreshList();
    CRenderTreeSheet& Sheet() { return m_sheet; }

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    CRenderTreeSheet m_sheet;
};
