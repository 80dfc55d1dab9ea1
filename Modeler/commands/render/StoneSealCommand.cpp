/*
 * Places a seal decal on picked faces and, in the derived command, removes the top one. OnPicked
 * shows the seal catalogue and passes to PlaceAutomatically, which measures the faces, turns the
 * view to them, sets the working aspects and opens the holder. While it is open, the mouse can
 * move the centre of the plane. Apply builds a new material with AddSealMaterial and assigns it
 * through the texts of CStoneMaterialCommand. The working aspects stay apart from m_pMaterial,
 * which keeps the face's own material as the base.
 */
#include "commands/StoneSealCommand.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "Lib/Loop.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "LwRender/settings/SealCatalogPanel.h"
#include "LwRender/settings/SealHolder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFaceMode = 4;
constexpr int kFaceClasses = 6;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Gives degrees from 0 to 180, without a sign. A zero vector gives 0. The clamp keeps a quotient
// that rounding has pushed just past 1 from making acos return NaN.
double AngleBetween(const CVector3f& a, const CVector3f& b)
{
    const double la = std::sqrt(double(a.Dot(a))), lb = std::sqrt(double(b.Dot(b)));
    if (la <= 0.0 || lb <= 0.0) return 0.0;
    return std::acos(std::clamp(double(a.Dot(b)) / (la * lb), -1.0, 1.0)) * kDegreesPerRadian;
}

CVector3f Unit(const CVector3f& v)
{
    CVector3f u = v;
    u.Normalize();
    return u;
}

// The decal's links and kind, or a new decal's without one.
void TakeDecal(CRenderMaterialPropertyDecal& into, const CRenderMaterialPropertyDecal* from)
{
    // Copies the ids but not the owner, so a caller sets into.owner afterwards. With no decal the
    // fields fall back to a fresh decal's, which clears links left from an earlier face.
    const CRenderMaterialPropertyDecal fresh;
    const CRenderMaterialPropertyDecal& source = from ? *from : fresh;
    into.name = source.name;
    into.type = source.type;
    into.decalColourId = source.decalColourId;
    into.textureSpaceId = source.textureSpaceId;
    into.transparencyId = source.transparencyId;
    into.baseDecalId = source.baseDecalId;
    into.colourDecalId = source.colourDecalId;
}

}  // namespace

CStoneSealCommand::CStoneSealCommand(int id) : CStoneMaterialCommand(id)
{
    LoadSealText();
    m_pEngraveText = &m_sealText;
}

CStoneSealCommand::~CStoneSealCommand()
{
    if (m_pSealHolder && m_pSealHolder->m_hWnd) {
        m_pSealHolder->m_pOwner = nullptr;
        m_pSealHolder->m_pSealOwner = nullptr;
        m_pSealHolder->DestroyWindow();
    }
    SaveSealText();
}

// The value names must match those in SaveSealText, and a new seal text setting needs a line in
// both, or it is lost between runs.
void CStoneSealCommand::LoadSealText()
{
    CRegistry settings;
    const char* key = m_strKey.c_str();
    settings.ReadString(key, "Text", &m_sealText.text);
    settings.ReadInt(key, "Vertical", &m_sealText.vertical);
    settings.ReadString(key, "Font", &m_sealText.font);
    settings.ReadInt(key, "Bold", &m_sealText.bold);
    settings.ReadInt(key, "TextColor", &m_sealText.textColor);
    settings.ReadInt(key, "BackColor", &m_sealText.backColor);
    settings.ReadInt(key, "Margin", &m_sealText.margin);
}

void CStoneSealCommand::SaveSealText()
{
    CRegistry settings;
    const char* key = m_strKey.c_str();
    settings.WriteString(key, "Text", m_sealText.text.c_str());
    settings.WriteInt(key, "Vertical", m_sealText.vertical);
    settings.WriteString(key, "Font", m_sealText.font.c_str());
    settings.WriteInt(key, "Bold", m_sealText.bold);
    settings.WriteInt(key, "TextColor", m_sealText.textColor);
    settings.WriteInt(key, "BackColor", m_sealText.backColor);
    settings.WriteInt(key, "Margin", m_sealText.margin);
}

