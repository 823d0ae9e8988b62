/*
 * Builds one row for each living character by copying a template, then re-ranks and redraws the
 * rows every frame. FollowRanking puts m_shownRanking in order first, and ShowStanding then writes
 * each row's text, width and position from its place in that list. m_playerBars finds a
 * character's row by its handle. Signals only trigger the building of the rows and the hiding of
 * an eliminated character's row.
 */
#include "frontend/hud/BattleRoyaleLeaderboard.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/Bus.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtils.h"
#include "frontend/DisplayMath.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<BattleRoyaleLeaderboard, BattleRoyaleLeaderboardBar> registration;

namespace {

std::string ShareText(float share) { return StringUtils::FormatNumber(share * 100.0, 2, 0, true, true) + "%"; }

/// The share as its text shows it, in hundredths of a percent: the text always has two decimals.
long long ShownHundredths(float share) {
    // Reading the digits back from the text makes the order agree with what is on screen: "12.34%"
    // becomes 1234, with the decimal mark and the percent sign passed over.
    long long hundredths = 0;
    for (const char digit : ShareText(share)) {
        if (digit >= '0' && digit <= '9') hundredths = hundredths * 10 + (digit - '0');
    }
    return hundredths;
}

}  // namespace

void BattleRoyaleLeaderboardBar::Describe(Schema<BattleRoyaleLeaderboardBar>& schema) {
    schema.Field("m_position", &BattleRoyaleLeaderboardBar::m_position)
        .Field("m_score", &BattleRoyaleLeaderboardBar::m_score)
        .Field("m_image", &BattleRoyaleLeaderboardBar::m_image)
        .Field("m_outlineImage", &BattleRoyaleLeaderboardBar::m_outlineImage);
}

void BattleRoyaleLeaderboardBar::SetColor(const ColorScheme& scheme, bool isUser) {
    m_image->SetColor(scheme.uiColor);
    m_outlineImage->Object().SetActive(isUser);
    // Rivals keep the label colours of the template.
    if (!isUser) return;
    m_outlineImage->SetColor(scheme.outline);
    for (const Ref<Text>& label : {m_position, m_score}) {
        label->SetColor(scheme.outline);
        label->SetOutlineColor(kWhite);  // The usual dark edge would swallow these dark letters.
    }
}

void BattleRoyaleLeaderboard::Describe(Schema<BattleRoyaleLeaderboard>& schema) {
    schema.Field("m_bar", &BattleRoyaleLeaderboard::m_bar)
        .Field("m_spacing", &BattleRoyaleLeaderboard::m_spacing)
        .Field("m_moveSpeed", &BattleRoyaleLeaderboard::m_moveSpeed)
        .Field("m_minSize", &BattleRoyaleLeaderboard::m_minSize)
        .Field("m_maxSize", &BattleRoyaleLeaderboard::m_maxSize)
        .Field("m_useMaxPossibleScore", &BattleRoyaleLeaderboard::m_useMaxPossibleScore);
}

void BattleRoyaleLeaderboard::OnFirstFrame() {
    // This is the template, so only its copies are shown.
    m_bar->SetActive(false);
    // Must be set before SetupAllBars, which reads the survivors from it.
    m_battleRoyaleController = GameManager::instance->battleRoyaleController();
    Bus::Listen(*this, {BroadcastEventType::GAME_COUNTDOWN, BroadcastEventType::PLAYER_ELIMINATED});
    SetupAllBars();
}

void BattleRoyaleLeaderboard::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    if (const auto* elimination = info.As<PlayerEliminatedEvent>()) {
        PlayerEliminated(*elimination->m_player);
    } else {
        // Only two events are listened for, so what is not an elimination is the countdown. It
        // gives the setup another try if no characters were there on the first frame.
        SetupAllBars();
    }
}

