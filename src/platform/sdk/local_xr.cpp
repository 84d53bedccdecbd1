/*
 * Stands in for a store channel on the local machine: ads, pages and the sign-in are cards kept in
 * cards_, drawn from templates under one layer object in the current world. Open adds a card;
 * Close removes it and, if asked, answers its handler. Refusals and user-info answers wait in
 * pending_ for a later frame. A driver component on the layer calls Step each frame and LayerGone
 * when the world goes. Under a script nothing is drawn, and the script decides how videos,
 * interstitials and sign-ins end.
 */
#include "platform/sdk/local_xr.h"

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/input/input_queue.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace hearth::sdk {

namespace {
/// Above every canvas of the game; the debug console still draws over it.
constexpr int kSortingOrder = 30000;
// Wire builds sprite and text names from 0 up to one less than this, so each number needs its
// sprite, name and line.
constexpr int kPromos = 3;

enum Kind { kVideo, kInterstitial, kBanner, kBox, kPage };

// Two digits a byte, high half first: 0x3f gives "3f", and 16 bytes give 32 characters.
std::string RandomHex(int bytes) {
    std::random_device device;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        unsigned value = device() & 0xFFu;
        out += kDigits[value >> 4];
        out += kDigits[value & 0xFu];
    }
    return out;
}

/// Tells a card's waiting handlers "no" while the channel or its world goes: the game may be half torn down, so an
/// error there is logged and the others still hear theirs.
template <class CardT>
void AnswerNo(CardT& card) {
    try {
        // The handler is taken out of the card before it runs, so it cannot be called a second
        // time from there.
        if (card.handler) std::exchange(card.handler, {})(false);
        if (card.loginHandler) std::exchange(card.loginHandler, {})(false);
    } catch (const std::exception& error) {
        log::Error("A channel handler failed while the channel closed: {}", error.what());
    }
}

/// A user made here: a fresh id and token, as a channel's sign-in would hand them out.
std::string NewUserInfo() {
    // The doubled braces are fmt's way to write one brace; the result is a JSON object with an id
    // of 32 digits and a token of 64.
    return fmt::format(R"({{"openid":"{}","accesstoken":"{}","nickname":"Kelbrindo Cook"}})", RandomHex(16),
                       RandomHex(32));
}

// Gives null when the root, the child or the component is missing, so callers test the result and
// a template may lack a part. An empty path means the root itself.
template <class T>
T* On(Handle<Object> root, std::string_view path) {
    if (!root) return nullptr;
    Handle<Object> found = path.empty() ? root : root->Find(path);
    return found ? found->Get<T>() : nullptr;
}

void SetActive(Handle<Object> root, std::string_view path, bool active) {
    if (!root) return;
    if (Handle<Object> found = root->Find(path)) found->SetActive(active);
}
}  // namespace

// One open place. Cards sit in cards_ by unique_ptr, so a Card& stays valid while others are
// added, but not after Close has returned. A card without a root is open but not drawn, as under a
// script.
struct LocalXrChannel::Card {
    std::string place;
    int kind = kPage;
    bool modal = true;
    Xr::PlayedHandler handler;
    std::function<void(bool)> loginHandler;
    Handle<Object> root;
    double openedAt = 0;              ///< Real seconds of the world.
    bool rewarded = false;            ///< A video's countdown is over.
    std::uint64_t scriptedFrame = 0;  ///< A scripted card closes in the frame after this one...
    std::optional<bool> scripted;     ///< ...with this result.
    int shownCount = -1;
    std::uint64_t id = 0;  ///< Its buttons find it by this, never a later card of the same place.
};

/// The channel's presence in a world: runs its countdowns and answers each frame, and tells it when the world goes.
class LocalXrDriver final : public Component {
public:
    // Null once the channel has let go, which keeps the driver from calling into a destroyed
    // channel.
    LocalXrChannel* channel = nullptr;
    void Awake() override {
        // EnsureLayer sets the channel only after Add has returned, so the handler reads it when
        // the event comes, not here.
        if (ui::UiSystem* ui = ui::UiSystem::Current())
            ui->Events().onBack.Subscribe(this, [this] {
                if (channel) channel->CloseTopModal();
            });
    }
    void Update() override {
        if (channel) channel->Step();
    }
    void OnDestroy() override {
        if (channel) channel->LayerGone();
        channel = nullptr;
    }
};

