// The material window on a material command that logs what the window asks of it: the panels' boxes,
// sliders and spins against the aspect they edit, the aspect pages' types and registration, the
// property page's tabs, the mapping-method tab and the wood grain, and a material edited in the window
// reaching the preview's render.
#include "ColorDialog.h"
#include "commands/DecalEditCommand.h"
#include "LwRender/settings/DecalHolder.h"
#include "LwRender/settings/DecalPages.h"
#include "Helper.h"
#include "DialogResponder.h"
#include "ImageFiles.h"
#include "LwRender/LwStartup.h"
#include "LwRender/settings/MaterialHolder.h"
#include "LwRender/settings/MaterialPanels.h"
#include "MessageService.h"
#include "PageControls.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderMaterialPropertyBump.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "renderdata/RenderMaterialPropertyReflectance.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "SettingsFixture.h"
#include "commands/StoneAttributeCommand.h"
#include "TabCtrl.h"
#include "LwRender/settings/TextureSpacePanels.h"
#include "TreeCtrl.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// A command that records instead of acting. It owns the material and environment lists and answers
// the calls the window makes with a log entry, so a test can compare the order of calls without a
// drawing behind it.
class MaterialOwner : public CStoneAttributeCommand {
public:
    MaterialOwner() : CStoneAttributeCommand(37001)
    {
        environments.Reset();
        // Done in the body and not in the base's initialiser, because the lists are members of
        // this class and are built after the base.
        BindMaterials(&materials, nullptr);
    }
    CRenderMaterialPropertyList materials;
    CRenderEnvironmentList environments;
    std::vector<std::string> log;
    CRenderMaterialPropertyList* GetMaterialList() override { return &materials; }
    CRenderEnvironmentList* GetEnvironmentList() override { return &environments; }
    // This override and those below do not call the base, so the log is their whole effect,
    // OnHolderClosed excepted.
    void Apply() override { log.push_back("Apply"); }
    void HideGuides() override { log.push_back("HideGuides"); }
    void HideGuideFeedback() override { log.push_back("HideGuideFeedback"); }
    void ShowGuideFeedback() override { log.push_back("ShowGuideFeedback"); }
    void BeginGuideEdit(int) override { log.push_back("BeginGuideEdit"); }
    void EndGuideEdit(int) override { log.push_back("EndGuideEdit"); }
    void OnHolderClosed() override
    {
        log.push_back("OnHolderClosed");
        // Clearing the pointer is how the tests see that the window has gone.
        m_pHolder = nullptr;
    }
};

// Panels are tested alone through Run, in a counting host, and whole windows through Open. Both
// edit the working copies of the same command, so a value set on a copy before opening is what the
// window shows.
class MaterialWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        // Needed by the tests that render a preview. Zero means success, and TearDown ends the
        // renderer again.
        ASSERT_EQ(InitializeLightWorks(), 0);
        m_root = FreshTestFolder("material-window");
        // The groups must exist before a window registers into them; the save dialog's answers
        // type a name and choose no group.
        fs::create_directories(m_root / "Catalog" / kCatalogMaterial / "石材");
        fs::create_directories(m_root / "Catalog" / kCatalogReflectance / "石材");
        m_previousData = g_strDataFolder;
        g_strDataFolder = m_root.string().c_str();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        TerminateLightWorks();
        fs::remove_all(m_root);
    }

    // The panel made in a host's place 6002 on the aspect, the answer run on it.
    void Run(CRenderMaterialCategory& panel, CRenderProperty& aspect,
             const std::function<void(CDialogDriver&, CountingHost&)>& answer)
    {
        // The aspect is set before the panel is made, because the panel's boxes show its values
        // from the start.
        panel.m_pAspect = &aspect;
        RunInHost(responder, owner, panel, 6002, answer);
    }

    // The box losing the focus.
    static void Leave(CDialogDriver& d, int box)
    {
        // Sends the notification an edit control gives its parent on losing the focus, with the id
        // and code in wParam and the handle in lParam, so the test does not depend on where the
        // real focus is. The box must be a direct child of the driven dialog.
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(box, EN_KILLFOCUS), LPARAM(d.Dialog().GetDlgItem(box)->m_hWnd));
    }

    CRenderMaterialHolder* Open()
    {
        auto* holder = new CRenderMaterialHolder(&owner);
        // The command must know the holder before it opens, as the tests compare this pointer
        // later. No test deletes the holder; after a closing they look at the command's pointer
        // instead.
        owner.m_pHolder = holder;
        EXPECT_TRUE(holder->Create(nullptr));
        holder->ShowWindow(SW_SHOW);
        return holder;
    }

    fs::path m_root;
    CString m_previousData;
    MaterialOwner owner;
    CDialogResponder responder;
    CMessageRecorder messages;
};

// The aspect holds the full number while the box may show a shorter one. Typing stores all of
// 0.12345; a later load shows 0.123 but must not write that back, or opening a material would
// change it.
TEST_F(MaterialWindowTest, TypedNumbersInRangeStoreAtOnceAndStayAsTyped)
{
    // A reference to the command's working copy, so what the panel stores can be read at once.
    CRenderMaterialPropertyReflectance& reflectance = *owner.GetReflectanceCopy();
    CRenderMaterialCategory_Reflectance_Dielectric panel;
    Run(panel, reflectance, [&](CDialogDriver& d, CountingHost& host) {
        d.Type(6051, "0.12345");
        EXPECT_FLOAT_EQ(reflectance.ambient, 0.12345f);
        EXPECT_EQ(d.Text(6051), "0.12345");
        EXPECT_EQ(host.repaints, 1);
        panel.Exchange(FALSE);
        EXPECT_EQ(d.Text(6051), "0.123") << "a load shows three decimals";
        EXPECT_FLOAT_EQ(reflectance.ambient, 0.12345f) << "a load changes nothing";

        // Each kind of reflectance has a roughness of its own. The other three are remembered to
        // show that the dielectric's box leaves them alone.
        const float plastic = reflectance.plasticRoughness, mirror = reflectance.mirrorRoughness,
                    conductor = reflectance.conductorRoughness;
        d.Type(6010, "0.4");
        EXPECT_FLOAT_EQ(reflectance.dielectricRoughness, 0.4f);
        EXPECT_FLOAT_EQ(reflectance.plasticRoughness, plastic);
        EXPECT_FLOAT_EQ(reflectance.mirrorRoughness, mirror);
        EXPECT_FLOAT_EQ(reflectance.conductorRoughness, conductor);

        d.Type(6199, "1.591");
        // The slider counts in hundredths: 1.591 gives 159, and the third decimal is lost on the
        // slider but not in the aspect.
        EXPECT_EQ(static_cast<CSliderCtrl*>(panel.GetDlgItem(6200))->GetPos(), 159);
        EXPECT_TRUE(messages.Texts().empty());
    });
}

// A refusal waits until the box is left, because a half-typed number such as "-" is normal on the
// way to a valid one. Leaving then tells it once and shows the kept value again.
TEST_F(MaterialWindowTest, RefusedEntriesAreToldWhenTheBoxIsLeftAndTheAspectKeepsItsValue)
{
    struct Case {
        const char* what;
        int box;
        const char* typed;
        const char* message;
    };
    // A number outside the range is told with the range, and a text that is no number with the
    // name of its box.
    const Case cases[] = {
        {"above the range", 6051, "1.5", "0 から 1 までの数値を入力してください。"},
        {"a lone minus", 6051, "-", "「環境光」に数値を入力してください。"},
        {"empty", 6005, "", "「拡散光」に数値を入力してください。"},
    };
    CRenderMaterialPropertyReflectance& reflectance = *owner.GetReflectanceCopy();
    CRenderMaterialCategory_Reflectance_Matte panel;
    Run(panel, reflectance, [&](CDialogDriver& d, CountingHost& host) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            messages.Clear();
            host.repaints = 0;
            // Both values are remembered, so that an entry in one box that changed the other would
            // be noticed too.
            const float ambient = reflectance.ambient, diffuse = reflectance.diffuse;
            d.Type(c.box, c.typed);
            EXPECT_TRUE(messages.Texts().empty()) << "nothing while typing";
            Leave(d, c.box);
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_EQ(messages.Texts()[0], c.message);
            EXPECT_FLOAT_EQ(reflectance.ambient, ambient);
            EXPECT_FLOAT_EQ(reflectance.diffuse, diffuse);
            EXPECT_EQ(d.Text(c.box), "1") << "the kept value shown again";
            EXPECT_EQ(host.repaints, 0);
        }
    });

    // The rough bump's detail below its range, its spins inside theirs.
    CRenderMaterialPropertyBump& bump = *owner.GetBumpCopy();
    // Starts inside the range 1 to 10, so that keeping 3 can be told from being moved to a limit.
    bump.detail = 3;
    CRenderMaterialCategory_Bump_Rough rough;
    Run(rough, bump, [&](CDialogDriver& d, CountingHost&) {
        messages.Clear();
        d.Type(6031, "0");
        Leave(d, 6031);
        EXPECT_EQ(bump.detail, 3);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "1 から 10 までの整数を入力してください。");
        // A spin stops at the end of its range: 3 and 20 steps up gives 10, and 20 steps down
        // gives a sharpness of 1.
        d.Spin(6032, 20);
        EXPECT_EQ(bump.detail, 10);
        d.Spin(6034, -20);
        EXPECT_EQ(bump.sharpness, 1);
    });
}

