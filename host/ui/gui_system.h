#pragma once
// GuiSystem: the engine's side of the immediate-mode GUI. It knows when the OnGUI pass runs (between
// the engine's BeginGui and EndGui) and keeps what the pass drew, for tests to read after the frame.
//
// It is added on the first GUI call; the engine tells whether its OnGUI pass is running, so only calls
// made from OnGUI draw, from the very first one on.

#include <cstdint>
#include <vector>

#include "host/core/engine.h"
#include "host/ui/gui.h"

namespace Host {

class GuiSystem : public System {
public:
    GuiSystem() = default;

    [[nodiscard]] static GuiSystem* Current() noexcept;

    // True when drawing is allowed now.
    [[nodiscard]] bool InGuiPass() const noexcept;
    void Record(GuiDraw draw);
    [[nodiscard]] const std::vector<GuiDraw>& LastPass() const noexcept { return last_; }

    // Reports a call outside the pass (once per frame inside frames).
    void ReportOutsidePass(const char* what);

    void BeginGui() override;
    void EndGui() override;

private:
    std::vector<GuiDraw> current_;
    std::vector<GuiDraw> last_;
    uint64_t reportedFrame_ = 0;
    bool inPass_ = false;
};

}  // namespace Host