int CStoneSealCommand::OnCommand()
{
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (app) app->SetPickMode(kFaceMode, kFaceMode);
    if (CRenderMaterialPropertyList* materials = GetMaterialList()) BindMaterials(materials, GetDisplayList());
    m_arg.SetKind(kFacePicks, 0, GetPickOption());
    m_arg.SetMask(kFaceClasses);
    OnDocumentChanged(kFaceMode);
    m_nArgs = 1;
    ResetArguments();
    // Makes the next pick read its starting aspects from the document's default material.
    m_bFirstPlacement = 1;
    return 1;
}

// ---- geometry of the placement ------------------------------------------------------------------------------

void CStoneSealCommand::ViewAnglesOf(const CVector3f& normal, double& azimuth, double& elevation)
{
    // Turns a normal into orbit angles in degrees. AngleBetween has no sign, so the signs come
    // from y and z: (0, -1, 0) gives azimuth -90 and elevation 0, and (1, 0, 1) gives 0 and 45.
    if (std::fabs(normal.x) > dbEps || std::fabs(normal.y) > dbEps) {
        const CVector3f flat(normal.x, normal.y, 0.0f);
        azimuth = AngleBetween(CVector3f(1.0f, 0.0f, 0.0f), flat);
        if (normal.y < 0.0f) azimuth = -azimuth;
        elevation = AngleBetween(flat, normal);
        if (normal.z < 0.0f) elevation = -elevation;
        return;
    }
    azimuth = -90.0;
    elevation = 90.0;
}

// Returns a vector square to the normal, not of unit length, by crossing it with the first axis it
// is not nearly parallel to. For (1, 0, 0) the x axis gives zero, so y is used and the result is
// (0, 0, 1). The last return is reached by a normal of almost no length.
CVector3f CStoneSealCommand::SecondAxisOf(const CVector3f& normal)
{
    for (const CVector3f& axis : {CVector3f(1.0f, 0.0f, 0.0f), CVector3f(0.0f, 1.0f, 0.0f), CVector3f(0.0f, 0.0f, 1.0f)}) {
        const CVector3f second = normal.Cross(axis);
        if (std::sqrt(double(second.Dot(second))) >= 0.0001) return second;
    }
    return CVector3f(0.0f, 1.0f, 0.0f);
}

// Takes the angles of ViewAnglesOf. For -90 and 90, a normal straight up, both turns are 0; for
// -90 and 0, the normal (0, -1, 0), they are 0 and 90.
CString CStoneSealCommand::WorkFrameText(double azimuth, double elevation)
{
    return CString("#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop ") +
           FormatString("#m{2} #a{%f} #m{0} $rotfrm2", azimuth + 90.0) +
           FormatString("#m{0} #a{%f} #m{0} $rotfrm2", 90.0 - elevation) + ";";
}

// The material index comes from the first pick, the normal and centre from the lot. Normals (1, 0,
// 0) and (0, 1, 0) give about (0.71, 0.71, 0); centres (0, 0, 0) and (4, 2, 0) give (2, 1, 0), a
// plain mean without regard to area. On FALSE the outputs are untouched.
BOOL CStoneSealCommand::ReadPicks(int& index, CVector3f& normal, CVector3f& centre)
{
    CDisplayList* list = GetDisplayList();
    if (!list || !m_arg.GetPickCount()) return FALSE;
    const CId first = m_arg.GetPickedId(0);
    const auto* loop = dynamic_cast<const CLoop*>(list->FindElement(ELEM_LOOP, first.body, first.entity));
    if (!loop) return FALSE;
    index = loop->materialNumber;
    CVector3f sumNormal, sumCentre;
    const int count = m_arg.GetPickCount();
    for (int pick = 0; pick < count; ++pick) {
        const CId id = m_arg.GetPickedId(pick);
        double n[3] = {}, c[3] = {};
        rbLNormal(id.body, id.entity, n);
        raLCenter(id.body, id.entity, c);
        sumNormal = sumNormal + CVector3f(float(n[0]), float(n[1]), float(n[2]));
        sumCentre = sumCentre + CVector3f(float(c[0]), float(c[1]), float(c[2]));
    }
    normal = Unit(sumNormal);
    centre = sumCentre * (1.0f / float(count));
    return TRUE;
}