// Position 35 is stored as 0.35 and position 20 as 0.2. The casting bump also draws a guide, so
// its stores are wrapped in guide calls, while reflectance leaves the command's log empty.
TEST_F(MaterialWindowTest, SlidersStoreAHundredthOfTheirPosition)
{
    CRenderMaterialPropertyReflectance& reflectance = *owner.GetReflectanceCopy();
    CRenderMaterialCategory_Reflectance_Matte matte;
    Run(matte, reflectance, [&](CDialogDriver& d, CountingHost& host) {
        d.Slide(6052, 35);
        EXPECT_FLOAT_EQ(reflectance.ambient, 0.35f);
        EXPECT_EQ(d.Text(6051), "0.35");
        EXPECT_GE(host.repaints, 1);
        EXPECT_TRUE(owner.log.empty()) << "reflectance draws no guide";
    });

    // The casting bump brackets each change with the guide feedback.
    CRenderMaterialPropertyBump& bump = *owner.GetBumpCopy();
    CRenderMaterialCategory_Bump_Casting casting;
    Run(casting, bump, [&](CDialogDriver& d, CountingHost&) {
        EXPECT_EQ(d.Text(8223), "凹凸高さ");
        owner.log.clear();
        d.Slide(6057, 20);
        EXPECT_FLOAT_EQ(bump.castingAmplitude, 0.2f);
        EXPECT_EQ(d.Text(6022), "0.2");
        ASSERT_FALSE(owner.log.empty());
        // Even entries hide the guide and odd ones show it again. The slider may store more than
        // once, so the pattern is checked and not the number of calls.
        for (std::size_t call = 0; call < owner.log.size(); ++call)
            EXPECT_EQ(owner.log[call], call % 2 ? "ShowGuideFeedback" : "HideGuideFeedback") << "each store bracketed";
        d.Spin(6032, -5);
        EXPECT_EQ(bump.detail, 1);
    });

    // The plain transparency's boxes take up to 100.
    CRenderMaterialPropertyTransparency& transparency = *owner.GetTransparencyCopy();
    CRenderMaterialCategory_Transparency_Plain plain;
    Run(plain, transparency, [&](CDialogDriver& d, CountingHost&) {
        d.Type(6063, "80");
        Leave(d, 6063);
        EXPECT_FLOAT_EQ(transparency.colour.r, 80.0f);
        EXPECT_TRUE(messages.Texts().empty());
        // In hundredths 80 would be position 8000, so the slider rests at its end, 100, while the
        // box and the aspect keep 80. The slider must not write its own limit back.
        EXPECT_EQ(static_cast<CSliderCtrl*>(plain.GetDlgItem(6070))->GetPos(), 100);
    });
}

TEST_F(MaterialWindowTest, TheColourDialogSetsTheColourAndKeepsItsAlpha)
{
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    // The colour dialog has no alpha. An unusual value here shows whether the panel carries the
    // old alpha over or sets a new one.
    colour.colour.a = 0.25f;
    CRenderMaterialCategory_Color_Plain panel;
    Run(panel, colour, [&](CDialogDriver& d, CountingHost& host) {
        // The answer is queued before the click that opens the dialog. 128 comes back as 128/255,
        // close to 0.502.
        AnswerColour(responder, "255", "128", "0");
        d.Click(6042);
        EXPECT_FLOAT_EQ(colour.colour.r, 1.0f);
        EXPECT_NEAR(colour.colour.g, 128.0f / 255.0f, 1e-6);
        EXPECT_FLOAT_EQ(colour.colour.b, 0.0f);
        EXPECT_FLOAT_EQ(colour.colour.a, 0.25f);
        EXPECT_EQ(host.repaints, 1);
    });
}

// Some stored types are missing from the list and are shown under another entry's text. A save
// must not turn that text into a type, since merely opening and registering a material would then
// change it.
TEST_F(MaterialWindowTest, StoredTypesWithoutAnEntryStayUntilTheUserPicksOne)
{
    using Reflectance = CRenderMaterialPropertyReflectance;
    using Transparency = CRenderMaterialPropertyTransparency;
    owner.GetReflectanceCopy()->type = Reflectance::kMirror;
    owner.GetTransparencyCopy()->type = Transparency::kPlain;
    owner.GetMaterial()->type = 1;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Property& page = holder->m_page;
    // Page 1 is the reflectance page, and the material's type set above makes it the one shown.
    CDialogDriver reflectancePage(*page.PageOf(1));
    // The mirror appears under the text for metal, although its stored type is another.
    EXPECT_EQ(reflectancePage.Text(6003), "金属");
    holder->ExchangePages(TRUE);
    EXPECT_EQ(owner.GetReflectanceCopy()->type, Reflectance::kMirror) << "a save keeps the mirror";

    // Conductor to stone keeps the hidden colours, rounded.
    owner.GetReflectanceCopy()->type = Reflectance::kConductor;
    // A load, so that the list and the panels follow the type just set behind the window's back.
    holder->ExchangePages(FALSE);
    reflectancePage.Choose(6003, 4);
    EXPECT_EQ(owner.GetReflectanceCopy()->type, Reflectance::kStone);
    // The colour was loaded into boxes with three decimals, and the change of type stores what
    // they hold, so the value is 0.138 from here on.
    EXPECT_FLOAT_EQ(owner.GetReflectanceCopy()->refraction.r, 0.138f);

    CDialogDriver transparencyPage(*page.PageOf(4));
    EXPECT_EQ(transparencyPage.Text(6003), "なし");
    holder->ExchangePages(TRUE);
    EXPECT_EQ(owner.GetTransparencyCopy()->type, Transparency::kPlain);
    // Picking an entry is what replaces the stored type.
    transparencyPage.Choose(6003, 1);
    EXPECT_EQ(owner.GetTransparencyCopy()->type, Transparency::kWrappedMask);
    CDialogDriver(*holder).Click(IDCANCEL);
}

// One command goes through three windows in turn: cancelled, registered, and registered again
// under a name that is taken. Each ends with its own sequence of calls or, when the user declines,
// with the window still open.
TEST_F(MaterialWindowTest, TheTabsFollowThePageCodeAndEachEndTellsTheCommandInOrder)
{
    // The page code, not a click, chooses the tab that shows at opening.
    owner.GetMaterial()->type = 3;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Property& page = holder->m_page;
    EXPECT_TRUE(page.PageOf(3)->IsWindowVisible());
    EXPECT_FALSE(page.PageOf(0)->IsWindowVisible());
    CDialogDriver d(*holder);
    EXPECT_EQ(d.Text(IDOK), "登録");
    EXPECT_FALSE(d.IsVisible(6092));
    EXPECT_FALSE(d.IsVisible(6025));
    owner.log.clear();
    d.Click(IDCANCEL);
    // Without Apply: a cancelled window hides its guides and closes.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"HideGuides", "OnHolderClosed"}));
    EXPECT_EQ(owner.m_pHolder, nullptr);

    // Registering writes the material's item and a render of it, then closes through OK.
    holder = Open();
    // A strong red, so that the written sample can be told from one in another colour.
    owner.GetColorCopy()->colour = CColor(0.7f, 0.2f, 0.2f, 1.0f);
    owner.log.clear();
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "赤御影石");
        save.Click(IDOK);
    });
    CDialogDriver(*holder).Click(IDOK);
    const fs::path item = m_root / "Catalog" / kCatalogMaterial / "石材" / "赤御影石.mat";
    EXPECT_TRUE(fs::exists(item));
    BmpFileImage picture;
    ASSERT_TRUE(ReadBmpFile((m_root / "Catalog" / kCatalogMaterial / "石材" / "赤御影石.bmp").string().c_str(), picture));
    // Room for a row of 100 pixels with three bytes each. Row 45 and pixel 50 lie near the middle,
    // on the sample and not on what surrounds it.
    BYTE rgb[100 * 3];
    BmpRowToRgb(picture, 45, rgb);
    // Red against green as a ratio, since shading darkens both channels and a fixed level would
    // depend on the light.
    EXPECT_GT(rgb[50 * 3], 2 * rgb[50 * 3 + 1]) << "the sample is red";
    EXPECT_EQ(owner.m_strCatalogItem, "赤御影石");
    // The item reads back whole, its colour written into the colour kind's own folder.
    CRenderMaterialPropertyList readList;
    // Read into a list of its own, so the values come from the written files and not from the
    // materials the command still holds.
    CRenderMaterialProperty read(&readList);
    messages.Clear();
    EXPECT_EQ(read.LoadItemFile(item.string().c_str(), 0.0f), 1);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_NEAR(read.GetColorProperty()->colour.r, 0.7f, 1e-6);
    EXPECT_NEAR(read.GetColorProperty()->colour.g, 0.2f, 1e-6);
    // Apply comes first, then the same two calls as on cancelling. The reading above adds nothing
    // to this log.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Apply", "HideGuides", "OnHolderClosed"}));

    // The same name again: declining writes nothing and the window stays.
    holder = Open();
    // Taken before the second attempt, so that an item written again would show as a later time.
    const auto written = fs::last_write_time(item);
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "赤御影石");
        save.Click(IDOK);
    });
    // Answers the question about overwriting, which comes after the save dialog's own OK.
    messages.QueueAnswer(IDCANCEL);
    CDialogDriver(*holder).Click(IDOK);
    EXPECT_EQ(messages.Texts().back(), "すでに同じ名前のアイテムが存在します。\n上書きしますか？");
    EXPECT_EQ(fs::last_write_time(item), written);
    // Compared with the pointer itself: the same window is still open, not a new one.
    EXPECT_EQ(owner.m_pHolder, holder);
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}

