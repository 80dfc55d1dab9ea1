// The configuration store: where the file is, what a first start writes, what shut-down writes,
// and retargeting the store to another file.
#include "SettingsFixture.h"

#include "testing/RenameWatch.h"

#include <functional>

namespace fs = std::filesystem;

namespace {

// Every font key of one font setup with the font dialog's defaults.
Lines DefaultFontLines(const std::string& suffix)
{
    // The text before '=' is the key and the suffix goes at its end, so "Color=0" with suffix "3"
    // becomes "Color3=0"; an empty suffix leaves the line as it is. The list has 15 entries, a
    // count the company text total below depends on.
    Lines lines;
    for (const char* line : {"Color=0", "EdgeColor=16777215", "ShadowColor=2105376", "Edge=0", "Shadow=0",
                             "Height=-48", "Width=-24", "HorzHeight=-48", "HorzWidth=-24", "Escapement=0",
                             "Orientation=0", "Weight=400", "Italic=0", "CharSet=1", "FaceName=ＭＳ 明朝"}) {
        std::string text(line);
        // find returns the first '=', so each entry in the list must contain one; without it
        // insert would throw std::out_of_range.
        text.insert(text.find('='), suffix);
        lines.push_back(text);
    }
    return lines;
}

} // namespace

// Loads with no configuration prepared by the test, saves everything, then compares whole
// sections. Lines are compared in sequence, so a key that is added, dropped, renamed or moved
// fails here just as a changed default does. A deliberate change of a default has to be repeated
// in this test.
TEST_F(SettingsFixture, FirstStartWritesEveryDefault)
{
    StartUp();
    const std::string exe = ExeStem();
    EXPECT_EQ(ConfigurationFile(), fs::path(userFolder + exe + ".cfg"));

    settings->LoadAll();
    EXPECT_EQ(settings->m_nUnitType, 1);
    EXPECT_EQ(settings->m_strUnitName, "寸");
    // An exact comparison of doubles works because the default is expected to be the very value
    // 30.3, not the result of a calculation.
    EXPECT_EQ(settings->m_dUnitFactor, 30.3);

    settings->SaveAll();
    // SaveAll leaves out sections such as View, Attribute and Color, as
    // ShutDownWritesOnlyItsSubset shows. This call adds them, so that the comparisons below find
    // every section.
    SaveSectionsOutsideShutDown(*settings);
    settings->SaveConfigurationFileName();

    // The registry store holds nothing in this section but the path of the configuration file; the
    // settings themselves are in that file. The key is spelled here exactly as it is stored, and
    // ConfigurationPathFromTheRegistryStore feeds the same spelling back in.
    EXPECT_EQ(SectionLines(RegistryStore(), "Settings"), Lines{"Configration file=" + ConfigurationFile().string()});

    CString programFolder;
    GetModuleFolder(programFolder);
    const std::string user = userFolder;
    // Entries the program can derive are filled in from the user folder, the executable's name,
    // the temporary folder or the program's folder; the others are written with nothing after '='.
    // Keys without a value still have to appear.
    EXPECT_EQ(Section("Path"),
              (Lines{"Data=" + user + "DATA/", "Part=" + user + "墓石部品/", "QDW=", "QDP=", "IMAGE=", "VRML=", "XVL=",
                     "DXF=", "IGES=", "STL=", "WAVEFRONT=", "SCS=", "Temp=" + std::string(GetTempFolder()),
                     "Studio=", "Tenkei=", "Design Sketch=", "StoneAttribute=" + user + exe + ".atr",
                     "szEstFileName=", "UI Customize=" + user + exe + ".UCT",
                     "Vector Font=" + std::string(programFolder) + "JVFM032.JVF",
                     "Template=" + user + exe + ".WJX", "StoneTemplate=" + user + "TEMPLATE/"}));
    // The default folders must exist on disk as well as being named in the file. ASAVE belongs to
    // the "Autosave path" entry of the System section, the other three to the Path section.
    for (const char* folder : {"DATA", "墓石部品", "TEMPLATE", "ASAVE"})
        EXPECT_TRUE(fs::is_directory(root / "user" / folder)) << folder;

    // This section has 31 keys once all the saves have run. SaveAll alone writes 30 of them, the
    // number the two tests at the end of the file expect.
    EXPECT_EQ(Section("System"),
              (Lines{"Window Rect=0 0 0 0", "Window Maximize=0", "Length Precision=2", "Angle Precision=2",
                     "Autosave path=" + user + "ASAVE/", "Autosave Request=1", "Autosave valid=1",
                     "Autosave command=100", "Autosave time=0", "Create backup=1", "Save History=1", "Save Wjb=1",
                     "Coordinate=0", "UnitType=1", "PartsBrowser=0", "Shell OrgGroup=1", "Q3d scale=1",
                     "Simulation=1", "PartNumInc=0", "Thing Compatibility=1", "Ignore Foreground=1",
                     "Back Color=16777215", "LW Antialias=0", "AA Sampling=3", "Key state 2D=0", "nWheelFactor=1",
                     "bSyncModelView=0", "CamController X=128", "CamController Y=128", "CamController Visible=0",
                     "StoneJoint=0"}));
    // The tolerance 3.03 is a tenth of the unit factor 30.3 checked above.
    EXPECT_EQ(Section("View"), (Lines{"View mode=1", "3DWIRE Extention=0", "2DWIRE Extention=1", "Alpha Blend=0",
                                      "Poly Mode=1", "Poly Number=8", "Poly Tolerance=3.03"}));
    // These lengths too are multiples of the unit factor 30.3: the body size 3030 is 100 times it,
    // the view plane distance 606 is 20 times and the back plane distance 90900 is 3000 times.
    EXPECT_EQ(Section("CameraEx"),
              (Lines{"Body size=3030", "Eyepoint=-60.000000 30.000000 30300.000000", "Polar=1", "Projection mode=1",
                     "View plane dist=606", "Back plane dist=90900"}));
    EXPECT_EQ(Section("GridEx"), (Lines{"Type=18", "X Width=303", "Y Width=303", "X Number=31", "Y Number=31"}));
    EXPECT_EQ(Section("Pick"),
              (Lines{"Multi selection=1", "Search mode 3D=16319552", "Search mode 2D=824", "Pixel=14", "Navigator=1",
                     "LoopAuto=0", "EdgeAuto=0", "Faceset=1", "Edgeseq=1", "Display Select Dialog=1"}));

    // The backslashes are part of the section's name, doubled here only for the C++ literal; the
    // interface sections are not nested in any other way.
    EXPECT_EQ(Section("Interface\\DXF\\OUT"),
              (Lines{"Surface mode=1", "Surface divide number=8", "Export mode=0", "Curve mode=1",
                     "Curve divide method=1", "Curve divide number=8", "Curve Segment length=5", "Export 2D DXF=0"}));
    EXPECT_EQ(Section("Interface\\STL\\OUT"),
              (Lines{"Export File Format=0", "Segment Number=2", "Divide Mode=0", "Tolerance=0.1"}));
    EXPECT_EQ(Section("Interface\\SCS\\OUT"), (Lines{"Interval=10", "Tolerance=0.01"}));
    EXPECT_EQ(Section("Interface\\QDW\\OUT"),
              (Lines{"Plane Mode=0", "Position=0", "Reverse=0", "Select Frame=0", "Hidden Mode=0", "Hidden Line=2",
                     "Offset Length=0.5", "Surface Divide Number=8", "Curve Divide Number=8", "Draw Type 0=1",
                     "Draw Type 1=0", "Draw Type 2=1", "Draw Type 3=1", "Draw Type 4=0", "Draw Type 5=0",
                     "Draw Type 6=2"}));
    EXPECT_EQ(Section("Interface\\HiddenWire\\OUT"),
              (Lines{"Sensitivity=1", "Thinning=0", "Antialias=1", "Resolution=0"}));

    EXPECT_EQ(Section("Attribute"),
              (Lines{"Site=(255, 255, 255) 1 2", "Frame=(238, 130, 238) 1 1", "Body=(255, 255, 255) 1 1",
                     "Seam=(0, 0, 255) 4 1", "Role1=(0, 255, 255) 1 1", "Role2=(255, 0, 0) 1 1",
                     "GILoop=(70, 130, 179) 3 1", "NGLoop=(192, 192, 0) 1 1", "Stick Vertex=(255, 128, 0) 1 4",
                     "HiddWire=(0, 255, 255) 1 1", "Point Grid=(150, 150, 150) 1 1",
                     "Lattice Grid=(150, 150, 150) 1 1", "Select=(238, 130, 238) -1 -1",
                     "Candidate=(0, 255, 0) -1 -1", "Target=(255, 0, 0) -1 -1", "Reference=(0, 255, 255) -1 -1",
                     "Background=(0, 0, 0) -1 -1"}));
    // The index is padded with a blank to two characters, so "Index 9" is followed by "Index10".
    // The padding is part of the key.
    EXPECT_EQ(Section("Color"),
              (Lines{"Index 0=0 0 0",       "Index 1=255 255 255", "Index 2=255 0 0",     "Index 3=0 255 0",
                     "Index 4=0 0 255",     "Index 5=0 255 255",   "Index 6=255 0 255",   "Index 7=255 255 0",
                     "Index 8=0 0 0",       "Index 9=127 255 211", "Index10=165 42 42",   "Index11=95 158 160",
                     "Index12=64 224 208",  "Index13=218 165 32",  "Index14=150 150 150", "Index15=240 230 140",
                     "Index16=255 165 0",   "Index17=221 160 221", "Index18=46 139 87",   "Index19=135 206 235",
                     "Index20=70 130 179",  "Index21=216 191 216", "Index22=238 130 238", "Index23=208 32 144",
                     "Index24=154 205 50"}));
    EXPECT_EQ(Section("Display Switch"),
              (Lines{"Frame System=1", "Frame Work=0", "Frame Current=1", "Vertex=1", "Area=0", "Seam=1", "Point=1",
                     "Role=0", "Role OrigLength=1", "Role OrigRadius=1", "Role OrigAngle=1", "Role No OrigLength=0",
                     "Role No OrigRadius=0", "Role No OrigAngle=0", "GILoop=0", "NGLoop=1", "Hidden Line=1",
                     "3D Dimension=1", "Interference=0"}));
    EXPECT_EQ(Section("Display Option"), (Lines{"Dialog Position=32", "Display Precision=2"}));
    EXPECT_EQ(Section("Print"), (Lines{"Background=1", "Background Color=255 255 255", "Grid=0"}));
    EXPECT_EQ(Section("3D Dimension"),
              (Lines{"String Height=60", "String Width=40", "Arrow Size=50", "Leg Offset=20", "Head Offset=20",
                     "Arrow Start=1", "Arrow End=1", "Display Mode=1"}));
    EXPECT_EQ(Section("CompassInfo"), Lines{"Size=0"});
    EXPECT_EQ(Section("CompanyInfo"), (Lines{"Name=", "Address=", "Tel=", "Fax=", "Note1=", "Note2="}));
    EXPECT_EQ(Section("RenderCommand"), (Lines{"HaikeiExt=bmp", "TenkeiExt=bmp"}));

    // Three keys for the whole block come first, then for each of the five lines its text, its
    // side and its 15 font keys, all carrying the line's number. The order of the pushes is the
    // order expected in the file.
    Lines companyText{"HorzPosition=2", "VertPosition=2", "Writing=0"};
    for (int line = 0; line < 5; ++line) {
        const std::string n = std::to_string(line);
        companyText.push_back("Text" + n + "=");
        companyText.push_back("Side" + n + "=0");
        for (const std::string& font : DefaultFontLines(n))
            companyText.push_back(font);
    }
    // 3 + 5 * (2 + 15) = 88. Checking the expected list first shows a mistake in building it apart
    // from a difference in the file.
    EXPECT_EQ(companyText.size(), 88u);
    EXPECT_EQ(Section("CompanyText"), companyText);

    // There is only one font setup here, so the font keys carry no number: 4 + 15 = 19 lines.
    Lines textFrame{"Unit=1", "HorzPosition=0", "VertPosition=0", "Writing=0"};
    for (const std::string& font : DefaultFontLines(""))
        textFrame.push_back(font);
    EXPECT_EQ(Section("Letterpane"), textFrame);
}

