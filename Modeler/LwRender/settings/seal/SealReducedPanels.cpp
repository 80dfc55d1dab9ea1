/*
 * Lets the user choose a seal's picture by typing or browsing, and builds a mask file from one
 * transparent colour. TakePicture checks a path before storing it in the colour copy; WriteMask
 * turns the picture into a second bitmap and points the transparency copy at it. One panel gets
 * the colour from a colour dialog, the other from a pixel picked in the picture, and the latter
 * also sizes the texture plane to the picture.
 */
#include "SealReducedPanels.h"

#include "ColorDialog.h"
#include "DataExchange.h"
#include "LwRender/settings/ImageColorPickDialog.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "LwRender/settings/SealImageFiles.h"

namespace {

constexpr int kTransparencyCheck = 6081;
constexpr int kImagePath = 6082;
constexpr int kBrowse = 6201;
constexpr int kColourButton = 8026;
constexpr int kSwatch = 6085;

}  // namespace

BEGIN_MESSAGE_MAP(CRenderSealReducedCategory, CRenderBaseCategory)
    ON_BN_CLICKED(kTransparencyCheck, OnTransparencyClicked)
    ON_EN_CHANGE(kImagePath, OnPathTyped)
    ON_BN_CLICKED(kBrowse, OnBrowse)
END_MESSAGE_MAP()

BOOL CRenderSealReducedCategory::OnInitDialog()
{
    CRenderBaseCategory::OnInitDialog();
    // Without an owner the copies are not fetched here, so the methods below test the pointers
    // before using them.
    if (m_pOwner) {
        m_pColor = m_pOwner->GetColorCopy();
        m_pTransparency = m_pOwner->GetTransparencyCopy();
    }
    m_bReady = 1;
    return TRUE;
}

void CRenderSealReducedCategory::WriteMask()
{
    CBitmapMask mask;
    if (!m_pTransparency || !IsSealImageName(m_strImagePath) || !mask.Load(m_strImagePath)) return;
    mask.MakeMask(m_crTransparency);
    const std::size_t dot = m_strImagePath.rfind('.');
    // The mask is written beside the picture: "crest.bmp" gives "cresttras.bmp". Repeating the
    // step for the same picture reuses that name.
    const CString path = CString(m_strImagePath.substr(0, dot)) + "tras.bmp";
    // The transparency copy is changed after the file is saved, so a failed save does not leave it
    // pointing at a mask that was not written.
    if (!mask.Save(path)) return;
    m_pTransparency->imagePath.SetFullPath(path);
    m_pTransparency->type = CRenderMaterialPropertyTransparency::kWrappedImage;
    // Scales the byte channels to 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2; the alpha already
    // held is kept.
    m_pTransparency->colour = CColor(GetRValue(m_crTransparency) / 255.0f, GetGValue(m_crTransparency) / 255.0f,
                                     GetBValue(m_crTransparency) / 255.0f, m_pTransparency->colour.a);
}

BOOL CRenderSealReducedCategory::TakePicture(const CString& path, const CString& title)
{
    // The checks come before the first write, so a half-typed or unreadable path leaves the last
    // accepted picture in place.
    if (!m_pColor || path.IsEmpty() || !IsSealImageName(path) || !SealFileReadable(path)) return FALSE;
    m_pColor->imagePath.SetFullPath(path);
    m_pColor->type = CRenderMaterialPropertyColor::kWrappedImage;
    // A typed path comes with an empty title and keeps the present name; browsing can supply a new
    // one.
    if (!title.IsEmpty()) m_pColor->name = title;
    m_strImagePath = path;
    return TRUE;
}

void CRenderSealReducedCategory::OnPathTyped()
{
    if (!m_bReady) return;
    CString path;
    GetDlgItemText(kImagePath, path);
    // Keeps the typed text even if TakePicture refuses it, which is why later steps test
    // m_strImagePath again before loading the file.
    m_strImagePath = path;
    TakePicture(path, CString());
    RepaintHostPreview();
}

void CRenderSealReducedCategory::OnBrowse()
{
    CString chosen, title;
    if (!m_pColor || !ChooseSealPicture(this, m_pColor->imagePath.GetFullPath(), chosen, title) ||
        !TakePicture(chosen, title))
        return;
    // Keeps OnPathTyped from answering this write and taking the same picture a second time.
    m_bReady = 0;
    SetDlgItemText(kImagePath, m_strImagePath.c_str());
    m_bReady = 1;
    RepaintHostPreview();
}

