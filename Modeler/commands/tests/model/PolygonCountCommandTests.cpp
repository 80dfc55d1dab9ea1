// The polygon count: the count of the mirror's tessellation, the camera given back, the time line's form and a
// longer turn taking longer; Cancel in the options panel counts nothing.
#include "Lib/Camera.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "Lib/Loop.h"
#include "Lib/MirrorModel.h"
#include "PolygonCountCommand.h"
#include "SolidFixture.h"

#include <regex>

namespace {

class PolygonCountTest : public SolidFixture {
protected:
    PolygonCountTest() : SolidFixture(2) {}

    // Runs the command with the turn steps typed into the options panel; the result panel's text.
    std::string Run(const char* step, bool zoom)
    {
        std::string shown;
        // Both panels are answered from inside HandleEvent, so the answers must be queued before
        // the command starts. A click flips the check box, hence the look at its state first. If
        // the result panel never opens, the returned text stays empty.
        responder.Then(1082, [&](CDialogDriver& d) {
            d.Type(4101, step);
            d.Type(4102, step);
            if (bool(d.Check(4302)) != zoom) d.Click(4302);
            d.Click(IDOK);
        });
        responder.Then(1029, [&](CDialogDriver& d) {
            shown = d.Text(4101).c_str();
            d.Click(IDOK);
        });
        CPolygonCountCommand command(39004);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        return shown;
    }

    // The triangles of the mirror's loops, walked here from the kit's tessellation runs.
    int MirrorTriangles()
    {
        // A run of n vertices counts as n - 2 triangles, so one of 6 adds 4. The walk goes from
        // bodies to loops, their polygons and each polygon's linked runs.
        int triangles = 0;
        CModel* model = m_document->GetDisplayList()->GetModel();
        for (CElement* element : model->bodies.Elements())
            for (CElement* item : static_cast<CBody*>(element)->loops.Elements()) {
                const auto* loop = static_cast<CLoop*>(item);
                for (int i = 0; i < loop->PolygonCount(); ++i)
                    for (const dbPolyRun* run = loop->PolygonAt(i).runs; run; run = run->next)
                        triangles += run->count - 2;
            }
        return triangles;
    }

    // Reads the time back as a whole number: "1.23secs" gives 1 * 100 + 23 = 123. A text without a
    // time gives -1, which callers can tell from a true 0.
    static long long Hundredths(const std::string& text)
    {
        std::smatch match;
        if (!std::regex_search(text, match, std::regex("([0-9]+)\\.([0-9]{2})secs"))) return -1;
        return std::stoll(match[1]) * 100 + std::stoll(match[2]);
    }
};

TEST_F(PolygonCountTest, TimeLineShowsHundredthsOfASecond)
{
    // The fraction keeps two digits, so 7 reads 0.07, and 6000 stays in seconds as 60.00.
    const struct {
        long long hundredths;
        const char* line;
    } cases[] = {{0, "0.00secs"}, {7, "0.07secs"}, {123, "1.23secs"}, {6000, "60.00secs"}};
    for (const auto& c : cases) EXPECT_EQ(CPolygonCountCommand::TimeLine(c.hundredths), CString(c.line));
}

TEST_F(PolygonCountTest, CountsTheMirrorsPolygonsAndGivesTheCameraBack)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #r{50} #l{100} #j{4} $Cylind $pop;", 1, 0));
    // Held by value, so the turning and zooming during the run can't alter what the later camera
    // is compared with.
    const CCamera before = m_view->GetViewport()->GetCamera();
    const std::string shown = Run("90", true);
    const CCamera after = m_view->GetViewport()->GetCamera();
    EXPECT_EQ(after.azimuth, before.azimuth);
    EXPECT_EQ(after.elevation, before.elevation);
    EXPECT_EQ(after.zoom, before.zoom);
    EXPECT_EQ(after.distance, before.distance);
    // Counted after the run, from the tessellation as it then stands. The check above 0 keeps an
    // empty mirror from matching a reported count of 0.
    const int triangles = MirrorTriangles();
    EXPECT_GT(triangles, 0);
    EXPECT_NE(shown.find(FormatString("ポリゴン数 : %d", triangles).c_str()), std::string::npos) << shown;
    EXPECT_GE(Hundredths(shown), 0) << shown;
}

TEST_F(PolygonCountTest, ALongerTurnTakesLonger)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #r{50} #l{100} #j{4} $Cylind $pop;", 1, 0));
    // Steps of 180 without zoom make a far shorter run than steps of 1 with it. Times are compared
    // in hundredths and must differ strictly, so the two runs are set far apart.
    const long long shortTurn = Hundredths(Run("180", false));
    const long long longTurn = Hundredths(Run("1", true));
    EXPECT_GT(longTurn, shortTurn);
}

TEST_F(PolygonCountTest, CancelledOptionsShowNothing)
{
    // No answer is queued for the result panel, as none may open. Nothing pending afterwards
    // proves that the options panel did open and took the cancel.
    responder.Then(1082, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CPolygonCountCommand command(39004);
    EXPECT_EQ(command.HandleEvent(m_view, kEventStart, 0, 0, 0), 0);
    EXPECT_EQ(responder.Pending(), 0);
}

}  // namespace
