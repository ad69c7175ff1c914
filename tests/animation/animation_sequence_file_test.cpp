// The sequence file: the exact text Save writes, save -> load round trips over every kind, invariant
// numbers under a comma locale, the path rule of Load, and hostile or damaged files.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "animation/anim_sequence.h"
#include "animation/animation_test_scene.h"
#include "common/comma_locale.h"
#include "common/temp_folder.h"
#include "host/core/log.h"
#include "host/platform/application.h"

using namespace OrvaneEngine::Interpolations;
using Host::Color;
using Host::Vector3;

namespace {

// The UTF-8 byte order mark. The text expected from Save begins with it, and LoadBody puts it in
// front of the XML declaration, so a hand-written body arrives with the same head as a saved file.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Gives each test an empty sequence on an object named "Owner" and a temporary folder that doubles
// as the application's data path. A file written through `data` can therefore be loaded by a path
// relative to that folder.
class SequenceFileTest : public AnimationTest::AnimationScene {
protected:
    // The order matters: the base scene comes first, the data path is set before a test can call
    // Load, and the owner has to exist before the sequence can take its transform.
    void SetUp() override {
        AnimationScene::SetUp();
        Host::Application::SetDataPath(data.Path());
        // This name is checked later: the errors logged by Load must carry "Owner" as their
        // context name.
        owner = Host::GameObject::Create("Owner");
        sequence = std::make_unique<AnimSequence>(owner->GetTransform());
    }

