// Loads archives built from the fuzzer's bytes: each step reads an operation byte, then a string,
// count, number, raw block, class or object of the classes below. Malformed data may only raise
// CArchiveException.
#include "Archive.h"
#include "MemFile.h"
#include "StringArray.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// The classes keep every live object listed so each run frees what it loaded.
static std::set<CObject*>& LiveObjects()
{
    static std::set<CObject*> live;
    return live;
}

class CFuzzLeaf : public CObject {
    DECLARE_SERIAL(CFuzzLeaf)
public:
    CFuzzLeaf() { LiveObjects().insert(this); }
    ~CFuzzLeaf() override { LiveObjects().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading()) ar >> m_value >> m_weight;
    }
    int m_value = 0;
    double m_weight = 0;
};
IMPLEMENT_SERIAL(CFuzzLeaf, CObject, 1)

// Two references it does not own, and a schema-dependent name.
class CFuzzNode : public CObject {
    DECLARE_SERIAL(CFuzzNode)
public:
    CFuzzNode() { LiveObjects().insert(this); }
    ~CFuzzNode() override { LiveObjects().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading()) {
            if (ar.GetObjectSchema() >= 2) ar >> m_name;
            ar >> m_pFirst >> m_pSecond;
        }
    }
    CString m_name;
    CObject* m_pFirst = nullptr;
    CObject* m_pSecond = nullptr;
};
IMPLEMENT_SERIAL(CFuzzNode, CObject, VERSIONABLE_SCHEMA | 2)

static void LoadStep(CArchive& ar, BYTE operation)
{
    switch (operation % 10) {
    case 0: {
        CString text;
        ar >> text;
        break;
    }
    case 1: ar.ReadCount(); break;
    case 2: {
        int i;
        WORD w;
        short s;
        ar >> i >> w >> s;
        break;
    }
    case 3: {
        double d;
        float f;
        ar >> d >> f;
        break;
    }
    case 4: ar.ReadObject(nullptr); break;
    case 5: ar.ReadObject(RUNTIME_CLASS(CFuzzNode)); break;
    case 6: {
        CStringArray texts;
        texts.Serialize(ar);
        break;
    }
    case 7: {
        BYTE block[300];
        ar.Read(block, operation);
        break;
    }
    case 8: ar.SerializeClass(RUNTIME_CLASS(CObject)); break;
    default: ar.ReadObject(RUNTIME_CLASS(CFuzzLeaf)); break;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<BYTE> bytes(data, data + size);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load, 128);
        BYTE operation = 0;
        while (ar.Read(&operation, 1) == 1) LoadStep(ar, operation);
    } catch (CArchiveException* e) {
        e->Delete();
    }
    while (!LiveObjects().empty()) delete *LiveObjects().begin();
    return 0;
}
