#include "base/Xml.h"

#include <pugixml.hpp>

#include "base/Markup.h"

namespace {

/// The parser and the walker keep no stack of their own, so a deep tree is safe to measure.
struct DepthGauge : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        isTooDeep = node.type() == pugi::node_element && depth() >= Markup::kMaxDepth;
        return !isTooDeep;
    }

    bool isTooDeep = false;
};

}  // namespace

void LoadXml(pugi::xml_document& document, std::string_view text) {
    document.reset();
    Markup::CheckSize(text);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        document.reset();
        throw Markup::Refusal(result.description());
    }
    DepthGauge gauge;
    document.traverse(gauge);
    if (gauge.isTooDeep) {
        document.reset();
        Markup::RefuseDepth();
    }
}

void CheckXml(std::string_view text) {
    pugi::xml_document document;
    LoadXml(document, text);
}
