// CSite: the site frame, frame 1 of every model. It is a work frame in every respect (building,
// drawing, picking, deletion) and is named "敷地".
#pragma once

#include "Frame.h"

class CSite : public CFrame {
    DECLARE_SERIAL(CSite)
public:
    CSite();
};
