// The deformed-part template text read back: functions with their dimension loops, comments and moves, the
// reference lines' numbers, keywords out of place skipped, and the four paths from any one of them; the
// template, its description and its picture written and read back, byte for byte where the layout is fixed.
#include "Cp932.h"
#include "stone/DeformTemplate.h"
#include "testing/FileSizeLimit.h"
#include "testing/WaitingPipe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Drives CDeformTemplate through files in a temporary folder and compares both the bytes on disk
// and the objects read from them. SetPaths has to come first, since loading and saving use the
// paths it derives. HeightFunction supplies one function with two moves, which the tests save,
// copy or change; Read goes the other way, from a literal text to a loaded template. Comparisons
// of whole functions rest on IsEqual, which has a test of its own. The description and the picture
// are saved through the same object to their own files.
std::string FileBytes(const CString& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ElementAt is asked for the index one past the end, and that is what makes the array grow by one
// element.
void Append(CIdArray& ids, int body, int entity) { ids.ElementAt(ids.GetSize()) = CId(0, 0, body, entity, 0); }

// An entity number of 0 leaves the shell or loop list empty. The saved text then has no @SHELL@ or
// @LOOP@ block for that move.
std::unique_ptr<CDeformCommand> Move(double x, double y, double z, double magnification, int shellEntity, int loopEntity)
{
    auto move = std::make_unique<CDeformCommand>();
    // Type 1 is the type that is written as 移動; a command of type 0 is left out on saving.
    move->m_nType = 1;
    move->m_vDirection[0] = x;
    move->m_vDirection[1] = y;
    move->m_vDirection[2] = z;
    move->m_dMagnification = magnification;
    if (shellEntity) Append(move->m_aShells, 12, shellEntity);
    if (loopEntity) Append(move->m_aLoops, 12, loopEntity);
    return move;
}

// Builds a new object at each call, so a test may change or give away its copy and still call
// again for an untouched one to compare with.
std::unique_ptr<CDeformFunction> HeightFunction()
{
    auto function = std::make_unique<CDeformFunction>();
    function->m_strName = "高さ";
    Append(function->m_aDimension, 12, 3);
    Append(function->m_aDimension, 12, 7);
    // The empty middle line and the two blanks at the end are deliberate: the first must survive
    // saving, the second must go.
    function->m_strComment = "上の面\r\n\r\n下の面  \r\n";
    function->m_aCommands.push_back(Move(0, 0, 1, 0.5, 4, 3));
    function->m_aCommands.push_back(Move(-1, 0, 0, 1.0, 5, 0));
    return function;
}

class DeformTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    CDeformTemplate Read(const std::string& text)
    {
        const std::string path = (m_folder / "part.STR").string();
        // Binary mode keeps the line ends of the text as given. The stream is a temporary, closed
        // at the end of this statement, so the file is complete before it is loaded.
        std::ofstream(path, std::ios::binary) << Cp932FromUtf8(text);
        CDeformTemplate read;
        read.SetPaths(path.c_str());
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this function has
        // to return the template.
        EXPECT_EQ(read.LoadTemplate(), 1);
        return read;
    }

    // The process number keeps test programs running at the same time out of each other's folder.
    // Tests of one process reuse the name, since TearDown removes the folder.
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("deform-template-" + std::to_string(getpid()));
};

