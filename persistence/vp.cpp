/*
 * Keeps typed preferences in memory, one list per PrefType, and moves the whole store to and from
 * a single file. Typed setters and getters pass through SetPrimitive and GetPrimitive, which reach
 * mInstance through Instance() and so load the file on first use. Vectors, rotations and colours
 * become a marker entry plus a Base64 String entry. mPreferences owns the entries while mIndex
 * only points at them, so Append and Remove change both together. Changes stay in memory until
 * Save, which DeleteKey and DeleteAll call themselves. VPCodec carries the lists through the
 * serializer and rebuilds them with the same Append.
 */
#include "persistence/vp.h"

// Sections:
//   [SECTION] Names and tables
//   [SECTION] Pref<T>
//   [SECTION] Loading and saving
//   [SECTION] Entries of one list
//   [SECTION] Typed operations
//   [SECTION] Encoded arrays
//   [SECTION] File form of the store

#include <sys/stat.h>

#include <cstdio>
#include <type_traits>
#include <utility>

#include "host/core/log.h"
#include "host/platform/file_io.h"
#include "persistence/argument_error.h"
#include "persistence/encoded_array.h"
#include "persistence/serializer.h"
#include "utils/base64.h"
#include "utils/debugger.h"
#include "utils/identifier_rules.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Serialization {

// Null until the first Instance() call and again after Unload. References and entry pointers taken
// from the store die when this pointer is reset or replaced.
std::unique_ptr<VP> VP::mInstance;

// Both outer vectors get their eleven slots here, because the rest of the code indexes them by
// PrefType without growing them.
VP::VP() : mPreferences(kTypeCount), mIndex(kTypeCount) {}
// Entries live on the heap behind unique_ptr, so a move hands over ownership without changing
// their addresses, and the pointers held in mIndex still match.
VP::VP(VP&&) noexcept = default;
VP& VP::operator=(VP&&) noexcept = default;
VP::~VP() = default;

// ---------------------------------------------------------------------------------------------
// [SECTION] Names and tables
// ---------------------------------------------------------------------------------------------

namespace {

constexpr std::string_view kDuplicationError = "PREF_DUPLICATION_ERROR";
constexpr std::string_view kHiddenMark = "___";
// Writing and reading must pass the same tag; GetFloatArray reports an array with another tag as
// the wrong kind.
constexpr uint8_t kFloatArray = static_cast<uint8_t>(VP::ArrayType::Float);

// Calls `f(std::type_identity<T>{})` with the value type T that entries of `type`'s list hold.
template <class F>
decltype(auto) WithValueType(PrefType type, F&& f) {
    // The empty type_identity argument carries T into a generic lambda, so one body serves all
    // lists. Since the return type is deduced, each branch must yield the same type.
    switch (type) {
        case PrefType::Integer: return f(std::type_identity<int32_t>{});
        case PrefType::Float: return f(std::type_identity<float>{});
        case PrefType::Double: return f(std::type_identity<double>{});
        case PrefType::Long: return f(std::type_identity<int64_t>{});
        case PrefType::Bool: return f(std::type_identity<bool>{});
        default: return f(std::type_identity<std::string>{});  // String, and the composite markers
    }
}

// Relies on the enum order: 0 to 5 are the primitive types and Vector2 (6) starts the composite
// ones. A primitive type added after Vector2 would be taken for a composite.
bool IsComposite(PrefType type) { return static_cast<int32_t>(type) >= static_cast<int32_t>(PrefType::Vector2); }

// A composite getter with a default: the stored value when its marker exists, else the default, stored.
template <class V>
V GetOrStore(PrefType type, const std::string& key, V defaultValue, void (*set)(const std::string&, V),
             V (*get)(const std::string&)) {
    // Only the marker is tested. If it exists but the hidden array cannot be read, get answers its
    // own fallback, not defaultValue.
    if (VP::HasKey(type, key)) return get(key);
    set(key, defaultValue);
    return defaultValue;
}

}  // namespace

const std::vector<std::string>& VP::AllNames() {
    // Position must equal the PrefType value, since NameOf indexes this table: Long is 3, so
    // names[3] is "Long". NameOf also hands out views into these strings, which stay valid because
    // the table is static.
    static const std::vector<std::string> names = {"Integer", "Float",   "Double",  "Long",       "String", "Bool",
                                                   "Vector2", "Vector3", "Vector4", "Quaternion", "Color"};
    return names;
}

