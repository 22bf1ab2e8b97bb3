/*
 * Reads forms from text, asks Qt for the accessible interfaces of their widgets and checks the
 * tree behind them: roles, names, texts, positions, actions and how long an interface lives. The
 * fixture reads kForm under a Russian default locale and shows it. Tests then reach the nodes
 * through FormInterface() and Child(), and the controls behind them through Find(). A change made
 * on one side is looked for on the other: a caption in the node, an action in the control.
 * Interfaces sit in Qt's cache and go with their control, so it is a node's id that is kept across
 * a deletion, not its pointer.
 */
#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/control_widget.h"
#include "forms/message_box.h"
#include "vcl/comctrls.h"
#include "vcl/control_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vt = vcl::testing;

namespace {

// What a screen reader gets of a form: the painted children among the windowed ones.
constexpr char kForm[] = R"(object f: TForm
  Caption = 'Form'
  object Background: TImage
    Left = 0
    Top = 0
    Width = 300
    Height = 200
  end
  object Caption: TLabel
    Left = 10
    Top = 10
    Caption = 'Дата'
    FocusControl = Field
  end
  object Verdict: TLabel
    Left = 10
    Top = 100
    AccessibleRole = arNotification
  end
  object Go: TImage
    Left = 200
    Top = 150
    Width = 30
    Height = 20
    AccessibleName = 'Выход'
    AccessibleDescription = 'Клавиша Ctrl+Q'
    AccessibleRole = arButton
    OnClick = Clicked
  end
  object Field: TDateTimePicker
    Left = 10
    Top = 30
    Width = 137
    Height = 21
    Date = '1980-03-11'
    OnChange = Changed
  end
  object Months: TComboBox
    Left = 10
    Top = 60
    Width = 145
    Height = 21
    Items.Strings = (
      'Январь'
      'Февраль'
      'Март')
  end
end
)";

// One child of the form as a value. The defaulted equality lets a whole list of children be
// compared at once, order included.
struct Node {
  QAccessible::Role role;
  QString name;
  bool operator==(const Node&) const = default;
};

// GoogleTest prints a Node through this when a comparison fails; the role comes out as its number,
// the name as UTF-8.
std::ostream& operator<<(std::ostream& out, const Node& node) {
  return out << node.role << " '" << node.name.toStdString() << "'";
}

class AccessibilityTest : public ControlTest {
 protected:
  // The locale comes first: a date picker takes the locale it is created in, and Read() creates
  // the one in kForm. A default-constructed QLocale is the current default, so saved_ holds what
  // TearDown puts back.
  void SetUp() override {
    saved_ = QLocale();
    QLocale::setDefault(QLocale("ru_RU"));
    Form().Read(kForm);
    ShowForm();
  }
  void TearDown() override { QLocale::setDefault(saved_); }

  // Asks anew at each call. Qt caches one interface per object, so as long as the widget lives the
  // answer is the same pointer.
  QAccessibleInterface* FormInterface() {
    return QAccessible::queryAccessibleInterface(WidgetOf(Form()));
  }
  // Takes the first child, in tree order, that matches both role and name. The role is needed too:
  // in kForm the label and the date field are both called "Дата". A miss is recorded as a failure
  // with the node sought, and gives null.
  QAccessibleInterface* Child(QAccessible::Role role, const QString& name) {
    QAccessibleInterface* form = FormInterface();
    for (int i = 0; i < form->childCount(); ++i) {
      QAccessibleInterface* child = form->child(i);
      if (child->role() == role && child->text(QAccessible::Name) == name) return child;
    }
    ADD_FAILURE() << "no child " << Node{role, name};
    return nullptr;
  }
  // Null when the component found is not a Control, as the cast is checked at run time.
  template <class Control>
  Control* Find(const char* name) {
    return dynamic_cast<Control*>(Form().FindComponent(name));
  }

 private:
  QLocale saved_;
};

