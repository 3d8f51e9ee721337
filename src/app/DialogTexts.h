#pragma once
#include <QString>

// What the shared confirmations show, decided by their mode.
struct DialogTexts {
  QString caption;
  QString text;
};

// The delete / preset confirmation: caption "参数设置" in every mode; mode 1
// asks about default settings, any other mode about deleting.
DialogTexts Dialog2Texts(int mode);

// The generic confirmation: caption and text per mode; modes outside 1-5 keep
// the split-genealogy caption and question whatever message was set.
DialogTexts JiapuTexts(int mode, const QString& message);
