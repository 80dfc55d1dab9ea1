/*
 * Builds a new model from groups of shells, each group giving a body and a frame at the world
 * origin. The model is pushed as current because the frame calls name no model, and it is popped
 * before its history starts.
 */
#include "ReadModels.h"

#include "History.h"
#include "KitModel.h"
#include "Model.h"
#include "Numbering.h"

namespace kit {

int createReadModel(const std::vector<std::vector<TopoDS_Shape>>& bodyShells)
{
    // Built as the current model, so the body-created callback sees the model it names.
    Model& created = createModel(gp_Ax3());
    prPushModel(created.number);
    int firstFrame = 0;
    for (const std::vector<TopoDS_Shape>& shells : bodyShells) {
        int body = createBody(created);
        replaceShells(created, body, shells, nullptr);
        double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
        int frame = 0;
        prCreFrame(&frame, 0, origin, x, y);
        prAddFrame(frame, &body);
        if (!firstFrame) firstFrame = frame;
    }
    int previous = 0;
    // Skipped for an empty list, where no frame was made.
    if (firstFrame) prChgFrame(&firstFrame, &previous);
    prPopModel();
    startHistory(created);
    return created.number;
}

}  // namespace kit
