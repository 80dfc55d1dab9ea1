// Saving a part over an old one with its thumbnail: a failure or a kill at any file-system step of the save leaves
// the part and its thumbnail each whole, and a failure leaves both as they were with nothing beside them.
#include "shell/PackedImage.h"
#include "shell/PartFileSave.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The steps that make a save durable or visible, fsync and rename, counted while armed; the chosen one fails
// (as a full disk or a lost device would) or kills the process.
enum class StepFault { kFail, kKill };
bool g_armed = false;
int g_steps = 0;
int g_faultStep = 0;
StepFault g_fault = StepFault::kFail;

bool StepFails()
{
    if (!g_armed || ++g_steps != g_faultStep) return false;
    if (g_fault == StepFault::kKill) raise(SIGKILL);
    errno = EIO;
    return true;
}

}  // namespace

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return StepFails() ? -1 : real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return StepFails() ? -1 : real(from, to);
}

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class PartFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/kiravel-part-save-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        fs::create_directory(m_root / "parts");
        // The kit writes the part in the temporary folder, on another file system as often as not.
        m_working = m_root / "working.wjf";
        WriteAll(m_working, m_newPart);

        PackedImage picture = MakePackedImage(96, 96);
        std::fill(PackedImagePixels(picture), PackedImagePixels(picture) + PackedImagePixelBytes(picture), BYTE(0x5A));
        m_picture = picture;
        const std::vector<BYTE> bytes = PackedImageFileBytes(picture);
        m_newThumbnail.assign(bytes.begin(), bytes.end());
    }
    void TearDown() override
    {
        g_armed = false;
        fs::remove_all(m_root);
    }

    void PutOldPart(bool withThumbnail)
    {
        for (const auto& entry : fs::directory_iterator(m_root / "parts")) fs::remove(entry.path());
        WriteAll(Part(), kOldPart);
        if (withThumbnail) WriteAll(Thumbnail(), kOldThumbnail);
    }
    bool Save() const
    {
        CPartFileSave save(Part().c_str());
        return save.PrepareThumbnail(m_picture) && save.Finish(m_working.c_str());
    }
    // The save with the fault at the step; true when it saved.
    bool SaveWithFault(StepFault fault, int step)
    {
        g_fault = fault;
        g_faultStep = step;
        g_steps = 0;
        g_armed = true;
        const bool saved = Save();
        g_armed = false;
        return saved;
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_root / "parts")) names.insert(entry.path().filename());
        return names;
    }
    fs::path Part() const { return m_root / "parts" / "台石.wjf"; }
    fs::path Thumbnail() const { return m_root / "parts" / "台石.BMP"; }
    // Which contents the file holds: "old part", "new thumbnail", ..., "none", or a count of other bytes.
    std::string Holds(const fs::path& path) const
    {
        if (!fs::exists(path)) return "none";
        const std::string bytes = ReadAll(path);
        if (bytes == kOldPart) return "old part";
        if (bytes == m_newPart) return "new part";
        if (bytes == kOldThumbnail) return "old thumbnail";
        if (bytes == m_newThumbnail) return "new thumbnail";
        return std::to_string(bytes.size()) + " other bytes";
    }

    static constexpr const char* kOldPart = "old part";
    static constexpr const char* kOldThumbnail = "old thumbnail";
    // Larger than one piece of the copy.
    const std::string m_newPart = std::string(200 * 1024, 'p') + "end";
    std::string m_newThumbnail;
    PackedImage m_picture;
    fs::path m_root;
    fs::path m_working;
};

TEST_F(PartFileSaveTest, SavedOverAnOldPartBothFilesAreNewAndNothingIsBeside)
{
    PutOldPart(true);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Holds(Part()), "new part");
    EXPECT_EQ(Holds(Thumbnail()), "new thumbnail");
    EXPECT_EQ(Names(), (std::set<std::string>{"台石.wjf", "台石.BMP"}));
    EXPECT_TRUE(fs::exists(m_working)) << "the working file is the caller's";
}

TEST_F(PartFileSaveTest, AFailureAtAnyStepLeavesTheOldPartAndThumbnailOrBothNew)
{
    PutOldPart(true);
    ASSERT_TRUE(SaveWithFault(StepFault::kFail, 0));
    const int steps = g_steps;
    ASSERT_GE(steps, 4) << "the thumbnail and the part are each written and renamed";

    for (const bool hadThumbnail : {true, false}) {
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << (hadThumbnail ? "" : ", no thumbnail before"));
            PutOldPart(hadThumbnail);
            const bool saved = SaveWithFault(StepFault::kFail, step);
            EXPECT_EQ(Holds(Part()), saved ? "new part" : "old part");
            EXPECT_EQ(Holds(Thumbnail()), saved ? "new thumbnail" : hadThumbnail ? "old thumbnail" : "none");
            std::set<std::string> expected{"台石.wjf"};
            if (saved || hadThumbnail) expected.insert("台石.BMP");
            EXPECT_EQ(Names(), expected) << "nothing beside the part";
        }
    }
}

TEST_F(PartFileSaveTest, AKillAtAnyStepLeavesEachFileWholeAndTheNextSaveClearsUp)
{
    PutOldPart(true);
    ASSERT_TRUE(SaveWithFault(StepFault::kFail, 0));
    const int steps = g_steps;
    ASSERT_GE(steps, 4);

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "killed at step " << step);
        PutOldPart(true);
        const pid_t child = fork();
        if (child == 0) {
            SaveWithFault(StepFault::kKill, step);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        const std::string part = Holds(Part());
        const std::string thumbnail = Holds(Thumbnail());
        EXPECT_TRUE(part == "old part" || part == "new part") << part;
        EXPECT_TRUE(thumbnail == "old thumbnail" || thumbnail == "new thumbnail") << thumbnail;

        // What the killed save left beside the part goes with the next save into the folder.
        ASSERT_TRUE(Save());
        EXPECT_EQ(Names(), (std::set<std::string>{"台石.wjf", "台石.BMP"}));
        EXPECT_EQ(Holds(Part()), "new part");
    }
}

TEST_F(PartFileSaveTest, AThumbnailThatCannotBeWrittenStopsTheSave)
{
    PutOldPart(false);
    fs::create_directory(Thumbnail());
    CPartFileSave save(Part().c_str());
    EXPECT_FALSE(save.PrepareThumbnail(m_picture));
    EXPECT_FALSE(save.Finish(m_working.c_str()));
    EXPECT_EQ(Holds(Part()), "old part");
    EXPECT_EQ(Names(), (std::set<std::string>{"台石.wjf", "台石.BMP"}));
}

}  // namespace
