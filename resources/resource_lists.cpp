/*
 * Does the work on the record lists that depends on the kind. The queries and edits reach a list
 * through Visit, which hands it to a generic lambda compiled for each record type; answers come
 * back through captured locals, whose starting values stand when the kind has no list. Append
 * turns the type-erased value into a typed record through Assign, and AppendAll feeds copied
 * records back through Append.
 */
#include "resources/resource_lists.h"

#include <pugixml.hpp>

#include "host/core/log.h"
#include "utils/string_format.h"

namespace OrvaneEngine::ResourceManagement {

namespace detail {

std::shared_ptr<XmlDocument> ParseXmlRecord(const std::string& text, std::string_view name) {
    auto document = std::make_shared<XmlDocument>();
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
    if (!parsed) {
        Host::Log::Error(Utils::Format(
            "Resource catalogue: the XmlDocument '{0}' is not well-formed XML: {1} (at offset {2})", name,
            parsed.description(), static_cast<long long>(parsed.offset)));
        return nullptr;
    }
    return document;
}

void ReportTypeMismatch(Res res, std::string_view name, std::string_view requested) {
    Host::Log::Error(Utils::Format("Resource catalogue: the {0} '{1}' cannot be read as {2}", ResName(res),
                                   name, requested));
}

void ReportRecordTypeMismatch(Res res) {
    Host::Log::Error(Utils::Format(
        "Resource catalogue: the records of {0} are not of the requested record type", ResName(res)));
}

}  // namespace detail

namespace {

template <class V>
constexpr bool kIsSharedPtr = false;
template <class A>
constexpr bool kIsSharedPtr<std::shared_ptr<A>> = true;

// Fills `record` from `value` as Append documents it; false when `value` does not fit the kind.
template <class Record>
bool Assign(Record& record, const std::any& value) {
    using Value = std::remove_cvref_t<decltype(record.Value())>;
    if constexpr (kIsSharedPtr<Value>) {
        if (!value.has_value()) return true;  // a missing asset
        // any_cast matches the exact type and never converts: a shared_ptr to a derived or const
        // asset type is refused.
        const Value* asset = std::any_cast<Value>(&value);
        if (asset) record.SetValue(*asset);
        return asset != nullptr;
    } else if constexpr (std::is_same_v<Value, Host::Ref<Host::GameObject>>) {
        if (!value.has_value()) return true;
        // The test is on the slot inside the any, not on the pointer in it, so a null GameObject*
        // is accepted too.
        if (Host::GameObject* const* object = std::any_cast<Host::GameObject*>(&value)) {
            record.SetValue(Value(*object));
            return true;
        }
        const Value* ref = std::any_cast<Value>(&value);
        if (ref) record.SetValue(*ref);
        return ref != nullptr;
    } else if constexpr (std::is_same_v<Value, std::string>) {
        if (!value.has_value()) return true;  // no text: the record reads as missing
        if (const auto* text = std::any_cast<std::string>(&value)) {
            record.SetValue(*text);
        } else if (const auto* view = std::any_cast<std::string_view>(&value)) {
            record.SetValue(std::string(*view));
        } else if (const char* const* chars = std::any_cast<const char*>(&value); chars && *chars) {
            // A null const char* fails this condition and is refused, since a std::string cannot
            // be made from it; only an empty `value` means no text.
            record.SetValue(std::string(*chars));
        } else {
            return false;
        }
        return true;
    } else {
        // Plain values have no absent state: an empty value is refused like a wrong one.
        const Value* plain = std::any_cast<Value>(&value);
        // No numeric conversion happens: a 1 held as int does not fit a bool record, nor a 64-bit
        // 5 an int32_t one.
        if (plain) record.SetValue(*plain);
        return plain != nullptr;
    }
}

}  // namespace

bool ResourceLists::Append(Res res, std::string name, const std::any& value) {
    bool appended = false;
    const bool known = Visit(res, [&](auto& list) {
        typename std::remove_cvref_t<decltype(list)>::value_type record;
        // The name is moved only once a list is found. From here on messages must take it from the
        // record, because `name` may no longer hold it.
        record.SetKey(std::move(name));
        if (!Assign(record, value)) {
            Host::Log::Error(
                Utils::Format("Resource catalogue: the value given for the {0} '{1}' is not of that kind; "
                              "nothing was added",
                              ResName(res), record.Key()));
            return;
        }
        // The record joins the list only after its value was accepted, so a refusal leaves the
        // list as it was.
        list.push_back(std::move(record));
        appended = true;
    });
    // The lambda never ran, so `name` is still whole here.
    if (!known)
        Host::Log::Error(Utils::Format("Resource catalogue: '{0}' has no kind; nothing was added", name));
    return appended;
}

int ResourceLists::Count(Res res) const {
    int count = 0;
    Visit(res, [&](const auto& list) { count = static_cast<int>(list.size()); });
    return count;
}

bool ResourceLists::Contains(Res res, std::string_view name) const {
    bool found = false;
    Visit(res, [&](const auto& list) {
        for (const auto& record : list) {
            if (record.Key() == name) {
                found = true;
                return;
            }
        }
    });
    return found;
}

bool ResourceLists::TrueForAny(Res res, const std::function<bool(const IKeyValue&)>& predicate) const {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!predicate) return false;
    bool any = false;
    Visit(res, [&](const auto& list) {
        for (const auto& record : list) {
            if (predicate(record)) {
                any = true;
                return;
            }
        }
    });
    return any;
}

int ResourceLists::MissingAssets() const {
    int missing = 0;
    for (Res res : AllRes()) {
        // Text records can be missing a value as well, but the value kinds are left out of this
        // count.
        if (!IsAssetRes(res)) continue;
        Visit(res, [&](const auto& list) {
            for (const auto& record : list) missing += record.IsMissing() ? 1 : 0;
        });
    }
    return missing;
}

std::optional<RecordList> ResourceLists::Records(Res res) const {
    std::optional<RecordList> records;
    Visit(res, [&](const auto& list) {
        using Record = typename std::remove_cvref_t<decltype(list)>::value_type;
        // Created inside the visit, so a kind with an empty list gives an empty vector and only a
        // kind without a list gives nullopt.
        records.emplace();
        records->reserve(list.size());
        for (const Record& record : list) records->push_back(std::make_shared<Record>(record));
    });
    return records;
}

ResourceMap ResourceLists::Snapshot() const {
    ResourceMap map;
    // Records can be dereferenced untested because every kind in AllRes has a list; empty lists
    // get a key too.
    for (Res res : AllRes()) map.emplace(res, *Records(res));
    return map;
}

// Names are not checked against the lists: feeding a snapshot back into the lists it came from
// doubles them, 3 records becoming 6. A refused record is logged by Append and the rest still
// follow.
void ResourceLists::AppendAll(const ResourceMap& resources) {
    for (const auto& [res, records] : resources) {
        for (const std::shared_ptr<IKeyValue>& record : records) {
            if (record) Append(res, record->Key(), record->Obj());
        }
    }
}

void ResourceLists::Clear() {
    for (Res res : AllRes()) Visit(res, [](auto& list) { list.clear(); });
}

}  // namespace OrvaneEngine::ResourceManagement
