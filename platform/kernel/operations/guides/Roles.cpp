// Dimension roles of a body's tables made by hand: prMrl makes the role, prArl names what it measures.
#include "Arguments.h"
#include "KitError.h"
#include "KitModel.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

extern "C" {

// The role starts without members. It holds a copy of the dimension record, and prArl later adds
// what it measures.
void prMrl(int body, int* role, RoleDim* rec)
try {
    clearOut(role);
    if (!given(role, rec))
        return;
    const BodyInModel found = currentModelBody(body);
    if (!found)
        return;
    RoleEntry entry;
    entry.dimension = *rec;
    *role = editBodyRecords(*found.model, body).roles.append(entry);
    noteEntity(*found.model, body, kRoleKind, *role, kNew);
} catch (...) {
    kit::failed();
}

void prArl(int body, int role, int kind1, int n1, int kind2, int n2)
try {
    const BodyInModel found = currentModelBody(body);
    if (!found || !liveEntry(found.body->roles, role))
        return;
    Body& b = editBodyRecords(*found.model, body);
    // Member records of all the body's roles share one table, and a role lists its own by position
    // counted from 1. The size after the push is that position: with two records present, the new
    // one becomes 3.
    b.roleMembers.push_back({kind1, n1, kind2, n2});
    b.roles.at(role).members.push_back(static_cast<int>(b.roleMembers.size()));
    noteEntity(*found.model, body, kRoleKind, role, kChanged);
} catch (...) {
    kit::failed();
}

}  // extern "C"
