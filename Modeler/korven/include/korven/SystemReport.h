// The system report Korven.txt: what the program knows of the machine it runs on, for support.
#pragma once

#include "AfxString.h"

#include <cstdint>
#include <vector>

struct SystemReportFacts {
    int architecture = 0;
    int pageSize = 0;
    std::uint64_t minimumAddress = 0;
    std::uint64_t maximumAddress = 0;
    std::uint64_t activeProcessorMask = 0;
    int processors = 0;
    int processorType = 0;
    int allocationGranularity = 0;
    int processorLevel = 0;
    int processorRevision = 0;
    std::uint64_t physicalTotal = 0;
    std::uint64_t physicalAvailable = 0;
    std::uint64_t virtualTotal = 0;
    std::uint64_t virtualAvailable = 0;
    unsigned clockMHz = 0;      // 0: unknown, no lines
    CString osText;             // empty: unknown, no lines
    CString browserVersion;     // empty: none, no lines
    bool hasDisplay = false;
    CString displayName;
    int screenWidth = 0;
    int screenHeight = 0;
    int screenDepth = 0;
    struct Disk {
        CString heading;        // "\tＯＳ %s\n" and the like, the folder already in it
        std::uint64_t total = 0;
        std::uint64_t free = 0;
        std::uint64_t userFree = 0;
    };
    std::vector<Disk> disks;    // the folders whose disk could be asked
    CString userName;
    CString userCompany;
};

// A memory figure as the report gives it: (bytes + 640 KB) / 1024, in 64-bit arithmetic.
std::uint64_t ReportKilobytes(std::uint64_t bytes);
// The report's text, UTF-8, line by line in its fixed order.
CString FormatSystemReport(const SystemReportFacts& facts);
// The processor clock the system states: the highest frequency of the first processor (in kHz in the file
// maxFrequencyFile), else its "cpu MHz" line in cpuInfoFile, rounded; 0 when neither says.
unsigned SystemClockMHz(const char* maxFrequencyFile, const char* cpuInfoFile);
// Asks the machine.
SystemReportFacts CollectSystemFacts(const CString& dataFolder, const CString& partsFolder,
                                     const CString& informationKey);