TEST_F(DeformTemplateTest, FunctionsComeBackAsTheEditorWritesThem)
{
    const CDeformTemplate read = Read("@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t変形部材\r\n\r\n"
                                      "@FUNCTION@\r\n\t高さ\r\n@DIMENSION@\r\n\tループ12-3\r\n\tループ12-7\r\n"
                                      "\tループ99-9\r\n"
                                      "@COMMENT@\r\n\t上の面\r\n\t\r\n\t下の面\r\n"
                                      "@COMMAND@\r\n\t移動\r\n@SHELL@\r\n\tシェル12-4\r\n\tシェル12-5\r\n"
                                      "@LOOP@\r\n\tループ12-3\r\n@DIRECTION@\r\n\t0.000000,0.000000,1.000000\r\n"
                                      "@MAGNIFICATION@\r\n\t0.500000\r\n"
                                      "@COMMAND@\r\n\t回転\r\n@DIRECTION@\r\n\t1,0,0\r\n\r\n"
                                      "@FUNCTION@\r\n\t幅\r\n");
    ASSERT_EQ(read.m_aFunctions.size(), 2u);
    const CDeformFunction& height = *read.m_aFunctions[0];
    EXPECT_EQ(height.m_strName, CString("高さ"));
    ASSERT_EQ(height.m_aDimension.GetSize(), 2) << "a third reference line is an ordinary line";
    EXPECT_EQ(height.m_aDimension.GetAt(0).body, 12);
    EXPECT_EQ(height.m_aDimension.GetAt(0).entity, 3);
    EXPECT_EQ(height.m_aDimension.GetAt(1).entity, 7);
    // The line holding just a tab comes back as the empty line in the middle.
    EXPECT_EQ(height.m_strComment, CString("上の面\r\n\r\n下の面\r\n"));
    ASSERT_EQ(height.m_aCommands.size(), 2u);
    const CDeformCommand& move = *height.m_aCommands[0];
    EXPECT_EQ(move.m_nType, 1);
    ASSERT_EQ(move.m_aShells.GetSize(), 2);
    EXPECT_EQ(move.m_aShells.GetAt(1).entity, 5);
    ASSERT_EQ(move.m_aLoops.GetSize(), 1);
    EXPECT_EQ(move.m_vDirection[2], 1.0);
    EXPECT_EQ(move.m_dMagnification, 0.5);
    // The unknown command is kept with type 0, and the direction after it goes to this command and
    // not to the move before it.
    EXPECT_EQ(height.m_aCommands[1]->m_nType, 0) << "a word other than 移動";
    EXPECT_EQ(height.m_aCommands[1]->m_vDirection[0], 1.0);
    EXPECT_EQ(read.m_aFunctions[1]->m_strName, CString("幅"));
}

TEST_F(DeformTemplateTest, WrittenTemplateReadsBackEqualInCp932WithCrLf)
{
    CDeformTemplate written;
    // The path given is that of the model file; SaveTemplate writes to the .STR path derived from
    // it.
    written.SetPaths((m_folder / "台石.WJL").string().c_str());
    written.m_aFunctions.push_back(HeightFunction());
    auto other = std::make_unique<CDeformCommand>();
    other->m_nType = 0;
    written.m_aFunctions[0]->m_aCommands.push_back(std::move(other));
    ASSERT_EQ(written.SaveTemplate(), 1);

    const std::string bytes = FileBytes(written.m_strStrPath);
    // The second move has no loop and so no @LOOP@ block. The empty line at the end closes the
    // function, and nothing stands there for the command of type 0.
    EXPECT_EQ(bytes, Cp932FromUtf8("@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t変形部材\r\n\r\n"
                                   "@FUNCTION@\r\n\t高さ\r\n@DIMENSION@\r\n\tループ12-3\r\n\tループ12-7\r\n"
                                   "@COMMENT@\r\n\t上の面\r\n\t\r\n\t下の面\r\n"
                                   "@COMMAND@\r\n\t移動\r\n@SHELL@\r\n\tシェル12-4\r\n@LOOP@\r\n\tループ12-3\r\n"
                                   "@DIRECTION@\r\n\t0.000000,0.000000,1.000000\r\n@MAGNIFICATION@\r\n\t0.500000\r\n"
                                   "@COMMAND@\r\n\t移動\r\n@SHELL@\r\n\tシェル12-5\r\n"
                                   "@DIRECTION@\r\n\t-1.000000,0.000000,0.000000\r\n@MAGNIFICATION@\r\n\t1.000000\r\n"
                                   "\r\n"))
        << "trailing blanks of comment lines go; a command of another type is not written";

    CDeformTemplate read;
    read.SetPaths(written.m_strStrPath);
    ASSERT_EQ(read.LoadTemplate(), 1);
    ASSERT_EQ(read.m_aFunctions.size(), 1u);
    const std::unique_ptr<CDeformFunction> expected = HeightFunction();
    // Saving dropped the two blanks after 下の面, so the function as built would not equal the one
    // read.
    expected->m_strComment = "上の面\r\n\r\n下の面\r\n";
    EXPECT_TRUE(read.m_aFunctions[0]->IsEqual(*expected));
}

