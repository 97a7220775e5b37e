#pragma once
// The hand: the view itself does the panning (as over the rulers); the tool
// only keeps the other tools' clicks away.
#include "tools/Tool.h"

class PanTool : public Tool {
public:
    static constexpr int kMode = 10;
    int Mode() const override { return kMode; }
    std::string HintKey(ToolHost&) const override { return "hint.hand"; }
};
