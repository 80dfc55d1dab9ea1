// The 3D document's files: the saved compound file and its records, reading it back, the kernel file
// beside it, backups, the preview file of project documents, kernel files and the older flat files,
// and damaged files.
#include "DocumentFixture.h"

#include "Archive.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "FileDialog.h"
#include "FileAttributes.h"
#include "Formcore.h"
#include "KitCore.h"
#include "MemFile.h"
#include "RecentFileList.h"
#include "shell/SystemSettings.h"
#include "testing/FileSizeLimit.h"
#include "testing/OlefileListing.h"
#include "testing/WaitingPipe.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// One record of the document's stream: a 2-byte type and a 4-byte length, both little-endian, then
// the body. The offsets point into the vector that was parsed, so a test can check a body or
// damage a length field in place.
struct StreamRecord {
    unsigned type;
    std::size_t body;     // where the body starts in the stream
    std::size_t length;
};

// The records after the 17-byte header; *exact tells whether the last one ends at the stream's end.
std::vector<StreamRecord> RecordsOf(const std::vector<BYTE>& contents, bool* exact)
{
    // Each step jumps over a 6-byte record head and its body. A record at 17 with a 10-byte body
    // has that body at 23, and the next record starts at 33. A length that runs past the end is
    // still listed, but leaves `at` beyond the size, so *exact is false. It is also false when
    // fewer than 6 stray bytes remain.
    std::vector<StreamRecord> records;
    std::size_t at = 17;
    while (at + 6 <= contents.size()) {
        const StreamRecord record{LittleEndian(contents, at, 2), at + 6, LittleEndian(contents, at + 2, 4)};
        records.push_back(record);
        at = record.body + record.length;
    }
    *exact = at == contents.size();
    return records;
}

std::vector<unsigned> TypesOf(const std::vector<StreamRecord>& records)
{
    std::vector<unsigned> types;
    for (const StreamRecord& record : records) types.push_back(record.type);
    return types;
}

// The enclosed volume of a binary STL file's triangles.
double StlVolume(const std::string& path)
{
    // Sums the signed volumes of the tetrahedra between the origin and each triangle, a sixth of
    // the determinant of its three corners. The corners (1,0,0), (0,1,0), (0,0,1) give 1/6. For a
    // closed surface with consistent winding the parts outside the body cancel, so it need not
    // contain the origin. A file too short for the header and the count gives 0.
    const std::vector<BYTE> bytes = ReadFileBytes(path);
    if (bytes.size() < 84) return 0;
    const unsigned count = LittleEndian(bytes, 80, 4);
    double volume = 0;
    // Each triangle takes 50 bytes after the 84 of the header and count. The second condition
    // stops at the last complete triangle when the count promises more than the file holds.
    for (unsigned t = 0; t < count && 84 + (t + 1) * 50 <= bytes.size(); ++t) {
        float v[9];
        // The 12 bytes skipped are the normal. The nine floats are copied out because their offset
        // in the buffer need not be aligned for a float.
        std::memcpy(v, bytes.data() + 84 + t * 50 + 12, sizeof v);
        volume += (v[0] * (v[4] * v[8] - v[5] * v[7]) - v[1] * (v[3] * v[8] - v[5] * v[6]) +
                   v[2] * (v[3] * v[7] - v[4] * v[6])) / 6.0;
    }
    return volume;
}

// What is compared between a model and its copy read back: figures that do not depend on body
// numbers or on the model's id.
struct BodyFigures {
    int faces = 0;
    double volume = 0;
};

// The face count and volume of every live body of the model.
std::vector<BodyFigures> FiguresOf(int model, const std::string& scratch)
{
    // The body and loop queries take no model argument, so the model is made current for the
    // duration and the former one comes back with prPopModel. Body and loop numbers start at 1 and
    // can include dead entries, which the status tests skip.
    std::vector<BodyFigures> figures;
    g_pcFormcore->prPushModel(model);
    int bodies = 0;
    rbMBodyNumber(model, &bodies);
    for (int body = 1; body <= bodies; ++body) {
        if (rbBInStatus(body) != 1 || raBNoTopology(body) == 1) continue;
        BodyFigures body_figures;
        int loops = 0;
        rbBLoopNumber(body, &loops);
        for (int loop = 1; loop <= loops; ++loop)
            if (rbLStatus(body, loop) == 1 && rbLGCType(body, loop) == 4) ++body_figures.faces;
        // The volume comes from the kit's own STL output, not from a kernel query. The scratch
        // file is used for one body at a time and read back before the next body is written.
        const int shell = 0;
        utWriteStl(scratch.c_str(), 1, &body, &shell, 4, 0.1, 1);
        body_figures.volume = StlVolume(scratch);
        figures.push_back(body_figures);
    }
    g_pcFormcore->prPopModel();
    // Clears the kit's global error code, so that nothing set during these queries is still there
    // when the test goes on.
    dbErrCode = 0;
    return figures;
}

