// What the render settings windows (holders, sheets, pages, panels, catalogue panels, previews) ask of the
// command that owns them. Every owner is an IRenderSettingsTarget; a material window's owner is also an
// IRenderMaterialTarget, the decal window's an IDecalEditTarget, the light and tree windows' an
// ILightSetupTarget or ITreePlacementTarget. The render commands implement them. The interfaces are
// inherited virtually, as a command implements several of them along its bases.
#pragma once

#include "AfxString.h"
#include "LwRender/RenderPreviewRenderer.h"

#include <memory>
#include <vector>

class CDisplayList;
class CListCtrl;
class CRenderEnvironment;
class CRenderEnvironment_Background;
class CRenderEnvironment_Foreground;
class CRenderLightProperty;
class CRenderLightSet;
class CRenderMaterialPage_Decal;
class CRenderMaterialProperty;
class CRenderMaterialPropertyBump;
class CRenderMaterialPropertyColor;
class CRenderMaterialPropertyDecal;
class CRenderMaterialPropertyReflectance;
class CRenderMaterialPropertyTextureSpace;
class CRenderMaterialPropertyTransparency;
class CRenderSettingsHolder;
class CRenderTreeProperty;
struct EngraveTextSettings;

class IRenderSettingsTarget : public CRenderPreviewOwner {
public:
    // The document's current display list; null without a document.
    virtual CDisplayList* GetDisplayList() = 0;

    // The holder's OK, before it closes.
    virtual void Apply() = 0;
    // The holder's window is gone.
    virtual void OnHolderClosed() = 0;
    // After and before a page replaces the property it edits; HideGuides also when a holder closes.
    virtual void ShowGuides() = 0;
    virtual void HideGuides() = 0;
    // The holder's sheet marks its previews out of date; nothing without a holder.
    virtual void RepaintHolderPreview() = 0;

    // What an environment editor works on, null for the other owners.
    virtual CRenderEnvironment* GetEditedEnvironment() = 0;
    virtual CRenderEnvironment_Background* GetEditedBackground() = 0;
    virtual CRenderEnvironment_Foreground* GetEditedForeground() = 0;
    virtual CRenderEnvironment* GetBackgroundPreviewEnvironment() = 0;
    virtual CRenderEnvironment* GetForegroundPreviewEnvironment() = 0;
    // Copy the working objects into what is rendered.
    virtual void ApplyEnvironment() = 0;
    virtual void ApplyBackground() = 0;
    virtual void ApplyForeground() = 0;
    virtual int ApplyAll() = 0;

    // The guide feedback of the owner's view: erased and drawn again around a value change; moved into the
    // feedback while a box or slider edits a guide-shaped value.
    virtual void HideGuideFeedback() = 0;
    virtual void ShowGuideFeedback() = 0;
    virtual void BeginGuideEdit(int ignored) = 0;
    virtual void EndGuideEdit(int ignored) = 0;

    // What the owner and its windows share: the holder open for it, and the catalogue group and item last
    // registered or chosen, carried across the catalogue panels.
    CRenderSettingsHolder* m_pHolder = nullptr;
    CString m_strCatalogGroup;
    CString m_strCatalogItem;
    // 2 opens the colour catalogue in template mode.
    int m_nCatalogMode = 0;
    // The seal owner's engraving-text settings, from which a new catalogue picture may be drawn; null for
    // the other owners.
    EngraveTextSettings* m_pEngraveText = nullptr;
};

class IDecalEditTarget;

