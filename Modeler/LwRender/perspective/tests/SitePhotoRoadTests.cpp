// The road from a stone and a site photograph to the picture the customer sees: the camera matched to
// the photo, the stone rendered with it at the page's size, the photo laid under the render, a text
// frame, a company box and a scenery item added, the picture exported and read back, and a seal laid on
// the stone's face through its window.
#include "PerspectiveFixture.h"

#include "Lib/Camera.h"
#include "framework/CommandManager.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "LwRender/perspective/DlgReferencePoints.h"
#include "Lib/Element.h"
#include "FileDialog.h"
#include "Lib/GLViewport.h"
#include "IdentifiedPicture.h"
#include "LwRender/settings/ImageColorPickDialog.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "LetterpaneResource.h"
#include "commands/PhotoMatchCommand.h"
#include "framework/PickArgument.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "SceneryBitmap.h"
#include "SealedStone.h"
#include "LwRender/settings/SealHolder.h"
#include "commands/StoneSealCommand.h"
#include "TextFrame.h"

#include <cmath>

namespace {

// A4 at 180 pixels an inch, the size the settings dialog gives below.
constexpr int kWidth = 2105;
constexpr int kHeight = 1488;

class SitePhotoRoad : public ColourPerspective {
protected:
    void SetUp() override
    {
        ColourPerspective::SetUp();
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        ColourPerspective::TearDown();
    }

    // Pixel (x, y from the top) of a picture read back from a file.
    static const BYTE* Pixel(const CImageBitmap& picture, int x, int y)
    {
        return PixelAt(picture, x, picture.GetHeight() - 1 - y);
    }

    // The catalogue's one item chosen, OK.
    static void ChooseTheOnlyItem(CDialogDriver& d)
    {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
        ASSERT_EQ(list.GetItemCount(), 1);
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        d.Click(IDOK);
    }

    // The stone on a slab away from the model's origin, in red granite, lit by the sun from the
    // front right; the stone's body. The stone's frame is read in the slab's, so it stands at the
    // slab frame's origin.
    int PrepareSite()
    {
        const char* slab[] = {"#h{Plane[[1500,800,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;",
                              "#c{Coord[300,300,-50]} #l{2000} #l{1600} #l{50} $Block;"};
        for (const char* text : slab)
            if (!m_document->ExecuteCommand(text, 1, 0)) return 0;
        const int body = AddStone(0);
        if (body <= 0) return 0;
        CRenderMaterialPropertyList& materials = m_document->GetDisplayList()->GetRenderMaterials().Document();
        CRenderMaterialProperty stone = RedGranite(materials);
        const int index = materials.Add(stone);
        if (index < 0 || !m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{%d} $SetMat1;", body, index), 1, 0))
            return 0;
        auto* sun = new CRenderLightProperty;
        sun->type = LIGHT_DISTANT;
        sun->Reset();
        sun->location = CCoord(2000.0, -3000.0, 4000.0);
        sun->target = CCoord();
        m_document->GetDisplayList()->AddLight(sun);
        return body;
    }

    // An environment item whose background is the photo, chosen in 37003's catalogue.
    void ChoosePhotoBackground(const std::string& photo)
    {
        const std::filesystem::path catalog = m_root / "data" / "Catalog";
        const std::filesystem::path group = catalog / kCatalogEnvironment / "現場";
        std::filesystem::create_directories(group);
        std::filesystem::create_directories(catalog / kCatalogBackground /
                                            BackgroundTypeFolder(CRenderEnvironment_Background::kImage));
        CRenderEnvironmentList parts;
        parts.Reset();
        CRenderEnvironment site(&parts);
        site.name = "現場写真";
        CRenderEnvironment_Background background;
        background.type = CRenderEnvironment_Background::kImage;
        background.image.SetFullPath(photo.c_str());
        site.SetCurrentBackground(background);
        ASSERT_TRUE(site.SaveItemFile((group / "現場写真.mat").string().c_str()));
        ASSERT_TRUE(SolidPicture(4, 4, 200, 170, 120).SaveBmp((group / "現場写真.bmp").string().c_str()));
        responder.Then(1406, ChooseTheOnlyItem);
        ASSERT_EQ(CCommandManager::Execute(37003), 1);
        const CRenderEnvironment_Background* current = m_document->GetSceneLists().environments.GetCurrentBackground();
        ASSERT_NE(current, nullptr);
        ASSERT_EQ(current->type, CRenderEnvironment_Background::kImage);
        ASSERT_EQ(std::string(current->image.GetFullPath()), photo);
    }

    CString m_previousData;
    CDialogResponder responder;
};

TEST_F(SitePhotoRoad, TheStoneMatchedToThePhotoIsRenderedOverItWithItsFrameAndExported)
{
    const int body = PrepareSite();
    ASSERT_GT(body, 0);
    m_view->FitToModel();
    double box[6] = {};
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(ELEM_BODY, rbMCurrent(), body, 0, 0), box, 1));
    const CCoord corners[5] = {{box[0], box[1], box[2]}, {box[3], box[1], box[2]}, {box[3], box[4], box[2]},
                               {box[0], box[1], box[5]}, {box[3], box[1], box[5]}};
    const CCoord middle((box[0] + box[3]) / 2, (box[1] + box[4]) / 2, (box[2] + box[5]) / 2);
    const SiteCamera site{{middle.x + 1400, middle.y - 3800, middle.z + 1100}, middle, 40, kWidth, kHeight};
    CCoord marks[5];
    for (int i = 0; i < 5; ++i) marks[i] = site.Project(corners[i]);

