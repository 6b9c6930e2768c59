// Input checks, capture, the Proceed road and the tree dispatch.
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include "frmMain.h"
#include "platform.h"
#include "topics.h"

namespace {

// Blanks (space characters) removed at both ends; the inside stays as it is.
QString TrimBlanks(const QString& text) {
  // The half-open range [b, e) shrinks from both ends: "  Al " gives b = 2 and e = 4, so two
  // characters are kept. A text of blanks alone ends with b equal to e and gives an empty string.
  qsizetype b = 0, e = text.size();
  while (b < e && text[b] == QLatin1Char(' ')) ++b;
  while (e > b && text[e - 1] == QLatin1Char(' ')) --e;
  return text.mid(b, e - b);
}

// Each character to its single upper-case character, where it has one. The
// full rules would turn a sharp s into "SS", which changes the numbers and lets
// a name outgrow its box; an accented capital has no letter value anyway.
QString UpperCaseEach(const QString& text) {
  QString upper = text;
  for (qsizetype i = 0; i < upper.size(); ++i) {
    // The bound is tested before the next character is read, so a lone high surrogate at the end
    // takes the single-character path.
    const bool pair = upper[i].isHighSurrogate() && i + 1 < upper.size() &&
                      upper[i + 1].isLowSurrogate();
    if (!pair) {
      upper[i] = upper[i].toUpper();
      continue;
    }
    const char32_t u = QChar::toUpper(QChar::surrogateToUcs4(upper[i], upper[i + 1]));
    // A capital is written back only when it also needs two units, which keeps the length of the
    // text unchanged.
    if (QChar::requiresSurrogates(u)) {
      upper[i] = QChar(QChar::highSurrogate(u));
      upper[i + 1] = QChar(QChar::lowSurrogate(u));
    }
    ++i;
  }
  return upper;
}

}  // namespace

// Checks the rows in table order and stops at the first empty one, so the user sees one message at
// a time and lands in the control it concerns. The middle name is not in the table and may stay
// empty.
bool frmMain::ValidateInput() {
  struct Required {
    QWidget* control;
    QString text;
    const char* message;
  };
  const Required kRequired[] = {
      {txtFirstName, txtFirstName->text(), "Please Enter Your First Name"},
      {txtLastName, txtLastName->text(), "Please Enter Your Last Name"},
      {cboDate, cboDate->currentText(), "Please Specify Your Birth Date"},
      {cboMonth, cboMonth->currentText(), "Please Specify Your Birth Month"},
      {cboYear, cboYear->currentText(), "Please Specify Your Birth Year"},
  };
  for (const Required& r : kRequired) {
    if (!r.text.isEmpty()) continue;
    platform_.MessageBox(this, QString::fromLatin1(r.message), Platform::Buttons::Ok,
                         Platform::Icon::Critical, kAppTitle);
    r.control->setFocus();
    return false;
  }
  return true;
}

// Copies the input into the engine before running the calculations, then shows a first reading.
// Later clicks on topic nodes work from these captured values, not from the text in the boxes.
void frmMain::cmdNext_Click() {
  if (!ValidateInput()) return;
  engine.FirstName = UpperCaseEach(TrimBlanks(txtFirstName->text())).toStdU16String();
  engine.MiddleName = UpperCaseEach(TrimBlanks(txtMiddleName->text())).toStdU16String();
  engine.LastName = UpperCaseEach(TrimBlanks(txtLastName->text())).toStdU16String();
  engine.BirthMonth = TrimBlanks(cboMonth->currentText()).toStdU16String();
  engine.BirthDay = TrimBlanks(cboDate->currentText()).toStdU16String();
  engine.BirthYear = TrimBlanks(cboYear->currentText()).toStdU16String();
  for (const TopicRow* row : EngineOrder()) Run(row->calc);
  Node(4)->setExpanded(true);
  TV->setCurrentItem(Node(5));
  Node(1)->setExpanded(false);
  Node(1)->setSelected(false);
  Node(2)->setExpanded(false);
  Node(2)->setSelected(false);
  view_.Clear();
  // The result of FindTopic is dereferenced directly, so the table must keep a row with exactly
  // this node text. Its calculation has already run above.
  AppendTopicSection(*FindTopic(QStringLiteral("Personal Month")), QString());
  Picture2->raise();
}

namespace {

void UpperCaseKey(char16_t& keyAscii) {
  // Only a to z are shifted: 97 becomes 65. Accented letters pass through here and are raised
  // later by UpperCaseEach.
  if (keyAscii >= 97 && keyAscii <= 122) keyAscii = static_cast<char16_t>(keyAscii - 32);
}

}  // namespace

void frmMain::txtFirstName_KeyPress(char16_t& keyAscii) { UpperCaseKey(keyAscii); }
void frmMain::txtMiddleName_KeyPress(char16_t& keyAscii) { UpperCaseKey(keyAscii); }
void frmMain::txtLastName_KeyPress(char16_t& keyAscii) { UpperCaseKey(keyAscii); }

void frmMain::TV_NodeClick(QTreeWidgetItem* node) {
  if (!node) return;
  const QString text = node->text(0);
  if (text == QLatin1String("Reset")) {
    Picture1->raise();
    txtFirstName->setText(QString());
    txtMiddleName->setText(QString());
    txtLastName->setText(QString());
    cboMonth->setCurrentIndex(0);
    cboDate->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
    txtFirstName->setFocus();
    return;
  }
  if (text == QLatin1String("User Information") || text == QLatin1String("Enter The Information")) {
    Picture1->raise();
    return;
  }
  if (text == QLatin1String("Help")) {
    Picture3->raise();
    return;
  }
  // Reset, input and help nodes are handled above so that they work with incomplete input; every
  // other node needs the required fields filled.
  if (!ValidateInput()) return;
  if (const TopicRow* row = FindTopic(text)) {
    ShowTopicReading(*row);
    return;
  }
  if (text == QLatin1String("Comprehensive Reading")) ShowComprehensiveReading();
}
