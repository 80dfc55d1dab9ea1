/*
 * Edits a seal's picture: which file is used, its transparent colour, its black and white
 * reversal, and its size on the surface. Exchange moves values between the controls and the
 * colour, transparency and texture space properties that OnInitDialog gets from the owner. The
 * button and edit handlers change those properties directly, then repaint the host's preview.
 * m_bReady is shared by them all: while it is 0 the change handlers return at once, so code that
 * writes to the controls clears it first. The size handlers also share the height-to-width ratio
 * in m_fImageAspect, which the picture or the current size sets.
 */
#include "LwRender/settings/SealImagePanel.h"

#include "DataExchange.h"
#include "panels/DlgEngraveText.h"
#include "ImageBitmap.h"
#include "LwRender/settings/ImageColorPickDialog.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "LwRender/settings/SealImageFiles.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTransparencyCheck = 6081;
constexpr int kReverseCheck = 6204;
constexpr int kImagePath = 6082;
constexpr int kBrowse = 6201;
constexpr int kTextImage = 8122;
constexpr int kFit = 4201;
constexpr int kWidth = 6013;
constexpr int kHeight = 6010;
constexpr int kOriginX = 6017;
constexpr int kOriginZ = 6019;

// The picture's size in pixels; FALSE when it does not read.
BOOL PictureSize(const CString& path, int& width, int& height)
{
    CBitmapMask picture;
    if (!IsSealImageName(path) || !picture.Load(path)) return FALSE;
    width = picture.Image().GetWidth();
    height = picture.Image().GetHeight();
    // Callers divide by both sizes, so a picture with a zero side counts as unreadable.
    return width > 0 && height > 0;
}

}  // namespace

IMPLEMENT_DYNCREATE(CRenderSealCategory_Seal_Image3, CRenderBaseCategory)

BEGIN_MESSAGE_MAP(CRenderSealCategory_Seal_Image3, CRenderSealPlacementCategory)
    ON_BN_CLICKED(kTransparencyCheck, OnTransparencyPick)
    ON_BN_CLICKED(kReverseCheck, OnReverse)
    ON_EN_CHANGE(kImagePath, OnPathTyped)
    ON_BN_CLICKED(kBrowse, OnBrowse)
    ON_BN_CLICKED(kTextImage, OnTextImage)
    ON_BN_CLICKED(kFit, OnFit)
END_MESSAGE_MAP()

CRenderSealCategory_Seal_Image3::CRenderSealCategory_Seal_Image3() : CRenderSealPlacementCategory(1527) {}

void CRenderSealCategory_Seal_Image3::DoDataExchange(CDataExchange* pDX)
{
    CRenderSealPlacementCategory::DoDataExchange(pDX);
    DDX_Text(pDX, kImagePath, m_strImagePath);
}

BOOL CRenderSealCategory_Seal_Image3::ReadControls()
{
    // The former value is put back rather than 1, so a call made while the handlers are held off
    // does not switch them on.
    const int ready = m_bReady;
    m_bReady = 0;
    const BOOL read = UpdateData(TRUE);
    m_bReady = ready;
    return read;
}

