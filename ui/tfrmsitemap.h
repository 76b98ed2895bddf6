// The site map window: a scenario's regional map picture over the whole window.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSiteMap;
}

class TfrmSiteMap : public QDialog
{
    Q_OBJECT

public:
    /// Shows the picture in `mapFile`, stretched with the window, which
    /// opens at the picture's size. Escape closes it.
    explicit TfrmSiteMap(const QString &mapFile, QWidget *parent = nullptr);
    ~TfrmSiteMap() override;

private:
    std::unique_ptr<Ui::TfrmSiteMap> ui;
};
