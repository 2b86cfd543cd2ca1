#pragma once

namespace engine {

// How fast the desktop loop runs. Busy (60 frames a second) while one of the game's own
// sprites moves fast, or, for a while after the player's last input, while the picture keeps
// changing or the game's timed steps keep falling due; otherwise idle (15 a second), which
// keeps a pet breathing in its room smooth enough at a fraction of the cost. Input wakes the
// loop at once whatever the rate, so the lower rates add no delay to a tap.
//
// Fast motion of a decoration (a sprite its scene marks as one: the pet and its toy hopping
// beside a board or under an end panel) asks for 30 a second only, the decoration rate: every
// pass costs about what a bare SDL window's present at 60 a second already does, and a hop
// reads as smooth at half of it. The rate is the scene's choice, never the loop's guess from
// input: the runner's ground scrolling while the player waits for the next obstacle is the
// game's own motion and keeps 60. While the player acts, a change to the picture beyond its
// decorations (a swap sliding, a fall, a card turning, a label or a button changing) asks for
// the busy rate at once; a frame in which only decorations changed does not, so between swaps
// a board with the pet hopping beside it runs at the decoration rate, or sooner when the game's
// next timed step is due. The draw list tells the two kinds of change apart in the walk that
// finds its changed rectangles (DrawList::changedBeyondDecoration).
//
// After input, the quiet stretches of play (a swap waiting to be settled, a board waiting to
// refill) are not run at the busy rate: the loop sleeps until the game's next timed step is
// due, and runs busy again from the frame that step ran in, so a fall starts as soon after
// its wait as it did when every pass was busy.
class FramePacer {
 public:
  static constexpr double kBusyFrameSeconds = 1.0 / 60.0;
  static constexpr double kIdleFrameSeconds = 1.0 / 15.0;
  static constexpr double kDecorationFrameSeconds = 1.0 / 30.0;
  // How long after the last input a changing picture or a timed step keeps the loop busy.
  static constexpr double kInputGraceSeconds = 1.5;
  // Canvas pixels a second above which motion counts as fast (a sixth of the screen's width).
  static constexpr float kFastCanvasPxPerSecond = 180.0f;
  // How long fast motion holds its rate through frames that show it standing still: a pass in
  // which no physics step fell (the runner's ground), a hop at its top.
  static constexpr double kFastMotionHoldSeconds = 0.1;
  // The game's own motion holds it only while the game's picture keeps changing: a frame that
  // shows no change of the game's this long after the last one that did ends the hold (a swapped
  // piece has landed), which spares the landing's tenth of a second of busy passes. A physics
  // step falls every 0.02 s, so the runner's ground never stands still that long.
  static constexpr double kStandingStillSeconds = 0.025;

  // What one frame showed.
  struct Frame {
    // Its start and length, seconds.
    double start = 0.0;
    double seconds = 0.0;
    // Input came before it.
    bool input = false;
    // How far the fastest of the game's sprites, and of the decorations, moved in it, canvas px.
    float largestMovePx = 0.0f;
    float largestDecorationMovePx = 0.0f;
    // Its picture differs from the one before in more than its decorations.
    bool changed = false;
    // A timed step of the game (the end of a routine's wait, a delayed destroy) fell due in it.
    bool stepRan = false;
  };

  void Record(const Frame& frame);
  // Seconds from the last recorded frame's start to the next one's, when the game's next
  // timed step is due `untilStep` seconds after that start (infinity when none is waiting).
  double Interval(double untilStep) const;
  bool busy() const { return busy_; }

 private:
  double lastInput_ = -1e9;
  double lastFast_ = -1e9;
  double lastChange_ = -1e9;
  double lastDecorationFast_ = -1e9;
  bool busy_ = true;
  bool attending_ = true;
  bool decorating_ = false;
};

}  // namespace engine
