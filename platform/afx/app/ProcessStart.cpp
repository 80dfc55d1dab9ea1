/*
 * Starts programs with fork and execvp and finds a document's default program in the desktop's
 * MIME files. Both starters learn whether execvp worked from a close-on-exec pipe: a successful
 * exec closes the write end and the parent reads end of file, while a failed one sends errno
 * through it. AfxStartProcess detaches the program by a double fork, whereas AfxRunProcess keeps
 * it as a child and collects its status. The lookup goes from the MIME type to desktop ids in the
 * mimeapps lists, and from there to the Exec line of a desktop entry.
 */
#include "ProcessStart.h"

#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

BOOL AfxStartProcess(const std::vector<CString>& arguments)
{
    if (arguments.empty() || arguments[0].IsEmpty()) return FALSE;
    std::vector<char*> argv;
    // The pointers refer to the strings in arguments, which must stay unchanged until the fork;
    // execvp does not write to them.
    for (const CString& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return FALSE;
    const pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return FALSE;
    }
    if (middle == 0) {
        // The middle process exits at once, so the program is nobody's child to wait for.
        if (fork() == 0) {
            // In its own group the program is not hit by signals meant for ours, such as Ctrl+C in
            // the terminal.
            setpgid(0, 0);
            execvp(argv[0], argv.data());
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            // _exit skips the exit handlers and stdio buffers inherited from the parent, which
            // would otherwise run or be flushed twice.
            _exit(127);
        }
        _exit(0);
    }
    // The parent must drop its own write end, or the read below would never see end of file.
    close(report[1]);
    int status = 0;
    // Reaps the middle process, which ends at once, so this does not wait for the program itself.
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return got == 0 ? TRUE : FALSE;
}

AfxProcessEnd AfxRunProcess(const std::vector<CString>& arguments, int& exitCode)
{
    // Stays -1 unless the program exits by itself.
    exitCode = -1;
    if (arguments.empty() || arguments[0].IsEmpty()) return AfxProcessEnd::notStarted;
    std::vector<char*> argv;
    for (const CString& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return AfxProcessEnd::notStarted;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return AfxProcessEnd::notStarted;
    }
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0) dup2(nothing, 0);
        execvp(argv[0], argv.data());
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    ssize_t got;
    // Returns as soon as exec has succeeded or failed; the wait for the program's end is the
    // waitpid below.
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    int status = 0;
    // Comes before the test of got, so that a child whose exec failed is reaped too.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe, not the status, tells a failed start: a program that itself exits with 127 is
    // reported as exited with exitCode 127.
    if (got != 0) return AfxProcessEnd::notStarted;
    if (!WIFEXITED(status)) return AfxProcessEnd::crashed;
    exitCode = WEXITSTATUS(status);
    return AfxProcessEnd::exited;
}

namespace {

// The user's folder comes before the system's, so its entries win. Unset and empty variables both
// get the defaults, and empty parts are dropped: "/a::/b" gives /a and /b.
QStringList DataDirs()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString home = environment.value("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + "/.local/share";
    QString dirs = environment.value("XDG_DATA_DIRS");
    if (dirs.isEmpty()) dirs = "/usr/local/share:/usr/share";
    return QStringList{home} + dirs.split(':', Qt::SkipEmptyParts);
}

// In order of precedence: the user's configuration, the system's, then the applications folders of
// the data folders.
QStringList MimeAppsLists()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString configHome = environment.value("XDG_CONFIG_HOME");
    if (configHome.isEmpty()) configHome = QDir::homePath() + "/.config";
    QString configDirs = environment.value("XDG_CONFIG_DIRS");
    if (configDirs.isEmpty()) configDirs = "/etc/xdg";
    QStringList lists{configHome + "/mimeapps.list"};
    for (const QString& dir : configDirs.split(':', Qt::SkipEmptyParts)) lists << dir + "/mimeapps.list";
    for (const QString& dir : DataDirs()) lists << dir + "/applications/mimeapps.list";
    return lists;
}

// The value of the key in the section of an ini-like file, read by hand: desktop files are no INI files.
QString EntryValue(const QString& path, const QString& section, const QString& key)
{
    std::string text;
    AfxReadRegularFile(path.toStdString().c_str(), text);
    std::istringstream in(std::move(text));
    std::string line;
    bool inSection = false;
    // The key must start the line and be followed directly by "=", so "Exec" matches neither
    // "TryExec=" nor "Exec[de]=". The first match in the section is returned.
    const std::string wanted = key.toStdString() + "=";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inSection = line == "[" + section.toStdString() + "]";
            continue;
        }
        if (inSection && line.rfind(wanted, 0) == 0) return QString::fromStdString(line.substr(wanted.size()));
    }
    return {};
}

}  // namespace

CString AfxFindAssociatedProgram(const char* documentPath)
{
    const QString type = QMimeDatabase().mimeTypeForFile(QString::fromUtf8(documentPath)).name();
    QString desktopIds;
    // The first list that names a default for the type decides; the later ones are not read.
    for (const QString& list : MimeAppsLists()) {
        desktopIds = EntryValue(list, "Default Applications", type);
        if (!desktopIds.isEmpty()) break;
    }
    // The value may hold several ids, as in "a.desktop;b.desktop;". They are tried in order, each
    // in every data folder, until an entry with a program is found.
    for (const QString& id : desktopIds.split(';', Qt::SkipEmptyParts)) {
        for (const QString& dir : DataDirs()) {
            const QString entry = dir + "/applications/" + id;
            if (!QFileInfo::exists(entry)) continue;
            const QString exec = EntryValue(entry, "Desktop Entry", "Exec").trimmed();
            // "viewer %U" gives "viewer"; the field codes and options are dropped.
            const QString program = exec.section(' ', 0, 0);
            if (program.isEmpty()) continue;
            const QString found = QStandardPaths::findExecutable(program);
            return (found.isEmpty() ? program : found).toStdString();
        }
    }
    return {};
}
