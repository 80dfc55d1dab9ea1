#include "LwRender/settings/RenderCatalogPanel.h"

#include "DataExchange.h"
#include "FolderEntries.h"
#include "Gdi.h"
#include "Helper.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "Menu.h"
#include "MessageService.h"
#include "Registry.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderProperty.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "ResourceIds.h"

#include <cstdint>
#include <filesystem>

BEGIN_MESSAGE_MAP(CRenderCatalogPanel, CDialog)
    ON_WM_CONTEXTMENU()
    ON_NOTIFY(TVN_SELCHANGED, 6090, OnGroupChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, 6089, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, 6089, OnItemDoubleClick)
    ON_BN_CLICKED(6077, OnDeleteItem)
    ON_BN_CLICKED(6078, OnDeleteGroup)
    ON_BN_CLICKED(8031, OnEditItem)
    ON_BN_CLICKED(8033, OnCreateItem)
    ON_COMMAND_RANGE(CRenderCatalogPanel::kLargeIcons, CRenderCatalogPanel::kSmallIcons, OnSizeCommand)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSection = "Catalog";
constexpr int kOk = 1;
constexpr int kItemList = 6089;
constexpr int kPreviewPlace = 6079;
constexpr int kScale = 8030;
constexpr int kCreate = 8033;
constexpr int kEdit = 8031;
constexpr int kHiddenStatic = 8028;
constexpr int kLeftEdgePlacement = 10;

// A message of the panel: its own parent, no caption.
void Tell(const CString& text)
{
    ShowMessageBox(text.c_str(), "", MB_OK);
}

// The item's thumbnail at the size: its ".bmp", else its picture of another kind; empty (white) when none
// reads.
CImageBitmap MakeThumbnail(const CString& base, int width, int height)
{
    CImageBitmap image;
    const CString bmp = base + ".bmp";
    const CString picture = CatalogPicturePath(base);
    // The ".bmp" is read first; only when it does not read is it looked for.
    if (!image.LoadBitmapFile(bmp.c_str(), width, height)) {
        if (PathLeadsToEntry(bmp.c_str())) {
            Tell(FormatString("LoadBitmapFile Error! : %s", bmp.c_str()));
        } else if (picture != bmp && PathLeadsToEntry(picture.c_str())) {
            if (!image.LoadPictureFile(picture.c_str(), width, height))
                Tell(FormatString(picture.Right(4) == ".jpg" ? "LoadJpegFile Error! : %s" : "LoadImageFile Error! : %s",
                                  picture.c_str()));
        } else {
            Tell("LoadImageFile Error!");
        }
    }
    if (image.IsEmpty() || image.GetWidth() != width || image.GetHeight() != height)
        image.SetDib(width, height, std::vector<BYTE>(DibStride(width) * std::size_t(height), 0xFF));
    return image;
}

int SizeOr(int value, int fallback)
{
    return value >= 16 && value <= 512 ? value : fallback;
}

}  // namespace

UINT CRenderCatalogPanel::SizeCommandOf(int itemWidth)
{
    return itemWidth <= 60 ? kSmallIcons : itemWidth < 120 ? kMediumIcons : kLargeIcons;
}

CRenderCatalogPanel::CRenderCatalogPanel(const char* kindFolder, CWnd* pParent)
    : CDialog(IDD_RENDER_CATALOG, pParent), m_strKindFolder(CatalogKindFolder(kindFolder)),
      m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
    LoadSettings();
}

CRenderCatalogPanel::~CRenderCatalogPanel()
{
    SaveSettings();
}

void CRenderCatalogPanel::LoadSettings()
{
    CRegistry registry;
    int width = 120, height = 120, spaceWidth = 16, spaceHeight = 24;
    registry.ReadInt(kSection, "Item Width", &width);
    registry.ReadInt(kSection, "Item Height", &height);
    registry.ReadInt(kSection, "Space Width", &spaceWidth);
    registry.ReadInt(kSection, "Space Height", &spaceHeight);
    m_nItemWidth = SizeOr(width, 120);
    m_nItemHeight = SizeOr(height, 120);
    m_nSpaceWidth = SizeOr(spaceWidth, 16);
    m_nSpaceHeight = SizeOr(spaceHeight, 24);
}

