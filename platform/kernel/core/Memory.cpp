// The kit allocator, a thin wrapper over malloc so that db_Realloc and db_Free accept every kit array, and the
// frees of the kit's topological lists.
#include <cstdlib>

#include "KitCore.h"
#include "KitError.h"

namespace {

// A request for zero bytes becomes one byte, so null means only that memory ran out; kitArray thus
// gets a real block for an empty list.
void* allocate(size_t bytes)
{
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (!p)
        kit::raiseFatal(kit::kErrNoMemory);
    return p;
}

void* reallocate(void* p, size_t bytes)
{
    // On failure realloc leaves the old block as it was, so the caller still owns p and must free
    // it. A null p makes this a plain allocation.
    void* q = std::realloc(p, bytes == 0 ? 1 : bytes);
    if (!q)
        kit::raiseFatal(kit::kErrNoMemory);
    return q;
}

}  // namespace

extern "C" {

void* db_Malloc(size_t bytes)
try {
    return allocate(bytes);
} catch (...) {
    return kit::failed(nullptr);
}

void* db_Realloc(void* p, size_t bytes)
try {
    return reallocate(p, bytes);
} catch (...) {
    return kit::failed(nullptr);
}

void db_Free(void* p)
try {
    std::free(p);
} catch (...) {
    kit::failed();
}

void* pr_Malloc(size_t bytes)
try {
    return allocate(bytes);
} catch (...) {
    return kit::failed(nullptr);
}

void* pr_Realloc(void* p, size_t bytes)
try {
    return reallocate(p, bytes);
} catch (...) {
    return kit::failed(nullptr);
}

void pr_Free(void* p)
try {
    std::free(p);
} catch (...) {
    kit::failed();
}

// Frees the pairs but not the EdgeSeq itself, which may be an element of a table's array. Clearing
// the pointer and count lets the same sequence be freed again without effect.
void rb_FreeEdseq(EdgeSeq* s)
try {
    if (!s)
        return;
    std::free(s->pairs);
    s->pairs = nullptr;
    s->count = 0;
} catch (...) {
    kit::failed();
}

void rb_FreeEstab(EdgeSeqTable* t)
try {
    if (!t)
        return;
    // The pairs of each sequence go first, because the array that holds their pointers is freed
    // next. A null array skips the loop whatever the count says.
    for (int i = 0; t->sequences && i < t->count; ++i)
        rb_FreeEdseq(&t->sequences[i]);
    std::free(t->sequences);
    t->sequences = nullptr;
    t->count = 0;
} catch (...) {
    kit::failed();
}

// Frees the loops array and resets the set to empty; the FaceSet itself stays with the caller.
void rb_FreeFcset(FaceSet* s)
try {
    if (!s)
        return;
    std::free(s->loops);
    s->loops = nullptr;
    s->count = 0;
} catch (...) {
    kit::failed();
}

}  // extern "C"
