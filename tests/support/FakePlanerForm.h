#pragma once
// A planner window reduced to its state: edit texts, info labels, unit, span.
#include <map>

#include "app/PlanerForm.h"

class FakePlanerForm : public cPlanerForm {
public:
    std::map<FormEdit, std::string> edits;
    std::string radius, radiusHeight;
    int unit = 0;
    int span = 30;

    std::string EditText(FormEdit e) const override {
        auto it = edits.find(e);
        return it == edits.end() ? std::string() : it->second;
    }
    void SetEditText(FormEdit e, const std::string& t) override { edits[e] = t; }
    void SetInfoTexts(const std::string& r, const std::string& h) override {
        radius = r;
        radiusHeight = h;
    }
    int UnitMode() const override { return unit; }
    int ViewSpan() const override { return span; }
    std::string Lookup(const std::string& key) const override { return key == "_ft" ? "ft" : "m"; }
    const RasterImage* Watermark() const override { return nullptr; }
};
