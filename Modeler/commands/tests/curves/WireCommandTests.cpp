// The wire commands on the work plane: the texts clicked and typed points compose, what the kernel makes of them,
// the input each refuses, the polyline's axis rule, and the kernel errors reported from the family's table.
#include "CustomCommand.h"
#include "DialogResponder.h"
#include "Lib/GLViewport.h"
#include "KitErrorMessages.h"
#include "KitLanguage.h"
#include "ArcCommands.h"
#include "panels/DlgOffsetCurve.h"
#include "EllipseCommands.h"
#include "GuideAxisCommands.h"
#include "HelixCommand.h"
#include "LineCircleCommands.h"
#include "MessageService.h"
#include "PolygonCommands.h"
#include "PolylineCommand.h"
#include "RectangleCommands.h"
#include "ThroughPicksCommands.h"
#include "WireEditCommands.h"
#include "ResourceIds.h"
#include "framework/SheetParam.h"
#include "Resources.h"
#include "WireCommands.h"
#include "WireFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

// Composes a work plane point as the commands write it, with a trailing space. The coordinates are
// strings, so the expected digits and signs are literal: T("10.000000", "0.000000") gives
// "#t{XY[[10.000000,0.000000]]} ".
std::string T(const char* x, const char* y)
{
    return std::string("#t{XY[[") + x + "," + y + "]]} ";
}

using Maker = std::function<CModelCommand&(WireFixture&)>;

// Binds a command class to an id without creating the command. The tables can thus be built up
// front, and each command starts only when its case is reached. The id is passed along because one
// class may serve several ids, as CPolylineCommand does.
template <class Member>
Maker Make(int id)
{
    return [id](WireFixture& fixture) -> CModelCommand& { return fixture.Run<Member>(id); };
}

class WireCommandTest : public WireFixture {
protected:
    using Input = std::function<void(WireCommandTest&, CModelCommand&)>;

    // Builds an input that clicks the points in order and then does nothing (0), presses Enter (1)
    // or closes the figure (2). The points are captured by value because the returned function
    // outlives the call.
    static Input Clicks(std::vector<std::pair<double, double>> points, int end = 0)
    {
        return [points, end](WireCommandTest& t, CModelCommand& c) {
            for (const auto& [x, y] : points) t.Click(c, x, y);
            if (end == 1) t.Enter(c);
            if (end == 2) t.Close(c);
        };
    }
};