    // Writes `body` as the content of "root" of a file under the data folder and loads it.
    bool LoadBody(const std::string& body) {
        // The path here has no "Assets/" because `data` is already rooted at the data folder,
        // while Load is given the prefixed form. Each call writes the same file again, so a test
        // can call this in a loop.
        data.Write(
            "Sequences/test.zulseq",
            std::string(kBom) + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>" + body + "</root>");
        return sequence->Load("Assets/Sequences/test.zulseq");
    }

    // Declared before `sequence`, so it is destroyed after it: members go in reverse order, and
    // the folder outlives the sequence that reads from it.
    TestSupport::TempFolder data;
    // A plain pointer that the fixture does not delete.
    Host::GameObject* owner = nullptr;
    std::unique_ptr<AnimSequence> sequence;
};

// An "Anim" element with every required child; `from`, `to` and one replaced child vary per case.
std::string AnimElement(const std::string& type, const std::string& from, const std::string& to,
                        const std::string& extra = "", const std::string& delay = "0.5") {
    // The pieces are joined without escaping, which lets a case pass markup such as "<x>1</x>" as
    // the delay. With the default delay of 0.5 and the fixed duration of 1, a loaded animation has
    // the time range {0.5, 1.5}. `extra` goes last, where Save puts the curve.
    return "<Anim><from>" + from + "</from><to>" + to + "</to><Type>" + type + "</Type><delay>" + delay +
           "</delay><duration>1</duration><repeat>0</repeat><repeatInterval>0</repeatInterval>"
           "<loopType>Restart</loopType><ease>Linear</ease><FadableComponentType>None</FadableComponentType>"
           "<rotationMode>Fast</rotationMode>" +
           extra + "</Anim>";
}

// Replaces the first occurrence only. `part` must occur in `text`: otherwise find gives npos and
// replace throws std::out_of_range, so a case whose pattern no longer matches fails instead of
// running on unchanged text.
std::string Replaced(std::string text, const std::string& part, const std::string& by) {
    text.replace(text.find(part), part.size(), by);
    return text;
}

// What the file keeps of an animation.
void ExpectSameContent(const Anim& got, const Anim& want) {
    // The comparisons here and below are exact, floats included, with no tolerance. A number that
    // loses a digit on its way through the text fails the test.
    EXPECT_EQ(got.AnimationType(), want.AnimationType());
    EXPECT_EQ(got.time, want.time);
    EXPECT_EQ(got.Repeat(), want.Repeat());
    EXPECT_EQ(got.RepeatInterval(), want.RepeatInterval());
    EXPECT_EQ(got.LoopType(), want.LoopType());
    EXPECT_EQ(got.Ease(), want.Ease());
    EXPECT_EQ(got.AnimatableComponent(), want.AnimatableComponent());
    EXPECT_EQ(got.RotationMode(), want.RotationMode());
    // Only the value pair that belongs to the kind is compared. Translation, Rotation and Scale
    // share the Vector3 pair and so fall under the default.
    switch (want.AnimationType()) {
        case AnimationTypes::Fade:
            EXPECT_EQ(got.FloatValue(), want.FloatValue());
            break;
        case AnimationTypes::Color:
            EXPECT_EQ(got.ColorValue(), want.ColorValue());
            break;
        default:
            EXPECT_EQ(got.Vector3Value(), want.Vector3Value());
            break;
    }
    // A missing curve and a curve without keys count as the same thing, since neither is written.
    // In both cases the loaded animation must have no curve at all, not an empty one.
    const bool wantCurve = want.Motion() && want.Motion()->Length() > 0;
    // ASSERT rather than EXPECT because the next step dereferences the loaded curve. It leaves
    // only this helper, so the calling test carries on with its next animation.
    ASSERT_EQ(got.Motion() != nullptr, wantCurve);
    if (wantCurve) {
        EXPECT_EQ(*got.Motion(), *want.Motion());
    }
}

// One animation of each kind with other settings than the defaults, a custom curve of three keys among
// them (one with a step tangent).
void FillEveryKind(AnimSequence& sequence) {
    // The references returned by AddAnimation must survive later additions: `fade` is used again
    // below after `tint` has been added.
    Anim& move = sequence.AddAnimation(AnimationTypes::Translation);
    // Negative, very small and very large components make the number format work: -0.0001 and 1e7
    // have to come back as exactly the same floats.
    move.SetVector3Value({Vector3(-1.5f, 2, 0.125f), Vector3(300, -0.0001f, 1e7f)});
    // The range holds start and end, whereas the file holds delay and duration. This one is stored
    // as 0.25 and 1.5 and added up again on loading; these values are exact in binary, so the sum
    // is exactly 1.75.
    move.time = {0.25f, 1.75f};
    move.SetEase(EaseTypes::BounceOutIn);
    move.SetAnimatableComponent(AnimatableComponents::RectTransform);
    Anim& spin = sequence.AddAnimation(AnimationTypes::Rotation);
    spin.SetVector3Value({Vector3(0, 0, 0), Vector3(0, 0, 359.5f)});
    spin.SetRotationMode(RotationModes::Around360);
    spin.SetRepeat(-1);
    spin.SetLoopType(LoopTypes::Reverse);
    spin.SetRepeatInterval(0.5f);
    spin.SetEase(EaseTypes::Custom);
    // The infinite tangent of the last key is the step tangent. It has to pass through the text as
    // a legal value here, although an infinite delay is refused.
    spin.SetMotion(std::make_shared<Host::AnimationCurve>(
        Host::AnimationCurve{Host::Keyframe(0, 0, 0, 2.5f), Host::Keyframe(0.5f, 0.75f, -1, 1),
                             Host::Keyframe(1, 1, std::numeric_limits<float>::infinity(), 0)}));
    Anim& grow = sequence.AddAnimation(AnimationTypes::Scale);
    grow.SetVector3Value({Vector3(0, 0, 0), Vector3(1.5f, 1.5f, 1.5f)});
    grow.time = {0.0f, 0.5f};
    grow.SetRepeat(3);
    grow.SetEase(EaseTypes::ElasticInOut);
    Anim& fade = sequence.AddAnimation(AnimationTypes::Fade);
    fade.SetFloatValue({1.0f, 0.2f});
    fade.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
    fade.SetEase(EaseTypes::QuadIn);
    Anim& tint = sequence.AddAnimation(AnimationTypes::Color);
    tint.SetColorValue({Color(1, 0.5f, 0.25f, 1), Color(0, 0, 0, 0.125f)});
    tint.SetAnimatableComponent(AnimatableComponents::MeshRenderer);
    tint.SetEase(EaseTypes::ExpoOut);
    // A curve on a non-custom easing is kept too; an empty one is not written.
    tint.SetMotion(std::make_shared<Host::AnimationCurve>(Host::AnimationCurve::Linear(0, 0, 1, 1)));
    fade.SetMotion(std::make_shared<Host::AnimationCurve>());
}

}  // namespace

TEST_F(SequenceFileTest, SaveWritesTheDocumentExactly) {
    Anim& scale = sequence->AddAnimation(AnimationTypes::Scale);
    scale.SetVector3Value({Vector3(0, 0, 0), Vector3(1.5f, 1.5f, 1.5f)});
    // The end of 0.75 does not appear in the file: the text below has the delay 0.25 and the
    // duration 0.75 - 0.25 = 0.5.
    scale.time = {0.25f, 0.75f};
    ASSERT_TRUE(sequence->Save(data.File("open.zulseq")));
    // Compares the whole file, so the byte order mark, the indentation, the order of the children
    // and the final newline are all part of the format. No curve is set, and accordingly no
    // "AnimationCurve" element appears.
    EXPECT_EQ(data.Read("open.zulseq"), std::string(kBom) +
                                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                            "<root>\n"
                                            "  <Anim>\n"
                                            "    <from>0,0,0</from>\n"
                                            "    <to>1.5,1.5,1.5</to>\n"
                                            "    <Type>Scale</Type>\n"
                                            "    <delay>0.25</delay>\n"
                                            "    <duration>0.5</duration>\n"
                                            "    <repeat>0</repeat>\n"
                                            "    <repeatInterval>0</repeatInterval>\n"
                                            "    <loopType>Restart</loopType>\n"
                                            "    <ease>Linear</ease>\n"
                                            "    <FadableComponentType>None</FadableComponentType>\n"
                                            "    <rotationMode>Fast</rotationMode>\n"
                                            "  </Anim>\n"
                                            "</root>\n");

    // The loading sequence sits on a different object than the saving one. That makes the target
    // check below meaningful: the transform must come from the loader, as the file does not record
    // one.
    AnimSequence loaded(Host::GameObject::Create("Other")->GetTransform());
    ASSERT_TRUE(loaded.Load("open.zulseq"));
    ASSERT_EQ(loaded.Animations().size(), 1u);
    ExpectSameContent(*loaded.Animations()[0], scale);
    EXPECT_EQ(loaded.Animations()[0]->Transform(), loaded.Transform())
        << "loaded animations target the sequence";
}

TEST_F(SequenceFileTest, CurvesAreWrittenKeyByKeyAfterTheSettings) {
    Anim& fade = sequence->AddAnimation(AnimationTypes::Fade);
    fade.SetFloatValue({0.0f, 1.0f});
    // One key is enough for the curve to count as non-empty and be written.
    fade.SetMotion(std::make_shared<Host::AnimationCurve>(Host::AnimationCurve{Host::Keyframe(0, 0, 0, 1)}));
    // WriteDocument returns the text without touching the disk, so no file is needed here.
    const std::string text = sequence->WriteDocument();
    // A fade writes a single number for each end, where the vector kinds write three separated by
    // commas.
    EXPECT_NE(text.find("    <from>0</from>\n    <to>1</to>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    <rotationMode>Fast</rotationMode>\n"
                        "    <AnimationCurve>\n"
                        "      <keyframe>\n"
                        "        <time>0</time>\n"
                        "        <value>0</value>\n"
                        "        <inTangent>0</inTangent>\n"
                        "        <outTangent>1</outTangent>\n"
                        "      </keyframe>\n"
                        "    </AnimationCurve>\n"),
              std::string::npos)
        << text;
}

TEST_F(SequenceFileTest, EveryKindRoundTrips) {
    FillEveryKind(*sequence);
    // Save receives the full path of the file, whereas Load below gets a path relative to the data
    // folder.
    ASSERT_TRUE(sequence->Save(data.File("all.zulseq")));
    AnimSequence loaded(owner->GetTransform());
    ASSERT_TRUE(loaded.Load("Assets/all.zulseq"));
    // Stops the test on a different count, because the loop indexes both lists with the same `i`.
    ASSERT_EQ(loaded.Animations().size(), sequence->Animations().size());
    for (std::size_t i = 0; i < loaded.Animations().size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameContent(*loaded.Animations()[i], *sequence->Animations()[i]);
    }
}

TEST_F(SequenceFileTest, AFileWrittenUnderACommaLocaleReadsBack) {
    FillEveryKind(*sequence);
    // Taken before the locale changes, to serve as the reference for the text saved under the
    // comma locale.
    const std::string classic = sequence->WriteDocument();
    {
        // Saving and loading both happen while this object is alive, so the writer and the reader
        // are each tested under the comma locale.
        TestSupport::CommaLocale comma;
        // Where the comma locale cannot be activated, the test is skipped with the reason, since
        // it would otherwise pass without testing anything.
        if (!comma.Active()) GTEST_SKIP() << comma.Why();
        ASSERT_TRUE(sequence->Save(data.File("comma.zulseq")));
        EXPECT_EQ(data.Read("comma.zulseq"), classic) << "the same '.' numbers whatever the locale";
        AnimSequence loaded(owner->GetTransform());
        ASSERT_TRUE(loaded.Load("comma.zulseq"));
        // FillEveryKind adds five animations, one of each kind; the fixed count also bounds the
        // loop below.
        ASSERT_EQ(loaded.Animations().size(), 5u);
        for (std::size_t i = 0; i < 5; ++i)
            ExpectSameContent(*loaded.Animations()[i], *sequence->Animations()[i]);
    }
}

TEST_F(SequenceFileTest, LoadFindsFilesUnderTheDataFolder) {
    sequence->AddAnimation(AnimationTypes::Scale);
    // Makes sure the folder "Panels" exists before Save is called, as Save fails when the folder
    // of its target is missing. The content of the file plays no part.
    data.Write("Panels/readme.txt", "");
    ASSERT_TRUE(sequence->Save(data.File("Panels/end.zulseq")));
    // Spellings of one and the same file: without a prefix, with "Assets" followed by either kind
    // of slash, with a leading slash, and with the prefix repeated. Load has to strip them all
    // down to "Panels/end.zulseq".
    for (const char* path : {"Panels/end.zulseq", "Assets/Panels/end.zulseq", "Assets\\Panels/end.zulseq",
                             "/Panels/end.zulseq", "Assets/Assets/Panels/end.zulseq"}) {
        // A new sequence for each path, so the single animation counted below can only come from
        // this load.
        AnimSequence loaded(owner->GetTransform());
        EXPECT_TRUE(loaded.Load(path)) << path;
        EXPECT_EQ(loaded.Animations().size(), 1u) << path;
    }
}

TEST_F(SequenceFileTest, LoadRefusesBadPathsAndKeepsTheSequence) {
    // The animation that each refused load must leave in place.
    sequence->AddAnimation(AnimationTypes::Scale);
    // One byte over the limit, the smallest size that must be refused. The content is only blanks,
    // but the expected message is about size, so the size check has to come before parsing.
    data.Write("big.zulseq", std::string(AnimSequence::kMaxFileBytes + 1, ' '));
    struct Case {
        std::string path;
        std::string message;
    };
    // The first four are refused by the path alone, for being empty, having another extension or
    // climbing with "..", and their message quotes the path as given. The last two pass that rule,
    // so their message names the resolved file in the data folder.
    const Case cases[] = {
        {"", "The file  is not a valid animation sequence file"},
        {"Assets/open.xml", "The file Assets/open.xml is not a valid animation sequence file"},
        {"../outside.zulseq", "The file ../outside.zulseq is not a valid animation sequence file"},
        {"Assets/a/../../b.zulseq",
         "The file Assets/a/../../b.zulseq is not a valid animation sequence file"},
        {"Assets/missing.zulseq", "The file '" + data.File("missing.zulseq") + "' does not exist"},
        {"big.zulseq", "The file '" + data.File("big.zulseq") + "' is too large"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one error covers this load alone.
        Host::LogCapture log;
        EXPECT_FALSE(sequence->Load(c.path)) << c.path;
        ASSERT_EQ(log.Count(Host::LogLevel::Error), 1) << c.path;
        // rfind with position 0 can match only at the start, so this is a prefix test: the message
        // may go on after the expected text.
        EXPECT_EQ(log.Entries()[0].message.rfind(c.message, 0), 0u) << log.Entries()[0].message;
        EXPECT_EQ(log.Entries()[0].contextName, "Owner");
        EXPECT_EQ(sequence->Animations().size(), 1u);
    }
}

TEST_F(SequenceFileTest, SaveReportsAFileItCannotWrite) {
    Host::LogCapture log;
    // The folders in this path do not exist, and Save reports that with false and an error instead
    // of creating them.
    EXPECT_FALSE(sequence->Save(data.File("no/such/folder/x.zulseq")));
    EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "could not be written"));
}

