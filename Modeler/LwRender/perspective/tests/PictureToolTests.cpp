// The tools on the colour-perspective picture: text frames placed by a click, moved and deleted with
// undo, the company box placed by its position, scenery items sized, ordered and burnt in behind the
// rendered stone, and the exports holding only what is shown.
#include "PerspectiveFixture.h"

#include "DialogResponder.h"
#include "Clipboard.h"
#include "FileDialog.h"
#include "Printing.h"
#include "FrameWnd.h"
#include "LetterpaneResource.h"
#include "RecordingCmdUI.h"
#include "LwRender/RenderOutput.h"
#include "SceneryBitmap.h"
#include "shell/SystemSettings.h"
#include "TextFrame.h"

#include <algorithm>
#include <functional>

namespace {

// The tests work through window messages, as a user would, and then read the view's frames,
// scenery and composed picture. Rendered gives a real render with its alpha, and Showing replaces
// that picture by a plain one of a chosen size, so that positions and colours are known in
// advance.
class PictureTools : public ColourPerspective {
protected:
    // A colour perspective of the stone, 160 × 120, at zoom 1.
    CRenderScrollView* Rendered()
    {
        // PrepareStone sets the small picture size, so it has to come before the render.
        PrepareStone();
        MakePerspective();
        CRenderScrollView* view = PerspectiveView();
        // MakePerspective gives up after twenty messages, so the image may still not be ready. The
        // null makes the caller's ASSERT_NE stop the test.
        if (!view || !view->IsImageReady()) return nullptr;
        view->SetZoom(1.0);
        return view;
    }

    // A picture of its own size shown at zoom 1, without a render.
    CRenderScrollView* Showing(int width, int height)
    {
        CRenderScrollView* view = Rendered();
        // A render is made first even though its picture is replaced, because the view exists only
        // once the command has run.
        if (view) view->ShowImage(SolidPicture(width, height, 90, 90, 90));
        return view;
    }

    // The add command answered with the text, then the click that drops the frame.
    void PlaceFrame(CRenderScrollView* view, const char* text, CPoint at)
    {
        // The dialog opens inside the WM_COMMAND below, so the answer is set first. The lambda
        // keeps the pointer to the text, not a copy, which the string literals passed by the tests
        // outlive.
        responder.Then(IDD_TEXT_SETUP, [text](CDialogDriver& d) {
            d.Type(IDC_TEXT_TEXT, text);
            d.Click(IDOK);
        });
        view->SendMessage(WM_COMMAND, 37021, 0);
        // The move carries the waiting frame to the point, the press drops it there, and the
        // release ends the click. The frame's top left corner lands on that point.
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }

    // With from equal to to this is a plain click, which selects without moving. The flags go with
    // all three messages, so Ctrl stays held for the whole gesture.
    static void Drag(CRenderScrollView* view, CPoint from, CPoint to, UINT flags = 0)
    {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(from.x, from.y));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | flags, MAKELPARAM(to.x, to.y));
        view->SendMessage(WM_LBUTTONUP, flags, MAKELPARAM(to.x, to.y));
    }

    // Undo and delete hide a frame but leave it in the view's list, so the list's size is not the
    // number on show. The pointers are borrowed from the view and last as long as it keeps the
    // frames.
    static std::vector<CTextFrame*> Shown(CRenderScrollView* view)
    {
        std::vector<CTextFrame*> shown;
        for (const auto& frame : view->GetTextFrames())
            if (frame->IsValidate()) shown.push_back(frame.get());
        return shown;
    }

    std::string SceneryFile(const char* name, int width, int height, BYTE blue, BYTE green, BYTE red)
    {
        const std::string path = PathOf(name);
        SolidPicture(width, height, blue, green, red).SaveBmp(path.c_str());
        return path;
    }

    static COLORREF ColourAt(const CImageBitmap& picture, int x, int yFromTop)
    {
        // The picture's rows count from the bottom: in one 120 high, the top row 0 is row 119. The
        // bytes are blue, green, red and are turned round for RGB.
        const BYTE* pixel = PixelAt(picture, x, picture.GetHeight() - 1 - yFromTop);
        return RGB(pixel[2], pixel[1], pixel[0]);
    }

    CDialogResponder responder;
};

