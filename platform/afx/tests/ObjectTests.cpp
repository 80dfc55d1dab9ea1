/*
 * Checks the runtime class records that the DECLARE and IMPLEMENT macros attach to CObject
 * classes. Shape, Circle and Ring form one chain with a different macro pair at each level, and
 * Other stands beside it as an unrelated class. The tests read the records, create objects through
 * them, walk the base chain and look classes up by name, including one registered by hand for the
 * length of a scope.
 */
#include "Archive.h"
#include "Object.h"

#include <gtest/gtest.h>

#include <memory>

// Test classes live outside an anonymous namespace: the macros define members that tests need not call.
class CObjTestShape : public CObject {
    // This pair gives a name and a base but no way to create objects: CreateObject() returns null
    // for this class.
    DECLARE_DYNAMIC(CObjTestShape)
};
IMPLEMENT_DYNAMIC(CObjTestShape, CObject)

class CObjTestCircle : public CObjTestShape {
    DECLARE_DYNCREATE(CObjTestCircle)
};
IMPLEMENT_DYNCREATE(CObjTestCircle, CObjTestShape)

class CObjTestRing : public CObjTestCircle {
    // Can be created and serialized. The schema number below carries the VERSIONABLE_SCHEMA flag
    // beside version 2, and the record keeps both.
    DECLARE_SERIAL(CObjTestRing)
};
IMPLEMENT_SERIAL(CObjTestRing, CObjTestCircle, VERSIONABLE_SCHEMA | 2)

class CObjTestOther : public CObject {
    DECLARE_SERIAL(CObjTestOther)
};
IMPLEMENT_SERIAL(CObjTestOther, CObject, 1)

TEST(RuntimeClass, RecordsNameSchemaAndBase)
{
    struct Case {
        const CRuntimeClass* cls;
        const char* name;
        UINT schema;
        const CRuntimeClass* base;
        bool creatable;
    };
    // Schema 0xFFFF marks a class that is not serializable. Being creatable is separate: Circle
    // has 0xFFFF and a create function all the same.
    const Case cases[] = {
        {RUNTIME_CLASS(CObject), "CObject", 0xFFFF, nullptr, false},
        {RUNTIME_CLASS(CObjTestShape), "CObjTestShape", 0xFFFF, RUNTIME_CLASS(CObject), false},
        {RUNTIME_CLASS(CObjTestCircle), "CObjTestCircle", 0xFFFF, RUNTIME_CLASS(CObjTestShape), true},
        {RUNTIME_CLASS(CObjTestRing), "CObjTestRing", VERSIONABLE_SCHEMA | 2, RUNTIME_CLASS(CObjTestCircle), true},
        {RUNTIME_CLASS(CObjTestOther), "CObjTestOther", 1, RUNTIME_CLASS(CObject), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.cls->m_lpszClassName, c.name);
        EXPECT_EQ(c.cls->m_wSchema, c.schema);
        EXPECT_EQ(c.cls->m_pBaseClass, c.base);
        EXPECT_EQ(c.cls->m_pfnCreateObject != nullptr, c.creatable);
        // The lookup must give the very same record, since classes are compared by the address of
        // their record.
        EXPECT_EQ(CRuntimeClass::FromName(c.name), c.cls);
    }
    EXPECT_EQ(RUNTIME_CLASS(CObjTestRing)->m_nObjectSize, int(sizeof(CObjTestRing)));
}

TEST(RuntimeClass, CreatesObjectsOfTheirOwnClass)
{
    // The caller owns the new object, hence the unique_ptr.
    std::unique_ptr<CObject> circle(RUNTIME_CLASS(CObjTestCircle)->CreateObject());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetRuntimeClass(), RUNTIME_CLASS(CObjTestCircle));

    std::unique_ptr<CObject> ring(CRuntimeClass::FromName("CObjTestRing")->CreateObject());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->GetRuntimeClass(), RUNTIME_CLASS(CObjTestRing));

    EXPECT_EQ(RUNTIME_CLASS(CObjTestShape)->CreateObject(), nullptr);
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChain)
{
    CObjTestRing ring;
    CObjTestOther other;
    EXPECT_TRUE(ring.IsKindOf(RUNTIME_CLASS(CObjTestRing)));
    EXPECT_TRUE(ring.IsKindOf(RUNTIME_CLASS(CObjTestCircle)));
    EXPECT_TRUE(ring.IsKindOf(RUNTIME_CLASS(CObjTestShape)));
    EXPECT_TRUE(ring.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(ring.IsKindOf(RUNTIME_CLASS(CObjTestOther)));
    EXPECT_FALSE(other.IsKindOf(RUNTIME_CLASS(CObjTestShape)));
    // Derivation runs one way: a base is not derived from its own subclass.
    EXPECT_FALSE(RUNTIME_CLASS(CObjTestShape)->IsDerivedFrom(RUNTIME_CLASS(CObjTestRing)));

    EXPECT_TRUE(ring.IsSerializable());
    // Serializability is not a matter of the base chain: Ring has it, while its direct base Circle
    // does not.
    EXPECT_FALSE(CObjTestCircle().IsSerializable());
}

TEST(RuntimeClass, LookupByNameIsExact)
{
    EXPECT_EQ(CRuntimeClass::FromName("CObjTestNoSuchClass"), nullptr);
    // The case of the letters counts, and the empty and null names below give null as well.
    EXPECT_EQ(CRuntimeClass::FromName("cobjtestring"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(RuntimeClass, RegistrationLastsWhileItsLibraryIsLoaded)
{
    // A record filled in by hand, without the macros. It is static, so it outlives its
    // registration.
    static CRuntimeClass classPlugIn = {"CObjTestPlugIn", 8, 1, nullptr, RUNTIME_CLASS(CObject), nullptr};
    {
        RuntimeClassRegistration registration(&classPlugIn);
        EXPECT_EQ(CRuntimeClass::FromName("CObjTestPlugIn"), &classPlugIn);
        EXPECT_EQ(CRuntimeClass::FromName("CObjTestOther"), RUNTIME_CLASS(CObjTestOther));
    }
    // The end of the scope takes out this one class and leaves the others findable.
    EXPECT_EQ(CRuntimeClass::FromName("CObjTestPlugIn"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CObjTestOther"), RUNTIME_CLASS(CObjTestOther));
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), RUNTIME_CLASS(CObject));
}
