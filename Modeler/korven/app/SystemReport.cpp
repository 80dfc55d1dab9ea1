/*
 * Gathers facts about the machine from /proc, uname, statvfs, the registry and the display, and
 * turns them into a text report in the user data folder. WriteSystemReport drives it:
 * CollectSystemFacts fills a SystemReportFacts, FormatSystemReport lays that out as UTF-8 without
 * asking the machine again, and the result is converted to code page 932 on writing. A source that
 * cannot be read leaves a zero, an empty text or a missing disk entry, so one failed query does
 * not stop the rest.
 */
#include "korven/SystemReport.h"

#include "Cp932.h"
#include "Helper.h"
#include "korven/ModelerApp.h"
#include "Screens.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <sched.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// "key : value" lines of /proc/cpuinfo (first processor) or "key: value kB" lines of /proc/meminfo.
std::map<std::string, std::string> ReadKeyValues(const char* path)
{
    // An unreadable file gives an empty map, which Number turns into zeros. A blank line before
    // the first entry is passed over, because the map is still empty then.
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() && !values.empty()) break;   // the first processor's block only
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // The key's padding has to go for lookups to match: "cpu family\t: 6" is stored as "cpu
        // family" with the value "6".
        std::string key = line.substr(0, colon);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        // emplace keeps the first value when a key comes twice.
        values.emplace(key, value);
    }
    return values;
}

std::uint64_t Number(const std::map<std::string, std::string>& values, const char* key)
{
    auto found = values.find(key);
    // strtoull skips leading blanks and tabs and stops at the unit, so "16384 kB" gives 16384;
    // callers multiply by 1024 where they need bytes.
    return found == values.end() ? 0 : std::strtoull(found->second.c_str(), nullptr, 10);
}

CString OperatingSystemText()
{
    utsname names {};
    if (uname(&names) != 0) return {};
    CString pretty;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);)
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME=". The quotes come off as a pair, so a value quoted
            // at one end alone stays as it is.
            pretty = line.substr(12);
            if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"') pretty = pretty.substr(1, pretty.size() - 2);
        }
    const CString kernel = FormatString("%s %s (Build %s)", names.sysname, names.release, names.version);
    return pretty.IsEmpty() ? kernel : CString(pretty + " " + kernel);
}

void AddDisk(SystemReportFacts& facts, const char* format, const CString& folder)
{
    // An unset folder, or one statvfs cannot query, adds no entry, so the report has no lines for
    // it.
    if (folder.IsEmpty()) return;
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return;
    SystemReportFacts::Disk entry;
    entry.heading = FormatString(format, folder.c_str());
    // Block counts are in units of f_frsize; widening before the multiplication keeps large disks
    // from overflowing where the count type is 32 bits. f_bavail leaves out the blocks reserved
    // for privileged users, so userFree can be below free.
    entry.total = std::uint64_t(disk.f_blocks) * disk.f_frsize;
    entry.free = std::uint64_t(disk.f_bfree) * disk.f_frsize;
    entry.userFree = std::uint64_t(disk.f_bavail) * disk.f_frsize;
    facts.disks.push_back(entry);
}

double Gigabytes(std::uint64_t bytes)
{
    // Whole megabytes first, then a factor of 1/1024: 1610612736 bytes are 1536 MB and give 1.50.
    // The megabyte count has to fit a signed 32-bit integer.
    return double(std::int32_t(bytes >> 20)) * 0.0009765625;
}

}  // namespace

unsigned SystemClockMHz(const char* maxFrequencyFile, const char* cpuInfoFile)
{
    unsigned long long kilohertz = 0;
    // Below 1000 kHz the division would give 0, which means unknown, so such a figure falls
    // through to cpuInfoFile. 3600000 kHz gives 3600; a "cpu MHz" of 2399.998 rounds to 2400.
    if (std::ifstream(maxFrequencyFile) >> kilohertz && kilohertz >= 1000) return unsigned(kilohertz / 1000);
    const auto cpu = ReadKeyValues(cpuInfoFile);
    const auto found = cpu.find("cpu MHz");
    return found == cpu.end() ? 0 : unsigned(std::lround(std::strtod(found->second.c_str(), nullptr)));
}

