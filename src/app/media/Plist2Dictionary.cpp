/*
 * Parses an XML property list and turns the dictionary under its root element into nested values.
 * `ReadDictionary` and `ReadValue` call each other down the tree and pass the depth along to bound
 * the recursion. Both file loaders go through `LoadXmlData`, where a file that cannot be read
 * becomes empty text and so throws as invalid XML.
 */
#include "app/media/Plist2Dictionary.h"

#include <pugixml.hpp>

#include "app/FileUtil.h"
#include "app/media/XmlDocument.h"
#include "engine/storage/Resources.h"

namespace pintu {
namespace {

using Zaltor::Xml::XmlParserException;

constexpr int kDeepestNesting = 256;

std::optional<PlistValue> ReadValue(pugi::xml_node node, int depth);

bool Is(pugi::xml_node node, std::string_view tag) {
    return node.name() == tag;
}

PlistDictionary ReadDictionary(pugi::xml_node dict, int depth) {
    // The dictionaries in a list are flat records.
    const bool isFlat = Is(dict.parent(), "array");
    PlistDictionary dictionary;
    std::string key = "key";
    for (const pugi::xml_node child : dict) {
        if (Is(child, "key")) key = child.text().get();
        // Only a directly nested dictionary is skipped here; a list inside a flat record is still
        // read.
        if (isFlat && Is(child, "dict")) continue;
        auto value = ReadValue(child, depth + 1);
        // A key element yields no value itself, so it only sets the name for what follows. Two
        // values after one key count as a duplicate too.
        if (value && !dictionary.emplace(key, std::move(*value)).second) {
            throw XmlParserException("Duplicate key in the property list: " + key);
        }
    }
    return dictionary;
}

std::optional<PlistValue> ReadValue(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting) throw XmlParserException("The property list is nested too deeply");
    // Integers stay text, and the caller converts them.
    if (Is(node, "string") || Is(node, "integer")) return std::string(node.text().get());
    if (Is(node, "dict")) return ReadDictionary(node, depth);
    // An element of another kind has no value and is left out of its list or dictionary.
    if (!Is(node, "array")) return std::nullopt;
    PlistList list;
    for (const pugi::xml_node child : node) {
        if (auto value = ReadValue(child, depth + 1)) list.push_back(std::move(*value));
    }
    return list;
}

}  // namespace

void Plist2Dictionary::LoadXmlData(std::string_view xml) {
    // Cleared first, so a load that throws leaves an empty dictionary and not the previous one.
    dicRoot.clear();
    pugi::xml_document document;
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw XmlParserException(fmt::format("Invalid property list: {}", result.description()));
    // Without a dictionary under the root, pugixml gives a null node, which reads as an empty
    // dictionary.
    dicRoot = ReadDictionary(document.document_element().child("dict"), 0);
}

void Plist2Dictionary::LoadFile(const std::string& fileName) {
    LoadXmlData(Resources::main().Read(fileName, Resources::Kind::Text).value_or(""));
}

void Plist2Dictionary::LoadFileAsset(const std::string& file) {
    LoadXmlData(FileUtil::ReadStringAsset(file).value_or(""));
}

}  // namespace pintu