// Bodies are matched by their position in the lists, so both models must list them in the same
// order. The size check comes first because the loop indexes both vectors; when it fails, only
// this helper returns and the calling test continues. The volume tolerance is relative: a volume
// of 100,000,000 may differ by 100.
void ExpectSameFigures(const std::vector<BodyFigures>& expected, const std::vector<BodyFigures>& actual)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].faces, expected[i].faces) << i;
        EXPECT_NEAR(actual[i].volume, expected[i].volume, 1e-6 * expected[i].volume) << i;
    }
}

// The kit's model file: a 24-byte header whose last four bytes are the CRC-32 of the rest, then the model
// section and the history section, each after its 8-byte length.
constexpr std::size_t kKernelHeaderBytes = 24;

// Recomputes the checksum after a test has changed bytes behind the header, so it must be the last
// change before the file is written. This is the usual reflected CRC-32, one bit at a time,
// starting from all ones and inverted at the end. It is stored low byte first in bytes 20 to 23,
// and the vector must hold at least the 24 header bytes.
void SealKernelFile(std::vector<BYTE>& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = kKernelHeaderBytes; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) bytes[kKernelHeaderBytes - 4 + i] = BYTE(crc >> (8 * i));
}

std::uint64_t LittleEndian64(const std::vector<BYTE>& bytes, std::size_t at)
{
    // Starts with the highest byte, at + 7, and shifts it up as the lower ones follow: 01 02 and
    // six zeros give 513. All eight bytes must lie inside the vector, as there is no bounds check.
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[at + i];
    return value;
}

// Tests that read a saved document back open a copy, because opening a path that is already open
// returns the document that has it, without giving a second model to compare. The result is null
// when the open fails, so callers assert on it before using it.
class DocumentFiles : public DocumentFixture {
protected:
    // The document of a copy of the file, opened as the user would.
    CModelerDoc* OpenCopy(const std::string& path, const char* copyName)
    {
        const std::string copy = PathOf(copyName);
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        return dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(copy.c_str()));
    }
};

