// The part file commands on the real kit: the fixed part's save (32811) and insertion (32810), the variable
// part's save (32801) and insertion (32800): the part file and its thumbnail written, the part read back or run
// and placed at a picked point, the folder and extension rules, failed parts leaving the model as it was; the
// catalogue part's placement (32721) through its panel; the replacement of picked stones by a catalogue part, all
// by one (32722) or shell by shell (32911).
#include "CommandFixture.h"
#include "Lib/Camera.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplaySettings.h"
#include "panels/DlgPartPlaceOptions.h"
#include "shell/DlgSelectLayer.h"
#include "DocTemplate.h"
#include "Lib/Element.h"
#include "framework/ElementRef.h"
#include "FileAttributes.h"
#include "FileDialog.h"
#include "FixedPartSaveCommand.h"
#include "Lib/GLViewport.h"
#include "Helper.h"
#include "KitCore.h"
#include "KitCurves.h"
#include "Lib/KitScopes.h"
#include "Menu.h"
#include "MessageService.h"
#include "commands/PartPlaceCommand.h"
#include "HistoryCommands.h"
#include "PartModifyCommand.h"
#include "PartPlaceFileCommand.h"
#include "PartReplaceCommand.h"
#include "panels/PartResizePanel.h"
#include "ResourceIds.h"
#include "stone/ShellStoneAttributes.h"
#include "StoneAttributeText.h"
#include "Shelfbook.h"
#include "stone/StoneFrames.h"
#include "ShelfbookView.h"
#include "VariablePartCommands.h"
#include "ViewPixels.h"

#include <cmath>
#include <sys/stat.h>

