// EnumFontFamilies over a fixed list of installed families and over the machine's own, and the
// face names of logical fonts.
#include "Gdi.h"
#include "fonts/FontSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One callback call reduced to the values the tests compare. The defaulted equality lets EXPECT_EQ
// compare whole listings, order included.
struct Listed {
    std::string face;
    BYTE charSet;
    DWORD fontType;
    BYTE pitch;
    bool operator==(const Listed&) const = default;
};

// GoogleTest prints mismatches through this operator. The BYTE members are cast to int because a
// stream would write them as characters.
std::ostream& operator<<(std::ostream& out, const Listed& listed)
{
    return out << listed.face << " " << int(listed.charSet) << " " << listed.fontType << " " << int(listed.pitch);
}

// The callback has no other way to reach its caller's data, so lParam carries the address of the
// vector. Returning 1, or any nonzero value, keeps the listing going.
int Collect(const LOGFONT* logFont, const TEXTMETRIC* metrics, DWORD fontType, LPARAM lParam)
{
    auto* listed = reinterpret_cast<std::vector<Listed>*>(lParam);
    EXPECT_EQ(metrics->tmCharSet, logFont->lfCharSet);
    listed->push_back({logFont->lfFaceName, logFont->lfCharSet, fontType, logFont->lfPitchAndFamily});
    return 1;
}

// A null family asks for the full listing, a name for that face alone. The vector outlives the
// call, so the address passed through lParam stays valid while Collect runs.
std::vector<Listed> Families(const char* family = nullptr)
{
    std::vector<Listed> listed;
    EnumFontFamilies(nullptr, family, Collect, reinterpret_cast<LPARAM>(&listed));
    return listed;
}

// Read against the listing expected below, the first flag separates TrueType from raster, the
// second gives the Shift-JIS character set and an @ form, and the third gives fixed pitch.
const std::vector<AfxFontFamily> kInstalled = {
    {"Alpha Sans", TRUE, FALSE, FALSE},
    {"IPAGothic", TRUE, TRUE, TRUE},
    {"IPAMincho", TRUE, TRUE, TRUE},
    {"Pixel Fixed", FALSE, FALSE, TRUE},
};

}  // namespace

TEST(FontFamilies, MappedFacesComeFirstWithTheVerticalFormsOfJapaneseFaces)
{
    AfxFontFamilyListOverride fixed(kInstalled);
    // Four installed families make twelve entries: three mapped names and two IPA names, each with
    // its @ form, are ten, and Alpha Sans and Pixel Fixed add one each.
    const std::vector<Listed> expected = {
        {"ＭＳ ゴシック", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"@ＭＳ ゴシック", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"ＭＳゴシック", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"@ＭＳゴシック", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"ＭＳ 明朝", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"@ＭＳ 明朝", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"Alpha Sans", ANSI_CHARSET, TRUETYPE_FONTTYPE, VARIABLE_PITCH},
        {"IPAGothic", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"@IPAGothic", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"IPAMincho", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"@IPAMincho", SHIFTJIS_CHARSET, TRUETYPE_FONTTYPE, FIXED_PITCH},
        {"Pixel Fixed", ANSI_CHARSET, RASTER_FONTTYPE, FIXED_PITCH},
    };
    EXPECT_EQ(Families(), expected) << "the P faces are left out: their family is not installed";
}

TEST(FontFamilies, AFamilyNameListsOnlyItsOwnEntry)
{
    AfxFontFamilyListOverride fixed(kInstalled);
    struct Case {
        const char* family;
        std::vector<std::string> faces;
    };
    // Asking for a plain name doesn't bring its @ form along; that one has to be asked for by its
    // own name. An unknown family gives no entries.
    const Case cases[] = {{"ＭＳ 明朝", {"ＭＳ 明朝"}}, {"@IPAGothic", {"@IPAGothic"}}, {"Beta Serif", {}}};
    for (const Case& c : cases) {
        std::vector<std::string> faces;
        for (const Listed& listed : Families(c.family)) faces.push_back(listed.face);
        EXPECT_EQ(faces, c.faces) << c.family;
    }
}