// Checks one save from three sides: the document's own state afterwards, the raw stream with its
// record order, and the model that a second document reads from a copy.
TEST_F(DocumentFiles, ASavedDocumentHoldsItsRecordsInOrderAndReadsBackTheSameModel)
{
    ASSERT_GT(AddStone(0), 0);
    ASSERT_GT(AddStone(1000, 500, 180, 700), 0);
    const std::string path = PathOf("x.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_EQ(m_document->GetPathName(), path);
    EXPECT_EQ(m_document->GetModelInfo()->path, path);

    const std::vector<BYTE> contents = ReadContentsStream(path);
    // The header is copied out with iterators up to byte 17, so the stream must be known to be at
    // least that long.
    ASSERT_GT(contents.size(), 17u);
    const std::vector<BYTE> header(contents.begin(), contents.begin() + 17);
    const std::vector<BYTE> expectedHeader = {'W', 'J', 'L', '.', 'V', 'A', 'N', 'T', 'R', 'E',
                                              'L', 0x00, 0x07, 0x00, 0x00, 0x00, 0x08};
    EXPECT_EQ(header, expectedHeader);
    bool exact = false;
    const std::vector<StreamRecord> records = RecordsOf(contents, &exact);
    EXPECT_TRUE(exact) << "each length is its body's";
    // These are record types in stream order, not positions: type 4, the preview, is at index 4,
    // and type 3, the kernel's bytes, is last at index 5. The indexing below relies on this
    // assertion.
    ASSERT_EQ(TypesOf(records), (std::vector<unsigned>{1, 5, 6, 2, 4, 3}));

    // The 96 × 96 preview: the BMP headers, then 96 rows of 288 bytes.
    const StreamRecord& preview = records[4];
    // A row is 96 pixels of 3 bytes, 288, already a multiple of 4 and so without padding. With the
    // 54 header bytes that makes 27,702. The fields read next are the BMP's file size at 2, width
    // at 18, height at 22 and bits per pixel at 28.
    EXPECT_EQ(preview.length, 54u + 96 * 288);
    EXPECT_EQ(contents[preview.body], 'B');
    EXPECT_EQ(contents[preview.body + 1], 'M');
    EXPECT_EQ(LittleEndian(contents, preview.body + 2, 4), 54u + 96 * 288);
    EXPECT_EQ(LittleEndian(contents, preview.body + 18, 4), 96u);
    EXPECT_EQ(LittleEndian(contents, preview.body + 22, 4), 96u);
    EXPECT_EQ(LittleEndian(contents, preview.body + 28, 2), 24u);
    // The kernel's bytes fill the last record, as long as the information says.
    EXPECT_EQ(records[5].length, std::size_t(m_document->GetModelInfo()->dataLength));
    EXPECT_GT(records[5].length, 0u);

    // An independent reader of compound files must find exactly one stream. Without Python the
    // check is passed over; with Python but no olefile module the test fails.
    const OlefileListing listing = ListWithOlefile(path);
    if (listing.pythonFound) {
        EXPECT_TRUE(listing.readerFound) << "python3 cannot import olefile (python3-olefile)";
        EXPECT_EQ(listing.output, "[['Contents']]\n");
    }

    const std::vector<BodyFigures> saved = FiguresOf(m_document->GetKernelModel(), PathOf("saved.stl"));
    ASSERT_EQ(saved.size(), 2u);   // the default body holds no solid
    CModelerDoc* reopened = OpenCopy(path, "y.wjl");
    ASSERT_NE(reopened, nullptr);
    // Both documents are open at once, so each needs a kernel model of its own. If they shared
    // one, the comparison of figures would compare the model with itself.
    EXPECT_NE(reopened->GetKernelModel(), m_document->GetKernelModel());
    EXPECT_FALSE(reopened->IsModified());
    ExpectSameFigures(saved, FiguresOf(reopened->GetKernelModel(), PathOf("reopened.stl")));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(DocumentFiles, AModelKeptBesideTheDocumentLeavesTheKernelRecordOut)
{
    ASSERT_GT(AddStone(0), 0);
    m_document->GetModelInfo()->externalModel = 1;
    const std::string path = PathOf("beside.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    bool exact = false;
    EXPECT_EQ(TypesOf(RecordsOf(ReadContentsStream(path), &exact)), (std::vector<unsigned>{1, 5, 6, 2, 4}));
    EXPECT_TRUE(exact);
    ASSERT_TRUE(std::filesystem::exists(PathOf("beside.d")));

    const std::vector<BodyFigures> saved = FiguresOf(m_document->GetKernelModel(), PathOf("saved.stl"));
    auto* reopened = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(path.c_str()));
    // Only the pointer is compared here: nothing was read from the file, so the read itself is
    // tested with a copy below.
    ASSERT_EQ(reopened, m_document) << "the document that has the file open is its document";
    // The model file has to be in place before the document's copy is opened, since it is looked
    // for under the name of the document being opened: copy.wjl needs copy.d.
    std::filesystem::copy_file(PathOf("beside.d"), PathOf("copy.d"));
    reopened = OpenCopy(path, "copy.wjl");
    ASSERT_NE(reopened, nullptr);
    ExpectSameFigures(saved, FiguresOf(reopened->GetKernelModel(), PathOf("reopened.stl")));
}

TEST_F(DocumentFiles, TheBackupHoldsTheFileAsItWasBeforeTheSave)
{
    const std::string path = PathOf("x.wjl");
    const std::string backup = PathOf("x.BAK");
    struct Case {
        int createBackup;
        bool backupExpected;
    };
    // Each round starts without the document and without a backup, so the first save has nothing
    // to keep and the second has exactly one earlier file. The setting decides only whether that
    // earlier file survives as x.BAK.
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.createBackup);
        std::filesystem::remove(path);
        std::filesystem::remove(backup);
        g_cSystemSettings.m_bCreateBackup = c.createBackup;
        ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
        EXPECT_FALSE(std::filesystem::exists(backup)) << "no file to back up";
        const std::vector<BYTE> first = ReadFileBytes(path);
        // The added stone makes the second file differ from the first. Without it, a backup
        // holding the new contents could not be told from one holding the old.
        ASSERT_GT(AddStone(2000), 0);
        ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
        EXPECT_EQ(std::filesystem::exists(backup), c.backupExpected);
        if (c.backupExpected) {
            EXPECT_EQ(ReadFileBytes(backup), first);
        }
        EXPECT_NE(ReadFileBytes(path), first);
    }
    // The setting is global and would otherwise stay at 0, the value of the last case, for the
    // tests that follow in this process.
    g_cSystemSettings.m_bCreateBackup = 1;
}

