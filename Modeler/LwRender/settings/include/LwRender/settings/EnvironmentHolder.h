// CRenderEnvironmentHolder (template 1467): the environment editor's window over the 3D view, holding
// the environment sheet inside its control 6002. A heap object: when its window is gone it tells the
// command OnHolderClosed and deletes itself; the command forgets it there.
#pragma once

#include "LwRender/settings/EnvironmentSheet.h"
#include "LwRender/settings/RenderSettingsHolder.h"

class CRenderEnvironmentHolder : public CRenderSettingsHolder {
public:
    CRenderEnvironmentHolder();

    BOOL Create(CWnd* pParent) override;
    void UpdateSheet() override;
    void RepaintSheetPreview() override;
    // The compact sheet is not made: only a request for the full one (0) does anything.
    void SetMode(int compact);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClose();
    void PostNcDestroy() override;

    CRenderEnvironmentSheet_Big m_sheet;
    int m_nMode = 0;
    CRect m_rcFull;

    DECLARE_MESSAGE_MAP()
};
