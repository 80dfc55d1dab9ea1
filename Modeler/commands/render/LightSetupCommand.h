// The light setup command (37000): the user picks a light set in the light-set catalogue. OK puts
// copies of its lights in place of the document's user lights (ambient and eye lights of the set take
// the places of the document's own), the last one current. "編集" does the same with the chosen set
// and opens the light holder over the view to edit the lights one by one; "新規作成" opens the holder
// on the lights as they are. When the holder closes the catalogue opens again. Cancel puts back the
// user lights the document had when the command started. The command ends when the catalogue closes
// without opening the holder. While the holder is open the lights' guides show in the view, a handle under
// the free pointer is lit with the cursor telling it can be dragged, and the left button drags a light's
// position handle, or a distant or spot light's target handle, across the work plane through the handle
// (Shift: up and down).
#pragma once

#include "SceneItemCommand.h"

#include <memory>
#include <vector>

class CListCtrl;
class CRenderLightHolder;
class CRenderLightProperty;
class CRenderLightSet;

class CLightSetupCommand : public CSceneItemCommand<CRenderLightProperty>, public virtual ILightSetupTarget {
public:
    explicit CLightSetupCommand(int id = 37000);
    ~CLightSetupCommand() override;

    int OnCommand() override;
    void OnCancel() override;
    void OnHolderClosed() override;
    // The holder shown again, or made again when it is gone.
    int ToggleParamSheet() override;
    int GetContextMenuRow() override { return 10; }

    // A handle under the pointer starts its drag.
    int OnLButtonDown(int x, int y) override;
    // Without a drag the handle under the pointer is lit; during one the dragged point follows.
    void OnMouseMove(int flags, int x, int y) override;
    // The dragged light's feedback erased and drawn again around a change of a placed light.
    void HideGuideFeedback() override;
    void ShowGuideFeedback() override;

    // Makes the light of the id current: the holder's page stores into the old light and loads from
    // the new one, whose list row is refreshed when the change came from elsewhere than the list.
    void SelectItem(int id, BOOL fromList = FALSE) override;
    // A new light of the type (3 distant, 4 spot, anything else point) with its defaults, named when
    // the name is not empty; its id.
    int AddItem(int type, const CString& name) override;
    // Deletes the light of the list's selected row and its row; the row before (or the new first)
    // becomes current. 0 without a selected row.
    int DeleteSelectedItem(CListCtrl& list) override;
    // The selected row's light switched on or off.
    void ToggleItemOn(CListCtrl& list) override;
    // A page changed the current light: the holder's preview out of date, the view redrawn.
    void SettingsChanged() override;
    // Copies of the document's lights that the holder's preview renders, spot targets at the origin.
    std::vector<CRenderLightProperty*>* GetPreviewScene() override;
    // Copies of every light of the document appended to the set; their number.
    int CollectItems(CRenderLightSet& set) override;
    // Removes every light but the ambient and the eye light, last to first, with its guide.
    void RemoveSceneLights();

protected:
    enum BrowserEnd { kBrowserCancel, kBrowserOk, kBrowserEdit, kBrowserCreate };
    // The light-set catalogue; the set its OK or edit chose goes into chosen.
    virtual BrowserEnd RunBrowser(CRenderLightSet& chosen);
    // The catalogue and what its end asks for; TRUE when the holder is open afterwards.
    BOOL OpenLightSetup();
    // Display switch 19 on and every light's guide shown, then the holder made.
    void OpenHolder();
    void CreateHolder();
    // Every light's guide hidden and display switch 19 as it was.
    void HideLightGuides();
    // The guides hidden, the command ended.
    void EndSetup();
    // The document's lights replaced by copies of the set's.
    void ReplaceLights(const CRenderLightSet& set);
    void SaveLights();
    void RestoreLights();
    // The dragged handle's light moves; once dropped its page shows it.
    void MoveDraggedPoint(const CCoord& place) override;
    void OnItemDropped() override;
    // The light's guide drawn as the drag's feedback (hidden again when drawn twice).
    void DrawDragFeedback();
    // The light whose position handle (part 1) or target handle (part 2) is under the pointer, or null.
    CRenderLightProperty* HandleUnder(int x, int y, int& part);
    // The handle of the group of the light of the id (-1: none) lit, the one lit before no longer.
    void HoverHandle(int id, int group);

    int m_bDragPosition = 0;   // the position handle is dragged, else the target handle
    int m_nHoveredId = -1;   // the light under the pointer (the cursor the handle's), -1 for none
    int m_nHoveredGroup = 0;   // its lit handle, 0 while it is dragged
    CRenderLightHolder* m_pLightHolder = nullptr;
    std::vector<std::unique_ptr<CRenderLightProperty>> m_savedLights;
    std::vector<std::unique_ptr<CRenderLightProperty>> m_previewCopies;
    std::vector<CRenderLightProperty*> m_previewScene;
};
