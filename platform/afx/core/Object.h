// CObject and run-time classes. A class with a run-time class record can tell its class, test its
// ancestry (IsKindOf), be created by its record (DYNCREATE) and be written to and read from an
// archive as an object (SERIAL).
//
// Every record is registered, while its library loads, in one list per process, so an archive can
// find a class by the name it stores; a library that unloads takes its classes out again.
//
//   class CShape : public CObject { DECLARE_SERIAL(CShape) ... };
//   IMPLEMENT_SERIAL(CShape, CObject, 1)      // in CShape.cpp, which includes Archive.h
//   if (p->IsKindOf(RUNTIME_CLASS(CShape))) ...
#pragma once

#include "AfxTypes.h"

class CArchive;
class CObject;

// Set in a SERIAL class's schema: objects of other schemas load too, and their Serialize asks
// CArchive::GetObjectSchema which one it reads.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;   // 0xFFFF for classes that are not serialisable
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;   // the next registered class

    // A new object of the class; null for a class that cannot be created.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // The registered class of that name (case-sensitive); null when there is none.
    static CRuntimeClass* FromName(const char* lpszClassName);
};

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static CRuntimeClass classCObject;

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};

// Enters a class in the process's class list for as long as its library is loaded.
class RuntimeClassRegistration {
public:
    explicit RuntimeClassRegistration(CRuntimeClass* pClass);
    ~RuntimeClassRegistration();
    RuntimeClassRegistration(const RuntimeClassRegistration&) = delete;
    RuntimeClassRegistration& operator=(const RuntimeClassRegistration&) = delete;

private:
    CRuntimeClass* m_pClass;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                       \
public:                                                                                                   \
    static CRuntimeClass class##class_name;                                                               \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                     \
    DECLARE_DYNAMIC(class_name)                                                                           \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                        \
    DECLARE_DYNCREATE(class_name)                                                                         \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                              \
    CRuntimeClass class_name::class##class_name = {                                                       \
        #class_name, int(sizeof(class_name)), wSchema, pfnNew, RUNTIME_CLASS(base_class_name), nullptr};  \
    static const RuntimeClassRegistration kiravelRegister##class_name(RUNTIME_CLASS(class_name));         \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                    \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                  \
    CObject* class_name::CreateObject() { return new class_name; }                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// The archive's operator>> for the class pointer reads an object of the class or a derived class.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                            \
    CObject* class_name::CreateObject() { return new class_name; }                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)                \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                                  \
    {                                                                                                     \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                         \
        return ar;                                                                                        \
    }
