/*
 * Lets the user choose a folder in an embedded Qt browser and hands it back as an item that holds
 * its path. Picks, entered folders and the callback's BFFM_SETSELECTION all go through Select,
 * which writes the path edit and tells the callback. OnOK reads that edit, so typed paths meet the
 * same tests. SHBrowseForFolder wraps the accepted path in a new item, and BrowseForFolderPath
 * does the whole round, from running the dialog to freeing the item.
 */
#include "FolderDialog.h"

#include "ControlKinds.h"
#include "FolderEntries.h"
#include "MessageService.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

// Callers see only a pointer to this. Items are made with new and deleted in CoTaskMemFree, so
// that function must be given nothing but such items or null.
struct ITEMIDLIST {
    CString path;
};

namespace {

// The folder browser: folders above the path edit; a chosen folder is the dialog's OK.
class FolderBrowser : public QFileDialog {
public:
    FolderBrowser(QWidget* parent, CDialog* owner) : QFileDialog(parent), m_owner(owner)
    {
        // Flags given to a dialog's constructor leave it a window of its own: made a plain child here.
        setWindowFlags(Qt::Widget);
        setOption(QFileDialog::DontUseNativeDialog, true);
        setOption(QFileDialog::ShowDirsOnly, true);
        setFileMode(QFileDialog::Directory);
        for (const char* name : {"fileNameLabel", "fileNameEdit", "fileTypeCombo", "fileTypeLabel", "buttonBox"})
            if (auto* part = findChild<QWidget*>(QString::fromLatin1(name))) part->hide();
    }
    void accept() override { m_owner->OnOK(); }
    void done(int) override {}

private:
    CDialog* m_owner;
};

class CBrowseFolderDialog : public CDialog {
public:
    explicit CBrowseFolderDialog(BROWSEINFO& info) : CDialog(0, CWnd::FromHandle(info.hwndOwner)), m_info(info)
    {
        m_nRunId = IDD_BROWSE_FOLDER;
    }

    CString m_strChosen;

    void OnOK() override
    {
        CString path;
        GetDlgItemText(IDC_FOLDER_PATH, path);
        path.Trim();
        std::error_code error;
        // Blank text, a path that is no folder and a folder outside the root are all refused with
        // a beep, and the dialog stays open.
        if (path.IsEmpty() || !std::filesystem::is_directory(path.c_str(), error) || !IsBelowRoot(path)) {
            MessageBeep(0);
            return;
        }
        // Stored as a full path, so the result does not depend on a later change of the current
        // folder.
        m_strChosen = std::filesystem::absolute(path.c_str(), error).lexically_normal().string();
        EndDialog(IDOK);
    }

protected:
    BOOL BuildWindow(CWnd* owner) override
    {
        if (!BuildShell(owner, "フォルダの参照", WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 9, FALSE)) return FALSE;
        QWidget* widget = AfxWidgetOf(m_hWnd);
        AddControl(0xFFFF, "STATIC", m_info.lpszTitle ? m_info.lpszTitle : "", WS_VISIBLE, RECT{10, 8, 550, 26});
        auto* browser = new FolderBrowser(widget, this);
        browser->setGeometry(0, 30, 560, 300);
        QObject::connect(browser, &QFileDialog::currentChanged, widget, [this](const QString& path) {
            // The current entry may also be a file, which must not reach the path edit.
            if (QFileInfo(path).isDir()) Select(CString(path.toStdString()));
        });
        QObject::connect(browser, &QFileDialog::directoryEntered, widget,
                         [this](const QString& path) { Select(CString(path.toStdString())); });
        AddControl(IDC_FOLDER_PATH, "EDIT", "", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, RECT{10, 338, 550, 362});
        AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, RECT{370, 372, 450, 396});
        AddControl(IDCANCEL, "BUTTON", "キャンセル", WS_VISIBLE | WS_TABSTOP, RECT{460, 372, 550, 396});
        widget->resize(560, 406);
        return TRUE;
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Comes after the base call and BuildWindow, so the callback can already send
        // BFFM_SETSELECTION to a window that has its browser and edit.
        if (m_info.lpfn) m_info.lpfn(m_hWnd, BFFM_INITIALIZED, 0, m_info.lParam);
        return TRUE;
    }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != BFFM_SETSELECTION) return CDialog::DefWindowProc(message, wParam, lParam);
        if (wParam && lParam) {
            const CString path = reinterpret_cast<const char*>(lParam);
            if (auto* browser = AfxWidgetOf(m_hWnd)->findChild<FolderBrowser*>()) {
                const std::filesystem::path folder(path.c_str());
                // Opens the parent and marks the folder in it, so the user sees it among its
                // neighbours: "/data/in" shows "/data" with "in" selected.
                browser->setDirectory(QString::fromStdString(folder.parent_path().string()));
                browser->selectFile(QString::fromStdString(folder.string()));
            }
            // This also sends BFFM_SELCHANGED, so a callback that selects a folder is called again
            // before its own call has returned.
            Select(path);
        }
        return 0;
    }

private:
    // Whether the folder is the browsing root or lies below it (always without a root).
    bool IsBelowRoot(const CString& path) const
    {
        if (!m_info.pidlRoot) return true;
        std::error_code error;
        const std::filesystem::path root = std::filesystem::weakly_canonical(m_info.pidlRoot->path.c_str(), error);
        const std::filesystem::path folder = std::filesystem::weakly_canonical(path.c_str(), error);
        // Compares whole path components, not characters: root "/data" accepts "/data/in" but not
        // "/database".
        auto [rootEnd, folderAt] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
        // A root written with a closing slash ends in an empty component, which the second test
        // lets pass unmatched.
        return rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
    }

    void Select(const CString& path)
    {
        SetDlgItemText(IDC_FOLDER_PATH, path.c_str());
        if (m_info.lpfn) m_info.lpfn(m_hWnd, BFFM_SELCHANGED, 0, m_info.lParam);
    }

    // The caller's own record, not a copy; it must outlive the dialog.
    BROWSEINFO& m_info;
};

}  // namespace

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info)
{
    if (!info) return nullptr;
    CBrowseFolderDialog dialog(*info);
    if (dialog.DoModal() != IDOK) return nullptr;
    if (info->pszDisplayName) {
        const std::string name = std::filesystem::path(dialog.m_strChosen.c_str()).filename().string();
        AfxCopyText(name, info->pszDisplayName, MAX_PATH);
    }
    return new ITEMIDLIST{dialog.m_strChosen};
}

LPITEMIDLIST ILCreateFromPath(const char* path)
{
    return path ? new ITEMIDLIST{ToSlashPath(path)} : nullptr;
}

BOOL SHGetPathFromIDList(LPITEMIDLIST item, char* path)
{
    if (!item || !path) return FALSE;
    AfxCopyText(item->path, path, MAX_PATH);
    return TRUE;
}

void CoTaskMemFree(void* memory)
{
    delete static_cast<ITEMIDLIST*>(memory);
}

int BrowseForFolderPath(BROWSEINFO& info, CString& chosen)
{
    LPITEMIDLIST item = SHBrowseForFolder(&info);
    if (!item) return IDCANCEL;
    char path[MAX_PATH];
    const BOOL hasPath = SHGetPathFromIDList(item, path);
    // The path has been copied into the local buffer, so the item can go before either return.
    CoTaskMemFree(item);
    if (!hasPath) return IDCANCEL;
    chosen = path;
    // "/data/in" becomes "/data/in/", and a path that already ends in a slash is not given a
    // second one.
    if (chosen.IsEmpty() || chosen.back() != '/') chosen += "/";
    return IDOK;
}
