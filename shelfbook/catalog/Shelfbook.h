// CShelfbook: the parts catalogue object of a process. The host holds one (static storage); the
// library reaches it through g_pcShelfbook. It keeps the catalogue root and its trash folder, the
// registered part extensions, the thumbnail sizes, sort order, presentation mode and catalogue frame
// rectangle of the "Shelfbook" settings section, and the recent-parts list; it hands a chosen part to
// the host frame with three registered messages, sent with both parameters 0 (the host reads
// GetPutPartsPath or m_strItemFolder while handling them).
//
// Folder paths take "/" and "\" as separators; a stored root always ends with one.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "ShelfbookBar.h"

#include <list>
#include <map>

class CFrameWnd;
class CPartsCatalogFrame;
class CWnd;

extern UINT SHELFBOOK_PUTPARTS;
extern UINT SHELFBOOK_SELPARTS;
extern UINT SHELFBOOK_APPENDITEM;

class CShelfbook;
extern CShelfbook* g_pcShelfbook;

// The settings section of the catalogue.
constexpr const char* kShelfbookSection = "Shelfbook";
// The most recent parts kept.
constexpr int kMaxRecentItems = 20;
// Names of the trash folder below the root and of the recent-parts node.
constexpr const char* kTrashFolderName = "ごみ箱";
constexpr const char* kRecentFolderName = "最近使った部品";

struct CatalogRect {
    int x = 200;
    int y = 200;
    int width = 640;
    int height = 480;
};

class CShelfbook {
public:
    // Registers ".Q3F" as kind 0 and ".Q3P" as kind 1; sets g_pcShelfbook.
    CShelfbook();
    ~CShelfbook();
    CShelfbook(const CShelfbook&) = delete;
    CShelfbook& operator=(const CShelfbook&) = delete;

    CString GetRootPath() const { return m_strRootPath; }
    CString GetPutPartsPath() const { return m_strPutPartsPath; }
    int GetIconType() const { return m_nIconType; }
    int GetSortType() const { return m_nSortType; }
    int IsCatalogMode() const { return m_bCatalogMode; }
    void SetCatalogMode(int mode) { m_bCatalogMode = mode; }
    // The width of the catalogue frame's tree, which the tree keeps up to date.
    void SetTreeWide(int wide) { m_nTreeWide = wide; }
    UINT GetDocBarID() const { return m_nDockBarID; }

    // The host frame that receives the registered messages.
    void SetFrame(CWnd* frame) { m_pFrame = frame; }
    // The host frame's status line shows the prompt of a command of the library's menus (the first line of its
    // string in the library's resource set), and its idle text again when the menu closes.
    void ShowCommandPrompt(UINT id) const;
    void EndCommandPrompt() const;

    // ---- the two presentations: the docking bar, or (catalogue mode) the catalogue frame with its tree
    // Makes the docking bar in the frame (the stored sizes, docked into dockBarID, caption "パーツブラウザ"),
    // reads the settings, makes the hidden catalogue frame at the stored rectangle and fills both: the recent
    // parts, every folder of the root in name order, the trash. Nonzero when the bar or the frame was made.
    int Create(CFrameWnd* frame, UINT barID, UINT dockBarID);
    // Docked: hides the catalogue frame, shows or hides the bar and puts it back into its dock bar. Catalogue
    // mode: shows or hides the catalogue frame and hides the bar.
    void ShowShelfbook(int show);
    // Whether the window of the current presentation is shown.
    int IsShowShelfbook() const;
    // 1 when the bar is shown and floats (never while ShowShelfbook puts it back into its dock).
    int IsFloating() const;
    // Keeps the dock bar the bar sits in (a side, not floating) for ShowShelfbook.
    void StoreDockBarID();
    // The bar's stored sizes: docked at the top or bottom, on a side, floating.
    void GetBarSize(CSize& horz, CSize& vert, CSize& floating) const;
    // 1 when the bar has a tab.
    int IsHasFolder() const { return m_wndBar.GetTabCount() > 0 ? 1 : 0; }
    // Adds the folder's tab (never the trash's by this way); 0 for an empty path or the trash.
    int AddFolder(const CString& folder);
    int AddRecentFolder();
    // Makes the trash folder below the root when it is missing and adds its tab; 0 when it cannot be made.
    int AddGomibakoFolder();
    // The tab of the folder lists its parts again.
    int UpdateFolder(const CString& folder);
    int IsExistFolder(const CString& folder) const;
    // Asks for a new name (the name dialog) and renames the folder on disk; its list goes to the end under the
    // new name. A name taken, or a move that fails, is told and nothing changes.
    void RenameFolder(const CString& folder);
    // The recent-parts list shows the recent list again.
    int CreateRecentList();
    // Every list takes the thumbnail size (1 small, 3 large, others medium); the one shown lists again.
    void SetIconType(int type);
    // The sort order of the lists: 0 off, 1 to 4 the orders; every list takes it.
    void SetSortType(int type);
    // Asks (unless silent) and removes the folder, its files into the trash when there is one; the tabs of
    // folders that are gone go too.
    int RemoveFolder(const CString& folder, int silent);
    // Shows the folder's tab and selects the part there; the first tab when the folder has none.
    void SelectItem(const CString& file);
    // Selects the newest recent part that still exists.
    void SelectLastItem();
    // Each stores its argument and sends its message to the host frame.
    void PutParts(const CString& path);
    void SelParts(const CString& path);
    void AppendItem(const CString& folder);

