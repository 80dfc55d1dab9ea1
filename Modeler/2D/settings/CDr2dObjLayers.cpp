// The default layers of new drawings: sections "DrawLayerData" and "GuideLayerData", one fixed-column
// line a layer under the keys "Layer1", "Layer2", ...
#include "2D/CDr2dObj.h"

#include "2D/CDR2D_Layer.h"
#include "Cp932.h"
#include "IniFile.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Marks guide layers in memory. The file holds their numbers without this bit: the reader adds it
// and the writer masks it off.
constexpr int kGuideBit = int(0x80000000u);
// A full line with both scale words has 77 bytes, as the denominator fills columns 71 to 76. A
// shorter one leaves the layer's scale as constructed.
constexpr size_t kLineWithoutScale = 76;
constexpr int kNameColumns = 42;

// Columns (of the line's CP932 bytes) [first, first + count) of the line; missing columns read as empty.
std::string Columns(const std::string& line, size_t first, size_t count)
{
    return first < line.size() ? line.substr(first, count) : std::string();
}

int DecimalColumns(const std::string& line, size_t first, size_t count)
{
    // Base 10 is explicit because the numbers are zero-padded: "000050" must give 50, not an octal
    // 40. Blank or missing columns give 0.
    return int(std::strtol(Columns(line, first, count).c_str(), nullptr, 10));
}

}  // namespace

// The layers are created with new and pass to the caller, who must delete them. RemoveAll drops
// earlier pointers without deleting their objects.
void CDr2dObj::ReadLayerLines(const char* section, BOOL guide, CObList& layers) const
{
    layers.RemoveAll();
    const CIniFile profile = LoadProfile();
    for (int n = 1;; ++n) {
        CString value;
        // The first missing or empty key ends the list, so the keys must run without a gap.
        if (!profile.GetString(section, FormatString("Layer%d", n).c_str(), value) || value.IsEmpty()) break;
        const std::string line = Cp932FromUtf8(value);
        auto* layer = new CDR2D_Layer();
        const unsigned number = unsigned(DecimalColumns(line, 0, 9));
        // Unsigned subtraction wraps around and so sets the top bit: guide number 5 becomes
        // 0x80000005.
        layer->SetNumber(guide ? int(number - 0x80000000u) : int(number));
        layer->SetName(Utf8FromCp932(Columns(line, 10, kNameColumns)));
        layer->SetVisible(DecimalColumns(line, 53, 1));
        layer->SetColor(COLORREF(std::strtoul(Columns(line, 55, 6).c_str(), nullptr, 16)));
        layer->m_nFlag = DecimalColumns(line, 62, 1);
        if (!guide && line.size() > kLineWithoutScale) {
            // Unreadable or zero words become 1, which keeps both usable as divisors. A scale of 1
            // to 1 does not count as the layer's own.
            layer->m_nScaleNumerator = std::max(DecimalColumns(line, 64, 6), 1);
            layer->m_nScaleDenominator = std::max(DecimalColumns(line, 71, 6), 1);
            layer->m_bOwnScale = layer->m_nScaleNumerator != 1 || layer->m_nScaleDenominator != 1;
        }
        layers.AddTail(layer);
    }
}

BOOL CDr2dObj::WriteLayerLines(const char* section, BOOL guide, const CObList& layers) const
{
    return Rewrite([&](CIniFile& profile) {
        // Clearing the section first stops lines of a longer earlier list from being read back
        // after the new ones.
        profile.DeleteSection(section);
        int n = 0;
        for (POSITION pos = layers.GetHeadPosition(); pos;) {
            const auto* layer = static_cast<const CDR2D_Layer*>(layers.GetNext(pos));
            // Skipped layers do not advance n, so the written keys stay consecutive.
            if (!layer->IsInUse()) continue;
            const unsigned number = guide ? unsigned(layer->GetNumber()) & ~unsigned(kGuideBit) : unsigned(layer->GetNumber());
            // The name is padded to its columns in the file's bytes.
            const CString name = layer->GetName();
            // Padding counts CP932 bytes, because the reader cuts columns by bytes and a Japanese
            // character can take two.
            const CString padded = name + CString(size_t(std::max(kNameColumns - Cp932Length(name), 0)), ' ');
            CString line = FormatString("%09d %s %d %06lX %d", int(number), padded.c_str(), layer->IsVisible(),
                                        (unsigned long)layer->GetColor(), layer->m_nFlag);
            if (!guide) line += FormatString(" %06d %06d", layer->m_nScaleNumerator, layer->m_nScaleDenominator);
            profile.SetString(section, FormatString("Layer%d", ++n).c_str(), line.c_str());
        }
    });
}

void CDr2dObj::GetDrawLayerList(CObList& layers) const
{
    ReadLayerLines("DrawLayerData", FALSE, layers);
}

void CDr2dObj::GetGuideLayerList(CObList& layers) const
{
    ReadLayerLines("GuideLayerData", TRUE, layers);
}

BOOL CDr2dObj::WriteDrawLayerList(const CObList& layers) const
{
    return WriteLayerLines("DrawLayerData", FALSE, layers);
}

BOOL CDr2dObj::WriteGuideLayerList(const CObList& layers) const
{
    return WriteLayerLines("GuideLayerData", TRUE, layers);
}
