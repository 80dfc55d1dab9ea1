/*
 * Runs an open or save dialog in which an embedded Qt file browser sits above Win32-style
 * controls. BuildWindow creates both halves and OnInitDialog then fills them with the start
 * folder, name and type. A pick in the browser is written into the name box, and OnOK works from
 * the text of that box and not from the browser's selection, so typed and picked names pass the
 * same checks. Names that pass land in m_paths, which the path getters read. m_ofn.nFilterIndex,
 * counted from 1, ties the type box, the browser's filter and the appended extension together.
 */
#include "FileDialog.h"

#include "ControlKinds.h"
#include "Resources.h"
#include "WindowWidget.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPointer>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_FILE_TYPE, OnTypeSelected)
END_MESSAGE_MAP()

namespace {

// "%1" marks the place where Ask puts the path, so each text must keep it.
const AfxStringTableRegistration s_strings("Framework", {
    {AFX_IDP_FILE_NOT_FOUND, "%1\nファイルが見つかりません。\nファイル名を確認してください。"},
    {AFX_IDP_PATH_NOT_FOUND, "%1\nパスが見つかりません。\nパスを確認してください。"},
    {AFX_IDP_FILE_OVERWRITE, "%1 は既に存在します。\n上書きしますか?"},
});

// Fills the path into the string and returns the button pressed, which OnOK compares with IDYES
// for the overwrite question.
int Ask(UINT id, const CString& path, UINT type)
{
    CString text;
    AfxLoadString(id, text);
    text.Replace("%1", path.c_str());
    return AfxMessageBox(text.c_str(), type);
}

// The browser above the controls: its own name box, type box and buttons are hidden; a chosen file
// is the dialog's OK.
class Browser : public QFileDialog {
public:
    Browser(QWidget* parent, CFileDialog* owner) : QFileDialog(parent), m_owner(owner)
    {
        // A dialog is a window of its own whatever flags its constructor gets: made a plain child here,
        // it shows inside the file dialog with it.
        setWindowFlags(Qt::Widget);
        // A native dialog has no Qt child widgets, so it could be neither placed in the parent nor
        // stripped of its own controls below.
        setOption(QFileDialog::DontUseNativeDialog, true);
        // The overwrite question belongs to CFileDialog::OnOK, which asks it under
        // OFN_OVERWRITEPROMPT.
        setOption(QFileDialog::DontConfirmOverwrite, true);
        setFileMode(QFileDialog::AnyFile);
        // These are the object names Qt gives the parts inside its own file dialog. A name that is
        // not found is passed over, and that part would stay visible.
        for (const char* name : {"fileNameLabel", "fileNameEdit", "fileTypeCombo", "fileTypeLabel", "buttonBox"})
            if (auto* part = findChild<QWidget*>(QString::fromLatin1(name))) part->hide();
    }
    // The views go after this: their last selection changes must not reach the dialog.
    ~Browser() override
    {
        if (m_selection) QObject::disconnect(m_selection, nullptr, this, nullptr);
    }

    // Several files may be picked together in the views.
    template <class Handler>
    void PickSeveral(Handler handler)
    {
        // Besides allowing several files, this mode is the mark by which SelectedFiles knows that
        // the selection is to be read.
        setFileMode(QFileDialog::ExistingFiles);
        auto* list = findChild<QAbstractItemView*>(u"listView"_qs);
        if (!list) return;
        m_selection = list->selectionModel();
        QObject::connect(m_selection, &QItemSelectionModel::selectionChanged, this, [this, handler] {
            // The browser outlives the dialog's window by a turn of the event loop.
            auto* site = dynamic_cast<AfxWindowSite*>(parentWidget());
            // The handler runs only while the parent widget still belongs to this dialog;
            // otherwise m_owner may no longer be used.
            if (site && site->wnd == m_owner) handler(m_owner);
        });
    }

