// Test support: independent readers run by python3: what ezdxf finds in a DXF file (its audit result and a
// summary of the entities), and the output of any module's script on a file (meshio's meshes, a program such as
// admesh started through subprocess with an argument vector).
#pragma once

#include "testing/IndependentReaders.h"

#include <string>

using EzdxfReport = ReaderRun;

// Runs the python lines `script` with sys.argv[1] the path, in the first python3 that imports `module` (the
// system's interpreter may sit behind another on PATH).
inline EzdxfReport RunPythonReader(const char* module, const std::string& path, const std::string& script)
{
    return RunPython(module, std::string("import sys, ") + module + "\n" + script + "\n", {path});
}

// Runs the python lines `script` with `doc` bound to the read document (after its audit, whose error
// count is printed first as "errors N").
inline EzdxfReport RunEzdxf(const std::string& path, const std::string& script)
{
    return RunPythonReader("ezdxf", path,
                           "doc = ezdxf.readfile(sys.argv[1])\n"
                           "auditor = doc.audit()\n"
                           "print('errors', len(auditor.errors))\n" +
                               script);
}
