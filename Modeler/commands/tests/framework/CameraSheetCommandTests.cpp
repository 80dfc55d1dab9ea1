// The camera sheet on the fixture's view: typed angles and their dials, the distance slider's span, values that
// would break the camera, the eye point through a file (refused while a field holds no number), and the
// command's end with and without OK.
#include "CameraSheetCommand.h"
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "FileDialog.h"
#include "shell/ModelerView.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SheetCamera.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <filesystem>

namespace {

// Opens the camera sheet by command 36002 and compares what is typed into its pages with the
// camera of the view. Typing into a field and leaving it are separate steps: the azimuth waits
// until its field is left, while the zoom on another page follows the typing at once. The command
// stays current for the length of a test unless OK or Cancel ends it, and TearDown cancels it if
// it is still running. The settings' camera and the unit are shared with the program and are put
// back.
class CameraSheetTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        g_cSystemSettings.SetUnit(0);
        m_settingsCamera = g_cSystemSettings.m_camera;
        CCamera camera;
        camera.ResetView();
        // The view gets its camera before the command runs, because the sheet opens on it and
        // Cancel goes back to it.
        m_view->SetCamera(camera);
        CCommandManager::Execute(36002);
        // Asking for -1 gives the running command. The cast yields null if it is of another class,
        // which the assertion catches.
        m_command = dynamic_cast<CCommand36002*>(CCommandManager::GetCommand(-1));
        ASSERT_NE(m_command, nullptr);
        m_sheet = m_command->GetCameraSheet();
        ASSERT_NE(m_sheet, nullptr);
        ASSERT_NE(m_sheet->m_hWnd, nullptr);
    }
    void TearDown() override
    {
        // A test may have closed the sheet already, so the cancel event is sent only while the
        // command is still current.
        if (CCommandManager::GetCurrentId() == 36002) CCommandManager::DispatchEvent(m_view, kEventCancel, 1, 0, 0);
        CCommandManager::DeleteAll();
        g_cSystemSettings.m_camera = m_settingsCamera;
        g_cSystemSettings.SetUnit(m_settings.unit);
        CommandFixture::TearDown();
    }

    // The page is made active before it is fetched, since a property sheet creates a page's window
    // when it is first shown. The casts are unchecked, so the index must fit the class the caller
    // casts to; 0 is the eye point page.
    CCameraPage& Page(int index)
    {
        m_sheet->SetActivePage(index);
        return *static_cast<CCameraPage*>(m_sheet->GetActivePage());
    }
    // Changes the text but does not leave the field; callers add Leave where the value waits for
    // it.
    void Type(CWnd& page, UINT id, const char* text)
    {
        CDialogDriver(static_cast<CDialog&>(page)).Type(int(id), text);
    }
    // Sends the page the notice an edit control gives when it loses the focus: the field's id in
    // the low word, the code in the high word and the control's handle beside them. SendMessage
    // returns after the page has handled it, so the camera can be checked straight away.
    void Leave(CWnd& page, UINT id)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(int(id), EN_KILLFOCUS), LPARAM(page.GetDlgItem(id)->m_hWnd));
    }

    CCamera m_settingsCamera;
    CCommand36002* m_command = nullptr;
    CSheetCamera* m_sheet = nullptr;
};

TEST_F(CameraSheetTest, ATypedAngleTurnsTheDialAndReachesTheCameraOnLeaving)
{
    // Whole turns are taken off or added: 370 - 360 = 10, 200 - 360 = -160 and -190 + 360 = 170.
    // The order of the rows matters, as "abc" expects the 170 left by the row before it.
    const struct {
        const char* typed;
        double shown;
    } cases[] = {{"370", 10.0}, {"200", -160.0}, {"-190", 170.0}, {"abc", 170.0} /* no number: the last kept */};
    CPageEyepoint& page = static_cast<CPageEyepoint&>(Page(0));
    for (const auto& c : cases) {
        const double before = m_view->GetCamera().GetAzimuth();
        Type(page, 5018, c.typed);
        // The dial follows the typing at once, while the camera still has its old azimuth.
        EXPECT_DOUBLE_EQ(page.m_pictures[0].GetAngle(), c.shown) << c.typed;
        EXPECT_DOUBLE_EQ(m_view->GetCamera().GetAzimuth(), before) << "not before the field is left: " << c.typed;
        Leave(page, 5018);
        EXPECT_DOUBLE_EQ(m_view->GetCamera().GetAzimuth(), c.shown) << c.typed;
    }
}