// One frame is followed through placing, undo, redo, click, drag and delete. Both the full list
// and the shown frames are checked, since a hidden frame may still be in the list.
TEST_F(PictureTools, AFrameIsPlacedByAClickMovedByADragAndUndone)
{
    CRenderScrollView* view = Showing(400, 300);
    ASSERT_NE(view, nullptr);
    PlaceFrame(view, "山田家之墓", CPoint(40, 30));
    ASSERT_EQ(view->GetTextFrames().size(), 1u);
    CTextFrame* frame = view->GetTextFrames()[0].get();
    const CRect placed = frame->GetFrameRect();
    EXPECT_EQ(placed.TopLeft(), CPoint(40, 30));
    // The frame must reach beyond the presses at (52, 42), which lie 12 pixels in from its corner
    // at (40, 30).
    ASSERT_GT(placed.Height(), 40);
    EXPECT_TRUE(frame->IsValidate());
    EXPECT_EQ(view->GetMode(), 0);
    EXPECT_TRUE(view->GetPlacement().IsEmpty());

    // A press and release at one point selects and records nothing.
    ASSERT_TRUE(view->GetHistory().CanUndo());
    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_FALSE(frame->IsValidate()) << "undo hides the new frame";
    view->SendMessage(WM_COMMAND, 57644, 0);
    EXPECT_TRUE(frame->IsValidate());
    // A press and release on the spot must select the frame and leave the list at one entry.
    Drag(view, CPoint(52, 42), CPoint(52, 42));
    EXPECT_EQ(view->GetSelection().CountFrames(), 1);
    EXPECT_EQ(view->GetTextFrames().size(), 1u) << "no copy for a drag that ends where it began";

    // A real drag replaces the frame by a moved copy; undo shows the old one again.
    Drag(view, CPoint(52, 42), CPoint(72, 62));
    // A move does not change the old frame: it hides it and appends a copy. The drag from (52, 42)
    // to (72, 62) shifts the copy by 20 each way, and undo swaps which of the two is shown.
    ASSERT_EQ(view->GetTextFrames().size(), 2u);
    CTextFrame* moved = view->GetTextFrames()[1].get();
    EXPECT_EQ(moved->GetFrameRect(), CRect(placed.left + 20, placed.top + 20, placed.right + 20, placed.bottom + 20));
    EXPECT_EQ(Shown(view), std::vector<CTextFrame*>{moved});
    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(Shown(view), std::vector<CTextFrame*>{frame});

    // Ctrl-clicking empty space clears the selection; Delete hides what is selected.
    Drag(view, CPoint(52, 42), CPoint(52, 42));
    ASSERT_FALSE(view->GetSelection().IsEmpty());
    // (390, 290) is near the lower right corner of the 400 × 300 picture, away from the frame.
    Drag(view, CPoint(390, 290), CPoint(390, 290), MK_CONTROL);
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    Drag(view, CPoint(52, 42), CPoint(52, 42));
    // Deleting is a new step after an undo, so the moved copy that could have been redone is
    // dropped and the list falls from two frames to one. The deleted frame itself stays, hidden,
    // for undo.
    view->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_TRUE(Shown(view).empty());
    EXPECT_EQ(view->GetTextFrames().size(), 1u) << "the undone copy was purged";
}

