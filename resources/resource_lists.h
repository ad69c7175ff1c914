#pragma once
// ResourceLists: the 18 record lists that make up a resource catalogue, one per kind, and the search
// over them. The authoring catalogue (ZULResource) and the release catalogue (ReleaseDatabase) both
// keep their content in one of these, so both stores answer a lookup the same way.
//
//   lists.Append(Res::AudioClip, "launch-wood", clip);
//   std::shared_ptr<Host::AudioClip> again = lists.Find<Host::AudioClip>(Res::AudioClip, "launch-wood");
//
// Sections:
//   [SECTION] Lookup results   ResourceType<T>: what Find<T> reads from a record and answers
//   [SECTION] Lists            the 18 fields, Visit, the queries and Append
//
// Lookup. Within a list names are compared exactly (byte for byte); the first record with the name wins.
// A record whose value is absent (a missing asset, a text record without text) answers nothing. Find
// searches again on every call and keeps nothing: the generated accessors rely on that.
//
// Errors go to the host log, so that a built game reports them too: a value of the wrong kind given
// to Append (refused), a lookup asking for a type the kind does not hold, and an XmlDocument record
// that is not well-formed XML (the parser's error, then nothing). A missing name is no error.

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/game_object.h"
#include "host/math/color.h"
#include "resources/res.h"
#include "services/key_value.h"

namespace pugi {
class xml_document;
}

namespace OrvaneEngine::ResourceManagement {

// The XML document an XmlDocument lookup answers (a new document on every call).
using XmlDocument = pugi::xml_document;

// A snapshot of records seen through their common interface, and the snapshot of a whole catalogue
// by kind, in ResOrder.
using RecordList = std::vector<std::shared_ptr<IKeyValue>>;
using ResourceMap = std::map<Res, RecordList, ResOrder>;

// ---------------------------------------------------------------------------------------------
// [SECTION] Lookup results. ResourceType<T> says, for a requested resource type T, which record
// value it reads (Stored) and what the lookup answers (Result, empty when there is nothing):
//   host assets        Find<Host::AudioClip>    -> std::shared_ptr<Host::AudioClip>
//   object templates   Find<Host::GameObject>   -> Host::GameObject* (the engine owns templates)
//   plain values       Find<int32_t>, <bool>, <Host::Color>, <std::string> -> std::optional<T>
//   XML documents      Find<XmlDocument>        -> std::shared_ptr<XmlDocument>, parsed from the text
// ---------------------------------------------------------------------------------------------

namespace detail {
[[nodiscard]] std::shared_ptr<XmlDocument> ParseXmlRecord(const std::string& text, std::string_view name);
void ReportTypeMismatch(Res res, std::string_view name, std::string_view requested);
void ReportRecordTypeMismatch(Res res);
}  // namespace detail

template <class T>
struct ResourceType;

template <class A>
struct AssetResourceType {
    using Stored = std::shared_ptr<A>;
    using Result = std::shared_ptr<A>;
    static Result Read(const Stored& value, std::string_view) { return value; }
};

#define ORVANE_ASSET_RESOURCE_TYPE(Asset)                               \
    template <>                                                         \
    struct ResourceType<Host::Asset> : AssetResourceType<Host::Asset> { \
        static constexpr std::string_view Label = #Asset;               \
    }
ORVANE_ASSET_RESOURCE_TYPE(AnimationClip);
ORVANE_ASSET_RESOURCE_TYPE(AudioClip);
ORVANE_ASSET_RESOURCE_TYPE(Font);
ORVANE_ASSET_RESOURCE_TYPE(GUISkin);
ORVANE_ASSET_RESOURCE_TYPE(Material);
ORVANE_ASSET_RESOURCE_TYPE(Mesh);
ORVANE_ASSET_RESOURCE_TYPE(PhysicMaterial);
ORVANE_ASSET_RESOURCE_TYPE(PhysicsMaterial2D);
ORVANE_ASSET_RESOURCE_TYPE(Shader);
ORVANE_ASSET_RESOURCE_TYPE(Sprite);
ORVANE_ASSET_RESOURCE_TYPE(TextAsset);
ORVANE_ASSET_RESOURCE_TYPE(Texture2D);
#undef ORVANE_ASSET_RESOURCE_TYPE

template <>
struct ResourceType<Host::GameObject> {
    using Stored = Host::Ref<Host::GameObject>;
    using Result = Host::GameObject*;
    static constexpr std::string_view Label = "GameObject";
    static Result Read(const Stored& value, std::string_view) { return value.Get(); }
};

template <class V>
struct ValueResourceType {
    using Stored = V;
    using Result = std::optional<V>;
    static Result Read(const Stored& value, std::string_view) { return value; }
};
template <>
struct ResourceType<std::string> : ValueResourceType<std::string> {
    static constexpr std::string_view Label = "String";
};
template <>
struct ResourceType<int32_t> : ValueResourceType<int32_t> {
    static constexpr std::string_view Label = "Int32";
};
template <>
struct ResourceType<bool> : ValueResourceType<bool> {
    static constexpr std::string_view Label = "Boolean";
};
template <>
struct ResourceType<Host::Color> : ValueResourceType<Host::Color> {
    static constexpr std::string_view Label = "Color";
};

template <>
struct ResourceType<XmlDocument> {
    using Stored = std::string;
    using Result = std::shared_ptr<XmlDocument>;
    static constexpr std::string_view Label = "XmlDocument";
    static Result Read(const Stored& text, std::string_view name) {
        return detail::ParseXmlRecord(text, name);
    }
};

template <class T>
using FindResult = typename ResourceType<T>::Result;

// ---------------------------------------------------------------------------------------------
// [SECTION] Lists
// ---------------------------------------------------------------------------------------------

class ResourceLists {
public:
    // The content, in ResOrder. Saved with the catalogue; change it through Append and Clear.
    std::vector<AnimationClipKV> mAnimationClip;
    std::vector<AudioClipKV> mAudioClip;
    std::vector<FontKV> mFont;
    std::vector<GameObjectKV> mGameObject;
    std::vector<GUISkinKV> mGUISkin;
    std::vector<MaterialKV> mMaterial;
    std::vector<MeshKV> mMesh;
    std::vector<PhysicMaterialKV> mPhysicMaterial;
    std::vector<PhysicsMaterial2DKV> mPhysicsMaterial2D;
    std::vector<ShaderKV> mShader;
    std::vector<SpriteKV> mSprite;
    std::vector<TextAssetKV> mTextAsset;
    std::vector<Texture2DKV> mTexture2D;
    std::vector<StringKV> mString;
    std::vector<BoolKV> mBoolean;
    std::vector<ColorKV> mColor;
    std::vector<IntKV> mInt32;
    std::vector<StringKV> mXmlDocument;  // the documents' texts

