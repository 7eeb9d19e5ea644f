/*
 * Unfolds a template and the ones nested in it, depth first, into a single tree. ReadNode starts
 * from the nested template's root, or from an empty node, and Apply lays the object's own JSON
 * over it, coming back to ReadNode for children and to itself for overrides. Each file read takes
 * a fresh scope, which marks what that file states. The object count runs on through nested files,
 * so the limit holds for the whole tree.
 */
#include "engine/scene/PrefabReader.h"

#include <algorithm>
#include <deque>

#include "engine/scene/FieldValue.h"
#include "engine/storage/Resources.h"

namespace pintu {
namespace {

// Twelve levels of nested templates are read and a thirteenth throws, which is what stops a
// template that contains itself.
constexpr int kDeepestNesting = 12;
constexpr int kMostObjects = 20000;

// Finds the entry or appends one, so a repeated name keeps its first place in the list. The
// reference holds only until that list grows again.
template <class Entry>
Entry& EntryNamed(std::vector<Entry>& entries, std::string Entry::*key, const std::string& name) {
    const auto found = std::ranges::find(entries, name, key);
    if (found != entries.end()) return *found;
    Entry& added = entries.emplace_back();
    added.*key = name;
    return added;
}

// Searches level by level, so the object nearest the root wins over a deeper one of the same name.
// The root itself is never a match.
PrefabNode* NearestNamed(PrefabNode& root, const std::string& name) {
    std::deque<PrefabNode*> queue{&root};
    for (; !queue.empty(); queue.pop_front()) {
        for (PrefabNode& child : queue.front()->children) {
            if (child.name == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void Require(bool condition, const PrefabNode& node, const std::string& complaint) {
    if (!condition) throw TemplateError("object " + node.name + ": " + complaint);
}

}  // namespace

PrefabNode PrefabReader::Read(const Json& root) {
    if (!root.isObject()) throw TemplateError("it is not a JSON object");
    // Incremented first, so scopes begin at 1 and 0 stays free to mean "not set yet", which Apply
    // tests on a component.
    return ReadNode(root, ++lastScope_);
}

PrefabNode PrefabReader::ReadNode(const Json& json, PrefabNode::Scope scope) {
    if (++nodeCount_ > kMostObjects) throw TemplateError("it holds too many objects");
    PrefabNode node = json.Has("template") ? ReadNested(json["template"].String()) : PrefabNode();
    node.name = json["name"].String(node.name);
    if (node.name.empty()) throw TemplateError("an object has no name");
    // Comes after the scope that a nested root brought along: a button read as scope 2 within a
    // screen of scope 1 ends with {2, 1}.
    node.scopes.push_back(scope);
    Apply(node, json, scope);
    return node;
}

PrefabNode PrefabReader::ReadNested(const std::string& path) {
    if (++depth_ > kDeepestNesting) throw TemplateError("the template " + path + " is nested in itself");
    const auto text = Resources::main().Read(path, Resources::Kind::Template);
    if (!text) throw TemplateError("the nested template " + path + " is missing");
    PrefabNode node = Read(Json::Parse(*text, path + ".prefab"));
    --depth_;
    return node;
}

void PrefabReader::Apply(PrefabNode& node, const Json& json, PrefabNode::Scope scope) {
    // Overrides come first, so that they reach only the nested template's own objects.
    for (const auto& [name, changes] : json["overrides"].members()) {
        PrefabNode* target = NearestNamed(node, name);
        Require(target && changes.isObject(), node, "there is no object " + name + " to override");
        Apply(*target, changes, scope);
    }
    for (const auto& [key, value] : json.members()) {
        if (key == "children") {
            Require(value.isArray(), node, "children must be a list");
            for (const Json& child : value.items()) node.children.push_back(ReadNode(child, scope));
        } else if (key == "components") {
            Require(value.isObject(), node, "components must be an object");
            for (const auto& [type, fields] : value.members()) {
                Require(fields.isObject(), node, "the fields of " + type + " must be an object");
                PrefabNode::ComponentEntry& entry =
                    EntryNamed(node.components, &PrefabNode::ComponentEntry::type, type);
                // The file that first added the component stays its scope, while each field takes
                // the scope of the file that set it last. If a screen (1) overrides a field of a
                // button's (2) component, the component keeps 2 and the field gets 1.
                if (!entry.scope) entry.scope = scope;
                for (const auto& [field, given] : fields.members()) {
                    EntryNamed(entry.fields, &PrefabNode::Setting::name, field) = {field, given, scope};
                }
            }
        } else if (key != "name" && key != "template" && key != "overrides" && key != "comment") {
            // Appended even when the name is there already: the later setting is applied after the
            // earlier one, so a "rect" with only a "size" keeps the nested template's anchors.
            node.properties.push_back({key, value, scope});
        }
    }
}

}  // namespace pintu