TEST_F(DocumentFiles, AFailedSaveLeavesTheFileAndItsBackupAsTheyWere)
{
    const std::string path = PathOf("x.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    const std::vector<BYTE> saved = ReadFileBytes(path);
    // The stone also marks the document as modified, so that the test can see that the failed save
    // has not cleared the flag.
    ASSERT_GT(AddStone(0), 0);
    // The new document file no longer fits.
    BOOL result = TRUE;
    // The limit is one byte below the size of the file already there, so writing a document of
    // that size or more fails partway. The result starts as TRUE, so FALSE can only come from
    // DoSave.
    WithFileSizeLimit(rlim_t(saved.size() - 1), [&] { result = m_document->DoSave(path.c_str(), TRUE); });
    EXPECT_FALSE(result);
    EXPECT_EQ(ReadFileBytes(path), saved);
    EXPECT_FALSE(std::filesystem::exists(PathOf("x.BAK")));
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_FALSE(m_messages.Texts().empty()) << "the failure is reported";
    // Any other name in the folder, such as a half-written replacement or a backup, would be a
    // trace of the failed save.
    for (const auto& entry : std::filesystem::directory_iterator(Files()))
        EXPECT_TRUE(entry.path().filename() == "x.wjl") << entry.path() << " left behind";
}

TEST_F(DocumentFiles, NoTemporaryKernelFileIsLeftAfterASave)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string path = PathOf("x.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    // Taken from a finished save of the same model, so that a limit one byte lower stops the next
    // save of the document.
    const rlim_t documentSize = rlim_t(std::filesystem::file_size(path));
    // The document no longer fits under the second limit.
    const struct {
        const char* what;
        rlim_t sizeLimit;
        BOOL saved;
    } cases[] = {{"a save", RLIM_INFINITY, TRUE}, {"a save that fails", documentSize - 1, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as the opposite of the expected result, so the comparison holds only if DoSave
        // has set it.
        BOOL saved = !c.saved;
        WithFileSizeLimit(c.sizeLimit, [&] { saved = m_document->DoSave(path.c_str(), TRUE); });
        EXPECT_EQ(saved, c.saved);
        // This folder is separate from the one with the documents, so each entry found in it
        // counts as a leftover, after the successful save as well as the failed one.
        for (const auto& entry : std::filesystem::directory_iterator(m_root / "temp"))
            ADD_FAILURE() << entry.path() << " left behind";
    }
}

TEST_F(DocumentFiles, FailedOpensAndSavesSayWhatHappenedToTheUsersFile)
{
    ASSERT_GT(AddStone(0), 0);
    // A document whose model lies beside it, then the model file taken away.
    m_document->GetModelInfo()->externalModel = 1;
    const std::string beside = PathOf("beside.wjl");
    ASSERT_TRUE(m_document->DoSave(beside.c_str(), TRUE));
    // Turned off again so that the save at the end of the test puts the model into the document
    // itself. The copy made next has no lost.d beside it, which is the file the reader asks for.
    m_document->GetModelInfo()->externalModel = 0;
    std::filesystem::copy_file(beside, PathOf("lost.wjl"));
    // A compound file with a stream of the document's name that is not a document's.
    {
        auto storage = CCompoundStorage::Create(PathOf("foreign.wjl").c_str());
        COleStreamFile stream;
        ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
        // The 27 bytes are more than the 17 of a document's header, so the refusal must come from
        // what the stream says and not from its being too short.
        stream.Write("WORD.DOCUMENT and more text", 27);
        stream.Close();
        storage->Commit();
    }
    // Not a compound file at all, so this one fails a step earlier than foreign.wjl, yet the user
    // reads the same sentence.
    WriteFileBytes(PathOf("text.wjl"), {'n', 'o', 't', 'e', 's', '\n'});
    const auto notDocument = [this](const char* name) {
        return "「" + PathOf(name) + "」はKiravelのドキュメントではないか、壊れています。";
    };
    const struct {
        const char* name;
        CString says;
    } opens[] = {
        {"text.wjl", notDocument("text.wjl")},
        {"foreign.wjl", notDocument("foreign.wjl")},
        {"lost.wjl", PathOf("lost.d") + "\nファイルがオープン出来ません。"},
    };
    // Counting the messages matters as much as their text: the code that reads the file and the
    // code that opens the document could both report the same failure.
    for (const auto& c : opens) {
        SCOPED_TRACE(c.name);
        m_messages.Clear();
        EXPECT_EQ(m_app->OpenDocumentFile(PathOf(c.name).c_str()), nullptr);
        ASSERT_EQ(m_messages.Texts().size(), 1u) << "one message, no unknown error after it";
        EXPECT_NE(m_messages.Texts().front().find(c.says), CString::npos) << m_messages.Texts().front();
    }

    // A save whose model no longer fits under a file-size limit names the document, not a temporary file.
    const std::string path = PathOf("limited.wjl");
    m_messages.Clear();
    // The limit holds for every file written during the call, temporary ones included. The message
    // must still give the path the user chose, in both of its sentences.
    WithFileSizeLimit(4096, [&] { EXPECT_FALSE(m_document->DoSave(path.c_str(), TRUE)); });
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts().front(),
              "ドキュメント「" + path + "」を保存できません。\nディスクがいっぱいのため、「" + path + "」に書き込めません。");
}

// Opening a named pipe for reading normally blocks until someone opens it for writing, so a reader
// that does not check the file type first would hang here instead of failing.
TEST_F(DocumentFiles, PipesAndDevicesAreRefusedWithoutWaitingOrBeingReplaced)
{
    ASSERT_GT(AddStone(0), 0);
    m_document->GetModelInfo()->externalModel = 1;
    ASSERT_TRUE(m_document->DoSave(PathOf("beside.wjl").c_str(), TRUE));
    m_document->GetModelInfo()->externalModel = 0;
    std::filesystem::copy_file(PathOf("beside.wjl"), PathOf("piped.wjl"));
    // piped.wjl is an ordinary document whose model file is a pipe. The refusal therefore comes
    // while the model is being read, and it names piped.d and not the document that was opened.
    const CWaitingPipe externalModel(PathOf("piped.d"));
    const CWaitingPipe document(PathOf("pipe.wjl"));
    const CWaitingPipe kernelFile(PathOf("pipe.d"));
    const CWaitingPipe flatFile(PathOf("pipe.qw3"));
    const struct {
        const char* opened;
        const char* named;   // the file the refusal names
    } opens[] = {{"pipe.wjl", "pipe.wjl"}, {"pipe.d", "pipe.d"}, {"pipe.qw3", "pipe.qw3"}, {"piped.wjl", "piped.d"}};
    for (const auto& c : opens) {
        SCOPED_TRACE(c.opened);
        m_messages.Clear();
        EXPECT_EQ(m_app->OpenDocumentFile(PathOf(c.opened).c_str()), nullptr);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_NE(m_messages.Texts().front().find(PathOf(c.named)), CString::npos) << m_messages.Texts().front();
    }

    // Saving through a link to a pipe leaves the pipe.
    std::filesystem::create_symlink(PathOf("pipe.wjl"), PathOf("link.wjl"));
    std::filesystem::create_symlink(PathOf("pipe.d"), PathOf("link.d"));
    // The two names take the two ways of saving, as a document and as a kernel file.
    for (const char* name : {"link.wjl", "link.d"}) {
        SCOPED_TRACE(name);
        m_messages.Clear();
        EXPECT_FALSE(m_document->OnSaveDocument(PathOf(name).c_str()));
        EXPECT_FALSE(m_messages.Texts().empty()) << "the refusal is reported";
        // is_fifo follows the link, so the check fails if the save replaced either the link or the
        // pipe behind it with a regular file.
        EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::path(PathOf(name)))) << "the pipe is still there";
    }
}

