#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pintu::Zaltor::Xml {

/// Every failure of parsing or of a lookup by name.
class XmlParserException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlElement;

/// One attribute, with its value exactly as it was written.
struct XmlAttribute {
    std::string name;
    std::string content;
    const XmlElement* parentNode = nullptr;
};

/// Elements in document order.
class XmlElementList {
public:
    /// The first element of that name; throws when there is none.
    const XmlElement& operator[](std::string_view name) const;
    const XmlElement& At(size_t index) const { return *elements_.at(index); }
    size_t size() const { return elements_.size(); }

private:
    friend struct XmlElement;
    std::vector<std::unique_ptr<XmlElement>> elements_;
};

/// One element, which owns its children.
struct XmlElement {
    /// The first attribute of that name; throws when there is none.
    const XmlAttribute& operator[](std::string_view attributeName) const;
    void AddChild(std::unique_ptr<XmlElement> element) { children.elements_.push_back(std::move(element)); }
    void AddAttribute(XmlAttribute attribute) { attributes.push_back(std::move(attribute)); }

    std::string name;
    XmlElementList children;
    XmlElement* parent = nullptr;
    std::vector<XmlAttribute> attributes;
    /// The last run of text in the element.
    std::optional<std::string> content;
};

/// What XmlParser makes of a text.
struct XmlDocument {
    /// None when the text holds no element.
    std::unique_ptr<XmlElement> rootNode;
};

}  // namespace pintu::Zaltor::Xml