// The view keeps its composed picture between paints: after every kind of change the window shows, and
// the exports take, what a composition of the picture and items as they now are gives.
TEST_F(PictureTools, EveryChangeShowsOnThePaintedPage)
{
    CRenderScrollView* view = Showing(400, 300);
    ASSERT_NE(view, nullptr);
    const std::string tree = SceneryFile("tree.bmp", 100, 50, 0, 200, 0);
    const CPoint empty(390, 290);
    // The steps build on one another and must keep their order: the undo and redo need the move
    // directly before them, and the delete clicks at (210, 160), inside the second frame placed at
    // (200, 150).
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a frame placed", [&] { PlaceFrame(view, "山田家之墓", CPoint(40, 30)); }},
        {"a second frame placed", [&] { PlaceFrame(view, "建之", CPoint(200, 150)); }},
        {"a frame moved", [&] { Drag(view, CPoint(52, 42), CPoint(92, 82)); }},
        {"the move undone", [&] { view->SendMessage(WM_COMMAND, 57643, 0); }},
        {"the move redone", [&] { view->SendMessage(WM_COMMAND, 57644, 0); }},
        {"a frame deleted",
         [&] {
             Drag(view, CPoint(210, 160), CPoint(210, 160));
             view->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
         }},
        {"a scenery item placed",
         [&] {
             // ASSERT leaves just this lambda on failure, which its void return allows; the loop
             // then goes on to its checks.
             ASSERT_TRUE(view->BeginPlaceScenery(tree.c_str(), CPoint(250, 20)));
             view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 20));
         }},
        {"another picture of the same size", [&] { view->ShowImage(SolidPicture(400, 300, 10, 60, 200)); }},
    };
    for (const auto& step : changes) {
        SCOPED_TRACE(step.change);
        step.make();
        // Selection handles are drawn in the window but are not part of a composition, so a
        // selected frame would make the two differ.
        Drag(view, empty, empty, MK_CONTROL);   // no handles on the page
        ASSERT_TRUE(view->GetSelection().IsEmpty());
        // Composed anew from the current picture and items, this is the reference for both the
        // view's kept composition and the window's pixels.
        const CImageBitmap expected = ComposeOverPicture(view->GetPicture(), view->GetScenery(), view->GetTextFrames());
        EXPECT_TRUE(view->ComposePicture().DibBits() == expected.DibBits()) << "the picture the exports take";
        // Painting is driven by messages, so posted ones are delivered and the queue is pumped a
        // few times before the window is read.
        for (int i = 0; i < 5; ++i) {
            AfxDeliverPostedMessages();
            AfxPumpMessage();
        }
        int width = 0;
        int height = 0;
        const std::vector<COLORREF> painted = AfxGrabWindowPixels(view->m_hWnd, &width, &height);
        ASSERT_EQ(painted.size(), size_t(width) * height);
        ASSERT_GT(width, 100);
        ASSERT_GT(height, 100);
        int differing = 0;
        // The window may be smaller or larger than the 400 × 300 picture, so just the part they
        // share is compared, counted from the top left. The checks above make sure that more than
        // 100 pixels each way are there.
        for (int y = 0; y < std::min(height, 300); ++y)
            for (int x = 0; x < std::min(width, 400); ++x)
                differing += painted[size_t(y) * width + x] != ColourAt(expected, x, y);
        EXPECT_EQ(differing, 0);
    }
}

// The second frame is deleted on its own first, so the undo of the later delete-all has something
// to get wrong: it must bring back two frames, not three.
TEST_F(PictureTools, DeletingAllFramesThenUndoShowsExactlyTheFramesShownBefore)
{
    CRenderScrollView* view = Showing(400, 300);
    ASSERT_NE(view, nullptr);
    PlaceFrame(view, "山田", CPoint(20, 20));
    PlaceFrame(view, "家", CPoint(200, 100));
    PlaceFrame(view, "墓", CPoint(100, 200));
    Drag(view, CPoint(205, 105), CPoint(205, 105));
    view->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    const std::vector<CTextFrame*> before = Shown(view);
    ASSERT_EQ(before.size(), 2u);

    m_messages.QueueAnswer(IDYES);
    view->SendMessage(WM_COMMAND, 37030, 0);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString("すべての文字枠を削除します。よろしいですか？"));
    EXPECT_TRUE(Shown(view).empty());
    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(Shown(view), before);

    // The exports show the frames that are shown, never the selection's handles.
    const CImageBitmap bare = view->GetPicture();
    // Taken while nothing is selected, to be compared with a file written while a frame is
    // selected.
    const CImageBitmap composed = view->ComposePicture();
    EXPECT_NE(composed.DibBits(), bare.DibBits()) << "the frames' text is drawn";
    // A click inside the first frame, placed at (20, 20), gives it handles, which must not reach
    // the file. PNG is lossless, so the bytes can be compared exactly.
    Drag(view, CPoint(25, 25), CPoint(25, 25));
    ASSERT_FALSE(view->GetSelection().IsEmpty());
    const std::string path = PathOf("frames.png");
    ASSERT_TRUE(view->WritePicture(30066, path.c_str()));
    CImageBitmap written;
    ASSERT_TRUE(written.LoadPng(path.c_str()));
    EXPECT_EQ(written.DibBits(), composed.DibBits());
    // Four undos for the four steps still in the history: the single delete and the three
    // placings. The delete-all was undone earlier and the click recorded nothing.
    view->SendMessage(WM_COMMAND, 57643, 0);
    view->SendMessage(WM_COMMAND, 57643, 0);
    view->SendMessage(WM_COMMAND, 57643, 0);
    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(view->ComposePicture().DibBits(), bare.DibBits()) << "undone frames are not exported";
}

