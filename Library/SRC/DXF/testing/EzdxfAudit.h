// Test support: independent readers run by python3: what ezdxf finds in a DXF file (its audit result and a
// summary of the entities), and the output of any module's script on a file (meshio's meshes, a program such as
// admesh started through subprocess with an argument vector).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

struct EzdxfReport {
    bool readerFound = false;  // some python3 imports the module
    bool ran = false;          // the script ran and ended normally
    std::string output;        // what the script printed
};

// Runs the python lines `script` with sys.argv[1] the path, in the first python3 that imports `module` (the
// system's interpreter may sit behind another on PATH).
inline EzdxfReport RunPythonReader(const char* module, const std::string& path, const std::string& script)
{
    EzdxfReport report;
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        if (std::system((std::string(python) + " -c 'import " + module + "' >/dev/null 2>&1").c_str()) != 0) continue;
        report.readerFound = true;
        const std::string file = path + ".py";
        FILE* out = std::fopen(file.c_str(), "w");
        if (!out) return report;
        std::fprintf(out, "import sys, %s\n%s\n", module, script.c_str());
        std::fclose(out);
        FILE* pipe = popen((std::string(python) + " '" + file + "' '" + path + "' 2>&1").c_str(), "r");
        if (!pipe) return report;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) report.output += buffer;
        report.ran = pclose(pipe) == 0;
        std::remove(file.c_str());
        return report;
    }
    return report;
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
