/*
 * Turns a CatalogueLists into the C++ text of three catalogues, R, R2 and R3, and writes them to a
 * folder. R has its own builder because its nested classes differ in shape; R2 and R3 share
 * KeyedCatalogue and supply a class table and a lambda that spells one member. Both paths fill two
 * parallel vectors, the nested class generators and their fields, pass names through a NameChecker
 * per nested class, and reach WriteCatalogue only when nothing was refused. WriteAll touches the
 * disk only once all three texts exist.
 */
#include "resources/catalogue_writer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "resources/class_generator.h"
#include "resources/code_generator.h"

namespace OrvaneEngine::ResourceManagement {

using Utils::ClassGenerator;
using Utils::CodeGenerator;

namespace {

// The order here is the order of the nested classes in R. "layers" and "tags" are picked out by
// name in ResourceCatalogue; the other entries go through KindOfClassName, so each must be spelled
// exactly as KindClassName spells its kind, or it resolves to Res::None. The size is written out:
// raising it without adding an entry would leave an empty name at the end.
constexpr std::array<std::string_view, 20> kResourceClasses = {
    "animationclip",  "audioclip",         "font",   "gameobject", "guiskin",   "material",    "mesh",
    "physicmaterial", "physicsmaterial2d", "shader", "sprite",     "textasset", "texture2d",   "layers",
    "tags",           "strings",           "int32",  "boolean",    "color",     "xmldocument",
};

// A nested class of R2 or R3 and what its members need: the value type (R2) or the lookup (R3).
struct KeyedClass {
    std::string_view name;
    std::string_view detail;
};
// The second column is pasted between the angle brackets of PrefGetSet, so it must be a type name
// that resolves inside the generated namespace. A preference listed under a class that has no row
// here is refused by KeyedCatalogue.
constexpr std::array<KeyedClass, 11> kPreferenceClasses = {{
    {"integers", "int32_t"},
    {"floats", "float"},
    {"doubles", "double"},
    {"longs", "int64_t"},
    {"strings", "std::string"},
    {"bools", "bool"},
    {"vector2s", "Host::Vector2"},
    {"vector3s", "Host::Vector3"},
    {"vector4s", "Host::Vector4"},
    {"quaternions", "Host::Quaternion"},
    {"colors", "Host::Color"},
}};

// The second column is pasted as the name of a ZULLocalization function that is called with the
// key as its one argument.
constexpr std::array<KeyedClass, 3> kLocalizedClasses = {{
    {"strings", "GetValueOf"},
    {"audios", "GetAudio"},
    {"sprites", "GetSprite"},
}};

// What Find<T> is asked for each kind, and what the accessor answers.
struct KindTypes {
    std::string request;
    std::string result;
};
KindTypes TypesOf(Res res) {
    // Three shapes of answer: a raw pointer for game objects, an optional for plain values, a
    // shared_ptr for the rest. The default case builds the type from ResName, so a new kind whose
    // type is not called "Host::" plus its ResName needs a case of its own; otherwise the
    // generated code names a type that does not exist.
    switch (res) {
        case Res::GameObject:
            return {"Host::GameObject", "Host::GameObject*"};
        case Res::String:
            return {"std::string", "std::optional<std::string>"};
        case Res::Int32:
            return {"int32_t", "std::optional<int32_t>"};
        case Res::Boolean:
            return {"bool", "std::optional<bool>"};
        case Res::Color:
            return {"Host::Color", "std::optional<Host::Color>"};
        case Res::XmlDocument:
            return {"XmlDocument", "std::shared_ptr<XmlDocument>"};
        default: {
            const std::string asset = "Host::" + std::string(ResName(res));
            return {asset, "std::shared_ptr<" + asset + ">"};
        }
    }
}

// Every C++20 keyword and alternative token (the C# name check lets some through: delete, sizeof,
// typedef, ...), plus the names the generated text itself relies on.
const std::unordered_set<std::string_view>& CppReservedWords() {
    // clang-format off
    static const std::unordered_set<std::string_view> words = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
        "catch", "char", "char8_t", "char16_t", "char32_t", "class", "co_await", "co_return", "co_yield",
        "compl", "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue",
        "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
        "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
        "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
        "private", "protected", "public", "register", "reinterpret_cast", "requires", "return", "short",
        "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template",
        "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
        "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
        // Names the generated members are written with.
        "Names", "std", "Host", "OrvaneEngine", "R", "R2", "R3", "ZULResource", "Res", "XmlDocument",
        "PrefGetSet", "int32_t", "int64_t",
    };
    // clang-format on
    return words;
}

// Macros the C++ library's headers define (the C headers it carries, with POSIX's error numbers and
// what glibc adds in its default mode). A member of one of these names would be replaced by the
// preprocessor before the compiler sees it. Names with two underscores or an underscore and a capital
// are refused anyway (CheckMemberName).
const std::unordered_set<std::string>& CppMacroNames() {
    // Filled once, on the first call, by the lambda. The set owns std::string rather than
    // string_view because the families added by the loops are put together at run time, and views
    // of those temporaries would dangle.
    static const std::unordered_set<std::string> names = [] {
        // clang-format off
        std::unordered_set<std::string> all = {
            // <cstddef> <cstdlib> <cstdio> <cassert> <cstdarg> <csetjmp> <clocale> <ctime> <cwchar>
            "NULL", "offsetof", "EXIT_SUCCESS", "EXIT_FAILURE", "RAND_MAX", "MB_CUR_MAX", "EOF", "BUFSIZ",
            "FILENAME_MAX", "FOPEN_MAX", "L_tmpnam", "TMP_MAX", "SEEK_SET", "SEEK_CUR", "SEEK_END", "stdin",
            "stdout", "stderr", "assert", "va_arg", "va_copy", "va_end", "va_start", "setjmp", "LC_ALL",
            "LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "CLOCKS_PER_SEC", "TIME_UTC",
            "WEOF", "WCHAR_MIN", "WCHAR_MAX", "WINT_MIN", "WINT_MAX",
            // <csignal>
            "SIG_DFL", "SIG_ERR", "SIG_IGN", "SIGABRT", "SIGFPE", "SIGILL", "SIGINT", "SIGSEGV", "SIGTERM",
            // <climits>
            "CHAR_BIT", "MB_LEN_MAX", "CHAR_MIN", "CHAR_MAX", "SCHAR_MIN", "SCHAR_MAX", "UCHAR_MAX",
            "SHRT_MIN", "SHRT_MAX", "USHRT_MAX", "INT_MIN", "INT_MAX", "UINT_MAX", "LONG_MIN", "LONG_MAX",
            "ULONG_MAX", "LLONG_MIN", "LLONG_MAX", "ULLONG_MAX",
            // <cstdint> beyond the sized families below
            "INTPTR_MIN", "INTPTR_MAX", "UINTPTR_MAX", "INTMAX_MIN", "INTMAX_MAX", "UINTMAX_MAX",
            "PTRDIFF_MIN", "PTRDIFF_MAX", "SIZE_MAX", "SIG_ATOMIC_MIN", "SIG_ATOMIC_MAX", "INTMAX_C",
            "UINTMAX_C",
            // <cfloat> beyond the families below
            "FLT_RADIX", "FLT_ROUNDS", "FLT_EVAL_METHOD", "DECIMAL_DIG",
            // <cmath> and glibc's constants
            "HUGE_VAL", "HUGE_VALF", "HUGE_VALL", "INFINITY", "NAN", "FP_INFINITE", "FP_NAN", "FP_NORMAL",
            "FP_SUBNORMAL", "FP_ZERO", "FP_FAST_FMA", "FP_FAST_FMAF", "FP_FAST_FMAL", "FP_ILOGB0",
            "FP_ILOGBNAN", "MATH_ERRNO", "MATH_ERREXCEPT", "math_errhandling", "M_E", "M_LOG2E", "M_LOG10E",
            "M_LN2", "M_LN10", "M_PI", "M_PI_2", "M_PI_4", "M_1_PI", "M_2_PI", "M_2_SQRTPI", "M_SQRT2",
            "M_SQRT1_2",
            // <cfenv>
            "FE_ALL_EXCEPT", "FE_DIVBYZERO", "FE_INEXACT", "FE_INVALID", "FE_OVERFLOW", "FE_UNDERFLOW",
            "FE_DOWNWARD", "FE_TONEAREST", "FE_TOWARDZERO", "FE_UPWARD", "FE_DFL_ENV",
            // <cerrno>
            "errno", "E2BIG", "EACCES", "EADDRINUSE", "EADDRNOTAVAIL", "EAFNOSUPPORT", "EAGAIN", "EALREADY",
            "EBADF", "EBADMSG", "EBUSY", "ECANCELED", "ECHILD", "ECONNABORTED", "ECONNREFUSED", "ECONNRESET",
            "EDEADLK", "EDESTADDRREQ", "EDOM", "EEXIST", "EFAULT", "EFBIG", "EHOSTUNREACH", "EIDRM", "EILSEQ",
            "EINPROGRESS", "EINTR", "EINVAL", "EIO", "EISCONN", "EISDIR", "ELOOP", "EMFILE", "EMLINK",
            "EMSGSIZE", "ENAMETOOLONG", "ENETDOWN", "ENETRESET", "ENETUNREACH", "ENFILE", "ENOBUFS",
            "ENODATA", "ENODEV", "ENOENT", "ENOEXEC", "ENOLCK", "ENOLINK", "ENOMEM", "ENOMSG", "ENOPROTOOPT",
            "ENOSPC", "ENOSR", "ENOSTR", "ENOSYS", "ENOTCONN", "ENOTDIR", "ENOTEMPTY", "ENOTRECOVERABLE",
            "ENOTSOCK", "ENOTSUP", "ENOTTY", "ENXIO", "EOPNOTSUPP", "EOVERFLOW", "EOWNERDEAD", "EPERM",
            "EPIPE", "EPROTO", "EPROTONOSUPPORT", "EPROTOTYPE", "ERANGE", "EROFS", "ESPIPE", "ESRCH", "ETIME",
            "ETIMEDOUT", "ETXTBSY", "EWOULDBLOCK", "EXDEV",
            // Predefined by the compiler outside strict standard mode.
            "linux", "unix", "i386",
        };
        // clang-format on
        // <cstdint>: INT8_MIN ... UINT_FAST64_MAX, INT8_C ... UINT64_C.
        for (const char* bits : {"8", "16", "32", "64"}) {
            // With bits "8" the three prefixes give INT8, INT_LEAST8 and INT_FAST8, each with _MIN
            // and _MAX, and a leading U gives UINT8_MAX, UINT_LEAST8_MAX and UINT_FAST8_MAX. The
            // unsigned types have no _MIN macro.
            for (const char* kind : {"", "_LEAST", "_FAST"}) {
                const std::string signedName = std::string("INT") + kind + bits;
                all.insert(signedName + "_MIN");
                all.insert(signedName + "_MAX");
                all.insert("U" + signedName + "_MAX");
            }
            all.insert(std::string("INT") + bits + "_C");
            all.insert(std::string("UINT") + bits + "_C");
        }
        // <cfloat>: FLT_DIG ... LDBL_TRUE_MIN.
        for (const char* type : {"FLT_", "DBL_", "LDBL_"})
            for (const char* what : {"MANT_DIG", "DIG", "MIN_EXP", "MIN_10_EXP", "MAX_EXP", "MAX_10_EXP",
                                     "MAX", "EPSILON", "MIN", "TRUE_MIN", "DECIMAL_DIG", "HAS_SUBNORM"})
                all.insert(std::string(type) + what);
        // <cinttypes>: PRId8 ... SCNxPTR.
        for (const char* io : {"PRI", "SCN"})
            for (const char* conversion : {"d", "i", "o", "u", "x", "X"})
                for (const char* width : {"8", "16", "32", "64", "LEAST8", "LEAST16", "LEAST32", "LEAST64",
                                          "FAST8", "FAST16", "FAST32", "FAST64", "MAX", "PTR"})
                    all.insert(std::string(io) + conversion + width);
        return all;
    }();
    return names;
}

// Quotes and backslashes are escaped, so a"b\c becomes "a\"b\\c". Other bytes, UTF-8 included,
// pass through unchanged; a raw newline would break the literal, which is why NameChecker refuses
// control characters.
std::string Literal(std::string_view text) {
    std::string literal = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + "\"";
}

// {"a", "b"} becomes "a,b" and an empty list becomes empty text. Commas inside a name are not
// escaped here, so the result can be split back only because NameChecker turns such names away.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) joined += ',';
        joined += names[i];
    }
    return joined;
}