// Follows a colour all the way: dialog, panel, working copy, preview render, file. The first
// colour is dominated by red and the second by blue, so the result must change with the choice and
// cannot come from the default material.
TEST_F(MaterialWindowTest, AColourChosenOnItsPageReachesThePreviewsRender)
{
    struct Case {
        const char* what;
        const char* red;
        const char* green;
        const char* blue;
        bool redDominant;
    };
    const Case cases[] = {{"red granite", "200", "40", "40", true}, {"grey granite", "60", "60", "200", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The colour page is the one shown at opening; its panel must be visible for the click to
        // stand for a user's.
        owner.GetMaterial()->type = 0;
        CRenderMaterialHolder* holder = Open();
        CRenderMaterialAspectPage& colourPage = *holder->m_page.PageOf(0);
        CDialogDriver d(colourPage);
        EXPECT_EQ(d.Text(6003), "単一色");
        AnswerColour(responder, c.red, c.green, c.blue);
        CRenderBaseCategory* panel = colourPage.PanelOf(CRenderMaterialPropertyColor::kPlain);
        ASSERT_TRUE(panel->IsWindowVisible());
        CDialogDriver(*panel).Click(6042);
        const fs::path file = m_root / "preview.bmp";
        // Rendered into a file, because its pixels can be read back without looking at the screen.
        ASSERT_EQ(holder->m_page.m_pPreview->RenderToFile(file.string().c_str()), 1);
        BmpFileImage picture;
        ASSERT_TRUE(ReadBmpFile(file.string().c_str(), picture));
        BYTE rgb[100 * 3];
        BmpRowToRgb(picture, 45, rgb);
        const BYTE* middle = rgb + 50 * 3;
        // Red 200 against green 40 passes the factor of two with room for shading; in the second
        // case both are 60 and it fails.
        EXPECT_EQ(middle[0] > 2 * middle[1], c.redDominant) << int(middle[0]) << " " << int(middle[1]) << " " << int(middle[2]);
        // The reverse for blue: 200 against 60 passes, 40 against 40 does not.
        EXPECT_EQ(middle[2] > 2 * middle[1], !c.redDominant);
        // Closed in each round, since the next one opens a new window for the same command.
        CDialogDriver(holder->m_page).Click(IDCANCEL);
    }
}


// The times a rendered preview's middle row passes between the two colours (the dominant channel of
// the first against the second), the pixels that are neither skipped.
int BandsAcross(CRenderPreviewMaterialWnd& preview, const fs::path& file, COLORREF first, COLORREF second)
{
    // EXPECT is used throughout, because a fatal assertion cannot leave a function that returns a
    // number.
    EXPECT_EQ(preview.RenderToFile(file.string().c_str()), 1);
    BmpFileImage rendered;
    EXPECT_TRUE(ReadBmpFile(file.string().c_str(), rendered));
    std::vector<BYTE> rgb(std::size_t(rendered.width) * 3);
    BmpRowToRgb(rendered, rendered.height / 2, rgb.data());
    // Shading darkens both colours: they are told apart by their hue, the brightest channel at 255.
    struct Hue {
        int c[3];
        int brightest;
    };
    const auto hueOf = [](int r, int g, int b) {
        // The 1 in the list keeps a black pixel from dividing by zero.
        const int top = std::max({r, g, b, 1});
        // Scales the brightest channel to 255: a shaded red of 100, 0, 0 and a full one of 200, 0,
        // 0 both become 255, 0, 0, and any grey becomes white.
        return Hue{{r * 255 / top, g * 255 / top, b * 255 / top}, top};
    };
    const auto distance = [](const Hue& x, const Hue& y) {
        // The sum of squared differences is enough here, since distances are compared with each
        // other and with a fixed margin.
        int sum = 0;
        for (int i = 0; i < 3; ++i) sum += (x.c[i] - y.c[i]) * (x.c[i] - y.c[i]);
        return sum;
    };
    const Hue hueFirst = hueOf(GetRValue(first), GetGValue(first), GetBValue(first));
    const Hue hueSecond = hueOf(GetRValue(second), GetGValue(second), GetBValue(second));
    // -1 means that no band has been met yet, so the first one counts as a start and not as a
    // change.
    int changes = 0, last = -1;
    for (int x = 0; x < rendered.width; ++x) {
        const BYTE* p = &rgb[std::size_t(x) * 3];
        const Hue pixel = hueOf(p[0], p[1], p[2]);
        const int toFirst = distance(pixel, hueFirst), toSecond = distance(pixel, hueSecond);
        const int top = pixel.brightest;
        // Skipping leaves last as it was, so a blurred pixel on the border between two bands adds
        // no change of its own.
        if (top < 40 || std::abs(toFirst - toSecond) < 1500) continue;   // the background, or between
        const int nearer = toFirst < toSecond ? 0 : 1;
        // The pixels red, red, skipped, white, red give two changes: one to white and one back.
        if (last >= 0 && nearer != last) ++changes;
        last = nearer;
    }
    return changes;
}

// The guide feedback logged since the last clear: each store bracketed by hide and show.
void ExpectBracketed(const std::vector<std::string>& log)
{
    // Keeps the two feedback calls and drops the rest, so a BeginGuideEdit or an Apply in between
    // does not shift the even and odd places.
    std::vector<std::string> feedback;
    for (const std::string& call : log)
        if (call.find("Feedback") != std::string::npos) feedback.push_back(call);
    // An empty list would pass the loop below without testing anything. The assertion leaves this
    // function alone; the calling test goes on, marked as failed.
    ASSERT_FALSE(feedback.empty());
    for (std::size_t call = 0; call < feedback.size(); ++call)
        EXPECT_EQ(feedback[call], call % 2 ? "ShowGuideFeedback" : "HideGuideFeedback") << call;
}

TEST_F(MaterialWindowTest, TheMappingTabShowsThePanelOfTheMaterialsMappingAndNoTypeChoice)
{
    using Space = CRenderMaterialPropertyTextureSpace;
    const int types[] = {Space::kAutoAxis, Space::kArbitraryPlane, Space::kCylindrical, Space::kSpherical};
    for (int type : types) {
        SCOPED_TRACE(type);
        // Set before the window opens, because the tab has no list to change the mapping type
        // with; the panel can only follow the stored value.
        owner.GetTextureSpaceCopy()->m_nType = type;
        owner.GetMaterial()->type = CRenderMaterialPage_Property::kTextureSpacePage;
        CRenderMaterialHolder* holder = Open();
        CRenderMaterialPage_Property& page = holder->m_page;
        CRenderMaterialAspectPage& mapping = *page.PageOf(CRenderMaterialPage_Property::kTextureSpacePage);
        EXPECT_TRUE(mapping.IsWindowVisible());
        EXPECT_FALSE(page.PageOf(CRenderMaterialPage_Property::kColorPage)->IsWindowVisible());
        CDialogDriver d(mapping);
        // The page shares its layout with the other aspects; the controls that choose a type or
        // register the part are hidden on this one.
        for (int hidden : {4001, 6003, 6027, 6093}) EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        // All four panels exist at the same time, so each is asked, and exactly the one of the
        // stored type may show.
        for (int shown : types)
            EXPECT_EQ(mapping.PanelOf(shown)->IsWindowVisible(), shown == type) << "panel " << shown;
        // With its list hidden, a save has no choice to read and must keep the type.
        holder->ExchangePages(TRUE);
        EXPECT_EQ(owner.GetTextureSpaceCopy()->m_nType, type) << "a save keeps the mapping type";
        CDialogDriver(page).Click(IDCANCEL);
    }
}

// With the proportion kept, the other side is scaled by new over old: 10 by 20 with width 5 gives
// 20 * 5 / 10 = 10, and with height 30 gives 10 * 30 / 20 = 15. A side of 0 has no proportion to
// keep, so the other becomes 0.
TEST_F(MaterialWindowTest, APlaneKeepsItsProportionWhenAskedAndASideOfNoughtLeavesNone)
{
    struct Case {
        const char* what;
        float width, height;
        int keep;
        int box;
        const char* typed;
        float wantWidth, wantHeight;
        int otherBox;
        const char* otherShown;
    };
    const Case cases[] = {
        {"width kept", 10, 20, 1, 6013, "5", 5, 10, 6010, "10.000"},
        {"height kept", 10, 20, 1, 6010, "30", 15, 30, 6013, "15.000"},
        {"width free", 10, 20, 0, 6013, "5", 5, 20, 6010, "20.000"},
        {"width from nought", 0, 20, 1, 6013, "5", 5, 0, 6010, "0.000"},
    };
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
    space.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from its own sides, as the aspect is shared and the round before has
        // changed them.
        space.m_fWidth = c.width;
        space.m_fHeight = c.height;
        space.m_bKeepAspect = c.keep;
        CRenderMaterialCategory_TextureSpace_ArbitraryPlane panel;
        Run(panel, space, [&](CDialogDriver& d, CountingHost& host) {
            EXPECT_EQ(d.Check(8034), c.keep ? BST_CHECKED : BST_UNCHECKED);
            owner.log.clear();
            d.Type(c.box, c.typed);
            EXPECT_FLOAT_EQ(space.m_fWidth, c.wantWidth);
            EXPECT_FLOAT_EQ(space.m_fHeight, c.wantHeight);
            // The calculated side is written into its box with three decimals.
            EXPECT_EQ(d.Text(c.otherBox), c.otherShown);
            // Rewriting the box that is being typed in would move the caret and spoil the next
            // key.
            EXPECT_EQ(d.Text(c.box), c.typed) << "the typed box is left as typed";
            ExpectBracketed(owner.log);
            // Two values change, but the preview is marked once.
            EXPECT_EQ(host.repaints, 1);
        });
    }

    // The check box alone changes the kept proportion.
    space.m_bKeepAspect = 1;
    CRenderMaterialCategory_TextureSpace_ArbitraryPlane panel;
    Run(panel, space, [&](CDialogDriver& d, CountingHost&) {
        d.Click(8034);
        EXPECT_EQ(space.m_bKeepAspect, 0);
        // The click has already stored the choice, and the save that follows must read the cleared
        // box and not bring the old value back.
        panel.Exchange(TRUE);
        EXPECT_EQ(space.m_bKeepAspect, 0);
    });
}

