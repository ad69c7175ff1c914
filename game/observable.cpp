/*
 * Keeps an ordered list of observer pointers and tells each in turn. The notification without an
 * argument forwards to the other one with this object.
 */
#include "game/observable.h"

#include <algorithm>

namespace OrvaneEngine::DesignPatterns {

void Observable::AddObserver(Observer* obs) {
    observers.push_back(obs);
}

void Observable::RemoveAllObservers() {
    observers.clear();
}

void Observable::RemoveObserver(Observer* obs) {
    auto it = std::find(observers.begin(), observers.end(), obs);
    if (it != observers.end()) observers.erase(it);
}

void Observable::NotifyObservers(Host::Object* obj) {
    // An index stays usable when an observer added during a call makes the vector reallocate,
    // which would invalidate iterators.
    for (size_t i = 0; i < observers.size(); ++i)
        if (observers[i]) observers[i]->OnChanged(obj);
}

void Observable::NotifyObservers() {
    NotifyObservers(this);
}

bool Observable::HasObserver(Observer* obs) const {
    return std::find(observers.begin(), observers.end(), obs) != observers.end();
}

}  // namespace OrvaneEngine::DesignPatterns