    // Calls f with the list of `res` (a std::vector of that kind's record type). Answers false, without
    // calling f, for None or a value outside the enumeration.
    template <class F>
    bool Visit(Res res, F&& f);
    template <class F>
    bool Visit(Res res, F&& f) const;

    // The lookup (see the file comment).
    template <class T>
    [[nodiscard]] FindResult<T> Find(Res res, std::string_view name) const;

    // Appends a record to the list of `res`, without checking for a taken name. `value` holds:
    //   asset kinds          std::shared_ptr<asset>; empty for a missing asset
    //   GameObject           Host::GameObject* or Host::Ref<Host::GameObject>; empty for a missing one
    //   String, XmlDocument  std::string, std::string_view or const char*; empty for no text
    //   Int32, Boolean, Color  int32_t, bool, Host::Color
    // (a record's Obj() gives back such a value). Anything else, and None, is refused with a message.
    bool Append(Res res, std::string name, const std::any& value);

    [[nodiscard]] int Count(Res res) const;
    [[nodiscard]] bool Contains(Res res, std::string_view name) const;
    [[nodiscard]] bool TrueForAny(Res res, const std::function<bool(const IKeyValue&)>& predicate) const;
    // Records of the asset kinds whose value is missing.
    [[nodiscard]] int MissingAssets() const;
    // Copies of the records of `res`, in list order; nothing for None.
    [[nodiscard]] std::optional<RecordList> Records(Res res) const;
    // The same as the kind's own record type; nothing for None or when `Record` is not that type.
    template <class Record>
    [[nodiscard]] std::optional<std::vector<Record>> RecordsAs(Res res) const;
    // Copies of every kind's records, in ResOrder.
    [[nodiscard]] ResourceMap Snapshot() const;
    // Appends every record of `resources` (kind by kind, each list in order).
    void AppendAll(const ResourceMap& resources);
    // Empties all 18 lists.
    void Clear();
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class F>
bool ResourceLists::Visit(Res res, F&& f) const {
    // One switch for both forms: the mutable Visit only adds the const_cast.
    return const_cast<ResourceLists*>(this)->Visit(res, [&f](auto& list) { f(std::as_const(list)); });
}

template <class F>
bool ResourceLists::Visit(Res res, F&& f) {
    // clang-format off
    switch (res) {
        case Res::AnimationClip: f(mAnimationClip); return true;
        case Res::AudioClip: f(mAudioClip); return true;
        case Res::Font: f(mFont); return true;
        case Res::GameObject: f(mGameObject); return true;
        case Res::GUISkin: f(mGUISkin); return true;
        case Res::Material: f(mMaterial); return true;
        case Res::Mesh: f(mMesh); return true;
        case Res::PhysicMaterial: f(mPhysicMaterial); return true;
        case Res::PhysicsMaterial2D: f(mPhysicsMaterial2D); return true;
        case Res::Shader: f(mShader); return true;
        case Res::Sprite: f(mSprite); return true;
        case Res::TextAsset: f(mTextAsset); return true;
        case Res::Texture2D: f(mTexture2D); return true;
        case Res::String: f(mString); return true;
        case Res::Boolean: f(mBoolean); return true;
        case Res::Color: f(mColor); return true;
        case Res::Int32: f(mInt32); return true;
        case Res::XmlDocument: f(mXmlDocument); return true;
        case Res::None: break;
    }
    // clang-format on
    return false;
}

template <class T>
FindResult<T> ResourceLists::Find(Res res, std::string_view name) const {
    FindResult<T> result{};
    Visit(res, [&](const auto& list) {
        for (const auto& record : list) {
            if (record.Key() != name) continue;
            if (record.IsMissing()) return;
            using Value = std::remove_cvref_t<decltype(record.Value())>;
            if constexpr (std::is_same_v<Value, typename ResourceType<T>::Stored>) {
                result = ResourceType<T>::Read(record.Value(), name);
            } else {
                detail::ReportTypeMismatch(res, name, ResourceType<T>::Label);
            }
            return;
        }
    });
    return result;
}

template <class Record>
std::optional<std::vector<Record>> ResourceLists::RecordsAs(Res res) const {
    std::optional<std::vector<Record>> result;
    Visit(res, [&](const auto& list) {
        using Held = typename std::remove_cvref_t<decltype(list)>::value_type;
        if constexpr (std::is_same_v<Held, Record>) {
            result.emplace(list.begin(), list.end());
        } else {
            detail::ReportRecordTypeMismatch(res);
        }
    });
    return result;
}

}  // namespace OrvaneEngine::ResourceManagement
