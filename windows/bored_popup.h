// Form10: she complains that he bores her with the same dates.
#pragma once

#include "framed_popup.h"

class Form10 : public FramedPopup {
    Q_OBJECT
  public:
    Form10(); // the load step writes her complaint

  protected:
    void Command1_Click() override;
};
