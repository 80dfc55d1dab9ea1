// An edge of a block divided by the edge-division wizard's methods: the texts by the kinds of both arguments, what
// the kernel makes of them, and a pair that has no division word refused with its edges kept.
#include "framework/CommandFactory.h"
#include "DivideEdgesCommand.h"
#include "framework/ElementRef.h"
#include "korven/ModelerApp.h"
#include "PropertySheet.h"
#include "Registry.h"
#include "SolidFixture.h"

#include <cmath>
#include <memory>

namespace {

// Each test starts with one 100 × 50 × 30 block as the current body and one of its 100-long edges
// in m_edge. A test queues its wizard answers first and then drives the command by events and
// steps, as the user's clicks would.
class DivideEdgesTest : public SolidFixture {
protected:
    DivideEdgesTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;", 1, 0));
        m_app = GetModelerApp();
        ASSERT_NE(m_app, nullptr);
        m_app->SetPickMode(127, 8);
        m_app->SetPickModeBits(8);
        m_edge = LongEdge();
        // Edge numbers start at 1, so 0 can only mean that LongEdge found nothing. Stopping here
        // keeps the tests from picking a meaningless edge.
        ASSERT_NE(m_edge, 0);
    }
    void TearDown() override
    {
        m_app->SetPickMode(127, 1);
        m_app->SetPickModeBits(1);
        // The registry outlives a test, so both values are put back to 0 and 2. Otherwise a count
        // such as the 4 typed below could be left for the next test to find.
        CRegistry registry;
        registry.WriteInt("Tools\\Command-793e", "Edge Divide Mode", 0);
        registry.WriteInt("Tools\\Command-793e", "Edge Divide Number", 2);
        SolidFixture::TearDown();
    }

    // A live edge of the block 100 long.
    static int LongEdge()
    {
        const int body = rbBCurrent();
        // The numbering also covers edges that are no longer live, so the status is checked before
        // the length. Several edges of the block are 100 long; the lowest-numbered one is
        // returned.
        for (int e = 1; e <= rbBEdgeNumber(body); ++e)
            if (rbEStatus(body, e) == 1 && std::fabs(raELength(body, e) - 100) < 1e-6) return e;
        return 0;
    }
    static int LiveEdges()
    {
        int count = 0;
        // Dead numbers add 0, so the result can be smaller than rbBEdgeNumber.
        for (int e = 1; e <= rbBEdgeNumber(rbBCurrent()); ++e) count += rbEStatus(rbBCurrent(), e) == 1 ? 1 : 0;
        return count;
    }

    // Only the face-set and edge-sequence flags are chosen by the test. The other three are read
    // first and handed back unchanged, because SetPickMode takes all five together.
    void Start(CModelCommand& command, int faceSet, int edgeSeq)
    {
        int set = 0, seq = 0, loopAuto = 0, edgeAuto = 0, navigator = 0;
        command.GetPickState(set, seq, loopAuto, edgeAuto, navigator);
        command.SetPickMode(faceSet, edgeSeq, loopAuto, edgeAuto, navigator);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }
    // The wizard's method page: the method's radio and, for a count, the count; then Finish.
    void AnswerWizard(int radio, const char* count = nullptr)
    {
        // The answer is only queued here and runs when the wizard opens, so this call must come
        // before the step that opens it. Radio and count are captured by value because this
        // function has returned by then; count stays a bare pointer, so pass a literal.
        responder.Then(31022, [radio, count](CDialogDriver& d) {
            d.Click(radio);
            if (count) d.Type(5222, count);
            d.Click(ID_WIZFINISH);
        });
    }
    // Besides building the text, this stores the edge's first vertex in m_vertex, which is why
    // that field is mutable. Call it before handing m_vertex to PickElements, or the pick carries
    // vertex 0.
    std::string Edge() const
    {
        int v1 = 0, v2 = 0;
        rbEVertex(rbBCurrent(), m_edge, &v1, &v2);
        m_vertex = v1;
        return FormatString("#J{JID[%d,%d,%d,%d]}", rbMCurrent(), rbBCurrent(), m_edge, v1).c_str();
    }

    CModelerApp* m_app = nullptr;
    int m_edge = 0;
    mutable int m_vertex = 0;
};

TEST_F(DivideEdgesTest, TheEdgeModeGetsTheEdgeDivisionClass)
{
    const CommandCreator creator = FindCommandClass(31022);
    ASSERT_NE(creator, nullptr);
    // The creator hands back a plain pointer, so the unique_ptr takes over deleting the command.
    std::unique_ptr<CModelCommand> command(creator(31022));
    EXPECT_NE(dynamic_cast<CDivideEdgesCommand*>(command.get()), nullptr);
}

