/*
 * Checks how a kit error number is packed into a status word, which message it leads to and
 * whether the texts can be loaded. A number with its own text yields a resource id and leaves the
 * stack alone, while an unlisted one yields the generic text and asks for the stack to be cleared.
 * The tables favour the edges of ranges, where a shifted bound would show.
 */
#include "CustomCommand.h"
#include "KitErrorMessages.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr const char* kGeneric = "指定したパラメータからコマンドを正常に実行することができません";

CString Loaded(UINT id)
{
    CString text;
    AfxLoadString(id, text);
    return text;
}

}  // namespace

TEST(KitErrorReportTest, NumbersToMessages)
{
    // Within a range the message id rises with the number: 2066 gives 22104 and 2067 gives 22105.
    // Testing both ends catches a wrong offset as well as a wrong bound.
    struct Case {
        int number;
        UINT id;
    } cases[] = {
        {2066, 22104}, {2067, 22105},                 // a range, first and last
        {2617, 22198},                                // inside a range
        {2583, 22110}, {2713, 22113}, {3237, 22112}, {3895, 22115},  // blocks sharing the boolean texts
        {3040, 22110}, {3043, 22115},
        {2720, 22310}, {2721, 22310},
        {3181, 25017}, {3182, 25024}, {3183, 25018}, {3188, 25023},  // the 251xx block out of number order
        {3312, 22700}, {3410, 22600},                 // texts of the program's resources
        {3841, 22500}, {3848, 22507},
        {2001, IDS_FIRST_KIT_ERROR}, {2017, IDS_FIRST_KIT_ERROR + 16},  // the kit's own numbers
        {2124, 22101}, {2101, 22103},                 // undo at the root, redo at the last step
    };
    for (const Case& c : cases) {
        const KitErrorReport report = KitErrorReportFor(c.number);
        EXPECT_FALSE(report.silent) << c.number;
        EXPECT_FALSE(report.clearStack) << c.number;
        EXPECT_EQ(report.messageId, c.id) << c.number;
        EXPECT_EQ(report.detail, nullptr) << c.number;
    }
}

TEST(KitErrorReportTest, ChamferErrorsCarryTheirDetail)
{
    // These three share one message id and differ only in the detail text, so both must be
    // checked.
    struct Case {
        int number;
        const char* detail;
    } cases[] = {
        {3905, "２本の稜線が接続していません。"},
        {3906, "頂点に繋がる稜線が２本ではありません。"},
        {3907, "面取り値が大きすぎます。"},
    };
    for (const Case& c : cases) {
        const KitErrorReport report = KitErrorReportFor(c.number);
        EXPECT_FALSE(report.clearStack) << c.number;
        EXPECT_EQ(report.messageId, IDS_COMMAND_ERROR) << c.number;
        ASSERT_NE(report.detail, nullptr);
        EXPECT_STREQ(report.detail, c.detail);
    }
}

TEST(KitErrorReportTest, UnlistedNumbersClearTheStackAndShowTheGenericText)
{
    // Neighbours of ranges, gaps between them, custom numbers without a text, the extremes.
    for (int number : {0, 2065, 2068, 2358, 2364, 2405, 3189, 3849, 3896, 3904, 3909, 4095}) {
        // 0 and 4095 are the smallest and largest values that fit the 12 bits of an error number.
        const KitErrorReport report = KitErrorReportFor(number);
        EXPECT_FALSE(report.silent) << number;
        EXPECT_TRUE(report.clearStack) << number;
        EXPECT_EQ(report.messageId, IDS_COMMAND_ERROR) << number;
        ASSERT_NE(report.detail, nullptr);
        EXPECT_STREQ(report.detail, kGeneric);
    }
    // 2404 is reported silently although its neighbour 2405 above gets the generic text.
    EXPECT_TRUE(KitErrorReportFor(2404).silent);
}

TEST(KitErrorReportTest, NumberIsBitsTenToTwentyOne)
{
    EXPECT_EQ(KitErrorNumber(CustomErrorWord(3849)), 3849);
    // 3849 x 1024 = 3941376; the remaining 4195266 is bit 22 plus 962 in the low ten bits, all of
    // which the extraction must drop.
    EXPECT_EQ(CustomErrorWord(3849), 8136642);
    EXPECT_EQ(KitErrorNumber((2066 << 10) | (1 << 2) | 3), 2066);
    // With every bit set the mask still limits the result to 12 bits, so a negative word cannot
    // give a negative number.
    EXPECT_EQ(KitErrorNumber(-1), 0xfff);
}

TEST(FormcoreStringsTest, TextsAreFoundFromTheProgramsSet)
{
    // Selects the string set the loads below read from, so it has to come first.
    AfxSetResourceHandle(kProgramResourceSet);
    struct Case {
        UINT id;
        const char* text;
    } cases[] = {
        {1, "障害はありません。"},
        {20, "ｺﾏﾝﾄﾞ実行ｴﾗｰ"},
        {28, "ｺﾏﾝﾄﾞｲﾝﾀﾌﾟﾘﾀｴﾗｰ"},
        {22104, "指定された数値が現在の数値と等しいので変更されません"},
        {22198, "指定した面と頂点から面を分割するための平面を計算できないため、面を分割できません。\n"
                "または、指定した面集合と頂点から面を分割するための平面を計算できないため、面集合に含まれる面を分割"
                "できません。"},
        {22359, " 生成される補助線が縮退しているため生成できませんでした。"},
        {22602, "指定した稜線又は稜線列を投影できません。\n投影方向が間違っている可能性があります。"},
        {25011, "軌道と断面が交差していません。または、断面から軌道との干渉点を得るための平面を決定できません。"},
        {25024, "指定したベクトルの大きさが０です。"},
    };
    for (const Case& c : cases) EXPECT_EQ(Loaded(c.id), c.text) << c.id;
    // 22600 and 22700 are ids the error table does hand out, yet this set has no text for them.
    // The last id is one past the kit's own numbers, which end at + 16.
    for (UINT absent : {22600u, 22700u, 22109u, IDS_FIRST_KIT_ERROR + 17}) {
        // Filled beforehand, so the emptiness check shows that a failed load clears the string.
        CString text = "x";
        EXPECT_FALSE(AfxLoadString(absent, text)) << absent;
        EXPECT_TRUE(text.IsEmpty());
    }
}
