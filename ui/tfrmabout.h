// The about window: product name, versions, date and credits.
#pragma once

#include <QDialog>

class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    /// Stays on top of other windows; "&Close" or Escape closes it.
    explicit TfrmAbout(QWidget *parent = nullptr);
};
