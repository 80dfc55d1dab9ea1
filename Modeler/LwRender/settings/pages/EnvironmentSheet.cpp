/*
 * Runs the environment editor's sheet: a tab control holding the background and foreground pages,
 * beside a preview of the whole environment. The environment's page field holds the number of the
 * chosen tab and decides which page is visible and which one is checked and exchanged. m_pOwner
 * must be set before the dialog is created, because OnInitDialog reads the environment through it
 * and passes it on to both pages. On OK the full sheet can register the environment in the
 * catalogue, while the compact one only confirms or asks its holder to change mode.
 */
#include "LwRender/settings/EnvironmentSheet.h"

#include "CatalogSaveDialog.h"
#include "DataExchange.h"
#include "Helper.h"
#include "PageControls.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "LwRender/settings/EnvironmentHolder.h"
#include "LwRender/settings/RenderSettingsTarget.h"

namespace {

// These numbers serve as the tabs' lParam, as values of the environment's page field and, in
// Exchange, as tab positions. They must therefore match the order in which OnInitDialog inserts
// the tabs.
constexpr int kBackgroundTab = 0;
constexpr int kForegroundTab = 1;
constexpr int kFullTabs = 6000;
constexpr int kCompactTabs = 6021;
constexpr int kFullSheetButton = 6023;

}  // namespace

BEGIN_MESSAGE_MAP(CRenderEnvironmentSheet, CPropertyPage)
    ON_NOTIFY(TCN_SELCHANGE, kFullTabs, OnTabChange)
    ON_NOTIFY(TCN_SELCHANGE, kCompactTabs, OnTabChange)
    ON_BN_CLICKED(6091, OnRenderPreview)
END_MESSAGE_MAP()

CRenderEnvironmentSheet::CRenderEnvironmentSheet(UINT nIDTemplate, int tabsId)
    : CPropertyPage(nIDTemplate), m_nTabsId(tabsId), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
}

CRenderEnvironmentSheet::~CRenderEnvironmentSheet() = default;

CRenderEnvironment& CRenderEnvironmentSheet::Environment()
{
    return *m_pOwner->GetEditedEnvironment();
}

// The holder is sought two windows up: the sheet's parent is only the place it sits in. The result
// is null when that window is missing or of another class, so callers test it.
CRenderSettingsHolder* CRenderEnvironmentSheet::Holder()
{
    CWnd* place = GetParent();
    return dynamic_cast<CRenderSettingsHolder*>(place ? place->GetParent() : nullptr);
}

// Gives null when the field holds neither tab number; callers then skip the page's part of their
// work.
CRenderEnvironmentPage* CRenderEnvironmentSheet::PageOfField()
{
    switch (Environment().page) {
    case kBackgroundTab: return &BackgroundPage();
    case kForegroundTab: return &ForegroundPage();
    default: return nullptr;
    }
}

void CRenderEnvironmentSheet::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, m_nTabsId, m_tabs);
    // Loading stops here; on saving, the page named by the field is checked too, so a bad entry
    // there fails the sheet's own UpdateData.
    if (!pDX->m_bSaveAndValidate) return;
    if (CRenderEnvironmentPage* page = PageOfField()) CheckChildData(pDX, page);
}

BOOL CRenderEnvironmentSheet::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = "背景";
    item.lParam = kBackgroundTab;
    m_tabs.InsertItem(0, &item);
    item.pszText = "前景";
    item.lParam = kForegroundTab;
    m_tabs.InsertItem(1, &item);
    CRect first;
    m_tabs.GetItemRect(0, &first);
    for (CRenderEnvironmentPage* page : {&BackgroundPage(), &ForegroundPage()}) {
        page->m_pOwner = m_pOwner;
        page->Create(&m_tabs);
        // Puts the page two pixels right of the first tab's left edge and two below its bottom;
        // SWP_NOSIZE keeps the size from the template.
        page->SetWindowPos(nullptr, first.left + 2, first.bottom + 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        page->ShowWindow(SW_SHOW);
    }
    CRect place;
    // The preview covers the area of control 6091. Its rectangle comes in screen coordinates and
    // must be converted, because a child window is placed in its parent's client coordinates.
    GetDlgItem(6091)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_pPreview->renderer.owner = m_pOwner;
    m_pPreview->renderer.currentEnvironment = &Environment();
    m_pPreview->renderer.singleShape = 1;
    m_pPreview->renderer.keepPrimitives = 1;
    MakeTempPath(m_pPreview->imagePath, "_Material.tmp");
    m_pPreview->Create(nullptr, "", WS_CHILD | WS_VISIBLE, place, this, 0);
    for (int tab = 0; tab < m_tabs.GetItemCount(); ++tab) {
        TCITEM read;
        read.mask = TCIF_PARAM;
        m_tabs.GetItem(tab, &read);
        // The tab is matched by its lParam; if no tab matches the field, the selection stays as it
        // is.
        if (int(read.lParam) == Environment().page) m_tabs.SetCurSel(tab);
    }
    // Both pages were shown when they were created, so this is the step that hides the one not
    // chosen.
    ShowPanel();
    if (CRenderEnvironmentPage* page = PageOfField()) page->Exchange(FALSE);
    // Until this is set, RepaintPreview and OnRenderPreview do nothing, so calls made while the
    // pages load cannot reach the preview.
    m_bReady = 1;
    return TRUE;
}

