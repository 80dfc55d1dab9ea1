/*
 * Shows numbered pages of label and value rows, one page at a time, and writes edits back into the
 * caller's pages. LoadPage and StorePage copy between a page and the row arrays, and UpdateData
 * moves the arrays to and from the controls, so each button handler reads the controls first and
 * refreshes them last. In revision mode one extra row takes a new entry, which lives in
 * m_strNewText and the row arrays until OnOK adds it to the pages.
 */
#include "CDlg2DInfoList.h"

#include "DataExchange.h"

#include <algorithm>

namespace {

constexpr int kFirstValue = 7121;
constexpr int kFirstLabel = 7131;
constexpr int kPrevious = 7119;
constexpr int kNext = 7120;

}  // namespace

InfoListPages MakeInfoListPages(const std::vector<CString>& labels, const std::vector<CString>& values)
{
    InfoListPages pages;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A page starts at every tenth row: index 23 falls on page 3, row 3, and index 20 opened
        // that page.
        if (i % kInfoListRows == 0) pages.push_back(InfoListPage{int(i / kInfoListRows) + 1, {}, {}});
        pages.back().labels[i % kInfoListRows] = labels[i];
        // Labels set the row count: a label without a value gets an empty one, and surplus values
        // are dropped.
        pages.back().values[i % kInfoListRows] = i < values.size() ? values[i] : CString();
    }
    return pages;
}

void ReadInfoListPages(const InfoListPages& pages, std::vector<CString>* labels, std::vector<CString>* values)
{
    // Rows are appended to what the vectors already hold, and either pointer may be null. An empty
    // label ends its own page only; reading goes on with the next page.
    for (const InfoListPage& page : pages)
        for (int row = 0; row < kInfoListRows && !page.labels[row].IsEmpty(); ++row) {
            if (labels) labels->push_back(page.labels[row]);
            if (values) values->push_back(page.values[row]);
        }
}

CDlg2DInfoList::CDlg2DInfoList(InfoListPages& pages, int revisionMode, CWnd* pParent)
    : CDialog(1351, pParent), m_pages(pages), m_bRevisionMode(revisionMode)
{
}

BEGIN_MESSAGE_MAP(CDlg2DInfoList, CDialog)
    ON_BN_CLICKED(kPrevious, OnPrevious)
    ON_BN_CLICKED(kNext, OnNext)
END_MESSAGE_MAP()

void CDlg2DInfoList::DoDataExchange(CDataExchange* pDX)
{
    for (int row = 0; row < kInfoListRows; ++row) {
        DDX_Text(pDX, kFirstLabel + row, m_labels[row]);
        DDX_Text(pDX, kFirstValue + row, m_values[row]);
    }
}

BOOL CDlg2DInfoList::OnInitDialog()
{
    CDialog::OnInitDialog();
    ClearRows(0);
    Enable(kNext, false);
    if (m_bRevisionMode) {
        int last = 0;
        for (const InfoListPage& page : m_pages) last = std::max(last, page.number);
        // With no pages at all, m_nPageNumber keeps its initial 1 and the new entry opens in row
        // 0.
        const int loaded = last > 0 ? LoadPage(last) : 0;
        OpenNewEntry(loaded);
    } else {
        SetWindowText("ユーザー拡張図面属性");
        LoadPage(1);
        if (HasPage(2)) Enable(kNext, true);
    }
    Enable(kPrevious, m_nPageNumber > 1);
    UpdateData(FALSE);
    return TRUE;
}

InfoListPage* CDlg2DInfoList::FindPage(int number)
{
    for (InfoListPage& page : m_pages)
        if (page.number == number) return &page;
    return nullptr;
}

bool CDlg2DInfoList::HasPage(int number) const
{
    return std::any_of(m_pages.begin(), m_pages.end(), [number](const InfoListPage& p) { return p.number == number; });
}

int CDlg2DInfoList::LoadPage(int number)
{
    // The number is taken even if no such page exists, which is how the new entry gets a page of
    // its own. Rows past the returned count are left alone, so callers clear them beforehand.
    m_nPageNumber = number;
    const InfoListPage* page = FindPage(number);
    int rows = 0;
    if (page)
        for (; rows < kInfoListRows && !page->labels[rows].IsEmpty(); ++rows) {
            m_labels[rows] = page->labels[rows];
            m_values[rows] = page->values[rows];
            Enable(kFirstValue + rows, true);
        }
    return rows;
}

