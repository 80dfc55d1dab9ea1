// CDecalEditCommand: edits one decal of a material for the material window's decal page, in the decal
// window. It works on a copy of the material; its colour, mapping and transparency working copies are the
// decal's parts, and each apply lays the decal with them on the copy and on the decal pages' preview
// material: in place of the decal it edits, or added to the chain when it makes a new one. Its OK hands
// the edited chain to the page that started it; when its window has gone it tells that page, which
// deletes it.
//
// Edit modes: 1 the decal's colour is its own colour aspect (its colour decal dropped), 0 the decal lies
// on the material's colour (its base decal dropped), 3 both links kept.
#pragma once

#include "commands/StoneAttributeCommand.h"

class CRenderMaterialPage_Decal;

class CDecalEditCommand : public CStoneAttributeCommand, public virtual IDecalEditTarget {
public:
    explicit CDecalEditCommand(int id = 37002);

    // Works in the document and view of the command whose material it edits.
    void WorkFor(CStoneAttributeCommand& owner);

    // Opens the decal window on a decal of the material's chain, or on a new decal (null). 1; nothing
    // when the window is open already.
    int EditDecal(CRenderMaterialProperty* material, const CRenderMaterialPropertyDecal* decal) override;
    // The decal with the working copies laid on the material: in place of the edited one, or added.
    void PlaceDecal(CRenderMaterialProperty& material);

    CRenderMaterialPropertyList* GetMaterialList() override;
    void ApplyColor(int refresh) override;
    void ApplyTextureSpace(int refresh) override;
    void ApplyTransparency(int refresh) override;
    // The decal's three parts without refresh, then the preview shape.
    int ApplyAll() override;
    // The parts applied, then the chain handed to the starting page.
    void Apply() override;
    // Tells the starting page, which deletes this command.
    void OnHolderClosed() override;

    int m_nEditMode = kOwnColour;
    CRenderMaterialPropertyList* m_pMaterialList = nullptr;
    CRenderMaterialPage_Decal* m_pDecalPage = nullptr;

private:
    // The decal of the material's chain being edited (null: a new one), and the chain's top at the start.
    const CRenderMaterialPropertyDecal* m_pEdited = nullptr;
    int m_nStartDecalId = -2;
    int m_nPreviewStartDecalId = -2;
    void PlaceEverywhere(int refresh);
};