    // ---- root and folders
    // Stores the root with a separator at its end (an empty root becomes one separator). Returns 1.
    int SetRootPath(const CString& root);
    // 1 when the folder is a direct subfolder of the root (separator at its end or not, ASCII case ignored).
    int IsUnderRoot(const CString& folder) const;
    // 1 when the folder lies below the root at any depth.
    int IsMinionRoot(const CString& folder) const;
    // Asks for any folder and copies its parts into the root's folder of its name (the part after a last dot
    // left out), asking first when that folder exists, and adds its tab.
    void AppendFolder();
    // Copies the part files and bitmaps (".bmp", ".wjp", ".wjf", any case) of one folder into another,
    // created when missing, replacing files of the same name; subfolders are not copied. Source and
    // target being one folder copies nothing. Returns 1.
    int ExecuteCopyFolder(CString source, CString target);
    // Empties a folder tree and removes it; with toTrash its files land flat in the trash folder
    // (replacing files of the same name there). Symbolic links are removed themselves, never followed.
    // Returns 1.
    int ExecuteRemoveFolder(CString folder, int toTrash);

    // ---- part extensions: ordered by their bytes; a known extension keeps its kind.
    void AddExtension(const CString& extension, int kind);
    // 1, with the kind, when the extension (with its dot) is registered in any case; else 0.
    int IsSupportedExtension(const CString& extension, int& kind) const;
    // 1, with the kind, when the file's extension is registered; else 0.
    int IsPartFile(const CString& path, int& kind) const;

    // ---- part items: a part and its bitmap (same name, ".bmp") go together; each refusal is told; the lists
    // of the folders touched list their parts again.
    // Copies the part and its bitmap into m_strItemFolder, asking before a part of that name is replaced.
    void AppendItem2(const CString& file);
    // Asks for a new name (the name dialog) and renames the part and its bitmap.
    void RenameItem(const CString& file);
    // Asks, then moves the part and its bitmap into the trash; inside the trash, or without one, they are deleted.
    void RemoveItem(const CString& file);
    // Asks for a folder below the root and moves the part and its bitmap there, asking before a part of that name
    // is replaced. The same folder, or a read-only part of that name there, is told and nothing moves.
    void MoveItem(const CString& file);
    // Asks for a name (the find dialog) and walks the folders' tabs, the recent parts left out: first for a part of
    // that name (case ignored), then for parts whose names hold it; each candidate is selected in its shown tab and
    // offered, Yes ending the search. Cancel in the first walk skips the second; none found is said so.
    void FindItem();

    // ---- settings and recent list
    // "Sort", "Icon", "Catalog" and the catalogue frame rectangle; missing keys keep the values.
    void ReadSettingProfile();
    // The recent list from "RecentItem0" ... (at most kMaxRecentItems of "Register items"); paths
    // that no longer exist are dropped.
    void ReadProfile();
    void WriteProfile();
    // The path at the head of the list, once without regard to case; the newest kMaxRecentItems kept.
    int AddRecentList(const CString& path);
    // A square between 32 and 96 stored as the small (1), medium (2) or large (3) size.
    void SetIconSize(int type, CSize size);
    // Type 1 the small, 3 the large, any other the medium size.
    CSize GetIconSize(int type) const;
    void SetCatalogRect(const CRect& rect);

    CWnd* m_pFrame = nullptr;
    CShelfbookBar m_wndBar;
    CString m_strRootPath;
    CString m_strPutPartsPath;
    CString m_strItemFolder;
    CString m_strGomibakoPath;
    std::map<CString, int> m_mapExtension;
    int m_nIconType = 0;
    CSize m_sizeIconLarge{96, 96};
    CSize m_sizeIconMiddle{64, 64};
    CSize m_sizeIconSmall{32, 32};
    int m_nSortType = 0;
    std::list<CString> m_listRecent;
    // Made with the object; once its window is made the window owns it (and clears this when it goes).
    CPartsCatalogFrame* m_pCatalogFrame = nullptr;
    BOOL m_bCatalogMode = FALSE;
    CatalogRect m_rectCatalog;
    CSize m_sizeHorz{200, 100};
    CSize m_sizeVert{100, 200};
    CSize m_sizeFloat{200, 200};
    int m_nTreeWide = 160;
    UINT m_nDockBarID = 0xE81E;
    BOOL m_bRedocking = FALSE;

private:
    void SendToFrame(UINT message);
    void RemoveFolderTree(const CString& folder, int toTrash);
};

// The path without separators at its end.
CString WithoutTrailingSeparators(const CString& path);
// Whether two paths name one folder by their text: separators of either kind, trailing ones left out, case ignored.
bool NamesSameFolder(const CString& a, const CString& b);
// Whether the path ends with a separator ("/" or "\").
bool EndsWithSeparator(const CString& path);
