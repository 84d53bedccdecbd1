/*
 * Switches between screens by comparing lists of elements: what the new composition lacks is
 * hidden, what it adds is shown, and what both have is left alone. Setup first collects the
 * elements below the manager and hides them. Popups go through a list of their own, so opening one
 * leaves the current screen as it was. Step sequences run as one routine that a new sequence
 * replaces, and their waits share one static flag, which NextSquension and ClearSquension lower.
 */
#include "core/screens/ui_screens.h"

#include "core/conductors/boot/game_ctrl.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

#include <algorithm>
#include <utility>

HEARTH_COMPONENT(UIScreens);

namespace {
// The flag is static and outlives a single manager, so a pending release has to be cleared along
// with the other statics.
HEARTH_STATIC_RESET([] { UIScreens::waitingSquension = false; });

bool Contains(const std::vector<hearth::Handle<hearth::Component>>& list, const hearth::Handle<hearth::Component>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

/// Every component below (and on) the object that is a screen element, switched off ones included, in child order.
void Collect(hearth::Object& object, std::vector<hearth::Handle<hearth::Component>>& out) {
    for (const std::unique_ptr<hearth::Component>& component : object.Components())
        if (dynamic_cast<IScreenElement*>(component.get())) out.emplace_back(component.get());
    for (const hearth::Handle<hearth::Object>& child : object.Children())
        if (child) Collect(*child, out);
}
}  // namespace

// The flag goes up when the wait is made, not when it is awaited. If NextSquension runs in
// between, the flag is already down at the co_await and the step goes on instead of missing its
// release.
UIScreens::WaitSquension::WaitSquension()
    : hearth::WaitAwaiter(hearth::While([] { return UIScreens::waitingSquension; })) {
    waitingSquension = true;
}

void UIScreens::Describe(hearth::Fields& f) {
    f("canvas", canvas);
    f("compositions", compositions);
}

void UIScreens::Setup() {
    BuildElements();
    for (const hearth::Handle<hearth::Component>& element : elements)
        if (IScreenElement* screen = AsElement(element)) screen->Hide(true);
}

void UIScreens::BuildElements() {
    elements.clear();
    for (const hearth::Handle<hearth::Object>& child : Owner().Children())
        if (child) Collect(*child, elements);
}

const std::vector<hearth::Handle<hearth::Component>>& UIScreens::GetElements() {
    if (elements.empty()) BuildElements();
    return elements;
}

IScreenElement* UIScreens::AsElement(const hearth::Handle<hearth::Component>& component) {
    return dynamic_cast<IScreenElement*>(component.Get());
}

hearth::Handle<hearth::Component> UIScreens::ElementOn(const hearth::Handle<hearth::Object>& object) {
    if (!object) return {};
    for (const std::unique_ptr<hearth::Component>& component : object->Components())
        if (dynamic_cast<IScreenElement*>(component.get())) return component.get();
    return {};
}

const UIScreens::CompositionScreen* UIScreens::Composition(TypeScreen type) const {
    for (const CompositionScreen& composition : compositions)
        if (composition.type == type) return &composition;
    return nullptr;
}

// With {A, B} shown, going to a composition {B, C} hides A, leaves B untouched and shows C. The
// immediately flag reaches only Show; elements that leave get Hide(false).
void UIScreens::GoToScreen(TypeScreen typeScreen, bool immediately) {
    readyToScreenSwitch = false;
    // Going to the current screen again must not overwrite the previous one: START_GAME, GAME_HUD,
    // GAME_HUD still leaves START_GAME to go back to.
    if (typeScreen != currentScreen_) previousScreen_ = currentScreen_;
    currentScreen_ = typeScreen;
    if (typeScreen == TypeScreen::NONE) {
        // Hiding may lead a screen to go to another: the list is let go of first.
        std::vector<hearth::Handle<hearth::Component>> hiding = std::exchange(shownElements, {});
        for (const hearth::Handle<hearth::Component>& shown : hiding)
            if (IScreenElement* screen = AsElement(shown)) screen->Hide(false);
    }
    const CompositionScreen* composition = Composition(typeScreen);
    // A type without a composition still becomes the current screen, but apart from NONE the shown
    // elements stay.
    if (!composition) return;
    std::vector<hearth::Handle<hearth::Component>> wanted;
    for (const CompositionScreen::Element& element : composition->elements) {
        hearth::Handle<hearth::Component> component = ElementOn(element.element);
        if (component)
            wanted.push_back(component);
        else
            hearth::log::Error("Screen {}: a composition element is not a screen element",
                               hearth::EnumName(typeScreen));
    }
    // Elements that leave are taken out of shownElements before their Hide runs, so a Hide that
    // calls back into GoToScreen finds them gone from the list and cannot disturb the loop over
    // this local copy.
    std::vector<hearth::Handle<hearth::Component>> leaving;
    for (auto it = shownElements.begin(); it != shownElements.end();) {
        if (Contains(wanted, *it)) {
            ++it;
            continue;
        }
        leaving.push_back(*it);
        it = shownElements.erase(it);
    }
    for (const hearth::Handle<hearth::Component>& shown : leaving)
        if (IScreenElement* screen = AsElement(shown)) screen->Hide(false);
    for (const hearth::Handle<hearth::Component>& component : wanted) {
        // Skips elements that stayed, and a component the composition names twice.
        if (Contains(shownElements, component)) continue;
        AsElement(component)->Show(immediately);
        shownElements.push_back(component);
    }
}

void UIScreens::HideShownAtOnce() {
    for (const hearth::Handle<hearth::Component>& shown : shownElements)
        if (IScreenElement* screen = AsElement(shown)) screen->Hide(true);
    shownElements.clear();
}

// Unlike in GoToScreen, an element shared by the old and the new popup is hidden and then shown
// again.
void UIScreens::PopupScreen(TypeScreen typeScreen, bool immediately) {
    if (typeScreen == TypeScreen::NONE) return;
    currentPopupScreen_ = typeScreen;
    const CompositionScreen* composition = Composition(typeScreen);
    if (!composition) return;
    // A popup that closed itself is not hidden again (hiding it would also undo what its closing restored).
    std::vector<hearth::Handle<hearth::Component>> hiding = std::exchange(shownPopupElements, {});
    for (const hearth::Handle<hearth::Component>& shown : hiding)
        if (IScreenElement* screen = AsElement(shown); screen && screen->IsShowing()) screen->Hide(false);
    for (const CompositionScreen::Element& element : composition->elements) {
        hearth::Handle<hearth::Component> component = ElementOn(element.element);
        if (!component) {
            hearth::log::Error("Popup {}: a composition element is not a screen element", hearth::EnumName(typeScreen));
            continue;
        }
        if (Contains(shownPopupElements, component)) continue;
        AsElement(component)->Show(immediately);
        shownPopupElements.push_back(component);
    }
}

// The canvas is looked for below the manager first, then above, and kept for later calls. Without
// one, only the flag changes.
void UIScreens::IsInteractable(bool interactable) {
    isInteractable = interactable;
    hearth::ui::Canvas* target = canvas.Get();
    if (!target) {
        target = Owner().GetInChildren<hearth::ui::Canvas>(true);
        if (!target) target = Owner().GetInParent<hearth::ui::Canvas>(true);
        canvas = target;
    }
    if (target) target->SetReceivesPointer(interactable);
}

void UIScreens::WaitInteractable(float time) {
    IsInteractable(false);
    StartRoutine(UnlockAfter(time));
}

hearth::Routine UIScreens::UnlockAfter(float time) {
    co_await hearth::WaitRealtime(time);
    IsInteractable(true);
}

// Clearing first stops the old steps and lowers the flag, so a wait made before this call counts
// as released.
void UIScreens::GoToSquension(std::vector<hearth::Routine> squensions) {
    ClearSquension();
    squension_ = StartRoutine(RunSquension(std::move(squensions)));
}

// Takes the steps by value: they then live in the coroutine's frame, whereas a reference would
// dangle once GoToSquension returned.
hearth::Routine UIScreens::RunSquension(std::vector<hearth::Routine> squensions) {
    for (hearth::Routine& step : squensions) co_await std::move(step);
}

void UIScreens::NextSquension() { waitingSquension = false; }

void UIScreens::ClearSquension() {
    StopRoutine(squension_);
    squension_ = {};
    waitingSquension = false;
}

// The handler looks the manager up on each press, so it holds no pointer to the instance of a
// scene that may be gone.
void UIScreens::RegistEventExitGame() {
    ZQ::GameCtrl::OnEscapeKey = [] { PopupExit(); };
}

// Asks the elements themselves rather than the shown lists, since a popup may have closed itself.
bool UIScreens::IsShowing(TypeScreen type) const {
    if (const CompositionScreen* composition = Composition(type))
        for (const CompositionScreen::Element& element : composition->elements)
            if (IScreenElement* screen = AsElement(ElementOn(element.element)); screen && screen->IsShowing())
                return true;
    return false;
}

void UIScreens::PopupExit() {
    UIScreens& screens = Instance();
    if (screens.CurrentScreen() == TypeScreen::PAUSE_HUD || screens.IsShowing(TypeScreen::EXIT_GAME)) return;
    screens.PopupScreen(TypeScreen::EXIT_GAME, false);
}

// Popups replace one another, so opening the tool while the exit popup shows would close that one.
void UIScreens::PopupTool() {
    UIScreens& screens = Instance();
    if (screens.CurrentScreen() == TypeScreen::PAUSE_HUD || screens.IsShowing(TypeScreen::EXIT_GAME) ||
        screens.IsShowing(TypeScreen::TOOL))
        return;
    screens.PopupScreen(TypeScreen::TOOL, false);
}