void CRenderCatalogPanel::SaveSettings()
{
    CRegistry registry;
    registry.WriteInt(kSection, "Item Width", m_nItemWidth);
    registry.WriteInt(kSection, "Item Height", m_nItemHeight);
    registry.WriteInt(kSection, "Space Width", m_nSpaceWidth);
    registry.WriteInt(kSection, "Space Height", m_nSpaceHeight);
}

int CRenderCatalogPanel::LoadItem(const CString&, const CString&, float)
{
    return 1;
}

int CRenderCatalogPanel::IsPreset()
{
    CRenderProperty* held = GetHeldProperty();
    return held ? held->preset : 0;
}

void CRenderCatalogPanel::ScaleItem(float) {}

int CRenderCatalogPanel::DeleteItemFiles()
{
    CRenderProperty* held = GetHeldProperty();
    if (!held) return 0;
    held->DeleteCatalogFiles();
    return !PathLeadsToEntry(held->itemPath.c_str());
}

CString CRenderCatalogPanel::GetItemName()
{
    CRenderProperty* held = GetHeldProperty();
    return held ? held->name : CString();
}

void CRenderCatalogPanel::SetGroup(CString group)
{
    if (CRenderProperty* held = GetHeldProperty()) held->secondText = group;
}

int CRenderCatalogPanel::SetItemScale(float)
{
    return 1;
}

void CRenderCatalogPanel::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kItemList, m_list);
    DDX_Control(pDX, 6090, m_groups);
}

BOOL CRenderCatalogPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    const int previous = SetPlacementMode(kLeftEdgePlacement);
    PlaceWindowNearCursor(this, -1);
    SetPlacementMode(previous);
    if (CWnd* hidden = GetDlgItem(kHiddenStatic)) {
        hidden->EnableWindow(FALSE);
        hidden->ShowWindow(SW_HIDE);
    }
    CRect place;
    GetDlgItem(kPreviewPlace)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_pPreview->renderer.owner = m_pOwner;
    m_pPreview->captionSource = this;
    m_pPreview->noCaption = 0;
    MakeTempPath(m_pPreview->imagePath, "_Catalog.tmp");
    m_pPreview->Create(nullptr, "", WS_CHILD | WS_VISIBLE, place, this, 1);
    SetDlgItemText(kScale, "1.0");
    if (m_bHideButtons) {
        GetDlgItem(kCreate)->ShowWindow(SW_HIDE);
        GetDlgItem(kEdit)->ShowWindow(SW_HIDE);
    }
    RefreshGroups();
    if (m_pOwner && !m_pOwner->m_strCatalogGroup.IsEmpty())
        if (HTREEITEM group = FindGroup(m_pOwner->m_strCatalogGroup); group && group != m_groups.GetSelectedItem())
            m_groups.SelectItem(group);
    if (m_pOwner && !m_pOwner->m_strCatalogItem.IsEmpty()) {
        LVFINDINFO find;
        find.flags = LVFI_STRING;
        find.psz = m_pOwner->m_strCatalogItem.c_str();
        const int row = m_list.FindItem(&find);
        if (row >= 0) m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    return TRUE;
}

HTREEITEM CRenderCatalogPanel::FindGroup(const CString& name) const
{
    for (HTREEITEM item = m_groups.GetRootItem(); item; item = m_groups.GetNextSiblingItem(item))
        if (m_groups.GetItemText(item) == name) return item;
    return nullptr;
}