// The preview needs both the document's project flag and the system setting; each of the last two
// cases takes one of them away.
TEST_F(DocumentFiles, AProjectDocumentGetsAHiddenPreviewFileBesideIt)
{
    struct Case {
        int project;
        int saveWjb;
        bool preview;
    };
    const Case cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string path = PathOf(FormatString("p%d.wjl", n).c_str());
        // The number goes up only after both names are built, so the first case uses p0.wjl and
        // p0.WJB. Every case has names of its own, and a preview from an earlier one cannot be
        // mistaken for its result.
        const std::string preview = PathOf(FormatString("p%d.WJB", n++).c_str());
        m_document->GetModelInfo()->inProject = c.project;
        g_cSystemSettings.m_bSaveWjb = c.saveWjb;
        ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
        ASSERT_EQ(std::filesystem::exists(preview), c.preview);
        if (!c.preview) continue;
        EXPECT_NE(GetFileAttributes(preview.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
        const std::vector<BYTE> bmp = ReadFileBytes(preview);
        // 256 rows of 256 pixels at 3 bytes, 768 a row with no padding needed, and the 54 header
        // bytes: 196,662 in all. This is a larger image than the 96-pixel preview inside the
        // document.
        ASSERT_EQ(bmp.size(), 54u + 256 * 768);
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(LittleEndian(bmp, 18, 4), 256u);
        EXPECT_EQ(LittleEndian(bmp, 22, 4), 256u);
        EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
    }
    g_cSystemSettings.m_bSaveWjb = 1;
}

TEST_F(DocumentFiles, KernelFilesAreReadWithTheKitsVerdict)
{
    // A kernel file the document writes reads back as a new model.
    ASSERT_GT(AddStone(0), 0);
    const std::string kernel = PathOf("model.d");
    // The .d extension alone makes this save write a kernel file where a .wjl name would give a
    // document.
    ASSERT_TRUE(m_document->OnSaveDocument(kernel.c_str()));
    const std::vector<BodyFigures> saved = FiguresOf(m_document->GetKernelModel(), PathOf("saved.stl"));
    auto* read = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(kernel.c_str()));
    ASSERT_NE(read, nullptr);
    ExpectSameFigures(saved, FiguresOf(read->GetKernelModel(), PathOf("read.stl")));
    // Its path name becomes a document's, so that the next save writes a document.
    EXPECT_EQ(read->GetPathName(), PathOf("model.wjl"));
    EXPECT_TRUE(read->IsModified());

    // Files the kit does not take.
    std::vector<BYTE> other = ReadFileBytes(kernel);
    // Inverts byte 8, which lies in the 24-byte header. The checksum covers only what follows the
    // header, so it still matches, and the file is refused for its version and not as damaged.
    other[other.size() > 8 ? 8 : 0] ^= 0xFF;
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"text.d", {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd', 'e', 'l'}, "ROVODOZOZIのデータファイルではありません。"},
        {"version.d", other, "ROVODOZOZIのバーションが違います。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(PathOf(c.name), c.bytes);
        m_messages.Clear();
        EXPECT_EQ(m_app->OpenDocumentFile(PathOf(c.name).c_str()), nullptr);
        ASSERT_FALSE(m_messages.Texts().empty());
        // Only the first message is compared: the path, a line break and the kit's verdict. Others
        // may follow it.
        EXPECT_EQ(m_messages.Texts().front(), PathOf(c.name) + "\n" + c.message);
    }
}

TEST_F(DocumentFiles, AFileReadAsADocumentIsListedAmongTheRecentFilesUnderItsOwnName)
{
    ASSERT_NE(m_app->m_pRecentFileList, nullptr);
    ASSERT_GT(AddStone(0), 0);
    ASSERT_TRUE(m_document->OnSaveDocument(PathOf("kernel.d").c_str()));
    // A cube of side 100 with six four-sided faces. The stream is a temporary, so the file is
    // flushed and closed at the end of the statement, before it is opened below.
    std::ofstream(PathOf("cube.obj")) << "v 0 0 0\nv 100 0 0\nv 100 100 0\nv 0 100 0\n"
                                         "v 0 0 100\nv 100 0 100\nv 100 100 100\nv 0 100 100\n"
                                         "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
    for (const char* name : {"kernel.d", "cube.obj"}) {
        SCOPED_TRACE(name);
        auto* read = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(PathOf(name).c_str()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(std::filesystem::path(read->GetPathName().c_str()).extension(), ".wjl");
        // The entry opens the file again; the document's own name has no file until it is saved.
        EXPECT_EQ((*m_app->m_pRecentFileList)[0], PathOf(name));
        read->OnCloseDocument();
    }
}

TEST_F(DocumentFiles, AKernelFileWithABrokenHistoryOpensWithoutItAfterAWarning)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string kernel = PathOf("history.d");
    m_app->m_bReadHistory = 1;
    ASSERT_TRUE(m_document->WriteKernelFile(kernel.c_str(), 0));
    const std::vector<BodyFigures> saved = FiguresOf(m_document->GetKernelModel(), PathOf("saved.stl"));
    std::vector<BYTE> bytes = ReadFileBytes(kernel);
    // Skips the header, the model's length field and the model itself. With a model section of
    // 1000 bytes the history's length field is at 24 + 8 + 1000 = 1032, and its data starts at
    // 1040.
    const std::size_t history = kKernelHeaderBytes + 8 + std::size_t(LittleEndian64(bytes, kKernelHeaderBytes));
    ASSERT_GT(LittleEndian64(bytes, history), 0u) << "the file holds a history";
    // Writes FF FF FF 7F, which read low byte first is 2,147,483,647.
    for (int i = 0; i < 4; ++i) bytes[history + 8 + i] = i == 3 ? 0x7F : 0xFF;   // an impossible snapshot count
    // Without a matching checksum the damage would show before the history is looked at. Sealed
    // again, the file is consistent apart from the count, and the model can still be read.
    SealKernelFile(bytes);
    WriteFileBytes(kernel, bytes);

    m_app->m_bReadHistory = 1;
    m_messages.Clear();
    auto* read = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(kernel.c_str()));
    ASSERT_NE(read, nullptr);
    // Compares the whole list, so a second message would fail the test as well as a different
    // text.
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{kernel + "\n履歴情報が壊れているため、履歴情報を読み込めません。"});
    ExpectSameFigures(saved, FiguresOf(read->GetKernelModel(), PathOf("read.stl")));
}

