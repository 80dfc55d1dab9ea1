// Test support: what an independent reader of compound files (python3-olefile) lists in a file.
#pragma once

#include "testing/IndependentReaders.h"

#include <string>

struct OlefileListing {
    bool pythonFound = false;   // some python3 exists
    bool readerFound = false;   // one of them imports olefile
    bool ran = false;           // the listing ran and ended normally
    std::string output;         // what it printed: the storage's entries, e.g. "[['Contents']]\n"
};

// Lists the entries of the compound file with the first python3 that can import olefile.
inline OlefileListing ListWithOlefile(const std::string& path)
{
    const ReaderRun run = RunPython("olefile", "import olefile, sys; print(olefile.OleFileIO(sys.argv[1]).listdir())", {path});
    return {run.pythonFound, run.readerFound, run.ran, run.output};
}
