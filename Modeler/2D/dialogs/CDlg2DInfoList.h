// CDlg2DInfoList: a list of label and value rows edited ten at a time with paging buttons: the revision
// texts (labels are running numbers, a new entry after the last) or the user attributes (labels are the
// attribute names). On OK the pages hold the edited rows.
#pragma once

#include "Dialog.h"

#include <vector>

constexpr int kInfoListRows = 10;

struct InfoListPage {
    int number = 1;
    CString labels[kInfoListRows];
    CString values[kInfoListRows];
};
using InfoListPages = std::vector<InfoListPage>;

// The rows' texts in pages of ten, numbered from 1; labels from the function of the row's index.
InfoListPages MakeInfoListPages(const std::vector<CString>& labels, const std::vector<CString>& values);
// Every row up to the first empty label of each page, in page order.
void ReadInfoListPages(const InfoListPages& pages, std::vector<CString>* labels, std::vector<CString>* values);

class CDlg2DInfoList : public CDialog {
public:
    CDlg2DInfoList(InfoListPages& pages, int revisionMode, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnPrevious();
    void OnNext();

    InfoListPage* FindPage(int number);
    int LoadPage(int number);
    void StorePage();
    void ClearRows(int from);
    void OpenNewEntry(int row);
    void Enable(int id, bool enable);
    bool HasPage(int number) const;
    DECLARE_MESSAGE_MAP()

    InfoListPages& m_pages;
    int m_bRevisionMode;
    CString m_labels[kInfoListRows];
    CString m_values[kInfoListRows];
    int m_nPageNumber = 1;
    int m_nNewRow = 0;
    CString m_strNewText;
};
