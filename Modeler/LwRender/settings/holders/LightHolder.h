// CRenderLightHolder (template 1453, "光源詳細設定"): the light editor's window over the 3D view,
// holding the light sheet inside its control 6010. A heap object: every close tells the command
// OnHolderClosed, where the command forgets it, and the holder deletes itself with its window.
#pragma once

#include "LightSheet.h"
#include "RenderSettingsHolder.h"

class CRenderLightHolder : public CRenderSettingsHolder {
public:
    CRenderLightHolder();

    void SetCommand(CLightSetupCommand* command);
    BOOL Create(CWnd* pParent) override;
    // Nonzero: the page stores into the current light; 0: it loads from it. The page of the type shown.
    void UpdateFromLight(BOOL save);
    // The preview out of date.
    void ClearPreview();
    void RefreshList();
    CRenderLightSheet_Big& Sheet() { return m_sheet; }

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    CRenderLightSheet_Big m_sheet;
};