// Called before the names are checked, so it may be given unusable ones; the callers then discard
// the text. The identifier Names is in the reserved word list, which keeps a listed entry from
// colliding with this field.
CodeGenerator NamesField(const std::vector<std::string>& names) {
    return CodeGenerator::New("Names").Body(
        "inline constexpr std::string_view Names = " + Literal(JoinNames(names)) + ";");
}

// Checks one nested class's names and their members: listed once, no comma (Names is split at commas),
// no control characters, and members that are valid and distinct.
class NameChecker {
public:
    // `owner` becomes the prefix of each message, such as "R2.integers". Make a new checker for
    // each nested class: the sets persist between calls, and the same name is allowed in two
    // different classes. The error vector is held by reference and must outlive the checker.
    NameChecker(std::string owner, std::vector<std::string>& errors)
        : owner_(std::move(owner)), errors_(errors) {}

    // A repeated name returns at once, since its member would otherwise be reported as a clash as
    // well. The remaining checks run on after a failure, so one call can report several reasons.
    // `member` is remembered only if it is valid, and it can clash even when the names differ,
    // because two names may be converted to one identifier.
    bool Accept(const std::string& name, const std::string& member) {
        if (!names_.insert(name).second) return Fail("'" + name + "' is listed twice");
        bool ok = true;
        if (name.find(',') != std::string::npos) ok = Fail("'" + name + "' holds a comma");
        // Where char is signed, UTF-8 bytes are negative: 0xC3 reads as -61 and would count as a
        // control character without the cast to unsigned char below.
        for (char c : name)
            if (static_cast<unsigned char>(c) < 0x20) ok = Fail("'" + name + "' holds a control character");
        if (const std::string error = CatalogueWriter::CheckMemberName(member); !error.empty())
            ok = Fail("'" + name + "' gives the member '" + member + "', which " + error);
        else if (!members_.insert(member).second)
            ok = Fail("'" + name + "' gives the member '" + member + "', which another name gives too");
        return ok;
    }
    // The result is false in each case, so a caller can record the reason and clear its flag in
    // one assignment.
    bool Fail(const std::string& reason) {
        errors_.push_back(owner_ + ": " + reason);
        return false;
    }

private:
    std::string owner_;
    std::vector<std::string>& errors_;
    std::set<std::string> names_;
    std::set<std::string> members_;
};

