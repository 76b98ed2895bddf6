#include "tfrmabout.h"

#include <ui/tfrmversions.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Water over a field drain: what the program is about.
QPixmap Picture()
{
    QPixmap picture(96, 96);
    // A new pixmap's content is undefined; without this fill the unpainted parts could show
    // garbage.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8d, 0xc6, 0x3f));
    painter.drawRect(0, 56, 96, 40);
    painter.setBrush(QColor(0x1d, 0x6f, 0xb8));
    QPainterPath water;
    // One closed band: the upper edge runs from y 64 at the left to 60 at the right, the lower
    // edge back from 80 to 84.
    water.moveTo(0, 64);
    water.cubicTo(24, 52, 48, 76, 96, 60);
    water.lineTo(96, 80);
    water.cubicTo(48, 92, 24, 70, 0, 84);
    water.closeSubpath();
    painter.drawPath(water);
    painter.setBrush(QColor(0x1d, 0x4e, 0x6b));
    painter.drawEllipse(QPointF(48, 28), 14, 14);
    // The triangle's base runs from x 34 to 62, just the width of the circle of radius 14 around x
    // 48, so the two join into a drop.
    QPolygonF drop({QPointF(34, 26), QPointF(48, 2), QPointF(62, 26)});
    painter.drawPolygon(drop);
    return picture;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("PLOVA 5 - About"));
    setProperty("helpTopic", 10002);

    auto *lblProduct = new QLabel(QStringLiteral("ORBIK PLOVA 5.3"), this);
    QFont productFont = lblProduct->font();
    productFont.setPointSize(productFont.pointSize() * 2);
    productFont.setBold(true);
    lblProduct->setFont(productFont);
    auto *imgPicture = new QLabel(this);
    imgPicture->setPixmap(Picture());

    // The database version as the versions window words it.
    const QString databaseVersion = TfrmVersions().DatabaseVersion();
    auto *values = new QFormLayout;
    // Captures by reference, which holds because it is called only within this constructor. The
    // object name lets a label be found by name.
    const auto addValue = [&](const QString &caption, const QString &name, const QString &value) {
        auto *label = new QLabel(value, this);
        label->setObjectName(name);
        values->addRow(caption, label);
    };
    addValue(tr("GUI Version:"), QStringLiteral("lblGuiVersion"), TfrmVersions::ProgramVersion());
    addValue(tr("Database Version:"), QStringLiteral("lblDatabaseVersion"), databaseVersion);
    addValue(tr("Date:"), QStringLiteral("lblDate"), QStringLiteral("April 2015"));
    addValue(tr("GUI Designed by:"), QStringLiteral("lblCredits"),
             tr("The PLOVA developers, for the ORBIK surface water scenarios"));

    auto *btnClose = new QPushButton(tr("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *head = new QHBoxLayout;
    head->addWidget(imgPicture);
    // Stretch 1 gives the product name the spare width, so the picture keeps to the left.
    head->addWidget(lblProduct, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(values);
    layout->addWidget(new QLabel(tr("Copyright the PLOVA developers. All rights reserved."), this));
    layout->addWidget(btnClose, 0, Qt::AlignRight);
}