TEST_F(AccessibilityTest, TheFormListsItsPaintedAndWindowedChildrenWithTheirRolesAndNames) {
  // kForm has six components and the tree five children: Background has neither a role nor a name
  // and is left out. The date field takes its name "Дата" from the label whose FocusControl it is,
  // while the list has no such label and stays nameless.
  QAccessibleInterface* form = FormInterface();
  EXPECT_EQ(form->role(), QAccessible::Window);
  std::vector<Node> children;
  for (int i = 0; i < form->childCount(); ++i) {
    children.push_back({form->child(i)->role(), form->child(i)->text(QAccessible::Name)});
    // Index and parent must lead back to where the child came from, since a reader walks the tree
    // both ways.
    EXPECT_EQ(form->indexOfChild(form->child(i)), i);
    EXPECT_EQ(form->child(i)->parent(), form);
  }
  // The picture without a role is decoration; the empty label is there, and shows nothing.
  const std::vector<Node> expected = {{QAccessible::StaticText, "Дата"},
                                      {QAccessible::Notification, ""},
                                      {QAccessible::Button, "Выход"},
                                      {QAccessible::SpinBox, "Дата"},
                                      {QAccessible::ComboBox, ""}};
  EXPECT_EQ(children, expected);
  EXPECT_TRUE(form->child(1)->state().invisible);
  EXPECT_FALSE(form->child(0)->state().invisible);

  QAccessibleInterface* button = Child(QAccessible::Button, "Выход");
  EXPECT_EQ(button->text(QAccessible::Description), "Клавиша Ctrl+Q");
  // Accessible rectangles are in screen coordinates, so Go's Left and Top, 200 and 150, are mapped
  // through the form's widget first.
  const QPoint origin = WidgetOf(Form())->mapToGlobal(QPoint(200, 150));
  EXPECT_EQ(button->rect(), QRect(origin, QSize(30, 20)));
  // The point is (205, 155) in the form, which the 300 by 200 Background covers as well; the
  // button must be found there, not the decoration.
  EXPECT_EQ(form->childAt(origin.x() + 5, origin.y() + 5), button);
}

TEST_F(AccessibilityTest, PressRunsTheClickFromTheMessageLoop) {
  QAccessibleActionInterface* button = Child(QAccessible::Button, "Выход")->actionInterface();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  // The action only queues the click. The handler must not have run when doAction returns, hence
  // the zero before ProcessEvents and the one after it.
  button->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Form().clicks, 0);
  vt::ProcessEvents();
  EXPECT_EQ(Form().clicks, 1);
  EXPECT_EQ(FormInterface()->child(0)->actionInterface(), nullptr) << "a label has no press";
}

// The press waits for the message loop; a control that has gone by then, alone or with its
// form, is not pressed, nor is one made since in its place.
TEST_F(AccessibilityTest, APressOfAControlThatGoesBeforeTheLoopRunsIsDropped) {
  // Both ways to go take the same path up to the deletion; the queued press is then pending with
  // its target gone.
  for (const bool formGoes : {false, true}) {
    int clicks = 0;
    auto form = std::make_unique<TForm>(nullptr);
    const auto place = [&] {
      // The form is both owner and parent, so resetting the form takes the control along. Old and
      // new control count into the same clicks, so a press that reached either of them would show.
      auto* button = new TImage(form.get());
      button->SetParent(form.get());
      button->SetBounds(10, 10, 30, 20);
      button->SetAccessibleRole(arButton);
      button->OnClick = [&clicks](TObject*) { ++clicks; };
      return button;
    };
    TImage* button = place();
    // Belongs to the form's widget: it outlives the button and is asked again after the
    // replacement, but must not be touched once the form is reset.
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(WidgetOf(*form));
    ASSERT_EQ(surface->childCount(), 1);
    surface->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (formGoes) {
      form.reset();
    } else {
      delete button;
      // The allocator mostly gives the new control the memory of the one that went.
      place();
      ASSERT_EQ(surface->childCount(), 1);
    }
    // A press still pending would be delivered here.
    vt::ProcessEvents();
    EXPECT_EQ(clicks, 0) << (formGoes ? "the form went" : "the control went");
  }
}