BOOL CRenderSealCategory_Seal_Image3::OnInitDialog()
{
    CRenderBaseCategory::OnInitDialog();
    if (m_pOwner) {
        m_pColor = m_pOwner->GetColorCopy();
        m_pTransparency = m_pOwner->GetTransparencyCopy();
        m_pTextureSpace = m_pOwner->GetTextureSpaceCopy();
    }
    if (m_pTextureSpace) m_pTextureSpace->SaveReferenceAngles();
    // Only an owner that keeps engraving-text settings draws pictures from text.
    GetDlgItem(kTextImage)->ShowWindow(m_pOwner && m_pOwner->m_pEngraveText ? SW_SHOW : SW_HIDE);
    m_angleSlider.SetRange(0, 360, TRUE);
    m_angleSlider.m_pOwner = this;
    Exchange(FALSE);
    // Exchange(FALSE) ends by setting m_bReady to 1 when all three properties exist, so it is
    // cleared again for the rest of the setup.
    m_bReady = 0;
    if (IsSealImageName(m_strImagePath) && SealFileReadable(m_strImagePath) && m_pTextureSpace) {
        // The stored size is kept as the box for OnFit before ApplyImageSize replaces it with the
        // size in pixels.
        m_dFitWidth = m_pTextureSpace->m_fWidth;
        m_dFitHeight = m_pTextureSpace->m_fHeight;
        ApplyImageSize();
    }
    CheckDlgButton(kReverseCheck, m_pColor && m_pColor->reverseBlackAndWhite == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (m_pTextureSpace) {
        const CVector3f& origin = m_pTextureSpace->m_vCenter;
        // Remembered so that OnFit can move the seal back to where it was when the page opened.
        m_rememberedOrigin = CCoord(origin.x, origin.y, origin.z);
    }
    m_bReady = 1;
    return TRUE;
}

// Takes one unit per pixel: a picture of 200 x 100 gives width 200, height 100 and aspect 0.5. It
// changes only the property, not the size fields on the page.
BOOL CRenderSealCategory_Seal_Image3::ApplyImageSize()
{
    int width = 0, height = 0;
    if (!m_pTextureSpace || m_strImagePath.IsEmpty() || !PictureSize(m_strImagePath, width, height)) return FALSE;
    m_pTextureSpace->m_fHeight = float(height);
    m_pTextureSpace->m_fWidth = float(width);
    m_pTextureSpace->m_fImageAspect = float(height) / float(width);
    return TRUE;
}

// With store set, control values go to the properties; otherwise the properties fill the controls.
// Nothing happens unless all three properties are present, and a failed control read stores
// nothing.
void CRenderSealCategory_Seal_Image3::Exchange(BOOL store)
{
    if (!m_pColor || !m_pTransparency || !m_pTextureSpace) return;
    if (store) {
        if (!ReadControls()) return;
        // The picked colour has no alpha, so the property's own is carried over; the channels go
        // from 0..255 to 0..1.
        m_pTransparency->colour = CColor(GetRValue(m_crTransparency) / 255.0f, GetGValue(m_crTransparency) / 255.0f,
                                         GetBValue(m_crTransparency) / 255.0f, m_pTransparency->colour.a);
        m_pColor->imagePath.SetFullPath(m_strImagePath);
        StorePlacement();
        if (m_bKeepAspect == 1 && m_pTextureSpace->m_fWidth > 0.0f)
            m_pTextureSpace->m_fImageAspect = m_pTextureSpace->m_fHeight / m_pTextureSpace->m_fWidth;
        return;
    }
    m_bReady = 0;
    const CColor& colour = m_pTransparency->colour;
    // The conversion to BYTE drops the fraction: 0.5 becomes 127.
    m_crTransparency = RGB(BYTE(colour.r * 255.0f), BYTE(colour.g * 255.0f), BYTE(colour.b * 255.0f));
    Invalidate();
    m_strImagePath = m_pColor->imagePath.GetFullPath();
    CheckDlgButton(kTransparencyCheck,
                   m_pTransparency->type == CRenderMaterialPropertyTransparency::kWrappedImage ? BST_CHECKED : BST_UNCHECKED);
    LoadPlacement();
    // UpdateData is left out during a running exchange, which would otherwise be entered a second
    // time.
    if (!m_bInExchange) UpdateData(FALSE);
    m_bReady = 1;
}

// While the reverse box is ticked the colour is picked from the reversed picture, so the key
// matches pixels of the image in use.
CString CRenderSealCategory_Seal_Image3::MaskSource() const
{
    return IsDlgButtonChecked(kReverseCheck) && m_pColor ? m_pColor->reversedImagePath.GetFullPath() : m_strImagePath;
}

void CRenderSealCategory_Seal_Image3::OnTransparencyPick()
{
    if (!m_bReady || !ReadControls()) return;
    if (IsDlgButtonChecked(kTransparencyCheck) && IsSealImageName(m_strImagePath) && SealFileReadable(m_strImagePath)) {
        CImageColorPickDialog dialog(this);
        dialog.m_strImagePath = MaskSource();
        if (dialog.DoModal() == IDOK) {
            CBitmapMask mask;
            if (mask.Load(dialog.m_strImagePath)) {
                const COLORREF key = dialog.m_crPicked;
                mask.MakeMask(key);
                const CString maskPath = SealMaskPath(dialog.m_strImagePath, key);
                // The transparency property is changed only once the mask file is written, so a
                // cancelled pick or a failed load or save keeps the former mask and colour.
                if (mask.Save(maskPath)) {
                    m_crTransparency = key;
                    m_pTransparency->imagePath.SetFullPath(maskPath);
                    m_pTransparency->type = CRenderMaterialPropertyTransparency::kWrappedImage;
                    m_pTransparency->colour = CColor(GetRValue(key) / 255.0f, GetGValue(key) / 255.0f,
                                                     GetBValue(key) / 255.0f, m_pTransparency->colour.a);
                }
            }
        }
    }
    RepaintHostPreview();
}

void CRenderSealCategory_Seal_Image3::OnReverse()
{
    if (!m_bReady || !ReadControls()) return;
    if (IsDlgButtonChecked(kReverseCheck)) {
        // If the reversed file can't be made, the flag and the tick are both taken back so that
        // they agree.
        if (MakeReversedImage(*m_pColor)) {
            m_pColor->reverseBlackAndWhite = 1;
            if (IsDlgButtonChecked(kTransparencyCheck)) {
                CBitmapMask mask;
                if (mask.Load(m_pColor->reversedImagePath.GetFullPath())) {
                    mask.MakeMask(m_crTransparency);
                    const std::size_t dot = m_strImagePath.rfind('.');
                    mask.Save(CString(m_strImagePath.substr(0, dot)) + "tras.bmp");
                }
            }
        } else {
            m_pColor->reverseBlackAndWhite = 0;
            CheckDlgButton(kReverseCheck, BST_UNCHECKED);
        }
    } else {
        m_pColor->reverseBlackAndWhite = 0;
    }
    RepaintHostPreview();
}

// Runs at every change of the text, so half-typed paths are normal here. Only a path that names a
// readable picture reaches the colour property; until then that keeps its last picture.
void CRenderSealCategory_Seal_Image3::OnPathTyped()
{
    if (!m_bReady || !ReadControls()) return;
    if (!m_strImagePath.IsEmpty() && IsSealImageName(m_strImagePath) && SealFileReadable(m_strImagePath)) {
        m_pColor->imagePath.SetFullPath(m_strImagePath);
        m_pColor->type = CRenderMaterialPropertyColor::kWrappedImage;
        RepaintHostPreview();
        ApplyImageSize();
        return;
    }
    RepaintHostPreview();
}

void CRenderSealCategory_Seal_Image3::OnBrowse()
{
    CString chosen, title;
    if (!m_pColor || !ChooseSealPicture(this, m_pColor->imagePath.GetFullPath(), chosen, title)) return;
    TakePicture(chosen, title);
}

void CRenderSealCategory_Seal_Image3::OnTextImage()
{
    EngraveTextSettings* settings = m_pOwner ? m_pOwner->m_pEngraveText : nullptr;
    if (!settings || !m_pColor) return;
    CDlgEngraveText panel(this);
    panel.TakeSettings(*settings);
    if (panel.DoModal() != IDOK) return;
    CString saved, title;
    // Backing out of the save dialog keeps the current picture, but the text settings are still
    // handed back below. Cancelling the text panel itself discards them.
    if (SaveEngravedTextPicture(this, panel, m_pColor->imagePath.GetFullPath(), saved, title)) TakePicture(saved, title);
    panel.GiveSettings(*settings);
}

// Callers must have checked m_pColor, which is used here without a test.
void CRenderSealCategory_Seal_Image3::TakePicture(const CString& path, const CString& title)
{
    m_pColor->imagePath.SetFullPath(path);
    m_pColor->name = title;
    m_strImagePath = path;
    const int ready = m_bReady;
    // Writing the path field sends a change notification; with the flag at 0, OnPathTyped ignores
    // it.
    m_bReady = 0;
    UpdateData(FALSE);
    m_bReady = ready;
    RepaintHostPreview();
    ApplyImageSize();
}

// Scales the picture to the largest size that fits the box remembered at opening, keeping its
// proportions, and returns the seal to its remembered origin.
void CRenderSealCategory_Seal_Image3::OnFit()
{
    int width = 0, height = 0;
    if (m_strImagePath.IsEmpty() || !m_pTextureSpace || !PictureSize(m_strImagePath, width, height)) return;
    if (m_pOwner) m_pOwner->HideGuideFeedback();
    // Each SetDlgItemText below notifies as if the user had typed, and the size handlers would
    // then work out the other side again.
    m_bReady = 0;
    CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
    space.m_fImageAspect = float(height) / float(width);
    // The smaller scale wins so that neither side leaves the box: 200 x 100 pixels in a box of 50
    // x 40 gives min(0.25, 0.4) = 0.25, hence 50 x 25.
    const double s = std::min(m_dFitWidth / width, m_dFitHeight / height);
    space.m_fWidth = float(width * s);
    space.m_fHeight = float(double(space.m_fImageAspect) * space.m_fWidth);
    SetDlgItemText(kWidth, FormatString("%.3f", double(space.m_fWidth)).c_str());
    SetDlgItemText(kHeight, FormatString("%.3f", double(space.m_fHeight)).c_str());
    space.m_vCenter = CVector3f(float(m_rememberedOrigin.x), float(m_rememberedOrigin.y), float(m_rememberedOrigin.z));
    SetDlgItemText(kOriginX, FormatString("%.3f", m_rememberedOrigin.x).c_str());
    // Control 6018, between kOriginX and kOriginZ, takes the y value.
    SetDlgItemText(kOriginX + 1, FormatString("%.3f", m_rememberedOrigin.y).c_str());
    SetDlgItemText(kOriginZ, FormatString("%.3f", m_rememberedOrigin.z).c_str());
    // The guide is updated after size and centre are both set, and before the owner shows it
    // again.
    space.UpdateGuide();
    if (m_pOwner) {
        m_pOwner->ShowGuideFeedback();
        m_pOwner->EndGuideEdit(1);
    }
    RepaintHostPreview();
    m_bReady = 1;
}

// Stores the typed width and, with the aspect kept, derives the height from it: width 80 at aspect
// 0.5 gives height 40. Text that ReadField can't read changes nothing.
void CRenderSealCategory_Seal_Image3::OnWidthChange()
{
    if (!m_bReady || !m_pTextureSpace) return;
    double w = 0;
    if (!ReadField(kWidth, w)) return;
    ReGuide([&] {
        CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
        if (m_bKeepAspect) {
            const double ratio = space.m_fImageAspect;
            // A zero or negative width, common while typing, leaves the height alone; only a
            // height that is itself not positive is raised to 1.
            if (w > 0.0 && ratio > 0.0) space.m_fHeight = float(w * ratio);
            else if (space.m_fHeight <= 0.0f) space.m_fHeight = 1.0f;
            WriteSize(kHeight, space.m_fHeight);
        }
        space.m_fWidth = float(w);
    });
    RepaintHostPreview();
}

// Mirrors OnWidthChange, but divides by the ratio because the aspect is height over width: height
// 40 at aspect 0.5 gives width 80.
void CRenderSealCategory_Seal_Image3::OnHeightChange()
{
    if (!m_bReady || !m_pTextureSpace) return;
    double h = 0;
    if (!ReadField(kHeight, h)) return;
    ReGuide([&] {
        CRenderMaterialPropertyTextureSpace& space = *m_pTextureSpace;
        if (m_bKeepAspect) {
            const double ratio = space.m_fImageAspect;
            if (h > 0.0 && ratio > 0.0) space.m_fWidth = float(h / ratio);
            else if (space.m_fWidth <= 0.0f) space.m_fWidth = 1.0f;
            WriteSize(kWidth, space.m_fWidth);
        }
        space.m_fHeight = float(h);
    });
    RepaintHostPreview();
}

void CRenderSealCategory_Seal_Image3::OnKeepAspect()
{
    if (!m_pTextureSpace) return;
    if (m_bReady && ReadControls()) {
        m_pTextureSpace->m_bKeepAspect = m_bKeepAspect;
        Reload();
    }
    // Switching the lock on freezes the proportions the seal has now, not those of the picture: 80
    // wide and 20 high gives 0.25. Both sides must be positive, which also rules out a division by
    // zero.
    if (m_bKeepAspect == 1 && m_pTextureSpace->m_fWidth > 0.0f && m_pTextureSpace->m_fHeight > 0.0f)
        m_pTextureSpace->m_fImageAspect = m_pTextureSpace->m_fHeight / m_pTextureSpace->m_fWidth;
}
