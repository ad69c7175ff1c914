// The translation tool: the request address, the reader of the service's answer, and whole requests
// against a server of the test on the loopback address (answers, "auto", errors, a slow answer, a
// malformed body). Nothing leaves the machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

#include "common/loopback_http_server.h"
#include "host/core/log.h"
#include "localization/google_translate.h"
#include "localization/translation_response.h"
#include "localization_session.h"

using namespace OrvaneEngine::Utils;
using TestSupport::LoopbackHttpServer;

namespace {

// The tests go from the pure parts to whole requests: building the address, reading an answer
// body, then Translate calls against a loopback server. A request runs while the engine steps
// frames, and its callback delivers a TranslationInfo that is valid or, after a failure, carries
// the source text. The base address and the timeout are static and shared by all requests, so the
// fixture sets them before each test and puts them back afterwards.
TEST(GoogleTranslate, TheAddressCarriesTheLanguagesAndTheEscapedText) {
    GoogleTranslate::SetBaseAddress("");
    EXPECT_EQ(
        GoogleTranslate::GetUrl("en", "fr", "Play again!"),
        "https://translate.googleapis.com/translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=Play%20again%21");
    // Everything outside letters, digits and the marks ~ _ - . is written as % and two hex digits
    // for each UTF-8 byte, so "é" takes two groups. A space becomes %20 rather than +, and a real
    // + becomes %2B, so the two cannot be confused.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a&b=c#d", "a%26b%3Dc%23d"},
        {"100% ~ok_-.", "100%25%20~ok_-."},
        {"é", "%C3%A9"},
        {"ゲーム", "%E3%82%B2%E3%83%BC%E3%83%A0"},
        {"line\nbreak+", "line%0Abreak%2B"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GoogleTranslate::EscapeQuery(c.text), c.escaped) << c.text;
    // Language codes are escaped like the text, so the & and = stay inside the sl value and do not
    // start a parameter of their own.
    EXPECT_EQ(GoogleTranslate::GetUrl("en&x=1", "fr", "a"),
              "https://translate.googleapis.com/translate_a/single?client=gtx&sl=en%26x%3D1&tl=fr&dt=t&q=a");

    // The trailing slash is dropped, since the path added later begins with one.
    GoogleTranslate::SetBaseAddress("http://127.0.0.1:9/");
    EXPECT_EQ(GoogleTranslate::BaseAddress(), "http://127.0.0.1:9");
    GoogleTranslate::SetBaseAddress("");
    EXPECT_EQ(GoogleTranslate::BaseAddress(), GoogleTranslate::kDefaultBaseAddress);
    // A negative timeout is not kept; the value falls back to 10 seconds.
    GoogleTranslate::SetTimeout(-1);
    EXPECT_DOUBLE_EQ(GoogleTranslate::Timeout(), 10.0);
}

TEST(TranslationResponse, ReadsTheServiceShapeAndRefusesEverythingElse) {
    // A hundred nested arrays are valid JSON, so this body has to be refused for its depth and not
    // for its syntax.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // The text alone already fills the limit, so the brackets and quotes around it push the body
    // over.
    const std::string huge = "[[[\"" + std::string(kMaxTranslationResponseBytes, 'a') + "\"]],null,\"en\"]";
    // A body yields either a reading or a refusal whose message contains the given reason.
    // Segments are joined in order, and one whose first entry is null adds nothing, so the second
    // case reads "Hola". An empty list of segments is still a valid answer with empty text. The
    // long run of ] inside a string must come through as text, as brackets there do not count as
    // nesting.
    const struct {
        std::string body;
        std::optional<std::pair<std::string, std::string>> reading;  // (text, source) when valid
        const char* reason;
    } cases[] = {
        {R"([[["Bonjour. ","Hello. "],["Ça va ? ","How are you? "],["Au revoir.","Bye."]],null,"en"])",
         std::pair<std::string, std::string>{"Bonjour. Ça va ? Au revoir.", "en"}, ""},
        {R"([[["Hola",null],[null,null,"Ola"]],null,"pt",null,[]])",
         std::pair<std::string, std::string>{"Hola", "pt"}, ""},
        {R"([[],null,"en"])", std::pair<std::string, std::string>{"", "en"}, ""},
        {R"([[["Bonj)", std::nullopt, "not JSON"},
        {"", std::nullopt, "not JSON"},
        {"\xff\xfe", std::nullopt, "not JSON"},
        {R"({"text":"Bonjour"})", std::nullopt, "segments"},
        {R"([])", std::nullopt, "segments"},
        {R"(["Bonjour",null,"en"])", std::nullopt, "segments"},
        {R"([[["Bonjour"]]])", std::nullopt, "source language"},
        {R"([[["Bonjour"]],null,7])", std::nullopt, "source language"},
        {R"([[[42,"Hello"]],null,"en"])", std::nullopt, "not text"},
        {R"([["Bonjour"],null,"en"])", std::nullopt, "segment"},
        {R"([[[]],null,"en"])", std::nullopt, "segment"},
        {deep, std::nullopt, "deeper"},
        {R"([[["]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"]],null,"en"])",
         std::pair<std::string, std::string>{"]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", "en"}, ""},
        {huge, std::nullopt, "bytes"},
    };
    for (const auto& c : cases) {
        const auto result = ReadTranslationResponse(c.body);
        // Cut to 60 bytes so that the oversized body does not flood a failure message.
        const std::string shown = c.body.substr(0, 60);
        if (c.reading) {
            const auto* r = std::get_if<TranslationReading>(&result);
            // The streamed part is evaluated only when the assertion fails, and then the result
            // holds the message, so std::get does not throw.
            ASSERT_NE(r, nullptr) << shown << ": " << std::get<std::string>(result);
            EXPECT_EQ(r->text, c.reading->first) << shown;
            EXPECT_EQ(r->sourceLanguage, c.reading->second) << shown;
        } else {
            const auto* why = std::get_if<std::string>(&result);
            ASSERT_NE(why, nullptr) << shown;
            EXPECT_NE(why->find(c.reason), std::string::npos) << shown << ": " << *why;
        }
    }
}