namespace {

// The block that SetUp adds, 36,000,000 in volume. Placed parts are measured against it: two
// shells of the part give 72,000,000, and a scale of f gives f cubed times as much.
constexpr double kBlockVolume = 600.0 * 300 * 200;

class PartCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first because AddStone needs its document. The two switches
        // are global, so their values are kept here and put back in TearDown; otherwise a test
        // that changes them would alter the ones run after it.
        CommandFixture::SetUp();
        m_savedScale = g_cSystemSettings.m_bQ3dScale;
        m_savedKeep = g_cSystemSettings.m_bShellOrgGroup;
        m_block = AddStone(0, 600, 300, 200);
        ASSERT_GT(m_block, 0);
    }
    void TearDown() override
    {
        g_cSystemSettings.m_bQ3dScale = m_savedScale;
        g_cSystemSettings.m_bShellOrgGroup = m_savedKeep;
        CommandFixture::TearDown();
    }

    // Answers the next file dialog of the kind with the path.
    void AnswerFileDialog(UINT dialog, const std::string& path)
    {
        // The path is captured by value because the answer runs later, when the dialog opens,
        // after this method has returned. The answer must be queued before the action that opens
        // the dialog.
        m_responder.Then(dialog, [path](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
    }

    // Gives the argument of the running command one point and goes on.
    static void PickPoint(CModelCommand& command, int argument, CCoord point)
    {
        // The point goes straight into the argument and NextStep gets the mouse-up event, so
        // neither a view nor the cursor takes part. The argument number has to match the step the
        // command is waiting in.
        CPickArgument& pick = *command.GetArgument(argument);
        pick.AddPoint(point);
        pick.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    }

    // Saves the block (32811, its picked body) or the model (32801) as a part with its base point at the origin;
    // 1 when the file is there.
    int SavePart(const std::string& path, UINT id = 32811)
    {
        EXPECT_TRUE(CCommandManager::Execute(id));
        CModelCommand* command = CCommandManager::GetCommand(0);
        EXPECT_NE(command, nullptr);
        if (!command) return 0;
        // The fixed part's save takes a body in argument 0 and the base point in argument 1. The
        // variable part's save takes the whole model, so the base point is already its argument 0,
        // which explains the choice of number further down.
        if (id == 32811) {
            CPickArgument& bodies = *command->GetArgument(0);
            CElementRef pick(CId(2, rbMCurrent(), m_block, 0, 0), m_document);
            // The pick takes over the type the argument asks for, so that it looks like one made
            // through that argument. Its state is finished rather than clicked because the body
            // list is complete.
            pick.m_nPickType = bodies.GetPickType();
            bodies.AddPick(pick);
            bodies.SetInputState(kInputFinished);
            command->NextStep(kEventLButtonUp);
        }
        // The save dialog opens out of the base point's pick, so its answer is queued just before
        // that. No pending answer afterwards proves that the dialog did appear.
        AnswerFileDialog(IDD_FILE_SAVE, path);
        PickPoint(*command, id == 32811 ? 1 : 0, CCoord(0, 0, 0));
        EXPECT_EQ(m_responder.Pending(), 0);
        CCommandManager::DeleteAll();
        // The result says only that something exists at the path. A file that was there before the
        // save counts as well, so tests of a refused save look at the contents instead.
        return std::filesystem::exists(path) ? 1 : 0;
    }
    int SaveVariablePart(const std::string& path) { return SavePart(path, 32801); }

    // Places the part at the point with 32810 (fixed parts) or 32800 (variable parts); the bodies made.
    std::vector<int> PlacePart(const std::string& path, CCoord point, UINT id = 32810)
    {
        // Here the file dialog opens as the command starts, not at the pick, so the answer is
        // queued before Execute. The bodies are listed beforehand because the result is the
        // difference between the two lists.
        const std::vector<int> before = LiveBodies();
        AnswerFileDialog(IDD_FILE_OPEN, path);
        CCommandManager::Execute(id);
        EXPECT_EQ(m_responder.Pending(), 0);
        CModelCommand* command = CCommandManager::GetCommand(0);
        // A refused file ends the command by itself. Then there is nothing to pick for, and the
        // empty list tells the caller that no body was made.
        if (!command || CCommandManager::GetCurrentId() != id) return {};
        PickPoint(*command, 0, point);
        CCommandManager::DeleteAll();
        return BodiesMadeSince(before);
    }
    std::vector<int> InsertVariablePart(const std::string& path, CCoord point) { return PlacePart(path, point, 32800); }

    static double Volume(int body) { return VolumeAndCentre(body)[0]; }
    // The body is the stone's shape moved along x by the distance.
    static void ExpectStoneMovedAlongX(int body, const std::array<double, 4>& stone, double distance)
    {
        // VolumeAndCentre gives the volume followed by the centre's x, y and z. The volume is
        // compared as a ratio and the centre as distances. A distance of 0 checks that a stone has
        // not moved; a stone without volume must not be passed in, since its volume is the
        // divisor.
        const std::array<double, 4> placed = VolumeAndCentre(body);
        EXPECT_NEAR(placed[0] / stone[0], 1.0, 1e-6);
        EXPECT_NEAR(placed[1], stone[1] + distance, 1e-6);
        EXPECT_NEAR(placed[2], stone[2], 1e-6);
        EXPECT_NEAR(placed[3], stone[3], 1e-6);
    }

    CDialogResponder m_responder;
    int m_block = 0;
    int m_savedScale = 0;
    int m_savedKeep = 0;
};

TEST_F(PartCommandTest, SavedPartHasItsThumbnailBeside)
{
    const std::string path = PathOf("台石.wjf");
    // A part moved in the catalogue has its bitmap as ".bmp"; saving it again replaces that one.
    for (const char* bitmap : {"台石.BMP", "台石.bmp"}) {
        SCOPED_TRACE(bitmap);
        // Both spellings are removed so that each round starts without a bitmap. The second round
        // then puts a three-byte file at the lower-case name, which the save has to replace
        // instead of writing another one beside it.
        for (const char* name : {"台石.BMP", "台石.bmp"}) std::filesystem::remove(PathOf(name));
        if (std::string(bitmap) == "台石.bmp") WriteFileBytes(PathOf(bitmap), std::vector<BYTE>{'o', 'l', 'd'});
        const int modelBefore = rbMCurrent();
        const std::vector<int> bodiesBefore = LiveBodies();
        ASSERT_EQ(SavePart(path), 1);
        EXPECT_EQ(rbMCurrent(), modelBefore) << "the user's model is current again";
        EXPECT_EQ(LiveBodies(), bodiesBefore);

        int bitmaps = 0;
        // The names are compared without regard to case, so a .BMP and a .bmp side by side would
        // count as two. Exactly one may be there, and the bytes are then read from the spelling
        // this round expects.
        for (const auto& entry : std::filesystem::directory_iterator(Files()))
            bitmaps += CString(entry.path().filename().string()).CompareNoCase("台石.bmp") == 0;
        EXPECT_EQ(bitmaps, 1);
        const std::vector<BYTE> bmp = ReadFileBytes(PathOf(bitmap));
        // A header of 54 bytes and 96 rows of 96 pixels at 3 bytes each: 54 + 27648 = 27702. A row
        // of 288 bytes is a multiple of four, so the bitmap format adds no padding.
        ASSERT_EQ(bmp.size(), 27702u);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        const struct {
            size_t at;
            int size;
            unsigned value;
        } fields[] = {{2, 4, 27702}, {10, 4, 54}, {14, 4, 40}, {18, 4, 96}, {22, 4, 96},
                      {26, 2, 1},    {28, 2, 24}, {30, 4, 0},  {34, 4, 27648}};
        // The header's fields are stored with the low byte first: file size, start of the pixels,
        // header length, width, height, planes, bits per pixel, compression and image size.
        for (const auto& f : fields) EXPECT_EQ(LittleEndian(bmp, f.at, f.size), f.value) << "offset " << f.at;
    }
}

TEST_F(PartCommandTest, SavingOutsideTheCatalogueRootSaysSo)
{
    const std::filesystem::path root = Files() / "parts";
    std::filesystem::create_directories(root / "基礎");
    CShelfbook catalogue;
    // The root decides what counts as inside the catalogue. The first path lies in a folder below
    // it and the second beside it. Both are saved; being outside only adds the message.
    catalogue.SetRootPath(root.string().c_str());
    const struct {
        std::string path;
        bool told;
    } cases[] = {
        {(root / "基礎" / "a.wjf").string(), false},
        {PathOf("b.wjf"), true},
    };
    for (const auto& c : cases) {
        // The messages are cleared for each path, so the count below belongs to one save. The text
        // is searched for a fixed phrase because the full message may contain more than that.
        m_messages.Clear();
        ASSERT_EQ(SavePart(c.path), 1) << c.path;
        const std::vector<CString> texts = m_messages.Texts();
        EXPECT_EQ(texts.size(), c.told ? 1u : 0u) << c.path;
        if (c.told && !texts.empty()) {
            EXPECT_NE(texts[0].Find("は部品フォルダではありません。"), -1);
        }
    }
}

TEST_F(PartCommandTest, APartThatCannotTakeTheTargetsPlaceIsToldAndLeavesTheOldThumbnail)
{
    // A pipe where the part would go is never written over.
    const std::string path = PathOf("台石.wjf");
    // The fifo already exists at the target, so the result of SavePart would be 1 whatever
    // happened. It is therefore ignored, and the messages, the file type and the old thumbnail are
    // checked.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    WriteFileBytes(PathOf("台石.BMP"), std::vector<BYTE>{'o', 'l', 'd'});
    m_messages.Clear();
    SavePart(path);
    // The save dialog asks first whether the existing name is to be replaced.
    const std::vector<CString> texts = m_messages.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.back(), "ファイル「" + CString(path) + "」に書き込めません。");
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    EXPECT_EQ(ReadFileBytes(PathOf("台石.BMP")), (std::vector<BYTE>{'o', 'l', 'd'}));
    // The part must not be left behind under a temporary name when it cannot take its final place,
    // so no file in the folder may have .tmp in its name.
    for (const auto& entry : std::filesystem::directory_iterator(Files()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(PartCommandTest, PlacedPartFollowsFolderExtensionAndSwitches)
{
    const std::filesystem::path fence = Files() / "外柵";
    std::filesystem::create_directories(fence);
    const std::string part = PathOf("台石.wjf");
    ASSERT_EQ(SavePart(part), 1);
    // The same saved part is copied under names that differ in one respect each: the folder 外柵,
    // the extension .q3f and a missing write permission. Any difference in the result then comes
    // from the path or the switches, not from the contents.
    std::filesystem::copy_file(part, fence / "柱.wjf");
    std::filesystem::copy_file(part, PathOf("old.q3f"));
    std::filesystem::copy_file(part, PathOf("locked.wjf"));
    std::filesystem::permissions(PathOf("locked.wjf"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const std::array<double, 4> original = VolumeAndCentre(m_block);
    const int frame = rbFCurrent();

    // The factor is that of a length. With the scale switch on, old.q3f grows 30.3 times in each
    // direction, so its volume grows 30.3 cubed, about 27,818 times. The same file with the switch
    // off, and a .wjf with it on, keep their size.
    const struct {
        std::string path;
        int scale;
        int keepBody;
        size_t bodies;
        double factor;
        int group;
    } cases[] = {
        {part, 1, 1, 1, 1.0, 0},
        {(fence / "柱.wjf").string(), 1, 1, 1, 1.0, 1},
        {PathOf("old.q3f"), 1, 1, 1, 30.3, 0},
        {PathOf("old.q3f"), 0, 1, 1, 1.0, 0},
        {part, 1, 0, 0, 1.0, 0},
        {PathOf("locked.wjf"), 1, 1, 1, 1.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " scale " + std::to_string(c.scale) + " keep " + std::to_string(c.keepBody));
        g_cSystemSettings.m_bQ3dScale = c.scale;
        g_cSystemSettings.m_bShellOrgGroup = c.keepBody;
        const double volumeBefore = Volume(m_block);
        const std::vector<int> made = PlacePart(c.path, CCoord(1000, 0, 0));
        ASSERT_EQ(made.size(), c.bodies);
        // With the keep switch off the part joins the current body. No body was made, so there is
        // no placement to look at and the checks below are passed over.
        if (made.empty()) continue;
        const int body = made[0];
        EXPECT_NEAR(Volume(body) / (kBlockVolume * std::pow(c.factor, 3)), 1.0, 1e-6);
        const std::array<double, 4> placed = VolumeAndCentre(body);
        if (c.factor == 1.0) {
            EXPECT_NEAR(placed[1], original[1] + 1000, 1e-6);
            EXPECT_NEAR(placed[2], original[2], 1e-6);
            EXPECT_NEAR(placed[3], original[3], 1e-6);
        } else {
            // The part grows away from the picked point, so the distance of its centre from x 1000
            // is 30.3 times what it was from the base point. Scaling about another point would
            // shift the centre.
            EXPECT_NEAR(placed[1], 1000 + c.factor * original[1], 1e-6) << "scaled about the point it was put at";
        }
        // The stone's placement, which a later modification resizes about, is the point it was put at.
        int count = 0;
        // The shell list belongs to the caller and is released with db_Free, after the last use of
        // its numbers in the loop below.
        int* shells = rbBShell(body, &count);
        CStoneFrame placement;
        if (count) GetShellStoneFrame(body, shells[0], placement, 0);
        EXPECT_NEAR(placement.origin[0], 1000, 1e-6);
        EXPECT_NEAR(placement.origin[1], 0, 1e-6);
        EXPECT_NEAR(placement.origin[2], 0, 1e-6);
        EXPECT_EQ(rbFCurrent(), frame) << "the work frame stays current";
        for (int s = 0; s < count; ++s) {
            int group = 0;
            // The group number is kept on the shells, not on the body, so every shell is asked. It
            // is 1 for the part that came from the folder 外柵 and 0 for the others.
            atGet(body, shells[s], 3, "P_GID", sizeof group, &group);
            EXPECT_EQ(group, c.group);
        }
        db_Free(shells);
        EXPECT_NEAR(Volume(m_block), volumeBefore, 1e-6);
    }
    // Placing the write-protected part must not change the file: it still reports itself as
    // read-only after the whole series.
    EXPECT_NE(GetFileAttributes(PathOf("locked.wjf").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
}

TEST_F(PartCommandTest, KeepBodyOffMergesThePartIntoTheCurrentBody)
{
    const std::string part = PathOf("台石.wjf");
    ASSERT_EQ(SavePart(part), 1);
    // With the switch off no body is made, so PlacePart returns an empty list even though the
    // placement works. The proof is in the volume: the block holds itself and the part, 36,000,000
    // more than before.
    g_cSystemSettings.m_bShellOrgGroup = 0;
    const double before = Volume(m_block);
    const int frame = rbFCurrent();
    EXPECT_TRUE(PlacePart(part, CCoord(1000, 0, 0)).empty());
    EXPECT_NEAR(Volume(m_block) / (before + kBlockVolume), 1.0, 1e-6) << "the part's shell joined the current body";
    EXPECT_EQ(rbFCurrent(), frame);
}

TEST_F(PartCommandTest, DamagedOrForeignPartFilesEndTheCommand)
{
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"text.wjf", "not a model", "ROVODOZOZIのデータファイルではありません。"},
        {"empty.wjf", "", "ROVODOZOZIのデータファイルではありません。"},
    };
    for (const auto& c : cases) {
        WriteFileBytes(PathOf(c.name), std::vector<BYTE>(c.bytes.begin(), c.bytes.end()));
        m_messages.Clear();
        // The current model is noted because reading a part may work in another model. After a
        // refusal the user's model has to be the current one again.
        const int modelsBefore = rbMCurrent();
        EXPECT_TRUE(PlacePart(PathOf(c.name), CCoord(0, 0, 0)).empty()) << c.name;
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << c.name;
        EXPECT_EQ(rbMCurrent(), modelsBefore);
        const std::vector<CString> texts = m_messages.Texts();
        ASSERT_FALSE(texts.empty()) << c.name;
        // The last message is the one compared, so others may come before it. Both the text and
        // the empty file are refused with the same words, and the command has ended by then.
        EXPECT_EQ(texts.back(), c.message) << c.name;
    }
}

TEST_F(PartCommandTest, VariablePartIsSavedAndInsertedAsOneStep)
{
    const std::string part = PathOf("灯籠.wjp");
    const int frame = rbFCurrent();
    const std::array<double, 4> stone = VolumeAndCentre(m_block);
    ASSERT_EQ(SaveVariablePart(part), 1);
    EXPECT_TRUE(std::filesystem::exists(PathOf("灯籠.BMP")));
    EXPECT_EQ(rbFCurrent(), frame);

    // The list is taken after the save and before the insertion, so the undo below is measured
    // against the placement alone. If the placement took two history steps, one undo would leave
    // the new body or a part of it.
    const std::vector<int> before = LiveBodies();
    const std::vector<int> made = InsertVariablePart(part, CCoord(1000, 0, 0));
    ASSERT_EQ(made.size(), 1u);
    ExpectStoneMovedAlongX(made[0], stone, 1000);
    EXPECT_EQ(rbFCurrent(), frame) << "the work frame stays current";
    EXPECT_TRUE(std::filesystem::is_empty(m_root / "temp")) << "no working copy stays";

    ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
    EXPECT_EQ(LiveBodies(), before) << "one undo takes the whole placement back";
}

TEST_F(PartCommandTest, RefusedVariablePartLeavesModelAndFrame)
{
    const struct {
        const char* name;
        // The first two programs reach beyond placing a part: one would write a file and the other
        // would undo the user's last step. The rest are unreadable, make nothing or stop halfway.
        // The result must be the same for them all: no file, no body, no frame and no history
        // step.
        std::string text;
    } cases[] = {
        {"writes.wjp", "#f{\"" + PathOf("stolen.wjf") + "\"} $getrmdl2 $write1;"},
        {"undoes.wjp", "$undo;"},
        {"garbage.wjp", "no part program at all"},
        // runs, but makes no body: the stone already there is not taken for the part
        {"empty.wjp", "$getfrm2 $pop;"},
        // makes its body, then fails: the half-made part goes too
        {"breaks.wjp", "#c{Coord[0,0,0]} #l{10} #l{10} #l{10} $Block $pop; no more program"},
    };
    const int frame = rbFCurrent();
    // The state is recorded once, before the loop, and every case is compared with it. Whatever
    // one refused program left behind would therefore also fail the cases after it.
    const int frames = rbMFrameNumber(rbMCurrent());
    const double volume = Volume(m_block);
    const std::vector<int> bodies = LiveBodies();
    std::vector<std::array<double, 4>> stones;
    for (int body : bodies) stones.push_back(VolumeAndCentre(body));
    void* node = trGetCurrentNode();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(PathOf(c.name), std::vector<BYTE>(c.text.begin(), c.text.end()));
        EXPECT_TRUE(InsertVariablePart(PathOf(c.name), CCoord(1000, 0, 0)).empty());
        EXPECT_EQ(rbFCurrent(), frame);
        int live = 0;
        // The highest frame number can include frames that are no longer alive, so only those with
        // status 1 are counted on both sides. A frame that was made for the placement and deleted
        // again is allowed.
        for (int f = 1; f <= rbMFrameNumber(rbMCurrent()); ++f) live += rbFInStatus(f) == 1;
        int liveBefore = 0;
        for (int f = 1; f <= frames; ++f) liveBefore += rbFInStatus(f) == 1;
        EXPECT_EQ(live, liveBefore) << "no placement frame stays";
        EXPECT_NEAR(Volume(m_block), volume, 1e-6);
        // This one is an assertion because the loop below uses the same index for the bodies found
        // before and those found now.
        ASSERT_EQ(LiveBodies(), bodies) << "no body stays";
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (stones[i][0] > 0) ExpectStoneMovedAlongX(bodies[i], stones[i], 0);   // every stone where it was
        EXPECT_EQ(trGetCurrentNode(), node) << "no history step stays";
        EXPECT_TRUE(std::filesystem::is_empty(m_root / "temp"));
    }
    // The first program names this file. It is looked for at the end, so that a write by any of
    // the cases would be found.
    EXPECT_FALSE(std::filesystem::exists(PathOf("stolen.wjf")));
}

TEST_F(PartCommandTest, KeepBodyItemIsCheckedWhileThePartWillBeMerged)
{
    const std::string part = PathOf("台石.wjf");
    ASSERT_EQ(SavePart(part), 1);
    for (const UINT id : {32810u, 32800u}) {
        SCOPED_TRACE(id);
        // The switch is on at first, so the part keeps its own body and the item is unchecked.
        // Each kEventExecute turns the switch over, which gives unchecked, checked and unchecked
        // in the three rounds.
        g_cSystemSettings.m_bShellOrgGroup = 1;
        const std::string path = id == 32810u ? part : PathOf("p.wjp");
        if (id == 32800u) WriteFileBytes(path, {'$', 'c', 'a', 'n', 'c', 'e', 'l', ';'});
        m_responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        CCommandManager::Execute(id);
        ASSERT_EQ(CCommandManager::GetCurrentId(), id);
        for (const UINT expected : {0u, UINT(MF_CHECKED), 0u}) {
            // The menu is built anew in every round because its check mark shows the switch as it
            // was at building time. The context menus are released before the event changes the
            // switch.
            CMenu menu;
            menu.CreatePopupMenu();
            CCommandManager::BuildContextMenu(&menu, CCommandManager::GetContextMenuRow(), 0, 41);
            EXPECT_EQ(menu.GetMenuState(39301, MF_BYCOMMAND) & MF_CHECKED, expected);
            CCommandManager::FreeContextMenus();
            CCommandManager::GetCommand(0)->HandleEvent(m_view, kEventExecute, 0, 0, 0);
        }
        CCommandManager::DeleteAll();
    }
}

TEST_F(PartCommandTest, ASavedPartIsListedInItsCatalogueTabAtOnce)
{
    // The test uses the catalogue root that is already set. The folder is made on disk only, and
    // the assertion confirms that the catalogue does not know it yet, so its tab can only come
    // from the save.
    const std::filesystem::path root = m_shelfbook.GetRootPath().c_str();
    const std::filesystem::path folder = root / "基礎";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(m_shelfbook.IsExistFolder(folder.string().c_str()), 0);
    // The first save has to bring the tab into being and the second has to add to a tab that was
    // already loaded in the first round. A list that was read once and never refreshed would fail
    // with 竿石.
    for (const char* name : {"台石.wjf", "竿石.wjf"}) {
        SCOPED_TRACE(name);
        m_messages.Clear();
        ASSERT_EQ(SavePart((folder / name).string()), 1);
        EXPECT_TRUE(m_messages.Texts().empty());
        const int tab = m_shelfbook.m_wndBar.FindViewIndex(folder.string().c_str());
        ASSERT_GE(tab, 0);
        auto* view = dynamic_cast<CShelfbookView*>(m_shelfbook.m_wndBar.GetView(tab));
        ASSERT_NE(view, nullptr);
        // The view may not have read its folder yet, so it is loaded when needed. The items carry
        // the file name without its extension, which is why the stem is searched for.
        if (!view->m_bLoaded) view->LoadItems();
        std::vector<CString> names;
        for (int row = 0; row < view->GetItemCount(); ++row) names.push_back(view->GetItem(row)->name);
        EXPECT_NE(std::find(names.begin(), names.end(), CString(std::filesystem::path(name).stem().string())),
                  names.end());
    }
}

// 32721 started by a double click on a catalogue part: the panel, then a copy at every picked point.
class PartPlaceCommandTest : public PartCommandTest {
protected:
    void SetUp() override
    {
        // The base set-up makes the block that SavePart saves here, so it has to run first. Unit 0
        // shows lengths as they are in the model, which lets the tests type 900 and read back
        // 900.00. The unit and the joint width are global and are put back at the end.
        PartCommandTest::SetUp();
        RegisterCommandClass(32721, &CreateCommandOf<CPartPlaceCommand>);
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        m_savedJoint = g_cSystemSettings.m_dStoneJoint;
        g_cSystemSettings.SetUnit(0);
        m_part = PathOf("台石.wjf");
        ASSERT_EQ(SavePart(m_part), 1);
    }
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(m_savedUnit);
        g_cSystemSettings.m_dStoneJoint = m_savedJoint;
        PartCommandTest::TearDown();
    }

    // A parallel view from above the front onto the stone and the places right of it the previews go to.
    void LookAtTheStoneAndRightOfIt()
    {
        // The camera is a copy: it is altered, has its eye worked out again from the new target
        // and orbit, and only then goes back to the view.
        CCamera camera = m_view->GetCamera();
        camera.SetTarget(CCoord(1500, 0, 100));
        camera.SetOrbit(-60, 30, camera.GetDistance());
        camera.projection = 0;
        camera.viewSize = 4000;
        camera.UpdateEye();
        m_view->SetCamera(camera);
    }
    // What a preview's trial must leave as it was.
    struct ModelState {
        // The history node shows an extra step even where the model looks the same; the lists and
        // current numbers show leftovers that the node alone would not. StateNow fills the members
        // in this order, so the two must be changed together.
        void* node;
        std::vector<int> bodies;
        int body, frame;
    };
    static ModelState StateNow() { return {trGetCurrentNode(), LiveBodies(), rbBCurrent(), rbFCurrent()}; }
    // After the cursor moved over the view: the trial taken back, the part at the command's last point ("Simulation"
    // 1: its box's edges, 2: its faces, 0: nothing) and no preview left once the command ends.
    void ExpectPartAtTheCursor(CModelCommand& command, const ModelState& before, const std::vector<COLORREF>& plain,
                               int mode)
    {
        int width = 0, height = 0;
        // The picture is taken first, while the preview is still on the view. The state is read
        // after it, because the trial must already be taken back while its picture remains.
        const std::vector<COLORREF> shown = Grab(m_view, width, height);
        const ModelState after = StateNow();
        EXPECT_EQ(after.node, before.node) << "the trial is taken back";
        EXPECT_EQ(after.bodies, before.bodies);
        EXPECT_EQ(after.body, before.body);
        EXPECT_EQ(after.frame, before.frame);
        CCoord at;
        // The point comes from the command rather than from the caller, since a mouse move ends on
        // a whole pixel and may give a slightly different point from the one aimed at.
        command.GetLastPoint(at);
        CDisplayList* list = m_document->GetDisplayList();
        EXPECT_EQ(list->m_nDragLists > 0, mode == 2);
        // The changed pixels, all within the part's box at the cursor.
        const auto [inside, outside] =
            ChangedAroundBox(plain, shown, width, height, m_view->GetViewport(), Box(m_block), at);
        EXPECT_EQ(inside > 0, mode != 0) << "the part at the cursor";
        // The faces' drag lists also change how the other stones are shaded: only the box's edges are checked so.
        if (mode != 2) {
            EXPECT_EQ(outside, 0);
        }
        // Ending the command is part of the check: the drag lists have to be gone afterwards, not
        // just replaced by the next preview.
        CCommandManager::DeleteAll();
        EXPECT_EQ(list->m_nDragLists, 0) << "the end of the command takes the preview away";
    }
    // The catalogue's double click on the part; the panel answered by the responder's next step.
    CPartPlaceCommand* Start(const std::string& path)
    {
        // The panel opens inside this call, so its answer has to be queued beforehand. A null
        // result means that the placement is not running, as after Cancel. Otherwise the command
        // waits for a pick and stays owned by the command manager.
        m_shelfbook.PutParts(path.c_str());
        EXPECT_EQ(m_responder.Pending(), 0);
        if (CCommandManager::GetCurrentId() != 32721) return nullptr;
        return dynamic_cast<CPartPlaceCommand*>(CCommandManager::GetCommand(0));
    }
    // The panel answered with OK after the action.
    void AnswerPanel(const std::function<void(CDialogDriver&)>& action = {})
    {
        // The action is copied into the answer because that runs after this method has returned.
        // Locals the action itself holds by reference must live until the panel has closed.
        m_responder.Then(IDD_PART_PUT3, [action](CDialogDriver& d) {
            if (action) action(d);
            d.Click(IDOK);
        });
    }
    // The bodies the pick of the point made.
    std::vector<int> PlaceAt(CModelCommand& command, CCoord point)
    {
        const std::vector<int> before = LiveBodies();
        PickPoint(command, 0, point);
        return BodiesMadeSince(before);
    }
    int Documents() const
    {
        int count = 0;
        // The document list is walked to count it; GetNextDoc moves the position on, and a null
        // position ends the loop. A part opened for the panel must not change this number.
        for (POSITION at = m_app->m_pTemplate3D->GetFirstDocPosition(); at;) {
            m_app->m_pTemplate3D->GetNextDoc(at);
            ++count;
        }
        return count;
    }
    std::array<double, 6> Box(int body) const
    {
        // The lowest corner is in 0 to 2 and the highest in 3 to 5, so the extent along axis k is
        // box[k + 3] - box[k].
        std::array<double, 6> box{};
        m_document->QueryModelGeometry(CId(2, rbMCurrent(), body, 0, 0), box.data(), 1);
        return box;
    }
    static int Shells(int body)
    {
        int count = 0;
        // The call hands out a list even when only the count is wanted, so the list is released at
        // once.
        db_Free(rbBShell(body, &count));
        return count;
    }

    std::string m_part;
    int m_savedUnit = 0;
    double m_savedJoint = 0;
};

TEST_F(PartPlaceCommandTest, DoubleClickedPartIsPlacedAtEachPickAsOneStep)
{
    // Counted before the command starts, so the comparisons also catch a part document that
    // appears in the list while the command waits.
    const int documents = Documents();
    const std::array<double, 4> stone = VolumeAndCentre(m_block);
    const int frame = rbFCurrent();
    m_responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "部材配置");
        EXPECT_EQ(d.Text(IDOK), "配  置");
        EXPECT_FALSE(d.IsVisible(4303)) << "a fixed part has no program";
        d.Click(IDOK);
    });
    m_messages.Clear();
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetStep(), 5) << "waiting for the placement point";
    EXPECT_TRUE(m_messages.Texts().empty()) << "nothing is placed before a point is picked";
    EXPECT_EQ(Documents(), documents) << "the part's own document is not listed";

    for (const double x : {500.0, 2000.0}) {
        SCOPED_TRACE(x);
        const std::vector<int> before = LiveBodies();
        // The command stays at the placement step after a pick, so the second point needs no new
        // start. The redo after the undo check puts the first copy back, and the second pick then
        // works on a model that already holds one.
        PickPoint(*command, 0, CCoord(x, 0, 0));
        const std::vector<int> made = BodiesMadeSince(before);
        ASSERT_EQ(made.size(), 1u);
        ExpectStoneMovedAlongX(made[0], stone, x);
        EXPECT_EQ(rbFCurrent(), frame) << "the work frame stays current";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 32721u);
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        EXPECT_EQ(LiveBodies(), before) << "one undo takes the placement back";
        ASSERT_TRUE(m_document->ExecuteCommand("$redo;", 1, 0));
    }
    CCommandManager::DeleteAll();
    EXPECT_EQ(Documents(), documents);
    // The panel works with a model of its own. Once the command is gone, the kit's current model
    // has to be the document's again.
    EXPECT_EQ(rbMCurrent(), m_document->GetKernelModel());
}