LocalXrChannel::LocalXrChannel(LocalXrOptions options, AnalyticsLog& analytics)
    : options_(std::move(options)), analytics_(analytics) {
    if (options_.channel.empty()) options_.channel = LocalXrOptions::kDefaultChannel;
    settings_ = LocalXrSettings::Load(options_.settingsFile, options_.overrideFile);
    // The channel serves everything from this machine: for the game the network is there while it is.
    app::AssumeInternetReachable(true);
}

// The lists are emptied, the layer is destroyed and the input hold is released before any handler
// runs, so a handler that calls back finds no half-closed cards.
LocalXrChannel::~LocalXrChannel() {
    // Whatever still waits hears its answer now: the channel is going (the engine is shutting down).
    std::vector<std::unique_ptr<Card>> open = std::move(cards_);
    std::vector<Pending> waiting = std::move(pending_);
    pending_.clear();
    // world_ is only compared, not followed, until it proves to be the current world: the world it
    // points to may be gone already.
    if (World* world = World::TryCurrent(); world && world == world_ && layer_) {
        // Cut off first, or the driver's OnDestroy would call LayerGone in the middle of this
        // destructor.
        if (auto* driver = layer_->Get<LocalXrDriver>()) driver->channel = nullptr;
        world->Destroy(layer_);
    }
    world_ = nullptr;
    input::HoldGameInput(false);
    app::AssumeInternetReachable(false);
    for (auto& card : open) AnswerNo(*card);
    for (Pending& answer : waiting) answer.call();  // refusals and sign-in answers not yet given
}

// ---- the layer

bool LocalXrChannel::EnsureLayer() {
    // Returns false only when there is no world. A layer that already stands in this world is used
    // again.
    World* world = World::TryCurrent();
    if (!world) return false;
    if (world == world_ && layer_) return true;
    // The world was replaced: handlers waiting in the old one are answered before the new layer is
    // made.
    if (world_) LayerGone();
    world_ = world;
    layer_ = world->Create("[Channel cards]");
    world->KeepAcrossLoads(layer_);
    world->HideFromSearches(layer_);
    // The canvas doubles as the sign that cards can be drawn: Open makes one from its template
    // only if the layer has it. Without it the layer still carries the driver, so answers and
    // scripted cards keep working.
    if (!Script() && ui::UiSystem::Current() && Content::TryCurrent()) {
        layer_->Add<ui::RectTransform>();
        layer_->Add<ui::Canvas>().SetSortingOrder(kSortingOrder);
        layer_->Add<ui::CanvasScaler>();
    }
    layer_->Add<LocalXrDriver>().channel = this;
    return true;
}

void LocalXrChannel::LayerGone() {
    // The world took the cards with it: every waiting handler hears "no".
    world_ = nullptr;
    layer_ = {};
    // Both lists are moved out and the hold is updated before any handler runs, so that what a
    // handler opens or queues goes into fresh lists and is not answered here.
    std::vector<Pending> waiting = std::move(pending_);
    pending_.clear();
    std::vector<std::unique_ptr<Card>> open = std::move(cards_);
    UpdateHold();
    for (auto& card : open) AnswerNo(*card);
    for (Pending& answer : waiting) answer.call();  // answers due in a frame that will not come
}

// Puts an answer off to a later frame, so that a game's handler does not run inside the very call
// that passed it in. A call queued in frame 10 is skipped by a Step in frame 10 and runs in frame
// 11.
void LocalXrChannel::Later(std::function<void()> call) {
    if (!EnsureLayer()) {
        log::Warning("The channel has no world to answer from; it answers at once.");
        call();
        return;
    }
    pending_.push_back({world_->FrameCount(), std::move(call)});
}

