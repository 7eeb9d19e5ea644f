#pragma once

#include <string>
#include <string_view>

#include "app/media/XmlDocument.h"

namespace pintu::Zaltor::Xml {

/// Reads a small dialect of XML: names of letters, digits and "_", values in double quotes, no entities, and text that
/// starts at its first letter or digit. Every failure is an XmlParserException.
class XmlParser {
public:
    enum class InputType { Text, File };

    /// `input` is the XML itself or the path of a file.
    XmlParser(InputType inputType, std::string input) : inputType_(inputType), input_(std::move(input)) {}

    XmlDocument Parse() const;

    /// The text that is still to be read; each operation below takes what it reads off its front.
    using Reader = std::u32string_view;
    static std::string ReadAlphanumericalName(Reader& reader);
    /// Up to, and without, the next `stopSign`.
    static std::string ReadName(Reader& reader, char32_t stopSign);
    static XmlAttribute ReadAttribute(Reader& reader, const XmlElement& element);

private:
    std::string ReadInput() const;

    InputType inputType_;
    std::string input_;
};

}  // namespace pintu::Zaltor::Xml
