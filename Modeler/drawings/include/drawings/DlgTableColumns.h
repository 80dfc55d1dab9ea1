// The column choices of the stone parts tables: CDlgCsvOutput the columns and titles of the parts list CSV file,
// CDlgTableColumns the 16 columns of the presentation drawing's parts table.
#pragma once

#include "Dialog.h"

#include <array>

class CStoneSettings;

class CDlgCsvOutput : public CDialog {
public:
    explicit CDlgCsvOutput(CWnd* pParent = nullptr);

    // Checks 4301 to 4315: the title line, the columns 0 to 8, one line per number, the columns 9 to 11 and the
    // cut size in three columns.
    std::array<int, 15> m_aChecks {};
    std::array<CString, 12> m_aTitles;

    void CopyFrom(const CStoneSettings& settings);
    void CopyTo(CStoneSettings& settings) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCheck(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void Enable();
};

class CDlgTableColumns : public CDialog {
public:
    // The flags are copied from the parts list.
    explicit CDlgTableColumns(CWnd* pParent = nullptr);

    std::array<int, 16> m_aColumns {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnMaster(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void EnableDependents();
};