// One frame's work in a fixed order: scripted cards close, then video countdowns move on, then the
// queued answers are given.
void LocalXrChannel::Step() {
    if (!world_) return;
    const std::uint64_t frame = world_->FrameCount();
    const double now = world_->RealNow();
    // Scripted cards that are due close first; their handlers may open or close others.
    std::vector<std::string> due;
    // Collects names, not cards: Close erases from cards_ and its handler may change the list
    // again, which would break this loop. Each name is looked up afresh below for the same reason.
    for (const auto& card : cards_)
        if (card->scripted && frame > card->scriptedFrame) due.push_back(card->place);
    for (const std::string& place : due)
        if (Card* card = Find(place); card && card->scripted) Close(*card, *card->scripted, true);
    for (auto& each : cards_) {
        Card& card = *each;
        if (card.kind != kVideo || !card.root || card.rewarded) continue;
        float seconds = settings_.videoSeconds;
        float elapsed = static_cast<float>(now - card.openedAt);
        // For a video of 15 seconds with 6 gone, part is 0.4: the ring is 0.6 full, the bar 0.4,
        // and the count reads 9.
        const float part = std::clamp(elapsed / seconds, 0.f, 1.f);
        if (auto* ring = On<ui::Image>(card.root, "Panel/Timer/Ring")) ring->fillAmount = 1.f - part;
        if (auto* bar = On<ui::Image>(card.root, "Panel/Hint/Track/Fill")) bar->fillAmount = part;
        int left = static_cast<int>(std::ceil(seconds - elapsed));
        // The text is set only when the whole second changes, not in every frame.
        if (auto* count = On<ui::Label>(card.root, "Panel/Timer/Count"); count && left != card.shownCount) {
            card.shownCount = left;
            count->SetText(std::to_string(std::max(left, 0)));
        }
        if (elapsed >= seconds) {
            // The card stays open after its countdown: only the reward is settled here, and the
            // handler hears of it when the card closes. The flag also takes the card out of this
            // loop.
            card.rewarded = true;
            SetActive(card.root, "Panel/Timer", false);
            SetActive(card.root, "Panel/Collect", true);
            SetActive(card.root, "Panel/Hint", false);
            SetActive(card.root, "Panel/Done", true);
        }
    }
    std::vector<Pending> answers;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Due answers are moved out before the first one runs, because an answer may call Later
        // and add to pending_. Anything added that way carries this frame's number and waits for
        // the next one.
        if (it->frame < frame) {
            answers.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : answers) p.call();
}

// ---- cards

LocalXrChannel::Card* LocalXrChannel::Find(std::string_view place) const {
    // Callers of Open make sure first that the place is not open, so there is at most one match.
    for (const auto& card : cards_)
        if (card->place == place) return card.get();
    return nullptr;
}

// Ids count up and are not used again, so a button whose card has closed gets null here, even if
// the same place is open once more.
LocalXrChannel::Card* LocalXrChannel::FindId(std::uint64_t id) const {
    for (const auto& card : cards_)
        if (card->id == id) return card.get();
    return nullptr;
}

bool LocalXrChannel::IsOpen(std::string_view place) const { return Find(place) != nullptr; }

// The handle is empty both for a place that is not open and for a card that is open but not drawn;
// IsOpen tells them apart.
Handle<Object> LocalXrChannel::CardOf(std::string_view place) const {
    Card* card = Find(place);
    return card ? card->root : Handle<Object>{};
}

LocalXrChannel::Card& LocalXrChannel::Open(std::string place, int kind, const char* templatePath) {
    auto card = std::make_unique<Card>();
    // A card is added even when it cannot be drawn; callers that need a picture check its root and
    // close it again. The caller sets the handler after this returns, which is in time because the
    // buttons look it up when tapped.
    card->id = ++lastCardId_;
    card->place = std::move(place);
    card->kind = kind;
    // Modal cards hold the game's input while they are open. Banners and boxes leave the game
    // playable.
    card->modal = kind == kVideo || kind == kInterstitial || kind == kPage;
    EnsureLayer();
    if (world_) card->openedAt = world_->RealNow();
    // A null template path, as passed under a script, makes a card with no root.
    if (world_ && layer_ && layer_->Get<ui::Canvas>() && templatePath) {
        card->root = Content::Current().Instantiate(templatePath, layer_);
        if (!card->root) log::Error("The channel's card {} cannot be made; it closes at once.", templatePath);
    }
    Card& made = *card;
    cards_.push_back(std::move(card));
    if (made.root) Wire(made);
    UpdateHold();
    return made;
}