const std::vector<PrefType>& VP::AllTypes() {
    static const std::vector<PrefType> types = [] {
        std::vector<PrefType> all;
        // Needs the enum values to run from 0 to kTypeCount - 1 without gaps.
        for (int i = 0; i < kTypeCount; ++i) all.push_back(static_cast<PrefType>(i));
        return all;
    }();
    return types;
}

const std::vector<PrefType>& VP::PrimitiveTypes() {
    // This order differs from the enum's numbering (Long is second here but has the value 3), so a
    // position in this list must not be used as a PrefType.
    static const std::vector<PrefType> types = {PrefType::Integer, PrefType::Long,   PrefType::Float,
                                                PrefType::Double,  PrefType::String, PrefType::Bool};
    return types;
}

const std::vector<PrefType>& VP::ComplexeTypes() {
    static const std::vector<PrefType> types = {PrefType::Vector2, PrefType::Vector3, PrefType::Vector4,
                                                PrefType::Quaternion, PrefType::Color};
    return types;
}

std::string_view VP::NameOf(PrefType type) {
    return IsPrefType(type) ? std::string_view(AllNames()[static_cast<std::size_t>(type)]) : std::string_view();
}

// The key "pos" becomes "___HIDDEN_pos_HIDDEN___", 10 + 3 + 10 = 23 characters. Both ends carry
// kHiddenMark, which is how IsHiddenPref recognises the entry and GetAllKeys leaves it out.
// Changing either text also cuts off composite values in files already saved, as their components
// are looked up by this name.
std::string VP::HiddenKey(std::string_view key) {
    constexpr std::string_view kBefore = "___HIDDEN_";
    constexpr std::string_view kAfter = "_HIDDEN___";
    std::string hidden;
    hidden.reserve(kBefore.size() + key.size() + kAfter.size());
    hidden.append(kBefore).append(key).append(kAfter);
    return hidden;
}

const std::unordered_map<std::type_index, std::unique_ptr<IMutator>>& VP::Setter() {
    // Built once, on the first call. Set<T> casts the found object to Mutator<std::string, T>
    // without a check, so the map key and the wrapped type must agree; add ties both to one T.
    static const auto table = [] {
        std::unordered_map<std::type_index, std::unique_ptr<IMutator>> t;
        auto add = [&t]<class T>(void (*set)(const std::string&, T)) {
            t.emplace(typeid(T), std::make_unique<Mutator<std::string, T>>(
                                     [set](const std::string& key, T value) { set(key, std::move(value)); }));
        };
        add.operator()<bool>(&VP::SetBool);
        add.operator()<int32_t>(&VP::SetInt);
        add.operator()<float>(&VP::SetFloat);
        add.operator()<int64_t>(&VP::SetLong);
        add.operator()<double>(&VP::SetDouble);
        // Strings are registered by hand because SetString takes a const reference, while add
        // expects a setter that takes its value by copy.
        t.emplace(typeid(std::string),
                  std::make_unique<Mutator<std::string, std::string>>(
                      [](const std::string& key, const std::string& value) { SetString(key, value); }));
        add.operator()<Host::Vector2>(&VP::SetVector2);
        add.operator()<Host::Vector3>(&VP::SetVector3);
        add.operator()<Host::Vector4>(&VP::SetVector4);
        // SetQuaternion has three overloads; the cast names the one that takes a Quaternion.
        add.operator()<Host::Quaternion>(static_cast<void (*)(const std::string&, Host::Quaternion)>(&VP::SetQuaternion));
        add.operator()<Host::Color>(&VP::SetColor);
        return t;
    }();
    return table;
}

const std::unordered_map<std::type_index, std::unique_ptr<IAccessor>>& VP::Getter() {
    static const auto table = [] {
        std::unordered_map<std::type_index, std::unique_ptr<IAccessor>> t;
        // The parameter type selects the overloads without a default. Get<T> therefore behaves
        // like them: a missing primitive key is recorded with its zero value, a missing composite
        // is not recorded.
        auto add = [&t]<class T>(T (*get)(const std::string&)) {
            t.emplace(typeid(T), std::make_unique<Accessor<std::string, T>>(
                                     [get](const std::string& key) { return get(key); }));
        };
        add.operator()<bool>(&VP::GetBool);
        add.operator()<int32_t>(&VP::GetInt);
        add.operator()<float>(&VP::GetFloat);
        add.operator()<int64_t>(&VP::GetLong);
        add.operator()<double>(&VP::GetDouble);
        add.operator()<std::string>(&VP::GetString);
        add.operator()<Host::Vector2>(&VP::GetVector2);
        add.operator()<Host::Vector3>(&VP::GetVector3);
        add.operator()<Host::Vector4>(&VP::GetVector4);
        add.operator()<Host::Quaternion>(&VP::GetQuaternion);
        add.operator()<Host::Color>(&VP::GetColor);
        return t;
    }();
    return table;
}

