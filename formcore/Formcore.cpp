#include "Formcore.h"

#include "KitErrors.h"
#include "KitModel.h"
#include "KitStartCalls.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <system_error>

CFormcore* g_pcFormcore = nullptr;
int CFormcore::m_iCreateCount = 0;
int CFormcore::m_iRefCount = 0;

namespace {

constexpr std::size_t kPathBufferSize = 260;

}  // namespace

KitStartCalls& CurrentKitStartCalls()
{
    static KitStartCalls s_calls;
    return s_calls;
}

int KitTessellationFlags(int flags)
{
    if (flags & 0x1) flags = (flags & ~0x1) | 0x100;
    return flags;
}

CFormcore::CFormcore()
{
    if (!g_pcFormcore) g_pcFormcore = this;
    ++m_iCreateCount;
}

CFormcore::~CFormcore()
{
    if (--m_iCreateCount == 0) g_pcFormcore = nullptr;
}

int CFormcore::Initialize(void (*start)(void), void (*end)(void))
{
    if (m_iRefCount != 0) {
        ++m_iRefCount;
        return 1;
    }
    KitStartCalls& kit = CurrentKitStartCalls();
    kit.envFuncSet(KernelEnvValue);
    const int funcSet = kit.funcSet(start ? start : elInitElemNameFuncs, end ? end : elTermElemNameFuncs);
    const int core = kit.init(1);
    const int graphics = kit.graphicsInit(0);
    if (graphics != 0 || funcSet == -1 || core != 0) return 0;
    m_iRefCount = 1;
    return 1;
}

int CFormcore::Terminate()
{
    if (m_iRefCount == 1) {
        KitStartCalls& kit = CurrentKitStartCalls();
        kit.graphicsTerm(0);
        kit.term();
    }
    --m_iRefCount;
    return 1;
}

ioCiStat* CFormcore::ioInputObject(const char* text)
{
    return ::ioInputObject(text);
}

int CFormcore::prPushModel(int model)
{
    ::prPushModel(model);
    return dbErrPending() ? 0 : 1;
}

int CFormcore::prPopModel()
{
    ::prPopModel();
    return dbErrPending() ? 0 : 1;
}

int CFormcore::prChgModel(int* model, int* second)
{
    ::prChgModel(model, second);
    return dbErrPending() ? 0 : 1;
}

int CFormcore::prSelModel(int model)
{
    int scratch = 0;
    ::prChgModel(&model, &scratch);
    return dbErrPending() ? 0 : 1;
}

int CFormcore::prCreModel(int* model, int* second, char* name, dbMatrix* frame)
{
    ::prCreModel(model, second, name, frame);
    return dbErrPending() ? 0 : 1;
}

int CFormcore::prMevvl(int body, int* edge, int* vertex1, int* vertex2, int* loop, dbCurve* curve)
{
    ::prMevvl(body, edge, vertex1, vertex2, loop, curve);
    return dbErrPending() ? 0 : 1;
}

int CFormcore::prMng(int body, int loop)
{
    ::prMng(body, loop);
    return dbErrPending() ? 0 : 1;
}

int CFormcore::smGlueCurve(int body, int* loops, int n)
{
    db_Free(::smGlueCurve(body, loops, n));
    return dbErrPending() ? 0 : 1;
}

int CFormcore::sfTessellate(dbSurface* surface, int count, double tolerance, int flags, sfPolyPntTab* points,
                            dbPolygon* polygon)
{
    return ::sfTessellate(surface, count, tolerance, KitTessellationFlags(flags), points, polygon);
}

int CFormcore::sfTessellateMany(dbSurface* surfaces, int n, int count, double tolerance, int flags,
                                dbPolygon* polygons, int* done)
{
    return ::sfTessellateMany(surfaces, n, count, tolerance, KitTessellationFlags(flags), polygons, done);
}

int CFormcore::ReverseAttributeInheritSet(int value)
{
    const int previous = m_iReverseAttributeInherit;
    m_iReverseAttributeInherit = value;
    return previous;
}

int CFormcore::IsReverseAttributeInherit() const
{
    return m_iReverseAttributeInherit;
}

const char* CFormcore::KernelEnvValue(const char* name)
{
    static char s_szPath[kPathBufferSize];
    if (!name) return nullptr;
    if (const char* value = std::getenv(name)) return value;
    if (strcasecmp(name, "DB_SYS_DIR") != 0) return nullptr;
    std::error_code error;
    const std::string folder = std::filesystem::temp_directory_path(error).string();
    // A folder that does not fit the buffer with its terminator is not reported rather than cut short.
    if (error || folder.empty() || folder.size() >= kPathBufferSize) return nullptr;
    std::memcpy(s_szPath, folder.c_str(), folder.size() + 1);
    return s_szPath;
}
