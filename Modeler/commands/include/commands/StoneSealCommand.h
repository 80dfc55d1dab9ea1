// The seal commands. A seal is a picture (a family name turned into a picture, or a crest) laid over
// the material of stone faces as a decal.
//
// CStoneSealCommand (37002): faces are picked, a seal picture is chosen in the seal catalogue, and the
// seal window opens on it, placed automatically: the view turned to look straight at the faces, the seal
// sized to their common box in the frame of that view and centred on it. While the window is open a
// left drag on the model moves the seal. OK adds the seal to the material of every pick (a seal already
// on the material is taken off first) as one history step; a failing text takes the model back to where
// it was and is told once. Closing the window gives the view its camera back.
//
// A seal with a mask is two decals: the outer one laid on the seal's plane and cut to the plane's
// rectangle, holding the inner one, which shows the picture where the mask is white.
//
// CStoneSealRemoveCommand (37008): the top seal of every picked face is taken off at once; a face left
// without a colour of its own gets a new default colour; faces without a seal are left alone.
//
// The text-seal settings (text, vertical writing, font, weight, colours, margin) are kept under the
// command's key.
#pragma once

#include "Lib/Camera.h"
#include "panels/DlgEngraveText.h"
#include "StoneMaterialCommand.h"
#include "Lib/Vector3f.h"

#include <memory>

class CRenderSealHolder;

class CStoneSealCommand : public CStoneMaterialCommand {
public:
    using SealText = EngraveTextSettings;

    explicit CStoneSealCommand(int id = 37002);
    ~CStoneSealCommand() override;

    int OnCommand() override;
    int OnPicked() override;
    int Execute() override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int flags, int x, int y) override;
    void OnMouseMove(int flags, int x, int y) override;
    void DrawFeedback(CModelerView* view, int show) override;

    void Apply() override;
    void OnHolderClosed() override;
    void ShowGuides() override;
    void HideGuides() override;
    void ShowGuideFeedback() override;
    void HideGuideFeedback() override;
    void BeginGuideEdit(int ignored) override;
    void EndGuideEdit(int ignored) override;
    // The pages' copies go into their previews only; the material that receives the seal is changed by
    // the execution alone.
    void ApplyColor(int refresh) override;
    void ApplyTextureSpace(int refresh) override;
    void ApplyTransparency(int refresh) override;
    // The seal laid on a copy of the receiving material, as the whole seal's preview.
    int ApplyAll() override;

    // The view's azimuth and elevation (degrees) that look straight at a face of the unit normal.
    static void ViewAnglesOf(const CVector3f& normal, double& azimuth, double& elevation);
    // The second axis of a seal laid by hand on a face of the normal: N × x, or N × y, or N × z.
    static CVector3f SecondAxisOf(const CVector3f& normal);
    // The work frame looking along the view of the angles.
    static CString WorkFrameText(double azimuth, double elevation);
    // The two decals (or one, without a mask) of the seal, added to a copy of the material, which is
    // entered in the list; its index, or -1.
    int AddSealMaterial(const CRenderMaterialProperty& material, CRenderMaterialPropertyList& list);

    SealText m_sealText;
    int m_bFirstPlacement = 0;
    int m_nMaterialIndex = -1;
    CRenderSealHolder* m_pSealHolder = nullptr;

protected:
    // The material index of the first pick's face and the mean normal and centre of the picks; FALSE
    // when the first face is not in the mirror.
    BOOL ReadPicks(int& index, CVector3f& normal, CVector3f& centre);
    // The seal window on the material of the index with the decal's parts, placed automatically.
    void PlaceAutomatically(int keepColour, int keepTextureSpace, int keepTransparency);
    // The camera kept, then the view turned to look straight at the point along the normal.
    void TurnView(const CVector3f& centre, const CVector3f& normal);
    void LoadSealText();
    void SaveSealText();

    std::unique_ptr<CCamera> m_pSavedCamera;
    int m_bDragging = 0;
};

class CStoneSealRemoveCommand : public CStoneSealCommand {
public:
    explicit CStoneSealRemoveCommand(int id = 37008);

    void NextStep(unsigned code) override;
    int Execute() override;

protected:
    // Empty texts stand for the faces that keep their material.
    int RunText(const CString& text) override;
};
