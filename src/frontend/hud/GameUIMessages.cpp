#include "arena/trees/Tree.h"
#include "characters/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/Pool.h"
#include "frontend/TeamColors.h"
#include "frontend/hud/GameUI.h"
#include "frontend/hud/PlayerIngameUI.h"
#include "frontend/hud/messages/EliminatedMessage.h"
#include "frontend/hud/messages/TreeMessage.h"
#include "match/GameManager.h"
#include "match/boosts/Boost.h"
#include "match/modes/BattleRoyaleController.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static constexpr float kDuelBannerSeconds = 2;
/// From the player's feet to the top of the name over its head, and the room kept around that.
static constexpr float kFigureTop = 2.8f;
static constexpr float kBannerClearance = 16;
/// Between the result banner and the news that stays up beside it.
static constexpr float kNewsClearance = 12;
// Light enough to read on the feed's dark panels.
static constexpr Color kOwnNewsColor{0.45f, 0.95f, 0.35f, 1};
static constexpr Color kRivalNewsColor{1, 0.45f, 0.48f, 1};

void GameUI::ShowMessage(const std::string& text, const Color& color) {
    const Ref<SceneObject> message = TakeFrom(m_messagePrefabPool);
    if (!message) return;
    if (const Ref<Text> label = message->GetInChildren<Text>()) {
        label->SetText(text);
        label->SetColor(color);
    }
    message->SetParent(m_messageAnchor, Keep::Local);
    message->SetSiblingIndex(m_messageAnchor->ChildCount());  // A reused one would keep its old place in the feed.
}

void GameUI::ShowTreeMessage(const std::string& text, const Color& color, TREE_SKILL_TYPE type) {
    if (m_eliminatedMessage && m_eliminatedMessage->Object().IsActiveSelf()) return;
    m_treeMessage->SetUpMessage(text, color, type);
    m_treeMessage->Object().SetActive(true);
}

void GameUI::ShowEliminatedMessage(const std::string& text, const Player& player) {
    m_eliminatedMessage->SetUpMessage(text, UiColorOf(player.TeamId()), player);
    m_eliminatedMessage->Object().SetActive(true);
    m_treeMessage->Object().SetActive(false);
}

Routine GameUI::Deactivate(Ref<SceneObject> object, float seconds) {
    co_await Seconds{seconds};
    object->SetActive(false);
}

void GameUI::OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) {
    using enum BroadcastEventType;
    if (const auto* tree = info.As<TreeEvent>()) {
        eventType == TREE_CONQUERED ? AnnounceConquest(*tree) : AnnounceCut(*tree);
    } else if (const auto* boost = info.As<BoostEvent>()) {
        AnnounceBoost(eventType == BOOST_OBTAINED, *boost);
    } else if (const auto* elimination = info.As<PlayerEliminatedEvent>()) {
        AnnounceElimination(*elimination->m_player);
    } else if (eventType == GAME_OVER) {
        AnnounceResult();
    }
}

void GameUI::AnnounceConquest(const TreeEvent& event) {
    ShowTreeMessage(ConquerorName(event.m_teamId) + "CONQUERED A TOWER", UiColorOf(event.m_teamId),
                    event.m_tree->SkillType());
    PlayAtUser(event.m_teamId == m_teamId ? "tree_grow" : "tree_grow_enemy");
}

std::string GameUI::ConquerorName(int teamId) const {
    if (m_gameManager->m_gamemode != GameMode::BATTLE_ROYALE) {
        return teamId == m_teamId ? "YOUR TEAM " : m_gameManager->GetTeamColorScheme(teamId).colorName + " TEAM ";
    }
    if (teamId == 0) return "YOU ";
    const Ref<Player> rival = m_gameManager->GetEnemyByTeamId(teamId);
    return rival ? PlayerIngameUI::NameOf(*rival) + " " : "";
}

void GameUI::AnnounceCut(const TreeEvent& event) {
    std::string text = "TOWER DESTROYED";
    if (m_gameManager->m_gamemode != GameMode::BATTLE_ROYALE) {
        // The event names the loser. There are two teams, and neither can fell its own totems.
        const int feller = event.m_teamId == 0 ? 1 : 0;
        text = ConquerorName(feller) + "DESTROYED A TOWER";
    }
    ShowTreeMessage(text, UiColorOf(event.m_teamId), event.m_tree->SkillType());
    PlayAtUser("tree_lose");
}

void GameUI::AnnounceBoost(bool obtained, const BoostEvent& event) {
    const bool own = event.m_teamId == m_teamId;
    const std::string verb = obtained ? " obtained a " : " lost a ";
    ShowMessage(BoostHolderName(event.m_teamId) + verb + event.m_boostName + " boost",
                own ? kOwnNewsColor : kRivalNewsColor);
}

std::string GameUI::BoostHolderName(int teamId) const {
    if (teamId == m_teamId) return "You";
    if (m_gameManager->m_gamemode != GameMode::BATTLE_ROYALE) return "The rivals";
    const Ref<Player> rival = m_gameManager->GetEnemyByTeamId(teamId);
    const std::string name = rival ? PlayerIngameUI::NameOf(*rival) : "";
    return name.empty() ? "A rival" : name;
}