// Saves the camera before changing it, for OnHolderClosed to put back. The distance is kept, so
// the view turns to the faces without zooming. UpdateEye follows the new target and orbit, before
// the camera is handed to the view.
void CStoneSealCommand::TurnView(const CVector3f& centre, const CVector3f& normal)
{
    if (!m_pView) return;
    CCamera camera = GetCommandView()->GetCamera();
    m_pSavedCamera = std::make_unique<CCamera>(camera);
    double azimuth = 0.0, elevation = 0.0;
    ViewAnglesOf(normal, azimuth, elevation);
    camera.SetTarget(CCoord(centre.x, centre.y, centre.z));
    camera.SetOrbit(azimuth, elevation, camera.GetDistance());
    camera.UpdateEye();
    GetCommandView()->SetCamera(camera);
    GetCommandView()->Redraw();
}

// ---- placing ------------------------------------------------------------------------------------------------

int CStoneSealCommand::OnPicked()
{
    CRenderMaterialPropertyList* materials = GetMaterialList();
    if (!materials) return 0;
    int index = -1;
    CVector3f normal, centre;
    // The catalogue starts from the default material's decal on the first placement and from the
    // last chosen colour afterwards. The flag falls after an OK, so a cancelled catalogue starts
    // from the default again.
    if (m_bFirstPlacement) {
        const CRenderMaterialProperty* fallback = materials->FindMaterial(-1);
        const CRenderMaterialPropertyDecal* decal = fallback ? fallback->GetDecalProperty() : nullptr;
        TakeDecal(m_decal, decal);
        m_decal.owner = materials;
        if (decal) {
            m_color.CopyFrom(*decal->GetColorProperty());
            m_textureSpace.CopyFrom(*decal->GetTextureSpaceProperty());
            m_transparency.CopyFrom(*decal->GetTransparencyProperty());
        }
        if (!ReadPicks(index, normal, centre)) return 0;
    }
    if (m_pSealHolder) return 1;
    CRenderSealCatalogPanel panel;
    panel.m_pOwner = this;
    panel.m_color.CopyFrom(m_color);
    if (panel.DoModal() != IDOK) return 1;
    m_bFirstPlacement = 0;
    m_color.CopyFrom(panel.m_color);
    m_color.type = CRenderMaterialPropertyColor::kWrappedImage;
    PlaceAutomatically(1, 0, 0);
    return 1;
}

void CStoneSealCommand::PlaceAutomatically(int keepColour, int keepTextureSpace, int keepTransparency)
{
    CRenderMaterialPropertyList* materials = GetMaterialList();
    int index = -1;
    CVector3f normal, centre;
    // The earlier mode is put back before the result is tested, so a failed read leaves it as
    // found.
    const int mode = rbSetMcMode(1);
    const BOOL read = ReadPicks(index, normal, centre);
    rbSetMcMode(mode);
    if (!read || !materials || !m_pDoc) return;
    m_nMaterialIndex = index;

    const CRenderMaterialProperty* receiving = materials->FindMaterial(index);
    SetMaterial(receiving ? *receiving : CRenderMaterialProperty(materials));
    const CRenderMaterialPropertyDecal* decal = m_pMaterial->GetDecalProperty();
    TakeDecal(m_decal, decal);
    m_decal.owner = materials;
    if (!keepColour) m_color.CopyFrom(*m_decal.GetColorProperty());
    if (!keepTextureSpace) m_textureSpace.CopyFrom(*m_decal.GetTextureSpaceProperty());
    if (!keepTransparency) m_transparency.CopyFrom(*m_decal.GetTransparencyProperty());
    m_transparency.type = decal && decal->GetBaseDecal() ? CRenderMaterialPropertyTransparency::kWrappedImage
                                                          : CRenderMaterialPropertyTransparency::kNone;

    // The view is turned first because the up vector read below has to be that of the turned
    // camera; PlaceFrame uses it together with the normal.
    TurnView(centre, normal);
    const CCamera camera = m_pView ? GetCommandView()->GetCamera() : CCamera();
    const CCoord up = camera.GetUp();
    m_textureSpace.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    m_textureSpace.PlaceFrame(centre, normal, CVector3f(float(up.x), float(up.y), float(up.z)));

    double azimuth = 0.0, elevation = 0.0;
    ViewAnglesOf(normal, azimuth, elevation);
    // The frame text runs before the boxes are read, and the cancel text once they have been. Pass
    // 0 supplies the width and height, pass 1 the centre. A pass 0 extent from 2 to 10 in the
    // first coordinate gives a width of 8.
    RunText(WorkFrameText(azimuth, elevation));
    double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
    double lowModel[3] = {1e300, 1e300, 1e300}, highModel[3] = {-1e300, -1e300, -1e300};
    bool found = false;
    for (int pass = 0; pass < 2; ++pass) {
        double* lowest = pass ? lowModel : low;
        double* highest = pass ? highModel : high;
        for (int pick = 0; pick < m_arg.GetPickCount(); ++pick) {
            const CId id = m_arg.GetPickedId(pick);
            double box[6] = {};
            if (!GetCommandDocument()->QueryModelGeometry(CId(ELEM_LOOP, id.model, id.body, id.entity, 0), box, pass)) continue;
            found = true;
            for (int k = 0; k < 3; ++k) {
                lowest[k] = std::min(lowest[k], box[k]);
                highest[k] = std::max(highest[k], box[k + 3]);
            }
        }
    }
    // Without a box the limits still hold plus and minus 1e300, which does not fit a float, so
    // size and centre are then left alone.
    if (found) {
        m_textureSpace.m_fWidth = float(high[0] - low[0]);
        m_textureSpace.m_fHeight = float(high[1] - low[1]);
        m_textureSpace.m_vCenter = CVector3f(float((lowModel[0] + highModel[0]) / 2), float((lowModel[1] + highModel[1]) / 2),
                                             float((lowModel[2] + highModel[2]) / 2));
    }
    RunText("$cancel;");

    auto* holder = new CRenderSealHolder;
    holder->SetOwner(this);
    m_pSealHolder = holder;
    // On failure the holder has already been deleted, so the second pointer to it must be cleared
    // as well.
    if (!ShowNewHolder(holder)) {
        m_pSealHolder = nullptr;
        return;
    }
    ShowGuides();
}

