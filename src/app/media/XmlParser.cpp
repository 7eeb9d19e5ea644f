/*
 * Builds the element tree in one forward pass. The input is decoded to UTF-32, and the helpers
 * shorten a view of it from the front, so the decoded text must outlive the view. Parse keeps a
 * pointer to the innermost open element: an opening tag moves it down, a closing tag moves it back
 * to the parent. Signs that no branch wants are skipped one at a time.
 */
#include "app/media/XmlParser.h"

#include <clocale>
#include <cwctype>

#include "engine/storage/Files.h"

namespace pintu::Zaltor::Xml {
namespace {

using Reader = XmlParser::Reader;

/// A tree is freed recursively, so its depth must stay far from the stack's.
constexpr int kDeepestNesting = 256;

bool IsLetterOrDigit(char32_t c) {
    // The process's own locale may know ASCII only.
    static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return kUnicode ? iswalnum_l(c, kUnicode) : std::iswalnum(c);
}

[[noreturn]] void FailAtEnd() {
    throw XmlParserException("Unexpected end of input");
}

// On a mismatch the reader stays untouched, so callers can try one token after another.
bool Take(Reader& reader, Reader expected) {
    if (!reader.starts_with(expected)) return false;
    reader.remove_prefix(expected.size());
    return true;
}

// Callers pass the result of a find straight in; npos means the sign they looked for never comes.
std::string TakeText(Reader& reader, size_t length) {
    if (length == Reader::npos) FailAtEnd();
    std::string text = EncodeUtf8(reader.substr(0, length));
    reader.remove_prefix(length);
    return text;
}

/// Reads an opening tag from its name on, and answers whether the element stays open.
bool ReadOpeningTag(Reader& reader, XmlElement& element) {
    element.name = XmlParser::ReadAlphanumericalName(reader);
    while (true) {
        TakeText(reader, reader.find_first_not_of(U" \t\r\n"));
        if (Take(reader, U">")) return true;
        // The ">" of "/>" stays in the reader, and Parse skips it as a stray sign.
        if (Take(reader, U"/")) return false;
        element.AddAttribute(XmlParser::ReadAttribute(reader, element));
    }
}

}  // namespace

XmlDocument XmlParser::Parse() const {
    const std::u32string text = DecodeUtf8(ReadInput());
    Reader reader = text;
    Take(reader, U"\uFEFF");
    // Without a line break the find gives npos, and removing more than the view holds is
    // undefined, hence the min.
    if (reader.starts_with(U"<?")) reader.remove_prefix(std::min(reader.find_first_of(U"\r\n"), reader.size()));

    XmlDocument document;
    XmlElement* current = nullptr;
    int depth = 0;
    while (!reader.empty()) {
        // "</" and "<!" must be tried before "<", which would match them too.
        if (Take(reader, U"</")) {
            if (!current || ReadAlphanumericalName(reader) != current->name)
                throw XmlParserException("Tag not matching");
            current = current->parent;
            --depth;
        } else if (Take(reader, U"<!")) {
            TakeText(reader, reader.find(U"-->"));
        } else if (Take(reader, U"<")) {
            auto element = std::make_unique<XmlElement>();
            XmlElement* const parent = element->parent = current;
            if (ReadOpeningTag(reader, *element)) {
                // Self-closing elements do not count, as they never become current. The 257th
                // element open at once throws.
                if (++depth > kDeepestNesting) throw XmlParserException("Elements are nested too deeply");
                current = element.get();
            }
            if (parent) {
                parent->AddChild(std::move(element));
            } else {
                // No element is open here, so current holds no pointer into an earlier root that
                // this replaces.
                document.rootNode = std::move(element);
            }
        } else if (current && IsLetterOrDigit(reader.front())) {
            // In "<a> (5) x</a>" the space and the bracket are skipped, and the content becomes
            // "5) x".
            current->content = ReadName(reader, U'<');
        } else {
            reader.remove_prefix(1);
        }
    }
    if (current) FailAtEnd();
    return document;
}

std::string XmlParser::ReadAlphanumericalName(Reader& reader) {
    const auto end = std::ranges::find_if(reader, [](char32_t c) { return c != U'_' && !IsLetterOrDigit(c); });
    return TakeText(reader, static_cast<size_t>(end - reader.begin()));
}

std::string XmlParser::ReadName(Reader& reader, char32_t stopSign) {
    return TakeText(reader, reader.find(stopSign));
}

XmlAttribute XmlParser::ReadAttribute(Reader& reader, const XmlElement& element) {
    std::string name = ReadAlphanumericalName(reader);
    if (!Take(reader, U"=\"")) throw XmlParserException("Invalid XML attribute syntax.");
    std::string value = ReadName(reader, U'"');
    // The closing quote is surely there, since ReadName throws when it finds none.
    reader.remove_prefix(1);
    return {std::move(name), std::move(value), &element};
}

std::string XmlParser::ReadInput() const {
    if (inputType_ == InputType::Text) return input_;
    if (inputType_ != InputType::File) throw XmlParserException("No input type selected");
    if (auto content = files::Read(input_)) return std::move(*content);
    throw XmlParserException("Cannot read " + input_);
}

}  // namespace pintu::Zaltor::Xml