TEST_F(PartPlaceCommandTest, PanelTurnsMirrorsAndKeepsOrMergesThePart)
{
    const std::array<double, 6> stone = Box(m_block);
    const struct {
        const char* what;
        const char* angle;
        // The expected shells follow from the mirrors: one gives the part and its copy, two give
        // four shells. The volume is 36,000,000 times that number. A turn changes no volume, only
        // which extent lies along x.
        int turn;   // 4202 or 4203, 0 for none
        bool mirror1, mirror2;
        int keepGroup;
        int shells;   // of the placed body; 0 when merged into the current body
        bool turned;
    } cases[] = {
        {"as saved", "90", 0, false, false, 1, 1, false},
        {"turned +90", "90", 4203, false, false, 1, 1, true},
        {"turned -90", "90", 4202, false, false, 1, 1, true},
        {"turned twice by 45", "45", 4203, false, false, 1, 1, true},
        {"mirror 1", "90", 0, true, false, 1, 2, false},
        {"mirror 2", "90", 0, false, true, 1, 2, false},
        {"both mirrors", "90", 0, true, true, 1, 4, false},
        {"turned, both mirrors", "90", 4203, true, true, 1, 4, true},
        {"merged", "90", 0, false, false, 0, 0, false},
    };
    const std::string turnedTwice = "turned twice by 45";
    const std::string variable = PathOf("灯籠.wjp");
    ASSERT_EQ(SaveVariablePart(variable), 1);
    // A fixed part, a variable part placed by its program and one placed as a copy of its finished body.
    const struct {
        // The path is a reference to m_part or variable, both of which outlive the table. The
        // variable part is saved before the loop because the merged cases add shells to the block,
        // and a later save would include them.
        const std::string& path;
        bool byProgram;
    } parts[] = {{m_part, false}, {variable, true}, {variable, false}};
    for (const auto& part : parts) {
        for (const auto& c : cases) {
            SCOPED_TRACE(part.path + (part.byProgram ? " by its program" : "") + ": " + c.what);
            AnswerPanel([&](CDialogDriver& d) {
                // The option 4303 is on when a variable part's panel opens, so a click turns the
                // program off. The angle is typed before the turn button is pressed, because the
                // button turns by the angle then in the edit.
                if (part.path == variable && !part.byProgram) d.Click(4303);
                d.Type(4101, c.angle);
                if (c.turn) d.Click(c.turn);
                // The comparison works because turnedTwice is a std::string; two character
                // pointers would be compared by address. The second click adds another 45 degrees,
                // so the part ends at 90.
                if (c.what == turnedTwice) d.Click(c.turn);
                if (c.mirror1) d.Click(4301);
                if (c.mirror2) d.Click(4302);
            });
            CPartPlaceCommand* command = Start(part.path);
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->Panel().m_strTempFile.IsEmpty(), !part.byProgram) << "placed by the program";
            // The switch is set after the panel has closed and before the pick that uses it. The
            // block's volume is measured here for each case because earlier merged cases have
            // already made it larger.
            command->m_bKeepGroup = c.keepGroup;
            const double stoneVolume = Volume(m_block);
            const std::vector<int> before = LiveBodies();
            m_messages.Clear();
            PickPoint(*command, 0, CCoord(3000, 2000, 0));
            const std::vector<int> made = BodiesMadeSince(before);
            CCommandManager::DeleteAll();
            if (!c.shells) {
                EXPECT_TRUE(made.empty());
                EXPECT_NEAR(Volume(m_block) / (stoneVolume + kBlockVolume), 1.0, 1e-6);
                continue;
            }
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(Shells(made[0]), c.shells);
            EXPECT_NEAR(Volume(made[0]) / (kBlockVolume * c.shells), 1.0, 1e-6);
            const std::array<double, 6> box = Box(made[0]);
            const double width = box[3] - box[0], depth = box[4] - box[1];
            if (c.shells > 1) {
                // Two copies side by side cover at least twice the part's footprint, while copies
                // lying on top of each other would cover it about once. The factor 1.9 leaves some
                // room for rounding.
                EXPECT_GT(width * depth, 1.9 * (stone[3] - stone[0]) * (stone[4] - stone[1])) << "copies beside the part";
                // Every copy is turned as the part is, once.
                int count = 0;
                int* shells = rbBShell(made[0], &count);
                for (int i = 0; i < count; ++i) {
                    std::array<double, 6> shell{};
                    // The box is asked for shell by shell, as the body's box holds all copies
                    // together. A turned copy is 300 wide and an unturned one 600; a copy turned a
                    // second time would show 600 again.
                    m_document->QueryModelGeometry(CId(35, rbMCurrent(), made[0], shells[i], 0), shell.data(), 1);
                    EXPECT_NEAR(shell[3] - shell[0], c.turned ? stone[4] - stone[1] : stone[3] - stone[0], 1e-6) << i;
                }
                db_Free(shells);
            } else if (c.turned) {
                EXPECT_NEAR(width, stone[4] - stone[1], 1e-6);
                EXPECT_NEAR(depth, stone[3] - stone[0], 1e-6);
            } else {
                EXPECT_NEAR(width, stone[3] - stone[0], 1e-6);
                EXPECT_NEAR(depth, stone[4] - stone[1], 1e-6);
            }
        }
    }
}

TEST_F(PartPlaceCommandTest, PanelCancelOrAFailedPlacementLeaveTheModelAsItWas)
{
    const int documents = Documents();
    m_responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(Start(m_part), nullptr) << "Cancel ends the command";
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    EXPECT_EQ(Documents(), documents);

    AnswerPanel();
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    // The state is noted after the panel's OK, so that only the failed pick is measured and not
    // what opening the panel did.
    const std::vector<int> bodies = LiveBodies();
    const int frames = rbMFrameNumber(rbMCurrent());
    void* node = trGetCurrentNode();
    // A turn the kit refuses, after the frame and the copy were made.
    command->Panel().m_dTotalAngle = std::nan("");
    // The angle is not a number, so the turn is refused when part of the placement already exists.
    // Everything made up to then has to be taken back, yet the command itself stays ready.
    PickPoint(*command, 0, CCoord(1000, 0, 0));
    EXPECT_EQ(LiveBodies(), bodies);
    int live = 0;
    for (int f = 1; f <= rbMFrameNumber(rbMCurrent()); ++f) live += rbFInStatus(f) == 1;
    int liveBefore = 0;
    for (int f = 1; f <= frames; ++f) liveBefore += rbFInStatus(f) == 1;
    EXPECT_EQ(live, liveBefore) << "no placement frame stays";
    EXPECT_EQ(trGetCurrentNode(), node) << "the history is as it was";
    EXPECT_EQ(CCommandManager::GetCurrentId(), 32721u) << "the next pick may place again";
}

TEST_F(PartPlaceCommandTest, StepBackOpensThePanelAgainAndItsSecondOkReplacesTheFirstModel)
{
    AnswerPanel();
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    const int first = command->Panel().m_nPlacedModel;
    ASSERT_GT(first, 0);
    // The second answer is queued only now because Start expects none to be left over. Stepping
    // back opens the panel again, and its OK loads a new model in place of the first.
    AnswerPanel();
    command->HandleEvent(m_view, kEventStepBack, 0, 0, 0);
    EXPECT_EQ(m_responder.Pending(), 0);
    // The number of the first model was noted earlier, as the panel now holds the second one's.
    // The first model must already be dead here and the second only after the command has ended.
    EXPECT_NE(rbMInStatus(first), 1) << "the first OK's model is gone";
    const int second = command->Panel().m_nPlacedModel;
    EXPECT_EQ(rbMInStatus(second), 1);
    EXPECT_EQ(command->GetStep(), 5);
    CCommandManager::DeleteAll();
    EXPECT_NE(rbMInStatus(second), 1) << "the command's end deletes its model";
}

