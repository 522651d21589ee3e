#pragma once

#include <QPointer>
#include <QWidget>

#include "core/high_scores.h"
#include "core/runtime_services.h"

namespace brevix {

// "Todays high Scores": six rows of a name and a score.
// A screen reader takes it for a dialog, and as it opens reads the rows from
// its description, in order, before the "ok" that has the focus.
class HighScoreWindow : public QWidget {
  Q_OBJECT

 public:
  HighScoreWindow();

  // Rows count from 1, the player's row at the top.
  void WriteRow(int row, const QString& name, const QString& score);

 signals:
  // The window system's close control was used.
  void CloseRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString RowsRead() const;
};

// Loads, fills and unloads the high-score window. The window exists only
// while it is loaded: each load makes up new rows.
class HighScoreBoard : public HighScores {
 public:
  explicit HighScoreBoard(RuntimeServices& services) : services_(services) {}
  ~HighScoreBoard() override;

  // Loads the window if it is not loaded, writes row 1 and shows it modeless.
  void ShowHighScores(std::string_view name, std::string_view score) override;

  // The loaded window, or none.
  HighScoreWindow* Window() const { return form_; }

 private:
  void Load();
  // What the window's Load event runs: the made-up rows 2 to 6.
  void FillMadeUpRows();
  // "ok" and the close control: hide, then unload.
  void CloseHighScores();

  RuntimeServices& services_;
  QPointer<HighScoreWindow> form_;
};

}  // namespace brevix