void GameUI::AnnounceElimination(const Player& player) {
    const size_t alive = m_gameManager->battleRoyaleController()->alivePlayers().size();
    if (m_gameManager->m_player == &player || alive <= 1) return;
    ShowEliminatedMessage(PlayerIngameUI::NameOf(player) + " got eliminated!", player);
    if (alive == 2) {
        ShowResultBanner("Face to Face!!");
        m_duelBanner = StartRoutine(Deactivate(m_resultRoot, kDuelBannerSeconds));
    }
}

void GameUI::AnnounceResult() {
    m_timeRoot->SetActive(false);
    m_biggerTimer->Object().SetActive(false);
    m_duelBanner.Stop();
    HideBoosts();

    const GameMode mode = m_gameManager->m_gamemode;
    const GameResult result = m_gameManager->gameResult();
    if (mode == GameMode::BATTLE_ROYALE) {
        ShowResultBanner(result == GameResult::WIN ? "You are the number one!" : "Eliminated!");
    } else if (mode == GameMode::TIC_TAC_TOE) {
        CelebrateTicTacToe(result == GameResult::DRAW ? "DRAW!" : "TIC TAC TOE");
    } else if (result == GameResult::DRAW) {
        ShowResultBanner("DRAW!");
    } else {
        ShowResultBanner("MATCH OVER");
    }
    PlaceNewsClearOfResult();
}

namespace {

/// In the space of the parent, as laid out: without the scale of a pop-in that is under way.
Rect LaidOutRect(const RectTransform& part) {
    Rect area = part.rect();
    area.x += part.Object().LocalPosition().x;
    area.y += part.Object().LocalPosition().y;
    return area;
}

bool SideBySide(const Rect& one, const Rect& two) { return one.x < two.Max().x && two.x < one.Max().x; }

}  // namespace

/// The last news stays up with the result, out of its way: the tower banner moves just above the result banner, or
/// just below it where there is no room above, and the feed's column starts below it. The three share one parent.
void GameUI::PlaceNewsClearOfResult() {
    const Rect result = LaidOutRect(*m_resultRoot->Get<RectTransform>());

    RectTransform& tower = *m_treeMessage->Get<RectTransform>();
    const Rect banner = LaidOutRect(tower);
    if (SideBySide(banner, result) && banner.y < result.Max().y && result.y < banner.Max().y) {
        const float top = m_resultRoot->Parent()->Get<RectTransform>()->rect().Max().y;
        const bool roomAbove = result.Max().y + banner.height + 2 * kNewsClearance <= top;
        const float shift =
            roomAbove ? result.Max().y + kNewsClearance - banner.y : result.y - kNewsClearance - banner.Max().y;
        tower.SetAnchoredPosition(tower.anchoredPosition() + Vec2(0, shift));
    }

    // The column grows downwards from its top, so it keeps clear however many lines come.
    RectTransform& feed = *m_messageAnchor->Get<RectTransform>();
    const Rect column = LaidOutRect(feed);
    if (SideBySide(column, result) && column.Max().y > result.y - kNewsClearance) {
        feed.SetAnchoredPosition(feed.anchoredPosition() + Vec2(0, result.y - kNewsClearance - column.Max().y));
    }
}

void GameUI::ShowResultBanner(const std::string& text) {
    m_resultText->SetText(text);
    m_resultRoot->SetActive(true);
    PlaceBannerClearOfPlayer(*m_resultRoot->Get<RectTransform>());
}

/// The banner keeps its authored place unless the player's character is under it; then it moves just below the
/// character, or above it where there is no room below.
void GameUI::PlaceBannerClearOfPlayer(RectTransform& banner) {
    // Each orientation keeps its own place, and the screen may have turned since the last banner.
    std::optional<Vec2>& authored = m_resultPlaces[Screen::IsPortrait() ? 1 : 0];
    if (!authored) authored = banner.anchoredPosition();
    const Vec2 place = *authored;
    banner.SetAnchoredPosition(place);
    const Ref<Camera> camera = Camera::Main();
    const Ref<Player> player = m_gameManager->m_player;
    if (!camera || !player || !player->Object().IsActive()) return;

    // In canvas units, up from the middle of the screen. The banner hangs from the top of a screen-wide parent.
    const auto height = [&](const Vec3& world) {
        return Canvas::ScreenToCanvas(Vec2(camera->WorldToScreenPoint(world))).y;
    };
    const float feet = height(player->GetPosition()) - kBannerClearance;
    const float head = height(player->GetPosition() + kUp * kFigureTop) + kBannerClearance;
    const float screenTop = Canvas::ScreenToCanvas(Vec2(Screen::Size())).y;
    const float bottom = screenTop + place.y - banner.size().y * banner.pivot().y;
    const float top = bottom + banner.size().y;
    if (bottom >= head || top <= feet) return;

    const bool roomBelow = feet - banner.size().y >= -screenTop;
    banner.SetAnchoredPosition(place + Vec2(0, roomBelow ? feet - top : head - bottom));
}

}  // namespace smudgery