// A document that is not one loads nothing and leaves the sequence as it was.
TEST_F(SequenceFileTest, DamagedDocumentsLoadNothing) {
    // One animation to lose: each load below must leave the count at one, neither clearing the
    // list nor adding to it.
    sequence->AddAnimation(AnimationTypes::Scale);
    const std::string valid = AnimElement("Scale", "0,0,0", "1,1,1");
    // Several entries contain a complete, valid "Anim" before the damage. Nothing of it may be
    // taken over, so the document has to be accepted as a whole before the sequence changes.
    const std::vector<std::string> files = {
        "",
        std::string(kBom),
        "<root>" + valid,                                              // truncated
        "<root><Anim><from>1,1,1</from></Anim>",                       // truncated inside an element
        "<sequence>" + valid + "</sequence>",                          // no "root"
        "<root><Anim attr=\"" + std::string(200000, 'x') + "</root>",  // unterminated huge attribute
        "\xFF\xFE<\x00r\x00",                                          // UTF-16 mark, then nonsense
    };
    for (const std::string& file : files) {
        // Only the first 40 characters, as one of the files is over 200000 characters long and
        // would flood a failure report.
        SCOPED_TRACE(file.substr(0, 40));
        data.Write("bad.zulseq", file);
        Host::LogCapture log;
        EXPECT_FALSE(sequence->Load("bad.zulseq"));
        EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "is not an animation sequence file"));
        EXPECT_EQ(sequence->Animations().size(), 1u);
    }
}

