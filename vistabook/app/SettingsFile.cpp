/*
 * Reads and writes the settings file and fills in its missing values. All access goes through
 * AppState().IniFilePath, which must be set before the first call. WriteStartupDefaults sends each
 * key through WriteIniDefault, so values the user has set survive every start.
 */
#include "SettingsFile.h"

#include "AppState.h"
#include "IniFile.h"

// The list holds eight kinds separated by "/", matching the eight set bits of the default mask
// 255; the two have to change together.
const char* const kDefaultDisplayKinds =
    ".wjl (Kiravelファイル)/.qdw (2D図面ファイル)/.png (PNG画像)/.jpg (JPEG画像)/.bmp (ビットマップ画像)/"
    ".xlsx (Microsoft Excelファイル)/.doc (Word文書)/その他";

bool ReadIniValue(const char* section, const char* key, CString& value)
{
    char buffer[256] = {};
    GetPrivateProfileString(section, key, "", buffer, sizeof buffer, AppState().IniFilePath.c_str());
    value = buffer;
    return !value.empty();
}

void WriteIniValue(const char* section, const char* key, const char* value)
{
    WritePrivateProfileString(section, key, value, AppState().IniFilePath.c_str());
}

void WriteIniDefault(const char* section, const char* key, const char* value)
{
    CString current;
    if (!ReadIniValue(section, key, current)) WriteIniValue(section, key, value);
}

void WriteStartupDefaults()
{
    // The batch object lives until the function returns and so spans all the defaults written
    // below.
    CProfileWriteBatch batch;
    WriteIniDefault("Vistabook", "DispEx", kDefaultDisplayKinds);
    WriteIniDefault("Vistabook", "DispExValue", kDefaultDisplayMask);
    WriteIniDefault("Vistabook", "ThumbWidth", "1920");
    WriteIniDefault("Vistabook", "ThumbHeight", "1920");
    WriteIniDefault("Vistabook", "DivBaseSize", "393216");
    WriteIniDefault("Vistabook", "UseDivMode", "1");

    static const char* const kSheets[] = {"Sheet1", "Sheet2", "Sheet3", "Sheet4"};
    for (int n = 0; n < 4; ++n) {
        const CString section = "PresenItem" + std::to_string(n);
        const char* s = section.c_str();
        // Sections count from 0 but pictures and sheets from 1: "PresenItem2" gets "base3.BMP" and
        // "Sheet3".
        WriteIniDefault(s, "Image", ("base" + std::to_string(n + 1) + ".BMP").c_str());
        WriteIniDefault(s, "Book", "base.xlsx");
        WriteIniDefault(s, "Sheet", kSheets[n]);
        WriteIniDefault(s, "Cap0", "レンダリング画像");
        WriteIniDefault(s, "Dir0", "1");
        WriteIniDefault(s, "Alt0", "※画像はイメージであり実物とは異なる場合があります。");
        // Items 0 and 1 have a drawing in slot 1, which moves the two materials to slots 2 and 3.
        // Items 2 and 3 have the materials in slots 1 and 2 and get neither "Dir1" nor "Cap3".
        const bool drawingSlot = n < 2;
        WriteIniDefault(s, "Cap1", drawingSlot ? "図面" : "材質１");
        if (drawingSlot) WriteIniDefault(s, "Dir1", "2");
        WriteIniDefault(s, "Cap2", drawingSlot ? "材質１" : "材質２");
        if (drawingSlot) WriteIniDefault(s, "Cap3", "材質２");
        WriteIniDefault(s, "Cmb0", "材質１");
        WriteIniDefault(s, "Cmb1", "材質２");
    }
}