// A server answering like the service: the answer for each query text, chosen by the test.
class Translate : public ::testing::Test {
protected:
    TestSupport::LocalizationSession session;
    Host::LogCapture capture;
    // The reply is picked by the query text in the request target; any other target gets a 404.
    // "malformed" answers with status 200 and a cut-off body, so that failure arises in the reader
    // and not in the transport. "slow" has a well-formed body but must outlast the timeout set in
    // SetUp.
    LoopbackHttpServer server{[](const std::string& target) -> LoopbackHttpServer::Reply {
        auto has = [&](const char* part) { return target.find(part) != std::string::npos; };
        if (has("q=three"))
            return {200, R"([[["Un. ","One. "],["Deux. ","Two. "],["Trois.","Three."]],null,"en"])"};
        if (has("q=detect")) return {200, R"([[["Bonjour","Hallo"]],null,"de"])"};
        if (has("q=error")) return {503, "busy"};
        if (has("q=slow")) return {200, R"([[["Lent","Slow"]],null,"en"])", 30.0};
        if (has("q=malformed")) return {200, R"([[["Bonj)"};
        return {404, ""};
    }};

    void SetUp() override {
        GoogleTranslate::SetBaseAddress(server.BaseUrl());
        // Short, so that the tests of the slow answer end quickly.
        GoogleTranslate::SetTimeout(0.5);
    }
    // The settings outlive the fixture, and without this a later test would send its requests to a
    // server that is gone.
    void TearDown() override {
        GoogleTranslate::SetBaseAddress("");
        GoogleTranslate::SetTimeout(0);
    }

    // Steps frames (as the game would) until the callback came; none of them waits for the network.
    std::optional<TranslationInfo> Run(const std::function<void(GoogleTranslate::Callback)>& start) {
        std::optional<TranslationInfo> got;
        int calls = 0;
        start([&](const TranslationInfo& t) {
            got = t;
            ++calls;
        });
        // The limit uses the real clock because the answer arrives in real time, however much time
        // the frames claim to advance. It keeps a lost callback from hanging the test.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!got && std::chrono::steady_clock::now() < end) {
            session.Engine().Step(1.0f / 60);
            // Gives the server and the request time to progress; otherwise the loop would burn
            // through frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A few more frames after the callback, so that a second, mistaken call would show up in
        // the count.
        session.Engine().StepFrames(3, 1.0f / 60);
        // Zero calls pass here, because the empty optional returned makes the caller's ASSERT_TRUE
        // fail instead.
        EXPECT_LE(calls, 1);
        return got;
    }
};