// The box is a set of ordinary text frames held together by the group number in GetData. The test
// reads where the frames lie and how a click treats the group.
TEST_F(PictureTools, ACompanyBoxSitsAtItsPlaceAndIsSelectedWhole)
{
    CRenderScrollView* view = Showing(600, 400);
    ASSERT_NE(view, nullptr);
    view->m_boxLayout = {2, 2, 0};   // right, bottom, rows
    // Indices 0, 1 and 3 have text. The lines left empty get no frame of their own, hence three
    // frames, but they still take up room in the stack.
    view->m_boxTexts[0] = "石材店";
    view->m_boxTexts[1] = "東京都";
    view->m_boxTexts[3] = "03-1234";
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) { d.Click(IDOK); });
    view->SendMessage(WM_COMMAND, 37031, 0);
    const auto frames = Shown(view);
    ASSERT_EQ(frames.size(), 3u);
    for (CTextFrame* frame : frames) {
        EXPECT_EQ(frame->GetData(), 1) << "one group";
        EXPECT_EQ(frame->GetFrameRect().right, 600);
    }
    // The empty line 2 keeps its height in the stack; the last line ends at the bottom edge.
    EXPECT_EQ(frames.back()->GetFrameRect().bottom, 400 - 16) << "line 4, empty, is the last 16 pixels";
    // The number for the next box: the first one used 1, and the second one below is found by 2.
    EXPECT_EQ(view->m_nBoxGroup, 2);

    // A click on one line selects the box; Ctrl on an empty selection only the line.
    const CRect line = frames[1]->GetFrameRect();
    const CPoint inside((line.left + line.right) / 2, (line.top + line.bottom) / 2);
    Drag(view, inside, inside);
    EXPECT_EQ(view->GetSelection().CountFrames(), 3);
    // (5, 5) is empty space, so the selection is cleared before the Ctrl click; that click then
    // has an empty selection to start from.
    Drag(view, CPoint(5, 5), CPoint(5, 5));
    EXPECT_TRUE(view->GetSelection().IsEmpty());
    Drag(view, inside, inside, MK_CONTROL);
    EXPECT_EQ(view->GetSelection().CountFrames(), 1);

    // A vertical box at the top right sets its columns side by side from the picture's right edge.
    view->m_boxLayout = {2, 0, 1};
    // Each opening of the dialog needs an answer of its own, so it is set again for the second
    // box.
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) { d.Click(IDOK); });
    view->SendMessage(WM_COMMAND, 37031, 0);
    std::vector<CTextFrame*> columns;
    // The first box is still shown, so the new frames are told apart by their group number.
    for (CTextFrame* frame : Shown(view))
        if (frame->GetData() == 2) columns.push_back(frame);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0]->GetFrameRect().right, 600) << "the first line rightmost";
    EXPECT_EQ(columns[0]->GetFrameRect().top, 0);
    // Less than left + 1 means at most left: the second column may touch the first but not overlap
    // it.
    EXPECT_LT(columns[1]->GetFrameRect().right, columns[0]->GetFrameRect().left + 1);
}

