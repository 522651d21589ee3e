#pragma once

#include <QLabel>

namespace brevix {

// A label that shows one board field as plain text. Like the labels the game
// was designed with, it raises a change notification on every write of its
// text, even one that leaves the text as it was.
class BoardLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  void Write(const QString& text) {
    setText(text);
    emit Change();
  }

 signals:
  void Change();
};

}  // namespace brevix