// Covers the length limit of the stored path from both sides. A path of 259 bytes is taken as it
// is, one of 260 is not cut short but replaced by the default path in the user folder.
TEST_F(SettingsFixture, ConfigurationPathFromTheRegistryStore)
{
    const std::string prefix = root.string() + "/";
    // The name is filled up to an exact total: the prefix, then 259 - prefix - 4 letters, then the
    // 4 bytes of ".cfg". A prefix of 30 bytes gets 225 letters, and 30 + 225 + 4 = 259. The
    // temporary root must therefore be shorter than 255 bytes, or the unsigned subtraction would
    // wrap.
    const std::string fitting = prefix + std::string(259 - prefix.size() - 4, 'a') + ".cfg";   // 259 bytes
    const std::string tooLong = prefix + std::string(260 - prefix.size() - 4, 'b') + ".cfg";   // 260 bytes
    struct Case {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"", userFolder + ExeStem() + ".cfg"},
        {prefix + "他の設定.cfg", prefix + "他の設定.cfg"},
        {fitting, fitting},
        {tooLong, userFolder + ExeStem() + ".cfg"},
    };
    // StartUp is not called in this test, so the folder of the registry store is made here before
    // the first file is written into it.
    fs::create_directories(RegistryStore().parent_path());
    for (const Case& c : cases) {
        WriteUtf8File(RegistryStore(), "[Settings]\nConfigration file=" + c.stored + "\n");
        settings->LoadConfigurationFileName();
        // The length is printed on failure because it tells the two long paths apart, which
        // otherwise differ only in a long run of letters.
        EXPECT_EQ(std::string(settings->m_szConfigurationFile), c.expected) << c.stored.size();
        // The application's own store is in force again afterwards.
        EXPECT_STREQ(app->m_pszRegistryKey, "VANTREL");
    }
}