// Placing is checked on one item, for size, position and colour, and ordering on three. The order
// is read as pointers, so it is the items themselves that are followed and not their places in the
// list.
TEST_F(PictureTools, SceneryItemsAreSizedByThePictureOrderedAndDropped)
{
    CRenderScrollView* view = Showing(1000, 600);
    ASSERT_NE(view, nullptr);
    const std::string person = SceneryFile("person.bmp", 200, 100, 0, 0, 255);
    ASSERT_TRUE(view->BeginPlaceScenery(person.c_str(), CPoint(0, 0)));
    EXPECT_EQ(view->GetMode(), 37035);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 20));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 20));
    ASSERT_EQ(view->GetScenery().size(), 1u);
    // A copy of the rectangle. The 200 × 100 file is enlarged to 346 × 173 in this 1000 pixel wide
    // picture and keeps its shape of 2 to 1, so the item runs from x = 10 to 356 and from y = 20
    // to 193.
    const RECT placed = view->GetScenery()[0]->m_rect;
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.top, 20);
    EXPECT_EQ(placed.right - placed.left, 346);
    EXPECT_EQ(placed.bottom - placed.top, 173);
    // (100, 100) lies well inside the item, and the file's bytes 0, 0, 255 in blue, green, red
    // order read as pure red.
    EXPECT_EQ(ColourAt(view->ComposePicture(), 100, 100), RGB(255, 0, 0));

    // A file that cannot be read places nothing, silently.
    m_messages.Clear();
    EXPECT_FALSE(view->BeginPlaceScenery(PathOf("none.bmp").c_str(), CPoint(0, 0)));
    EXPECT_TRUE(m_messages.Texts().empty());

    // Two more; bring forward on the last and send backward on the first change nothing.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(view->BeginPlaceScenery(person.c_str(), CPoint(0, 0)));
        const int x = 400 + 200 * i;
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 300));
    }
    ASSERT_EQ(view->GetScenery().size(), 3u);
    // The starting order, kept so that the table below can name items by their first index
    // wherever they have moved to.
    std::vector<CSceneryBitmap*> order;
    for (const auto& item : view->GetScenery()) order.push_back(item.get());
    const auto orderNow = [view] {
        std::vector<CSceneryBitmap*> now;
        for (const auto& item : view->GetScenery()) now.push_back(item.get());
        return now;
    };
    const auto select = [view](CSceneryBitmap* item) {
        view->GetSelection().Clear();
        view->GetSelection().AddScenery(item);
    };
    // The moves add up, each starting from the order the last one left. Item 0 goes one place up
    // from 0, 1, 2 to 1, 0, 2, then to the end as 1, 2, 0, and then back to the start as 0, 1, 2.
    const struct {
        int item;
        UINT id;
        std::vector<int> expected;
    } moves[] = {
        {2, 37037, {0, 1, 2}}, {0, 37038, {0, 1, 2}}, {0, 37037, {1, 0, 2}},
        {0, 37039, {1, 2, 0}}, {0, 37040, {0, 1, 2}},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.id << " on " << m.item);
        // The selection is cleared before the item is added, so the command acts on one item
        // alone.
        select(order[size_t(m.item)]);
        view->SendMessage(WM_COMMAND, m.id, 0);
        std::vector<CSceneryBitmap*> expected;
        for (int i : m.expected) expected.push_back(order[size_t(i)]);
        EXPECT_EQ(orderNow(), expected);
    }
}

