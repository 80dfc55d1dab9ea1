// Test support: other programs reading the files the system writes -- python3 with the modules a reader needs,
// and LibreOffice's spreadsheet -- run by argument vector with their standard output taken. Each answers whether
// its reader is installed, so a test can tell a missing reader from a file it cannot read.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct ReaderRun {
    bool pythonFound = false;   // some python3 exists (for the python readers)
    bool readerFound = false;   // the reader is there (the python that imports the modules; soffice)
    bool ran = false;           // it ran and ended normally
    std::string output;         // what it wrote to its standard output
};

// Runs the program with the arguments; its standard output into run.output, and ran when it exits with 0.
inline void RunReaderProgram(const std::vector<std::string>& arguments, ReaderRun& run)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    const pid_t child = fork();
    if (child < 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, std::size_t(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the python lines with the first python3 (the one on PATH, then the system's, which may sit behind it)
// that imports the modules (a comma-separated list; empty for the standard library), the arguments as
// sys.argv[1:].
inline ReaderRun RunPython(const std::string& modules, const std::string& script,
                           const std::vector<std::string>& arguments)
{
    ReaderRun run;
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        ReaderRun probe;
        RunReaderProgram({python, "-c", "import sys" + (modules.empty() ? "" : ", " + modules)}, probe);
        if (!probe.ran) {
            RunReaderProgram({python, "-c", "pass"}, probe);
            run.pythonFound = run.pythonFound || probe.ran;
            continue;
        }
        run.pythonFound = run.readerFound = true;
        std::vector<std::string> words{python, "-c", script};
        words.insert(words.end(), arguments.begin(), arguments.end());
        RunReaderProgram(words, run);
        return run;
    }
    return run;
}

// The rows of a CSV file as python's csv module reads it: opened with the encoding and newline='', the
// module's default dialect, with skipinitialspace when asked. Nothing when the run failed.
inline std::vector<std::vector<std::string>> ReadCsvWithPython(const std::string& path, const char* encoding,
                                                               bool skipInitialSpace, ReaderRun* report = nullptr)
{
    // Fields end with the unit separator and rows with the record separator, in UTF-8 whatever the locale.
    const std::string script =
        "import csv, sys\n"
        "with open(sys.argv[1], encoding=sys.argv[2], newline='') as f:\n"
        "    rows = list(csv.reader(f, skipinitialspace=sys.argv[3] == '1'))\n"
        "out = ''.join(''.join(field + '\\x1f' for field in row) + '\\x1e' for row in rows)\n"
        "sys.stdout.buffer.write(out.encode('utf-8'))\n";
    const ReaderRun run = RunPython("csv", script, {path, encoding, skipInitialSpace ? "1" : "0"});
    if (report) *report = run;
    std::vector<std::vector<std::string>> rows;
    if (!run.ran) return rows;
    std::vector<std::string> row;
    std::string field;
    for (char c : run.output) {
        if (c == '\x1f') {
            row.push_back(field);
            field.clear();
        } else if (c == '\x1e') {
            rows.push_back(row);
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// The cells of a CP932 CSV file as LibreOffice's spreadsheet reads them (comma separated, double quotes,
// MS_932 from the first line), written out again as UTF-8 CSV and read back by python's csv module. The
// spreadsheet runs headless with a profile of its own in the work folder, so parallel runs do not share one,
// and is stopped after two minutes.
inline std::vector<std::vector<std::string>> ReadCsvWithLibreOffice(const std::string& path,
                                                                    const std::string& workFolder,
                                                                    ReaderRun* report = nullptr)
{
    ReaderRun run;
    RunReaderProgram({"sh", "-c", "command -v soffice"}, run);
    run.readerFound = run.ran;
    std::vector<std::vector<std::string>> rows;
    if (!run.readerFound) {
        if (report) *report = run;
        return rows;
    }
    run = ReaderRun{};
    run.readerFound = true;
    const std::string out = workFolder + "/converted";
    RunReaderProgram({"timeout", "--kill-after=10", "120", "soffice", "-env:UserInstallation=file://" + workFolder +
                                                                          "/profile",
                      "--headless", "--infilter=CSV:44,34,60,1",
                      "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", out, path},
                     run);
    if (report) *report = run;
    if (!run.ran) return rows;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return ReadCsvWithPython(out + "/" + name.substr(0, dot) + ".csv", "utf-8", false);
}
