// The sequence file: Anim::ToXml / Anim::FromXml and AnimSequence's Save, Load and document reading.
// The format and the path rule are described in anim_sequence.h.
//
// Sections:
//   [Number text]   invariant float and integer texts (never the process locale)
//   [Anim element]  one "Anim" element written and read
//   [Document]      the whole file: writing, reading, Save and Load

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <system_error>

#include "animation/anim.h"
#include "animation/anim_sequence.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/file_io.h"
#include "tween/animation_curve.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Interpolations {

namespace {

// ---------------------------------------------------------------------------------------------
// [Number text]
// ---------------------------------------------------------------------------------------------

constexpr std::string_view kBlanks = " \t\r\n";

// Answers a view into the caller's text and copies nothing, so the result lives only as long as
// that text. Blanks are the four characters of kBlanks.
std::string_view Trim(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The last search can't fail here, because a non-blank was found above. For " 1.5\n" first is
    // 1 and the last non-blank is at 3, which gives a length of 3 - 1 + 1 = 3.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A quoted excerpt for messages: a hostile file may hold megabytes in one text.
std::string Quote(std::string_view text) {
    // Texts of up to 48 bytes are quoted whole. A longer one is cut there and followed by its full
    // size, so the log line stays short while the reader still learns how much was there.
    constexpr std::size_t kMax = 48;
    if (text.size() <= kMax) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kMax)) + "...' (" + std::to_string(text.size()) + " bytes)";
}

// A float with a '.' decimal point, an optional sign and exponent and blanks around it; the whole text
// must be the number. Non-finite values only where `nonFinite` allows them ("Infinity", "NaN", ...).
std::optional<float> ParseFloat(std::string_view text, bool nonFinite = false) {
    text = Trim(text);
    // std::from_chars takes a '-' but no leading '+', so one plus is dropped here. "+-5" keeps its
    // plus and is refused below instead of passing as -5; a lone "+" also stays and fails to
    // parse.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed. The error covers text that is no number and values out of range such
    // as "1e50"; the end pointer catches a valid start with something behind it, such as "1.5f" or
    // "1 2".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // std::from_chars also accepts "inf" and "nan" spellings, so without this test they would slip
    // in as ordinary delays, durations or positions.
    if (!nonFinite && !std::isfinite(value)) return std::nullopt;
    return value;
}

