#pragma once
// Texts: a click asks for the text and places it there.
#include "tools/Tool.h"

class TextTool : public Tool {
public:
    int Mode() const override;
    void MouseUp(ToolHost& host, const PointerEvent& e) override;
    std::string HintKey(ToolHost&) const override { return "hint.text"; }
};
