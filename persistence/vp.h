#pragma once
// VP: the typed preference store. Best scores, counters and tutorial flags live here, so its first duty
// is never to lose them.
//
//   VP::SetInt("ClassicModeBest", 120);
//   VP::Save();                                   // nothing reaches the disk before this
//   int best = VP::GetInt("ClassicModeBest");     // 120, also after a restart
//
// Sections of this header:
//   [SECTION] Types            PrefType, VP::ArrayType, VP::IPref, VP::Pref<T>
//   [SECTION] Typed operations SetInt / GetInt ... SetColor / GetColor
//   [SECTION] Generic access   Set<T>, Get<T> (the tables the generated preference accessors use)
//   [SECTION] Store            HasKey, DeleteKey, GetAllKeys, DeleteAll, Save, FilePath, Unload
//   [SECTION] Encoded arrays   the float arrays behind the composite types
//
// Model. Eleven lists, one per PrefType; keys are separate per type (an Integer "k" and a String "k"
// are two entries). Within a list entries keep their insertion order, a key occurs once and an update
// changes the entry in place; a hash index beside each list answers lookups without a scan.
// Composite values (vectors, quaternion, colour) are a marker entry "NULL" in their own list plus a
// hidden String entry "___HIDDEN_<key>_HIDDEN___" holding the Base64 text of their components.
//
// Reading a missing primitive key records the default (in memory, and in the file at the next Save).
//
// File. "visualprefs.vp" in Host::Application::PersistentDataPath(), written as a whole by Save() with
// the serializer's BinaryFile format: the new file is written beside the old one, flushed to the disk
// and renamed over it, so a crash or a full disk during a save leaves the previous file whole. The file
// carries a header (magic, version, length, checksum): a damaged or foreign file is recognised at load,
// reported in the host log, kept aside as "visualprefs.vp.bad" (a later one as ".bad.1", ".bad.2", ...;
// the newest few copies stay, see Host::KeepAside; the message names the copy), and the store starts
// empty. A damaged file that cannot be kept aside stays where it is, and Save() refuses to overwrite
// it until DeleteAll.
//
// Errors. Set<T>/Get<T> of a type outside the eleven throw std::invalid_argument ("There is no
// preference of the type <name>"). Save() throws SerializationError when the file cannot be written
// (the old file stays). Corrupt encoded arrays are reported in the host log and read as defaults.
//
// Main thread only, like the rest of the framework.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "host/math/color.h"
#include "host/math/quaternion.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"
#include "services/accessor.h"
#include "persistence/key_index.h"
#include "services/mutator.h"

namespace OrvaneEngine::Serialization {

namespace detail {
struct VPCodec;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Types
// ---------------------------------------------------------------------------------------------

// The type of a preference, also the index of its list in the store.
enum class PrefType : int32_t {
    Integer = 0,
    Float = 1,
    Double = 2,
    Long = 3,
    String = 4,
    Bool = 5,
    Vector2 = 6,
    Vector3 = 7,
    Vector4 = 8,
    Quaternion = 9,
    Color = 10,
};

class VP {
public:
    static constexpr int kTypeCount = 11;

    // The element kind written in the first byte of an encoded array.
    enum class ArrayType : uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7,
    };

    // One stored entry, seen without its value type.
    class IPref {
    public:
        virtual ~IPref() = default;
        [[nodiscard]] virtual std::string ToString() const = 0;
        [[nodiscard]] virtual PrefType Type() const = 0;
        [[nodiscard]] virtual const std::string& Key() const = 0;
        virtual void SetKey(std::string key) = 0;
        [[nodiscard]] virtual bool IsHiddenPref() const = 0;
        // Whether the key may become a preference: not taken in the store for this type and a valid
        // field name for the generated accessors. Records the reason in ErrorMessage.
        virtual bool IsValid() = 0;
        // No message until IsValid has run; then the empty text when valid, else the error code.
        [[nodiscard]] virtual const std::optional<std::string>& ErrorMessage() const = 0;
        virtual void SetErrorMessage(std::optional<std::string> message) = 0;
    };

    // An entry of one of the six stored value types: int32_t, float, double, int64_t, std::string, bool.
    // Composite preferences are Pref<std::string> markers in their own list.
    //
    //   VP::Pref<int32_t> pref(PrefType::Integer, "ClassicModeBest", 0);
    //   if (!pref.IsValid()) Show(*pref.ErrorMessage());
    template <class T>
    class Pref : public IPref {
    public:
        Pref(PrefType type, std::string key, T value);

        // "Type Integer Key : best  Value : 12"
        [[nodiscard]] std::string ToString() const override;
        [[nodiscard]] PrefType Type() const override { return mType; }
        [[nodiscard]] const std::string& Key() const override { return mKey; }
        void SetKey(std::string key) override { mKey = std::move(key); }
        // True when the key begins and ends with "___".
        [[nodiscard]] bool IsHiddenPref() const override;
        bool IsValid() override;
        [[nodiscard]] const std::optional<std::string>& ErrorMessage() const override { return mErrorMessage; }
        void SetErrorMessage(std::optional<std::string> message) override { mErrorMessage = std::move(message); }