TEST_F(MaterialWindowTest, MappingSlidersAndCoordinatesStoreWhatTheyShow)
{
    using Space = CRenderMaterialPropertyTextureSpace;
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();

    space.m_nType = Space::kCylindrical;
    CRenderMaterialCategory_TextureSpace_Cylindrical cylinder;
    Run(cylinder, space, [&](CDialogDriver& d, CountingHost&) {
        owner.log.clear();
        // Position 37 is stored as 0.37 and shown as "0.370"; the mapping boxes show a slider's
        // value with three decimals.
        d.Slide(6014, 37);
        EXPECT_EQ(d.Text(6013), "0.370");
        EXPECT_FLOAT_EQ(space.m_fScaleAround, 0.37f);
        ExpectBracketed(owner.log);
        d.Type(8023, "2.5");
        // Offset and radius are kept as doubles, hence the other comparison.
        EXPECT_DOUBLE_EQ(space.m_dAxisOffset, 2.5);
        d.Type(8035, "250");
        EXPECT_DOUBLE_EQ(space.guideRadius, 250.0);
    });

    space.m_nType = Space::kSpherical;
    CRenderMaterialCategory_TextureSpace_Spherical sphere;
    Run(sphere, space, [&](CDialogDriver& d, CountingHost&) {
        d.Slide(6028, 50);
        // The sphere has one slider for each direction: 50 gives a latitude scale of 0.5, and 20
        // below gives a longitude scale of 0.2.
        EXPECT_FLOAT_EQ(space.m_fLatitudeScale, 0.5f);
        EXPECT_EQ(d.Text(6010), "0.500");
        d.Slide(6014, 20);
        EXPECT_FLOAT_EQ(space.m_fLongitudeScale, 0.2f);
    });

    // Coordinates take any number, without a range; one that holds none is told when its box is left and
    // the coordinate is kept.
    struct Coordinate {
        const char* typed;
        float want;
        bool told;
    };
    // The 99 in the refused rows is the value set before typing, so it means unchanged. "1,5" and
    // "12mm" must fail whole and not be read as 1 or 12.
    const Coordinate coordinates[] = {
        {"abc", 99.0f, true}, {"1,5", 99.0f, true},  {"12mm", 99.0f, true},   {"", 99.0f, true},
        {"nan", 99.0f, true}, {"-", 99.0f, true},    {"-3.5", -3.5f, false}, {"1e3", 1000.0f, false},
    };
    space.m_nType = Space::kArbitraryPlane;
    CRenderMaterialCategory_TextureSpace_ArbitraryPlane plane;
    Run(plane, space, [&](CDialogDriver& d, CountingHost&) {
        for (const Coordinate& c : coordinates) {
            SCOPED_TRACE(c.typed);
            messages.Clear();
            // Set in each round, so that a number taken earlier cannot pass for a kept one.
            space.m_vCenter.x = 99.0f;
            d.Type(6017, c.typed);
            Leave(d, 6017);
            EXPECT_FLOAT_EQ(space.m_vCenter.x, c.want);
            if (c.told) EXPECT_EQ(messages.Texts(), std::vector<CString>{"「位置」に数値を入力してください。"});
            else EXPECT_TRUE(messages.Texts().empty());
        }
        // The last rounds may have left nothing, but the count of one message further down needs
        // an empty recorder in any case.
        messages.Clear();
        // A box holding the focus is a guide value being edited.
        owner.log.clear();
        d.Dialog().SendMessage(WM_COMMAND, MAKEWPARAM(6011, EN_SETFOCUS), LPARAM(d.Dialog().GetDlgItem(6011)->m_hWnd));
        Leave(d, 6011);
        // Entering and leaving without typing brackets an edit and stores nothing, or feedback
        // calls would stand between the two.
        EXPECT_EQ(owner.log, (std::vector<std::string>{"BeginGuideEdit", "EndGuideEdit"}));
        // An angle outside 0 to 360 is told and kept out.
        const double axis = space.firstAxisAngle;
        // Beyond 360: the angle is not wrapped to 40 but refused, and the message names the range.
        d.Type(6004, "400");
        Leave(d, 6004);
        EXPECT_DOUBLE_EQ(space.firstAxisAngle, axis);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "0 から 360 までの数値を入力してください。");
    });
}