void LocalXrChannel::Wire(Card& card) {
    // An ad is a house promotion, in turn: its picture, name and line. Pages keep their own.
    if (card.kind != kPage) {
        const int promo = promo_;
        // The turn goes 0, 1, 2, 0. Undrawn cards are not wired and so do not use one up.
        promo_ = (promo_ + 1) % kPromos;
        // Banners and boxes have their parts right under the root; the other ads have them under
        // "Panel".
        const bool edge = card.kind == kBanner || card.kind == kBox;
        if (auto* art = On<ui::Image>(card.root, edge ? "Art" : "Panel/Art"))
            if (auto sprite = Content::Current().Load<ui::Sprite>(fmt::format("sdk/sprites/promo_{}", promo)))
                art->sprite = sprite;
        if (auto* name = On<ui::Label>(card.root, edge ? "Name" : "Panel/Name"))
            name->key = fmt::format("xr_promo_{}_name", promo);
        if (auto* line = On<ui::Label>(card.root, edge ? "Line" : "Panel/Line"))
            line->key = fmt::format("xr_promo_{}_line", promo);
    }

    // The actions keep the id and not the card, since the card may be gone when one runs.
    const std::uint64_t id = card.id;
    auto bind = [&](std::string_view path, std::function<void()> action) {
        if (auto* button = On<ui::Button>(card.root, path)) button->onClick.Subscribe(nullptr, std::move(action));
    };
    // The result is fixed at wiring, for buttons that always mean the same. The video's close
    // button differs: it reads the card's state at the tap.
    auto closeWith = [this, id](bool result) {
        return [this, id, result] {
            if (Card* open = FindId(id)) Close(*open, result, true);
        };
    };
    switch (card.kind) {
        case kVideo:
            // Closing early is not played; once the countdown is over every way out is.
            bind("Panel/Close", [this, id] {
                if (Card* open = FindId(id)) Close(*open, open->rewarded, true);
            });
            bind("Panel/Collect", closeWith(true));
            // Shows the full count from the start, before the first Step; 14.5 seconds show as 15.
            if (auto* count = On<ui::Label>(card.root, "Panel/Timer/Count"))
                count->SetText(std::to_string(static_cast<int>(std::ceil(settings_.videoSeconds))));
            break;
        case kInterstitial:
            // An interstitial counts as shown whichever way it is left.
            bind("Panel/Close", closeWith(true));
            bind("Panel/Play", closeWith(true));
            break;
        case kBanner:
        case kBox:
            break;  // they take no taps at all: the game closes them
        default:
            // This matters to the sign-in card, whose login handler then hears false; the other
            // pages have no handler to answer.
            bind("Panel/Close", closeWith(false));
            break;
    }
}

// Takes the card out of the list, destroys its object and updates the hold before calling the
// handler, so that the handler can open the same place again. With callHandler false the handler
// is dropped unheard, so the caller has to answer in some other way if someone waits.
void LocalXrChannel::Close(Card& card, bool result, bool callHandler) {
    auto it = std::find_if(cards_.begin(), cards_.end(), [&](const auto& c) { return c.get() == &card; });
    if (it == cards_.end()) return;
    // Keeps the card alive to the end of this function: `card` refers to it, and its handlers are
    // still needed.
    std::unique_ptr<Card> closing = std::move(*it);
    cards_.erase(it);
    if (closing->root && world_) world_->Destroy(closing->root);
    UpdateHold();
    if (!callHandler) return;
    if (closing->handler) closing->handler(result);
    if (closing->loginHandler) {
        if (result) {
            // Set before the handler runs, so that a GetUserInfo called from inside it already
            // succeeds. Each sign-in makes a new user.
            signedIn_ = true;
            userInfo_ = NewUserInfo();
        }
        closing->loginHandler(result);
    }
}