// A variable part is placed by the program its panel saved (4303, on at first), keeping its construction: here a
// guide point of the stone; as a copy of the finished body it loses it.
TEST_F(PartPlaceCommandTest, VariablePartIsPlacedByItsProgramOrAsACopy)
{
    int point = 0, zero = 0;
    double at[3] = {100, 50, 200};
    // The guide point gets its number through the second parameter, and a value above 0 means that
    // it was made. It is added before the part is saved, so the saved program contains it.
    prMpt(m_block, &point, at, &zero);
    ASSERT_GT(point, 0);
    const std::string part = PathOf("灯籠.wjp");
    ASSERT_EQ(SaveVariablePart(part), 1);
    const std::array<double, 4> stone = VolumeAndCentre(m_block);
    const struct {
        const char* what;
        bool byProgram;
        int guidePoints;
    } cases[] = {{"by its program", true, 1}, {"as a copy", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerPanel([&c](CDialogDriver& d) {
            EXPECT_TRUE(d.IsVisible(4303));
            EXPECT_EQ(d.Check(4303), 1);
            if (!c.byProgram) d.Click(4303);
        });
        CPartPlaceCommand* command = Start(part);
        ASSERT_NE(command, nullptr);
        // The name is copied because the panel replaces it at the next OK, and the test still
        // needs it to see that the first file was removed.
        const CString program = command->Panel().m_strTempFile;
        EXPECT_EQ(std::filesystem::exists(program.c_str()), c.byProgram) << program;
        if (c.byProgram) {
            // A second OK saves the program anew and removes the first one's.
            AnswerPanel();
            command->HandleEvent(m_view, kEventStepBack, 0, 0, 0);
            EXPECT_EQ(m_responder.Pending(), 0);
            EXPECT_FALSE(std::filesystem::exists(program.c_str()));
            EXPECT_TRUE(std::filesystem::exists(command->Panel().m_strTempFile.c_str()));
        }
        void* node = trGetCurrentNode();
        const std::vector<int> before = LiveBodies();
        PickPoint(*command, 0, CCoord(1000, 0, 0));
        const std::vector<int> made = BodiesMadeSince(before);
        ASSERT_EQ(made.size(), 1u);
        ExpectStoneMovedAlongX(made[0], stone, 1000);
        int points = 0;
        // Point numbers can include deleted points, so only those with status 1 count. The
        // placement by program keeps the one guide point and the copy has none.
        for (int n = rbBPointNumber(made[0]); n >= 1; --n) points += rbPStatus(made[0], n) == 1;
        EXPECT_EQ(points, c.guidePoints);
        // The node was taken right before the pick. One branch leading on from it means that the
        // placement was added there once.
        EXPECT_EQ(trGetDegree(node), 1) << "one history step";
        CCommandManager::DeleteAll();
        EXPECT_TRUE(std::filesystem::is_empty(m_root / "temp")) << "no working copy or program stays";
    }
}

// The program runs where a copy would go: the same place for a part whose base point was moved and which was turned
// in the panel, on a turned work frame.
TEST_F(PartPlaceCommandTest, ProgramAndCopyPutAMovedAndTurnedPartInOnePlace)
{
    const std::string part = PathOf("灯籠.wjp");
    ASSERT_EQ(SaveVariablePart(part), 1);
    const std::array<double, 6> stone = Box(m_block);
    // The frame starts at (200, 100, 0) and its x direction (0.8, 0.6, 0) has length 1, since 0.64
    // + 0.36 = 1. It is turned by about 37 degrees, so a placement that ignores the work frame
    // shows in the box.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[200,100,0],[0,0,1],[0.8,0.6,0]]} $deffrm1 $selfrm $pop;", 1, 0));
    std::vector<std::array<double, 6>> boxes;
    for (const bool byProgram : {true, false}) {
        SCOPED_TRACE(byProgram ? "by its program" : "as a copy");
        m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
            auto& panel = static_cast<CDlgPartPut3&>(d.Dialog());
            if (!byProgram) d.Click(4303);
            // The origin is moved before the turn. With 30 degrees instead of a right angle, doing
            // the two in the wrong order or about the wrong point would give a different box.
            panel.MoveOrigin(CCoord(stone[0], stone[1], stone[2]));
            d.Type(4101, "30");
            d.Click(4203);
            d.Click(IDOK);
        });
        CPartPlaceCommand* command = Start(part);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->Panel().m_strTempFile.IsEmpty(), !byProgram);
        const std::vector<int> made = PlaceAt(*command, CCoord(1000, 500, 0));
        CCommandManager::DeleteAll();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NEAR(Volume(made[0]) / Volume(m_block), 1.0, 1e-6);
        boxes.push_back(Box(made[0]));
    }
    // Both boxes are measured in the same model under the same frame, so they can be compared
    // number by number without knowing the expected place itself.
    ASSERT_EQ(boxes.size(), 2u);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(boxes[0][i], boxes[1][i], 1e-6) << i;
}

// The panel's measurement: two points picked in the user's view, the value asked about, then put in place.
TEST_F(PartPlaceCommandTest, MeasuredAngleIsAskedAboutThenGoesToTheTurnStep)
{
    const struct {
        const char* what;
        std::vector<int> answers;   // the value prompt's answers in turn
        // The format tells the outcomes apart: a measured value is written as 90.00, while a
        // dropped one leaves the edit's own 90, though the angle is the same.
        const char* turnStep;       // 4101 when the panel opens again
    } cases[] = {
        {"taken", {IDOK}, "90.00"},
        {"dropped", {IDCANCEL}, "90"},
        {"measured again, then taken", {IDMEASUREAGAIN, IDOK}, "45.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) { d.Click(31103); });
        CPartPlaceCommand* command = Start(m_part);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->GetStep(), 3) << "measuring in the user's view";
        // The first pair runs from (100, 100) to (100, 1100), straight along y, which is 90
        // degrees. The repeated measurement runs from (0, 0) to (500, 500), which is 45.
        PickPoint(*command, 2, CCoord(100, 100, 0));
        EXPECT_EQ(command->GetStep(), 3) << "one point measures nothing yet";
        std::vector<CString> asked;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const int answer = c.answers[i];
            m_responder.Then(IDD_PART_PLACE_OPTIONS, [&asked, answer](CDialogDriver& d) {
                asked.push_back(d.Text(4001));
                EXPECT_EQ(d.Text(4002), "この数値を変数に割り当てますか？");
                EXPECT_FALSE(d.IsVisible(4003));
                d.Click(answer == IDMEASUREAGAIN ? 4201 : answer);
            });
            // After a request to measure again the panel does not come back yet, so no answer is
            // queued for it. One left over would be reported as pending at the end.
            if (answer != IDMEASUREAGAIN)
                m_responder.Then(IDD_PART_PUT3, [&c](CDialogDriver& d) {
                    EXPECT_EQ(d.Text(4101), c.turnStep);
                    d.Click(IDOK);
                });
            // The first round already has its first point from before the loop; the later ones
            // have to pick both.
            if (i > 0) PickPoint(*command, 2, CCoord(0, 0, 0));
            PickPoint(*command, 2, i > 0 ? CCoord(500, 500, 0) : CCoord(100, 1100, 0));
        }
        EXPECT_EQ(m_responder.Pending(), 0);
        EXPECT_EQ(asked.front(), "計測値 ：90.00");
        EXPECT_EQ(command->GetStep(), 5) << "the panel's OK goes on to the placement";
        CCommandManager::DeleteAll();
    }
}

// The reference angle, measured in the user's view, turns the part so that two points picked in its own view take it.
TEST_F(PartPlaceCommandTest, ReferenceAngleTurnsThePartToTwoPointsPickedInItsView)
{
    const std::array<double, 6> stone = Box(m_block);
    m_responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) { d.Click(5128); });
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetStep(), 6);
    // This answer and the next one are queued together because the last pick on argument 3 opens
    // the value prompt and, after its OK, the panel again, all before PickPoint returns.
    m_responder.Then(IDD_PART_PLACE_OPTIONS, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4001), "計測値 ：90.00");
        EXPECT_EQ(d.Text(4002), "この角度を参照してよいですか?");
        EXPECT_TRUE(d.IsVisible(4003)) << "the warning line";
        d.Click(IDOK);
    });
    m_responder.Then(IDD_PART_PUT3, [command](CDialogDriver& d) {
        EXPECT_EQ(command->GetStep(), 7) << "the panel reopened picks the part's direction in its view";
        // The two picks are made while the panel is open, on argument 4 and in the part's own
        // view. The direction from (0, 0) to (300, 0) is 0 degrees, so the part has to turn by the
        // whole reference of 90.
        PickPoint(*command, 4, CCoord(0, 0, 0));
        PickPoint(*command, 4, CCoord(300, 0, 0));
        EXPECT_EQ(command->GetStep(), 0);
        EXPECT_NEAR(command->Panel().m_dTotalAngle, 90.0, 1e-9) << "the X direction turned onto the reference";
        d.Click(IDOK);
    });
    PickPoint(*command, 3, CCoord(0, 0, 0));
    PickPoint(*command, 3, CCoord(0, 800, 0));
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_NEAR(command->GetReferenceAngle(), 90.0, 1e-9);
    const std::vector<int> before = LiveBodies();
    PickPoint(*command, 0, CCoord(3000, 0, 0));
    const std::vector<int> made = BodiesMadeSince(before);
    ASSERT_EQ(made.size(), 1u);
    const std::array<double, 6> box = Box(made[0]);
    // After a turn of 90 degrees the extents change places: the part's depth of 300 lies along x
    // and its width of 600 along y.
    EXPECT_NEAR(box[3] - box[0], stone[4] - stone[1], 1e-6) << "placed turned";
    EXPECT_NEAR(box[4] - box[1], stone[3] - stone[0], 1e-6);
    CCommandManager::DeleteAll();
}

// The name, stone attributes and layer set in the panel are on every placed stone; a "," is refused.
TEST_F(PartPlaceCommandTest, PanelAttributesAndLayerAreOnThePlacedStone)
{
    int layer = 0;
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        // Typed names lose only their double quotes.
        d.Type(5145, "台石\"A");
        d.Type(4501, "上台");
        d.Type(7088, "12");
        d.Type(4502, "黒,御影");
        d.Type(4503, "本\"磨き");
        m_messages.Clear();
        // The comma in 4502 stops the entry and moves the focus to that edit. The double quotes in
        // 5145 and 4503 are not complained about; they just go missing in the result, so 本"磨き
        // becomes 本磨き.
        d.Click(4206);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{",は使用できません。"});
        EXPECT_EQ(d.FocusId(), 4502);
        d.Type(4502, "黒御影");
        // The answer for the layer dialog is queued from inside the panel's answer, right before
        // the click on 4205 that opens it.
        m_responder.Then(IDD_SELECT_LAYER, [](CDialogDriver& layers) {
            auto& list = dynamic_cast<CDlgSelectLayer&>(layers.Dialog()).m_list;
            list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            layers.Click(IDOK);
        });
        d.Click(4205);
        // The chosen layer is read from the panel instead of being written as a number, so the
        // test depends only on row 3 being some layer other than 0. The second click on 4206 takes
        // over the corrected attributes.
        layer = static_cast<CDlgPartPut3&>(d.Dialog()).m_pLayerOwner->layers.current;
        d.Click(4206);
        d.Click(IDOK);
    });
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    EXPECT_NE(layer, 0) << "another layer was chosen";
    const std::vector<int> before = LiveBodies();
    PickPoint(*command, 0, CCoord(2000, 0, 0));
    const std::vector<int> made = BodiesMadeSince(before);
    CCommandManager::DeleteAll();
    ASSERT_EQ(made.size(), 1u);
    CString name, material, user1, user2;
    EXPECT_EQ(GetBodyStoneAttributes(made[0], name, material, user1, user2), 1);
    EXPECT_EQ(name, "台石A");
    int count = 0;
    int* shells = rbBShell(made[0], &count);
    // The numbers are copied and the kit's list is released before the assertions, so a failing
    // one cannot leave the list behind.
    std::vector<int> list(shells, shells + count);
    db_Free(shells);
    ASSERT_FALSE(list.empty());
    for (int shell : list) {
        CStoneAttr values;
        EXPECT_EQ(GetShellStoneAttributes(made[0], shell, values), 1);
        EXPECT_EQ(values.m_strName, "上台");
        EXPECT_EQ(values.m_nNumber, 12);
        EXPECT_EQ(values.m_strMaterial, "黒御影");
        EXPECT_EQ(values.m_strFinish, "本磨き");
        const CElement* element =
            m_document->GetDisplayList()->FindElementById(CId(kKindShell, rbMCurrent(), made[0], shell, 0));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetLayer(), layer);
    }
}