    // The site photo at the page's size: sky-blue, the five marks dark squares where the camera saw
    // the corners.
    std::vector<BYTE> photoBits = SolidPicture(kWidth, kHeight, 200, 170, 120).DibBits();
    for (const CCoord& mark : marks)
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = int(std::lround(mark.x)) + dx, y = kHeight - 1 - (int(std::lround(mark.y)) + dy);
                for (int k = 0; k < 3; ++k) photoBits[std::size_t(y) * DibStride(kWidth) + std::size_t(x) * 3 + k] = 20;
            }
    CImageBitmap photo;
    ASSERT_TRUE(photo.SetDib(kWidth, kHeight, std::move(photoBits)));
    const std::string photoPath = PathOf("site.jpg");
    ASSERT_TRUE(photo.SaveJpeg(photoPath.c_str(), 95, TRUE));
    CImageBitmap shot;
    ASSERT_TRUE(shot.LoadImageFile(photoPath.c_str(), 0, 0));
    ChoosePhotoBackground(photoPath);

    // The match: the five corners clicked in the view, the same five marked on the photo, the camera
    // kept.
    CLwRender* bridge = m_view->GetLwRender();
    bridge->m_nImageWidth = kWidth;
    bridge->m_nImageHeight = kHeight;
    ASSERT_EQ(CCommandManager::Execute(37050), 1);
    auto* match = dynamic_cast<CPhotoMatchCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(match, nullptr);
    std::vector<CCoord> picked;
    responder.Then(1576, [&](CDialogDriver& d) {
        for (int i = 0; i < match->m_points.GetPickCount(); ++i) picked.push_back(match->m_points.GetValue(i));
        d.Click(4405);
        auto& dialog = static_cast<CDlgReferencePoints&>(d.Dialog());
        // The photo is marked on the picture stretched to the page's shape.
        const double sx = double(dialog.imageWidth) / kWidth;
        const double sy = double(dialog.imageHeight) / kHeight;
        for (const CCoord& mark : marks)
            dialog.MarkAt(CPoint(2 + int(std::lround(mark.x * sx)), 2 + int(std::lround(mark.y * sy))));
        d.Click(IDOK);
    });
    m_messages.QueueAnswer(IDYES);
    for (const CCoord& corner : corners) {
        const CPoint pixel = m_view->GetViewport()->ModelToScreen(corner);
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pixel.x, pixel.y));
        CCommandManager::DispatchEvent(m_view, WM_LBUTTONDOWN, 0, pixel.x, pixel.y);
        CCommandManager::DispatchEvent(m_view, WM_LBUTTONUP, 0, pixel.x, pixel.y);
    }
    ASSERT_EQ(responder.Pending(), 0);
    ASSERT_EQ(picked.size(), 5u);
    // The picks are in the current work frame's coordinates, the box in the model's.
    dbMatrix frameToModel;
    rbFMatrix(rbFCurrent(), frameToModel, nullptr);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const double p[3] = {picked[i].x, picked[i].y, picked[i].z};
        double inModel[3];
        clTransPoint(frameToModel, p, inModel);
        EXPECT_NEAR(inModel[0], corners[i].x, 1e-3);
        EXPECT_NEAR(inModel[1], corners[i].y, 1e-3);
        EXPECT_NEAR(inModel[2], corners[i].z, 1e-3);
    }
    ASSERT_EQ(bridge->m_storedViewOn[0], 1);
    // The matched clip distances hold the whole model, none of its corners on a clip plane.
    double model[6] = {};
    ASSERT_TRUE(m_document->QueryModelGeometry(CId(0, m_document->GetKernelModel(), 0, 0, 0), model, 1));
    const float* stored = bridge->m_storedView;
    const CCoord eye(stored[3], stored[4], stored[5]);
    CCoord along(stored[0] - eye.x, stored[1] - eye.y, stored[2] - eye.z);
    const double length = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
    along = CCoord(along.x / length, along.y / length, along.z / length);
    for (int corner = 0; corner < 8; ++corner) {
        SCOPED_TRACE(corner);
        const CCoord p(model[(corner & 1) ? 3 : 0], model[(corner & 2) ? 4 : 1], model[(corner & 4) ? 5 : 2]);
        const double depth = (p.x - eye.x) * along.x + (p.y - eye.y) * along.y + (p.z - eye.z) * along.z;
        EXPECT_GT(depth, stored[10]);
        EXPECT_LT(depth, stored[11]);
    }
    CCommandManager::EndCommand();

    // The colour perspective at A4 and 180 pixels an inch, seen by the matched camera.
    responder.Then(1106, [](CDialogDriver& d) {
        d.Click(4402);
        d.Click(4404);
        d.Click(4302);
        d.Click(IDOK);
    });
    MakePerspective(37004);
    CRenderScrollView* view = PerspectiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsImageReady());
    ASSERT_EQ(view->GetPicture().GetWidth(), kWidth);
    ASSERT_EQ(view->GetPicture().GetHeight(), kHeight);

    // The photo under the render.
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, photoPath.c_str());
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, 37020);
    ASSERT_EQ(responder.Pending(), 0);

    // The photo shows wherever the render covers nothing.
    const RenderCopy& render = view->GetRenderCopy();
    const CImageBitmap& composed = view->GetPicture();
    int bare = 0, off = 0;
    for (int row = 0; row < kHeight; ++row)
        for (int x = 0; x < kWidth; ++x) {
            if (render.alpha[std::size_t(row) * kWidth + std::size_t(x)]) continue;
            ++bare;
            const BYTE* shown = PixelAt(composed, x, row);
            const BYTE* taken = PixelAt(shot, x, row);
            off += std::abs(shown[0] - taken[0]) > 2 || std::abs(shown[1] - taken[1]) > 2 || std::abs(shown[2] - taken[2]) > 2;
        }
    EXPECT_GT(bare, kWidth * kHeight / 4);
    EXPECT_EQ(off, 0);

    // The stone stands where the photo shows it: within 2 pixels of the marks of its visible corners
    // there is red stone, and beside its outline corners something else (photo or slab); its middle is red.
    auto red = [](const BYTE* p) { return p[2] > 60 && p[2] > 2 * p[1] && p[2] > 2 * p[0]; };
    auto redAt = [&](double x, double y) { return red(Pixel(composed, int(std::lround(x)), int(std::lround(y)))); };
    const struct {
        int corner;
        bool outline;
    } seen[] = {{0, true}, {1, true}, {3, true}, {4, false}};
    for (const auto& c : seen) {
        SCOPED_TRACE(c.corner);
        int stone = 0, other = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) (redAt(marks[c.corner].x + dx, marks[c.corner].y + dy) ? stone : other)++;
        EXPECT_GT(stone, 0);
        if (c.outline) EXPECT_GT(other, 0);
        else EXPECT_EQ(other, 0);
    }
    const CCoord centre = site.Project(middle);
    const CCoord front = site.Project(CCoord(middle.x, box[1], middle.z));
    for (const CCoord& inside : {centre, front}) EXPECT_TRUE(redAt(inside.x, inside.y)) << inside.x << ", " << inside.y;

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
    const CPoint drop(40, 1000);
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(drop.x, drop.y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drop.x, drop.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(drop.x, drop.y));
    ASSERT_EQ(view->GetScenery().size(), 1u);
    const CRect scenery(view->GetScenery()[0]->m_rect);

    // An export as ImageMagick reads it: its size, the JPEG's quality, its pixels.
    struct Read {
        Identified size;
        std::vector<BYTE> rgb;
        const BYTE* At(int x, int y) const { return rgb.data() + (std::size_t(y) * size.width + std::size_t(x)) * 3; }
    };
    auto exportAs = [&](UINT command, const char* name) {
        const std::string path = PathOf(name);
        responder.Then(IDD_FILE_SAVE, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        view->SendMessage(WM_COMMAND, command);
        Read read{Identify(path), {}};
        EXPECT_EQ(read.size.width, kWidth) << name;
        EXPECT_EQ(read.size.height, kHeight) << name;
        if (read.size.format == "JPEG") EXPECT_EQ(read.size.quality, 95);
        if (read.size.width == kWidth && read.size.height == kHeight) read.rgb = PixelsByImageMagick(path, read.size);
        EXPECT_FALSE(read.rgb.empty()) << name;
        return read;
    };
    // The pixels of a colour (red, green, blue, each within 55) inside a rectangle of the picture.
    auto countIn = [](const Read& picture, const CRect& rect, COLORREF colour) {
        int count = 0;
        if (picture.rgb.empty()) return count;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const BYTE* p = picture.At(x, y);
                count += std::abs(p[0] - GetRValue(colour)) < 55 && std::abs(p[1] - GetGValue(colour)) < 55 &&
                         std::abs(p[2] - GetBValue(colour)) < 55;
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
    } exports[] = {{30066, "composed.png", 0}, {30060, "composed.jpg", 6}};
    // The TIFF as ImageMagick reads it, no temporary picture left behind.
    const auto temporaries = std::distance(std::filesystem::directory_iterator(m_root / "temp"), {});
    exportAs(30059, "composed.tif");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_root / "temp"), {}), temporaries);
    const CCoord sky(kWidth - 20, 20, 0);
    ASSERT_EQ(render.alpha[std::size_t(kHeight - 1 - 20) * kWidth + kWidth - 20], 0);
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        const Read picture = exportAs(e.command, e.name);
        if (picture.rgb.empty()) continue;
        for (const auto& object : shown) EXPECT_GT(countIn(picture, object.rect, object.colour), object.least);
        // The sky where nothing is rendered, the render's red where the stone stands.
        for (const CCoord& point : {sky, centre}) {
            const BYTE* wanted = Pixel(composed, int(std::lround(point.x)), int(std::lround(point.y)));
            const BYTE* got = picture.At(int(std::lround(point.x)), int(std::lround(point.y)));
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], wanted[2 - k], e.tolerance) << point.x << ", " << point.y;
        }
    }

    // Three undos, and none of the three is in the next export.
    for (int i = 0; i < 3; ++i) view->SendMessage(WM_COMMAND, 57643, 0);
    const Read undone = exportAs(30066, "undone.png");
    for (const auto& object : shown) EXPECT_EQ(countIn(undone, object.rect, object.colour), 0);
}