TEST_F(Translate, ThreeSentencesComeBackJoined) {
    const auto t = Run([](auto cb) { GoogleTranslate::Translate("en", "fr", "three", cb); });
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsValid());
    EXPECT_EQ(t->Text(), "Un. Deux. Trois.");
    EXPECT_EQ(t->SourceLanguage(), "en");
    EXPECT_EQ(t->TargetLanguage(), "fr");
    // One request carries the whole text; the three sentences are split only in the answer.
    ASSERT_EQ(server.Targets().size(), 1u);
    EXPECT_EQ(server.Targets()[0], "/translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=three");
}

TEST_F(Translate, AutoSendsAutoAndReportsTheDetectedLanguage) {
    // Without a source language the request asks for "auto", and the "de" reported below can come
    // only from the answer.
    const auto t = Run([](auto cb) { GoogleTranslate::Translate("fr", "detect", cb); });
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsValid());
    EXPECT_EQ(t->Text(), "Bonjour");
    EXPECT_EQ(t->SourceLanguage(), "de");
    ASSERT_EQ(server.Targets().size(), 1u);
    EXPECT_NE(server.Targets()[0].find("sl=auto&tl=fr"), std::string::npos);
}

TEST_F(Translate, FailuresCallBackNotValidWithTheSourceText) {
    // The first request of each case only shows that a frame does not wait for it; its callback may
    // come at any later frame, so what it writes lives as long as the test.
    std::map<std::string, bool> early;
    for (const char* text : {"error", "slow", "malformed"}) {
        // A new capture for each case, so that an error logged before it cannot satisfy the check
        // at its end.
        Host::LogCapture log;
        // References to std::map elements stay valid when more are inserted, so the callbacks of
        // earlier cases can still write to theirs.
        bool& called = early[text];
        GoogleTranslate::Translate("en", "fr", text, [&called](const TranslationInfo&) { called = true; });
        session.Engine().Step(1.0f / 60);
        // A quick answer may already be in by the end of that frame; the slow one cannot be.
        if (std::string_view(text) == "slow") {
            EXPECT_FALSE(called) << text;
        }
        // A second request with the same text, this time followed to its end.
        const auto t = Run([&](auto cb) { GoogleTranslate::Translate("en", "fr", text, cb); });
        ASSERT_TRUE(t) << text << " never called back";
        EXPECT_FALSE(t->IsValid()) << text;
        // A failure hands back the source text and the languages asked for, so the receiver still
        // has something to show.
        EXPECT_EQ(t->Text(), text);
        EXPECT_EQ(t->SourceLanguage(), "en");
        EXPECT_EQ(t->TargetLanguage(), "fr");
        EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "GoogleTranslate: ")) << text;
    }
    const auto allCalled = [&] {
        return std::all_of(early.begin(), early.end(), [](const auto& e) { return e.second; });
    };
    // The first requests may still be open here. Frames go on until each has called back, with the
    // same ten-second limit as in Run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!allCalled() && std::chrono::steady_clock::now() < end) {
        session.Engine().Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(allCalled()) << "every request calls back once, early or late";
}

TEST_F(Translate, StoppingTheFacadesRoutinesDropsTheCallback) {
    bool called = false;
    GoogleTranslate::Translate("en", "fr", "slow", [&](const TranslationInfo&) { called = true; });
    // One frame first, so that the request is under way when the routines are cleared.
    session.Engine().Step(1.0f / 60);
    // Clearing ends the routine that would deliver the callback, so the frames that follow must
    // leave the flag untouched.
    OrvaneEngine::Orvane::Clear();
    session.Engine().StepFrames(5, 1.0f / 60);
    EXPECT_FALSE(called);
}

}  // namespace