void CRenderCatalogPanel::RefreshGroups()
{
    m_groupFolders.clear();
    m_groups.DeleteAllItems();
    for (const CatalogGroup& group : ListCatalogGroups(m_strKindFolder)) {
        HTREEITEM item = m_groups.InsertItem(group.name.c_str());
        m_groups.SetItemData(item, DWORD_PTR(m_groupFolders.size()));
        m_groupFolders.push_back(group.folder);
    }
    HTREEITEM chosen = FindGroup(m_strCurrentGroup);
    if (!chosen) chosen = m_groups.GetRootItem();
    if (chosen && chosen != m_groups.GetSelectedItem()) m_groups.SelectItem(chosen);
    else FillItems();
    GetDlgItem(kOk)->EnableWindow(FALSE);
}

void CRenderCatalogPanel::OnGroupChanged(NMHDR*, LRESULT*)
{
    FillItems();
}

void CRenderCatalogPanel::FillItems()
{
    HTREEITEM group = m_groups.GetSelectedItem();
    m_list.DeleteAllItems();
    m_itemBases.clear();
    if (!group) return;
    const std::size_t index = std::size_t(m_groups.GetItemData(group));
    if (index >= m_groupFolders.size()) return;
    m_strCurrentGroup = m_groups.GetItemText(group);
    m_thumbnails.DeleteImageList();
    m_thumbnails.Create(m_nItemWidth, m_nItemHeight, ILC_COLOR24, 10, 5);
    // One walk: each item takes the thumbnail made for it.
    for (const CatalogItem& item : ListCatalogItems(m_groupFolders[index])) {
        const CImageBitmap thumbnail = MakeThumbnail(item.base, m_nItemWidth, m_nItemHeight);
        const int image = m_thumbnails.AddDib(m_nItemWidth, m_nItemHeight, thumbnail.DibBits().data());
        if (image < 0) Tell(FormatString("ImageList.Add Error! : %s", (item.base + ".bmp").c_str()));
        const int row = m_list.InsertItem(m_list.GetItemCount(), item.title.c_str(), image);
        m_list.SetItemData(row, DWORD_PTR(m_itemBases.size()));
        m_itemBases.push_back(item.base);
    }
    m_list.SetImageList(&m_thumbnails, LVSIL_NORMAL);
    if (m_pOwner) m_pOwner->m_strCatalogGroup = m_strCurrentGroup;
    m_list.SetIconSpacing(m_nSpaceWidth + m_nItemWidth, m_nSpaceHeight + m_nItemHeight);
    m_list.Arrange(LVA_DEFAULT);
}

int CRenderCatalogPanel::SelectedItem() const
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return -1;
    const std::size_t index = std::size_t(m_list.GetItemData(row));
    return index < m_itemBases.size() ? int(index) : -1;
}

void CRenderCatalogPanel::OnItemChanged(NMHDR* header, LRESULT*)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    if (!((change->uNewState ^ change->uOldState) & LVIS_SELECTED)) return;
    // The keys choose an item as a click does; a row that loses the selection to another waits for it.
    if ((change->uNewState & LVIS_SELECTED) || SelectedItem() < 0) OnItemClick();
}

void CRenderCatalogPanel::OnItemClick()
{
    const int index = SelectedItem();
    if (index < 0) {
        m_pPreview->MarkOutOfDate();
        GetDlgItem(kOk)->EnableWindow(FALSE);
        return;
    }
    ChooseItem(m_list.GetNextItem(-1, LVNI_SELECTED));
}

void CRenderCatalogPanel::ChooseItem(int row)
{
    const CString& base = m_itemBases[std::size_t(m_list.GetItemData(row))];
    m_strSelectedPath = base + ".mat";
    m_pPreview->SetImageFile(CatalogPicturePath(base).c_str());
    m_pPreview->hasImage = m_pPreview->upToDate;
    m_pPreview->Invalidate();
    SetGroup(m_strCurrentGroup);
    const int loaded = LoadItem(m_strSelectedPath, m_strSelectedPath, 0.0f);
    if (m_pOwner) m_pOwner->m_strCatalogItem = m_list.GetItemText(row, 0);
    GetDlgItem(kOk)->EnableWindow(loaded != 0);
}

