// The seal commands on stones of the document: the view turned to a face, the seal placed and sized on
// the picked faces through the seal catalogue, a seal rendered on a face, and the top seal taken off.
#include "CommandFixture.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "FileDialog.h"
#include "ImageFiles.h"
#include "ImageBitmap.h"
#include "KitModel.h"
#include "LwRender/LwRender.h"
#include "shell/ModelerDoc.h"
#include "framework/PickArgument.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "LwRender/RenderOutput.h"
#include "LwRender/settings/SealHolder.h"
#include "LwRender/settings/SealImageFiles.h"
#include "SealedStone.h"
#include "commands/StoneSealCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The texts sent by the seal commands in sending order, shared by the tests here. SetUp empties
// it, and a test that runs two commands empties it in between when it counts the second one's
// texts.
std::vector<std::string> g_texts;

// Wraps either seal command and notes each text before handing it on. A text that fails is
// therefore counted too, and the base's result passes through unchanged, so the command reacts to
// failures as usual.
template <class Base>
class Recording : public Base {
public:
    int RunText(const CString& text) override
    {
        g_texts.push_back(std::string(text));
        return Base::RunText(text);
    }
};

// A 40 × 40 picture: white with a black square over its middle 20 × 20.
void WriteSquarePicture(const std::string& path)
{
    // Three bytes a pixel: 40 pixels fill 120 bytes, already a multiple of four, so the rows need
    // no padding. Filling with 255 makes the whole picture white.
    std::vector<BYTE> bits(DibStride(40) * 40, 255);
    // Rows and columns 10 to 29 leave a border of 10 on each side, so the picture looks the same
    // whether its rows are read from the top or from the bottom.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            for (int k = 0; k < 3; ++k) bits[std::size_t(y) * DibStride(40) + std::size_t(x) * 3 + k] = 0;
    CImageBitmap picture;
    ASSERT_TRUE(picture.SetDib(40, 40, bits));
    ASSERT_TRUE(picture.SaveBmp(path.c_str()));
}