// Runs every case through a command of its own and compares the whole text, spaces included. On
// the axis polyline segments alternate between horizontal and vertical: (10,10) after (0,0)
// becomes (0,10), (5,12) becomes (5,10) and (7,20) becomes (5,20). With (15,3) after (12,3) a
// vertical segment is due, so x stays 12 and y is already 3; the point falls on the one before and
// is dropped.
TEST_F(WireCommandTest, InputComposesTheTextTheKernelTakes)
{
    const struct {
        const char* what;
        Maker make;
        Input input;
        std::string text;
        bool refused = false;   // by the kernel, which reports it
    } cases[] = {
        {"polyline by Enter", Make<CPolylineCommand>(32100), Clicks({{0, 0}, {10, 0}}, 1),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + "] #m{0} $polylnX"},
        {"polyline closed", Make<CPolylineCommand>(32100), Clicks({{0, 0}, {10, 0}, {10, 5}}, 2),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("10.000000", "5.000000") +
             "] #m{1} $polylnX"},
        {"a click on the last point adds nothing", Make<CPolylineCommand>(32100),
         Clicks({{0, 0}, {10, 0}, {10, 0}}, 1),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + "] #m{0} $polylnX"},
        {"axis polyline: a 45 degree diagonal goes vertical, then the segments alternate",
         Make<CPolylineCommand>(32103), Clicks({{0, 0}, {10, 10}, {5, 12}, {7, 20}}, 1),
         "[ " + T("0.000000", "0.000000") + T("0.000000", "10.000000") + T("5.000000", "10.000000") +
             T("5.000000", "20.000000") + "] #m{0} $polylnX"},
        {"axis polyline: an aligned point on the one before is dropped", Make<CPolylineCommand>(32103),
         Clicks({{0, 0}, {10, 0}, {10, 3}, {12, 3}, {15, 3}}, 1),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("10.000000", "3.000000") +
             T("12.000000", "3.000000") + "] #m{0} $polylnX"},
        {"axis polyline: a typed point follows the dominant direction only", Make<CPolylineCommand>(32103),
         [](WireCommandTest& t, CModelCommand& c) {
             // Typed points need not alternate. From (0,0) to (10,4) x dominates, giving (10,0);
             // from there to (12,1) the steps are 2 and 1, so x wins again and gives (12,0). Two
             // horizontal segments in a row stay in the text.
             t.TypePoint(c, 0, 0);
             t.TypePoint(c, 10, 4);
             t.TypePoint(c, 12, 1);
             t.Enter(c);
         },
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("12.000000", "0.000000") +
             "] #m{0} $polylnX"},
        {"guide polyline", Make<CPolylineCommand>(32720), Clicks({{0, 0}, {10, 0}}, 1),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + "] #m{0} $axlnX6"},
        {"spline", Make<CSplineCommand>(32117), Clicks({{0, 0}, {10, 5}, {20, 0}}, 1),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "5.000000") + T("20.000000", "0.000000") +
             "]#m{0} $curveX1 $pop;"},
        {"line", Make<CLineTwoPointsCommand>(32101), Clicks({{0, 0}, {10, 0}}),
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + " #m{0} $lineX1 $pop;"},
        {"line by typed points", Make<CLineTwoPointsCommand>(32101),
         [](WireCommandTest& t, CModelCommand& c) {
             // Typed points give the same text as clicked ones, and the second completes the line
             // without Enter.
             t.TypePoint(c, 0, 0);
             t.TypePoint(c, 10, 0);
         },
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + " #m{0} $lineX1 $pop;"},
        {"line straight up", Make<CLineAngleLengthCommand>(32102), Clicks({{0, 0}, {0, 5}, {3, 10}}),
         T("0.000000", "0.000000") + "#l{10.000000} #u{Coord[1,0,0]} #a{90.000000} #m{0} #m{0} $lineX2;"},
        {"line straight down", Make<CLineAngleLengthCommand>(32102), Clicks({{0, 0}, {0, -5}, {0, -10}}),
         T("0.000000", "0.000000") + "#l{10.000000} #u{Coord[1,0,0]} #a{90.000000} #m{1} #m{0} $lineX2;"},
        {"line at a typed 270 degrees for a typed length", Make<CLineAngleLengthCommand>(32102),
         [](WireCommandTest& t, CModelCommand& c) {
             // The first typed value is the angle and the second the length. 270 degrees go out as
             // 360 - 270 = 90 with #m{1}, the same text as the line clicked straight down. When
             // the end is clicked, it is projected onto the direction: (3,10) on a vertical line
             // gives a length of 10.
             t.Click(c, 0, 0);
             t.TypeLength(c, 270);
             t.TypeLength(c, 10);
         },
         T("0.000000", "0.000000") + "#l{10.000000} #u{Coord[1,0,0]} #a{90.000000} #m{1} #m{0} $lineX2;"},
        {"circle with a free radius point", Make<CCircleCentreRadiusCommand>(32104), Clicks({{0, 0}, {10, 0}}),
         T("0.000000", "0.000000") + "#r{10.000000} #m{0} $circX1 $pop;"},
        {"circle with a typed radius", Make<CCircleCentreRadiusCommand>(32104),
         [](WireCommandTest& t, CModelCommand& c) {
             // A typed length takes the place of the radius point and ends the command just as the
             // click would.
             t.Click(c, 0, 0);
             t.TypeLength(c, 7.5);
         },
         T("0.000000", "0.000000") + "#r{7.500000} #m{0} $circX1 $pop;"},
        {"circle through a point", Make<CCircleCentrePointCommand>(32105), Clicks({{0, 0}, {0, 10}}),
         T("0.000000", "0.000000") + T("0.000000", "10.000000") + " #m{0} $circX2 $pop;"},
        {"circle on a diameter, no $pop", Make<CCircleDiameterCommand>(32108), Clicks({{0, 0}, {10, 0}}),
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + "#r{5.000000} #m{0} $circX3;"},
        {"circle of a typed radius through two points", Make<CRadiusThroughPicksCommand>(32106),
         [](WireCommandTest& t, CModelCommand& c) {
             // Clicks only builds a function, so it is called here at once with the test and the
             // command. The points are 10 apart, so a circle through both needs a radius of at
             // least 5; 8 is enough.
             Clicks({{0, 0}, {10, 0}})(t, c);
             t.TypeLength(c, 8);
         },
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + "#r{8.000000} #m{0} $circX3 $pop;"},
        {"circle through three points", Make<CThroughThreePicksCommand>(32107), Clicks({{0, 0}, {10, 0}, {0, 10}}),
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("0.000000", "10.000000") + "#m{0} $circX4 $pop;"},
        {"arc by centre, start and end", Make<CArcCentreCommand>(32109), Clicks({{0, 0}, {10, 0}, {0, -10}}),
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + "#a{270.000000} #m{0} #m{0} $arcX1 $pop;"},
        {"arc of a typed sweep of -90", Make<CArcCentreCommand>(32109),
         [](WireCommandTest& t, CModelCommand& c) {
             // A negative sweep is sent as its size with #m{1}. The clicked arc above runs from
             // (10,0) to (0,-10) counter-clockwise, so it goes out as 270 with #m{0}.
             Clicks({{0, 0}, {10, 0}})(t, c);
             t.TypeLength(c, -90);
         },
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + "#a{90.000000} #m{1} #m{0} $arcX1 $pop;"},
        {"arc by centre and two ends", Make<CArcCentreCommand>(32110), Clicks({{0, 0}, {10, 0}, {0, 10}}),
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("0.000000", "10.000000") + "#m{0} $arcX2 $pop;"},
        {"arc by centre, radius, direction and end", Make<CArcCentreRadiusCommand>(32111),
         Clicks({{0, 0}, {10, 0}, {0, 5}, {-10, 0}}),
         T("0.000000", "0.000000") + "#r{10.000000} #u{Coord[0.000000,5.000000,0]} #a{90.000000} #m{0} #m{0} $arcX3 $pop;"},
        {"arc of a typed radius between two points", Make<CRadiusThroughPicksCommand>(32112),
         [](WireCommandTest& t, CModelCommand& c) {
             // The same class as the circle of id 32106, but under this id the text has a second
             // #m{0} and ends in another kernel command.
             Clicks({{0, 0}, {10, 0}})(t, c);
             t.TypeLength(c, 8);
         },
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + "#r{8.000000} #m{0} #m{0} $arcX4 $pop;"},
        {"arc through three points", Make<CThroughThreePicksCommand>(32113), Clicks({{0, 0}, {5, 5}, {10, 0}}),
         T("0.000000", "0.000000") + T("5.000000", "5.000000") + T("10.000000", "0.000000") + "#m{0} $arcX5 $pop;"},
        {"ellipse by centre, axis end and a typed second radius", Make<CEllipseThreePointsCommand>(32114),
         [](WireCommandTest& t, CModelCommand& c) {
             // The typed 4 becomes a point square to the axis: with the axis along X from (0,0),
             // that is (0,4).
             Clicks({{0, 0}, {10, 0}})(t, c);
             t.TypeLength(c, 4);
         },
         T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("0.000000", "4.000000") + "#m{0} $ellipX1 $pop;"},
        {"ellipse by a typed radius and angle and a second radius", Make<CEllipseAxesCommand>(32115),
         [](WireCommandTest& t, CModelCommand& c) {
             // The typed pair is a radius and an angle in degrees, not a position: 20 and 30 give
             // the direction (cos 30, sin 30) = (0.866025, 0.5) and #r{20}. The box ellipse below
             // has its centre at (5,2), the middle of (0,0) and (10,4), and half the sides, 5 and
             // 2, as radii; its third click only gives the direction, (15,2) - (5,2) = (10,0).
             t.Click(c, 0, 0);
             t.TypePoint(c, 20, 30);
             t.TypeLength(c, 5);
         },
         T("0.000000", "0.000000") + " #u{Coord[0.866025,0.500000,0]} #r{20.000000} #r{5.000000} $ellipX2 $pop;"},
        {"ellipse in a box", Make<CEllipseBoxCommand>(32116), Clicks({{0, 0}, {10, 4}, {15, 2}}),
         "#t{XY[[5.000000,2.000000]]} #u{Coord[10.000000,0.000000,0]} #r{5.000000} #r{2.000000} $ellipX2 $pop;"},
        {"rectangle by corners", Make<CRectangleCommand>(32123), Clicks({{0, 0}, {10, 5}}),
         "[ " + T("0.000000", "0.000000") + T("10.000000", "0.000000") + T("10.000000", "5.000000") +
             T("0.000000", "5.000000") + "] #m{1} $polylnX $pop;"},
        {"rectangle by corners on one vertical", Make<CRectangleCommand>(32123), Clicks({{0, 0}, {0, 5}}),
         "[ " + T("0.000000", "0.000000") + T("0.000000", "0.000000") + T("0.000000", "5.000000") +
             T("0.000000", "5.000000") + "] #m{1} $polylnX $pop;", true},
        {"rectangle by centre", Make<CRectangleCommand>(32124), Clicks({{0, 0}, {10, 5}}),
         "[ " + T("10.000000", "5.000000") + T("10.000000", "-5.000000") + T("-10.000000", "-5.000000") +
             T("-10.000000", "5.000000") + "] #m{1} $polylnX $pop;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand* command = &c.make(*this);
        c.input(*this, *command);
        const WireRecord& record = Record(*command);
        // An ASSERT, because front() below needs an entry. When it fails, the remaining cases are
        // not run.
        ASSERT_EQ(record.sent.size(), 1u);
        EXPECT_EQ(record.sent.front(), c.text);
        // The corner rectangle on one vertical is the case that fails here: its text is sent and
        // the kernel turns it down. The centre rectangle on one vertical never gets that far, as
        // the degenerate input test shows.
        EXPECT_EQ(command->HasFailed(), c.refused ? 1 : 0);
        EXPECT_EQ(command->GetStep(), 0) << "ready for the next figure";
        // A refused case leaves its error in the recorder, so it is emptied before the next one.
        m_messages.Clear();
    }
}