// Follows the same steps as ParseFloat, for a decimal whole number. "3.0" is refused because
// parsing stops at the '.', and a value outside the range of int is refused instead of being
// wrapped.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "x,y,z" or "r,g,b,a": the first `count` non-empty pieces between commas as floats; further pieces
// are ignored. Reads only as far as it needs, whatever the text's length.
template <std::size_t N>
bool ParseFloats(std::string_view text, float (&out)[N], std::string& failure) {
    // Counts the numbers stored, not the pieces seen. For N = 3, "1,,2,3" skips the empty piece
    // and gives 1, 2, 3, while "1,2" ends with found at 2 and fails. Numbers stored before a
    // failure stay in `out`, so a caller must not use the array after a false answer.
    std::size_t found = 0;
    while (found < N) {
        const auto comma = text.find(',');
        // Without a further comma, `comma` is npos and the piece is the whole rest of the text.
        const std::string_view piece = text.substr(0, comma);
        // Only a piece of zero length is skipped. One made of blanks goes to ParseFloat, which
        // trims it to nothing and refuses it.
        if (!piece.empty()) {
            const auto value = ParseFloat(piece);
            if (!value) {
                failure = Quote(piece) + " is not a number";
                return false;
            }
            out[found++] = *value;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (found < N) {
        failure =
            "expected " + std::to_string(N) + " numbers separated by ',', found " + std::to_string(found);
        return false;
    }
    return true;
}

// The floats of the file, tangents included, are turned into text here, so a change of format must
// stay readable for ParseFloat: a '.' as decimal point and no ',' inside a number, since
// ParseFloats splits there.
std::string FloatText(float value) {
    return Utils::FormatFloat(value);
}

// ---------------------------------------------------------------------------------------------
// [Anim element]
// ---------------------------------------------------------------------------------------------

void AppendText(pugi::xml_node parent, const char* name, const std::string& text) {
    // Plain text goes in; pugixml escapes characters such as '&' and '<' itself when the document
    // is saved, so callers must not escape beforehand.
    parent.append_child(name).text().set(text.c_str());
}

std::string VectorText(const Host::Vector3& v) {
    return FloatText(v.x) + "," + FloatText(v.y) + "," + FloatText(v.z);
}

// The order r, g, b, a is part of the format: FromXml hands the four numbers to Host::Color by
// position.
std::string ColorText(const Host::Color& c) {
    return FloatText(c.r) + "," + FloatText(c.g) + "," + FloatText(c.b) + "," + FloatText(c.a);
}

// The value of the first child element `name`: the text of its first child node when that is text.
std::optional<std::string_view> ChildText(const pugi::xml_node& element, const char* name,
                                          std::string& failure) {
    // Takes the first child of that name; later duplicates are ignored.
    const pugi::xml_node child = element.child(name);
    if (!child) {
        failure = std::string("the element '") + name + "' is missing";
        return std::nullopt;
    }
    const pugi::xml_node first = child.first_child();
    // An element without children gives an empty handle, whose type is neither of the two, so
    // <from/> ends here as well. So does one holding only blanks, since the parser's default
    // options drop such text.
    if (first.type() != pugi::node_pcdata && first.type() != pugi::node_cdata) {
        failure = std::string("the element '") + name + "' holds no text";
        return std::nullopt;
    }
    // The view points into the document's own memory. It is valid only while the pugi document
    // lives and the node keeps its value.
    return std::string_view(first.value());
}

// Each reader answers false with `failure` set; the caller reports.
template <class E, class Parse>
bool ReadName(const pugi::xml_node& element, const char* name, Parse parse, E& out, std::string& failure) {
    // `parse` gets the trimmed text and must answer something like an optional, empty for an
    // unknown name. `out` is written only on success, so a failed read leaves the caller's default
    // in place.
    const auto text = ChildText(element, name, failure);
    if (!text) return false;
    const auto value = parse(Trim(*text));
    if (!value) {
        failure = Quote(*text) + " is not a valid value of '" + name + "'";
        return false;
    }
    out = *value;
    return true;
}

bool ReadFloat(const pugi::xml_node& element, const char* name, float& out, std::string& failure,
               bool nonFinite = false) {
    // Here too `out` keeps its old value on failure. `nonFinite` is passed on to ParseFloat;
    // ReadCurve sets it for tangents alone, so times and values must be finite.
    const auto text = ChildText(element, name, failure);
    if (!text) return false;
    const auto value = ParseFloat(*text, nonFinite);
    if (!value) {
        failure = Quote(*text) + " is not a number (element '" + name + "')";
        return false;
    }
    out = *value;
    return true;
}

bool ReadInt(const pugi::xml_node& element, const char* name, int& out, std::string& failure) {
    const auto text = ChildText(element, name, failure);
    if (!text) return false;
    const auto value = ParseInt(*text);
    if (!value) {
        failure = Quote(*text) + " is not a whole number (element '" + name + "')";
        return false;
    }
    out = *value;
    return true;
}

// Keys in file order; a key at a time already taken is left out by the curve (with its warning).
bool ReadCurve(const pugi::xml_node& curve, std::shared_ptr<Host::AnimationCurve>& out,
               std::string& failure) {
    std::vector<Host::Keyframe> keys;
    // The name of a child isn't checked: each one is read as a keyframe and must hold all four
    // numbers.
    for (const pugi::xml_node& key : curve.children()) {
        // One unreadable key fails the whole curve, and through FromXml the whole animation, since
        // a curve with a key left out would play differently from the one that was saved.
        Host::Keyframe k;
        if (!ReadFloat(key, "time", k.time, failure) || !ReadFloat(key, "value", k.value, failure) ||
            !ReadFloat(key, "inTangent", k.inTangent, failure, true) ||
            !ReadFloat(key, "outTangent", k.outTangent, failure, true)) {
            // The index counts from zero and equals the number of keys read so far, so a fault in
            // the third keyframe reads "keyframe 2: ...".
            failure = "keyframe " + std::to_string(keys.size()) + ": " + failure;
            return false;
        }
        keys.push_back(k);
    }
    // The curve is assigned only after every key was read. An element without children gives a
    // curve with no keys, which ToXml would leave out on the next save.
    out = std::make_shared<Host::AnimationCurve>(std::move(keys));
    return true;
}

void ReportFailure(const char* message, const std::string& trace) {
    Host::Log::Error(message + trace);
}

}  // namespace

// Appends one element under `parent` and answers it. FromXml looks children up by name, so their
// order is free, but the names and value texts written here must match what it reads.
pugi::xml_node Anim::ToXml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("Anim");
    // Only the value pair that belongs to the animation type is written; the other two pairs
    // aren't kept in the file.
    switch (m_animationType) {
        case AnimationTypes::Fade:
            AppendText(element, "from", FloatText(m_floatValue.starts));
            AppendText(element, "to", FloatText(m_floatValue.ends));
            break;
        case AnimationTypes::Color:
            AppendText(element, "from", ColorText(m_colorValue.starts));
            AppendText(element, "to", ColorText(m_colorValue.ends));
            break;
        // Types other than Fade and Color use the Vector3 pair. FromXml has the same three
        // branches, so a new type with another kind of value needs a case in both.
        default:
            AppendText(element, "from", VectorText(m_vector3Value.starts));
            AppendText(element, "to", VectorText(m_vector3Value.ends));
            break;
    }
    AppendText(element, "Type", std::string(Interpolations::ToString(m_animationType)));
    AppendText(element, "delay", FloatText(time.min));
    // Memory holds start and end, the file holds start and length. A time of 0.5 to 2 is written
    // as delay 0.5 and duration 1.5, and FromXml adds them up again.
    AppendText(element, "duration", FloatText(time.max - time.min));
    AppendText(element, "repeat", std::to_string(m_repeat));
    AppendText(element, "repeatInterval", FloatText(m_repeatInterval));
    AppendText(element, "loopType", std::string(Interpolations::ToString(m_loopType)));
    AppendText(element, "ease", std::string(Interpolations::ToString(m_ease)));
    AppendText(element, "FadableComponentType", std::string(Interpolations::ToString(m_animatableComponent)));
    AppendText(element, "rotationMode", std::string(Interpolations::ToString(m_rotationMode)));
    // The curve is optional in the file: a missing or empty one writes no element, and the reader
    // then leaves m_motion as a new Anim has it.
    if (m_motion && m_motion->Length() > 0) {
        pugi::xml_node curve = element.append_child("AnimationCurve");
        for (const Host::Keyframe& key : m_motion->Keys()) {
            pugi::xml_node k = curve.append_child("keyframe");
            AppendText(k, "time", FloatText(key.time));
            AppendText(k, "value", FloatText(key.value));
            AppendText(k, "inTangent", FloatText(key.inTangent));
            AppendText(k, "outTangent", FloatText(key.outTangent));
        }
    }
    return element;
}

