/*
 * Empties SDL's event queue and sorts it two ways: pointer, touch, key and text events feed the
 * InputQueue, while window events set flags in the WindowChanges that goes back to the caller.
 * Pointer positions pass through the viewport first, so the queue receives game units. The
 * minimised state belongs to the caller and carries over from one pump to the next.
 */
#include "platform/input/sdl_events.h"

#include <SDL2/SDL.h>

namespace hearth {

// Keep the same minimized variable between calls: it is read as well as written, and a return to
// view is reported by comparing with its old value. The flags in changes start at false on each
// call.
WindowChanges PumpEvents(InputQueue& input, const Viewport& viewport, bool& minimized) {
    WindowChanges changes;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: changes.quit = true; input.Quit(); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. The finger
                // cases below handle those touches, so without this test one tap would press
                // twice.
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.PointerDown(viewport.PointsToUnits({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.PointerUp(viewport.PointsToUnits({float(event.button.x), float(event.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.PointerMove(viewport.PointsToUnits({float(event.motion.x), float(event.motion.y)}));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                input.SetFingers(SDL_GetNumTouchFingers(event.tfinger.touchId));
                // Touch positions are 0..1 of the window; one finger steers.
                int w = 0, h = 0;
                // SDL_GetWindowSize answers in points, which is what PointsToUnits expects: in a
                // window 540 points wide, a touch at x 0.5 becomes 270.
                if (SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID)) SDL_GetWindowSize(window, &w, &h);
                Vec2 units = viewport.PointsToUnits({event.tfinger.x * float(w), event.tfinger.y * float(h)});
                if (event.type == SDL_FINGERDOWN) input.PointerDown(units);
                else if (event.type == SDL_FINGERUP) input.PointerUp(units);
                else input.PointerMove(units);
                break;
            }
            case SDL_KEYUP:
                // SDL's letter keycodes are the lower-case ASCII codes, so the cast yields 'a' to
                // 'z' whether or not Shift is held.
                if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
                    input.SetLetter(static_cast<char>(event.key.keysym.sym), false);
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
                    input.SetLetter(static_cast<char>(event.key.keysym.sym), true);
                switch (event.key.keysym.sym) {
                    case SDLK_ESCAPE:
                        if (event.key.repeat) break;  // Held, it is still one press of the back key.
                        input.Back();
                        // Escape goes out twice, as back and as an edit key; the phone's back key
                        // below sends back alone.
                        input.Key(EditKey::Escape);
                        break;
                    case SDLK_AC_BACK:
                        if (!event.key.repeat) input.Back();
                        break;
                    // The edit keys don't test for repeat, so holding Backspace keeps adding keys.
                    case SDLK_BACKSPACE: input.Key(EditKey::Backspace); break;
                    case SDLK_DELETE: input.Key(EditKey::Delete); break;
                    case SDLK_LEFT: input.Key(EditKey::Left); break;
                    case SDLK_RIGHT: input.Key(EditKey::Right); break;
                    case SDLK_HOME: input.Key(EditKey::Home); break;
                    case SDLK_END: input.Key(EditKey::End); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: input.Key(EditKey::Enter); break;
                    default: break;
                }
                break;
            case SDL_TEXTINPUT: input.Text(event.text.text); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // SDL can send both events for one resize; they set the same flag, so the
                    // caller sees a single change.
                    case SDL_WINDOWEVENT_RESIZED: changes.resized = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimized = true;
                        input.FocusLost();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                        // One return to view can bring several of these events. The first clears
                        // minimized, so the rest, and an ordinary expose of a visible window,
                        // don't report a restore.
                        if (minimized) changes.restored = true;
                        minimized = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: input.FocusLost(); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    // Taken after the loop, so a window minimised and restored within one pump reports restored
    // true and minimized false.
    changes.minimized = minimized;
    return changes;
}

void SetTextInput(bool on) {
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace hearth
