// Parses arbitrary bytes as a profile file, reads a few names, and checks that a value set and
// sections deleted in the parsed text stay so after writing the text out and parsing it again.
#include "IniFile.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CIniFile ini;
    ini.Parse(text);

    CString value;
    const char* sections[] = {"s", "Settings", "", "設定", "Tools\\Command-7531"};
    const char* keys[] = {"k", "Name", "", "名前"};
    for (const char* section : sections) {
        for (const char* key : keys) ini.GetString(section, key, value);
    }

    ini.SetString("Settings", "Name", "v1");
    ini.DeleteSection("s");
    ini.DeleteSection("");
    CIniFile again;
    again.Parse(ini.Text());
    if (!again.GetString("settings", "NAME", value) || value != "v1") std::abort();
    if (again.GetString("s", "k", value) || again.GetString("", "k", value)) std::abort();
    return 0;
}
