#include "ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

CShellOpenRecorder* g_pTopRecorder = nullptr;

}  // namespace

int AfxShellOpenFile(const char* path)
{
    std::error_code error;
    const std::filesystem::path file(path ? path : "");
    if (file.empty() || !std::filesystem::exists(file, error)) return SE_ERR_FNF;
    const CString absolute = std::filesystem::absolute(file, error).string();
    bool taken;
    if (CShellOpenRecorder* recorder = CShellOpenRecorder::Current())
        taken = recorder->Record(absolute);
    else
        taken = QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(absolute)));
    return taken ? SHELL_OPEN_SUCCEEDED : SE_ERR_NOASSOC;
}

CShellOpenRecorder::CShellOpenRecorder() : m_previous(g_pTopRecorder) { g_pTopRecorder = this; }

CShellOpenRecorder::~CShellOpenRecorder()
{
    for (CShellOpenRecorder** link = &g_pTopRecorder; *link; link = &(*link)->m_previous) {
        if (*link == this) {
            *link = m_previous;
            break;
        }
    }
}

CShellOpenRecorder* CShellOpenRecorder::Current()
{
    if (g_pTopRecorder) return g_pTopRecorder;
    if (!std::getenv("KIRAVEL_BATCH")) return nullptr;
    static CShellOpenRecorder s_batchRecorder{ProcessWide{}};
    return &s_batchRecorder;
}

bool CShellOpenRecorder::Record(const CString& path)
{
    m_opened.push_back(path);
    if (m_echo) std::fprintf(stderr, "open: %s\n", path.c_str());
    return m_takes;
}