// Writes the catalogue `name` with one nested class per entry of `nested`, each with its fields.
// The nested generators are made first: a ClassGenerator's construction resets the indentation.
std::string WriteCatalogue(std::string_view name, std::string_view enclosing, std::string summary,
                           const std::vector<ClassGenerator>& nested,
                           const std::vector<std::vector<CodeGenerator>>& fields) {
    ClassGenerator top("namespace " + std::string(name));
    top.SetNamespace(std::string(enclosing));
    top.SetSummary(std::move(summary));
    return top.GenerateText([&](std::ostream& writer) {
        // fields[i] belongs to nested[i], so callers must append to both vectors in step; a
        // shorter `fields` would be read past its end.
        for (std::size_t i = 0; i < nested.size(); ++i)
            ClassGenerator::WriteSubClass(nested[i], writer,
                                          [&] { ClassGenerator::WriteFields(fields[i], writer); });
    });
}

const std::vector<std::string>& NamesOf(const std::map<std::string, std::vector<std::string>>& byClass,
                                        std::string_view name) {
    // The function returns a reference, so the empty list has to outlive the call. A class with no
    // keys is still generated, with an empty Names.
    static const std::vector<std::string> kNone;
    const auto found = byClass.find(std::string(name));
    return found == byClass.end() ? kNone : found->second;
}

