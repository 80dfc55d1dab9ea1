// The catalogue placement command (37006): a tree template is chosen in the tree catalogue and sized and
// turned in the placement panel; each point picked then places a copy of it, carried through the work
// frame, in the document's trees. The trees' guides show while it runs. Asking the catalogue for a new
// tree type registers one and brings the catalogue back. Template centre, size and rotation are kept in
// the command's settings.
#pragma once

#include "framework/PickArgument.h"
#include "renderdata/RenderTreeProperty.h"
#include "commands/StoneCommand.h"

class CCatalogPlacementCommand : public CStoneCommand {
public:
    explicit CCatalogPlacementCommand(int id = 37006);
    ~CCatalogPlacementCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    void DrawFeedback(CModelerView* view, int show) override;
    // The guide of a placed tree under the free pointer is lit.
    void OnMouseMove(int flags, int x, int y) override;
    int ToggleParamSheet() override;
    void OnHolderClosed() override;
    void OnCancel() override;
    void ResetArguments() override;
    int GetContextMenuRow() override { return 10; }

    const CRenderTreeProperty& GetTemplate() const { return m_template; }

protected:
    // The catalogue and the placement panel; false when no template was chosen (the old one stays).
    bool ChooseTemplate();
    // A copy of the template at its location carried through the work frame, appended to the trees,
    // selected and shown.
    void PlaceTree();

    CPickArgument m_arg;
    CRenderTreeProperty m_template;
};
