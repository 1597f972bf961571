// Form9: she complains that he only works.
#pragma once

#include "framed_popup.h"

class Form9 : public FramedPopup {
    Q_OBJECT
  public:
    Form9(); // the load step writes her complaint

  protected:
    void Command1_Click() override;
};
