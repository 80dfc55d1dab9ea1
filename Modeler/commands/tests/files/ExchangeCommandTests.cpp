// The STL and IGES exports of picked bodies: the texts they send, the paths they quote, and the files the kit writes
// from them read back.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "ExchangeCommands.h"
#include "FileDialog.h"
#include "KernelText.h"
#include "KitModel.h"
#include "MessageService.h"
#include "plugins/PlugInManager.h"
#include "Resources.h"
#include "testing/ObjMesh.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr UINT kStlOptions = 1067;

// The texts sent by the recording commands, in order. All instances share the list, so SetUp and
// the Export helpers empty it before a new run.
std::vector<std::string> g_sent;
// The IGES library's panel of the read options, after its open dialog.
constexpr UINT kIgesReadOptions = 7902;

// Wraps an export command so that a test sees the text and the kit still carries it out, which is
// why the written files can be read back.
template <class Command>
class RecordingExport : public Command {
public:
    explicit RecordingExport(int id) : Command(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        // The text is noted before it is passed on, so it is recorded even when the kit then
        // fails.
        g_sent.push_back(text);
        return Command::SendCommandText(text, update);
    }
};

struct Triangle {
    // The first index is the corner and the second the axis.
    double p[3][3];
};

// The triangles of an ASCII or binary STL file.
std::vector<Triangle> ReadStl(const std::string& path)
{
    const std::vector<BYTE> bytes = ReadFileBytes(path);
    std::vector<Triangle> triangles;
    // The first five bytes decide between the two forms: "solid" means text, anything else is read
    // as binary.
    if (bytes.size() >= 5 && std::memcmp(bytes.data(), "solid", 5) == 0) {
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string word;
        Triangle t{};
        int corner = 0;
        while (in >> word) {
            // Only the three numbers after "vertex" are used; normals and loop words are skipped,
            // and three vertices in a row make up a triangle wherever the lines break.
            if (word != "vertex") continue;
            in >> t.p[corner][0] >> t.p[corner][1] >> t.p[corner][2];
            if (++corner == 3) {
                triangles.push_back(t);
                corner = 0;
            }
        }
        return triangles;
    }
    // A binary file starts with an 80 byte header and a 4 byte count, so anything shorter holds no
    // triangles.
    if (bytes.size() < 84) return triangles;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    // A record takes 50 bytes: 12 for the normal, 36 for the corners and 2 for the attribute. The
    // 12 triangles of a simple block need 84 + 600 = 684 bytes. A count larger than the file has
    // room for stops at the last whole record.
    for (std::uint32_t i = 0; i < count && 84 + 50 * (i + 1) <= bytes.size(); ++i) {
        Triangle t{};
        const BYTE* record = bytes.data() + 84 + 50 * i + 12;
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k) {
                float value;
                // Copied byte by byte because the records start at 84, 134, 184 and so on, which
                // need not be aligned for a float.
                std::memcpy(&value, record + 12 * c + 4 * k, 4);
                t.p[c][k] = value;
            }
        triangles.push_back(t);
    }
    return triangles;
}

// Enclosed volume (signed tetrahedra from the origin) and surface area of a triangle mesh.
std::pair<double, double> VolumeAndArea(const std::vector<Triangle>& triangles)
{
    double volume = 0, area = 0;
    for (const Triangle& t : triangles) {
        const double* a = t.p[0];
        const double* b = t.p[1];
        const double* c = t.p[2];
        // A facet facing away from the origin adds volume and one facing it takes volume away. For
        // a closed mesh the sum does not depend on where the origin lies, and it turns negative
        // when all facets are reversed, so comparing volumes also checks the facets' direction.
        volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0])) /
                  6;
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        // The cross product of two sides is twice the triangle's area. Unlike the volume it has no
        // sign, so it catches doubled or overlapping facets that cancel out there.
        area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
    }
    return {volume, area};
}

class ExchangeCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        g_pPlugInManager->LoadAll(KIRAVEL_PLUGIN_DIR);
        g_sent.clear();
        // The tests measure against this block: its volume is 100 * 50 * 30 = 150000 and its area
        // 2 * (5000 + 3000 + 1500) = 19000.
        m_block = AddStone(0, 100, 50, 30);
        // After a fatal failure in SetUp gtest does not run the test body, so the tests can use
        // m_block without checking it.
        ASSERT_GT(m_block, 0);
    }

    // Starts the command, answers its save dialog with the path, picks the block and ends the list, then cancels
    // the dialog that asks for the next target.
    std::vector<std::string> Export(CBodyExportCommand& command, const std::string& path)
    {
        // Emptied here as well, because a test may export several times and compares the texts of
        // one run.
        g_sent.clear();
        m_responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        // The STL export's options panel, taken as the settings preset it.
        if (command.GetCommandId() == 30055) m_responder.Then(kStlOptions, [](CDialogDriver& d) { d.Click(IDOK); });
        // The start event opens the dialogs queued above, so the path is known when this call
        // returns, before anything has been picked.
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        EXPECT_EQ(command.GetTargetPath(), CString(path));
        // Queued only now because finishing the pick writes the file and asks for the next target
        // at once. Without an answer waiting, that dialog would have nobody to close it.
        m_responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        PickBlock(command);
        return g_sent;
    }

    // Picks the block and ends the list.
    void PickBlock(CBodyExportCommand& command)
    {
        CPickArgument& argument = *command.GetArgument(0);
        // The element names the current model and the block, with zeros for the parts below a
        // body.
        CElementRef pick(CId(2, rbMCurrent(), m_block, 0, 0), m_document);
        pick.m_nPickType = argument.GetPickType();
        argument.AddPick(pick);
        argument.SetInputState(kInputClicked);
        // The command does its export inside this call and then empties the pick list for the next
        // target, which the check below confirms.
        command.NextStep(kEventLButtonUp);
        EXPECT_FALSE(argument.HasPicks()) << "ready for the next target";
    }

    // The picked body as the command text names it, by model and body number. The trailing space
    // separates it from what follows.
    std::string Block() const
    {
        return "#B{BID[" + std::to_string(rbMCurrent()) + "," + std::to_string(m_block) + "]} ";
    }

    CDialogResponder m_responder;
    int m_block = 0;
};