TEST_F(DocumentFiles, OlderFlatFilesOpenWithOrWithoutTheirMagic)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string kernel = PathOf("flat.d");
    ASSERT_TRUE(m_document->WriteKernelFile(kernel.c_str(), 0));
    const std::vector<BYTE> model = ReadFileBytes(kernel);
    const std::vector<BodyFigures> saved = FiguresOf(m_document->GetKernelModel(), PathOf("saved.stl"));

    // The form without magic: the model's length in 4 bytes, low byte first, then the kernel
    // file's bytes unchanged.
    std::vector<BYTE> headerless;
    for (int i = 0; i < 4; ++i) headerless.push_back(BYTE(model.size() >> (8 * i)));
    headerless.insert(headerless.end(), model.begin(), model.end());

    // The form with magic: 11 characters, three 4-byte words of which the first is the version,
    // the serialized model information, then the kernel file's bytes.
    std::vector<BYTE> withMagic = {'Q', 'X', '3', '.', 'V', 'A', 'N', 'T', 'R', 'E', 'L'};
    for (unsigned word : {1792u, 0u, 0u})
        for (int i = 0; i < 4; ++i) withMagic.push_back(BYTE(word >> (8 * i)));
    CInfModel info;
    // Has to be set before the information is serialized, since the length of the model that
    // follows is stored in it.
    info.dataLength = int(model.size());
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        info.Serialize(ar);
        // The archive buffers what it stores; closing it moves the rest into the memory file,
        // whose length is taken next. The writing leaves the position at the end, hence the seek
        // before the read.
        ar.Close();
    }
    std::vector<BYTE> infoBytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(infoBytes.data(), UINT(infoBytes.size()));
    withMagic.insert(withMagic.end(), infoBytes.begin(), infoBytes.end());
    withMagic.insert(withMagic.end(), model.begin(), model.end());

    struct Case {
        const char* name;
        const std::vector<BYTE>& bytes;
        WORD version;
    };
    // The headerless file stores no version, so 144 is what the reader assigns to such files,
    // while 1792 is read from the first word after the magic.
    for (const Case& c : {Case{"old.qw3", headerless, 144}, Case{"old.qx3", withMagic, 1792}}) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(PathOf(c.name), c.bytes);
        auto* read = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(PathOf(c.name).c_str()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetLoadedVersion(), c.version);
        ExpectSameFigures(saved, FiguresOf(read->GetKernelModel(), PathOf("read.stl")));
    }
}

