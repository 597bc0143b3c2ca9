/*
 * Stores an XML element as a map from keys to entries, each a text or a list of child nodes.
 * AddChild, SetAttribute and AppendText fill the map while a tree is built, and the getters read
 * it through GetObject, which follows a path such as "item>0>@id". Nodes are shared pointers, so a
 * child can outlive its parent.
 */
#include "core/xml/XMLNode.h"

#include <stdexcept>

#include "core/util/Numbers.h"
#include "platform/base/Text.h"

namespace vuror {
namespace {

constexpr const char* kNameKey = "_name";
constexpr const char* kTextKey = "_text";

}  // namespace

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
    if (nodes_.empty()) throw std::out_of_range("the list of XML nodes is empty");
    std::shared_ptr<XMLNode> last = std::move(nodes_.back());
    nodes_.pop_back();
    return last;
}

const XMLNode& XMLNodeList::at(int index) const {
    if (index < 0 || index >= size()) throw std::out_of_range("there is no XML node " + std::to_string(index));
    return *nodes_[index];
}

// The text entry exists from the start, so AppendText finds a string to add to.
XMLNode::XMLNode() : entries_{{kTextKey, std::string()}} {}

// Takes the tree apart level by level: plain recursion would overflow the stack on a deeply nested document. Only
// running out of memory can throw here, and that ends the process anyway.
XMLNode::~XMLNode() {  // NOLINT(bugprone-exception-escape)
    XMLNodeList doomed;
    MoveChildrenTo(doomed);
    while (doomed.size() > 0) {
        const std::shared_ptr<XMLNode> node = doomed.Pop();
        // A node that someone else still holds keeps its children. Any other node is emptied
        // before it is destroyed, so its own destructor finds nothing to descend into.
        if (node.use_count() == 1) node->MoveChildrenTo(doomed);
    }
}

void XMLNode::MoveChildrenTo(XMLNodeList& list) {
    for (auto& [key, entry] : entries_) {
        auto* children = std::get_if<XMLNodeList>(&entry);
        while (children && children->size() > 0) list.Push(children->Pop());
    }
}

const XMLNode* XMLNode::GetNode(std::string_view path) const {
    return GetObject(path).node;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view path) const {
    return std::get_if<XMLNodeList>(GetObject(path).entry);
}

std::optional<std::string> XMLNode::GetValue(std::string_view path) const {
    const auto* text = std::get_if<std::string>(GetObject(path).entry);
    return text ? std::optional(*text) : std::nullopt;
}

// Steps alternate between a key and an index: a key that leads to a list must be followed by a
// number to reach a node.
XMLNode::Target XMLNode::GetObject(std::string_view path) const {
    Target target{.node = this};
    for (const std::string& step : Split(path, ">")) {
        if (!target.node) {
            target = {.node = &std::get<XMLNodeList>(*target.entry).at(RequireInt(step))};
            continue;
        }
        target = {.entry = target.node->Find(step)};
        // A text or a missing key ends the walk, and later steps are ignored.
        if (!std::get_if<XMLNodeList>(target.entry)) break;
    }
    return target;
}

const XMLNode::Entry* XMLNode::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void XMLNode::SetAttribute(const std::string& name, Entry value) {
    // The "@" keeps an attribute apart from a child of the same name.
    entries_["@" + name] = std::move(value);
}

void XMLNode::AppendText(std::string_view text) {
    std::get<std::string>(entries_[kTextKey]) += text;
}

std::shared_ptr<XMLNode> XMLNode::AddChild(const std::string& name) {
    auto child = std::make_shared<XMLNode>();
    child->entries_[kNameKey] = name;
    Entry& siblings = entries_.try_emplace(name, XMLNodeList()).first->second;
    // If the name already holds a text, as "_text" does, the child is returned but not attached.
    if (auto* list = std::get_if<XMLNodeList>(&siblings)) list->Push(child);
    return child;
}

}  // namespace vuror