TEST_F(SitePhotoRoad, ASealOnTheStonesFrontShowsItsGlyphInBlackAndTheRedStoneAroundIt)
{
    const int body = PrepareSite();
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

    // A black "山" on white, 60 × 60, in the seal catalogue: a foot and three strokes, the middle one
    // the tallest.
    std::vector<BYTE> bits(DibStride(60) * 60, 255);
    const CRect strokes[] = {{8, 44, 52, 50}, {8, 20, 14, 50}, {27, 8, 33, 50}, {46, 20, 52, 50}};
    for (const CRect& stroke : strokes)
        for (int y = stroke.top; y < stroke.bottom; ++y)
            for (int x = stroke.left; x < stroke.right; ++x)
                for (int k = 0; k < 3; ++k) bits[std::size_t(59 - y) * DibStride(60) + std::size_t(x) * 3 + k] = 0;
    CImageBitmap glyph;
    ASSERT_TRUE(glyph.SetDib(60, 60, bits));
    const std::filesystem::path group = m_root / "data" / "Catalog" / "シール" / "家名";
    std::filesystem::create_directories(group);
    const std::string picture = (group / "yama.bmp").string();
    ASSERT_TRUE(glyph.SaveBmp(picture.c_str()));
    CRenderMaterialPropertyColor seal;
    seal.type = CRenderMaterialPropertyColor::kWrappedImage;
    seal.imagePath.SetFullPath(picture.c_str());
    ASSERT_TRUE(seal.Save((group / "yama.mat").string().c_str()));

    // 37002 on the front face: the seal chosen in the catalogue, fitted to the face, white picked as
    // its transparent colour in the picture, OK.
    ASSERT_EQ(CCommandManager::Execute(37002), 1);
    auto* command = dynamic_cast<CStoneSealCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    CPickArgument& argument = *command->GetArgument(0);
    CElementRef pick(CId(ELEM_LOOP, rbMCurrent(), body, front, 0), m_document);
    pick.m_nPickType = argument.GetPickType();
    argument.AddPick(pick);
    argument.SetInputState(kInputClicked);
    responder.Then(1406, ChooseTheOnlyItem);
    command->NextStep(kEventLButtonUp);
    ASSERT_NE(command->m_pSealHolder, nullptr);
    CRenderSealCategory_Seal_Image3& panel = command->m_pSealHolder->m_big.m_seal.m_panel;
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(4201, BN_CLICKED), 0);
    COLORREF picked = 0;
    responder.Then(1405, [&](CDialogDriver& d) {
        d.Click(6086);
        CRect frame;
        d.Dialog().GetDlgItem(6085)->GetWindowRect(&frame);
        CPoint point(frame.left + 2, frame.top + 2);
        d.Dialog().ScreenToClient(&point);
        EXPECT_EQ(static_cast<CImageColorPickDialog&>(d.Dialog()).PickAt(point), 1);
        picked = static_cast<CImageColorPickDialog&>(d.Dialog()).m_crPicked;
        d.Click(IDOK);
    });
    panel.CheckDlgButton(6081, BST_CHECKED);
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(6081, BN_CLICKED), 0);
    ASSERT_EQ(responder.Pending(), 0);
    EXPECT_EQ(picked, RGB(255, 255, 255));
    EXPECT_EQ(command->GetTransparencyCopy()->type, CRenderMaterialPropertyTransparency::kWrappedImage);
    command->m_pSealHolder->SendMessage(WM_COMMAND, IDOK, 0);
    int material = -1;
    ASSERT_EQ(atGet(body, front, ELEM_LOOP, "MAT", 4, &material), 4);
    const CRenderMaterialProperty* sealed =
        m_document->GetDisplayList()->GetRenderMaterials().Document().FindMaterial(material);
    ASSERT_NE(sealed, nullptr);
    EXPECT_NE(sealed->GetDecalProperty(), nullptr);
    if (command->m_pSealHolder) command->m_pSealHolder->SendMessage(WM_CLOSE);
    CCommandManager::EndCommand();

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
