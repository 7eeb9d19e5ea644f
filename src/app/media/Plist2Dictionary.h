#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pintu {

struct PlistValue;
using PlistList = std::vector<PlistValue>;
using PlistDictionary = std::map<std::string, PlistValue>;

/// A text (integers are kept as text too), a list or a dictionary.
struct PlistValue : std::variant<std::string, PlistList, PlistDictionary> {
    using variant::variant;
};

/// Reads an XML property list into nested dictionaries and lists. Text that is no XML, a key given twice and absurd
/// nesting throw a Zaltor::Xml::XmlParserException.
class Plist2Dictionary {
public:
    void LoadXmlData(std::string_view xml);
    /// From a built-in text resource.
    void LoadFile(const std::string& fileName);
    /// From a packaged file.
    void LoadFileAsset(const std::string& file);

    PlistDictionary dicRoot;
};

}  // namespace pintu
