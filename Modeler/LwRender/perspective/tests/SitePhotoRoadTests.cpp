// The road from a stone and a site photograph to the picture the customer sees: the camera matched to
// the photo, the stone rendered with it at the page's size, the photo laid under the render, a text
// frame added, and the picture exported and read back.
#include "PerspectiveFixture.h"

#include "Camera.h"
#include "DialogResponder.h"
#include "DlgReferencePoints.h"
#include "FileDialog.h"
#include "Element.h"
#include "IdentifiedPicture.h"
#include "KitModel.h"
#include "LetterpaneResource.h"
#include "PhotoMatchCommand.h"
#include "PickArgument.h"
#include "RenderEnvironmentBackground.h"
#include "SceneryBitmap.h"
#include "SealedStone.h"
#include "SealImageFiles.h"
#include "TextFrame.h"

#include <cmath>

namespace {

// A5 at 180 pixels an inch, the size the settings dialog gives below.
constexpr int kWidth = 1488;
constexpr int kHeight = 1049;

class SitePhotoRoad : public ColourPerspective {
protected:
    // Pixel (x, y from the top) of a picture read back from a file.
    static const BYTE* Pixel(const CImageBitmap& picture, int x, int y)
    {
        return PixelAt(picture, x, picture.GetHeight() - 1 - y);
    }