    // The base accept is left out on purpose of the flow: a double click must pass the checks in
    // OnOK, which may keep the dialog open.
    void accept() override { m_owner->OnOK(); }
    // QDialog's done hides the dialog and sets its result. With an empty body the browser stays on
    // view until the owner's window closes.
    void done(int) override {}

private:
    CFileDialog* m_owner;
    // Null unless PickSeveral found the list, and null again once Qt destroys the model, so the
    // destructor's test holds in both cases.
    QPointer<QItemSelectionModel> m_selection;
};

// Gives null before the window is made, so callers test the result. Browser declares no meta
// object of its own, so the search would match any QFileDialog below the window; BuildWindow
// creates just one.
Browser* BrowserOf(const CWnd* dialog)
{
    return dialog->m_hWnd ? AfxWidgetOf(dialog->m_hWnd)->findChild<Browser*>() : nullptr;
}

// Qt reads the patterns from the parentheses that end the string and parts them with spaces: text
// "Data" with "*.d;*.D" becomes "Data (*.d *.D)".
QString QtFilter(const CString& text, const CString& patterns)
{
    QString qtPatterns = QString::fromStdString(patterns);
    qtPatterns.replace(u';', u' ');
    return QString::fromStdString(text) + u" ("_qs + qtPatterns + u')';
}

// The names of a multiple choice: each in double quotes; a single name as it stands.
std::vector<CString> ChosenNames(const CString& text, bool multiple)
{
    std::vector<CString> names;
    // Without a quote the whole text is one name, inner spaces included. Blank text gives an empty
    // list, on which OnOK does nothing.
    if (!multiple || text.Find('"') < 0) {
        CString name = text;
        name.Trim();
        if (!name.IsEmpty()) names.push_back(name);
        return names;
    }
    int at = 0;
    while (true) {
        const int open = text.Find('"', at);
        if (open < 0) break;
        const int close = text.Find('"', open + 1);
        // An unpaired quote ends the scan and the names before it are kept: "a.txt" "b gives a.txt
        // alone.
        if (close < 0) break;
        // For "a.txt" "b.txt" the first pair of quotes is at 0 and 6, so five characters from 1
        // are taken and the scan goes on at 7. An empty pair adds nothing, and text outside quotes
        // is ignored.
        if (close > open + 1) names.push_back(text.Mid(open + 1, close - open - 1));
        at = close + 1;
    }
    return names;
}

// The extension the first of the patterns names ("*.d;*.D" names "d"); empty when it names none or a
// wildcard one.
CString NamedExtension(const CString& patterns)
{
    const std::string first = patterns.substr(0, patterns.find(';'));
    if (first.rfind("*.", 0) != 0) return CString();
    const std::string extension = first.substr(2);
    // A further dot also counts as naming none: "*.tar.gz" leaves "tar.gz" here and returns empty.
    if (extension.empty() || extension.find_first_of("*?.") != std::string::npos) return CString();
    return CString(extension);
}

}  // namespace

// Carries the browser's signals into the dialog. It is a friend of CFileDialog, so it can set
// m_strSelected and call the protected OnFileNameChange, which the browser's lambdas reach through
// it.
struct AfxFileBrowserEvents {
    static void Selected(CFileDialog* dialog, const QString& path)
    {
        if (QFileInfo(path).isDir()) return;
        dialog->m_strSelected = QFileInfo(path).absoluteFilePath().toStdString();
        dialog->SetDlgItemText(IDC_FILE_NAME, QFileInfo(path).fileName().toStdString().c_str());
        // Must follow the single name and precede the hook: when several files are selected it
        // replaces the name with the quoted list, so OnFileNameChange finds the box in its final
        // state.
        NameSeveral(dialog);
        dialog->OnFileNameChange();
    }

    // The browser's selection changed: one file alone is picked as a click picks it, several go into
    // the name box together.
    static void SelectionChanged(CFileDialog* dialog)
    {
        const QStringList files = SelectedFiles(dialog);
        // A click can arrive both as currentChanged and as a selection change. Comparing with
        // m_strSelected keeps the same file from raising OnFileNameChange twice.
        if (files.size() == 1 && CString(files.front().toStdString()) != dialog->m_strSelected)
            Selected(dialog, files.front());
        else
            NameSeveral(dialog);
    }

private:
    static QStringList SelectedFiles(CFileDialog* dialog)
    {
        QStringList files;
        // Outside the several-files mode the list stays empty, which makes NameSeveral do nothing.
        if (Browser* browser = BrowserOf(dialog); browser && browser->fileMode() == QFileDialog::ExistingFiles)
            for (const QString& path : browser->selectedFiles())
                if (!QFileInfo(path).isDir()) files << QFileInfo(path).absoluteFilePath();
        return files;
    }

