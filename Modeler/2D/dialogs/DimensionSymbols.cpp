#include "DimensionSymbols.h"

#include "Cp932.h"

#include <vector>

namespace {

const char* const kSymbols[kDimensionSymbolCount] = {"", "□", "φ", "R", "r", "D", "d", "C"};
const char* const kParentPrefix = "親：";

CString Joined(const std::vector<Cp932Character>& characters)
{
    CString text;
    for (const Cp932Character& c : characters) text += c.utf8;
    return text;
}

}   // namespace

const char* DimensionSymbolText(int symbol)
{
    return symbol >= 0 && symbol < kDimensionSymbolCount ? kSymbols[symbol] : "";
}

int DetectDimensionSymbol(const CString& text, int symbolAfter)
{
    const std::vector<Cp932Character> characters = Cp932Characters(text);
    if (characters.empty()) return 0;
    const Cp932Character& end = symbolAfter ? characters.back() : characters.front();
    for (int symbol = 1; symbol < kDimensionSymbolCount; ++symbol)
        if (end.utf8 == kSymbols[symbol]) return symbol;
    return 0;
}

CString ApplyDimensionSymbol(const CString& text, int oldSymbol, int oldAfter, int newSymbol, int newAfter)
{
    std::vector<Cp932Character> characters = Cp932Characters(text);
    if (oldSymbol > 0 && oldSymbol < kDimensionSymbolCount && !characters.empty()) {
        const auto end = oldAfter ? characters.end() - 1 : characters.begin();
        if (end->utf8 == kSymbols[oldSymbol]) characters.erase(end);
    }
    const CString symbol = DimensionSymbolText(newSymbol);
    return newAfter ? Joined(characters) + symbol : symbol + Joined(characters);
}

bool IsParentEntry(const CString& text) { return text.rfind(kParentPrefix, 0) == 0; }

CString WithoutParentPrefix(const CString& text)
{
    return IsParentEntry(text) ? CString(text.substr(CString(kParentPrefix).size())) : text;
}

CString StoredSeriesEntry(const CString& edited, const CString& loadedFrom)
{
    return IsParentEntry(loadedFrom) && !IsParentEntry(edited) ? CString(kParentPrefix + edited) : edited;
}