    CDialogResponder responder;
};

TEST_F(SitePhotoRoad, TheStoneMatchedToThePhotoIsRenderedOverItWithItsFrameAndExported)
{
    ASSERT_GT(AddStone(0), 0);
    m_view->FitToModel();
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(0, m_document->GetKernelModel(), 0, 0, 0), box, 1));
    const CCoord corners[5] = {{box[0], box[1], box[2]}, {box[3], box[1], box[2]}, {box[3], box[4], box[2]},
                               {box[0], box[1], box[5]}, {box[3], box[1], box[5]}};
    const CCoord middle((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2);
    const SiteCamera site{{middle.x + 1400, middle.y - 3800, middle.z + 1100}, middle, 40, kWidth, kHeight};
    CCoord marks[5];
    for (int i = 0; i < 5; ++i) marks[i] = site.Project(corners[i]);

    // The site photo: sky-blue, at the page's size, as the camera saw it; the document's image background.
    const std::string photoPath = PathOf("site.jpg");
    ASSERT_TRUE(SolidPicture(kWidth, kHeight, 200, 170, 120).SaveJpeg(photoPath.c_str(), 95, TRUE));
    CRenderEnvironment_Background* background = m_document->GetSceneLists().environments.GetCurrentBackground();
    ASSERT_NE(background, nullptr);
    background->type = CRenderEnvironment_Background::kImage;
    background->image.SetFullPath(photoPath.c_str());

    // The match: the five corners picked, the same five marked on the photo, the camera kept.
    CLwRender* bridge = m_view->GetLwRender();
    bridge->m_nImageWidth = kWidth;
    bridge->m_nImageHeight = kHeight;
    CPhotoMatchCommand match;
    ASSERT_EQ(match.OnCommand(), 1);
    match.m_points.SetView(m_view);
    for (const CCoord& corner : corners) match.m_points.AddPoint(corner);
    responder.Then(1576, [&](CDialogDriver& d) {
        d.Click(4405);
        auto& dialog = static_cast<CDlgReferencePoints&>(d.Dialog());
        // The photo is marked on the picture stretched to the page's shape, its larger side as the height.
        const double sx = double(dialog.imageWidth) / kWidth;
        const double sy = double(dialog.imageHeight) / kHeight;
        for (const CCoord& mark : marks)
            dialog.MarkAt(CPoint(2 + int(std::lround(mark.x * sx)), 2 + int(std::lround(mark.y * sy))));
        d.Click(IDOK);
    });
    m_messages.QueueAnswer(IDYES);
    ASSERT_EQ(match.Execute(), 1);
    ASSERT_EQ(bridge->m_storedViewOn[0], 1);

    // The colour perspective at A5 and 180 pixels an inch, seen by the matched camera.
    responder.Then(1106, [](CDialogDriver& d) {
        d.Click(4402);
        d.Click(4405);
        d.Click(4302);
        d.Click(IDOK);
    });
    MakePerspective(37004);
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    ASSERT_EQ(view->GetPicture().GetWidth(), kWidth);
    ASSERT_EQ(view->GetPicture().GetHeight(), kHeight);

    // The stone stands where the photo shows it: within 2 pixels of the marks of the corners on its
    // outline there is stone and there is bare ground; the front top right corner, seen from the right
    // and above, lies inside what the stone covers. (The back corner is hidden.)
    const RenderCopy& render = view->GetRenderCopy();
    auto alphaAt = [&](double x, double y) {
        const int column = int(std::lround(x));
        const int row = kHeight - 1 - int(std::lround(y));
        return render.alpha[std::size_t(row) * kWidth + std::size_t(column)];
    };
    const CCoord centre = site.Project(middle);
    const struct {
        int corner;
        bool outline;
    } seen[] = {{0, true}, {1, true}, {3, true}, {4, false}};
    for (const auto& c : seen) {
        SCOPED_TRACE(c.corner);
        int covered = 0, bare = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) (alphaAt(marks[c.corner].x + dx, marks[c.corner].y + dy) ? covered : bare)++;
        EXPECT_GT(covered, 0);
        if (c.outline) EXPECT_GT(bare, 0);
        else EXPECT_EQ(bare, 0);
    }

    // The photo under the render: the sky where the render covers nothing.
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, photoPath.c_str());
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, 37020);
    ASSERT_EQ(responder.Pending(), 0);

    // A yellow frame "山田家之墓" over the sky at the top left.
    view->SetZoom(1.0);
    view->m_fontNew.Color = RGB(255, 255, 0);
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        d.Type(IDC_TEXT_TEXT, "山田家之墓");
        d.Click(IDOK);
    });
    const CPoint at(40, 30);
    view->SendMessage(WM_COMMAND, 37021, 0);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_EQ(view->GetTextFrames().size(), 1u);
    const CRect frame = view->GetTextFrames()[0]->GetFrameRect();

    // The company's box in cyan at the bottom right.
    view->m_boxLayout = {2, 2, 0};
    view->m_boxTexts[0] = "石材店";
    view->m_boxTexts[1] = "03-1234";
    for (tagFontSetup& font : view->m_boxFonts) font.Color = RGB(0, 255, 255);
    responder.Then(IDD_COMPANY_BOX, [](CDialogDriver& d) { d.Click(IDOK); });
    view->SendMessage(WM_COMMAND, 37031, 0);
    ASSERT_GT(view->GetTextFrames().size(), 1u);
    CRect company = view->GetTextFrames()[1]->GetFrameRect();
    for (std::size_t i = 2; i < view->GetTextFrames().size(); ++i) {
        const CRect line = view->GetTextFrames()[i]->GetFrameRect();
        company = CRect(std::min(company.left, line.left), std::min(company.top, line.top),
                        std::max(company.right, line.right), std::max(company.bottom, line.bottom));
    }
    EXPECT_EQ(company.right, kWidth);

    // A magenta scenery picture at the lower left, chosen in the picture dialog and dropped by a click.
    const std::string tree = PathOf("tree.bmp");
    ASSERT_TRUE(SolidPicture(200, 100, 255, 0, 255).SaveBmp(tree.c_str()));
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, tree.c_str());
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, 37035);
    const CPoint drop(40, 600);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(drop.x, drop.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drop.x, drop.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(drop.x, drop.y));
    ASSERT_EQ(view->GetScenery().size(), 1u);
    const CRect scenery(view->GetScenery()[0]->m_rect);

    auto exportAs = [&](UINT command, const char* name) {
        const std::string path = PathOf(name);
        responder.Then(IDD_FILE_SAVE, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        view->SendMessage(WM_COMMAND, command);
        const Identified read = Identify(path);
        EXPECT_EQ(read.width, kWidth) << name;
        EXPECT_EQ(read.height, kHeight) << name;
        if (read.format == "JPEG") EXPECT_EQ(read.quality, 95);
        return path;
    };
    auto readBack = [](const std::string& path) {
        CImageBitmap back;
        EXPECT_TRUE(back.LoadPng(path.c_str()) || back.LoadImageFile(path.c_str(), 0, 0)) << path;
        return back;
    };
    // The pixels of a colour (red, green, blue, each within 55) inside a rectangle of the picture.
    auto countIn = [&](const CImageBitmap& picture, const CRect& rect, COLORREF colour) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const BYTE* p = Pixel(picture, x, y);
                count += std::abs(p[2] - GetRValue(colour)) < 55 && std::abs(p[1] - GetGValue(colour)) < 55 &&
                         std::abs(p[0] - GetBValue(colour)) < 55;
            }
        return count;
    };
    const struct {
        const CRect& rect;
        COLORREF colour;
        int least;
    } shown[] = {{frame, RGB(255, 255, 0), 20},
                 {company, RGB(0, 255, 255), 20},
                 {scenery, RGB(255, 0, 255), scenery.Width() * scenery.Height() / 2}};

    const struct {
        UINT command;
        const char* name;
        int tolerance;
    } exports[] = {{30066, "composed.png", 2}, {30060, "composed.jpg", 6}};
    // The TIFF as ImageMagick reads it, no temporary picture left behind.
    const auto temporaries = std::distance(std::filesystem::directory_iterator(m_root / "temp"), {});
    exportAs(30059, "composed.tif");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_root / "temp"), {}), temporaries);
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        const CImageBitmap picture = readBack(exportAs(e.command, e.name));
        ASSERT_EQ(picture.GetWidth(), kWidth);
        ASSERT_EQ(picture.GetHeight(), kHeight);
        for (const auto& object : shown) EXPECT_GT(countIn(picture, object.rect, object.colour), object.least);
        // The sky where nothing is rendered, the render where the stone stands.
        const BYTE* sky = Pixel(picture, kWidth - 20, 20);
        ASSERT_EQ(alphaAt(kWidth - 20, 20), 0);
        EXPECT_NEAR(sky[0], 200, e.tolerance);
        EXPECT_NEAR(sky[1], 170, e.tolerance);
        EXPECT_NEAR(sky[2], 120, e.tolerance);
        ASSERT_EQ(alphaAt(centre.x, centre.y), 255);
        const BYTE* stone = Pixel(picture, int(std::lround(centre.x)), int(std::lround(centre.y)));
        const BYTE* rendered =
            render.colour.data() +
            (std::size_t(kHeight - 1 - int(std::lround(centre.y))) * kWidth + std::size_t(std::lround(centre.x))) * 3;
        EXPECT_NEAR(stone[0], rendered[2], e.tolerance);
        EXPECT_NEAR(stone[2], rendered[0], e.tolerance);
    }

    // Three undos, and none of the three is in the next export.
    for (int i = 0; i < 3; ++i) view->SendMessage(WM_COMMAND, 57643, 0);
    const CImageBitmap undone = readBack(exportAs(30066, "undone.png"));
    for (const auto& object : shown) EXPECT_EQ(countIn(undone, object.rect, object.colour), 0);
}

