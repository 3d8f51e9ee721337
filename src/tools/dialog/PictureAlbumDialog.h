#pragma once
#include "platform/dialog/ProgramControls.h"
#include "tools/PictureAlbum.h"

// The two picture albums: a sorted list of the album folder's picture files
// and a frame the chosen one is drawn into, stretched to fill it.
class CAlbumDialog : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId { kList = 1012, kNext = 1014, kFrame = 1085, kPrevious = 1086 };

  void OnNext();
  void OnPrevious();
  // Draws the selected entry; false when nothing was drawn.
  bool ShowSelected();
  QStringList Entries() const;
  int SelectedIndex() const;

 protected:
  CAlbumDialog(const AlbumKind& album, const char* listLabel, const char* frameLabel, const char* nextText,
               int resource, QWidget* parent);
  bool OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  void Select(int index);
  AlbumKind album_;
};

// 家族相册: the pictures of .\bmp_j.
class CDialogJp : public CAlbumDialog {
  Q_OBJECT
 public:
  explicit CDialogJp(QWidget* parent = nullptr);
};

// 族人相册: the member pictures of .\bmp.
class CDialogRp : public CAlbumDialog {
  Q_OBJECT
 public:
  explicit CDialogRp(QWidget* parent = nullptr);
};