std::uint64_t ReportKilobytes(std::uint64_t bytes)
{
    // The addition comes before the shift, so zero bytes read as 640 and 1048576 bytes as 1664.
    return (bytes + 655360) >> 10;
}

CString FormatSystemReport(const SystemReportFacts& f)
{
    CString text = "ＣＰＵ\n";
    text += FormatString("\tProcessorArchitecture %d\n", f.architecture);
    text += FormatString("\tPageSize %d\n", f.pageSize);
    // Eight digits are a minimum width; the 47-bit maximum address prints in full as 7FFFFFFFEFFF.
    text += FormatString("\tMinimumApplicationAddress %08llX\n", (unsigned long long)f.minimumAddress);
    text += FormatString("\tMaximumApplicationAddress %08llX\n", (unsigned long long)f.maximumAddress);
    text += FormatString("\tActiveProcessorMask %08llX\n", (unsigned long long)f.activeProcessorMask);
    text += FormatString("\tNumberOfProcessors %d\n", f.processors);
    text += FormatString("\tProcessorType %d\n", f.processorType);
    text += FormatString("\tAllocationGranularity %d\n", f.allocationGranularity);
    text += FormatString("\tProcessorLevel %d\n", f.processorLevel);
    text += FormatString("\tProcessorRevision %04X\n", unsigned(f.processorRevision));
    text += "物理メモリ\n";
    text += FormatString("\t合計 %lluKB\n", (unsigned long long)ReportKilobytes(f.physicalTotal));
    text += FormatString("\t利用可能 %lluKB\n", (unsigned long long)ReportKilobytes(f.physicalAvailable));
    text += "仮想メモリ\n";
    text += FormatString("\t合計 %lluKB\n", (unsigned long long)ReportKilobytes(f.virtualTotal));
    text += FormatString("\t利用可能 %lluKB\n", (unsigned long long)ReportKilobytes(f.virtualAvailable));
    if (f.clockMHz) text += "ＣＰＵクロック\n" + FormatString("\t%uMHz\n", f.clockMHz);
    if (!f.osText.IsEmpty()) text += "ＯＳ\n" + FormatString("\t%s\n", f.osText.c_str());
    if (!f.browserVersion.IsEmpty()) text += "IEのバージョン\n" + FormatString("\t%s\n", f.browserVersion.c_str());
    text += "モニタ\n";
    // Without a display this line is left out, while the size and depth lines below still appear
    // with their zeros.
    if (f.hasDisplay) text += FormatString("\tディスプレイ %s\n", f.displayName.c_str());
    text += FormatString("\t画面の領域 %d×%d\n", f.screenWidth, f.screenHeight);
    text += FormatString("\t画面の色数 %dビット\n", f.screenDepth);
    text += "ディスク\n";
    for (const SystemReportFacts::Disk& disk : f.disks) {
        // The heading already ends with its line break, so the figures follow directly.
        text += disk.heading;
        text += FormatString("\t\tディスクのサイズ %.2f GB\n", Gigabytes(disk.total));
        text += FormatString("\t\tディスクの空きサイズ %.2f GB\n", Gigabytes(disk.free));
        text += FormatString("\t\tユーザーが使用出来るディスクのサイズ %.2f GB\n", Gigabytes(disk.userFree));
    }
    text += "ユーザー情報\n";
    text += FormatString("\t名前 %s\n", f.userName.c_str());
    text += FormatString("\t組織 %s\n", f.userCompany.c_str());
    return text;
}