// 4207: the attributes and layer of a stone picked in the user's view come into the panel.
TEST_F(PartPlaceCommandTest, AttributeSourceFillsThePanelFromAPickedStone)
{
    int count = 0;
    int* shells = rbBShell(m_block, &count);
    // With no shells the number stays 0, so the list is not read past its end. The shell gets the
    // attributes and layer 4 through one command text, and the panel must later show the same
    // values.
    const int shell = count ? shells[0] : 0;
    db_Free(shells);
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#S{SH[%d,%d]} #U{\"竿石\"} #K{7} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} #U{\"\"} #K{4} "
                     "$SetSStoneAtter;",
                     m_block, shell),
        1, 0));
    m_responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) { d.Click(4207); });
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetStep(), 2);
    // The second answer is queued after Start because Start expects nothing to be pending. It
    // serves the panel that opens again once the stone has been picked.
    m_responder.Then(IDD_PART_PUT3, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4501), "竿石");
        EXPECT_EQ(d.Text(7088), "7");
        EXPECT_EQ(d.Text(4502), "白御影");
        EXPECT_EQ(d.Text(4503), "本磨き");
        EXPECT_EQ(static_cast<CDlgPartPut3&>(d.Dialog()).m_nLayer, 4);
        d.Click(IDOK);
    });
    CPickArgument& source = *command->GetArgument(1);
    CElementRef pick(CId(kKindShell, rbMCurrent(), m_block, shell, 0), m_document);
    // The argument wants a shell, as the attributes belong to shells. The element is given in the
    // user's document and not in the panel's, because step 2 picks in the user's view.
    pick.m_nPickType = source.GetPickType();
    source.AddPick(pick);
    source.SetInputState(kInputClicked);
    command->NextStep(kEventLButtonUp);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(command->GetStep(), 5);
    CCommandManager::DeleteAll();
}

// The panel's own picks in its view and what it shows of the part: a base point becomes the part's origin; the
// bounding block comes and goes with 4304, takes layer 7 and never reaches the user's model.
TEST_F(PartPlaceCommandTest, BasePointAndBoundingBlockWorkInThePanelsView)
{
    const std::array<double, 6> stone = Box(m_block);
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        auto& panel = static_cast<CDlgPartPut3&>(d.Dialog());
        auto* command = dynamic_cast<CPartPlaceCommand*>(CCommandManager::GetCommand(0));
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(d.IsVisible(4401)) << "a fixed part's resize modes";
        EXPECT_FALSE(d.IsVisible(4209)) << "only a modification places at a picked point";
        EXPECT_FALSE(d.IsEnabled(4102)) << "no joint is being entered";
        // The sequence ends with the block shown. The placement then starts with two shells in the
        // panel's body, and the check further down proves that just the part's own shell gets out.
        for (const bool shown : {true, false, true}) {
            d.Click(4304);
            EXPECT_EQ(d.Check(4304), shown ? 1 : 0);
            // The shell calls take a body number without a model and so work on the current one.
            // The panel's model is made current for the length of this scope.
            const PushedModel pushed(panel.m_nModel);
            EXPECT_EQ(Shells(panel.m_nBody), shown ? 2 : 1);
            if (!shown) continue;
            ASSERT_GT(panel.m_nBlockShell, 0);
            std::array<double, 6> block{};
            ASSERT_TRUE(command->GetPreviewDocument()->QueryModelGeometry(
                CId(35, panel.m_nModel, panel.m_nBody, panel.m_nBlockShell, 0), block.data(), 1));
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(block[i], stone[i], 1e-3) << "the block is the part's box";
            const CElement* element = command->GetPreviewDocument()->GetDisplayList()->FindElementById(
                CId(kKindShell, panel.m_nModel, panel.m_nBody, panel.m_nBlockShell, 0));
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->GetLayer(), 7);
        }
        d.Click(4201);
        EXPECT_EQ(command->GetStep(), 1) << "picking in the panel's view";
        // The point is the part's lowest corner, in the coordinates of the panel's view. Once it
        // is the origin, a pick at (1000, 0, 0) has to put that corner exactly there.
        PickPoint(*command, 5, CCoord(stone[0], stone[1], stone[2]));
        EXPECT_EQ(command->GetStep(), 0);
        d.Click(IDOK);
    });
    CPartPlaceCommand* command = Start(m_part);
    ASSERT_NE(command, nullptr);
    const std::vector<int> made = PlaceAt(*command, CCoord(1000, 0, 0));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Shells(made[0]), 1) << "the block went before the part was placed";
    const std::array<double, 6> box = Box(made[0]);
    EXPECT_NEAR(box[0], 1000, 1e-6) << "the picked corner is the part's origin";
    EXPECT_NEAR(box[1], 0, 1e-6);
    EXPECT_NEAR(box[2], 0, 1e-6);
    CCommandManager::DeleteAll();
}

// Loops picked in the panel's view take the joint width typed into 4102; a width of 0 is refused with Retry
// and Cancel, Cancel leaving the loops pending; the volume line counts the part before and after the joint cut.
TEST_F(PartPlaceCommandTest, JointWidthGoesOnLoopsPickedInThePanelsView)
{
    const struct {
        const char* what;
        const char* width;
        int answer;      // the refused width's message answered so; 0 when none shows
        double joint;    // on the placed part's loop; 0 for none
    } cases[] = {
        {"refused, then cancelled", "0", IDCANCEL, 0.0},
        {"typed", "10", 0, 10.0},
        {"refused, then retried", "0", IDRETRY, 5.0},
        {"the system's 3 mm left as shown in 寸 (0.10)", nullptr, 0, 3.0},
    };
    const int unit = g_cSystemSettings.m_nUnitType;
    const double systemJoint = g_cSystemSettings.m_dStoneJoint;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        // The last case types nothing and works in unit 1. The 3 mm are shown there as 0.10, and
        // turning that text back at 30.3 mm to the 寸 would give 3.03. The placed joint has to be
        // 3.0, so an edit left alone must not be read back.
        g_cSystemSettings.SetUnit(c.width ? 0 : 1);
        g_cSystemSettings.m_dStoneJoint = 3.0;
        m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
            auto& panel = static_cast<CDlgPartPut3&>(d.Dialog());
            auto* command = dynamic_cast<CPartPlaceCommand*>(CCommandManager::GetCommand(0));
            ASSERT_NE(command, nullptr);
            // The volume line is kept as it stood before the joint, since the test compares it
            // only for change and needs no figure.
            const CString before = d.Text(4004);
            EXPECT_EQ(before.Find("切数： "), 0) << before.c_str();
            d.Click(4204);
            EXPECT_EQ(command->GetStep(), 4);
            int front = 0;
            {
                const PushedModel pushed(panel.m_nModel);
                int shells = 0;
                int* list = rbBShell(panel.m_nBody, &shells);
                int loops = 0;
                int* loopList = shells ? rbShLoop(panel.m_nBody, list[0], &loops) : nullptr;
                // The face is found by its direction, not by its number, which could change with
                // the way the part is built. A y component of the normal above 0.9 leaves just the
                // face looking along +y.
                for (int i = 0; i < loops && !front; ++i) {
                    double n[3];
                    rbLNormal(panel.m_nBody, loopList[i], n);
                    if (n[1] > 0.9) front = loopList[i];
                }
                db_Free(loopList);
                db_Free(list);
            }
            ASSERT_GT(front, 0);
            CPickArgument& loops = *command->GetArgument(6);
            // The loop belongs to the panel's model, so the pick is made with the preview
            // document. The Enter event then ends the picking and opens the width edit for typing.
            CElementRef pick(CId(3, panel.m_nModel, panel.m_nBody, front, 0), command->GetPreviewDocument());
            pick.m_nPickType = loops.GetPickType();
            loops.AddPick(pick);
            loops.SetInputState(kInputClicked);
            command->NextStep(kEventEnter);
            EXPECT_EQ(command->GetStep(), 0) << "the pick is over";
            EXPECT_TRUE(d.IsEnabled(4102));
            EXPECT_EQ(d.FocusId(), 4102);
            // The width is taken as the edit loses the focus.
            if (c.width) {
                d.Type(4102, c.width);
            } else {
                EXPECT_EQ(d.Text(4102), "0.10");
            }
            // The reply to the message has to be waiting before OnJointEntry runs, as the message
            // comes up inside it. The call stands for the edit losing the focus.
            if (c.answer) m_messages.QueueAnswer(c.answer);
            panel.OnJointEntry();
            if (c.answer == IDRETRY) {
                EXPECT_EQ(d.FocusId(), 4102);
                d.Type(4102, "5");
                panel.OnJointEntry();
            }
            if (c.answer) {
                ASSERT_FALSE(m_messages.Texts().empty());
                EXPECT_EQ(m_messages.Texts().front(), "入力値が不正です！");
            }
            // An accepted width uses up the pending loops and locks the edit. After Cancel the
            // edit is locked and empty as well, but the loops are still pending, which is what
            // tells the two apart.
            if (c.joint > 0) {
                EXPECT_TRUE(panel.m_strJointLoops.IsEmpty());
                EXPECT_FALSE(d.IsEnabled(4102));
                EXPECT_NE(d.Text(4004), before) << "the joint cut counts less";
            } else {
                EXPECT_FALSE(panel.m_strJointLoops.IsEmpty()) << "the loops stay pending";
                EXPECT_EQ(d.Text(4102), "");
                EXPECT_FALSE(d.IsEnabled(4102));
            }
            d.Click(IDOK);
        });
        CPartPlaceCommand* command = Start(m_part);
        ASSERT_NE(command, nullptr);
        const std::vector<int> made = PlaceAt(*command, CCoord(1000, 0, 0));
        ASSERT_EQ(made.size(), 1u);
        int joints = 0;
        int shells = 0;
        int* list = rbBShell(made[0], &shells);
        int loops = 0;
        int* loopList = shells ? rbShLoop(made[0], list[0], &loops) : nullptr;
        for (int i = 0; i < loops; ++i) {
            double width = 0;
            // The name is looked up before the value is read, and a width of 0 is not counted. The
            // result is one joint for an accepted width and none after Cancel.
            if (atIsName(made[0], loopList[i], 3, "JOINT") && atGet(made[0], loopList[i], 3, "JOINT", sizeof width, &width) &&
                width > 0) {
                EXPECT_NEAR(width, c.joint, 1e-9);
                ++joints;
            }
        }
        db_Free(loopList);
        db_Free(list);
        EXPECT_EQ(joints, c.joint > 0 ? 1 : 0);
        CCommandManager::DeleteAll();
    }
    g_cSystemSettings.SetUnit(unit);
    g_cSystemSettings.m_dStoneJoint = systemJoint;
}

// A fixed part's sizes: by size, by the ratio of one axis, or one ratio for all three; 0, a negative value or the
// size it has change nothing.
TEST_F(PartPlaceCommandTest, FixedPartResizesBySizeByOneAxisRatioOrOneRatioForAll)
{
    const std::array<double, 6> stone = Box(m_block);
    const struct {
        const char* what;
        int mode;
        int row;
        const char* typed;
        // The block is 600 by 300 by 200, so typing 900 for X gives 1.5. A refused value brings
        // back what the row showed before: -1 in the second row returns to 300.00, and 0 as a
        // ratio to 1.00.
        std::array<double, 3> scale;   // of the placed part's extents
        const char* shown;             // in every row afterwards (mode 2), in the edited row otherwise
    } cases[] = {
        {"by size", 0, 0, "900", {1.5, 1, 1}, "900.00"},
        {"the same size", 0, 0, "600", {1, 1, 1}, "600.00"},
        {"by the ratio of one axis", 1, 2, "2", {1, 1, 2}, "2.00"},
        {"one ratio for all", 2, 1, "1.5", {1.5, 1.5, 1.5}, "1.50"},
        {"zero", 2, 0, "0", {1, 1, 1}, "1.00"},
        {"negative", 0, 1, "-1", {1, 1, 1}, "300.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
            auto& panel = static_cast<CDlgPartPut3&>(d.Dialog());
            // The three modes have consecutive button numbers: 4401 edits sizes, 4402 the ratio of
            // one axis and 4403 one ratio for all three.
            d.Click(4401 + c.mode);
            CPartResizePanel& list = panel.ResizeList();
            ASSERT_EQ(list.GetItemCount(), 3);
            EXPECT_EQ(list.GetItemText(0, 0), CString("X"));
            EXPECT_EQ(list.GetItemText(2, 0), CString("Z"));
            list.m_nEditRow = c.row;
            list.BeginEdit();
            ASSERT_TRUE(list.IsEditing());
            list.GetCellEdit()->SetWindowText(c.typed);
            list.EndEdit(TRUE, 1);
            // An accepted common ratio closes the edit and is written into all rows. In the other
            // cases an edit may still be open, so it is ended with FALSE before the row's text is
            // read.
            if (c.mode == 2 && c.scale[0] != 1) {
                EXPECT_FALSE(list.IsEditing()) << "one ratio for all stays on its row";
                for (int row = 0; row < 3; ++row) EXPECT_EQ(list.GetItemText(row, 1), CString(c.shown));
            } else {
                list.EndEdit(FALSE);
                EXPECT_EQ(list.GetItemText(c.row, 1), CString(c.shown));
            }
            d.Click(IDOK);
        });
        CPartPlaceCommand* command = Start(m_part);
        ASSERT_NE(command, nullptr);
        const std::vector<int> made = PlaceAt(*command, CCoord(3000, 0, 0));
        CCommandManager::DeleteAll();
        ASSERT_EQ(made.size(), 1u);
        const std::array<double, 6> box = Box(made[0]);
        // The extents are compared as ratios to the block's own, axis by axis, so the place of the
        // part has no influence.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR((box[axis + 3] - box[axis]) / (stone[axis + 3] - stone[axis]), c.scale[axis], 1e-6) << axis;
    }
}

// OK with a size typed into the list that holds no number refuses it, naming the column, and places nothing: the
// panel stays open with the edit.
TEST_F(PartPlaceCommandTest, OkRefusesASizeThatHoldsNoNumberAndThePanelStays)
{
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        CPartResizePanel& list = static_cast<CDlgPartPut3&>(d.Dialog()).ResizeList();
        list.m_nEditRow = 0;
        list.BeginEdit();
        ASSERT_TRUE(list.IsEditing());
        list.GetCellEdit()->SetWindowText("12mm");
        m_messages.Clear();
        // OK does not close the panel here, so the test has to press Cancel itself; without that
        // the modal panel would stay open and Start would never return.
        d.Click(IDOK);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"「値」に数値を入力してください。"});
        EXPECT_TRUE(list.IsEditing()) << "the edit stays open";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Start(m_part), nullptr) << "the panel was cancelled, not placed";
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

