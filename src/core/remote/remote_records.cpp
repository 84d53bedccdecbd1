/*
 * Ties the members of the remote JSON texts to record fields by key.
 */
#include "core/remote/remote_records.h"

void JSONInventoryItems::JSONInventoryItem::Describe(hearth::Fields& f) {
    f("name", name);
    f("isVisible", isVisible);
    f("canBuy", canBuy);
    // The escape is a letter that looks like a Latin c; typed as plain "currency", the key would
    // no longer match this member.
    f("\u0441urrency", currency);
    f("price", price);
    f("showName", showName);
    f("order", order);
    f("isDefaultSelected", isDefaultSelected);
}

void JSONRoom::JSONItem::JSONStage::Describe(hearth::Fields& f) {
    f("price", price);
    f("multiplier", multiplier);
    f("points", points);
    f("byReward", byReward);
    f("currencyType", currencyType);
}

void JSONRoomIdle::Describe(hearth::Fields& f) {
    f("delayReward", delayReward);
    f("baseReward", baseReward);
    f("offlineMultiplier", offlineMultiplier);
    f("capReward", capReward);
}