// Either saved pointer alone is enough for HasStore. The profile name is set back to null before
// the key is set, so that each one is tested without the other. A new object is used because the
// fixture's own may already have a store.
TEST_F(SettingsFixture, StoreIsKnownOnceTheRegistryStepRan)
{
    CSystemSettings fresh;
    EXPECT_FALSE(fresh.HasStore());
    fresh.m_pszSavedProfileName = "Kiravel\\5.0";
    EXPECT_TRUE(fresh.HasStore());
    fresh.m_pszSavedProfileName = nullptr;
    fresh.m_pszSavedRegistryKey = "VANTREL";
    EXPECT_TRUE(fresh.HasStore());
}

// Exporting a section takes three steps: point the store at the other file, save the section,
// point the store back. Leaving out the last step would send all later saves to the exported file.
TEST_F(SettingsFixture, SectionExportedToAnotherFileLeavesTheBufferAsItWas)
{
    StartUp();
    // This has to be a copy of the text. A pointer into m_szConfigurationFile would show the new
    // name as soon as SetConfigurationFile fills the buffer, and the old one could not be put
    // back.
    const CString current = settings->m_szConfigurationFile;
    const std::string exported = (root / "dimension.cfg").string();
    settings->m_dDimArrowSize = 75.0;

    // The test stops if this fails, because the save below would then go to the application's own
    // file.
    ASSERT_TRUE(settings->SetConfigurationFile(exported));
    settings->Save3DDimension();
    settings->SetConfigurationFile(current);

    EXPECT_EQ(CString(settings->m_szConfigurationFile), current);
    // Index 2 is the third key of the section, after the string height and the string width. The
    // double 75.0 is written without decimals.
    EXPECT_EQ(SectionLines(exported, "3D Dimension")[2], "Arrow Size=75");
    // The save went to the exported file alone; the application's file never received the section.
    EXPECT_FALSE(HasSection(ConfigurationFile(), "3D Dimension"));

    // A refused name returns false and leaves the file set before in force, so a caller need not
    // restore it.
    EXPECT_FALSE(settings->SetConfigurationFile(CString(300, 'x')));
    EXPECT_EQ(CString(settings->m_szConfigurationFile), current);
}