        [[nodiscard]] const T& Value() const noexcept { return mValue; }
        void SetValue(T value) { mValue = std::move(value); }

    private:
        friend class VP;
        PrefType mType;
        std::string mKey;
        T mValue;
        std::optional<std::string> mErrorMessage;
    };

    static constexpr std::string_view ComplexeTypesValue = "NULL";
    static constexpr std::string_view FileName = "visualprefs.vp";
    static constexpr std::string_view HiddenFormat = "___HIDDEN_{0}_HIDDEN___";

    // The names of PrefType ("Integer" ... "Color") and its values, in value order.
    [[nodiscard]] static const std::vector<std::string>& AllNames();
    [[nodiscard]] static const std::vector<PrefType>& AllTypes();
    // Integer, Long, Float, Double, String, Bool.
    [[nodiscard]] static const std::vector<PrefType>& PrimitiveTypes();
    // Vector2, Vector3, Vector4, Quaternion, Color.
    [[nodiscard]] static const std::vector<PrefType>& ComplexeTypes();
    // "Integer" ... "Color"; "" for a value outside the enumeration.
    [[nodiscard]] static std::string_view NameOf(PrefType type);
    // "___HIDDEN_<key>_HIDDEN___".
    [[nodiscard]] static std::string HiddenKey(std::string_view key);

    // The loaded store; loads it from the file on first use.
    [[nodiscard]] static VP& Instance();

    VP();
    VP(VP&&) noexcept;
    VP& operator=(VP&&) noexcept;
    ~VP();

    // ---------------------------------------------------------------------------------------------
    // [SECTION] Typed operations. A getter without a default answers 0, "", false, zero vectors, the
    // identity rotation or black (0, 0, 0, 1).
    // ---------------------------------------------------------------------------------------------

    static void SetInt(const std::string& key, int32_t value);
    [[nodiscard]] static int32_t GetInt(const std::string& key);
    [[nodiscard]] static int32_t GetInt(const std::string& key, int32_t defaultValue);

    static void SetFloat(const std::string& key, float value);
    [[nodiscard]] static float GetFloat(const std::string& key);
    [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue);

    static void SetDouble(const std::string& key, double value);
    [[nodiscard]] static double GetDouble(const std::string& key);
    [[nodiscard]] static double GetDouble(const std::string& key, double defaultValue);

    static void SetLong(const std::string& key, int64_t value);
    [[nodiscard]] static int64_t GetLong(const std::string& key);
    [[nodiscard]] static int64_t GetLong(const std::string& key, int64_t defaultValue);

    static void SetString(const std::string& key, const std::string& value);
    [[nodiscard]] static std::string GetString(const std::string& key);
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void SetBool(const std::string& key, bool value);
    [[nodiscard]] static bool GetBool(const std::string& key);
    [[nodiscard]] static bool GetBool(const std::string& key, bool defaultValue);

    // Composite getters without a default record nothing; with a default they store it when the key
    // has no marker yet.
    static void SetVector2(const std::string& key, Host::Vector2 value);
    [[nodiscard]] static Host::Vector2 GetVector2(const std::string& key);
    [[nodiscard]] static Host::Vector2 GetVector2(const std::string& key, Host::Vector2 defaultValue);

    static void SetVector3(const std::string& key, Host::Vector3 value);
    [[nodiscard]] static Host::Vector3 GetVector3(const std::string& key);
    [[nodiscard]] static Host::Vector3 GetVector3(const std::string& key, Host::Vector3 defaultValue);

    static void SetVector4(const std::string& key, Host::Vector4 value);
    [[nodiscard]] static Host::Vector4 GetVector4(const std::string& key);
    [[nodiscard]] static Host::Vector4 GetVector4(const std::string& key, Host::Vector4 defaultValue);

    // The Vector3 forms take Euler angles in degrees; the Vector4 forms take (x, y, z, w) as they are.
    static void SetQuaternion(const std::string& key, Host::Quaternion value);
    static void SetQuaternion(const std::string& key, Host::Vector3 euler);
    static void SetQuaternion(const std::string& key, Host::Vector4 v);
    [[nodiscard]] static Host::Quaternion GetQuaternion(const std::string& key);
    [[nodiscard]] static Host::Quaternion GetQuaternion(const std::string& key, Host::Quaternion defaultValue);
    [[nodiscard]] static Host::Quaternion GetQuaternion(const std::string& key, Host::Vector3 euler);
    [[nodiscard]] static Host::Quaternion GetQuaternion(const std::string& key, Host::Vector4 v);

    static void SetColor(const std::string& key, Host::Color value);
    [[nodiscard]] static Host::Color GetColor(const std::string& key);
    [[nodiscard]] static Host::Color GetColor(const std::string& key, Host::Color defaultValue);

    // ---------------------------------------------------------------------------------------------
    // [SECTION] Generic access, for the eleven types bool, int32_t, float, int64_t, double,
    // std::string, Vector2, Vector3, Vector4, Quaternion, Color. Any other T throws
    // std::invalid_argument("There is no preference of the type <full type name>").
    //
    //   VP::Set<int32_t>("ArcadeModeBest", 80);
    //   int32_t best = VP::Get<int32_t>("ArcadeModeBest");
    // ---------------------------------------------------------------------------------------------