IMPLEMENT_DYNCREATE(CRenderSealCategory_Seal_Image, CRenderBaseCategory)

BEGIN_MESSAGE_MAP(CRenderSealCategory_Seal_Image, CRenderSealReducedCategory)
    ON_BN_CLICKED(kColourButton, OnColourButton)
END_MESSAGE_MAP()

CRenderSealCategory_Seal_Image::CRenderSealCategory_Seal_Image() : CRenderSealReducedCategory(1404) {}

void CRenderSealCategory_Seal_Image::DoDataExchange(CDataExchange* pDX)
{
    CRenderSealReducedCategory::DoDataExchange(pDX);
    DDX_Control(pDX, kSwatch, m_swatch);
}

BOOL CRenderSealCategory_Seal_Image::OnInitDialog()
{
    CRenderSealReducedCategory::OnInitDialog();
    m_swatch.SetColor(m_crTransparency);
    // The colour button can be used just while the transparency box is checked;
    // OnTransparencyCheck keeps the two in step afterwards.
    GetDlgItem(kColourButton)->EnableWindow(IsDlgButtonChecked(kTransparencyCheck));
    return TRUE;
}

void CRenderSealCategory_Seal_Image::OnTransparencyCheck()
{
    const BOOL checked = IsDlgButtonChecked(kTransparencyCheck);
    GetDlgItem(kColourButton)->EnableWindow(checked);
    if (checked && SealFileReadable(m_strImagePath)) WriteMask();
    RepaintHostPreview();
}

void CRenderSealCategory_Seal_Image::OnColourButton()
{
    CColorDialog dialog(m_crTransparency, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK) return;
    m_crTransparency = dialog.GetColor();
    m_swatch.SetColor(m_crTransparency);
    RepaintHostPreview();
    // Runs the check again so that, with the box checked, the mask is rebuilt in the new colour.
    OnTransparencyCheck();
}

IMPLEMENT_DYNCREATE(CRenderSealCategory_Seal_Image2, CRenderBaseCategory)

CRenderSealCategory_Seal_Image2::CRenderSealCategory_Seal_Image2() : CRenderSealReducedCategory(1466) {}

BOOL CRenderSealCategory_Seal_Image2::OnInitDialog()
{
    CRenderSealReducedCategory::OnInitDialog();
    // The base initialisation has already raised the flag, so it is lowered again while the stored
    // path is shown; otherwise that would count as typing.
    m_bReady = 0;
    if (m_pColor) {
        m_strImagePath = m_pColor->imagePath.GetFullPath();
        SetDlgItemText(kImagePath, m_strImagePath.c_str());
    }
    m_bReady = 1;
    return TRUE;
}

BOOL CRenderSealCategory_Seal_Image2::TakePicture(const CString& path, const CString& title)
{
    if (!CRenderSealReducedCategory::TakePicture(path, title)) return FALSE;
    CBitmapMask picture;
    CRenderMaterialPropertyTextureSpace* space = m_pOwner ? m_pOwner->GetTextureSpaceCopy() : nullptr;
    if (space && picture.Load(path)) {
        // The plane takes the picture's size in pixels, so a 640 by 480 picture gives width 640
        // and height 480. If the bitmap cannot be loaded, the old size stays, and the result is
        // still TRUE because the path was accepted.
        space->m_fWidth = float(picture.Image().GetWidth());
        space->m_fHeight = float(picture.Image().GetHeight());
    }
    return TRUE;
}

void CRenderSealCategory_Seal_Image2::OnTransparencyCheck()
{
    if (IsDlgButtonChecked(kTransparencyCheck) && IsSealImageName(m_strImagePath) && SealFileReadable(m_strImagePath)) {
        CImageColorPickDialog dialog(this);
        dialog.m_strImagePath = m_strImagePath;
        CBitmapMask picture;
        COLORREF colour = 0;
        // The tests run in order: OK pressed, picture loaded, picked point found in it. If one
        // fails, the former colour stays and no mask is written.
        if (dialog.DoModal() == IDOK && picture.Load(m_strImagePath) &&
            picture.PixelAt(dialog.m_nPickedX, dialog.m_nPickedY, colour)) {
            m_crTransparency = colour;
            WriteMask();
        }
    }
    RepaintHostPreview();
}