void CDlg2DInfoList::StorePage()
{
    InfoListPage* page = FindPage(m_nPageNumber);
    if (!page) return;
    // Only rows already labelled in the page are written, so the pending new entry does not slip
    // into it here.
    for (int row = 0; row < kInfoListRows; ++row)
        if (!page->labels[row].IsEmpty()) {
            page->labels[row] = m_labels[row];
            page->values[row] = m_values[row];
        }
}

void CDlg2DInfoList::ClearRows(int from)
{
    for (int row = from; row < kInfoListRows; ++row) {
        m_labels[row].Empty();
        m_values[row].Empty();
        Enable(kFirstValue + row, false);
    }
}

void CDlg2DInfoList::OpenNewEntry(int row)
{
    // A full page pushes the entry to the top of the next one: after ten rows on page 1 it becomes
    // row 0 of page 2, labelled 0 + 20 - 9 = 11.
    if (row >= kInfoListRows) {
        ClearRows(0);
        ++m_nPageNumber;
        row = 0;
    }
    m_labels[row] = FormatString("%d", row + kInfoListRows * m_nPageNumber - 9);
    m_values[row] = m_strNewText;
    Enable(kFirstValue + row, true);
    if (CWnd* edit = GetDlgItem(kFirstValue + row)) edit->SetFocus();
    m_nNewRow = row;
}

void CDlg2DInfoList::Enable(int id, bool enable)
{
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

void CDlg2DInfoList::OnPrevious()
{
    if (!UpdateData(TRUE)) return;
    // In revision mode a disabled next button means the new entry's page is showing. Its text must
    // be saved before ClearRows empties the row; OpenNewEntry puts it back on return.
    if (m_bRevisionMode && !GetDlgItem(kNext)->IsWindowEnabled()) m_strNewText = m_values[m_nNewRow];
    StorePage();
    ClearRows(0);
    LoadPage(m_nPageNumber - 1);
    Enable(kPrevious, m_nPageNumber > 1);
    Enable(kNext, true);
    if (!m_bRevisionMode)
        if (CWnd* edit = GetDlgItem(kFirstValue)) edit->SetFocus();
    UpdateData(FALSE);
}

void CDlg2DInfoList::OnNext()
{
    if (!UpdateData(TRUE)) return;
    StorePage();
    ClearRows(0);
    const int loaded = LoadPage(m_nPageNumber + 1);
    // A page with fewer than ten rows is the end of the list. In revision mode a full page leaves
    // the next button on, since the new entry still follows it.
    if (loaded < kInfoListRows) {
        ClearRows(loaded);
        if (m_bRevisionMode) OpenNewEntry(loaded);
        Enable(kNext, false);
    } else if (!m_bRevisionMode && !HasPage(m_nPageNumber + 1)) {
        Enable(kNext, false);
    }
    Enable(kPrevious, true);
    if (!m_bRevisionMode)
        if (CWnd* edit = GetDlgItem(kFirstValue)) edit->SetFocus();
    UpdateData(FALSE);
}

void CDlg2DInfoList::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (m_bRevisionMode) {
        // If the new entry's page is not showing, m_strNewText already holds the text that
        // OnPrevious saved.
        if (!GetDlgItem(kNext)->IsWindowEnabled()) m_strNewText = m_values[m_nNewRow];
        if (!m_strNewText.IsEmpty()) {
            // The last page is found by its number, so the order of the vector does not matter.
            auto last = std::max_element(m_pages.begin(), m_pages.end(),
                                         [](const InfoListPage& a, const InfoListPage& b) { return a.number < b.number; });
            if (last == m_pages.end()) {
                InfoListPage page;
                page.labels[0] = "1";
                page.values[0] = m_strNewText;
                m_pages.push_back(page);
            } else {
                int free = 0;
                while (free < kInfoListRows && !last->labels[free].IsEmpty()) ++free;
                if (free < kInfoListRows) {
                    last->labels[free] = FormatString("%d", m_nNewRow + kInfoListRows * last->number - 9);
                    last->values[free] = m_strNewText;
                } else {
                    // The last page is full, so the entry was opened in row 0 of the following
                    // page: after page 1 its label is 0 + 10 + 1 = 11. The number is read from
                    // last before push_back, which may invalidate that iterator.
                    InfoListPage page;
                    page.number = last->number + 1;
                    page.labels[0] = FormatString("%d", m_nNewRow + kInfoListRows * last->number + 1);
                    page.values[0] = m_strNewText;
                    m_pages.push_back(page);
                }
            }
        }
    } else {
        StorePage();
    }
    EndDialog(IDOK);
}
