/*
 * Runs a settings page whose type combo decides which child panel is visible. The panels are
 * created once and then shown or hidden; TypeOfPart() holds the real type, and the combo mirrors
 * it through ShownTypeOf. Exchange moves state between the part, the preview and the current
 * type's panel, while OnTypeChange switches the type between GuidesOff and GuidesOn. OnRegister
 * saves a renamed copy of the part with its picture.
 */
#include "LwRender/settings/RenderTypePage.h"

#include "LwRender/settings/CatalogFolders.h"
#include "CatalogSaveDialog.h"
#include "DataExchange.h"
#include "Helper.h"
#include "MessageService.h"
#include "PageControls.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderProperty.h"
#include "LwRender/settings/RenderSettingsTarget.h"


namespace {

constexpr int kType = 6003;
constexpr int kPanelPlace = 6002;
constexpr int kPreviewPlace = 6026;

}  // namespace

BEGIN_MESSAGE_MAP(CRenderTypePage, CPropertyPage)
    ON_CBN_SELCHANGE(6003, OnTypeSelected)
    ON_BN_CLICKED(6026, OnRenderPreview)
    ON_BN_CLICKED(8027, OnReset)
    ON_BN_CLICKED(6093, OnRegister)
END_MESSAGE_MAP()

CRenderTypePage::CRenderTypePage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
}

CRenderTypePage::~CRenderTypePage() = default;

void CRenderTypePage::AddPanel(int type, std::unique_ptr<CRenderBaseCategory> panel)
{
    m_panels.emplace_back(type, std::move(panel));
}

CRenderBaseCategory* CRenderTypePage::PanelOf(int type)
{
    for (auto& [panelType, panel] : m_panels)
        if (panelType == type) return panel.get();
    return nullptr;
}

int CRenderTypePage::ShownTypeOf(int type) const
{
    for (const Choice& choice : Choices())
        if (choice.type == type) return type;
    // SelectData finds no entry for a type that is not offered, so the combo shows none.
    return -1;
}

void CRenderTypePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // A template may lack the combo; m_type then has no window, which the later m_hWnd tests allow
    // for.
    if (GetDlgItem(kType)) DDX_Control(pDX, kType, m_type);
    if (pDX->m_bSaveAndValidate && m_pOwner) CheckChildData(pDX, PanelOf(TypeOfPart()));
}

void CRenderTypePage::SelectShownType()
{
    if (m_type.m_hWnd) SelectData(m_type, ShownTypeOf(TypeOfPart()));
}

BOOL CRenderTypePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_type.m_hWnd)
        for (const Choice& choice : Choices()) {
            const int row = m_type.AddString(choice.text);
            // The data goes to the row AddString returned, since a sorted combo may insert the
            // text elsewhere than at the end.
            m_type.SetItemData(row, DWORD_PTR(choice.type));
        }
    CWnd* place = GetDlgItem(kPanelPlace);
    for (auto& [type, panel] : m_panels) {
        PreparePanel(*panel);
        panel->Create(place);
        // The panels all lie at the host's top left corner, one over another, until ShowPanel
        // hides all but the current type's.
        panel->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
        panel->ShowWindow(SW_SHOW);
    }
    // Owner, renderer and image path are set before the window is created, so its first paint
    // finds them ready.
    m_pPreview->renderer.owner = m_pOwner;
    PrepareRenderer(m_pPreview->renderer);
    MakeTempPath(m_pPreview->imagePath, PreviewFile());
    m_pPreview->Create(nullptr, "", WS_CHILD | WS_VISIBLE, PlaceOf(this, kPreviewPlace), this, 0);
    SelectShownType();
    ShowPanel();
    ApplyPart();
    // Set last: RepaintPreview returns at once until then, so calls made during set-up have no
    // effect.
    m_bReady = 1;
    return TRUE;
}