// Each damaged stream is wrapped in a well-formed compound file, so the refusal has to come from
// reading the records and not from opening the container.
TEST_F(DocumentFiles, ADamagedDocumentIsRefusedAndOpensNothing)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string path = PathOf("good.wjl");
    ASSERT_TRUE(m_document->DoSave(path.c_str(), TRUE));
    const std::vector<BYTE> contents = ReadContentsStream(path);
    bool exact = false;
    const std::vector<StreamRecord> records = RecordsOf(contents, &exact);
    ASSERT_EQ(records.size(), 6u);

    std::vector<std::vector<BYTE>> damaged;
    // The cuts fall inside the 17-byte header, inside the first record's body, inside the
    // fourth's, and 100 bytes before the end of the stream, where the kernel's bytes are.
    for (std::size_t cut : {std::size_t(10), records[0].body + 3, records[3].body + 5, contents.size() - 100})
        damaged.emplace_back(contents.begin(), contents.begin() + std::ptrdiff_t(cut));
    std::vector<BYTE> longRecord = contents;
    // The length field is the 4 bytes before the body, so body - 1 is its highest byte. With 0x7F
    // there the record claims at least 2,130,706,432 bytes.
    longRecord[records[1].body - 4 + 3] = 0x7F;   // record 5 claims far more than the stream holds
    damaged.push_back(longRecord);

    const int models = rbMCurrent();
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string damagedPath = PathOf(FormatString("damaged%zu.wjl", i).c_str());
        {
            auto storage = CCompoundStorage::Create(damagedPath.c_str());
            COleStreamFile stream;
            ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
            stream.Write(damaged[i].data(), UINT(damaged[i].size()));
            stream.Close();
            storage->Commit();
        }
        m_messages.Clear();
        EXPECT_EQ(m_app->OpenDocumentFile(damagedPath.c_str()), nullptr);
        ASSERT_EQ(m_messages.Texts().size(), 1u);
        EXPECT_NE(m_messages.Texts().front().find(damagedPath), CString::npos) << m_messages.Texts().front();
    }
    // The current model and the active document are the same as before the five attempts, so a
    // document given up halfway leaves neither behind.
    EXPECT_EQ(rbMCurrent(), models) << "no model was made";
    EXPECT_EQ(m_app->GetActiveModelerDoc(), m_document);
}

}  // namespace