void LocalXrChannel::CloseTopModal() {
    // From the newest card back, passing over those that are not modal or not drawn. One call
    // closes one card.
    for (auto it = cards_.rbegin(); it != cards_.rend(); ++it) {
        Card& card = **it;
        if (!card.modal || !card.root) continue;
        // The same result as the card's own close button: a video by its countdown, an
        // interstitial true, a page false.
        bool result = card.kind == kVideo ? card.rewarded : card.kind == kInterstitial;
        Close(card, result, true);
        // Leaving at once is needed: Close has changed cards_, so the iterator is no longer valid.
        return;
    }
}

void LocalXrChannel::UpdateHold() {
    // Worked out anew from all open cards, so closing one of two modal cards keeps the hold.
    // Scripted cards count too, though nothing is drawn.
    bool modal = std::any_of(cards_.begin(), cards_.end(), [](const auto& card) { return card->modal; });
    input::HoldGameInput(modal);
}

void LocalXrChannel::ReportAd(std::string_view call, std::string_view place) {
    analytics_.Write(AnalyticsLog::Sdk::Xr, call, [&](JsonWriter& w) { w.String(place); });
}

// ---- ads

bool LocalXrChannel::IsAdReady(std::string_view place) {
    XrAdKind kind = settings_.KindOf(place);
    // Unknown places are not ready, even under a script that says everything is.
    if (kind == XrAdKind::Unknown) return false;
    if (LocalXrScript* script = Script()) {
        auto it = script->readyAt.find(place);
        // An entry for this place comes before the script's general answer.
        return it != script->readyAt.end() ? it->second : script->ready;
    }
    switch (kind) {
        case XrAdKind::Video:
            // One video at a time, and only where it can be drawn.
            return std::none_of(cards_.begin(), cards_.end(), [](const auto& c) { return c->kind == kVideo; }) &&
                   ui::UiSystem::Current() && Content::TryCurrent();
        case XrAdKind::Interstitial:
            return settings_.interstitials;
        case XrAdKind::Banner:
            return settings_.banner;
        case XrAdKind::Box:
            return settings_.boxes;
        default:
            return false;
    }
}

void LocalXrChannel::OpenAd(std::string_view place, Xr::PlayedHandler handler) {
    // Written before any check, so refused requests are in the log as well.
    ReportAd("OpenAd", place);
    XrAdKind kind = settings_.KindOf(place);
    auto refuse = [&](const char* why) {
        log::Info("Channel ad {} not shown: {}", place, why);
        // The handler is moved away here, so every use of refuse has to be the last thing OpenAd
        // does.
        if (handler) Later([handler = std::move(handler)] { handler(false); });
    };
    if (kind == XrAdKind::Unknown) return refuse("the channel knows no such place");
    if (IsOpen(place)) return refuse("it is already open");
    LocalXrScript* script = Script();
    // A card from its template (none under a script); none, and closed again, when it cannot be drawn.
    auto openCard = [&](int cardKind, const char* templatePath) -> Card* {
        Card& card = Open(std::string(place), cardKind, script ? nullptr : templatePath);
        if (script || card.root) return &card;
        // Closed without answering: the handler is not on the card yet, and the caller's refuse
        // gives the answer.
        Close(card, false, false);
        return nullptr;
    };
    if (kind == XrAdKind::Video) {
        // IsAdReady makes this test too, but not under a script, so it is made here for both.
        if (std::any_of(cards_.begin(), cards_.end(), [](const auto& c) { return c->kind == kVideo; }))
            return refuse("another video is playing");
        if (!IsAdReady(place)) return refuse("it is not ready");
        Card* opened = openCard(kVideo, "sdk/video_card");
        if (!opened) return refuse("its card cannot be drawn");
        Card& card = *opened;
        card.handler = std::move(handler);
        if (script) {
            // Step closes the card in the first frame after this one, so the handler does not run
            // inside OpenAd.
            card.scriptedFrame = world_ ? world_->FrameCount() : 0;
            // For NeverCloses the result stays unset, and Step leaves the card open until the game
            // closes it or the world goes.
            if (script->video != LocalXrScript::Video::NeverCloses)
                card.scripted = script->video == LocalXrScript::Video::Played;
        }
        return;
    }
    if (kind == XrAdKind::Interstitial) {
        // The setting holds under a script as well.
        if (!settings_.interstitials) return refuse("interstitials are off in the channel settings");
        Card* opened = openCard(kInterstitial, "sdk/interstitial_card");
        if (!opened) return refuse("its card cannot be drawn");
        Card& card = *opened;
        card.handler = std::move(handler);
        if (script) {
            card.scriptedFrame = world_ ? world_->FrameCount() : 0;
            card.scripted = script->interstitialShown;
        }
        return;
    }
    if (kind == XrAdKind::Banner) {
        if (!settings_.banner) return refuse("the banner is off in the channel settings");
        Card* opened = openCard(kBanner, "sdk/banner");
        if (!opened) return refuse("its card cannot be drawn");
        // A banner has no buttons and no scripted end, so its handler hears false when the game
        // closes it or the world or channel goes.
        opened->handler = std::move(handler);
        return;
    }
    // What is left is a box, which needs a place on the screen: OpenAdYs and OpenNativeAd give
    // one.
    refuse("a box opens at a rectangle");
}

