/*
 * Loads the picture once, in the constructor, and opens at its size; an unreadable picture leaves
 * the form's own size.
 */
#include "tfrmsitemap.h"
#include "ui_tfrmsitemap.h"

#include <QPixmap>

TfrmSiteMap::TfrmSiteMap(const QString &mapFile, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmSiteMap>())
{
    ui->setupUi(this);
    const QPixmap map(mapFile);
    ui->imgMap->setPixmap(map);
    if (!map.isNull())
        resize(map.size());
}

TfrmSiteMap::~TfrmSiteMap() = default;