// R2 and R3: per nested class the keys listed for it, each key used as its member's name.
template <class MemberText>
std::optional<std::string> KeyedCatalogue(std::string_view name, std::string_view enclosing,
                                          std::string summary, std::span<const KeyedClass> classes,
                                          const std::map<std::string, std::vector<std::string>>& byClass,
                                          MemberText memberText, std::vector<std::string>& errors) {
    bool ok = true;
    for (const auto& listed : byClass) {
        // The loop over `classes` further down looks up known names only, so without this check a
        // misspelt class, "integer" for "integers", would lose its keys without a word.
        if (std::ranges::none_of(classes,
                                 [&](const KeyedClass& known) { return known.name == listed.first; })) {
            errors.push_back(std::string(name) + ": '" + listed.first + "' is not one of its nested classes");
            ok = false;
        }
    }
    std::vector<ClassGenerator> nested;
    std::vector<std::vector<CodeGenerator>> fields;
    for (const KeyedClass& entry : classes) {
        nested.emplace_back("namespace " + std::string(entry.name));
        // This reference is good only until the next emplace_back on `fields`, which may move the
        // elements; it is used within this iteration alone.
        std::vector<CodeGenerator>& members = fields.emplace_back();
        const std::vector<std::string>& keys = NamesOf(byClass, entry.name);
        NameChecker checker(std::string(name) + "." + std::string(entry.name), errors);
        members.push_back(NamesField(keys));
        for (const std::string& key : keys) {
            // Accept stands on the left so that it runs for each key. With `ok` first, the short
            // circuit would skip the checks after the first failure and hide the later errors. The
            // key serves as both name and member, with no conversion to a valid identifier.
            ok = checker.Accept(key, key) && ok;
            // Added even when the key was refused. That does no harm, because the fields are
            // dropped before any text is made from them.
            members.push_back(CodeGenerator::New(key).Body(memberText(key, entry.detail)));
        }
    }
    if (!ok) return std::nullopt;
    return WriteCatalogue(name, enclosing, std::move(summary), nested, fields);
}

}  // namespace