    // Several files picked at once stand in the name box each in double quotes.
    static void NameSeveral(CFileDialog* dialog)
    {
        const QStringList files = SelectedFiles(dialog);
        if (files.size() < 2) return;
        QStringList quoted;
        // Folders are dropped from the names here; OnOK puts the browsed folder back in front of
        // each.
        for (const QString& file : files) quoted << u'"' + QFileInfo(file).fileName() + u'"';
        dialog->SetDlgItemText(IDC_FILE_NAME, quoted.join(u' ').toStdString().c_str());
    }
};

// Walks the text two bars at a time. In "A|*.a|B|*.b||" the first pair ends at the bar at 5 and
// the second at 11; at 12 the next text is empty, which ends the walk. The last patterns may lack
// a closing bar, a text without any patterns is dropped, and a null filter gives no pairs.
std::vector<std::pair<CString, CString>> AfxSplitFileFilter(const char* filter)
{
    std::vector<std::pair<CString, CString>> pairs;
    const CString text = filter ? filter : "";
    int at = 0;
    while (at < text.GetLength()) {
        const int bar = text.Find('|', at);
        if (bar < 0 || bar == at) break;
        const int next = text.Find('|', bar + 1);
        const CString patterns = next < 0 ? text.Mid(bar + 1) : text.Mid(bar + 1, next - bar - 1);
        pairs.emplace_back(text.Mid(at, bar - at), patterns);
        if (next < 0) break;
        at = next + 1;
    }
    return pairs;
}

// The filter is split here, while m_ofn is read only when the window is built, so a caller can
// still set the title, start folder, flags or type index before the run.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* defExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* pParentWnd)
    : CDialog(0, pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(defExt ? defExt : ""),
      m_strFileName(fileName ? fileName : "")
{
    m_nRunId = bOpenFileDialog ? IDD_FILE_OPEN : IDD_FILE_SAVE;
    m_ofn.Flags = flags;
    for (auto& [text, patterns] : AfxSplitFileFilter(filter)) m_filters.push_back({text, patterns});
}

BOOL CFileDialog::BuildWindow(CWnd* owner)
{
    const char* caption = !m_ofn.lpstrTitle.IsEmpty() ? m_ofn.lpstrTitle.c_str()
                          : m_bOpenFileDialog         ? "ファイルを開く"
                                                      : "名前を付けて保存";
    if (!BuildShell(owner, caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 9, FALSE)) return FALSE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    auto* browser = new Browser(widget, this);
    browser->setGeometry(0, 0, 560, 330);
    browser->show();
    // The widget is the connection's context, so Qt drops the connection, and the captured dialog
    // pointer with it, when the widget is destroyed.
    QObject::connect(browser, &QFileDialog::currentChanged, widget,
                     [this](const QString& path) { AfxFileBrowserEvents::Selected(this, path); });
    // A save dialog keeps the single-file browser even with the flag.
    if (m_bOpenFileDialog && (m_ofn.Flags & OFN_ALLOWMULTISELECT))
        browser->PickSeveral([](CFileDialog* dialog) { AfxFileBrowserEvents::SelectionChanged(dialog); });

    // The control rows start just below the browser, which ends at 330.
    const int top = 336;
    AddControl(1090, "STATIC", "ファイル名(&N):", WS_VISIBLE, RECT{10, top + 4, 110, top + 22});
    AddControl(IDC_FILE_NAME, "EDIT", m_strFileName.c_str(), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
               RECT{110, top, 440, top + 24});
    AddControl(IDC_FILE_TYPE_LABEL, "STATIC", "ファイルの種類(&T):", WS_VISIBLE, RECT{10, top + 34, 110, top + 52});
    CWnd* types = AddControl(IDC_FILE_TYPE, "COMBOBOX", "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST,
                             RECT{110, top + 30, 440, top + 54});
    AddControl(IDOK, "BUTTON", m_bOpenFileDialog ? "開く(&O)" : "保存(&S)", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
               RECT{450, top, 550, top + 24});
    AddControl(IDCANCEL, "BUTTON", "キャンセル", WS_VISIBLE | WS_TABSTOP, RECT{450, top + 30, 550, top + 54});
    widget->resize(560, top + 64);

    QStringList qtFilters;
    // The type box and the browser get the types in the same order, since one index later selects
    // in both and in m_filters.
    for (const Filter& filter : m_filters) {
        types->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.text.c_str()));
        qtFilters << QtFilter(filter.text, filter.patterns);
    }
    if (!qtFilters.isEmpty()) browser->setNameFilters(qtFilters);
    return TRUE;
}

