#pragma once
// The main window: the main screen with the topic tree and three stacked
// pages (input, reading, help), the menus, and the handlers that run the
// engine and write the readings.
#include <QMainWindow>

#include "modVelmora.h"
#include "readingview.h"
#include "widgets.h"

class Platform;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class QMenu;
struct TopicRow;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(Platform& platform);
  ~frmMain() override;

  // Fills the tree and the lists, refuses a second instance, runs the
  // start-up routine. False when the window was unloaded instead.
  bool Form_Load();

  // A node of the tree by its 1-based position in the order of adding.
  QTreeWidgetItem* Node(int position) const;

  // Input and the Proceed road.
  bool ValidateInput();
  void cmdNext_Click();
  void txtFirstName_KeyPress(char16_t& keyAscii);
  void txtMiddleName_KeyPress(char16_t& keyAscii);
  void txtLastName_KeyPress(char16_t& keyAscii);

  // The tree and the readings.
  void TV_NodeClick(QTreeWidgetItem* node);
  void ShowTopicReading(const TopicRow& row);
  void ShowComprehensiveReading();
  void AppendTopicSection(const TopicRow& row, const QString& ending);

  // Start-up.
  void RunStartup();

  // Saving, printing, the clipboard guard.
  void cmdSave_Click();
  void cmdPrint_Click();
  void RTB_Change();
  void RTB_Click();
  void RTB_MouseDown();
  void RTB_MouseMove();
  void RTB_MouseUp();

  // Picture buttons.
  void picExit_Click();
  void picHelp_Click();
  void picPrint_Click();
  void picProceed_Click();
  void picSave_Click();
  void picExit_MouseMove(int button, int shift, float x, float y);
  void picHelp_MouseMove(int button, int shift, float x, float y);
  void picPrint_MouseMove(int button, int shift, float x, float y);
  void picProceed_MouseMove(int button, int shift, float x, float y);
  void picSave_MouseMove(int button, int shift, float x, float y);
  void TrackButtonHover(PictureButton* button, float x, float y, int normalPicture,
                        int hoverPicture);

  // Link labels and menus.
  void lblHelp_Click(int index);
  void lblAbout_Click(int index);
  void lblHyperlink_Click(int index);
  void mnuExit_Click();
  void mnuOnline_Click();
  void mnuVisit_Click();
  void mnuAbout_Click();

  // The engine's state lives as long as the window.
  modVelmora engine;

  // Controls, under the names the handlers use.
  QWidget* picMain = nullptr;
  PictureButton* picExit = nullptr;
  PictureButton* picHelp = nullptr;
  QTreeWidget* TV = nullptr;
  QWidget* Picture1 = nullptr;
  QWidget* Picture2 = nullptr;
  QWidget* Picture3 = nullptr;
  ClickLabel* lblHyperlink = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdSave = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* fraName = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtFirstName = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* txtMiddleName = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* txtLastName = nullptr;
  QGroupBox* fraBirthDay = nullptr;
  QLabel* Label6 = nullptr;
  QComboBox* cboMonth = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* cboDate = nullptr;
  QLabel* Label7 = nullptr;
  QComboBox* cboYear = nullptr;
  PictureButton* picProceed = nullptr;
  RichTextBox* RTB = nullptr;
  PictureButton* picPrint = nullptr;
  PictureButton* picSave = nullptr;
  ClickLabel* lblHelp0 = nullptr;
  QLabel* Label15 = nullptr;
  ClickLabel* lblHelp1 = nullptr;
  ClickLabel* lblAbout2 = nullptr;
  QLabel* Label17 = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuOnline = nullptr;
  QAction* mnuVisit = nullptr;
  QAction* mnuAbout = nullptr;
  ImageList IMG;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Unload(int& cancel);
  void BuildScreen();
  void BuildInputPage();
  void BuildReadingPage();
  void BuildHelpPage();
  void BuildMenus();
  void ConnectHandlers();
  void FillTree();
  void FillLists();
  bool TypedIntoNameBox(QLineEdit* box, QKeyEvent* event);
  // Runs one calculation; a failing one is skipped, keeping what it wrote.
  void Run(void (modVelmora::*calc)());
  // Ends a picture button's capture once a modal window blocks the main
  // window or another page covers the button.
  void EndHiddenCapture(bool blocked);

  Platform& platform_;
  ReadingView view_;
};

// Unloads every window of the program, running each one's unload handling.
void UnloadAllForms();
