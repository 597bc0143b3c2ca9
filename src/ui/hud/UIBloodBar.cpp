/*
 * Keeps a health bar above its unit and drains a trailing sprite behind the front one.
 * `SetTargetUnit` binds the bar and hides its sprites; the first late frame that can place it
 * shows them. From then on health arrives by two paths, the unit's callbacks and a periodic
 * refresh in `OnLateFrame`, and both go through `ReadHp` and `UpdateFrontBar` before the trailing
 * sprite slides. Sprite widths are shares of `moriginWidth`. `UIHealthbar` is separate and tweens
 * a sprite's fill instead.
 */
#include "ui/hud/UIBloodBar.h"

#include <algorithm>
#include <utility>

#include "battle/BattlePresenter.h"
#include "battle/GameManager.h"
#include "core/message/MessageFacades.h"
#include "platform/base/Time.h"
#include "platform/ui/Sprite.h"
#include "scripting/ScriptFacades.h"
#include "scripting/Util.h"
#include "unit/Entity.h"

namespace vuror {
namespace {

constexpr int kLeastFalloff = 100;
constexpr float kFalloffShare = 0.005f;
constexpr int kMonsterBarHeight = 6;
constexpr int kHeroBarHeight = 16;

// Gives 0 when the scripts have no role data yet.
int RoleId() {
    const ScriptTableRef role = LuaModelTools::Get_roleData_X();
    return role ? Util::LuaInt(role->Get("id")) : 0;
}

}  // namespace

struct UIBloodBar::Handler {
    int message;
    void (UIBloodBar::*method)(const MobaMessage&);
};

// Registration and removal both walk this table, so a handler added here is also removed on
// destruction.
const UIBloodBar::Handler UIBloodBar::kHandlers[] = {
    {BattleMessageType::Battle_GameStart, &UIBloodBar::OnGameStart},
    {BattleMessageType::Battle_GameOver, &UIBloodBar::OnGameOver},
    {BattleMessageType::BattleStateChange, &UIBloodBar::OnStateChange},
    {UIMessageType::UI_StopView_ShowHP, &UIBloodBar::OnShowHp},
};

void UIBloodBar::OnCreation() {
    // Read before any health has narrowed the sprite, because each later width is a share of this
    // one. Without a front sprite the default stays.
    if (mfrontBloodSprite) moriginWidth = static_cast<float>(mfrontBloodSprite->width());
    mhealthBarTrans = transform();
    for (const Handler& handler : kHandlers) MessageFacade::AddListener(handler.message, {this, handler.method});
}

void UIBloodBar::OnFirstFrame() {
    cameras_.Find();
    ApplyBattleState();
    Place();
}

void UIBloodBar::OnDisabled() {
    // Only the slide started by a wound or a rebirth is held in this task.
    mCoroutineManager.StopCoroutine(UpdateSlideHealthBarTask);
}

void UIBloodBar::OnDestruction() {
    UnRegisterUnitEvent();
    mCoroutineManager.StopAllCoroutine();
    for (const Handler& handler : kHandlers) MessageFacade::RemoveListener(handler.message, {this, handler.method});
}

void UIBloodBar::SetTargetUnit(UnitHandle unit) {
    // The callbacks of an earlier unit would go on moving this bar.
    UnRegisterUnitEvent();
    // Must follow the unregistering above, which still needs the old unit to remove the callbacks
    // from.
    mtargetUnit = unit;
    mtargetUnitTrans = unit ? unit->mTransform() : nullptr;
    UpdateHudBarType(unit);
    // Back to full width for the new unit; its real health shows at the next callback or refresh.
    if (mfrontBloodSprite) mfrontBloodSprite->SetWidth(ToInt(moriginWidth));
    RegisterUnitEvent();
    if (isShown_) return;
    if (!unit) return RestoreSprites();
    // Until it stands over its unit, the bar would be drawn wherever it was made. It is put there at once, and shown
    // in the late part of its first frame, when its fog test comes.
    HideSprites();
    // The scripts may bind a unit before the bar's first frame, when the cameras have not been
    // looked up.
    if (!cameras_.ready()) cameras_.Find();
    Place();
}

void UIBloodBar::SetHealthBarHeight(float height) {
    // Added to the y of the unit's world position, so it is in world units and not pixels.
    mheight = height;
    if (mtargetUnitTrans) Place();
}

void UIBloodBar::UpdateView() {
    if (mtargetUnit && mtargetUnit->isLive()) return UpdateHudBarType(mtargetUnit);
    object().SetActive(false);
}

void UIBloodBar::SetBarAlpha(float alpha) {
    if (mfrontBloodSprite) mfrontBloodSprite->SetAlpha(alpha);
}

void UIBloodBar::SetHealthBarColor(Color front, Color trailing) {
    if (mfrontBloodSprite) mfrontBloodSprite->SetColor(front);
    if (mslideBloodSprite) mslideBloodSprite->SetColor(trailing);
}

// Keeps the trailing sprite's present alpha, unlike `SetHealthBarColor`, which takes the alpha of
// the colours it is given.
void UIBloodBar::SetSlideBarColor(Color color) {
    if (mslideBloodSprite) mslideBloodSprite->SetColor(color.WithAlpha(mslideBloodSprite->color().a));
}

// Both sprites also return to full width here, until the next health update narrows the front.
// Units of other kinds keep the size they had.
void UIBloodBar::SetDimensionsType(UnitHandle unit) {
    if (!unit) return;
    int height = 0;
    if (unit->isMonster()) {
        height = kMonsterBarHeight;
    } else if (unit->isHero() || unit->isTower() || unit->isCreep()) {
        height = kHeroBarHeight;
    } else {
        return;
    }
    for (const Handle<Sprite>& sprite : {mfrontBloodSprite, mslideBloodSprite}) {
        if (sprite) sprite->SetSize({static_cast<float>(ToInt(moriginWidth)), static_cast<float>(height)});
    }
}

void UIBloodBar::RegisterUnitEvent() {
    // `SetTargetUnit` and the game start may both come here for one unit; the flag keeps its
    // callbacks from being added twice.
    if (mbIsRegister || !mtargetUnit) return;
    mtargetUnit->OnWoundCallback.Add({this, &UIBloodBar::CallWhenInjured});
    mtargetUnit->OnRebornCallback.Add({this, &UIBloodBar::CallWhenInjured});
    mtargetUnit->OnDeathCallback.Add({this, &UIBloodBar::CallWhenDeath});
    mbIsRegister = true;
}

void UIBloodBar::UnRegisterUnitEvent() {
    if (!mbIsRegister) return;
    // Cleared even when the unit has already gone, or the next unit could never be registered.
    mbIsRegister = false;
    if (!mtargetUnit) return;
    mtargetUnit->OnWoundCallback.Remove({this, &UIBloodBar::CallWhenInjured});
    mtargetUnit->OnRebornCallback.Remove({this, &UIBloodBar::CallWhenInjured});
    mtargetUnit->OnDeathCallback.Remove({this, &UIBloodBar::CallWhenDeath});
}

// Serves wounds and rebirths alike. Health is read first, since the front width and the slide both
// use the stored values.
void UIBloodBar::CallWhenInjured(UnitHandle /*unit*/) {
    if (!mtargetUnit) return;
    ReadHp();
    if (mtargetUnit->isMonster() || mtargetUnit->isBoss()) ShowHidden();
    UpdateFrontBar();
    // One slide replaces the other. `mbIsSlidingHealthBar` stays true if the old one was already
    // moving, so the new one goes on without another delay.
    mCoroutineManager.StopCoroutine(UpdateSlideHealthBarTask);
    UpdateSlideHealthBarTask = mCoroutineManager.StartCoroutine(UpdateSlideHealthBar());
}

void UIBloodBar::CallWhenDeath(UnitHandle /*unit*/) {
    if (object().activeSelf()) object().SetActive(false);
}

std::optional<Vec2> UIBloodBar::Place() {
    if (!mtargetUnitTrans || !mtargetUnit || !cameras_.ready()) return std::nullopt;
    return PlaceHeadUp(*mhealthBarTrans, cameras_, mtargetUnitTrans->position() + Vec3(0, mheight, 0));
}

void UIBloodBar::ShowPlaced(Vec2 screen) {
    // Shown, unless the fog's first test, now, hides it. The next test comes a period later.
    isShown_ = true;
    // Must come before the fog test, which has the last word on whether the sprites are drawn.
    RestoreSprites();
    k = 0;
    ApplyFog(screen);
}

// Only sprites that are enabled now are noted, so one that was off stays off when the rest come
// back. A second call before the bar is shown therefore adds no duplicates.
void UIBloodBar::HideSprites() {
    for (int i = 0; i < transform().childCount(); ++i) {
        const Handle<Sprite> sprite = transform().child(i)->object().GetComponent<Sprite>();
        if (sprite && sprite->enabled()) {
            sprite->SetEnabled(false);
            hiddenSprites_.push_back(sprite);
        }
    }
}

void UIBloodBar::RestoreSprites() {
    for (const Handle<Sprite>& sprite : std::exchange(hiddenSprites_, {})) {
        if (sprite) sprite->SetEnabled(true);
    }
}

void UIBloodBar::OnLateFrame() {
    const std::optional<Vec2> screen = Place();
    // Everything below relies on this return: `ReadHp` uses the unit without a check, and `Place`
    // gives a point only when there is one.
    if (!screen) return;
    if (isShown_) {
        TestFog(*screen);
    } else {
        ShowPlaced(*screen);
    }

    mtimeInterval += Time::delta();
    if (mtimeInterval <= kRefreshSeconds) return;
    ReadHp();
    UpdateFrontBar();
    mtimeInterval = 0;
    // Picks up health lost without a callback. The routine started below is not kept in the task,
    // so the flag has to reveal it; `kSlideDelay` is shorter than `kRefreshSeconds`, which lets
    // the flag rise before the next refresh.
    const bool isSliding = mbIsSlidingHealthBar || UpdateSlideHealthBarTask.Running();
    if (!isSliding && mslideBloodSprite && mfrontBloodSprite &&
        mslideBloodSprite->width() > mfrontBloodSprite->width()) {
        StartRoutine(UpdateSlideHealthBar());
    }
}

void UIBloodBar::TestFog(Vec2 screen) {
    // Passes on each 15th call, counted from the last reset of `k`.
    if (++k % kFogTestFrames != 0) return;
    k = 0;
    ApplyFog(screen);
}

void UIBloodBar::ApplyFog(Vec2 screen) {
    const std::optional<bool> masked = BattlePresenter::Instance().IsMaskedByFog(ToInt(screen.x), ToInt(screen.y));
    // No answer leaves the sprites and `isHiddenByFog_` as the last test set them.
    if (!masked) return;
    isHiddenByFog_ = *masked;
    for (int i = 0; i < transform().childCount(); ++i) {
        if (const Handle<Sprite> sprite = transform().child(i)->object().GetComponent<Sprite>()) {
            sprite->SetEnabled(!*masked);
        }
    }
}

void UIBloodBar::ReadHp() {
    mcurHP = mtargetUnit->hp();
    mmaxHP = mtargetUnit->hp_max();
}

float UIBloodBar::HpRatio() const {
    // A unit without health shows an empty bar.
    return mmaxHP > 0 ? std::max(0.0f, mcurHP / mmaxHP) : 0.0f;
}

void UIBloodBar::UpdateFrontBar() {
    // Health above the maximum would draw the front wider than its full width. With a width of
    // 128, 300 of 1200 health gives 32.
    mcurHP = std::min(mcurHP, mmaxHP);
    if (mfrontBloodSprite) mfrontBloodSprite->SetWidth(ToInt(moriginWidth * HpRatio()));
}

// With a full width of 128, 250 of 1000 health gives 32, but a front at 40 raises the result to
// 40.
int UIBloodBar::SlideWidthFor(int hp) const {
    const float ratio = mmaxHP > 0 ? std::max(0.0f, static_cast<float>(hp) / mmaxHP) : 0.0f;
    const int width = ToInt(moriginWidth * ratio);
    return mfrontBloodSprite ? std::max(width, mfrontBloodSprite->width()) : width;
}

// With a full width of 128, a hit from 1000 to 750 health leaves the front at 96. The trailing
// health falls by 100 for each physics step, through 900 and 800 to 700, and the last width is
// raised to the front's 96.
Routine UIBloodBar::UpdateSlideHealthBar() {
    if (!mbIsSlidingHealthBar) {
        co_await Seconds{kSlideDelay};
        mbIsSlidingHealthBar = true;
    }
    if (!mslideBloodSprite) {
        mbIsSlidingHealthBar = false;
        co_return;
    }
    // The start is worked back from the drawn width, so a restarted slide continues where the last
    // one stopped.
    const float shown = moriginWidth > 0 ? static_cast<float>(mslideBloodSprite->width()) / moriginWidth : 0.0f;
    int trailingHp = ToInt(mmaxHP * shown);
    // At least 100 health for each step; the share takes over above a maximum of 20000, so 30000
    // gives 150.
    mnFalloffSpeed = std::max(kLeastFalloff, ToInt(mmaxHP * kFalloffShare));
    // `mcurHP` is read again after each step, so a change during the slide moves its end. The
    // sprite may go during the wait, hence the second check.
    while (static_cast<float>(trailingHp) > mcurHP && mslideBloodSprite) {
        trailingHp -= mnFalloffSpeed;
        mslideBloodSprite->SetWidth(SlideWidthFor(trailingHp));
        co_await PhysicsStep{};
    }
    // Also covers a slide with nothing to drain: after a rebirth the trailing sprite jumps out to
    // at least the front's width.
    if (mslideBloodSprite) mslideBloodSprite->SetWidth(SlideWidthFor(trailingHp));
    mbIsSlidingHealthBar = false;
}

// Turns the node on only if the setting for this role allows it, and never turns it off.
void UIBloodBar::ShowHidden() {
    if (!node || node->activeInHierarchy()) return;
    if (PrefsSettings::isShowBlood(RoleId())) node->SetActive(true);
}

void UIBloodBar::ApplyBattleState() {
    if (node) node->SetActive(GameManager::isPlaying());
}

void UIBloodBar::OnGameStart(const MobaMessage& /*message*/) {
    // Needed after `OnGameOver` has removed the callbacks; it does nothing if they are still in
    // place.
    RegisterUnitEvent();
}

void UIBloodBar::OnGameOver(const MobaMessage& /*message*/) {
    UnRegisterUnitEvent();
}

void UIBloodBar::OnStateChange(const MobaMessage& /*message*/) {
    ApplyBattleState();
}

void UIBloodBar::OnShowHp(const MobaMessage& message) {
    if (!message.Param().isBoolean() || !message.Param().boolean() || !inCombat) return;
    if (mtargetUnit && mtargetUnit->isHero()) ShowHidden();
}

// ---- UIHealthbar

void UIHealthbar::OnCreation() {
    m_sprite = object().GetComponent<Sprite>();
}

// The first entry is the current health and the last one the maximum, so {30, 50, 100} reads as 30
// of 100. An entry that is not a number counts as 0.
void UIHealthbar::SlowChange(const Value& values) {
    const ScriptTableRef table = values.table();
    if (!table || table->length() < 2) return;
    const auto number = [&](int key) { return table->Get(key).isNumber() ? table->Get(key).number() : 0.0; };
    SlowChange(number(1), number(table->length()));
}

void UIHealthbar::SlowChange(double current, double maximum) {
    m_curHp = current;
    m_maxHp = maximum;
    if (!m_sprite) return;
    const float target = maximum != 0 ? static_cast<float>(current / maximum) : 0.0f;
    if (m_sprite->fillAmount() == target) {
        // No tween starts here, so `OnChanged` will not come to clear the flag.
        m_isDoing = false;
        return;
    }
    ValueTween::Start(object(), {.from = m_sprite->fillAmount(),
                                 .to = target,
                                 .duration = m_animDuration,
                                 .ease = m_easeType,
                                 .onValue = {this, &UIHealthbar::OnChanging},
                                 .onEnd = {this, &UIHealthbar::OnChanged}});
}

// Asks and claims in one step: the first call returns false and marks the bar busy, and later
// calls return true until the change ends.
bool UIHealthbar::CheckDoing() {
    if (m_isDoing) return true;
    m_isDoing = true;
    return false;
}

void UIHealthbar::OnChanging(float value) {
    if (m_sprite) m_sprite->SetFillAmount(value);
}

}  // namespace vuror
