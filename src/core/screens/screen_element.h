#pragma once
// What every screen, HUD and widget under the screen manager is: something that shows and hides, at once or with
// its own animation.

class IScreenElement {
public:
    virtual ~IScreenElement() = default;
    virtual void Show(bool immediately) = 0;
    virtual void Hide(bool immediately) = 0;
    /// Whether it is shown or on its way in; false once it has begun to hide, even while its animation runs.
    virtual bool IsShowing() const = 0;
};
