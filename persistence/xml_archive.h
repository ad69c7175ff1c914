#pragma once
// XmlOutputArchive / XmlInputArchive: cereal archives that map an object onto an XML element tree,
// the serializer's XmlFile format.
//
//   struct Settings { int volume = 5; std::string name;
//       template <class A> void serialize(A& a) { a(CEREAL_NVP(volume), CEREAL_NVP(name)); } };
//   -> <Settings><volume>5</volume><name>...</name></Settings>
//
// Each named value (CEREAL_NVP / cereal::make_nvp) becomes a child element of that name; values without
// a name (the elements of a list) become "item" elements in order. A list reads back as many elements
// as its element holds children. Numbers are written in the shortest form that reads back exactly, bools
// as "true" / "false". Reading finds named elements by name, so their order in the file does not matter;
// a missing element, a number that does not parse or a value out of range throws SerializationError.
//
// Texts come back byte for byte. A text is the element's content as it is (leading, trailing and
// whitespace-only content included) unless it holds something an XML 1.0 file cannot give back: a
// carriage return (readers turn CR LF into LF), NUL or another control character than tab and line
// feed, U+FFFE or U+FFFF, or bytes that are not UTF-8. Such a text is written escaped and its element
// marked escaped="1": each of those bytes becomes \xHH (two upper-case hexadecimal digits) and each
// backslash becomes \\; everything else stays as it is.
//   "C:\dir"           -> <name>C:\dir</name>                   (nothing to escape)
//   "C:\dir" + NUL     -> <name escaped="1">C:\\dir\x00</name>
//   "two\r\nlines"     -> <name escaped="1">two\x0D(line feed)lines</name>
// An element without the mark is read as it stands, so files written before texts were escaped (and
// files written by hand) read as they always did. A marked text with any other backslash sequence
// throws SerializationError.

#include <cereal/cereal.hpp>
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "persistence/binary_file.h"

namespace OrvaneEngine::Serialization {

class XmlOutputArchive : public cereal::OutputArchive<XmlOutputArchive>, public cereal::traits::TextArchive {
public:
    // Writes into `parent`: the first value archived becomes its child element.
    explicit XmlOutputArchive(pugi::xml_node parent);

    void SetNextName(const char* name) noexcept { nextName_ = name; }
    void StartNode();
    void FinishNode();
    void WriteText(std::string_view text);
    template <class T>
    void WriteNumber(T value);

private:
    std::vector<pugi::xml_node> nodes_;
    const char* nextName_ = nullptr;
};

class XmlInputArchive : public cereal::InputArchive<XmlInputArchive>, public cereal::traits::TextArchive {
public:
    // Reads from the children of `parent`.
    explicit XmlInputArchive(pugi::xml_node parent);

    void SetNextName(const char* name) noexcept { nextName_ = name; }
    void StartNode();
    void FinishNode();
    [[nodiscard]] std::string ReadText() const;
    template <class T>
    void ReadNumber(T& value) const;
    // Element children of the current node (the length of a list).
    [[nodiscard]] std::size_t ChildCount() const;

private:
    struct Level {
        pugi::xml_node node;
        pugi::xml_node lastUnnamed;  // the last "item" taken, for reading lists in order
    };
    std::vector<Level> nodes_;
    const char* nextName_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// cereal hooks: named values set the next element's name; every other value opens an element.
// ---------------------------------------------------------------------------------------------

template <class T>
void prologue(XmlOutputArchive&, const cereal::NameValuePair<T>&) {}
template <class T>
void epilogue(XmlOutputArchive&, const cereal::NameValuePair<T>&) {}
template <class T>
void prologue(XmlInputArchive&, const cereal::NameValuePair<T>&) {}
template <class T>
void epilogue(XmlInputArchive&, const cereal::NameValuePair<T>&) {}
template <class T>
void prologue(XmlOutputArchive&, const cereal::SizeTag<T>&) {}
template <class T>
void epilogue(XmlOutputArchive&, const cereal::SizeTag<T>&) {}
template <class T>
void prologue(XmlInputArchive&, const cereal::SizeTag<T>&) {}
template <class T>
void epilogue(XmlInputArchive&, const cereal::SizeTag<T>&) {}

template <class T,
          cereal::traits::DisableIf<cereal::traits::has_minimal_output_serialization<T, XmlOutputArchive>::value> =
              cereal::traits::sfinae>
void prologue(XmlOutputArchive& archive, const T&) {
    archive.StartNode();
}
template <class T,
          cereal::traits::DisableIf<cereal::traits::has_minimal_output_serialization<T, XmlOutputArchive>::value> =
              cereal::traits::sfinae>
void epilogue(XmlOutputArchive& archive, const T&) {
    archive.FinishNode();
}
template <class T,
          cereal::traits::DisableIf<cereal::traits::has_minimal_input_serialization<T, XmlInputArchive>::value> =
              cereal::traits::sfinae>
void prologue(XmlInputArchive& archive, const T&) {
    archive.StartNode();
}
template <class T,
          cereal::traits::DisableIf<cereal::traits::has_minimal_input_serialization<T, XmlInputArchive>::value> =
              cereal::traits::sfinae>
void epilogue(XmlInputArchive& archive, const T&) {
    archive.FinishNode();
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(XmlOutputArchive& archive, const cereal::NameValuePair<T>& nvp) {
    archive.SetNextName(nvp.name);
    archive(nvp.value);
}
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(XmlInputArchive& archive, cereal::NameValuePair<T>& nvp) {
    archive.SetNextName(nvp.name);
    archive(nvp.value);
}

// The list length is implied by the number of children.
template <class T>
void CEREAL_SAVE_FUNCTION_NAME(XmlOutputArchive&, const cereal::SizeTag<T>&) {}
template <class T>
void CEREAL_LOAD_FUNCTION_NAME(XmlInputArchive& archive, cereal::SizeTag<T>& tag) {
    tag.size = static_cast<std::remove_reference_t<T>>(archive.ChildCount());
}

template <class T, cereal::traits::EnableIf<std::is_arithmetic<T>::value> = cereal::traits::sfinae>
void CEREAL_SAVE_FUNCTION_NAME(XmlOutputArchive& archive, const T& value) {
    archive.WriteNumber(value);
}
template <class T, cereal::traits::EnableIf<std::is_arithmetic<T>::value> = cereal::traits::sfinae>
void CEREAL_LOAD_FUNCTION_NAME(XmlInputArchive& archive, T& value) {
    archive.ReadNumber(value);
}

inline void CEREAL_SAVE_FUNCTION_NAME(XmlOutputArchive& archive, const std::string& text) { archive.WriteText(text); }
inline void CEREAL_LOAD_FUNCTION_NAME(XmlInputArchive& archive, std::string& text) { text = archive.ReadText(); }

}  // namespace OrvaneEngine::Serialization

CEREAL_SETUP_ARCHIVE_TRAITS(OrvaneEngine::Serialization::XmlInputArchive, OrvaneEngine::Serialization::XmlOutputArchive)
