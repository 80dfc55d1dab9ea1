// The command texts of the design history: each step keeps the texts it ran, and roles remember the literal that
// gave their value.
#include "History.h"
#include "Model.h"

namespace kit {

// The literal is stored at once, but the role has to queue for its text id, which
// stampWaitingRoles hands out later.
void noteRoleLiteral(Model& model, int body, int role, int literal)
{
    if (literal < 0)
        return;
    editBodyRecords(model, body).roles.at(role).originLiteral = literal;
    state().stepWaits.roles.push_back({model.number, body, role});
}

void noteDimensionsAltered(const Model& model)
{
    state().stepWaits.alteredModels.insert(model.number);
}

// Uses up a part id even when no role waits; entries of other models stay queued.
int stampWaitingRoles(Model& model)
{
    const int id = ++model.history.lastPart;
    auto& waiting = state().stepWaits.roles;
    std::erase_if(waiting, [&](const StepWaits::Role& wait) {
        if (wait.model != model.number)
            return false;
        // Body numbers start at 1: body 3 is bodies[2], and a number past the end gives null.
        const Body* body = wait.body <= static_cast<int>(model.content.bodies.size())
                               ? model.content.bodies[wait.body - 1].get()
                               : nullptr;
        if (body && body->live && body->roles.isLive(wait.role))
            editBodyRecords(model, wait.body).roles.at(wait.role).originText = id;
        // Dropped even if the body or role is gone, so no later step stamps it.
        return true;
    });
    return id;
}

HistoryNode* addCommandStep(Model& model, const std::string& label, const std::string& text)
{
    // Comes first because the command part must carry the same id as the roles' originText.
    const int id = stampWaitingRoles(model);
    HistoryNode* node = addHistoryNode(model, label, {CommandPart{id, text}});
    if (state().stepWaits.alteredModels.count(model.number))
        node->bits |= kAlterationBit;
    return node;
}

void dropStepWaits()
{
    state().stepWaits = StepWaits();
}

}  // namespace kit