// Turning the axis must turn the reference direction with it. The expected angles come from a
// separate copy that calls AlignReferenceToAxis directly, so the test checks that the panel uses
// that rule and shows its result, without repeating the calculation.
TEST_F(MaterialWindowTest, ANewAxisAngleTurnsTheReferenceWithItAndTheBoxesShowIt)
{
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
    space.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    space.firstAxisAngle = 0;
    space.secondAxisAngle = 90;
    space.firstReferenceAngle = 0;
    space.secondReferenceAngle = 0;
    // Copied before the panel is made, so it starts from the same angles but is untouched by the
    // slider.
    CRenderMaterialPropertyTextureSpace expected(space);
    expected.firstAxisAngle = 90;
    expected.AlignReferenceToAxis();
    CRenderMaterialCategory_TextureSpace_ArbitraryPlane panel;
    Run(panel, space, [&](CDialogDriver& d, CountingHost&) {
        d.Slide(6006, 90);
        EXPECT_DOUBLE_EQ(space.firstAxisAngle, 90.0);
        EXPECT_EQ(d.Text(6004), "90");
        // The difference is taken modulo 360: -90 and 270 are the same direction, and their
        // difference of 360 leaves a remainder of 0.
        EXPECT_NEAR(std::remainder(space.firstReferenceAngle - expected.firstReferenceAngle, 360.0), 0.0, 1e-9);
        EXPECT_NEAR(std::remainder(space.secondReferenceAngle - expected.secondReferenceAngle, 360.0), 0.0, 1e-9);
        // The box shows a rounded angle without trailing zeros, which is why 90 appears as "90"
        // and not as "90.000".
        EXPECT_EQ(d.Text(6008), FormatString("%.15g", ShownRounded(expected.firstReferenceAngle)));
        // The slider holds whole degrees, so the fraction is cut off.
        EXPECT_EQ(static_cast<CSliderCtrl*>(panel.GetDlgItem(6009))->GetPos(), int(expected.firstReferenceAngle));
        // Zero means that the guide matches the new angles.
        EXPECT_EQ(space.m_bGuideStale, 0) << "the guide was rebuilt";
    });
}

TEST_F(MaterialWindowTest, AMappingChangeOnItsTabReachesTheRenderedStone)
{
    // A picture of four red and white stripes wrapped around a round stone: once around, then four times.
    const fs::path picture = m_root / "stripes.bmp";
    // Columns 0 to 15 are red, 16 to 31 white, 32 to 47 red and 48 to 63 white; the row plays no
    // part.
    WritePicture(picture, 64, 64, [](int x, int) { return (x / 16) % 2 ? RGB(255, 255, 255) : RGB(200, 0, 0); });
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    // The picture is on the colour aspect and the scale on the mapping aspect, so the render has
    // to bring both together.
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    colour.imagePath.SetFullPath(picture.string().c_str());
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
    space.m_nType = CRenderMaterialPropertyTextureSpace::kCylindrical;
    // Set before opening as the starting point: the picture goes once around the stone.
    space.m_fScaleAround = 1.0f;
    owner.GetMaterial()->type = CRenderMaterialPage_Property::kTextureSpacePage;
    CRenderMaterialHolder* holder = Open();
    // Each render gets its own file name, so that the two pictures do not overwrite each other.
    const auto stripesAcross = [&](const char* name) {
        return BandsAcross(*holder->m_page.m_pPreview, m_root / name, RGB(200, 0, 0), RGB(255, 255, 255));
    };
    // Must be rendered before the slider moves, for it is the value the second count is compared
    // with.
    const int before = stripesAcross("before.bmp");
    CRenderMaterialAspectPage& mapping = *holder->m_page.PageOf(CRenderMaterialPage_Property::kTextureSpacePage);
    // Position 25 is a scale of 0.25. A smaller scale makes the picture smaller, so it fits 1 /
    // 0.25 = 4 times around.
    CDialogDriver(*mapping.PanelOf(CRenderMaterialPropertyTextureSpace::kCylindrical)).Slide(6014, 25);
    EXPECT_FLOAT_EQ(space.m_fScaleAround, 0.25f);
    const int after = stripesAcross("after.bmp");
    // The margin of two keeps one border pixel read differently from counting as success.
    EXPECT_GT(after, before + 2) << "the picture repeats more often: " << before << " then " << after;
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}

// The wood has values of its own on the colour aspect: two axis angles, a point on the axis, the
// ring scale and the noise. Each edit must be stored and wrapped in guide feedback, as the mapping
// panels do.
TEST_F(MaterialWindowTest, AWoodColourShowsItsPanelAndEveryAxisValueReshapesItsGuide)
{
    using Color = CRenderMaterialPropertyColor;
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    colour.type = Color::kSimpleWood;
    colour.firstAxisAngle = 0;
    colour.secondAxisAngle = 90;
    owner.GetMaterial()->type = CRenderMaterialPage_Property::kColorPage;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialAspectPage& page = *holder->m_page.PageOf(CRenderMaterialPage_Property::kColorPage);
    EXPECT_EQ(CDialogDriver(page).Text(6003), "木目");
    // The panel is kept by the page for the type, so the same pointer is valid again after the
    // type has gone to plain and back.
    CRenderBaseCategory* panel = page.PanelOf(Color::kSimpleWood);
    ASSERT_TRUE(panel->IsWindowVisible());
    CDialogDriver wood(*panel);

    struct Case {
        const char* what;
        std::function<void()> edit;
        std::function<bool()> stored;
    };
    // The lambdas refer to wood and colour and run in the loop below, after the log is cleared.
    // The numbers can all be held exactly as floats, so == is enough.
    const Case cases[] = {
        {"axis slider", [&] { wood.Slide(6006, 45); }, [&] { return colour.firstAxisAngle == 45.0; }},
        {"elevation box", [&] { wood.Type(6005, "30"); }, [&] { return colour.secondAxisAngle == 30.0; }},
        {"noise", [&] { wood.Type(6025, "0.25"); }, [&] { return colour.noise == 0.25f; }},
        {"ring scale", [&] { wood.Type(6021, "3"); }, [&] { return colour.scale == 3.0f; }},
        {"point on the axis", [&] { wood.Type(6019, "-2"); }, [&] { return colour.pointOnAxis.z == -2.0f; }},
    };
    // A value other than the -2 typed later, so the last case cannot pass without its edit.
    colour.pointOnAxis.z = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared in each round, so that the brackets belong to one edit.
        owner.log.clear();
        c.edit();
        EXPECT_TRUE(c.stored());
        ExpectBracketed(owner.log);
    }
    EXPECT_TRUE(colour.GetGuideData() != nullptr) << "the wood guide is built";

    // The dark wood colour from the colour dialog; the wood keeps its type through a save.
    AnswerColour(responder, "102", "51", "0");
    wood.Click(6043);
    // 102 of 255 is 0.4 and 51 of 255 is 0.2.
    EXPECT_FLOAT_EQ(colour.darkWood.r, 0.4f);
    EXPECT_FLOAT_EQ(colour.darkWood.g, 0.2f);
    // A save through all pages, which reads the list and must find the wood entry again.
    holder->ExchangePages(TRUE);
    EXPECT_EQ(colour.type, Color::kSimpleWood);

    // Plain and back to the wood through the list.
    CDialogDriver(page).Choose(6003, 0);
    EXPECT_EQ(colour.type, Color::kPlain);
    CDialogDriver(page).Choose(6003, 2);
    EXPECT_EQ(colour.type, Color::kSimpleWood);
    EXPECT_TRUE(panel->IsWindowVisible());
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}


TEST_F(MaterialWindowTest, TheWoodRingScaleReachesTheRenderedStone)
{
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    colour.type = CRenderMaterialPropertyColor::kSimpleWood;
    // The light and dark colours differ clearly in hue, because the bands are told apart by hue
    // and not by brightness. They match the two passed on below: 0.9 times 255 is about 230, 0.6
    // gives 153 and 0.4 gives 102.
    colour.lightWood = CColor(1.0f, 0.9f, 0.6f, 1.0f);
    colour.darkWood = CColor(0.4f, 0.1f, 0.0f, 1.0f);
    // Without noise the rings stay regular, and the count depends on the scale alone.
    colour.noise = 0.0f;
    owner.GetMaterial()->type = CRenderMaterialPage_Property::kColorPage;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialAspectPage& page = *holder->m_page.PageOf(CRenderMaterialPage_Property::kColorPage);
    CDialogDriver wood(*page.PanelOf(CRenderMaterialPropertyColor::kSimpleWood));
    const auto ringsAcross = [&](const char* scale) {
        // The change goes through the panel's box and not straight into the aspect, so the path
        // from the box to the render is tested.
        wood.Type(6021, scale);
        return BandsAcross(*holder->m_page.m_pPreview, m_root / (std::string(scale) + ".bmp"), RGB(255, 230, 153),
                           RGB(102, 25, 0));
    };
    // The two counts are initialised in the order written, so the wide rings are rendered before
    // the scale is made smaller.
    const int wide = ringsAcross("0.2"), narrow = ringsAcross("0.02");
    EXPECT_GT(narrow, wide + 2) << "narrower rings, more of them: " << wide << " then " << narrow;
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}

