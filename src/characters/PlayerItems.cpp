/*
 * Manages the item in hand, the queue of saved items behind it, and the separate skill. Each frame
 * UpdateItemInput drops an unusable item, handles aiming and use, and retires an item that has
 * finished; the first saved item then moves into the hand. A paint bucket is an item with extra
 * state (a flag, an additional pick-up slot and broadcasts), so it has to leave through
 * UnequipPaintBucket rather than through DiscardItem alone.
 */
#include "characters/Player.h"

#include "app/Bus.h"
#include "arena/GrassManager.h"
#include "characters/BucketSupply.h"
#include "characters/input/APlayerInputController.h"
#include "characters/skills/thrown/SkillBucket.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "match/GameConstants.h"
#include "match/GameManager.h"

namespace smudgery {

namespace {

float TotalWeight(const std::vector<ItemProbability>& options) {
    float total = 0;
    for (const ItemProbability& option : options) total += option.m_probability;
    return total;
}

}  // namespace

void Player::UpdateItemInput(FrameFacts& frame) {
    // It goes, uncounted, and makes room for the next. A bucket that goes so has left play, so another is due.
    if (m_item && m_item->IsUnusable()) {
        if (HoldsBucketItem()) {
            UnequipPaintBucket();
            BucketSupply::ReportLost();
        } else {
            DiscardItem();
        }
    }
    // Dropping the unusable item may have brought a saved one into the hand, or left it empty.
    if (!m_item) return;
    m_item->CanActivate() ? AimAndUseItem(frame) : m_item->HideInput();

    if (Input::KeyPressed(Key::D) && IsUser() && CanUseItem() && m_item) {
        m_item->OnSkillPressed();
        m_itemUsed = true;
    }
    // Without the m_itemUsed condition, an item could be retired before it was ever used.
    if (m_item && m_itemUsed && m_item->HasFinished()) FinishItem();
}

// An aimed shot goes off on release while the stick is still beyond m_aimCancelValue. With a
// threshold of 0.2, letting go at 0.5 fires, and easing back to 0.1 first cancels. A tap works
// without a direction and then uses the item's undirected form.
void Player::AimAndUseItem(FrameFacts& frame) {
    const APlayerInputController& input = *inputController;
    const float x = input.m_aimDirectionX;
    const float z = input.m_aimDirectionZ;
    const bool directed = std::abs(x) > m_aimCancelValue || std::abs(z) > m_aimCancelValue;

    if (directed && input.m_aimPressed && CanUseItem()) {
        m_item->ShowInput(z, x);
        frame.hadInput = true;
    } else {
        m_item->HideInput();
    }

    // m_wasAiming still holds the previous frame's state here, as OnFrame updates it after the
    // item input.
    const bool released = directed && m_wasAiming && !input.m_aimPressed;
    if (!CanUseItem() || !(input.m_aimTapEvent || released)) return;
    directed ? m_item->OnSkillPressed(z, x) : m_item->OnSkillPressed();
    m_itemUsed = true;
    frame.hadInput = true;
}

void Player::FinishItem() {
    ++m_numItemsUsed;
    HoldsBucketItem() ? UnequipPaintBucket() : DiscardItem();
}

// Needs an item in hand. With A and B saved in three slots, A moves to the hand and the queue
// becomes B, empty, empty. Clearing m_itemUsed keeps A from being taken for the item that was just
// used.
void Player::DiscardItem() {
    m_item->HideInput();
    m_item->Object().Destroy();
    m_itemUsed = false;

    m_item = std::exchange(m_savedItems.front(), nullptr);
    std::ranges::rotate(m_savedItems, m_savedItems.begin() + 1);
    if (m_item) m_item->SetSaved(false);
}

void Player::UpdateSkillInput(FrameFacts& frame) {
    if (!m_skill || !CanUseSkill()) return;
    if (!inputController->m_useSkill && !(Input::KeyPressed(Key::S) && IsUser())) return;
    m_skill->OnSkillPressed();
    ++m_numUsedSkills;
    frame.hadInput = true;
}

void Player::RefillItem() {
    if (m_canPickUpItems && !m_item && GameManager::instance->m_useLotteryButtons) AddRandomItem(true);
}

// Looks only at the first m_pickUpSaveSlots entries, a number that must not exceed the size of
// m_savedItems. A bucket raises it by one, making up for the hand it occupies.
bool Player::HasEmptyItemSlot() const {
    return !m_item || std::any_of(m_savedItems.begin(), m_savedItems.begin() + m_pickUpSaveSlots,
                                  [](const Ref<Skill>& saved) { return !saved; });
}

void Player::CalculateMaxItemProbabilities() { m_maxItemProbabilityValue = TotalWeight(m_itemProbabilities); }

// The axe enters the draw once the opponents have completed an area, and grows likelier the
// further this team is behind. At 3 areas against 1 the lead is 2, adding twice the catch-up
// weight; when level or ahead, the base weight remains.
float Player::AxeWeight() const {
    const GrassManager& grid = *GrassManager::instance;
    const int theirs = grid.GetCompletedAreasByTeam(OpposingTeam());
    if (theirs < 1) return 0;
    const int lead = std::max(theirs - grid.GetCompletedAreasByTeam(m_teamId), 0);
    return m_axeProbability + m_axeProbabilityCatchUp * static_cast<float>(lead);
}

// Weighted draw that avoids repeating the last item unless nothing else has any weight. The cached
// total has to be recalculated with CalculateMaxItemProbabilities when the probabilities change.
std::optional<SKILL_TYPE> Player::DrawItem() const {
    const float axeWeight = AxeWeight();
    if (m_maxItemProbabilityValue + axeWeight <= 0) return std::nullopt;

    std::vector<ItemProbability> options = m_itemProbabilities;
    options.push_back({SKILL_TYPE::AxeItem, axeWeight});
    std::erase_if(options, [&](const ItemProbability& option) {
        return option.m_probability <= 0 || option.m_item == m_lastRandomItem;
    });
    if (options.empty()) return m_lastRandomItem;

    // With weights 1 and 3, a draw of 2.5 drops to 1.5 and then to -1.5, choosing the second.
    // Should the draw equal the total or rounding leave it at zero or above, the last option is
    // taken.
    float draw = Random::Range(0.0f, TotalWeight(options));
    for (const ItemProbability& option : options) {
        draw -= option.m_probability;
        if (draw < 0) return option.m_item;
    }
    return options.back().m_item;
}

void Player::AddRandomItem(bool addCooldown) {
    const std::optional<SKILL_TYPE> drawn = DrawItem();
    if (!drawn) return;
    m_lastRandomItem = *drawn;
    AddItem(*drawn, addCooldown);
}

// Fills the hand first, then the first empty saved slot; with both full, nothing is created or
// counted.
void Player::AddItem(SKILL_TYPE type, bool addCooldown) {
    const auto freeSlot = std::ranges::find_if(m_savedItems, [](const Ref<Skill>& saved) { return !saved; });
    if (m_item && freeSlot == m_savedItems.end()) return;
    const Ref<Skill> added = CreateOwnSkill(type);
    if (!added) return;

    added->ResetTimers();
    added->m_duration = 0;
    if (addCooldown) added->StartCooldown(m_lotteryItemCooldown);
    ++m_numItemsCollected;

    if (m_item) {
        added->SetSaved(true);
        *freeSlot = added;
    } else {
        m_item = added;
    }
}

bool Player::HoldsBucketItem() const { return m_item && m_item->m_name == GameConstants::BUCKET_SKILL_ID; }

// Fails without changing the inventory if a bucket is already held or none can be created.
// Otherwise the bucket takes the hand at once, and the item held so far waits in front of the
// queue.
bool Player::EquipPainBucket(float paintRemaining, float paintDuration) {
    if (m_bucketEquiped) return false;
    const Ref<Skill> created = CreateOwnSkill(SKILL_TYPE::BucketItem);
    const Ref<SkillBucket> bucket = created.As<SkillBucket>();
    if (!bucket) {
        if (created) created->Object().Destroy();
        return false;
    }
    bucket->ResetTimers();
    bucket->m_paintRemaining = paintRemaining;
    bucket->m_paintDuration = paintDuration;

    if (m_item) SaveCurrentItem();
    m_item = bucket;
    m_bucketEquiped = true;
    ++m_pickUpSaveSlots;
    ++m_numBucketsEquipped;
    Bus::Broadcast(BroadcastEventType::BUCKET_PICK_UP, m_pickBucketEvent);
    return true;
}

// Makes room at the front: A, B, empty becomes held, A, B. If all slots were full, the last item
// comes round to the front and is destroyed. DiscardItem later brings the held item back.
void Player::SaveCurrentItem() {
    m_item->HideInput();
    m_item->SetSaved(true);
    m_itemUsed = false;
    std::ranges::rotate(m_savedItems, m_savedItems.end() - 1);
    if (const Ref<Skill> pushedOut = std::exchange(m_savedItems.front(), m_item)) pushedOut->Object().Destroy();
}

void Player::UnequipPaintBucket() {
    if (!HoldsBucketItem()) return;
    // Has to come before DiscardItem, which destroys the bucket and puts another item, or none,
    // into m_item.
    m_item.As<SkillBucket>()->RemoveHandObject();
    DiscardItem();
    m_bucketEquiped = false;
    --m_pickUpSaveSlots;
    Bus::Broadcast(BroadcastEventType::BUCKET_DROP, m_dropBucketEvent);
}

// The remaining paint is read before the bucket is destroyed and passes to the one put down, so a
// stolen bucket is not refilled.
void Player::DropPaintBucket(const Vec3& position) {
    const Ref<SkillBucket> bucket = m_item.As<SkillBucket>();
    if (!bucket || !bucket->IsAvailable()) return;
    ++m_numBucketsStolen;
    const float remaining = bucket->m_paintRemaining;
    UnequipPaintBucket();
    BucketSupply::PutDown(position, remaining);
}

}  // namespace smudgery
