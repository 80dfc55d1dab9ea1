// What the command input panels share: numbers shown with the settings' precisions and read with
// the C library's atof and atoi, lengths between millimetres and the display unit, the opening
// placement, captions cut at their first newline, and the kit's length tolerance.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CWnd;

// "%.*f" with the settings' length or angle precision.
CString FormatLength(double value);
CString FormatAngle(double value);
// The text as atof and atoi read it: the leading number, 0 when there is none.
double ReadDouble(const CString& text);
int ReadInt(const CString& text);

// In place, with the settings' unit (Part of the settings object).
void ToDisplayUnit(double& length);
void FromDisplayUnit(double& length);

// The largest length (millimetres) a panel takes: the settings camera's back-plane distance, beyond
// which nothing of a model is seen.
double ModelExtent();

// A length at or below the kit's tolerance counts as zero.
BOOL IsZeroLength(double length);
BOOL IsPositiveLength(double length);

// The panel placement of the "Dialog Position" setting.
void PlacePanel(CWnd* panel);
// The window's caption becomes the string's first line when the id is not 0 and the string loads.
void SetCaptionFromString(CWnd* window, UINT captionId);
// The control's text becomes the whole string when the id is not 0 and the string loads.
void SetTextFromString(CWnd* control, UINT stringId);

// The edit's text read with atof or atoi.
double ReadDoubleOf(const CWnd* edit);
int ReadIntOf(const CWnd* edit);

// The file chosen in the open (the file must exist) or save (overwriting asked) dialog of the configuration-file
// kind, the further filter choices after it, starting at the configuration file; empty when cancelled.
CString ChooseSettingsFile(BOOL open, const char* moreFilters = "");

// The settings' configuration file and its change (refused for a path the settings do not take).
CString SettingsConfigurationFile();
BOOL SetSettingsConfigurationFile(const CString& path);

// Runs the settings' section operation with the configuration file pointed at the chosen one, and back; a path
// the settings refuse runs nothing.
template <typename Operation>
void WithConfigurationFile(const CString& path, Operation operation)
{
    const CString current = SettingsConfigurationFile();
    if (!SetSettingsConfigurationFile(path)) return;
    operation();
    SetSettingsConfigurationFile(current);
}