// Only interstitials have a starting level, and it is included: from level 5 on, 4 gives false and
// 5 gives true.
bool LocalXrChannel::IsAdBeOpenInLevel(std::string_view place, int level) {
    return settings_.KindOf(place) == XrAdKind::Interstitial && settings_.interstitials &&
           level >= settings_.interstitialFromLevel;
}

void LocalXrChannel::CloseAd(std::string_view place) {
    // The answer is given inside this call, not a frame later, and it is false even for a video
    // whose countdown is over.
    ReportAd("CloseAd", place);
    // Closed by the game: whoever waits hears "not played" now, and only now.
    if (Card* card = Find(place)) Close(*card, false, true);
}

void LocalXrChannel::OpenAdYs(std::string_view place, float width, float height, float x, float y, float winSizeW,
                              float winSizeH) {
    analytics_.Write(AnalyticsLog::Sdk::Xr, "OpenAdYs", [&](JsonWriter& w) {
        w.String(place);
        for (float value : {width, height, x, y, winSizeW, winSizeH}) w.Number(value);
    });
    ui::UiSystem* ui = ui::UiSystem::Current();
    if (!ui) return;
    Vec2 window = ui->WindowSize();
    // Written as "not above zero" so that NaN also falls back to the real window size.
    if (!(winSizeW > 0.f) || !(winSizeH > 0.f)) {
        winSizeW = window.x;
        winSizeH = window.y;
    }
    // Window pixels from the top-left, to screen units from the bottom-left.
    Vec2 screen = ui->ScreenSize();
    float sx = screen.x / winSizeW, sy = screen.y / winSizeH;
    // The y axis turns over, so the box's lower edge, y + height, becomes its bottom. With a
    // window of 540 by 960 on a screen of 1080 by 1920, y 900 and height 50 give 1920 - 950 * 2 =
    // 20.
    OpenBox(place, x * sx, screen.y - (y + height) * sy, width * sx, height * sy);
}

void LocalXrChannel::OpenNativeAd(const ui::RectTransform& rect, std::string_view place) {
    Rect r = rect.ScreenRect();
    // The rectangle is written as where it stands on the screen.
    analytics_.Write(AnalyticsLog::Sdk::Xr, "OpenNativeAd", [&](JsonWriter& w) {
        w.BeginObject();
        w.Key("x");
        w.Number(r.x);
        w.Key("y");
        w.Number(r.y);
        w.Key("width");
        w.Number(r.width);
        w.Key("height");
        w.Number(r.height);
        w.EndObject();
        w.String(place);
    });
    // The screen rectangle already counts from the bottom-left, so it needs no turning over as in
    // OpenAdYs.
    OpenBox(place, r.x, r.y, r.width, r.height);
}

