#include "CustomCommand.h"
#include "KitSession.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

constexpr int kArgumentError = -4;

// Shared by the callback and the test that defines it, which sets it to zero before the run it
// counts.
int g_standInCalls = 0;
int StandIn(int, void*)
{
    ++g_standInCalls;
    return 0;
}

const CustomWord* FindWord(const char* word)
{
    for (const CustomWord& entry : CustomWords())
        if (std::strcmp(entry.word, word) == 0) return &entry;
    return nullptr;
}

using CustomCommandTest = KitSession;

}  // namespace

TEST(CustomErrorWordTest, WordsByNumber)
{
    // Known numbers are mixed with neighbours that have no name, such as 3847 just below 3848, so
    // a lookup that took a whole range would fail. Only the bits from 10 up select the name: (3849
    // << 10) | 3 reads the same as the plain code for 3849.
    struct Case {
        int code;
        const char* word;   // null: none
    } cases[] = {
        {CustomErrorWord(3848), "UEER_GI_DIVBODYPOINT1"},
        {CustomErrorWord(3841), "UERR_GI_ROUND5"},
        {CustomErrorWord(3849), "UERR_RADIALSF_NUM"},
        {CustomErrorWord(3876), "UERR_NOCLOSE_EDGE"},
        {CustomErrorWord(3878), "UERR_EXBLEND_LOOP"},
        {CustomErrorWord(3883), "UERR_EXBLEND_PELLFCSET"},
        {CustomErrorWord(3905), "UERR_CHAMFERX1"},
        {CustomErrorWord(3907), "UERR_CHAMFERX3"},
        {(3849 << 10) | 3, "UERR_RADIALSF_NUM"},          // module and level play no part
        {(3849 << 10) | (1 << 2) | 2, "UERR_RADIALSF_NUM"},
        {CustomErrorWord(3847), nullptr},
        {CustomErrorWord(3877), nullptr},
        {CustomErrorWord(3884), nullptr},
        {CustomErrorWord(3904), nullptr},
        {CustomErrorWord(3840), nullptr},
        {CustomErrorWord(3908), nullptr},
        {0, nullptr},
        {-1, nullptr},
    };
    for (const Case& c : cases) {
        const char* word = GetCustomErrorWord(c.code);
        if (c.word)
            EXPECT_STREQ(word, c.word) << std::hex << c.code;
        else
            EXPECT_EQ(word, nullptr) << std::hex << c.code;
    }
}

TEST(CustomWordTableTest, TemplatesInRegistrationOrder)
{
    const auto words = CustomWords();
    // Stops the test before the fixed indices below could run past the end. Those indices pin the
    // order, so a word added or moved ahead of one of them shows up here.
    ASSERT_EQ(words.size(), 227u);
    EXPECT_STREQ(words.front().word, "$lFillet0");
    EXPECT_STREQ(words[81].word, "$SetBLayer");
    EXPECT_STREQ(words[168].word, "$Union7");
    EXPECT_STREQ(words.back().word, "$ChkInclusion2");

    std::set<std::string> seen;
    for (const CustomWord& entry : words) {
        // A template must be its word followed by a space or by nothing. For "$Hole2 <loop>..."
        // the length is 6 and character 6 is the space; "$lFillet0" ends right there.
        const std::size_t length = std::strlen(entry.word);
        EXPECT_EQ(std::strncmp(entry.templ, entry.word, length), 0) << entry.word;
        EXPECT_TRUE(entry.templ[length] == ' ' || entry.templ[length] == '\0') << entry.templ;
        EXPECT_TRUE(seen.insert(entry.word).second) << entry.word << " twice";
    }

    struct Case {
        const char* word;
        const char* templ;
    } cases[] = {
        {"$lFillet0", "$lFillet0"},
        {"$StoneModelJoint", "$StoneModelJoint"},
        {"$SetSDisp+", "$SetSDisp+ <shell>[currentstyle=samebody 2Dcurrentstyle=space 3Dstyle=wire,surface,solid] "
                       "<mode><mode>"},
        {"$SetBLayer", "$SetBLayer <body>[currentstyle=cmodel] <integer>"},
        {"$InShlLp", "$InShlLp <shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] "
                     "<shell>[currentstyle=cmodel 2Dcurrentstyle=space 3Dstyle=solid] "
                     "<loop*>[currentstyle=cmodel loopstyle=GS,GI,NG,C]  <&loop*>[currentstyle=cmodel "
                     "loopstyle=GS,GI,NG,C]"},
        {"$Hole2", "$Hole2 <loop>[currentstyle=cmodel loopstyle=GS,GI] <coord*> <radius> <length> <real> <real> "
                   "<mode*>"},
    };
    for (const Case& c : cases) {
        const CustomWord* entry = FindWord(c.word);
        ASSERT_NE(entry, nullptr) << c.word;
        EXPECT_STREQ(entry->templ, c.templ);
    }
}

TEST_F(CustomCommandTest, EveryWordRegistersWithItsFamilysCallback)
{
    EXPECT_EQ(RegistCustomCommand(), 0);
    for (const CustomWord& entry : CustomWords())
        EXPECT_NE(CallbackOf(entry), nullptr) << entry.word << ": no family gives it";
    dbErrCode = 0;
    EXPECT_NE(RegistCustomCommand(), 0) << "a second registration meets names already taken";
    // This word takes no arguments, so it can run on an empty stack and show that the failed
    // second registration did not remove it.
    EXPECT_EQ(Run("$lFillet0;").status, 0) << "the registered words are kept";
}

TEST_F(CustomCommandTest, ARefusedTemplateLeavesTheOthersRegistered)
{
    // Defined before the custom words, so the table's own $SetBLayer meets a name already taken.
    ASSERT_EQ(ioDefineCommand("$SetBLayer <integer>", StandIn), 0);
    EXPECT_NE(RegistCustomCommand(), 0);

    g_standInCalls = 0;
    EXPECT_EQ(Run("#K{1} $SetBLayer;").status, 0);
    EXPECT_EQ(g_standInCalls, 1) << "the word registered first keeps its callback";
    // $ChkInclusion2 is the last word of the table, so finding it shows that registration went on
    // after the clash.
    for (const char* text : {"$lFillet0;", "$StoneModelJoint;", "$ChkInclusion2;"}) {
        const ioCiStat status = Run(text);
        // Run without arguments these words may fail, and only the code -3 of an unknown word
        // counts against them. The stack and error word are then cleared for the next one.
        EXPECT_NE(status.code, -3) << text << " is known";
        Run(";!");
        dbErrCode = 0;
    }
}
