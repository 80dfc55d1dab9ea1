// The draft extrusion: a taper given to each edge of a rectangle under the taper label, then a typed height: the
// tapered solid the kit makes; the corner mode's word; a height of 0 sends nothing.
#include "DraftExtrudeCommand.h"
#include "framework/ElementRef.h"
#include "Registry.h"
#include "SolidFixture.h"

#include <cmath>
#include <numbers>

namespace {

// Tapers the four edges of a 100 x 50 rectangle one by one, then types a height and checks the
// draft text and the volume of the solid. Taper must run first: it sends one text for each edge
// and leaves the command at step 1, where TypeHeight can open the height panel. The extrusion is
// therefore the fifth text, sent[4]. Angle, height and corner mode are kept in the registry, so
// TearDown sets them back to 0.
class DraftExtrudeTest : public SolidFixture {
protected:
    DraftExtrudeTest() : SolidFixture(2) {}

    void TearDown() override
    {
        for (const char* name : {"Angle", "Height"}) CRegistry().WriteDouble("Tools\\Command-7dc0", name, 0.0);
        CRegistry().WriteInt("Tools\\Command-7dc0", "Coner Mode", 0);
        SolidFixture::TearDown();
    }

    // Draws the rectangle, starts the command and tapers every edge of it by 10 degrees.
    void Taper(Recording<CDraftExtrudeCommand>& command)
    {
        const int shell =
            MakeShell("[ #c{Coord[0,0,0]} #c{Coord[100,0,0]} #c{Coord[100,50,0]} #c{Coord[0,50,0]} ] #m{1} $polyln $pop;");
        // Each edge picked at the vertex where the profile's loop enters it.
        int pairs = 0;
        int* listed = rbLEdgeVertex(rbBCurrent(), shell, &pairs);
        // The array holds pairs of edge and vertex, so four edges give eight numbers. They are
        // copied before the array is released.
        const std::vector<int> all(listed, listed + 2 * pairs);
        db_Free(listed);
        int set = 0, edgeSeq = 0, loopAuto = 0, edgeAuto = 0, navigator = 0;
        // The current pick modes are read first so that only the edge sequence is switched off.
        // Each pick then stands for one edge, which can take its own angle.
        command.GetPickState(set, edgeSeq, loopAuto, edgeAuto, navigator);
        command.SetPickMode(set, 0, loopAuto, edgeAuto, navigator);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        for (size_t i = 0; i + 1 < all.size(); i += 2) {
            CPickArgument& taper = *command.GetArgument(0);
            PickElements(taper, kKindEdge, {all[i]}, all[i + 1]);
            // SetTaperAngle opens the panel itself, so the answer must be waiting before the call.
            responder.Then(1050, [](CDialogDriver& d) {
                d.Type(4101, "10");
                d.Click(IDOK);
            });
            command.SetTaperAngle();
            const char* label = trGetLabel(trGetCurrentNode());
            EXPECT_EQ(CString(label ? label : ""), command.GetName());
            // Emptying the argument keeps an edge already tapered out of the next pass.
            taper.Reset();
        }
        EXPECT_EQ(int(command.sent.size()), 4);
        const std::string name = command.GetName().c_str();
        EXPECT_EQ(name.substr(name.size() - std::string("角設定").size()), "角設定");
        command.HandleEvent(m_view, kEventEnter, 0, 0, 0);
        ASSERT_EQ(command.GetStep(), 1);
    }

    void TypeHeight(Recording<CDraftExtrudeCommand>& command, const char* height, int cornerRadio)
    {
        // The answer is copied into the lambda because it runs later, inside the event that opens
        // the panel.
        responder.Then(1093, [=](CDialogDriver& d) {
            d.Type(4101, height);
            d.Click(cornerRadio);
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventToggleSheet, 0, 0, 0);
    }
};

TEST_F(DraftExtrudeTest, ATypedHeightDraftsTheTaperedRectangle)
{
    Recording<CDraftExtrudeCommand> command(32304);
    Taper(command);
    TypeHeight(command, "100", 4401);
    ASSERT_EQ(command.sent.size(), 5u);
    const std::string text = command.sent[4].c_str();
    EXPECT_NE(text.find("$draft3"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 14), " $L2S1 $revshl") << text;
    EXPECT_EQ(command.HasFailed(), 0) << text << " error " << ((m_document->GetErrorCode() >> 10) & 0xFFF);
    const double h = 100, a = 100, b = 50, t = std::tan(10 * std::numbers::pi / 180);
    // At height z both sides have shrunk by 2zt, so the volume is the integral of (a - 2zt)(b -
    // 2zt) from 0 to h. With t about 0.1763 the top measures about 64.7 x 14.7 and the volume is
    // about 276964.
    const double volume = h * a * b - h * h * t * (a + b) + 4.0 / 3.0 * h * h * h * t * t;
    EXPECT_NEAR(LastShell()[0] / volume - 1.0, 0.0, 1e-6);
}

TEST_F(DraftExtrudeTest, TheCornerModeAndAZeroHeight)
{
    Recording<CDraftExtrudeCommand> command(32304);
    Taper(command);
    // The corner mode is taken over even though nothing is sent. The command stays usable, so the
    // next height sends the fifth text, now with $draft1 instead of $draft3.
    TypeHeight(command, "0", 4402);
    EXPECT_EQ(command.sent.size(), 4u) << "a height of 0 sends nothing";
    EXPECT_EQ(command.m_nCornerMode, 1);
    TypeHeight(command, "100", 4402);
    ASSERT_EQ(command.sent.size(), 5u);
    EXPECT_NE(std::string(command.sent[4]).find("$draft1"), std::string::npos);
}

}  // namespace