    template <class T>
    static void Set(const std::string& key, const T& value) {
        static_cast<const Mutator<std::string, T>&>(FindSetter(typeid(T))).Invoke(key, value);
    }
    template <class T>
    [[nodiscard]] static T Get(const std::string& key) {
        return static_cast<const Accessor<std::string, T>&>(FindGetter(typeid(T))).Invoke(key);
    }

    // Type -> Mutator<std::string, T> / Accessor<std::string, T>.
    [[nodiscard]] static const std::unordered_map<std::type_index, std::unique_ptr<IMutator>>& Setter();
    [[nodiscard]] static const std::unordered_map<std::type_index, std::unique_ptr<IAccessor>>& Getter();

    // ---------------------------------------------------------------------------------------------
    // [SECTION] Store
    // ---------------------------------------------------------------------------------------------

    // Exact, case-sensitive key comparison. False for a type outside the enumeration.
    [[nodiscard]] static bool HasKey(PrefType type, const std::string& key);
    // Removes the entry (and a composite's hidden entry) and saves. A missing key is no error. Answers
    // false, with the reason through the framework logger, when anything fails.
    static bool DeleteKey(PrefType type, const std::string& key);
    // For each of the eleven types, in value order, the keys that are not hidden, in list order.
    [[nodiscard]] static std::map<PrefType, std::vector<std::string>> GetAllKeys();
    // Deletes the file, starts an empty store and saves it.
    static void DeleteAll();
    // Writes the whole store to FilePath(). Throws SerializationError on failure (and when the damaged
    // file found at load could not be kept aside); the previous file then stays as it was.
    static void Save();
    // The persistent data folder joined with "visualprefs.vp".
    [[nodiscard]] static std::string FilePath();
    // Forgets the loaded store without saving, so that the next operation loads the file again (a test
    // switching folders, a benchmark measuring loads). Unsaved changes are lost.
    static void Unload();

    // ---------------------------------------------------------------------------------------------
    // [SECTION] Encoded arrays (the storage of composite values)
    // ---------------------------------------------------------------------------------------------

    // Stores `values` as an encoded Float array under the String entry `key`.
    static void SetFloatArray(const std::string& key, const std::vector<float>& values);
    // The Float array under the String entry `key`; empty when there is none, and empty with a message
    // in the host log when the entry is not a valid encoded Float array.
    [[nodiscard]] static std::vector<float> GetFloatArray(const std::string& key);
    // As above when the String entry exists; else `defaultSize` copies of `defaultValue` (not recorded).
    [[nodiscard]] static std::vector<float> GetFloatArray(const std::string& key, float defaultValue,
                                                          int defaultSize);
    // Stores the Base64 text of `bytes` under the String entry `key`; false when that fails.
    static bool SaveBytes(const std::string& key, const std::vector<uint8_t>& bytes);

    // --- Serialization of the store object (the serializer's archives call these)
    template <class Archive>
    void save(Archive& archive) const;
    template <class Archive>
    void load(Archive& archive);

private:
    friend struct detail::VPCodec;

    using PrefList = std::vector<std::unique_ptr<IPref>>;
    // Key -> entry, in a flat table (key_index.h). The key is the entry's own, which the store never
    // changes while the entry is listed. Pointing straight at the entry rather than at its position
    // saves a memory access per lookup; removal pays with a scan of the list, which the save that
    // follows every removal costs anyway.
    using PrefIndex = KeyIndex<IPref>;

    [[nodiscard]] static bool IsPrefType(PrefType type) noexcept {
        return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) < kTypeCount;
    }
    static void Load();

    template <class T>
    [[nodiscard]] static T GetPrimitive(PrefType type, const std::string& key, const T& defaultValue);
    template <class T>
    static void SetPrimitive(PrefType type, const std::string& key, const T& value);
    template <class T>
    [[nodiscard]] Pref<T>* Find(PrefType type, std::string_view key) const;
    // Appends an entry whose key the list does not hold yet; answers false (and appends nothing) when
    // it does.
    template <class T>
    bool Append(PrefType type, std::string key, T value, std::optional<std::string> errorMessage = std::nullopt);
    bool Remove(PrefType type, std::string_view key);

    static void SetComposite(PrefType type, const std::string& key, std::initializer_list<float> components);
    // Reads the hidden float array of `key` into `components`; false when it holds fewer than `count`.
    static bool GetComposite(const std::string& key, float* components, std::size_t count);
    [[nodiscard]] static const IMutator& FindSetter(const std::type_info& type);
    [[nodiscard]] static const IAccessor& FindGetter(const std::type_info& type);

    std::vector<PrefList> mPreferences;
    std::vector<PrefIndex> mIndex;
    // Why Save must not replace the file (a damaged file left in place); empty when it may.
    std::string mSaveRefusal;

    static std::unique_ptr<VP> mInstance;
};

}  // namespace OrvaneEngine::Serialization
