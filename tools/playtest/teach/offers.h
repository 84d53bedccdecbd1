#pragma once
// What every offer teacher shares: an offer's take and decline buttons, chosen by `--ads`.

#include "../bot.h"

#include "ui/ads/offer_mediator.h"

namespace playtest {

/// Takes the video when watching and it is on offer, else declines; waits while neither can be pressed.
inline Answer AnswerOffer(Bot& bot, OfferMediator* offer, const std::string& where) {
    if (!offer || !offer->Owner().ActiveInHierarchy()) return Answer::Wait(where + ": its offer");
    CustomButton* take = offer->takeOffer.Get();
    CustomButton* decline = offer->noThanks.Get();
    auto reach = [&](CustomButton* button) -> std::optional<hearth::Vec2> {
        if (!button || !button->IsClickable()) return std::nullopt;
        return bot.Reachable(&button->Owner());
    };
    if (bot.GetStyle().ads == Ads::Watch)
        if (auto at = reach(take)) return Answer::Do(Move::Tap(*at, where + ": taking the video"));
    if (auto at = reach(decline)) return Answer::Do(Move::Tap(*at, where + ": no thanks"));
    // No way to decline and no video wanted: take what is there (an offer that cannot be declined).
    if (!decline)
        if (auto at = reach(take)) return Answer::Do(Move::Tap(*at, where + ": the only way on"));
    return Answer::Wait(where + ": a button of the offer");
}

}  // namespace playtest