// The owner of a material window: the edited material, a working copy of each aspect and of the decal, and
// a preview material for each aspect page and for the decal pages.
class IRenderMaterialTarget : public virtual IRenderSettingsTarget {
public:
    virtual CRenderMaterialProperty* GetMaterial() = 0;
    virtual CRenderMaterialPropertyBump* GetBumpCopy() = 0;
    virtual CRenderMaterialPropertyColor* GetColorCopy() = 0;
    virtual CRenderMaterialPropertyReflectance* GetReflectanceCopy() = 0;
    virtual CRenderMaterialPropertyTextureSpace* GetTextureSpaceCopy() = 0;
    virtual CRenderMaterialPropertyTransparency* GetTransparencyCopy() = 0;
    virtual CRenderMaterialPropertyDecal* GetDecalCopy() = 0;
    virtual CRenderMaterialProperty* GetColorPreviewMaterial() = 0;
    virtual CRenderMaterialProperty* GetBumpPreviewMaterial() = 0;
    virtual CRenderMaterialProperty* GetReflectancePreviewMaterial() = 0;
    virtual CRenderMaterialProperty* GetTextureSpacePreviewMaterial() = 0;
    virtual CRenderMaterialProperty* GetTransparencyPreviewMaterial() = 0;
    virtual CRenderMaterialProperty* GetDecalPreviewMaterial() = 0;

    // The working copy into the edited material and the aspect's preview material; with refresh, the
    // holder's previews are then marked out of date.
    virtual void ApplyBump(int refresh) = 0;
    virtual void ApplyColor(int refresh) = 0;
    virtual void ApplyReflectance(int refresh) = 0;
    virtual void ApplyTextureSpace(int refresh) = 0;
    virtual void ApplyTransparency(int refresh) = 0;

    // A decal edit of this material for the decal page, in the edit mode (IDecalEditTarget's), not yet
    // opened.
    virtual std::unique_ptr<IDecalEditTarget> MakeDecalEdit(int mode, CRenderMaterialPage_Decal* page) = 0;
};

// The owner of the decal window, started by the material window's decal page.
class IDecalEditTarget : public virtual IRenderMaterialTarget {
public:
    // Edit modes: the decal's colour is its own colour aspect (its colour decal dropped), the decal lies on
    // the material's colour (its base decal dropped), both links kept.
    static constexpr int kOwnColour = 1;
    static constexpr int kOnMaterialColour = 0;
    static constexpr int kKeepLinks = 3;

    // Opens the decal window on a decal of the material's chain, or on a new decal (null). 1; nothing when
    // the window is open already.
    virtual int EditDecal(CRenderMaterialProperty* material, const CRenderMaterialPropertyDecal* decal) = 0;
};

// The owner of a window that lists the document's lights or trees, one of them current.
template <class Item>
class IRenderItemListTarget : public virtual IRenderSettingsTarget {
public:
    // The current item, null when there is none.
    virtual Item* GetCurrentItem() = 0;
    // Makes the item of the id current.
    virtual void SelectItem(int id, BOOL fromList) = 0;
    // A copy of the item joins the document and becomes current; its id, -1 without a document.
    virtual int AddItemCopy(const Item& item) = 0;
    // One row an item, then the current item (or the first) made current; the rows shown again.
    virtual void FillItemList(CListCtrl& rows) = 0;
    virtual void RefreshItemList(CListCtrl& rows) = 0;
};

class ILightSetupTarget : public virtual IRenderItemListTarget<CRenderLightProperty> {
public:
    // A new light of the type (3 distant, 4 spot, anything else point), named when the name is not empty;
    // its id.
    virtual int AddItem(int type, const CString& name) = 0;
    // Deletes the light of the list's selected row and its row; 0 without a selected row.
    virtual int DeleteSelectedItem(CListCtrl& list) = 0;
    // The selected row's light switched on or off.
    virtual void ToggleItemOn(CListCtrl& list) = 0;
    // A page changed the current light.
    virtual void SettingsChanged() = 0;
    // The lights the holder's preview renders.
    virtual std::vector<CRenderLightProperty*>* GetPreviewScene() = 0;
    // Copies of every light of the document appended to the set; their number.
    virtual int CollectItems(CRenderLightSet& set) = 0;
};

class ITreePlacementTarget : public virtual IRenderItemListTarget<CRenderTreeProperty> {
public:
    // The selected row's tree and row deleted.
    virtual void DeleteSelectedTree(CListCtrl& list) = 0;
    // The selected row's tree switched on or off.
    virtual void ToggleTreeOn(CListCtrl& list) = 0;
    // The current tree changed on the page.
    virtual void ReloadWorkCopy() = 0;
};
