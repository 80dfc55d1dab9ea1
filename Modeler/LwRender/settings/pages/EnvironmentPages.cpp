#include "EnvironmentPages.h"

#include "CatalogFolders.h"
#include "CatalogPicture.h"
#include "CatalogSaveDialog.h"
#include "DataExchange.h"
#include "Helper.h"
#include "PageControls.h"
#include "MessageService.h"
#include "RenderDataSettings.h"
#include "RenderEnvironment.h"
#include "RenderEnvironmentBackground.h"
#include "RenderEnvironmentForeground.h"
#include "StoneCommand.h"

#include <cerrno>
#include <filesystem>

BEGIN_MESSAGE_MAP(CRenderEnvironmentPage, CPropertyPage)
    ON_CBN_SELCHANGE(6003, OnTypeSelected)
    ON_BN_CLICKED(6026, OnRenderPreview)
    ON_BN_CLICKED(8027, OnReset)
    ON_BN_CLICKED(6093, OnRegister)
END_MESSAGE_MAP()

namespace {

constexpr int kPanelPlace = 6002;
constexpr int kPreviewPlace = 6026;
constexpr int kNoChoice = -1;

}  // namespace

CRenderEnvironmentPage::CRenderEnvironmentPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
}

CRenderEnvironmentPage::~CRenderEnvironmentPage() = default;

void CRenderEnvironmentPage::AddPanel(int type, std::unique_ptr<CRenderEnvironmentCategory> panel)
{
    m_panels.emplace_back(type, std::move(panel));
}

CRenderEnvironmentCategory* CRenderEnvironmentPage::PanelOf(int type)
{
    for (auto& [panelType, panel] : m_panels)
        if (panelType == type) return panel.get();
    return nullptr;
}

void CRenderEnvironmentPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 6003, m_type);
}

BOOL CRenderEnvironmentPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (const Choice& choice : Choices()) {
        const int row = m_type.AddString(choice.text);
        m_type.SetItemData(row, DWORD_PTR(choice.type));
    }
    CWnd* place = GetDlgItem(kPanelPlace);
    for (auto& [type, panel] : m_panels) {
        panel->m_pOwner = m_pOwner;
        panel->Create(place);
        panel->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        panel->ShowWindow(SW_SHOW);
    }
    m_pPreview->renderer.owner = m_pOwner;
    m_pPreview->renderer.currentEnvironment = PreviewEnvironment();
    m_pPreview->renderer.singleShape = 1;
    m_pPreview->renderer.keepPrimitives = KeepsPrimitives();
    MakeTempPath(m_pPreview->imagePath, PreviewFile());
    m_pPreview->Create(nullptr, "", WS_CHILD | WS_VISIBLE, PlaceOf(this, kPreviewPlace), this, 0);
    m_type.SetCurSel(-1);
    for (int row = 0; row < m_type.GetCount(); ++row)
        if (int(m_type.GetItemData(row)) == TypeOfPart()) m_type.SetCurSel(row);
    ShowPanel();
    ApplyPart();
    m_bReady = 1;
    return TRUE;
}

void CRenderEnvironmentPage::ShowPanel()
{
    for (auto& [type, panel] : m_panels) panel->ShowWindow(type == TypeOfPart() ? SW_SHOW : SW_HIDE);
}

void CRenderEnvironmentPage::Exchange(BOOL save)
{
    CRenderProperty& part = Part();
    if (save) {
        part.previewUpToDate = m_pPreview->upToDate;
        part.previewHasImage = m_pPreview->hasImage;
    } else {
        m_pPreview->upToDate = part.previewUpToDate;
        m_pPreview->hasImage = part.previewHasImage;
    }
    const int row = m_type.GetCurSel();
    const int choice = row >= 0 ? int(m_type.GetItemData(row)) : kNoChoice;
    if (choice != TypeOfPart()) {
        // A type without an entry (two planes, fog light) stays as it is.
        if (save && choice != kNoChoice) TypeOfPart() = choice;
        if (!save) {
            m_type.SetCurSel(-1);
            for (int entry = 0; entry < m_type.GetCount(); ++entry)
                if (int(m_type.GetItemData(entry)) == TypeOfPart()) m_type.SetCurSel(entry);
        }
        ShowPanel();
    }
    if (CRenderEnvironmentCategory* panel = PanelOf(TypeOfPart())) panel->Exchange(save);
}