void CRenderEnvironmentSheet::ShowPanel()
{
    const int page = Environment().page;
    // An unknown page number leaves the visibility of both pages unchanged.
    if (page != kBackgroundTab && page != kForegroundTab) return;
    BackgroundPage().ShowWindow(page == kBackgroundTab ? SW_SHOW : SW_HIDE);
    ForegroundPage().ShowWindow(page == kForegroundTab ? SW_SHOW : SW_HIDE);
}

void CRenderEnvironmentSheet::Exchange(BOOL save)
{
    CRenderEnvironment& environment = Environment();
    // The preview's two state flags travel with the environment, so a reload restores whether its
    // picture exists and is still current.
    if (save) {
        environment.previewUpToDate = m_pPreview->upToDate;
        environment.previewHasImage = m_pPreview->hasImage;
    } else {
        m_pPreview->upToDate = environment.previewUpToDate;
        m_pPreview->hasImage = environment.previewHasImage;
    }
    TCITEM read;
    read.mask = TCIF_PARAM;
    m_tabs.GetItem(m_tabs.GetCurSel(), &read);
    // When tab and field differ, the direction decides which one wins. With tab 0 selected and the
    // field at 1, saving sets the field to 0, whereas loading selects tab 1. SetCurSel sends no
    // TCN_SELCHANGE, so OnTypeChange does not run as a result.
    if (int(read.lParam) != environment.page) {
        if (save) environment.page = int(read.lParam);
        else m_tabs.SetCurSel(environment.page);
        ShowPanel();
    }
    if (CRenderEnvironmentPage* page = PageOfField()) page->Exchange(save);
}

void CRenderEnvironmentSheet::OnTypeChange()
{
    TCITEM read;
    read.mask = TCIF_PARAM;
    m_tabs.GetItem(m_tabs.GetCurSel(), &read);
    CRenderEnvironment& environment = Environment();
    if (int(read.lParam) == environment.page) return;
    // The old page must save before the field changes, because PageOfField finds the page through
    // that field; afterwards it would return the new one.
    if (CRenderEnvironmentPage* page = PageOfField()) page->Exchange(TRUE);
    environment.page = int(read.lParam);
    ShowPanel();
    BackgroundPage().Exchange(FALSE);
    ForegroundPage().Exchange(FALSE);
}

void CRenderEnvironmentSheet::OnTabChange(NMHDR*, LRESULT*)
{
    OnTypeChange();
}

void CRenderEnvironmentSheet::RepaintPreview(BOOL changed)
{
    if (!m_bReady) return;
    if (changed) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
}

void CRenderEnvironmentSheet::UpdateSubPages()
{
    BackgroundPage().UpdateWindow();
    ForegroundPage().UpdateWindow();
}

void CRenderEnvironmentSheet::OnRenderPreview()
{
    if (m_bReady) m_pPreview->Render(0);
}

void CRenderEnvironmentSheet::OnCancel()
{
    // Closing is the holder's task; without a holder the button has no effect.
    if (CRenderSettingsHolder* holder = Holder()) holder->CancelAndClose();
}

// ---- the full sheet

CRenderEnvironmentSheet_Big::CRenderEnvironmentSheet_Big() : CRenderEnvironmentSheet(1468, kFullTabs) {}

BOOL CRenderEnvironmentSheet_Big::OnInitDialog()
{
    CRenderEnvironmentSheet::OnInitDialog();
    for (int id : {6025, 6092, 6032}) {
        // Hiding alone is not enough, as a hidden control can still answer its access key;
        // disabling it prevents that.
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDOK, "登録");
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    GetDlgItem(IDCANCEL)->ShowWindow(SW_SHOW);
    return TRUE;
}

void CRenderEnvironmentSheet_Big::OnOK()
{
    // Checks the sheet and its current page first; a bad entry keeps the sheet open and nothing is
    // registered.
    if (!UpdateData(TRUE)) return;
    CDlgCatalogSave dialog(this);
    CRenderEnvironment& environment = Environment();
    dialog.m_strRootFolder = CatalogKindFolder(kCatalogEnvironment);
    dialog.m_strName = environment.name;
    dialog.m_strGroupName = environment.secondText;
    // Cancelling this dialog skips only the registration; the edits are still confirmed and the
    // sheet closes.
    if (dialog.DoModal() == IDOK) {
        m_pOwner->ApplyAll();
        // The new name goes on a copy, so registering does not rename the environment being
        // edited. A name of "Sky" gives Sky.mat and Sky.bmp in the chosen folder.
        CRenderEnvironment copy(environment);
        copy.name = dialog.m_strName;
        copy.SaveItemFile(JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".mat"));
        m_pPreview->RenderToFile(JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".bmp").c_str());
        m_pOwner->m_strCatalogGroup = dialog.m_strGroupName;
        m_pOwner->m_strCatalogItem = dialog.m_strName;
    }
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

// ---- the compact sheet

BEGIN_MESSAGE_MAP(CRenderEnvironmentSheet_Small, CRenderEnvironmentSheet)
    ON_BN_CLICKED(kFullSheetButton, OnFullSheet)
END_MESSAGE_MAP()

CRenderEnvironmentSheet_Small::CRenderEnvironmentSheet_Small() : CRenderEnvironmentSheet(1469, kCompactTabs) {}

void CRenderEnvironmentSheet_Small::OnOK()
{
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

void CRenderEnvironmentSheet_Small::OnFullSheet()
{
    // Only a CRenderEnvironmentHolder can change mode; under any other holder the button does
    // nothing.
    if (auto* holder = dynamic_cast<CRenderEnvironmentHolder*>(Holder())) holder->SetMode(0);
}
