#include "CustomWordSession.h"
#include "WordFamilies.h"

#include <set>
#include <utility>

namespace {

// (entity, kind): entity 0 with kind 2 is the body itself.
using Holder = std::pair<int, int>;
constexpr Holder kBodyHolder{0, 2};

// One body with a tube (its end faces hold inner loops) and a block, each a solid shell.
class TextureWordTest : public CustomWordSession {
protected:
    void SetUp() override
    {
        CustomWordSession::SetUp();
        m_body = BodyOnFrame();
        ASSERT_EQ(Run("#c{Coord[0,0,0]} #r{10} #r{6} #l{10} #j{1} $Tube $pop;").status, 0);
        ASSERT_EQ(Run("#c{Coord[40,0,0]} #l{10} #l{10} #l{10} $Block $pop;").status, 0);
        const std::vector<int> shells = Shells(m_body);
        ASSERT_EQ(shells.size(), 2u);
        m_tube = shells[0];
        m_block = shells[1];
        for (int loop = 1; loop <= rbBLoopNumber(m_body); ++loop)
            if (rbLStatus(m_body, loop) == 1 && rbLGCType(m_body, loop) == 1)
                m_innerLoops.push_back(loop);
        ASSERT_EQ(m_innerLoops.size(), 2u) << "the tube's two end faces each have a hole";
    }

    void Send(const std::string& text)
    {
        const ioCiStat status = Run(text.c_str());
        EXPECT_EQ(status.status, 0) << text << " code " << status.code;
    }

    std::string Body() const { return BodyId(m_body); }
    std::string Shell(int shell) const { return ShellId(m_body, shell); }
    std::string Loop(int loop) const { return LoopId(m_body, loop); }

    // The face loops of a shell (its inner loops left out).
    std::set<Holder> Faces(int shell) const
    {
        std::set<Holder> faces;
        for (int loop : Loops(m_body, shell))
            if (!IsInner(m_body, loop))
                faces.insert({loop, 3});
        return faces;
    }

    // Every holder of the body that carries the attribute.
    std::set<Holder> Carrying(const char* name) const
    {
        std::set<Holder> holders;
        if (atIsName(m_body, 0, 2, name) == 1)
            holders.insert(kBodyHolder);
        for (int loop = 1; loop <= rbBLoopNumber(m_body); ++loop)
            if (rbLStatus(m_body, loop) == 1 && atIsName(m_body, loop, 3, name) == 1)
                holders.insert({loop, 3});
        dbErrCode = 0;
        return holders;
    }

    // Runs a word's callback on hand-made records, as the interpreter would after taking the element and the int.
    static int CallWord(const char* word, dbElemId element, int value)
    {
        for (const WordCallback& entry : TextureWordCallbacks()) {
            if (std::strcmp(entry.word, word) == 0) {
                ArgRecord records[2] = {{0x4000, 1, &element, 0, 0}, {0x4001, 1, &value, 0, 0}};
                return entry.callback(2, records);
            }
        }
        ADD_FAILURE() << word << " has no callback";
        return -1;
    }

