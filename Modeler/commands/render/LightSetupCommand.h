// The light setup command (37000): the user picks a light set in the light-set catalogue, and on OK
// copies of its lights replace the document's lights (ambient and eye lights of the set take the
// places of the document's own), the last one current. Cancel, or OK without a set chosen, leaves
// the lights as they were. The command ends when the catalogue closes.
#pragma once

#include "StoneCommand.h"

class CRenderLightProperty;
class CRenderLightSet;

class CLightSetupCommand : public CStoneCommand {
public:
    explicit CLightSetupCommand(int id = 37000);

    int OnCommand() override;

    // The light with the current mark, null when there is none.
    CRenderLightProperty* GetCurrentItem();
    // Marks the light of the id current and takes the mark off the one before.
    void SelectItem(int id);
    // A copy of the light joins the document, switched on, with its guide built, and becomes current;
    // its id.
    int AddItemCopy(const CRenderLightProperty& light);
    // Removes every light but the ambient and the eye light, last to first, with its guide.
    void RemoveSceneLights();

protected:
    // The light-set catalogue; TRUE when its OK chose a set.
    virtual BOOL RunBrowser(CRenderLightSet& chosen);
    // The document's lights replaced by copies of the set's.
    void ReplaceLights(const CRenderLightSet& set);

    int m_nCurrentId = -1;
};