// ---- the window's requests ----------------------------------------------------------------------------------

void CStoneSealCommand::Apply()
{
    // The window's entries are exchanged first, so that Execute builds the seal from them.
    if (m_pSealHolder) m_pSealHolder->Exchange(TRUE);
    Execute();
}

// Unlike the material command, this drops the picks after a cancel too and does not bring the
// catalogue back.
void CStoneSealCommand::OnHolderClosed()
{
    m_pSealHolder = nullptr;
    m_pHolder = nullptr;
    // The close moved the guide into the feedback; it leaves the view with the window.
    m_textureSpace.GuideFromFeedback();
    m_textureSpace.HideGuide();
    ResetArguments();
    if (m_pSavedCamera && m_pView) {
        GetCommandView()->SetCamera(*m_pSavedCamera);
        GetCommandView()->Redraw();
    }
    m_pSavedCamera.reset();
}

void CStoneSealCommand::ShowGuides()
{
    m_textureSpace.UpdateGuide();
    m_textureSpace.ShowGuide();
}

void CStoneSealCommand::HideGuides()
{
    m_textureSpace.HideGuide();
}

void CStoneSealCommand::ShowGuideFeedback()
{
    if (m_pView) GetCommandView()->Redraw();
}

void CStoneSealCommand::HideGuideFeedback() {}

void CStoneSealCommand::BeginGuideEdit(int)
{
    m_textureSpace.GuideToFeedback();
}

void CStoneSealCommand::EndGuideEdit(int)
{
    m_textureSpace.GuideFromFeedback();
    if (m_pView) GetCommandView()->Redraw();
}

// Changes the preview but not m_pMaterial, unlike the base class: the seal's colour belongs to the
// decal, and written into the material it would recolour the face under it. The next two methods
// keep the same rule.
void CStoneSealCommand::ApplyColor(int refresh)
{
    m_colorPreview.ChangeColorProperty(m_color);
    if (refresh) RepaintHolderPreview();
}

void CStoneSealCommand::ApplyTextureSpace(int refresh)
{
    m_textureSpacePreview.ChangeTextureSpaceProperty(m_textureSpace);
    if (refresh) RepaintHolderPreview();
}

void CStoneSealCommand::ApplyTransparency(int refresh)
{
    m_transparencyPreview.ChangeTransparencyProperty(m_transparency);
    if (refresh) RepaintHolderPreview();
}