TEST_F(DivideEdgesTest, ByNumberTheSingleEdgeIsCutIntoEqualPieces)
{
    const std::string edge = Edge();
    const int before = LiveEdges();
    Recording<CDivideEdgesCommand> divide(31022);
    Start(divide, 0, 0);
    PickElements(*divide.GetArgument(0), kKindEdge, {m_edge}, m_vertex);
    AnswerWizard(4404, "4");
    divide.NextStep(kEventLButtonUp);
    // Nothing pending proves that the wizard really opened and used the queued answer.
    EXPECT_EQ(responder.Pending(), 0);
    divide.HandleEvent(m_view, kEventFinishList, 0, 0, 0);
    ASSERT_EQ(divide.sent.size(), 1u);
    EXPECT_EQ(std::string(divide.sent[0]), edge + "  $J2E #j{4} $dived3");
    EXPECT_EQ(divide.HasFailed(), 0);
    // Four pieces in place of one edge make three more live edges.
    EXPECT_EQ(LiveEdges(), before + 3);
    EXPECT_EQ(divide.m_nDivideNumber, 4);
}

TEST_F(DivideEdgesTest, TheTextFollowsTheKindsOfBothArguments)
{
    const struct {
        int edgeKind, dividerKind, divideMode;
        const char* tail;   // none: no word for the pair
    } cases[] = {
        {0x10000009, 8, 3, " $J2E #j{2} $dived3"},
        {0x1000000c, 8, 3, " #j{2} $dived6"},
        {0x10000009, 5, 2, " #l{12.500000} $dived2"},
        {0x1000000c, 5, 2, " #l{12.500000} $dived10"},
        {0x10000009, 0x1000000B, 1, nullptr},
        {0x1000000c, 0x10000005, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail ? c.tail : "no word");
        CDivideEdgesCommand divide(31022);
        divide.GetArgument(0)->SetKind(c.edgeKind, 0, 0);
        divide.GetArgument(1)->SetKind(c.dividerKind, c.dividerKind == 5 ? 1 : 0, 0);
        // Count and length are both set in every case, so the tail shows which one the kinds
        // selected: "#j{2}" from the count or "#l{12.500000}" from the length.
        divide.m_nDivideNumber = 2;
        divide.m_dLength = 12.5;
        const auto text = divide.CommandText();
        EXPECT_EQ(text.has_value(), c.tail != nullptr);
        const std::string tail = c.tail ? c.tail : "";
        // Only the end of the text is compared, as its front depends on the picks. For the 19
        // characters of " $J2E #j{2} $dived3" the comparison starts 19 from the end; the min keeps
        // a shorter text from giving a negative start.
        if (text) EXPECT_EQ(std::string(*text).substr(std::string(*text).size() - std::min(tail.size(), std::string(*text).size())), tail);
    }
}

TEST_F(DivideEdgesTest, APairWithoutAWordSendsNothingBeepsAndKeepsTheEdge)
{
    Recording<CDivideEdgesCommand> divide(31022);
    Start(divide, 1, 0);   // face sets while the edge is single: no word divides one edge by a face set
    PickElements(*divide.GetArgument(0), kKindEdge, {m_edge}, 1);
    AnswerWizard(4402);
    divide.NextStep(kEventLButtonUp);
    const int face = 1;
    PickElements(*divide.GetArgument(1), kKindLoop, {face});
    // Messages from the earlier steps are dropped, so the single beep counted below belongs to the
    // Enter event.
    m_messages.Clear();
    bool askedAgain = false;
    // This second answer runs only if the command opens the wizard again, and the flag records
    // that. Cancelling then lets the event return.
    responder.Then(31022, [&](CDialogDriver& d) {
        askedAgain = true;
        d.Click(IDCANCEL);
    });
    divide.HandleEvent(m_view, kEventEnter, 0, 0, 0);
    EXPECT_TRUE(divide.sent.empty());
    EXPECT_EQ(Beeps(), 1u);
    EXPECT_TRUE(askedAgain) << "the wizard asks for another method for the kept edge";
}

}  // namespace

namespace {

TEST_F(DivideEdgesTest, StartedFromTheMenuItAsksForTheEdge)
{
    CCommandManager::Execute(31022);
    CModelCommand* command = CCommandManager::GetCommand(0);
    ASSERT_NE(command, nullptr);
    EXPECT_NE(dynamic_cast<CDivideEdgesCommand*>(command), nullptr);
    // The manager holds the command it started, so it is cleared here; the pointer above must not
    // be used afterwards.
    CCommandManager::DeleteAll();
}

}  // namespace
