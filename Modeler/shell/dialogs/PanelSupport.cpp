/*
 * Small helpers that panels share for showing and reading numbers, setting texts from string
 * resources and choosing a settings file. Precision, units, the far clip distance and the
 * configuration path all come from g_cSystemSettings, so a change there affects every later call.
 */
#include "shell/PanelSupport.h"

#include "FileDialog.h"
#include "Helper.h"
#include "KernelTolerance.h"
#include "Resources.h"
#include "shell/SystemSettings.h"
#include "Wnd.h"

#include <cmath>
#include <cstdlib>

// With a precision of 2, 1234.5 becomes "1234.50"; the value is not converted to the display unit
// here.
CString FormatLength(double value)
{
    return FormatString("%.*f", g_cSystemSettings.m_nLengthPrecision, value);
}

CString FormatAngle(double value)
{
    return FormatString("%.*f", g_cSystemSettings.m_nAnglePrecision, value);
}

// Parsing stops at the first character that does not fit: "12abc" gives 12, and empty or
// non-numeric text gives 0, which cannot be told from a typed 0.
double ReadDouble(const CString& text) { return std::atof(text.c_str()); }
int ReadInt(const CString& text) { return std::atoi(text.c_str()); }

void ToDisplayUnit(double& length) { g_cSystemSettings.ToDisplayUnit(length); }
void FromDisplayUnit(double& length) { g_cSystemSettings.FromDisplayUnit(length); }

double ModelExtent() { return g_cSystemSettings.m_camera.farClip; }

// A length of exactly dbEps counts as zero and not as positive; a clearly negative one is neither.
BOOL IsZeroLength(double length) { return std::fabs(length) <= dbEps; }
BOOL IsPositiveLength(double length) { return length > dbEps; }

void PlacePanel(CWnd* panel) { PlaceWindowNearCursor(panel, -1); }

void SetCaptionFromString(CWnd* window, UINT captionId)
{
    CString caption;
    if (window && captionId && LoadStringFirstLine(captionId, caption)) window->SetWindowText(caption.c_str());
}

void SetTextFromString(CWnd* control, UINT stringId)
{
    CString text;
    if (control && stringId && AfxLoadString(stringId, text)) control->SetWindowText(text.c_str());
}

// A null control reads as empty text and so gives 0.
double ReadDoubleOf(const CWnd* edit)
{
    CString text;
    if (edit) edit->GetWindowText(text);
    return ReadDouble(text);
}

int ReadIntOf(const CWnd* edit)
{
    CString text;
    if (edit) edit->GetWindowText(text);
    return ReadInt(text);
}

// Returns an empty string on cancel. moreFilters continues the bar-separated filter list after the
// *.cfg pair, and OFN_NOCHANGEDIR keeps browsing from moving the process's current directory.
CString ChooseSettingsFile(BOOL open, const char* moreFilters)
{
    const CString current = SettingsConfigurationFile();
    const CString filter = CString("初期値ﾌｧｲﾙ(*.cfg)|*.cfg|") + moreFilters;
    CFileDialog dialog(open, "cfg", current.c_str(),
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                       filter.c_str());
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

CString SettingsConfigurationFile() { return g_cSystemSettings.m_szConfigurationFile; }

BOOL SetSettingsConfigurationFile(const CString& path) { return g_cSystemSettings.SetConfigurationFile(path); }
