// Test support: what an independent DXF reader (python3-ezdxf) finds in a file: its audit result and
// a summary of the entities.
#pragma once

#include "testing/IndependentReaders.h"

#include <string>

struct EzdxfReport {
    bool readerFound = false;  // some python3 imports ezdxf
    bool ran = false;          // the script ran and ended normally
    std::string output;        // what the script printed
};

// Runs the python lines `script` with `doc` bound to the read document (after its audit, whose error
// count is printed first as "errors N").
inline EzdxfReport RunEzdxf(const std::string& path, const std::string& script)
{
    const ReaderRun run = RunPython("ezdxf",
                                    "import sys, ezdxf\n"
                                    "doc = ezdxf.readfile(sys.argv[1])\n"
                                    "auditor = doc.audit()\n"
                                    "print('errors', len(auditor.errors))\n" +
                                        script + "\n",
                                    {path});
    return {run.readerFound, run.ran, run.output};
}