int CStoneSealCommand::ApplyAll()
{
    ApplyColor(0);
    ApplyTextureSpace(0);
    ApplyTransparency(0);
    CRenderMaterialPropertyList* materials = GetMaterialList();
    if (!materials) return 0;
    // Builds the sealed material just as Execute does and lends its ids to the preview, so the
    // preview shows what would be assigned. If the add fails, the preview keeps its earlier ids.
    const int index = AddSealMaterial(*m_pMaterial, *materials);
    const CRenderMaterialProperty* sealed = index >= 0 ? materials->FindMaterial(index) : nullptr;
    if (sealed) {
        m_decalPreview.colorId = sealed->colorId;
        m_decalPreview.bumpId = sealed->bumpId;
        m_decalPreview.textureSpaceId = sealed->textureSpaceId;
        m_decalPreview.reflectanceId = sealed->reflectanceId;
        m_decalPreview.transparencyId = sealed->transparencyId;
        m_decalPreview.decalId = sealed->decalId;
    }
    return m_decalPreview.UpdatePreviewShape();
}

// ---- the drag of the seal -----------------------------------------------------------------------------------

int CStoneSealCommand::OnLButtonDown(int x, int y)
{
    if (!m_pSealHolder || !m_pView || m_textureSpace.m_nType != CRenderMaterialPropertyTextureSpace::kArbitraryPlane ||
        (m_decal.type != 0 && m_decal.type != 2))
        return CStoneMaterialCommand::OnLButtonDown(x, y);
    // Set before OnMouseMove, which would otherwise pass the move to the base class. The seal's
    // centre jumps to the pointer at the press, and the flags can be 0 because the drag does not
    // read them.
    m_bDragging = 1;
    BeginGuideEdit(0);
    OnMouseMove(0, x, y);
    return 1;
}

void CStoneSealCommand::OnMouseMove(int flags, int x, int y)
{
    if (!m_bDragging || !m_pView) {
        CStoneMaterialCommand::OnMouseMove(flags, x, y);
        return;
    }
    const CCoord point = GetCommandView()->GetViewport()->ScreenToModel(x, y);
    m_textureSpace.m_vCenter = CVector3f(float(point.x), float(point.y), float(point.z));
    m_textureSpace.UpdateGuide();
    GetCommandView()->Redraw();
}

int CStoneSealCommand::OnLButtonUp(int flags, int x, int y)
{
    if (!m_bDragging) return CStoneMaterialCommand::OnLButtonUp(flags, x, y);
    // The last position is taken while m_bDragging is still 1; the guide then leaves the feedback,
    // and the holder and previews are refreshed with the final centre.
    OnMouseMove(flags, x, y);
    m_bDragging = 0;
    EndGuideEdit(0);
    if (m_pSealHolder) m_pSealHolder->m_big.Exchange(FALSE);
    RepaintHolderPreview();
    return 1;
}

void CStoneSealCommand::DrawFeedback(CModelerView* view, int show)
{
    // While the seal holder is open the plane is drawn in whichever view asks, and
    // m_bGuideFeedback plays no part.
    if (m_pSealHolder && view) {
        m_textureSpace.DrawGuide(ViewFace(view)->GetViewport());
        return;
    }
    CStoneMaterialCommand::DrawFeedback(view, show);
}

// ---- adding the seal ----------------------------------------------------------------------------------------

