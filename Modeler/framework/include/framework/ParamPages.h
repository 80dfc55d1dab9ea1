// The pages of the parameter sheet. Each holds the values of one kind of input and, when the user
// confirms it, posts the parameter-input message 0x1401 with its code to the main frame:
// CPageCoord a point or three values (two for the 513-516 forms; relative entry posts 261 with
// offsets from the point), CPageRadius one length or angle, CPageDivnum a count, CPageMode and
// CPageMode4 a choice (confirmed by the click itself), CPageCheck up to four linked check boxes.
// Lengths on the pages are in the display unit.
#pragma once

#include "Controls.h"
#include "PropertySheet.h"

constexpr UINT WM_PARAM_INPUT = 0x1401;

class CSheetParam;

// What the pages share: their kind, the sheet they tell their check, and the confirmation.
class CParamPage : public CPropertyPage {
    DECLARE_DYNAMIC(CParamPage)
public:
    CParamPage(UINT nIDTemplate, int kind, UINT tabCaptionId);
    int m_nKind;

    // Posts the page's code to the main frame.
    virtual void Confirm();
    // The code a confirmation posts.
    virtual int Code() const { return m_nKind; }
    // Whether the value is acceptable; the sheet's OK follows it.
    virtual BOOL IsAcceptable() const { return TRUE; }

protected:
    void Check();
    BOOL OnSetActive() override;
    void OnOK() override { Confirm(); }
};

class CPageCoord : public CParamPage {
    DECLARE_DYNCREATE(CPageCoord)
public:
    explicit CPageCoord(int kind = 257, UINT tabCaptionId = 20016);

    // Absolute entry (0) or relative entry (261); redisplays.
    void SetRelative(BOOL relative);
    // Writes the values into the fields, enables them by the entry and focuses the first enabled one.
    void Redisplay();

    double m_point[3] = {0, 0, 0};
    double m_offset[3] = {0, 0, 0};
    int m_nRelative = 0;
    int m_bEnable[3] = {1, 1, 1};
    UINT m_nLabelID[3] = {0, 0, 0};

    void Confirm() override;
    int Code() const override { return m_nRelative ? 261 : m_nKind; }
    BOOL IsAcceptable() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeField(UINT nID);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()
};

class CPageRadius : public CParamPage {
    DECLARE_DYNCREATE(CPageRadius)
public:
    explicit CPageRadius(int kind = 1, UINT tabCaptionId = 20020);

    double m_dValue = 0.0;
    UINT m_nLabelID = 0;
    int m_bLimit = 0;
    double m_dMin = 0.0;
    double m_dMax = 0.0;

    BOOL IsAcceptable() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue();

    DECLARE_MESSAGE_MAP()
};

class CPageDivnum : public CParamPage {
    DECLARE_DYNCREATE(CPageDivnum)
public:
    explicit CPageDivnum(UINT tabCaptionId = 20023);

    int m_nCount = 3;
    UINT m_nLabelID = 0;
    int m_bLimit = 0;
    int m_nMin = 0;
    int m_nMax = 0;

    BOOL IsAcceptable() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeValue();

    DECLARE_MESSAGE_MAP()
};

class CPageMode : public CParamPage {
    DECLARE_DYNCREATE(CPageMode)
public:
    explicit CPageMode(UINT tabCaptionId = 20027);

    int m_nSelection = 0;
    // Options 0-2 (0-3 on CPageMode4): shown or not, and the caption's string (0: the template's).
    int m_bVisible[4] = {1, 1, 0, 0};
    UINT m_nCaptionID[4] = {0, 0, 0, 0};

protected:
    CPageMode(UINT nIDTemplate, int kind, UINT tabCaptionId, int options);
    BOOL OnInitDialog() override;
    void OnOption(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    int m_nOptions;
};

class CPageMode4 : public CPageMode {
    DECLARE_DYNCREATE(CPageMode4)
public:
    explicit CPageMode4(UINT tabCaptionId = 20027);
};

class CPageCheck : public CParamPage {
    DECLARE_DYNCREATE(CPageCheck)
public:
    explicit CPageCheck(UINT tabCaptionId = 20027);

    int m_nShownCount = 4;
    UINT m_nCaptionID[4] = {0, 0, 0, 0};
    int m_nState[4] = {0, 0, 0, 0};
    int m_nLink[4] = {-1, -1, -1, -1};

protected:
    BOOL OnInitDialog() override;
    void OnCheckBox(UINT nID);
    void ApplyLinks();

    DECLARE_MESSAGE_MAP()
};
