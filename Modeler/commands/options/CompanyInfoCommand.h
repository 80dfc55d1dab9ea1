// The company information (36010): the six company strings of the settings in Letterpane's company dialog;
// OK copies them back and writes the "CompanyInfo" section at once.
#pragma once

#include "framework/ModelCommand.h"

class CCompanyInfoCommand : public CModelCommand {
public:
    explicit CCompanyInfoCommand(int id = 36010) : CModelCommand(id) {}
    int OnCommand() override;
};
