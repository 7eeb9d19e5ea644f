/*
 * Both lookups search linearly in document order and throw on a miss, so a returned reference
 * points to an element or attribute that the tree owns.
 */
#include "app/media/XmlDocument.h"

namespace pintu::Zaltor::Xml {

const XmlElement& XmlElementList::operator[](std::string_view name) const {
    const auto found = std::ranges::find(elements_, name, &XmlElement::name);
    if (found == elements_.end()) throw XmlParserException("No element found with this index: " + std::string(name));
    // One dereference is for the iterator, the other for the unique_ptr.
    return **found;
}

const XmlAttribute& XmlElement::operator[](std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    if (found != attributes.end()) return *found;
    throw XmlParserException("No attribute found with index: " + std::string(attributeName));
}

}  // namespace pintu::Zaltor::Xml
