#pragma once
// The channel's numbers for the ways a player can pay. The game sells nothing, so nothing reads them; they are the
// channel's vocabulary should an edition ever take payments.

struct PayTypeDef {
    PayTypeDef() = delete;

    static constexpr int None = 0;
    static constexpr int Channel = 1;  ///< The store channel's own checkout.
    static constexpr int Social = 2;   ///< The wallet of the social login.
    static constexpr int Web = 3;      ///< A payment page in the browser.
};
