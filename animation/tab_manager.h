#pragma once
// TabManager: panels switched by tabs. Each tab has a button and a sequencer; pressing the button of a
// tab that is not open plays "Close" on the open tab's sequencer and "Open" on the pressed one's.
//
//   auto* tabs = menu->AddComponent<TabManager>();
//   tabs->tabs = {{false, scoresButton, scoresPanel}, {false, settingsButton, settingsPanel}};
//
// When it starts the first tab is the open one and its panel's object is shown; nothing is played (how
// the first panel looks at start is the panel's own content). A manager without tabs is refused with an
// error through the framework logger and does nothing.

#include <vector>

#include "animation/sequencer.h"
#include "host/core/component.h"
#include "host/core/delegate.h"
#include "host/core/object.h"
#include "host/ui/button.h"

namespace OrvaneEngine::Interpolations {

class TabManager : public Host::Behaviour {
public:
    struct Tab {
        bool mEnable = false;
        Host::Ref<Host::Button> button;
        Host::Ref<Sequencer> sequencer;

        [[nodiscard]] bool Enable() const noexcept { return mEnable; }
        // Stores the flag and plays "Open" (true) or "Close" (false) on the sequencer.
        void SetEnable(bool enable);
    };

    TabManager() = default;
    TabManager(const TabManager& other) : Host::Behaviour(other), tabs(other.tabs) {}

    // The open tab; null before start or without tabs.
    [[nodiscard]] Tab* Current() noexcept {
        return mCurrent >= 0 ? &tabs[static_cast<size_t>(mCurrent)] : nullptr;
    }

    std::vector<Tab> tabs;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Press(int index);

    int mCurrent = -1;
    std::vector<Host::ListenerId> mListeners;  // one per tab, in tab order (0: no button)
};

}  // namespace OrvaneEngine::Interpolations