// Gives each test an empty data folder of its own and the helpers to pick faces, fill and answer
// the seal catalogue, and render. Tests reach the seal either through the catalogue and its window
// or by preparing the command and calling Execute directly.
class StoneSealCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Kept because the data folder is global; TearDown restores it so that the next test does
        // not look into this test's folder.
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        g_texts.clear();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    // The loop of the body whose normal is the direction.
    static int LoopFacing(int body, double x, double y, double z)
    {
        for (int loop = 1; loop < 100; ++loop) {
            // Zeroed for each number, so a normal from the previous loop cannot be matched by
            // mistake; a zero vector fits no unit direction.
            double n[3] = {};
            rbLNormal(body, loop, n);
            // Compares each component within 1e-6, so the direction passed in must have length 1.
            // The result 0 means that no loop up to 99 faces that way.
            if (std::fabs(n[0] - x) < 1e-6 && std::fabs(n[1] - y) < 1e-6 && std::fabs(n[2] - z) < 1e-6) return loop;
        }
        return 0;
    }

    // A stone, its front face (looking along −y) and the face's centre; false without them.
    bool StoneFront(int& body, int& front, double centre[3])
    {
        body = AddStone(0);
        // Without a stone the search is skipped and front is 0. The centre is written only when a
        // front face was found, so callers assert the result before using it.
        front = body > 0 ? LoopFacing(body, 0, -1, 0) : 0;
        if (front > 0) raLCenter(body, front, centre);
        return front > 0;
    }

    // Feeds the faces into argument 0 after the start event. It does not move the command on: the
    // caller then either calls NextStep, which leads to the catalogue, or prepares a seal and
    // calls Execute.
    static void Pick(CStoneSealCommand& command, CModelerDoc* document, const std::vector<CId>& picks)
    {
        CPickArgument& argument = *command.GetArgument(0);
        for (const CId& id : picks) {
            CElementRef pick(id, document);
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
        }
        argument.SetInputState(kInputClicked);
    }

    // The seal catalogue holding one picture, "kamon" in the group "家紋"; the group's folder.
    fs::path CatalogueWithOneSeal()
    {
        const fs::path group = m_root / "data" / "Catalog" / "シール" / "家紋";
        fs::create_directories(group);
        // The picture is written before the material that points to it, and the full path is
        // stored so that the seal can be found from the catalogue.
        WriteSquarePicture((group / "kamon.bmp").string());
        CRenderMaterialPropertyColor seal;
        seal.type = CRenderMaterialPropertyColor::kWrappedImage;
        seal.imagePath.SetFullPath((group / "kamon.bmp").string().c_str());
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns the folder.
        EXPECT_TRUE(seal.Save((group / "kamon.mat").string().c_str()));
        return group;
    }

    // The seal catalogue's next run takes its only item.
    void ChooseTheOnlySeal()
    {
        // Has to be called before the step that opens the catalogue, since the dialog runs inside
        // that step.
        responder.Then(1406, [](CDialogDriver& d) {
            auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
            ASSERT_EQ(list.GetItemCount(), 1);
            list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            d.Click(IDOK);
        });
    }

    // A 200 × 200 ray-traced render looking straight at the point from the front.
    void RenderFromTheFront(const double centre[3], CImageBitmap& image)
    {
        CCamera camera = m_view->GetCamera();
        camera.SetTarget(CCoord(centre[0], centre[1], centre[2]));
        // An azimuth of -90 and elevation 0 put the eye level with the target on its -y side,
        // facing a front face whose normal is -y. The distance is left as it was.
        camera.SetOrbit(-90, 0, camera.GetDistance());
        // Comes after both the target and the orbit are set, so that the eye follows from the new
        // values, and before the camera goes back to the view.
        camera.UpdateEye();
        m_view->SetCamera(camera);
        m_view->GetLwRender()->SetDispMode(96);
        const std::string rendered = PathOf("sealed.bmp");
        // The assertions return from this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with an empty image.
        ASSERT_EQ(m_document->RenderToFile(m_view, kRenderOutputBmp, rendered.c_str(), 200, 200), 1);
        ASSERT_TRUE(image.LoadBmp(rendered.c_str()));
    }

    CString m_previousData;
    CDialogResponder responder;
};