namespace {

[[noreturn]] void ThrowNoPreferenceType(const std::type_info& type) {
    throw ArgumentError("There is no preference of the type " + detail::TypeNameOf(type));
}

}  // namespace

// The match is on the exact type, with no conversions: Set<const char*> throws instead of storing
// a string. The returned reference stays valid because the static table owns the object.
const IMutator& VP::FindSetter(const std::type_info& type) {
    const auto& table = Setter();
    const auto found = table.find(type);
    if (found == table.end()) ThrowNoPreferenceType(type);
    return *found->second;
}

const IAccessor& VP::FindGetter(const std::type_info& type) {
    const auto& table = Getter();
    const auto found = table.find(type);
    if (found == table.end()) ThrowNoPreferenceType(type);
    return *found->second;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Pref<T>
// ---------------------------------------------------------------------------------------------

template <class T>
VP::Pref<T>::Pref(PrefType type, std::string key, T value)
    : mType(type), mKey(std::move(key)), mValue(std::move(value)) {}

template <class T>
std::string VP::Pref<T>::ToString() const {
    return "Type " + std::string(NameOf(mType)) + " Key : " + mKey + "  Value : " + Utils::ToText(mValue);
}

template <class T>
bool VP::Pref<T>::IsHiddenPref() const {
    // The two tests may overlap, so the bare key "___" counts as hidden too.
    return mKey.starts_with(kHiddenMark) && mKey.ends_with(kHiddenMark);
}

// Meant for a candidate that is not in the store yet: an entry already listed finds its own key
// and is reported as a duplicate. The duplicate test comes first, so a taken key gets that code
// even if its name is also invalid. The lookup may load the store.
template <class T>
bool VP::Pref<T>::IsValid() {
    if (HasKey(mType, mKey)) {
        mErrorMessage = std::string(kDuplicationError);
        return false;
    }
    mErrorMessage = std::string(Utils::IdentifierRules::CheckFieldName(mKey));
    return mErrorMessage->empty();
}

// The member templates are defined in this source file, so other files can link only against the
// value types instantiated here. A new value type needs a line here and a case in WithValueType.
template class VP::Pref<int32_t>;
template class VP::Pref<float>;
template class VP::Pref<double>;
template class VP::Pref<int64_t>;
template class VP::Pref<std::string>;
template class VP::Pref<bool>;

// ---------------------------------------------------------------------------------------------
// [SECTION] Loading and saving
// ---------------------------------------------------------------------------------------------

std::string VP::FilePath() { return PathIn(Location::PersistentDataPath, std::string(FileName)); }

// Load puts a store in place on each path that returns, falling back to an empty one when the file
// is unreadable. Do not keep the reference across DeleteAll or Unload, which destroy the object
// behind it.
VP& VP::Instance() {
    if (!mInstance) Load();
    return *mInstance;
}

void VP::Load() {
    const std::string path = FilePath();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // First start (or the file was removed): an empty store, and nothing written until Save.
        mInstance = std::make_unique<VP>();
        return;
    }
    try {
        // The assignment happens only after the whole file has been read, so an exception halfway
        // never leaves a partly filled store in mInstance.
        mInstance = Serializer::LoadFile<VP>(std::string(FileName), Location::PersistentDataPath);
        return;
    } catch (const std::exception& e) {
        // The player's scores are in that file: say so loudly, and keep the unreadable file aside
        // instead of deleting it, so that nothing is lost that could still be recovered by hand. Every
        // damage gets a copy of its own: a second damaged load must not overwrite the first copy.
        const std::string problem = "The preference file cannot be read (" + std::string(e.what()) +
                                    "); the preferences start empty.";
        std::string why;
        // An empty result means that no copy was made, and then `why` holds the reason.
        const std::string kept = Host::KeepAside(path, ".bad", why);
        if (kept.empty()) {
            Host::Log::Error(problem + " It could not be kept aside (" + why +
                             "), so it stays where it is and will not be overwritten.");
            mInstance = std::make_unique<VP>();
            // From here on the game runs on an empty store that Save refuses to write. The refusal
            // belongs to this store object, so DeleteAll, which replaces the object, lifts it.
            mInstance->mSaveRefusal = path + " could not be read nor kept aside; it is not overwritten";
            return;
        }
        Host::Log::Error(problem + " The unreadable file is kept as " + kept + ".");
    }
    try {
        // Writes a fresh empty file at once. DeleteAll sets mInstance before it calls Save, so
        // this does not lead back into Load.
        DeleteAll();
    } catch (const std::exception& e) {
        Host::Log::Error("The empty preference file cannot be written: " + std::string(e.what()));
        // The refusal text of this store is empty, so a later Save may try the write again.
        mInstance = std::make_unique<VP>();
    }
}

