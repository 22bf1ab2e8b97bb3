#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "forms/window_move.h"

namespace {

// The window system as the move sees it, writing down what it is asked.
class RecordedEffects : public WindowMove::Effects {
 public:
  bool systemMoves = false;
  bool startTaken = false;  // whether the window system takes a move it is asked for
  bool leftHeld = true;     // as the window system tells it
  std::vector<std::string> asked;

  bool SystemMovesWindows() const override { return systemMoves; }
  int DragDistance() const override { return 4; }
  bool LeftButtonHeld() const override { return leftHeld; }
  void AfterPendingInput() override { asked.push_back("after input"); }
  bool StartSystemMove(TPoint press) override {
    asked.push_back("start " + Text(press));
    return startTaken;
  }
  void CancelSystemMove() override { asked.push_back("cancel"); }
  void MoveWindowTo(TPoint place) override { asked.push_back("move " + Text(place)); }

 private:
  static std::string Text(TPoint point) {
    return std::to_string(point.X) + "," + std::to_string(point.Y);
  }
};

// One input: a press on the caption at a point (the window at 100,100), the pending input
// handled, a motion to a point with the left button held or not, a release. `taken` is whether
// the move took a motion or release from the surface.
struct Step {
  enum Kind { Press, Pending, Motion, MotionUp, Release } kind;
  TPoint at{};
  bool taken = true;
};

struct MoveCase {
  const char* name;
  bool systemMoves;
  bool startTaken;
  bool leftHeld;
  std::vector<Step> steps;
  WindowMove::State last;
  std::vector<std::string> asked;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
  *out << c.name;
}

using State = WindowMove::State;

class WindowMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(WindowMoveTest, AsksWhatTheInputMeans) {
  const MoveCase& c = GetParam();
  RecordedEffects effects;
  effects.systemMoves = c.systemMoves;
  effects.startTaken = c.startTaken;
  effects.leftHeld = c.leftHeld;
  WindowMove move(effects);
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::Press:
        move.Press(step.at, {100, 100});
        break;
      case Step::Pending:
        move.PendingInputHandled();
        break;
      case Step::Motion:
      case Step::MotionUp:
        EXPECT_EQ(move.Motion(step.at, step.kind == Step::Motion), step.taken)
            << "motion to " << step.at.X << "," << step.at.Y;
        break;
      case Step::Release:
        EXPECT_EQ(move.Release(), step.taken) << "release";
        break;
    }
  }
  EXPECT_EQ(move.Current(), c.last);
  EXPECT_EQ(effects.asked, c.asked);
}

// Without a window manager the window follows a drag past the drag distance (4, counted along
// both axes); a window system that moves windows is asked at the press, once the input read is
// handled, and only while the button is still down.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMoveTest,
    testing::Values(
        MoveCase{"TapIsAClick",
                 false,
                 false,
                 true,
                 {{Step::Press, {10, 10}}, {Step::Release}},
                 State::Idle,
                 {}},
        MoveCase{"ShortDragStaysArmed",
                 false,
                 false,
                 true,
                 {{Step::Press, {10, 10}}, {Step::Motion, {12, 11}}},
                 State::Armed,
                 {}},
        MoveCase{"DragFollowsFromThePress",
                 false,
                 false,
                 true,
                 {{Step::Press, {10, 10}},
                  {Step::Motion, {13, 11}},
                  {Step::Motion, {15, 20}},
                  {Step::Release}},
                 State::Idle,
                 {"start 10,10", "move 103,101", "move 105,110"}},
        MoveCase{
            "ButtonUpEndsTheDrag",
            false,
            false,
            true,
            {{Step::Press, {10, 10}}, {Step::MotionUp, {30, 10}}, {Step::Motion, {40, 10}, false}},
            State::Idle,
            {}},
        MoveCase{"MotionWithoutPressIsTheSurfaces",
                 false,
                 false,
                 true,
                 {{Step::Motion, {30, 10}, false}, {Step::Release, {}, false}},
                 State::Idle,
                 {}},
        MoveCase{"SystemAskedAtThePressAndCancelledAtRelease",
                 true,
                 true,
                 true,
                 {{Step::Press, {10, 10}},
                  {Step::Pending},
                  {Step::Motion, {40, 10}, false},
                  {Step::Release}},
                 State::Idle,
                 {"after input", "start 10,10", "cancel"}},
        MoveCase{"TapReleasedBeforeTheAskStaysAClick",
                 true,
                 true,
                 true,
                 {{Step::Press, {10, 10}}, {Step::Release}, {Step::Pending}},
                 State::Idle,
                 {"after input"}},
        MoveCase{"ButtonAlreadyUpAsksNothing",
                 true,
                 true,
                 false,
                 {{Step::Press, {10, 10}}, {Step::Pending}, {Step::Motion, {40, 10}, false}},
                 State::Armed,
                 {"after input"}},
        MoveCase{
            "SystemRefusingLeavesTheWindowFollowing",
            true,
            false,
            true,
            {{Step::Press, {10, 10}}, {Step::Pending}, {Step::Motion, {11, 12}}, {Step::Release}},
            State::Idle,
            {"after input", "start 10,10", "move 101,102"}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