int CStoneSealCommand::AddSealMaterial(const CRenderMaterialProperty& material, CRenderMaterialPropertyList& list)
{
    CRenderMaterialProperty copy(material);
    copy.owner = &list;
    if (const CRenderMaterialPropertyDecal* top = copy.GetDecalProperty()) {
        int outId = -1, branch = 0;
        copy.RemoveDecalProperty(top, 0, outId, branch);
    }
    CRenderMaterialPropertyColor colour(m_color);
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    CRenderMaterialPropertyTextureSpace plane(m_textureSpace);
    plane.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    CRenderMaterialPropertyTransparency square(m_transparency);
    square.type = CRenderMaterialPropertyTransparency::kWrappedSquare;
    square.sMin = square.tMin = 0.0f;
    square.sMax = square.tMax = 1.0f;

    CRenderMaterialPropertyDecal outer;
    outer.owner = &list;
    outer.type = m_decal.type;
    outer.ChangeDecalColour(colour);
    outer.ChangeTextureSpace(plane);
    outer.ChangeTransparency(square);
    // With a transparency image, a second decal carrying the same colour and the mask goes into
    // the list's decal map, and the outer one links to it by id. The link has to be made before
    // the outer decal is set into the copy.
    if (!m_transparency.imagePath.GetFullPath().IsEmpty()) {
        CRenderMaterialPropertyTextureSpace parent(m_textureSpace);
        parent.m_nType = CRenderMaterialPropertyTextureSpace::kParent;
        CRenderMaterialPropertyTransparency mask(m_transparency);
        mask.type = CRenderMaterialPropertyTransparency::kWrappedMask;
        CRenderMaterialPropertyDecal inner;
        inner.owner = &list;
        inner.ChangeDecalColour(colour);
        inner.ChangeTextureSpace(parent);
        inner.ChangeTransparency(mask);
        outer.colourDecalId = list.GetDecalMap()->Add(inner, 0);
    }
    copy.SetDecalProperty(outer, nullptr, 0);
    return list.Add(copy);
}

// Unlike the material command this does not call ApplyAll, since AddSealMaterial reads the working
// aspects itself. After a failure the picks are kept.
int CStoneSealCommand::Execute()
{
    CRenderMaterialPropertyList* materials = GetMaterialList();
    if (!materials) return 0;
    const int index = AddSealMaterial(*m_pMaterial, *materials);
    if (index < 0) return 0;
    const std::vector<CString> texts = AssignmentTexts(index);
    if (texts.empty()) return 0;
    const int done = RunAssignment(texts);
    if (done) ResetArguments();
    return done;
}

// ---- removing the top seal ----------------------------------------------------------------------------------

CStoneSealRemoveCommand::CStoneSealRemoveCommand(int id) : CStoneSealCommand(id) {}

// A pick is enough here: the seal is removed at once, with no catalogue or holder. Steps other
// than 1 go to the base class, which looks the step up again.
void CStoneSealRemoveCommand::NextStep(unsigned code)
{
    m_nStep = FindArgumentFor(code);
    if (m_nStep == 1) {
        Execute();
        ResetArguments();
        return;
    }
    CStoneSealCommand::NextStep(code);
}

int CStoneSealRemoveCommand::Execute()
{
    CDisplayList* list = GetDisplayList();
    CRenderMaterialPropertyList* materials = GetMaterialList();
    if (!list || !materials) return 0;
    std::vector<CString> texts;
    for (int pick = 0; pick < m_arg.GetPickCount(); ++pick) {
        const CId id = m_arg.GetPickedId(pick);
        const auto* loop = dynamic_cast<const CLoop*>(list->FindElement(ELEM_LOOP, id.body, id.entity));
        const CRenderMaterialProperty* material = loop ? materials->FindMaterial(loop->materialNumber) : nullptr;
        const CRenderMaterialPropertyDecal* top = material ? material->GetDecalProperty() : nullptr;
        if (!top) {
            // A face without a decal gets an empty text, which RunText accepts. The list is then
            // not empty, so picking such faces alone still completes.
            texts.emplace_back();
            continue;
        }
        CRenderMaterialProperty copy(*material);
        copy.owner = materials;
        int outId = -1, branch = 0;
        copy.RemoveDecalProperty(copy.GetDecalProperty(), 0, outId, branch);
        // If the removal leaves the material without a colour, a default one is added so that it
        // keeps a colour aspect.
        if (copy.colorId < 0) {
            CRenderMaterialPropertyColor colour;
            copy.AddColorProperty(colour, 1);
        }
        const int index = materials->Add(copy);
        texts.push_back(index < 0 ? CString() : FormatString("#L{LID[%d,%d]} #m{%d} $SetMat3", id.body, id.entity, index));
    }
    if (texts.empty()) return 0;
    return RunAssignment(texts);
}

// Empty texts stand for faces that Execute had nothing to assign to. They count as done, so
// RunAssignment goes on to the remaining faces instead of rolling back.
int CStoneSealRemoveCommand::RunText(const CString& text)
{
    return text.empty() || text == ";" ? 1 : CStoneSealCommand::RunText(text);
}