SystemReportFacts CollectSystemFacts(const CString& dataFolder, const CString& partsFolder,
                                     const CString& informationKey)
{
    SystemReportFacts facts;
#if defined(__x86_64__)
    facts.architecture = 9;     // AMD64
    facts.processorType = 8664;
#elif defined(__aarch64__)
    facts.architecture = 12;    // ARM64
#elif defined(__i386__)
    facts.architecture = 0;
    facts.processorType = 586;
#endif
    facts.pageSize = int(sysconf(_SC_PAGESIZE));
    facts.allocationGranularity = facts.pageSize;
    std::ifstream("/proc/sys/vm/mmap_min_addr") >> facts.minimumAddress;
    // The last byte below the top page of a 47-bit address space. virtualTotal adds the 1 back, as
    // both ends of the range count.
    facts.maximumAddress = (std::uint64_t(1) << 47) - 4096 - 1;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        // The mask has room for processors 0 to 63, while CPU_COUNT covers the whole set. Running
        // on processors 0, 1 and 3 gives mask 0B and a count of 3.
        for (int cpu = 0; cpu < 64; ++cpu)
            if (CPU_ISSET(cpu, &set)) facts.activeProcessorMask |= std::uint64_t(1) << cpu;
        facts.processors = CPU_COUNT(&set);
    }
    const auto cpu = ReadKeyValues("/proc/cpuinfo");
    facts.processorLevel = int(Number(cpu, "cpu family"));
    // Model in the high byte, stepping in the low one: model 151 and stepping 2 make 0x9702. Keys
    // absent from /proc/cpuinfo count as 0.
    facts.processorRevision = int((Number(cpu, "model") << 8) | Number(cpu, "stepping"));

    const auto memory = ReadKeyValues("/proc/meminfo");
    facts.physicalTotal = Number(memory, "MemTotal") * 1024;
    facts.physicalAvailable = Number(memory, "MemAvailable") * 1024;
    facts.virtualTotal = facts.maximumAddress + 1 - facts.minimumAddress;
    const std::uint64_t used = Number(ReadKeyValues("/proc/self/status"), "VmSize") * 1024;
    // The figures are unsigned, so the comparison keeps the subtraction from wrapping round to a
    // huge value.
    facts.virtualAvailable = used < facts.virtualTotal ? facts.virtualTotal - used : 0;

    facts.clockMHz = SystemClockMHz("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "/proc/cpuinfo");
    facts.osText = OperatingSystemText();
    AfxReadSystemRegistryString("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer", "Version",
                                facts.browserVersion);

    AfxDisplayInfo display;
    if (AfxGetPrimaryDisplay(&display)) {
        facts.hasDisplay = true;
        facts.displayName = display.description;
        facts.screenWidth = display.width;
        facts.screenHeight = display.height;
        facts.screenDepth = display.depth;
    }
    // Folders on the same disk each get their own entry with the same figures.
    AddDisk(facts, "\tＯＳ %s\n", "/");
    AddDisk(facts, "\tモデルデータフォルダ %s\n", dataFolder);
    AddDisk(facts, "\t部品フォルダ %s\n", partsFolder);
    CString temp = GetTempFolder();
    if (temp.IsEmpty()) temp = "/tmp";
    AddDisk(facts, "\t一時フォルダ %s\n", temp);

    AfxReadSystemRegistryString(informationKey.c_str(), "Name", facts.userName);
    AfxReadSystemRegistryString(informationKey.c_str(), "Company", facts.userCompany);
    return facts;
}

void CModelerApp::WriteSystemReport()
{
    // The texts go through %s, so a null pointer is replaced by an empty text first.
    const CString key = FormatString("HKEY_LOCAL_MACHINE\\SOFTWARE\\%s\\%s\\Information",
                                     g_cSystemSettings.m_pszSavedRegistryKey ? g_cSystemSettings.m_pszSavedRegistryKey : "",
                                     g_cSystemSettings.m_pszSavedProfileName ? g_cSystemSettings.m_pszSavedProfileName : "");
    const SystemReportFacts facts =
        CollectSystemFacts(g_cSystemSettings.m_strDataFolder, g_cSystemSettings.m_strPartsFolder, key);
    // The file name is appended as it stands, so m_strUserFolder must end with a separator. An
    // earlier report is overwritten; if the file cannot be opened, the report is dropped without a
    // message.
    std::ofstream report((g_cSystemSettings.m_strUserFolder + "Korven.txt").c_str(), std::ios::binary | std::ios::trunc);
    if (report) report << Cp932FromUtf8(FormatSystemReport(facts));
}