void BattleRoyaleLeaderboard::SetupAllBars() {
    // Rows are built once. While there are no survivors the map stays empty, so a later call can
    // still build them.
    if (!m_playerBars.empty()) return;
    const GameManager& match = *GameManager::instance;
    m_shownRanking = m_battleRoyaleController->alivePlayers();
    int rank = 0;
    for (const Ref<Player>& player : m_shownRanking) {
        SceneObject& copy = m_bar->Instantiate(m_bar->Parent());
        copy.SetActive(true);
        RectTransform& rect = *copy.Get<RectTransform>();
        // Placed at its rank at once, so that ShowStanding finds no distance to slide over when
        // the board appears. With a spacing of -100 the third row stands at -200.
        rect.SetAnchoredPosition({rect.anchoredPosition().x, m_spacing * rank});

        BattleRoyaleLeaderboardBar& bar = *copy.Get<BattleRoyaleLeaderboardBar>();
        bar.SetColor(match.GetTeamColorScheme(player->TeamId()), player == match.m_player);
        ShowStanding(bar, rank++, ShareOfGround(*player));
        m_playerBars[player.Id()] = bar;
    }
}

// The row is hidden but stays in m_playerBars, so the map doesn't run empty and SetupAllBars can't
// build the board a second time.
void BattleRoyaleLeaderboard::PlayerEliminated(const Player& player) {
    const auto found = m_playerBars.find(player.Id());
    if (found != m_playerBars.end()) found->second->Object().SetActive(false);
}

// With a score of 30, a total of 120 and a possible 400, this gives 0.25, or 0.075 with
// m_useMaxPossibleScore.
float BattleRoyaleLeaderboard::ShareOfGround(const Player& player) const {
    const GameManager& match = *GameManager::instance;
    return ShareOf(match.battleRoyaleController()->GetScore(player),
                   m_useMaxPossibleScore ? match.m_maxPossibleScore : match.m_totalScore);
}

void BattleRoyaleLeaderboard::OnFrame() {
    // Comes first, so that the ranks counted below are those of this frame.
    FollowRanking();
    int rank = 0;
    for (const Ref<Player>& player : m_shownRanking) {
        const auto found = m_playerBars.find(player.Id());
        if (found != m_playerBars.end()) ShowStanding(*found->second, rank, ShareOfGround(*player));
        // Counts a character without a bar too, so the ranks still match the places in the list.
        ++rank;
    }
}

/// The rows run by the shares that they show, so that a row never stands above one that shows more. Rows that show the
/// same share keep their places: rivals neck and neck don't trade them at every recount.
void BattleRoyaleLeaderboard::FollowRanking() {
    const std::vector<Ref<Player>>& alive = m_battleRoyaleController->alivePlayers();
    // The old list is trimmed and extended instead of being replaced by `alive`, because its order
    // is what settles ties below.
    std::erase_if(m_shownRanking,
                  [&](const Ref<Player>& player) { return std::ranges::find(alive, player) == alive.end(); });
    for (const Ref<Player>& player : alive) {
        // Newcomers start at the bottom, and the sort then moves them up.
        if (std::ranges::find(m_shownRanking, player) == m_shownRanking.end()) m_shownRanking.push_back(player);
    }
    std::vector<std::pair<long long, Ref<Player>>> rows;
    // Each share is turned into its number once, before the sort, so the comparisons don't format
    // any text.
    for (const Ref<Player>& player : m_shownRanking) rows.emplace_back(ShownHundredths(ShareOfGround(*player)), player);
    // The order looks at the number alone, and the stable sort leaves equal ones as they were.
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<long long, Ref<Player>>::first);
    for (size_t row = 0; row < rows.size(); ++row) m_shownRanking[row] = rows[row].second;
}

void BattleRoyaleLeaderboard::ShowStanding(BattleRoyaleLeaderboardBar& bar, int rank, float share) const {
    // Ranks count from 0 here and from 1 on the screen.
    bar.m_position->SetText(std::to_string(rank + 1) + ".");
    bar.m_score->SetText(ShareText(share));

    RectTransform& rect = *bar.Get<RectTransform>();
    const Vec2 place = rect.anchoredPosition();
    // Covers a part of the remaining way each frame: at speed 2, a frame of 0.1 seconds moves a
    // row 20 of the 100 units it lacks.
    rect.SetAnchoredPosition({place.x, Lerp(place.y, m_spacing * rank, Time::Delta() * m_moveSpeed)});
    // The lower limit leaves room for small shares: with the default sizes, a share of 0.5 is 400
    // wide, but 0.1 would be 80 and gets 140.
    rect.SetWidth(std::max(share * m_maxSize, m_minSize));
}

}  // namespace smudgery
