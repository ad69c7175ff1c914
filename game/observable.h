#pragma once
// The observer pattern between the game model and its views.
//
//   model->AddObserver(view);      // appended: an observer added twice is told twice
//   model->NotifyObservers();      // view->OnChanged(model), first observer first
//
// Observers are held by plain pointer: the play scene owns the model and its views and they go
// together, and a component that leaves earlier takes itself out (RemoveObserver).

#include <vector>

#include "host/core/component.h"

namespace OrvaneEngine::DesignPatterns {

class Observer {
public:
    virtual ~Observer() = default;
    // `obj` is what was notified; in the game always the model.
    virtual void OnChanged(Host::Object* obj) = 0;
};

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void AddObserver(Observer* obs) = 0;
    virtual void RemoveAllObservers() = 0;
    virtual void RemoveObserver(Observer* obs) = 0;
    virtual void NotifyObservers(Host::Object* obj) = 0;
    virtual void NotifyObservers() = 0;
    [[nodiscard]] virtual bool HasObserver(Observer* obs) const = 0;
};

class Observable : public Host::Behaviour, public virtual IObservable {
public:
    void AddObserver(Observer* obs) override;
    void RemoveAllObservers() override;
    // The first occurrence only.
    void RemoveObserver(Observer* obs) override;
    // Every observer by index, the length read again before each step, so an observer that adds or
    // removes observers while being told does not derail the walk.
    void NotifyObservers(Host::Object* obj) override;
    // The same with this object as the argument.
    void NotifyObservers() override;
    [[nodiscard]] bool HasObserver(Observer* obs) const override;

protected:
    std::vector<Observer*> observers;
};

}  // namespace OrvaneEngine::DesignPatterns
