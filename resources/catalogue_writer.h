#pragma once
// CatalogueWriter: writes the generated catalogues as C++ source with ClassGenerator's layout:
//   R   (namespace OrvaneEngine::ResourceManagement)  resources by kind, layer masks, tags
//   R2  (namespace OrvaneEngine::Serialization)       typed preference accessors
//   R3  (root namespace)                              localized resource keys
// Each class and nested class is written as a namespace; every nested class has its constant Names
// (the names joined by commas) and one member per name:
//
//   R::audioclip::LaunchWood()             ZULResource::Find<Host::AudioClip>(Res::AudioClip, "launch-wood")
//   R::layers::GameItem                    256
//   R2::integers::ClassicModeBest.Value()  VP::Get<int32_t>("ClassicModeBest")
//   R3::audios::a()                        ZULLocalization::GetAudio("a")
//
// R names its resource accessors with ToValidFieldName ("launch-wood" -> LaunchWood); layers, tags,
// preference and localized keys are used as they are. A name that gives no valid C++ member (a
// reserved word of either language, a macro name of the C++ library such as NULL, EOF or errno, a
// clash with Names or another member, a comma in a listed name) is an error: the catalogue is then
// not written at all. Layer masks are int literals: layer 31's is -2147483648.
//
// The text holds no includes: the headers that include it provide the types it names.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/catalogue_lists.h"

namespace OrvaneEngine::ResourceManagement {

class CatalogueWriter {
public:
    static constexpr std::string_view kResourceFile = "r.h";
    static constexpr std::string_view kPreferenceFile = "r2.h";
    static constexpr std::string_view kLocalizedFile = "r3.h";

    // The nested classes of R, in the order they are written.
    [[nodiscard]] static std::span<const std::string_view> ResourceClasses();

    // The texts of the three catalogues; nothing, with the reasons appended to `errors`, when a name
    // does not fit (see the file comment).
    [[nodiscard]] static std::optional<std::string> ResourceCatalogue(const CatalogueLists& lists,
                                                                      std::vector<std::string>& errors);
    [[nodiscard]] static std::optional<std::string> PreferenceCatalogue(const CatalogueLists& lists,
                                                                        std::vector<std::string>& errors);
    [[nodiscard]] static std::optional<std::string> LocalizedCatalogue(const CatalogueLists& lists,
                                                                       std::vector<std::string>& errors);

    // Writes r.h, r2.h and r3.h into `folder` (created when needed). Nothing is written unless all
    // three texts could be made.
    static bool WriteAll(const CatalogueLists& lists, const std::string& folder,
                         std::vector<std::string>& errors);

    // The error for a name that cannot be a C++ member written exactly as it is; empty when it can.
    [[nodiscard]] static std::string CheckMemberName(std::string_view name);
};

}  // namespace OrvaneEngine::ResourceManagement
