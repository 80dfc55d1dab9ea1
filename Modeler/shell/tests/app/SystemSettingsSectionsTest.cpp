// The sections of the configuration file: round trips, what loading does with stored values, and
// files with values that are missing, empty or malformed.
#include "SettingsFixture.h"

#include "DlgFontSetup.h"

#include <climits>
#include <cstring>
#include <functional>

namespace fs = std::filesystem;

// Members are moved to other values, saved, and read back into a second object through the same
// file. Where a default is expected at the end, the member was left alone or is not stored.
TEST_F(SettingsFixture, EverySectionRoundTrips)
{
    StartUp();
    CSystemSettings& s = *settings;
    const std::string folder = (root / "folder").string() + "/";
    // Loading replaces a parts folder that does not exist with the user folder, as PathRules
    // shows, so this one must be real. The paths under /srv are expected back just as they were
    // stored.
    fs::create_directories(folder);

    s.m_strDataFolder = folder;
    s.m_strPartsFolder = folder;
    s.m_strDrawingFolder = "/srv/図面/";
    s.m_strSceneryFolder = "/srv/tenkei/";
    s.m_strDesignSketchFolder = "/srv/sketch/";
    s.m_strTemplateFile = "/srv/template.WJX";
    s.m_strStoneTemplateFolder = folder;
    // These two values live in the global neighbours object, not in the settings, yet they are
    // saved and loaded with them.
    g_settingsNeighbours.StoneAttribute = "/srv/属性.atr";
    g_settingsNeighbours.szEstFileName = "見積";

    s.m_rcWindow = {10, 20, 810, 620};
    s.m_nAutosaveValid = 2;
    s.m_strAutosaveFolder = folder;
    // Sets the type together with its name and factor. Only the name is checked after loading,
    // which shows that it was worked out again from the stored type.
    s.SetUnit(3);
    s.m_bPartsBrowser = 1;
    s.m_crBackColor = RGB(1, 2, 3);
    s.m_nKeyState = 2;
    s.m_nCamControllerY = 40;
    s.m_dStoneJoint = 2.5;

    s.m_n2DWireExtension = 0;
    s.m_dPolyTolerance = 1.5;
    s.m_nBodySize = 2000;
    s.m_camera.SetViewAngles(15.0, 45.0, 20000.0);
    s.m_camera.projection = 0;
    s.m_camera.nearClip = 100.0;
    s.m_camera.farClip = 50000.0;
    s.m_grid.m_nFlags = 17;
    s.m_grid.m_dSpacingY = 12.25;
    s.m_grid.m_nCountX = 11;
    s.m_nSearchMode2D = 7;
    s.m_nPickPixel = 9;
    s.m_bEdgeseq = 0;
    s.m_bMultiSelection = 0;

    // Attribute 3 is stored under the key Seam as colour, line style and line width. Attribute 15
    // is changed as well, but it has no key, so its change must not come back.
    s.SetAttribute(3, CAttribute(CColor(1, 2, 3, 255), 2, 5, 1));
    s.SetAttribute(15, CAttribute(CColor(9, 9, 9, 255), 3, 3, 1));
    s.m_crIndexColor[24] = RGB(9, 8, 7);
    s.SetDisplaySwitch(15, 1);
    SetPlacementMode(1);
    s.m_nDisplayPrecision = 4;
    // Has more digits than the file keeps: it is written with six significant digits as 5.12346,
    // and that shorter value is what loading returns.
    s.m_dDxfSegmentLength = 5.1234567;
    s.m_dScsTolerance = 0.02;
    s.m_anQdwDrawType[6] = 0;
    s.m_nHwResolution = 2;
    s.m_crPrintBackground = RGB(10, 20, 30);
    s.m_dDimHeadOffset = 22.5;
    s.m_nDimDisplayMode = 0;
    s.m_nCompassSize = 2;

    s.m_strCompanyName = "株式会社 石材";
    s.m_strCompanyNote2 = "備考";
    s.m_companyTextSetup = {1, 0, 1};
    s.m_strCompanyText[2] = "墓石";
    s.m_nCompanySide[2] = 1;
    s.m_companyFont[2].lf.lfItalic = 1;
    s.m_companyFont[2].lf.lfHeight = -30;
    std::strcpy(s.m_companyFont[2].lf.lfFaceName, "ＭＳ ゴシック");
    s.m_companyFont[2].ShadowColor = RGB(5, 6, 7);
    s.m_nTextFrameUnit = 0;
    s.m_textFrameSetup = {1, 2, 1};
    s.m_textFrameFont.lf.lfWeight = 700;
    s.m_textFrameFont.lf.lfEscapement = -900;
    s.m_strHaikeiExt = "jpg";

    s.SaveAll();
    SaveSectionsOutsideShutDown(s);
    EXPECT_EQ(SectionLines(ConfigurationFile(), "Interface\\DXF\\OUT")[6], "Curve Segment length=5.12346");
    EXPECT_EQ(Section("Attribute")[3], "Seam=(1, 2, 3) 2 5");
    // Seventeen keys are written, and attribute 15 is not among them.
    EXPECT_EQ(Section("Attribute").size(), 17u);

    // The placement mode and the neighbours are global and still hold what was just saved. They
    // are set to something else first, so the checks below can pass only if loading restores them.
    SetPlacementMode(32);
    g_settingsNeighbours = SettingsNeighbours();
    // The second object gets the same user folder and file as the first, and its configuration is
    // put into use before anything is loaded.
    CSystemSettings loaded;
    loaded.m_strUserFolder = userFolder;
    loaded.SetConfigurationFile(CString(s.m_szConfigurationFile));
    UseConfigurationOf(loaded);
    loaded.LoadAll();

    EXPECT_EQ(loaded.m_strDrawingFolder, "/srv/図面/");
    EXPECT_EQ(loaded.m_strSceneryFolder, "/srv/tenkei/");
    EXPECT_EQ(loaded.m_strDesignSketchFolder, "/srv/sketch/");
    EXPECT_EQ(loaded.m_strTemplateFile, "/srv/template.WJX");
    // This member was not set above; loading the parts folder fills it too.
    EXPECT_EQ(loaded.m_strCurrentPartsFolder, folder);
    EXPECT_EQ(g_settingsNeighbours.StoneAttribute, "/srv/属性.atr");
    EXPECT_EQ(g_settingsNeighbours.szEstFileName, "見積");

    EXPECT_EQ(CRect(loaded.m_rcWindow), CRect(10, 20, 810, 620));
    EXPECT_EQ(loaded.m_nAutosaveValid, 2);
    EXPECT_EQ(loaded.m_strUnitName, "メートル");
    EXPECT_EQ(loaded.m_bPartsBrowser, 1);
    EXPECT_EQ(loaded.m_crBackColor, RGB(1, 2, 3));
    EXPECT_EQ(loaded.m_nKeyState, 2);
    EXPECT_EQ(loaded.m_nCamControllerY, 40);
    EXPECT_EQ(loaded.m_dStoneJoint, 2.5);

    EXPECT_EQ(loaded.GetWireExtension(2), 0);
    EXPECT_EQ(loaded.m_dPolyTolerance, 1.5);
    EXPECT_EQ(loaded.m_nBodySize, 2000);
    double h = 0, v = 0, width = 0;
    loaded.m_camera.GetViewAngles(h, v, width);
    EXPECT_EQ(h, 15.0);
    EXPECT_EQ(v, 45.0);
    EXPECT_EQ(width, 20000.0);
    EXPECT_EQ(loaded.m_camera.projection, 0);
    EXPECT_EQ(loaded.m_camera.nearClip, 100.0);
    EXPECT_EQ(loaded.m_camera.farClip, 50000.0);
    EXPECT_EQ(loaded.m_grid.m_nFlags, 17);
    // Left alone above, so it keeps its default even though the spacing in the other direction was
    // changed and stored beside it.
    EXPECT_EQ(loaded.m_grid.m_dSpacingX, 303.0);
    EXPECT_EQ(loaded.m_grid.m_dSpacingY, 12.25);
    EXPECT_EQ(loaded.m_grid.m_nCountX, 11);
    EXPECT_EQ(loaded.m_nSearchMode2D, 7);
    EXPECT_EQ(loaded.m_nPickPixel, 9);
    EXPECT_EQ(loaded.m_bEdgeseq, 0);
    EXPECT_EQ(loaded.m_bMultiSelection, 0);

    const CAttribute seam = loaded.GetAttribute(3);
    EXPECT_EQ(seam.material.color.ToColorRef(), RGB(1, 2, 3));
    EXPECT_EQ(seam.lineStyle, 2);
    EXPECT_EQ(seam.lineWidth, 5);
    EXPECT_EQ(loaded.GetAttribute(15).lineStyle, 1);   // never stored
    EXPECT_EQ(loaded.GetIndexColor(24), RGB(9, 8, 7));
    EXPECT_EQ(loaded.GetDisplaySwitch(15), 1);
    EXPECT_EQ(GetPlacementMode(), 1);
    EXPECT_EQ(loaded.m_nDisplayPrecision, 4);
    // The value as rounded in the file, not the 5.1234567 that was set.
    EXPECT_DOUBLE_EQ(loaded.m_dDxfSegmentLength, 5.12346);
    EXPECT_EQ(loaded.m_dScsTolerance, 0.02);
    EXPECT_EQ(loaded.m_dStlTolerance, 0.1);
    EXPECT_EQ(loaded.m_anQdwDrawType[6], 0);
    EXPECT_EQ(loaded.m_nHwResolution, 2);
    EXPECT_EQ(loaded.m_crPrintBackground, RGB(10, 20, 30));
    EXPECT_EQ(loaded.m_dDimHeadOffset, 22.5);
    EXPECT_EQ(loaded.m_nDimDisplayMode, 0);
    EXPECT_EQ(loaded.m_nCompassSize, 2);

    EXPECT_EQ(loaded.m_strCompanyName, "株式会社 石材");
    EXPECT_EQ(loaded.m_strCompanyNote2, "備考");
    EXPECT_EQ(loaded.m_companyTextSetup.HorzPosition, 1);
    EXPECT_EQ(loaded.m_companyTextSetup.Writing, 1);
    EXPECT_EQ(loaded.m_strCompanyText[2], "墓石");
    EXPECT_EQ(loaded.m_nCompanySide[2], 1);
    // Compares the whole structure byte for byte, so each font field has to survive, along with
    // the unused bytes after the end of the face name.
    EXPECT_EQ(std::memcmp(&loaded.m_companyFont[2], &s.m_companyFont[2], sizeof(tagFontSetup)), 0);
    EXPECT_EQ(loaded.m_nTextFrameUnit, 0);
    EXPECT_EQ(loaded.m_textFrameSetup.VertPosition, 2);
    EXPECT_EQ(std::memcmp(&loaded.m_textFrameFont, &s.m_textFrameFont, sizeof(tagFontSetup)), 0);
    EXPECT_EQ(loaded.m_strHaikeiExt, "jpg");
    EXPECT_EQ(loaded.m_strTenkeiExt, "bmp");
}