// The placement whose cursor the test sets, as a mouse move over the view does.
class CursorPlace : public CPartPlaceCommand {
public:
    explicit CursorPlace(int id) : CPartPlaceCommand(id) {}
    void MoveTo(CModelerView* view, const CCoord& point)
    {
        // The point is stored first because the preview is drawn at the last point, and the later
        // check asks the command for the same one.
        m_ptLast = point;
        DrawFeedback(view, 1);
    }
};

// While the placement point is picked the finished part follows the cursor: its box's twelve edges ("Simulation"
// 1) or its faces (2) are drawn there and nothing with 0; the trial leaves the model and its history as they were.
TEST_F(PartPlaceCommandTest, PreviewFollowsTheCursorAndLeavesTheModelAsItWas)
{
    const int simulation = g_cSystemSettings.m_bSimulation;
    const int style = g_displaySettings.dragPreviewStyle;
    LookAtTheStoneAndRightOfIt();
    // From here on Start creates a CursorPlace, which the static_cast in the loop relies on. SetUp
    // registers the normal class again for the next test.
    RegisterCommandClass(32721, &CreateCommandOf<CursorPlace>);
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Both settings get the same number, as the test covers the matching combinations only.
        // They are global and are put back after the loop.
        g_cSystemSettings.m_bSimulation = mode;
        g_displaySettings.dragPreviewStyle = mode;
        AnswerPanel();
        CPartPlaceCommand* command = Start(m_part);
        ASSERT_NE(command, nullptr);
        // The panel works with a view of its own, so the user's view and document are made the
        // active ones again before anything is compared.
        m_app->SetActiveModelerView(m_view);
        m_app->SetActiveModelerDoc(m_document);
        int width = 0, height = 0;
        Grab(m_view, width, height);
        // The reference picture is taken after a fresh redraw and before the cursor moves, so the
        // pixels that differ later come from the preview.
        m_view->Redraw();
        const std::vector<COLORREF> plain = Grab(m_view, width, height);
        ASSERT_GT(width * height, 0);
        const ModelState before = StateNow();
        static_cast<CursorPlace*>(command)->MoveTo(m_view, CCoord(1800, 0, 0));
        ExpectPartAtTheCursor(*command, before, plain, mode);
    }
    g_cSystemSettings.m_bSimulation = simulation;
    g_displaySettings.dragPreviewStyle = style;
}

// While the placement point of a part file's insertion is picked, the part follows the cursor moving over the
// view as 32721's does: its box's edges ("Simulation" 1) or its faces (2), nothing with 0; the trial leaves the
// model and its history as they were.
TEST_F(PartPlaceCommandTest, InsertionsFromAFileShowThePartAtTheCursor)
{
    const int simulation = g_cSystemSettings.m_bSimulation;
    const int style = g_displaySettings.dragPreviewStyle;
    const std::string variablePart = PathOf("灯籠.wjp");
    ASSERT_EQ(SaveVariablePart(variablePart), 1);
    LookAtTheStoneAndRightOfIt();
    CGLViewport* viewport = m_view->GetViewport();
    for (const UINT id : {32810u, 32800u})
        for (const int mode : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(id) + " " + std::to_string(mode));
            g_cSystemSettings.m_bSimulation = mode;
            g_displaySettings.dragPreviewStyle = mode;
            AnswerFileDialog(IDD_FILE_OPEN, id == 32810u ? m_part : variablePart);
            ASSERT_TRUE(CCommandManager::Execute(id));
            CModelCommand* command = CCommandManager::GetCommand(0);
            ASSERT_NE(command, nullptr);
            m_app->SetActiveModelerView(m_view);
            m_app->SetActiveModelerDoc(m_document);
            int width = 0, height = 0;
            m_view->Redraw();
            const std::vector<COLORREF> plain = Grab(m_view, width, height);
            const ModelState before = StateNow();
            // The model point is turned into a pixel and sent as a real mouse message, so the way
            // through the view is tested too. The pixel has whole coordinates, and the point the
            // command gets back can lie slightly beside x 1800.
            const CPoint cursor = viewport->ModelToScreen(CCoord(1800, 0, 0));
            m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
            // The shared check also ends the command, so each round starts its own with a newly
            // answered file dialog.
            ExpectPartAtTheCursor(*command, before, plain, mode);
        }
    g_cSystemSettings.m_bSimulation = simulation;
    g_displaySettings.dragPreviewStyle = style;
}

class PartModifyCommandTest : public PartPlaceCommandTest {
protected:
    void SetUp() override
    {
        PartPlaceCommandTest::SetUp();
        RegisterCommandClass(32723, &CreateCommandOf<CPartModifyCommand>);
        // The shell number is read from the kit, not assumed, because replacing a stone gives it a
        // new shell. Tests that modify more than once have to read it again.
        m_shell = FirstShellOf(m_block);
    }
    static int FirstShellOf(int body)
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        const int first = count ? shells[0] : 0;
        db_Free(shells);
        return first;
    }
    // 32723 started and the block's shell picked; the panel answered by the responder's next step.
    CPartModifyCommand* Modify()
    {
        // The pick in argument 7 opens the panel before NextStep returns, so its answer is queued
        // before this method is called. The command comes back in whatever step the answer led to,
        // and it is not deleted here.
        EXPECT_TRUE(CCommandManager::Execute(32723));
        auto* command = dynamic_cast<CPartModifyCommand*>(CCommandManager::GetCommand(0));
        if (!command) return nullptr;
        EXPECT_EQ(command->GetStep(), 5) << "waiting for a stone";
        CPickArgument& part = *command->GetArgument(7);
        CElementRef pick(CId(kKindShell, rbMCurrent(), m_block, m_shell, 0), m_document);
        pick.m_nPickType = part.GetPickType();
        part.AddPick(pick);
        part.SetInputState(kInputClicked);
        command->NextStep(kEventLButtonUp);
        EXPECT_EQ(m_responder.Pending(), 0);
        return command;
    }
    int m_shell = 0;
};

// The picked stone, finished in the panel, goes back on its own frame or to a picked point in place of the picked
// shell, as one step; Cancel leaves it and waits for the next stone.
TEST_F(PartModifyCommandTest, ModifiedStoneGoesBackInPlaceOfThePickedShell)
{
    const struct {
        const char* what;
        int button;             // 4203 turns by 90 first; 0 none
        int close;              // IDOK, 4209 (then a pick at 2000, 0, 0) or IDCANCEL
        bool turned;
        bool moved;             // its frame's origin at the picked point
    } cases[] = {
        {"as it was", 0, IDOK, false, false},
        {"turned", 4203, IDOK, true, false},
        {"at a picked point", 0, 4209, false, true},
        {"cancelled", 4203, IDCANCEL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the stone the one before left.
        m_shell = FirstShellOf(m_block);
        const std::array<double, 6> stone = Box(m_block);
        const double volume = Volume(m_block);
        CStoneFrame frame;
        // The frame is taken before the change. Its origin is what goes to the picked point, so
        // the expected shift is worked out from it and not from the box.
        GetShellStoneFrame(m_block, m_shell, frame, 0);
        void* node = trGetCurrentNode();
        m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "部材修正");
            EXPECT_EQ(d.Text(IDOK), "修  正");
            EXPECT_FALSE(d.IsVisible(4301));
            EXPECT_FALSE(d.IsVisible(4302));
            EXPECT_TRUE(d.IsVisible(4209));
            EXPECT_FALSE(d.IsEnabled(5145));
            d.Type(4101, "90");
            // The angle is typed in every case, but it has no effect until the button turns the
            // part. The cancelled case does turn it, to show that Cancel drops the change as well.
            if (c.button) d.Click(c.button);
            d.Click(c.close);
        });
        CPartModifyCommand* command = Modify();
        ASSERT_NE(command, nullptr);
        if (c.close == 4209) {
            EXPECT_EQ(command->GetStep(), 8) << "the point is picked next";
            PickPoint(*command, 0, CCoord(2000, 0, 0));
        }
        EXPECT_EQ(command->GetStep(), 5) << "waiting for the next stone";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 32723u);
        CCommandManager::DeleteAll();
        EXPECT_EQ(Shells(m_block), 1) << "the stone in place of the picked shell";
        EXPECT_NEAR(Volume(m_block) / volume, 1.0, 1e-6);
        const std::array<double, 6> box = Box(m_block);
        // The number names the high side of an axis in the box: 3 is x and 4 is y, with the low
        // side three places before. Turned by 90 degrees, the new width is the old extent in y.
        const int width = c.turned ? 4 : 3, depth = c.turned ? 3 : 4;
        EXPECT_NEAR(box[3] - box[0], stone[width] - stone[width - 3], 1e-6);
        EXPECT_NEAR(box[4] - box[1], stone[depth] - stone[depth - 3], 1e-6);
        const double shift = c.moved ? 2000 - frame.origin[0] : 0;
        EXPECT_NEAR((box[0] + box[3]) / 2, (stone[0] + stone[3]) / 2 + shift, 1e-6);
        EXPECT_NEAR((box[1] + box[4]) / 2, (stone[1] + stone[4]) / 2, 1e-6);
        // A cancelled case made no history step, so an undo here would take back the step of the
        // case before. It is therefore left out.
        if (c.close == IDCANCEL) {
            EXPECT_EQ(trGetCurrentNode(), node) << "Cancel changes nothing";
            continue;
        }
        void* after = trGetCurrentNode();
        EXPECT_NE(after, node);
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        EXPECT_EQ(trGetCurrentNode(), node) << "one step";
        // The redo checks the step and also leaves the modified stone in the model for the next
        // case.
        ASSERT_TRUE(m_document->ExecuteCommand("$redo;", 1, 0));
        EXPECT_EQ(trGetCurrentNode(), after);
    }
}

// A left-handed stone is edited right-handed and put back left-handed.
TEST_F(PartModifyCommandTest, LeftHandedStoneIsPutBackMirrored)
{
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#B{BID[%d]} $dup $B2S { #h{Plane[[0,0,0],[0,1,0],[1,0,0]]} #m{0} $mirshl2 "
                     "#h{Plane[[0,0,0],[0,1,0],[1,0,0]]} $MirSMatrix $pop } $map $compact;",
                     m_block),
        1, 0));
    int count = 0;
    int* shells = rbBShell(m_block, &count);
    m_shell = count ? shells[0] : 0;
    db_Free(shells);
    // This confirms that the text above really left a left-handed placement; without it the test
    // could pass on an ordinary stone.
    ASSERT_EQ(IsShellPlacementMirrored(m_block, m_shell), 1);
    const std::array<double, 6> stone = Box(m_block);
    AnswerPanel();
    CPartModifyCommand* command = Modify();
    ASSERT_NE(command, nullptr);
    // The command remembers the handedness of the picked stone. The new shell is then asked again,
    // and the box has to match in all six values, so mirroring must happen neither once too often
    // nor about another plane.
    EXPECT_EQ(command->IsMirrored(), 1);
    CCommandManager::DeleteAll();
    shells = rbBShell(m_block, &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(IsShellPlacementMirrored(m_block, shells[0]), 1) << "put back mirrored";
    db_Free(shells);
    const std::array<double, 6> box = Box(m_block);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], stone[i], 1e-6);
}

// A stone with named dimensions (as a variable part's program leaves it): 100 × 50 × 30 on a frame at x 1500,
// its width and depth named.
class VariablePartModifyTest : public PartModifyCommandTest {
protected:
    void SetUp() override
    {
        PartModifyCommandTest::SetUp();
        m_stone = AddStone(1500, 100, 50, 30);
        ASSERT_GT(m_stone, 0);
        // The body that AddStone made is kept, but its shell is replaced by one built from the
        // three length words. The names are then given to roles 1 and 2 of that body, the width of
        // 100 and the depth of 50; the height of 30 stays without a name.
        ASSERT_TRUE(m_document->ExecuteCommand(FormatString("#B{BID[%d]} $B2S #m{0} $delshl;", m_stone), 1, 0));
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $block;", 1, 0));
        for (const auto& [role, name] : {std::pair{1, "幅"}, std::pair{2, "奥行"}})
            ASSERT_TRUE(m_document->ExecuteCommand(
                FormatString("#R{RID[%d,%d]} #U{\"%s\"} $SetRName;", m_stone, role, name), 1, 0));
        // The inherited Modify picks m_block, so it is pointed at this stone. The shell has to be
        // read after the rebuild, as the old one was deleted.
        m_block = m_stone;
        m_shell = FirstShellOf(m_stone);
        // Placed on its frame, as a part is.
        ASSERT_TRUE(m_document->ExecuteCommand(
            FormatString("#F{FID[%d]} #m{2} $F2h #S{SH[%d,%d]} $SetSPlane $pop;", rbFCurrent(), m_stone, m_shell), 1, 0));
        CStoneFrame frame;
        GetShellStoneFrame(m_stone, m_shell, frame, 0);
        // The tests compare places along x, so the frame must really stand at 1500; a stone still
        // placed at the model's origin would make them mean something else.
        ASSERT_NEAR(frame.origin[0], 1500, 1e-9);
    }
    // The panel's variable list as the modification opens it, its rows' names and values.
    static std::vector<std::pair<CString, CString>> Rows(CDialogDriver& d)
    {
        std::vector<std::pair<CString, CString>> rows;
        // If the control is missing or of another class, the rows come back empty and the caller's
        // comparison fails instead of the test crashing.
        auto* list = dynamic_cast<CPartResizePanel*>(d.Dialog().GetDlgItem(4601));
        if (!list) return rows;
        for (int row = 0; row < list->GetItemCount(); ++row)
            rows.emplace_back(list->GetItemText(row, 0), list->GetItemText(row, 1));
        return rows;
    }
    static void Alter(CDialogDriver& d, int row, const char* value)
    {
        auto* list = dynamic_cast<CPartResizePanel*>(d.Dialog().GetDlgItem(4601));
        ASSERT_NE(list, nullptr);
        list->SetRowValue(row, value);
    }
    int m_stone = 0;
};