TEST_F(DeformTemplateTest, TheEmptyLineEndingAFunctionIsNoCommentLine)
{
    // The first comment is a text line, a line with just a tab and the closing empty line: two
    // comment lines result, not three. The second holds a single tab line and must give one line
    // end, not an empty comment.
    const CDeformTemplate read = Read("@FUNCTION@\r\n\t幅\r\n@DIMENSION@\r\n\tループ1-2\r\n\tループ1-3\r\n"
                                      "@COMMENT@\r\n\t前の面\r\n\t\r\n\r\n"
                                      "@FUNCTION@\r\n\t奥行\r\n@DIMENSION@\r\n\tループ1-4\r\n\tループ1-5\r\n"
                                      "@COMMENT@\r\n\t\r\n\r\n");
    ASSERT_EQ(read.m_aFunctions.size(), 2u);
    EXPECT_EQ(read.m_aFunctions[0]->m_strComment, CString("前の面\r\n\r\n")) << "a line of a tab is an empty comment line";
    EXPECT_EQ(read.m_aFunctions[1]->m_strComment, CString("\r\n"));

    // A function without moves ends with its comment: saved and read again, it comes back the same.
    CDeformTemplate saved;
    saved.SetPaths((m_folder / "first.STR").string().c_str());
    // The functions are held by unique_ptr in a const template, so each one is copied into a new
    // object.
    for (const auto& function : read.m_aFunctions) saved.m_aFunctions.push_back(std::make_unique<CDeformFunction>(*function));
    ASSERT_EQ(saved.SaveTemplate(), 1);
    CDeformTemplate again;
    again.SetPaths(saved.m_strStrPath);
    ASSERT_EQ(again.LoadTemplate(), 1);
    ASSERT_EQ(again.m_aFunctions.size(), 2u);
    EXPECT_TRUE(again.m_aFunctions[0]->IsEqual(*read.m_aFunctions[0]));
    EXPECT_TRUE(again.m_aFunctions[1]->IsEqual(*read.m_aFunctions[1]));
}

TEST_F(DeformTemplateTest, AFailedSaveLeavesTheEarlierTemplateWhole)
{
    CDeformTemplate written;
    written.SetPaths((m_folder / "台石.WJL").string().c_str());
    written.m_aFunctions.push_back(HeightFunction());
    ASSERT_EQ(written.SaveTemplate(), 1);
    const std::string before = FileBytes(written.m_strStrPath);
    // A second function makes the new content differ from the old, so a partial or complete
    // overwrite would show in the bytes.
    written.m_aFunctions.push_back(HeightFunction());
    // Starts at 1 so that the check for 0 passes only if SaveTemplate really reported the failure.
    int saved = 1;
    WithFileSizeLimit(16, [&] { saved = written.SaveTemplate(); });
    EXPECT_EQ(saved, 0) << "the disk took no more than a few bytes";
    EXPECT_EQ(FileBytes(written.m_strStrPath), before);
}