TEST_F(CameraSheetTest, TheDialPointsItsAngle)
{
    CPageEyepoint& page = static_cast<CPageEyepoint&>(Page(0));
    // Rows of the picture count downwards, so 90 degrees, which points up, has a negative dy.
    const struct {
        double angle;
        int dx, dy;   // a point inside the pointer, from the picture's centre
    } cases[] = {{0, 20, 0}, {90, 0, -20}, {180, -20, 0}, {-90, 0, 20}};
    for (const auto& c : cases) {
        page.m_pictures[0].SetAngle(c.angle);
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(page.m_pictures[0].m_hWnd, &width, &height);
        // More than 40 pixels keep an offset of 20 inside the picture: at a width of 41 the centre
        // is 20 and the points reach columns 0 and 40.
        ASSERT_GT(width, 40);
        ASSERT_GT(height, 40);
        auto at = [&](int dx, int dy) { return pixels[std::size_t((height / 2 + dy) * width + width / 2 + dx)]; };
        EXPECT_EQ(at(c.dx, c.dy), RGB(0, 0, 0)) << c.angle;
        // The opposite point must not be black, which tells a pointer from a line drawn through
        // the centre.
        EXPECT_NE(at(-c.dx, -c.dy), RGB(0, 0, 0)) << c.angle;
    }
}

TEST_F(CameraSheetTest, TheSliderSpansHalfTheFarDistance)
{
    CPageEyepoint& page = static_cast<CPageEyepoint&>(Page(0));
    EXPECT_DOUBLE_EQ(page.m_dSliderMax, 4000.0);
    // The slider's positions run to this number and stand for distances from 0 to m_dSliderMax.
    const int width = page.m_slider.GetRangeMax();
    ASSERT_GT(width, 0);
    Type(page, 5021, "5000");
    EXPECT_EQ(page.m_slider.GetPos(), width) << "beyond the end: at the end";
    Leave(page, 5021);
    EXPECT_DOUBLE_EQ(m_view->GetCamera().GetDistance(), 5000.0) << "the distance is not cut";
    CDialogDriver(page).Slide(4701, width / 2);
    // The halved position is a whole number in both places, so an odd range agrees too: with 201
    // the slider goes to 100 and the distance is 4000 * 100 / 201. No Leave is needed after a
    // slide.
    EXPECT_NEAR(m_view->GetCamera().GetDistance(), 4000.0 * (width / 2) / width, 1e-9);

    // A new far distance rescales the slider when the page comes back.
    Type(Page(2), 5291, "2000");
    // The rescaling is seen once the first page is active again: a far distance of 2000 gives a
    // slider end of 1000.
    Page(0);
    EXPECT_DOUBLE_EQ(page.m_dSliderMax, 1000.0);
}

TEST_F(CameraSheetTest, ValuesThatWouldBreakTheCameraAreNotTaken)
{
    const struct {
        int page;
        UINT id;
        const char* typed;
    } cases[] = {
        {3, 5249, "0"}, {3, 5249, "-1"}, {2, 5290, "0"}, {2, 5291, "10"}, {0, 5021, "0"},
    };
    for (const auto& c : cases) {
        const CCamera before = m_view->GetCamera();
        CCameraPage& page = Page(c.page);
        Type(page, c.id, c.typed);
        // Only the distance on the first page waits for the field to be left; the others would act
        // on typing.
        if (c.page == 0) Leave(page, c.id);
        const CCamera after = m_view->GetCamera();
        // All four values are compared in each row, so a refused entry must not shift one of the
        // others either.
        EXPECT_DOUBLE_EQ(after.zoom, before.zoom) << c.typed;
        EXPECT_DOUBLE_EQ(after.nearClip, before.nearClip) << c.typed;
        EXPECT_DOUBLE_EQ(after.farClip, before.farClip) << c.typed;
        EXPECT_DOUBLE_EQ(after.distance, before.distance) << c.typed;
        EXPECT_TRUE(std::isfinite(after.fieldOfView)) << c.typed;
        // The refused text is not replaced by the last good value, so it can still be corrected.
        EXPECT_EQ(CDialogDriver(page).Text(int(c.id)), c.typed) << "the field keeps it";
    }
    // A sound value still goes through.
    Type(Page(3), 5249, "1.1");
    EXPECT_DOUBLE_EQ(m_view->GetCamera().zoom, 1.1);
    // The target's x on page 1 follows the typing without Leave, as the zoom does.
    Type(Page(1), 5017, "12");
    EXPECT_DOUBLE_EQ(m_view->GetCamera().GetTarget().x, 12.0);
}

