#include "host/ui/gui_system.h"

#include <string>

#include "host/core/log.h"

namespace Host {

GuiSystem* GuiSystem::Current() noexcept {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<GuiSystem>() : nullptr;
}

bool GuiSystem::InGuiPass() const noexcept {
    const Engine* engine = Engine::TryCurrent();
    return inPass_ || (engine && engine->InGuiPass());
}

void GuiSystem::Record(GuiDraw draw) {
    current_.push_back(std::move(draw));
}

void GuiSystem::ReportOutsidePass(const char* what) {
    // Inside a frame once per frame (a stray call in an Update would flood the log); outside frames
    // every time.
    Engine* engine = Engine::TryCurrent();
    if (engine && engine->InFrame()) {
        const uint64_t frame = engine->TimeData().frameCount;
        if (frame == reportedFrame_) return;
        reportedFrame_ = frame;
    }
    Log::Error(std::string(what) + " can only be called from OnGUI; nothing was drawn.");
}

void GuiSystem::BeginGui() {
    inPass_ = true;
    current_.clear();
}

void GuiSystem::EndGui() {
    inPass_ = false;
    last_.swap(current_);
    current_.clear();
}

}  // namespace Host
