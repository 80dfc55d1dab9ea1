/*
 * Loads and saves the members of CStoneSettings through a CRegistry, all in one section. Each
 * Visit function lists keys beside members once, and the visitor passed in, Reader or Writer,
 * decides the direction, so loading and saving go through the same list. Column switches travel
 * packed into one integer, while aliases, CSV titles and layouts use numbered keys. A load starts
 * from the values the object already holds and replaces those that have a stored key; column names
 * are the exception and go back to their defaults first.
 */
#include "stone/StoneSettings.h"

#include "AfxString.h"
#include "Registry.h"

namespace {

// Shared by every key here, so a key name must be unique across all the Visit lists and the
// numbered keys; two members under one name would overwrite each other.
constexpr const char* kSection = "Gravset";
// Zero-based indexes into m_aTableColumns, the same as bits 12 and 13 of "Pram". The aliases of
// these two columns are still loaded and saved.
constexpr int kForcedOffColumns[] = {12, 13};

// Fourteen names, for columns 0 to 13; columns 14 and 15 take theirs from the titles passed to
// LoadStoneSettings. The repeated texts do no harm because an alias is stored by its column
// number.
const char* const kAliasDefaults[CStoneSettings::kTableColumns - 2] = {
    "グループ名", "番号", "部材名称", "材質", "磨き・仕上げ", "切数寸法", "単位",
    "切数", "単位", "数量", "切数計", "単位", "目地", "単位"};

// Reads or writes each key by the member's type; a read keeps the member's value when the key is missing.
struct Reader {
    // The overload is picked by the member's type, so changing a member from int to double also
    // changes how its key is read and written. A bool member would not compile here, as it binds
    // to none of the three references.
    CRegistry& registry;
    void operator()(const char* key, int& value) const { registry.ReadInt(kSection, key, &value); }
    void operator()(const char* key, double& value) const { registry.ReadDouble(kSection, key, &value); }
    void operator()(const char* key, CString& value) const { registry.ReadString(kSection, key, &value); }
};

struct Writer {
    CRegistry& registry;
    void operator()(const char* key, int value) const { registry.WriteInt(kSection, key, value); }
    void operator()(const char* key, double value) const { registry.WriteDouble(kSection, key, value); }
    void operator()(const char* key, const CString& value) const
    {
        registry.WriteString(kSection, key, value.c_str());
    }
};

// Style is deduced as const when saving and non-const when loading, which lets one list serve
// both. The strings are the stored names: renaming one leaves the value saved under the old name
// unread.
template <class Style, class Visit>
void VisitDimStyle(Style& s, Visit&& visit)
{
    visit("dDimTextHi", s.dDimTextHi);
    visit("dDimTextWid", s.dDimTextWid);
    visit("dDimTextSpace", s.dDimTextSpace);
    visit("dDimTextOff", s.dDimTextOff);
    visit("nDimTextEnd", s.nDimTextEnd);
    visit("nDimTextBold", s.nDimTextBold);
    visit("nDimTextIta", s.nDimTextIta);
    visit("nDimTextFig", s.nDimTextFig);
    visit("nDimTextNozero", s.nDimTextNozero);
    visit("szDimTextFont", s.szDimTextFont);
    visit("bDimShiftJis", s.bDimShiftJis);
    visit("nDimMarkSt", s.nDimMarkSt);
    visit("nDimMarkEnd", s.nDimMarkEnd);
    visit("nDimMarkMid", s.nDimMarkMid);
    visit("dDimMarkDotrad", s.dDimMarkDotrad);
    visit("dDimMarkArwleng", s.dDimMarkArwleng);
    visit("dDimMarkParleng", s.dDimMarkParleng);
    visit("dDimMarkSlnleng", s.dDimMarkSlnleng);
    visit("nDimOtherLeast", s.nDimOtherLeast);
    visit("nDimOtherLeaend", s.nDimOtherLeaend);
    visit("nDimOtherLeamid", s.nDimOtherLeamid);
    visit("dDimOtherLeaSpace", s.dDimOtherLeaSpace);
    visit("dDimOtherLeaoutleng", s.dDimOtherLeaoutleng);
    visit("dDimOtherStoutleng", s.dDimOtherStoutleng);
    visit("dDimOtherEndoutleng", s.dDimOtherEndoutleng);
    visit("dDimOtherParentspace", s.dDimOtherParentspace);
    visit("nDimOtherParent", s.nDimOtherParent);
    visit("nDimOtherCheck", s.nDimOtherCheck);
}

// The keys from bReplace to nTextArrange, then the direction, balloon and text keys.
template <class Settings, class Visit>
void VisitFormatAndText(Settings& s, Visit&& visit)
{
    visit("bReplace", s.bReplace);
    visit("nPrecisionDim", s.nPrecisionDim);
    visit("nRoundDim", s.nRoundDim);
    visit("bZeroOmitDim", s.bZeroOmitDim);
    visit("nPrecisionSize", s.nPrecisionSize);
    visit("nRoundSize", s.nRoundSize);
    visit("bZeroOmitSize", s.bZeroOmitSize);
    visit("bPageAdd", s.bPageAdd);
    visit("nPagePos", s.nPagePos);
    visit("nPageForm", s.nPageForm);
    visit("dPageSize", s.dPageSize);
    visit("nPageStart", s.nPageStart);
    visit("nSaisuu", s.nSaisuu);
    visit("bWriteName", s.bWriteName);
    visit("bBallonAngle", s.bBallonAngle);
    visit("nTextArrange", s.nTextArrange);
    visit("nDirectionSub", s.nDirectionSub);
    visit("nLayoutLeft", s.nLayoutLeft);
    visit("nLayoutRight", s.nLayoutRight);
    visit("bWriteBallonLeft", s.bWriteBallonLeft);
    visit("bWriteBallonRight", s.bWriteBallonRight);
    visit("bExplodeLeft", s.bExplodeLeft);
    visit("bExplodeRight", s.bExplodeRight);
    visit("bShellHideLeft", s.bShellHideLeft);
    visit("bShellHideRight", s.bShellHideRight);
    visit("nBalloonPos", s.nBalloonPos);
    visit("nBalloonTxt", s.nBalloonTxt);
    visit("bBalloonOne", s.bBalloonOne);
    visit("bBalloonOval", s.bBalloonOval);
    visit("bDetailAuto", s.bDetailAuto);
    visit("dHeight", s.dHeight);
    visit("dTxtSize", s.dTxtSize);
    visit("dTextWidth", s.dTextWidth);
    visit("dTextPich", s.dTextPich);
    visit("bTextBold", s.bTextBold);
    visit("bTextItalic", s.bTextItalic);
    visit("szTextFont", s.szTextFont);
    visit("bTextShiftJis", s.bTextShiftJis);
    visit("bDetailComment", s.bDetailComment);
    visit("dDimSize", s.dDimSize);
    visit("dArrowSize", s.dArrowSize);
    visit("nDimType", s.nDimType);
}

template <class Settings, class Visit>
void VisitDrawingLayout(Settings& s, Visit&& visit)
{
    visit("nDrawLayer", s.nDrawLayer);
    visit("nArrange", s.nArrange);
    visit("bDimSave", s.bDimSave);
    visit("bDimAuto", s.bDimAuto);
    visit("bIsoDim", s.bIsoDim);
}

template <class Settings, class Visit>
void VisitDetailDefaults(Settings& s, Visit&& visit)
{
    visit("DetailUseLayout", s.DetailUseLayout);
    visit("DetailHideType", s.DetailHideType);
    visit("DetailType", s.DetailType);
    visit("DetailPaperDir", s.DetailPaperDir);
}

// Callers pass the array index plus one, so m_aAlias[0] is stored as "szAlias1".
CString IndexedKey(const char* stem, int index)
{
    return FormatString("%s%d", stem, index);
}

// Pair 2, half 1 of layout 0 gives "nLayout21_0". Unlike the alias keys, all three numbers count
// from zero.
CString PairKey(int pair, int half, int layout)
{
    return FormatString("nLayout%d%d_%d", pair, half, layout);
}

}  // namespace