// Builds the animation in two stages. The settings, times and curve must all be readable or the
// answer is null with an error logged; after that a bad from or to value costs only the value
// pair. The object's transform isn't in the file, so the caller has to set it.
std::unique_ptr<Anim> Anim::FromXml(const pugi::xml_node& element) {
    auto anim = std::make_unique<Anim>();
    float delay = 0.0f, duration = 0.0f;
    std::string failure;
    // The chain stops at the first reader that fails, so `failure` describes exactly that element
    // and isn't overwritten by a later one.
    const bool read = ReadName(element, "Type", ParseAnimationType, anim->m_animationType, failure) &&
                      ReadName(element, "loopType", ParseLoopType, anim->m_loopType, failure) &&
                      ReadName(element, "ease", ParseEaseType, anim->m_ease, failure) &&
                      ReadName(element, "FadableComponentType", ParseAnimatableComponent,
                               anim->m_animatableComponent, failure) &&
                      ReadName(element, "rotationMode", ParseRotationMode, anim->m_rotationMode, failure) &&
                      ReadFloat(element, "delay", delay, failure) &&
                      ReadFloat(element, "duration", duration, failure) &&
                      ReadFloat(element, "repeatInterval", anim->m_repeatInterval, failure) &&
                      ReadInt(element, "repeat", anim->m_repeat, failure);
    // Both finite can still end beyond the largest float, and an endless animation would write a file
    // its reader refuses.
    const bool ends = read && std::isfinite(delay + duration);
    // Set only when the reads succeeded, otherwise it would replace the reader's own message. A
    // delay and a duration of 3e38 each are finite, but their sum exceeds the float limit of about
    // 3.4e38 and becomes infinite.
    if (read && !ends) failure = "the animation ends beyond the largest time (delay + duration)";
    const pugi::xml_node curve = element.child("AnimationCurve");
    // An absent curve passes. `ends` is tested first, so the curve isn't read for an animation
    // that is already refused.
    if (!ends || (curve && !ReadCurve(curve, anim->m_motion, failure))) {
        ReportFailure("Failed to the load the animation : \n", failure);
        return nullptr;
    }
    anim->time = MinMax{delay, delay + duration};

    // A value that cannot be read is reported and reads as zero; the animation is kept.
    switch (anim->m_animationType) {
        case AnimationTypes::Fade: {
            // Both ends are read into locals and assigned together, so a good "from" with a bad
            // "to" isn't applied by halves.
            float from = 0.0f, to = 0.0f;
            if (ReadFloat(element, "from", from, failure) && ReadFloat(element, "to", to, failure))
                anim->m_floatValue = {from, to};
            else
                ReportFailure("Failed to the load the animation : \n", failure);
            break;
        }
        case AnimationTypes::Color: {
            float from[4]{}, to[4]{};
            std::optional<std::string_view> text;
            // The same `text` serves both ends in turn. && fixes the order, so each view is parsed
            // before the next ChildText replaces it, and the chain stops at the first failure.
            const bool ok = (text = ChildText(element, "from", failure)) &&
                            ParseFloats(*text, from, failure) && (text = ChildText(element, "to", failure)) &&
                            ParseFloats(*text, to, failure);
            if (ok)
                anim->m_colorValue = {Host::Color(from[0], from[1], from[2], from[3]),
                                      Host::Color(to[0], to[1], to[2], to[3])};
            else
                ReportFailure("Failed to the parse the color value of the zulseq file : \n", failure);
            break;
        }
        default: {
            // N follows from the array size, so three numbers are required here and four for a
            // colour; a fourth number in this text is ignored.
            float from[3]{}, to[3]{};
            std::optional<std::string_view> text;
            const bool ok = (text = ChildText(element, "from", failure)) &&
                            ParseFloats(*text, from, failure) && (text = ChildText(element, "to", failure)) &&
                            ParseFloats(*text, to, failure);
            if (ok)
                anim->m_vector3Value = {Host::Vector3(from[0], from[1], from[2]),
                                        Host::Vector3(to[0], to[1], to[2])};
            else
                ReportFailure("Failed to the parse the Vector3 value of the zulseq file : \n", failure);
            break;
        }
    }
    return anim;
}

