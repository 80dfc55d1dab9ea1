// The console bar: a docking bar whose panel logs every kernel text the documents run and takes typed texts,
// each sent to the frame with the console's registered message when Enter is pressed.
#pragma once

#include "Dialog.h"
#include "SizingControlBar.h"

#include <deque>
#include <string>

class CConsolePanel : public CDialog {
public:
    CConsolePanel() = default;
    BOOL Create(CWnd* parent);
    // Adds a line to the log, the oldest dropped beyond the log's bound.
    void AddLine(const char* text);
    const std::deque<std::string>& Lines() const { return m_lines; }

    UINT m_nExecMessage = 0;
    CWnd* m_pTarget = nullptr;   // the frame the typed texts go to

protected:
    void OnOK() override;
    void OnCancel() override {}
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    std::deque<std::string> m_lines;
    void ShowLines();
};

class CConsoleBar : public CSizingControlBar {
public:
    CConsolePanel m_panel;
};

// The ids of the log and the input line.
constexpr int kConsoleLogId = 7911;
constexpr int kConsoleInputId = 7912;
// The bounds of the log: lines kept and the length of one line.
constexpr size_t kConsoleMaxLines = 500;
constexpr size_t kConsoleMaxLineLength = 4096;
