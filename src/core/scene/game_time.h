#pragma once
// The game's time scale as the dialogs and the slow-downs share it. A dialog stops game time and, when the last one
// goes, gives back the scale the game would run at by then: a slow-down that goes on under a dialog (a tip easing
// time away and back on real time) only changes that scale, so it neither runs the game under the dialog nor leaves
// it at a fraction of its speed once the dialog has gone.
//
//     float found = GameTime::Stop();   // a dialog opens
//     GameTime::SetScale(0.5f);         // a slow-down steps meanwhile: kept for later, time stays stopped
//     GameTime::Resume();               // the dialog goes: the game runs at 0.5

class GameTime {
public:
    /// Sets the world's time scale, or, while a dialog holds time, the scale it will give back.
    static void SetScale(float scale);
    /// The scale the game runs at, or will run at once no dialog holds time.
    static float Scale();
    /// A dialog stops game time. Returns the scale it found (the one to give back, if a dialog already held time).
    static float Stop();
    /// A dialog that stopped time has gone; the last one gives back the scale.
    static void Resume();
    static bool IsStopped();
    /// No dialog holds time, and the game runs at full speed (the scene starts again).
    static void Reset();
};

/// One holder's stop of game time (a dialog's): taken at most once until it is let go, so that a dialog shown twice
/// or hidden twice never unbalances the count of holds.
class GameTimeHold {
public:
    /// Stops game time unless this holder already does. Returns the scale found when it took hold.
    float Take();
    /// Gives time back if this holder stopped it.
    void Release();
    bool Held() const { return held_; }
    /// Lets go without giving time back: the scene starts again (GameTime::Reset) and nothing is left to resume.
    void Forget() { held_ = false; }

private:
    bool held_ = false;
    float found_ = 1.f;
};