void LocalXrChannel::OpenBox(std::string_view place, float left, float bottom, float width, float height) {
    if (settings_.KindOf(place) != XrAdKind::Box) {
        log::Info("Channel box {} not shown: the channel knows no such box", place);
        return;
    }
    if (!settings_.boxes) return;
    // Asked again, it moves: the old one goes.
    if (Card* open = Find(place)) Close(*open, false, true);
    // The old box is closed by now, so a rectangle refused below leaves this place with no box.
    ui::UiSystem* ui = ui::UiSystem::Current();
    // A NaN or an infinity in any of the four makes the sum not finite, so one test covers them
    // all.
    if (!ui || !std::isfinite(left + bottom + width + height) || width < 1.f || height < 1.f) return;
    // Only inside the screen.
    Vec2 screen = ui->ScreenSize();
    // Each edge is clamped by itself, which cuts the box instead of shifting it: on a screen 1000
    // wide, left -50 and width 200 give 0 to 150.
    float x0 = std::clamp(left, 0.f, screen.x), y0 = std::clamp(bottom, 0.f, screen.y);
    float x1 = std::clamp(left + width, 0.f, screen.x), y1 = std::clamp(bottom + height, 0.f, screen.y);
    // A box wholly off the screen has both edges clamped to the same side and ends here.
    if (x1 - x0 < 1.f || y1 - y0 < 1.f) return;
    Card& card = Open(std::string(place), kBox, Script() ? nullptr : "sdk/box");
    if (auto* rect = On<ui::RectTransform>(card.root, "")) {
        // With anchors and pivot at the bottom-left corner, position and size are plain screen
        // units from there.
        rect->SetAnchors(Vec2(0.f), Vec2(0.f));
        rect->SetPivot(Vec2(0.f));
        rect->SetSizeDelta({x1 - x0, y1 - y0});
        rect->SetAnchoredPosition({x0, y0});
    }
}

// ---- pages

void LocalXrChannel::OpenPage(const char* page, const char* templatePath) {
    // Does nothing if the page is already open, and opens no page under a script. Callers
    // therefore look the card up afterwards instead of expecting one.
    if (IsOpen(page) || Script()) return;
    Card& card = Open(page, kPage, templatePath);
    // Left open, an undrawn page would hold the game's input with no button to release it.
    if (!card.root) Close(card, false, false);
}

void LocalXrChannel::OpenPrivacyPolicy() {
    OpenPage(kPrivacyPage, "sdk/text_page");
    // The agreement uses the same template, so the text keys are set here after the card is made.
    // If the page was open already, this sets the same keys again.
    if (Card* card = Find(kPrivacyPage)) {
        if (auto* title = On<ui::Label>(card->root, "Panel/Title")) title->key = "xr_privacy_title";
        if (auto* body = On<ui::Label>(card->root, "Panel/View/Content/Text")) body->key = "xr_privacy_text";
    }
}

void LocalXrChannel::OpenUserAgreementByWeb() {
    OpenPage(kAgreementPage, "sdk/text_page");
    if (Card* card = Find(kAgreementPage)) {
        if (auto* title = On<ui::Label>(card->root, "Panel/Title")) title->key = "xr_agreement_title";
        if (auto* body = On<ui::Label>(card->root, "Panel/View/Content/Text")) body->key = "xr_agreement_text";
    }
}

void LocalXrChannel::OpenMoreGame() {
    if (!settings_.moreGames) return;
    OpenPage(kMoreGamesPage, "sdk/more_games");
}

