#include "LwRender/settings/EnvironmentSheet.h"

#include "CatalogSaveDialog.h"
#include "DataExchange.h"
#include "Helper.h"
#include "PageControls.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironment.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "LwRender/settings/RenderSettingsTarget.h"

BEGIN_MESSAGE_MAP(CRenderEnvironmentSheet_Big, CPropertyPage)
    ON_NOTIFY(TCN_SELCHANGE, 6000, OnTabChange)
    ON_BN_CLICKED(6091, OnRenderPreview)
END_MESSAGE_MAP()

namespace {

constexpr int kBackgroundTab = 0;
constexpr int kForegroundTab = 1;

}  // namespace

CRenderEnvironmentSheet_Big::CRenderEnvironmentSheet_Big()
    : CPropertyPage(1468), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
}

CRenderEnvironmentSheet_Big::~CRenderEnvironmentSheet_Big() = default;

CRenderEnvironment& CRenderEnvironmentSheet_Big::Environment()
{
    return *m_pOwner->GetEditedEnvironment();
}

CRenderSettingsHolder* CRenderEnvironmentSheet_Big::Holder()
{
    CWnd* place = GetParent();
    return dynamic_cast<CRenderSettingsHolder*>(place ? place->GetParent() : nullptr);
}

void CRenderEnvironmentSheet_Big::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 6000, m_tabs);
    if (!pDX->m_bSaveAndValidate) return;
    if (Environment().page == kBackgroundTab) CheckChildData(pDX, &m_background);
    else if (Environment().page == kForegroundTab) CheckChildData(pDX, &m_foreground);
}

BOOL CRenderEnvironmentSheet_Big::OnInitDialog()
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
    for (CRenderEnvironmentPage* page : {static_cast<CRenderEnvironmentPage*>(&m_background),
                                         static_cast<CRenderEnvironmentPage*>(&m_foreground)}) {
        page->m_pOwner = m_pOwner;
        page->Create(&m_tabs);
        page->SetWindowPos(nullptr, first.left + 2, first.bottom + 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        page->ShowWindow(SW_SHOW);
    }
    CRect place;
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
        if (int(read.lParam) == Environment().page) m_tabs.SetCurSel(tab);
    }
    ShowPanel();
    if (Environment().page == kBackgroundTab) m_background.Exchange(FALSE);
    else if (Environment().page == kForegroundTab) m_foreground.Exchange(FALSE);
    for (int id : {6025, 6092, 6032}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDOK, "登録");
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    GetDlgItem(IDCANCEL)->ShowWindow(SW_SHOW);
    m_bReady = 1;
    return TRUE;
}

void CRenderEnvironmentSheet_Big::ShowPanel()
{
    const int page = Environment().page;
    if (page != kBackgroundTab && page != kForegroundTab) return;
    m_background.ShowWindow(page == kBackgroundTab ? SW_SHOW : SW_HIDE);
    m_foreground.ShowWindow(page == kForegroundTab ? SW_SHOW : SW_HIDE);
}

void CRenderEnvironmentSheet_Big::Exchange(BOOL save)
{
    CRenderEnvironment& environment = Environment();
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
    if (int(read.lParam) != environment.page) {
        if (save) environment.page = int(read.lParam);
        else m_tabs.SetCurSel(environment.page);
        ShowPanel();
    }
    if (environment.page == kBackgroundTab) m_background.Exchange(save);
    else if (environment.page == kForegroundTab) m_foreground.Exchange(save);
}

void CRenderEnvironmentSheet_Big::OnTypeChange()
{
    TCITEM read;
    read.mask = TCIF_PARAM;
    m_tabs.GetItem(m_tabs.GetCurSel(), &read);
    CRenderEnvironment& environment = Environment();
    if (int(read.lParam) == environment.page) return;
    if (environment.page == kBackgroundTab) m_background.Exchange(TRUE);
    else if (environment.page == kForegroundTab) m_foreground.Exchange(TRUE);
    environment.page = int(read.lParam);
    ShowPanel();
    m_background.Exchange(FALSE);
    m_foreground.Exchange(FALSE);
}

void CRenderEnvironmentSheet_Big::OnTabChange(NMHDR*, LRESULT*)
{
    OnTypeChange();
}

void CRenderEnvironmentSheet_Big::RepaintPreview(BOOL changed)
{
    if (!m_bReady) return;
    if (changed) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
}

void CRenderEnvironmentSheet_Big::UpdateSubPages()
{
    m_background.UpdateWindow();
    m_foreground.UpdateWindow();
}

void CRenderEnvironmentSheet_Big::OnRenderPreview()
{
    if (m_bReady) m_pPreview->Render(0);
}

void CRenderEnvironmentSheet_Big::OnOK()
{
    if (!UpdateData(TRUE)) return;
    CDlgCatalogSave dialog(this);
    CRenderEnvironment& environment = Environment();
    dialog.m_strRootFolder = CatalogKindFolder(kCatalogEnvironment);
    dialog.m_strName = environment.name;
    dialog.m_strGroupName = environment.secondText;
    if (dialog.DoModal() == IDOK) {
        m_pOwner->ApplyAll();
        CRenderEnvironment copy(environment);
        copy.name = dialog.m_strName;
        copy.SaveItemFile(JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".mat"));
        m_pPreview->RenderToFile(JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".bmp").c_str());
        m_pOwner->m_strCatalogGroup = dialog.m_strGroupName;
        m_pOwner->m_strCatalogItem = dialog.m_strName;
    }
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

void CRenderEnvironmentSheet_Big::OnCancel()
{
    if (CRenderSettingsHolder* holder = Holder()) holder->CancelAndClose();
}