// A rectangle that starts left of or above the screen is shifted, not cut, so its size stays the
// same: -20 -10 780 590 moves by 20 and 10 to 0 0 800 600. In the second case only the left edge
// is outside, so only the horizontal edges move, and 100 becomes 105.
TEST_F(SettingsFixture, WindowRectangleIsMovedOntoTheScreen)
{
    struct Case {
        const char* stored;
        CRect expected;
    } cases[] = {
        {"-20 -10 780 590", CRect(0, 0, 800, 600)},
        {"-5 40 100 200", CRect(0, 40, 105, 200)},
        {"5 6 7 8", CRect(5, 6, 7, 8)},
        {"nonsense", CRect(0, 0, 0, 0)},
        // Edges that moving, or reading, would take past the int range keep the default.
        {"-2147483648 -5 100 100", CRect(0, 0, 0, 0)},
        {"5 -2147483648 10 2147483647", CRect(0, 0, 0, 0)},
        {"1 2 3 99999999999", CRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        StartWith(std::string("[System]\nWindow Rect=") + c.stored + "\n");
        // A text that cannot be used leaves the member as it is, so it starts from zero here and
        // the rejected cases expect a zero rectangle.
        settings->m_rcWindow = RECT{};
        settings->LoadSystem();
        EXPECT_EQ(CRect(settings->m_rcWindow), c.expected) << c.stored;
    }
}

// A number too large for its member must be refused, not cut to 32 bits. Cut down, 4294967295
// would become -1 in a signed member, and 4294967296 would become colour 0.
TEST_F(SettingsFixture, NumbersOutsideTheMembersRangeKeepTheDefaults)
{
    const CSystemSettings defaults;
    struct Case {
        const char* entry;
        // Widened to long long so that signed and unsigned members can be compared through one
        // function type.
        std::function<long long(const CSystemSettings&)> member;
    } cases[] = {
        {"Autosave command=99999999999999999999", [](const CSystemSettings& s) { return s.m_nAutosaveCommand; }},
        {"Autosave command=-99999999999999999999", [](const CSystemSettings& s) { return s.m_nAutosaveCommand; }},
        {"Autosave time=4294967295", [](const CSystemSettings& s) { return s.m_nAutosaveTime; }},
        {"Autosave time=2147483648", [](const CSystemSettings& s) { return s.m_nAutosaveTime; }},
        {"Back Color=4294967296", [](const CSystemSettings& s) { return s.m_crBackColor; }},
        {"Back Color=0x1FFFFFFFF", [](const CSystemSettings& s) { return s.m_crBackColor; }},
    };
    for (const Case& c : cases) {
        StartWith(std::string("[System]\n") + c.entry + "\n");
        // A refused entry leaves the held value alone, so the members are set back to their
        // defaults before each load.
        settings->m_nAutosaveCommand = defaults.m_nAutosaveCommand;
        settings->m_nAutosaveTime = defaults.m_nAutosaveTime;
        settings->m_crBackColor = defaults.m_crBackColor;
        settings->LoadSystem();
        EXPECT_EQ(c.member(*settings), c.member(defaults)) << c.entry;
    }

    // The edges of the ranges still load.
    StartWith("[System]\nAutosave time=-2147483648\nAutosave command=2147483647\nBack Color=4294967295\n");
    // 4294967295 is accepted here because the colour is unsigned, while the same number was
    // refused above for the signed autosave time.
    settings->LoadSystem();
    EXPECT_EQ(settings->m_nAutosaveTime, INT_MIN);
    EXPECT_EQ(settings->m_nAutosaveCommand, INT_MAX);
    EXPECT_EQ(settings->m_crBackColor, 0xFFFFFFFFu);
}

// The factor is the length of one unit in millimetres. A type outside the known ones, such as 7 or
// -1, is kept as the type but is given the name and factor of millimetres.
TEST_F(SettingsFixture, UnitTypeSelectsNameAndFactor)
{
    struct Case {
        int type;
        const char* name;
        double factor;
    } cases[] = {
        {0, "ミリ", 1.0}, {1, "寸", 30.3},   {2, "センチ", 10.0}, {3, "メートル", 1000.0},
        {4, "分", 3.03},  {5, "尺", 303.0},  {7, "ミリ", 1.0},    {-1, "ミリ", 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings->SetUnit(c.type), c.name) << c.type;
        EXPECT_EQ(settings->m_nUnitType, c.type);
        EXPECT_EQ(settings->m_dUnitFactor, c.factor) << c.type;
    }

    // A file without a unit type loads type 1, whatever the object held before.
    settings->SetUnit(0);
    // The file holds another key, so the section exists and only the unit type is missing.
    StartWith("[System]\nCoordinate=1\n");
    settings->LoadSystem();
    EXPECT_EQ(settings->m_nUnitType, 1);
    EXPECT_EQ(settings->m_strUnitName, "寸");
    StartWith("[System]\nUnitType=7\n");
    settings->LoadSystem();
    EXPECT_EQ(settings->m_nUnitType, 7);
    EXPECT_EQ(settings->m_strUnitName, "ミリ");
}

// "UnitType", "PartsBrowser" and "Polar" are read with a fixed default; every other key keeps the
// value the object holds.
TEST_F(SettingsFixture, FixedDefaultsReplaceTheCurrentValue)
{
    // None of the three keys with a fixed default is in this file. The members are set away from
    // those defaults first, so the change to 1, 0 and 1 is visible, while 55 and the key state 2
    // must stay.
    StartWith("[System]\nCoordinate=1\n[CameraEx]\nEyepoint=1 2 3\n");
    settings->SetUnit(3);
    settings->m_bPartsBrowser = 1;
    settings->m_camera.orbitMode = 0;
    settings->m_nAutosaveCommand = 55;
    settings->m_nKeyState = 2;
    settings->LoadSystem();
    settings->LoadCameraEx();

    EXPECT_EQ(settings->m_nUnitType, 1);
    EXPECT_EQ(settings->m_bPartsBrowser, 0);
    EXPECT_EQ(settings->m_camera.orbitMode, 1);
    EXPECT_EQ(settings->m_nCoordinate, 1);
    EXPECT_EQ(settings->m_nAutosaveCommand, 55);
    EXPECT_EQ(settings->m_nKeyState, 2);
}

// Converting for display divides by the unit's factor and converting back multiplies by it. With
// type 1, whose factor is 30.3, 303 shows as 10, and 303 typed in means 9180.9. Types 0 and 7 have
// factor 1 and change nothing.
TEST_F(SettingsFixture, DisplayUnitConversion)
{
    struct Case {
        int type;
        double value;
        double toDisplay;
        double fromDisplay;
    } cases[] = {
        {2, 0.0, 0.0, 0.0},
        {2, 25.0, 2.5, 250.0},
        {1, 303.0, 10.0, 9180.9},
        {2, 5e-7, 5e-7, 5e-6},        // within the kernel tolerance: not divided
        {0, 25.0, 25.0, 25.0},
        {7, 25.0, 25.0, 25.0},
    };
    for (const Case& c : cases) {
        settings->SetUnit(c.type);
        // Both functions change their argument in place, so each direction starts from its own
        // copy of the value.
        double toDisplay = c.value;
        settings->ToDisplayUnit(toDisplay);
        EXPECT_DOUBLE_EQ(toDisplay, c.toDisplay) << c.type << " " << c.value;
        double fromDisplay = c.value;
        settings->FromDisplayUnit(fromDisplay);
        EXPECT_DOUBLE_EQ(fromDisplay, c.fromDisplay) << c.type << " " << c.value;
    }
}

// A stored text gives the colour in brackets, then line style and width. Numbers that are missing
// keep their defaults: "(10, 20" takes red and green from the text and leaves blue at 255. Spaces
// are not needed, as "(1,2,3)4 5" shows. A stored style of -1 comes back as 1 for Site but as -1
// for Select.
TEST_F(SettingsFixture, AttributeTexts)
{
    struct Case {
        int index;
        const char* stored;   // null: no key
        COLORREF color;
        float alpha;
        int style;
        int width;
    } cases[] = {
        {1, "(255, 0, 0) -1 3", RGB(255, 0, 0), 1.0f, 1, 3},
        {11, "(238, 130, 238) -1 -1", RGB(238, 130, 238), 1.0f, -1, -1},
        {11, nullptr, RGB(238, 130, 238), 128 * 0.003921569f, -1, -1},
        {11, "", RGB(238, 130, 238), 128 * 0.003921569f, -1, -1},
        {3, "(10, 20", RGB(10, 20, 255), 1.0f, 4, 1},
        {3, "(1,2,3)4 5", RGB(1, 2, 3), 1.0f, 4, 5},
        {3, "garbage", RGB(0, 0, 255), 1.0f, 4, 1},
        {11, "garbage", RGB(238, 130, 238), 1.0f, -1, -1},   // any text makes it opaque
    };
    // Only the indexes used by the cases have their key here; the others stay null, so a new case
    // for another index has to add its key first.
    const char* keys[kAttributeCount] = {};
    keys[1] = "Site";
    keys[3] = "Seam";
    keys[11] = "Select";
    for (const Case& c : cases) {
        // Loading builds on what the object already holds, so every case needs a new one to start
        // from the defaults.
        CSystemSettings fresh;
        fresh.m_strUserFolder = userFolder;
        fresh.SetConfigurationFile((root / "attribute.cfg").string());
        UseConfigurationOf(fresh);
        WriteUtf8File(fresh.m_szConfigurationFile,
                      c.stored ? std::string("[Attribute]\n") + keys[c.index] + "=" + c.stored + "\n" : "");
        fresh.LoadAttributes();
        const CAttribute attribute = fresh.GetAttribute(c.index);
        const std::string label = c.stored ? c.stored : "(none)";
        EXPECT_EQ(attribute.material.color.ToColorRef(), c.color) << label;
        EXPECT_FLOAT_EQ(attribute.material.color.a, c.alpha) << label;
        EXPECT_EQ(attribute.lineStyle, c.style) << label;
        EXPECT_EQ(attribute.lineWidth, c.width) << label;
    }
}

TEST_F(SettingsFixture, ColourTexts)
{
    // The number in a colour's key takes two places, so one digit follows a space, as in "Index
    // 1", and two digits do not, as in "Index10".
    StartWith("[Print]\nBackground Color=10 20\n"
              "[Color]\nIndex0=1 2 3\nIndex 1=\nIndex 2=x\nIndex 3=4 5 6 7\nIndex10=300 -1 0\n");
    // The stored text has only two numbers, so blue comes from the default passed in, 3. A missing
    // key returns that default whole.
    EXPECT_EQ(CSystemSettings::ReadColorSetting("Print", "Background Color", RGB(1, 2, 3)), RGB(10, 20, 3));
    EXPECT_EQ(CSystemSettings::ReadColorSetting("Print", "Missing", RGB(1, 2, 3)), RGB(1, 2, 3));

    settings->LoadColors();
    EXPECT_EQ(settings->GetIndexColor(0), RGB(0, 0, 0));   // "Index0" is not the key of colour 0
    // An empty text, and below it a text without numbers, leave the colour's default in place.
    EXPECT_EQ(settings->GetIndexColor(1), RGB(255, 255, 255));
    EXPECT_EQ(settings->GetIndexColor(2), RGB(255, 0, 0));
    // The fourth number in the text is ignored.
    EXPECT_EQ(settings->GetIndexColor(3), RGB(4, 5, 6));
    // Parts outside 0 to 255 keep their low byte: 300 becomes 44 and -1 becomes 255.
    EXPECT_EQ(settings->GetIndexColor(10), RGB(300 & 0xFF, 255, 0));
}

// Eyepoint holds the horizontal angle, the vertical angle and the view width; Polar chooses the
// orbit mode, which is 1 when the key is missing. The camera starts at -60, 30 and 30300, and
// these show through wherever the text has no usable number.
TEST_F(SettingsFixture, EyepointAndPolar)
{
    struct Case {
        const char* stored;
        double h, v, width;
        int polar;
    } cases[] = {
        {"Eyepoint=1.5 2.5 3.5\nPolar=1", 1.5, 2.5, 3.5, 1},
        {"Eyepoint=10", 10.0, 30.0, 30300.0, 1},   // the numbers it lacks keep the camera's
        {"Eyepoint=", -60.0, 30.0, 30300.0, 1},
        {"Eyepoint=x y z\nPolar=1", -60.0, 30.0, 30300.0, 1},
        {"Polar=0", 0.0, 30.0, 30300.0, 0},        // free mode shows the free-mode azimuth
    };
    for (const Case& c : cases) {
        // A new object for each case, since the camera would otherwise keep the angles of the case
        // before.
        CSystemSettings fresh;
        fresh.SetConfigurationFile((root / "camera.cfg").string());
        UseConfigurationOf(fresh);
        WriteUtf8File(fresh.m_szConfigurationFile, std::string("[CameraEx]\n") + c.stored + "\n");
        fresh.LoadCameraAngles();
        double h = 0, v = 0, width = 0;
        fresh.m_camera.GetViewAngles(h, v, width);
        EXPECT_EQ(h, c.h) << c.stored;
        EXPECT_EQ(v, c.v) << c.stored;
        EXPECT_EQ(width, c.width) << c.stored;
        EXPECT_EQ(fresh.m_camera.orbitMode, c.polar) << c.stored;
    }
}

// Covers what loading does to paths: a missing final slash is added, a folder that does not exist
// gives way to the user folder, and keys that are not in the file get defaults built from the user
// folder or the program's own name.
TEST_F(SettingsFixture, PathRules)
{
    const std::string library = (root / "lib").string();
    StartWith("[Path]\nRenderer library=" + library + "\nPart=/nonexistent-kiravel/部品/\n");
    CString attributePathSeen;
    // Records the attribute path at the moment the format file is read, which proves that LoadPath
    // sets the path before it makes this call. A check after the load could not show that order.
    g_settingsNeighbours.readAttributeFormatFile = [&] { attributePathSeen = g_settingsNeighbours.StoneAttribute; };
    settings->LoadPath();

    EXPECT_EQ(settings->m_strRendererLibraryFolder, library + "/");
    EXPECT_EQ(settings->m_strPartsFolder, userFolder);
    EXPECT_EQ(settings->m_strCurrentPartsFolder, userFolder);
    EXPECT_EQ(attributePathSeen, userFolder + ExeStem() + ".atr");
    CString programFolder;
    GetModuleFolder(programFolder);
    // The estimate table is looked for beside the program, unlike the attribute file, which is in
    // the user folder.
    EXPECT_EQ(g_settingsNeighbours.estimateCsvPath, programFolder + ExeStem() + ".csv");
    EXPECT_EQ(settings->m_strEstimateProgram, "");   // no Quotewell.exe beside the program
    // A file without the key gives the default, not what an earlier file left in the member.
    settings->m_strCustomizeFile = "/earlier/kiravel.UCT";
    settings->LoadPath();
    EXPECT_EQ(settings->m_strCustomizeFile, userFolder + ExeStem() + ".UCT");

    CSystemSettings fresh;
    fresh.m_strUserFolder = userFolder;
    // Nothing is written to this path, so all values come from the defaults.
    fresh.SetConfigurationFile((root / "empty.cfg").string());
    UseConfigurationOf(fresh);
    fresh.LoadPath();
    EXPECT_EQ(fresh.m_strRendererLibraryFolder, userFolder + "Library/");
    // The default is a bare folder name, without the user folder in front of it.
    EXPECT_EQ(fresh.m_strMaterialFolder, "Material");
}

// Saving asks whether plug-in 1 is available before it touches the renderer entries. Without it,
// what the file already holds must stay, even when the member in memory has changed.
TEST_F(SettingsFixture, RendererFoldersAreWrittenOnlyWithPlugInOne)
{
    StartWith("[Path]\nRenderer library=/kept/\nMaterial=KeptMaterial\nTexture=KeptTexture\n");
    settings->LoadPath();
    settings->m_strRendererLibraryFolder = "/new/";
    // Starts at a number that is no plug-in, so the check below also fails if the question is not
    // asked at all.
    int askedFor = -1;
    g_settingsNeighbours.isPlugInAvailable = [&](int n) {
        askedFor = n;
        return FALSE;
    };
    settings->SavePath();
    EXPECT_EQ(askedFor, 1);
    Lines path = Section("Path");
    EXPECT_EQ(path[0], "Renderer library=/kept/");
    EXPECT_EQ(path[1], "Material=KeptMaterial");

    // Says yes to number 1 only, so asking for another plug-in would leave the old folder in the
    // file.
    g_settingsNeighbours.isPlugInAvailable = [](int n) { return BOOL(n == 1); };
    settings->SavePath();
    path = Section("Path");
    EXPECT_EQ(path[0], "Renderer library=/new/");
}

// Each key ends in the number of its line, 0 to 4, and a key affects only that line. Values are
// fitted to the font's byte-sized fields: Italic0=257 keeps its low byte, 1, while 128 fits an
// unsigned byte whole.
TEST_F(SettingsFixture, CompanyTextLines)
{
    StartWith("[CompanyText]\nText2=ご案内\nItalic0=257\nCharSet1=128\n"
              "FaceName3=ＡＢＣＤＥＦＧＨＩＪＫ\nFaceName4=\n");
    settings->LoadCompanyText();
    CDlgFontSetup defaults;
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(settings->m_strCompanyText[line], line == 2 ? "ご案内" : "") << line;
    EXPECT_EQ(std::memcmp(&settings->m_companyFont[2], &defaults.m_setup, sizeof(tagFontSetup)), 0);
    EXPECT_EQ(settings->m_companyFont[0].lf.lfItalic, 1);
    EXPECT_EQ(settings->m_companyFont[1].lf.lfCharSet, 128);
    // Eleven three-byte characters do not fit 31 bytes: ten are kept, none split.
    EXPECT_STREQ(settings->m_companyFont[3].lf.lfFaceName, "ＡＢＣＤＥＦＧＨＩＪ");
    // An empty face name counts as not given and leaves the default font.
    EXPECT_STREQ(settings->m_companyFont[4].lf.lfFaceName, "ＭＳ 明朝");
}

// One file collects many kinds of damage: empty values, text where a number belongs, a number too
// large, a line without an equals sign and a section header without its closing bracket. Each must
// leave a usable default or the part that could be read, and none may disturb the sections after
// it.
TEST_F(SettingsFixture, MalformedFileLoadsWithoutHarm)
{
    StartWith("[System]\nWindow Rect=1 2\nUnitType=\nAutosave command=12abc\nLength Precision=abc\n"
              "Back Color=\nnot an entry\n[View\nPoly Tolerance=\n"
              "[View]\nPoly Tolerance=\nPoly Number=\n"
              "[GridEx]\nX Width=wide\n"
              "[Attribute]\nSite=(\nFrame=)))\n"
              "[Color]\nIndex 5=-\n"
              "[CompanyText]\nItalic0=\nFaceName0=\nHeight0=99999999999999999999\n"
              "[Letterpane]\nWriting=\n"
              "[Path]\nMaterial=\n"
              "[RenderCommand]\nHaikeiExt=\n");
    settings->LoadAll();

    // The two numbers present are taken and the two missing edges stay 0.
    EXPECT_EQ(CRect(settings->m_rcWindow), CRect(1, 2, 0, 0));
    EXPECT_EQ(settings->m_nUnitType, 1);
    EXPECT_EQ(settings->m_nAutosaveCommand, 12);   // the profile API's leading number
    EXPECT_EQ(settings->m_nLengthPrecision, 2);     // a text without a number keeps the default
    EXPECT_EQ(settings->m_crBackColor, RGB(255, 255, 255));
    // The tolerance is empty both under the broken header and in the proper section, so the
    // default stays.
    EXPECT_EQ(settings->m_dPolyTolerance, 3.03);
    EXPECT_EQ(settings->m_nPolyNumber, 8);
    EXPECT_EQ(settings->m_grid.m_dSpacingX, 303.0); // not 0, which would make a grid of no spacing
    // A lone bracket holds no number, so the line width keeps its default, and so does the colour
    // of attribute 0, whose key is Frame.
    EXPECT_EQ(settings->GetAttribute(1).lineWidth, 2);
    EXPECT_EQ(settings->GetAttribute(0).material.color.ToColorRef(), RGB(238, 130, 238));
    EXPECT_EQ(settings->GetIndexColor(5), RGB(0, 255, 255));
    // Empty values for the font leave it upright and with its default face.
    EXPECT_EQ(settings->m_companyFont[0].lf.lfItalic, 0);
    EXPECT_STREQ(settings->m_companyFont[0].lf.lfFaceName, "ＭＳ 明朝");
    EXPECT_EQ(settings->m_textFrameSetup.Writing, 0);
    EXPECT_EQ(settings->m_strMaterialFolder, "Material");   // empty texts keep their defaults
    EXPECT_EQ(settings->m_strHaikeiExt, "bmp");
}

// The placement mode is global and not a member of the settings. Loading a section without Dialog
// Position must leave the current mode alone, here 32, although the other key in the section is
// still read.
TEST_F(SettingsFixture, DialogPositionBecomesThePlacementMode)
{
    SetPlacementMode(32);
    StartWith("[Display Option]\nDisplay Precision=5\n");
    settings->LoadDisplayOption();
    EXPECT_EQ(GetPlacementMode(), 32);
    EXPECT_EQ(settings->m_nDisplayPrecision, 5);

    StartWith("[Display Option]\nDialog Position=8\n");
    settings->LoadDisplayOption();
    EXPECT_EQ(GetPlacementMode(), 8);
    // Saving writes the mode now in force, and as the first key of the section.
    settings->SaveDisplayOption();
    EXPECT_EQ(Section("Display Option")[0], "Dialog Position=8");
}

// The key state decides what a typed character does. In state 0 only a plus or minus sign gives 1,
// in state 1 nothing does, and in state 2 a digit or sign does but '=' does not. Any other state
// returns the stored entry mode whatever the character is, so states 3 and 9 give 1 even for '='.
TEST(SystemSettings, EntryModeForTypedKey)
{
    struct Case {
        int keyState;
        int ch;
        int expected;
    } cases[] = {
        {0, '+', 1}, {0, '-', 1}, {0, '5', 0}, {0, '=', 0}, {1, '+', 0}, {1, '5', 0},
        {2, '5', 1}, {2, '+', 1}, {2, '=', 0}, {3, '5', 1}, {3, '=', 1}, {9, '+', 1},
    };
    CSystemSettings settings;
    settings.m_nEntryMode = 1;   // what key states other than 0 to 2 hand back
    for (const Case& c : cases) {
        settings.m_nKeyState = c.keyState;
        EXPECT_EQ(settings.GetEntryModeForKey(c.ch), c.expected) << c.keyState << " " << char(c.ch);
    }
}

// Only kinds 1 and 2 have a value. Setting kind 3 is ignored and must not spill into the other
// two, and reading an unknown kind gives 0.
TEST(SystemSettings, WireExtensionsByKind)
{
    CSystemSettings settings;
    settings.SetWireExtension(1, 5);
    settings.SetWireExtension(2, 6);
    settings.SetWireExtension(3, 7);
    EXPECT_EQ(settings.GetWireExtension(1), 5);
    EXPECT_EQ(settings.GetWireExtension(2), 6);
    EXPECT_EQ(settings.GetWireExtension(0), 0);
    EXPECT_EQ(settings.GetWireExtension(3), 0);
}

// The pane is told only when the browser is hidden; making it visible just stores the flag.
TEST(SystemSettings, HidingThePartsBrowserHidesThePane)
{
    CSystemSettings settings;
    settings.SetPartsBrowserVisible(0);   // no pane: nothing to hide
    std::vector<BOOL> calls;
    // Set only after the first call, so that call runs without a pane and is not recorded.
    g_settingsNeighbours.showShelfbook = [&](BOOL show) { calls.push_back(show); };
    settings.SetPartsBrowserVisible(1);
    settings.SetPartsBrowserVisible(0);
    // The function stored here refers to the local list and would outlive it, so the global object
    // is reset before the test ends. This test has no fixture to do that for it.
    g_settingsNeighbours = SettingsNeighbours();
    EXPECT_EQ(settings.m_bPartsBrowser, 0);
    // Exactly one call, with FALSE: switching the browser on made none.
    EXPECT_EQ(calls, std::vector<BOOL>{FALSE});
}