// Each case is one "Anim" element between two good ones: the bad one is reported and skipped (or, for a
// bad value, kept with zero values), the others load.
TEST_F(SequenceFileTest, BadAnimElementsAreReportedAndTheRestLoads) {
    struct Case {
        const char* name;
        std::string element;
        const char* message;  // "" when the element loads without a word
        bool kept;
    };
    // Well formed except for the last tangent, which is not a number. One bad key costs the whole
    // animation, not just its curve.
    const std::string curve =
        "<AnimationCurve><keyframe><time>0</time><value>0</value><inTangent>0</inTangent>"
        "<outTangent>x</outTangent></keyframe></AnimationCurve>";
    // An unreadable type, time or curve drops the element, while an unreadable value keeps it. In
    // the case of the largest time each number fits a float on its own, but the end would be 3E+38
    // + 3E+38 = 6E+38, above the float maximum of about 3.4E+38.
    const Case cases[] = {
        {"missing type", "<Anim><from>0,0,0</from></Anim>", "Failed to the load the animation : \n", false},
        {"unknown type", AnimElement("Wobble", "0,0,0", "1,1,1"), "Failed to the load the animation : \n",
         false},
        {"lower-case type", AnimElement("scale", "0,0,0", "1,1,1"), "Failed to the load the animation : \n",
         false},
        {"comma decimal", AnimElement("Scale", "0,0,0", "1,1,1", "", "0,5"),
         "Failed to the load the animation : \n", false},
        {"delay not a number", AnimElement("Scale", "0,0,0", "1,1,1", "", "soon"),
         "Failed to the load the animation : \n", false},
        {"infinite delay", AnimElement("Scale", "0,0,0", "1,1,1", "", "inf"),
         "Failed to the load the animation : \n", false},
        {"end beyond the largest time",
         Replaced(AnimElement("Scale", "0,0,0", "1,1,1", "", "3E+38"), "<duration>1<", "<duration>3E+38<"),
         "Failed to the load the animation : \n", false},
        {"delay holds an element", AnimElement("Scale", "0,0,0", "1,1,1", "", "<x>1</x>"),
         "Failed to the load the animation : \n", false},
        {"bad keyframe", AnimElement("Scale", "0,0,0", "1,1,1", curve),
         "Failed to the load the animation : \n", false},
        {"text instead of an element", "stray text", "Failed to the load the animation : \n", false},
        {"two-number vector", AnimElement("Translation", "1,2", "1,2,3"),
         "Failed to the parse the Vector3 value of the zulseq file : \n", true},
        {"vector with a bad number", AnimElement("Rotation", "1,2,3", "1,z,3"),
         "Failed to the parse the Vector3 value of the zulseq file : \n", true},
        {"three-number colour", AnimElement("Color", "1,1,1", "0,0,0,1"),
         "Failed to the parse the color value of the zulseq file : \n", true},
        {"fade of a vector", AnimElement("Fade", "0,0,0", "1"), "Failed to the load the animation : \n",
         true},
        {"extra pieces and blanks", AnimElement("Scale", " 1,,2,3,4,", "+1,1e0,1.0"), "", true},
    };
    const std::string good = AnimElement("Scale", "0,0,0", "1,1,1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::LogCapture log;
        // The same sequence is loaded again for each case. The counts below hold only because a
        // successful Load replaces the earlier animations instead of adding to them.
        ASSERT_TRUE(LoadBody(good + c.element + good));
        // The two good elements always load; the one between them makes it three if it is kept.
        ASSERT_EQ(sequence->Animations().size(), c.kept ? 3u : 2u);
        if (*c.message) {
            ASSERT_EQ(log.Count(Host::LogLevel::Error), 1);
            EXPECT_EQ(log.Entries()[0].message.rfind(c.message, 0), 0u) << log.Entries()[0].message;
            EXPECT_GT(log.Entries()[0].message.size(), std::string(c.message).size())
                << "with the failure's trace";
        } else {
            EXPECT_EQ(log.Count(Host::LogLevel::Error), 0);
        }
        if (c.kept) {
            // Index 1 is the case's own element, because the file order is preserved and a good
            // one comes before it.
            const Anim& middle = *sequence->Animations()[1];
            if (*c.message) {
                // Both ends are zero even if only one was unreadable: "1,2" to "1,2,3" gives no
                // half-filled pair.
                EXPECT_EQ(middle.Vector3Value(), Vector3Value{});
                EXPECT_EQ(middle.ColorValue(), ColorValue{});
                EXPECT_EQ(middle.FloatValue(), FloatValue{});
            } else {
                // Empty pieces are dropped and numbers after the third ignored, so " 1,,2,3,4,"
                // reads as 1, 2, 3. A plus sign and an exponent are accepted, so "+1,1e0,1.0"
                // reads as 1, 1, 1.
                EXPECT_EQ(middle.Vector3Value(), (Vector3Value{Vector3(1, 2, 3), Vector3(1, 1, 1)}));
            }
            // The time is read even when the value is not: 0.5 + 1 = 1.5.
            EXPECT_EQ(middle.time, (OrvaneEngine::MinMax{0.5f, 1.5f}));
        }
    }
}