    int m_body = 0;
    int m_tube = 0;
    int m_block = 0;
    std::vector<int> m_innerLoops;
};

std::set<Holder> Joined(std::set<Holder> a, const std::set<Holder>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(TextureWordTest, SetWordsWriteTheirAttributeOnTheHoldersTheyReach)
{
    struct Family {
        const char* word;   // without the target digit
        const char* value;  // the value literal
        const char* name;
        int size;           // 4: an int, 8: a double
        double expected;
    } families[] = {
        {"$SetTex", "#m{7}", "TEX", 4, 7},
        {"$SetTexScl", "#k{2.5}", "TEX_S", 8, 2.5},
        {"$SetRef", "#m{3}", "REF", 4, 3},
    };
    for (const Family& family : families) {
        struct Case {
            char digit;
            std::string element;
            std::set<Holder> expected;
        } cases[] = {
            // A body and all its faces; inner loops belong to their face.
            {'1', Body(), Joined(Joined(Faces(m_tube), Faces(m_block)), {kBodyHolder})},
            // The faces of the shell alone.
            {'2', Shell(m_tube), Faces(m_tube)},
            {'3', Loop(Faces(m_block).begin()->first), {*Faces(m_block).begin()}},
        };
        for (const Case& c : cases) {
            const std::string word = family.word + std::string(1, c.digit);
            SCOPED_TRACE(word);
            Send(c.element + " " + family.value + " " + word + ";");
            EXPECT_EQ(Carrying(family.name), c.expected);
            for (const auto& [entity, kind] : c.expected) {
                double value = 0.0;
                int number = 0;
                void* buffer = family.size == 8 ? static_cast<void*>(&value) : static_cast<void*>(&number);
                EXPECT_EQ(atGet(m_body, entity, kind, family.name, family.size, buffer), family.size);
                EXPECT_EQ(family.size == 8 ? value : number, family.expected);
            }
            // Clean slate for the next case.
            for (const auto& [entity, kind] : c.expected)
                atDelete(m_body, entity, kind, family.name);
        }
    }
}

TEST_F(TextureWordTest, DeleteWordsRemoveTextureAndScaleButKeepReflection)
{
    const std::set<Holder> tube = Faces(m_tube), block = Faces(m_block);
    const std::set<Holder> all = Joined(Joined(tube, block), {kBodyHolder});
    const int someTubeFace = tube.begin()->first;
    struct Case {
        std::string text;
        std::set<Holder> left;  // still carrying "TEX" and "TEX_S"
    } cases[] = {
        // The body loses its own texture; its faces keep theirs.
        {Body() + " $DelTex1;", Joined(tube, block)},
        {Shell(m_tube) + " $DelTex2;", Joined(block, {kBodyHolder})},
        {Loop(someTubeFace) + " $DelTex3;", [&] {
             std::set<Holder> left = all;
             left.erase({someTubeFace, 3});
             return left;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Send(Body() + " #m{4} $SetTex1 " + Body() + " #k{0.5} $SetTexScl1 " + Body() + " #m{9} $SetRef1;");
        ASSERT_EQ(Carrying("TEX"), all);
        Send(c.text);
        EXPECT_EQ(Carrying("TEX"), c.left);
        EXPECT_EQ(Carrying("TEX_S"), c.left);
        EXPECT_EQ(Carrying("REF"), all);
    }
}

TEST_F(TextureWordTest, OnlyTheLoopWordWritesOnAnInnerLoop)
{
    // The loop's own word takes it whatever its class; the reader of the text offers it faces only.
    const int inner = m_innerLoops[0];
    EXPECT_EQ(CallWord("$SetTex3", {3, 1, m_body, inner, 0}, 6), 0);
    EXPECT_EQ(Carrying("TEX"), std::set<Holder>({{inner, 3}}));
    int texture = 0;
    EXPECT_EQ(atGet(m_body, inner, 3, "TEX", 4, &texture), 4);
    EXPECT_EQ(texture, 6);
}

TEST_F(TextureWordTest, ElementsThatAreGoneAreLeftAloneWithoutAnError)
{
    const int deadLoop = rbBLoopNumber(m_body) + 5;
    struct Case {
        const char* word;
        dbElemId element;
    } cases[] = {
        {"$SetTex1", {2, 1, m_body + 7, 0, 0}},
        {"$SetTex2", {35, 1, m_body, deadLoop, 0}},
        {"$SetTex3", {3, 1, m_body, deadLoop, 0}},
        {"$DelTex1", {2, 1, m_body + 7, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        dbErrCode = 0;
        EXPECT_EQ(CallWord(c.word, c.element, 5), 0);
        EXPECT_EQ(dbErrCode, 0);
        EXPECT_TRUE(Carrying("TEX").empty());
    }
}
