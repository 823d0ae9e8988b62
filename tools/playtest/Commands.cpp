/*
 * Turns the words of a playtest script into actions, in two phases. ReadCommand finds the reader
 * for a name, and the reader takes and checks its arguments at once; the closure it returns does
 * the work later, when it is given the Playthrough. A misspelt command, key or tier therefore
 * fails while the script is read, but a control that is missing or covered fails only when its
 * action runs. `until` and `expect` share one set of conditions, each with a claim for messages
 * and a test to call.
 */
#include "Commands.h"

#include <iostream>
#include <map>
#include <vector>

#include "Autopilot.h"
#include "Hands.h"
#include "Monkey.h"
#include "Playthrough.h"
#include "Report.h"
#include "ScreenView.h"
#include "app/FlowManager.h"
#include "app/Launch.h"
#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/input/DesktopInput.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenSize.h"
#include "engine/scene/Scene.h"
#include "match/GameManager.h"

namespace smudgery {
namespace {

constexpr double kLongestWait = 1e6;
// Has to fit an int, since Rampage counts up to it in one.
constexpr double kMostWhims = 1e7;
constexpr double kLongestSkip = 1e10;
constexpr double kLongestDrag = 1e5;
constexpr double kMostNotches = 1e3;
/// A deflection beyond 1 is a finger past the stick's rim.
constexpr double kLargestDeflection = 100;

// Plain function pointers, so a reader can't carry settings of its own; variants of a command are
// template instances instead. The map's order is also the order of the names in error messages.
template <class Result>
using Readers = std::map<std::string, Result (*)(Words&)>;

template <class Result>
Result ReadOneOf(const Readers<Result>& readers, const std::string& kind, Words& words) {
    const std::string& name = words.Take("the " + kind);
    if (const auto reader = readers.find(name); reader != readers.end()) return reader->second(words);
    // For an unknown condition this gives "control, scene, sound, state, text".
    std::string known;
    for (const auto& reader : readers) known += (known.empty() ? "" : ", ") + reader.first;
    throw std::invalid_argument("unknown " + kind + " '" + name + "'; there are " + known);
}

// What `until` waits for and `expect` checks.

struct Condition {
    /// Reads as a statement that holds.
    std::string claim;
    // Looks at the game afresh on each call. It runs long after its reader has returned, so it
    // must own copies of what it needs.
    std::function<bool()> holds;
};

Condition SceneIsOpen(Words& words) {
    const std::string name = words.Take("NAME");
    // The name alone is not enough, as the scene may be open while the flow manager is still busy
    // with the change.
    return {"the scene " + name + " is open",
            [name] { return Scene::Name() == name && FlowManager::Instance().IsIdle(); }};
}

Condition MatchIsIn(Words& words) {
    const std::string name = words.Take("STATE");
    const auto state = ParseEnum<GameManager::State>(name);
    if (!state)
        throw std::invalid_argument("unknown state '" + name + "'; there are CHAR_SELECTION, PLAYING, GAME_OVER");
    // With no match at all the condition is simply false, so `until` can wait for one to come into
    // being.
    return {"the match is in " + name,
            [state] { return GameManager::instance && GameManager::instance->m_state == state; }};
}

Condition ControlIsReady(Words& words) {
    const std::string name = words.Take("NAME");
    return {"the control '" + name + "' can be tapped", [name] { return ScreenView().CanUse(name); }};
}

Condition TextShows(Words& words) {
    const std::string part = words.Take("TEXT");
    const auto contains = [part](const std::string& text) { return text.find(part) != text.npos; };
    return {"a text contains '" + part + "'",
            [contains] { return std::ranges::any_of(ScreenView().Texts(), contains); }};
}

Condition SoundWasPlayed(Words& words) {
    const std::string id = words.Take("ID");
    return {"the sound '" + id + "' was played", [id] { return std::ranges::count(Audio::PlayedInScene(), id) > 0; }};
}

Condition ReadCondition(Words& words) {
    static const Readers<Condition> kConditions = {
        {"scene", SceneIsOpen}, {"state", MatchIsIn},      {"control", ControlIsReady},
        {"text", TextShows},    {"sound", SoundWasPlayed},
    };
    // Takes a single "no" in front of any condition: "no text Foo" holds while no text contains
    // "Foo", and its claim reads "it is not so that a text contains 'Foo'".
    const bool negated = words.TakeIf("no");
    const Condition condition = ReadOneOf(kConditions, "condition", words);
    if (!negated) return condition;
    return {"it is not so that " + condition.claim, [holds = condition.holds] { return !holds(); }};
}

// The commands.

Vec2 TakePair(Words& words, const std::string& xName, const std::string& yName, double limit) {
    // Read in a statement of its own, because C++ leaves the order of evaluating function
    // arguments open and x must be taken before y.
    const double x = words.TakeNumber(xName, -limit, limit);
    return Vec2(x, words.TakeNumber(yName, -limit, limit));
}

Action Load(Words& words) {
    return [name = words.Take("SCENE")](Playthrough& game) {
        // Checked before the wait for start-up, so that a wrong name is reported without delay.
        Launch::CheckSceneName(name);
        game.RunUntil("start-up is over", Launch::IsStartedUp);
        Launch::GoToScene(name);
        // Gives the change a frame to begin. Otherwise the flow manager might still be idle from
        // before, and the wait below would end at once.
        game.RunFrames(1);
        game.RunUntil("the scene has faded in", [] { return FlowManager::Instance().IsIdle(); });
    };
}

Action Wait(Words& words) {
    return [seconds = words.TakeNumber("SECONDS", 0, kLongestWait)](Playthrough& game) { game.RunSeconds(seconds); };
}

Action Until(Words& words) {
    return [condition = ReadCondition(words)](Playthrough& game) { game.RunUntil(condition.claim, condition.holds); };
}

Action Expect(Words& words) {
    // Judges the present moment and lets no frame pass, unlike `until`, which runs the game until
    // the condition holds.
    return [condition = ReadCondition(words)](Playthrough&) {
        if (!condition.holds()) throw std::runtime_error("expected that " + condition.claim);
    };
}

// `tap` fails when something is in the way, while `tap?` passes over it without running a frame.
// That suits controls which may or may not be there, such as a dialog's button.
template <bool Required>
Action Tap(Words& words) {
    return [name = words.Take("NAME")](Playthrough& game) {
        const ScreenView::Target target = ScreenView().FindControl(name);
        if (target.obstacle.empty()) return game.hands.Tap(target.point);
        if (Required) throw std::runtime_error("can't tap '" + name + "': " + target.obstacle);
    };
}

// Called when the action runs, since the element may not exist while the script is read. The verb
// only serves the message, as in "can't drag 'Map': " and the obstacle.
Vec2 MiddleOf(const std::string& element, const std::string& verb) {
    const ScreenView::Target target = ScreenView().FindElement(element);
    if (!target.obstacle.empty()) throw std::runtime_error("can't " + verb + " '" + element + "': " + target.obstacle);
    return target.point;
}

Action Drag(Words& words) {
    const std::string name = words.Take("NAME");
    return [name, offset = TakePair(words, "DX", "DY", kLongestDrag)](Playthrough& game) {
        game.hands.Drag(MiddleOf(name, "drag"), offset);
    };
}

Action Wheel(Words& words) {
    const std::string name = words.Take("NAME");
    return [name, notches = words.TakeNumber("NOTCHES", -kMostNotches, kMostNotches)](Playthrough& game) {
        game.hands.TurnWheel(MiddleOf(name, "scroll"), static_cast<float>(notches));
    };
}

// The stick is a template argument so that `move` and `aim` can each be a plain function in the
// table. The stick stays deflected after the command; a deflection of 0 0 lets it go.
template <TouchStick::Target Stick>
Action HoldStick(Words& words) {
    return [deflection = TakePair(words, "X", "Y", kLargestDeflection)](Playthrough& game) {
        game.hands.HoldStick(Stick, deflection);
    };
}

Action TapSkill(Words&) {
    return [](Playthrough& game) { game.hands.TapSkillButton(); };
}

Action TapItem(Words&) {
    return [](Playthrough& game) { game.hands.TapAimStick(); };
}

Action PressKey(Words& words) {
    const std::string name = words.Take("NAME");
    const std::optional<Key> key = DesktopInput::KeyNamed(name);
    if (!key) throw std::invalid_argument("unknown key '" + name + "'");
    return [key](Playthrough& game) { game.hands.PressKey(*key); };
}

Action PressPadButton(Words& words) {
    const std::string name = words.Take("BUTTON");
    const auto found = Hands::kPadButtons.find(name);
    if (found == Hands::kPadButtons.end())
        throw std::invalid_argument("unknown button '" + name + "'; there are A, B, RB, Left, Right");
    // The reference leads into a static constant map, which outlives the action, so the list needs
    // no copy.
    return [&buttons = found->second](Playthrough& game) { game.hands.PressPadButtons(buttons); };
}

Action Type(Words& words) {
    return [text = words.Take("TEXT")](Playthrough& game) { game.hands.Type(text); };
}

Action EngageAutopilot(Words& words) {
    const std::string name = words.Take("TIER");
    const auto tier = ParseEnum<Difficulty::Level>(name);
    if (!tier) throw std::invalid_argument("unknown tier '" + name + "'; there are EASY, MID, HARD, EXPERT");
    return [tier](Playthrough&) { Autopilot::Engage(*tier); };
}

template <bool Paused>
Action SetPaused(Words&) {
    return [](Playthrough&) { Engine::SetPaused(Paused); };
}

Action Clock(Words& words) {
    return [seconds = words.TakeNumber("SECONDS", 0, kLongestSkip)](Playthrough&) { Engine::SkipTime(seconds); };
}

Action Resize(Words& words) {
    return [size = ParseScreenSize(words.Take("WxH"))](Playthrough& game) {
        Screen::SetSize(size);
        // Lets the game take in the new size before the next command looks for anything on the
        // screen.
        game.RunFrames(1);
    };
}

Action Rampage(Words& words) {
    return [whims = words.TakeNumber("COUNT", 0, kMostWhims)](Playthrough& game) {
        // One monkey does all the whims of a command, so what it keeps carries over from one to
        // the next.
        Monkey monkey(game);
        for (int done = 0; done < whims; ++done) monkey.DoSomething();
    };
}

Action Shot(Words& words) {
    return [file = words.Take("FILE")](Playthrough&) { Drawing::SaveScreenshot(file); };
}

Action PrintReport(Words&) {
    // `endl` also flushes, so whoever reads the output gets the report while the game goes on.
    return [](Playthrough& game) { std::cout << Report(game) << std::endl; };
}

Action PrintLap(Words&) {
    return [](Playthrough& game) { std::cout << game.stopwatch.Lap() << std::endl; };
}

}  // namespace

Action ReadCommand(Words& words) {
    // Built on the first call and shared by later ones. `tap`, the sticks and the pause commands
    // each enter one template twice.
    static const Readers<Action> kCommands = {
        {"load", Load},
        {"wait", Wait},
        {"until", Until},
        {"expect", Expect},
        {"tap", Tap<true>},
        {"tap?", Tap<false>},
        {"drag", Drag},
        {"wheel", Wheel},
        {"move", HoldStick<TouchStick::Target::LeftStick>},
        {"aim", HoldStick<TouchStick::Target::RightStick>},
        {"skill", TapSkill},
        {"item", TapItem},
        {"key", PressKey},
        {"pad", PressPadButton},
        {"type", Type},
        {"autopilot", EngageAutopilot},
        {"pause", SetPaused<true>},
        {"resume", SetPaused<false>},
        {"clock", Clock},
        {"resize", Resize},
        {"monkey", Rampage},
        {"shot", Shot},
        {"report", PrintReport},
        {"lap", PrintLap},
    };
    return ReadOneOf(kCommands, "command", words);
}

}  // namespace smudgery