// The events that announce it need a platform that listens; the end-to-end case hears them.
// A label that shows again is a new object, so that nothing a reader read of it hidden stays.
TEST_F(AccessibilityTest, ALabelShowsWhileItHasAWordAndComesBackAsANewObject) {
  // An id can be looked up after its interface is gone, which a pointer cannot; a null answer then
  // proves that the old object went.
  const QAccessible::Id hidden = QAccessible::uniqueId(FormInterface()->child(1));
  EXPECT_TRUE(FormInterface()->child(1)->state().invisible);
  Find<TLabel>("Verdict")->SetCaption("девочка");
  EXPECT_EQ(QAccessible::accessibleInterface(hidden), nullptr);
  QAccessibleInterface* verdict = FormInterface()->child(1);
  EXPECT_NE(QAccessible::uniqueId(verdict), hidden);
  EXPECT_EQ(verdict->text(QAccessible::Name), "девочка");
  EXPECT_FALSE(verdict->state().invisible);
  const QAccessible::Id shown = QAccessible::uniqueId(verdict);
  // The same text again leaves the label shown, so the object and its id stay.
  Find<TLabel>("Verdict")->SetCaption("девочка");
  EXPECT_EQ(QAccessible::uniqueId(FormInterface()->child(1)), shown) << "told again, not renewed";
  Find<TLabel>("Verdict")->SetCaption("");
  // Hiding does not renew the object, so the pointer taken above still serves here. The next
  // caption shows the label again and replaces it, which is why the last check asks for the child
  // anew.
  EXPECT_TRUE(verdict->state().invisible);
  Find<TLabel>("Verdict")->SetCaption("мальчик");
  // A label with a word is still invisible when the control itself is hidden: both conditions
  // count.
  Find<TLabel>("Verdict")->Hide();
  EXPECT_TRUE(FormInterface()->child(1)->state().invisible);
}

TEST_F(AccessibilityTest, AControlThatGoesLeavesTheTree) {
  const int before = FormInterface()->childCount();
  QAccessibleInterface* button = Child(QAccessible::Button, "Выход");
  // Taken before the deletion, because the interface cannot be asked afterwards.
  const QAccessible::Id id = QAccessible::uniqueId(button);
  delete Find<TImage>("Go");
  EXPECT_EQ(FormInterface()->childCount(), before - 1);
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

TEST_F(AccessibilityTest, TheDateFieldSpeaksItsDateAndStepsTheFieldWithTheCursor) {
  QAccessibleInterface* field = Child(QAccessible::SpinBox, "Дата");
  ASSERT_NE(field->textInterface(), nullptr);
  const QString shown = field->textInterface()->text(0, field->textInterface()->characterCount());
  EXPECT_EQ(shown, "11 марта 1980 г.");
  EXPECT_EQ(field->text(QAccessible::Value), shown);
  ASSERT_NE(field->valueInterface(), nullptr);
  // The number is that of the field with the cursor, here the day: 11 now, and at most 31 because
  // March has that many days.
  EXPECT_EQ(field->valueInterface()->currentValue().toDouble(), 11.0);
  EXPECT_EQ(field->valueInterface()->maximumValue().toDouble(), 31.0);

  // The field chosen is the selection; each character stands where it is painted, in order.
  QAccessibleTextInterface* text = field->textInterface();
  int start = -1, end = -1;
  ASSERT_EQ(text->selectionCount(), 1);
  text->selection(0, &start, &end);
  EXPECT_EQ(shown.mid(start, end - start), "11");
  // The picker's 137 by 21 pixels from kForm, moved to the screen, where characterRect() answers
  // too.
  const QRect box(WidgetOf(*Find<TDateTimePicker>("Field"))->mapToGlobal(QPoint(0, 0)),
                  QSize(137, 21));
  for (int i = 1; i < shown.size(); ++i) {
    EXPECT_TRUE(box.contains(text->characterRect(i))) << i;
    EXPECT_GT(text->characterRect(i).x(), text->characterRect(i - 1).x()) << i;
  }
  // The way back: the middle of character 3 must give offset 3.
  EXPECT_EQ(text->offsetAtPoint(text->characterRect(3).center()), 3);

  // The step has happened when doAction returns, with no ProcessEvents between, unlike the press
  // of a button. It goes through OnChange as a user's change does: 11 to 12 and back makes two
  // changes.
  field->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(Find<TDateTimePicker>("Field")->Date(), (TDate{1980, 3, 12}));
  EXPECT_EQ(Form().changes, 1);
  field->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(Find<TDateTimePicker>("Field")->Date(), (TDate{1980, 3, 11}));
  EXPECT_EQ(Form().changes, 2);
}

TEST_F(AccessibilityTest, TheListKeepsItsNameAndReportsTheEntryShown) {
  auto* months = Find<TComboBox>("Months");
  months->SetAccessibleName("Месяц");
  months->SetItemIndex(2);
  // Found by the name just given. The entry shown is the value and must not replace the name.
  QAccessibleInterface* list = Child(QAccessible::ComboBox, "Месяц");
  EXPECT_EQ(list->text(QAccessible::Name), "Месяц");
  EXPECT_EQ(list->text(QAccessible::Value), "Март");
  ASSERT_NE(list->textInterface(), nullptr);
  EXPECT_EQ(list->textInterface()->text(0, list->textInterface()->characterCount()), "Март");
  EXPECT_TRUE(list->rect().contains(list->textInterface()->characterRect(0)));
  // The one child is the list of entries, whose own children are the entries.
  ASSERT_EQ(list->childCount(), 1);
  QAccessibleInterface* entries = list->child(0);
  // Collects every selected entry instead of looking at one, so that a second selection would fail
  // as well.
  std::vector<QString> selected;
  for (int i = 0; i < entries->childCount(); ++i)
    if (entries->child(i)->state().selected)
      selected.push_back(entries->child(i)->text(QAccessible::Name));
  EXPECT_EQ(selected, std::vector<QString>{"Март"});
}

// Qt asks for a widget's interface also while it is being destroyed, after the widget has told
// Qt's cache that it goes: an interface made then would stay in the cache for a widget gone.
bool MadeWhileDestroyed(QWidget* widget, const std::function<void()>& destroy) {
  // Asks for the interface at the moment the widget announces its destruction, and notes whether
  // it got one.
  class Asker : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Destroy)
        made = QAccessible::queryAccessibleInterface(watched) != nullptr;
      // False lets the event go on to the widget; the filter only watches.
      return false;
    }
    bool made = false;
  } asker;
  // The widget does not own the filter, so asker lives on this stack frame until destroy() has
  // returned.
  widget->installEventFilter(&asker);
  destroy();
  return asker.made;
}