// Values of several sections are changed in memory first, so a missing section shows that SaveAll
// skips it even when it has something new to store.
TEST_F(SettingsFixture, ShutDownWritesOnlyItsSubset)
{
    StartUp();
    settings->LoadAll();
    settings->m_crIndexColor[3] = RGB(1, 2, 3);
    settings->SetViewMode(4);
    settings->m_nBodySize = 1000;
    settings->SaveAll();

    EXPECT_FALSE(HasSection(ConfigurationFile(), "Color"));
    EXPECT_FALSE(HasSection(ConfigurationFile(), "View"));
    EXPECT_FALSE(HasSection(ConfigurationFile(), "Attribute"));
    // Of the six camera keys a shut-down writes only the body size, and of the ten Pick keys only
    // the multiple selection. The exact comparison would fail if another key came along.
    EXPECT_EQ(Section("CameraEx"), Lines{"Body size=1000"});
    EXPECT_EQ(Section("Pick"), Lines{"Multi selection=1"});
    // The counts compare with the full lists in FirstStartWritesEveryDefault: 30 of 31 System
    // keys, but all 22 Path keys and all 16 QDW keys.
    EXPECT_EQ(Section("System").size(), 30u);
    EXPECT_EQ(Section("Path").size(), 22u);
    EXPECT_EQ(Section("Interface\\QDW\\OUT").size(), 16u);
}

// Each save has to collect its keys and replace the file in one rename. A save that wrote key by
// key, or called another save that writes for itself, would be counted more than once.
TEST_F(SettingsFixture, EverySaveWritesTheFileOnce)
{
    StartUp();
    settings->LoadAll();
    CSystemSettings& s = *settings;
    const struct {
        const char* name;
        std::function<void()> save;
    } saves[] = {
        {"all", [&] { s.SaveAll(); }},
        {"view", [&] { s.SaveView(); }},
        {"camera angles", [&] { s.SaveCameraAngles(); }},
        {"attributes", [&] { s.SaveAttributes(); }},
        {"colours", [&] { s.SaveColors(); }},
        {"company text", [&] { s.SaveCompanyText(); }},
        {"text frame", [&] { s.SaveTextFrame(); }},
        {"print", [&] { s.SavePrint(); }},
    };
    // Created after StartUp and LoadAll, so that only the saves in the loop are counted.
    RenameWatch watch(ConfigurationFile().parent_path().string(), ConfigurationFile().filename().string());
    for (const auto& save : saves) {
        save.save();
        // One is expected on every pass, so Renames must report what happened since the last call
        // and not a running total.
        EXPECT_EQ(watch.Renames(), 1) << save.name;
    }
    // The seven saves after "all" replaced the same file; the System section written by the first
    // must still be complete.
    EXPECT_EQ(Section("System").size(), 30u);
}
