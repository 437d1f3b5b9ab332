// The About box (template 100), opened from the main dialog's system menu.
#pragma once

#include "afxwin.h"

class AboutDialog : public CDialog {
 public:
  AboutDialog();
  BOOL OnInitDialog() override;  // the version line: "Velmaro 1.1 Build: 104"
};

// The version line's text.
CString AboutVersionText();
