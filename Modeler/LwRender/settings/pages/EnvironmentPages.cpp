/*
 * Supplies the points in which the environment editor's background page and foreground page
 * differ, which their shared base page reaches through virtual calls. Each constructor registers
 * the panels by type number, and the accessors fetch the edited part through m_pOwner on every
 * call, so the owner must be set before they run. To register a part, a detached copy is made, its
 * picture is written and then its item file, and a change WritePicture makes to the copy therefore
 * ends up in that file.
 */
#include "LwRender/settings/EnvironmentPages.h"

#include "CatalogPicture.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "LwRender/settings/RenderSettingsTarget.h"

void CRenderEnvironmentPage::PrepareRenderer(CRenderPreviewRenderer& renderer)
{
    // The environment comes from the derived page, so the same preview code shows either a
    // background or a foreground. KeepsPrimitives gives 1 for the background and 0 for the
    // foreground.
    renderer.currentEnvironment = PreviewEnvironment();
    renderer.singleShape = 1;
    renderer.keepPrimitives = KeepsPrimitives();
}

void CRenderEnvironmentPage::PreparePanel(CRenderBaseCategory& panel)
{
    // The unchecked cast holds because AddPanel accepts nothing but CRenderEnvironmentCategory
    // panels.
    static_cast<CRenderEnvironmentCategory&>(panel).m_pOwner = m_pOwner;
}

// ---- the background page

CRenderEnvironmentPage_Background::CRenderEnvironmentPage_Background() : CRenderEnvironmentPage(1476)
{
    // Type 0 gets no panel, which is why choosing it leaves the panel area empty.
    AddPanel(CRenderEnvironment_Background::kPlain, std::make_unique<CRenderEnvironmentCategory_Background_Plain>());
    AddPanel(CRenderEnvironment_Background::kGraduated,
             std::make_unique<CRenderEnvironmentCategory_Background_Graduated>());
    AddPanel(CRenderEnvironment_Background::kImage, std::make_unique<CRenderEnvironmentCategory_Background_Image>());
    AddPanel(CRenderEnvironment_Background::kClouds, std::make_unique<CRenderEnvironmentCategory_Background_Clouds>());
}

CRenderProperty& CRenderEnvironmentPage_Background::Part()
{
    return *m_pOwner->GetEditedBackground();
}

int& CRenderEnvironmentPage_Background::TypeOfPart()
{
    // Handed out by reference so that the base page can both read the type and change it in place.
    return m_pOwner->GetEditedBackground()->type;
}

std::vector<CRenderEnvironmentPage::Choice> CRenderEnvironmentPage_Background::Choices() const
{
    // The number beside each text is the value stored in the part's type; 0 stands for no
    // background.
    return {{"なし", 0}, {"単一色", 1}, {"グラデーション", 2}, {"イメージ", 3}, {"雲", 4}};
}

void CRenderEnvironmentPage_Background::ApplyPart()
{
    m_pOwner->ApplyBackground();
}

CRenderEnvironment* CRenderEnvironmentPage_Background::PreviewEnvironment()
{
    return m_pOwner->GetBackgroundPreviewEnvironment();
}

const char* CRenderEnvironmentPage_Background::KindFolder() const
{
    return kCatalogBackground;
}

BOOL CRenderEnvironmentPage_Background::OnInitDialog()
{
    CRenderTypePage::OnInitDialog();
    // Loading has to wait for the base call, since the controls it fills do not exist before that.
    Exchange(FALSE);
    return TRUE;
}

// Saves an image background with a copy of its source picture; the other types fall back to the
// base page's method.
BOOL CRenderEnvironmentPage_Background::WritePicture(CRenderProperty& copy, const CString& folder, const CString& name)
{
    auto& background = static_cast<CRenderEnvironment_Background&>(copy);
    if (background.type != CRenderEnvironment_Background::kImage)
        return CRenderEnvironmentPage::WritePicture(copy, folder, name);
    CString target;
    // A failed copy leaves the background's path as it was, and the FALSE result stops the
    // registration.
    if (!CopyCatalogPicture(background.image.GetFullPath(), folder, name, target)) return FALSE;
    // Only the detached copy is pointed at the catalogue's picture; the part being edited keeps
    // its own path.
    background.image.SetFullPath(target);
    return TRUE;
}

std::unique_ptr<CRenderProperty> CRenderEnvironmentPage_Background::CopyOfPart()
{
    // WritePicture and SaveItem cast their argument back to this class, so the object made here
    // must stay a CRenderEnvironment_Background.
    return std::make_unique<CRenderEnvironment_Background>(*m_pOwner->GetEditedBackground());
}

int CRenderEnvironmentPage_Background::SaveItem(CRenderProperty& copy, const CString& path)
{
    return static_cast<CRenderEnvironment_Background&>(copy).SaveItemFile(path);
}

// ---- the foreground page

CRenderEnvironmentPage_Foreground::CRenderEnvironmentPage_Foreground() : CRenderEnvironmentPage(1483)
{
    AddPanel(CRenderEnvironment_Foreground::kDepthCue, std::make_unique<CRenderEnvironmentCategory_Foreground_DepthCue>());
    AddPanel(CRenderEnvironment_Foreground::kFog, std::make_unique<CRenderEnvironmentCategory_Foreground_Fog>());
    AddPanel(CRenderEnvironment_Foreground::kSnow, std::make_unique<CRenderEnvironmentCategory_Foreground_Snow>());
    AddPanel(CRenderEnvironment_Foreground::kFogLight, std::make_unique<CRenderEnvironmentCategory_Foreground_FogLight>());
    AddPanel(CRenderEnvironment_Foreground::kGroundFog,
             std::make_unique<CRenderEnvironmentCategory_Foreground_GroundFog>());
}

CRenderProperty& CRenderEnvironmentPage_Foreground::Part()
{
    return *m_pOwner->GetEditedForeground();
}

int& CRenderEnvironmentPage_Foreground::TypeOfPart()
{
    return m_pOwner->GetEditedForeground()->type;
}

std::vector<CRenderEnvironmentPage::Choice> CRenderEnvironmentPage_Foreground::Choices() const
{
    // The type is not the row number: the numbering skips 4, so the fifth row, at index 4, stands
    // for type 5.
    return {{"なし", 0}, {"もや", 1}, {"霧", 2}, {"雪", 3}, {"雲海", 5}};
}

void CRenderEnvironmentPage_Foreground::ApplyPart()
{
    m_pOwner->ApplyForeground();
}

CRenderEnvironment* CRenderEnvironmentPage_Foreground::PreviewEnvironment()
{
    return m_pOwner->GetForegroundPreviewEnvironment();
}

const char* CRenderEnvironmentPage_Foreground::KindFolder() const
{
    return kCatalogForeground;
}

std::unique_ptr<CRenderProperty> CRenderEnvironmentPage_Foreground::CopyOfPart()
{
    // SaveItem casts the copy back to this class. With no WritePicture of its own, this page
    // relies on the base page's picture for every type.
    return std::make_unique<CRenderEnvironment_Foreground>(*m_pOwner->GetEditedForeground());
}

int CRenderEnvironmentPage_Foreground::SaveItem(CRenderProperty& copy, const CString& path)
{
    return static_cast<CRenderEnvironment_Foreground&>(copy).SaveItemFile(path);
}