TEST(DeformFunctionEquality, CopiesAreEqualAndEachChangeIsSeen)
{
    const std::unique_ptr<CDeformFunction> original = HeightFunction();
    CDeformFunction copy(*original);
    EXPECT_TRUE(copy.IsEqual(*original));
    EXPECT_NE(copy.m_aCommands[0].get(), original->m_aCommands[0].get()) << "the commands are copied, not shared";

    // Each case changes one thing. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    const struct {
        const char* change;
        void (*apply)(CDeformFunction&);
    } cases[] = {
        {"name", [](CDeformFunction& f) { f.m_strName = "幅"; }},
        {"comment", [](CDeformFunction& f) { f.m_strComment += "x"; }},
        {"reference faces swapped",
         [](CDeformFunction& f) {
             // A copy, because the next line overwrites element 0. The order of the two reference
             // faces counts in the comparison.
             const CId first = f.m_aDimension.GetAt(0);
             f.m_aDimension.ElementAt(0) = f.m_aDimension.GetAt(1);
             f.m_aDimension.ElementAt(1) = first;
         }},
        {"command removed", [](CDeformFunction& f) { f.m_aCommands.pop_back(); }},
        {"magnification", [](CDeformFunction& f) { f.m_aCommands[0]->m_dMagnification = 0.6; }},
        {"direction", [](CDeformFunction& f) { f.m_aCommands[1]->m_vDirection[1] = 1e-3; }},
        {"shell added", [](CDeformFunction& f) { Append(f.m_aCommands[1]->m_aShells, 12, 9); }},
        {"loop entity", [](CDeformFunction& f) { f.m_aCommands[0]->m_aLoops.ElementAt(0).entity = 8; }},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so a change that goes unseen cannot hide behind an earlier
        // one.
        CDeformFunction changed(*original);
        c.apply(changed);
        EXPECT_FALSE(changed.IsEqual(*original)) << c.change;
    }
    CDeformFunction withinTolerance(*original);
    // 1 + 1e-12 is a different double from 1, so an exact comparison would fail here. Directions
    // are compared with a tolerance that lies between this and the 1e-3 of the direction case
    // above.
    withinTolerance.m_aCommands[0]->m_vDirection[2] += 1e-12;
    EXPECT_TRUE(withinTolerance.IsEqual(*original));
}

TEST_F(DeformTemplateTest, DescriptionIsWrittenInCp932LinesAndReadBackWithCrLf)
{
    CDeformTemplate written;
    written.SetPaths((m_folder / "柱.STR").string().c_str());
    written.m_strText = "二段の台石  \r\n\r\n幅と高さ\r\n";
    ASSERT_EQ(written.SaveText(), 1);
    EXPECT_EQ(FileBytes(written.m_strTxtPath), Cp932FromUtf8("二段の台石\r\n\r\n幅と高さ\r\n"));
    CDeformTemplate read;
    read.SetPaths(written.m_strStrPath);
    ASSERT_EQ(read.LoadText(), 1);
    EXPECT_EQ(read.m_strText, CString("二段の台石\r\n\r\n幅と高さ\r\n"));
    ASSERT_EQ(read.SaveText(), 1);
    EXPECT_EQ(FileBytes(read.m_strTxtPath), FileBytes(written.m_strTxtPath)) << "a second save adds no line";

    // Without SetPaths there is no file to use, and each call must return 0.
    CDeformTemplate noPath;
    EXPECT_EQ(noPath.SaveText(), 0);
    EXPECT_EQ(noPath.SaveTemplate(), 0);
    EXPECT_EQ(noPath.LoadText(), 0);
}