// With nothing loaded yet, Instance() reads the file first, so an early Save writes back the
// stored preferences rather than an empty store. The refusal is tested before the serializer
// touches the disk.
void VP::Save() {
    const VP& store = Instance();
    if (!store.mSaveRefusal.empty()) throw SerializationError("Not saving: " + store.mSaveRefusal);
    Serializer::SaveFile(store, std::string(FileName), Location::PersistentDataPath);
}

void VP::DeleteAll() {
    const std::string path = FilePath();
    // The result is not read: when there is no file, remove simply fails and Save creates one.
    std::remove(path.c_str());
    // Has to come before Save, which writes whatever mInstance holds; in the other order the old
    // entries would go back to the disk.
    mInstance = std::make_unique<VP>();
    Save();
}

// A save refusal goes with the store, so the next Load examines the file on disk afresh.
void VP::Unload() { mInstance.reset(); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Entries of one list
// ---------------------------------------------------------------------------------------------

template <class T>
VP::Pref<T>* VP::Find(PrefType type, std::string_view key) const {
    // Each list only ever holds entries of its own value type (Append and the file reader see to it).
    return static_cast<Pref<T>*>(mIndex[static_cast<std::size_t>(type)].Find(key));
}

template <class T>
bool VP::Append(PrefType type, std::string key, T value, std::optional<std::string> errorMessage) {
    const auto t = static_cast<std::size_t>(type);
    auto entry = std::make_unique<Pref<T>>(type, std::move(key), std::move(value));
    entry->mErrorMessage = std::move(errorMessage);
    // The index is given the entry's own mKey, because the parameter was moved from above and the
    // index needs text that lives as long as the entry. Testing for a duplicate before the push
    // leaves the list untouched on failure, and the unique_ptr frees the rejected entry.
    if (!mIndex[t].TryEmplace(entry->mKey, entry.get())) return false;
    mPreferences[t].push_back(std::move(entry));
    return true;
}

bool VP::Remove(PrefType type, std::string_view key) {
    const auto t = static_cast<std::size_t>(type);
    PrefIndex& index = mIndex[t];
    const IPref* entry = index.Find(key);
    if (!entry) return false;
    // The index reads the entry's own key, so it goes before the entry does.
    index.Erase(key);
    PrefList& list = mPreferences[t];
    // Matches by address, not by key. The scan is linear, and the remaining entries keep their
    // order, which is also their order in the file.
    std::erase_if(list, [entry](const std::unique_ptr<IPref>& e) { return e.get() == entry; });
    return true;
}

template <class T>
T VP::GetPrimitive(PrefType type, const std::string& key, const T& defaultValue) {
    VP& store = Instance();
    // A stored value wins over the default. On a store without "best", asking with default 5
    // records 5; asking again with default 9 still answers 5.
    if (const Pref<T>* entry = store.Find<T>(type, key)) return entry->mValue;
    // Reading a missing key records the default, so that the file lists every preference in use.
    store.Append<T>(type, key, defaultValue);
    return defaultValue;
}

template <class T>
void VP::SetPrimitive(PrefType type, const std::string& key, const T& value) {
    VP& store = Instance();
    if (Pref<T>* entry = store.Find<T>(type, key)) {
        // Changing the value in place keeps the entry's address, so the index stays right, and
        // also its position in the list and its error message.
        entry->mValue = value;
        return;
    }
    store.Append<T>(type, key, value);
}

bool VP::HasKey(PrefType type, const std::string& key) {
    // The check must come first, since the type is used as a vector index on the next line.
    if (!IsPrefType(type)) return false;
    return Instance().mIndex[static_cast<std::size_t>(type)].Contains(key);
}

// For a Vector3 "pos" this removes the marker, then calls itself for the String entry
// "___HIDDEN_pos_HIDDEN___". String is not composite, so the recursion stops there. The inner call
// saves, and the outer one saves again.
bool VP::DeleteKey(PrefType type, const std::string& key) {
    try {
        // Thrown only to reach the handler below, so a bad type is logged and answered with false
        // like other failures. It must precede Remove, which indexes by type unchecked.
        if (!IsPrefType(type))
            throw std::invalid_argument(std::to_string(static_cast<int32_t>(type)) + " is not a preference type");
        // The result is ignored on purpose of the contract: a key that is not there still leads to
        // a save and to true.
        Instance().Remove(type, key);
        if (IsComposite(type) && !DeleteKey(PrefType::String, HiddenKey(key)))
            throw SerializationError("the hidden entry of " + key + " could not be deleted");
        Save();
        return true;
    } catch (const std::exception& e) {
        Utils::Debugger::LogError("VP.DeleteKey(" + std::string(NameOf(type)) + ", " + key + ") failed: " + e.what());
        return false;
    }
}

std::map<PrefType, std::vector<std::string>> VP::GetAllKeys() {
    const VP& store = Instance();
    std::map<PrefType, std::vector<std::string>> keys;
    for (PrefType type : AllTypes()) {
        // Creates the map entry even when the list is empty, so callers find all eleven types in
        // the result.
        std::vector<std::string>& list = keys[type];
        for (const auto& entry : store.mPreferences[static_cast<std::size_t>(type)])
            if (!entry->IsHiddenPref()) list.push_back(entry->Key());
    }
    return keys;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Typed operations
// ---------------------------------------------------------------------------------------------

void VP::SetInt(const std::string& key, int32_t value) { SetPrimitive(PrefType::Integer, key, value); }
// Each typed pair must name the PrefType whose list holds its C++ type, because Find casts without
// a check. Reading through either getter may add an entry.
int32_t VP::GetInt(const std::string& key) { return GetPrimitive<int32_t>(PrefType::Integer, key, 0); }
int32_t VP::GetInt(const std::string& key, int32_t defaultValue) {
    return GetPrimitive(PrefType::Integer, key, defaultValue);
}

void VP::SetFloat(const std::string& key, float value) { SetPrimitive(PrefType::Float, key, value); }
float VP::GetFloat(const std::string& key) { return GetPrimitive<float>(PrefType::Float, key, 0.0f); }
float VP::GetFloat(const std::string& key, float defaultValue) {
    return GetPrimitive(PrefType::Float, key, defaultValue);
}

void VP::SetDouble(const std::string& key, double value) { SetPrimitive(PrefType::Double, key, value); }
double VP::GetDouble(const std::string& key) { return GetPrimitive<double>(PrefType::Double, key, 0.0); }
double VP::GetDouble(const std::string& key, double defaultValue) {
    return GetPrimitive(PrefType::Double, key, defaultValue);
}

void VP::SetLong(const std::string& key, int64_t value) { SetPrimitive(PrefType::Long, key, value); }
// The explicit int64_t matters: a bare 0 would deduce int, and the entries of this list would then
// be read as Pref<int32_t>.
int64_t VP::GetLong(const std::string& key) { return GetPrimitive<int64_t>(PrefType::Long, key, 0); }
int64_t VP::GetLong(const std::string& key, int64_t defaultValue) {
    return GetPrimitive(PrefType::Long, key, defaultValue);
}

void VP::SetString(const std::string& key, const std::string& value) { SetPrimitive(PrefType::String, key, value); }
// The empty braces have no type of their own, so the value type is spelled out.
std::string VP::GetString(const std::string& key) { return GetPrimitive<std::string>(PrefType::String, key, {}); }
std::string VP::GetString(const std::string& key, const std::string& defaultValue) {
    return GetPrimitive(PrefType::String, key, defaultValue);
}

void VP::SetBool(const std::string& key, bool value) { SetPrimitive(PrefType::Bool, key, value); }
bool VP::GetBool(const std::string& key) { return GetPrimitive<bool>(PrefType::Bool, key, false); }
bool VP::GetBool(const std::string& key, bool defaultValue) { return GetPrimitive(PrefType::Bool, key, defaultValue); }

// SetVector2("pos", (1, 2)) stores "NULL" under "pos" in the Vector2 list and the encoded floats 1
// and 2 under the hidden String key. HasKey and GetAllKeys see the marker; the value comes from
// the hidden entry.
void VP::SetComposite(PrefType type, const std::string& key, std::initializer_list<float> components) {
    SetPrimitive<std::string>(type, key, std::string(ComplexeTypesValue));
    SetFloatArray(HiddenKey(key), std::vector<float>(components));
}

// Looks only at the hidden entry, not at the marker, and records nothing. A missing or unreadable
// array arrives as an empty vector and answers false; 2 floats with a count of 3 do too. On false
// `components` is left untouched, on true surplus floats are ignored. The caller provides room for
// `count` floats.
bool VP::GetComposite(const std::string& key, float* components, std::size_t count) {
    const std::vector<float> values = GetFloatArray(HiddenKey(key));
    if (values.size() < count) return false;
    std::copy(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count), components);
    return true;
}

void VP::SetVector2(const std::string& key, Host::Vector2 v) { SetComposite(PrefType::Vector2, key, {v.x, v.y}); }
Host::Vector2 VP::GetVector2(const std::string& key) {
    // Left uninitialised: the elements are read only when GetComposite answered true and filled
    // them.
    float c[2];
    return GetComposite(key, c, 2) ? Host::Vector2(c[0], c[1]) : Host::Vector2();
}
Host::Vector2 VP::GetVector2(const std::string& key, Host::Vector2 defaultValue) {
    // Naming the type explicitly fixes the function pointer types, which lets the compiler choose
    // the getter without a default from the overloads. The other composite getters use the same
    // pattern.
    return GetOrStore<Host::Vector2>(PrefType::Vector2, key, defaultValue, &VP::SetVector2, &VP::GetVector2);
}

void VP::SetVector3(const std::string& key, Host::Vector3 v) {
    SetComposite(PrefType::Vector3, key, {v.x, v.y, v.z});
}
Host::Vector3 VP::GetVector3(const std::string& key) {
    float c[3];
    return GetComposite(key, c, 3) ? Host::Vector3(c[0], c[1], c[2]) : Host::Vector3();
}
Host::Vector3 VP::GetVector3(const std::string& key, Host::Vector3 defaultValue) {
    return GetOrStore<Host::Vector3>(PrefType::Vector3, key, defaultValue, &VP::SetVector3, &VP::GetVector3);
}

void VP::SetVector4(const std::string& key, Host::Vector4 v) {
    SetComposite(PrefType::Vector4, key, {v.x, v.y, v.z, v.w});
}
Host::Vector4 VP::GetVector4(const std::string& key) {
    float c[4];
    return GetComposite(key, c, 4) ? Host::Vector4(c[0], c[1], c[2], c[3]) : Host::Vector4();
}
Host::Vector4 VP::GetVector4(const std::string& key, Host::Vector4 defaultValue) {
    return GetOrStore<Host::Vector4>(PrefType::Vector4, key, defaultValue, &VP::SetVector4, &VP::GetVector4);
}

void VP::SetQuaternion(const std::string& key, Host::Quaternion q) {
    // Components are stored by position without names, so this order must match the constructor
    // call in GetQuaternion; swapping one side would misread saved files.
    SetComposite(PrefType::Quaternion, key, {q.x, q.y, q.z, q.w});
}
void VP::SetQuaternion(const std::string& key, Host::Vector3 euler) {
    // Only the resulting quaternion is stored; the angles themselves cannot be read back as given.
    SetQuaternion(key, Host::Quaternion::Euler(euler));
}
void VP::SetQuaternion(const std::string& key, Host::Vector4 v) {
    SetQuaternion(key, Host::Quaternion(v.x, v.y, v.z, v.w));
}
Host::Quaternion VP::GetQuaternion(const std::string& key) {
    float c[4];
    return GetComposite(key, c, 4) ? Host::Quaternion(c[0], c[1], c[2], c[3]) : Host::Quaternion::Identity();
}
Host::Quaternion VP::GetQuaternion(const std::string& key, Host::Quaternion defaultValue) {
    return GetOrStore<Host::Quaternion>(PrefType::Quaternion, key, defaultValue, &VP::SetQuaternion, &VP::GetQuaternion);
}
Host::Quaternion VP::GetQuaternion(const std::string& key, Host::Vector3 euler) {
    // The angles serve as the default only: a stored rotation is returned unchanged, otherwise the
    // converted one is recorded.
    return GetQuaternion(key, Host::Quaternion::Euler(euler));
}
Host::Quaternion VP::GetQuaternion(const std::string& key, Host::Vector4 v) {
    return GetQuaternion(key, Host::Quaternion(v.x, v.y, v.z, v.w));
}

void VP::SetColor(const std::string& key, Host::Color c) { SetComposite(PrefType::Color, key, {c.r, c.g, c.b, c.a}); }
Host::Color VP::GetColor(const std::string& key) {
    float c[4];
    // The fallback is opaque black, with alpha 1 given explicitly.
    return GetComposite(key, c, 4) ? Host::Color(c[0], c[1], c[2], c[3]) : Host::Color(0.0f, 0.0f, 0.0f, 1.0f);
}
Host::Color VP::GetColor(const std::string& key, Host::Color defaultValue) {
    return GetOrStore<Host::Color>(PrefType::Color, key, defaultValue, &VP::SetColor, &VP::GetColor);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Encoded arrays
// ---------------------------------------------------------------------------------------------

void VP::SetFloatArray(const std::string& key, const std::vector<float>& values) {
    SaveBytes(key, detail::EncodeFloatArray(kFloatArray, values));
}

// Stores in memory only, despite its name; the disk is reached at the next Save. Exceptions from
// encoding or from loading the store turn into false.
bool VP::SaveBytes(const std::string& key, const std::vector<uint8_t>& bytes) {
    try {
        SetString(key, Utils::Base64::Encode(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<float> VP::GetFloatArray(const std::string& key) {
    // Returning early avoids GetString, which would record an empty entry for a missing key, and
    // guarantees that Find below does not give null.
    if (!HasKey(PrefType::String, key)) return {};
    const VP& store = Instance();
    const std::string& text = store.Find<std::string>(PrefType::String, key)->mValue;
    std::vector<float> values;
    switch (detail::DecodeFloatArray(text, kFloatArray, 1, values)) {
        case detail::ArrayDecodeResult::Ok: return values;
        case detail::ArrayDecodeResult::Corrupt: Host::Log::Error("Corrupt preference file for " + key); break;
        case detail::ArrayDecodeResult::WrongKind: Host::Log::Error(key + " is not a Float list"); break;
    }
    // Both failures end here after their log message, and anything the decoder left in `values` is
    // dropped.
    return {};
}

std::vector<float> VP::GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
    // The defaults apply only when the entry is missing. An entry that exists but cannot be
    // decoded gives an empty vector.
    if (HasKey(PrefType::String, key)) return GetFloatArray(key);
    // A size of 3 with value 0.5 gives {0.5, 0.5, 0.5}. Negative sizes are clamped to 0, since
    // converting -3 to size_t would ask for a gigantic vector.
    return std::vector<float>(static_cast<std::size_t>(defaultSize > 0 ? defaultSize : 0), defaultValue);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] File form of the store
//
// mPreferences: the eleven lists in PrefType order; each list: its length, then per entry mType,
// mKey, mValue, whether there is an mErrorMessage, and the message. A reader rejects (throws) rather
// than mends: the checksum already passed, so anything odd here was not written by this store.
// ---------------------------------------------------------------------------------------------

namespace detail {

// Three small wrappers, nested as Lists, List and Entry, each handed to the archive as a temporary
// that knows its store and type. They read and write VP's private lists as its friend. In each
// wrapper, save and load must handle the same fields in the same order.
struct VPCodec {
    // Smallest file form of an entry: type (4), key length (8), a bool value (1), message flag (1).
    static constexpr std::size_t kMinEntryBytes = 14;
    // An empty list consists of its 8-byte length alone, so eleven lists take at least 88 bytes in
    // the binary form.
    static constexpr std::size_t kMinListBytes = 8;

    struct Lists {
        VP* store;
        template <class Archive>
        void save(Archive& archive) const {
            archive(cereal::make_size_tag(static_cast<cereal::size_type>(VP::kTypeCount)));
            // The lists carry no label of their own; their position gives the type. Reordering
            // PrefType therefore changes the file format.
            for (int t = 0; t < VP::kTypeCount; ++t) archive(List{store, static_cast<PrefType>(t)});
        }
        template <class Archive>
        void load(Archive& archive) {
            // The count must match exactly. Raising kTypeCount makes files with eleven lists fail
            // here, and VP::Load then sets them aside and starts empty, so a new type needs a way
            // to read the old form.
            if (LoadSize(archive, kMinListBytes) != static_cast<std::size_t>(VP::kTypeCount))
                throw SerializationError("the store does not hold eleven preference lists");
            for (int t = 0; t < VP::kTypeCount; ++t) archive(List{store, static_cast<PrefType>(t)});
        }
    };

    struct List {
        VP* store;
        PrefType type;
        template <class Archive>
        void save(Archive& archive) const {
            const VP::PrefList& list = store->mPreferences[static_cast<std::size_t>(type)];
            archive(cereal::make_size_tag(static_cast<cereal::size_type>(list.size())));
            for (const auto& entry : list) archive(Entry{store, type, entry.get()});
        }
        template <class Archive>
        void load(Archive& archive) {
            const std::size_t count = LoadSize(archive, kMinEntryBytes);
            // Each Entry appends itself to the store as it is read, which restores the saved order
            // and fills the index along the way.
            for (std::size_t i = 0; i < count; ++i) archive(Entry{store, type, nullptr});
        }
    };

    struct Entry {
        VP* store;
        PrefType type;
        const VP::IPref* pref;  // the entry to write; null when reading

        template <class Archive>
        void save(Archive& archive) const {
            WithValueType(type, [&]<class T>(std::type_identity<T>) {
                // The cast is sound because the list of `type` holds only Pref<T> for the T chosen
                // by WithValueType.
                const auto& typed = static_cast<const VP::Pref<T>&>(*pref);
                archive(cereal::make_nvp("mType", static_cast<int32_t>(typed.Type())));
                SaveText(archive, "mKey", typed.Key());
                if constexpr (std::is_same_v<T, std::string>) SaveText(archive, "mValue", typed.Value());
                else archive(cereal::make_nvp("mValue", typed.Value()));
                // The flag keeps two states apart: no message means IsValid has not run, while an
                // empty message means the key was found valid.
                const bool hasMessage = typed.ErrorMessage().has_value();
                archive(cereal::make_nvp("mHasErrorMessage", hasMessage));
                if (hasMessage) SaveText(archive, "mErrorMessage", *typed.ErrorMessage());
            });
        }
        template <class Archive>
        void load(Archive& archive) {
            WithValueType(type, [&]<class T>(std::type_identity<T>) {
                int32_t storedType = -1;
                archive(cereal::make_nvp("mType", storedType));
                // The type is already known from the list; the stored copy serves as a
                // cross-check. A 4 (String) read in the Integer list is rejected before its value
                // is taken for an integer.
                if (storedType != static_cast<int32_t>(type))
                    throw SerializationError("an entry of type " + std::to_string(storedType) + " sits in the " +
                                             std::string(VP::NameOf(type)) + " list");
                std::string key;
                LoadText(archive, "mKey", key);
                T value{};
                // These branches mirror the ones in save. A bool goes through LoadBool, so it
                // needs its own case here although save writes it like a number.
                if constexpr (std::is_same_v<T, std::string>) LoadText(archive, "mValue", value);
                else if constexpr (std::is_same_v<T, bool>) LoadBool(archive, "mValue", value);
                else archive(cereal::make_nvp("mValue", value));
                bool hasMessage = false;
                LoadBool(archive, "mHasErrorMessage", hasMessage);
                std::optional<std::string> message;
                // emplace() creates the empty string inside the optional and LoadText fills it in
                // place.
                if (hasMessage) LoadText(archive, "mErrorMessage", message.emplace());
                // The key is copied rather than moved because the error text below still needs it.
                // Append refuses a second entry with the same key, which would otherwise be
                // unreachable through the index.
                if (!store->Append<T>(type, key, std::move(value), std::move(message)))
                    throw SerializationError("the key \"" + key + "\" appears twice in the " +
                                             std::string(VP::NameOf(type)) + " list");
            });
        }
    };
};

}  // namespace detail

template <class Archive>
void VP::save(Archive& archive) const {
    // Lists serves both directions and so holds a non-const pointer; the save functions only read
    // through it.
    archive(cereal::make_nvp("mPreferences", detail::VPCodec::Lists{const_cast<VP*>(this)}));
}

// The store is emptied first because reading appends: entries left from before would collide with
// those in the file as duplicates. Only mPreferences is in the file; the index is rebuilt and the
// save refusal starts empty.
template <class Archive>
void VP::load(Archive& archive) {
    *this = VP();
    archive(cereal::make_nvp("mPreferences", detail::VPCodec::Lists{this}));
}

// The template bodies and VPCodec exist only in this source file, so each archive type in use must
// be listed here, as a save and load pair for the binary and the XML form.
template void VP::save<cereal::PortableBinaryOutputArchive>(cereal::PortableBinaryOutputArchive&) const;
template void VP::load<cereal::PortableBinaryInputArchive>(cereal::PortableBinaryInputArchive&);
template void VP::save<XmlOutputArchive>(XmlOutputArchive&) const;
template void VP::load<XmlInputArchive>(XmlInputArchive&);

}  // namespace OrvaneEngine::Serialization
