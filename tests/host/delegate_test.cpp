// Multicast callbacks: order, removal by identity, changes during invocation, dead targets.

#include <gtest/gtest.h>

#include "host/host.h"

namespace {

struct Listener : Host::Behaviour {
    // Null until Make sets it, and OnEvent writes through it unchecked, so a Listener needs a log
    // before its first call.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnEvent() { log->push_back(label); }
};

struct Plain {
    int calls = 0;
    void OnEvent() { ++calls; }
};

// A free function carries no state, so FreeHandler reaches the fixture's log through this pointer,
// which a test must set before it invokes the handler.
std::vector<std::string>* gLog = nullptr;
void FreeHandler() { gLog->push_back("free"); }

class DelegateTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Host::Engine engine;
    Listener* Make(const std::string& label) {
        auto* l = Host::GameObject::Create(label)->AddComponent<Listener>();
        l->log = &log;
        l->label = label;
        return l;
    }
};

TEST_F(DelegateTest, CallsInOrderAdded) {
    Host::Delegate<> d;
    d.Add([&] { log.push_back("1"); });
    d.Add(Make("2"), &Listener::OnEvent);
    gLog = &log;
    d.Add(&FreeHandler);
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "free"}));
}

TEST_F(DelegateTest, RemovesByIdentityTheLastOccurrence) {
    Host::Delegate<> d;
    Listener* a = Make("a");
    Listener* b = Make("b");
    d.Add(a, &Listener::OnEvent);
    d.Add(b, &Listener::OnEvent);
    d.Add(a, &Listener::OnEvent);
    // Of a, b, a the last a goes, which leaves a, b; removing the first would log b, a instead.
    EXPECT_TRUE(d.Remove(a, &Listener::OnEvent));
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(d.Remove(Make("c"), &Listener::OnEvent));

    Plain p;
    d.Add(&p, &Plain::OnEvent);
    EXPECT_TRUE(d.Remove(&p, &Plain::OnEvent));
    auto id = d.Add([] {});
    EXPECT_TRUE(d.Remove(id));
    EXPECT_FALSE(d.Remove(id));
    gLog = &log;
    d.Add(&FreeHandler);
    EXPECT_TRUE(d.Remove(&FreeHandler));
    // The two left are a and b from the first half; the later three entries were each removed
    // again.
    EXPECT_EQ(d.Count(), 2u);
}

TEST_F(DelegateTest, ChangesDuringInvocationApplyFromTheNextCall) {
    Host::Delegate<> d;
    // Captured by reference, because the first handler is added before the second one has an id.
    Host::ListenerId second = 0;
    d.Add([&] {
        log.push_back("first");
        d.Remove(second);
        d.Add([&] { log.push_back("added"); });
    });
    second = d.Add([&] { log.push_back("second"); });
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    // Now "second" is gone and "added" runs. The first handler adds another "added" here, which
    // again has to wait for a later call.
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(DelegateTest, AHandlerMayClearTheListItIsCalledFrom) {
    Host::Delegate<int> d;
    int sum = 0;
    d.Add([&](int v) {
        sum += v;
        d.Clear();
    });
    d.Add([&](int v) { sum += v * 10; });
    d.Invoke(2);
    // The cleared handler still runs in this call: 2 + 2 * 10 = 22. The next Invoke finds an empty
    // list and adds nothing.
    EXPECT_EQ(sum, 22);
    d.Invoke(2);
    EXPECT_EQ(sum, 22);
}

TEST_F(DelegateTest, DestroyedTargetsAreSkipped) {
    Host::Delegate<> d;
    Listener* a = Make("a");
    d.Add(a, &Listener::OnEvent);
    d.Add(Make("b"), &Listener::OnEvent);
    Host::Object::DestroyImmediate(a->GetGameObject());
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(DelegateTest, CopiesAreIndependent) {
    Host::Delegate<> d;
    d.Add([&] { log.push_back("x"); });
    Host::Delegate<> copy = d;
    copy.Add([&] { log.push_back("y"); });
    d.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"x"}));
}

}  // namespace