CStoneSettings::CStoneSettings()
{
    for (int i = 0; i < kTableColumns - 2; ++i) m_aAlias[i] = kAliasDefaults[i];
}

CStoneSettings::~CStoneSettings() = default;

// Switch i becomes bit i: {1, 0, 1} gives 1 + 4 = 5. Any non-zero switch counts as on, and count
// must stay below the number of bits in an int.
int CStoneSettings::ToBits(const int* switches, int count)
{
    int bits = 0;
    for (int i = 0; i < count; ++i)
        if (switches[i]) bits |= 1 << i;
    return bits;
}

// The inverse of ToBits: 5 with count 3 gives 1, 0, 1. Each switch comes back as exactly 0 or 1,
// and bits at or above count are ignored.
void CStoneSettings::FromBits(int bits, int* switches, int count)
{
    for (int i = 0; i < count; ++i) switches[i] = (bits >> i) & 1;
}

// The keys carry no index, so the section holds a single dimension style; saving another one
// through SaveDimTextStyle replaces it.
void CStoneSettings::LoadDimTextStyle(CRegistry& registry, CStoneDimStyle* style)
{
    VisitDimStyle(*style, Reader{registry});
}

void CStoneSettings::SaveDimTextStyle(CRegistry& registry, const CStoneDimStyle& style)
{
    VisitDimStyle(style, Writer{registry});
}

