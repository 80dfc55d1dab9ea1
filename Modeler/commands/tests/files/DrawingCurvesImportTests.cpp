// The drawing curves import: the kernel texts of the overlay's curves, and a drawing file read into the current
// body in one history node.
#include "Archive.h"
#include "Lib/C2DDataBase.h"
#include "Lib/C2DGroup.h"
#include "Lib/C2DLayer.h"
#include "Lib/C2DPolyline.h"
#include "Lib/C2DShapes.h"
#include "Lib/C2DText.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "2D/DrawingFile.h"
#include "FileDialog.h"
#include "ImportDrawingCurvesCommand.h"
#include "KitCore.h"
#include "KitModel.h"
#include "MessageService.h"
#include "2D/OverlayDrawingFile.h"
#include "RecordStream.h"
#include "Registry.h"
#include "2D/StoredFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numbers>

namespace {

// Two tests compare the converter's texts literally or by parts, so number format, flags and the
// order of the stack words are all fixed here. The fixture tests write a drawing file, queue the
// answer of the file dialog, run command 30080 and compare the kernel's counts before and after.
// The shape helpers return bare pointers made with new, which the caller puts into a unique_ptr or
// hands on to a group or an overlay. The length precision is a global setting, which the test that
// changes it puts back.
constexpr double kPi = std::numbers::pi;

C2DLine* Line(double x0, double y0, double x1, double y1)
{
    auto* p = new C2DLine;
    p->m_start = C2DPoint(x0, y0);
    p->m_end = C2DPoint(x1, y1);
    p->SetLayer(1);
    return p;
}

C2DCircle* Circle(double x, double y, double r)
{
    auto* p = new C2DCircle;
    p->m_centre = C2DPoint(x, y);
    p->m_dRadius = r;
    p->SetLayer(1);
    return p;
}

// The ends are computed from the angles, in radians, about the origin; the centre stays as the
// constructor leaves it. Arc(10, 0, kPi / 2) runs from (10, 0) to (0, 10).
C2DArc* Arc(double r, double a, double b)
{
    auto* p = new C2DArc;
    p->m_dRadius = r;
    p->m_start = C2DPoint(r * std::cos(a), r * std::sin(a));
    p->m_end = C2DPoint(r * std::cos(b), r * std::sin(b));
    return p;
}

// The tests use kind 0 for straight segments, which give a $polyln text, and kind 1 for a smooth
// curve, which gives $curve3.
C2DPolyline* Polyline(int kind, std::initializer_list<C2DPoint> points)
{
    auto* p = new C2DPolyline;
    p->m_nCurveType = BYTE(kind);
    for (const C2DPoint& q : points) p->m_points.Add(q);
    return p;
}

int Count(const CString& text, const char* what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(DrawingCurveTexts, EachShapeGivesItsTextOrIsSkipped)
{
    // Three decimals in the texts and a tolerance of 0.001, which decides what is too small to
    // convert.
    const CDrawingCurveTexts texts(3, 0.001);
    CString text;
    std::unique_ptr<C2DLine> line(Line(0, 0, 10, 0));
    ASSERT_EQ(texts.ConvertLine(*line, text), 1);
    EXPECT_EQ(text, "#t{XY[[0.000,0.000]]} #t{XY[[10.000,0.000]]} #m{0} $lineX1 $pop");
    // The length is 0.0005 times the root of 2, about 0.0007, and so below the tolerance although
    // neither end is at fault.
    std::unique_ptr<C2DLine> shortLine(Line(0, 0, 0.0005, 0.0005));
    EXPECT_EQ(texts.ConvertLine(*shortLine, text), 0);
    std::unique_ptr<C2DLine> endless(Line(0, 0, std::numeric_limits<double>::infinity(), 0));
    EXPECT_EQ(texts.ConvertLine(*endless, text), 0) << "a coordinate that is not finite";

    // The two radii lie on either side of the limit: 0.001 is skipped, 0.0011 is converted and
    // then printed as 0.001 by the three decimals.
    std::unique_ptr<C2DCircle> tiny(Circle(0, 0, 0.001)), small(Circle(1, 2, 0.0011));
    EXPECT_EQ(texts.ConvertCircle(*tiny, text), 0) << "a radius of the tolerance is skipped";
    ASSERT_EQ(texts.ConvertCircle(*small, text), 1);
    EXPECT_EQ(text, "#t{XY[[1.000,2.000]]} #r{0.001} #m{0} $circX1 $pop $pop");

    // The first flag is 1 when the counter-clockwise sweep from a to b is half a turn or more. The
    // sweeps here are 90, 180, 270 and 90 degrees; the third runs from 90 degrees on through 360
    // to 0, and the last crosses the zero angle.
    const struct {
        double a, b;
        const char* flag;
    } arcs[] = {{0, kPi / 2, "#m{0}"}, {0, kPi, "#m{1}"}, {kPi / 2, 0, "#m{1}"}, {-kPi / 4, kPi / 4, "#m{0}"}};
    for (const auto& c : arcs) {
        std::unique_ptr<C2DArc> arc(Arc(10, c.a, c.b));
        ASSERT_EQ(texts.ConvertArc(*arc, text), 1);
        EXPECT_NE(text.find(CString(c.flag) + " #m{0} $arcX4"), std::string::npos) << c.a << " " << c.b << ": " << text;
    }
    std::unique_ptr<C2DArc> closed(Arc(10, 0, 0));
    ASSERT_EQ(texts.ConvertArc(*closed, text), 1);
    EXPECT_EQ(text, "#t{XY[[0.000,0.000]]} #r{10.000} #m{0} $circX1 $pop $pop") << "coinciding ends: a circle";

    C2DEllipse ellipse;
    ellipse.m_centre = C2DPoint(5, 5);
    ellipse.m_dRadiusX = 20;
    ellipse.m_dRadiusY = 10;
    // A quarter turn makes the direction of the long axis (cos, sin) = (0, 1). The direction is
    // printed with six decimals while lengths keep the three of the precision.
    ellipse.m_rotation = C2DAngle(kPi / 2);
    ASSERT_EQ(texts.ConvertEllipse(ellipse, text), 1);
    EXPECT_EQ(text, "#t{XY[[5.000,5.000]]} #u{Coord[0.000000,1.000000,0]} #r{20.000} #r{10.000} $ellipX2 $pop $pop $pop");
    C2DEllipseArc part;
    part.m_dRadiusX = 20;
    part.m_dRadiusY = 10;
    part.m_start = C2DAngle(0);
    // The end is given in radians and expected in degrees, as 90.000.
    part.m_end = C2DAngle(kPi / 2);
    ASSERT_EQ(texts.ConvertEllipseArc(part, text), 1);
    EXPECT_NE(text.find("#a{0.000} #a{90.000} $EllipseArcX1 $pop"), std::string::npos) << text;

    // The third point is 0.0009 from the first but about 0.00103 from the second. The expected 0
    // therefore needs each point compared with the last one kept; a comparison of neighbours in
    // the list would keep the third.
    std::unique_ptr<C2DPolyline> bunched(Polyline(0, {{0, 0}, {0.0005, 0}, {0, 0.0009}}));
    EXPECT_EQ(texts.ConvertPolyline(*bunched, text), 0) << "points within the tolerance of each other";
    // The repeated point (10, 0) is dropped, so four points give three coordinates.
    std::unique_ptr<C2DPolyline> open(Polyline(0, {{0, 0}, {10, 0}, {10, 0}, {10, 5}}));
    ASSERT_EQ(texts.ConvertPolyline(*open, text), 1);
    EXPECT_EQ(text, "[#c{Coord[0.000,0.000,0.0]}#c{Coord[10.000,0.000,0.0]}#c{Coord[10.000,5.000,0.0]} ] #m{0} $polyln $pop");
    // The first spline point (3, 3) is the middle between (0, 0) and (6, 6). With the two end
    // points kept, three given points become six coordinates.
    std::unique_ptr<C2DPolyline> smooth(Polyline(1, {{0, 0}, {6, 6}, {12, 0}}));
    ASSERT_EQ(texts.ConvertPolyline(*smooth, text), 1);
    EXPECT_EQ(Count(text, "#c{"), 6) << "Q0, the four spline points and Q2: " << text;
    EXPECT_EQ(text.find("[#c{Coord[0.000,0.000,0.0]}#c{Coord[3.000,3.000,0.0]}"), 0u);
    EXPECT_NE(text.find("] #m{0} #m{3} $curve3 $pop"), std::string::npos);
}

TEST(DrawingCurveTexts, GroupsCloseEachMemberListWithTheGlue)
{
    C2DDataBase overlay;
    auto* outer = new C2DGroup;
    outer->m_elements.AddTail(Line(0, 0, 10, 0));
    auto* inner = new C2DGroup;
    inner->m_elements.AddTail(Circle(0, 0, 5));
    outer->m_elements.AddTail(inner);
    overlay.Add(outer);
    overlay.Add(new C2DText);
    std::vector<CString> texts;
    // The two curve texts come first, in the order of a walk down into the groups, and nothing but
    // glue texts follows. The C2DText gives no curve text of its own.
    CDrawingCurveTexts(2, 0.01).ConvertOverlayToKernelText(overlay, texts);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_NE(texts[0].find("$lineX1"), std::string::npos);
    EXPECT_NE(texts[1].find("$circX1"), std::string::npos);
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(texts[i], "$getbd2 $glucv1");
}

class DrawingCurvesImport : public CommandFixture {
protected:
    // A drawing file of the overlay's elements, in the stream "Contents" of a compound file or plain.
    void WriteDrawing(const std::string& path, std::initializer_list<C2DPrimitive*> elements, bool bCompound)
    {
        CDrawInfo info;
        C2DLayerDataBase layers;
        C2DDataBase overlay;
        for (C2DPrimitive* p : elements) overlay.Add(p);
        // One lambda writes into both containers, so the two forms differ in their wrapping and
        // not in the drawing.
        const auto write = [&](CArchive& ar) {
            WriteOverlayDrawing(ar, info, layers, overlay);
        };
        CString error;
        // A failed ASSERT leaves this helper only; the calling test goes on to its import.
        ASSERT_TRUE(bCompound ? WriteContentsFile(path.c_str(), kDrawingFileKind, write, error)
                              : WritePlainFile(path.c_str(), kDrawingFileKind, write, error))
            << error;
    }
    void Import(const std::string& path)
    {
        // The answer is queued before Execute because the dialog opens and closes within that
        // call.
        m_responder.Then(IDD_FILE_OPEN, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        CCommandManager::Execute(30080);
        // The id 0 shows that the command has ended by itself and left no command running.
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
    // Counts the edges of the current body alone, so a rise shows that the curves went into that
    // body and not into another.
    int Edges() const
    {
        int count = 0;
        rbBEdgeNumber(rbBCurrent(), &count);
        return count;
    }
    // Walks from the current node up through the parents, so the result is the depth of the
    // current state in the history; 0 when there is no node.
    int Nodes() const
    {
        int n = 0;
        for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node)) ++n;
        return n;
    }
    int Bodies() const
    {
        int count = 0;
        rbMBodyNumber(rbMCurrent(), &count);
        return count;
    }

    CDialogResponder m_responder;
};

TEST_F(DrawingCurvesImport, ARectangleAndACircleBecomeFiveEdgesInOneHistoryNode)
{
    const int savedPrecision = g_cSystemSettings.m_nLengthPrecision;
    g_cSystemSettings.m_nLengthPrecision = 3;
    // The stored 0 is below the smallest step that three decimals can show, 0.001, and the getter
    // is expected to return that step instead.
    CRegistry().WriteDouble(CImportDrawingCurvesCommand().GetSettingsKey().c_str(), "Tolerance", 0.0);
    EXPECT_DOUBLE_EQ(CImportDrawingCurvesCommand().GetTolerance(), 0.001) << "raised to the precision's step";
    for (const bool bCompound : {true, false}) {
        SCOPED_TRACE(bCompound);
        // A title that would add words if it were spliced into the text unquoted.
        const std::string path = PathOf(bCompound ? "a\"} #B{BID[1]} #m{0} $delbd;.qdw" : "plain drawing.qdw");
        WriteDrawing(path,
                     {Line(0, 0, 100, 0), Line(100, 0, 100, 50), Line(100, 50, 0, 50), Line(0, 50, 0, 0),
                      Circle(50, 25, 10)},
                     bCompound);
        // The counts are taken anew in each pass, since the second import adds to the body that
        // already holds the five edges of the first.
        const int edges = Edges(), nodes = Nodes(), bodies = Bodies();
        Import(path);
        EXPECT_EQ(Edges(), edges + 5);
        EXPECT_EQ(Nodes(), nodes + 1) << "one history node";
        EXPECT_EQ(Bodies(), bodies);
        const char* label = trGetLabel(trGetCurrentNode());
        ASSERT_NE(label, nullptr);
        // The label is the file's name without its extension, with blanks and the semicolon turned
        // into underscores; the quote and the braces stay.
        EXPECT_EQ(std::string(label), bCompound ? "図面曲線の読み込み（a\"}_#B{BID[1]}_#m{0}_$delbd_）"
                                                 : "図面曲線の読み込み（plain_drawing）");
        // The shapes read from the file go to the kernel only and leave nothing in the document's
        // overlay.
        EXPECT_TRUE(m_document->GetOverlay().IsEmpty());
    }
    g_cSystemSettings.m_nLengthPrecision = savedPrecision;
}

TEST_F(DrawingCurvesImport, ADrawingWithoutCurvesLeavesTheBodyAsItWas)
{
    const std::string path = PathOf("empty.qdw");
    WriteDrawing(path, {}, false);
    const int edges = Edges(), bodies = Bodies();
    Import(path);
    EXPECT_EQ(Edges(), edges);
    EXPECT_EQ(Bodies(), bodies);
}

TEST_F(DrawingCurvesImport, AFileThatIsNoDrawingShowsTheReadersMessageAndSendsNothing)
{
    const std::string path = PathOf("other.qdw");
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the import reads it.
    std::ofstream(path) << "NOT.A.DRAWING but some bytes";
    const int nodes = Nodes();
    // Cleared first, so that the one message expected below comes from this import.
    m_messages.Clear();
    Import(path);
    EXPECT_EQ(Nodes(), nodes);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_NE(m_messages.Messages()[0].text.find("other.qdw"), std::string::npos) << m_messages.Messages()[0].text;
}

}  // namespace
