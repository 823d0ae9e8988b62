/*
 * Closes a tic-tac-toe match with a banner, a curtain that fades in and a mark across each winning
 * line. CelebrateTicTacToe shows the banner and, when there are winning trees, starts two routines
 * that run side by side: one fades in the curtain, the other puts the marks back over their trees
 * frame by frame, so they hold while the camera moves.
 */
#include "arena/trees/Tree.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frontend/TeamColors.h"
#include "frontend/hud/GameUI.h"
#include "match/GameManager.h"
#include "match/modes/TicTacToeController.h"

namespace smudgery {

/// Clear of the board, which the camera is about to show whole.
static constexpr Vec2 kBannerPosition{0, -100};
static constexpr float kCurtainDelay = 2;
static constexpr float kCurtainFadeSeconds = 1.5f;

void GameUI::CelebrateTicTacToe(const std::string& text) {
    const TicTacToeController& board = *m_gameManager->ticTacToeController();
    const std::vector<Ref<Tree>> trees = board.GetWinningTrees();
    ShowResultBanner(text);
    // Set after ShowResultBanner, which places the banner by the player's character and would
    // overwrite this.
    m_resultRoot->Get<RectTransform>()->SetAnchoredPosition(kBannerPosition);
    if (trees.empty()) return;
    m_resultText->SetColor(UiColorOf(trees.front()->TeamId()));
    StartRoutine(UpdateTicTacToeCurtain());
    StartRoutine(TicTacToeMarks(trees, board.m_size));
}

Routine GameUI::UpdateTicTacToeCurtain() {
    co_await Seconds{kCurtainDelay};
    m_curtain->SetActive(true);
    for (float remaining = kCurtainFadeSeconds; remaining > 0; remaining -= Time::Delta()) {
        m_canvasGroup->SetAlpha(1 - remaining / kCurtainFadeSeconds);
        co_await NextFrame{};
    }
    // The loop ends without a full curtain: the last alpha it sets is still below 1.
    m_canvasGroup->SetAlpha(1);
}

// The trees come line after line: with a lineSize of 3, six trees make two marks, from tree 0 to 2
// and from 3 to 5. The list is taken by value because the routine outlives the caller's own.
Routine GameUI::TicTacToeMarks(std::vector<Ref<Tree>> trees, int lineSize) {
    SceneObject& model = m_maskTransform->Object();
    std::vector<Ref<RectTransform>> marks;
    for (int line = 0; line < std::ssize(trees) / lineSize; ++line) {
        marks.push_back(model.Instantiate(model.Parent()).Get<RectTransform>());
    }
    model.SetActive(false);

    while (true) {
        for (int line = 0; line < std::ssize(marks); ++line) {
            UpdateMasksPosition(*marks[line], *trees[line * lineSize], *trees[(line + 1) * lineSize - 1]);
        }
        co_await NextFrame{};
    }
}

void GameUI::UpdateMasksPosition(RectTransform& mark, const Tree& start, const Tree& end) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 from(camera->WorldToScreenPoint(start.Object().Position()));
    const Vec2 along = Vec2(camera->WorldToScreenPoint(end.Object().Position())) - from;
    const float overhang = mark.height();

    SceneObject& object = mark.Object();
    mark.SetWidth((2 * overhang + Length(along)) / object.LocalScale().x / Canvas::scaleFactor());
    // Starts one overhang before the first tree; the width counts two, which leaves one for the
    // far end.
    object.SetPosition(Vec3(from - Normalized(along) * overhang, 0));
    object.SetRotation(Euler(0, 0, std::atan2(along.y, along.x) * kRadToDeg));
}

}  // namespace smudgery