void CStoneSettings::LoadStoneSettings(CRegistry& registry, const CString& partUser1Title,
                                       const CString& partUser2Title)
{
    const Reader read{registry};
    // The present switches are packed first, so that a missing "Pram" unpacks to the same columns.
    int pram = ToBits(m_aTableColumns.data(), kTableColumns);
    read("Pram", pram);
    FromBits(pram, m_aTableColumns.data(), kTableColumns);
    // Must follow FromBits, which would otherwise turn these columns back on from a stored value.
    for (int column : kForcedOffColumns) m_aTableColumns[column] = 0;

    // Defaults and titles go in before the stored names are read, so they show only where no
    // "szAlias" key exists. After SaveStoneSettings has written "szAlias15" and "szAlias16", those
    // are used in place of the titles passed in.
    for (int i = 0; i < kTableColumns - 2; ++i) m_aAlias[i] = kAliasDefaults[i];
    m_aAlias[14] = partUser1Title;
    m_aAlias[15] = partUser2Title;
    for (int i = 0; i < kTableColumns; ++i) read(IndexedKey("szAlias", i + 1).c_str(), m_aAlias[i]);

    VisitFormatAndText(*this, read);
    LoadDimTextStyle(registry, &m_dimStyle);
    VisitDrawingLayout(*this, read);

    int csvOut = ToBits(m_aCsvColumns.data(), kCsvColumns);
    read("CsvOut", csvOut);
    FromBits(csvOut, m_aCsvColumns.data(), kCsvColumns);
    for (int i = 0; i < kCsvTitles; ++i) read(IndexedKey("szCsvTitle", i + 1).c_str(), m_aCsvTitles[i]);
    read("bCsvExplode", bCsvExplode);

    // Layouts up to the first one without a name: a stored count is not trusted beyond what is stored.
    int count = 0;
    // Without the key count stays 0 and no layout is read; a negative value also skips the loop.
    read("nLayoutCount", count);
    for (int k = 0; k < count; ++k) {
        auto layout = std::make_unique<CStoneLayout>();
        read(FormatString("nLayoutName_%d", k).c_str(), layout->m_strName);
        // With a count of 5 and an empty "nLayoutName_2", layouts 0 and 1 are kept and 3 and 4 are
        // not looked at.
        if (layout->m_strName.IsEmpty()) break;
        for (int j = 0; j < 9; ++j)
            for (int half = 0; half < 2; ++half) read(PairKey(j, half, k).c_str(), layout->m_aPairs[j][half]);
        m_aLayouts.push_back(std::move(layout));
    }

    VisitDetailDefaults(*this, read);
}

void CStoneSettings::SaveStoneSettings(CRegistry& registry) const
{
    const Writer write{registry};
    write("Pram", ToBits(m_aTableColumns.data(), kTableColumns));
    for (int i = 0; i < kTableColumns; ++i) write(IndexedKey("szAlias", i + 1).c_str(), m_aAlias[i]);
    VisitFormatAndText(*this, write);
    SaveDimTextStyle(registry, m_dimStyle);
    VisitDrawingLayout(*this, write);
    write("CsvOut", ToBits(m_aCsvColumns.data(), kCsvColumns));
    for (int i = 0; i < kCsvTitles; ++i) write(IndexedKey("szCsvTitle", i + 1).c_str(), m_aCsvTitles[i]);
    write("bCsvExplode", bCsvExplode);
    // Keys of layouts no longer in the list are not deleted here. After saving two layouts over
    // five, those numbered 2 to 4 remain stored, and this count is what keeps a load from reading
    // them.
    write("nLayoutCount", int(m_aLayouts.size()));
    for (int k = 0; k < int(m_aLayouts.size()); ++k) {
        // The temporary key string lives until the end of the full expression, so its c_str()
        // stays valid throughout the call.
        write(FormatString("nLayoutName_%d", k).c_str(), m_aLayouts[k]->m_strName);
        for (int j = 0; j < 9; ++j)
            for (int half = 0; half < 2; ++half) write(PairKey(j, half, k).c_str(), m_aLayouts[k]->m_aPairs[j][half]);
    }
    VisitDetailDefaults(*this, write);
}
