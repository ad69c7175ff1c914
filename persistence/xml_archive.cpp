/*
 * Turns values into XML elements and back for cereal, over a pugixml tree that the caller
 * supplies. Both archives keep a stack of open elements: StartNode pushes a child of the top one,
 * the text and number methods work on the top, and FinishNode pops it. A name set beforehand
 * applies to the next StartNode only. Numbers travel as text through WriteText and ReadText, which
 * also apply and undo the escaping. When writing, values without a name get a fixed element name;
 * when reading, they are matched by position. Reading reports bad input by throwing
 * SerializationError.
 */
#include "persistence/xml_archive.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "host/core/utf8.h"

namespace OrvaneEngine::Serialization {

namespace {

// Used for writing only: the input archive takes unnamed values by position and does not check
// that the element has this name.
constexpr const char* kItemName = "item";
constexpr const char* kEscapedMark = "escaped";

// A character an XML 1.0 file holds and gives back as written. A carriage return is a legal character
// but a reader turns CR LF into LF, so it does not come back.
constexpr bool Holds(char32_t c) noexcept {
    return c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || c >= 0x10000;
}

// The escaped form of `text` when it holds anything an XML file cannot give back (see the header),
// nothing when it can go in as it is.
std::optional<std::string> Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Built from the first byte on, with backslashes already doubled, because a character that
    // forces escaping may come only at the end. If none comes, the result is dropped and the
    // caller writes the original text.
    std::string out;
    bool needed = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = Host::Utf8SequenceAt(text, i, &c);
        if (length > 0 && Holds(c)) {
            if (text[i] == '\\') out += '\\';
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        needed = true;
        // A length of 0 means no sequence was decoded here, so one byte is escaped and decoding
        // resumes at the next. A decoded character that XML cannot hold is escaped byte by byte:
        // U+FFFE, stored as EF BF BE, becomes \xEF\xBF\xBE.
        for (std::size_t k = 0; k < (length > 0 ? length : 1); ++k, ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    if (!needed) return std::nullopt;
    return out;
}

int HexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text `escaped` stands for; nothing when a backslash in it is followed by neither a second one
// nor 'x' and two hexadecimal digits.
std::optional<std::string> Unescaped(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            out += escaped[i];
        } else if (i + 1 < escaped.size() && escaped[i + 1] == '\\') {
            out += '\\';
            // The check on i + 3 keeps both digits inside the text, so a cut-off "\x0" at the end
            // falls through to the failure branch.
            ++i;
        } else if (i + 3 < escaped.size() && escaped[i + 1] == 'x' && HexDigit(escaped[i + 2]) >= 0 &&
                   HexDigit(escaped[i + 3]) >= 0) {
            // For "\x0D" this is 0 * 16 + 13 = 13, a carriage return. Lower-case digits are
            // accepted too, although Escaped writes upper-case ones.
            out += static_cast<char>(HexDigit(escaped[i + 2]) * 16 + HexDigit(escaped[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

template <class T>
std::string NumberText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        // Must match the words ParseNumber accepts for bool.
        return value ? "true" : "false";
    } else {
        char buffer[64];
        // Narrow character types are numbers here, not characters.
        using Wide = std::conditional_t<sizeof(T) == 1 && std::is_integral_v<T>,
                                        std::conditional_t<std::is_signed_v<T>, int, unsigned>, T>;
        // Without the cast to Wide, to_chars would write a char as a character or not accept it;
        // with it, 'A' is written as 65. No terminator is added, so the string is built from the
        // end pointer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<Wide>(value));
        return std::string(buffer, result.ptr);
    }
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        // The comma stores the value and then yields true, so the return value means "parsed" and
        // not the bool that was read.
        if (text == "true" || text == "1") return value = true, true;
        if (text == "false" || text == "0") return value = false, true;
        return false;
    } else {
        using Wide = std::conditional_t<sizeof(T) == 1 && std::is_integral_v<T>,
                                        std::conditional_t<std::is_signed_v<T>, int, unsigned>, T>;
        Wide wide{};
        const auto result = std::from_chars(text.data(), text.data() + text.size(), wide);
        // from_chars stops at the first character it cannot use, so the end pointer must be
        // checked as well: "12px" would otherwise read as 12. Leading spaces and a plus sign are
        // refused too.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
        if constexpr (!std::is_same_v<Wide, T>) {
            // The one-byte types were parsed in a wider type, so their range is checked here:
            // "300" parses as unsigned but exceeds 255 and is refused for unsigned char. `value`
            // is left untouched on failure.
            if (wide < std::numeric_limits<T>::min() || wide > std::numeric_limits<T>::max()) return false;
        }
        value = static_cast<T>(wide);
        return true;
    }
}

}  // namespace

// --- Output

XmlOutputArchive::XmlOutputArchive(pugi::xml_node parent) : cereal::OutputArchive<XmlOutputArchive>(this) {
    // The parent stays at the bottom of the stack for the archive's lifetime; FinishNode does not
    // pop it.
    nodes_.push_back(parent);
}

void XmlOutputArchive::StartNode() {
    const char* name = nextName_ ? nextName_ : kItemName;
    // Cleared so that values nested inside this element do not inherit its name. Only the pointer
    // is held, so the name must stay alive until this point.
    nextName_ = nullptr;
    nodes_.push_back(nodes_.back().append_child(name));
}

void XmlOutputArchive::FinishNode() {
    if (nodes_.size() > 1) nodes_.pop_back();
}

void XmlOutputArchive::WriteText(std::string_view text) {
    pugi::xml_node node = nodes_.back();
    if (const std::optional<std::string> escaped = Escaped(text)) {
        node.append_attribute(kEscapedMark) = "1";
        // set_value takes a C string that ends at the first NUL. Escaped has already turned any
        // NUL into \x00, so neither this call nor the one below cuts the text short.
        node.append_child(pugi::node_pcdata).set_value(escaped->c_str());
        return;
    }
    node.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

template <class T>
void XmlOutputArchive::WriteNumber(T value) {
    WriteText(NumberText(value));
}

// --- Input

XmlInputArchive::XmlInputArchive(pugi::xml_node parent) : cereal::InputArchive<XmlInputArchive>(this) {
    nodes_.push_back({parent, {}});
}

void XmlInputArchive::StartNode() {
    Level& level = nodes_.back();
    pugi::xml_node child;
    if (nextName_) {
        // Takes the first child with that name and leaves lastUnnamed alone, so named reads do not
        // disturb the position in a list.
        child = level.node.child(nextName_);
        if (!child)
            throw SerializationError(std::string("the element <") + nextName_ + "> is missing in <" +
                                     level.node.name() + ">");
    } else {
        // An empty lastUnnamed means nothing has been taken yet, so the search starts at the first
        // child. The loop then steps over text and comments between elements.
        child = level.lastUnnamed ? level.lastUnnamed.next_sibling() : level.node.first_child();
        while (child && child.type() != pugi::node_element) child = child.next_sibling();
        if (!child) throw SerializationError(std::string("<") + level.node.name() + "> has too few elements");
        level.lastUnnamed = child;
    }
    nextName_ = nullptr;
    // push_back may move the stack's storage, so `level` must not be used after this line.
    nodes_.push_back({child, {}});
}

void XmlInputArchive::FinishNode() {
    if (nodes_.size() > 1) nodes_.pop_back();
}

std::string XmlInputArchive::ReadText() const {
    const pugi::xml_node node = nodes_.back().node;
    const char* text = node.text().get();
    // An absent attribute gives an empty value, so unmarked text is returned as it stands,
    // backslashes included.
    if (std::string_view(node.attribute(kEscapedMark).value()) != "1") return text;
    std::optional<std::string> unescaped = Unescaped(text);
    if (!unescaped)
        throw SerializationError("<" + std::string(node.name()) + "> holds \"" + text +
                                 "\", which is not a valid escaped text");
    return std::move(*unescaped);
}

template <class T>
void XmlInputArchive::ReadNumber(T& value) const {
    const std::string text = ReadText();
    if (!ParseNumber(std::string_view(text), value))
        throw SerializationError("<" + std::string(nodes_.back().node.name()) + "> holds \"" + text +
                                 "\", which is not a number of the expected kind");
}

std::size_t XmlInputArchive::ChildCount() const {
    std::size_t count = 0;
    // Counts elements of any name, just as the unnamed branch of StartNode takes them, so a list
    // of this size finds an element for each entry.
    for (pugi::xml_node child : nodes_.back().node.children())
        if (child.type() == pugi::node_element) ++count;
    return count;
}

// The template bodies are in this file, so other files can link only against the types
// instantiated here. Another arithmetic type, such as long double, needs its own line below.
#define ORVANE_XML_NUMBER(T)                                  \
    template void XmlOutputArchive::WriteNumber<T>(T value);  \
    template void XmlInputArchive::ReadNumber<T>(T & value) const;
ORVANE_XML_NUMBER(bool)
ORVANE_XML_NUMBER(char)
ORVANE_XML_NUMBER(signed char)
ORVANE_XML_NUMBER(unsigned char)
ORVANE_XML_NUMBER(short)
ORVANE_XML_NUMBER(unsigned short)
ORVANE_XML_NUMBER(int)
ORVANE_XML_NUMBER(unsigned)
ORVANE_XML_NUMBER(long)
ORVANE_XML_NUMBER(unsigned long)
ORVANE_XML_NUMBER(long long)
ORVANE_XML_NUMBER(unsigned long long)
ORVANE_XML_NUMBER(float)
ORVANE_XML_NUMBER(double)
#undef ORVANE_XML_NUMBER

}  // namespace OrvaneEngine::Serialization