void CRenderCatalogPanel::OnItemDoubleClick(NMHDR*, LRESULT*)
{
    if (SelectedItem() >= 0 && GetDlgItem(kOk)->IsWindowEnabled()) OnOK();
}

void CRenderCatalogPanel::OnOK()
{
    const int index = SelectedItem();
    if (index < 0) {
        EndDialog(IDOK);
        return;
    }
    const CString item = m_itemBases[std::size_t(index)] + ".mat";
    const CString picture = CatalogPicturePath(m_itemBases[std::size_t(index)]);
    SetGroup(m_strCurrentGroup);
    float scale = -1.0f;
    if (!ReadScale(scale)) return;
    if (!LoadItem(item, picture, scale > 0.0f ? scale : 0.0f)) {
        GetDlgItem(kOk)->EnableWindow(FALSE);
        return;
    }
    m_strSelectedPath = picture;
    EndDialog(IDOK);
}

BOOL CRenderCatalogPanel::ReadScale(float& scale)
{
    scale = -1.0f;
    if (!GetDlgItem(kScale)->IsWindowEnabled()) return TRUE;
    if (!AfxFieldHoldsNumber(this, kScale)) return FALSE;
    CString text;
    GetDlgItemText(kScale, text);
    double typed = 0;
    AfxReadNumberText(text, typed);
    scale = float(typed);
    if (scale > 0.0f) return TRUE;
    AfxMessageBox("倍率に０より大きい値を指定してください。");
    return FALSE;
}

void CRenderCatalogPanel::OnDeleteItem()
{
    if (SelectedItem() < 0) return;
    if (IsPreset()) {
        Tell("プリセットされたアイテムは削除できません");
        return;
    }
    if (!DeleteItemFiles()) Tell("アイテムの削除に失敗しました");
    RefreshGroups();
    m_pPreview->upToDate = 0;
    m_pPreview->hasImage = 0;
    GetDlgItem(kOk)->EnableWindow(FALSE);
}

void CRenderCatalogPanel::OnDeleteGroup()
{
    HTREEITEM group = m_groups.GetSelectedItem();
    if (!group) return;
    if (m_list.GetItemCount() > 0) {
        Tell("アイテムの残っているグループは削除できません");
        return;
    }
    const CString& folder = m_groupFolders[std::size_t(m_groups.GetItemData(group))];
    std::error_code error;
    if (std::filesystem::remove(std::string(folder.Left(int(folder.size()) - 1)), error)) RefreshGroups();
    else Tell("グループの削除に失敗しました");
}

void CRenderCatalogPanel::OnCreateItem()
{
    m_bCreateRequested = 1;
    EndDialog(IDOK);
}

void CRenderCatalogPanel::OnEditItem()
{
    m_bEditRequested = 1;
    EndDialog(IDOK);
}

void CRenderCatalogPanel::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!pWnd || pWnd->m_hWnd != m_list.m_hWnd) return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kLargeIcons, "アイコンサイズ－大");
    menu.AppendMenu(MF_STRING, kMediumIcons, "アイコンサイズ－中");
    menu.AppendMenu(MF_STRING, kSmallIcons, "アイコンサイズ－小");
    menu.CheckMenuItem(SizeCommandOf(m_nItemWidth), MF_CHECKED);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CRenderCatalogPanel::OnSizeCommand(UINT nID)
{
    struct Size {
        UINT id;
        int item, spaceWidth, spaceHeight;
    };
    for (const Size& size : {Size{kLargeIcons, 120, 24, 24}, Size{kMediumIcons, 90, 24, 32}, Size{kSmallIcons, 60, 24, 32}})
        if (size.id == nID) {
            m_nItemWidth = m_nItemHeight = size.item;
            m_nSpaceWidth = size.spaceWidth;
            m_nSpaceHeight = size.spaceHeight;
        }
    FillItems();
}
