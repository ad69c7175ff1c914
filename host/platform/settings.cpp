// Index
//   [SECTION] State and file format
//   [SECTION] Reading the file
//   [SECTION] Writing the file
//   [SECTION] Public operations

#include "host/platform/settings.h"

#include <bit>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "host/core/log.h"
#include "host/core/utf8.h"
#include "host/platform/application.h"
#include "host/platform/file_io.h"

namespace Host {

//-----------------------------------------------------------------------------
// [SECTION] State and file format
//-----------------------------------------------------------------------------
//
// The file:
//   { "format": 1,
//     "values": { "<key>": {"int": 3}, "<key>": {"float": 0.5}, "<key>": {"string": "text"} } }
// One map keyed by the setting's key, so a key cannot hold two types even in a hand-edited file.
// Floats are written as the double of the same value, which reads back to the very same float bits;
// infinities and NaNs, which JSON numbers cannot hold, are written as "inf", "-inf" and "nan:<bits>".

namespace {

constexpr const char* kFileName = "settings.json";
constexpr int kFormat = 1;

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct SettingsContext {
    Store values;
    bool loaded = false;
    std::string folder;  // the folder `values` was read from
    bool dirty = false;  // changed since read or saved
    // Set when a file is there that we could neither read nor move aside: saving would destroy it.
    std::string saveRefusal;
};

SettingsContext& Ctx() {
    static SettingsContext context;
    return context;
}

std::string FileIn(const std::string& folder) {
    return folder + "/" + kFileName;
}

nlohmann::json FloatToJson(float value) {
    if (std::isfinite(value)) return static_cast<double>(value);
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[16];
    std::snprintf(text, sizeof text, "nan:%08x", static_cast<unsigned>(std::bit_cast<uint32_t>(value)));
    return text;
}

//-----------------------------------------------------------------------------
// [SECTION] Reading the file
//-----------------------------------------------------------------------------

// Fills `out` from a float entry; answers why it cannot, empty on success.
std::string FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return "a float out of range";
        out = static_cast<float>(d);
        return {};
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "inf" || s == "-inf") {
            out = s == "inf" ? INFINITY : -INFINITY;
            return {};
        }
        constexpr std::string_view kNan = "nan:";
        if (s.size() == kNan.size() + 8 && s.compare(0, kNan.size(), kNan) == 0 &&
            s.find_first_not_of("0123456789abcdefABCDEF", kNan.size()) == std::string::npos) {
            out = std::bit_cast<float>(static_cast<uint32_t>(std::stoul(s.substr(kNan.size()), nullptr, 16)));
            if (std::isnan(out)) return {};
        }
    }
    return "a float that is neither a number nor inf, -inf or nan:<bits>";
}

// Reads the parsed document into `out`; answers what is wrong with its shape, empty when nothing.
std::string ReadDocument(const nlohmann::json& doc, Store& out) {
    if (!doc.is_object()) return "the top level is not an object";
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
        return "\"format\" is not 1";
    }
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) return "\"values\" is missing or not an object";
    for (const auto& [key, entry] : values->items()) {
        const std::string where = " for the key \"" + key + "\"";
        if (!entry.is_object() || entry.size() != 1) return "not one typed value" + where;
        const std::string& type = entry.begin().key();
        const nlohmann::json& value = entry.begin().value();
        if (type == "int") {
            if (!value.is_number_integer()) return "an int that is not an integer" + where;
            // Unsigned values are kept apart by the parser; anything past INT_MAX is out of range.
            if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) {
                return "an int out of range" + where;
            }
            const int64_t n = value.get<int64_t>();
            if (n < INT_MIN || n > INT_MAX) return "an int out of range" + where;
            out[key] = static_cast<int>(n);
        } else if (type == "float") {
            float f = 0;
            const std::string problem = FloatFromJson(value, f);
            if (!problem.empty()) return problem + where;
            out[key] = f;
        } else if (type == "string") {
            if (!value.is_string()) return "a string that is not a text" + where;
            out[key] = value.get<std::string>();
        } else {
            return "the unknown type \"" + type + "\"" + where;
        }
    }
    return {};
}

// Moves a damaged file out of the way without overwriting an earlier damaged copy.
void SetAside(const std::string& path, const std::string& reason, SettingsContext& ctx) {
    std::string why;
    const std::string aside = KeepAside(path, ".damaged", why);
    if (!aside.empty()) {
        Log::Error("Settings: " + path + " is damaged (" + reason + "); kept it as " + aside +
                   " and started with empty settings.");
        return;
    }
    Log::Error("Settings: " + path + " is damaged (" + reason + ") and could not be moved aside (" + why +
               "); started with empty settings and will not overwrite the file.");
    ctx.saveRefusal = path + " is damaged and could not be moved aside";
}