// ---------------------------------------------------------------------------------------------
// [Document]
// ---------------------------------------------------------------------------------------------

namespace {

// Lets pugixml save into a string. It keeps a reference, so the string must outlive the writer.
class StringWriter final : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    // pugixml may hand over the document in several chunks, so each call appends and must not
    // assign.
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& out_;
};

// The size test comes first because the subtraction is unsigned and would wrap around for a text
// shorter than `end`.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Works on its own copy of the text and resumes the search at the cut. `part` must not be empty,
// since an empty one is found again at the same place without end.
std::string RemoveAll(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// A ".." segment would lead out of the data folder.
bool ClimbsOut(std::string_view path) {
    // Compares whole segments, with both slashes as separators on every platform: "a/../b" and
    // "..\\b" climb out, while "a..b/c" doesn't.
    while (!path.empty()) {
        const auto cut = path.find_first_of("/\\");
        if (path.substr(0, cut) == "..") return true;
        if (cut == std::string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return false;
}

}  // namespace

// Builds the whole file in memory, so Save can hand it over in one piece. Empty slots of the list
// are skipped and leave no trace in the file.
std::string AnimSequence::WriteDocument() const {
    pugi::xml_document document;
    // The XML declaration has to be the first node of the document, so it is appended before the
    // root.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("root");
    for (const auto& anim : m_animations)
        if (anim) anim->ToXml(root);
    std::string text;
    StringWriter writer(text);
    // The byte order mark written here is understood on reading, where encoding_auto detects it.
    document.save(writer, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return text;
}

// Answers false only when the bytes aren't XML or have no root. An animation that FromXml refuses
// is logged there and left out, so the answer can be true with fewer animations than the file has,
// or with none.
bool AnimSequence::ReadDocument(std::string_view bytes, Host::Transform* target, AnimList& out,
                                std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        error = std::string("not a well-formed XML document (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return false;
    }
    const pugi::xml_node root = document.child("root");
    if (!root) {
        error = "no \"root\" element";
        return false;
    }
    // Cleared only once a root is found; on the earlier failures `out` keeps its content.
    out.clear();
    for (const pugi::xml_node& node : root.children()) {
        std::unique_ptr<Anim> anim = Anim::FromXml(node);
        if (!anim) continue;
        // The file names no object, so every animation read is pointed at the sequence's own
        // target.
        anim->SetTransform(target);
        out.push_back(std::move(anim));
    }
    return true;
}

// The path is used as given, unlike in Load, which takes it relative to the data folder. A failure
// is logged here, so callers may ignore the answer.
bool AnimSequence::Save(const std::string& path) const {
    std::string error;
    if (Host::WriteFileAtomically(path, WriteDocument(), error)) return true;
    Host::Log::Error("The file '" + path + "' could not be written: " + error, m_transform.Get());
    return false;
}

// Checks run from cheap to costly: the path, that the file exists, its size, its bytes, its
// content. Each failure logs its own message and answers false with the current animations
// untouched.
bool AnimSequence::Load(const std::string& path) {
    // Drops the project folder prefix, so "Assets/Anims/Open" and "Anims/Open" name the same place
    // under the data folder.
    std::string relative = RemoveAll(RemoveAll(path, "Assets/"), "Assets\\");
    relative.erase(0, relative.find_first_not_of("/\\"));
    // The extension is tested on the path as given, the ".." rule on the shortened one. Cutting
    // text can join a new "..", as ".Assets/./a" becomes "../a", so the rule must be applied after
    // the removal.
    if (path.empty() || !EndsWith(path, FileExtension) || ClimbsOut(relative)) {
        Host::Log::Error("The file " + path + " is not a valid animation sequence file", m_transform.Get());
        return false;
    }
    const std::string full = Host::Application::DataPath() + "/" + relative;

    std::error_code failed;
    // The error_code overloads report through `failed` instead of throwing. A folder or a missing
    // file counts as no regular file.
    if (!std::filesystem::is_regular_file(full, failed)) {
        Host::Log::Error("The file '" + full + "' does not exist", m_transform.Get());
        return false;
    }
    const auto size = std::filesystem::file_size(full, failed);
    // The size is tested before reading, so an oversized file isn't pulled into memory first.
    if (failed || size > kMaxFileBytes) {
        Host::Log::Error("The file '" + full + "' is too large for an animation sequence file (at most " +
                             std::to_string(kMaxFileBytes) + " bytes)",
                         m_transform.Get());
        return false;
    }
    std::string bytes;
    int errorNumber = 0;
    if (!Host::ReadWholeFile(full, bytes, errorNumber)) {
        Host::Log::Error(
            "The file '" + full + "' could not be read: " + std::generic_category().message(errorNumber),
            m_transform.Get());
        return false;
    }
    // Read into a separate list, so a document that turns out unreadable halfway doesn't damage
    // the sequence.
    AnimList animations;
    std::string error;
    if (!ReadDocument(bytes, m_transform.Get(), animations, error)) {
        Host::Log::Error("The file '" + full + "' is not an animation sequence file: " + error,
                         m_transform.Get());
        return false;
    }
    // The single point where the sequence changes: the old animations are replaced as a whole, not
    // merged.
    m_animations = std::move(animations);
    return true;
}

}  // namespace OrvaneEngine::Interpolations