TEST_F(StoneSealCommandTest, TheViewLooksStraightAtTheFace)
{
    struct Case {
        const char* name;
        CVector3f normal;
        double azimuth, elevation;
    };
    // The diagonal (1, -1, 1) rises 1 over a horizontal length of √2, so its elevation is
    // atan(1/√2), about 35.26 degrees, and its azimuth is -45.
    const double diagonal = std::atan(1.0 / std::sqrt(2.0)) * 180.0 / M_PI;
    // A vertical normal has no azimuth of its own, so -90 is expected for it, and straight down
    // gives the same view as straight up. A slanting downward normal is different: it is looked at
    // from below, at -45.
    const Case cases[] = {
        {"straight up", {0.0f, 0.0f, 1.0f}, -90, 90},
        {"straight down", {0.0f, 0.0f, -1.0f}, -90, 90},
        {"towards -y", {0.0f, -1.0f, 0.0f}, -90, 0},
        {"towards +x", {1.0f, 0.0f, 0.0f}, 0, 0},
        {"towards +y", {0.0f, 1.0f, 0.0f}, 90, 0},
        {"down and towards -x", {-0.70710678f, 0.0f, -0.70710678f}, 180, -45},
        {"along the cube's diagonal", {0.57735027f, -0.57735027f, 0.57735027f}, -45, diagonal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double azimuth = 0, elevation = 0;
        CStoneSealCommand::ViewAnglesOf(c.normal, azimuth, elevation);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-3);
        EXPECT_NEAR(elevation, c.elevation, 1e-3);
    }
    // The second axis of a seal laid by hand: N × x, unless N lies along x.
    const CVector3f alongX = CStoneSealCommand::SecondAxisOf(CVector3f(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(alongX.z, 1.0f) << "(1, 0, 0) × (0, 1, 0)";
    const CVector3f front = CStoneSealCommand::SecondAxisOf(CVector3f(0.0f, -1.0f, 0.0f));
    EXPECT_FLOAT_EQ(front.z, 1.0f) << "(0, -1, 0) × (1, 0, 0)";
    // Pins the exact wording, including the six decimals of the angles: a view of -90 and 0 gives
    // turns of 0 and 90 degrees in the text.
    EXPECT_EQ(std::string(CStoneSealCommand::WorkFrameText(-90, 0)),
              "#F{FID[1]} #m{2} $F2h $deffrm2 $selfrm $pop #m{2} #a{0.000000} #m{0} $rotfrm2#m{0} #a{90.000000} #m{0} "
              "$rotfrm2;");
}

TEST_F(StoneSealCommandTest, ASealChosenInTheCatalogueCoversTheBoxOfThePickedFaces)
{
    const fs::path group = CatalogueWithOneSeal();

    // Two stones side by side: their front faces together span 0 to 1600 across and 900 up.
    const int left = AddStone(0), right = AddStone(1000);
    ASSERT_GT(left, 0);
    ASSERT_GT(right, 0);
    const int leftFront = LoopFacing(left, 0, -1, 0), rightFront = LoopFacing(right, 0, -1, 0);
    ASSERT_GT(leftFront, 0);
    ASSERT_GT(rightFront, 0);
    // A copy of the camera from before the command turns the view, needed at the end to show that
    // closing brings it back.
    const CCamera before = m_view->GetCamera();

    // Made on the heap and owned by the test, which deletes it after the seal window has been
    // closed.
    auto* command = new Recording<CStoneSealCommand>;
    command->HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(*command, m_document,
         {CId(ELEM_LOOP, rbMCurrent(), left, leftFront, 0), CId(ELEM_LOOP, rbMCurrent(), right, rightFront, 0)});
    ChooseTheOnlySeal();
    // Runs the catalogue with the queued answer and goes on to open the seal window, so everything
    // checked below has already happened when this returns.
    command->NextStep(kEventLButtonUp);
    ASSERT_NE(command->m_pSealHolder, nullptr) << "the seal window opened";
    ASSERT_TRUE(command->m_pSealHolder->m_big.IsWindowVisible());
    EXPECT_FALSE(command->m_pSealHolder->m_small.IsWindowVisible());

    // Opening the window sends two texts: the work frame for the direction of the picked faces,
    // then a cancel. Neither assigns a material to a face.
    ASSERT_EQ(g_texts.size(), 2u);
    EXPECT_EQ(g_texts[0], std::string(CStoneSealCommand::WorkFrameText(-90, 0)));
    EXPECT_EQ(g_texts[1], "$cancel;");
    // The seal was placed over the box of both faces, centred on it; the picture panel then took the
    // picture's own size, and its fit scales the picture into that box again.
    double leftCentre[3] = {}, rightCentre[3] = {};
    raLCenter(left, leftFront, leftCentre);
    raLCenter(right, rightFront, rightCentre);
    CRenderSealCategory_Seal_Image3& panel = command->m_pSealHolder->m_big.m_seal.m_panel;
    // Each stone is 600 wide and the second starts at 1000, so the box runs from 0 to 1600 across,
    // the gap included.
    EXPECT_NEAR(panel.m_dFitWidth, 1600.0, 1e-3);
    EXPECT_NEAR(panel.m_dFitHeight, 900.0, 1e-3);
    const CRenderMaterialPropertyTextureSpace& space = *command->GetTextureSpaceCopy();
    EXPECT_EQ(space.m_nType, CRenderMaterialPropertyTextureSpace::kArbitraryPlane);
    EXPECT_NEAR(space.m_fWidth, 40.0f, 1e-3) << "the picture's pixels";
    // Presses the fit button by the message a real click would send. The picture is 40 × 40 and
    // the box 1600 × 900, so the scales are 40 and 22.5; the smaller one keeps the picture inside
    // and gives 900 × 900.
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(4201, BN_CLICKED), 0);
    EXPECT_NEAR(space.m_fWidth, 900.0f, 1e-3);
    EXPECT_NEAR(space.m_fHeight, 900.0f, 1e-3);
    // The centre is that of the whole box and not of either face: face centres at 300 and 1300
    // give 800, which lies in the gap between the stones.
    EXPECT_NEAR(space.m_vCenter.x, (leftCentre[0] + rightCentre[0]) / 2, 1e-3);
    EXPECT_NEAR(space.m_vCenter.z, leftCentre[2], 1e-3);
    EXPECT_NEAR(space.m_vNormal.y, -1.0f, 1e-5) << "the seal faces the picked faces";
    EXPECT_NEAR(space.m_vUp.z, 1.0f, 1e-5) << "the view's up is the seal's second axis";
    EXPECT_EQ(std::string(command->GetColorCopy()->imagePath.GetFullPath()), (group / "kamon.bmp").string());
    double azimuth = 0, elevation = 0, distance = 0;
    // The camera now has the same angles that the work frame text was built from.
    m_view->GetCamera().GetOrbit(azimuth, elevation, distance);
    EXPECT_NEAR(azimuth, -90.0, 1e-6);
    EXPECT_NEAR(elevation, 0.0, 1e-6);

    // The close box takes the guide off, then the command hears of the close and the camera comes back.
    // The guide leaves the view with the window: neither shown nor left in the feedback.
    CRenderMaterialPropertyTextureSpace& guided = *command->GetTextureSpaceCopy();
    // The pointer is taken while the window is open, because the lists are searched for this very
    // guide after the close.
    CPrimitive* guide = guided.GetGuideData();
    ASSERT_NE(guided.displayList, nullptr);
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->number, 0) << "shown while the window is open";
    // SendMessage returns after the close has been handled, so the holder pointer and the camera
    // can be checked straight away.
    command->m_pSealHolder->SendMessage(WM_CLOSE);
    EXPECT_EQ(command->m_pSealHolder, nullptr);
    const auto& bands = guided.displayList->rubberBands;
    const auto& shown = guided.displayList->annotations;
    // The guide could stay behind in either of two lists, the feedback or the shown annotations,
    // so both are searched.
    EXPECT_EQ(std::count(bands.begin(), bands.end(), guide), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), guide), 0);
    m_view->GetCamera().GetOrbit(azimuth, elevation, distance);
    double azimuthBefore = 0, elevationBefore = 0, distanceBefore = 0;
    before.GetOrbit(azimuthBefore, elevationBefore, distanceBefore);
    // Compared as equal doubles and not within a tolerance: the earlier camera is expected back,
    // not one close to it.
    EXPECT_DOUBLE_EQ(azimuth, azimuthBefore);
    EXPECT_DOUBLE_EQ(elevation, elevationBefore);
    delete command;
}

