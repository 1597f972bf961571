// tute_frm, the quick-start guide: "qsguide.rtf" as rich text, and "Don't show this again".
#pragma once

#include "side_window.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTextBrowser;

class tute_frm : public SideWindow {
    Q_OBJECT
  public:
    tute_frm(); // the load step reads the guide

    QGroupBox* Frame1 = nullptr;
    QTextBrowser* tute_rtf = nullptr;
    QCheckBox* dont_show_chk = nullptr;
    QPushButton* ok_cmd = nullptr;

  protected:
    void systemClose() override;

  private:
    void ok_cmd_Click();
};