void CRenderEnvironmentPage::OnTypeChange()
{
    const int row = m_type.GetCurSel();
    if (row < 0) return;
    const int choice = int(m_type.GetItemData(row));
    if (choice == TypeOfPart()) return;
    if (CRenderEnvironmentCategory* panel = PanelOf(TypeOfPart())) panel->Exchange(TRUE);
    TypeOfPart() = choice;
    ApplyPart();
    ShowPanel();
    for (auto& [type, panel] : m_panels) panel->Exchange(FALSE);
}

void CRenderEnvironmentPage::OnTypeSelected()
{
    OnTypeChange();
    RepaintPreview(TRUE);
}

void CRenderEnvironmentPage::RepaintPreview(BOOL changed)
{
    if (!m_bReady) return;
    if (changed) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
    CWnd* tabs = GetParent();
    if (auto* sheet = dynamic_cast<CRenderPreviewHost*>(tabs ? tabs->GetParent() : nullptr)) sheet->RepaintPreview(TRUE);
}

void CRenderEnvironmentPage::OnRenderPreview()
{
    m_pPreview->Render(0);
}

void CRenderEnvironmentPage::OnReset()
{
    if (m_pOwner) m_pOwner->HideGuides();
    Part().Reset();
    if (m_pOwner) m_pOwner->ShowGuides();
    Exchange(FALSE);
    RepaintPreview(FALSE);
}

BOOL CRenderEnvironmentPage::WritePicture(CRenderProperty&, const CString& folder, const CString& name)
{
    m_pPreview->RenderToFile(JoinPath(folder, name + ".bmp").c_str());
    return TRUE;
}

void CRenderEnvironmentPage::OnRegister()
{
    CDlgCatalogSave dialog(this);
    dialog.m_strRootFolder = CatalogKindFolder(KindFolder());
    dialog.m_strName = Part().name;
    dialog.m_strGroupName = Part().secondText;
    if (dialog.DoModal() != IDOK) return;
    std::unique_ptr<CRenderProperty> copy = CopyOfPart();
    copy->name = dialog.m_strName;
    if (!WritePicture(*copy, dialog.m_strChosenFolder, dialog.m_strName)) return;
    SaveItem(*copy, JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".mat"));
}

// ---- the background page

CRenderEnvironmentPage_Background::CRenderEnvironmentPage_Background() : CRenderEnvironmentPage(1476)
{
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
    return m_pOwner->GetEditedBackground()->type;
}

std::vector<CRenderEnvironmentPage::Choice> CRenderEnvironmentPage_Background::Choices() const
{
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
    CRenderEnvironmentPage::OnInitDialog();
    Exchange(FALSE);
    return TRUE;
}

BOOL CRenderEnvironmentPage_Background::WritePicture(CRenderProperty& copy, const CString& folder, const CString& name)
{
    auto& background = static_cast<CRenderEnvironment_Background&>(copy);
    if (background.type != CRenderEnvironment_Background::kImage)
        return CRenderEnvironmentPage::WritePicture(copy, folder, name);
    CString target;
    if (!CopyCatalogPicture(background.image.GetFullPath(), folder, name, target)) return FALSE;
    background.image.SetFullPath(target);
    return TRUE;
}

std::unique_ptr<CRenderProperty> CRenderEnvironmentPage_Background::CopyOfPart()
{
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
    return std::make_unique<CRenderEnvironment_Foreground>(*m_pOwner->GetEditedForeground());
}

int CRenderEnvironmentPage_Foreground::SaveItem(CRenderProperty& copy, const CString& path)
{
    return static_cast<CRenderEnvironment_Foreground&>(copy).SaveItemFile(path);
}