TEST_F(StoneSealCommandTest, ASealWithAMaskRendersItsPictureOnTheFaceAndTheStoneAroundIt)
{
    int body = 0, front = 0;
    double centre[3] = {};
    ASSERT_TRUE(StoneFront(body, front, centre));

    // The picture's white is its transparent colour: only the black square is laid on the stone.
    const std::string picture = PathOf("kamon.bmp");
    WriteSquarePicture(picture);
    CBitmapMask mask;
    ASSERT_TRUE(mask.Load(picture.c_str()));
    // Builds the mask from the loaded picture, with white as the colour to let through.
    mask.MakeMask(RGB(255, 255, 255));
    // The mask's name comes from the picture's name and the transparent colour in hexadecimal, so
    // kamon.bmp with white becomes kamon.transffffff.bmp beside it.
    const CString maskPath = SealMaskPath(picture.c_str(), RGB(255, 255, 255));
    EXPECT_EQ(std::string(maskPath), PathOf("kamon.transffffff.bmp"));
    ASSERT_TRUE(mask.Save(maskPath));

    Recording<CStoneSealCommand> command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(command, m_document, {CId(ELEM_LOOP, rbMCurrent(), body, front, 0)});
    // Sets up picture, mask, centre and a size of 400 without the catalogue or the window, so
    // Execute can follow directly.
    PrepareSeal(command, m_document, picture.c_str(), maskPath.c_str(), centre, 400.0f);
    CRenderMaterialPropertyList& materials = m_document->GetDisplayList()->GetRenderMaterials().Document();
    ASSERT_EQ(command.Execute(), 1);
    ASSERT_EQ(g_texts.size(), 1u);
    int material = -1;
    // The material is taken from the face itself, which shows what was really assigned and not
    // merely what the command holds.
    ASSERT_EQ(atGet(body, front, ELEM_LOOP, "MAT", 4, &material), 4);
    const CRenderMaterialProperty* sealed = materials.FindMaterial(material);
    ASSERT_NE(sealed, nullptr);
    const CRenderMaterialPropertyDecal* outer = sealed->GetDecalProperty();
    ASSERT_NE(outer, nullptr);
    // Two layers are expected: the outer one limits the seal to its rectangle, and the colour
    // decal inside it applies the mask that hides the white.
    EXPECT_EQ(outer->GetTransparencyProperty()->type, CRenderMaterialPropertyTransparency::kWrappedSquare);
    ASSERT_NE(outer->GetColourDecal(), nullptr) << "the masked picture inside the plane's rectangle";
    EXPECT_EQ(outer->GetColourDecal()->GetTransparencyProperty()->type, CRenderMaterialPropertyTransparency::kWrappedMask);

    // Seen from the front: the square's middle is black; across the middle row the red stone, the
    // square, the red stone again, each side of the square as wide as the other.
    CImageBitmap image;
    ASSERT_NO_FATAL_FAILURE(RenderFromTheFront(centre, image));
    const auto pixel = [&](int x, int y) {
        // BMP rows are stored from the bottom up, so row y from the top is height - 1 - y: row 100
        // of 200 is stored as row 99. The bytes lie as blue, green, red and are turned round here.
        const BYTE* p = &image.DibBits()[std::size_t(image.GetHeight() - 1 - y) * DibStride(image.GetWidth()) + x * 3];
        return std::vector<int>{p[2], p[1], p[0]};
    };
    // Red must be above 100 and more than twice green and blue, which leaves out the black of the
    // seal and any grey or white.
    const auto red = [&](int x) {
        const std::vector<int> p = pixel(x, 100);
        return p[0] > 100 && p[0] > 2 * p[1] && p[0] > 2 * p[2];
    };
    const std::vector<int> middle = pixel(100, 100);
    EXPECT_LT(middle[0] + middle[1] + middle[2], 60) << "the seal's black";
    // The stone's edges are sought from the image's borders inwards and the square's edges from
    // the middle outwards, each stopping at the first red pixel. Going outwards from the middle
    // keeps the stone's outer edge from being taken for the square's.
    int stoneLeft = 0, stoneRight = 199, squareLeft = 100, squareRight = 100;
    while (stoneLeft < 100 && !red(stoneLeft)) ++stoneLeft;
    while (stoneRight > 100 && !red(stoneRight)) --stoneRight;
    while (squareLeft > stoneLeft && !red(squareLeft)) --squareLeft;
    while (squareRight < stoneRight && !red(squareRight)) ++squareRight;
    // Also catches a row without any red: both scans on the left would then stop at 100, and 100 <
    // 100 fails.
    ASSERT_LT(stoneLeft, squareLeft);
    ASSERT_GT(stoneRight, squareRight);
    // The stone is 600 wide, the square a third of it (200 of the seal's 400).
    const double across = stoneRight - stoneLeft, square = squareRight - squareLeft;
    // 200 of 600 is a third. A ratio is used because the camera distance decides how many pixels
    // the stone takes up.
    EXPECT_NEAR(square / across, 1.0 / 3.0, 0.05);
    EXPECT_NEAR(squareLeft - stoneLeft, stoneRight - squareRight, 2);
}

