// 39003: the active view's picture handed to the capture library, which offers to save it or copy it.
#pragma once

#include "framework/ModelCommand.h"

class CScreenCaptureCommand : public CModelCommand {
public:
    explicit CScreenCaptureCommand(int id = 39003) : CModelCommand(id) {}
    int OnCommand() override;
};