TEST_F(ExchangeCommandTest, StlTextsFollowTheDivideModeAndTheFileReadBackEnclosesTheBlock)
{
    // Divide mode 1 sends the number of segments with $wrstl1 and mode 0 the tolerance with
    // $wrstl2; the file format goes into the #m value. The third name holds a quote, a brace and a
    // semicolon, characters that the command text uses itself, so it fails if the path is not
    // quoted properly.
    const struct {
        int divideMode;
        int format;
        const char* name;
        std::string tail;
    } cases[] = {
        {1, 0, "segments.stl", "#j{3} #m{0} $wrstl1"},
        {0, 1, "chords.stl", "#l{0.250000} #m{1} $wrstl2"},
        {0, 0, "a \"quoted\" }; name.stl", "#l{0.250000} #m{0} $wrstl2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are filled before the command is made, because its constructor takes note
        // of them and its options panel is preset from them.
        g_cSystemSettings.m_nStlDivideMode = c.divideMode;
        g_cSystemSettings.m_nStlFileFormat = c.format;
        g_cSystemSettings.m_nStlSegments = 3;
        g_cSystemSettings.m_dStlTolerance = 0.25;
        const std::string path = PathOf(c.name);
        RecordingExport<CExportStlCommand> command(30055);
        const std::vector<std::string> sent = Export(command, path);
        ASSERT_EQ(sent.size(), 1u);
        // The complete text is compared, so an extra, missing or reordered argument is noticed.
        EXPECT_EQ(sent[0], "#f{" + *KernelQuote(path) + "} " + Block() + c.tail);
        // The rows cover both the ASCII and the binary form, which ReadStl tells apart by itself.
        const auto [volume, area] = VolumeAndArea(ReadStl(path));
        EXPECT_NEAR(volume / 150000 - 1, 0, 1e-6);
        EXPECT_NEAR(area / 19000 - 1, 0, 1e-6);
    }
}

// The STL options panel comes after the file's name: Cancel asks for the name again, OK's values are the
// ones written.
TEST_F(ExchangeCommandTest, TheStlOptionsPanelFollowsTheName)
{
    g_cSystemSettings.m_nStlDivideMode = 0;
    g_cSystemSettings.m_nStlSegments = 3;
    const std::string path = PathOf("panel.stl");
    const auto name = [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    };
    int opened = 0;
    m_responder.Then(IDD_FILE_SAVE, name)
        .Then(kStlOptions, [&](CDialogDriver& d) {
            ++opened;
            d.Click(IDCANCEL);
        })
        .Then(IDD_FILE_SAVE, name)
        .Then(kStlOptions, [&](CDialogDriver& d) {
            ++opened;
            d.End(IDOK);
        });
    // No block is picked here, so the test covers the order of the dialogs and stops before an
    // export.
    RecordingExport<CExportStlCommand> command(30055);
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    EXPECT_EQ(m_responder.Pending(), 0);
    // Counting inside the answers shows that the panel opened again after its Cancel and the
    // second question for the name.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(command.GetTargetPath(), CString(path));
}

TEST_F(ExchangeCommandTest, CancellingTheTargetDialogEndsTheCommand)
{
    // These commands are run by the command manager and not as local objects, so that its current
    // id can show whether the command has ended.
    for (const UINT id : {30055u, 30052u, 30057u}) {
        SCOPED_TRACE(id);
        m_responder.Then(IDD_FILE_SAVE, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        CCommandManager::Execute(id);
        EXPECT_EQ(m_responder.Pending(), 0) << "the target dialog was shown";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

TEST_F(ExchangeCommandTest, StlOptionsReturnToTheSettingsWhenTheCommandEnds)
{
    g_cSystemSettings.m_nStlSegments = 4;
    {
        CExportStlCommand command(30055);
        g_cSystemSettings.m_nStlSegments = 9;
    }
    EXPECT_EQ(g_cSystemSettings.m_nStlSegments, 4);
}

// A target that no dialog gives: a path with bytes that are not UTF-8.
class UnreadablePathExport : public RecordingExport<CExportStlCommand> {
public:
    UnreadablePathExport() : RecordingExport<CExportStlCommand>(30055) {}

protected:
    bool AskTarget() override
    {
        // The target is given once. The second call, after the export, returns false as a
        // cancelled dialog would, and the command ends instead of asking on.
        if (m_bAsked) return false;
        // The byte 0xff cannot occur in UTF-8 text, so the path cannot be put into a command text.
        m_strPath = "/tmp/bad\xff.stl";
        return m_bAsked = true;
    }
    bool m_bAsked = false;
};

TEST_F(ExchangeCommandTest, APathTheKitCannotHoldSendsNothingAndSaysSo)
{
    UnreadablePathExport command;
    m_messages.Clear();
    g_sent.clear();
    command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    PickBlock(command);
    // The text has to be refused before it is sent; a text with a damaged path must not reach the
    // kit.
    EXPECT_TRUE(g_sent.empty());
    bool told = false;
    // Any message with words counts, as opposed to a mere beep. The wording itself is left open.
    for (const RecordedMessage& m : m_messages.Messages()) told = told || (!m.beep && !m.text.empty());
    EXPECT_TRUE(told);
}

// The IGES library's write record chooses the form: the short 3D one by the word at offset 4, the long one with
// the solid options 3 or 1, the 2D one when the library writes 2D.
TEST(IgesExportText, TheWriteRecordChoosesTheForm)
{
    IgesWriteParams shortForm;
    shortForm.short3D = 1;
    // The value 2 in short3D does not select the short form, only the 1 above does. Together the
    // two changes alter the third, fourth, fifth and twelfth values of the long text.
    IgesWriteParams noSolids;
    noSolids.option3 = 0;
    noSolids.short3D = 2;
    // The last row has the same record as the first and differs only in the 2D flag, which alone
    // switches to $wriges1. The path and body texts are put in front unchanged, so no model is
    // needed.
    const struct {
        IgesWriteParams record;
        bool threeD;
        const char* text;
    } cases[] = {
        {IgesWriteParams{}, true, "[ #m{1} #m{1} #m{1} #m{3} #m{3} #m{1} #m{0} #m{0} #m{0} #m{1} #m{1} #m{0} ] $wriges8"},
        {shortForm, true, "[ #m{1} #m{1} #m{0} #m{1} #m{1} ] $wriges9"},
        {noSolids, true, "[ #m{1} #m{1} #m{0} #m{1} #m{1} #m{1} #m{0} #m{0} #m{0} #m{1} #m{1} #m{1} ] $wriges8"},
        {IgesWriteParams{}, false, "#m{0} #m{1} #m{4} #m{0} #j{1} $wriges1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IgesExportText("#f{\"a.igs\"}", "#B{BID[1]} ", c.record, c.threeD),
                  CString("#f{\"a.igs\"} #B{BID[1]} ") + c.text);
}

TEST_F(ExchangeCommandTest, IgesExportKeepsTheModifiedStateAndImportsBackAsOneBlock)
{
    // Both states are tried because an export must neither set the flag nor clear it; testing one
    // of them would miss half of that.
    for (const BOOL modified : {FALSE, TRUE}) {
        SCOPED_TRACE(modified);
        m_document->SetModifiedFlag(modified);
        const std::string path = PathOf(modified ? "modified.igs" : "clean.igs");
        RecordingExport<CExportIgesCommand> command(30052);
        const std::vector<std::string> sent = Export(command, path);
        ASSERT_EQ(sent.size(), 1u);
        // This is the text of the untouched write record, the same as in the first row of the test
        // above.
        EXPECT_EQ(sent[0], "#f{" + *KernelQuote(path) + "} " + Block() +
                               "[ #m{1} #m{1} #m{1} #m{3} #m{3} #m{1} #m{0} #m{0} #m{0} #m{1} #m{1} #m{0} ] $wriges8");
        EXPECT_EQ(m_document->IsModified(), modified);

        const int model = rbMCurrent();
        m_responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        // The read options panel opens after the file dialog, so its answer is queued second.
        m_responder.Then(kIgesReadOptions, [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::Execute(30082);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        ASSERT_NE(rbMCurrent(), model) << "the file opens in a model of its own";
        int count = 0;
        // Body numbers run from 1 to this count, but a number may have no live body, so those
        // whose status is not 1 are left out.
        rbMBodyNumber(rbMCurrent(), &count);
        std::vector<int> bodies;
        for (int body = 1; body <= count; ++body)
            if (rbBInStatus(body) == 1) bodies.push_back(body);
        ASSERT_EQ(bodies.size(), 1u);
        double result[4] = {};
        raBVolume(bodies[0], 0, nullptr, result);
        EXPECT_NEAR(result[0] / 150000 - 1, 0, 1e-6);
        // The next round picks and names the block through the current model, so the first model
        // has to be selected again.
        m_document->SelectModel(model);
    }
}

}  // namespace

namespace {

// A damaged file may fault the IGES translator: the open document stays as it was, and the message names the file.
TEST_F(ExchangeCommandTest, AFileThatIsNoIgesOrIsDamagedOpensNothingAndSaysSo)
{
    const std::string good = PathOf("block.igs");
    const int shell = 0;
    // A sound file is written straight by the kit, without a command, to serve as the source of
    // the damaged one.
    utWriteIges(good.c_str(), 1, &m_block, &shell);
    ASSERT_EQ(dbErrCode & 3, 0);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // One file is no IGES at all; the other keeps the first three quarters of a real one, for
    // example 3000 of 4000 bytes, so it starts correctly and breaks off later. Its quoted name
    // also checks that the message shows the path as it is.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"not.igs", "no exchange data\n"},
        {"cut \"short\".igs", bytes.substr(0, bytes.size() * 3 / 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        // The temporary stream is closed at the end of this statement, so the whole content is on
        // disk before the import opens the file.
        std::ofstream(path, std::ios::binary) << c.content;
        const int model = rbMCurrent();
        // Cleared so that a failed import which marks the document as changed is noticed below.
        m_document->SetModifiedFlag(FALSE);
        m_messages.Clear();
        m_responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            d.Type(IDC_FILE_NAME, path.c_str());
            d.Click(IDOK);
        });
        m_responder.Then(kIgesReadOptions, [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::Execute(30082);
        EXPECT_EQ(rbMCurrent(), model);
        EXPECT_EQ(rbBInStatus(m_block), 1) << "the block is still there";
        EXPECT_FALSE(m_document->IsModified());
        bool told = false;
        // The message must be exactly the path, a line break and the sentence; other messages
        // beside it are allowed.
        for (const RecordedMessage& m : m_messages.Messages())
            told = told || m.text == path + "\nIGES ファイルを読み込めませんでした。";
        EXPECT_TRUE(told);
    }
}

}  // namespace

namespace {

TEST_F(ExchangeCommandTest, ObjExportWritesTheBlockOrShowsTheKitsRefusal)
{
    // Mode 1 goes by the number of divisions and mode 2 by the tolerance. The refused rows spoil
    // just the value their mode uses: 0 divisions lies outside the 1 to 20 that the message names,
    // and a tolerance of 0 is not accepted.
    const struct {
        const char* name;
        int mode, number;
        double tolerance;
        const char* message;   // null: the file is written
    } cases[] = {
        {"divisions.obj", 1, 8, 3.03, nullptr},
        {"adaptive.obj", 2, 8, 0.5, nullptr},
        {"no divisions.obj", 1, 0, 3.03, "分割数の指定に誤りがある。( 1 <= 分割数 <= 20 )"},
        {"no tolerance.obj", 2, 8, 0.0, "許容誤差の指定に誤りがある。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_cSystemSettings.m_nPolyMode = c.mode;
        g_cSystemSettings.m_nPolyNumber = c.number;
        g_cSystemSettings.m_dPolyTolerance = c.tolerance;
        m_messages.Clear();
        const std::string path = PathOf(c.name);
        CExportObjCommand command;
        EXPECT_TRUE(Export(command, path).empty()) << "the kit is called directly";
        std::vector<std::string> shown;
        for (const RecordedMessage& m : m_messages.Messages()) shown.push_back(m.text);
        if (c.message) {
            // A refusal means one message with the kit's own words, no file and a cleared error
            // word. An error left set could be taken for a failure of a later kit call, since such
            // calls are judged by dbErrCode.
            EXPECT_EQ(shown, std::vector<std::string>{c.message});
            EXPECT_FALSE(std::ifstream(path).good());
            EXPECT_EQ(dbErrCode, 0) << "the error word is cleared";
            continue;
        }
        EXPECT_TRUE(shown.empty());
        const ObjFile file = ReadObjFile(path);
        // These two checks come before objects[0] is used, which would not exist in an unreadable
        // or empty file.
        ASSERT_TRUE(file.wellFormed);
        ASSERT_EQ(file.objects.size(), 1u);
        const ObjMeasures m = MeasureObject(file, file.objects[0]);
        // The volume is meaningful only for a closed mesh, so this is checked along with it.
        EXPECT_TRUE(m.closed);
        EXPECT_NEAR(m.volume / 150000 - 1, 0, 1e-6);
        EXPECT_NEAR(m.area / 19000 - 1, 0, 1e-6);
    }
}

}  // namespace

#include "ExportScsCommand.h"

#include <filesystem>

namespace {

constexpr UINT kScsFolderPanel = 1071;

// Sends the section text, then answers as the kit would when it failed after writing files.
class FailingScsExport : public RecordingExport<CExportScsCommand> {
public:
    FailingScsExport() : RecordingExport<CExportScsCommand>(30056) {}

protected:
    int SendSections(const CString& text) override
    {
        // The real sections are written here and the result is dropped. The caller sees 0 and has
        // to clean up files that do exist.
        RecordingExport<CExportScsCommand>::SendSections(text);
        return 0;
    }
};

class ScsExportTest : public ExchangeCommandTest {
protected:
    void SetUp() override
    {
        ExchangeCommandTest::SetUp();
        // The quote, brace and semicolon in the folder's name test the quoting of the path in the
        // section text.
        m_folder = PathOf("sections \"a\" };");
        std::filesystem::create_directories(m_folder);
        // One file has the name of a section to come and one does not. Their different first words
        // show later which was replaced and which was left alone.
        std::ofstream(m_folder / "section_001.scs") << "old\n";
        std::ofstream(m_folder / "keep.txt") << "keep\n";
    }

    // Runs the export into the folder every ten with tolerance 0.5 in the display unit and cancels the next folder
    // panel.
    std::vector<std::string> Export(CExportScsCommand& command)
    {
        g_sent.clear();
        m_responder.Then(kScsFolderPanel, [&](CDialogDriver& d) {
            d.Type(5360, m_folder.c_str());
            d.Type(5361, "10");
            d.Type(5362, "0.5");
            d.Click(IDOK);
        });
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        // Picking the block writes the sections and opens the panel for the next folder, so this
        // answer has to be waiting before the pick.
        m_responder.Then(kScsFolderPanel, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        PickBlock(command);
        EXPECT_EQ(m_responder.Pending(), 0);
        return g_sent;
    }

    // Maps each name in the folder to the first three letters of its first line, or to "folder"
    // for a directory. Comparing the whole map checks old content, new content and stray entries
    // in one step.
    std::map<std::string, std::string> Entries() const
    {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            std::ifstream in(entry.path());
            std::string first;
            std::getline(in, first);
            found[entry.path().filename().string()] = entry.is_directory() ? "folder" : first.substr(0, 3);
        }
        return found;
    }

    std::filesystem::path m_folder;
};

TEST_F(ScsExportTest, SectionsReplaceTheFolderFilesOfTheirNamesThroughAScratchFolderThatGoes)
{
    RecordingExport<CExportScsCommand> command(30056);
    const std::vector<std::string> sent = Export(command);
    ASSERT_EQ(sent.size(), 1u);
    // The scratch folder lies in the chosen one and its name starts with SCS. The rest of the name
    // is not known here, so the text is compared at its beginning and its end.
    const std::string quotedFolder = *KernelQuote(m_folder.string() + "/SCS");
    double tolerance = 0.5;
    // The panel takes the tolerance in the display unit while the text carries it converted, so
    // the expected value goes through the same conversion.
    g_cSystemSettings.FromDisplayUnit(tolerance);
    const std::string tail = "/\"} " + Block() + "#c{Coord[0.000000,0.000000,0.000000]} #l{10.000000} #l{" +
                             *KernelReal(tolerance) + "} $wrscs1";
    // The last character of the quoted folder is its closing quote. It is cut off because the real
    // path goes on after SCS; the tail supplies the quote that ends it.
    EXPECT_EQ(sent[0].rfind("#i{" + quotedFolder.substr(0, quotedFolder.size() - 1), 0), 0u) << sent[0];
    // Keeps the subtraction in the next line from wrapping around when the text is shorter than
    // the tail.
    ASSERT_GT(sent[0].size(), tail.size());
    EXPECT_EQ(sent[0].substr(sent[0].size() - tail.size()), tail);
    // Steps of 10 through the block's height of 30 give two sections between its ends. The old
    // section_001.scs now starts with SCS, and keep.txt is untouched.
    const std::map<std::string, std::string> expected = {
        {"keep.txt", "kee"}, {"section_001.scs", "SCS"}, {"section_002.scs", "SCS"}};
    EXPECT_EQ(Entries(), expected) << "the planes at 10 and 20; no scratch folder left";
    EXPECT_EQ(g_cSystemSettings.m_strScsFolder, CString(m_folder.string()));
}

TEST_F(ScsExportTest, AFailureLeavesTheFolderAsItWasWithoutTheScratchFolder)
{
    {
        SCOPED_TRACE("the kit fails after writing");
        FailingScsExport command;
        // One text sent means that the real export ran before the failure was reported, so there
        // were files to clear away.
        ASSERT_EQ(Export(command).size(), 1u);
        const std::map<std::string, std::string> expected = {{"keep.txt", "kee"}, {"section_001.scs", "old"}};
        EXPECT_EQ(Entries(), expected);
    }
    {
        SCOPED_TRACE("a folder holds a section file's name");
        // A directory cannot be replaced by a file, so the second section has no place to go. The
        // block above left the other files as they were, which this part builds on.
        std::filesystem::create_directory(m_folder / "section_002.scs");
        m_messages.Clear();
        RecordingExport<CExportScsCommand> command(30056);
        Export(command);
        // The first section has taken its place by the time the second fails, and it stays. The
        // folder in the way is kept, and the scratch folder must be gone in this case too.
        const std::map<std::string, std::string> expected = {
            {"keep.txt", "kee"}, {"section_001.scs", "SCS"}, {"section_002.scs", "folder"}};
        EXPECT_EQ(Entries(), expected);
        std::vector<std::string> shown;
        for (const RecordedMessage& m : m_messages.Messages()) shown.push_back(m.text);
        EXPECT_EQ(shown, std::vector<std::string>{"ファイルがオープン出来ません。"});
    }
}

TEST_F(ScsExportTest, CancellingTheFolderPanelEndsTheCommandAndTheValuesReturnToTheSettings)
{
    g_cSystemSettings.m_dScsInterval = 7.5;
    m_responder.Then(kScsFolderPanel, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    CCommandManager::Execute(30056);
    EXPECT_EQ(m_responder.Pending(), 0);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    {
        // As with the STL options, the destructor restores what the constructor found, so the 1.0
        // set in between must give way to 7.5.
        CExportScsCommand command;
        g_cSystemSettings.m_dScsInterval = 1.0;
    }
    EXPECT_DOUBLE_EQ(g_cSystemSettings.m_dScsInterval, 7.5);
}

}  // namespace

#include "EzdxfAudit.h"

namespace {

// Enclosed volume and area of every mesh meshio reads, polygons split into fans from their first corner.
constexpr const char* kMeshioMeasures =
    "import numpy as np\n"
    "mesh = meshio.read(sys.argv[1])\n"
    "p = mesh.points.astype(float)\n"
    "volume = area = 0.0\n"
    "for block in mesh.cells:\n"
    "    for c in block.data:\n"
    "        for i in range(1, len(c) - 1):\n"
    "            a, b, d = p[c[0]], p[c[i]], p[c[i + 1]]\n"
    "            volume += np.dot(a, np.cross(b, d)) / 6\n"
    "            area += np.linalg.norm(np.cross(b - a, d - a)) / 2\n"
    "print('%.9f %.9f' % (volume, area))\n";

// admesh's volume, parts and the facets it had to reverse or found disconnected.
constexpr const char* kAdmeshReport =
    "import re, shutil\n"
    "if not shutil.which('admesh'):\n"
    "    print('no admesh')\n"
    "    sys.exit(0)\n"
    "out = subprocess.run(['admesh', sys.argv[1]], capture_output=True, text=True, check=True).stdout\n"
    "def field(name):\n"
    "    return re.search(name + r'\\s*:\\s*(\\S+)', out).group(1)\n"
    "print(field('Volume'), field('Number of parts'), field('Facets reversed'), field('Total disconnected facets'))\n";

std::pair<double, double> TwoNumbers(const std::string& text)
{
    // Text without numbers leaves zeros, so a reader that failed gives a ratio of 0 - 1 = -1 and
    // the comparisons fail.
    std::istringstream in(text);
    double first = 0, second = 0;
    in >> first >> second;
    return {first, second};
}

TEST_F(ExchangeCommandTest, IndependentReadersFindTheBlockInTheStlAndObjFiles)
{
    g_cSystemSettings.m_nStlDivideMode = 0;
    g_cSystemSettings.m_dStlTolerance = 0.25;
    g_cSystemSettings.m_nPolyMode = 1;
    g_cSystemSettings.m_nPolyNumber = 8;
    g_cSystemSettings.m_dPolyTolerance = 3.03;
    // Both file formats of the same block go through the same readers, each under its own file
    // name.
    for (const int format : {0, 1}) {
        SCOPED_TRACE(format);
        g_cSystemSettings.m_nStlFileFormat = format;
        const std::string stl = PathOf(format ? "block-1.stl" : "block-0.stl");
        RecordingExport<CExportStlCommand> command(30055);
        Export(command, stl);

        // The first argument names the module that the script needs. admesh is a program and not a
        // Python module, so the script looks for it itself and starts it through subprocess.
        const EzdxfReport admesh = RunPythonReader("subprocess", stl, kAdmeshReport);
        EXPECT_TRUE(admesh.ran) << admesh.output;
        // The script ends normally when admesh is missing, so the check above passes and this line
        // of output is what leads to the skip.
        if (admesh.output == "no admesh\n") GTEST_SKIP() << "admesh is not installed";
        std::istringstream fields(admesh.output);
        double volume = 0;
        int parts = 0, reversed = 0, disconnected = 0;
        // The values are read in the order in which the script prints them.
        fields >> volume >> parts >> reversed >> disconnected;
        EXPECT_NEAR(volume / 150000 - 1, 0, 1e-6) << admesh.output;
        EXPECT_EQ(parts, 1);
        // The volume alone could hide a single reversed facet that lies in a plane through the
        // origin, as it adds nothing to the sum; admesh finds it from the neighbouring facets.
        EXPECT_EQ(reversed, 0) << "every facet faces out";
        EXPECT_EQ(disconnected, 0);

        const EzdxfReport meshio = RunPythonReader("meshio", stl, kMeshioMeasures);
        if (!meshio.readerFound) GTEST_SKIP() << "python3-meshio is not installed";
        EXPECT_TRUE(meshio.ran) << meshio.output;
        const auto [meshVolume, meshArea] = TwoNumbers(meshio.output);
        EXPECT_NEAR(meshVolume / 150000 - 1, 0, 1e-6) << meshio.output;
        EXPECT_NEAR(meshArea / 19000 - 1, 0, 1e-6) << "admesh reports no area; " << meshio.output;
    }

    const std::string obj = PathOf("block.obj");
    CExportObjCommand command;
    Export(command, obj);
    // The loop above has already skipped the test when meshio is missing, so its presence is not
    // checked again.
    const EzdxfReport meshio = RunPythonReader("meshio", obj, kMeshioMeasures);
    EXPECT_TRUE(meshio.ran) << meshio.output;
    const auto [volume, area] = TwoNumbers(meshio.output);
    // The script cuts polygons into triangles itself, so faces with four corners in the OBJ file
    // are measured just like the triangles of the STL files.
    EXPECT_NEAR(volume / 150000 - 1, 0, 1e-6) << meshio.output;
    EXPECT_NEAR(area / 19000 - 1, 0, 1e-6) << meshio.output;
}

}  // namespace
