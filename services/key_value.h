#pragma once
// KeyValue<T>: a named value, and the 23 named forms that tables of the framework keep in lists
// (localized texts, sounds and sprites; the resource catalogue's records).
//
//   OrvaneEngine::StringKV title("title", std::string("Tavrel"));
//   const std::string& text = title;  // converts to its value
//
// Every form is reachable through IKeyValue, whose Obj() answers the value as a std::any (empty for an
// absent reference). Absence only exists for references: an asset held by shared_ptr, a scene object
// held by a weak Ref (absent again once the object is destroyed), and text, which may hold no text at
// all (std::nullopt) as opposed to the empty text. Values of plain value types are never missing.
//
// Asset kinds are only forward-declared here: the forms hold shared_ptr to them, so this header does
// not depend on the audio, rendering or physics parts of the host.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/core/object.h"
#include "host/math/color.h"
#include "host/math/quaternion.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"

namespace Host {
class AnimationClip;
class AudioClip;
class Font;
class GameObject;
class GUISkin;
class Material;
class Mesh;
class PhysicMaterial;
class PhysicsMaterial2D;
class Shader;
class Sprite;
class TextAsset;
class Texture;
// The host's textures are RGBA images of two dimensions.
using Texture2D = Texture;
}  // namespace Host

namespace OrvaneEngine {

class IKeyValue {
public:
    virtual ~IKeyValue();

    [[nodiscard]] virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    // The value as an untyped object; empty when a reference is absent.
    [[nodiscard]] virtual std::any Obj() const = 0;
    // True only for an absent reference (see the file comment).
    [[nodiscard]] virtual bool IsMissing() const = 0;
};

namespace detail {

// How a KeyValue<T> stores its value and tells whether it is missing. Plain values are stored as they
// are and are never missing; the specialisations below cover the reference-like kinds.
template <class T>
struct KeyValueSlot {
    using Stored = T;
    static const T& Read(const Stored& s) noexcept { return s; }
    static Stored Wrap(T v) { return v; }
    static bool Missing(const Stored&) noexcept { return false; }
    static std::any Box(const Stored& s) { return s; }
};

template <class A>
struct KeyValueSlot<std::shared_ptr<A>> {
    using Stored = std::shared_ptr<A>;
    static const Stored& Read(const Stored& s) noexcept { return s; }
    static Stored Wrap(Stored v) { return v; }
    static bool Missing(const Stored& s) noexcept { return s == nullptr; }
    static std::any Box(const Stored& s) { return s ? std::any(s) : std::any(); }
};

template <class O>
struct KeyValueSlot<Host::Ref<O>> {
    using Stored = Host::Ref<O>;
    static const Stored& Read(const Stored& s) noexcept { return s; }
    static Stored Wrap(Stored v) { return v; }
    static bool Missing(const Stored& s) noexcept { return !s.IsAlive(); }
    static std::any Box(const Stored& s) { return s.IsAlive() ? std::any(s) : std::any(); }
};

// Text may be absent (no text at all), which is not the same as the empty text. Reading an absent
// text gives the empty text, so callers that do not care never see the difference.
template <>
struct KeyValueSlot<std::string> {
    using Stored = std::optional<std::string>;
    static const std::string& Read(const Stored& s) noexcept {
        static const std::string kEmpty;
        return s ? *s : kEmpty;
    }
    static Stored Wrap(std::optional<std::string> v) { return v; }
    static bool Missing(const Stored& s) noexcept { return !s.has_value(); }
    static std::any Box(const Stored& s) { return s ? std::any(*s) : std::any(); }
};

}  // namespace detail

template <class T>
class KeyValue : public IKeyValue {
    using Slot = detail::KeyValueSlot<T>;

public:
    KeyValue() = default;
    KeyValue(std::string key, T value) : _key(std::move(key)), _value(Slot::Wrap(std::move(value))) {}
    // Text only: a record holding no text at all.
    KeyValue(std::string key, std::nullopt_t)
        requires std::is_same_v<T, std::string>
        : _key(std::move(key)), _value(std::nullopt) {}

    [[nodiscard]] const std::string& Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }
    [[nodiscard]] std::any Obj() const override { return Slot::Box(_value); }
    [[nodiscard]] bool IsMissing() const override { return Slot::Missing(_value); }

    [[nodiscard]] const T& Value() const noexcept { return Slot::Read(_value); }
    void SetValue(T value) { _value = Slot::Wrap(std::move(value)); }
    // Text only: forget the text (IsMissing becomes true).
    void SetValue(std::nullopt_t)
        requires std::is_same_v<T, std::string>
    {
        _value = std::nullopt;
    }

    operator const T&() const noexcept { return Value(); }  // NOLINT(google-explicit-constructor)

private:
    std::string _key;
    typename Slot::Stored _value{};
};

// The named forms add nothing but their constructors; each converts to its value through KeyValue.
#define ORVANE_KEY_VALUE_FORM(Name, ValueType)   \
    class Name : public KeyValue<ValueType> {    \
    public:                                      \
        using KeyValue<ValueType>::KeyValue;     \
    }

ORVANE_KEY_VALUE_FORM(IntKV, int32_t);
ORVANE_KEY_VALUE_FORM(BoolKV, bool);
ORVANE_KEY_VALUE_FORM(FloatKV, float);
ORVANE_KEY_VALUE_FORM(LongKV, int64_t);
ORVANE_KEY_VALUE_FORM(StringKV, std::string);
ORVANE_KEY_VALUE_FORM(Vector2KV, Host::Vector2);
ORVANE_KEY_VALUE_FORM(Vector3KV, Host::Vector3);
ORVANE_KEY_VALUE_FORM(Vector4KV, Host::Vector4);
ORVANE_KEY_VALUE_FORM(QuaternionKV, Host::Quaternion);
ORVANE_KEY_VALUE_FORM(ColorKV, Host::Color);
ORVANE_KEY_VALUE_FORM(AnimationClipKV, std::shared_ptr<Host::AnimationClip>);
ORVANE_KEY_VALUE_FORM(AudioClipKV, std::shared_ptr<Host::AudioClip>);
ORVANE_KEY_VALUE_FORM(FontKV, std::shared_ptr<Host::Font>);
ORVANE_KEY_VALUE_FORM(GameObjectKV, Host::Ref<Host::GameObject>);
ORVANE_KEY_VALUE_FORM(GUISkinKV, std::shared_ptr<Host::GUISkin>);
ORVANE_KEY_VALUE_FORM(MaterialKV, std::shared_ptr<Host::Material>);
ORVANE_KEY_VALUE_FORM(MeshKV, std::shared_ptr<Host::Mesh>);
ORVANE_KEY_VALUE_FORM(PhysicMaterialKV, std::shared_ptr<Host::PhysicMaterial>);
ORVANE_KEY_VALUE_FORM(PhysicsMaterial2DKV, std::shared_ptr<Host::PhysicsMaterial2D>);
ORVANE_KEY_VALUE_FORM(ShaderKV, std::shared_ptr<Host::Shader>);
ORVANE_KEY_VALUE_FORM(SpriteKV, std::shared_ptr<Host::Sprite>);
ORVANE_KEY_VALUE_FORM(TextAssetKV, std::shared_ptr<Host::TextAsset>);
ORVANE_KEY_VALUE_FORM(Texture2DKV, std::shared_ptr<Host::Texture2D>);

#undef ORVANE_KEY_VALUE_FORM

}  // namespace OrvaneEngine
