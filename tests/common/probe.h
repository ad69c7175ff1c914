/*
 * Turns the calls an engine makes on a component into lines of the form label.Call, such as
 * "a.Awake", appended in arrival order to a list the test owns. Probes given the same list
 * interleave in it, so order across objects can be compared. Per-frame calls are counted even when
 * they are not written down.
 */
#pragma once
// Probe: a behaviour that records every lifecycle call it receives into a shared journal, so order
// tests read as one list of strings.

#include <string>
#include <vector>

#include "host/host.h"

namespace TestSupport {

using Journal = std::vector<std::string>;

class Probe : public Host::Behaviour {
public:
    Probe() = default;
    Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (recordFrames) Note("LateUpdate");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (recordFrames) Note("FixedUpdate");
    }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }

public:
    bool recordFrames = true;
    void Note(const std::string& what) {
        if (journal_) journal_->push_back(label_ + "." + what);
    }

private:
    // Not owned, and written to as late as OnDestroy, so it must outlive the probe. Null drops the
    // lines but keeps the counters.
    Journal* journal_ = nullptr;
    std::string label_;
};

}  // namespace TestSupport