TEST_F(CameraSheetTest, OkKeepsTheCameraAndCancelBringsBackTheOpeningOneAfterMouseTurns)
{
    // A copy, so it keeps the opening values while the view's camera changes.
    const CCamera opening = m_view->GetCamera();
    CPageEyepoint& eye = static_cast<CPageEyepoint&>(Page(0));
    // A mouse turn in the view follows into the sheet.
    CCamera turned = m_view->GetCamera();
    turned.SetAzimuth(45.0);
    turned.ResetView();
    m_view->SetCamera(turned);
    // The test sends the event that tells the command of the move, since the camera was set on the
    // view directly.
    CCommandManager::DispatchEvent(m_view, kEventCameraMoved, 0, 0, 0);
    EXPECT_DOUBLE_EQ(eye.m_dHorizontal, 45.0);
    Type(Page(3), 5249, "2");
    EXPECT_DOUBLE_EQ(m_view->GetCamera().zoom, 2.0);
    CDialogDriver(*m_sheet).Click(IDCANCEL);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    // Cancel has two changes to undo: the zoom typed in the sheet and the turn of 45 degrees made
    // in the view.
    EXPECT_DOUBLE_EQ(m_view->GetCamera().zoom, opening.zoom);
    EXPECT_DOUBLE_EQ(m_view->GetCamera().GetAzimuth(), opening.GetAzimuth());

    CCommandManager::Execute(36002);
    // Cancel ended the first run, so the command and the sheet are fetched again and the old
    // pointers are not used further.
    m_command = dynamic_cast<CCommand36002*>(CCommandManager::GetCommand(-1));
    ASSERT_NE(m_command, nullptr);
    m_sheet = m_command->GetCameraSheet();
    Type(Page(3), 5249, "2");
    CDialogDriver(*m_sheet).Click(IDOK);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    EXPECT_DOUBLE_EQ(m_view->GetCamera().zoom, 2.0);
}

TEST_F(CameraSheetTest, AnEyePointSavedAndLoadedGivesTheSameValues)
{
    const std::string path = PathOf("eye.vpi");
    CPageEyepoint& page = static_cast<CPageEyepoint&>(Page(0));
    // These three numbers are exact in binary, so the values that come back from the file can be
    // compared without a tolerance.
    Type(page, 5018, "33.25");
    Leave(page, 5018);
    Type(page, 5019, "-12.5");
    Leave(page, 5019);
    Type(page, 5021, "2345.5");
    Leave(page, 5021);
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    // The file dialog opens inside this click, so its answer is queued just before.
    CDialogDriver(page).Click(5142);
    EXPECT_EQ(responder.Pending(), 0);

    // Another run: the settings and the view start from the defaults.
    g_cSystemSettings.m_camera = CCamera();
    // With the azimuth at 0, the 33.25 checked below has to come from the file.
    Type(page, 5018, "0");
    Leave(page, 5018);
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CDialogDriver(page).Click(5141);
    EXPECT_EQ(responder.Pending(), 0);
    const CCamera camera = m_view->GetCamera();
    EXPECT_DOUBLE_EQ(camera.GetAzimuth(), 33.25);
    EXPECT_DOUBLE_EQ(camera.GetElevation(), -12.5);
    EXPECT_DOUBLE_EQ(camera.GetDistance(), 2345.5);
    EXPECT_EQ(camera.orbitMode, 1);
    // The field is filled again on loading and shows the angle in the sheet's own format.
    EXPECT_EQ(CDialogDriver(page).Text(5018), FormatAngle(33.25));
}

TEST_F(CameraSheetTest, AnAngleThatHoldsNoNumberTurnsNothingAndTheEyePointIsSavedOnlyWhenEveryFieldHoldsOne)
{
    // The whole text has to be a number: "1,5" and "12mm" begin with digits and are still refused,
    // and so is "nan". A refused text leaves the azimuth at 20. "1e3" is taken and brought into
    // range: 1000 - 3 * 360 = -80.
    const struct {
        const char* typed;
        bool saved;
        double azimuth;
    } cases[] = {
        {"abc", false, 20}, {"1,5", false, 20}, {"12mm", false, 20}, {"", false, 20},
        {"nan", false, 20}, {"-3.5", true, -3.5}, {"1e3", true, -80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string path = PathOf("typed.vpi");
        // Removed in each pass, so that a file found at the end was written by this one.
        std::filesystem::remove(path);
        m_messages.Clear();
        CPageEyepoint& page = static_cast<CPageEyepoint&>(Page(0));
        Type(page, 5021, "2000");
        // Sets and leaves a good angle first, which gives a refused text a known value to fall
        // back on.
        Type(page, 5018, "20");
        Leave(page, 5018);
        Type(page, 5018, c.typed);
        Leave(page, 5018);
        EXPECT_NEAR(m_view->GetCamera().GetAzimuth(), c.azimuth, 1e-9);
        CDialogResponder responder;
        // An answer is queued only where the file dialog is expected; a refused entry has to stop
        // the save before that dialog.
        if (c.saved) {
            responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
                d.Type(IDC_FILE_NAME, path.c_str());
                d.Click(IDOK);
            });
        }
        CDialogDriver(page).Click(5142);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(std::filesystem::exists(path), c.saved);
        if (c.saved) {
            EXPECT_TRUE(m_messages.Texts().empty());
        } else {
            EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"「水平角度」に数値を入力してください。"});
            // The focus goes to the field named in the message, ready for a new value.
            EXPECT_EQ(CDialogDriver(page).FocusId(), 5018);
        }
    }
}

}  // namespace