// The named dimensions are shown with their values and changed; the stone is rebuilt at the new sizes where it
// stood, as one step, and keeps its names for the next change.
TEST_F(VariablePartModifyTest, NamedDimensionsRebuildThePlacedStoneInPlace)
{
    const std::array<double, 6> before = Box(m_stone);
    const std::vector<int> bodies = LiveBodies();
    void* node = trGetCurrentNode();
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        // Only the two named dimensions are listed, in the order of their roles. The unnamed
        // height does not appear, and the volume check afterwards still counts it as 30.
        EXPECT_EQ(Rows(d), (std::vector<std::pair<CString, CString>>{{"幅", "100.00"}, {"奥行", "50.00"}}));
        Alter(d, 0, "120");
        Alter(d, 1, "80");
        d.Click(IDOK);
    });
    ASSERT_NE(Modify(), nullptr);
    EXPECT_EQ(CCommandManager::GetCommand(0)->GetStep(), 5) << "waiting for the next stone";
    EXPECT_EQ(LiveBodies(), bodies) << "rebuilt in its own body, nothing added";
    EXPECT_NEAR(Volume(m_stone), 120.0 * 80 * 30, 1e-3);
    const std::array<double, 6> box = Box(m_stone);
    EXPECT_NEAR(box[3] - box[0], 120, 1e-6);
    EXPECT_NEAR(box[4] - box[1], 80, 1e-6);
    EXPECT_NEAR(box[2], before[2], 1e-6) << "on the same ground";
    // The sum of the low and the high side is twice the centre, so equal sums mean that the stone
    // grew evenly to both sides: from 100 to 120 it gains 10 left and 10 right.
    EXPECT_NEAR(box[0] + box[3], before[0] + before[3], 1e-6) << "about its own frame";
    EXPECT_NEAR(box[1] + box[4], before[1] + before[4], 1e-6);
    EXPECT_EQ(Shells(m_stone), 1);
    // The kit rebuilds from the altered dimension on; the stone as it was stays in the history before.
    void* after = trGetCurrentNode();
    ASSERT_NE(after, node);
    // The history is entered by stage and step because the rebuild does not simply follow the old
    // node. Going to the old node shows 150,000 in volume, and going back shows 288,000.
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#N{NID[%d,%d]} $goto;", trGetStage(node), trGetStep(node)), 1, 0));
    EXPECT_NEAR(Volume(m_stone), 100.0 * 50 * 30, 1e-3);
    ASSERT_TRUE(m_document->ExecuteCommand(
        FormatString("#N{NID[%d,%d]} $goto;", trGetStage(after), trGetStep(after)), 1, 0));
    EXPECT_NEAR(Volume(m_stone), 120.0 * 80 * 30, 1e-3);
    // Picked again, the stone shows its new values.
    std::vector<std::pair<CString, CString>> again;
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        again = Rows(d);
        d.Click(IDCANCEL);
    });
    // The shell is read again, and the running command is ended before the new one starts. The
    // second run shows 120 and 80, which proves that the rebuilt stone still carries its names.
    m_shell = FirstShellOf(m_stone);
    CCommandManager::DeleteAll();
    ASSERT_NE(Modify(), nullptr);
    EXPECT_EQ(again, (std::vector<std::pair<CString, CString>>{{"幅", "120.00"}, {"奥行", "80.00"}}));
    CCommandManager::DeleteAll();
    EXPECT_TRUE(std::filesystem::is_empty(m_root / "temp")) << "no copy of the model stays";
}

// Edit › Undo after the rebuild brings the stone's old sizes back, and Redo the new ones, though the kit rebuilt
// it on a branch of its own.
TEST_F(VariablePartModifyTest, UndoAfterTheRebuildBringsTheOldSizesBack)
{
    // The commands of the Edit menu are used here, not the kit's own undo word, because they have
    // to find their way between the branches.
    RegisterCommandClass(57643, &CreateCommandOf<CUndoCommand>);
    RegisterCommandClass(57644, &CreateCommandOf<CRedoCommand>);
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        Alter(d, 0, "120");
        d.Click(IDOK);
    });
    ASSERT_NE(Modify(), nullptr);
    CCommandManager::DeleteAll();
    const struct {
        UINT command;
        double volume;
    } steps[] = {{0, 120.0 * 50 * 30}, {57643, 100.0 * 50 * 30}, {57644, 120.0 * 50 * 30}, {57643, 100.0 * 50 * 30}};
    for (const auto& step : steps) {
        if (step.command) {
            EXPECT_TRUE(CCommandManager::Execute(step.command)) << step.command;
        }
        EXPECT_NEAR(Volume(m_stone), step.volume, 1e-3) << step.command;
    }
}

// Put at a picked point, or turned in the panel, the rebuilt stone moves or turns once; each case modifies the
// stone the one before left.
TEST_F(VariablePartModifyTest, RebuiltStoneGoesToAPickedPointOrTurns)
{
    const struct {
        const char* what;
        const char* width;
        int button;   // 4203 turns by 90 first; 0 none
        int close;    // IDOK, or 4209 and a pick at 2000, 0, 0
        double xExtent, yExtent, centre;
    } cases[] = {
        {"at a picked point", "120", 0, 4209, 120, 50, 2000},
        {"turned", "150", 4203, IDOK, 50, 150, 2000},
    };
    const std::array<double, 6> before = Box(m_stone);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_shell = FirstShellOf(m_stone);
        m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
            Alter(d, 0, c.width);
            d.Type(4101, "90");
            if (c.button) d.Click(c.button);
            d.Click(c.close);
        });
        CPartModifyCommand* command = Modify();
        ASSERT_NE(command, nullptr);
        // Closing with 4209 leaves the command waiting for a point; after OK there is none to
        // give. In both cases it has to be back at step 5.
        if (c.close == 4209) PickPoint(*command, 0, CCoord(2000, 0, 0));
        EXPECT_EQ(command->GetStep(), 5);
        CCommandManager::DeleteAll();
        EXPECT_NEAR(Volume(m_stone), c.xExtent * c.yExtent * 30, 1e-3);
        const std::array<double, 6> box = Box(m_stone);
        EXPECT_NEAR(box[3] - box[0], c.xExtent, 1e-6);
        EXPECT_NEAR(box[4] - box[1], c.yExtent, 1e-6);
        EXPECT_NEAR((box[0] + box[3]) / 2, c.centre, 1e-6);
        // The underside is compared with the height before the first case, so neither the move nor
        // the turn may lift the stone in either round.
        EXPECT_NEAR(box[2], before[2], 1e-6);
    }
}

// The modification whose texts the kit refuses where the name says.
class RefusingModify : public CPartModifyCommand {
public:
    explicit RefusingModify(int id) : CPartModifyCommand(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        // A body that does not exist: the kit refuses the text as it would refuse the real one.
        if (text.find("$SetBPlane") != std::string::npos)
            return CPartModifyCommand::SendCommandText("#B{BID[9999]} $compact", update);
        return CPartModifyCommand::SendCommandText(text, update);
    }
};

// A refused text takes the model and its history back to where they were, told once.
TEST_F(VariablePartModifyTest, ARefusedRebuildLeavesModelAndHistoryAsBefore)
{
    RegisterCommandClass(32723, &CreateCommandOf<RefusingModify>);
    const std::array<double, 6> before = Box(m_stone);
    void* node = trGetCurrentNode();
    const int frame = rbFCurrent();
    // The count is taken before the modification and may rise by just one, so a second message
    // about the same failure would be noticed.
    const std::size_t messages = Boxes().size();
    m_responder.Then(IDD_PART_PUT3, [&](CDialogDriver& d) {
        Alter(d, 0, "120");
        d.Click(IDOK);
    });
    ASSERT_NE(Modify(), nullptr);
    EXPECT_EQ(CCommandManager::GetCommand(0)->GetStep(), 5);
    EXPECT_EQ(Boxes().size(), messages + 1) << "told once";
    // The node, the frame and the stone are compared separately: going back in the history must
    // restore the current frame as well as the shape.
    EXPECT_EQ(trGetCurrentNode(), node);
    EXPECT_EQ(rbFCurrent(), frame);
    EXPECT_NEAR(Volume(m_stone), 100.0 * 50 * 30, 1e-3);
    const std::array<double, 6> box = Box(m_stone);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], before[i], 1e-6);
    CCommandManager::DeleteAll();
}

class PartReplaceCommandTest : public PartPlaceCommandTest {
protected:
    void SetUp() override
    {
        PartPlaceCommandTest::SetUp();
        // The same class serves both commands and tells them apart by the number it is created
        // with, so both are registered.
        RegisterCommandClass(32722, &CreateCommandOf<CPartReplaceCommand>);
        RegisterCommandClass(32911, &CreateCommandOf<CPartReplaceCommand>);
    }
    // A block of the size with its lowest corner at the point, on a body of its own (the block stands centred on
    // its frame's origin).
    int AddBlock(CCoord at, double width, double depth, double height)
    {
        // Frame 1 is selected first so that the new plane is given in its coordinates and not in
        // those of the block made before. For a corner at (1000, 0, 0) and a size of 400 by 250
        // the origin becomes (1200, 125, 0). The new body is then tied to that frame.
        const CString frame = FormatString("#F{FID[1]} $selfrm $pop #h{Plane[[%f,%f,%f],[0,0,1],[1,0,0]]} $deffrm1 "
                                           "$selfrm $pop $defbd $bndfrm;",
                                           at.x + width / 2, at.y + depth / 2, at.z);
        const CString block = FormatString("#c{Coord[0,0,0]} #l{%f} #l{%f} #l{%f} $Block;", width, depth, height);
        // The frame text has to run before the block, which is built on the current frame and in
        // the current body. The result is 0 if either is refused.
        if (!m_document->ExecuteCommand(frame, 1, 0) || !m_document->ExecuteCommand(block, 1, 0)) return 0;
        return rbBCurrent();
    }
    // The command (32722 or 32911) started in body mode (or shell mode, the first shell of each body picked) with
    // the options; the items picked and the part chosen in the catalogue.
    CPartReplaceCommand* Replace(const std::vector<int>& bodies, int copy, int size, bool shells = false,
                                 UINT id = 32722, int single = 0)
    {
        CPartReplaceCommand* command = StartReplace(id, shells ? 2 : 1);
        if (!command) return nullptr;
        // The options are set between the start and the first pick, as the replacement runs as
        // soon as the part is chosen at the end of this method.
        command->m_bCopy = copy;
        command->m_bSize = size;
        command->m_bSingle = single;
        for (int body : bodies)
            AddItem(*command, shells ? CId(kKindShell, rbMCurrent(), body, FirstShell(body), 0)
                                     : CId(kKindBody, rbMCurrent(), body, 0, 0));
        CPickArgument& items = *command->GetArgument(0);
        items.SetInputState(kInputFinished);
        command->NextStep(kEventLButtonUp);
        EXPECT_TRUE(command->IsAwaitingPart());
        // By the time this returns, the replacement has been done with the part in m_part. Tests
        // that need the state in between use StartReplace and AddItem instead.
        m_shelfbook.SelParts(m_part.c_str());
        return command;
    }
    // The command started with the pick mode (1 bodies, 2 shells) set before.
    CPartReplaceCommand* StartReplace(UINT id, int mode)
    {
        m_app->SetPickModeBits(mode);
        EXPECT_TRUE(CCommandManager::Execute(id));
        return dynamic_cast<CPartReplaceCommand*>(CCommandManager::GetCommand(0));
    }
    void AddItem(CPartReplaceCommand& command, const CId& id)
    {
        CPickArgument& items = *command.GetArgument(0);
        CElementRef pick(id, m_document);
        pick.m_nPickType = items.GetPickType();
        items.AddPick(pick);
    }
    static int FirstShell(int body)
    {
        int count = 0;
        int* list = rbBShell(body, &count);
        const int first = count ? list[0] : 0;
        db_Free(list);
        return first;
    }
};

