#pragma once
// CatalogueSession: for one test, an engine, the program in the given mode with a private persistent
// folder, and no catalogue loaded: the host's resource registry is empty and the authoring catalogue
// is loaded afresh on first use. Everything is forgotten again when the test ends.
//
//   TestSupport::CatalogueSession session(Host::ApplicationMode::Player);
//   ReleaseDatabase::CreateTemplate()->Lists().Append(Res::Int32, "lives", 3);

#include <memory>
#include <string>

#include "common/editor_session.h"
#include "host/audio/audio_clip.h"
#include "host/core/engine.h"
#include "host/platform/resources.h"
#include "resources/zul_resource.h"

namespace TestSupport {

// A one-frame silent clip called `name`: a stand-in asset whose identity a lookup can be checked by.
inline std::shared_ptr<Host::AudioClip> SilentClip(const std::string& name, int frames = 1) {
    return Host::AudioClip::Create(name, frames, 1, 44100);
}

class CatalogueSession {
public:
    explicit CatalogueSession(Host::ApplicationMode mode) : editor_(mode) { Forget(); }
    ~CatalogueSession() { Forget(); }
    CatalogueSession(const CatalogueSession&) = delete;
    CatalogueSession& operator=(const CatalogueSession&) = delete;

    [[nodiscard]] Host::Engine& Engine() noexcept { return engine_; }
    [[nodiscard]] const TempFolder& Folder() const noexcept { return editor_.Folder(); }

private:
    static void Forget() {
        Host::Resources::Clear();
        OrvaneEngine::ResourceManagement::ZULResource::Unload();
    }

    EditorSession editor_;
    Host::Engine engine_;
};

}  // namespace TestSupport
