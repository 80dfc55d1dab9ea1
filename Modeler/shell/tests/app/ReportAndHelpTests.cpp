// The system report Korven.txt and the help files in the user data folder.
#include "AppFixture.h"
#include "korven/HelpFiles.h"
#include "korven/SystemReport.h"

#include <set>

namespace {

namespace fs = std::filesystem;

// The report's figure is the byte count divided by 1024 plus a fixed 640, so 0 bytes gives 640 and
// 1024 bytes gives 641. The larger cases would lose their upper bits if any step of the sum went
// through a 32-bit type: 128 << 40 bytes is 128 << 30 kilobytes, which is 2 to the power 37.
TEST(SystemReport, MemoryFiguresKeepSixtyFourBits)
{
    struct Case {
        std::uint64_t bytes;
        std::uint64_t kilobytes;
    };
    // 655360 bytes are 640 KB, so the third case takes off beforehand what the function adds and
    // lands on exactly 4 << 20 KB.
    const Case cases[] = {
        {0, 640},
        {1024, 641},
        {(std::uint64_t(4) << 30) - 655360, std::uint64_t(4) << 20},   // 4 GB exactly
        {std::uint64_t(8) << 30, (std::uint64_t(8) << 20) + 640},
        {std::uint64_t(128) << 40, (std::uint64_t(128) << 30) + 640},   // the address space of a 64-bit process
    };
    for (const Case& c : cases) EXPECT_EQ(ReportKilobytes(c.bytes), c.kilobytes) << c.bytes;

    SystemReportFacts facts;
    facts.physicalTotal = std::uint64_t(16) << 30;
    // The same sum seen through the finished text: 16 << 30 bytes are 16777216 KB, and 640 more
    // make 16777856.
    const CString text = FormatSystemReport(facts);
    EXPECT_NE(text.find("物理メモリ\n\t合計 16777856KB\n"), CString::npos);
}

// The facts are filled by hand, so the text does not depend on the machine. Expected pieces run
// across line ends on purpose: finding two neighbouring lines as one string proves that nothing
// stands between them.
TEST(SystemReport, LinesComeInTheirOrderAndUnknownPartsAreLeftOut)
{
    SystemReportFacts facts;
    facts.processors = 4;
    // The mask is printed with eight hexadecimal digits, so 0xF becomes 0000000F, while the
    // revision 0x9E0A appears as 9E0A.
    facts.activeProcessorMask = 0xF;
    facts.processorRevision = 0x9E0A;
    facts.screenWidth = 1920;
    facts.screenHeight = 1080;
    facts.screenDepth = 24;
    // The disk's label brings its own tab and line end. The three sizes are the total, the free
    // space and the space the user may use, in that order, and 100 << 30 bytes print as 100.00 GB.
    facts.disks.push_back({"\tＯＳ /\n", std::uint64_t(100) << 30, std::uint64_t(25) << 30, std::uint64_t(20) << 30});
    facts.userName = "石田";
    const CString text = FormatSystemReport(facts);
    // rfind with position 0 can match only at the start of the text, so this checks what the
    // report begins with.
    EXPECT_EQ(text.rfind("ＣＰＵ\n\tProcessorArchitecture 0\n", 0), 0u);
    EXPECT_NE(text.find("\tActiveProcessorMask 0000000F\n\tNumberOfProcessors 4\n"), CString::npos);
    EXPECT_NE(text.find("\tProcessorRevision 9E0A\n物理メモリ\n"), CString::npos);
    // No clock, system text or browser: none of their lines.
    EXPECT_NE(text.find("\t利用可能 640KB\nモニタ\n\t画面の領域 1920×1080\n\t画面の色数 24ビット\nディスク\n"), CString::npos);
    EXPECT_NE(text.find("\tＯＳ /\n\t\tディスクのサイズ 100.00 GB\n\t\tディスクの空きサイズ 25.00 GB\n"
                        "\t\tユーザーが使用出来るディスクのサイズ 20.00 GB\n"),
              CString::npos);
    // An organisation that is not set still gets its line, with nothing after the label, unlike
    // the clock and browser lines.
    EXPECT_NE(text.find("ユーザー情報\n\t名前 石田\n\t組織 \n"), CString::npos);
}

// The clock comes from what the system states, without measuring: the highest frequency in kHz, else the first
// processor's "cpu MHz".
TEST(SystemReport, TheClockIsTheSystemsStatedFigure)
{
    struct Case {
        const char* name;
        const char* maxFrequency;   // null: no such file
        const char* cpuInfo;        // null: no such file
        unsigned mhz;
    };
    // Two processors with different clocks show that the first one counts: 2596.530 rounds to
    // 2597, and 1200 must not appear. The frequency file is in kHz, so 3600000 there means 3600
    // MHz.
    const char* twoProcessors = "processor\t: 0\ncpu MHz\t\t: 2596.530\n\nprocessor\t: 1\ncpu MHz\t\t: 1200.000\n";
    const Case cases[] = {
        {"the highest frequency", "3600000\n", twoProcessors, 3600},
        {"no frequency file", nullptr, twoProcessors, 2597},
        {"an unreadable frequency", "unknown\n", twoProcessors, 2597},
        {"no clock line", nullptr, "processor\t: 0\nmodel name\t: x\n", 0},
        {"neither file", nullptr, nullptr, 0},
    };
    // mkdtemp writes the folder's name over the X characters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/kiravel-clock-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path frequency = folder / "cpuinfo_max_freq", info = folder / "cpuinfo";
        // Both files go before each case, since a null entry writes nothing and would otherwise
        // find the file of the case before.
        fs::remove(frequency);
        fs::remove(info);
        if (c.maxFrequency) std::ofstream(frequency) << c.maxFrequency;
        if (c.cpuInfo) std::ofstream(info) << c.cpuInfo;
        EXPECT_EQ(SystemClockMHz(frequency.c_str(), info.c_str()), c.mhz);
    }
    fs::remove_all(folder);
}

