#pragma once
// EditorSession: for one test, the program runs inside the editor (so the framework logger writes) with
// a private persistent folder (so stored settings start empty and never touch the player's own).
// Everything goes back to a freshly started program when it ends.
//
//   TestSupport::EditorSession editor;
//   Host::LogCapture capture;

#include "common/temp_folder.h"
#include "host/platform/application.h"
#include "host/platform/settings.h"

namespace TestSupport {

class EditorSession {
public:
    explicit EditorSession(Host::ApplicationMode mode = Host::ApplicationMode::EditorPlaying) {
        Host::Application::SetPersistentDataPath(folder_.Path());
        Host::Settings::ResetForTests();
        Host::Application::SetMode(mode);
    }
    ~EditorSession() {
        Host::Settings::ResetForTests();
        Host::Application::ResetForTests();
    }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    [[nodiscard]] const TempFolder& Folder() const noexcept { return folder_; }

private:
    TempFolder folder_;
};

}  // namespace TestSupport