// The family's name as a seal: the picture panel's text button draws the kept inscription, typed anew,
// saves it where the user says, takes it as the seal's picture and keeps the text; laid on the stone,
// the render shows its ink on the red granite.
TEST_F(StoneSealCommandTest, AnEngravedFamilyNameBecomesTheSealAndIsSeenInTheRender)
{
    const fs::path group = CatalogueWithOneSeal();
    int body = 0, front = 0;
    double centre[3] = {};
    ASSERT_TRUE(StoneFront(body, front, centre));

    auto* command = new Recording<CStoneSealCommand>;
    command->HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(*command, m_document, {CId(ELEM_LOOP, rbMCurrent(), body, front, 0)});
    ChooseTheOnlySeal();
    command->NextStep(kEventLButtonUp);
    ASSERT_NE(command->m_pSealHolder, nullptr);
    CRenderSealCategory_Seal_Image3& panel = command->m_pSealHolder->m_big.m_seal.m_panel;
    CDialogDriver picture(panel);
    ASSERT_TRUE(picture.IsVisible(8122));

    const std::string saved = PathOf("山田家.bmp");
    // The text button opens two dialogs one after the other, first the inscription and then the
    // place to save, and the answers must be queued in that order before the click.
    responder.Then(1608, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "○○家之墓");
        EXPECT_EQ(d.Check(4401), 1) << "vertical writing";
        d.Type(4101, "山田家之墓");
        d.Click(IDOK);
    });
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        EXPECT_EQ(std::string(static_cast<CFileDialog&>(d.Dialog()).m_ofn.lpstrInitialDir), group.string())
            << "the folder of the picture shown";
        d.Type(IDC_FILE_NAME, saved.c_str());
        d.Click(IDOK);
    });
    // Both dialogs run inside this click, so the path, the picture and the kept text can be
    // checked as soon as it returns.
    picture.Click(8122);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(std::string(picture.Text(6082)), saved);
    EXPECT_EQ(std::string(command->GetColorCopy()->imagePath.GetFullPath()), saved);
    EXPECT_EQ(command->m_sealText.text, "山田家之墓");
    CImageBitmap written;
    ASSERT_TRUE(written.LoadBmp(saved.c_str()));
    // Five characters one below another make a picture about five times as high as it is wide;
    // twice leaves room for margins and spacing, yet fails for text written across.
    EXPECT_GT(written.GetHeight(), 2 * written.GetWidth()) << "a column of five characters";
    // The window is closed and its command deleted before a second command starts on the same
    // view.
    command->m_pSealHolder->SendMessage(WM_CLOSE);
    delete command;

    Recording<CStoneSealCommand> laying;
    laying.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(laying, m_document, {CId(ELEM_LOOP, rbMCurrent(), body, front, 0)});
    // Lays the file that was just saved, so the render tests the written picture and not one still
    // held in memory. The size of 600 equals the stone's width.
    PrepareSeal(laying, m_document, saved.c_str(), "", centre, 600.0f);
    ASSERT_EQ(laying.Execute(), 1);
    CImageBitmap image;
    ASSERT_NO_FATAL_FAILURE(RenderFromTheFront(centre, image));
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const BYTE* p = &image.DibBits()[std::size_t(y) * DibStride(image.GetWidth()) + std::size_t(x) * 3];
            // Counts pixels whose three values add up to less than 60: (15, 15, 15) counts with
            // 45, while the red stone is well above. Row order does not matter for a count.
            ink += p[0] + p[1] + p[2] < 60 ? 1 : 0;
        }
    // A low bound out of 40000 pixels, since thin strokes cover little of the picture and their
    // exact number depends on the font.
    EXPECT_GT(ink, 50) << "the characters' strokes";
}