// A captured block: headers naming pixel offset 58 and an image size, rows from byte 58.
std::vector<BYTE> CapturedBlock(int width, int height, std::size_t rowBytesHeld)
{
    // Bitmap rows are padded to a multiple of four bytes: a width of 3 needs 9 bytes, and (9 + 3)
    // / 4 * 4 gives 12.
    const std::size_t rowBytes = (std::size_t(width) * 3 + 3) / 4 * 4;
    const DWORD imageSize = DWORD(rowBytes * std::size_t(height));
    // rowBytesHeld counts the bytes of all rows together. It may be less than imageSize, which
    // makes a block shorter than its header says.
    std::vector<BYTE> block(58 + rowBytesHeld, 0);
    // Writes the lowest byte first, as bitmap headers store their numbers, whatever the byte order
    // of the machine.
    auto put = [&](std::size_t at, DWORD value, int bytes) {
        for (int i = 0; i < bytes; ++i) block[at + std::size_t(i)] = BYTE(value >> (8 * i));
    };
    block[0] = 'B';
    block[1] = 'M';
    put(2, imageSize + 54, 4);
    // The rows start at 58 although the headers end at 14 + 40 = 54, which leaves a slot of four
    // bytes between them.
    put(10, 58, 4);
    put(14, 40, 4);
    put(18, DWORD(width), 4);
    put(22, DWORD(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, imageSize, 4);
    // Marks the slot with a value that would show at the start of the rows if it were copied into
    // the file.
    block[54] = block[55] = block[56] = block[57] = 0xEE;
    // Neighbouring bytes differ, so rows taken from a wrong offset do not match: byte 58 holds 406
    // - 256 = 150, byte 59 holds 157.
    for (std::size_t i = 58; i < block.size(); ++i) block[i] = BYTE(i * 7);
    return block;
}

TEST_F(DeformTemplateTest, PictureIsTheHeadersAndTheRowsTheBlockHolds)
{
    const struct {
        const char* name;
        std::size_t heldBytes;
        // Pixel bytes expected in the file. The whole block gives 54 + 24 = 78 bytes, the short
        // one 54 + 10 = 64: just what is there is written, with no filling up and no reading past
        // the end.
        std::size_t writtenPixels;
    } cases[] = {{"whole", 12 * 2, 24}, {"block shorter than its header says", 10, 10}};
    for (const auto& c : cases) {
        CDeformTemplate picture;
        picture.SetPaths((m_folder / "pic.STR").string().c_str());
        const std::vector<BYTE> block = CapturedBlock(3, 2, c.heldBytes);
        picture.SetBitmap(block);
        ASSERT_EQ(picture.SaveBitmap(), 1) << c.name;
        const std::string bytes = FileBytes(picture.m_strBmpPath);
        ASSERT_EQ(bytes.size(), 54 + c.writtenPixels) << c.name;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        // The block said 58; the offset has to be rewritten because the slot is not saved.
        EXPECT_EQ(BYTE(bytes[10]), 54) << "the file's rows start right after the headers";
        // The 40 bytes of the second header are copied unchanged, so for the short block they
        // still name 24 image bytes.
        EXPECT_EQ(bytes.substr(14, 40), std::string(block.begin() + 14, block.begin() + 54)) << c.name;
        EXPECT_EQ(bytes.substr(54), std::string(block.begin() + 58, block.begin() + 58 + std::ptrdiff_t(c.writtenPixels)))
            << c.name << ": the rows from byte 58, not the unused slot";
    }
    CDeformTemplate none;
    none.SetPaths((m_folder / "none.STR").string().c_str());
    EXPECT_EQ(none.SaveBitmap(), 0) << "no picture";
    // Now there is a picture, so the missing folder is the one reason left for SaveBitmap to
    // return 0.
    none.SetBitmap(CapturedBlock(3, 2, 24));
    none.SetPaths((m_folder / "missing-folder" / "x.STR").string().c_str());
    EXPECT_EQ(none.SaveBitmap(), 0) << "a file that cannot be made";
}

TEST_F(DeformTemplateTest, KeywordsWithoutTheirFunctionOrCommandAreSkipped)
{
    // The lines before @FUNCTION@ have no function to go to; @LOOP@ and the magnification 2 have a
    // function but no command yet. Only the last 移動 is kept. The text also uses bare LF, which
    // must read like CRLF.
    const CDeformTemplate read = Read("@DIMENSION@\n\tループ1-2\n\tループ1-3\n@SHELL@\n\tシェル1-1\n"
                                      "@COMMAND@\n\t移動\n@DIRECTION@\n\t1,0,0\n"
                                      "@FUNCTION@\n\t奥行\n@LOOP@\n\tループ1-4\n@MAGNIFICATION@\n\t2\n"
                                      "@COMMAND@\n\t移動\n@MAGNIFICATION@");
    ASSERT_EQ(read.m_aFunctions.size(), 1u);
    EXPECT_EQ(read.m_aFunctions[0]->m_aDimension.GetSize(), 0);
    ASSERT_EQ(read.m_aFunctions[0]->m_aCommands.size(), 1u);
    EXPECT_EQ(read.m_aFunctions[0]->m_aCommands[0]->m_aLoops.GetSize(), 0);
    // Also shows that the 2 given before the command was not carried over to it.
    EXPECT_EQ(read.m_aFunctions[0]->m_aCommands[0]->m_dMagnification, 0.0) << "the file ends before the value";
}

TEST(DeformTemplateReference, BodyFromTheFirstDigitEntityAfterTheFirstDash)
{
    const struct {
        const char* line;
        int body, entity;
    } cases[] = {{"ループ12-3", 12, 3}, {"シェル7-1-9", 7, 1}, {"面5", 5, 0}, {"ループ", 0, 0}};
    // In シェル7-1-9 the second dash ends the entity number, giving 1. Without a dash the entity is
    // 0, and without a digit both numbers are 0.
    for (const auto& c : cases) {
        const CId id = ReadTemplateReference(c.line);
        EXPECT_EQ(id.body, c.body) << c.line;
        EXPECT_EQ(id.entity, c.entity) << c.line;
        EXPECT_EQ(id.kind, 0) << c.line;
    }
}

TEST_F(DeformTemplateTest, APipeOrFolderInTheTemplatesPlaceIsNotOpened)
{
    // Folders that bear the names of the template and the description: the path exists, but it is
    // no regular file.
    std::filesystem::create_directories(m_folder / "folder.STR");
    std::filesystem::create_directories(m_folder / "folder.TXT");
    const struct {
        const char* file;   // of the four, the one not a regular file
        bool pipe;
        // A pointer to the loading method, so that one loop covers both the template and the
        // description.
        int (CDeformTemplate::*load)();
    } cases[] = {{"pipe.STR", true, &CDeformTemplate::LoadTemplate}, {"pipe.TXT", true, &CDeformTemplate::LoadText},
                 {"folder.STR", false, &CDeformTemplate::LoadTemplate}, {"folder.TXT", false, &CDeformTemplate::LoadText}};
    for (const auto& c : cases) {
        const std::string path = (m_folder / c.file).string();
        // Held until the end of the round, so the pipe exists while the load runs. Opening a named
        // pipe can wait for its other end, so a loader that opened it might never return.
        std::unique_ptr<CWaitingPipe> pipe = c.pipe ? std::make_unique<CWaitingPipe>(path) : nullptr;
        CDeformTemplate read;
        read.SetPaths(path.c_str());
        EXPECT_EQ((read.*c.load)(), 0) << c.file;
    }
}

TEST(DeformTemplatePaths, AnyOfTheFourFilesGivesTheSamePaths)
{
    CDeformTemplate fromText, fromModel;
    fromText.SetPaths("/data/tpl/台石.STR");
    fromModel.SetPaths("/data/tpl/台石.WJL");
    // The title is the file name without folder and extension.
    EXPECT_EQ(fromText.m_strTitle, CString("台石"));
    EXPECT_EQ(fromModel.m_strStrPath, CString("/data/tpl/台石.STR"));
    EXPECT_EQ(fromModel.m_strTxtPath, CString("/data/tpl/台石.TXT"));
    EXPECT_EQ(fromText.m_strModelPath, CString("/data/tpl/台石.WJL"));
    CDeformTemplate missing;
    EXPECT_EQ(missing.LoadTemplate(), 0);
    // Here a path is set but its folder does not exist; above, no path was set. Both must return
    // 0.
    missing.SetPaths("/nonexistent/x.STR");
    EXPECT_EQ(missing.LoadTemplate(), 0);
}

}  // namespace
