#pragma once
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "fake_platform.h"
#include "frmMain.h"

// A loaded, shown main window on the fake platform, with today 15 October 2024
// and a recent reminder date, so that start-up asks nothing.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    platform.settings["LastUpdate"] = "2024-10-10";
    w = std::make_unique<frmMain>(platform);
    ASSERT_TRUE(w->Form_Load());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  void TearDown() override {
    if (w) w->hide();
  }

  // The page of the three that lies on top.
  QWidget* FrontPage() const {
    const auto children = w->picMain->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (*it == w->Picture1 || *it == w->Picture2 || *it == w->Picture3)
        return static_cast<QWidget*>(*it);
    return nullptr;
  }

  void Fill(const QString& first, const QString& middle, const QString& last, const QString& day,
            const QString& month, const QString& year) {
    w->txtFirstName->setText(first);
    w->txtMiddleName->setText(middle);
    w->txtLastName->setText(last);
    w->cboDate->setCurrentText(day);
    w->cboMonth->setCurrentText(month);
    w->cboYear->setCurrentText(year);
  }

  // The view's content with bold runs marked <b>...</b> and one line per
  // paragraph; every character's colour is checked against `color`.
  QString Runs(const QColor& color = QColor(128, 0, 128)) const {
    QString out;
    bool first = true;
    for (QTextBlock b = w->RTB->document()->begin(); b.isValid(); b = b.next()) {
      if (!first) out += QLatin1Char('\n');
      first = false;
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const QTextCharFormat fmt = f.charFormat();
        EXPECT_EQ(fmt.foreground().color(), color) << f.text().toStdString();
        const bool bold = fmt.fontWeight() >= QFont::Bold;
        out += bold ? QStringLiteral("<b>") + f.text() + QStringLiteral("</b>") : f.text();
      }
    }
    return out;
  }

  FakePlatform platform;
  std::unique_ptr<frmMain> w;
};

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "RGB(" << c.red() << ',' << c.green() << ',' << c.blue() << ')';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join("|").toStdString() << ']';
}

inline QString Q(std::u16string_view s) { return QString::fromUtf16(s.data(), std::ssize(s)); }
// Line breaks of the engine's texts as the view's paragraphs.
inline QString P(std::u16string_view s) {
  return Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
