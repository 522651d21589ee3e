#pragma once

#include <array>
#include <string_view>

#include "design/control_layout.h"
#include "design/control_name.h"
#include "highscores/made_up_rows.h"

namespace brevix {

// "Todays high Scores", the window Form1, as it was designed.

// The designer's names of the window and its controls.
namespace high_score_window {
inline constexpr ControlName Form1{"Form1"};
inline constexpr ControlName Frame1{"Frame1"}, Frame2{"Frame2"}, Frame3{"Frame3"};
inline constexpr ControlName Command1{"Command1"};
// What the window and its button are, for the code beyond the table.
inline constexpr ControlName Window = Form1, OkButton = Command1;
inline constexpr ControlName Name1{"Name1"}, Name2{"Name2"}, Name3{"Name3"}, Name4{"Name4"},
    Name5{"Name5"}, Name6{"Name6"};
inline constexpr ControlName score1{"score1"}, score2{"score2"}, score3{"score3"}, score4{"score4"},
    score5{"score5"}, score6{"score6"};
}  // namespace high_score_window

inline constexpr WindowLayout kHighScoreWindowLayout = {Words("HighScores", "Todays high Scores"),
                                                        {5040, 2100, 4275, 2595}};

// The names' column, the scores' column, and the strip with "ok". Name4's
// box reaches into Name5's; Name5 is made later, so it lies on top. The
// labels' texts as designed are written over before the window shows.
// clang-format off
inline constexpr std::array kHighScoreControls = {
    ControlLayout{high_score_window::Frame1, ControlKind::Frame, high_score_window::Form1, {60, 60, 2115, 1815}, Words("HighScores", "Name")},
    ControlLayout{high_score_window::Frame2, ControlKind::Frame, high_score_window::Form1, {2220, 60, 1995, 1815}, Words("HighScores", "Score")},
    ControlLayout{high_score_window::Frame3, ControlKind::Frame, high_score_window::Form1, {60, 1920, 4155, 675}, {}},
    ControlLayout{high_score_window::Command1, ControlKind::Button, high_score_window::Frame3, {1500, 180, 1275, 435}, Words("HighScores", "ok")},
    ControlLayout{high_score_window::Name1, ControlKind::Label, high_score_window::Frame1, {60, 300, 1875, 255}, AsWritten("name")},
    ControlLayout{high_score_window::Name2, ControlKind::Label, high_score_window::Frame1, {60, 540, 1995, 255}, AsWritten("name")},
    ControlLayout{high_score_window::Name3, ControlKind::Label, high_score_window::Frame1, {60, 780, 1995, 195}, AsWritten("name")},
    ControlLayout{high_score_window::Name4, ControlKind::Label, high_score_window::Frame1, {60, 1020, 1995, 375}, AsWritten("name")},
    ControlLayout{high_score_window::Name5, ControlKind::Label, high_score_window::Frame1, {60, 1260, 1995, 255}, AsWritten("name")},
    ControlLayout{high_score_window::Name6, ControlKind::Label, high_score_window::Frame1, {60, 1500, 1995, 255}, AsWritten("name")},
    ControlLayout{high_score_window::score1, ControlKind::Label, high_score_window::Frame2, {60, 300, 1875, 255}, AsWritten("dfsd")},
    ControlLayout{high_score_window::score2, ControlKind::Label, high_score_window::Frame2, {60, 540, 1875, 255}, AsWritten("sdf")},
    ControlLayout{high_score_window::score3, ControlKind::Label, high_score_window::Frame2, {60, 780, 1815, 195}, AsWritten("hf")},
    ControlLayout{high_score_window::score4, ControlKind::Label, high_score_window::Frame2, {60, 1020, 1875, 255}, AsWritten("fh")},
    ControlLayout{high_score_window::score5, ControlKind::Label, high_score_window::Frame2, {60, 1260, 1755, 255}, AsWritten("sdf")},
    ControlLayout{high_score_window::score6, ControlKind::Label, high_score_window::Frame2, {60, 1500, 1875, 255}, AsWritten("sdf")},
};
// clang-format on

// Row 1 is the player's; the made-up rows follow it.
inline constexpr int kFirstMadeUpRow = 2;
inline constexpr int kHighScoreRowCount = kFirstMadeUpRow - 1 + kMadeUpRowCount;

// Each row's name and score labels, from the top.
struct HighScoreRowLayout {
  ControlName name, score;
};
inline constexpr std::array<HighScoreRowLayout, kHighScoreRowCount> kHighScoreRows = {{
    {high_score_window::Name1, high_score_window::score1},
    {high_score_window::Name2, high_score_window::score2},
    {high_score_window::Name3, high_score_window::score3},
    {high_score_window::Name4, high_score_window::score4},
    {high_score_window::Name5, high_score_window::score5},
    {high_score_window::Name6, high_score_window::score6},
}};

}  // namespace brevix