void LocalXrChannel::OpenExitGame() {
    OpenPage(kExitPage, "sdk/exit_dialog");
    Card* card = Find(kExitPage);
    if (!card) return;
    // The buttons take the id for the same reason as in Wire. Its "Panel/Close" is already bound
    // there and only closes the dialog.
    const std::uint64_t id = card->id;
    if (auto* quit = On<ui::Button>(card->root, "Panel/Quit"))
        quit->onClick.Subscribe(nullptr, [this, id] {
            Card* open = FindId(id);
            // The card may have been closed by another action on the same tap; then there is
            // nothing left to do.
            if (!open) return;
            Close(*open, true, false);
            ApplicationExit();
        });
    if (auto* stay = On<ui::Button>(card->root, "Panel/Stay"))
        stay->onClick.Subscribe(nullptr, [this, id] {
            if (Card* open = FindId(id)) Close(*open, false, false);
        });
}

// ---- sign-in

void LocalXrChannel::Login(int, std::function<void(bool)> handler) {
    // Later code calls the handler without testing it, and calling an empty std::function throws.
    if (!handler) handler = [](bool) {};
    if (LocalXrScript* script = Script()) {
        // The script's answer is read now, but the user is signed in only when the answer is
        // given, just before the handler hears it.
        bool success = script->login;
        Later([this, success, handler = std::move(handler)] {
            if (success) {
                signedIn_ = true;
                userInfo_ = NewUserInfo();
            }
            handler(success);
        });
        return;
    }
    // A second request while the card is up is refused on its own; the first one keeps waiting for
    // the player.
    if (IsOpen(kLoginPage)) {
        Later([handler = std::move(handler)] { handler(false); });
        return;
    }
    Card& card = Open(kLoginPage, kPage, "sdk/login_card");
    card.loginHandler = std::move(handler);
    if (!card.root) {
        // The handler is taken off the card before it closes, so that it is answered once, a frame
        // later, like other refusals.
        auto waiting = std::exchange(card.loginHandler, {});
        Close(card, false, false);
        Later([waiting = std::move(waiting)] { waiting(false); });
        return;
    }
    // Close does the signing-in when the result is true, so these buttons only pass the result on.
    auto answer = [this, id = card.id](bool success) {
        return [this, id, success] {
            if (Card* open = FindId(id)) Close(*open, success, true);
        };
    };
    if (auto* signIn = On<ui::Button>(card.root, "Panel/SignIn")) signIn->onClick.Subscribe(nullptr, answer(true));
    if (auto* later = On<ui::Button>(card.root, "Panel/Later")) later->onClick.Subscribe(nullptr, answer(false));
}

void LocalXrChannel::GetUserInfo(int, std::function<void(bool, const std::string&)> handler) {
    if (!handler) return;
    // The state is taken at the time of the call: a sign-in that ends before the answer is given
    // does not change it. Someone not signed in gets false and an empty string.
    bool success = signedIn_;
    std::string info = success ? userInfo_ : std::string();
    Later([handler = std::move(handler), success, info = std::move(info)] { handler(success, info); });
}

// ---- analytics and host

void LocalXrChannel::TJCustomEvent(std::string_view eventId) {
    analytics_.Write(AnalyticsLog::Sdk::Xr, "TJCustomEvent", [&](JsonWriter& w) { w.String(eventId); });
}

void LocalXrChannel::TJCustomEvent(std::string_view eventId, std::string_view label) {
    analytics_.Write(AnalyticsLog::Sdk::Xr, "TJCustomEvent", [&](JsonWriter& w) {
        w.String(eventId);
        w.String(label);
    });
}

void LocalXrChannel::TJCustomEvent(std::string_view eventId, const std::map<std::string, std::string>& values) {
    // The values follow the id as one object, with keys in the map's sorted order, so equal maps
    // give equal lines.
    analytics_.Write(AnalyticsLog::Sdk::Xr, "TJCustomEvent", [&](JsonWriter& w) {
        w.String(eventId);
        w.BeginObject();
        for (const auto& [key, value] : values) {
            w.Key(key);
            w.String(value);
        }
        w.EndObject();
    });
}

void LocalXrChannel::ApplicationExit() { app::Quit(); }

// Returns false for every name, so callers have to manage without a host function.
bool LocalXrChannel::CallFun(std::string_view name, const std::vector<std::string>&) {
    log::Debug("The channel has no host function {} on this platform.", name);
    return false;
}

}  // namespace hearth::sdk
