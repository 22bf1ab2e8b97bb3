#include "controls/pick_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace {

// Fusion opens the list as a menu over the field, as tall as all entries, and ignores the
// number of visible entries; the plain drop-down list below the field honours it.
class DropDownListStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

// On the application's style, however it was chosen, as the other controls are.
PickList::PickList() {
  auto* style = new DropDownListStyle(QApplication::style()->name());
  style->setParent(this);
  setStyle(style);
  // The open list selects the entry shown; assistive technology reads the selection from the
  // list also while it is closed.
  connect(this, &QComboBox::currentIndexChanged, [this](int index) {
    view()->selectionModel()->setCurrentIndex(model()->index(index, modelColumn()),
                                              QItemSelectionModel::ClearAndSelect);
  });
}

QRect PickList::ShownLine() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = EditField(option);
  const int height = fontMetrics().height();
  return QRect(field.x() + 1, field.center().y() + 1 - height / 2, 0, height);
}

void PickList::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The focus frame shows however the focus came, not only after Tab.
  if (hasFocus()) option.state |= QStyle::State_KeyboardFocusChange;
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.fillRect(EditField(option), palette().color(QPalette::Base));
  // The entry in the text colour of that field: a style that highlights a focused field writes
  // its entry in the highlight's text colour, and the field no longer shows the highlight.
  option.palette.setColor(QPalette::HighlightedText, palette().color(QPalette::Text));
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  if (hasFocus()) DrawFocusInField(painter, option);
}

// Where the style shows the focus inside the field, as windows does with a dotted frame, the
// flat field has covered it: it is drawn again. A style that frames the field instead, as fusion
// does, draws no such frame for a field that asks without the keyboard's focus change.
void PickList::DrawFocusInField(QStylePainter& painter, const QStyleOptionComboBox& option) const {
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.state &= ~QStyle::State_KeyboardFocusChange;
  focus.rect = style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &option, this);
  focus.backgroundColor = palette().color(QPalette::Base);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void PickList::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool letter = text.size() == 1 && text[0].isLetterOrNumber() &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!letter) {
    typed_.clear();
    return QComboBox::keyPressEvent(event);
  }
  TypeLetter(text[0].toLower());
}

// The same letter again goes on to the next entry with it, however fast; other letters typed
// quickly search for the beginning typed so far.
void PickList::TypeLetter(QChar letter) {
  const bool quick =
      sinceTyped_.isValid() && sinceTyped_.elapsed() < QApplication::keyboardInputInterval();
  sinceTyped_.start();
  const bool sameAgain = quick && typed_.count(letter) == typed_.size();
  typed_ = quick ? typed_ + letter : QString(letter);
  if (quick && !sameAgain)
    Pick(Find(typed_, std::max(currentIndex(), 0)));
  else
    Pick(Find(QString(letter), currentIndex() + 1));
}

// The first entry from `start` on, round to the beginning, that begins with the text.
int PickList::Find(const QString& beginning, int start) const {
  for (int k = 0; k < count(); ++k) {
    const int i = (start + k) % count();
    if (itemText(i).startsWith(beginning, Qt::CaseInsensitive)) return i;
  }
  return -1;
}

void PickList::Pick(int index) {
  if (index < 0 || index == currentIndex()) return;
  setCurrentIndex(index);
  emit activated(index);
}

QRect PickList::EditField(const QStyleOptionComboBox& option) const {
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}