TEST_F(SequenceFileTest, ChildOrderDoesNotMatterAndLongTextsAreQuotedShort) {
    // "to" comes before "Type" and "duration" before "delay", so a reader that interprets children
    // as they arrive would not know the kind or the start yet. Delay 1 and duration 2 must still
    // give the range 1 to 3.
    const std::string shuffled =
        "<Anim><rotationMode>Around360</rotationMode><ease>SineOut</ease><to>0.5</to><Type>Fade</Type>"
        "<repeat>-3</repeat><FadableComponentType>Image</FadableComponentType><duration>2</duration>"
        "<loopType>Reverse</loopType><repeatInterval>0.1</repeatInterval><from>1</from><delay>1</delay></"
        "Anim>";
    ASSERT_TRUE(LoadBody(shuffled));
    ASSERT_EQ(sequence->Animations().size(), 1u);
    const Anim& fade = *sequence->Animations()[0];
    EXPECT_EQ(fade.AnimationType(), AnimationTypes::Fade);
    EXPECT_EQ(fade.FloatValue(), (FloatValue{1.0f, 0.5f}));
    EXPECT_EQ(fade.time, (OrvaneEngine::MinMax{1.0f, 3.0f}));
    EXPECT_EQ(fade.Repeat(), -3) << "taken as read";
    EXPECT_EQ(fade.RotationMode(), RotationModes::Around360);
    EXPECT_EQ(fade.AnimatableComponent(), AnimatableComponents::Image);

    // Created after the first load, so it records only the messages of the next one.
    Host::LogCapture log;
    // The trailing "x" makes the delay unreadable after 100000 digits. The error quotes the text,
    // and the limit of 300 characters below shows that the quote is cut.
    ASSERT_TRUE(LoadBody(AnimElement("Scale", "0,0,0", "1,1,1", "", std::string(100000, '7') + "x")));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_LT(log.Entries()[0].message.size(), 300u);
}

TEST_F(SequenceFileTest, DeepNestingAndManyElementsStayCheap) {
    std::string deep;
    // 20000 open levels: a reader or a destructor that recursed once per level could run out of
    // stack here.
    for (int i = 0; i < 20000; ++i) deep += "<a>";
    for (int i = 0; i < 20000; ++i) deep += "</a>";
    Host::LogCapture log;
    ASSERT_TRUE(LoadBody(deep + AnimElement("Scale", "0,0,0", "1,1,1")));
    EXPECT_EQ(sequence->Animations().size(), 1u);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 1) << "the nest is one element that yields no animation";
}