std::span<const std::string_view> CatalogueWriter::ResourceClasses() {
    return kResourceClasses;
}

// The answer completes the sentence "gives the member 'x', which ...", so each reason starts with
// a verb. An empty answer means the name can be used. Only the first broken rule is reported.
std::string CatalogueWriter::CheckMemberName(std::string_view name) {
    if (const std::string_view error = CodeGenerator::CheckFieldName(name); !error.empty())
        return "breaks a name rule (" + std::string(error) + ")";
    // In C# a leading '@' lets a keyword serve as an identifier, but C++ identifiers cannot
    // contain it.
    if (name.front() == '@') return "starts with '@'";
    if (CppReservedWords().contains(name)) return "is reserved in the generated C++";
    // The temporary string is needed because this set is keyed by std::string without transparent
    // lookup; the reserved words are keyed by string_view and take `name` as it is.
    if (CppMacroNames().contains(std::string(name))) return "is a macro name of the C++ library";
    // Refuses "a__b" and "_Foo" but lets "_foo" and a lone "_" through. The size test keeps
    // name[1] within the view.
    if (name.find("__") != std::string_view::npos ||
        (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z'))
        return "is a name C++ reserves for the implementation";
    return {};
}

std::optional<std::string> CatalogueWriter::ResourceCatalogue(const CatalogueLists& lists,
                                                              std::vector<std::string>& errors) {
    // Collects failures instead of returning at the first one, so a single run reports the
    // problems of all the nested classes together.
    bool ok = true;
    std::vector<ClassGenerator> nested;
    std::vector<std::vector<CodeGenerator>> fields;
    nested.reserve(kResourceClasses.size());
    for (std::string_view className : kResourceClasses) {
        nested.emplace_back("namespace " + std::string(className));
        std::vector<CodeGenerator>& members = fields.emplace_back();
        NameChecker checker("R." + std::string(className), errors);
        // A layer's name is used as the member unchanged, and its value is a mask rather than the
        // number: layer 8 becomes 1 << 8, which is 256.
        if (className == "layers") {
            std::vector<std::string> names;
            for (const CatalogueLayer& layer : lists.layers) names.push_back(layer.name);
            members.push_back(NamesField(names));
            for (const CatalogueLayer& layer : lists.layers) {
                ok = checker.Accept(layer.name, layer.name) && ok;
                // ReadFolder checks this range already, but lists can also be built in code. The
                // test has to come before the shift, since shifting a 32-bit value by 32 or more,
                // or by a negative count, is undefined.
                if (layer.number < 0 || layer.number > 31)
                    ok = checker.Fail("layer number of '" + layer.name + "' is outside 0..31");
                else
                    // The int with only this bit set: layer 31's mask is the sign bit, -2147483648.
                    members.push_back(CodeGenerator::New(layer.name)
                                          .Body("inline constexpr int {0} = {1};", layer.name,
                                                static_cast<int32_t>(uint32_t{1} << layer.number)));
            }
            continue;
        }
        if (className == "tags") {
            members.push_back(NamesField(lists.tags));
            for (const std::string& tag : lists.tags) {
                ok = checker.Accept(tag, tag) && ok;
                // The tag is both the identifier and the value: "Enemy" gives inline constexpr
                // std::string_view Enemy = "Enemy";
                members.push_back(CodeGenerator::New(tag).Body("inline constexpr std::string_view " + tag +
                                                               " = " + Literal(tag) + ";"));
            }
            continue;
        }
        const Res kind = CatalogueLists::KindOfClassName(className);
        // find rather than operator[], because `lists` is const; a kind without an entry is an
        // ordinary case and gives a class with an empty Names.
        const auto listed = lists.resources.find(kind);
        static const std::vector<std::string> kNone;
        // Both branches are lvalues of the same type, so the reference binds to the existing
        // vector without copying it.
        const std::vector<std::string>& names = listed == lists.resources.end() ? kNone : listed->second;
        members.push_back(NamesField(names));
        const KindTypes types = TypesOf(kind);
        for (const std::string& name : names) {
            std::string member;
            // Unlike layers, tags and keys, a resource name need not be an identifier and is
            // converted to one. A name that cannot be converted throws; it is recorded as an error
            // here and the loop moves on to the next name.
            try {
                member = CodeGenerator::ToValidFieldName(name, false);
            } catch (const std::invalid_argument& invalid) {
                ok = checker.Fail("'" + name + "': " + invalid.what());
                continue;
            }
            ok = checker.Accept(name, member) && ok;
            // The accessor is called by the converted member name but asks Find for the original
            // resource name. A string resource "title" whose member is title returns
            // std::optional<std::string> from Find<std::string>. The text of ResName follows
            // "Res::" directly, so it must match the enumerator's spelling.
            members.push_back(CodeGenerator::New(member).Body(
                "[[nodiscard]] inline " + types.result + " " + member + "() { return ZULResource::Find<" +
                types.request + ">(Res::" + std::string(ResName(kind)) + ", " + Literal(name) + "); }"));
        }
    }
    // Kinds the lists name but R has no nested class for cannot happen (the lists are keyed by kind);
    // None can, when lists are built in code.
    if (lists.resources.contains(Res::None)) {
        // This has no nested class to belong to, so it is reported under "R" without a checker.
        // The loop above would otherwise leave these names out unnoticed.
        errors.emplace_back("R: resource names listed without a kind");
        ok = false;
    }
    if (!ok) return std::nullopt;

    return WriteCatalogue(
        "R", "OrvaneEngine::ResourceManagement",
        "The game's resources by kind, its layer masks and its tags.\n"
        "Generated from the resource lists by orvane_catalogue_gen; edit the lists, not this file.",
        nested, fields);
}

std::optional<std::string> CatalogueWriter::PreferenceCatalogue(const CatalogueLists& lists,
                                                                std::vector<std::string>& errors) {
    return KeyedCatalogue(
        "R2", "OrvaneEngine::Serialization",
        "The game's preferences by type, each read and written through the preference store.\n"
        "Generated from the preference list by orvane_catalogue_gen; edit the list, not this file.",
        kPreferenceClasses, lists.preferences,
        [](const std::string& key, std::string_view type) {
            // The key ClassicModeBest under "integers" becomes inline const PrefGetSet<int32_t>
            // ClassicModeBest{"ClassicModeBest"}; so renaming a key changes both the member and
            // the string passed to the store.
            return "inline const PrefGetSet<" + std::string(type) + "> " + key + "{" + Literal(key) + "};";
        },
        errors);
}

std::optional<std::string> CatalogueWriter::LocalizedCatalogue(const CatalogueLists& lists,
                                                               std::vector<std::string>& errors) {
    return KeyedCatalogue(
        "R3", "",
        "The keys of the game's localized texts, sounds and sprites.\n"
        "Generated from the localized list by orvane_catalogue_gen; edit the list, not this file.",
        kLocalizedClasses, lists.localized,
        [](const std::string& key, std::string_view lookup) {
            // The key a under "audios" becomes a function a() that returns
            // ZULLocalization::GetAudio("a"). The return type is auto, so the table needs no
            // column for it, and the lookup runs on each call, not once at start-up.
            return "[[nodiscard]] inline auto " + key +
                   "() { return OrvaneEngine::Localization::ZULLocalization::" + std::string(lookup) + "(" +
                   Literal(key) + "); }";
        },
        errors);
}

bool CatalogueWriter::WriteAll(const CatalogueLists& lists, const std::string& folder,
                               std::vector<std::string>& errors) {
    // All three are built before any result is tested, so the errors of R, R2 and R3 appear in one
    // run. Past the test below, a refused name in one catalogue keeps the other two from being
    // written as well.
    const std::optional<std::string> r = ResourceCatalogue(lists, errors);
    const std::optional<std::string> r2 = PreferenceCatalogue(lists, errors);
    const std::optional<std::string> r3 = LocalizedCatalogue(lists, errors);
    if (!r || !r2 || !r3) return false;
    // The error code is tested rather than the return value, because create_directories returns
    // false for a folder that already exists.
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
        errors.push_back(folder + ": " + created.message());
        return false;
    }
    const std::filesystem::path base(folder);
    bool written = true;
    // The pairs hold pointers to the texts inside the three optionals, which avoids copying them
    // into the list; the optionals outlive the loop.
    for (const auto& [file, text] :
         {std::pair{kResourceFile, &*r}, std::pair{kPreferenceFile, &*r2}, std::pair{kLocalizedFile, &*r3}}) {
        const std::string path = (base / file).string();
        // A failed file does not stop the loop, so the others are still written and each failure
        // is reported. A false result from here can therefore leave a mix of new and old files in
        // the folder.
        if (!ClassGenerator::WriteFile(path, *text)) {
            errors.push_back(path + ": cannot be written");
            written = false;
        }
    }
    return written;
}

}  // namespace OrvaneEngine::ResourceManagement