TEST(FontFamilies, TheCallbackStopsTheListingAndItsValueIsReturned)
{
    AfxFontFamilyListOverride fixed(kInstalled);
    int calls = 0;
    auto stopAtThird = [](const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM lParam) {
        // Counts its calls through lParam and returns 0 at the third, 7 otherwise. Having no
        // captures, the lambda converts to the plain function pointer the call takes.
        return ++*reinterpret_cast<int*>(lParam) == 3 ? 0 : 7;
    };
    EXPECT_EQ(EnumFontFamilies(nullptr, nullptr, stopAtThird, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(calls, 3);
    calls = 0;
    // A single entry means a single call, which returns 7, and that last value becomes the result.
    EXPECT_EQ(EnumFontFamilies(nullptr, "IPAMincho", stopAtThird, reinterpret_cast<LPARAM>(&calls)), 7);
    // With no match the callback doesn't run and the result is 0, the same value as after a stop.
    EXPECT_EQ(EnumFontFamilies(nullptr, "Nothing", stopAtThird, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(EnumFontFamilies(nullptr, nullptr, nullptr, 0), 0);
}

TEST(FontFamilies, TheOverrideEndsWithItsScope)
{
    {
        AfxFontFamilyListOverride outer({{"Alpha Sans", TRUE, FALSE, FALSE}});
        {
            // An empty list also removes the mapped names, since the families they stand on are
            // gone. When inner ends, the outer list applies again, not the machine's.
            AfxFontFamilyListOverride inner({});
            EXPECT_TRUE(Families().empty());
        }
        EXPECT_EQ(Families().size(), 1u);
    }
    // The machine's own list has the IPA faces the project installs, mapped and under their names.
    const std::vector<Listed> installed = Families();
    // Only the presence of these faces is checked, not order or number, because other installed
    // fonts differ from machine to machine.
    for (const char* face : {"ＭＳ 明朝", "@ＭＳ 明朝", "ＭＳ ゴシック", "@ＭＳ ゴシック", "IPAMincho", "@IPAMincho"}) {
        const bool found = std::any_of(installed.begin(), installed.end(), [&](const Listed& listed) {
            return listed.face == face && listed.charSet == SHIFTJIS_CHARSET && listed.fontType == TRUETYPE_FONTTYPE;
        });
        EXPECT_TRUE(found) << face;
    }
}

TEST(FaceNames, AreReadWithinTheirBytesAtWholeCharacters)
{
    struct Case {
        std::string bytes;   // the 32 bytes, or fewer with a terminator
        std::string name;
        bool vertical;
    };
    // Each 字 takes three bytes in UTF-8, so two of the 32 bytes remain: enough for "AB" but not
    // for another kanji.
    const std::string tenKanji = "字字字字字字字字字字";   // 30 bytes
    // A leading @ marks the vertical form and is not part of the name. Several are all dropped,
    // and "@" alone leaves an empty name that is still vertical.
    const Case cases[] = {
        {"ＭＳ 明朝", "ＭＳ 明朝", false},
        {"@ＭＳ 明朝", "ＭＳ 明朝", true},
        {"@@IPAGothic", "IPAGothic", true},
        {std::string(32, 'M'), std::string(32, 'M'), false},           // no terminator needed
        {tenKanji + "\xe5\xad", tenKanji, false},                     // a character cut by the 32 bytes
        {tenKanji + "AB", tenKanji + "AB", false},
        {"@", "", true},
    };
    for (const Case& c : cases) {
        char face[LF_FACESIZE] = {};
        // Shorter names keep the zeros of the initializer as terminator. Thirty-two M's fill the
        // array without one, which is why the size is passed to ReadFaceName.
        std::copy_n(c.bytes.begin(), std::min<std::size_t>(c.bytes.size(), LF_FACESIZE), face);
        const FaceName read = ReadFaceName(face, LF_FACESIZE);
        EXPECT_EQ(read.name, c.name) << c.bytes;
        EXPECT_EQ(read.vertical, c.vertical) << c.bytes;
    }
    char face[LF_FACESIZE];
    // Eleven kanji are 33 bytes. With one byte kept for the terminator 31 fit, and cutting at a
    // whole character leaves ten kanji, 30 bytes.
    WriteFaceName(tenKanji + "字", face);
    EXPECT_EQ(std::string(face), tenKanji) << "written names keep their terminator and whole characters";
    // Writes a shorter name over the longer one; without a new terminator the old kanji would
    // still follow it.
    WriteFaceName("ＭＳ 明朝", face);
    EXPECT_EQ(std::string(face), "ＭＳ 明朝");
}
