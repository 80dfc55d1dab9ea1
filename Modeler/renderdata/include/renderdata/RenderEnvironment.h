// CRenderEnvironment: what surrounds the model in a rendered picture: a background and a foreground of the
// environment list that owns it, by id. The list's environment -1 is the current one: the renderer sets its
// background and foreground into the scene.
//
// An environment is a catalogue item of the kind folder "環境": its item file names a background item and a
// foreground item written beside it in the kind folders "背景" and "前景".
//
// Stored form: page (the sheet's last tab), name and id, background id, foreground id.
#pragma once

#include "renderdata/RenderProperty.h"

class CRenderEnvironment_Background;
class CRenderEnvironment_Foreground;

class CRenderEnvironment : public CRenderProperty {
    DECLARE_SERIAL(CRenderEnvironment)
public:
    CRenderEnvironment() = default;
    explicit CRenderEnvironment(CRenderPropertyMapBase* ownerList) : CRenderProperty(ownerList) {}
    CRenderEnvironment(const CRenderEnvironment& other);

    void Serialize(CArchive& ar) override;
    int IsEqual(const CRenderProperty& other) const override { return IsSame(other); }
    CRenderProperty* Clone() const override;
    // The shaders of its background and foreground.
    void CreateShader() override;
    // Page 0, both ids -1.
    void Reset() override;
    // The item file and its thumbnail, then the companion items of a background and a foreground that are
    // not NONE; 1 when every deletion tried succeeded.
    int DeleteCatalogFiles() override;

    // Page, background id and foreground id equal.
    int IsSame(const CRenderProperty& other) const;
    int IsDifferent(const CRenderProperty& other) const { return !IsSame(other); }

    // Through the owner list (its fallback to the default entries); null without an owner.
    CRenderEnvironment_Background* GetBackground() const;
    CRenderEnvironment_Foreground* GetForeground() const;
    // The background's outer shader and the foreground's shader; 0 when there is none.
    LtShader GetBackgroundShader() const;
    LtShader GetForegroundShader() const;
    // A clone of the argument replaces the list's current part (-1), which this environment takes.
    void SetCurrentBackground(CRenderEnvironment_Background& background);
    void SetCurrentForeground(CRenderEnvironment_Foreground& foreground);
    // The same, only when the part differs from the environment's.
    void ReplaceBackground(CRenderEnvironment_Background& background);
    void ReplaceForeground(CRenderEnvironment_Foreground& foreground);
    // The part stored in its map (an equal one shared), and its id taken.
    void AddBackground(CRenderEnvironment_Background& background);
    void AddForeground(CRenderEnvironment_Foreground& foreground);
    int AddRefParts();
    int ReleaseParts();

    // Item files; loading replaces the list's current background and foreground.
    int LoadItemFile(const CString& path);
    int SaveItemFile(const CString& path);

    int page = 0;
    int backgroundId = -1;
    int foregroundId = -1;
};