// Checks the geometry instead of the text, through the number of new edges and their total length.
// The expected lengths follow from the clicks: (0,0) to (3,4) is 5, the 10 x 5 rectangle is 2 *
// (10 + 5) = 30, and the arc from (10,0) to (0,-10) is three quarters of a circle of radius 10.
TEST_F(WireCommandTest, TheKernelMakesTheFiguresOnTheWorkPlane)
{
    const struct {
        const char* what;
        Maker make;
        Input input;
        int edges;
        double length;
        bool closed;
    } cases[] = {
        {"rectangle 10 x 5", Make<CRectangleCommand>(32123), Clicks({{0, 0}, {10, 5}}), 4, 30, true},
        {"circle of radius 10", Make<CCircleCentreRadiusCommand>(32104), Clicks({{0, 0}, {10, 0}}), 1,
         2 * std::numbers::pi * 10, true},
        {"polyline", Make<CPolylineCommand>(32100), Clicks({{0, 0}, {10, 0}, {10, 5}}, 1), 2, 15, false},
        {"line", Make<CLineTwoPointsCommand>(32101), Clicks({{0, 0}, {3, 4}}), 1, 5, false},
        {"circle on a diameter", Make<CCircleDiameterCommand>(32108), Clicks({{0, 0}, {20, 0}}), 1,
         2 * std::numbers::pi * 10, true},
        {"arc of three quarters", Make<CArcCentreCommand>(32109), Clicks({{0, 0}, {10, 0}, {0, -10}}), 1,
         2 * std::numbers::pi * 10 * 0.75, false},
        {"circle through three points", Make<CThroughThreePicksCommand>(32107), Clicks({{-10, 0}, {10, 0}, {0, 10}}),
         1, 2 * std::numbers::pi * 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The figures pile up in one body, so the edge count is taken afresh for each case;
        // EdgesAfter then looks only at the edges added since.
        const int before = rbBEdgeNumber(m_body);
        CModelCommand* command = &c.make(*this);
        c.input(*this, *command);
        EXPECT_EQ(command->HasFailed(), 0);
        int count = 0;
        EXPECT_NEAR(EdgesAfter(before, count), c.length, 1e-6);
        EXPECT_EQ(count, c.edges);
        EXPECT_TRUE(m_messages.Messages().empty());
    }
}

// Input that cannot make a figure must leave the command waiting at the given step with nothing
// sent. Not every refusal beeps, so each case states which it is. A typed length where a point is
// wanted, for instance, is ignored silently and the step stays 0.
TEST_F(WireCommandTest, DegenerateInputIsAskedForAgainAndNeverSent)
{
    const struct {
        const char* what;
        Maker make;
        Input input;
        int step;       // the step asked again
        bool beep;
    } cases[] = {
        {"line on one point", Make<CLineTwoPointsCommand>(32101), Clicks({{1, 1}, {1, 1}}), 1, false},
        {"circle of a typed radius 0", Make<CCircleCentreRadiusCommand>(32104),
         [](WireCommandTest& t, CModelCommand& c) {
             // A radius of 0 is refused whether it is typed or comes from a point on the centre,
             // as in the next case; both beep and ask for step 1 again.
             t.Click(c, 0, 0);
             t.TypeLength(c, 0);
         },
         1, true},
        {"circle of a radius point on the centre", Make<CCircleCentreRadiusCommand>(32104),
         Clicks({{2, 2}, {2, 2}}), 1, true},
        {"diameter on one point", Make<CCircleDiameterCommand>(32108), Clicks({{2, 2}, {2, 2}}), 1, false},
        {"rectangle on one point", Make<CRectangleCommand>(32123), Clicks({{2, 2}, {2, 2}}), 1, true},
        {"rectangle from the centre on one vertical", Make<CRectangleCommand>(32124), Clicks({{0, 0}, {0, 5}}), 1,
         true},
        {"a typed length where a point is wanted", Make<CLineTwoPointsCommand>(32101),
         [](WireCommandTest& t, CModelCommand& c) { t.TypeLength(c, 5); }, 0, false},
        {"a typed length at the centre", Make<CCircleCentreRadiusCommand>(32104),
         [](WireCommandTest& t, CModelCommand& c) { t.TypeLength(c, 5); }, 0, false},
        {"line with a typed length 0", Make<CLineAngleLengthCommand>(32102),
         [](WireCommandTest& t, CModelCommand& c) {
             // The second click fixes the direction along X. A typed length of 0 is refused
             // silently, while a click at (0,7) in the next case projects onto the start, also
             // giving a length of 0, and does beep.
             t.Click(c, 0, 0);
             t.Click(c, 5, 0);
             t.TypeLength(c, 0);
         },
         2, false},
        {"line with its end projecting onto the start", Make<CLineAngleLengthCommand>(32102),
         Clicks({{0, 0}, {5, 0}, {0, 7}}), 2, true},
        {"polygon of 2 sides", Make<CPolygonCommand>(32125),
         [](WireCommandTest& t, CModelCommand& c) {
             // Two sides is one too few and 361, in the next case, one too many: the polygon test
             // further down has 3 and 360 accepted.
             Clicks({{0, 0}, {10, 0}, {0, 10}})(t, c);
             t.TypeLength(c, 2);
         },
         3, true},
        {"polygon of 361 sides", Make<CPolygonCommand>(32126),
         [](WireCommandTest& t, CModelCommand& c) {
             Clicks({{0, 0}, {10, 0}, {0, 10}})(t, c);
             t.TypeLength(c, 361);
         },
         3, true},
        {"polygon with a radius point on the centre", Make<CPolygonCommand>(32125), Clicks({{1, 1}, {1, 1}}), 1,
         true},
        {"polygon with a direction point on the centre", Make<CPolygonCommand>(32125),
         Clicks({{1, 1}, {5, 1}, {1, 1}}), 2, true},
        {"arc with its radius point on the centre", Make<CArcCentreRadiusCommand>(32111), Clicks({{1, 1}, {1, 1}}),
         1, false},
        {"arc between one point twice", Make<CRadiusThroughPicksCommand>(32112), Clicks({{1, 1}, {1, 1}}), 1, false},
        {"circle through two points with no radius", Make<CRadiusThroughPicksCommand>(32106),
         [](WireCommandTest& t, CModelCommand& c) {
             // Both points are taken, but Enter alone gives no radius, so the command keeps
             // waiting at step 2.
             Clicks({{0, 0}, {5, 0}})(t, c);
             t.Enter(c);
         },
         2, false},
        {"ellipse of a typed axis of no length", Make<CEllipseAxesCommand>(32115),
         [](WireCommandTest& t, CModelCommand& c) {
             // The pair is a length of 0 at 30 degrees. Without a length there is no axis,
             // whatever the angle is, so step 1 is asked again.
             t.Click(c, 0, 0);
             t.TypePoint(c, 0, 30);
         },
         1, false},
        {"ellipse in a flat box", Make<CEllipseBoxCommand>(32116), Clicks({{0, 0}, {10, 0}}), 1, false},
        {"ellipse turned towards its centre", Make<CEllipseBoxCommand>(32116), Clicks({{0, 0}, {10, 4}, {5, 2}}), 2,
         false},
        {"polyline Enter on one point", Make<CPolylineCommand>(32100), Clicks({{0, 0}}, 1), 0, false},
        {"polyline Close on two points", Make<CPolylineCommand>(32100), Clicks({{0, 0}, {5, 0}}, 2), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared ahead of the input because Beeps is compared with an exact count for this case
        // alone.
        m_messages.Clear();
        CModelCommand* command = &c.make(*this);
        c.input(*this, *command);
        EXPECT_TRUE(Record(*command).sent.empty()) << (Record(*command).sent.empty() ? "" : Record(*command).sent[0]);
        EXPECT_EQ(command->GetStep(), c.step);
        EXPECT_EQ(Beeps(), c.beep ? 1u : 0u);
        // A refused point must not stay in its argument, or the next input would be added to it.
        // Cases that end at step 0 are checked by the step number only.
        if (c.step > 0) {
            EXPECT_FALSE(command->GetArgument(c.step)->HasPicks()) << "the step asks again";
        }
    }
}

// Carries the error number into FailWithNumber, which the kernel calls as a plain function and
// which therefore cannot capture the current case.
int g_failureNumber = 0;
// The body of a kernel command that does nothing but fail: it leaves the chosen number, packed as
// a custom error word, in dbErrCode.
int FailWithNumber(int, void*)
{
    dbErrCode = CustomErrorWord(g_failureNumber);
    return 0;
}

// The message depends on the command family as well as on the number: 2957 shows message 22319 for
// a rectangle but 22800 for a line. 22800 is also what the made-up 9999 gives, so it stands for
// numbers a family has no message of its own for.
TEST_F(WireCommandTest, KernelErrorsShowTheFamilysMessageAndClearTheInterpreter)
{
    // Defined once ahead of the loop, since every case runs the same kernel command and changes
    // only the number it fails with.
    ASSERT_EQ(ioDefineCommand("$wireFails", FailWithNumber), 0);
    const struct {
        Maker make;
        int number;
        UINT message;
    } cases[] = {
        {Make<CRectangleCommand>(32123), 2957, 22319}, {Make<CRectangleCommand>(32123), 2958, 22360},
        {Make<CRectangleCommand>(32123), 2762, 22800}, {Make<CLineTwoPointsCommand>(32101), 2767, 25006},
        {Make<CLineTwoPointsCommand>(32101), 2957, 22800}, {Make<CCircleDiameterCommand>(32108), 2516, 25007},
        {Make<CCircleDiameterCommand>(32108), 9999, 22800}, {Make<CSplineCommand>(32117), 2545, 25010},
        {Make<CSplineCommand>(32117), 3435, 22320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        m_messages.Clear();
        g_failureNumber = c.number;
        CModelCommand* command = &c.make(*this);
        // Goes to the kernel in place of the composed text. The #K{7} puts a value on the
        // interpreter's stack before the failure, so there is something left over for the command
        // to clear.
        Record(*command).replacement = "#K{7} $wireFails";
        Click(*command, 0, 0);
        Click(*command, 10, 5);
        // The spline gathers any number of points and needs Enter; the other commands complete
        // with the second click.
        if (command->GetArgument(0)->GetMultiple()) Enter(*command);
        ASSERT_EQ(Record(*command).sent.size(), 1u);
        const std::vector<RecordedMessage> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        CString expected;
        ASSERT_TRUE(AfxLoadString(c.message, expected));
        EXPECT_EQ(boxes[0].text, expected);
        EXPECT_EQ(Beeps(), 1u);
        // If the 7 were still on the stack, this $pop would take it. Status 3 shows that there was
        // nothing left to pop.
        EXPECT_EQ(ioInputObject("$pop;")->status, 3) << "the interpreter's stack was cleared";
        ioInputObject(";!");
        EXPECT_EQ(command->GetStep(), 0);
    }
}

// The third click gives the direction of the first corner, here straight up, and the others follow
// counter-clockwise. Id 32125 puts the corners on the circle of radius 10. Id 32126 puts the sides
// against it, so its corners lie at 10 / cos(180 / 4) = 14.142136. For three sides the second
// corner is at 90 + 120 = 210 degrees, which is (-8.660254, -5).
TEST_F(WireCommandTest, PolygonsPutTheirCornersOnOrOutsideTheCircle)
{
    // The corners are compared as text, so "-0.000000" is meant literally: a tiny negative
    // rounding error keeps its sign when it is printed.
    const struct {
        int id;
        const char* sides;
        std::vector<std::string> corners;
    } cases[] = {
        {32125, "4", {T("0.000000", "10.000000"), T("-10.000000", "0.000000"), T("-0.000000", "-10.000000"),
                      T("10.000000", "-0.000000")}},
        {32126, "4", {T("0.000000", "14.142136"), T("-14.142136", "0.000000"), T("-0.000000", "-14.142136"),
                      T("14.142136", "-0.000000")}},
        {32125, "3", {T("0.000000", "10.000000"), T("-8.660254", "-5.000000"), T("8.660254", "-5.000000")}},
        {32125, "360", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.sides);
        CModelCommand& command = Run<CPolygonCommand>(c.id);
        // The order is centre, radius point, direction point and then the number of sides, which
        // completes the polygon without Enter.
        Click(command, 0, 0);
        Click(command, 10, 0);
        Click(command, 0, 10);
        Type(command, c.sides);
        const WireRecord& record = Record(command);
        ASSERT_EQ(record.sent.size(), 1u);
        // The case with 360 sides lists no corners; it only shows that the largest number is
        // accepted and that the kernel makes the figure.
        if (!c.corners.empty()) {
            std::string text = "[  ";
            for (const std::string& corner : c.corners) text += corner;
            // Drops the space that ends the last corner, because the closing part brings its own.
            text.pop_back();
            EXPECT_EQ(record.sent[0], text + " ] #m{1} $polylnX $pop;");
        }
        EXPECT_EQ(command.HasFailed(), 0);
        EXPECT_EQ(command.GetStep(), 0);
    }
}

// Both polygons come from the same running command, which keeps the number of sides after
// returning to its first step. Enter instead of a number then takes the 5 typed before.
TEST_F(WireCommandTest, EnterKeepsThePolygonsLastNumberOfSides)
{
    CModelCommand& command = Run<CPolygonCommand>(32125);
    Click(command, 0, 0);
    Click(command, 10, 0);
    Click(command, 0, 10);
    Type(command, "5");
    Click(command, 0, 0);
    Click(command, 10, 0);
    Click(command, 10, 10);
    Enter(command);
    const WireRecord& record = Record(command);
    ASSERT_EQ(record.sent.size(), 2u);
    // Each corner writes one '#' and the closing #m{1} one more, so five sides give six.
    EXPECT_EQ(std::count(record.sent[1].begin(), record.sent[1].end(), '#'), 5 + 1);
}

// The edge is picked at (4,0), the side point is (5,5) and the distance is typed. Only a distance
// above 0 is sent; 0 and -3 beep and leave the command at step 2.
TEST_F(WireCommandTest, AnEdgeIsOffsetTowardsItsSidePointByATypedDistance)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#t{XY[[0,0]]} #t{XY[[10,0]]} #m{0} $lineX1 $pop;", 1, 0));
    // The line has just been added, so the edge count is also its number.
    const int edge = rbBEdgeNumber(m_body);
    const struct {
        const char* distance;
        bool sent;
    } cases[] = {{"0", false}, {"-3", false}, {"3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        m_messages.Clear();
        CModelCommand& command = Run<COffsetWireCommand>(32118);
        command.SetPickMode(0, 0, 0, 0, 0);
        // The first number of the id tells the kind of element: 4 for an edge here, 7 for a guide
        // axis and 2 for a body in the tests below.
        CElementRef pick(CId(4, rbMCurrent(), m_body, edge, 0), m_document);
        // This position, not the pixel of the event, comes back in the text as
        // XY[[4.000000,0.000000].
        pick.m_position = CCoord(4, 0, 0);
        pick.m_nPickType = command.GetArgument(0)->GetPickType();
        // The queued element is what the following button event picks, so it has to be in the
        // queue before the event is sent. The pixel 10, 10 is only a filler.
        Record(command).QueueElement(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        ASSERT_EQ(command.GetStep(), 1);
        Click(command, 5, 5);
        ASSERT_EQ(command.GetStep(), 2);
        const int before = rbBEdgeNumber(m_body);
        Type(command, c.distance);
        if (!c.sent) {
            EXPECT_TRUE(Record(command).sent.empty());
            EXPECT_EQ(command.GetStep(), 2) << "the distance is asked again";
            EXPECT_EQ(Beeps(), 1u);
            continue;
        }
        ASSERT_EQ(Record(command).sent.size(), 1u);
        EXPECT_EQ(Record(command).sent[0], FormatString("#t{XY[[4.000000,0.000000],A,EID[%d,%d]]} #l{3.000000} ", m_body,
                                                         edge) + T("5.000000", "5.000000") + " #m{0} $offcvX1");
        EXPECT_EQ(command.HasFailed(), 0);
        int count = 0;
        // An offset of a straight edge is parallel to it and just as long, hence 10 again.
        EXPECT_NEAR(EdgesAfter(before, count), 10, 1e-6);
        EXPECT_EQ(count, 1);
    }
}

// Only the distance is typed into the panel, so the direction in the text, along Z, is the one the
// panel offers. One edge, picked alone or as a chain, ends in $offcv1, and a chain of two edges in
// $offcv2.
TEST_F(WireCommandTest, OffsetCurvesTakeTheirDistanceAndDirectionFromThePanel)
{
    // Two edges in line: a chain the kernel can offset smoothly.
    ASSERT_TRUE(m_document->ExecuteCommand("[ #t{XY[[0,0]]} #t{XY[[10,0]]} #t{XY[[20,0]]} ] #m{0} $polylnX $pop;", 1, 0));
    // The polyline adds its two edges one after the other, so they are the last two numbers of the
    // body.
    const int second = rbBEdgeNumber(m_body), first = second - 1;
    int start = 0, end = 0;
    // The start vertex is part of the expected text: an edge is written as body, edge and the
    // vertex at the picked end.
    rbEVertex(m_body, first, &start, &end);
    const std::string along = " #l{5.000000} #u{Coord[0.000000,0.000000,1.000000]}";
    const struct {
        const char* what;
        int chain;
        std::vector<int> edges;
        bool ok;
        std::string text;   // its start, or the whole text for the one-pick chain
    } cases[] = {
        {"one edge of a chain", 1, {first}, true,
         FormatString("#J{JID[%d,%d,%d]}", m_body, first, start) + along + " $offcv1 $pop"},
        {"a chain of two edges", 1, {first, second}, true, "[ "},
        {"an edge end", 0, {first}, true, "#J{JID["},
        {"a cancelled panel", 0, {first}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand& command = Run<COffsetCurveCommand>(32204);
        command.SetPickMode(0, c.chain, 0, 0, 0);
        // Set before the picks, since without the chain option the panel opens from the pick
        // itself. The reference to the case is good because the panel is answered within the same
        // pass, which the Pending check confirms.
        responder.Then(IDD_OFFSET_CURVE, [&c](CDialogDriver& d) {
            d.Type(4101, "5");
            d.Click(c.ok ? IDOK : IDCANCEL);
        });
        const int before = rbBEdgeNumber(m_body);
        for (const int edge : c.edges) {
            int from = 0, to = 0;
            rbEVertex(m_body, edge, &from, &to);
            CElementRef pick(CId(4, rbMCurrent(), m_body, edge, from), m_document);
            pick.m_nPickType = command.GetArgument(0)->GetPickType();
            Record(command).QueueElement(pick);
            command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
        }
        // With the chain option the command goes on gathering edges until Enter; without it a
        // single pick completes the step.
        if (c.chain) Enter(command);
        EXPECT_EQ(responder.Pending(), 0);
        if (!c.ok) {
            EXPECT_TRUE(Record(command).sent.empty());
            continue;
        }
        ASSERT_EQ(Record(command).sent.size(), 1u);
        const std::string& text = Record(command).sent[0];
        // Only the single edge of a chain has its full text in the table; the other cases give
        // just the beginning and are completed by the searches below.
        if (c.edges.size() == 1 && c.chain) {
            EXPECT_EQ(text, c.text);
        } else {
            EXPECT_EQ(text.substr(0, c.text.size()), c.text) << text;
        }
        if (c.edges.size() == 2) {
            EXPECT_NE(text.find(along + " $offcv2 $pop"), std::string::npos) << text;
        }
        // The edge end closes its text with "$pop;", whereas the one-edge chain, compared in full
        // above, ends without the semicolon.
        if (!c.chain) {
            EXPECT_NE(text.find(along + " $offcv1 $pop;"), std::string::npos) << text;
        }
        EXPECT_EQ(command.HasFailed(), 0) << text << " " << KitErrorNumber(m_document->GetErrorCode());
        EXPECT_GT(rbBEdgeNumber(m_body), before) << "the kernel made the offset";
        EXPECT_EQ(command.GetStep(), 0);
    }
}

// OK needs a distance above 0 and a direction that is not zero. With the vector at (0,0,1), a 0 in
// field 4104 leaves no direction, while a 1 in field 4102 just tilts it.
TEST_F(WireCommandTest, TheOffsetPanelNeedsADistanceAndADirection)
{
    // The unit is set before any panel opens, because the panel converts the distance both ways:
    // 30 mm is shown as 3.00, and a typed 2 comes back as 20 mm.
    g_cSystemSettings.SetUnit(2);
    const struct {
        int field;
        const char* typed;
        bool ok;
    } cases[] = {{4101, "0", false}, {4101, "-1", false}, {4104, "0", false}, {4102, "1", true}, {4101, "2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CString shown;
        BOOL ok = FALSE;
        responder.Then(IDD_OFFSET_CURVE, [&](CDialogDriver& d) {
            shown = d.Text(4101);
            d.Type(c.field, c.typed);
            ok = d.IsEnabled(IDOK);
            // Falls back to Cancel when OK is disabled, so the modal panel is closed in every
            // case.
            d.Click(ok ? IDOK : IDCANCEL);
        });
        // Both values go in as the panel's starting values and come back changed, so they are set
        // anew for each case.
        double distance = 30, vector[3] = {0, 0, 1};
        CDlgOffsetCurve panel;
        panel.DoModalWith(distance, vector);
        EXPECT_EQ(shown, CString("3.00")) << "30 mm in centimetres";
        EXPECT_EQ(ok, c.ok ? TRUE : FALSE);
        if (c.ok && c.field == 4101) {
            EXPECT_EQ(distance, 20) << "back in millimetres";
        }
    }
}

// The radius comes either from a click at (10,0), which is 10 from the centre, or from the sheet
// as 7. Either one ends the step and opens the panel for the length, the turns and the divisions.
// Of the divisions tried, 8 and 360 are accepted and 3 is not.
TEST_F(WireCommandTest, AHelixTakesItsRadiusFromAPointOrTheSheetAndTheRestFromItsPanel)
{
    const struct {
        const char* what;
        bool typedRadius;
        const char* divisions;
        bool ok;        // the panel accepts
        std::string tail;
    } cases[] = {
        {"radius point", false, "8", true, "#r{10.000000} #l{50.000000} #j{2} #j{8} #m{1} $hlxcv"},
        {"typed radius", true, "360", true, "#r{7.000000} #l{50.000000} #j{2} #j{360} #m{1} $hlxcv"},
        {"3 divisions", false, "3", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand& command = Run<CHelixCommand>(32203);
        Click(command, 0, 0);
        BOOL ok = FALSE;
        // The responder has to be waiting before the radius is given, because the panel opens
        // within that call.
        responder.Then(IDD_HELIX, [&](CDialogDriver& d) {
            d.Type(4101, "50");
            d.Type(4102, "2");
            d.Type(4103, c.divisions);
            d.Click(4402);
            ok = d.IsEnabled(IDOK);
            d.Click(ok ? IDOK : IDCANCEL);
        });
        if (c.typedRadius) {
            // Setting the sheet's value does not advance the command by itself; the parameter
            // event with the same field number 1 announces it.
            command.GetSheet()->SetLength(1, 7);
            command.HandleEvent(m_view, kEventParamInput, 1, 0, 0);
        } else {
            Click(command, 10, 0);
        }
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(ok, c.ok ? TRUE : FALSE);
        EXPECT_EQ(command.GetStep(), 0);
        const std::vector<std::string>& sent = Record(command).sent;
        if (!c.ok) {
            EXPECT_TRUE(sent.empty()) << "a cancelled panel sends nothing";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // Only the ending is compared, from the radius onwards; the part before it is left out.
        EXPECT_EQ(sent[0].substr(sent[0].size() - c.tail.size()), c.tail) << sent[0];
        EXPECT_EQ(command.HasFailed(), 0);
    }
}

// Both commands pick the horizontal axis at x = 70. The change names its two bounding axes, at 20
// and 80, in the text. The limit names none and leaves it to the kernel to find the crossings
// around the pick, the nearest being at 60 and 80.
TEST_F(WireCommandTest, AGuideAxisIsLimitedByTheAxesThatCrossIt)
{
    // A long horizontal guide axis and three vertical ones across it.
    for (const char* axis : {"[ #t{XY[[0,0]]} #t{XY[[100,0]]} ] #m{0} $axlnX6;", "[ #t{XY[[20,-10]]} #t{XY[[20,10]]} ] #m{0} $axlnX6;",
                             "[ #t{XY[[60,-10]]} #t{XY[[60,10]]} ] #m{0} $axlnX6;", "[ #t{XY[[80,-10]]} #t{XY[[80,10]]} ] #m{0} $axlnX6;"})
        ASSERT_TRUE(m_document->ExecuteCommand(axis, 1, 0)) << axis;
    const int last = rbBSeamNumber(m_body);
    ASSERT_GE(last, 4);
    // The change runs first, over the whole axis; the limit then finds the crossings nearest its pick.
    const int horizontal = last - 3, left = last - 2, right = last;
    // Picks the axis of the given number at (x, 0) for one argument of the command. The pick type
    // comes from that argument, so record has to be the step the command is at.
    const auto seam = [&](CModelCommand& command, int record, int number, double x) {
        CElementRef pick(CId(7, rbMCurrent(), m_body, number, 0), m_document);
        pick.m_position = CCoord(x, 0, 0);
        pick.m_nPickType = command.GetArgument(record)->GetPickType();
        Record(command).QueueElement(pick);
        command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    };
    const struct {
        const char* what;
        int id;
        std::vector<int> bounds;
        std::string text;
    } cases[] = {
        {"changed to two picked axes", 32120, {left, right},
         FormatString("#t{XY[[70.000000,0.000000],A,SID[%d,%d]]} #G{SID[%d,%d]} #G{SID[%d,%d]}#m{0} $chgaxX", m_body,
                      horizontal, m_body, left, m_body, right)},
        {"limited by the nearest crossings", 32119, {},
         FormatString("#t{XY[[70.000000,0.000000],A,SID[%d,%d]]}$limaxX #m{0} $chgaxX", m_body, horizontal)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CModelCommand& command = Run<CGuideAxisCommand>(c.id);
        seam(command, 0, horizontal, 70);
        // The bounds go to arguments 1 and 2 and are picked where they cross the horizontal axis.
        // Without bounds the loop does nothing, because the limit is complete after its first
        // pick.
        for (std::size_t i = 0; i < c.bounds.size(); ++i) seam(command, int(i + 1), c.bounds[i], c.bounds[i] == left ? 20 : 80);
        ASSERT_EQ(Record(command).sent.size(), 1u);
        EXPECT_EQ(Record(command).sent[0], c.text);
        EXPECT_EQ(command.HasFailed(), 0) << KitErrorNumber(m_document->GetErrorCode());
        EXPECT_EQ(command.GetStep(), 0);
    }
}

TEST_F(WireCommandTest, TheLastStepOfAPickedBodyIsDeleted)
{
    // The block is a single modelling step, so deleting the last step takes the whole shell away
    // and the count goes from 1 to 0.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block;", 1, 0));
    // Only the count is wanted; the array is released at once, after the call has filled in count.
    const auto shells = [&] {
        int count = 0;
        db_Free(rbBShell(m_body, &count));
        return count;
    };
    ASSERT_EQ(shells(), 1);
    CModelCommand& command = Run<CDeleteStepCommand>(32121);
    command.HandleEvent(m_view, kEventDocumentChanged, 1, 0, 0);
    // A body is identified without an element number, so the last two values are 0.
    CElementRef body(CId(2, rbMCurrent(), m_body, 0, 0), m_document);
    body.m_nPickType = command.GetArgument(0)->GetPickType();
    Record(command).QueueElement(body);
    command.HandleEvent(m_view, kEventLButtonDown, 0, 10, 10);
    ASSERT_EQ(Record(command).sent.size(), 1u);
    const std::string& text = Record(command).sent[0];
    EXPECT_EQ(text.substr(text.size() - 9), "$delstX1;");
    // The first place the command is found is also the end of the text, so it occurs only once.
    EXPECT_EQ(text.find("$delstX1;"), text.size() - 9) << "once";
    EXPECT_EQ(command.HasFailed(), 0) << text << " " << KitErrorNumber(m_document->GetErrorCode());
    EXPECT_EQ(shells(), 0) << "the block is gone again";
    EXPECT_EQ(command.GetStep(), 0);
}

// The prompt is read from the command manager, where the value window gets it. It is 20504 for the
// first point, 20508 for the points after it and 20504 again once the polyline is finished.
TEST_F(WireCommandTest, TheValueWindowTakesEachStepsPrompt)
{
    CModelCommand& polyline = Run<CPolylineCommand>(32100);
    std::vector<int> prompts;
    const auto prompt = [] { return CCommandManager::GetEntryInputPrompt(0); };
    prompts.push_back(prompt());
    Click(polyline, 4, 2);
    prompts.push_back(prompt());
    // A second point is needed before Enter: with only one, the command starts over without
    // sending anything.
    Click(polyline, 8, 2);
    Enter(polyline);
    prompts.push_back(prompt());
    EXPECT_EQ(prompts, (std::vector<int>{20504, 20508, 20504}));
}

// Goes through the view and the command manager instead of the fixture's own clicks, so the
// conversion from pixels to model points is covered too.
TEST_F(WireCommandTest, ARectangleClickedInThePlanViewIsOneClosedWire)
{
    // Two small stones outside the rectangle give the view its extent.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[-300,-300,0]} #l{10} #l{10} #l{10} $Block;", 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[1300,800,0]} #l{10} #l{10} #l{10} $Block;", 1, 0));
    m_view->SetStandardView(1);
    // Fitting needs the stones made first: they reach from -300 to beyond 1300, so both corners of
    // the rectangle fall inside the view.
    m_view->FitToModel();
    m_view->Redraw();
    // Counted after the stones, whose own edges would otherwise be added to the length.
    const int before = rbBEdgeNumber(m_body);
    ASSERT_TRUE(CCommandManager::Execute(32123));
    for (const CCoord& corner : {CCoord(0, 0, 0), CCoord(1000, 500, 0)}) {
        // A pixel has whole coordinates, so the corner that is clicked differs a little from the
        // exact one; the tolerance at the end allows for it.
        const CPoint pixel = m_view->GetViewport()->ModelToScreen(corner);
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pixel.x, pixel.y));
        CCommandManager::DispatchEvent(m_view, WM_LBUTTONDOWN, 0, pixel.x, pixel.y);
    }
    int count = 0;
    const double length = EdgesAfter(before, count);
    EXPECT_EQ(count, 4);
    // Each corner lies within a pixel of where it was clicked.
    const CCoord a = m_view->GetViewport()->ScreenToModel(100, 100), b = m_view->GetViewport()->ScreenToModel(101, 100);
    EXPECT_NEAR(length, 3000, 4 * std::hypot(a.x - b.x, a.y - b.y));
    EXPECT_EQ(CCommandManager::GetCurrentId(), 32123u) << "ready for the next rectangle";
}

// Compares the factory's function for each id with the one made from the expected class, without
// creating a command, so no fixture is needed. An id moved to another class fails here even if
// both classes would send similar texts.
TEST(WireCommandClasses, AreTheFactorysClassesForTheirIds)
{
    EXPECT_EQ(FindCommandClass(32100), &CreateCommandOf<CPolylineCommand>);
    EXPECT_EQ(FindCommandClass(32103), &CreateCommandOf<CPolylineCommand>);
    EXPECT_EQ(FindCommandClass(32720), &CreateCommandOf<CPolylineCommand>);
    EXPECT_EQ(FindCommandClass(32117), &CreateCommandOf<CSplineCommand>);
    EXPECT_EQ(FindCommandClass(32101), &CreateCommandOf<CLineTwoPointsCommand>);
    EXPECT_EQ(FindCommandClass(32102), &CreateCommandOf<CLineAngleLengthCommand>);
    EXPECT_EQ(FindCommandClass(32125), &CreateCommandOf<CPolygonCommand>);
    EXPECT_EQ(FindCommandClass(32126), &CreateCommandOf<CPolygonCommand>);
    EXPECT_EQ(FindCommandClass(32104), &CreateCommandOf<CCircleCentreRadiusCommand>);
    EXPECT_EQ(FindCommandClass(32105), &CreateCommandOf<CCircleCentrePointCommand>);
    // This class and the next each serve a circle and an arc: 32106 and 32112 take two points and
    // a radius, 32107 and 32113 take three points. The id alone decides which text is composed.
    EXPECT_EQ(FindCommandClass(32106), &CreateCommandOf<CRadiusThroughPicksCommand>);
    EXPECT_EQ(FindCommandClass(32107), &CreateCommandOf<CThroughThreePicksCommand>);
    EXPECT_EQ(FindCommandClass(32108), &CreateCommandOf<CCircleDiameterCommand>);
    EXPECT_EQ(FindCommandClass(32109), &CreateCommandOf<CArcCentreCommand>);
    EXPECT_EQ(FindCommandClass(32110), &CreateCommandOf<CArcCentreCommand>);
    EXPECT_EQ(FindCommandClass(32111), &CreateCommandOf<CArcCentreRadiusCommand>);
    EXPECT_EQ(FindCommandClass(32112), &CreateCommandOf<CRadiusThroughPicksCommand>);
    EXPECT_EQ(FindCommandClass(32113), &CreateCommandOf<CThroughThreePicksCommand>);
    EXPECT_EQ(FindCommandClass(32114), &CreateCommandOf<CEllipseThreePointsCommand>);
    EXPECT_EQ(FindCommandClass(32115), &CreateCommandOf<CEllipseAxesCommand>);
    EXPECT_EQ(FindCommandClass(32116), &CreateCommandOf<CEllipseBoxCommand>);
    EXPECT_EQ(FindCommandClass(32118), &CreateCommandOf<COffsetWireCommand>);
    EXPECT_EQ(FindCommandClass(32121), &CreateCommandOf<CDeleteStepCommand>);
    EXPECT_EQ(FindCommandClass(32119), &CreateCommandOf<CGuideAxisCommand>);
    EXPECT_EQ(FindCommandClass(32120), &CreateCommandOf<CGuideAxisCommand>);
    EXPECT_EQ(FindCommandClass(32203), &CreateCommandOf<CHelixCommand>);
    EXPECT_EQ(FindCommandClass(32204), &CreateCommandOf<COffsetCurveCommand>);
    EXPECT_EQ(FindCommandClass(32123), &CreateCommandOf<CRectangleCommand>);
    EXPECT_EQ(FindCommandClass(32124), &CreateCommandOf<CRectangleCommand>);
}

}  // namespace