// Works on the real render, because its alpha tells stone from background: 0 at the corner and 255
// in the middle. Both are asserted first, as the colour checks further down rest on them.
TEST_F(PictureTools, BurntSceneryStaysBehindTheStoneAndUndoBringsTheItemBack)
{
    CRenderScrollView* view = Rendered();
    ASSERT_NE(view, nullptr);
    const RenderCopy& render = view->GetRenderCopy();
    ASSERT_EQ(render.alpha[0], 0);
    // The render's rows count from the bottom: the stone's middle is at (80, 60), a corner at (0, 119).
    ASSERT_EQ(render.alpha[size_t(60 * 160 + 80)], 255);
    const std::string green = SceneryFile("tree.bmp", 160, 120, 0, 200, 0);
    ASSERT_TRUE(view->BeginPlaceScenery(green.c_str(), CPoint(0, 0)));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    ASSERT_EQ(view->GetScenery().size(), 1u);
    CSceneryBitmap* tree = view->GetScenery()[0].get();
    // Placing would size the item by the picture, so the rectangle is set by hand. The tree then
    // covers the stone's middle, and its absence there shows that the stone was kept in front.
    tree->m_rect = {0, 0, 160, 120};   // over the whole picture, the stone's middle included
    view->GetSelection().AddScenery(tree);

    // Yes to the question hides the item once it has been copied, which is what undo reverses
    // below.
    m_messages.QueueAnswer(IDYES);
    view->SendMessage(WM_COMMAND, 37041, 0);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Texts().back(), CString("添景を背景にｺﾋﾟｰしました。\n　　ｺﾋﾟｰした添景を削除しますか？"));
    EXPECT_FALSE(tree->m_bValid);
    const CImageBitmap& picture = view->GetPicture();
    EXPECT_EQ(ColourAt(picture, 0, 0), RGB(0, 200, 0)) << "the tree where no stone is";
    // Pixel 60 × 160 + 80 = 9680, at three bytes each. Row 60 from the bottom is row 119 - 60 = 59
    // from the top, the row ColourAt is given.
    const BYTE* stone = render.colour.data() + size_t(60 * 160 + 80) * 3;
    EXPECT_EQ(ColourAt(picture, 80, 119 - 60), RGB(stone[2], stone[1], stone[0])) << "the stone in front";

    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_TRUE(tree->m_bValid) << "undo brings the item back";
    EXPECT_EQ(ColourAt(view->GetPicture(), 0, 0), RGB(0, 200, 0)) << "the burnt pixels stay";
}

// The same commands are asked for their state before and during a render, so the disabled answers
// can be put down to the render.
TEST_F(PictureTools, ToolsAreOffWhileARenderRuns)
{
    CRenderScrollView* view = Showing(200, 100);
    ASSERT_NE(view, nullptr);
    PlaceFrame(view, "", CPoint(10, 10));
    ASSERT_EQ(view->GetTextFrames().size(), 1u);
    EXPECT_EQ(view->GetTextFrames()[0]->GetFrameRect(), CRect(10, 10, 26, 26)) << "an empty frame is 16 × 16";
    EXPECT_EQ(UpdateOf(view, 37021).enabled, 1);
    EXPECT_EQ(UpdateOf(view, 57643).enabled, 1);
    EXPECT_EQ(UpdateOf(view, 37023).enabled, 0) << "no frame selected";
    EXPECT_EQ(UpdateOf(view, 37028).checked, 1) << "the select tool is current";
    // An open render output counts as a running render. The checks up to CloseRenderOutput are
    // EXPECTs, so one that fails does not skip the closing.
    ASSERT_EQ(OpenRenderOutput(kRenderOutputWindow, m_view->GetSafeHwnd(), 8, 8, nullptr, FALSE, nullptr), 1);
    for (UINT id : {37021u, 37035u, 57643u, 8233u})
        EXPECT_EQ(UpdateOf(view, id).enabled, 0) << id;
    // Sent directly, past the disabled menu state: the command itself must refuse too, or the
    // frame would be hidden.
    view->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_TRUE(view->GetTextFrames()[0]->IsValidate()) << "no undo while rendering";
    CloseRenderOutput();

    // The zoom bar's first button starts the text frame tool in the view.
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // The command goes to the frame window and must reach the view as 37021. Cancelling the dialog
    // leaves the tool current but with no frame waiting to be dropped.
    view->GetParentFrame()->SendMessage(WM_COMMAND, 8233, 0);
    EXPECT_EQ(view->GetMode(), 37021);
    EXPECT_TRUE(view->GetPlacement().IsEmpty()) << "cancelled: nothing to place";
}

}  // namespace

