#pragma once
// The screen manager: every screen, HUD, popup and widget lives under it, and going to a screen type shows exactly
// the elements of that type's composition. It also holds the global UI lock and runs the step sequences of the
// level's end, whose steps wait for a screen to release them (one release flag for the whole game).
//
//     UIScreens::Instance().GoToScreen(TypeScreen::ORDER_RESULT, false);
//     UIScreens::WaitSquension wait;   // made before the work that the screen's release may overlap
//     ... co_await wait;               // goes on once a screen calls NextSquension

#include "core/screens/screen_element.h"
#include "core/screens/type_screen.h"
#include "core/singleton.h"

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/ui/canvas.h"

#include <vector>

class UIScreens : public Singleton<UIScreens> {
public:
    struct CompositionScreen {
        struct Element {
            bool acitve = false;
            hearth::Handle<hearth::Object> element;  ///< The object of the screen element.
            void Describe(hearth::Fields& f) {
                f("acitve", acitve);
                f("element", element);
            }
        };
        TypeScreen type = TypeScreen::NONE;
        std::vector<Element> elements;
        void Describe(hearth::Fields& f) {
            f("type", type);
            f("elements", elements);
        }
    };

    /// Waits while a release is pending; making one marks the release as pending.
    struct WaitSquension : hearth::WaitAwaiter {
        WaitSquension();
    };

    void Describe(hearth::Fields& fields) override;
    /// Finds every screen element below (switched off ones too) and hides each at once.
    void Setup() override;

    void GoToScreen(TypeScreen typeScreen, bool immediately);
    void PopupScreen(TypeScreen typeScreen, bool immediately);
    /// Hides every shown screen element at once and forgets them (a skipped level starts clean).
    void HideShownAtOnce();

    /// The first element that is a T, or nothing.
    template <class T>
    T* GetElement();
    const std::vector<hearth::Handle<hearth::Component>>& GetElements();
    const std::vector<hearth::Handle<hearth::Component>>& ShownElements() const { return shownElements; }
    TypeScreen CurrentScreen() const { return currentScreen_; }
    /// The screen before the current one (a dialog goes back to it).
    TypeScreen PreviousScreen() const { return previousScreen_; }
    TypeScreen CurrentPopupScreen() const { return currentPopupScreen_; }

    /// While false, no UI element takes pointer input.
    bool IsInteractable() const { return isInteractable; }
    void IsInteractable(bool interactable);
    /// Locks the UI at once and unlocks it after that many real seconds.
    void WaitInteractable(float time);

    /// Runs the steps one after another, replacing any running sequence.
    void GoToSquension(std::vector<hearth::Routine> squensions);
    /// Releases the step that waits.
    static void NextSquension();
    /// Stops the running sequence and releases any wait.
    void ClearSquension();

    /// Makes the back key open the exit popup.
    static void RegistEventExitGame();
    static void PopupExit();
    static void PopupTool();

    hearth::Handle<hearth::ui::Canvas> canvas;
    std::vector<CompositionScreen> compositions;
    bool readyToScreenSwitch = false;
    static inline bool waitingSquension = false;

private:
    void BuildElements();
    const CompositionScreen* Composition(TypeScreen type) const;
    static IScreenElement* AsElement(const hearth::Handle<hearth::Component>& component);
    /// Whether an element of that type's composition is showing.
    bool IsShowing(TypeScreen type) const;
    /// The screen element component on an object, or nothing.
    static hearth::Handle<hearth::Component> ElementOn(const hearth::Handle<hearth::Object>& object);
    hearth::Routine RunSquension(std::vector<hearth::Routine> squensions);
    hearth::Routine UnlockAfter(float time);

    bool isInteractable = true;
    std::vector<hearth::Handle<hearth::Component>> elements;
    std::vector<hearth::Handle<hearth::Component>> shownElements;
    std::vector<hearth::Handle<hearth::Component>> shownPopupElements;
    TypeScreen currentScreen_ = TypeScreen::NONE;
    TypeScreen previousScreen_ = TypeScreen::NONE;
    TypeScreen currentPopupScreen_ = TypeScreen::NONE;
    hearth::RoutineHandle squension_;
};

template <class T>
T* UIScreens::GetElement() {
    if (elements.empty()) BuildElements();
    for (const hearth::Handle<hearth::Component>& element : elements)
        if (T* found = dynamic_cast<T*>(element.Get())) return found;
    return nullptr;
}
