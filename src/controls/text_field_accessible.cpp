/*
 * Gives the text field of an input dialog its own accessible object, handed out by a factory
 * hooked into Qt. Once the factory is installed, Qt asks it for an interface to an object, and its
 * null answer leaves the object to Qt's other factories. The interface keeps no copy of the text,
 * cursor or selection: its methods go to the live widget through Field(). Offsets count QString's
 * 16-bit units, and a range stops before its end.
 */
#include "controls/text_field_accessible.h"

#include <QAccessibleWidget>
#include <QInputDialog>
#include <QLineEdit>

namespace brevix {
namespace {

// A single-line text field as a screen reader reads and edits it, its text
// one run with no attributes of its own.
class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit TextFieldAccessible(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  // Until its dialog shows, the field is not there for a screen reader:
  // what the dialog writes into it as it is made up, the default name and
  // its selection, is told from no object at all, rather than heard before
  // the dialog and then again with it.
  bool isValid() const override { return QAccessibleWidget::isValid() && Field()->isVisible(); }

  // The result is a bare pointer, so each cast must first move `this` to the base asked for; the
  // bases lie at different addresses in the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value && Field()->echoMode() == QLineEdit::Normal) {
      return Field()->text();
    }
    return QAccessibleWidget::text(type);
  }
  void setText(QAccessible::Text type, const QString& text) override {
    if (type == QAccessible::Value) {
      Field()->setText(text);
    } else {
      QAccessibleWidget::setText(type, text);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Field()->isReadOnly();
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  // Text.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Field()->hasSelectedText()) return;
    *start = Field()->selectionStart();
    *end = *start + static_cast<int>(Field()->selectedText().size());
  }
  // A line edit has at most one selection, numbered 0; the methods that take an index ignore
  // others.
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Field()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Field()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    // With 3 and 2 the length below would be -1, which mid() takes as all the rest.
    if (start > end) return {};
    return Field()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Field()->text().size()); }
  QRect characterRect(int offset) const override {
    const QFontMetrics metrics(Field()->font());
    const QRect inside = Field()->contentsRect();
    const int left = inside.left() + metrics.horizontalAdvance(Field()->text().left(offset));
    const QRect box(left, inside.top(), metrics.horizontalAdvance(Field()->text().mid(offset, 1)),
                    inside.height());
    return QRect(Field()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }
  // A line edit keeps its cursor in view, so moving the cursor to `start` scrolls there.
  void scrollToSubstring(int start, int /*end*/) override { Field()->setCursorPosition(start); }
  QString attributes(int offset, int* start, int* end) const override {
    // One plain run over the whole text.
    const int count = characterCount();
    // The offset just past the last letter counts too, as the cursor can stand there: "Guest"
    // takes 0 to 5.
    if (offset < 0 || offset > count) {
      *start = *end = -1;
      return {};
    }
    *start = 0;
    *end = count;
    return {};
  }

  // Editing.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // Insertions and deletions come through here as well. The edit is made on a copy, and setText
  // puts it in the field: 1 to 3 of "Guest" replaced by "a" gives "Gast".
  void replaceText(int start, int end, const QString& text) override {
    Field()->setText(Field()->text().replace(start, end - start, text));
  }

 private:
  // The cast holds because the constructor takes only a QLineEdit.
  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* TextFieldFactory(const QString& /*class_name*/, QObject* object) {
  auto* field = qobject_cast<QLineEdit*>(object);
  // The dialog must be the direct parent, so a spin box's inner field is passed over.
  if (field == nullptr || qobject_cast<QInputDialog*>(field->parent()) == nullptr) return nullptr;
  return new TextFieldAccessible(field);
}

}  // namespace

void ReadInputDialogFieldsWhole() {
  // The static's initialiser runs once, so later calls install nothing; the comma supplies a
  // value, as installFactory returns none.
  static const bool factory_installed = (QAccessible::installFactory(&TextFieldFactory), true);
  (void)factory_installed;
}

}  // namespace brevix