TEST_F(AccessibilityTest, NoInterfaceIsMadeForAWidgetBeingDestroyed) {
  const std::vector<std::pair<const char*, TWinControl*>> controls = {
      {"form", new TForm(nullptr)},
      {"list", new TComboBox(nullptr)},
      {"date field", new TDateTimePicker(nullptr)}};
  for (const auto& [name, control] : controls)
    EXPECT_FALSE(MadeWhileDestroyed(WidgetOf(*control), [control = control] { delete control; }))
        << name;
  // The message box is itself the widget, so it is passed directly rather than through WidgetOf().
  auto* box = new MessageBox;
  EXPECT_FALSE(MadeWhileDestroyed(box, [box] { delete box; })) << "message box";
}

// A dialog says its texts when it opens: they label it, and they are its description, read
// row by row, left to right, whatever order the form made them in.
TEST_F(AccessibilityTest, ADialogIsDescribedByItsTextsInReadingOrder) {
  // The labels are made in the order Second, First, Top. Reading order puts Top first (y 10), then
  // First (x 10) before Second (x 90) on the row at y 40. Hidden has the role arNone and is left
  // out of the description.
  CountingForm dialog;
  dialog.Read(R"(object d: TForm
  BorderStyle = bsDialog
  Caption = 'О программе...'
  object Second: TLabel
    Left = 90
    Top = 40
    Caption = 'справа'
  end
  object First: TLabel
    Left = 10
    Top = 40
    Caption = 'слева'
  end
  object Top: TLabel
    Left = 50
    Top = 10
    Caption = 'Заголовок'
  end
  object Hidden: TLabel
    Left = 10
    Top = 60
    Caption = 'скрыт'
    AccessibleRole = arNone
  end
end
)");
  dialog.Show();
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(WidgetOf(dialog));
  EXPECT_EQ(box->role(), QAccessible::Dialog);
  EXPECT_EQ(box->text(QAccessible::Description), "Заголовок слева справа");
  const auto relations = box->child(0)->relations(QAccessible::Labelled);
  ASSERT_EQ(relations.size(), 1);
  // The other end of the label's relation is the dialog itself.
  EXPECT_EQ(relations[0].first, box);
  EXPECT_TRUE(FormInterface()->child(0)->relations(QAccessible::Labelled).isEmpty())
      << "a window's labels label their controls only";
}

// The toolkit forgets the factories it was given when it ends; the next application, as a
// test program starts them, asks the library's again.
TEST(AccessibilityStartTest, EveryApplicationGivesTheLibrarysInterfaces) {
  // Each application ends with its turn of the loop, so the second starts after the first has
  // gone. The form is declared after the application and so is destroyed before it, as Qt requires
  // of widgets.
  for (const char* application : {"first", "second"}) {
    TestApplication started(application);
    TForm form(nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(form))->role(), QAccessible::Window)
        << application;
  }
}

}  // namespace