BOOL CFileDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString folder = m_ofn.lpstrInitialDir;
    CString name = m_strFileName;
    // A path given as the file name starts the browser in its folder.
    const std::filesystem::path given(m_strFileName.c_str());
    // An explicit start folder wins, and the name then stays as given. Otherwise "out/a.txt"
    // starts in "out" with "a.txt" in the box.
    if (given.has_parent_path() && folder.IsEmpty()) {
        folder = given.parent_path().string();
        name = given.filename().string();
    }
    Browse(folder.IsEmpty() ? CString(std::filesystem::current_path().string()) : folder);
    SetDlgItemText(IDC_FILE_NAME, name.c_str());
    if (!m_filters.empty()) {
        // Brings the 1-based index into range: with three types, 0 becomes 1 and 9 becomes 3. The
        // result is written back because AppendedExtension reads it.
        const int index = std::clamp<int>(int(m_ofn.nFilterIndex) - 1, 0, int(m_filters.size()) - 1);
        SendDlgItemMessage(IDC_FILE_TYPE, CB_SETCURSEL, WPARAM(index));
        m_ofn.nFilterIndex = DWORD(index + 1);
        if (Browser* browser = BrowserOf(this)) browser->selectNameFilter(browser->nameFilters().value(index));
    }
    return TRUE;
}

void CFileDialog::OnTypeSelected()
{
    const int index = int(SendDlgItemMessage(IDC_FILE_TYPE, CB_GETCURSEL));
    if (index < 0) return;
    m_ofn.nFilterIndex = DWORD(index + 1);
    if (Browser* browser = BrowserOf(this)) browser->selectNameFilter(browser->nameFilters().value(index));
    // Called last so that an override already sees the new index and the refiltered browser.
    OnTypeChange();
}

CString CFileDialog::BrowsedFolder() const
{
    Browser* browser = BrowserOf(this);
    return browser ? CString(browser->directory().absolutePath().toStdString()) : CString();
}

void CFileDialog::Browse(const CString& folder)
{
    if (Browser* browser = BrowserOf(this)) browser->setDirectory(QString::fromStdString(folder));
}