TEST_F(SitePhotoRoad, ASealOnTheStonesFrontShowsItsGlyphInBlackAndTheRedStoneAroundIt)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    int front = 0;
    for (int loop = 1; loop < 100 && !front; ++loop) {
        double n[3] = {};
        rbLNormal(body, loop, n);
        if (std::fabs(n[0]) < 1e-6 && std::fabs(n[1] + 1.0) < 1e-6 && std::fabs(n[2]) < 1e-6) front = loop;
    }
    ASSERT_GT(front, 0);
    double centre[3] = {};
    raLCenter(body, front, centre);

    // A black "山" on white, 60 × 60: a foot and three strokes, the middle one the tallest; white is
    // picked as its transparent colour.
    std::vector<BYTE> bits(DibStride(60) * 60, 255);
    const CRect strokes[] = {{8, 44, 52, 50}, {8, 20, 14, 50}, {27, 8, 33, 50}, {46, 20, 52, 50}};
    for (const CRect& stroke : strokes)
        for (int y = stroke.top; y < stroke.bottom; ++y)
            for (int x = stroke.left; x < stroke.right; ++x)
                for (int k = 0; k < 3; ++k) bits[std::size_t(59 - y) * DibStride(60) + std::size_t(x) * 3 + k] = 0;
    CImageBitmap glyph;
    ASSERT_TRUE(glyph.SetDib(60, 60, bits));
    const std::string picture = PathOf("yama.bmp");
    ASSERT_TRUE(glyph.SaveBmp(picture.c_str()));
    CBitmapMask mask;
    ASSERT_TRUE(mask.Load(picture.c_str()));
    mask.MakeMask(RGB(255, 255, 255));
    const CString maskPath = SealMaskPath(picture.c_str(), RGB(255, 255, 255));
    ASSERT_TRUE(mask.Save(maskPath));

    // 37002 on the front face of the stone in red granite, the seal 400 × 400 on the face's centre.
    CStoneSealCommand command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    CPickArgument& argument = *command.GetArgument(0);
    CElementRef pick(CId(ELEM_LOOP, rbMCurrent(), body, front, 0), m_document);
    pick.m_nPickType = argument.GetPickType();
    argument.AddPick(pick);
    argument.SetInputState(kInputClicked);
    PrepareSeal(command, m_document, picture.c_str(), maskPath.c_str(), centre, 400.0f);
    ASSERT_EQ(command.Execute(), 1);

    // The colour perspective looking straight at the face: across the middle row the red stone, then
    // the glyph's three strokes in black with the stone showing between them, then the stone again.
    m_view->FitToModel();
    CCamera camera = m_view->GetCamera();
    camera.SetTarget(CCoord(centre[0], centre[1], centre[2]));
    camera.SetOrbit(-90, 0, camera.GetDistance());
    camera.UpdateEye();
    m_view->SetCamera(camera);
    m_view->GetLwRender()->m_nImageWidth = 320;
    m_view->GetLwRender()->m_nImageHeight = 240;
    MakePerspective();
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    const CImageBitmap& shown = view->GetPicture();
    const int width = shown.GetWidth(), middleRow = shown.GetHeight() / 2;
    auto red = [](const BYTE* p) { return p[2] > 100 && p[2] > 2 * p[1] && p[2] > 2 * p[0]; };
    auto black = [](const BYTE* p) { return p[0] + p[1] + p[2] < 90; };
    const BYTE* inside = PixelAt(shown, width / 2, middleRow);
    EXPECT_TRUE(black(inside)) << int(inside[2]) << " " << int(inside[1]) << " " << int(inside[0]);
    std::string runs;
    for (int x = 0; x < width; ++x) {
        const BYTE* p = PixelAt(shown, x, middleRow);
        const char kind = red(p) ? 'r' : black(p) ? 'b' : '.';
        if (kind != '.' && (runs.empty() || runs.back() != kind)) runs += kind;
    }
    EXPECT_NE(runs.find("rbrbrbr"), std::string::npos) << runs;
}

}  // namespace