// Dragging a slider on a mapping panel is one guide edit from press to release, with the stores in
// between. The wood panel's sliders store too, but do not tell the command of an edit.
TEST_F(MaterialWindowTest, ThePressAndReleaseOfAMappingSliderBracketAGuideEdit)
{
    using Space = CRenderMaterialPropertyTextureSpace;
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    // The panels are made once here, outside the table, which holds pointers to them; each Run
    // then makes the chosen one in a host.
    CRenderMaterialCategory_TextureSpace_ArbitraryPlane plane;
    CRenderMaterialCategory_TextureSpace_Cylindrical cylinder;
    CRenderMaterialCategory_TextureSpace_Spherical sphere;
    CRenderMaterialCategory_Color_SimpleWood wood;
    struct Case {
        const char* what;
        CRenderMaterialCategory* panel;
        CRenderProperty* aspect;
        int type;
        int slider;
        bool edits;   // the press and release tell the command of a guide edit
    };
    const Case cases[] = {
        {"plane, first axis angle", &plane, &space, Space::kArbitraryPlane, 6006, true},
        {"plane, second reference angle", &plane, &space, Space::kArbitraryPlane, 6016, true},
        {"cylinder, scale around", &cylinder, &space, Space::kCylindrical, 6014, true},
        {"sphere, latitude scale", &sphere, &space, Space::kSpherical, 6028, true},
        {"wood, first angle", &wood, &colour, CRenderMaterialPropertyColor::kSimpleWood, 6006, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type belongs to the aspect being edited: the mapping type for the texture space, the
        // colour type for the wood.
        if (c.aspect == &space) space.m_nType = c.type;
        else colour.type = c.type;
        Run(*c.panel, *c.aspect, [&](CDialogDriver& d, CountingHost&) {
            CWnd* slider = d.Dialog().GetDlgItem(c.slider);
            // Leaves the lambda only, so the following cases still run.
            ASSERT_NE(slider, nullptr);
            CRect place;
            slider->GetWindowRect(&place);
            // The window rectangle is in screen coordinates, while the mouse points are given
            // relative to the dialog.
            d.Dialog().ScreenToClient(&place);
            const int y = (place.top + place.bottom) / 2;
            const CPoint middle((place.left + place.right) / 2, y);
            // The focus is moved before the log is cleared. A box losing it on the press would log
            // an EndGuideEdit that does not belong to the slider.
            slider->SetFocus();   // no box loses the focus to the press
            owner.log.clear();
            // Pressed near the left end and dragged to the middle, so that the position really
            // changes and there is something to store.
            d.Mouse(WM_LBUTTONDOWN, CPoint(place.left + 3, y));
            d.Mouse(WM_MOUSEMOVE, middle);
            d.Mouse(WM_LBUTTONUP, middle);
            // The stores of the drag are left out here, as their number depends on how the slider
            // reports the movement.
            std::vector<std::string> edits;
            for (const std::string& call : owner.log)
                if (call == "BeginGuideEdit" || call == "EndGuideEdit") edits.push_back(call);
            EXPECT_EQ(edits, c.edits ? (std::vector<std::string>{"BeginGuideEdit", "EndGuideEdit"})
                                     : std::vector<std::string>{});
            if (c.edits) {
                // The press is told before the slider stores, and the drag's stores come between.
                ASSERT_FALSE(owner.log.empty());
                EXPECT_EQ(owner.log.front(), "BeginGuideEdit");
                // The search for a hidden guide stops at the end of the edit, so a store made
                // after the release does not count.
                const auto end = std::find(owner.log.begin(), owner.log.end(), "EndGuideEdit");
                EXPECT_NE(std::find(owner.log.begin(), end, "HideGuideFeedback"), end);
            }
        });
    }
}

// ---- the decals ---------------------------------------------------------------------------------------------

// The tree's top rows.
std::vector<std::string> TreeRows(CTreeCtrl& tree)
{
    // Walks from the first row through its siblings and does not go down into children, so each
    // entry is one decal of the chain, the top one first.
    std::vector<std::string> rows;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
        rows.push_back(tree.GetItemText(item).c_str());
    return rows;
}

// The middle pixel of the material's preview, rendered into the file.
std::array<BYTE, 3> MiddleOf(CRenderPreviewMaterialWnd& preview, const fs::path& file)
{
    // Renders anew at each call, so the pixel shows the material as it is now. EXPECT is used
    // since the function returns a value.
    EXPECT_EQ(preview.RenderToFile(file.string().c_str()), 1);
    BmpFileImage picture;
    EXPECT_TRUE(ReadBmpFile(file.string().c_str(), picture));
    std::vector<BYTE> rgb(std::size_t(picture.width) * 3);
    BmpRowToRgb(picture, picture.height / 2, rgb.data());
    const BYTE* middle = &rgb[std::size_t(picture.width / 2) * 3];
    return {middle[0], middle[1], middle[2]};
}

bool RedDominant(const std::array<BYTE, 3>& pixel)
{
    // Red must be more than twice green and twice blue. Grey fails at any brightness, and so does
    // black, as 0 is not greater than 0.
    return pixel[0] > 2 * pixel[1] && pixel[0] > 2 * pixel[2];
}

// Builds a chain of two decals by hand, plain above image, and opens the window on the decal page.
// The two differ in colour and mapping, so the rows of the tree and the decal that remains after
// removing can be told apart.
TEST_F(MaterialWindowTest, TheDecalPageShowsTheChainWithoutATabAndRemovingTheTopLeavesItsBase)
{
    owner.materials.Reset();
    CRenderMaterialProperty& material = *owner.GetMaterial();
    CRenderMaterialPropertyDecal top;
    // The decal needs the list it belongs to before it is handed to the material.
    top.owner = &owner.materials;
    material.SetDecalProperty(top, nullptr, 0);
    CRenderMaterialPropertyDecal base;
    base.owner = &owner.materials;
    CRenderMaterialPropertyColor image;
    image.type = CRenderMaterialPropertyColor::kWrappedImage;
    base.ChangeDecalColour(image);
    CRenderMaterialPropertyTextureSpace plane;
    plane.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    base.ChangeTextureSpace(plane);
    // The second call puts this decal below the first, as the order of the rows shows.
    material.SetDecalProperty(base, nullptr, 0);
    material.type = CRenderMaterialPage_Property::kDecalPage;

    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Property& page = holder->m_page;
    auto* tabs = dynamic_cast<CTabCtrl*>(page.GetDlgItem(6000));
    ASSERT_NE(tabs, nullptr);
    // The decal page is reached by its page code, and the tab control of the big page has no entry
    // to mark for it.
    EXPECT_EQ(SelectedValue(*tabs), -1) << "no tab for the decals";
    CRenderMaterialPage_Decal& decals = page.DecalPage();
    EXPECT_TRUE(decals.IsWindowVisible());
    EXPECT_FALSE(page.PageOf(CRenderMaterialPage_Property::kColorPage)->IsWindowVisible());
    CDialogDriver d(decals);
    // Checked for both: a hidden button that is still enabled could be reached by the keyboard.
    for (int id : {6027, 6093}) {
        EXPECT_FALSE(d.IsVisible(id)) << id;
        EXPECT_FALSE(d.IsEnabled(id)) << id;
    }
    EXPECT_EQ(TreeRows(decals.m_tree),
              (std::vector<std::string>{"ﾃﾞｶｰﾙ( <模様・色 : 単一色>,<ﾏｯﾋﾟﾝｸﾞ方法 : 立方体>,<透過 : なし> )",
                                    "ﾃﾞｶｰﾙ( <模様・色 : イメージ>,<ﾏｯﾋﾟﾝｸﾞ方法 : 平面>,<透過 : なし> )"}));

    // Nothing chosen: removing and editing do nothing.
    d.Click(6034);
    d.Click(6035);
    // Both rows are still there, so removing without a selection does not fall back to the first
    // row.
    EXPECT_EQ(decals.m_tree.GetCount(), 2u);
    EXPECT_EQ(decals.m_pDecalEdit, nullptr);

    // The root item is the first row, the top of the chain.
    decals.m_tree.SelectItem(decals.m_tree.GetRootItem());
    d.Click(6034);
    EXPECT_EQ(TreeRows(decals.m_tree),
              (std::vector<std::string>{"ﾃﾞｶｰﾙ( <模様・色 : イメージ>,<ﾏｯﾋﾟﾝｸﾞ方法 : 平面>,<透過 : なし> )"}));
    // Checked before it is followed: after the removal the material must still have a decal,
    // namely the former base.
    ASSERT_NE(material.GetDecalProperty(), nullptr);
    EXPECT_EQ(material.GetDecalProperty()->GetColorProperty()->type, CRenderMaterialPropertyColor::kWrappedImage)
        << "the base is the top";

    // A tab leaves the decals as any other.
    ClickTabOf(page, 0);
    // The click stores the new page code in the material as well as switching the pages.
    EXPECT_EQ(material.type, CRenderMaterialPage_Property::kColorPage);
    EXPECT_FALSE(decals.IsWindowVisible());
    EXPECT_TRUE(page.PageOf(CRenderMaterialPage_Property::kColorPage)->IsWindowVisible());
    CDialogDriver(page).Click(IDCANCEL);
}

// Carries one decal through its life: cancelled, added in red, changed to blue, removed, and at
// last left open while the material window closes. The material is grey, so any strong colour in a
// render comes from the decal.
TEST_F(MaterialWindowTest, ADecalMadeInTheDecalWindowLiesOnTheRenderedStoneUntilItIsRemoved)
{
    owner.GetColorCopy()->colour = CColor(0.5f, 0.5f, 0.5f, 1.0f);
    owner.GetMaterial()->type = CRenderMaterialPage_Property::kDecalPage;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Property& page = holder->m_page;
    CRenderMaterialPage_Decal& decals = page.DecalPage();
    // The starting point: without a decal the middle of the stone is not red.
    EXPECT_FALSE(RedDominant(MiddleOf(*page.m_pPreview, m_root / "grey.bmp")));

    // Cancel in the decal window adds nothing and gives the material page back.
    CDialogDriver d(decals);
    d.Click(6033);
    // The decal window does not block the click that opens it, so the test can go on and drive
    // both windows.
    ASSERT_NE(decals.m_pDecalEdit, nullptr);
    EXPECT_FALSE(page.IsWindowEnabled()) << "the material page waits for the decal window";
    // A second click while the window is open; the edit must still have its one window afterwards.
    d.Click(6033);
    CRenderSettingsHolder* decalWindow = decals.m_pDecalEdit->m_pHolder;
    ASSERT_NE(decalWindow, nullptr);
    // The command holds its window by the base type, and the cast is right because a decal edit
    // opens a decal holder.
    CDialogDriver(static_cast<CRenderDecalHolder*>(decalWindow)->m_page).Click(IDCANCEL);
    EXPECT_EQ(decals.m_pDecalEdit, nullptr);
    EXPECT_TRUE(page.IsWindowEnabled());
    // Cancelling must leave the material without even an empty decal.
    EXPECT_EQ(owner.GetMaterial()->GetDecalProperty(), nullptr);

    // A red decal: its colour on the decal window's colour page, then OK.
    d.Click(6033);
    auto* window = static_cast<CRenderDecalHolder*>(decals.m_pDecalEdit->m_pHolder);
    ASSERT_NE(window, nullptr);
    CRenderMaterialAspectPage& colourPage = *window->m_page.PageOf(CRenderMaterialPage_DecalProperty::kColorPage);
    EXPECT_TRUE(colourPage.IsWindowEnabled());
    AnswerColour(responder, "200", "0", "0");
    CDialogDriver(*colourPage.PanelOf(CRenderMaterialPropertyColor::kPlain)).Click(6042);
    // The decal window's preview shows the material with the edited copy, though the material
    // itself still has none, as the next check tells.
    EXPECT_TRUE(RedDominant(MiddleOf(*window->m_page.m_pPreview, m_root / "decal-preview.bmp")))
        << "the decal window shows the material with the decal";
    EXPECT_EQ(owner.GetMaterial()->GetDecalProperty(), nullptr) << "nothing changes before OK";
    // Ends the edit and closes the window, so window must not be used until it is fetched again
    // below.
    CDialogDriver(window->m_page).Click(IDOK);
    EXPECT_EQ(decals.m_pDecalEdit, nullptr);
    EXPECT_TRUE(page.IsWindowEnabled());
    EXPECT_EQ(TreeRows(decals.m_tree),
              (std::vector<std::string>{"ﾃﾞｶｰﾙ( <模様・色 : 単一色>,<ﾏｯﾋﾟﾝｸﾞ方法 : 立方体>,<透過 : なし> )"}));
    ASSERT_NE(owner.GetMaterial()->GetDecalProperty(), nullptr);
    const std::array<BYTE, 3> decalled = MiddleOf(*page.m_pPreview, m_root / "red.bmp");
    EXPECT_TRUE(RedDominant(decalled)) << int(decalled[0]) << " " << int(decalled[1]) << " " << int(decalled[2]);

    // Editing the decal keeps it the one decal, in its new colour.
    decals.m_tree.SelectItem(decals.m_tree.GetRootItem());
    d.Click(6035);
    // A new edit has a new window, so the pointer is read anew from the command.
    window = static_cast<CRenderDecalHolder*>(decals.m_pDecalEdit->m_pHolder);
    ASSERT_NE(window, nullptr);
    CRenderMaterialAspectPage& editedColour = *window->m_page.PageOf(CRenderMaterialPage_DecalProperty::kColorPage);
    AnswerColour(responder, "0", "0", "200");
    CDialogDriver(*editedColour.PanelOf(CRenderMaterialPropertyColor::kPlain)).Click(6042);
    CDialogDriver(window->m_page).Click(IDOK);
    // Editing replaces the decal and does not lay a second one over it; two rows would mean that
    // the red one is still underneath.
    EXPECT_EQ(decals.m_tree.GetCount(), 1u);
    const std::array<BYTE, 3> blue = MiddleOf(*page.m_pPreview, m_root / "blue.bmp");
    // The render is the proof that the tree alone cannot give, since the row's text names the kind
    // of colour and not the colour.
    EXPECT_GT(blue[2], 2 * blue[0]) << int(blue[0]) << " " << int(blue[1]) << " " << int(blue[2]);

    // Removed, the stone is grey again.
    decals.m_tree.SelectItem(decals.m_tree.GetRootItem());
    d.Click(6034);
    EXPECT_EQ(owner.GetMaterial()->GetDecalProperty(), nullptr);
    EXPECT_FALSE(RedDominant(MiddleOf(*page.m_pPreview, m_root / "grey-again.bmp")));

    // The material window closing closes a decal window that is open.
    d.Click(6033);
    ASSERT_NE(decals.m_pDecalEdit, nullptr);
    // A close message sent straight to the holder, with a decal edit still going on.
    holder->SendMessage(WM_CLOSE);
    EXPECT_EQ(owner.m_pHolder, nullptr);
}

// The decal window has a big and a small page on one decal copy. Whatever is chosen on one must be
// there on the other, including the tab, and OK on the small page must end the edit just as on the
// big one.
TEST_F(MaterialWindowTest, TheDecalWindowsSmallPageCarriesTheDecalAndItsOkAppliesIt)
{
    owner.GetMaterial()->type = CRenderMaterialPage_Property::kDecalPage;
    CRenderMaterialHolder* holder = Open();
    CRenderMaterialPage_Decal& decals = holder->m_page.DecalPage();
    CDialogDriver(decals).Click(6033);
    ASSERT_NE(decals.m_pDecalEdit, nullptr);
    auto* window = static_cast<CRenderDecalHolder*>(decals.m_pDecalEdit->m_pHolder);
    ASSERT_NE(window, nullptr);
    using Tabs = CRenderDecalPropertyTabs;
    EXPECT_EQ(window->m_nMode, 0);
    EXPECT_TRUE(window->m_page.IsWindowVisible());
    EXPECT_FALSE(window->m_small.IsWindowVisible());
    EXPECT_EQ(window->m_rcSmall.Width(), window->m_rcBig.Width()) << "the small layout keeps the big width";

    // A red decal colour on the big page, then the small page: its colour tab shown and enabled.
    AnswerColour(responder, "200", "0", "0");
    // Set on the big page and not touched again, so the red found at the end has come through the
    // small page.
    CDialogDriver(*window->m_page.PageOf(Tabs::kColorPage)->PanelOf(CRenderMaterialPropertyColor::kPlain)).Click(6042);
    // Mode 1 shows the small page, mode 0 the big one; the window takes the height of the layout
    // shown.
    window->SetPageMode(1);
    EXPECT_TRUE(window->m_small.IsWindowVisible());
    EXPECT_FALSE(window->m_page.IsWindowVisible());
    CRect shown;
    window->GetWindowRect(&shown);
    EXPECT_EQ(shown.Height(), window->m_rcSmall.Height());
    EXPECT_TRUE(window->m_small.PageOf(Tabs::kColorPage)->IsWindowVisible());
    EXPECT_TRUE(window->m_small.PageOf(Tabs::kColorPage)->IsWindowEnabled());

    // Only the page shown marks its preview out of date.
    window->m_page.m_pPreview->upToDate = 1;
    window->m_small.m_pPreview->upToDate = 1;
    window->RepaintSheetPreview();
    EXPECT_EQ(window->m_small.m_pPreview->upToDate, 0);
    EXPECT_EQ(window->m_page.m_pPreview->upToDate, 1);

    // The transparency tab chosen on the small page is the big page's after its size button.
    ClickTabOf(window->m_small, 1, 6021);
    // The tab is kept in the decal copy, and that is how the big page learns of it.
    EXPECT_EQ(decals.m_pDecalEdit->GetDecalCopy()->type, Tabs::kTransparencyPage);
    EXPECT_TRUE(window->m_small.PageOf(Tabs::kTransparencyPage)->IsWindowVisible());
    // The size button of the small page, which goes back to mode 0.
    CDialogDriver(window->m_small).Click(6023);
    EXPECT_EQ(window->m_nMode, 0);
    EXPECT_TRUE(window->m_page.IsWindowVisible());
    EXPECT_EQ(SelectedValue(*dynamic_cast<CTabCtrl*>(window->m_page.GetDlgItem(6000))), Tabs::kTransparencyPage);
    EXPECT_TRUE(window->m_page.PageOf(Tabs::kTransparencyPage)->IsWindowVisible());

    // OK on the small page applies the red decal to the material and ends the edit.
    window->SetPageMode(1);
    CDialogDriver(window->m_small).Click(IDOK);
    EXPECT_EQ(decals.m_pDecalEdit, nullptr);
    EXPECT_TRUE(holder->m_page.IsWindowEnabled());
    const CRenderMaterialPropertyDecal* decal = owner.GetMaterial()->GetDecalProperty();
    // Fatal, because the next line follows the pointer.
    ASSERT_NE(decal, nullptr);
    // 200 of 255 is about 0.784.
    EXPECT_NEAR(decal->GetColorProperty()->colour.r, 200.0f / 255.0f, 1e-3);
    EXPECT_EQ(decals.m_tree.GetCount(), 1u);
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}

// The material window has the same two pages, with one difference: the small page has a tab for
// the decals but no decal page, so that tab switches back to the big one.
TEST_F(MaterialWindowTest, TheSmallPageCarriesTheValuesAndItsDecalTabLeadsBackToTheBigPage)
{
    owner.GetMaterial()->type = CRenderMaterialPage_Property::kReflectancePage;
    CRenderMaterialHolder* holder = Open();
    EXPECT_EQ(holder->m_nMode, 0);
    EXPECT_TRUE(holder->m_page.IsWindowVisible());
    EXPECT_FALSE(holder->m_small.IsWindowVisible());
    EXPECT_EQ(holder->m_rcSmall.Width(), holder->m_rcBig.Width()) << "the small layout keeps the big width";

    // A tab chosen on the big page is the small page's after the switch.
    ClickTabOf(holder->m_page, 2);
    EXPECT_EQ(owner.GetMaterial()->type, CRenderMaterialPage_Property::kBumpPage);
    holder->SetPageMode(1);
    EXPECT_TRUE(holder->m_small.IsWindowVisible());
    EXPECT_FALSE(holder->m_page.IsWindowVisible());
    EXPECT_TRUE(holder->m_small.PageOf(CRenderMaterialPage_Property::kBumpPage)->IsWindowVisible());
    EXPECT_FALSE(CDialogDriver(*holder->m_small.PageOf(CRenderMaterialPage_Property::kColorPage)).IsVisible(6003))
        << "no type list on a small page";

    // The small page's decal tab: the big page with its decal page and no tab.
    ClickTabOf(holder->m_small, 4, 6021);
    EXPECT_EQ(holder->m_nMode, 0);
    EXPECT_TRUE(holder->m_page.IsWindowVisible());
    EXPECT_TRUE(holder->m_page.DecalPage().IsWindowVisible());
    // As at opening on the decal page, no tab of the big page is marked.
    EXPECT_EQ(SelectedValue(*dynamic_cast<CTabCtrl*>(holder->m_page.GetDlgItem(6000))), -1);

    // The small page's size button returns to the big page as well.
    holder->SetPageMode(1);
    CDialogDriver(holder->m_small).Click(6023);
    EXPECT_EQ(holder->m_nMode, 0);
    CDialogDriver(holder->m_page).Click(IDCANCEL);
}

TEST_F(MaterialWindowTest, RegisteringFromTheSmallPageAsksForAnotherNameWhenTheUserDeclines)
{
    const fs::path group = m_root / "Catalog" / kCatalogMaterial / "石材";
    {
        // The block closes the file before the window looks for it, so the text is on the disk. It
        // is not a real item; it just occupies the name.
        std::ofstream taken(group / "赤御影石.mat");
        taken << "kept";
    }
    CRenderMaterialHolder* holder = Open();
    holder->SetPageMode(1);
    std::vector<std::string> asked;
    // Two answers, used in the order they are queued: the first name is taken, the second free.
    // The name is captured by value, because the loop variable is gone when the dialogs open.
    for (const char* name : {"赤御影石", "黒御影石"})
        responder.Then(1408, [&asked, name](CDialogDriver& save) {
            asked.push_back(name);
            save.Type(6038, name);
            save.Click(IDOK);
        });
    // One refusal for the one question about overwriting. After it the small page opens the save
    // dialog again, where the big page just stays open.
    messages.QueueAnswer(IDCANCEL);
    CDialogDriver(holder->m_small).Click(IDOK);
    EXPECT_EQ(asked, (std::vector<std::string>{"赤御影石", "黒御影石"}));
    std::ifstream kept(group / "赤御影石.mat");
    // The declined item still has its old content, so it was neither overwritten nor emptied.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_TRUE(fs::exists(group / "黒御影石.mat"));
    EXPECT_TRUE(fs::exists(group / "黒御影石.bmp")) << "a render of the preview";
    EXPECT_TRUE(owner.m_strCatalogItem.IsEmpty()) << "the small page leaves the catalogue choice";
    EXPECT_EQ(owner.m_pHolder, nullptr) << "the window closes through OK";
}

// The thumbnail beside an item is the colour's own picture when that can be used, and otherwise a
// render. The outer pixels of the middle row tell which: the picture is red at the left edge and
// white at the right, a render shows its surroundings there.
TEST_F(MaterialWindowTest, AnImageColourRegistersItsOwnPictureAndAnyOtherARender)
{
    // A picture of a red left half and a white right half; a render of it shows the floor at its corners.
    const fs::path picture = m_root / "halves.bmp";
    // Columns 0 to 31 are red and 32 to 63 white, so each edge lies well inside its half.
    WritePicture(picture, 64, 64, [](int x, int) { return x < 32 ? RGB(200, 0, 0) : RGB(255, 255, 255); });
    // The same as a PNG, which the renderer reads but the thumbnail writer does not: it gets a render.
    const fs::path png = m_root / "halves.png";
    // Loaded from the bitmap and saved again, so both files hold the same pixels and differ in
    // format alone.
    CImageBitmap halves;
    ASSERT_TRUE(halves.LoadBmp(picture.string().c_str()));
    ASSERT_TRUE(halves.SavePng(png.string().c_str()));
    const fs::path group = m_root / "Catalog" / kCatalogMaterial / "石材";
    const struct {
        const char* name;
        bool image;
        // A reference to one of the two paths above, which outlive the table.
        const fs::path& picture;
        bool ownPicture;
    } cases[] = {{"image", true, picture, true}, {"plain", false, picture, false}, {"png", true, png, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
        colour.type = c.image ? CRenderMaterialPropertyColor::kWrappedImage : CRenderMaterialPropertyColor::kPlain;
        colour.colour = CColor(0.2f, 0.2f, 0.8f, 1.0f);
        // Set for the plain colour too: its type must decide, not the fact that a picture is
        // named.
        colour.imagePath.SetFullPath(c.picture.string().c_str());
        CRenderMaterialHolder* holder = Open();
        responder.Then(1408, [&](CDialogDriver& save) {
            save.Type(6038, c.name);
            save.Click(IDOK);
        });
        CDialogDriver(*holder).Click(IDOK);
        BmpFileImage written;
        ASSERT_TRUE(ReadBmpFile((group / (std::string(c.name) + ".bmp")).string().c_str(), written));
        std::vector<BYTE> rgb(std::size_t(written.width) * 3);
        BmpRowToRgb(written, written.height / 2, rgb.data());
        const BYTE* left = rgb.data();
        // The last pixel of the row, whatever width the thumbnail has.
        const BYTE* right = &rgb[std::size_t(written.width - 1) * 3];
        // All three conditions together: the picture gives 200 and 0 at the left and 255 at the
        // right, so it passes. The result is compared with what the row expects, so a render that
        // looked like the picture would fail as well.
        EXPECT_EQ(left[0] > 150 && left[1] < 50 && right[1] > 200, c.ownPicture)
            << "the picture's own halves: " << int(left[0]) << "," << int(left[1]) << " " << int(right[1]);
    }
}

}  // namespace
