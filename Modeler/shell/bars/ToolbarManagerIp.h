// CToolbarManagerIp: the one toolbar of a 3D document edited in place inside another program's
// window, docked at the top of that window's frame. It keeps the command's name, prompt and
// coordinates, which the in-place frame shows through its update handlers.
#pragma once

#include "shell/ToolbarManagerEx.h"

class CToolbarManagerIp : public CToolbarManagerEx {
    DECLARE_DYNAMIC(CToolbarManagerIp)
public:
    CToolbarManagerIp();

protected:
    bool UsesToolBarDockContext() const override { return false; }
    void ApplyDefaultLayout() override;
};
