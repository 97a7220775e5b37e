#pragma once
// One instance of every tool of the crane view, found by the selector's code.
#include <memory>
#include <vector>

#include "tools/Tool.h"

class ToolBox {
public:
    ToolBox();
    ~ToolBox();
    // The select tool for a code no tool has.
    Tool& ForMode(int mode);

private:
    std::vector<std::unique_ptr<Tool>> tools;
};
