// CSheetSearch: the modal sheet of the pick search: the 2D and 3D search-mode words as check boxes and radio
// groups, and the pick aperture (1 to 99 pixels). Each page reads and writes the sheet's values, and loads its
// value from or saves it to a configuration file. Apply ends the run with kSearchApplied.
#pragma once

#include "PropertySheet.h"

#include <span>

constexpr int kSearchApplied = 5364;

class CSheetSearch;

struct SearchCheck {
    UINT id;
    DWORD bits;
};
struct SearchRadio {
    UINT id;
    DWORD bit;
};

// A page of one search-mode word: check boxes, each owning its bits, radio groups of three single bits, and the
// all-on and all-off buttons over the check boxes' bits.
class CSearchModePage : public CPropertyPage {
    DECLARE_DYNAMIC(CSearchModePage)
public:
    CSearchModePage(UINT nIDTemplate, UINT nIDCaption, bool threeD);

    // The controls from the sheet's word.
    void ShowWord();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DWORD& Word() const;
    void OnLoad();
    void OnSave();
    void Changed();

    bool m_bThreeD;
    std::span<const SearchCheck> m_checks;
    std::span<const SearchRadio> m_radios;   // groups of three
    DWORD m_dwAll;
    UINT m_nAllOn, m_nAllOff;
};

class CPageSearch2D : public CSearchModePage {
public:
    CPageSearch2D();
};

class CPageSearch3D : public CSearchModePage {
public:
    CPageSearch3D();

protected:
    BOOL OnInitDialog() override;
};

class CPageSearchOption : public CPropertyPage {
    DECLARE_DYNAMIC(CPageSearchOption)
public:
    CPageSearchOption() : CPropertyPage(1145, 20027) {}

    void ShowPixel();
    void UpdateButtons();
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;
    void OnPixelChange();
    void OnLoad();
    void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    CSheetSearch* Sheet() const;
    BOOL m_bApplyWasEnabled = FALSE;
    bool m_bFilling = false;
};

class CSheetSearch : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetSearch)
public:
    explicit CSheetSearch(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    INT_PTR DoModalOnPage(int page);
    // A page reports a change: Apply becomes usable.
    void EnableApply();

    DWORD m_dwSearch2D = 0;
    DWORD m_dwSearch3D = 0;
    int m_nPickPixel = 0;
    CPageSearch2D m_page2D;
    CPageSearch3D m_page3D;
    CPageSearchOption m_pageOption;

protected:
    BOOL OnInitDialog() override;
    void OnApplyNow();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nCaptionId;
};