void LoadFrom(const std::string& folder, SettingsContext& ctx) {
    ctx.values.clear();
    ctx.loaded = true;
    ctx.folder = folder;
    ctx.dirty = false;
    ctx.saveRefusal.clear();

    const std::string path = FileIn(folder);
    std::string content;
    int errorNumber = 0;
    if (!ReadWholeFile(path, content, errorNumber, Settings::kMaxFileBytes)) {
        if (errorNumber == ENOENT) return;  // a first run
        if (errorNumber == EFBIG) {
            SetAside(path, "more than " + std::to_string(Settings::kMaxFileBytes) + " bytes", ctx);
            return;
        }
        Log::Error("Settings: cannot read " + path + " (" + std::strerror(errorNumber) +
                   "); started with empty settings and will not overwrite the file.");
        ctx.saveRefusal = path + " exists but cannot be read";
        return;
    }

    const nlohmann::json doc = nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
    Store values;
    const std::string problem = doc.is_discarded() ? "not valid JSON" : ReadDocument(doc, values);
    if (!problem.empty()) {
        SetAside(path, problem, ctx);
        return;
    }
    ctx.values = std::move(values);
}

// The store of the current persistent folder, read on first use.
SettingsContext& Loaded() {
    SettingsContext& ctx = Ctx();
    const std::string folder = Application::PersistentDataPath();
    if (!ctx.loaded || ctx.folder != folder) LoadFrom(folder, ctx);
    return ctx;
}

//-----------------------------------------------------------------------------
// [SECTION] Writing the file
//-----------------------------------------------------------------------------

std::string Serialize(const Store& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        nlohmann::json typed = nlohmann::json::object();
        if (const int* i = std::get_if<int>(&value)) {
            typed["int"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            typed["float"] = FloatToJson(*f);
        } else {
            typed["string"] = std::get<std::string>(value);
        }
        entries[key] = std::move(typed);
    }
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = kFormat;
    doc["values"] = std::move(entries);
    return doc.dump(2) + "\n";
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Public operations
//-----------------------------------------------------------------------------

namespace {

template <class T>
T Get(std::string_view key, T defaultValue) {
    const Store& values = Loaded().values;
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* held = std::get_if<T>(&it->second);
    return held ? *held : defaultValue;
}

template <class T>
void Set(std::string_view key, T value) {
    if (!IsValidUtf8(key)) {
        Log::Warning("Settings: refused a key that is not valid UTF-8.");
        return;
    }
    SettingsContext& ctx = Loaded();
    const auto it = ctx.values.find(key);
    if (it == ctx.values.end()) {
        ctx.values.emplace(std::string(key), Value(std::move(value)));
    } else {
        // Same type and same bits: nothing to save. Comparing bits keeps -0 vs 0 and NaNs apart.
        const T* held = std::get_if<T>(&it->second);
        if constexpr (std::is_same_v<T, float>) {
            if (held && std::bit_cast<uint32_t>(*held) == std::bit_cast<uint32_t>(value)) return;
        } else {
            if (held && *held == value) return;
        }
        it->second = std::move(value);
    }
    ctx.dirty = true;
}

}  // namespace

int Settings::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void Settings::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void Settings::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    const Store& values = Loaded().values;
    const auto it = values.find(key);
    const std::string* held = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return held ? *held : std::string(defaultValue);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Log::Warning("Settings: refused a text that is not valid UTF-8 for the key \"" +
                     (IsValidUtf8(key) ? std::string(key) : std::string("?")) + "\".");
        return;
    }
    Set<std::string>(key, std::string(value));
}

bool Settings::HasKey(std::string_view key) {
    const Store& values = Loaded().values;
    return values.find(key) != values.end();
}

void Settings::DeleteKey(std::string_view key) {
    SettingsContext& ctx = Loaded();
    const auto it = ctx.values.find(key);
    if (it == ctx.values.end()) return;
    ctx.values.erase(it);
    ctx.dirty = true;
}

void Settings::DeleteAll() {
    SettingsContext& ctx = Loaded();
    if (ctx.values.empty()) return;
    ctx.values.clear();
    ctx.dirty = true;
}

bool Settings::Save() {
    SettingsContext& ctx = Ctx();
    // Nothing was read, so nothing can have changed (and the quit path must not create files for nothing).
    if (!ctx.loaded) return true;
    Loaded();
    if (!ctx.dirty) return true;
    const std::string path = FileIn(ctx.folder);
    if (!ctx.saveRefusal.empty()) {
        Log::Error("Settings: not saving, because " + ctx.saveRefusal + "; the changes stay in memory.");
        return false;
    }
    // The folder is made on first use; something may have removed it since.
    std::error_code ignored;
    std::filesystem::create_directories(ctx.folder, ignored);
    std::string error;
    if (!WriteFileAtomically(path, Serialize(ctx.values), error)) {
        Log::Error("Settings: saving failed (" + error + "); the changes stay in memory.");
        return false;
    }
    ctx.dirty = false;
    return true;
}

void Settings::Reload() {
    Ctx() = SettingsContext{};
}

void Settings::ResetForTests() {
    Ctx() = SettingsContext{};
}

std::string Settings::FilePath() {
    return FileIn(Application::PersistentDataPath());
}

}  // namespace Host