namespace {

TEST_F(DocumentFiles, SavingWithoutANameAsksForOneInTheSaveDialog)
{
    const std::string chosen = PathOf("chosen.wjl");
    // The answers are queued before the saves because a modal dialog does not return until it is
    // closed. They are used in order: the first by the save that replaces the document's path, the
    // second by the save of a copy.
    CDialogResponder responder;
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& dialog) {
        EXPECT_EQ(dialog.Caption(), "名前を付けて保存");
        EXPECT_EQ(dialog.Text(IDC_FILE_NAME), "Kiravel1.wjl") << "the title, with the document extension";
        dialog.Type(IDC_FILE_NAME, chosen.c_str());
        dialog.Click(IDOK);
    });
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& dialog) {
        EXPECT_EQ(dialog.Caption(), "コピーを保存");
        EXPECT_EQ(dialog.Text(IDC_FILE_NAME), chosen) << "the document's own path now";
        dialog.Click(IDCANCEL);
    });
    ASSERT_TRUE(m_document->DoSave(nullptr, TRUE));
    EXPECT_EQ(m_document->GetPathName(), chosen);
    EXPECT_EQ(m_document->GetTitle(), "chosen.wjl");
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_FALSE(ReadContentsStream(chosen).empty());

    ASSERT_GT(AddStone(0), 0);
    // FALSE asks for a copy, which changes the dialog's caption. Cancelling counts as not saved,
    // so the modified flag from the new stone stays.
    EXPECT_FALSE(m_document->DoSave(nullptr, FALSE)) << "cancelled";
    EXPECT_TRUE(m_document->IsModified());
    // Nothing pending means that both dialogs did appear; a save that skipped its dialog would
    // leave an answer in the queue.
    EXPECT_EQ(responder.Pending(), 0);
}

TEST(SaveDialogName, TheTitleIsCutToEightCharactersBeforeTheFirstUnsafeOne)
{
    struct Case {
        const char* title;
        const char* proposed;
    };
    // The cut counts characters, not bytes: the Japanese title has ten and keeps eight. A space
    // ends the name, so the long title keeps only its first letter. An extension already in the
    // title is not doubled, and in "monument#2" the unsafe character comes just after the eighth.
    const Case cases[] = {
        {"Kiravel1", "Kiravel1.wjl"},
        {"stone.wjl", "stone.wjl"},
        {"a very long name", "a.wjl"},
        {"monument#2", "monument.wjl"},
        {"墓石デザイン案その一", "墓石デザイン案そ.wjl"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProposedSaveName(c.title), c.proposed) << c.title;
}

}  // namespace