// Checks the names one after another into a local list. A refusal at any of them returns before
// m_paths is touched, so the dialog stays open without half a choice.
void CFileDialog::OnOK()
{
    CString typed;
    GetDlgItemText(IDC_FILE_NAME, typed);
    const std::vector<CString> names = ChosenNames(typed, (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0);
    if (names.empty()) return;

    std::vector<CString> paths;
    for (const CString& name : names) {
        std::filesystem::path path(name.c_str());
        // A full path is taken as typed; only a relative one is read against the browsed folder.
        if (path.is_relative()) path = std::filesystem::path(BrowsedFolder().c_str()) / path;
        // Resolves "." and ".." by text alone, without the disk: "/data/in/../a.txt" becomes
        // "/data/a.txt".
        path = path.lexically_normal();
        // With an error code the file system checks below report a failure as false instead of
        // throwing.
        std::error_code error;
        // A folder's name opens the folder.
        if (names.size() == 1 && std::filesystem::is_directory(path, error)) {
            Browse(CString(path.string()));
            // The name has been used up: left in place, "sub" would next be read as "sub/sub".
            SetDlgItemText(IDC_FILE_NAME, "");
            return;
        }
        // With "*.bmp;*.dib" chosen, "report" becomes "report.bmp", while "report.v2" stays
        // because ".v2" counts as an extension. This comes before the existence checks so that
        // they test the final name.
        if (path.extension().empty()) {
            const CString extension = AppendedExtension();
            if (!extension.IsEmpty()) path += "." + extension;
        }
        const CString shown = path.string();
        // The folder is tested before the file, so a missing folder gets its own message rather
        // than the one for a missing file.
        if ((m_ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) &&
            !std::filesystem::is_directory(path.parent_path(), error)) {
            Ask(AFX_IDP_PATH_NOT_FOUND, shown, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        const bool exists = std::filesystem::exists(path, error);
        if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
            Ask(AFX_IDP_FILE_NOT_FOUND, shown, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The question comes last in the condition, so it appears only when the other tests hold.
        // Any answer but yes returns to the dialog.
        if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && exists &&
            Ask(AFX_IDP_FILE_OVERWRITE, shown, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return;
        paths.push_back(shown);
    }
    // Stored before the hook so that an OnFileNameOK override can read the choice through
    // GetPathName; a refusal empties it again.
    m_paths = paths;
    if (OnFileNameOK()) {
        m_paths.clear();
        return;
    }
    if (!(m_ofn.Flags & OFN_NOCHANGEDIR)) {
        std::error_code error;
        // Several names use the first one's folder. A failure to change folder is ignored and the
        // dialog still closes with OK.
        std::filesystem::current_path(std::filesystem::path(m_paths.front().c_str()).parent_path(), error);
    }
    EndDialog(IDOK);
}

void CFileDialog::SelectFile(const char* path)
{
    AfxFileBrowserEvents::Selected(this, QString::fromStdString(path));
}

CString CFileDialog::AppendedExtension() const
{
    // An index of 0 wraps to a huge unsigned value, which the size test below turns into "no type
    // chosen".
    const std::size_t index = m_ofn.nFilterIndex - 1;
    const CString named = index < m_filters.size() ? NamedExtension(m_filters[index].patterns) : CString();
    if (!named.IsEmpty()) return named;
    const std::string& extension = m_strDefExt;
    // The default extension may be given as "bmp" or ".bmp"; OnOK adds the dot itself.
    return CString(extension.empty() || extension[0] != '.' ? extension : extension.substr(1));
}

BOOL CFileDialog::OnFileNameOK() { return FALSE; }
void CFileDialog::OnTypeChange() {}
void CFileDialog::OnFileNameChange() {}

// Empty until a choice is accepted. The name, extension, title and folder getters are cut from
// this path, so they cover the first file only.
CString CFileDialog::GetPathName() const { return m_paths.empty() ? CString() : m_paths.front(); }

CString CFileDialog::GetFileName() const
{
    return CString(std::filesystem::path(GetPathName().c_str()).filename().string());
}

CString CFileDialog::GetFileExt() const
{
    // Only the last extension counts: "a.tar.gz" gives "gz" here and "a.tar" as the title.
    const std::string extension = std::filesystem::path(GetPathName().c_str()).extension().string();
    return CString(extension.empty() ? extension : extension.substr(1));
}

CString CFileDialog::GetFileTitle() const
{
    return CString(std::filesystem::path(GetPathName().c_str()).stem().string());
}

CString CFileDialog::GetFolderPath() const
{
    return CString(std::filesystem::path(GetPathName().c_str()).parent_path().string());
}

// A position is the index plus one, which leaves null free to mean the end.
POSITION CFileDialog::GetStartPosition() const
{
    return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    // With two paths, position 1 returns the first and becomes 2; position 2 returns the second
    // and becomes null. A null position wraps here but is caught by the test below, which also
    // ends the walk for one past the last path.
    const std::size_t index = reinterpret_cast<std::uintptr_t>(pos) - 1;
    if (!pos || index >= m_paths.size()) {
        pos = nullptr;
        return CString();
    }
    pos = index + 1 < m_paths.size() ? reinterpret_cast<POSITION>(std::uintptr_t(index + 2)) : nullptr;
    return m_paths[index];
}