TEST_F(PartReplaceCommandTest, PickedBodiesGiveWayToThePartFittedIntoTheirBox)
{
    const struct {
        const char* what;
        std::vector<std::array<double, 6>> stones;   // lowest corner and size of each picked block
        int copy, size;
        // A part of 600 by 300 by 200 with its own size stands centred on the stone's footprint,
        // whose centre is (1200, 125): x 900 to 1500, y -25 to 275 and z 0 to 200. The two stacked
        // stones are taken as one box, 300 + 500 = 800 high.
        std::array<double, 6> expected;   // the part's box afterwards
        bool keepsFirst;                  // the first picked body carries the part
    } cases[] = {
        {"fitted", {{1000, 0, 0, 400, 250, 800}}, 0, 0, {1000, 0, 0, 1400, 250, 800}, false},
        {"own size on the floor, centred", {{1000, 0, 0, 400, 250, 800}}, 0, 1, {900, -25, 0, 1500, 275, 200}, false},
        {"stone body kept", {{1000, 0, 0, 400, 250, 800}}, 1, 0, {1000, 0, 0, 1400, 250, 800}, true},
        {"two stacked stones, one box",
         {{1000, 0, 300, 400, 250, 500}, {1000, 0, 0, 400, 250, 300}},
         0,
         0,
         {1000, 0, 0, 1400, 250, 800},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> stones;
        for (const auto& s : c.stones) stones.push_back(AddBlock(CCoord(s[0], s[1], s[2]), s[3], s[4], s[5]));
        const std::vector<int> before = LiveBodies();
        CPartReplaceCommand* command = Replace(stones, c.copy, c.size);
        ASSERT_NE(command, nullptr);
        EXPECT_FALSE(command->IsAwaitingPart()) << "the stones of the next replacement are asked for";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 32722u);
        const std::vector<int> made = BodiesMadeSince(before);
        const std::vector<int> after = LiveBodies();
        int carrier = 0;
        // The carrier is the body in which the part ended up. It is either the first picked stone,
        // when no new body may appear, or the single new one.
        if (c.keepsFirst) {
            EXPECT_TRUE(made.empty()) << "the part's shells went into the stone's body";
            carrier = stones[0];
        } else {
            ASSERT_EQ(made.size(), 1u);
            carrier = made[0];
        }
        for (int stone : stones)
            EXPECT_EQ(std::count(after.begin(), after.end(), stone), stone == carrier ? 1 : 0) << stone;
        EXPECT_EQ(Shells(carrier), 1);
        const std::array<double, 6> box = Box(carrier);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(box[k], c.expected[k], 1e-3) << k;
        EXPECT_NEAR(Volume(carrier) / ((c.expected[3] - c.expected[0]) * (c.expected[4] - c.expected[1]) *
                                       (c.expected[5] - c.expected[2])),
                    1.0, 1e-6);
        CCommandManager::DeleteAll();
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        EXPECT_EQ(LiveBodies(), before) << "one undo takes the replacement back";
        // The undo brings the stones back, so they are deleted before the next case puts its own
        // blocks at the same place.
        for (int stone : stones) m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", stone), 1, 0);
    }
}

TEST_F(PartReplaceCommandTest, WhileThePartIsAwaitedADoubleClickPlacesNothing)
{
    const int stone = AddBlock(CCoord(1000, 0, 0), 400, 250, 800);
    CPartReplaceCommand* command = StartReplace(32722, 1);
    ASSERT_NE(command, nullptr);
    // The number of the menu row shows the phase: 36 while stones are picked and 8 while the part
    // is awaited.
    EXPECT_EQ(command->GetContextMenuRow(), 36);
    AddItem(*command, CId(2, rbMCurrent(), stone, 0, 0));
    CPickArgument& items = *command->GetArgument(0);
    items.SetInputState(kInputFinished);
    command->NextStep(kEventLButtonUp);
    ASSERT_TRUE(command->IsAwaitingPart());
    EXPECT_EQ(command->GetContextMenuRow(), 8);
    const std::vector<int> before = LiveBodies();
    // PutParts is the double click that otherwise starts the placement 32721, and SelParts is the
    // selection a replacement takes. With the first, the running command must neither be replaced
    // nor take the part.
    m_shelfbook.PutParts(m_part.c_str());
    EXPECT_EQ(CCommandManager::GetCurrentId(), 32722u) << "the placement does not start";
    EXPECT_TRUE(command->IsAwaitingPart());
    EXPECT_EQ(LiveBodies(), before);
    CCommandManager::DeleteAll();
}

// A part chosen in the catalogue goes to the replacement only while it waits for one and only of a kind the
// catalogue lists.
TEST_F(PartReplaceCommandTest, OnlyAWaitingReplacementTakesACataloguePartOfAKnownKind)
{
    const int stone = AddBlock(CCoord(1000, 0, 0), 400, 250, 800);
    // The result is 1 only when a command took the part. The attempts go through the refusals in
    // order: no command, a command still picking stones, then a waiting command given a file of
    // another kind.
    EXPECT_EQ(m_document->DropPartOnCommand(m_part.c_str()), 0) << "no command runs";
    CPartReplaceCommand* command = StartReplace(32722, 1);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(m_document->DropPartOnCommand(m_part.c_str()), 0) << "the stones are not picked yet";
    EXPECT_TRUE(command->m_strPath.IsEmpty());
    AddItem(*command, CId(2, rbMCurrent(), stone, 0, 0));
    command->GetArgument(0)->SetInputState(kInputFinished);
    command->NextStep(kEventLButtonUp);
    ASSERT_TRUE(command->IsAwaitingPart());
    const std::string notes = PathOf("notes.txt");
    WriteFileBytes(notes, std::vector<BYTE>{'x'});
    // The refused file must not use up the waiting state, or the proper part could not be given
    // right after it.
    EXPECT_EQ(m_document->DropPartOnCommand(notes.c_str()), 0);
    EXPECT_TRUE(command->IsAwaitingPart());
    EXPECT_EQ(m_document->DropPartOnCommand(m_part.c_str()), 1);
    EXPECT_FALSE(command->IsAwaitingPart()) << "the command goes on with the part";
    CCommandManager::DeleteAll();
}

TEST_F(PartReplaceCommandTest, APickedShellPassesItsStoneAttributesToThePart)
{
    const int stone = AddBlock(CCoord(1000, 0, 0), 400, 250, 800);
    CStoneAttr values;
    values.m_strName = "竿石";
    values.m_nNumber = 3;
    values.m_strMaterial = "黒御影";
    values.m_strFinish = "本磨き";
    // The text is optional, so it is checked before use. It is sent as a separate step before the
    // replacement, and the shell number is read after it.
    const std::optional<CString> text = ShellAttributeText(stone, FirstShell(stone), values, 0, true);
    ASSERT_TRUE(text);
    ASSERT_TRUE(m_document->ExecuteCommand(*text + ";", 1, 0));
    const int oldShell = FirstShell(stone);
    const std::vector<int> before = LiveBodies();
    // The pick is a shell and the copy option is on, so the part goes into the stone's own body. A
    // new shell number in an unchanged list of bodies shows that the old shell was replaced rather
    // than altered.
    ASSERT_NE(Replace({stone}, 1, 0, true), nullptr);
    EXPECT_EQ(LiveBodies(), before) << "the part's shells went into the stone's body";
    ASSERT_EQ(Shells(stone), 1);
    const int shell = FirstShell(stone);
    EXPECT_NE(shell, oldShell) << "the picked shell is gone";
    CStoneAttr taken;
    EXPECT_EQ(GetShellStoneAttributes(stone, shell, taken), 1);
    EXPECT_EQ(taken.m_strName, "竿石");
    EXPECT_EQ(taken.m_nNumber, 3);
    EXPECT_EQ(taken.m_strMaterial, "黒御影");
    EXPECT_EQ(taken.m_strFinish, "本磨き");
    // AddBlock left its own frame selected, and the centre would be measured from there. In frame
    // 1 the block from (1000, 0, 0) with 400 by 250 by 800 has its centre at (1200, 125, 400).
    ASSERT_TRUE(m_document->ExecuteCommand("#F{FID[1]} $selfrm $pop;", 1, 0)) << "measured in model coordinates";
    const std::array<double, 4> fitted = VolumeAndCentre(stone);
    EXPECT_NEAR(fitted[0] / (400.0 * 250 * 800), 1.0, 1e-6) << "fitted into the shell's box";
    EXPECT_NEAR(fitted[1], 1200, 1e-3);
    EXPECT_NEAR(fitted[2], 125, 1e-3);
    EXPECT_NEAR(fitted[3], 400, 1e-3);
    CCommandManager::DeleteAll();
}

TEST_F(PartReplaceCommandTest, ShellByShellEachShellTakesItsOwnFittedPart)
{
    const std::array<double, 6> stones[] = {
        {1000, 0, 0, 400, 250, 800}, {2000, 0, 0, 300, 300, 500}, {3000, 500, 100, 200, 150, 600}};
    // The box around all three stones: x from 1000 to 3000 + 200 = 3200, y from 0 to 500 + 150 =
    // 650 and z from 0 to the 800 of the first stone.
    const std::array<double, 6> common = {1000, 0, 0, 3200, 650, 800};
    for (int single : {0, 1}) {
        SCOPED_TRACE(single ? "one part for all" : "one part for each shell");
        std::vector<int> bodies;
        for (const auto& s : stones) bodies.push_back(AddBlock(CCoord(s[0], s[1], s[2]), s[3], s[4], s[5]));
        const std::vector<int> before = LiveBodies();
        CPartReplaceCommand* command = Replace(bodies, 0, 0, true, 32911, single);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 32911u);
        EXPECT_FALSE(command->IsAwaitingPart()) << "the shells of the next replacement are asked for";
        // Bodies that lose their shell without getting the part stay alive, so the list is the
        // same in both rounds. Whether a body carries the part can only be seen from its shells.
        EXPECT_EQ(LiveBodies(), before) << "the parts went into the stones' bodies, the loaded part is gone";
        for (size_t i = 0; i < bodies.size(); ++i) {
            SCOPED_TRACE(i);
            const bool carries = !single || i == 0;   // of two equally low stones the wider one carries the part
            ASSERT_EQ(Shells(bodies[i]), carries ? 1 : 0);
            if (!carries) continue;
            const auto& s = stones[i];
            const std::array<double, 6> expected =
                single ? common : std::array<double, 6>{s[0], s[1], s[2], s[0] + s[3], s[1] + s[4], s[2] + s[5]};
            const std::array<double, 6> box = Box(bodies[i]);
            for (int k = 0; k < 6; ++k) EXPECT_NEAR(box[k], expected[k], 1e-3) << k;
            EXPECT_NEAR(Volume(bodies[i]) / ((expected[3] - expected[0]) * (expected[4] - expected[1]) *
                                            (expected[5] - expected[2])),
                        1.0, 1e-6);
        }
        CCommandManager::DeleteAll();
        ASSERT_TRUE(m_document->ExecuteCommand("$undo;", 1, 0));
        for (size_t i = 0; i < bodies.size(); ++i) {
            ASSERT_EQ(Shells(bodies[i]), 1) << "one undo takes the replacement back";
            // The single undo has to bring back all three stones with their own sizes, also those
            // that had been left without a shell.
            EXPECT_NEAR(Volume(bodies[i]), stones[i][3] * stones[i][4] * stones[i][5], 1e-3);
        }
        for (int body : bodies) m_document->ExecuteCommand(FormatString("#B{BID[%d]} #m{0} $delbd;", body), 1, 0);
    }
}

TEST_F(PartReplaceCommandTest, ShellPicksKeepToTheShellClassesOfStonesInEveryMode)
{
    const struct {
        UINT id;
        int startMode, changedMode;
        int kind, shapeClassMask;
    } cases[] = {
        {32722, 1, 1, 0x10000003, 0}, {32722, 1, 2, 0x10000004, 12}, {32722, 2, 2, 0x10000004, 12},
        {32911, 1, 2, 0x10000004, 12},
    };
    for (const auto& c : cases) {
        CPartReplaceCommand* command = StartReplace(c.id, c.startMode);
        ASSERT_NE(command, nullptr);
        // The mode is passed directly, as the document does when the user switches it, so the
        // argument is set up again without any pick.
        command->OnDocumentChanged(c.changedMode);
        const CPickArgument& items = *command->GetArgument(0);
        EXPECT_EQ(items.GetKind(), c.kind) << c.id << " in mode " << c.changedMode;
        EXPECT_EQ(items.m_nShapeClassMask, c.shapeClassMask) << c.id << " in mode " << c.changedMode;
        CCommandManager::DeleteAll();
    }
}

TEST_F(PartReplaceCommandTest, ShellByShellPicksShellsOnlyWithItsOwnMenuRowsAndSwitches)
{
    const int stone = AddBlock(CCoord(1000, 0, 0), 400, 250, 800);
    CPartReplaceCommand* command = StartReplace(32911, 1);
    ASSERT_NE(command, nullptr);
    // The command was started in mode 1 but works on shells only, so it has to change the
    // application's mode itself. The menu row goes from 38 to 39 once a shell is picked.
    EXPECT_EQ(m_app->GetPickMode(), 2) << "body picking is not allowed";
    EXPECT_EQ(command->GetContextMenuRow(), 38);
    AddItem(*command, CId(kKindShell, rbMCurrent(), stone, FirstShell(stone), 0));
    EXPECT_EQ(command->GetContextMenuRow(), 39);
    const struct {
        unsigned event;
        int single;
    } switches[] = {{kEventVariant4, 1}, {kEventVariant1 + 2, 0}};
    // The two items exclude each other: one sets the single switch and checks 39319, the other
    // clears it and checks 39318. The size switch belongs to another pair and must not change with
    // them.
    for (const auto& s : switches) {
        command->OnVariant(s.event);
        EXPECT_EQ(command->m_bSingle, s.single);
        EXPECT_EQ(command->GetVariantCheck(39318), !s.single);
        EXPECT_EQ(command->GetVariantCheck(39319), s.single);
        EXPECT_EQ(command->m_bSize, 0) << "the size switch stays";
    }
    EXPECT_EQ(command->GetVariantCaption(39319), 51104);
    // One caption is checked by its number. The loop below then loads the text of all four items,
    // so a number without a string in the resources would be found too.
    for (UINT item : {39316u, 39317u, 39318u, 39319u}) {
        CString caption;
        LoadStringFirstLine(UINT(command->GetVariantCaption(int(item))), caption);
        EXPECT_FALSE(caption.IsEmpty()) << "the context menu's item " << item << " has a text";
    }
    CCommandManager::DeleteAll();
}

}  // namespace
