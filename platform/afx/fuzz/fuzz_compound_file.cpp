// Opens the fuzzer's bytes as a compound file, the way the 3D document and drawing readers open theirs, and
// reads the "Contents" stream whole, twice. Bytes that are no compound file may only be refused with the file
// exception, a damaged stream only by a failed open; a stream may hold no more than the file did, and reads the
// same the second time.
#include "AfxException.h"
#include "CompoundFile.h"
#include "testing/InputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The whole stream, or false when it does not open.
bool ReadContents(CCompoundStorage& storage, std::size_t fileSize, std::vector<BYTE>& bytes)
{
    COleStreamFile stream;
    CFileException error;
    if (!stream.OpenStream(&storage, "Contents", CFile::modeRead | CFile::shareExclusive, &error)) {
        if (error.m_cause != CFileException::fileNotFound && error.m_cause != CFileException::invalidFile)
            std::abort();
        return false;
    }
    if (stream.GetLength() > fileSize)
        std::abort();
    bytes.resize(std::size_t(stream.GetLength()));
    if (!bytes.empty() && stream.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
        std::abort();
    return true;
}

}  // namespace

// libgsf leaks a directory entry when it refuses a damaged directory (scripts/lsan.supp names it); only the slow
// unwinder sees the library's frames that the suppression needs.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CInputFile input("fuzz.wjl");
    input.Write(data, size);
    std::unique_ptr<CCompoundStorage> storage;
    try {
        storage = CCompoundStorage::Open(input.Path().c_str());
    } catch (CFileException* e) {
        e->Delete();
        return 0;
    }
    std::vector<BYTE> first, second;
    if (!ReadContents(*storage, size, first))
        return 0;
    if (!ReadContents(*storage, size, second) || first != second)
        std::abort();
    return 0;
}
