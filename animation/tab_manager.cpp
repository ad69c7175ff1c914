/*
 * Switches between panels when their tab buttons are clicked. Start gives each tab that has a
 * button a click listener carrying the tab's index; a click reaches Press, which closes the open
 * tab, opens the pressed one and moves mCurrent. mListeners runs parallel to tabs, so OnDestroy
 * can pair each id with its button again.
 */
#include "animation/tab_manager.h"

#include "host/core/game_object.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

void TabManager::Tab::SetEnable(bool enable) {
    mEnable = enable;
    // The flag is stored even when the tab has no sequencer; then nothing plays.
    if (Sequencer* s = sequencer.Get()) s->PlaySequenceWithName(enable ? "Open" : "Close");
}

void TabManager::Start() {
    if (tabs.empty()) {
        Utils::Debugger::LogError("TabManager: there are no tabs to manage; give it at least one",
                                  GetGameObject());
        return;
    }
    mListeners.clear();
    for (size_t i = 0; i < tabs.size(); ++i) {
        Host::Button* button = tabs[i].button.Get();
        const int index = static_cast<int>(i);
        // A tab without a button still takes an entry, so position i keeps meaning tab i.
        mListeners.push_back(button ? button->OnClick().Add([this, index] { Press(index); })
                                    : Host::ListenerId{});
    }
    mCurrent = 0;
    if (Sequencer* first = tabs.front().sequencer.Get()) first->GetGameObject()->SetActive(true);
}

// The buttons may outlive this manager: their listeners call into it.
void TabManager::OnDestroy() {
    for (size_t i = 0; i < mListeners.size() && i < tabs.size(); ++i)
        if (Host::Button* button = tabs[i].button.Get()) button->OnClick().Remove(mListeners[i]);
}

void TabManager::Press(int index) {
    // With tab 0 open, Press(0) ends here and replays nothing, while Press(2) closes 0 and opens
    // 2.
    if (index == mCurrent || index < 0 || index >= static_cast<int>(tabs.size())) return;
    tabs[static_cast<size_t>(mCurrent)].SetEnable(false);
    tabs[static_cast<size_t>(index)].SetEnable(true);
    mCurrent = index;
}

}  // namespace OrvaneEngine::Interpolations