// The figure comes from the machine running the test, so only its range is checked. The machine
// must state a clock, because the report leaves the heading out when the clock is unknown.
TEST_F(AppFixture, TheReportsClockLineHoldsAPlausibleFigure)
{
    fs::create_directories(UserFolder());
    g_cSystemSettings.m_strUserFolder = UserFolder().string() + "/";
    m_app->WriteSystemReport();
    const std::string report = ReadCp932File(UserFolder() / "Korven.txt");
    const std::string heading = "ＣＰＵクロック\n\t";
    const std::size_t at = report.find(heading);
    // The position is used as an offset below, so the test must stop here if the heading is
    // missing.
    ASSERT_NE(at, std::string::npos);
    // strtoul stops at the first character that is not a digit, so the unit after the number does
    // no harm.
    const unsigned long mhz = std::strtoul(report.c_str() + at + heading.size(), nullptr, 10);
    EXPECT_GE(mhz, 100u);
    EXPECT_LE(mhz, 10000u);
    EXPECT_EQ(report.compare(report.find("MHz\n", at), 4, "MHz\n"), 0);
}

TEST_F(AppFixture, TheReportIsWrittenAnewEachTime)
{
    fs::create_directories(UserFolder());
    g_cSystemSettings.m_strUserFolder = UserFolder().string() + "/";
    // The old file is far longer than a report. If it were overwritten without being cut, a tail
    // of x characters would be left behind. The temporary stream closes at the end of this
    // statement, before the report is written.
    std::ofstream(UserFolder() / "Korven.txt") << std::string(100000, 'x');
    m_app->WriteSystemReport();
    const std::string first = ReadCp932File(UserFolder() / "Korven.txt");
    EXPECT_EQ(first.rfind("ＣＰＵ\n", 0), 0u);
    EXPECT_EQ(first.find("xxxx"), std::string::npos);
    m_app->WriteSystemReport();
    const std::string second = ReadCp932File(UserFolder() / "Korven.txt");
    EXPECT_EQ(second.rfind("ＣＰＵ\n", 0), 0u);
    EXPECT_EQ(second.find("ＣＰＵ\n", 1), std::string::npos);
    // The two reports may differ by a few characters, as the free memory and disk figures change
    // between them; 64 leaves room for that but not for a second report.
    EXPECT_LT(second.size(), first.size() + 64);   // anew, not appended
}

// The help folder after installation, from the files that were there before.
TEST(HelpFiles, StoredFilesComeBackAndTheWantedOnesAreInUse)
{
    // Names ending in CH_ are the stored form and names ending in CHM the form in use. The flag
    // chooses which QpSTR files are in use: false gives the QpSTRV0 ones, true gives QpSTRV1. The
    // stored form stays in the folder either way.
    struct Case {
        std::vector<std::string> before;
        bool deformedParts;
        std::set<std::string> after;
    };
    const Case cases[] = {
        // A file only turned back whose stored form was missing keeps its content stored.
        {{"KOROPTV1.CHM"}, false, {"KOROPTV1.CH_"}},
        // In use and stored: the stored one is kept, the one in use goes.
        {{"KOROPTV1.CHM", "KOROPTV1.CH_"}, false, {"KOROPTV1.CH_"}},
        {{"KOROPTV3.CH_"}, false, {"KOROPTV3.CH_", "KOROPTV3.CHM"}},
        {{"QpSTRV0_FILE.CH_", "QpSTRV0_FILE2.CH_", "QpSTRV1.CH_", "QpSTRV1.CHM"}, false,
         {"QpSTRV0_FILE.CH_", "QpSTRV0_FILE.CHM", "QpSTRV0_FILE2.CH_", "QpSTRV0_FILE2.CHM", "QpSTRV1.CH_"}},
        {{"QpSTRV0_FILE.CH_", "QpSTRV1.CH_"}, true, {"QpSTRV0_FILE.CH_", "QpSTRV1.CH_", "QpSTRV1.CHM"}},
        // Names in another case are found.
        {{"koroptv3.ch_"}, false, {"koroptv3.ch_", "KOROPTV3.CHM"}},
    };
    // Every case runs with the files directly in the user folder and again in its HELP folder. The
    // call gets the user folder both times, so finding HELP is the function's own work.
    for (const bool helpFolder : {false, true}) {
        for (const Case& c : cases) {
            char pattern[] = "/tmp/kiravel-help-XXXXXX";
            const fs::path user = mkdtemp(pattern);
            const fs::path folder = helpFolder ? user / "HELP" : user;
            fs::create_directories(folder);
            for (const std::string& name : c.before) std::ofstream(folder / name) << name;
            InstallHelpFilesIn((user.string() + "/").c_str(), c.deformedParts);
            std::set<std::string> after;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file()) after.insert(entry.path().filename().string());
            EXPECT_EQ(after, c.after) << c.before.front() << (helpFolder ? " in HELP" : "");
            fs::remove_all(user);
        }
    }
}

}  // namespace
