/*
 * Checks which face names are offered and how a single name is turned to its vertical or
 * horizontal form, given a TrueType substitute or looked up for its font type. Most tests put the
 * same four families in place through an override object held for the whole test, so the results
 * do not depend on the fonts of the machine. GetChangeFaceName and TrueTypeCheck answer through a
 * string passed in, so successive checks read what the call before left there.
 */
#include "FaceNames.h"
#include "Gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<CString> Listed(int vertical, int shiftJisOnly, int trueTypeOnly)
{
    // EnumFaceNames takes the switches from the list it fills, so they must be set before the
    // call.
    FaceNameList list;
    list.m_nVertical = vertical;
    list.m_nShiftJisOnly = shiftJisOnly;
    list.m_nTrueTypeOnly = trueTypeOnly;
    EnumFaceNames(list);
    std::vector<CString> names;
    for (POSITION position = list.GetHeadPosition(); position;) names.push_back(list.GetNext(position));
    return names;
}

// Installed families: a Japanese bitmap face, two Japanese outline faces, a Latin one.
std::vector<AfxFontFamily> FixedFamilies()
{
    return {
        {"Bitmap Gothic", FALSE, TRUE, TRUE},
        {"明朝", TRUE, TRUE, FALSE},
        {"ＭＳ 明朝 Extra", TRUE, TRUE, FALSE},
        {"Latin Sans", TRUE, FALSE, FALSE},
    };
}

}  // namespace

TEST(FaceNames, ListingFollowsTheSwitchesAndEndsWithTheStrokeFont)
{
    AfxFontFamilyListOverride fixed(FixedFamilies());
    struct Case {
        int vertical, shiftJisOnly, trueTypeOnly;
        std::vector<CString> names;
    };
    // With 0, 0, 1 Latin Sans comes in because Japanese faces are no longer required, and Bitmap
    // Gothic drops out as no outline face. The stroke font passes whatever the filters.
    const Case cases[] = {
        {0, 1, 0, {"Bitmap Gothic", "明朝", "ＭＳ 明朝 Extra", "Queloフォント"}},
        {1, 1, 0, {"@Bitmap Gothic", "@明朝", "@ＭＳ 明朝 Extra", "@Queloフォント"}},
        {0, 1, 1, {"明朝", "ＭＳ 明朝 Extra", "Queloフォント"}},
        {0, 0, 1, {"明朝", "ＭＳ 明朝 Extra", "Latin Sans", "Queloフォント"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(c.vertical, c.shiftJisOnly, c.trueTypeOnly), c.names)
            << c.vertical << c.shiftJisOnly << c.trueTypeOnly;
}

TEST(FaceNames, StrokeFontNamesSwapWhateverTheOrientation)
{
    CString face = "Queloフォント";
    // Orientation 0 still adds the "@" here: the form the name already has decides, not the
    // argument.
    EXPECT_EQ(GetChangeFaceName(face, 0, 0), 1);
    EXPECT_EQ(face, "@Queloフォント");
    EXPECT_EQ(GetChangeFaceName(face, 1, 0), 1);
    EXPECT_EQ(face, "Queloフォント");
}

TEST(FaceNames, VerticalFormOfAnInstalledFace)
{
    // The IPA Gothic installed here stands for "ＭＳ ゴシック".
    CString face = "ＭＳ ゴシック";
    EXPECT_EQ(GetChangeFaceName(face, 1, 0), 1);
    EXPECT_EQ(face, "@ＭＳ ゴシック");
    EXPECT_EQ(GetChangeFaceName(face, 0, 0), 1);
    EXPECT_EQ(face, "ＭＳ ゴシック");
}

TEST(FaceNames, HorizontalFormTakesTheFirstListedFaceTheNameContains)
{
    AfxFontFamilyListOverride fixed(FixedFamilies());
    CString face = "@ＭＳ 明朝 Extra";
    // The name contains both "明朝" and "ＭＳ 明朝 Extra", so the order of FixedFamilies decides the
    // result.
    EXPECT_EQ(GetChangeFaceName(face, 0, 0), 1);
    EXPECT_EQ(face, "明朝");   // shorter and listed earlier
    CString unknown = "Nowhere";
    EXPECT_EQ(GetChangeFaceName(unknown, 1, 0), 0);
    EXPECT_EQ(unknown, "Nowhere");
}

TEST(FaceNames, TrueTypeCheckNamesASubstitute)
{
    AfxFontFamilyListOverride fixed(FixedFamilies());
    CString out;
    EXPECT_EQ(TrueTypeCheck("Bitmap Gothic", out), 0);
    EXPECT_EQ(out, "明朝");
    EXPECT_EQ(TrueTypeCheck("@ＭＳ 明朝 Extra", out), 1);
    EXPECT_EQ(out, "@ＭＳ 明朝 Extra");
    EXPECT_EQ(TrueTypeCheck("Queloフォント", out), 1);
    // Latin Sans is an outline face but not a Japanese one, so it is replaced too.
    EXPECT_EQ(TrueTypeCheck("Latin Sans", out), 0);
    EXPECT_EQ(out, "明朝");
}

TEST(FaceNames, FontInformationOfAFace)
{
    AfxFontFamilyListOverride fixed(FixedFamilies());
    CDC dc;
    CGetFont info;
    EXPECT_EQ(info.m_nFontType, 0u);
    EXPECT_EQ(info.m_Metric.tmCharSet, 128);
    EXPECT_EQ(info.m_Metric.tmPitchAndFamily, 4);
    GetFontInfo(dc, info, "Nowhere");
    EXPECT_EQ(info.m_nFontType, 0u);
    EXPECT_EQ(GetFontInfo(dc, info, "明朝"), 0);   // stopped at the TrueType face
    EXPECT_EQ(info.m_nFontType, TRUETYPE_FONTTYPE);
    GetFontInfo(dc, info, "Bitmap Gothic");
    EXPECT_EQ(info.m_nFontType, RASTER_FONTTYPE);
}
