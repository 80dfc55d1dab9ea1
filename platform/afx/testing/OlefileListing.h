// Test support: what an independent reader of compound files (python3-olefile) lists in a file.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

struct OlefileListing {
    bool pythonFound = false;   // some python3 exists
    bool readerFound = false;   // one of them imports olefile
    bool ran = false;           // the listing ran and ended normally
    std::string output;         // what it printed: the storage's entries, e.g. "[['Contents']]\n"
};

// Lists the entries of the compound file with the first python3 that can import olefile (the system's
// interpreter may sit behind another on PATH).
inline OlefileListing ListWithOlefile(const std::string& path)
{
    OlefileListing listing;
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        if (std::system((std::string("command -v ") + python + " >/dev/null 2>&1").c_str()) != 0) continue;
        listing.pythonFound = true;
        if (std::system((std::string(python) + " -c 'import olefile' >/dev/null 2>&1").c_str()) != 0) continue;
        listing.readerFound = true;
        const std::string command = std::string(python) +
                                    " -c \"import olefile,sys; print(olefile.OleFileIO(sys.argv[1]).listdir())\" '" +
                                    path + "'";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return listing;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) listing.output += buffer;
        listing.ran = pclose(pipe) == 0;
        return listing;
    }
    return listing;
}
