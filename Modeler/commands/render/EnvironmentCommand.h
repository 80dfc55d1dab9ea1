// The environment command (37003): the user picks an environment in the environment catalogue, whose
// choice becomes the document's current background and foreground, and either keeps it or edits it in
// the environment holder (its edit and create choices). Cancelling the catalogue puts back the
// background and foreground found when it opened. When the holder closes, the catalogue comes back;
// the command ends when the catalogue is left without opening the holder.
#pragma once

#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "commands/StoneCommand.h"

#include <memory>

class CEnvironmentCommand : public CStoneCommand {
public:
    explicit CEnvironmentCommand(int id = 37003);
    ~CEnvironmentCommand() override;

    int OnCommand() override;
    void OnHolderClosed() override;

    CRenderEnvironment* GetEditedEnvironment() override { return &m_environment; }
    CRenderEnvironment_Background* GetEditedBackground() override { return m_pBackground.get(); }
    CRenderEnvironment_Foreground* GetEditedForeground() override { return m_pForeground.get(); }
    CRenderEnvironment* GetBackgroundPreviewEnvironment() override { return &m_backgroundReceiver; }
    CRenderEnvironment* GetForegroundPreviewEnvironment() override { return &m_foregroundReceiver; }
    // The edited part into the edited environment and the part's preview environment, then the
    // holder's previews marked out of date.
    void ApplyBackground() override;
    void ApplyForeground() override;
    void ApplyEnvironment() override;
    int ApplyAll() override;

protected:
    // Runs the catalogue; TRUE when the work is done (no holder opened).
    BOOL RunCatalogue();
    // The holder over the view, the command its owner.
    virtual void OpenHolder();

    CRenderEnvironment m_environment;
    CRenderEnvironment m_backgroundReceiver;
    CRenderEnvironment m_foregroundReceiver;
    std::unique_ptr<CRenderEnvironment_Background> m_pBackground = std::make_unique<CRenderEnvironment_Background>();
    std::unique_ptr<CRenderEnvironment_Foreground> m_pForeground = std::make_unique<CRenderEnvironment_Foreground>();
};