namespace {

TEST_F(PictureTools, ThePrintoutAndTheClipboardHoldTheComposedPicture)
{
    CRenderScrollView* view = Showing(400, 200);
    ASSERT_NE(view, nullptr);
    PlaceFrame(view, "山田家之墓", CPoint(10, 10));
    // The reference for the clipboard, composed before anything is exported.
    const CImageBitmap composed = view->ComposePicture();

    ASSERT_TRUE(view->CopyPictureToClipboard());
    std::vector<BYTE> rgb;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(AfxGetClipboardImage(rgb, width, height));
    ASSERT_EQ(width, 400);
    ASSERT_EQ(height, 200);
    // Two opposite corners and a point inside the frame placed at (10, 10). The clipboard's rows
    // run from the top with red first, unlike the picture's own, so a flipped or colour-swapped
    // copy can be noticed.
    for (const CPoint at : {CPoint(0, 0), CPoint(20, 20), CPoint(399, 199)}) {
        const COLORREF expected = ColourAt(composed, at.x, at.y);
        const BYTE* pixel = rgb.data() + (size_t(at.y) * 400 + size_t(at.x)) * 3;
        EXPECT_EQ(RGB(pixel[0], pixel[1], pixel[2]), expected) << at.x << ", " << at.y;
    }

    // Printed at five times the size across a 1000 × 2000 page, from y = 750 to 1250.
    CPrintInfo info;
    // A direct print skips the print dialog, which nobody would answer here.
    info.m_bDirect = TRUE;
    ASSERT_TRUE(view->OnPreparePrinting(&info));
    EXPECT_EQ(info.GetMaxPage(), 1u);
    EXPECT_EQ(info.m_pPD->m_dwFlags & PD_SHOWHELP, 0u);
    CDC page;
    ASSERT_TRUE(page.CreatePrinterDC(1000, 2000, 300));
    // The framework's order: begin, print the page, end, with the same page and info throughout.
    view->OnBeginPrinting(&page, &info);
    view->OnPrint(&page, &info);
    view->OnEndPrinting(&page, &info);
    // The 400 × 200 picture fills the page's width of 1000 and is then 500 high, centred at (2000
    // - 500) / 2 = 750. The points lie 5 pixels either side of its top and bottom edges, and one
    // is near the right edge.
    const struct {
        int x, y;
        bool picture;
    } cases[] = {{500, 745, false}, {500, 755, true}, {997, 1000, true}, {500, 1245, true}, {500, 1255, false}};
    for (const auto& c : cases)
        EXPECT_EQ(page.GetPixel(c.x, c.y) == RGB(90, 90, 90), c.picture) << c.x << ", " << c.y;
    const CRect frame = view->GetTextFrames()[0]->GetFrameRect();
    int text = 0;
    for (int y = frame.top * 5; y < frame.bottom * 5; y += 2)
        for (int x = frame.left * 5; x < frame.right * 5; x += 2) text += page.GetPixel(x, 750 + y) != RGB(90, 90, 90);
    EXPECT_GT(text, 0) << "the frame's text is printed";
}

}  // namespace

namespace {

TEST_F(PictureTools, TheBoxLinesTheNewFramesSettingsAndTheUnitOutliveTheWindow)
{
    // Set before the view exists, because the view takes its box lines, company information and
    // unit from the settings when it opens.
    g_cSystemSettings.m_strCompanyText[0] = "石材店";
    g_cSystemSettings.m_strCompanyName = "山田石材";
    g_cSystemSettings.m_nTextFrameUnit = 2;
    CRenderScrollView* view = Rendered();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_boxTexts[0], CString("石材店"));
    EXPECT_EQ(view->m_companyInfo.strCompany, CString("山田石材"));
    EXPECT_EQ(view->m_nUnit, 2);
    // Changed in the view alone; the settings are compared after the window has closed.
    view->m_boxTexts[1] = "東京都";
    view->m_nUnit = 0;
    view->m_companyInfo.strCompany = "別の店";
    // Closing writes the box lines and the unit back to the settings. The view pointer must not be
    // used after this, and Perspective() returning null confirms that the document has gone.
    view->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
    AfxPumpMessage();
    ASSERT_EQ(Perspective(), nullptr);
    EXPECT_EQ(g_cSystemSettings.m_strCompanyText[1], CString("東京都"));
    EXPECT_EQ(g_cSystemSettings.m_nTextFrameUnit, 0);
    EXPECT_EQ(g_cSystemSettings.m_strCompanyName, CString("山田石材")) << "the company information stays the window's";
}

}  // namespace
