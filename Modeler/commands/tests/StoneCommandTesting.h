// What the stone workflow's command tests share: a command that records the kernel texts it sends, and a point
// given to one of a command's arguments as a click would give it.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <string>
#include <vector>

template <class Base> class Recording : public Base {
public:
    explicit Recording(int id) : Base(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(text);
        return Base::SendCommandText(text, update);
    }
    std::vector<std::string> sent;
};

inline void GivePoint(CModelCommand& command, int argument, const CCoord& point)
{
    CPickArgument& target = *command.GetArgument(argument);
    target.AddPoint(point);
    target.SetInputState(kInputClicked);
    command.NextStep(kEventLButtonUp);
}
