// One element of a parsed XML document; a node owns its children. Its entries are "_name", "_text", "@" + the name of
// each attribute, and a list for each name of a child element.
//
// A path alternates entry names and list indices: "root>0>item>2>@id". An index that is no integer, or outside its
// list, throws.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vuror {

class XMLNode;

/// The children of one name, in document order.
class XMLNodeList {
public:
    void Push(std::shared_ptr<XMLNode> node) { nodes_.push_back(std::move(node)); }
    /// Throws std::out_of_range when the list is empty.
    std::shared_ptr<XMLNode> Pop();

    int size() const { return static_cast<int>(nodes_.size()); }
    const XMLNode& at(int index) const;

private:
    std::vector<std::shared_ptr<XMLNode>> nodes_;
};

class XMLNode {
public:
    /// The bool is the `true` of an attribute that has no value.
    using Entry = std::variant<std::string, bool, XMLNodeList>;

    XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;
    ~XMLNode();  // NOLINT(bugprone-exception-escape): only when memory runs out

    const XMLNode* GetNode(std::string_view path) const;
    const XMLNodeList* GetNodeList(std::string_view path) const;
    std::optional<std::string> GetValue(std::string_view path) const;

    const Entry* Find(std::string_view key) const;

    void SetAttribute(const std::string& name, Entry value);
    void AppendText(std::string_view text);
    /// A child whose name is a key that holds something else ("_text") is returned but not entered.
    std::shared_ptr<XMLNode> AddChild(const std::string& name);

private:
    /// Where a path ends: at a node, at an entry of a node, or nowhere.
    struct Target {
        const XMLNode* node = nullptr;
        const Entry* entry = nullptr;
    };

    Target GetObject(std::string_view path) const;
    void MoveChildrenTo(XMLNodeList& list);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace vuror
