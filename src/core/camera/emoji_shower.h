#pragma once
// Instant feedback: a good or bad emoji bursts in front of the camera. Cooldowns keep good and bad feedback from
// flooding the screen; a prior kind clears what is showing and pushes past the other kind's cooldown.

#include "core/singleton.h"

#include "platform/base/enum_names.h"
#include "platform/content/content.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <memory>
#include <vector>

class EmojiShower : public Singleton<EmojiShower> {
public:
    enum class Type { BadObject = 0, GoodSurface = 1, BadSurface = 2 };
    struct EmojiType {
        std::vector<std::shared_ptr<hearth::Template>> emoji;  ///< At least one.
        void Describe(hearth::Fields& f) { f("emoji", emoji); }
    };

    void Describe(hearth::Fields& fields) override;
    void Setup() override {}
    void Start() override;

    /// Shows one emoji of the kind, unless a cooldown refuses it.
    void ShowEmoji(Type type, bool goodPrior);
    /// Where the next emoji appears, in screen units; each show goes back to the default.
    void SetEmojiosition(float x, float y);
    void SetDefaultParameters();
    void ClearActiveSmiles();

    std::vector<EmojiType> types;  ///< By Type.
    float _emojiSize = 1.f;
    float _emojiLifeTime = 2.f;  ///< Seconds: a shown emoji's particle lifetime and each cooldown (real time).
    hearth::Vec2 defaultPosition{540.f, 1250.f};
    bool _isBadCooldown = false;
    bool _isGoodCooldown = false;
    hearth::Vec2 _screenResolution{0.f};
    std::vector<hearth::Handle<hearth::Object>> _activeEmojis;
    hearth::Vec2 emojiPosition{540.f, 1250.f};

private:
    hearth::Routine Cooldown(bool good);
};

HEARTH_ENUM_NAMES(EmojiShower::Type, BadObject, GoodSurface, BadSurface);