void CRenderTypePage::ShowPanel()
{
    for (auto& [type, panel] : m_panels) panel->ShowWindow(type == TypeOfPart() ? SW_SHOW : SW_HIDE);
}

void CRenderTypePage::Exchange(BOOL save)
{
    CRenderProperty& part = Part();
    if (save) {
        part.previewUpToDate = m_pPreview->upToDate;
        part.previewHasImage = m_pPreview->hasImage;
    } else {
        m_pPreview->upToDate = part.previewUpToDate;
        m_pPreview->hasImage = part.previewHasImage;
        // A pick goes through OnTypeChange; a save keeps a type the combo only shows under another.
        if (SelectedData(m_type) != ShownTypeOf(TypeOfPart())) {
            GuidesOff();
            SelectShownType();
            ShowPanel();
            GuidesOn();
        }
    }
    // Comes after the type check, so a load fills the panel that has just been shown. A type
    // without a panel is skipped.
    if (CRenderBaseCategory* panel = PanelOf(TypeOfPart())) panel->Exchange(save);
}

void CRenderTypePage::OnTypeChange()
{
    const int choice = SelectedData(m_type);
    // No selection, or picking the current type again, changes nothing.
    if (choice < 0 || choice == TypeOfPart()) return;
    // The old panel must be saved while TypeOfPart() still names it; after the assignment PanelOf
    // would find the new type's panel.
    if (CRenderBaseCategory* panel = PanelOf(TypeOfPart())) panel->Exchange(TRUE);
    GuidesOff();
    TypeOfPart() = choice;
    ApplyPart();
    ShowPanel();
    GuidesOn();
    for (auto& [type, panel] : m_panels) panel->Exchange(FALSE);
}

void CRenderTypePage::OnTypeSelected()
{
    OnTypeChange();
    RepaintPreview(TRUE);
}

void CRenderTypePage::RepaintPreview(BOOL changed)
{
    if (!m_bReady) return;
    if (changed) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
    CWnd* tabs = GetParent();
    // The host above is told TRUE even when this page's own preview is only redrawn.
    if (auto* above = dynamic_cast<CRenderPreviewHost*>(tabs ? tabs->GetParent() : nullptr)) above->RepaintPreview(TRUE);
}

void CRenderTypePage::OnRenderPreview()
{
    m_pPreview->Render(0);
}

void CRenderTypePage::OnReset()
{
    if (m_pOwner) m_pOwner->HideGuides();
    Part().Reset();
    if (m_pOwner) m_pOwner->ShowGuides();
    Exchange(FALSE);
    // FALSE suffices, because Exchange has just loaded the preview flags from the reset part.
    RepaintPreview(FALSE);
}

BOOL CRenderTypePage::WritePicture(CRenderProperty&, const CString& folder, const CString& name)
{
    m_pPreview->RenderToFile(JoinPath(folder, name + ".bmp").c_str());
    return TRUE;
}

void CRenderTypePage::OnRegister()
{
    // A field that fails its check stops the save before the dialog opens.
    if (!UpdateData(TRUE)) return;
    CDlgCatalogSave dialog(this);
    dialog.m_strRootFolder = CatalogKindFolder(KindFolder());
    dialog.m_strName = Part().name;
    dialog.m_strGroupName = Part().secondText;
    CString path;
    // A refused overwrite brings the dialog back with the entries just made; only Cancel leaves
    // without a path.
    for (;;) {
        if (dialog.DoModal() != IDOK) return;
        path = JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".mat");
        if (!AsksBeforeOverwriting() || ConfirmItemOverwrite(path)) break;
    }
    // The chosen name goes to the copy, so the part on the page keeps its own.
    std::unique_ptr<CRenderProperty> copy = CopyOfPart();
    copy->name = dialog.m_strName;
    // The picture comes first: when writing it reports failure, no item is saved.
    if (!WritePicture(*copy, dialog.m_strChosenFolder, dialog.m_strName)) return;
    SaveItem(*copy, path);
}
