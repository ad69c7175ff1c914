#pragma once
// Resources: the host's registry of named assets, one namespace of names per kind of asset.
//
//   Resources::Register<AudioClip>("launch-wood", clip);
//   std::shared_ptr<AudioClip> again = Resources::Load<AudioClip>("launch-wood");
//
// A kind is the exact C++ type an asset was registered as (audio clips, sprites, fonts, text assets and
// whatever else a layer above defines), so the same name may stand for a sprite and a sound at once.
// Names are compared exactly (case matters). A missing name answers nothing and logs nothing: callers
// decide whether that is an error.
//
// Assets are shared: the registry keeps them alive until they are unregistered or cleared. Object
// templates are scene objects owned by the engine instead, so the registry only keeps a weak reference
// to them, and a destroyed template reads as null.
//
// Main thread only, like the rest of the host.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Host {

class GameObject;

class Resources {
public:
    // Registers `asset` as the T called `name`. A name already taken for T gets the new asset in the
    // place of the old one (its position in LoadAll stays). An empty name or a null asset is refused
    // with a warning.
    template <class T>
    static void Register(const std::string& name, std::shared_ptr<T> asset) {
        static_assert(IsAssetType<T>, "Resources: assets are non-const object types");
        RegisterErased(std::type_index(typeid(T)), name, std::static_pointer_cast<void>(std::move(asset)));
    }

    // The T called `name`, or nullptr.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(const std::string& name) {
        static_assert(IsAssetType<T>, "Resources: assets are non-const object types");
        // The registry only hands out what was stored under typeid(T), which came from a shared_ptr<T>.
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), name));
    }

    // Every T, in registration order.
    template <class T>
    [[nodiscard]] static std::vector<std::shared_ptr<T>> LoadAll() {
        static_assert(IsAssetType<T>, "Resources: assets are non-const object types");
        std::vector<std::shared_ptr<T>> all;
        for (std::shared_ptr<void>& asset : LoadAllErased(std::type_index(typeid(T)))) {
            all.push_back(std::static_pointer_cast<T>(std::move(asset)));
        }
        return all;
    }

    // The names of every T, in registration order.
    template <class T>
    [[nodiscard]] static std::vector<std::string> Names() {
        return NamesErased(std::type_index(typeid(T)));
    }

    // Answers whether there was a T called `name`.
    template <class T>
    static bool Unregister(const std::string& name) {
        return UnregisterErased(std::type_index(typeid(T)), name);
    }

    // --- Object templates (weak references; see above)
    // A null template or an empty name is refused with a warning; a taken name is re-pointed.
    static void RegisterTemplate(const std::string& name, GameObject* templateObject);
    // The template, or nullptr when none has that name or it has been destroyed.
    [[nodiscard]] static GameObject* LoadTemplate(const std::string& name);
    static bool UnregisterTemplate(const std::string& name);
    // Names of the templates that still exist, in registration order.
    [[nodiscard]] static std::vector<std::string> TemplateNames();

    // Registers every "*.txt", "*.json", "*.xml" and "*.zulseq" file under `folder` (searched in depth,
    // in name order) as a TextAsset named by its path below `folder`, "/"-separated, without its
    // extension: "<folder>/Sequences/intro.zulseq" becomes "Sequences/intro". When two files give the
    // same name ("a.txt" and "a.json") the first in name order is kept and the other reported. Answers how
    // many assets were registered; a folder that cannot be read is reported and registers nothing.
    static int LoadFromFolder(const std::string& folder);

    // Forgets every asset of every kind and every template.
    static void Clear();

private:
    template <class T>
    static constexpr bool IsAssetType = std::is_object_v<T> && !std::is_const_v<T> && !std::is_volatile_v<T>;

    static void RegisterErased(std::type_index kind, const std::string& name, std::shared_ptr<void> asset);
    [[nodiscard]] static std::shared_ptr<void> LoadErased(std::type_index kind, const std::string& name);
    [[nodiscard]] static std::vector<std::shared_ptr<void>> LoadAllErased(std::type_index kind);
    [[nodiscard]] static std::vector<std::string> NamesErased(std::type_index kind);
    static bool UnregisterErased(std::type_index kind, const std::string& name);
};

}  // namespace Host
