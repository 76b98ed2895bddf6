// Lists what is missing or wrong for one substance and its metabolites.
#pragma once

#include <QDialog>
#include <QStringList>

class TfrmDravErrors : public QDialog
{
    Q_OBJECT

public:
    TfrmDravErrors(const QString &substanceCode, const QStringList &problems, QWidget *parent = nullptr);
};