TEST_F(StoneSealCommandTest, AFailingFaceTakesTheEarlierFacesSealsBackAndIsToldOnce)
{
    int body = 0, front = 0;
    double centre[3] = {};
    ASSERT_TRUE(StoneFront(body, front, centre));
    const std::string picture = PathOf("kamon.bmp");
    WriteSquarePicture(picture);

    // The front face, then a face of a body that is not there.
    Recording<CStoneSealCommand> command;
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(command, m_document, {CId(ELEM_LOOP, rbMCurrent(), body, front, 0), CId(ELEM_LOOP, rbMCurrent(), body + 50, 1, 0)});
    PrepareSeal(command, m_document, picture.c_str(), "", centre, 400.0f);
    EXPECT_EQ(command.Execute(), 0);
    // One text for each face: the front face's succeeds and the missing body's fails.
    EXPECT_EQ(g_texts.size(), 2u) << "the first failure stops the rest";
    int material = -1;
    // A size other than 4 means that the attribute is gone altogether, so the face is back to
    // having no material of its own.
    EXPECT_NE(atGet(body, front, ELEM_LOOP, "MAT", 4, &material), 4) << "the front face's seal was taken back";
    EXPECT_LE(m_messages.Texts().size(), 1u);
}

TEST_F(StoneSealCommandTest, RemovingTakesTheTopSealOffAndLeavesOtherFacesAlone)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    const int front = LoopFacing(body, 0, -1, 0), back = LoopFacing(body, 0, 1, 0);
    ASSERT_GT(front, 0);
    ASSERT_GT(back, 0);
    CRenderMaterialPropertyList& materials = m_document->GetDisplayList()->GetRenderMaterials().Document();

    // A seal on the front face of a material without a colour of its own.
    Recording<CStoneSealCommand> placing;
    placing.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(placing, m_document, {CId(ELEM_LOOP, rbMCurrent(), body, front, 0)});
    placing.GetColorCopy()->type = CRenderMaterialPropertyColor::kWrappedImage;
    CRenderMaterialProperty bare(&materials);
    // An index of -1 stands for no colour. It sets up the case checked at the end, where the
    // material left after removal must have received a colour.
    bare.colorId = -1;
    placing.SetMaterial(bare);
    ASSERT_EQ(placing.Execute(), 1);
    int sealedIndex = -1;
    ASSERT_EQ(atGet(body, front, ELEM_LOOP, "MAT", 4, &sealedIndex), 4);
    // The decal is what marks a face as sealed, so its presence is made sure of before the removal
    // is tested.
    ASSERT_NE(materials.FindMaterial(sealedIndex)->GetDecalProperty(), nullptr);

    // Drops the text that placed the seal, so the count below covers the removal alone.
    g_texts.clear();
    Recording<CStoneSealRemoveCommand> removing;
    removing.HandleEvent(m_view, kEventStart, 0, 0, 0);
    Pick(removing, m_document, {CId(ELEM_LOOP, rbMCurrent(), body, front, 0), CId(ELEM_LOOP, rbMCurrent(), body, back, 0)});
    // No dialog answer is queued here: removing needs no catalogue and runs as soon as the picks
    // are confirmed.
    removing.NextStep(kEventLButtonUp);
    int index = -1;
    // Read again after the removal, because the face now has a material without the seal, and the
    // text sent must name that index.
    ASSERT_EQ(atGet(body, front, ELEM_LOOP, "MAT", 4, &index), 4);
    const std::string b = std::to_string(body);
    // One entry for each picked face, in the order of the picks.
    ASSERT_EQ(g_texts.size(), 2u);
    EXPECT_EQ(g_texts[0], "#L{LID[" + b + "," + std::to_string(front) + "]} #m{" + std::to_string(index) + "} $SetMat3;");
    EXPECT_EQ(g_texts[1], "") << "the back face had no seal";
    const CRenderMaterialProperty* left = materials.FindMaterial(index);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetDecalProperty(), nullptr);
    EXPECT_GE(left->colorId, 0) << "a new default colour";
    // The picks are dropped after the run, so the next input does not work on the same faces
    // again.
    EXPECT_EQ(removing.GetArgument(0)->GetPickCount(), 0) << "input starts again";
}

}  // namespace
